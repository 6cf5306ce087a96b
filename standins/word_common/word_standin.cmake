# add_word_standin(TARGET SOURCE): one of the word processors' in-process automation servers,
# built into the build's "standins" folder (outside the program folder: they stand in for
# programs installed on their own) and registered in the Wine prefix by regsvr32.
function(add_word_standin target source)
  if(NOT ORVANE_WIN)
    return()
  endif()
  set(common ${PROJECT_SOURCE_DIR}/standins/word_common)
  add_library(${target} SHARED ${source} ${common}/automation_server.cpp
                               ${common}/letter_merge.cpp ${common}/exports.def)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ole32 oleaut32 uuid advapi32)
  orvane_build_speed(${target} WIN32)
  set_target_properties(${target} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY
                                                          ${CMAKE_BINARY_DIR}/standins)
endfunction()
