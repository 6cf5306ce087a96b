#include "sample/address_sample.h"

#include <iterator>
#include <string>

#include "address/address_group_fields.h"
#include "address/address_records.h"
#include "store/engine/fixed_text.h"
#include "store/engine/sync_stamp.h"

namespace {

// The columns after the group, and the record field each fills.
constexpr int kColumnFields[] = {0, 1, 8, 7, 10, 2, 3, 13, 12, 20, 19, 23};
constexpr std::size_t kColumns = 1 + std::size(kColumnFields);

}  // namespace

bool AddAddressSample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const std::string& what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != kColumns) {
      return fail(
          "a contact needs group | title | name | phone | e-mail | mobile | street | "
          "city | company | job title | work phone | work e-mail | web");
    }
    const int group = FindAddressGroup(line.fields[0].c_str());
    if (group < 0) return fail("no such group: " + line.fields[0]);
    AddressRecord record{};
    for (std::size_t column = 1; column < kColumns; ++column) {
      const std::string& text = line.fields[column];
      if (text == "-") continue;
      if (text.size() >= kAddressFieldSize) return fail("a field holds at most 79 characters");
      CopyFixedText(record.fields[kColumnFields[column - 1]], text.c_str());
    }
    if (record.fields[1][0] == '\0') return fail("a contact needs a name");
    InitSyncStamp(&record.stamp);
    if (InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(group + 1)) != 1)
      return fail("cannot be stored");
  }
  return true;
}
