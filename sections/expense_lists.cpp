/*
 * Loads, edits and saves the two vocabulary files as raw images of their structs, and describes
 * which fields each expense type has. The editing functions change only the struct in memory, so a
 * caller loads, edits and then saves. In both files a list ends at its first empty entry, so
 * entries must stay packed without gaps. Type positions carry meaning beyond the file, because
 * expenses store them; when types are deleted, the remap tells where each stored index goes.
 */
#include "sections/expense_lists.h"

#include <cstring>

#include "platform/file_io.h"
#include "sections/expense_text_ids.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/replace_file.h"

namespace {

constexpr const char* kPickListFile = "picklist.exp";
constexpr const char* kTypeListFile = "exptype.exp";
constexpr double kReservedDefault = 10.0;

// Default texts of one list: count string ids in a row, starting at firstId. Lists without a row
// here, kPickLocation and kPickRestaurant, start empty.
struct DefaultRange {
  int list, firstId, count;
};
constexpr DefaultRange kDefaultEntries[] = {
    {kPickAccount, IDS_EXPENSE_PICK_ACCOUNT, 1},
    {kPickAirlineAgency, IDS_EXPENSE_PICK_AIRLINE_FIRST, 11},
    {kPickCarrier, IDS_EXPENSE_PICK_CARRIER_FIRST, 10},
    {kPickCity, IDS_EXPENSE_PICK_CITY_FIRST, 15},
    {kPickCurrency, IDS_EXPENSE_PICK_CURRENCY_FIRST, 5},
    {kPickGasStation, IDS_EXPENSE_PICK_GAS_FIRST, 8},
    {kPickHotel, IDS_EXPENSE_PICK_HOTEL_FIRST, 7},
    {kPickPaymentType, IDS_EXPENSE_PICK_PAYMENT_FIRST, 6},
    {kPickRentalAgency, IDS_EXPENSE_PICK_RENTAL_FIRST, 5},
    {kPickVendor, IDS_EXPENSE_PICK_VENDOR, 1},
};

// Reads the file whole into the buffer; a file that cannot be opened gets the defaults.
template <typename Buffer, typename Defaults, typename Save>
int LoadWhole(const char* name, Buffer* buffer, Defaults defaults, Save save) {
  FileHandle file = OpenExistingFile(MakeDatabasePath(name), kAccessRead, kShareNone);
  if (file == kNoFile) {
    // The defaults must be filled in before the save, which writes the buffer. The result of the
    // save is ignored: the caller has usable defaults either way.
    defaults();
    save(*buffer);
    return 1;
  }
  std::memset(buffer, 0, sizeof(Buffer));
  std::int32_t got = ReadFileBytes(file, buffer, sizeof(Buffer));
  CloseFile(file);
  // A failed read counts as zero bytes, which keeps the offset and length of the clearing below in
  // range.
  if (got < 0) got = 0;
  // The entries not read count as empty.
  std::memset(reinterpret_cast<char*>(buffer) + got, 0, sizeof(Buffer) - got);
  // A short file reports 0 but is neither given defaults nor rewritten here.
  return got == static_cast<std::int32_t>(sizeof(Buffer)) ? 1 : 0;
}

const char* Entry(const ExpensePickList& lists, int list, int entry) {
  return lists.entries[list][entry];
}

}  // namespace

// Clearing first leaves every place after the defaults empty. An empty text from the loader would
// end its list there, hiding the defaults behind it.
void SetDefaultPickLists(ExpensePickList* lists, ExpenseTextLoader text) {
  std::memset(lists, 0, sizeof *lists);
  lists->reserved = kReservedDefault;
  for (const DefaultRange& range : kDefaultEntries) {
    for (int i = 0; i < range.count; ++i) {
      CopyFixedText(lists->entries[range.list][i], text(range.firstId + i).c_str());
    }
  }
}

void SetDefaultExpenseTypes(ExpenseTypeList* types, ExpenseTextLoader text) {
  std::memset(types, 0, sizeof *types);
  for (int i = 0; i < kDefaultExpenseTypes; ++i) {
    CopyFixedText(types->names[i], text(IDS_EXPENSE_TYPE_FIRST + i).c_str());
  }
}

int LoadPickLists(ExpensePickList* lists, ExpenseTextLoader text) {
  return LoadWhole(
      kPickListFile, lists, [&] { SetDefaultPickLists(lists, text); }, SavePickLists);
}

int LoadExpenseTypes(ExpenseTypeList* types, ExpenseTextLoader text) {
  return LoadWhole(
      kTypeListFile, types, [&] { SetDefaultExpenseTypes(types, text); }, SaveExpenseTypes);
}

// The struct is the file format, byte for byte: 8 bytes for the double and 12 * 31 * 30 = 11160
// for the entries, 11168 in all. Changing a size constant changes the format.
bool SavePickLists(const ExpensePickList& lists) {
  return ReplaceFileContents(MakeDatabasePath(kPickListFile), &lists, sizeof lists);
}

bool SaveExpenseTypes(const ExpenseTypeList& types) {
  return ReplaceFileContents(MakeDatabasePath(kTypeListFile), &types, sizeof types);
}

std::vector<std::string> PickListEntries(const ExpensePickList& lists, int list) {
  std::vector<std::string> entries;
  for (int e = 0; e < kPickListEntries && Entry(lists, list, e)[0]; ++e) {
    entries.emplace_back(FixedTextView(lists.entries[list][e]));
  }
  return entries;
}

// Equal texts are not looked for, so adding one twice gives two entries. The loop stops before the
// 31st place, which stays empty.
bool AddPickListEntry(ExpensePickList* lists, int list, const char* text) {
  for (int e = 0; e < kPickListEntries - 1; ++e) {
    if (lists->entries[list][e][0] == 0) {
      CopyFixedText(lists->entries[list][e], text);
      return true;
    }
  }
  return false;
}

// Deleting B from A, B, B, C removes two and leaves A, C. An empty text removes nothing, because
// the scan ends at the first empty entry.
int DeletePickListEntries(ExpensePickList* lists, int list, const char* text) {
  auto& entries = lists->entries[list];
  int removed = 0;
  int e = 0;
  while (e < kPickListEntries && entries[e][0]) {
    if (std::strncmp(entries[e], text, kPickEntrySize) != 0) {
      ++e;
      continue;
    }
    // The following entries move up; the same place is tested again.
    std::memmove(entries[e], entries[e + 1], (kPickListEntries - 1 - e) * kPickEntrySize);
    // The move leaves the last entry in place, so it is cleared to keep the list terminated.
    std::memset(entries[kPickListEntries - 1], 0, kPickEntrySize);
    ++removed;
  }
  return removed;
}

// The position in the result is the typeIndex. Unlike a pick list, this one may fill all its
// places, so the capacity also ends the scan.
std::vector<std::string> ExpenseTypeNames(const ExpenseTypeList& types) {
  std::vector<std::string> names;
  for (int i = 0; i < kExpenseTypeCapacity && types.names[i][0]; ++i) {
    names.emplace_back(FixedTextView(types.names[i]));
  }
  return names;
}

std::vector<int> ExpenseTypeRemap(const std::vector<int>& kept) {
  // Every index starts at Miscellaneous, the defaults then map to themselves, and the kept types
  // override both. If type 15 is deleted and 16 kept, kept is 0..14, 16, so remap[15] is 9 and
  // remap[16] is 15.
  std::vector<int> remap(kExpenseTypeCapacity, kExpenseTypeMiscellaneous);
  for (int i = 0; i < kDefaultExpenseTypes; ++i) remap[i] = i;
  for (int place = 0; place < static_cast<int>(kept.size()); ++place) {
    // New types come as -1 and have no old index to map.
    if (kept[place] >= 0 && kept[place] < kExpenseTypeCapacity) remap[kept[place]] = place;
  }
  return remap;
}

const ExpenseTypeFields& GetExpenseTypeFields(int typeIndex) {
  static constexpr ExpenseTypeFields kNone{0, 0, 0, 0, 0, -1, -1};
  // The row number is the typeIndex, so rows must not be reordered. Row 8 is mileage, the one with
  // miles and a rate; row 9 is Miscellaneous.
  static constexpr ExpenseTypeFields kFields[] = {
      kNone,
      {IDS_EXPENSE_LABEL_ORIGIN, 0, IDS_EXPENSE_LABEL_AIRLINE, IDS_EXPENSE_LABEL_PAYMENT, 0,
       kPickAirlineAgency, kPickPaymentType},
      {IDS_EXPENSE_LABEL_DESCRIPTION, IDS_EXPENSE_LABEL_ATTENDEES, IDS_EXPENSE_LABEL_LOCATION,
       IDS_EXPENSE_LABEL_PAYMENT, 0, kPickLocation, kPickPaymentType},
      {0, 0, IDS_EXPENSE_LABEL_RENTAL, IDS_EXPENSE_LABEL_PAYMENT, 0, kPickRentalAgency,
       kPickPaymentType},
      {0, 0, IDS_EXPENSE_LABEL_RESTAURANT, IDS_EXPENSE_LABEL_PAYMENT, 0, kPickRestaurant,
       kPickPaymentType},
      {IDS_EXPENSE_LABEL_DESCRIPTION, IDS_EXPENSE_LABEL_ATTENDEES, IDS_EXPENSE_LABEL_VENDOR,
       IDS_EXPENSE_LABEL_PAYMENT, 0, kPickVendor, kPickPaymentType},
      {0, 0, IDS_EXPENSE_LABEL_GAS_STATION, IDS_EXPENSE_LABEL_PAYMENT, 0, kPickGasStation,
       kPickPaymentType},
      {0, 0, IDS_EXPENSE_LABEL_HOTEL, IDS_EXPENSE_LABEL_PAYMENT, 0, kPickHotel, kPickPaymentType},
      {IDS_EXPENSE_LABEL_ORIGIN, IDS_EXPENSE_LABEL_MILES, 0, 0, IDS_EXPENSE_LABEL_RATE, -1, -1},
      {IDS_EXPENSE_LABEL_DESCRIPTION, 0, IDS_EXPENSE_LABEL_VENDOR, IDS_EXPENSE_LABEL_PAYMENT, 0,
       kPickVendor, kPickPaymentType},
      {0, 0, 0, IDS_EXPENSE_LABEL_PAYMENT, 0, -1, kPickPaymentType},
      {0, 0, IDS_EXPENSE_LABEL_CARRIER, IDS_EXPENSE_LABEL_PAYMENT, 0, kPickCarrier,
       kPickPaymentType},
      {0, 0, IDS_EXPENSE_LABEL_VENDOR, IDS_EXPENSE_LABEL_PAYMENT, 0, kPickVendor, kPickPaymentType},
      {IDS_EXPENSE_LABEL_DESCRIPTION, 0, 0, IDS_EXPENSE_LABEL_PAYMENT, 0, -1, kPickPaymentType},
  };
  // Indexes from 14 up, which include types added by the user, have no row and show none of these
  // fields.
  if (typeIndex < 0 || typeIndex >= static_cast<int>(std::size(kFields))) return kNone;
  return kFields[typeIndex];
}
