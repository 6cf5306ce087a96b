/*
 * Runs a modal bar that steps through the map's boxes whose items contain the typed text. Typing a
 * new text sets the cursor to -1, which makes the next step collect the hits into a list box as
 * decimal positions. Each step moves the cursor, reads the position back and sends it to the map
 * pane, which selects the box and scrolls to it. The state is one global that must be set before
 * the dialog opens, because WM_INITDIALOG already places the bar by the map's window.
 */
#include "links/ui/link_map_search.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "links/link_map.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_map_pane.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr char kSearchBar[] = "DLG_SERCHLINK";
constexpr int kSearchTextLimit = 49;
constexpr int kGapAboveMap = 3;

struct SearchBar {
  HWND map = nullptr;
  int cursor = -1;  // the hit shown; -1: collect the hits first
};
SearchBar g_bar;

HWND Hits(HWND dialog) {
  return GetDlgItem(dialog, IDC_SEARCH_LINK_HITS);
}

// The hidden list holds the positions of the boxes whose item contains the text.
void CollectHits(HWND dialog) {
  SendMessageA(Hits(dialog), LB_RESETCONTENT, 0, 0);
  const LinkMapModel* model = GetLinkMapModel(g_bar.map);
  if (!model) return;
  char text[kSearchTextLimit + 1] = {};
  GetDlgItemTextA(dialog, IDC_SEARCH_LINK_TEXT, text, sizeof text);
  for (std::int32_t position : FindLinkMapHits(*model, text)) {
    char line[16];
    std::snprintf(line, sizeof line, "%ld", static_cast<long>(position));
    SendMessageA(Hits(dialog), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  }
}

// From -1 a step forward lands on hit 0. At either end only the message appears and the cursor
// stays: with 3 hits and cursor 2, Next gives 3 and is refused. If nothing was found the cursor
// remains -1, so the next press collects again.
void Step(HWND dialog, int direction) {
  if (g_bar.cursor == -1) CollectHits(dialog);
  const int count = static_cast<int>(SendMessageA(Hits(dialog), LB_GETCOUNT, 0, 0));
  const int next = direction > 0 ? g_bar.cursor + 1 : g_bar.cursor - 1;
  if (next < 0 || next >= count) {
    ShowInfoById(dialog, direction > 0 ? IDS_SEARCH_LINK_NO_NEXT : IDS_SEARCH_LINK_NO_PREV);
    return;
  }
  g_bar.cursor = next;
  char line[16] = {};
  // LB_GETTEXT takes no buffer size, so the length is checked first.
  if (SendMessageA(Hits(dialog), LB_GETTEXTLEN, next, 0) >= static_cast<LRESULT>(sizeof line)) {
    return;
  }
  SendMessageA(Hits(dialog), LB_GETTEXT, next, reinterpret_cast<LPARAM>(line));
  SendMessageA(g_bar.map, WM_COMMAND, IDM_MAP_SELECT_POSITION, std::atol(line));
  if (direction > 0) EnableWindow(GetDlgItem(dialog, IDC_SEARCH_LINK_PREV), TRUE);
}

void PlaceAboveMap(HWND dialog) {
  RECT map;
  RECT bar;
  GetWindowRect(g_bar.map, &map);
  GetWindowRect(dialog, &bar);
  // In screen coordinates: a map top at 200 and a bar 40 high give 200 - 3 - 40 = 157.
  SetWindowPos(dialog, nullptr, map.left, map.top - kGapAboveMap - (bar.bottom - bar.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
}

INT_PTR CALLBACK SearchBarProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, IDC_SEARCH_LINK_TEXT, EM_LIMITTEXT, kSearchTextLimit, 0);
      EnableWindow(GetDlgItem(dialog, IDC_SEARCH_LINK_PREV), FALSE);
      EnableWindow(GetDlgItem(dialog, IDC_SEARCH_LINK_NEXT), FALSE);
      PlaceAboveMap(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SEARCH_LINK_TEXT:
          if (HIWORD(wParam) == EN_CHANGE) {
            const bool any = GetWindowTextLengthA(GetDlgItem(dialog, IDC_SEARCH_LINK_TEXT)) > 0;
            // An emptied text keeps the old cursor, but both buttons are then disabled until new
            // text resets it.
            if (any) g_bar.cursor = -1;
            EnableWindow(GetDlgItem(dialog, IDC_SEARCH_LINK_NEXT), any);
            EnableWindow(GetDlgItem(dialog, IDC_SEARCH_LINK_PREV), FALSE);
          }
          return TRUE;
        case IDC_SEARCH_LINK_NEXT:
          if (IsWindowEnabled(GetDlgItem(dialog, IDC_SEARCH_LINK_NEXT))) Step(dialog, 1);
          return TRUE;
        case IDC_SEARCH_LINK_PREV:
          if (IsWindowEnabled(GetDlgItem(dialog, IDC_SEARCH_LINK_PREV))) Step(dialog, -1);
          return TRUE;
        case IDOK:  // Enter in the text: the default button, Next
          // Enter arrives here even while Next is disabled, hence the check.
          if (IsWindowEnabled(GetDlgItem(dialog, IDC_SEARCH_LINK_NEXT))) Step(dialog, 1);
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

void ShowLinkMapSearch(HWND manager, HWND map) {
  g_bar = SearchBar{map, -1};
  DialogBoxParamA(Shell().instance, kSearchBar, manager, SearchBarProc, 0);
}
