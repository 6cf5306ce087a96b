// A parsed import line for the importer tests: the fields {target, text} one after another in
// the line buffer, each mapped to its target.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "store/records/import_record.h"

struct TestImportLine {
  std::string text;
  ImportRecord record{};
  explicit TestImportLine(const std::vector<std::pair<int, std::string>>& fields) {
    for (const auto& [target, value] : fields) {
      ImportField& field = record.fields[record.fieldCount++];
      field.offset = static_cast<std::int32_t>(text.size());
      field.length = static_cast<std::int32_t>(value.size());
      field.target = target;
      text += value + ",";
    }
  }
  std::int32_t length() const { return static_cast<std::int32_t>(text.size()); }
};
