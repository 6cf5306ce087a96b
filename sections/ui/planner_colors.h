// The year planner's colour schemes: 38 colours that every window of the section draws with.
// Orange, Green and Blue are fixed; None is worked out from the system colours each time.
#pragma once

#include <windows.h>

#include <array>

constexpr int kPlannerSchemeCount = 4;
constexpr int kPlannerSchemeNone = 3;
constexpr int kPlannerSlotCount = 38;
using PlannerColorScheme = std::array<COLORREF, kPlannerSlotCount>;

// Slots by use.
enum PlannerSlot : int {
  kSlotBackground = 0,
  kSlotBackgroundLines = 1,
  kSlotTitle = 2,
  kSlotPlate = 3,
  kSlotPlateFrame = 4,
  kSlotOddMonth = 5,
  kSlotEvenMonth = 6,
  kSlotWeekend = 7,
  kSlotMonthFrame = 8,
  kSlotDayLine = 9,
  kSlotMonthLabel = 10,
  kSlotMonthLabelFrame = 11,
  kSlotMonthLabelText = 12,
  kSlotCurrentMonthLabel = 13,
  kSlotCurrentMonthText = 15,
  kSlotHeader = 16,
  kSlotHeaderLines = 17,
  kSlotHeaderLetters = 18,
  kSlotTip = 19,
  kSlotTipFrame = 20,
  kSlotTipText = 21,
  kSlotBarOutline = 22,
  kSlotRangeOutline = 23,
  kSlotAddButton = 24,
  kSlotAddText = 25,
  kSlotToolBar = 26,
  kSlotSettingsFace = 27,
  kSlotSettingsLight = 28,
  kSlotSettingsDark = 29,
  kSlotSettingsText = 30,
  kSlotToolBarLine = 32,
  kSlotCalendarMarks = 33,
  kSlotTodoMarks = 34,
  kSlotNoteMarks = 35,
  kSlotExpenseMarks = 36,
  kSlotAnniversaryMarks = 37,
};

// The colours of a scheme 0..3 (any other number: scheme 0).
PlannerColorScheme GetPlannerScheme(int scheme);
