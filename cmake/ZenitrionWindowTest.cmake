# A Qt Test program of the main window, run headless:
#   zenitrion_add_window_test(NAME <name> SOURCES <file>... LABELS <label>...
#                             [ENVIRONMENT <VAR=value>...]
#                             [SCALE_FACTORS <factor>...])
# builds the program <name> from SOURCES with zenitrion_settings(), linked
# with zenitrion_ui, Qt6::Test and zenitrion_test_support, and adds the test
# <name> with QT_QPA_PLATFORM=offscreen, the ENVIRONMENT given and the LABELS.
# With SCALE_FACTORS it adds instead one test per factor, <name>.scale<factor>,
# with QT_SCALE_FACTOR set to it.
function(zenitrion_add_window_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "SOURCES;LABELS;ENVIRONMENT;SCALE_FACTORS")
  if(NOT arg_NAME OR NOT arg_SOURCES OR NOT arg_LABELS)
    message(FATAL_ERROR "zenitrion_add_window_test needs NAME, SOURCES and LABELS")
  endif()
  add_executable(${arg_NAME} ${arg_SOURCES})
  zenitrion_settings(${arg_NAME})
  target_link_libraries(${arg_NAME} PRIVATE zenitrion_ui Qt6::Test zenitrion_test_support)
  set(environment QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
  if(NOT arg_SCALE_FACTORS)
    add_test(NAME ${arg_NAME} COMMAND ${arg_NAME})
    set_tests_properties(${arg_NAME} PROPERTIES
      ENVIRONMENT "${environment}" LABELS "${arg_LABELS}")
    return()
  endif()
  foreach(scale IN LISTS arg_SCALE_FACTORS)
    add_test(NAME ${arg_NAME}.scale${scale} COMMAND ${arg_NAME})
    set_tests_properties(${arg_NAME}.scale${scale} PROPERTIES
      ENVIRONMENT "${environment};QT_SCALE_FACTOR=${scale}" LABELS "${arg_LABELS}")
  endforeach()
endfunction()
