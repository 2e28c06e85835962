// Turning a direction given on the ecliptic's frame into equatorial
// right ascension and declination; shared by the sun and the moon.
#pragma once

namespace ephemeris::detail {

// Right ascension and declination of the unit direction (x, y, z) whose y and
// z are already turned by the obliquity.
//   x, y, z  direction cosines in the equatorial frame (x toward the equinox)
//   ra       (out) hours, in [0, 24)
//   dec      (out) degrees
void EquatorialFromDirection(double x, double y, double z, double& ra, double& dec);

}  // namespace ephemeris::detail
