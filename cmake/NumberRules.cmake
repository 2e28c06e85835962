# The build flags that would change a result: every result is an IEEE double
# computed in the order the code gives, the same to the last bit on every
# x86-64 and arm64 machine (CONTRIBUTING.md, "Exact numbers"). A flag that
# lets the compiler reorder, fuse or approximate floating-point operations,
# or choose instructions for one processor, breaks that.
#
# zenitrion_drop_number_flags(<variable>) removes those flags from the flag
# string in <variable> (the caller's): -ffast-math, -Ofast and the options
# -ffast-math switches on one by one, any -ffp-contract (every target sets
# -ffp-contract=off itself), and -march, -mcpu and -mtune=native, which pick
# a processor. The build flags a packager or a user brings (CXXFLAGS,
# CMAKE_CXX_FLAGS) go through it, so that these rules win over them.

set(ZENITRION_NUMBER_FLAGS_PATTERN
    "^-(ffast-math|Ofast|funsafe-math-optimizations|fassociative-math|freciprocal-math|ffinite-math-only|fno-signed-zeros|fno-trapping-math|fno-rounding-math|fcx-limited-range|fexcess-precision=.*|ffp-contract=.*|march=.*|mcpu=.*|mtune=native)$")

function(zenitrion_drop_number_flags variable)
  separate_arguments(flags UNIX_COMMAND "${${variable}}")
  set(kept)
  set(dropped)
  foreach(flag IN LISTS flags)
    if(flag MATCHES "${ZENITRION_NUMBER_FLAGS_PATTERN}")
      list(APPEND dropped ${flag})
    else()
      list(APPEND kept ${flag})
    endif()
  endforeach()
  if(dropped)
    list(JOIN dropped " " shown)
    message(STATUS "${variable}: left out ${shown}, which would change the program's numbers")
  endif()
  list(JOIN kept " " result)
  set(${variable} "${result}" PARENT_SCOPE)
endfunction()
