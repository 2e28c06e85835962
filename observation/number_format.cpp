#include "observation/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace observation {

namespace {

// Significant digits of the decimal form that is then cut and rounded.
constexpr int kDecimalDigits = 18;

// Fixed notation is used for decimal exponents from this value up to the precision.
constexpr int kLowestFixedExponent = -3;

// The 18 significant decimal digits of a finite, positive magnitude and its
// exponent E, so that magnitude = 0.d1d2...d18 * 10^E.
struct DecimalDigits {
  std::string digits;
  int exponent;
};

DecimalDigits ToDecimal(double magnitude) {
  // "d.ddddddddddddddddde+XXX": one digit, the point, 17 digits, the exponent.
  std::array<char, 40> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kDecimalDigits - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');
  DecimalDigits decimal;
  decimal.digits.reserve(kDecimalDigits);
  decimal.digits.push_back(text[0]);
  decimal.digits.append(text.substr(2, e - 2));
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  decimal.exponent = exponent + 1;
  return decimal;
}

// Keeps `precision` digits, rounding half up on the next digit with the carry
// running left, then drops trailing zeros.
void CutAndRound(DecimalDigits& decimal, int precision) {
  std::string& digits = decimal.digits;
  const std::size_t kept = static_cast<std::size_t>(precision);
  const bool roundUp = kept < digits.size() && digits[kept] >= '5';
  digits.resize(std::min(kept, digits.size()));
  if (roundUp) {
    int i = precision - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++decimal.exponent;
    }
  }
  const std::size_t last = digits.find_last_not_of('0');
  digits.resize(last + 1);  // at least one digit is non-zero after rounding
}

std::string FixedNotation(const DecimalDigits& decimal, std::string_view decimalSeparator) {
  const std::string& digits = decimal.digits;
  const int e = decimal.exponent;
  if (e <= 0) {
    std::string text(1, '0');
    text.append(decimalSeparator);
    text.append(static_cast<std::size_t>(-e), '0');
    text.append(digits);
    return text;
  }
  const std::size_t whole = static_cast<std::size_t>(e);
  if (digits.size() <= whole) {
    std::string text = digits;
    text.append(whole - digits.size(), '0');
    return text;
  }
  std::string text = digits.substr(0, whole);
  text.append(decimalSeparator);
  text.append(digits.substr(whole));
  return text;
}

std::string ScientificNotation(const DecimalDigits& decimal, int exponentDigits,
                               std::string_view decimalSeparator) {
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) {
    text.append(decimalSeparator);
    text.append(decimal.digits.substr(1));
  }
  text.push_back('E');
  const int exponent = decimal.exponent - 1;
  if (exponent < 0) {
    text.push_back('-');
  }
  std::string magnitude = std::to_string(std::abs(exponent));
  if (static_cast<int>(magnitude.size()) < exponentDigits) {
    magnitude.insert(0, static_cast<std::size_t>(exponentDigits) - magnitude.size(), '0');
  }
  text.append(magnitude);
  return text;
}

}  // namespace

std::string FormatGeneral(double value, int precision, int exponentDigits,
                          std::string_view decimalSeparator) {
  if (std::isnan(value)) {
    return "NAN";
  }
  if (std::isinf(value)) {
    return value < 0.0 ? "-INF" : "INF";
  }
  if (value == 0.0) {
    return "0";
  }
  precision = std::clamp(precision, 1, kDecimalDigits);
  DecimalDigits decimal = ToDecimal(std::fabs(value));
  CutAndRound(decimal, precision);

  std::string text = value < 0.0 ? "-" : "";
  if (decimal.exponent >= kLowestFixedExponent && decimal.exponent <= precision) {
    text.append(FixedNotation(decimal, decimalSeparator));
  } else {
    text.append(ScientificNotation(decimal, exponentDigits, decimalSeparator));
  }
  return text;
}

}  // namespace observation
