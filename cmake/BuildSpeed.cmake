# Build time: one function applied per target, so that a new target joins with one line.
#
# orvane_build_speed(TARGET [TESTS] [WIN32]) gives the target a precompiled header of what
# nearly every file of it parses anyway: the common standard library headers, GoogleTest for
# TESTS (about half the time of a test file was spent parsing it), windows.h for WIN32 targets
# of the win build (the Win32 layer; never the portable core, which must not see it).
#
# Targets share their precompiled headers, each built once by orvane_shared_pch instead of one
# per target: one for the libraries and one for the test programs (two each in the win build:
# with windows.h for the Win32 ones, without for the core's). The win build's test files are
# compiled at -O1 without debug information: they are parse-bound and run once (nobody steps
# through them under Wine; a failure names its file and line). Shipped programs and libraries
# keep the build type's flags. GCC 12 reports false bounds and truncation warnings inside
# std::string or strncpy in a few files once a batch or the precompiled header lets it inline
# more (operator+ of a substr, a name copied from another file): such code is written another
# way (appending, memcpy), not left out of the batch.
# Debug information as functions and line tables (-g1): what a stack of a crash report of a
# shipped program (its debug file, cmake/ShipStripped.cmake) and the sanitizers' reports read,
# for a fifth less compile time than full -g (no types or variables: not stepped through).
if(ORVANE_WIN)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
elseif(NOT ORVANE_BENCH)
  add_compile_options($<$<CONFIG:Debug>:-g1>)
endif()

# LLVM's linker (package lld) instead of GNU ld: it links the host's sanitizer programs in a
# fraction of the time. For mingw-w64 it writes the same PE programs (debug sections kept for
# cmake/ShipStripped.cmake, --file-alignment, resources, delay-loaded DLLs).
find_program(ORVANE_LLD_PATH ld.lld)
option(ORVANE_LLD "Link with lld" ON)
if(ORVANE_LLD AND ORVANE_LLD_PATH)
  add_link_options(-fuse-ld=lld)
elseif(ORVANE_LLD)
  message(STATUS "ld.lld not found: linking with the default linker (slower)")
endif()

set(ORVANE_PCH_HEADERS <algorithm> <cstdint> <cstdio> <cstring> <functional> <map> <memory>
                       <string> <vector>)

function(orvane_test_flags target)
  if(ORVANE_WIN)
    target_compile_options(${target} PRIVATE -O1 -g0)
  endif()
endfunction()

# Unity builds: each target's files compiled ORVANE_UNITY_BATCH at a time as one file. What a test
# file costs is mostly the standard library's and GoogleTest's templates instantiated and
# compiled again in every file; a batch does that once (five store test files: 30 CPU s apart,
# 14 as one). So every name at file scope (anonymous namespaces, statics, constants) is unique in
# its target: a file that fails in a Unity/unity_N_cxx.cxx with "redefinition of
# '{anonymous}::...'" or an ambiguous call gives its helper a name of its own, or shares the
# one it copied; a using-directive stays inside a function or a named namespace, since it
# would reach the next files of the batch. -DORVANE_UNITY=OFF builds file by file.
option(ORVANE_UNITY "Compile each target's files in batches (unity build)" ON)
set(ORVANE_UNITY_BATCH 16)

function(orvane_unity target)
  if(NOT ORVANE_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                             UNITY_BUILD_BATCH_SIZE ${ORVANE_UNITY_BATCH})
  # A test fixture in a file's anonymous namespace is the base of the test's class: GCC warns
  # of that when the file is not the one compiled, which in a batch is every file.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# The target holding a precompiled header that several targets share (made by the first that
# asks for it): the libraries' (orvane_library_pch, with windows.h orvane_library_pch_win32) and
# the test programs' (orvane_test_pch, orvane_test_pch_win32), which adds GoogleTest. Its flags
# are those of the targets that use it, or GCC would refuse the header (-Winvalid-pch, an error
# here); the targets' own defines appear in none of these headers.
function(orvane_shared_pch pch)
  cmake_parse_arguments(P "TESTS" "" "" ${ARGN})
  if(TARGET ${pch})
    return()
  endif()
  set(headers ${ORVANE_PCH_HEADERS})
  if(P_TESTS)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  if(pch MATCHES "_win32$")
    list(APPEND headers <windows.h>)
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${pch}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only a precompiled header that targets share.\n")
  add_library(${pch} STATIC ${source})
  if(P_TESTS)
    target_link_libraries(${pch} PRIVATE orvane_gtest)
    orvane_test_flags(${pch})
  endif()
  orvane_unity(${pch})
  target_precompile_headers(${pch} PRIVATE ${headers})
endfunction()

function(orvane_build_speed target)
  cmake_parse_arguments(S "TESTS;WIN32" "" "" ${ARGN})
  orvane_unity(${target})
  set(pch orvane_library_pch)
  if(S_TESTS)
    set(pch orvane_test_pch)
  endif()
  if(S_WIN32 AND ORVANE_WIN)
    set(pch ${pch}_win32)
  endif()
  if(S_TESTS)
    orvane_shared_pch(${pch} TESTS)
    orvane_test_flags(${target})
  else()
    orvane_shared_pch(${pch})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# ccache caches files compiled with a precompiled header only when told that its macros and
# time stamps may be trusted.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "^env;")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
