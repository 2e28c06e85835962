// The day-arc grid "Tagbogen_D": graph paper with a time axis for 0 h to 2 h
// of the next day, an altitude axis and the lines of +90° and −90° altitude,
// ruled to the scale at which the program plots the sun's hourly altitudes.
#pragma once

#include <QImage>

namespace pictures {

// The grid, in the size and to the scale of geometry::day_arc: hour k after
// 0 h in column kFirstColumn + kColumnStep·k, altitude a in row kZeroRow − a.
// These are painter coordinates, where the plotted dots have their centres,
// so each line of the scale is 2 px wide with the coordinate between its two
// pixels: the line at coordinate c fills pixels c − 1 and c.
QImage DrawDayArcGrid();

}  // namespace pictures
