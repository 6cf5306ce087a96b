// The main of every test program. Output is unbuffered, so that a program ended by its
// timeout has shown everything it printed up to then (under Wine it goes to a log file).
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
