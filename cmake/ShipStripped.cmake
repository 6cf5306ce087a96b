include_guard(GLOBAL)
# Programs that ship: stripped of their debug sections after the link, the debug information
# kept beside them in the build ("NAME.exe.debug", linked from the program by name), so that a
# debugger still reads a crash report of the shipped program.
# Their sections also start on page boundaries in the file, so that the loader maps them
# instead of reading them whole: only the pages a run touches of the code and the resources
# take memory.
function(orvane_ship_stripped target)
  target_link_options(${target} PRIVATE -Wl,--file-alignment=4096)
  if(NOT CMAKE_OBJCOPY)
    message(WARNING "no objcopy: ${target} ships with its debug information")
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}>
            $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
            $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
