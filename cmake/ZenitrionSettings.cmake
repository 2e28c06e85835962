# Build settings of every Zenitrion target, set per target with
# zenitrion_settings(<target> [STRICT]).
#
# Every target: C++20, the usual warnings, and -ffp-contract=off. Results must
# be bit-identical on every x86-64 machine, so the compiler may not fuse a
# multiply and an add into one instruction; for the same reason the build
# never uses -ffast-math or host-specific instruction sets (-march=native).
# STRICT adds -Wconversion, for the numeric code, where a silent narrowing
# would change a result. Outside the sanitizer builds every target is hardened
# as Debian builds its own packages: stack protector, checked libc calls (they
# need optimisation, so not in Debug builds), relocations made read-only and
# bound at start-up. None of these changes floating-point code.
#
# ZENITRION_FUZZ is the fuzz build (clang only): every target gets the
# sanitizers as with ZENITRION_SANITIZE, and the coverage instrumentation that
# guides libFuzzer (-fsanitize=fuzzer-no-link); the fuzz targets add libFuzzer's
# own main when they link (tests/fuzz/).

option(ZENITRION_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (CI)" OFF)
option(ZENITRION_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZENITRION_FUZZ "Build the libFuzzer targets, everything instrumented for them (clang)" OFF)

if(ZENITRION_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The fuzz build needs clang's libFuzzer: configure it with the preset "
                      "\"fuzz\" (clang++), not with ${CMAKE_CXX_COMPILER_ID}.")
endif()

function(zenitrion_settings target)
  cmake_parse_arguments(arg "STRICT" "" "" ${ARGN})
  target_compile_features(${target} PRIVATE cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -ffp-contract=off)
  if(arg_STRICT)
    target_compile_options(${target} PRIVATE -Wconversion)
  endif()
  if(ZENITRION_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ZENITRION_SANITIZE OR ZENITRION_FUZZ)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # The sanitizers' instrumentation makes GCC 12's flow analysis report
      # uninitialised values inside the standard library (std::regex) that are
      # not there; the normal build keeps the warning (and CI its error).
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
    if(ZENITRION_FUZZ)
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  else()
    target_compile_options(${target} PRIVATE
      -fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    target_link_options(${target} PRIVATE -Wl,-z,relro -Wl,-z,now)
  endif()
endfunction()
