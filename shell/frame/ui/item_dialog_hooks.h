// The calendar's item dialogs (calendar/dialogs/ui) as the calendar's views and the address
// book open them: the appointment dialog and the questions of its save, the recurrence, alarm
// sound, attached note and options dialogs, the day view's suggestions; and the to-do's
// categories (sections/ui) that the to-do item dialog offers. The program installs them at
// start-up; until then none opens.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/frame/ui/hook_table.h"

struct AppointmentRecord;
struct AppointmentSaveQuestions;

struct ItemDialogHooks {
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
  // always built with the program's hooks).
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
  // The to-do's category list (sections/ui).
  INT_PTR (*editTodoCategories)(HWND owner, char* name) = [](HWND, char*) { return INT_PTR{0}; };
  void (*fillTodoCategoryList)(HWND control, int kind, bool reset) = [](HWND, int, bool) {};
};

// The installed hooks (the defaults until InstallItemDialogs).
inline const ItemDialogHooks& ItemDialogs() {
  return InstalledHooks<ItemDialogHooks>();
}
inline void InstallItemDialogs(const ItemDialogHooks& hooks) {
  InstalledHooks<ItemDialogHooks>() = hooks;
}
