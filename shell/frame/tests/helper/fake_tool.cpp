// Stands in for a program of the installation (a converter, the repair tool, the backup
// program) in tests: writes each argument it was given on its own line into a file named after
// itself with ".args" appended, and exits 0.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 1) return 2;
  std::string record = std::string(argv[0]) + ".args";
  std::string partial = record + ".part";
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  if (!out) return 2;
  std::fprintf(out, "%d\n", argc - 1);
  for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
  std::fclose(out);
  // The record appears whole or not at all.
  std::remove(record.c_str());
  return std::rename(partial.c_str(), record.c_str()) == 0 ? 0 : 2;
}
