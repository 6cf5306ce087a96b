// What a lower part of the program asks of a higher one: the section windows' go-to and refresh
// entry points that the links, the item dialogs and the imports tell, the item dialogs that the
// calendar's views open, the Home page's preview pane in the calendar's day view, the address
// book's picture window, the mail and print services of the data exchange, and the search and
// the side bar that every section window uses. The program
// installs the real entry points at start-up (InstallSectionServices); until then each does
// nothing and answers "nothing done".
#pragma once

#include <windows.h>

#include <cstdint>

struct AddressRecord;
struct AnniversaryRecord;
struct AppointmentRecord;
struct AppointmentSaveQuestions;
struct NoteRecord;
struct TodoItem;

struct SectionServices {
  // The calendar's window (calendar/ui).
  void (*refreshCalendarDay)(int year, int month, int day, const AppointmentRecord* record) =
      [](int, int, int, const AppointmentRecord*) {};

  // The item dialogs that the calendar's views open (calendar/dialogs/ui).
  int (*showAppointmentDialog)(HWND parent, const AppointmentRecord* record, const char* text,
                               std::int32_t position, const std::int8_t* startHour,
                               const std::int8_t* startMinute, const std::int8_t* startFlag,
                               const std::int8_t* endHour, const std::int8_t* endMinute,
                               const std::int8_t* endFlag) =
      [](HWND, const AppointmentRecord*, const char*, std::int32_t, const std::int8_t*,
         const std::int8_t*, const std::int8_t*, const std::int8_t*, const std::int8_t*,
         const std::int8_t*) { return 0; };
  void (*setAppointmentDialogStay)(bool stay) = [](bool) {};
  std::int32_t (*lastSavedAppointmentId)() = [] { return std::int32_t{0}; };
  // The questions of an appointment's save (null until installed: the calendar's views are
  // always built with the program's services).
  AppointmentSaveQuestions (*appointmentSaveQuestionsFor)(HWND owner) = nullptr;
  void (*setRecurrenceChangeNoCancel)(int noCancel) = [](int) {};
  int (*chooseDayViewSuggestion)(HWND owner) = [](HWND) { return 0; };
  int (*showRecurrenceDialog)(HWND owner, bool newRule, AppointmentRecord* record, int day,
                              int month, int year, bool fromEditor) =
      [](HWND, bool, AppointmentRecord*, int, int, int, bool) { return 0; };
  int (*showAlarmSoundsDialog)(HWND owner) = [](HWND) { return 0; };
  int (*editItemNote)(HWND owner, std::uint32_t idLow,
                      std::int32_t idHigh) = [](HWND, std::uint32_t, std::int32_t) { return 0; };
  int (*showModuleOptions)(HWND owner, int code) = [](HWND, int) { return -1; };

  // The Home page's preview pane in the calendar's day view (app/home/ui).
  int (*initPreviewTabs)() = [] { return 0; };
  HWND (*createPreviewPane)(HWND parent) = [](HWND) { return HWND{}; };
  int (*deletePreviewBrushes)() = [] { return 0; };
  void (*setPreviewEnlarged)(bool enlarged) = [](bool) {};
  void (*refreshPreviewLists)(int kind) = [](int) {};
  void (*raisePreviewSkip)() = [] {};
  void (*lowerPreviewSkip)() = [] {};
  // The Home page's lists (-1 all, else a section code).
  void (*refreshHomeView)(int section) = [](int) {};

  // The windows of the To Do list, the notes, the planner, the anniversaries and the expenses
  // (sections/ui).
  void (*goToTodoItem)(std::int32_t id, int mode, int reload) = [](std::int32_t, int, int) {};
  void (*refreshTodoView)() = [] {};
  void (*loadTodoViewOptions)(int repaint) = [](int) {};
  INT_PTR (*editTodoCategories)(HWND owner, char* name) = [](HWND, char*) { return INT_PTR{0}; };
  void (*fillTodoCategoryList)(HWND control, int kind, bool reset) = [](HWND, int, bool) {};
  void (*selectNote)(const NoteRecord& note, int mode) = [](const NoteRecord&, int) {};
  void (*goToPlannerProject)(int projectId, int year, int reload, int open) = [](int, int, int,
                                                                                 int) {};
  void (*loadPlannerYear)(int year, int redraw, int dropCache, int withMarks) = [](int, int, int,
                                                                                   int) {};
  void (*repaintPlanner)() = [] {};
  void (*goToAnniversary)(const AnniversaryRecord& record, int mode,
                          bool reloadQuarter) = [](const AnniversaryRecord&, int, bool) {};

  // The address book's window (address/ui).
  void (*refreshAddressView)() = [] {};
  void (*showPictureWindow)(int show) = [](int) {};

  // The data exchange (exchange/ui): printing a multi-line edit, the mail merge and its mail
  // session.
  int (*printEditText)(HINSTANCE instance, HWND owner, HWND edit,
                       const char* caption) = [](HINSTANCE, HWND, HWND, const char*) { return 0; };
  int (*runMailMergeWizard)(HWND parent) = [](HWND) { return 0; };
  int (*isMailMergeSending)() = [] { return 0; };
  int (*isMapiSessionOpen)() = [] { return 0; };

  // The search dialog of a section (app/search/ui): finds the section's records by a piece of
  // text and, on "&Go To", shows the chosen one.
  INT_PTR (*showSearchDialog)(HWND parent, int section) = [](HWND, int) { return INT_PTR{0}; };

  // The side bar (app/sidebar/ui): its month calendar (the day under the mouse cursor, 1 when
  // the cursor is on a day; the month it shows), the planner's year list, the notes' month, the
  // expenses' report button, the recycle basket (lid mode 1 opens it) and a record dragged onto
  // it (the side bar holds the capture), and the frame it draws around a control.
  void (*repaintMiniCalendar)() = [] {};
  int (*getMiniCalendarDayAtCursor)(int* day, int* month, int* year) = [](int*, int*, int*) {
    return 0;
  };
  void (*getMiniCalendarMonth)(int* year, int* month) = [](int*, int*) {};
  void (*selectPlannerYear)(int year) = [](int) {};
  void (*getSidebarMonthYear)(int* year, int* month) = [](int*, int*) {};
  HWND (*getExpensesSidebarButton)() = [] { return HWND{}; };
  int (*isCursorOverBasket)() = [] { return 0; };
  void (*animateBasketLid)(int mode) = [](int) {};
  void (*animateBasketDrop)() = [] {};
  void (*beginRecordDrag)(HWND source, int code) = [](HWND, int) {};
  void (*endRecordDrag)(int x, int y) = [](int, int) {};
  void (*drawControlFrame)(HDC dc, HWND parent, HWND control, int mode) = [](HDC, HWND, HWND, int) {
  };
};

// The installed services.
const SectionServices& Services();
void InstallSectionServices(const SectionServices& services);
