// Fuzz target of print data: the first byte chooses the print section (calendar, to-do,
// anniversaries, planner, address book), the rest is the file. The main program's check of a
// written file and the report program's reader both answer sound or not without a fault.
#include <string>

#include "exchange/print_job.h"
#include "report/shell/data_file.h"
#include "store/engine/section_codes.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int kSections[] = {kSectionCalendar, kSectionTodo, kSectionAnniversary,
                                  kSectionPlanner, kSectionAddressBook};
  FuzzInput input(data, size);
  int section = kSections[input.Byte() % 5];
  std::string path = FuzzFolder() + "/print.dat";
  WriteFuzzFile(path, input.Rest());
  CheckPrintDataFile(path, section);
  std::string bytes(input.Rest());
  CDataFile file;
  file.ReadBytes(bytes.data(), bytes.size());
  return 0;
}
