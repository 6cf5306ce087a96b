# The folders of the program's sections, read from the list of sections
# (app/frame/ui/section_list.h, one SECTION(folder, row) line per registry row), each once, in
# the order of the list. Rereads the list when it changes.
function(orvane_section_folders out)
  set(list ${PROJECT_SOURCE_DIR}/app/frame/ui/section_list.h)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} lines REGEX "^ *SECTION\\(")
  set(folders)
  foreach(line ${lines})
    if(NOT line MATCHES "^ *SECTION\\( *([a-z0-9_/ ]+) *, *k[A-Za-z0-9]+ *\\) *$")
      message(FATAL_ERROR "${list}: unreadable line: ${line}")
    endif()
    string(REPLACE " " "" folder "${CMAKE_MATCH_1}")
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()
