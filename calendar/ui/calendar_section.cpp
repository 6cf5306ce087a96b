// The calendar's row in the section registry.
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/cell_views.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_span_slider.h"
#include "exchange/calendar_export.h"
#include "links/ui/shared_entries.h"
#include "shell/common/command_ids.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"

namespace {

// Connects the calendar to the frame through one constant descriptor, which holds its window
// class, titles, colours and menus together with the callbacks defined here. The callbacks keep no
// state of their own: they pass menu states on to shared helpers and drive the calendar window by
// messages or through its public functions. An appointment to be shown arrives as a store
// position, a record or a search hit, and in each case its date and unique id end up in
// ShowCalendarDate.
bool IsNewAppointment(WPARAM wParam) {
  return LOWORD(wParam) == IDM_NEW_APPOINTMENT || LOWORD(wParam) == IDM_KEY_NEW_APPOINTMENT;
}

// The week and month views make new appointments themselves, and are brought up to date when
// the calendar is opened again.
bool CalendarTakesCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  // IsCalendarDayView is also true while no calendar window exists, so false is returned then too
  // and the command stays with the caller.
  if (!IsNewAppointment(wParam) || IsCalendarDayView()) return false;
  SendMessageA(window, WM_COMMAND, wParam, lParam);
  return true;
}
void CalendarOpened(HWND window, bool created) {
  // Posted, not sent, so the update runs after this callback has returned. A window just created
  // is not asked to update.
  if (!created && !IsCalendarDayView()) PostMessageA(window, WM_COMMAND, IDM_VIEW_UPDATE, 0);
}

void PrepareCalendarContextMenu(HMENU menu, int selection, int linkState, int) {
  SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionCalendar));
  SetItemEntries(menu, selection, {IDM_CUT_SPECIAL, IDM_COPY_SPECIAL, IDM_ATTACHED_NOTES});
  SetLinkEntries(menu, IDM_EDIT_LINKS, selection, linkState);
}

void UpdateCalendarMenuStates(HMENU menu, int selection, int linkState, int) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionCalendar));
  UpdateSpecialEntries(menu, selection);
  SetMenuEntryEnabled(menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
}

// A link's Go to: the appointment's day, the appointment selected.
void GoToAppointment(std::int32_t, std::int32_t position) {
  AppointmentRecord appointment{};
  // Anything but a full-size read leaves the calendar as it is. Mode 1 has the frame bring the
  // calendar up first, and the final 1 lets a folded list open for an all-day appointment.
  if (ReadItemRecord(&appointment, position, sizeof appointment) == sizeof appointment)
    ShowCalendarDate(appointment.day, appointment.month, appointment.year, appointment.uniqueId, 1,
                     1);
}

void AppointmentLinksChanged(const void* record) {
  const auto* appointment = static_cast<const AppointmentRecord*>(record);
  // The record must not be null. Passing it on lets the day view select the appointment again
  // after its reload, if its day is shown and the calendar is the active section.
  RefreshCalendarDay(appointment->year, appointment->month, appointment->day, appointment);
}

}  // namespace

// Without extern a namespace-scope const would be private to this source file. The initializers
// must follow the order of the descriptor's members.
extern const SectionDescriptor kCalendarSection = {
    .code = kSectionCalendar,
    .viewMenuText = "&Calendar",
    .viewMenuPlace = 1,
    .windowClass = "ToRenimdClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
    .windowProc = CalendarWndProc,
    .acceleratorTable = "ACC_TOREMIND",
    .windowTitleId = IDS_TITLE_CALENDAR,
    .captionTitleId = IDS_CAPTION_CALENDAR,
    .red = 192,
    .green = 0,
    .blue = 0,
    .captionPicture = "pal_1.bmp",
    .editMenu = IDR_CALENDAR_EDIT_MENU,
    .contextMenu = IDR_CALENDAR_CONTEXT_MENU,
    .prepareContextMenu = PrepareCalendarContextMenu,
    .updateMenuStates = UpdateCalendarMenuStates,
    .initMenuPopup = UpdateCalendarMenu,
    .opened = CalendarOpened,
    .takeFrameCommand = CalendarTakesCommand,
    .goToRecord = GoToAppointment,
    .linksChanged = AppointmentLinksChanged,
    .selectedRecord = AnswerCalendarSelection,
    .showStored =
        [](const void* record) {
          const auto* appointment = static_cast<const AppointmentRecord*>(record);
          // Mode 2 does not open the calendar: without a window nothing happens, while a week or
          // month view switches to the day view.
          ShowCalendarDate(appointment->day, appointment->month, appointment->year,
                           appointment->uniqueId, 2, 1);
        },
    // The options: the working day of the hour list, the slider and the time-slot panel; the
    // week and month views' looks.
    .optionsChanged =
        [] {
          FillHourList();
          LoadSliderWorkingDayEnd();
          LoadPanelWorkingHours(SlotPanel().panel != nullptr);
          ReloadWeekView();
          ReloadMonthView();
        },
    .goToSearchHit =
        [](const SectionSearchHit& hit) {
          // The hit's number serves as the appointment's unique id.
          ShowCalendarDate(hit.day, hit.month, hit.year, hit.number, 2, 1);
        },
    .writePrintData = WriteCalendarPrintFile,
    .writeExportFile = [](ExchangeOptions* options) { return ExportCalendarFile(*options); },
};
