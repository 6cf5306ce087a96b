/*
 * Fills the colour tables that the planner draws with. MakeScheme spreads a few given colours over
 * the slots at compile time to make the three fixed tables, and NoneScheme starts from the first
 * of these and overwrites the slots that follow the system colours. GetPlannerScheme chooses
 * between them and hands out a copy, so a caller cannot change the tables.
 */
#include "sections/ui/planner_colors.h"

#include "shell/common/color_math.h"

namespace {

// Filler for slots 14 and 31, which have no name in PlannerSlot.
constexpr COLORREF kUnused = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// What sets a fixed scheme apart; its other slots are every scheme's, or repeat one of these.
struct SchemeColours {
  COLORREF background;  // and its lines
  COLORREF headerLetters;
  COLORREF tip;  // and its frame
  COLORREF tipText;
  COLORREF toolBar;  // the settings button's faces and the tool bar's line
};
// Slots 3 (plate) to 13 (current month label).
using PlateToLabel = std::array<COLORREF, kSlotCurrentMonthLabel - kSlotPlate + 1>;

// The second argument holds 11 colours in slot order, from 3 to 13, so slot 10 (month label) takes
// entry 7; a colour left out or added shifts all those after it.
constexpr PlannerColorScheme MakeScheme(const SchemeColours& c, const PlateToLabel& plateToLabel) {
  PlannerColorScheme s{};
  s[kSlotBackground] = s[kSlotBackgroundLines] = c.background;
  s[kSlotTitle] = kWhite;
  for (int slot = kSlotPlate; slot <= kSlotCurrentMonthLabel; ++slot)
    s[slot] = plateToLabel[slot - kSlotPlate];
  s[kSlotCurrentMonthLabel + 1] = kUnused;
  s[kSlotCurrentMonthText] = kWhite;
  // The header repeats the month label, so this must come after the loop that fills slots 3 to 13.
  // For Orange, entry 7 gives RGB(239, 191, 145), and entry 8 the lines, RGB(204, 155, 108).
  s[kSlotHeader] = s[kSlotMonthLabel];
  s[kSlotHeaderLines] = s[kSlotMonthLabelFrame];
  s[kSlotHeaderLetters] = c.headerLetters;
  s[kSlotTip] = s[kSlotTipFrame] = c.tip;
  s[kSlotTipText] = c.tipText;
  s[kSlotBarOutline] = kBlack;
  s[kSlotRangeOutline] = s[kSlotAddButton] = RGB(0, 0, 200);
  s[kSlotAddText] = RGB(220, 220, 255);
  s[kSlotToolBar] = s[kSlotSettingsFace] = s[kSlotSettingsLight] = s[kSlotSettingsDark] = c.toolBar;
  s[kSlotSettingsText] = kWhite;
  s[kSlotSettingsText + 1] = kUnused;
  s[kSlotToolBarLine] = c.toolBar;
  s[kSlotCalendarMarks] = RGB(255, 0, 0);
  s[kSlotTodoMarks] = RGB(0, 255, 0);
  s[kSlotNoteMarks] = RGB(255, 233, 43);
  s[kSlotExpenseMarks] = RGB(0, 0, 255);
  s[kSlotAnniversaryMarks] = RGB(255, 0, 255);
  return s;
}

// Orange, Green and Blue.
constexpr PlannerColorScheme kFixed[3] = {
    MakeScheme({RGB(245, 143, 76), kWhite, RGB(168, 193, 223), kBlack, RGB(220, 96, 13)},
               {RGB(168, 193, 223), RGB(204, 155, 108), RGB(255, 246, 231), RGB(255, 255, 255),
                RGB(239, 243, 247), RGB(241, 182, 143), RGB(232, 230, 230), RGB(239, 191, 145),
                RGB(204, 155, 108), RGB(110, 40, 0), RGB(232, 170, 110)}),
    MakeScheme({RGB(205, 213, 115), kWhite, RGB(191, 119, 79), kWhite, RGB(165, 175, 55)},
               {RGB(243, 222, 123), RGB(191, 119, 79), RGB(255, 246, 203), RGB(255, 255, 223),
                RGB(235, 239, 190), RGB(226, 183, 160), RGB(235, 226, 183), RGB(191, 119, 79),
                RGB(206, 134, 94), RGB(255, 255, 255), RGB(211, 139, 99)}),
    MakeScheme({RGB(112, 120, 161), kBlack, RGB(206, 198, 222), kBlack, RGB(70, 80, 132)},
               {RGB(227, 212, 210), RGB(206, 181, 178), RGB(255, 252, 247), RGB(251, 246, 245),
                RGB(223, 225, 235), RGB(175, 180, 205), RGB(235, 232, 247), RGB(206, 198, 222),
                RGB(186, 178, 202), RGB(0, 0, 0), RGB(186, 178, 202)}),
};

// Reads the system colours at each call, so a scheme fetched earlier keeps the old ones until it
// is fetched again.
PlannerColorScheme NoneScheme() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF white = kWhite, black = kBlack;
  const COLORREF dark = DarkenColor(shadow, 40);
  // Slots not set below keep their values from this copy: 22 to 25, 33 to 37 and the two unnamed
  // ones.
  PlannerColorScheme s = kFixed[0];  // the mark, range and "Add" colours are every scheme's
  s[kSlotBackground] = s[kSlotBackgroundLines] = DarkenColor(face, 20);
  s[kSlotTitle] = black;
  s[kSlotPlate] = white;
  s[kSlotPlateFrame] = shadow;
  s[kSlotOddMonth] = white;
  s[kSlotEvenMonth] = DarkenColor(white, 10);
  s[kSlotWeekend] = DarkenColor(white, 20);
  s[kSlotMonthFrame] = shadow;
  s[kSlotDayLine] = face;
  s[kSlotMonthLabel] = white;
  s[kSlotMonthLabelFrame] = shadow;
  s[kSlotMonthLabelText] = black;
  s[kSlotCurrentMonthLabel] = shadow;
  s[kSlotCurrentMonthText] = white;
  s[kSlotHeader] = white;
  s[kSlotHeaderLines] = shadow;
  s[kSlotHeaderLetters] = black;
  s[kSlotTip] = s[kSlotTipFrame] = white;
  s[kSlotTipText] = black;
  s[kSlotToolBar] = s[kSlotSettingsFace] = s[kSlotSettingsLight] = s[kSlotSettingsDark] = dark;
  s[kSlotSettingsText] = white;
  // Here the line stands out from the bar, which is a darkened shadow colour; in the fixed schemes
  // line and bar are the same.
  s[kSlotToolBarLine] = shadow;
  return s;
}

}  // namespace

PlannerColorScheme GetPlannerScheme(int scheme) {
  if (scheme == kPlannerSchemeNone) return NoneScheme();
  // None has returned already, so 0 to 2 index the table directly, and -1 or 7 falls back to 0,
  // Orange.
  return kFixed[scheme >= 0 && scheme < kPlannerSchemeNone ? scheme : 0];
}
