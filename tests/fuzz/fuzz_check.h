// What the fuzz targets share: a check that stops the run on a violated
// property, in the libFuzzer build and in the replay of the normal test run.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Reports what went wrong and aborts: libFuzzer then keeps the input as a
// crash, and the replay test fails with the message.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool holds, const std::string& what) {
  if (!holds) {
    Fail(what);
  }
}

// The number a read-out's text names, with the decimal separator read as
// "."; NaN unless the whole text is one number in the program's format
// (digits, one separator, "E", "-"), so "NAN" and "INF" give NaN as well.
inline double ReadNumber(std::string text, std::string_view decimalSeparator) {
  const std::size_t at = text.find(decimalSeparator);
  if (at != std::string::npos) text.replace(at, decimalSeparator.size(), ".");
  if (text.empty() || text.find_first_not_of("-0123456789.E") != std::string::npos) return NAN;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() ? value : NAN;
}

}  // namespace fuzz
