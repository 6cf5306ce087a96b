// "annivquick": notes an anniversary (a day, an icon, a text) for the user's database without
// the main program, appended to the database's "Anniver.ext".
#include <windows.h>

#include <cstdio>

#include "shell/common/color_math.h"
#include "shell/common/ui/bitmaps.h"
#include "tools/quickentry/ui/quick_entry_ids.h"
#include "tools/quickentry/ui/quick_entry_window.h"

namespace {

// Lets the user pick a day and one of seven icons, type a text and store the three as one inbox
// record. The window procedure passes initialisation, commands and button drawing to the handlers
// here, which share the entry kept in g_entry. OK stays disabled while the text is empty, and a
// successful store destroys the window, which ends the message loop. The user lookup, the calendar
// and the writing come from the shared quick-entry window code.
constexpr int kFirstIcon = 1001;
constexpr int kDefaultIcon = 1007;

// The entry being edited: OnInit fills it, OnCommand changes it, and the drawing code reads the
// icon to know which button stays down.
struct AnniversaryEntry {
  QuickDate date;  // month and day are stored; the year is only shown
  int icon = kDefaultIcon;
} g_entry;

void ShowDate(HWND window) {
  SetDlgItemTextA(window, IDC_ANNIV_DATE,
                  FormatQuickDate(g_entry.date, QuickEntry().monthFirst).c_str());
}

// The icon's picture: "B" when chosen or pressed, else "A", its greys mapped to the buttons'.
void DrawAnniversaryIcon(const DRAWITEMSTRUCT& draw, bool pressed) {
  // Button 202 gives k = 3, hence the picture "BMP_ANNIVER3A" or "BMP_ANNIVER3B" and icon 1001 + 3
  // - 1 = 1003.
  int k = static_cast<int>(draw.CtlID) - IDC_ANNIV_ICON_FIRST + 1;
  bool chosen = g_entry.icon == kFirstIcon + k - 1;
  pressed = pressed || chosen;
  char name[32];
  std::snprintf(name, sizeof name, "BMP_ANNIVER%d%c", k, pressed ? 'B' : 'A');
  // The picture is loaded afresh for each drawing, so the recolouring below always starts from the
  // original colours; it has to be deleted at the end.
  auto bitmap = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (!bitmap) return;
  auto system = [](int index) {
    COLORREF colour = GetSysColor(index);
    return MakeColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  };
  // White must be replaced before light grey: a pressed icon's light grey becomes white and would
  // otherwise be turned into the highlight colour too.
  ReplaceBitmapColor(bitmap, MakeColor(255, 255, 255), system(COLOR_BTNHIGHLIGHT));
  ReplaceBitmapColor(bitmap, MakeColor(192, 192, 192),
                     pressed ? MakeColor(255, 255, 255) : system(COLOR_BTNFACE));
  ReplaceBitmapColor(bitmap, MakeColor(128, 128, 128), system(COLOR_BTNSHADOW));
  DrawBitmap(draw.hDC, bitmap, draw.rcItem.left, draw.rcItem.top);
  DeleteObject(bitmap);
}

// Draws the button raised on a full redraw and pressed while it is held down; letting go draws it
// raised again, unless its icon is the chosen one. A mere focus change draws nothing.
void DrawIconButton(const DRAWITEMSTRUCT& draw) {
  if (draw.itemAction & ODA_DRAWENTIRE) DrawAnniversaryIcon(draw, false);
  if ((draw.itemState & ODS_SELECTED) && (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
    DrawAnniversaryIcon(draw, true);
    return;
  }
  if (!(draw.itemState & ODS_SELECTED) && (draw.itemAction & ODA_SELECT))
    DrawAnniversaryIcon(draw, false);
}

void OnInit(HWND window) {
  // On false the window is already destroyed, so nothing below may touch it.
  if (!StartQuickEntry(window)) return;
  SendDlgItemMessageA(window, IDC_QUICK_TEXT, EM_LIMITTEXT, kQuickEntryTextMax, 0);
  g_entry = {};
  // Today is read after StartQuickEntry, which may have fixed the date for the Example user.
  g_entry.date = QuickToday();
  ShowDate(window);
  g_entry.icon = kDefaultIcon;
  EnableWindow(GetDlgItem(window, IDOK), FALSE);
  SetFocus(GetDlgItem(window, IDC_QUICK_TEXT));
}

void OnCommand(HWND window, int id, int code) {
  // The edit reports other events under the same id, so the notification code is checked as well.
  if (id == IDC_QUICK_TEXT && code == EN_CHANGE) {
    EnableWindow(GetDlgItem(window, IDOK),
                 GetWindowTextLengthA(GetDlgItem(window, IDC_QUICK_TEXT)) != 0);
  } else if (id == IDC_ANNIV_DATE) {
    // Works on a copy, so cancelling changes nothing. The calendar opens in the current year even
    // if another was picked before, since the year is not stored.
    QuickDate date = g_entry.date;
    date.year = QuickToday().year;
    if (ShowMiniCalendar(window, &date)) {
      g_entry.date = date;
      ShowDate(window);
    }
  } else if (id >= IDC_ANNIV_ICON_FIRST && id <= IDC_ANNIV_ICON_LAST) {
    // Maps button ids 200..206 to icons 1001..1007.
    g_entry.icon = id + 801;
    // All the buttons are redrawn because the one chosen before must come up again.
    for (int button = IDC_ANNIV_ICON_FIRST; button <= IDC_ANNIV_ICON_LAST; ++button)
      InvalidateRect(GetDlgItem(window, button), nullptr, FALSE);
  } else if (id == IDOK) {
    std::string text = ReadQuickEntryText(window);
    auto block = MakeAnniversaryBlock(g_entry.date.month, g_entry.date.day, g_entry.icon, text);
    // If storing fails the window stays open with its text, so the user can press OK again.
    if (StoreQuickEntry(window, kAnniversaryInboxName, block, text)) DestroyWindow(window);
  } else if (id == IDCANCEL) {
    DestroyWindow(window);
  }
}

LRESULT CALLBACK AnniversaryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(window);
      return 0;
    case WM_GETMINMAXINFO:
      KeepWindowSize(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_DRAWITEM:
      DrawIconButton(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    // Every way of closing passes here, and EndQuickEntry then stops the message loop.
    case WM_DESTROY:
      EndQuickEntry();
      return 0;
  }
  return DefDlgProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  return RunQuickEntry(instance, commandLine, "AnniverClass", AnniversaryWindowProc, show);
}
