# The build flags a packager or a user brings lose every flag that would
# change a result (cmake/NumberRules.cmake), and keep every other one.
#   cmake -DSOURCE_DIR=<project folder> -P number_rules_test.cmake
list(APPEND CMAKE_MODULE_PATH ${SOURCE_DIR}/cmake)
include(NumberRules)

# Each case: the flags given | the flags kept.
set(cases
  # Debian's own package flags pass untouched.
  "-g -O2 -fstack-protector-strong -Wformat -Werror=format-security|-g -O2 -fstack-protector-strong -Wformat -Werror=format-security"
  # -ffast-math, and the options it switches on one by one
  "-O2 -ffast-math -g|-O2 -g"
  "-Ofast|"
  "-funsafe-math-optimizations -fassociative-math -freciprocal-math|"
  "-ffinite-math-only -fno-signed-zeros -fno-trapping-math -fno-rounding-math|"
  "-fcx-limited-range -fexcess-precision=fast|"
  # contraction into fused multiply-adds: every target sets -ffp-contract=off
  "-ffp-contract=fast -O2|-O2"
  # a processor of one kind chosen; tuning for a generic one changes nothing
  "-march=native -mtune=generic|-mtune=generic"
  "-march=x86-64-v3 -mtune=native|"
  "-mcpu=cortex-a72 -mbranch-protection=standard|-mbranch-protection=standard"
  # look-alikes that change no result
  "-fno-fast-math -fmath-errno -fstack-clash-protection|-fno-fast-math -fmath-errno -fstack-clash-protection")

set(failures 0)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)\\|(.*)$" matched "${case}")
  set(given "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  set(flags "${given}")
  zenitrion_drop_number_flags(flags)
  if(NOT flags STREQUAL expected)
    message(SEND_ERROR "given \"${given}\": kept \"${flags}\", expected \"${expected}\"")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases failed")
endif()
