# The date the package's files carry, read by CPack before it builds the
# package (CPACK_PROJECT_CONFIG_FILE): SOURCE_DATE_EPOCH, the convention of
# Debian's reproducible builds. CPack writes it as the time of every file in
# the package, of the archive members and of the gzip headers, so that two
# builds of the same sources give the same bytes, wherever and whenever they
# run. The date comes from, in this order:
# - SOURCE_DATE_EPOCH in cpack's environment, as a packager sets it;
# - the time of the last commit, when the sources are a git checkout
#   (git log -1 --format=%ct);
# - the date of the newest entry in packaging/changelog, as dpkg takes it for
#   a Debian source package.
# CPACK_ZENITRION_SOURCE_DIR is the project folder (packaging/CMakeLists.txt).

if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", "
                        "not a count of seconds since 1970")
  endif()
  return()
endif()

set(source_date_epoch)
find_program(ZENITRION_GIT git)
if(ZENITRION_GIT AND EXISTS "${CPACK_ZENITRION_SOURCE_DIR}/.git")
  # safe.directory: a checkout owned by another user (a build as root of a
  # user's clone) still gives its commit time.
  execute_process(
    COMMAND ${ZENITRION_GIT} -c safe.directory=${CPACK_ZENITRION_SOURCE_DIR}
            -C ${CPACK_ZENITRION_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE source_date_epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
endif()
if(NOT source_date_epoch MATCHES "^[0-9]+$")
  # The trailer line of the newest entry:
  #  -- Name <address>  Tue, 15 Dec 2026 09:00:00 +0000
  file(STRINGS "${CPACK_ZENITRION_SOURCE_DIR}/packaging/changelog" trailer
       REGEX "^ -- .*>  " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
  execute_process(
    COMMAND date --utc "--date=${changelog_date}" +%s
    OUTPUT_VARIABLE source_date_epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT source_date_epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No date for the package: neither git nor packaging/changelog gave one")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${source_date_epoch})
