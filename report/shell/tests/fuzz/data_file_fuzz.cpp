// Fuzz target of the print-data reader: any bytes as a file. Nothing may read outside the
// input, loop or fail other than by its result; what it reads keeps its limits.
#include <cstdlib>

#include "report/shell/data_file.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CDataFile file;
  int result = file.ReadBytes(reinterpret_cast<const char*>(data), size);
  if (result != kDataFileRead && result != kDataFileRejected && result != kDataFileEmptyBody)
    std::abort();
  if (result == kDataFileRead && file.GetRecordCount() == 0) std::abort();
  for (int i = 0; i < file.GetRecordCount(); ++i) {
    const CDataCalendarTpl* record = file.GetRecord(i);
    if (record->Text.size() >= static_cast<std::size_t>(file.Mlen)) std::abort();
    if (record->Kind == kKindPlanner && (record->Row < 0 || record->Row > 2)) std::abort();
    if (i > 0 && file.Name != kAddressBookName && record->IsEarlier(*file.GetRecord(i - 1)))
      std::abort();
  }
  file.GetFieldName(file.NFld);
  return 0;
}
