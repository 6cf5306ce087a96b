/*
 * Fills a modal dialog from the stored preferences and writes them back when the user confirms.
 * ShowGeneralOptions runs GeneralOptionsProc, which calls OpenOptions once at the start and
 * StoreOptions on each IDOK. No edits are kept in variables in between: the controls hold them
 * until StoreOptions reads them. The recycle bin capacity goes its own way through ShowBinOptions
 * and is set at once, whichever button later closes this dialog.
 */
#include "app/frame/ui/general_options_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "links/recycle_bin.h"
#include "links/ui/recycle_bin_dialog.h"
#include "platform/file_io.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/users_file.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/section_codes.h"

namespace {

constexpr int kMinSpeed = 1;
constexpr int kMaxSpeed = 10;

// The default-view list, in its order: the section each entry opens and its text.
struct ViewEntry {
  int section;
  int textId;
};
// Entry 0 is also the fallback selection in FillViewList, so Home has to stay first.
constexpr ViewEntry kViewEntries[] = {
    {kSectionHome, IDS_CAPTION_HOME},        {kSectionCalendar, IDS_VIEW_CALENDAR},
    {kSectionTodo, IDS_VIEW_TODO},           {kSectionPlanner, IDS_VIEW_PLANNER},
    {kSectionAddressBook, IDS_VIEW_ADDRESS}, {kSectionNotes, IDS_VIEW_NOTES},
    {kSectionLinks, IDS_VIEW_LINKS},         {kSectionAnniversary, IDS_VIEW_ANNIVERSARY},
    {kSectionReports, IDS_VIEW_REPORTS},     {kSectionExpenses, IDS_VIEW_EXPENSES},
    {kSectionGlobe, IDS_VIEW_GLOBE},
};

bool IsChecked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Each entry carries its section code as item data, so StoreOptions can read the code back without
// this table. A ReadDefaultView of 0 checks the "remember" box, and the list is then disabled
// because StoreOptions ignores its selection.
void FillViewList(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_DEFAULT_VIEW);
  int stored = ReadLastSection();
  int selected = 0;  // a section not in the list selects "Home"
  for (const ViewEntry& entry : kViewEntries) {
    int index = static_cast<int>(
        SendMessageA(list, CB_ADDSTRING, 0, (LPARAM)LoadTextString(entry.textId, 64).c_str()));
    SendMessageA(list, CB_SETITEMDATA, index, entry.section);
    if (entry.section == stored) selected = index;
  }
  SendMessageA(list, CB_SETCURSEL, selected, 0);
  if (ReadDefaultView() == 0) {
    CheckDlgButton(dialog, IDC_REMEMBER_VIEW, BST_CHECKED);
    EnableWindow(list, FALSE);
  }
}

void OpenOptions(HWND dialog) {
  // ReadCompactChoice gives the id of the button to check, the same kind of value that
  // StoreOptions passes to WriteCompactThreshold.
  CheckDlgButton(dialog, ReadCompactChoice(), BST_CHECKED);
  CheckDlgButton(dialog, IDC_SOUND, ReadSound() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_ANIMATE, ReadAnimate() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, IDC_SECTION_ANIMATE, ReadSectionAnimate() ? BST_CHECKED : BST_UNCHECKED);
  char speed[16];
  std::snprintf(speed, sizeof speed, "%d", ReadAnimateSpeed());
  SendDlgItemMessageA(dialog, IDC_ANIMATE_SPEED, EM_LIMITTEXT, 10, 0);
  SetDlgItemTextA(dialog, IDC_ANIMATE_SPEED, speed);
  FillViewList(dialog);
  CheckDlgButton(dialog, GetSafeFlush() ? IDC_FLUSH_SAFE : IDC_FLUSH_FAST, BST_CHECKED);
}

// A whole number from 1 to 10, else 0.
int ParseSpeed(const std::string& text) {
  char* end = nullptr;
  long speed = std::strtol(text.c_str(), &end, 10);
  // "7" gives 7. "7x" stops at the x and "11" is above the maximum, so both give 0. A number too
  // large for a long comes back from strtol as LONG_MAX and fails the range test too. 0 can stand
  // for failure because the minimum is 1.
  if (text.empty() || *end != '\0' || speed < kMinSpeed || speed > kMaxSpeed) return 0;
  return static_cast<int>(speed);
}

// Writes every setting; the speed last, so that a bad speed keeps the dialog open with the
// other settings already stored. True when the dialog may close.
bool StoreOptions(HWND dialog) {
  // The ids from IDC_COMPACT_VERY_OFTEN to IDC_COMPACT_NEVER must stay consecutive for this loop.
  // When none is checked, the stored threshold is left alone.
  for (int id = IDC_COMPACT_VERY_OFTEN; id <= IDC_COMPACT_NEVER; ++id) {
    if (IsChecked(dialog, id)) {
      WriteCompactThreshold(id);
      break;
    }
  }
  WriteSound(IsChecked(dialog, IDC_SOUND));
  WriteAnimate(IsChecked(dialog, IDC_ANIMATE));
  WriteSectionAnimate(IsChecked(dialog, IDC_SECTION_ANIMATE));
  if (IsChecked(dialog, IDC_REMEMBER_VIEW)) {
    WriteLastSection(-1, GetActiveSection());
  } else {
    int index = static_cast<int>(SendDlgItemMessageA(dialog, IDC_DEFAULT_VIEW, CB_GETCURSEL, 0, 0));
    // Without a selection the index is CB_ERR, which names no item to ask for its data, so the
    // Globe section is stored instead.
    int section = index == CB_ERR ? kSectionGlobe
                                  : static_cast<int>(SendDlgItemMessageA(dialog, IDC_DEFAULT_VIEW,
                                                                         CB_GETITEMDATA, index, 0));
    WriteLastSection(section, GetActiveSection());
  }
  // The write below is given only the path, so the new value has to be set first.
  SetSafeFlush(IsChecked(dialog, IDC_FLUSH_SAFE) ? 1 : 0);
  WriteSafeFlushSetting(GetUsersIniPath());
  int speed = ParseSpeed(GetItemText(dialog, IDC_ANIMATE_SPEED, 16));
  if (speed == 0) {
    ShowInfoById(dialog, IDS_SPEED_OUT_OF_RANGE);
    return false;
  }
  WriteAnimateSpeed(speed);
  return true;
}

void ShowBinOptions(HWND dialog) {
  int capacity = ShowBinOptionsDialog(dialog);
  // A result of 0 leaves the capacity as it was.
  if (capacity != 0) SetBinCapacity(capacity);
}

INT_PTR CALLBACK GeneralOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OpenOptions(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_REMEMBER_VIEW:
          EnableWindow(GetDlgItem(dialog, IDC_DEFAULT_VIEW), !IsChecked(dialog, IDC_REMEMBER_VIEW));
          return TRUE;
        case IDC_GENERAL_BIN_OPTIONS:
          ShowBinOptions(dialog);
          return TRUE;
        case IDOK:
          if (StoreOptions(dialog)) EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int ShowGeneralOptions() {
  // DialogBoxA gives -1 when the dialog cannot be created, which also becomes 0 here. A 0 does not
  // mean that nothing was stored: after a refused speed the user can still cancel, and the other
  // settings stay written.
  INT_PTR result = DialogBoxA(Shell().instance, "dlg_GeneralOp", Shell().frame, GeneralOptionsProc);
  return result == 1 ? 1 : 0;
}
