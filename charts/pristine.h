// Keeping the unmarked state of a chart picture, so that "KS neu" can put it
// back.
#pragma once

#include <QImage>

namespace charts {

// Saves the chart as it stands into `pristine` the first time it is called
// for that chart (while `saved` is false), then marks it saved. Called before
// anything is painted on the chart, so the copy is the unmarked picture.
void SavePristine(const QImage& chart, QImage& pristine, bool& saved);

}  // namespace charts
