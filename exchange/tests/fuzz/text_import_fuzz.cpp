// Fuzz target of the delimited-text import into each section: the input's first bytes choose
// the section, the delimiter, the qualifier, the header line, the regional date order and the
// clock, and the column map (a target per column, or none); the rest is the file. Whatever the
// file holds, the import stores what it can into an open database without a fault.
#include <cstdio>
#include <string>

#include "address/address_groups.h"
#include "exchange/text_import.h"
#include "store/engine/section_codes.h"
#include "store/sections/import_texts.h"
#include "store/sections/tests/fuzz_database.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzDatabase database(JoinPath(FuzzFolder(), "db"));
  database.Ready();
  static const int kSections[] = {kSectionCalendar,    kSectionTodo,    kSectionNotes,
                                  kSectionAnniversary, kSectionPlanner, kSectionAddressBook};
  FuzzInput input(data, size);
  ExchangeOptions options;
  options.section = kSections[input.Byte() % 6];
  std::uint8_t choices = input.Byte();
  options.delimiter = ",\t;|"[choices & 3];
  options.qualifier = "\"'N\""[(choices >> 2) & 3];
  options.headerFlag = (choices >> 4) & 1;
  int dateOrder = (choices >> 5) & 1 ? kDateOrderDayFirst : kDateOrderMonthFirst;
  AddressGroup group{};
  if (options.section == kSectionAddressBook && GetAddressGroup(0, &group) == 1)
    std::snprintf(options.group, sizeof options.group, "%s", group.name);
  if (options.section == kSectionNotes)
    std::snprintf(options.group, sizeof options.group, "General");
  ImportRecord map{};
  map.fieldCount = input.Byte() % 24;
  for (int i = 0; i < map.fieldCount; ++i) {
    std::uint8_t target = input.Byte();
    map.fields[i].target = target == 0xff ? kNotMapped : target % 64;
  }
  std::string path = JoinPath(FuzzFolder(), "import.txt");
  WriteFuzzFile(path, input.Rest());
  std::snprintf(options.file, sizeof options.file, "%s", path.c_str());
  ImportTextFile(&options, map, dateOrder);
  return 0;
}
