// Fuzz target of the general number format: any double (every bit pattern:
// NaN, infinities, subnormals, both zeros and signs), 1 to 18 significant
// digits, 1 to 4 exponent digits and a decimal separator.
//
// Input: 8 bytes, the double's bit pattern (little-endian); 1 byte, the
// precision; 1 byte, the exponent digits; 1 byte, the separator. Missing
// bytes count as zero.
//
// Checks: the text equals that of a reference written here from the rules
// (the 18-digit decimal form from printf, cut and rounded half up on the
// digit after the cut, fixed or scientific layout); read back as a number it
// is the 18-digit form rounded to the precision by integer arithmetic; at 18
// digits it reads back as the very double. AddressSanitizer and
// UndefinedBehaviorSanitizer watch every call in the fuzz build.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "observation/number_format.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The routine under test, called from this one place.
std::string Formatted(double value, int precision, int exponentDigits,
                      std::string_view decimalSeparator) {
  return observation::FormatGeneral(value, precision, exponentDigits, decimalSeparator);
}

// Significant digits of the decimal form that the format cuts and rounds.
constexpr int kDecimalDigits = 18;
// Fixed notation from this decimal exponent up to the precision.
constexpr int kLowestFixedExponent = -3;

// Separators of real locales: ASCII ones and the Arabic one, two bytes in UTF-8.
constexpr std::array<std::string_view, 3> kSeparators = {",", ".", "\u066b"};

struct Input {
  double value = 0.0;
  int precision = 1;       // 1 to 18
  int exponentDigits = 1;  // 1 to 4
  std::string_view decimalSeparator;
};

Input Decode(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, 11> bytes{};
  if (size > 0) {  // an empty input may come as a null pointer
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
  }
  Input input;
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) {
    bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
  }
  std::memcpy(&input.value, &bits, sizeof input.value);
  input.precision = 1 + bytes[8] % kDecimalDigits;
  input.exponentDigits = 1 + bytes[9] % 4;
  input.decimalSeparator = kSeparators[bytes[10] % kSeparators.size()];
  return input;
}

// A magnitude as 0.d1d2...dn times 10^exponent.
struct Decimal {
  std::string digits;  // no leading zero
  int exponent = 0;
};

// The 18 significant digits of a finite, positive magnitude, nearest to it,
// as printf writes them.
Decimal EighteenDigits(double magnitude) {
  char text[40];
  // "d.ddddddddddddddddde+XXX": one digit, the point, 17 digits, the exponent.
  std::snprintf(text, sizeof text, "%.*e", kDecimalDigits - 1, magnitude);
  Decimal decimal;
  decimal.digits.push_back(text[0]);
  decimal.digits.append(text + 2, kDecimalDigits - 1);
  decimal.exponent = std::atoi(text + 2 + kDecimalDigits) + 1;
  return decimal;
}

std::uint64_t PowerOfTen(int n) {
  std::uint64_t power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

// The 18 digits cut to `precision` digits, rounded half up on what follows
// the cut, by integer arithmetic on the 18-digit number; trailing zeros dropped.
Decimal Rounded(const Decimal& eighteen, int precision) {
  const std::uint64_t whole = std::strtoull(eighteen.digits.c_str(), nullptr, 10);
  const std::uint64_t unit = PowerOfTen(kDecimalDigits - precision);
  std::uint64_t kept = whole / unit;
  if (2 * (whole % unit) >= unit) ++kept;  // at 18 digits nothing follows
  Decimal rounded{std::string(), eighteen.exponent};
  if (kept == PowerOfTen(precision)) {  // 99..9 carried into a new first digit
    kept /= 10;
    ++rounded.exponent;
  }
  rounded.digits = std::to_string(kept);
  rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
  return rounded;
}

// The rounded digits laid out as the format's rules say, written digit by
// digit from the highest power of ten to the lowest.
std::string Layout(const Decimal& d, int precision, int exponentDigits,
                   std::string_view decimalSeparator) {
  const int count = static_cast<int>(d.digits.size());
  std::string text;
  if (d.exponent >= kLowestFixedExponent && d.exponent <= precision) {
    // Digit i stands for 10^(exponent - 1 - i); write from the higher of that
    // first power and 10^0 down to the lower of the last power and 10^0.
    const int highest = std::max(d.exponent - 1, 0);
    const int lowest = std::min(d.exponent - count, 0);
    for (int power = highest; power >= lowest; --power) {
      const int i = d.exponent - 1 - power;
      text.push_back(i >= 0 && i < count ? d.digits[static_cast<std::size_t>(i)] : '0');
      if (power == 0 && lowest < 0) text.append(decimalSeparator);
    }
    return text;
  }
  text.push_back(d.digits[0]);
  if (count > 1) {
    text.append(decimalSeparator);
    text.append(d.digits, 1);
  }
  const int exponent = d.exponent - 1;
  char written[16];
  std::snprintf(written, sizeof written, "E%s%0*d", exponent < 0 ? "-" : "", exponentDigits,
                std::abs(exponent));
  return text + written;
}

std::string Describe(const Input& in, const std::string& got) {
  char text[160];
  std::uint64_t bits = 0;
  std::memcpy(&bits, &in.value, sizeof bits);
  std::snprintf(text, sizeof text, "value %.17g (bits %016llx), precision %d, exponent digits %d, ",
                in.value, static_cast<unsigned long long>(bits), in.precision, in.exponentDigits);
  return text + std::string("separator '") + std::string(in.decimalSeparator) + "': got '" + got +
         "'";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input in = Decode(data, size);
  const std::string got = Formatted(in.value, in.precision, in.exponentDigits, in.decimalSeparator);
  const std::string about = Describe(in, got);

  if (std::isnan(in.value)) {
    fuzz::Check(got == "NAN", about + ", expected 'NAN'");
    return 0;
  }
  if (std::isinf(in.value)) {
    fuzz::Check(got == (in.value < 0.0 ? "-INF" : "INF"), about + ", expected '[-]INF'");
    return 0;
  }
  if (in.value == 0.0) {
    fuzz::Check(got == "0", about + ", expected '0'");
    return 0;
  }

  const Decimal rounded = Rounded(EighteenDigits(std::fabs(in.value)), in.precision);
  const std::string sign = in.value < 0.0 ? "-" : "";
  const std::string expected =
      sign + Layout(rounded, in.precision, in.exponentDigits, in.decimalSeparator);
  fuzz::Check(got == expected, about + ", expected '" + expected + "'");

  // Rounding can carry past the largest double: both read back as infinity.
  const std::string roundedText =
      sign + rounded.digits + "e" +
      std::to_string(rounded.exponent - static_cast<int>(rounded.digits.size()));
  const double roundedValue = std::strtod(roundedText.c_str(), nullptr);
  const double readBack = fuzz::ReadNumber(got, in.decimalSeparator);
  fuzz::Check(readBack == roundedValue,
              about + ", reads back as another number than " + roundedText);
  if (in.precision == kDecimalDigits) {
    fuzz::Check(readBack == in.value, about + ", 18 digits do not read back as the double");
  }
  return 0;
}
