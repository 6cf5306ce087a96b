/*
 * Runs one modal search over a section and then jumps to the record the user picked.
 * ShowSearchDialog resets g_search and stores the section there before the dialog starts, because
 * the dialog procedure and its helpers read both from it. RunSearch installs AddHitLine as the
 * report line hook, so the sections' own searches and report writers deliver their lines into the
 * result list. Go To copies the chosen line into g_search, and once the dialog has closed
 * GoToSearchResult parses that copy into a key for the section's row.
 */
#include "app/search/ui/search_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/search/search_header.h"
#include "app/search/search_hits.h"
#include "app/search/ui/search_resource_ids.h"
#include "sections/ui/expense_search.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/section_registry.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/records/report_header.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_report.h"
#include "store/sections/note_exchange.h"
#include "store/sections/planner_store.h"
#include "store/sections/report_search_notes.h"
#include "store/sections/todo_report.h"

namespace {

// Characters without the terminating zero: the edit box is limited to it, RunSearch cuts to it,
// and buffers need one byte more.
constexpr int kMaxSearchText = 40;
constexpr int kMaxCaption = 30;
// Includes the terminating zero, so a chosen line is cut after 254 characters before it is parsed.
constexpr std::size_t kChosenLineSize = 255;
constexpr int kMaxTodoSearchItems = 10000;

// The sections the dialog searches and how it is set up for each.
struct SearchSection {
  int code;
  int nameId;  // 0: the name below
  const char* name;
  int labelId;  // 0: the template's label
  // InitSearchDialog shows the two boxes where these are true and hides nothing, so their state
  // otherwise comes from the template.
  bool callBox;
  bool notesBox;
};
// A row with nameId 0 needs a non-null name, because the title code builds a std::string straight
// from it.
constexpr SearchSection kSearchSections[] = {
    {kSectionNotes, IDS_TITLE_NOTES, nullptr, IDS_SEARCH_NOTES_LABEL, false, false},
    {kSectionCalendar, IDS_TITLE_CALENDAR, nullptr, 0, true, true},
    {kSectionTodo, IDS_TITLE_TODO, nullptr, 0, false, true},
    {kSectionAnniversary, IDS_TITLE_ANNIVERSARY, nullptr, 0, false, false},
    {kSectionPlanner, 0, "Planner", 0, false, false},
    {kSectionExpenses, IDS_TITLE_EXPENSES, nullptr, 0, false, false},
};

// The result points into the constant table and stays valid; null tells InitSearchDialog to close
// the dialog.
const SearchSection* FindSearchSection(int code) {
  for (const SearchSection& section : kSearchSections)
    if (section.code == code) return &section;
  return nullptr;
}

// The dialog of the running search (one at a time, on the interface thread).
struct SearchState {
  int section = 0;
  HWND dialog = nullptr;
  int hits = 0;
  // Outlives the list box it was copied from. While it is empty, ShowSearchDialog does not try to
  // jump.
  char chosenLine[kChosenLineSize] = {};
};
// The report line hook receives nothing but the line, so AddHitLine finds its dialog and its
// running count here.
SearchState g_search;

// The buffer starts zeroed, so a control that cannot be read gives an empty string; text beyond
// 255 characters is cut.
std::string ItemText(HWND dialog, int id) {
  char text[256] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

void SetNumber(HWND dialog, int id, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  SetDlgItemTextA(dialog, id, text);
}

// Receives each report line while the hook is installed. Lines that AcceptHitLine rejects are
// neither listed nor counted, and the count rises only after the list box has taken the line, so
// g_search.hits equals the number of rows.
void AddHitLine(const char* line) {
  if (!AcceptHitLine(line)) return;
  HWND list = GetDlgItem(g_search.dialog, IDC_SEARCH_RESULTS);
  LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  if (index == LB_ERR || index == LB_ERRSPACE) return;
  SetNumber(g_search.dialog, IDC_SEARCH_PROGRESS_COUNT, ++g_search.hits);
}

// Swaps the result list for the running count and the picture, or back again. Only the searching
// half goes on to reset the counts and paint the picture.
void ShowProgress(HWND dialog, bool searching) {
  ShowWindow(GetDlgItem(dialog, IDC_SEARCH_RESULTS), searching ? SW_HIDE : SW_SHOW);
  ShowWindow(GetDlgItem(dialog, IDC_SEARCH_PROGRESS_COUNT), searching ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, IDC_SEARCH_PROGRESS_PICTURE), searching ? SW_SHOW : SW_HIDE);
  if (!searching) return;
  SetDlgItemTextA(dialog, IDC_SEARCH_PROGRESS_COUNT, "0");
  // The emptied list has no selection, so Go To stays off even after the search ends, until
  // LBN_SELCHANGE enables it again.
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  SetDlgItemTextA(dialog, IDC_SEARCH_COUNT, "");
  HWND picture = GetDlgItem(dialog, IDC_SEARCH_PROGRESS_PICTURE);
  // The dialog's pending paint is flushed before the bitmap goes onto the control, since RunSearch
  // continues straight into the search instead of returning to the message loop.
  UpdateWindow(dialog);
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), "BMP_SEARCHITEM", IMAGE_BITMAP, 0, 0, 0));
  if (!bitmap) return;
  // Light grey is the picture's background; swapping it for the system's button colour lets it
  // blend into the dialog.
  ReplaceBitmapColor(bitmap, RGB(0xC0, 0xC0, 0xC0), GetSysColor(COLOR_BTNFACE));
  HDC dc = GetDC(picture);
  DrawBitmap(dc, bitmap, 0, 0);
  ReleaseDC(picture, dc);
  DeleteObject(bitmap);
}

// The to-do search runs over a store of its own holding every item, freed afterwards.
void SearchTodoItemsToReport(ReportHeader* header, const RegionalTexts& texts) {
  TodoStore store;
  store.OpenTodoStore(false, false, kMaxTodoSearchItems);
  // The filter is set before the reload, so that the list handed to the report is loaded under it.
  store.SetTodoFilterAll(false);
  store.ReloadTodoList();
  WriteTodoReport(store, nullptr, header, texts);
  store.CloseTodoStore();
}

// Starts the search in the form each section takes: Notes and Expenses get the plain text,
// Calendar, To Do and Anniversary get the header made from it, and Planner gets both. Nothing is
// returned, as the hits arrive through the hook that the caller has to install first. A code
// without a case does nothing.
void RunSectionSearch(int section, const std::string& text) {
  ReportHeader header = MakeSearchHeader(section, text);
  const RegionalTexts texts{FormatPaddedDate, FormatTime, FormatShortDate, FormatPaddedDayMonth};
  char search[kMaxSearchText + 1] = {};
  std::snprintf(search, sizeof search, "%s", text.c_str());
  switch (section) {
    case kSectionNotes:
      SearchNotesToReport(search);
      break;
    case kSectionCalendar:
      CalendarStore::WriteReport(nullptr, &header, texts);
      break;
    case kSectionTodo:
      SearchTodoItemsToReport(&header, texts);
      break;
    case kSectionAnniversary:
      WriteAnniversaryReport(nullptr, &header, texts);
      break;
    case kSectionPlanner:
      SearchPlannerToReport(header, search, texts);
      break;
    case kSectionExpenses:
      SearchExpenses(search);
      break;
  }
}

// Clears the count and the list first, because AddHitLine only appends and increments; a second
// search would otherwise add to the first one's hits.
void RunSearch(HWND dialog) {
  std::string text = ItemText(dialog, IDC_SEARCH_TEXT).substr(0, kMaxSearchText);
  g_search.hits = 0;
  SendDlgItemMessageA(dialog, IDC_SEARCH_RESULTS, LB_RESETCONTENT, 0, 0);
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  ShowProgress(dialog, true);
  // This setting outlasts the call, so it is put back to false below; otherwise later reports
  // would run with it too.
  SetReportSearchNotes(IsDlgButtonChecked(dialog, IDC_SEARCH_NOTES) == BST_CHECKED);
  {
    // The inner block limits the hook to the search itself, so report lines written later do not
    // land in this list.
    ScopedHooks<ReportLineHooks> hits{ReportLineHooks{AddHitLine}};
    RunSectionSearch(g_search.section, text);
  }
  SetReportSearchNotes(false);
  SetCursor(previous);
  ShowProgress(dialog, false);
  SetNumber(dialog, IDC_SEARCH_COUNT, g_search.hits);
  if (g_search.hits == 0) ShowInfoById(dialog, IDS_NOTHING_FOUND);
}

// Keeps the Search button and, for the calendar, the call box in step with the text. A single-line
// edit also sends EN_CHANGE when SetDlgItemTextA fills it, so this runs for OnCallBox's change
// too.
void OnTextChanged(HWND dialog) {
  std::string text = ItemText(dialog, IDC_SEARCH_TEXT);
  EnableWindow(GetDlgItem(dialog, IDC_SEARCH_RUN), !text.empty());
  if (g_search.section == kSectionCalendar)
    CheckDlgButton(dialog, IDC_SEARCH_CALL,
                   StartsWithCallPrefix(text) ? BST_CHECKED : BST_UNCHECKED);
}

// Takes the tick as the state before the click and flips it itself. Ticked means the prefix is
// stripped and the rest of the text kept; unticked means the whole text is replaced by the prefix
// alone.
void OnCallBox(HWND dialog) {
  std::string text = ItemText(dialog, IDC_SEARCH_TEXT);
  bool checked = IsDlgButtonChecked(dialog, IDC_SEARCH_CALL) == BST_CHECKED;
  SetDlgItemTextA(dialog, IDC_SEARCH_TEXT, checked ? WithoutCallPrefix(text).c_str() : kCallPrefix);
  CheckDlgButton(dialog, IDC_SEARCH_CALL, checked ? BST_UNCHECKED : BST_CHECKED);
}

void OnGoTo(HWND dialog) {
  LRESULT index = SendDlgItemMessageA(dialog, IDC_SEARCH_RESULTS, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) {
    MessageBeep(0);
    EndDialog(dialog, 0);
    return;
  }
  char line[512] = {};
  // LB_GETTEXT takes no buffer size, so the length is asked first. A line of 511 characters still
  // fits with its zero; a longer one leaves the buffer empty, and then no jump follows.
  if (SendDlgItemMessageA(dialog, IDC_SEARCH_RESULTS, LB_GETTEXTLEN, index, 0) <
      static_cast<LRESULT>(sizeof line))
    SendDlgItemMessageA(dialog, IDC_SEARCH_RESULTS, LB_GETTEXT, index,
                        reinterpret_cast<LPARAM>(line));
  std::snprintf(g_search.chosenLine, sizeof g_search.chosenLine, "%s", line);
  EndDialog(dialog, IDOK);
}

// Paints one row of the owner-drawn list. The list keeps the full line, which Go To needs for
// parsing, and only the part SearchHitShownText returns is drawn.
void DrawHit(const DRAWITEMSTRUCT& item) {
  // Windows sends item -1 when an empty list box has the focus; there is no text to fetch then.
  if (item.itemID == static_cast<UINT>(-1)) return;
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  HBRUSH brush = GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  FillRect(item.hDC, &item.rcItem, brush);
  char line[512] = {};
  if (SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0) <
      static_cast<LRESULT>(sizeof line))
    SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(line));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT text = item.rcItem;
  text.left += 2;
  DrawTextA(item.hDC, SearchHitShownText(g_search.section, line), -1, &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Prepares the controls for the section in g_search. The FALSE at the end tells Windows that the
// focus has been set here; TRUE would let it choose the control itself.
BOOL InitSearchDialog(HWND dialog) {
  g_search.dialog = dialog;
  EnableWindow(GetDlgItem(dialog, IDC_SEARCH_RUN), FALSE);
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  SendDlgItemMessageA(dialog, IDC_SEARCH_TEXT, EM_LIMITTEXT, kMaxSearchText, 0);
  const SearchSection* section = FindSearchSection(g_search.section);
  if (!section) {
    // Ending the dialog during WM_INITDIALOG closes it before it appears, and ShowSearchDialog
    // turns the IDCANCEL into 0.
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  if (section->labelId)
    SetDlgItemTextA(dialog, IDC_SEARCH_LABEL, LoadTextString(section->labelId).c_str());
  if (section->callBox) ShowWindow(GetDlgItem(dialog, IDC_SEARCH_CALL), SW_SHOW);
  if (section->notesBox) ShowWindow(GetDlgItem(dialog, IDC_SEARCH_NOTES), SW_SHOW);
  std::string name = section->nameId ? LoadTextString(section->nameId) : section->name;
  char caption[kMaxCaption + 1] = {};
  // The template's caption becomes the first part of the title: a caption of "Find" would give
  // "Find - [ Planner ]".
  GetWindowTextA(dialog, caption, sizeof caption);
  char title[128];
  std::snprintf(title, sizeof title, "%s - [ %s ]", caption, name.c_str());
  SetWindowTextA(dialog, title);
  SetFocus(GetDlgItem(dialog, IDC_SEARCH_TEXT));  // typing goes straight into the search text
  return FALSE;
}

INT_PTR CALLBACK SearchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return InitSearchDialog(dialog);
    case WM_DRAWITEM:
      if (wParam == IDC_SEARCH_RESULTS) {
        DrawHit(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      break;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SEARCH_TEXT:
          if (HIWORD(wParam) == EN_CHANGE) OnTextChanged(dialog);
          return TRUE;
        case IDC_SEARCH_CALL:
          if (HIWORD(wParam) == BN_CLICKED) OnCallBox(dialog);
          return TRUE;
        case IDC_SEARCH_RUN:
          // The command is ignored while the button is disabled, so a search needs some text.
          if (IsWindowEnabled(GetDlgItem(dialog, IDC_SEARCH_RUN))) RunSearch(dialog);
          return TRUE;
        case IDC_SEARCH_RESULTS:
          if (HIWORD(wParam) == LBN_SELCHANGE) EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
          // Posted instead of handled here, so the list box can finish its double-click before the
          // dialog ends.
          if (HIWORD(wParam) == LBN_DBLCLK) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
          return TRUE;
        case IDOK:
          OnGoTo(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  (void)lParam;
  return FALSE;
}

// Shows the record of the chosen line in its section, which its row does.
INT_PTR GoToSearchResult() {
  SearchHitKey key;
  // The dates in a hit line follow the regional order, so the parser has to be told it. A line it
  // cannot read ends in a beep and 0.
  if (!ParseSearchHit(g_search.section, g_search.chosenLine, GetDateOrder(), &key)) {
    MessageBeep(0);
    return 0;
  }
  const SectionDescriptor* row = FindSection(g_search.section);
  if (row && row->goToSearchHit)
    row->goToSearchHit({static_cast<std::int32_t>(key.number), key.day, key.month, key.year});
  return IDOK;
}

}  // namespace

INT_PTR ShowSearchDialog(HWND parent, int section) {
  // A fresh state keeps a line chosen in an earlier run from being used again.
  g_search = SearchState{};
  g_search.section = section;
  INT_PTR result =
      DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_SEARCH", parent, SearchDialogProc, 0);
  g_search.dialog = nullptr;
  // The jump waits until the modal dialog is gone and its parent is enabled again. A failed
  // DialogBoxParamA returns 0 or -1, and both come out as 0.
  if (result == IDOK && g_search.chosenLine[0]) return GoToSearchResult();
  return result == IDOK ? result : 0;
}
