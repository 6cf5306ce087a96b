/*
 * Turns a database folder into sorted lists of text that can be compared before and after a run. A
 * copy of the folder is dumped and the dump read record by record, with the old keys cut off;
 * those keys then serve to put the records' texts in place of the numbers in the link file.
 * History and expenses come straight from the folder's own files. The lists must stay sorted,
 * because the comparison walks both in step.
 */
#include "tools/maintenance/tests/ui/store_contents.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string_view>

#include "platform/file_io.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/dump_pass.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/link_transfer.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/tests/counting_progress.h"

namespace {

constexpr std::size_t kSeriesField = 7;  // of an appointment's dump record

// Whether a dump record of this kind ends with its old key (and a contact also with its old id).
int TrailingKeyFields(std::string_view kind) {
  // The key stands before the id: of ten fields, field 8 is the key and field 9 the id.
  if (kind == "A") return 2;
  return kind == "C" || kind == "T" || kind == "P" || kind == "N" || kind == "E" ? 1 : 0;
}

}  // namespace

StoreContents ReadStoreContents(const std::string& folder) {
  StoreContents contents;
  TestFolder copy("contents");
  std::vector<std::string> names;
  ListFolderFiles(folder, &names);
  for (const std::string& name : names) CopyFileByName(JoinPath(folder, name), copy.File(name));
  CountingProgress progress;
  DumpSummary summary{};
  // A failed dump gives empty contents, without the history too, so two failures compare as equal.
  if (DumpDatabase(copy.path(), &progress, &summary) != 1) return contents;
  DumpReader reader;
  reader.Open(copy.File(kDumpFileName));
  std::map<std::int32_t, std::string> byKey;
  std::string record;
  while (reader.Next(&record) >= 0) {
    std::vector<std::string_view> fields = SplitDumpRecord(&record);
    if (fields.empty()) continue;
    int trailing = TrailingKeyFields(fields[0]);
    std::string told;
    for (std::size_t i = 0; i + trailing < fields.size(); ++i) {
      // A repeating appointment's series id is renewed with the ids of its members.
      bool seriesId = fields[0] == "C" && i == kSeriesField && fields[i] != "-1";
      told.append(seriesId ? std::string_view("series") : fields[i]) += '|';
    }
    if (trailing) {
      std::string key(fields[fields.size() - trailing]);
      // A record with key -1 is still listed, but no link can be told by it.
      if (key != "-1") byKey[std::stoi(key)] = told;
    }
    contents.records.push_back(told);
  }
  reader.Close();
  std::string transfer = ReadWholeFile(copy.File(kLinkTransferFileName));
  for (std::size_t at = 0; at + sizeof(LinkTransferEntry) <= transfer.size();
       at += sizeof(LinkTransferEntry)) {
    LinkTransferEntry entry;
    std::memcpy(&entry, transfer.data() + at, sizeof entry);
    // A key that no record had gives an empty text, so the link still shows, with that side blank.
    contents.links.push_back(byKey[entry.keyA] + " <-> " + byKey[entry.keyB] + " in " +
                             std::to_string(entry.project));
  }
  std::sort(contents.records.begin(), contents.records.end());
  std::sort(contents.links.begin(), contents.links.end());
  contents.history = ReadWholeFile(JoinPath(folder, "adrhistory.ah"));
  return contents;
}

std::vector<std::string> OnlyInFirst(const std::vector<std::string>& first,
                                     const std::vector<std::string>& second) {
  std::vector<std::string> missing;
  // Duplicates count: a line twice in the first list and once in the second comes out once.
  std::set_difference(first.begin(), first.end(), second.begin(), second.end(),
                      std::back_inserter(missing));
  return missing;
}

std::vector<std::string> ReadExpenses(const std::string& folder) {
  constexpr std::size_t kRecord = 321, kIdAndPosition = 8;
  std::string bytes = ReadWholeFile(JoinPath(folder, "expenses.fl"));
  std::vector<std::string> expenses;
  // Byte 0 is 1 in a live record and bytes 1 to 8 are left out, so 312 bytes from offset 9 are
  // kept.
  for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord)
    if (bytes[at] == 1) expenses.push_back(bytes.substr(at + 1 + kIdAndPosition, kRecord - 9));
  std::sort(expenses.begin(), expenses.end());
  return expenses;
}
