# GoogleTest from Debian's sources (package googletest), built by this tree in both builds.
set(GTEST_SRC /usr/src/googletest/googletest)
add_library(orvane_gtest STATIC ${GTEST_SRC}/src/gtest-all.cc)
target_include_directories(orvane_gtest SYSTEM PUBLIC ${GTEST_SRC}/include PRIVATE ${GTEST_SRC})
target_compile_options(orvane_gtest PRIVATE -w)  # third-party code: its warnings are not ours
orvane_test_flags(orvane_gtest)  # as the test files: nobody steps through it under Wine
find_package(Threads REQUIRED)
target_link_libraries(orvane_gtest PUBLIC Threads::Threads)
# Our own main (testsupport/test_main.cpp): unbuffered output for the logs of the test runs.
add_library(orvane_gtest_main STATIC ${PROJECT_SOURCE_DIR}/testsupport/test_main.cpp)
target_include_directories(orvane_gtest_main SYSTEM PUBLIC ${GTEST_SRC}/include)
target_link_libraries(orvane_gtest_main PUBLIC orvane_gtest)
