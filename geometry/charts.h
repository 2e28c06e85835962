// The geometry of the three chart pictures, in their own pixels: what the
// picture generator draws to (assets/generate/), where the charts paint their
// markers (charts/), how many hours the day arc is computed for
// (observation/), and what the tests check the pictures and markers against.
// Plain C++ without Qt; the one place these numbers are written.
//
// Picture coordinates have their origin at the top-left corner, x to the
// right and y downwards; a whole number is the corner between pixels, so
// pixel (i, j) covers [i, i + 1) x [j, j + 1). Angles run counter-clockwise
// as seen on screen from the direction to the right: the point at angle a and
// radius r around (cx, cy) is (cx + r cos a, cy - r sin a).
#pragma once

#include <array>

#include "ephemeris/constants.h"

namespace geometry {

// A disc on a picture: centre and diameter, pixels.
struct Disc {
  double x;
  double y;
  double diameter;
};

// The sky dial TK: rings of hours, constellations and zodiac signs around an
// empty centre, on which the earth, the sun and the moon are marked.
namespace sky_dial {

inline constexpr int kSize = 428;    // width and height
inline constexpr int kCentre = 212;  // of every circle, x and y

// The circles from the outside in, radius in pixels: the heavy border; the
// thin hour circle with the hour ticks standing outward on it; the inner
// edges of the constellation ring, of the sun-entry ring (heavy), of the sign
// ring and of the sign-date ring (heavy), inside which the centre disc is
// empty.
inline constexpr double kBorderRadius = 199.6;
inline constexpr double kHourCircleRadius = 180.5;
inline constexpr double kConstellationInnerRadius = 154.4;
inline constexpr double kSunEntryInnerRadius = 124.7;
inline constexpr double kSignInnerRadius = 103.4;
inline constexpr double kSignDateInnerRadius = 76.8;
inline constexpr double kHourTickLength = 4.0;

// Where the sun enters each of the thirteen constellations it passes, in
// hours of right ascension on the hour ring, from Widder (Aries) on; a sun
// symbol marks each boundary on the sun-entry ring.
inline constexpr std::array<double, 13> kConstellationBoundaries{
    1.7, 3.3, 5.9, 7.85, 9.1, 11.25, 14.1, 15.6, 16.3, 17.7, 20.2, 22.05, 23.5};

// Right ascension on the dial: 0 h straight up, the hours counter-clockwise,
// 15 degrees each, as on the hour ring.
inline constexpr double kZeroHourDegrees = 90.0;
// The same in radians, taken with the true degree: pi/2.
inline constexpr double kZeroHourAngle = kZeroHourDegrees * ephemeris::constants::kTrueDegree;
// Radians per hour of right ascension with the program's cut degree
// (ephemeris/constants.h): 0.2617993878, a little more than pi/12, so 18 h
// stands a hair below the horizontal (y 211.9999999978 on the sun's circle).
inline constexpr double kRadiansPerHour =
    ephemeris::constants::kDegreesPerHour * ephemeris::constants::kDegree;

// The markers: the sun's dot on the circle through the sun symbols, the
// moon's dot on a small circle around the earth, both of this radius.
inline constexpr double kSunRadius = 146.0;
inline constexpr double kMoonRadius = 48.0;
inline constexpr int kDotRadius = 5;

// The earth: a disc about the centre, and the rectangle of its label "ERDE"
// below it, both inside the empty centre disc.
inline constexpr int kEarthRadius = 10;
inline constexpr int kLabelLeft = 167;
inline constexpr int kLabelTop = 230;
inline constexpr int kLabelRight = 257;
inline constexpr int kLabelBottom = 250;

}  // namespace sky_dial

// The moon-phase ring Mondphasen: eight moon pictures around the earth, on
// which the moon's age is marked.
namespace moon_ring {

inline constexpr int kSize = 400;    // width and height
inline constexpr int kCentre = 200;  // of the ring of phases, x and y

// The eight phase pictures, counter-clockwise from the new moon at the
// right, 45 degrees apart: the direction of each seen from the ring's centre
// (also the sun's elongation the picture shows) and its disc.
struct Phase {
  double degrees;
  Disc disc;
};
inline constexpr std::array<Phase, 8> kPhases{{
    {0.0, {340.5, 200.5, 89.0}},    // new moon
    {45.0, {298.5, 89.0, 89.0}},    // waxing crescent
    {90.0, {193.5, 50.0, 88.0}},    // first quarter
    {135.0, {98.0, 89.5, 100.0}},   // waxing gibbous
    {180.0, {55.0, 199.0, 103.0}},  // full moon
    {225.0, {99.5, 310.0, 97.0}},   // waning gibbous
    {270.0, {192.5, 349.5, 90.0}},  // last quarter
    {315.0, {297.0, 313.0, 88.0}},  // waning crescent
}};
// The new moon is ringed by a thin circle of this radius about its centre.
inline constexpr double kNewMoonRingRadius = 44.5;

// The earth in the middle, on a very dark backdrop of its own.
inline constexpr Disc kEarth{192.0, 202.0, 70.0};
inline constexpr double kBackdropWidth = 86.0;
inline constexpr double kBackdropHeight = 92.0;

// The moon-age marker: a disc of this radius on the circle through the
// phase pictures, a full turn in 30 days of age from the new moon on.
inline constexpr double kMarkerRadius = 146.0;
inline constexpr int kMarkerDotRadius = 10;
inline constexpr double kDaysPerTurn = 30.0;
inline constexpr double kDegreesPerDay = 360.0 / kDaysPerTurn;
// Radians per day of age with the program's cut degree: 0.20943951024000002.
inline constexpr double kRadiansPerDay = kDegreesPerDay * ephemeris::constants::kDegree;

}  // namespace moon_ring

// The day-arc grid Tagbogen_D: graph paper with a time axis and an altitude
// axis, on which the sun's altitude is plotted hour by hour.
namespace day_arc {

inline constexpr int kWidth = 1000;
inline constexpr int kHeight = 400;

// The plot's scale: hour k after 0 h of the curve's date at column
// kFirstColumn + k kColumnStep, altitude a at row kZeroRow - a kPixelsPerDegree.
// The altitude axis stands on the first column and the time axis on the
// zero row.
inline constexpr int kFirstColumn = 30;
inline constexpr int kColumnStep = 35;
inline constexpr int kZeroRow = 195;
inline constexpr int kPixelsPerDegree = 1;
// Hours plotted: 0 h of the curve's date to 2 h of the next day.
inline constexpr int kHours = 27;
inline constexpr int kDotRadius = 5;

// The frame, 2 pixels wide; its outer edge on the pixels (kFrameLeft,
// kFrameTop) and (kFrameRight, kFrameBottom).
inline constexpr int kFrameLeft = 3;
inline constexpr int kFrameTop = 7;
inline constexpr int kFrameRight = 993;
inline constexpr int kFrameBottom = 392;
inline constexpr int kFrameWidth = 2;

// The axes: the altitude axis from row kAltitudeAxisBottom up to its arrow's
// tip at the top edge of row kAltitudeArrowTip, the time axis from column
// kTimeAxisLeft to its arrow's tip at the left edge of column kTimeArrowTip.
// Ticks every kDegreesPerTick and every hour stand kTickHalfLength out on
// each side of their axis. Lines at +-kLimitDegrees run from column
// kLimitLineLeft to kLimitLineRight.
inline constexpr int kAltitudeAxisBottom = 375;
inline constexpr int kAltitudeArrowTip = 26;
inline constexpr int kTimeAxisLeft = 26;
inline constexpr int kTimeArrowTip = 970;
inline constexpr int kTickHalfLength = 6;
inline constexpr int kDegreesPerTick = 10;
inline constexpr int kLimitDegrees = 90;
inline constexpr int kLimitLineLeft = 26;
inline constexpr int kLimitLineRight = 968;

}  // namespace day_arc

}  // namespace geometry
