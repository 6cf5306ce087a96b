#include "app/database/damage_check.h"

#include <functional>
#include <limits>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_record.h"
#include "address/contact_history.h"
#include "address/contact_tag_file.h"
#include "links/link_table.h"
#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/item_file_check.h"
#include "store/engine/positioned_io.h"
#include "store/engine/record_table.h"
#include "store/records/note_folder.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_record.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/expense_store.h"
#include "store/sections/link_item_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

namespace {

// The length of a file, or -1 when it is missing or no plain file (the open reports that). Told
// without opening it: the start opens these files soon enough.
std::int32_t LengthOf(const std::string& path) {
  return GetFileLengthByName(path);
}

// A file of a header and fixed-size records holds no partial record.
bool RecordsWhole(const std::string& path, std::int32_t headerSize, std::int32_t recordSize) {
  std::int32_t length = LengthOf(path);
  return length < 0 || (length >= headerSize && (length - headerSize) % recordSize == 0);
}

bool TableWhole(const std::string& folder, const char* data, const char* indexStem, int indexes,
                int recordSize,
                const std::function<bool(std::int32_t records)>& closedWith = nullptr) {
  std::vector<std::string> indexFiles;
  for (int i = 1; i <= indexes; ++i)
    indexFiles.push_back(JoinPath(folder, indexStem + std::to_string(i)));
  return RecordTable::FilesAgree(JoinPath(folder, data), recordSize, indexFiles, closedWith);
}

// The address table's kept file stands only after a clean close of every index with the data
// file, so that a large book is checked without reading its eleven indexes' leaves.
bool AddressTableWhole(const std::string& folder) {
  const std::string tagFile = ContactTagFileName(JoinPath(folder, "adress.fl"));
  return TableWhole(folder, "adress.fl", "adress.i", kAddressIndexCount, sizeof(AddressRecord),
                    [&tagFile](std::int32_t records) {
                      return ContactTagFileStands(tagFile, sizeof(AddressRecord), records);
                    });
}

// The counter can hand out another id.
bool UniqueIdsWhole(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return true;
  std::int32_t counter = -1;
  bool whole = GetFileLength(file) >= static_cast<std::int32_t>(sizeof counter) &&
               positioned_io::ReadAt(file, 0, &counter, sizeof counter) == 1 && counter >= 0 &&
               counter < std::numeric_limits<std::int32_t>::max();
  CloseFile(file);
  return whole;
}

// The folder table holds its ten folders, each as this program writes it: a folder that would
// need a new name is left to the repair, which names it and says so.
bool NoteFoldersWhole(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return true;
  NoteFolder folders[kNoteFolderCount];
  const bool read = GetFileLength(file) >= static_cast<std::int32_t>(sizeof folders) &&
                    positioned_io::ReadAt(file, 0, folders, sizeof folders) == 1;
  CloseFile(file);
  return read && MendNoteFolders(folders).empty();
}

}  // namespace

std::int32_t ItemChainFixedSize(int daySlot, DayField field) {
  switch (field) {
    case DayField::Planner:
      return sizeof(PlannerProjectRecord);
    case DayField::Calendar:
      return sizeof(AppointmentRecord);
    case DayField::Todo:
      return sizeof(TodoRecord);
    case DayField::Special:
      break;
  }
  static const int kAnniversaries = GetDayIndex(1996, 1, 1);
  static const int kNotes = GetDayIndex(1997, 1, 1);
  if (daySlot >= kAnniversaries && daySlot <= GetDayIndex(1996, 12, 1))
    return sizeof(AnniversaryRecord);
  if (daySlot >= kNotes && daySlot < kNotes + kNoteFolderCount) return sizeof(NoteRecord);
  if (daySlot == GetDayIndex(1998, 1, 1)) return sizeof(LinkProjectRecord);
  if (daySlot == GetDayIndex(2004, 1, 1)) return sizeof(AttachedNoteRecord);
  if (daySlot == GetDayIndex(2005, 1, 1)) return sizeof(LinkItemRecord);
  return 0;
}

std::vector<std::string> FindDamagedDataFiles(const std::string& folder) {
  std::vector<std::string> damaged;
  auto check = [&](const char* name, bool whole) {
    if (!whole) damaged.push_back(name);
  };
  check(kItemFileName, CheckItemFile(folder, ItemChainFixedSize) != ItemFileState::kDamaged);
  check("adress.fl", AddressTableWhole(folder));
  check("link.fl", TableWhole(folder, "link.fl", "link.i", kLinkIndexCount, sizeof(LinkRecord)));
  std::int32_t groups = LengthOf(JoinPath(folder, "adress.op"));
  check("adress.op", groups < 0 || groups >= kGroupFileSize);
  check("expenses.fl", RecordsWhole(JoinPath(folder, "expenses.fl"), 0, sizeof(ExpenseRecord)));
  check(kHistoryFileName, RecordsWhole(JoinPath(folder, kHistoryFileName), kHistoryTypeTableSize,
                                       sizeof(HistoryRecord)));
  check("unique.fl", UniqueIdsWhole(JoinPath(folder, "unique.fl")));
  check("notes.tem", NoteFoldersWhole(JoinPath(folder, "notes.tem")));
  return damaged;
}
