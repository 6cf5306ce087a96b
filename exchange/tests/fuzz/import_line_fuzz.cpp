// Fuzz target of the import's line reading: a line of outside text split into fields with each
// delimiter and qualifier, every mapped target joined and read as a date and a time. Built with
// libFuzzer it takes LLVMFuzzerTestOneInput; otherwise the driver below runs seeded mutations of
// a few sound lines (and any files named on the command line) under the host sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "exchange/import_reader.h"
#include "store/sections/import_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<char> line(kImportBufferSize, '\0');
  auto n = static_cast<std::int32_t>(std::min<std::size_t>(size, kImportWindowSize));
  for (char delimiter : {',', '\t', ';'})
    for (char qualifier : {'"', '\'', 'N'}) {
      std::copy(data, data + n, line.begin());
      std::fill(line.begin() + n, line.end(), '\0');
      ExchangeOptions options;
      options.delimiter = delimiter;
      options.qualifier = qualifier;
      ImportRecord record{};
      std::int32_t end = 0;
      int count = SplitImportLine(options, line.data(), n, &record, &end);
      if (count < 0) continue;
      record.fieldCount = count;
      for (int i = 0; i < count; ++i) record.fields[i].target = i % 8;
      for (int target = 0; target < 8; ++target) {
        std::string text;
        if (!JoinMappedField(record, line.data(), n, target, &text)) continue;
        int day, month, year, hour, minute, flag;
        ParseDateText(&day, &month, &year, text.c_str(), kDateOrderDayFirst);
        ParseTimeText(&hour, &minute, &flag, text.c_str());
      }
    }
  return 0;
}

#ifndef ORVANE_LIBFUZZER
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::FILE* in = std::fopen(argv[i], "rb");
    if (!in) continue;
    std::vector<std::uint8_t> data;
    for (int c; (c = std::fgetc(in)) != EOF;) data.push_back(static_cast<std::uint8_t>(c));
    std::fclose(in);
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  const std::string seeds[] = {"4/15/2003,09:05am,\"Lunch, \"\"Ann\"\"\",,3\r\n",
                               "\"a\r\nb\"\t'c''d'\t\r\n", "a,,\r\n\"x\"\"y\",z\r\n"};
  std::mt19937 random(20030415);
  for (int run = 0; run < 20000; ++run) {
    const std::string& seed = seeds[run % 3];
    std::vector<std::uint8_t> data(seed.begin(), seed.end());
    for (int m = static_cast<int>(random() % 6); m >= 0; --m) {
      std::size_t at = random() % (data.size() + 1);
      switch (random() % 3) {
        case 0:
          if (at < data.size()) data[at] = static_cast<std::uint8_t>(random());
          break;
        case 1:
          data.insert(data.begin() + static_cast<long>(at), "\",\r\n'"[random() % 5]);
          break;
        default:
          if (at < data.size()) data.erase(data.begin() + static_cast<long>(at));
      }
    }
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  return 0;
}
#endif
