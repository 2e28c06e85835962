// FormatGeneral: fixed and scientific layouts, round-half-up with carry,
// signs, special values and separators.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "observation/number_format.h"

namespace {

using observation::FormatGeneral;

// One row for FormatGeneral. The precision counts significant digits, not decimals: 5.678 at 2
// gives 5,7 and 0.0123 gives 0,012. The exponent digits are a minimum that pads with zeros but
// never shortens, so 300 stays whole at 2 and becomes 0300 at 4.
struct FormatCase {
  double value;
  int precision;
  int exponentDigits;
  const char* decimalSeparator;
  const char* expected;
  const char* why;
};

class FormatGeneralTest : public testing::TestWithParam<FormatCase> {};

// Rounding comes before the choice of layout. 99.5 at 2 digits becomes 100, which has three digits
// before the separator and so turns into 1E02, while 0.00009996 is lifted to 0.0001 and stays
// fixed.
TEST_P(FormatGeneralTest, FormatsExactly) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatGeneral(c.value, c.precision, c.exponentDigits, c.decimalSeparator), c.expected)
      << c.why;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, but the test compares the formatted text, so this row needs no
// special handling.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The exponents named in the reasons belong to a leading part between 0.1 and 1, one higher than
// the printed exponent. 123.0 is 0.123 times ten to the 3, above the precision 2, and prints
// 1,2E02; 0.000123 has exponent -3 and stays fixed. Trailing zeros and an idle separator are
// dropped, and a positive exponent has no plus sign. GoogleTest numbers the cases by position, so
// a row added in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    ReadOuts, FormatGeneralTest,
    testing::Values(
        // Julian Dates at 12 digits, 4 exponent digits.
        FormatCase{2458244.376990741, 12, 4, ",", "2458244,37699", "JD of 2018-05-05 21:02:52"},
        FormatCase{1721025.5, 12, 4, ",", "1721025,5", "JD before the first capture"},
        FormatCase{2458244.376990741, 12, 4, ".", "2458244.37699", "English separator"},
        FormatCase{2458244.0, 12, 4, ",", "2458244", "whole number: no separator"},
        // Altitudes at 2 digits, 2 exponent digits.
        FormatCase{-11.345, 2, 2, ",", "-11", "negative, whole degrees"},
        FormatCase{55.10, 2, 2, ",", "55", "third digit below 5"},
        FormatCase{52.64, 2, 2, ",", "53", "third digit raises the second"},
        FormatCase{5.678, 2, 2, ",", "5,7", "one decimal below 10"},
        FormatCase{1.0, 2, 2, ",", "1", "one degree: a single digit, not zero"},
        FormatCase{-0.5, 2, 2, ",", "-0,5", "below 1, negative"},
        FormatCase{0.0123, 2, 2, ",", "0,012", "zeros after the separator"},
        FormatCase{9.96, 2, 2, ",", "10", "carry out of the first digit"},
        FormatCase{99.5, 2, 2, ",", "1E02", "carry pushes the exponent past the precision"},
        FormatCase{0.00005, 2, 2, ",", "5E-05", "below 0.0001: scientific"},
        FormatCase{-0.000123, 2, 2, ".", "-0.00012", "exponent -3 is still fixed"},
        FormatCase{-0.0000123, 2, 2, ".", "-1.2E-05", "scientific, negative, two digits"},
        FormatCase{0.0001, 2, 2, ",", "0,0001", "lowest fixed exponent"},
        FormatCase{0.00009996, 2, 2, ",", "0,0001", "carry lifts into fixed range"},
        FormatCase{123.0, 2, 2, ",", "1,2E02", "exponent above the precision"},
        FormatCase{1.5e300, 2, 2, ",", "1,5E300", "exponent wider than its digits"},
        FormatCase{1.5e-300, 2, 4, ",", "1,5E-0300", "exponent padded to four digits"},
        FormatCase{0.5, 1, 2, ",", "0,5", "single digit precision"},
        FormatCase{0.25, 1, 2, ",", "0,3", "exact half rounds up"},
        // 0.15 is 0.149999999999999994... as a double: only the digit after
        // the cut decides, so there is no double rounding.
        FormatCase{0.15, 2, 2, ",", "0,15", "18-digit form 0.149999999999999994"},
        FormatCase{0.15, 1, 2, ",", "0,1", "next digit 4: no double rounding"},
        FormatCase{1.0 / 3.0, 17, 2, ",", "0,33333333333333332",
                   "rounded from the 18-digit form ...3315, not from the exact ...33148"},
        FormatCase{0.1, 18, 2, ".", "0.100000000000000006", "18 digits show the double"},
        FormatCase{0.25, 0, 2, ",", "0,3", "a precision below 1 counts as 1"},
        FormatCase{1e20, 30, 2, ",", "1E20", "a precision above 18 counts as 18"},
        // Special values.
        FormatCase{0.0, 2, 2, ",", "0", "zero"}, FormatCase{-0.0, 2, 2, ",", "0", "negative zero"},
        FormatCase{kInf, 2, 2, ",", "INF", "infinity"},
        FormatCase{-kInf, 2, 2, ",", "-INF", "negative infinity"},
        FormatCase{kNaN, 2, 2, ",", "NAN", "not a number"}));

}  // namespace
