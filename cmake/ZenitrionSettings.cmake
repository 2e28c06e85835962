# Build settings of every Zenitrion target, set per target with
# zenitrion_settings(<target> [STRICT]).
#
# Every target: C++20, the usual warnings, and -ffp-contract=off, never
# -ffast-math or -march=native, so that every result is bit-identical on every
# x86-64 and arm64 machine (CONTRIBUTING.md, "Exact numbers", says why). STRICT adds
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

# The Debian architecture of the build's target (amd64, arm64), from the
# GNU triplet its libraries are installed under (CMAKE_LIBRARY_ARCHITECTURE,
# which a native build detects and a cross build's toolchain file sets): the
# architecture of its hardening flags and of its package.
function(zenitrion_debian_architecture result)
  find_program(DPKG_ARCHITECTURE dpkg-architecture)
  if(NOT DPKG_ARCHITECTURE OR NOT CMAKE_LIBRARY_ARCHITECTURE)
    message(FATAL_ERROR "dpkg-architecture (Debian package dpkg-dev) and the target's library "
                        "architecture name the package's architecture; run ./test.sh, which "
                        "installs what is missing.")
  endif()
  execute_process(
    COMMAND ${DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
    OUTPUT_VARIABLE architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
  set(${result} ${architecture} PARENT_SCOPE)
endfunction()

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
#   dpkg-buildflags for its Debian architecture (DEB_HOST_ARCH, from
#   CMAKE_LIBRARY_ARCHITECTURE), as Debian's own cross builds do.
# - The build type keeps its optimisation level and debug information (-O3
#   in Release): the package defaults' -O2 and -g are left out.
# - dpkg-buildflags runs in the source folder, so its -ffile-prefix-map makes
#   source paths in the objects relative to it; the build folder is mapped
#   too, wherever it is. No path of the build machine ends up in the program.
# - x86-64: the linker marks a program as ready for indirect branch tracking
#   and shadow stacks (IBT, SHSTK) only when every object in it is marked, and
#   the C library's start-up files (Scrt1.o, crti.o, crtn.o) of Debian 12 and
#   13 are not. Every object of ours is compiled with -fcf-protection
#   (scripts/check_reproducible.sh checks every compile line), so the program
#   is marked explicitly (-z ibt -z shstk). The C library of both releases is
#   built without either feature and turns neither on at run time.
# The sanitizer builds take none of these.
set(ZENITRION_HARDENING_COMPILE_OPTIONS)
set(ZENITRION_HARDENING_LINK_OPTIONS)
if(NOT ZENITRION_SANITIZE AND NOT ZENITRION_FUZZ)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags (Debian package dpkg-dev) gives the hardening flags; "
                        "install it, or run ./test.sh, which installs what is missing.")
  endif()
  zenitrion_debian_architecture(debian_architecture)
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
  if(NOT "-fstack-clash-protection" IN_LIST compile_flags)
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
  foreach(flag IN LISTS compile_flags)
    if(flag MATCHES "^-[DU]_FORTIFY_SOURCE")
      set(flag $<$<NOT:$<CONFIG:Debug>>:${flag}>)
    endif()
    list(APPEND ZENITRION_HARDENING_COMPILE_OPTIONS ${flag})
  endforeach()
  set(ZENITRION_HARDENING_LINK_OPTIONS ${link_flags})
  list(JOIN compile_flags " " shown_compile)
  list(JOIN link_flags " " shown_link)
  message(STATUS "Hardening (dpkg-buildflags, hardening=+all): ${shown_compile}; linking: ${shown_link}")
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
