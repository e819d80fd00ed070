# Run by CPack on the staged files before it packs them: strips the
# executables as Debian's dh_strip does, the compiler's identification
# (.comment) and notes included, so the package carries no more than it runs.
file(GLOB_RECURSE staged LIST_DIRECTORIES FALSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND ${CPACK_GLIMMERIX_STRIP} --remove-section=.comment --remove-section=.note
                            --strip-unneeded "${file}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "Cannot strip ${file}")
    endif()
  endif()
endforeach()
