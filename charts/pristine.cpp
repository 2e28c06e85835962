#include "charts/pristine.h"

namespace charts {

void SavePristine(const QImage& chart, QImage& pristine, bool& saved) {
  if (!saved) {
    // A deep copy: later painting on the chart must not reach the copy.
    pristine = chart.copy();
  }
  saved = true;
}

}  // namespace charts
