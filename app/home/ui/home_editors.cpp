// The editors the Home page opens on a row of its boxes or for its New command. Each is owned by
// the MDI client window; what one stores is announced by its store, and the Home page and the
// calendar, which follow the stores, show it.
#include <algorithm>
#include <string>

#include "app/home/ui/home_day_lists.h"
#include "app/home/ui/home_page.h"
#include "app/home/ui/preview_pane.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "sections/ui/item_dialogs.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

// Texts longer than this are not handed to an editor whole.
constexpr std::int32_t kEditorTextLimit = 2023;

// The stored text at a record position, cut to 2023 characters; empty when unreadable.
std::string ReadStoredText(std::int32_t position, std::int32_t fixedSize) {
  std::int32_t length = ReadItemTextLength(position);
  if (length <= 0) return {};
  std::int32_t count = std::min(length, kEditorTextLimit);
  std::string text(static_cast<std::size_t>(count) + 1, '\0');
  if (ReadItemText(position, fixedSize, text.data(), count) < 0) return {};
  return text.c_str();
}

void LoadCalendarDay(const DateRecord& date) {
  CalendarRecordSet().SetDate(date.year, date.month, date.day);
}

}  // namespace

void EditHomeAppointment(const AppointmentItem* item) {
  HWND client = Shell().mdiClient;
  if (item) {
    AppointmentRecord record;
    PackAppointmentOnDate(*item, HomeDate.day, HomeDate.month, HomeDate.year, &record);
    // The length counts the NUL: a text of more than 2023 characters does not open here.
    if (ReadItemTextLength(item->recordPosition) - 1 <= kEditorTextLimit) {
      std::string text = ReadStoredText(item->recordPosition, kAppointmentFixedSize);
      SetAppointmentDialogStay(true);
      LoadCalendarDay(HomeDate);
      ShowAppointmentDialog(client, &record, text.c_str(), item->recordPosition, nullptr, nullptr);
    }
  } else {
    DateRecord shown = CalendarDate;
    SetModuleDate(kSectionCalendar, HomeDate.day, HomeDate.month, HomeDate.year);
    SetAppointmentDialogStay(true);
    LoadCalendarDay(HomeDate);
    ShowAppointmentDialog(client, nullptr, nullptr, -1, nullptr, nullptr);
    SetModuleDate(kSectionCalendar, shown.day, shown.month, shown.year);
  }
  LoadCalendarDay(CalendarDate);
}

void EditHomeTodo(const TodoItem* row) {
  if (row) {
    TodoRecord record;
    if (ReadItemRecord(&record, row->recordPosition, sizeof record) != sizeof record) return;
    std::string text = ReadStoredText(row->recordPosition, kTodoFixedSize);
    ShowTaskDialog(Shell().mdiClient, &record, text.c_str(), row->recordPosition);
  } else {
    ShowTaskDialog(Shell().mdiClient, nullptr, nullptr, -1);
  }
}

void EditHomePlannerProject(const PlannerProjectOfDay* row) {
  if (row) {
    PlannerProjectRecord record;
    if (ReadItemRecord(&record, row->position, sizeof record) != sizeof record) return;
    std::string text = ReadStoredText(row->position, kPlannerFixedSize);
    const int presets[kPlannerPresetCount] = {row->position, -1, -1, -1, -1, -1, -1, -1};
    ShowPlannerDialog(Shell().mdiClient, &record, text.c_str(), presets, 1);
  } else {
    ShowPlannerDialog(Shell().mdiClient, nullptr, nullptr, nullptr, 1);
  }
}

void EditHomeAnniversary(const AnniversaryOfDay* row) {
  if (row) {
    AnniversaryRecord record;
    std::int32_t position = row->record.position;
    if (ReadItemRecord(&record, position, sizeof record) != sizeof record) return;
    std::string text = ReadStoredText(position, kAnniversaryFixedSize);
    ShowAnniversaryDialog(Shell().mdiClient, &record, text.c_str(), position, -1, -1);
  } else {
    ShowAnniversaryDialog(Shell().mdiClient, nullptr, nullptr, -1, -1, -1);
  }
}

void NewHomeRecord(int action) {
  switch (action) {
    case kNewTodo:
      return EditHomeTodo(nullptr);
    case kNewPlannerProject:
      return EditHomePlannerProject(nullptr);
    case kNewAnniversary:
      return EditHomeAnniversary(nullptr);
    default:
      return EditHomeAppointment(nullptr);
  }
}
