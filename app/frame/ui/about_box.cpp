/*
 * Shows a modal dialog from the program's resources and fills its edit control with a text
 * resource as it opens. One button hands the licence file in the program folder to the program
 * registered for it, and the dialog stays open meanwhile.
 */
#include "app/frame/ui/about_box.h"

#include <shellapi.h>

#include <string>

#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"

namespace {

constexpr char kLicenseFile[] = "License.txt";

// The about text with the line breaks an edit control shows.
std::string LoadAboutText() {
  char* text = LoadTextResource("TEXT", MAKEINTRESOURCEA(IDR_ABOUT_TEXT));
  if (!text) return {};
  std::string lines;
  for (const char* c = text; *c; ++c) {
    // Only a bare "\n" gets a "\r" in front: "a\nb\r\nc" becomes "a\r\nb\r\nc". The test for the
    // first character keeps c[-1] inside the text.
    if (*c == '\n' && (c == text || c[-1] != '\r')) lines += '\r';
    lines += *c;
  }
  delete[] text;
  return lines;
}

void OpenAbout(HWND dialog) {
  CenterWindow(dialog);
  HWND edit = GetDlgItem(dialog, IDC_ABOUT_TEXT);
  SendMessageA(edit, EM_REPLACESEL, FALSE, (LPARAM)LoadAboutText().c_str());
  // Inserting the text leaves the caret at its end, so this moves it back to the top.
  SendMessageA(edit, EM_SETSEL, 0, 0);
  SetFocus(edit);
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OpenAbout(dialog);
      return FALSE;  // the focus was set
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, LOWORD(wParam));
          return TRUE;
        case IDC_ABOUT_LICENSE:
          ShellExecuteA(GetDesktopWindow(), "open", MakeProgramPath(kLicenseFile).c_str(), nullptr,
                        nullptr, SW_SHOWNORMAL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void ShowAboutBox(HWND owner) {
  DialogBoxA(Shell().instance, "dlg_About", owner, AboutProc);
}
