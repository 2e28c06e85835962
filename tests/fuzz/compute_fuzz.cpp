// Fuzz target of the compute command: any captured date and time, over the
// whole range of the state's 16-bit fields (also days, months and hours that
// the date and time fields cannot produce), any city text (any bytes), either
// "MEZ" and either decimal separator, optionally after a calculation for one
// of the list's cities, whose coordinates an unknown text keeps.
//
// Input: 14 bytes, Tag, Monat, Jahr, Stunde, Minute, Sekunde and MSek as
// little-endian 16-bit numbers; 1 byte of choices (bit 0 "MEZ", bit 1 "."
// instead of ",", bits 2 to 5 the list item of an earlier calculation, none
// from 12 on); the rest is the city text. Missing bytes count as zero.
//
// Checks: no undefined behaviour and no invalid memory access (the fuzz
// build runs under UndefinedBehaviorSanitizer, which aborts on the first
// finding, and AddressSanitizer); every read-out is in its documented form
// with finite numbers that agree with the state (no input, in range or not,
// is documented to give "NAN" or "INF"); the state's angles and times lie in
// their ranges; the city lookup sets exactly what it says; a second
// calculation without a new capture gives the same read-outs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"
#include "observation/cities.h"
#include "observation/compute.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using ephemeris::constants::kHoursPerDay;
using ephemeris::constants::kSynodicMonth;
using observation::Beobachtung;
using observation::ReadOuts;

// Largest relative difference between a number and its read-out: half a unit
// in the last of 12 (Julian Date) or 2 (altitudes) significant digits, plus a
// margin for the 18-digit form the format rounds from.
constexpr double kJdReadOutError = 5.0e-12 * (1.0 + 1e-6);
constexpr double kAltitudeReadOutError = 5.0e-2 * (1.0 + 1e-6);

struct Input {
  Beobachtung captured;  // the date and time fields set, all else zero
  bool winterTime = true;
  std::string_view decimalSeparator;
  int earlierItem = -1;  // list item of an earlier calculation, -1 for none
  std::string_view city;
};

Input Decode(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, 15> head{};
  if (size > 0) {  // an empty input may come as a null pointer
    std::memcpy(head.data(), data, std::min(size, head.size()));
  }
  auto field = [&](std::size_t i) {
    const std::size_t at = 2 * i;
    return static_cast<std::uint16_t>(head[at] | head[at + 1] << 8);
  };
  Input in;
  in.captured.Tag = field(0);
  in.captured.Monat = field(1);
  in.captured.Jahr = field(2);
  in.captured.Stunde = field(3);
  in.captured.Minute = field(4);
  in.captured.Sekunde = field(5);
  in.captured.MSek = field(6);
  const std::uint8_t choices = head[14];
  in.winterTime = (choices & 1) != 0;
  in.decimalSeparator = (choices & 2) != 0 ? "." : ",";
  const int item = (choices >> 2) & 15;
  // One of the cities, the empty item after them, or no earlier calculation.
  in.earlierItem = item <= static_cast<int>(observation::kCities.size()) ? item : -1;
  if (size > head.size()) {
    in.city =
        std::string_view(reinterpret_cast<const char*>(data) + head.size(), size - head.size());
  }
  return in;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A whole number as the read-outs write it: decimal digits, no leading zero.
bool IsPlainWhole(std::string_view text, long long& value) {
  if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// "<prefix>n1<sep>n2<sep>n3" with three plain whole numbers equal to the fields.
bool IsTriple(std::string_view text, std::string_view prefix, char sep,
              std::array<long long, 3> fields) {
  if (!StartsWith(text, prefix)) return false;
  text.remove_prefix(prefix.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t end = i + 1 < fields.size() ? text.find(sep) : text.size();
    long long value = 0;
    if (end == std::string_view::npos || !IsPlainWhole(text.substr(0, end), value) ||
        value != fields[i]) {
      return false;
    }
    text.remove_prefix(std::min(text.size(), end + 1));
  }
  return true;
}

// "<prefix>H:MM": the sidereal time's hour without a leading zero, minutes
// always two digits, the hour being the whole hours of lst.
bool IsSiderealTime(std::string_view text, std::string_view prefix, double lst) {
  if (!StartsWith(text, prefix)) return false;
  text.remove_prefix(prefix.size());
  const std::size_t colon = text.find(':');
  long long hour = 0;
  if (colon == std::string_view::npos || !IsPlainWhole(text.substr(0, colon), hour)) return false;
  const std::string_view minutes = text.substr(colon + 1);
  return hour == static_cast<long long>(lst) && minutes.size() == 2 && minutes[0] >= '0' &&
         minutes[0] <= '5' && minutes[1] >= '0' && minutes[1] <= '9';
}

// "<prefix><number>°" with the number within the read-out error of `value`.
bool IsAltitude(const std::string& text, std::string_view prefix, std::string_view decimalSeparator,
                double value) {
  constexpr std::string_view kDegreeSign = "°";
  if (!StartsWith(text, prefix) || text.size() < prefix.size() + kDegreeSign.size() ||
      std::string_view(text).substr(text.size() - kDegreeSign.size()) != kDegreeSign) {
    return false;
  }
  const double shown =
      fuzz::ReadNumber(text.substr(prefix.size(), text.size() - prefix.size() - kDegreeSign.size()),
                       decimalSeparator);
  return std::isfinite(shown) && std::fabs(shown) <= 90.0 &&
         std::fabs(shown - value) <= kAltitudeReadOutError * std::fabs(value);
}

bool InHours(double hours) { return hours >= 0.0 && hours < kHoursPerDay; }
bool InDegrees(double degrees) { return std::fabs(degrees) <= 90.0; }

std::string Describe(const Input& in, const ReadOuts& readOuts) {
  const Beobachtung& c = in.captured;
  return "capture " + std::to_string(c.Tag) + "." + std::to_string(c.Monat) + "." +
         std::to_string(c.Jahr) + " " + std::to_string(c.Stunde) + ":" + std::to_string(c.Minute) +
         ":" + std::to_string(c.Sekunde) + ", city '" + std::string(in.city) + "', earlier item " +
         std::to_string(in.earlierItem) + ", mez " + std::to_string(in.winterTime) +
         ", read-outs '" + readOuts.jd + "' '" + readOuts.lst + "' '" + readOuts.matrixLabel +
         "' '" + readOuts.sunAltitude + "' '" + readOuts.moonAltitude + "' '" + readOuts.date +
         "' '" + readOuts.time + "' '" + readOuts.moonAge + "'";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input in = Decode(data, size);
  Beobachtung b = in.captured;
  double longitude = 0.0;
  double latitude = 0.0;
  if (in.earlierItem >= 0) {
    const auto index = static_cast<std::size_t>(in.earlierItem);
    const std::string_view item =
        index < observation::kCities.size() ? observation::kCities[index].name : "";
    observation::Compute(b, {item, in.winterTime, in.decimalSeparator});
    longitude = b.Laenge;
    latitude = b.Breite;
  }
  for (const observation::City& city : observation::kCities) {
    if (city.name == in.city) {
      longitude = city.longitude;
      latitude = city.latitude;
    }
  }

  const ReadOuts readOuts = observation::Compute(b, {in.city, in.winterTime, in.decimalSeparator});
  const std::string about = Describe(in, readOuts);

  fuzz::Check(b.OrtName == in.city, "OrtName is not the chosen text: " + about);
  fuzz::Check(b.Laenge == longitude && b.Breite == latitude,
              "coordinates are not the matching entry's, or the earlier ones: " + about);
  for (const double value : {b.MJD, b.JD, b.T}) {
    fuzz::Check(std::isfinite(value), "a time that is not finite: " + about);
  }
  fuzz::Check(InHours(b.LST) && InHours(b.RaSonne) && InHours(b.RaMond),
              "sidereal time or right ascension outside [0, 24): " + about);
  fuzz::Check(InDegrees(b.DecSonne) && InDegrees(b.DecMond) && InDegrees(b.LetzteHoehe),
              "declination or altitude outside [-90, 90]: " + about);
  fuzz::Check(b.Mondalter >= 0.0 && b.Mondalter <= kSynodicMonth,
              "moon age outside [0, 29.530588]: " + about);

  const double jd = fuzz::ReadNumber(readOuts.jd, in.decimalSeparator);
  fuzz::Check(std::isfinite(jd) && std::fabs(jd - b.JD) <= kJdReadOutError * std::fabs(b.JD),
              "Julian Date read-out is not JD to 12 digits: " + about);
  fuzz::Check(IsSiderealTime(readOuts.lst, "LST: ", b.LST) &&
                  IsSiderealTime(readOuts.matrixLabel, "Sternzeit : ", b.LST) &&
                  readOuts.lst.substr(5) == readOuts.matrixLabel.substr(12),
              "sidereal-time read-outs: " + about);
  fuzz::Check(IsAltitude(readOuts.moonAltitude, "Mondhöhe: ", in.decimalSeparator, b.LetzteHoehe),
              "moon altitude read-out: " + about);
  // The sun's altitude is not kept in the state; it is taken again from the
  // position and the sidereal time the calculation left.
  fuzz::Check(IsAltitude(readOuts.sunAltitude, "Sonnenhöhe: ", in.decimalSeparator,
                         [&] {
                           double altitude = 0.0;
                           ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST,
                                                   altitude);
                           return altitude;
                         }()),
              "sun altitude read-out: " + about);
  fuzz::Check(IsTriple(readOuts.date, "Datum: ", '.', {b.Tag, b.Monat, b.Jahr}),
              "date read-out: " + about);
  fuzz::Check(IsTriple(readOuts.time, "Zeit: ", ':', {b.Stunde, b.Minute, b.Sekunde}),
              "time read-out: " + about);
  long long days = 0;
  fuzz::Check(StartsWith(readOuts.moonAge, "Mondalter: ") &&
                  IsPlainWhole(std::string_view(readOuts.moonAge).substr(11), days) &&
                  days == b.MondalterTage && days == static_cast<long long>(b.Mondalter),
              "moon-age read-out: " + about);

  const ReadOuts again = observation::Compute(b, {in.city, in.winterTime, in.decimalSeparator});
  fuzz::Check(again.jd == readOuts.jd && again.lst == readOuts.lst &&
                  again.matrixLabel == readOuts.matrixLabel &&
                  again.sunAltitude == readOuts.sunAltitude &&
                  again.moonAltitude == readOuts.moonAltitude && again.date == readOuts.date &&
                  again.time == readOuts.time && again.moonAge == readOuts.moonAge,
              "a second calculation without a new capture differs: " + about);
  return 0;
}
