#include "exchange/web_publish.h"
#include "exchange/all_todo_items.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "exchange/calendar_export.h"
#include "exchange/print_data.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_operations.h"

namespace {

constexpr int kAddressPageLimit = 10000;
constexpr char kPictureFolder[] = "Web Publisher";

std::vector<AddressRecord> GroupContacts(const AddressGroup& group) {
  std::vector<AddressRecord> records;
  WalkAddressGroup(group, kAddressNameIndex, "", [&records](const AddressRecord& record) {
    records.push_back(record);
    return records.size() < kAddressPageLimit;
  });
  return records;
}

// Where a contact sorts in the letter bar: its name's initial, 'A'..'Z', else the 27th entry.
int LetterOf(const AddressRecord& record) {
  int sortField = GetSortField(kAddressNameIndex);
  unsigned char first = static_cast<unsigned char>(record.fields[sortField][0]);
  int upper = std::toupper(first);
  return upper >= 'A' && upper <= 'Z' ? upper - 'A' : kLetterIndexSize - 1;
}

}  // namespace

int PublishAddressPages(const ExchangeOptions& options, WebPageWriter& writer) {
  AddressGroup group;
  std::string name = WebGroupName(options);
  if (name.empty() || !FindAddressGroupByName(name, &group)) return -1;
  std::vector<AddressRecord> records = GroupContacts(group);
  if (records.empty()) return -1;
  LetterIndex letters{};
  for (int i = 0; i < kLetterIndexSize; ++i)
    letters.entries[i] = {0, static_cast<char>('A' + i), 0};
  for (std::size_t n = 0; n < records.size(); ++n) {
    LetterIndexEntry& entry = letters.entries[LetterOf(records[n])];
    if (!entry.present) entry = {1, entry.letter, static_cast<std::int32_t>(n)};
  }
  int last = static_cast<int>(records.size()) - 1;
  for (int n = 0; n <= last; ++n) {
    int page = writer.CreateAddressPage(options, n);
    if (page == -1) return -1;
    writer.WriteAddressHeader(page, options, n, n == last, letters);
    writer.WriteAddressEntry(page, records[static_cast<std::size_t>(n)], group);
    writer.WriteFooter(page);
    writer.ClosePage(page);
  }
  return last;
}

int PublishSectionPages(ExchangeOptions* options, std::string* firstPage, bool* folderMissing) {
  options->delimiter = '\0';
  options->qualifier = kNoQualifier;
  options->headerFlag = 0;
  *folderMissing = false;
  int section = options->section;
  WebPageWriter writer(section);
  int result = -1;
  switch (section) {
    case kWebCalendar:
      result = WriteCalendarWebPages(*options, writer);
      break;
    case kWebTodo:
      result = WithAllTodoItems(
          [&](TodoStore& store) { return PublishTodoPages(store, *options, writer); }, -1);
      break;
    case kWebPlanner:
      result = PublishPlannerPages(*options, writer);
      break;
    case kWebAddressBook:
      result = PublishAddressPages(*options, writer);
      if (result < 0 && !writer.FolderMissing()) {
        AddressGroup group;
        bool known = FindAddressGroupByName(WebGroupName(*options), &group);
        if (!known || GroupContacts(group).empty()) return kPublishEmptyGroup;
      }
      break;
    default:
      return kPublishNoSection;
  }
  *folderMissing = writer.FolderMissing();
  if (result < 0) return kPublishFailed;
  std::string folder(options->file, strnlen(options->file, kExchangeFileSize));
  for (const std::string& picture : WebPictureNames(section))
    CopyFileByName(MakeProgramPath(JoinPath(kPictureFolder, picture)), JoinPath(folder, picture));
  *firstPage = JoinPath(folder, WebPageFileName(section, 0));
  return kPublished;
}
