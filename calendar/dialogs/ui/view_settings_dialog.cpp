/*
 * Shows the month and week looks in two groups of controls and writes them back on OK. Both groups
 * are laid out alike, with the background box one id below the first of three font size buttons,
 * so the same helpers serve both from that first id. The mode given at opening decides which group
 * is enabled and, on OK, which look is written.
 */
#include "calendar/dialogs/ui/view_settings_dialog.h"

#include "calendar/dialogs/ui/view_settings_ids.h"
#include "shell/common/view_preferences.h"

namespace {

// A view's look as the dialog shows it: background 1 or 0, font size 1 to 3 (0 none chosen).
struct ViewLook {
  int background;
  int fontSize;
};

ViewLook MonthLook() {
  // Background 1 and size 2 are the starting values and stand wherever the read does not overwrite
  // them.
  ViewLook look = {1, 2};
  ReadMonthViewLook(&look.background, &look.fontSize);
  return look;
}

ViewLook WeekLook() {
  ViewLook look = {1, 2};
  ReadWeekViewLook(&look.background, &look.fontSize);
  return look;
}

// With first = 201, the background box is 200 and size 2 checks 200 + 2 = 202. A size outside 1 to
// 3 checks no button, so no id beyond the group is touched.
void ReadGroup(HWND dialog, int first, const ViewLook& look) {
  CheckDlgButton(dialog, first - 1, look.background == 1 ? BST_CHECKED : BST_UNCHECKED);
  if (look.fontSize >= 1 && look.fontSize <= 3)
    CheckDlgButton(dialog, first - 1 + look.fontSize, BST_CHECKED);
}

// The reverse of ReadGroup: button 203 with first = 201 gives i = 2 and so size 3. With no button
// checked the size stays 0.
ViewLook GroupLook(HWND dialog, int first) {
  ViewLook look = {IsDlgButtonChecked(dialog, first - 1) == BST_CHECKED ? 1 : 0, 0};
  for (int i = 0; i < 3 && look.fontSize == 0; ++i)
    if (IsDlgButtonChecked(dialog, first + i) == BST_CHECKED) look.fontSize = i + 1;
  return look;
}

void EnableGroup(HWND dialog, int first, bool enable) {
  for (int id = first - 1; id <= first + 2; ++id) EnableWindow(GetDlgItem(dialog, id), enable);
}

INT_PTR CALLBACK SettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      int mode = static_cast<int>(lParam);
      // Kept for IDOK, which has to know which groups may be written.
      SetWindowLongPtrA(dialog, DWLP_USER, mode);
      // The group that is out of scope is only disabled; it is still filled below and shows its
      // stored look.
      if (mode == kSettingsWeek) EnableGroup(dialog, IDC_MONTH_FONT_SIZE_1, false);
      if (mode == kSettingsMonth) EnableGroup(dialog, IDC_WEEK_FONT_SIZE_1, false);
      ReadGroup(dialog, IDC_MONTH_FONT_SIZE_1, MonthLook());
      ReadGroup(dialog, IDC_WEEK_FONT_SIZE_1, WeekLook());
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        int mode = static_cast<int>(GetWindowLongPtrA(dialog, DWLP_USER));
        // kSettingsBoth passes this test and the next one, so both looks are written.
        if (mode != kSettingsWeek) {
          ViewLook month = GroupLook(dialog, IDC_MONTH_FONT_SIZE_1);
          WriteMonthViewLook(month.background, month.fontSize);
        }
        if (mode != kSettingsMonth) {
          ViewLook week = GroupLook(dialog, IDC_WEEK_FONT_SIZE_1);
          WriteWeekViewLook(week.background, week.fontSize);
        }
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

// A failed creation returns -1 and is answered as 0, so callers do not read their looks again.
int ShowViewSettingsDialog(HWND owner, int mode) {
  return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_VIEW_SETTINGS), owner,
                         SettingsProc, mode) == 1
             ? 1
             : 0;
}
