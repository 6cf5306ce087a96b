// "History Report": "History.txt" of the selected contact, written anew and shown in a
// resizable window with a fixed font, white on dark red, from which it is printed or saved
// elsewhere. Changes made in the window are printed or exported but never written back.
#include <algorithm>
#include <string>
#include <vector>

#include "address/address_list.h"
#include "address/contact_history.h"
#include "address/history_report.h"
#include "address/ui/contact_action_ids.h"
#include "address/ui/contact_actions.h"
#include "platform/file_io.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/mail_and_print.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/records/report_header.h"

namespace {

// Writes the selected contact's history to a text file and shows that file in an edit control,
// from which it can be printed or exported. ShowHistoryReport writes the file first and then runs
// the dialog modally, passing the path through lParam. The file is read once, on WM_INITDIALOG;
// after that, printing and exporting work from the control's current text.
constexpr COLORREF kReportBackground = RGB(192, 0, 0);
constexpr COLORREF kReportText = RGB(255, 255, 255);
constexpr int kButtonGap = 2;
constexpr int kButtonsOverText = 6;
constexpr int kReportButtons[] = {IDC_HISTORY_REPORT_PRINT, IDC_HISTORY_REPORT_EXPORT,
                                  IDC_HISTORY_REPORT_DONE};

// Created when the dialog first opens and reused by later openings; the edit control paints with
// it for as long as it is shown.
HBRUSH g_background = nullptr;

// The whole file; empty when it cannot be opened or read whole.
std::string ReadReportFile(const std::string& path) {
  const FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return std::string();
  const std::int32_t length = GetFileLength(file);
  // A negative length marks a failure and would turn into a huge size if converted as it is, so it
  // is raised to 0 here and rejected in the next step.
  std::string text(static_cast<std::size_t>(std::max<std::int32_t>(length, 0)), '\0');
  const bool whole = length >= 0 && ReadFileBytes(file, text.data(), length) == length;
  CloseFile(file);
  return whole ? text : std::string();
}

std::string EditText(HWND edit) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
  GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
  // Cuts off the terminator's place and any slack, so that size() is the exact number of bytes to
  // export.
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

// The buttons keep their size at the bottom left; the text fills the rest.
void Layout(HWND dialog, int width, int height) {
  int x = kButtonGap;
  int buttonHeight = 0;
  for (int id : kReportButtons) {
    HWND button = GetDlgItem(dialog, id);
    RECT r;
    // These are screen coordinates, so only their differences, the width and height, are used.
    GetWindowRect(button, &r);
    buttonHeight = r.bottom - r.top;
    MoveWindow(button, x, height - buttonHeight - kButtonGap, r.right - r.left, buttonHeight, TRUE);
    x += r.right - r.left + kButtonGap;
  }
  // A window lower than the buttons, or a minimised one reporting 0 by 0, would give a negative
  // height; it stops at 0.
  MoveWindow(GetDlgItem(dialog, IDC_HISTORY_REPORT_TEXT), 0, 0, width,
             std::max(0, height - buttonHeight - kButtonsOverText), TRUE);
}

void Export(HWND dialog) {
  // The text is taken before the file is chosen, so an empty report beeps without asking for a
  // name.
  const std::string text = EditText(GetDlgItem(dialog, IDC_HISTORY_REPORT_TEXT));
  if (text.empty()) {
    MessageBeep(MB_OK);
    return;
  }
  char path[kFilePathCapacity] = "";
  if (!ChooseTextFileToSave(dialog, path)) return;
  const FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return;
  WriteFileBytes(file, text.data(), static_cast<std::int32_t>(text.size()));
  CloseFile(file);
}

INT_PTR CALLBACK HistoryReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      HWND edit = GetDlgItem(dialog, IDC_HISTORY_REPORT_TEXT);
      SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)),
                   FALSE);
      if (!g_background) g_background = CreateSolidBrush(kReportBackground);
      SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);  // as long as the history is
      // Points at a local of ShowHistoryReport, which stays valid because DialogBoxParamA returns
      // only after the dialog has ended.
      const auto* path = reinterpret_cast<const std::string*>(lParam);
      SetWindowTextA(edit, ReadReportFile(*path).c_str());
      RECT client;
      GetClientRect(dialog, &client);
      // Places the controls for the opening size, whatever their places in the template.
      Layout(dialog, client.right, client.bottom);
      SetFocus(edit);
      // FALSE keeps the focus just given to the text.
      return FALSE;
    }
    case WM_SIZE:
      Layout(dialog, LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    case WM_CTLCOLOREDIT:
      if (reinterpret_cast<HWND>(lParam) != GetDlgItem(dialog, IDC_HISTORY_REPORT_TEXT))
        return FALSE;
      SetTextColor(reinterpret_cast<HDC>(wParam), kReportText);
      // This colour lies behind the characters and the returned brush fills the rest of the
      // control; the two must match or the text would stand in differently coloured strips.
      SetBkColor(reinterpret_cast<HDC>(wParam), kReportBackground);
      return reinterpret_cast<INT_PTR>(g_background);
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_HISTORY_REPORT_PRINT:
          // Receives the control rather than the file, so changes made in the window are printed
          // too.
          InstalledHooks<MailAndPrintHooks>().printEditText(
              ShellInstance(), dialog, GetDlgItem(dialog, IDC_HISTORY_REPORT_TEXT),
              LoadTextString(IDS_HISTORY_REPORT_DOCUMENT).c_str());
          return TRUE;
        case IDC_HISTORY_REPORT_EXPORT:
          Export(dialog);
          return TRUE;
        case IDC_HISTORY_REPORT_DONE:
        // Closing by keyboard or by the window's close box arrives as one of these and ends the
        // dialog just as the button does.
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, IDOK);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

// Answers 0 without opening anything when no history is loaded, no contact is selected or the file
// could not be written. Once the file is written the answer is 1, however the dialog ends.
int ShowHistoryReport(HWND owner) {
  int count = 0;
  const HistoryRecord* records = GetLoadedHistory(&count);
  AddressRecord contact{};
  if (!records || GetSelectedAddress(&contact) != 1) return 0;
  const std::string path = MakeDatabasePath(kHistoryReportFileName);
  if (WriteHistoryReport(path, contact, records, count) != 1) return 0;
  DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(IDD_HISTORY_REPORT), owner, HistoryReportProc,
                  reinterpret_cast<LPARAM>(&path));
  return 1;
}
