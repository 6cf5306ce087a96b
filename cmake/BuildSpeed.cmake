# Build time: one function applied per target, so that a new target joins with one line.
#
# orvane_build_speed(TARGET [TESTS] [WIN32]) gives the target a precompiled header of what
# nearly every file of it parses anyway: the common standard library headers, GoogleTest for
# TESTS (about half the time of a test file was spent parsing it), windows.h for WIN32 targets
# of the win build (the Win32 layer; never the portable core, which must not see it).
function(orvane_build_speed target)
  cmake_parse_arguments(S "TESTS;WIN32" "" "" ${ARGN})
  # GCC 12 at -O2 reports false bounds warnings inside std::string in some test files of the win
  # build when they are compiled against the precompiled header: those keep their plain build.
  # They carry no debug information either: nobody steps through them under Wine (a failure
  # names its file and line), and it was a fifth of their compile time.
  if(S_TESTS AND ORVANE_WIN)
    target_compile_options(${target} PRIVATE -g0)
    return()
  endif()
  set(headers <algorithm> <cstdint> <cstdio> <cstring> <functional> <map> <memory> <string>
              <vector>)
  if(S_TESTS)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  if(S_WIN32 AND ORVANE_WIN)
    list(APPEND headers <windows.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# ccache caches files compiled with a precompiled header only when told that its macros and
# time stamps may be trusted.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "^env;")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
