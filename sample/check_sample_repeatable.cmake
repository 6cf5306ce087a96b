# Generates "Example" twice, each time into a program folder of its own that holds only the
# holidays file the generator reads, and compares the two byte for byte: every build must ship
# the same sample.
#   cmake -DGENERATOR=generate_example [-DEMULATOR=runner] -DHOLIDAYS=bin/holidays.dat
#         -DDESCRIPTION=example.txt -DOUT=folder -P this
file(REMOVE_RECURSE ${OUT})
foreach(run first second)
  file(MAKE_DIRECTORY ${OUT}/${run})
  file(COPY ${HOLIDAYS} DESTINATION ${OUT}/${run})
  execute_process(COMMAND ${EMULATOR} ${GENERATOR} ${OUT}/${run} ${DESCRIPTION}
                  RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "generate_example failed: ${result}")
  endif()
  file(GLOB ${run}_names RELATIVE ${OUT}/${run}/Example ${OUT}/${run}/Example/*)
endforeach()
if(NOT first_names STREQUAL second_names)
  message(FATAL_ERROR "the runs made different files:\n${first_names}\n${second_names}")
endif()
set(differing)
foreach(name ${first_names})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/first/Example/${name}
                          ${OUT}/second/Example/${name} RESULT_VARIABLE differs)
  if(differs)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "generated twice, these files of Example differ: ${differing}")
endif()
