// Worked calculations in Leipzig and the read-outs each gives, written once
// on the tests' side: the compute command's test runs them through
// observation::Compute, the window's test through its fields and "Berechne".
// An empty text is one the case does not pin down. The values are the
// program's own, checked by hand (tests/observation/compute_test.cpp says
// how for the start values) and against ERFA (accuracy_test.cpp).
#pragma once

#include "observation/compute.h"
#include "observation/time_capture.h"
#include "tests/support/start_moment.h"

namespace testsupport {

struct ReadOutCase {
  const char* why;
  bool captured;  // false: no "Zeitübernahme" since start
  observation::Moment when;
  bool winterTime;  // "MEZ" ticked
  observation::ReadOuts expected;
};

inline const ReadOutCase kReadOutCases[] = {
    {"start values, MEZ",
     true,
     kStartMoment,
     true,
     {"2458244,37699", "LST: 11:47", "Sternzeit : 11:47", "Sonnenhöhe: -11°", "Mondhöhe: -32°",
      "Datum: 5.5.2018", "Zeit: 21:2:52", "Mondalter: 20"}},
    {"start values, summer time",
     true,
     kStartMoment,
     false,
     {"2458244,37699", "LST: 10:47", "Sternzeit : 10:47", "Sonnenhöhe: -4°", "Mondhöhe: -41°",
      "Datum: 5.5.2018", "Zeit: 21:2:52", "Mondalter: 20"}},
    {"the sun on the horizon: below 0.0001 a two-digit exponent",
     true,
     {2021, 3, 4, 17, 51, 14, 0},
     true,
     {"2459278,24391", "LST: 4:31", "Sternzeit : 4:31", "Sonnenhöhe: 6,5E-05°", "Mondhöhe: -55°",
      "Datum: 4.3.2021", "Zeit: 17:51:14", "Mondalter: 20"}},
    {"the moon a hair below the horizon",
     true,
     {2021, 3, 5, 0, 59, 1, 0},
     true,
     {"2459278,54098", "LST: 11:40", "Sternzeit : 11:40", "Sonnenhöhe: -44°", "Mondhöhe: -4,1E-05°",
      "Datum: 5.3.2021", "Zeit: 0:59:1", "Mondalter: 20"}},
    {"noon, MEZ",
     true,
     {2018, 5, 5, 12, 0, 0, 0},
     true,
     {"2458244", "LST: 2:42", "Sternzeit : 2:42", "Sonnenhöhe: 55°", "Mondhöhe: -30°",
      "Datum: 5.5.2018", "Zeit: 12:0:0", "Mondalter: 20"}},
    {"noon, summer time",
     true,
     {2018, 5, 5, 12, 0, 0, 0},
     false,
     {"2458244", "LST: 1:42", "Sternzeit : 1:42", "Sonnenhöhe: 53°", "Mondhöhe: -21°",
      "Datum: 5.5.2018", "Zeit: 12:0:0", "Mondalter: 20"}},
    {"no capture since start",
     false,
     {},
     true,
     {"1721025,5", "LST: 4:13", "Sternzeit : 4:13", "Sonnenhöhe: -60°", "Mondhöhe: -50°",
      "Datum: 0.0.0", "Zeit: 0:0:0", "Mondalter: 3"}},
    // The first day the date field offers, read as a Julian-calendar date by
    // the calendar routine: JD 1721423.5. 0:00 MEZ is 23:00 UT of the day
    // before; Meeus' low-precision formulas give for that moment in Leipzig
    // LST 6.37 h, the sun at -62.0° (near its lower culmination) and the moon
    // at 42.6°, 17.05 days after a mean new moon.
    {"first day of the year 1, MEZ",
     true,
     {1, 1, 1, 0, 0, 0, 0},
     true,
     {"1721423,5", "LST: 6:22", "Sternzeit : 6:22", "Sonnenhöhe: -62°", "Mondhöhe: 42°",
      "Datum: 1.1.1", "Zeit: 0:0:0", "Mondalter: 17"}},
    {"corrected time passes 24 h",
     true,
     {2018, 5, 6, 9, 20, 0, 0},
     true,
     {"2458244,88889", "LST: 0:06", "Sternzeit : 0:06", "", "", "", "", ""}},
    {"corrected time below 0 h",
     true,
     {2018, 5, 6, 10, 10, 0, 0},
     false,
     {"2458244,92361", "LST: 23:56", "Sternzeit : 23:56", "", "", "", "", ""}},
    {"single-digit summary fields",
     true,
     {2021, 3, 1, 9, 5, 3, 0},
     true,
     {"2459274,87851", "LST: 19:32", "Sternzeit : 19:32", "", "", "Datum: 1.3.2021", "Zeit: 9:5:3",
      ""}},
};

}  // namespace testsupport
