# Build settings of every Zenitrion target, set per target with
# zenitrion_settings(<target> [STRICT]).
#
# Every target: C++20, the usual warnings, and -ffp-contract=off, never
# -ffast-math or -march=native (NumberRules.cmake takes them out of the
# build's own flags), so that every result is bit-identical on every x86-64
# and arm64 machine (CONTRIBUTING.md, "Exact numbers", says why). STRICT adds
# -Wconversion, for the numeric code, where a silent narrowing would change a
# result. Outside the sanitizer builds every target is hardened
# as Debian builds its own packages, with the flags dpkg-buildflags gives when
# every hardening feature is on (below). None of these changes floating-point
# code.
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

include(NumberRules)
foreach(variable CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_DEBUG CMAKE_CXX_FLAGS_RELEASE
                 CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_MINSIZEREL)
  zenitrion_drop_number_flags(${variable})
endforeach()

# Debian's hardening: the flags dpkg-buildflags gives a package that asks for
# every hardening feature (DEB_BUILD_MAINT_OPTIONS=hardening=+all), read at
# configure time: stack protector, checked libc calls (_FORTIFY_SOURCE, which
# needs optimisation, so not in Debug builds), format-string checks,
# relocations made read-only and bound at start-up, and from dpkg 1.22
# (Debian 13) stack clash protection and, on x86-64, control-flow protection,
# on arm64 branch protection (pointer authentication and branch target
# identification). Debian 12's dpkg 1.21 predates those; where its flags lack
# them, they are added with the options dpkg 1.22 uses (GCC 12 has all).
# - The flags are those for the build's target: a cross build asks
#   dpkg-buildflags for its Debian architecture (DEB_HOST_ARCH, which
#   dpkg-architecture names from CMAKE_LIBRARY_ARCHITECTURE), as Debian's own
#   cross builds do.
# - A flag already in the build's own flags is not given twice: a Debian
#   package build (debian/rules) brings dpkg-buildflags' flags in CXXFLAGS
#   and LDFLAGS, and this adds only what they lack.
# - The build type keeps its optimisation level and debug information (-O3
#   in Release): the package defaults' -O2 and -g are left out.
# - dpkg-buildflags runs in the source folder, so its -ffile-prefix-map makes
#   source paths in the objects relative to it; the build folder is mapped
#   too, wherever it is. No path of the build machine ends up in the program.
# - x86-64: the linker marks a program as ready for indirect branch tracking
#   and shadow stacks (IBT, SHSTK) only when every object in it is marked, and
#   the C library's start-up files (Scrt1.o, crti.o, crtn.o) of Debian 12 and
#   13 are not. Every object of ours is compiled with -fcf-protection, so the
#   program is marked explicitly (-z ibt -z shstk). The C library of both
#   releases is built without either feature and turns neither on at run time.
# The sanitizer builds and the build machine's own tools
# (ZENITRION_HARDENING off) take none of these.
option(ZENITRION_HARDENING "Harden every target with Debian's flags (dpkg-buildflags)" ON)
set(ZENITRION_HARDENING_COMPILE_OPTIONS)
set(ZENITRION_HARDENING_LINK_OPTIONS)
if(ZENITRION_HARDENING AND NOT ZENITRION_SANITIZE AND NOT ZENITRION_FUZZ)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  find_program(DPKG_ARCHITECTURE dpkg-architecture)
  if(NOT DPKG_BUILDFLAGS OR NOT DPKG_ARCHITECTURE OR NOT CMAKE_LIBRARY_ARCHITECTURE)
    message(FATAL_ERROR "dpkg-buildflags and dpkg-architecture (Debian package dpkg-dev) give "
                        "the hardening flags for the target's library architecture; run "
                        "./test.sh, which installs what is missing.")
  endif()
  execute_process(
    COMMAND ${DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
    OUTPUT_VARIABLE debian_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              DEB_HOST_ARCH=${debian_architecture} ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(dpkg_${kind} ${flags})
  endforeach()
  set(compile_flags ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS})
  list(FILTER compile_flags EXCLUDE REGEX "^-(O.*|g.*)$")
  if(NOT compile_flags MATCHES "(^|;)-fstack-clash-protection")
    list(APPEND compile_flags -fstack-clash-protection)
  endif()
  set(link_flags ${dpkg_LDFLAGS})
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    if(NOT compile_flags MATCHES "(^|;)-fcf-protection")
      list(APPEND compile_flags -fcf-protection)
    endif()
    list(APPEND link_flags -Wl,-z,ibt -Wl,-z,shstk)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    if(NOT compile_flags MATCHES "(^|;)-mbranch-protection")
      list(APPEND compile_flags -mbranch-protection=standard)
    endif()
  endif()
  list(APPEND compile_flags -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
  # What the build's own flags (a package build's CXXFLAGS and LDFLAGS) hold
  # already.
  separate_arguments(given_compile UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  separate_arguments(given_link UNIX_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")
  foreach(flag IN LISTS compile_flags)
    if(flag IN_LIST given_compile)
      continue()
    endif()
    if(flag MATCHES "^-[DU]_FORTIFY_SOURCE")
      set(flag $<$<NOT:$<CONFIG:Debug>>:${flag}>)
    endif()
    list(APPEND ZENITRION_HARDENING_COMPILE_OPTIONS ${flag})
  endforeach()
  foreach(flag IN LISTS link_flags)
    if(NOT flag IN_LIST given_link)
      list(APPEND ZENITRION_HARDENING_LINK_OPTIONS ${flag})
    endif()
  endforeach()
  list(JOIN ZENITRION_HARDENING_COMPILE_OPTIONS " " shown_compile)
  list(JOIN ZENITRION_HARDENING_LINK_OPTIONS " " shown_link)
  message(STATUS "Hardening (dpkg-buildflags, hardening=+all), beyond the build's own flags: "
                 "${shown_compile}; linking: ${shown_link}")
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
    target_compile_options(${target} PRIVATE ${ZENITRION_HARDENING_COMPILE_OPTIONS})
    target_link_options(${target} PRIVATE ${ZENITRION_HARDENING_LINK_OPTIONS})
  endif()
endfunction()
