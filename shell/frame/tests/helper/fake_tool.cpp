// Stands in for a program of the installation (a converter, the repair tool, the backup
// program) in tests: writes each argument it was given on its own line into a file named after
// itself with ".args" appended, and the command line after its program name, as a tool's
// WinMain receives it, into one with ".cmdline" appended; then exits 0.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/system.h"
#endif

namespace {

// The text after the program name, as WinMain hands it on.
std::string ToolCommandLine(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  const char* line = GetCommandLineA();
  if (*line == '"') {
    ++line;
    while (*line && *line != '"') ++line;
    if (*line) ++line;
  } else {
    while (*line && *line != ' ' && *line != '\t') ++line;
  }
  while (*line == ' ' || *line == '\t') ++line;
  return line;
#else
  // No raw command line here: the arguments joined as the Windows start would have written them.
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += QuoteArgument(argv[i]);
  }
  return line;
#endif
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 1) return 2;
  std::string record = std::string(argv[0]) + ".args";
  std::string partial = record + ".part";
  std::string arguments = std::to_string(argc - 1) + "\n";
  for (int i = 1; i < argc; ++i) arguments += std::string(argv[i]) + "\n";
  if (!WriteWhole(std::string(argv[0]) + ".cmdline", ToolCommandLine(argc, argv))) return 2;
  if (!WriteWhole(partial, arguments)) return 2;
  // The record appears whole or not at all, after the command line.
  std::remove(record.c_str());
  return std::rename(partial.c_str(), record.c_str()) == 0 ? 0 : 2;
}
