#include "app/database/database.h"

#include <cstddef>

#include "address/address_table_hooks.h"
#include "calendar/appointment_list_view.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/kept_profile_reads.h"
#include "sections/note_result_list.h"
#include "sections/todo_result_list.h"
#include "shell/common/view_dates.h"
#include "store/engine/database_errors.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/today.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/alarm_catchup.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/print_job_header.h"
#include "store/sections/todo_hooks.h"

namespace {

// The parts whose open was started, counted from the front of the list: a part is counted
// before it opens, so that closing after a failure half-way through it releases what it holds.
std::size_t g_startedParts = 0;
bool g_open = false;
std::vector<std::string> g_unsavedFiles;

}  // namespace

const std::vector<std::string>& GetUnsavedDataFiles() {
  return g_unsavedFiles;
}

bool IsDataOpen() {
  return g_open;
}

int OpenAllData() {
  if (g_open) return -1;
  int year = 0, month = 0, day = 0;
  if (GetToday(&year, &month, &day) != 1) ExitWithErrorId(IDS_SET_THE_DATE);
  BuildDataFilePaths();
  const DataFilePaths& paths = GetDataFilePaths();
  SetUserSettingsFile(paths.userSettings);

  SetViewDatesTo(year, month, day);

  g_startedParts = 0;
  // The parts read many keys of the user's settings file: one look at whether it changed
  // serves them all (under Wine each look is a call to the server).
  KeptProfileReads settingsReads;
  for (const DataPart& part : GetDataParts()) {
    ++g_startedParts;
    if (part.open(paths) == -1 && part.fatalStringId != 0) ExitWithErrorId(part.fatalStringId);
  }
  g_open = true;
  return 1;
}

int CloseAllData() {
  std::span<const DataPart> parts = GetDataParts();
  g_unsavedFiles.clear();
  // Each part counts as closed before its close runs: a close that ends in a fatal error (which
  // throws in tests) is not run again, and a second call closes the parts still open.
  while (g_startedParts > 0) {
    const DataPart& part = parts[--g_startedParts];
    if (part.close) part.close();
    if (part.unsavedFile && !part.unsavedFile().empty())
      g_unsavedFiles.push_back(part.unsavedFile());
  }
  g_startedParts = 0;
  g_open = false;
  return 1;
}

void ResetDataStateForTests() {
  CloseAllData();
  InstallHooks(TimeClashHooks{});
  InstallHooks(AppointmentNoteHooks{});
  InstallHooks(CalendarNoteHooks{});
  ResetLastAlarmCheck();
  InstallHooks(AddressTableHooks{});
  ResetAppointmentRowHeightForTests();
  InstallHooks(ReportLineHooks{});
  InstallHooks(TodoBusyHooks{});
  SetTodoRowHeight(kDefaultTodoRowHeight);
  SetNoteRowHeight(kDefaultNoteRowHeight);
  InstallHooks(ItemLinkHooks{});
  SetPrintTimeInterval(0);
  SetFixedToday(-1, -1, -1);
  SetSafeFlush(1);
}
