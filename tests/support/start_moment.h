// The moment the window's date and time fields hold when it opens, clock
// time: 5.5.2018 21:02:52.091. The calculations the tests check by hand are
// mostly for this moment, in Leipzig with "MEZ" ticked.
#pragma once

#include "observation/time_capture.h"

namespace testsupport {

inline constexpr observation::Moment kStartMoment{2018, 5, 5, 21, 2, 52, 91};

}  // namespace testsupport
