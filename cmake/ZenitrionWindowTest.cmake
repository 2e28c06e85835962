# The Qt Test programs of the tests, each added with one call:
#   zenitrion_add_qt_test(NAME <name> SOURCES <file>... LINK <target>...
#                         LABELS <label>... [ENVIRONMENT <VAR=value>...]
#                         [SCALE_FACTORS <factor>...])
# builds the program <name> from SOURCES with zenitrion_settings(), linked
# with Qt6::Test and the LINK targets, and adds the test <name> with the
# ENVIRONMENT given and the LABELS. With SCALE_FACTORS it adds instead one
# test per factor, <name>.scale<factor>, with QT_SCALE_FACTOR set to it. Every
# test runs on Qt's offscreen platform, which tests/CMakeLists.txt sets once
# for all of them.
#
#   zenitrion_add_window_test(NAME <name> SOURCES <file>... LABELS <label>...
#                             [ENVIRONMENT ...] [SCALE_FACTORS ...])
# is the same for a test of the main window, linked with zenitrion_ui and
# zenitrion_test_support.
function(zenitrion_add_qt_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "SOURCES;LINK;LABELS;ENVIRONMENT;SCALE_FACTORS")
  if(NOT arg_NAME OR NOT arg_SOURCES OR NOT arg_LABELS)
    message(FATAL_ERROR "zenitrion_add_qt_test needs NAME, SOURCES and LABELS")
  endif()
  add_executable(${arg_NAME} ${arg_SOURCES})
  zenitrion_settings(${arg_NAME})
  target_link_libraries(${arg_NAME} PRIVATE Qt6::Test ${arg_LINK})
  if(NOT arg_SCALE_FACTORS)
    add_test(NAME ${arg_NAME} COMMAND ${arg_NAME})
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}")
    if(arg_ENVIRONMENT)
      set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
    return()
  endif()
  foreach(scale IN LISTS arg_SCALE_FACTORS)
    add_test(NAME ${arg_NAME}.scale${scale} COMMAND ${arg_NAME})
    set_tests_properties(${arg_NAME}.scale${scale} PROPERTIES
      ENVIRONMENT "${arg_ENVIRONMENT};QT_SCALE_FACTOR=${scale}" LABELS "${arg_LABELS}")
  endforeach()
endfunction()

function(zenitrion_add_window_test)
  zenitrion_add_qt_test(${ARGN} LINK zenitrion_ui zenitrion_test_support)
endfunction()
