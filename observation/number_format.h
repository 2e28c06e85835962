// The program's general number format: a double as text with at most a given
// number of significant digits, fixed or scientific, as on the read-outs.
#pragma once

#include <string>
#include <string_view>

namespace observation {

// Formats value with at most `precision` significant digits.
//   value             any double, including infinities and NaN ("INF", "-INF", "NAN")
//   precision         significant digits kept, 1 to 18 (a value outside counts
//                     as the nearer end); the digit after the last kept one
//                     rounds half up from the 18-digit decimal form
//   exponentDigits    minimum digits of the exponent in scientific notation
//   decimalSeparator  text put between whole and fractional digits
//   return            fixed notation when the decimal exponent E (value =
//                     0.d1d2... * 10^E) lies in [-3, precision], else
//                     scientific ("5E-05"); no thousands separators
std::string FormatGeneral(double value, int precision, int exponentDigits,
                          std::string_view decimalSeparator);

}  // namespace observation
