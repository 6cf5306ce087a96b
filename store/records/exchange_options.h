// The options of an export, an import or a print hand-off: one instance for the run, filled by
// the wizards and the print dialog and read by every section's writer and importer.
#pragma once

#include <cstdint>

constexpr int kExchangeGroupSize = 200;
constexpr int kExchangeFileSize = 260;
constexpr int kExchangeNameCount = 200;
constexpr int kExchangeNameSize = 100;
constexpr char kNoQualifier = 'N';
// The longest line of a delimited text file, its CR LF included.
constexpr std::int32_t kExportLineSize = 42000;

struct ExchangeOptions {
  std::int32_t section = 0;
  char group[kExchangeGroupSize] = {};  // address group or notes folder
  std::int32_t fromDay = 0, fromMonth = 0, fromYear = 0;
  std::int32_t toDay = 0, toMonth = 0, toYear = 0;
  char delimiter = ',';  // NUL in print data
  char qualifier = '"';  // 'N' for none
  std::int32_t headerFlag = 1;
  char file[kExchangeFileSize] = {};
  char names[kExchangeNameCount][kExchangeNameSize] = {};  // chosen field names, "" for none
  std::int32_t firstLineFieldCount = 0;
};

// The one instance.
inline ExchangeOptions& TheExchangeOptions() {
  static ExchangeOptions options;
  return options;
}
