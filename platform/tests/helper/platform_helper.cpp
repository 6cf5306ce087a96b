// A second process for the platform tests:
//   platform_helper hold FILE READY_MARKER MILLISECONDS  opens FILE without sharing, creates the
//                                                        marker, keeps the file open, exits 0
//   platform_helper echo OUT_FILE ARGS...                writes each argument on its own line
//   platform_helper exit CODE                            exits with CODE
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/file_io.h"

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "hold") == 0) {
    FileHandle held = OpenExistingFile(argv[2], kAccessReadWrite, kShareNone);
    if (held == kNoFile) return 2;
    FileHandle marker = CreateNewFile(argv[3]);
    CloseFile(marker);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[4])));
    CloseFile(held);
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "echo") == 0) {
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) return 2;
    for (int i = 3; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "exit") == 0) return std::atoi(argv[2]);
  return 3;
}
