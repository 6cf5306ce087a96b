# Helpers shared by every subsystem folder.
include(${CMAKE_CURRENT_LIST_DIR}/BuildSpeed.cmake)

# orvane_core_library(NAME DIR...) builds the portable core files at the top of the given
# folders (globbed, so that parallel work adds files without touching this list).
function(orvane_core_library name)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  orvane_build_speed(${name})
endfunction()

# orvane_ui_library(NAME DIR LIBS...) builds the Win32 files of one ui/ folder (globbed) into a
# library of its own, linked to the libraries of the floors below it that it uses. Programs link
# the libraries in floor order, so a call from a lower ui/ folder up into this one fails to link.
# The folder's resource scripts go into orvane_shell_resources (app/CMakeLists.txt). EXCLUDE
# names files of the folder that a library of their own holds.
function(orvane_ui_library name dir)
  cmake_parse_arguments(U "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/win_main\\.cpp$")
  foreach(excluded ${U_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  orvane_build_speed(${name} WIN32)
  target_link_libraries(${name} PUBLIC ${U_LIBS})
endfunction()

# orvane_test(NAME DIR LIBS... [GUI]) builds one test program from every .cpp of DIR.
# One program per subsystem keeps Wine process starts few.
function(orvane_test name dir)
  if(ORVANE_BENCH)
    return()  # the benchmark build has no tests
  endif()
  cmake_parse_arguments(T "GUI" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  add_executable(${name} ${found} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} orvane_testsupport orvane_gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_GUI)
    orvane_build_speed(${name} TESTS WIN32)
    orvane_test_runs(${name} GUI)
  else()
    orvane_build_speed(${name} TESTS)
    orvane_test_runs(${name})
  endif()
endfunction()

# orvane_test_runs(NAME [GUI] [PARTS n] [ENVIRONMENT VAR=value...] [PROPERTIES prop value...])
# registers the ctest runs of the test program NAME: one Wine process (or native process) for
# all its cases, or with PARTS n, n runs named NAME_part1... that split the cases between them
# (GoogleTest's sharding: each case runs in exactly one part) so that ctest runs them side by
# side. A GUI run takes a display slot from ctest (the presets' resources file,
# cmake/ctest-resources.json): an Xvfb, Wine prefix and Wine server of its own (wine-run.sh),
# since focus and keyboard state are a display's and a desktop's.
function(orvane_test_runs name)
  cmake_parse_arguments(R "GUI" "PARTS" "ENVIRONMENT;PROPERTIES" ${ARGN})
  set(environment ${R_ENVIRONMENT})
  set(properties TIMEOUT 600 LABELS core)
  if(R_GUI)
    list(APPEND environment ORVANE_GUI=1)
    set(properties TIMEOUT 600 LABELS gui RESOURCE_GROUPS displays:1)
  endif()
  if(NOT R_PARTS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ${properties} ${R_PROPERTIES}
                                            ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${R_PARTS} - 1")
  foreach(index RANGE ${last})
    math(EXPR part "${index} + 1")
    add_test(NAME ${name}_part${part} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}_part${part} PROPERTIES ${properties} ${R_PROPERTIES}
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${R_PARTS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# orvane_window_tests(NAME SOURCES... [PARTS n] [NEEDS targets...] [PROPERTIES prop value...])
# builds a gui test program that makes the program's own windows in the test's process: linked
# with the whole program's ui, its resources and the stores' (the attached-note editor), with
# the program's sections and parts installed before the first case. NEEDS names the programs
# and stand-ins its cases start, built before it runs; ORVANE_BIN_DIR tells it the program
# folder.
function(orvane_window_tests name)
  if(ORVANE_BENCH OR NOT ORVANE_WIN)
    return()
  endif()
  cmake_parse_arguments(T "" "PARTS" "SOURCES;NEEDS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:orvane_store_resources>
                         ${PROJECT_SOURCE_DIR}/app/frame/tests/ui/program_services_environment.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  orvane_build_speed(${name} TESTS WIN32)
  target_link_libraries(${name} PRIVATE orvane_shell_ui orvane_shell_resources
                        orvane_testsupport_ui orvane_gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(parts)
  if(T_PARTS)
    set(parts PARTS ${T_PARTS})
  endif()
  set(properties)
  if(T_PROPERTIES)
    set(properties PROPERTIES ${T_PROPERTIES})
  endif()
  orvane_test_runs(${name} GUI ${parts} ENVIRONMENT "ORVANE_BIN_DIR=${ORVANE_BIN_DIR}" ${properties})
  if(T_NEEDS)
    add_dependencies(${name} ${T_NEEDS})
  endif()
endfunction()

# orvane_core_subsystem(NAME [LIBS...]) for a subsystem folder built on the storage engine: the
# library orvane_NAME from the portable core at the folder's top, linked to the engine and the
# given libraries below it, and the test program NAME_tests from its tests/ folder when that
# holds any (tests may open a whole database).
function(orvane_core_subsystem name)
  cmake_parse_arguments(S "" "" "LIBS" ${ARGN})
  orvane_core_library(orvane_${name} .)
  target_link_libraries(orvane_${name} PUBLIC orvane_engine ${S_LIBS})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests)
    orvane_test(${name}_tests tests LIBS orvane_${name} orvane_store)
  endif()
endfunction()

# orvane_fuzz_target(NAME SOURCE [SOURCES...] LIBS... [SEEDS paths...] [RUNS n]) builds a
# fuzz target of the host build: with ORVANE_LIBFUZZER (clang, scripts/fuzz-long.sh) a
# libFuzzer program, otherwise one linked with the project's own driver and run by ctest over
# its seeds and n mutations (ten seconds at most; the long run before a release is the
# script's).
function(orvane_fuzz_target name source)
  if(ORVANE_WIN OR ORVANE_BENCH)
    return()
  endif()
  cmake_parse_arguments(F "" "RUNS" "LIBS;SEEDS" ${ARGN})
  if(NOT F_RUNS)
    set(F_RUNS 2000)
  endif()
  add_executable(${name} ${source} ${F_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${F_LIBS} orvane_fuzz_support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ORVANE_LIBFUZZER)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # The seeds for the long run, one per line.
    string(REPLACE ";" "\n" seed_lines "${F_SEEDS}")
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/tests/${name}.seeds CONTENT "${seed_lines}\n")
    return()
  endif()
  target_link_libraries(${name} PRIVATE orvane_fuzz_main)
  add_test(NAME ${name} COMMAND ${name} --runs=${F_RUNS} --seconds=10 ${F_SEEDS})
  set_tests_properties(${name} PROPERTIES LABELS "core;fuzz" TIMEOUT 300)
endfunction()
