// The "New Link" dialog "DLG_NEWLINK": two items found by text search in their sections, or an
// item and a new file link, linked in the chosen project without clicks in the section windows.
#include <cstdlib>
#include <memory>
#include <string>

#include "address/store/address_queries.h"
#include "links/link_table.h"
#include "links/linking_mode.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_item_dialog.h"
#include "links/ui/link_project_combo.h"
#include "links/ui/linking_window.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_report.h"
#include "store/sections/link_item_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/note_exchange.h"
#include "store/sections/planner_store.h"
#include "store/sections/regional_texts.h"
#include "store/sections/todo_report.h"
#include "store/sections/todo_store.h"

namespace {

constexpr char kNewLinkDialog[] = "DLG_NEWLINK";
constexpr int kItemSearchLimit = 99;
constexpr int kTemporaryTodoCapacity = 10000;
// The radio buttons of a group, in order.
constexpr int kRadioSections[] = {kSectionCalendar, kSectionTodo, kSectionAddressBook,
                                  kSectionNotes, kSectionPlanner};

// The two sections are those of the last search, not of the radio buttons as they stand now. The
// lists still hold that search's hits when another button is checked, and drawing and linking must
// treat them as what they are.
struct NewLinkState {
  int startIndex = 0;
  bool fileMode = false;
  bool itemSet = false;
  bool searched = false;
  int firstSection = kSectionCalendar;
  int secondSection = kSectionCalendar;
  LinkItemRecord item{};
  std::unique_ptr<LinkProjectStore> projects;
};
NewLinkState g_newLink;
// The list the address book's search fills (its report takes no context).
HWND g_addressHits = nullptr;

// Relies on the five buttons of a group having consecutive ids in the order of kRadioSections.
// With none checked the calendar is taken.
int CheckedSection(HWND dialog, int firstRadio) {
  for (int i = 0; i < 5; ++i) {
    if (IsDlgButtonChecked(dialog, firstRadio + i) == BST_CHECKED) return kRadioSections[i];
  }
  return kRadioSections[0];
}

bool HasText(HWND dialog, int id) {
  return GetWindowTextLengthA(GetDlgItem(dialog, id)) > 0;
}

bool HasSelection(HWND dialog, int id) {
  return SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0) != LB_ERR;
}

// Create needs a selected hit on both sides, or in file mode a selected first hit and a file link
// that has been set. Search needs both texts, or only the first in file mode. Anything that alters
// a text, a selection or the mode has to call this afterwards.
void UpdateButtons(HWND dialog) {
  bool create = g_newLink.fileMode
                    ? g_newLink.itemSet && HasSelection(dialog, IDC_NEW_LINK_FIRST_LIST)
                    : HasSelection(dialog, IDC_NEW_LINK_FIRST_LIST) &&
                          HasSelection(dialog, IDC_NEW_LINK_SECOND_LIST);
  bool search = HasText(dialog, IDC_NEW_LINK_FIRST_TEXT) &&
                (g_newLink.fileMode || HasText(dialog, IDC_NEW_LINK_SECOND_TEXT));
  EnableWindow(GetDlgItem(dialog, IDC_NEW_LINK_CREATE), create);
  EnableWindow(GetDlgItem(dialog, IDC_NEW_LINK_SEARCH), search);
  ShowWindow(GetDlgItem(dialog, IDC_NEW_LINK_ARROW), create ? SW_SHOW : SW_HIDE);
}

// The controls of the other mode are hidden, not emptied, so the second text, its hits and their
// selection are still there when file mode is switched off again.
void ShowFileMode(HWND dialog) {
  const int second = g_newLink.fileMode ? SW_HIDE : SW_SHOW;
  const int file = g_newLink.fileMode ? SW_SHOW : SW_HIDE;
  for (int i = 0; i < 5; ++i) ShowWindow(GetDlgItem(dialog, IDC_NEW_LINK_SECOND_RADIO + i), second);
  for (int id : {IDC_NEW_LINK_SECOND_TEXT, IDC_NEW_LINK_SECOND_LIST, IDC_NEW_LINK_SECOND_TEXT_LABEL,
                 IDC_NEW_LINK_SECOND_LIST_LABEL}) {
    ShowWindow(GetDlgItem(dialog, id), second);
  }
  for (int id : {IDC_NEW_LINK_SET, IDC_NEW_LINK_DESCRIPTION_LABEL, IDC_NEW_LINK_DESCRIPTION,
                 IDC_NEW_LINK_PATH_LABEL, IDC_NEW_LINK_PATH}) {
    ShowWindow(GetDlgItem(dialog, id), file);
  }
}

// Fills the list with the section's hits for the text: "position id text".
void Search(HWND dialog, int section, int textId, int listId) {
  HWND list = GetDlgItem(dialog, listId);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  // One byte longer than the limit set on the edit fields, so a text of 99 characters fits with
  // its NUL.
  char text[kItemSearchLimit + 1] = {};
  GetDlgItemTextA(dialog, textId, text, sizeof text);
  auto add = [list](const char* line) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  };
  // Filled by position, so the order has to follow the fields of RegionalTexts.
  const RegionalTexts texts{FormatPaddedDate, FormatTime, FormatShortDate, FormatPaddedDayMonth};
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  switch (section) {
    case kSectionCalendar:
      // The calendar, to-do and planner searches share one fixed span, from 1 January 1994 to 1
      // January 2035. Notes and addresses are searched without dates.
      CalendarStore::SearchForLink(text, 1994, 1, 1, 2035, 1, 1, add, texts);
      break;
    case kSectionTodo: {
      // This case works on a store of its own. The filter is set before the reload that builds the
      // list, and the store can be closed straight after the search because the list box keeps its
      // own copies of the lines.
      TodoStore store;
      store.OpenTodoStore(false, false, kTemporaryTodoCapacity);
      store.SetTodoFilterAll(false);
      store.ReloadTodoList();
      SearchTodoItems(store, text, 1994, 1, 1, 2035, 1, 1, add, texts);
      store.CloseTodoStore();
      break;
    }
    case kSectionNotes:
      SearchNotes(text, add);
      break;
    case kSectionPlanner:
      SearchPlannerProjects(text, 1994, 1, 1, 2035, 1, 1, add, texts);
      break;
    case kSectionAddressBook:
      // The callback for addresses captures nothing, so the target list is handed over in this
      // variable. It is valid only during the search and is cleared right after it.
      g_addressHits = list;
      SearchAddresses(text, [](const char* line) {
        SendMessageA(g_addressHits, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
      });
      g_addressHits = nullptr;
      break;
  }
  SetCursor(old);
}

// The first two words of the selected entry: the record position and the unique id.
bool SelectedEnd(HWND dialog, int listId, int section, LinkEnd* end) {
  HWND list = GetDlgItem(dialog, listId);
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return false;
  char entry[600] = {};
  // LB_GETTEXT does not know the size of the buffer, so the length is checked first. At most 599
  // characters fit beside the NUL, and a longer entry counts as no selection.
  if (SendMessageA(list, LB_GETTEXTLEN, index, 0) >= static_cast<LRESULT>(sizeof entry)) {
    return false;
  }
  SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry));
  char* rest = nullptr;
  // An entry "12 345 Dentist" gives position 12 and id 345: the first strtol leaves rest behind
  // the 12, and the second skips the blank. The searches must therefore put the position first.
  long position = std::strtol(entry, &rest, 10);
  long id = std::strtol(rest, nullptr, 10);
  *end = LinkEnd{static_cast<std::int32_t>(id), section, static_cast<std::int32_t>(position)};
  return true;
}

void CreateLink(HWND dialog) {
  int index = 0;
  std::int32_t project = ReadChosenLinkProject(GetDlgItem(dialog, IDC_NEW_LINK_PROJECT), &index);
  LinkEnd first{}, second{};
  // The first end is checked before a file link is inserted, so a missing selection leaves no new
  // link item behind in the store.
  if (!SelectedEnd(dialog, IDC_NEW_LINK_FIRST_LIST, g_newLink.firstSection, &first)) return;
  if (g_newLink.fileMode) {
    std::int32_t position = -1;
    if (TheLinkItemStore().InsertLinkItem(&g_newLink.item, &position) != 1) {
      MessageBeep(MB_OK);
      return;
    }
    // Read after the insert, which gets the item and the position by pointer; the position is -1
    // until then.
    second = LinkEnd{g_newLink.item.uniqueId, kSectionLinkItem, position};
  } else if (!SelectedEnd(dialog, IDC_NEW_LINK_SECOND_LIST, g_newLink.secondSection, &second)) {
    return;
  }
  BeginLinkingInProject(project, index);
  // Notices about a refused link are owned by the frame, not by this dialog. Disabled, the dialog
  // cannot take another press of Create while such a notice is open.
  EnableWindow(dialog, FALSE);
  // The two calls stand in for the user's two clicks and have to come in this order, after the
  // project has been set by BeginLinkingInProject.
  BeginLink(first.section, first.id, first.position);
  CompleteLink(second.section, second.id, second.position);
  EnableWindow(dialog, TRUE);
  EndLinkingInProject();
  if (g_newLink.fileMode) {
    // The item has been used up, so the next link needs a new one, and UpdateButtons disables
    // Create until it is set. In the other mode both selections stay, ready for a further link.
    g_newLink.item = LinkItemRecord{};
    g_newLink.itemSet = false;
    SetDlgItemTextA(dialog, IDC_NEW_LINK_DESCRIPTION, "");
    SetDlgItemTextA(dialog, IDC_NEW_LINK_PATH, "");
  }
  UpdateButtons(dialog);
}

void SetLinkItem(HWND dialog) {
  // An item set earlier is opened for editing, otherwise a new one is started. When the dialog
  // answers false, itemSet, the shown texts and the buttons are left as they were.
  if (!ShowLinkItemDialog(dialog, &g_newLink.item,
                          g_newLink.itemSet ? kLinkDialogEdit : kLinkDialogNew)) {
    return;
  }
  g_newLink.itemSet = true;
  SetDlgItemTextA(dialog, IDC_NEW_LINK_DESCRIPTION, g_newLink.item.description);
  SetDlgItemTextA(dialog, IDC_NEW_LINK_PATH, g_newLink.item.path);
  UpdateButtons(dialog);
}

// One line: the list's section icon, then the entry without its first two words.
void DrawHitEntry(const DRAWITEMSTRUCT* draw) {
  // Windows may ask for item -1 when an empty list has the focus. Before the first search the
  // lists have no hits to draw either.
  if (draw->itemID == static_cast<UINT>(-1) || !g_newLink.searched) return;
  HDC dc = draw->hDC;
  RECT rect = draw->rcItem;
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const int section =
      draw->CtlID == IDC_NEW_LINK_FIRST_LIST ? g_newLink.firstSection : g_newLink.secondSection;
  const char* icon = section == kSectionCalendar  ? "SMALL_1.BMP"
                     : section == kSectionTodo    ? "SMALL_4.BMP"
                     : section == kSectionNotes   ? "SMALL_2.BMP"
                     : section == kSectionPlanner ? "SMALL_5.BMP"
                                                  : "SMALL_3.BMP";
  DrawDibResource(dc, rect.left, rect.top, "DIBITMAP", icon);
  char entry[600] = {};
  // An entry too long for the buffer is not read, which leaves the text empty, so its line shows
  // just the icon.
  if (SendMessageA(draw->hwndItem, LB_GETTEXTLEN, draw->itemID, 0) <
      static_cast<LRESULT>(sizeof entry)) {
    SendMessageA(draw->hwndItem, LB_GETTEXT, draw->itemID, reinterpret_cast<LPARAM>(entry));
  }
  const char* text = entry;
  // For "12 345 Dentist 9:00" the first round stops at "345 Dentist 9:00" and the second at
  // "Dentist 9:00". An entry with fewer words ends as an empty string, because both loops stop at
  // the NUL.
  for (int word = 0; word < 2 && *text; ++word) {
    while (*text && *text != ' ') ++text;
    while (*text == ' ') ++text;
  }
  RECT line = rect;
  line.left += 20;
  HGDIOBJ old = SelectObject(
      dc, reinterpret_cast<HFONT>(SendMessageA(GetParent(draw->hwndItem), WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawTextA(dc, text, -1, &line, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  // The font belongs to the dialog, so it is only deselected here, never deleted.
  SelectObject(dc, old);
  // Only the text part is inverted, so the icon keeps its colours. The line was filled white
  // before, so a repeated draw does not invert it back.
  if (draw->itemState & ODS_SELECTED) InvertRect(dc, &line);
}

void InitNewLinkDialog(HWND dialog) {
  g_newLink.projects = std::make_unique<LinkProjectStore>();
  g_newLink.projects->OpenLinkProjectStore();
  HWND combo = GetDlgItem(dialog, IDC_NEW_LINK_PROJECT);
  FillLinkProjectCombo(g_newLink.projects.get(), combo);
  SendMessageA(combo, CB_SETCURSEL, g_newLink.startIndex < 0 ? 0 : g_newLink.startIndex, 0);
  // Both groups start on their first button, the calendar, which agrees with the sections
  // NewLinkState starts with.
  CheckDlgButton(dialog, IDC_NEW_LINK_FIRST_RADIO, BST_CHECKED);
  CheckDlgButton(dialog, IDC_NEW_LINK_SECOND_RADIO, BST_CHECKED);
  SendDlgItemMessageA(dialog, IDC_NEW_LINK_FIRST_TEXT, EM_LIMITTEXT, kItemSearchLimit, 0);
  SendDlgItemMessageA(dialog, IDC_NEW_LINK_SECOND_TEXT, EM_LIMITTEXT, kItemSearchLimit, 0);
  ShowFileMode(dialog);
  UpdateButtons(dialog);
  SetFocus(GetDlgItem(dialog, IDC_NEW_LINK_FIRST_TEXT));
}

void OnNewLinkCommand(HWND dialog, int id, int notification) {
  switch (id) {
    case IDC_NEW_LINK_FILE_MODE:
      // The flag is read from the button instead of being toggled, so the two cannot drift apart.
      g_newLink.fileMode = IsDlgButtonChecked(dialog, IDC_NEW_LINK_FILE_MODE) == BST_CHECKED;
      ShowFileMode(dialog);
      UpdateButtons(dialog);
      break;
    case IDC_NEW_LINK_FIRST_TEXT:
    case IDC_NEW_LINK_SECOND_TEXT:
      if (notification == EN_CHANGE) UpdateButtons(dialog);
      break;
    case IDC_NEW_LINK_FIRST_LIST:
    case IDC_NEW_LINK_SECOND_LIST:
      if (notification == LBN_SELCHANGE) UpdateButtons(dialog);
      break;
    case IDC_NEW_LINK_SEARCH:
      // The sections and the searched flag are fixed before the lists are filled, since
      // DrawHitEntry uses them as soon as the new lines are painted.
      g_newLink.firstSection = CheckedSection(dialog, IDC_NEW_LINK_FIRST_RADIO);
      g_newLink.secondSection = CheckedSection(dialog, IDC_NEW_LINK_SECOND_RADIO);
      g_newLink.searched = true;
      Search(dialog, g_newLink.firstSection, IDC_NEW_LINK_FIRST_TEXT, IDC_NEW_LINK_FIRST_LIST);
      if (!g_newLink.fileMode) {
        Search(dialog, g_newLink.secondSection, IDC_NEW_LINK_SECOND_TEXT, IDC_NEW_LINK_SECOND_LIST);
      }
      // Clearing a list removes its selection without a notification, so Create has to be brought
      // up to date here.
      UpdateButtons(dialog);
      break;
    case IDC_NEW_LINK_SET:
      SetLinkItem(dialog);
      break;
    case IDC_NEW_LINK_CREATE:
      CreateLink(dialog);
      break;
    case IDCANCEL:
      g_newLink.projects.reset();
      EndDialog(dialog, 0);
      break;
  }
}

INT_PTR CALLBACK NewLinkProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitNewLinkDialog(dialog);
      return FALSE;  // the focus is set
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // Measuring may be asked for before WM_INITDIALOG, so this case uses nothing from g_newLink.
      if (measure->CtlID == IDC_NEW_LINK_PROJECT) {
        MeasureLinkProjectItem(GetDlgItem(dialog, IDC_NEW_LINK_PROJECT), measure);
      } else {
        HDC dc = GetDC(dialog);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(dialog, dc);
        // Measured with the dialog's font, which DrawHitEntry also uses. A font 13 high without
        // external leading gives lines of 13 + 0 + 2 = 15 pixels.
        measure->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (draw->CtlID == IDC_NEW_LINK_PROJECT) {
        // The store is missing before WM_INITDIALOG and again once IDCANCEL has released it, and
        // the combo may still ask to be drawn.
        if (g_newLink.projects) DrawLinkProjectItem(*g_newLink.projects, draw);
      } else {
        DrawHitEntry(draw);
      }
      return TRUE;
    }
    case WM_COMMAND:
      OnNewLinkCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
  }
  return FALSE;
}

}  // namespace

void ShowNewLinkDialog(HWND owner, int projectIndex) {
  // The state of an earlier run is dropped first, and the index is set before the dialog starts
  // because WM_INITDIALOG reads it. The call returns when the dialog has closed, and a negative
  // index selects the first project.
  g_newLink = NewLinkState{};
  g_newLink.startIndex = projectIndex;
  DialogBoxParamA(Shell().instance, kNewLinkDialog, owner, NewLinkProc, 0);
}
