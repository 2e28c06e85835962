// The day-arc grid "Tagbogen_D": graph paper with a time axis for 0 h to 2 h
// of the next day, an altitude axis and the lines of +90° and −90° altitude,
// ruled to the scale at which the program plots the sun's hourly altitudes.
#pragma once

#include <QImage>

namespace pictures {

// The grid, 1000 × 400 px. Its scale is the plot's: hour k after 0 h at
// x = 30 + 35·k, altitude a at y = 195 − a (1 px per degree). These are
// painter coordinates, where the plotted dots have their centres, so each
// line of the scale is 2 px wide with the coordinate between its two pixels:
// the time axis fills rows 194–195, the altitude axis columns 29–30, the hour
// ticks columns 29 + 35·k and 30 + 35·k, the ticks of 10·j degrees rows
// 194 − 10·j and 195 − 10·j, the ±90° lines rows 104–105 and 284–285.
QImage DrawDayArcGrid();

}  // namespace pictures
