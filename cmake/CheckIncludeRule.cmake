# Checks the include rule of docs/ARCHITECTURE.md: every #include line of the
# layers' folders names a header that the layer's row of the table allows.
#   cmake -DSOURCE_DIR=<project folder> -P CheckIncludeRule.cmake
#
# The table is read from the document itself, so the rule is written once.
# Each row names its folder in the second column and, in the fourth, the
# folders and headers it may include, each in backticks; "Qt" in that column
# allows Qt's headers. A project header has a folder in its name
# ("charts/marker.h"); one without ("canvas.h", "ui_TB.h") is the target's own
# and always allowed, as are the standard library's.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(STRINGS ${SOURCE_DIR}/docs/ARCHITECTURE.md lines ENCODING UTF-8)
set(folders)
foreach(line IN LISTS lines)
  # | Layer | `folder/` | what it is | `allowed/`, ... |
  if(NOT line MATCHES "^\\|[^|]*\\| *`([a-z]+/)` *\\|[^|]*\\|([^|]*)\\|$")
    continue()
  endif()
  set(folder ${CMAKE_MATCH_1})
  set(allowed_text "${CMAKE_MATCH_2}")
  string(REGEX MATCHALL "`[^`]+`" allowed "${allowed_text}")
  list(TRANSFORM allowed REPLACE "`" "")
  # Only entries that name a folder or a header of the project.
  list(FILTER allowed INCLUDE REGEX "/")
  set(allowed_${folder} ${allowed})
  set(qt_${folder} FALSE)
  if(allowed_text MATCHES "(^|[^A-Za-z])Qt([^A-Za-z]|$)" AND NOT allowed_text MATCHES "no Qt")
    set(qt_${folder} TRUE)
  endif()
  list(APPEND folders ${folder})
endforeach()

list(LENGTH folders count)
if(count LESS 6)
  message(FATAL_ERROR "the layer table of docs/ARCHITECTURE.md names ${count} folders: "
                      "${folders}; expected every layer")
endif()

set(violations)
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${folder}*.h ${SOURCE_DIR}/${folder}*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include IN LISTS includes)
      math(EXPR checked "${checked} + 1")
      if(include MATCHES "#[ \t]*include[ \t]*\"([^\"]+/[^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        set(ok FALSE)
        foreach(prefix IN LISTS allowed_${folder})
          string(LENGTH "${prefix}" length)
          string(SUBSTRING "${header}" 0 ${length} start)
          if(start STREQUAL prefix)
            set(ok TRUE)
          endif()
        endforeach()
        if(NOT ok)
          list(JOIN allowed_${folder} ", " may)
          list(APPEND violations "${source}: \"${header}\" (${folder} may include ${may})")
        endif()
      elseif(include MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)" AND NOT qt_${folder})
        list(APPEND violations "${source}: <${CMAKE_MATCH_1}> (${folder} includes no Qt)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "include lines against the layer table of docs/ARCHITECTURE.md:\n  ${text}")
endif()
message(STATUS "include rule: ${checked} include lines in ${count} layers keep it")
