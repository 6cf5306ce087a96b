// One parsed line of a text import: where each source field lies in the line buffer and which
// field of the target section it is mapped to. The importers read a target field through
// JoinMappedFields (store/sections/import_texts.h).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kImportMaxFields = 200;
// The import line buffer, and the longest text a joined field can hold.
constexpr std::int32_t kImportLineSize = 42000;
constexpr std::int32_t kNotMapped = -1;

#pragma pack(push, 1)
struct ImportField {
  std::int32_t offset;  // into the line buffer
  std::int32_t length;
  std::int32_t target;  // the target field's index, or -1
};
struct ImportRecord {
  ImportField fields[kImportMaxFields];
  std::int32_t fieldCount;
};
#pragma pack(pop)
static_assert(sizeof(ImportField) == 12);
static_assert(offsetof(ImportRecord, fieldCount) == 2400);
