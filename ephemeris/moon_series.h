// The periodic series of the lunar theory, exposed for MondPosition and for
// tests that check the series against reference values.
#pragma once

namespace ephemeris::detail {

// The moon's series at one moment.
struct MoonSeries {
  double meanLongitude;  // L0, revolutions in [0, 1)
  double longitudeSum;   // DL, arcseconds: perturbations of the longitude
  double argLatitude;    // S, radians: argument of latitude with corrections
  double latitudeRest;   // N, arcseconds: latitude terms beyond the main one
};

// Evaluates the five fundamental arguments and both series.
//   T       Julian centuries since J2000.0
//   return  L0, DL, S and N as above
MoonSeries EvaluateMoonSeries(double T);

}  // namespace ephemeris::detail
