// The parts of a database, in the order OpenAllData opens them (CloseAllData closes them in the
// reverse order). A new store joins with one line in kDataParts; see database.h.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_table_hooks.h"
#include "address/contact_history.h"
#include "address/field_order.h"
#include "app/database/bin_removers.h"
#include "app/database/database.h"
#include "app/database/id_counter.h"
#include "calendar/appointment_list_view.h"
#include "calendar/planner_options.h"
#include "calendar/suggestion_lists.h"
#include "links/bin_delete.h"
#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "links/series_add.h"
#include "links/series_replace.h"
#include "links/settle_journal.h"
#include "sections/note_result_list.h"
#include "sections/todo_result_list.h"
#include "shell/common/view_preferences.h"
#include "store/engine/calendar_options.h"
#include "store/engine/database_errors.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"
#include "store/engine/option_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/unique_ids.h"
#include "store/engine/working_day.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/expense_store.h"
#include "store/sections/holiday_files.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/link_item_store.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_global.h"
#include "store/sections/planner_store.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/todo_global.h"

namespace {

// The header of a new "task2.op".
constexpr std::uint8_t kDefaultTaskOptions[3] = {3, 11, 12};

// The field names of a new "adress1.op", one record each.
constexpr const char* kAddressFieldNames[] = {
    "Company2",      "Position", "Department",     "Business", "Registration", "Pager",
    "Business Name", "City 2",   "Country 2",      "Postcode", "Fax",          "Account Number",
    "Date of birth", "Salary",   "Qualifications", "Phone 2",  "Extension",    "Account Number 2",
    "E-mail1",       "E-mail2",  "E-mail3",        "URL1",     "URL2",         "URL3",
    "Note",
};

// Opens an option file and closes it again; one that was just created first gets its header
// and its records.
template <std::size_t N>
int EnsureOptionFile(const std::string& path, const OptionFileLayout& layout, const void* header,
                     const char* const (&records)[N]) {
  OptionFile file;
  if (file.Open(path, layout) != kOptionFileCreated) return 1;
  if (layout.headerSize > 0) file.WriteHeader(header);
  for (const char* record : records) file.AddRecord(record);
  return 1;
}

int OpenCalendarOptions(const DataFilePaths& p) {
  SetCalendarOptionsFile(p.calendarOptions);
  const CalendarOptions calendar = kDefaultCalendarOptions;
  return EnsureOptionFile(p.calendarOptions, kCalendarOptionFile, &calendar, kDefaultSuggestions);
}

// The attached notes, also behind the address table's deleted-record step (its log entry
// deletes the note), unless the address window has set that step itself.
int OpenAttachedNotes() {
  OpenAttachedNoteStore();
  AddressTableHooks address = InstalledHooks<AddressTableHooks>();
  if (!address.logDeleted) {
    address.logDeleted = [](const SyncStamp& stamp) {
      LogDeletedSyncRecord(kSectionAddressBook, stamp);
    };
    InstallHooks(address);
  }
  return 1;
}

// The notes store, on the folder table of the notes section.
int OpenNotes() {
  InstallHooks(
      NoteFolderHooks{LoadNoteFolders, SaveNoteFolders, AreNoteFoldersLoaded, GetNoteFolder});
  TheNoteResultView().Attach();
  return OpenTheNoteStore(ReadNotesSort());
}

void CloseNotes() {
  TheNoteResultView().ClearNoteSelection();
  CloseTheNoteStore();
  SaveNoteFolders();  // the folder table belongs to this database only
}

// The planner projects, with their keys' names and colours from the planner options.
int OpenPlannerProjects() {
  InstallHooks(PlannerKeyHooks{[](int key) {
                                 char name[kPlannerKeyNameSize] = {};
                                 GetPlannerKeyName(key, name);
                                 return std::string(name);
                               },
                               GetPlannerKeyColor, GetPlannerKeyLineColor});
  return OpenPlannerProjectStore();
}

int OpenPlannerOptions(const DataFilePaths& p) {
  const PlannerOptions planner = MakeDefaultPlannerOptions();
  EnsureOptionFile(p.plannerOptions, kPlannerOptionFile, &planner, kDefaultSuggestions);
  LoadPlannerOptionsWhenAsked();
  return 1;
}

// The section stores (the calendar's item services among them) and the address table reach the
// link table through their hooks while it is open.
void InstallLinkHooks() {
  auto remove = [](int section, std::int32_t id, std::int32_t position) {
    RemoveLinksInTable(section, id, position);
  };
  auto move = [](int section, std::int32_t id, std::int32_t position) {
    MoveLinksInTable(section, id, position);
  };
  InstallHooks(ItemLinkHooks{remove, move});
  InstallHooks(SeriesWriteHooks{AddSeriesJournaled, ReplaceSeriesJournaled});
  AddressTableHooks address = InstalledHooks<AddressTableHooks>();
  address.removeLinks = [](std::int32_t id, std::int32_t recordNumber) {
    RemoveLinksInTable(kSectionAddressBook, id, recordNumber);
  };
  InstallHooks(address);
}

void RemoveLinkHooks() {
  InstallHooks(ItemLinkHooks{});
  InstallHooks(SeriesWriteHooks{});
  AddressTableHooks address = InstalledHooks<AddressTableHooks>();
  address.removeLinks = nullptr;
  InstallHooks(address);
}

constexpr DataPart kDataParts[] = {
    {"item file", [](const DataFilePaths&) { return OpenItemFile(GetDatabaseFolder()); },
     [] { CloseItemFile(); }, 0},
    {"calendar store",
     [](const DataFilePaths&) {
       CalendarListView();  // watches the store from its first load on
       return OpenCalendarRecordSet();
     },
     CloseCalendarRecordSet, 0},
    {"attached notes", [](const DataFilePaths&) { return OpenAttachedNotes(); }, nullptr, 0},
    {"anniversary store", [](const DataFilePaths&) { return OpenAnniversaryStore(); }, nullptr, 0},
    {"planner projects", [](const DataFilePaths&) { return OpenPlannerProjects(); }, nullptr, 0},
    // The other stores on the item file follow here.
    {"link items", [](const DataFilePaths&) { return TheLinkItemStore().OpenLinkItemStore(); },
     nullptr, 0},
    // After the item file: a lost counter is made again from the ids its items hold.
    {"unique ids", OpenIdCounter, [] { FlushUniqueIds(); }, 0},
    {"link table",
     [](const DataFilePaths& p) {
       if (OpenLinkTable(p.linkTable, p.linkIndexes[0], p.linkIndexes[1], p.linkIndexes[2]) != 1)
         return -1;
       InstallLinkHooks();
       return 1;
     },
     [] {
       RemoveLinkHooks();
       CloseLinkTable();
     },
     IDS_ERROR_OPENING_DATABASE},
    {"calendar options", OpenCalendarOptions, nullptr, 0},
    {"to-do options",
     [](const DataFilePaths& p) {
       return EnsureOptionFile(p.taskOptions, kTaskOptionFile, kDefaultTaskOptions,
                               kDefaultSuggestions);
     },
     nullptr, 0},
    {"planner options", OpenPlannerOptions, ForgetPutOffPlannerOptions, 0},
    {"address field names",
     [](const DataFilePaths& p) {
       return EnsureOptionFile(p.addressFieldNames, kAddressFieldNameFile, nullptr,
                               kAddressFieldNames);
     },
     nullptr, 0},
    {"address groups", [](const DataFilePaths& p) { return OpenGroupStore(p.addressGroups); },
     CloseGroupStore, 0},
    {"address table",
     [](const DataFilePaths& p) { return OpenAddressBase(p.addressTable, p.addressIndexes); },
     CloseAddressBase, IDS_ERROR_OPENING_DATABASE},
    {"address field order",
     [](const DataFilePaths& p) { return LoadFieldOrder(p.addressFieldOrder); },
     [] { CloseFieldOrder(); }, 0},
    {"contact history", [](const DataFilePaths&) { return InitHistory(); }, [] { CloseHistory(); },
     0},
    {"note folders",
     [](const DataFilePaths& p) {
       ForgetNoteFolders();
       // A new database gets its file now (a name that is no file ends the program as before);
       // an existing table is read when first asked for and then kept until the close.
       if (GetFileLengthByName(p.noteFolders) < 0) {
         LoadNoteFolders();
         WriteNoteFolders();
       }
       return 1;
     },
     ForgetNoteFolders, 0},
    {"user settings", [](const DataFilePaths&) { return WriteDefaultUserSettings(); }, nullptr, 0},
    // After the settings' defaults: opening writes this month's to-do filter into "user.mli".
    {"to-do store",
     [](const DataFilePaths&) {
       TheTodoResultView().Attach();
       return OpenTheTodoStore();
     },
     [] {
       TheTodoResultView().ClearTodoSelection();
       CloseTheTodoStore();
     },
     0},
    {"notes store", [](const DataFilePaths&) { return OpenNotes(); }, CloseNotes, 0},
    {"recycle bin", [](const DataFilePaths&) { return LoadBinCapacity(); }, nullptr, 0},
    {"expense store",
     [](const DataFilePaths& p) {
       OpenTheExpenseStore(p.expenses);
       return 1;
     },
     CloseTheExpenseStore, 0, [] { return GetUnsavedExpenseFile(); }},
    {"holiday files",
     [](const DataFilePaths&) {
       EnsureHolidayFiles();
       return 1;
     },
     nullptr, 0},
    // Last, once every store is open: work over several files that a crash cut short.
    {"unfinished work",
     [](const DataFilePaths&) {
       // The stores' removers, with which a delete into the bin is finished.
       InstallHooks(BinDeleteHooks{SectionBinRemover});
       return SettleIntentJournal();
     },
     nullptr, 0},
};

}  // namespace

std::span<const DataPart> GetDataParts() {
  return kDataParts;
}
