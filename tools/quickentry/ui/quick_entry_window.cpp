/*
 * Gives both tools their common life cycle. RunQuickEntry registers the window class, creates the
 * dialog and sends WM_INITDIALOG, whose handler calls StartQuickEntry to set fonts, date order,
 * user and caption. The handlers then use the calendar, text and storing helpers, and
 * EndQuickEntry ends the loop when the window is destroyed. The user and settings found at the
 * start are kept in the one QuickEntryState.
 */
#include "tools/quickentry/ui/quick_entry_window.h"

#include "shell/common/regional_format.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/users_file.h"
#include "store/engine/today.h"
#include "tools/quickentry/quick_entry_user.h"
#include "tools/quickentry/ui/inbox_writer.h"
#include "tools/quickentry/ui/quick_entry_ids.h"

namespace {

HFONT MakeFont(int height, int weight) {
  // A negative height asks for the height of the characters rather than of the whole line cell.
  return CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                     "MS Sans Serif");
}

}  // namespace

QuickEntryState& QuickEntry() {
  // Created at the first call and kept until the program ends, so every caller shares the same
  // state.
  static QuickEntryState state;
  return state;
}

int RunQuickEntry(HINSTANCE instance, const char* commandLine, const char* className,
                  WNDPROC procedure, int show) {
  Shell().instance = instance;  // the date picker's dialog and texts are the tool's own
  QuickEntry().argument = ReadUserArgument(commandLine ? commandLine : "");
  WNDCLASSA windowClass = {};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  // The dialog manager keeps its own data in these extra bytes; a class used for a dialog must
  // reserve them.
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_QUICK_ENTRY));
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);
  // No dialog procedure is given, as the class's own procedure handles the messages; WM_INITDIALOG
  // is therefore sent by hand below.
  HWND window = CreateDialogA(instance, MAKEINTRESOURCEA(IDD_QUICK_ENTRY), nullptr, nullptr);
  if (!window) return 0;
  SendMessageA(window, WM_INITDIALOG, 0, 0);
  // Initialisation destroys the window when no user is found, and then there is nothing to show.
  if (!IsWindow(window)) return 0;
  ShowWindow(window, show);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Handles Tab, Enter and Escape as in a dialog. The window is tested first because messages
    // may still come after it is destroyed.
    if (IsWindow(window) && IsDialogMessageA(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

bool StartQuickEntry(HWND window) {
  QuickEntryState& state = QuickEntry();
  RECT rect;
  GetWindowRect(window, &rect);
  state.size = {rect.right - rect.left, rect.bottom - rect.top};
  ShellFonts& fonts = Shell().fonts;
  fonts.sans14Bold = MakeFont(14, FW_BOLD);
  fonts.sans11 = MakeFont(11, FW_NORMAL);
  fonts.sans11Bold = MakeFont(11, FW_BOLD);
  SetDatePickerTitle(DatePickerTitle::kYellowBand);
  ReadRegionalFormat();
  // The order is asked for only after ReadRegionalFormat has read the settings.
  state.monthFirst = GetDateOrder() == kMonthFirst;
  if (FindQuickEntryUser(GetToolFolder() + kUsersFileName, GetToolFolder(), state.argument,
                         &state.user) != 1) {
    ShowQuickMessage(window, IDS_QUICK_NO_USER);
    DestroyWindow(window);
    return false;
  }
  // Must happen before the caller asks for QuickToday, or the entry would start at the real date.
  if (state.user == kExampleDatabase) SetFixedToday(15, 4, 2003);
  char caption[256] = {};
  GetWindowTextA(window, caption, sizeof caption);
  SetWindowTextA(window, (std::string(caption) + " - " + state.user).c_str());
  return true;
}

void KeepWindowSize(MINMAXINFO* info) {
  const SIZE& size = QuickEntry().size;
  // Windows asks for the limits while the window is still being created, before its size is known;
  // the defaults then stand.
  if (size.cx == 0) return;
  info->ptMinTrackSize = info->ptMaxTrackSize = {size.cx, size.cy};
}

void EndQuickEntry() {
  ShellFonts& fonts = Shell().fonts;
  for (HFONT* font : {&fonts.sans14Bold, &fonts.sans11, &fonts.sans11Bold}) {
    // Clearing the handles leaves no deleted font behind in the shared shell state.
    if (*font) DeleteObject(*font);
    *font = nullptr;
  }
  PostQuitMessage(0);
}

bool ShowMiniCalendar(HWND owner, QuickDate* date) {
  int year = date->year, month = date->month, day = date->day;
  // Any answer but 1 leaves the caller's date untouched.
  if (PickDate(owner, &year, &month, &day, nullptr, 0, 0) != 1) return false;
  *date = {day, month, year};
  return true;
}

QuickDate QuickToday() {
  QuickDate today;
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

bool StoreQuickEntry(HWND window, const char* inboxName, const std::vector<char>& block,
                     const std::string& text) {
  // The text is put into its stored form here, so callers pass it as typed.
  if (AppendInboxRecordRetry(QuickEntry().user, inboxName, block, InboxText(text), kInboxTries) ==
      1)
    return true;
  ShowQuickMessage(window, IDS_QUICK_NOT_STORED);
  return false;
}

std::string ReadQuickEntryText(HWND window) {
  // Room for 1023 characters and the closing NUL; the zeros make an empty edit give an empty
  // string.
  char text[1024] = {};
  GetDlgItemTextA(window, IDC_QUICK_TEXT, text, sizeof text);
  return text;
}

void ShowQuickMessage(HWND owner, int id) {
  MessageBoxA(owner, LoadTextString(id).c_str(), LoadTextString(IDS_QUICK_CONFIRM).c_str(),
              MB_OK | MB_ICONINFORMATION);
}
