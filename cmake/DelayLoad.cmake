include_guard(GLOBAL)
# System libraries that the programs load at their first call instead of at start-up. Under Wine
# a library loaded at start costs memory and time whether it is used or not: the file dialogs'
# library brings the printing one and its whole printing and Kerberos stack, the
# cryptography libraries bring a TLS library, and a start-up that calls none of them carries
# about 8 MB of them in its working set.
#
# orvane_delay_load(VAR NAME...) sets VAR to link items that replace the system libraries NAME
# (for example comdlg32): import libraries of the same functions whose entries load the library
# on their first call (the helper is the C runtime's __delayLoadHelper2). Only functions are
# imported this way; a library whose data a program reads must stay a plain import. On the host
# build the names are handed back unchanged.
function(orvane_delay_load var)
  if(NOT ORVANE_WIN)
    set(${var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(items)
  foreach(name ${ARGN})
    set(target orvane_delay_${name})
    if(NOT TARGET ${target})
      _orvane_make_delay_library(${name} library)
      add_library(${target} STATIC IMPORTED GLOBAL)
      set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${library})
    endif()
    list(APPEND items ${target})
  endforeach()
  set(${var} ${items} PARENT_SCOPE)
endfunction()

# Writes build/delay-load/libNAME_delay.a from the toolchain's import library libNAME.a: its
# functions (the text symbols of its members) into a module definition, and dlltool's delay
# import library of that, for the library name the import library gives.
function(_orvane_make_delay_library name out)
  set(folder ${CMAKE_BINARY_DIR}/delay-load)
  set(library ${folder}/lib${name}_delay.a)
  find_library(ORVANE_IMPORT_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
  set(system ${ORVANE_IMPORT_${name}})
  if(NOT EXISTS ${library} OR ${system} IS_NEWER_THAN ${library})
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${CMAKE_DLLTOOL} --identify ${system} OUTPUT_VARIABLE dll
                    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR dll STREQUAL "" OR dll MATCHES "\n")
      message(FATAL_ERROR "${system}: not the import library of one DLL")
    endif()
    execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${system} OUTPUT_VARIABLE symbols
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot read the symbols of ${system}")
    endif()
    string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z_][A-Za-z0-9_@?$]*" functions "${symbols}")
    list(TRANSFORM functions REPLACE "^[0-9a-f]+ T " "")
    list(FILTER functions EXCLUDE REGEX "^__")
    list(REMOVE_DUPLICATES functions)
    list(JOIN functions "\n" exports)
    file(WRITE ${folder}/${name}.def "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${folder}/${name}.def --dllname ${dll}
                            --output-delaylib ${library} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dlltool could not make ${library}")
    endif()
  endif()
  set(${out} ${library} PARENT_SCOPE)
endfunction()
