// The expense vocabulary of a database: "picklist.exp", twelve lists of ready-made texts for the
// Expense dialog, and "exptype.exp", the expense types, whose positions are the typeIndex that
// expenses store. Both are read whole for every use and made with their defaults when missing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The texts of the string table by id ("" for none).
using ExpenseTextLoader = std::string (*)(int id);

constexpr int kPickListCount = 12;
constexpr int kPickListEntries = 31;  // the 31st always stays empty
constexpr int kPickEntrySize = 30;
enum PickListKind : int {
  kPickAccount = 0,
  kPickAirlineAgency,
  kPickCarrier,
  kPickCity,
  kPickCurrency,
  kPickGasStation,
  kPickHotel,
  kPickLocation,
  kPickPaymentType,
  kPickRentalAgency,
  kPickRestaurant,
  kPickVendor,
};

#pragma pack(push, 1)
struct ExpensePickList {
  double reserved;  // 10.0 in a default file; carried through unchanged
  char entries[kPickListCount][kPickListEntries][kPickEntrySize];
};
#pragma pack(pop)
static_assert(sizeof(ExpensePickList) == 11168);
static_assert(offsetof(ExpensePickList, entries) == 8);

constexpr int kExpenseTypeCapacity = 50;
constexpr int kExpenseTypeNameSize = 15;
constexpr int kDefaultExpenseTypes = 15;  // never deleted: indexes 0..14 keep their meaning
enum DefaultExpenseType : int { kExpenseTypeMiscellaneous = 9, kExpenseTypeMileage = 8 };
struct ExpenseTypeList {
  char names[kExpenseTypeCapacity][kExpenseTypeNameSize];
};
static_assert(sizeof(ExpenseTypeList) == 750);

void SetDefaultPickLists(ExpensePickList* lists, ExpenseTextLoader text);
void SetDefaultExpenseTypes(ExpenseTypeList* types, ExpenseTextLoader text);
// Read "picklist.exp"/"exptype.exp" of the database folder. A file that cannot be opened is
// replaced by the defaults (saved when possible): 1. 0 when the file was short; the entries
// not read are empty.
int LoadPickLists(ExpensePickList* lists, ExpenseTextLoader text);
int LoadExpenseTypes(ExpenseTypeList* types, ExpenseTextLoader text);
// Rewrite the file whole; false when it could not be written (the old file then stays).
bool SavePickLists(const ExpensePickList& lists);
bool SaveExpenseTypes(const ExpenseTypeList& types);

// The entries of one list up to its first empty one.
std::vector<std::string> PickListEntries(const ExpensePickList& lists, int list);
// Puts the text into the first empty place among the first 30; false when all are taken.
bool AddPickListEntry(ExpensePickList* lists, int list, const char* text);
// Removes every entry equal to the text (case-sensitive); the number removed.
int DeletePickListEntries(ExpensePickList* lists, int list, const char* text);
// The type names up to the first empty one.
std::vector<std::string> ExpenseTypeNames(const ExpenseTypeList& types);

// What becomes of the stored typeIndex values when the type list is saved with deletions:
// kept[i] is the old index of the type now at position i (-1 for a new one). Every old index
// gets its new place; a deleted type's expenses go to Miscellaneous and keep their typeName.
std::vector<int> ExpenseTypeRemap(const std::vector<int>& kept);

// The type-dependent fields of an expense type: the label id of each field (0 when the type
// has not got it) and the pick list of the two combo boxes (-1 for none).
struct ExpenseTypeFields {
  int extra1Label, extra2Label, extra3Label, extra4Label, rateLabel;
  int extra3List, extra4List;
};
const ExpenseTypeFields& GetExpenseTypeFields(int typeIndex);
