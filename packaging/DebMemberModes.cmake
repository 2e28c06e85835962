# Gives each member of the .deb files CPack wrote (debian-binary, the control
# and the data archive) the mode 0644, as dpkg-deb writes them. CPack's DEB
# generator takes a member's mode from the temporary file it wrote, and so
# from the umask of whoever runs cpack (0664 under umask 002); all else in the
# archive it writes the same way every time. Run by CPack after it has written
# the packages (CPACK_POST_BUILD_SCRIPTS), which it names in
# CPACK_PACKAGE_FILES.
#
# A .deb is an ar archive: "!<arch>\n", then for each member a 60-byte header
# (name 16, date 12, owner 6, group 6, mode 8, size 10, "`\n") and its bytes,
# padded to an even length. The mode is written in octal, in ASCII.

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" deb_size)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  set(offset 8)
  while(offset LESS deb_size)
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(LENGTH "${header}" header_length)
    if(header_length EQUAL 60)
      string(SUBSTRING "${header}" 58 2 header_end)
    endif()
    if(NOT header_length EQUAL 60 OR NOT header_end STREQUAL "`\n")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT mode STREQUAL "100644  ")
      math(EXPR mode_offset "${offset} + 40")
      execute_process(
        COMMAND printf "%-8s" 100644
        COMMAND dd "of=${deb}" bs=1 seek=${mode_offset} conv=notrunc status=none
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
