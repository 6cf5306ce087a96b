// Fuzz target of the dump reader: any bytes as a dump file must read without a fault, every
// record ending in a quote and a CR and none longer than the limit. Built with a fuzzing engine
// it is an ordinary LLVMFuzzerTestOneInput; in the host build a small driver runs it over
// mutated copies of a well-formed dump.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/file_io.h"
#include "platform/system.h"
#include "tools/maintenance/dump_reader.h"

namespace {

std::string g_path;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FileHandle file = CreateNewFile(g_path);
  if (file == kNoFile) return 0;
  WriteFileBytes(file, data, static_cast<std::int32_t>(size));
  CloseFile(file);
  DumpReader reader;
  if (reader.Open(g_path) != 1) return 0;
  std::string record;
  while (reader.Next(&record) >= 0) {
    if (record.size() < 2 || record.size() > kMaxDumpRecordLength ||
        record.compare(record.size() - 2, 2, "\"\r") != 0)
      std::abort();
    GetDumpRecordKind(&record);
  }
  return 0;
}

#ifndef ORVANE_FUZZING_ENGINE
int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
  g_path = JoinPath(GetTempFolder(), "orvane-dump-fuzz-" + std::to_string(std::random_device{}()));
  const std::string seed =
      "\"C\",\"09:00\",\"10:00\",\"15-04-2003\",\"-1\",\"30\",\"0\",\"-1\",\"text "
      "\"\n\nx\",\"-1\"\r"
      "\"n\",\"General\",\"1\"\r\"A\",\"Friends\",\"Ann\",\"NULL\",\"-1\",\"11\"\r";
  std::mt19937 random(12345);
  const char alphabet[] = "\",\r\nAaCTnN0 ";
  for (int run = 0; run < runs; ++run) {
    std::string input = seed;
    int edits = static_cast<int>(random() % 8) + 1;
    for (int e = 0; e < edits; ++e) {
      std::size_t at = input.empty() ? 0 : random() % input.size();
      switch (random() % 3) {
        case 0:
          if (!input.empty()) input[at] = alphabet[random() % (sizeof alphabet - 1)];
          break;
        case 1:
          input.insert(at, 1, alphabet[random() % (sizeof alphabet - 1)]);
          break;
        default:
          if (!input.empty()) input.erase(at, 1 + random() % 5);
      }
    }
    if (run % 50 == 0) input.append(static_cast<std::size_t>(random() % 60000), 'x');
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
  DeleteFileByName(g_path);
  std::printf("%d inputs read\n", runs);
  return 0;
}
#endif
