# Writes the print data of "Example" afresh and compares it with the committed fixtures of the
# report program, so that a change of a print writer or of the sample shows up here.
#   cmake -DTOOL=print_fixtures -DPROGRAM=bin -DOUT=folder -DEXPECTED=report/tests/data -P this
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} ${PROGRAM} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "print_fixtures failed: ${result}")
endif()
foreach(name calendar todo anniversary planner friends)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name}.prw
                          ${EXPECTED}/${name}.prw RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name}.prw differs from the committed fixture; if the change is meant, "
                        "run print_fixtures ${PROGRAM} ${EXPECTED}")
  endif()
endforeach()
