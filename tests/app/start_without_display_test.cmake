# The real program started where Qt cannot open its platform: no X server, no
# Wayland compositor, a platform that is not installed. It must say in one
# German line what is missing and how to start it, and end with 217 (never
# Qt's abort, 134, with a core file).
#   cmake -DPROGRAM=<zenitrion> [-DEMULATOR=<qemu-aarch64;-L;/>] -P start_without_display_test.cmake

set(prefix "zenitrion: Das Programm konnte nicht starten: ")
# Each case: the Qt platform | what the line must say.
set(cases
  "xcb|keine Anzeige für die Qt-Plattform „xcb“ erreichbar"
  "nonesuch|die Qt-Plattform „nonesuch“ ist nicht installiert"
  # With Qt's Wayland platform installed no compositor answers; without it,
  # the platform is missing. Either way the line says so.
  "wayland|(keine Anzeige für die Qt-Plattform „wayland“ erreichbar|die Qt-Plattform „wayland“ ist nicht installiert)")

set(runtime_folder ${CMAKE_CURRENT_BINARY_DIR}/start_without_display.runtime)
file(MAKE_DIRECTORY ${runtime_folder})
set(failures 0)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)\\|(.*)$" matched "${case}")
  set(platform "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  # No display of any kind; an empty runtime folder, so that no Wayland
  # compositor of the machine's own session is found.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            QT_QPA_PLATFORM=${platform} XDG_RUNTIME_DIR=${runtime_folder}
            ${EMULATOR} ${PROGRAM}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60)
  string(REGEX REPLACE "\n$" "" said "${err}")
  if(NOT code STREQUAL "217")
    message(SEND_ERROR "${platform}: exit code ${code}, expected 217; standard error: ${err}")
    math(EXPR failures "${failures} + 1")
  elseif(said MATCHES "\n")
    message(SEND_ERROR "${platform}: more than one line on standard error: ${err}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT said MATCHES "^${prefix}${expected}.*Starten Sie es auf einem Desktop, ohne Anzeige mit „xvfb-run zenitrion“")
    message(SEND_ERROR "${platform}: standard error was: ${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the starts went wrong")
endif()
