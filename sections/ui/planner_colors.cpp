#include "sections/ui/planner_colors.h"

#include "shell/common/color_math.h"

namespace {

constexpr COLORREF kUnused = RGB(0, 0, 0);

// Slots 0..37 of the fixed schemes; 14 and 31 have no use.
constexpr PlannerColorScheme kFixed[3] = {
    {RGB(245, 143, 76),
     RGB(245, 143, 76),
     RGB(255, 255, 255),
     RGB(168, 193, 223),
     RGB(204, 155, 108),
     RGB(255, 246, 231),
     RGB(255, 255, 255),
     RGB(239, 243, 247),
     RGB(241, 182, 143),
     RGB(232, 230, 230),
     RGB(239, 191, 145),
     RGB(204, 155, 108),
     RGB(110, 40, 0),
     RGB(232, 170, 110),
     kUnused,
     RGB(255, 255, 255),
     RGB(239, 191, 145),
     RGB(204, 155, 108),
     RGB(255, 255, 255),
     RGB(168, 193, 223),
     RGB(168, 193, 223),
     RGB(0, 0, 0),
     RGB(0, 0, 0),
     RGB(0, 0, 200),
     RGB(0, 0, 200),
     RGB(220, 220, 255),
     RGB(220, 96, 13),
     RGB(220, 96, 13),
     RGB(220, 96, 13),
     RGB(220, 96, 13),
     RGB(255, 255, 255),
     kUnused,
     RGB(220, 96, 13),
     RGB(255, 0, 0),
     RGB(0, 255, 0),
     RGB(255, 233, 43),
     RGB(0, 0, 255),
     RGB(255, 0, 255)},
    {RGB(205, 213, 115),
     RGB(205, 213, 115),
     RGB(255, 255, 255),
     RGB(243, 222, 123),
     RGB(191, 119, 79),
     RGB(255, 246, 203),
     RGB(255, 255, 223),
     RGB(235, 239, 190),
     RGB(226, 183, 160),
     RGB(235, 226, 183),
     RGB(191, 119, 79),
     RGB(206, 134, 94),
     RGB(255, 255, 255),
     RGB(211, 139, 99),
     kUnused,
     RGB(255, 255, 255),
     RGB(191, 119, 79),
     RGB(206, 134, 94),
     RGB(255, 255, 255),
     RGB(191, 119, 79),
     RGB(191, 119, 79),
     RGB(255, 255, 255),
     RGB(0, 0, 0),
     RGB(0, 0, 200),
     RGB(0, 0, 200),
     RGB(220, 220, 255),
     RGB(165, 175, 55),
     RGB(165, 175, 55),
     RGB(165, 175, 55),
     RGB(165, 175, 55),
     RGB(255, 255, 255),
     kUnused,
     RGB(165, 175, 55),
     RGB(255, 0, 0),
     RGB(0, 255, 0),
     RGB(255, 233, 43),
     RGB(0, 0, 255),
     RGB(255, 0, 255)},
    {RGB(112, 120, 161),
     RGB(112, 120, 161),
     RGB(255, 255, 255),
     RGB(227, 212, 210),
     RGB(206, 181, 178),
     RGB(255, 252, 247),
     RGB(251, 246, 245),
     RGB(223, 225, 235),
     RGB(175, 180, 205),
     RGB(235, 232, 247),
     RGB(206, 198, 222),
     RGB(186, 178, 202),
     RGB(0, 0, 0),
     RGB(186, 178, 202),
     kUnused,
     RGB(255, 255, 255),
     RGB(206, 198, 222),
     RGB(186, 178, 202),
     RGB(0, 0, 0),
     RGB(206, 198, 222),
     RGB(206, 198, 222),
     RGB(0, 0, 0),
     RGB(0, 0, 0),
     RGB(0, 0, 200),
     RGB(0, 0, 200),
     RGB(220, 220, 255),
     RGB(70, 80, 132),
     RGB(70, 80, 132),
     RGB(70, 80, 132),
     RGB(70, 80, 132),
     RGB(255, 255, 255),
     kUnused,
     RGB(70, 80, 132),
     RGB(255, 0, 0),
     RGB(0, 255, 0),
     RGB(255, 233, 43),
     RGB(0, 0, 255),
     RGB(255, 0, 255)},
};

PlannerColorScheme NoneScheme() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  const COLORREF dark = DarkenColor(shadow, 40);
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
  s[kSlotToolBarLine] = shadow;
  return s;
}

}  // namespace

PlannerColorScheme GetPlannerScheme(int scheme) {
  if (scheme == kPlannerSchemeNone) return NoneScheme();
  return kFixed[scheme >= 0 && scheme < kPlannerSchemeNone ? scheme : 0];
}
