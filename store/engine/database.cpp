/*
 * Opens and closes all the data files of a database as one unit. OpenAllData builds the paths in
 * g_paths, then opens the item file, link table, option files, address book and the remaining
 * stores in a fixed order, marking its progress in g_open. CloseAllData reads those marks to
 * decide what to close and then clears them, so that the data can be opened again.
 */
#include "store/engine/database.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/contact_history.h"
#include "address/field_order.h"
#include "calendar/holiday_files.h"
#include "calendar/planner_options.h"
#include "calendar/suggestion_lists.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "platform/fatal.h"
#include "sections/expense_store.h"
#include "sections/note_folders.h"
#include "store/engine/calendar_options.h"
#include "store/engine/database_errors.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"
#include "store/engine/option_file.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/today.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings.h"
#include "store/engine/view_dates.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/attached_note_store.h"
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

// Holds empty paths until BuildDataFilePaths runs; the open helpers below take their file names
// from here.
DataFilePaths g_paths;

// What may be open, so that closing after a failed open closes only that. Each part is marked
// before it is opened: its close is harmless when the open stopped half-way.
struct OpenParts {
  bool itemFile = false;
  bool linkTable = false;
  bool groupStore = false;
  bool addressBase = false;
  bool addressHistory = false;
  bool expenses = false;
  // Set last, so the other marks can be true while this one is still false.
  bool all = false;
};
OpenParts g_open;

// Opens an option file and closes it again; one that was just created first gets its header
// and its records.
template <std::size_t N>
void EnsureOptionFile(const std::string& path, const OptionFileLayout& layout, const void* header,
                      const char* const (&records)[N]) {
  OptionFile file;
  // Any other result, an existing file or a failed open, ends here, so defaults are never added to
  // a file that already has content.
  if (file.Open(path, layout) != kOptionFileCreated) return;
  // A layout with headerSize 0 may come with a null header, as the address field names do.
  if (layout.headerSize > 0) file.WriteHeader(header);
  for (const char* record : records) file.AddRecord(record);
}

void OpenOptionFiles() {
  SetCalendarOptionsFile(g_paths.calendarOptions);
  const CalendarOptions calendar = kDefaultCalendarOptions;
  EnsureOptionFile(g_paths.calendarOptions, kCalendarOptionFile, &calendar, kDefaultSuggestions);
  EnsureOptionFile(g_paths.taskOptions, kTaskOptionFile, kDefaultTaskOptions, kDefaultSuggestions);
  const PlannerOptions planner = MakeDefaultPlannerOptions();
  EnsureOptionFile(g_paths.plannerOptions, kPlannerOptionFile, &planner, kDefaultSuggestions);
  // Loaded only after the line above has had the chance to create the file with its defaults.
  LoadPlannerOptions();
  EnsureOptionFile(g_paths.addressFieldNames, kAddressFieldNameFile, nullptr, kAddressFieldNames);
}

void OpenAddressBook() {
  g_open.groupStore = true;
  OpenGroupStore(g_paths.addressGroups);
  g_open.addressBase = true;
  if (OpenAddressBase(g_paths.addressTable, g_paths.addressIndexes) == -1) {
    ExitWithErrorId(kStringErrorOpeningDatabase);
  }
  LoadFieldOrder(g_paths.addressFieldOrder);
  InitHistory();
  // Marked after the load, unlike the two parts above, because CloseAllData takes this mark as
  // leave to call SaveFieldOrder too. Set earlier, a close after a failed open could save a field
  // order that was never loaded.
  g_open.addressHistory = true;
}

}  // namespace

// Only composes names and opens nothing. The paths follow the database folder at the time of the
// call, so that folder must be chosen first.
void BuildDataFilePaths() {
  DataFilePaths& p = g_paths;
  p.itemFile = MakeDatabasePath(kItemFileName);
  p.uniqueIds = MakeDatabasePath("unique.fl");
  p.linkTable = MakeDatabasePath("link.fl");
  // File suffixes count from 1 while the array counts from 0: linkIndexes[0] is "link.i1" and
  // linkIndexes[2] is "link.i3".
  for (int i = 0; i < 3; ++i) p.linkIndexes[i] = MakeDatabasePath("link.i" + std::to_string(i + 1));
  p.calendarOptions = MakeDatabasePath(kCalendarOptionFile.name);
  p.addressFieldNames = MakeDatabasePath(kAddressFieldNameFile.name);
  p.taskOptions = MakeDatabasePath(kTaskOptionFile.name);
  p.plannerOptions = MakeDatabasePath(kPlannerOptionFile.name);
  p.addressGroups = MakeDatabasePath("adress.op");
  p.addressFieldOrder = MakeDatabasePath("adrforder.op");
  p.addressHistory = MakeDatabasePath("adrhistory.ah");
  p.addressTable = MakeDatabasePath("adress.fl");
  for (int i = 0; i < kAddressIndexCount; ++i) {
    p.addressIndexes[i] = MakeDatabasePath("adress.i" + std::to_string(i + 1));
  }
  p.userSettings = MakeDatabasePath("user.mli");
  p.noteFolders = MakeDatabasePath(kNotesFolderFile.name);
  p.expenses = MakeDatabasePath("expenses.fl");
}

// Returns a reference to the shared paths, so a later BuildDataFilePaths changes what an earlier
// caller sees through it.
const DataFilePaths& GetDataFilePaths() {
  return g_paths;
}

bool IsDataOpen() {
  return g_open.all;
}

// Answers -1 without touching anything when the data is already open, else 1 at the end. A missing
// date or a failed open of the link table or address base goes to ExitWithErrorId instead of a
// result.
int OpenAllData() {
  if (g_open.all) return -1;
  int year = 0, month = 0, day = 0;
  if (GetToday(&year, &month, &day) != 1) ExitWithErrorId(kStringSetTheDate);
  BuildDataFilePaths();
  SetUserSettingsFile(g_paths.userSettings);

  SetReportLineCallback(nullptr);
  SetViewDatesTo(year, month, day);

  g_open.itemFile = true;
  OpenItemFile(GetDatabaseFolder());
  OpenCalendarRecordSet();
  OpenUniqueIds(g_paths.uniqueIds);
  OpenAttachedNoteStore();
  g_open.linkTable = true;
  if (OpenLinkTable(g_paths.linkTable, g_paths.linkIndexes[0], g_paths.linkIndexes[1],
                    g_paths.linkIndexes[2]) == -1) {
    ExitWithErrorId(kStringErrorOpeningDatabase);
  }
  OpenOptionFiles();
  OpenAddressBook();
  LoadNoteFolders();
  SaveNoteFolders();
  WriteDefaultUserSettings();
  OpenTheTodoStore();  // after the settings' defaults: it writes this month's filter
  LoadBinCapacity();
  g_open.expenses = true;
  OpenTheExpenseStore(g_paths.expenses);
  EnsureHolidayFiles();
  // From here on IsDataOpen answers true and a second open is refused.
  g_open.all = true;
  return 1;
}

// Works after a complete or a partial open. The calendar and to-do closes have no mark and run on
// every call, so they must tolerate a store that was not opened. Both, like the expense store, are
// closed before the item file.
int CloseAllData() {
  CloseCalendarRecordSet();
  CloseTheTodoStore();
  if (g_open.addressBase) CloseAddressBase();
  if (g_open.addressHistory) {
    SaveFieldOrder();
    CloseHistory();
  }
  if (g_open.expenses) CloseTheExpenseStore();
  if (g_open.itemFile) CloseItemFile();
  if (g_open.groupStore) CloseGroupStore();
  if (g_open.linkTable) CloseLinkTable();
  // Clearing every mark makes a repeated close skip the marked parts.
  g_open = OpenParts{};
  return 1;
}
