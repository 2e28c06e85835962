// Astronomical and time constants, each defined once for the ephemeris core
// and for the compute command that feeds it. Several are deliberately cut to
// ten significant digits: the program has always reckoned with these values,
// and every displayed result depends on them to the last digit.
#pragma once

#include <numbers>

namespace ephemeris::constants {

// Full circle in radians: 2*pi cut to ten significant digits (2*pi is
// 6.283185307179586). Turns revolutions into radians and back.
constexpr double kFullCircle = 6.283185307;

// One degree in radians, cut to ten significant digits (pi/180 is
// 0.017453292519943295), so a right angle becomes 1.5707963268 rad.
constexpr double kDegree = 0.01745329252;

// One degree in radians as it truly is, pi/180: for what the program did not
// always reckon in cut degrees, the lit fraction of the moon and the
// pictures' own drawing; never in place of kDegree.
constexpr double kTrueDegree = std::numbers::pi / 180.0;

// Degrees per radian of the cut full circle: the double 360/6.283185307,
// not 180/pi (57.29577951308232).
constexpr double kDegreesPerRadian = 360.0 / kFullCircle;

// Hours of right ascension per radian of the half angle used by the
// half-angle formula: the double 48/6.283185307.
constexpr double kHoursPerHalfAngleRadian = 48.0 / kFullCircle;

// Hours of right ascension per radian of a full angle: 24/6.283185307.
constexpr double kHoursPerRadian = 24.0 / kFullCircle;

// Cosine and sine of the obliquity of the ecliptic (23.44 deg), cut to five
// digits. They do not square-sum to exactly 1 (0.9999939...), which the
// right-ascension routine has to allow for near 12 h.
constexpr double kCosObliquity = 0.91748;
constexpr double kSinObliquity = 0.39778;

// Arcseconds per revolution and per radian.
constexpr double kArcsecPerRevolution = 1296000.0;
constexpr double kArcsecPerRadian = 206264.8062;

// Time scales.
constexpr double kJdOfMjdZero = 2400000.5;  // JD of MJD 0, 1858-11-17 0h: JD = MJD + this
constexpr double kJdJ2000 = 2451545.0;      // JD of the epoch J2000.0, 2000-01-01 12h
constexpr double kMjdJ2000 = kJdJ2000 - kJdOfMjdZero;  // 51544.5, exact in doubles
constexpr double kDaysPerCentury = 36525.0;            // Julian century

// Clock and angle units.
constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kDegreesPerHour = 15.0;  // right ascension and hour angle

// Mean anomaly of the sun: value at J2000.0 (revolutions) and rate
// (revolutions per Julian century). The solar theory and the lunar series
// (whose sun term needs the same argument) share it.
constexpr double kSunMeanAnomalyAtJ2000 = 0.993133;
constexpr double kSunMeanAnomalyRate = 99.997361;

// Mean synodic month, days: one lunation from new moon to new moon.
constexpr double kSynodicMonth = 29.530588;

}  // namespace ephemeris::constants
