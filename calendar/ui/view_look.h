// The shared look of the calendar's week and month views: the per-view background and font
// size of "user.mli", the pastel background, the title strip, the "<" and ">" buttons and the
// "Settings" dialog that edits both looks.
#pragma once

#include <windows.h>

#include "calendar/dialogs/ui/view_settings_dialog.h"

enum class CellViewKind { kMonth, kWeek };

struct CalendarViewLook {
  int background;  // 1 pastel shapes and coloured day numbers, 0 plain white
  int fontSize;    // 1, 2 or 3; any other value counts as 3
};
CalendarViewLook ReadViewLook(CellViewKind kind);

// The item font of a look ("Small Fonts" -9, "MS Sans Serif" -11 or -14); the caller deletes it.
HFONT CreateItemFont(const CalendarViewLook& look);
bool IsSmallItemFont(const CalendarViewLook& look);

struct ViewColors {
  COLORREF fill, triangle, firstEllipse, secondEllipse;
};
constexpr ViewColors kMonthViewColors = {RGB(237, 227, 235), RGB(205, 207, 227), RGB(247, 242, 187),
                                         RGB(225, 237, 91)};
constexpr ViewColors kWeekViewColors = {RGB(251, 247, 197), RGB(225, 237, 91), RGB(255, 232, 139),
                                        RGB(228, 210, 224)};

void DrawViewBackground(HDC dc, const RECT& rect, const ViewColors& colors, int background);
// Without a drawing context the window's own is taken (and released, with or without text).
void DrawTitleStrip(HWND window, HDC dc, const char* text);
// The "<" (or, with next, ">") button's picture at (x, y), raised or pressed.
void DrawViewButton(HDC dc, bool next, bool pressed, int x, int y);
// Frees the pictures of the title strip and the buttons, loaded at their first paint.
void ReleaseViewPictures();

// The "Settings" dialog (kSettingsBoth, kSettingsWeek or kSettingsMonth); after OK the week and
// month views are reloaded. 1 after OK, 0 after Cancel.
int ShowViewSettings(HWND owner, int mode);
