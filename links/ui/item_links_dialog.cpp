// The "Links" dialog "dlg_Link": the links of one item in the chosen link project, with going to
// the other end, breaking a link and editing a link item.
#include <memory>
#include <string>

#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/linking_mode.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_go_to.h"
#include "links/ui/link_item_dialog.h"
#include "links/ui/link_items.h"
#include "links/ui/link_project_combo.h"
#include "links/ui/linking_window.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/screen_animations.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/planner_store.h"

namespace {

// Shows the links of one item in a modal dialog, one link project at a time. ShowItemLinksDialog
// puts the item into the shared g_itemLinks, and the dialog procedure fills the project combo,
// reads the choice and lists the matching link records. The list box strings are the only record
// of the entries: going to, breaking and editing a link parse the key of the other end back out of
// the selected label. Breaking and editing then rebuild the list from the tables.
constexpr char kItemLinksDialog[] = "dlg_Link";

// One state serves the whole dialog, so only one can be open at a time. The item is set before the
// dialog starts and the project at each choice in the combo; the store is held from WM_INITDIALOG
// until GoTo or Cancel lets it go.
struct ItemLinksState {
  LinkEnd item{};
  std::int32_t project = 0;
  std::unique_ptr<LinkProjectStore> projects;
};
ItemLinksState g_itemLinks;

HWND LinksList(HWND dialog) {
  return GetDlgItem(dialog, IDC_ITEM_LINKS_LIST);
}

std::string EntryText(HWND list, int index) {
  LRESULT length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return {};
  // LB_GETTEXT also writes a terminating null that LB_GETTEXTLEN does not count: a length of 12
  // needs 13 bytes, and the last is cut off again below.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// False when nothing is selected or the label holds no readable key; the key may be used only
// after true.
bool SelectedKey(HWND dialog, LinkLabelKey* key) {
  LRESULT index = SendMessageA(LinksList(dialog), LB_GETCURSEL, 0, 0);
  return index != LB_ERR &&
         ParseLinkLabelKey(EntryText(LinksList(dialog), static_cast<int>(index)), key);
}

void ReadProject(HWND dialog) {
  int index = 0;
  g_itemLinks.project = ReadChosenLinkProject(GetDlgItem(dialog, IDC_ITEM_LINKS_PROJECT), &index);
}

// Keeps the position in the combo, not the project's number, which is what WM_INITDIALOG puts back
// at the next opening.
void RememberProject(HWND dialog) {
  LRESULT index = SendDlgItemMessageA(dialog, IDC_ITEM_LINKS_PROJECT, CB_GETCURSEL, 0, 0);
  if (index != CB_ERR) SetLastLinkProjectIndex(static_cast<int>(index));
}

// Edit stands where Cancel is, for a link item only.
void ShowButtonsFor(HWND dialog, bool any) {
  LinkLabelKey key;
  // The order of the tests matters: the section is looked at only once SelectedKey has filled the
  // key.
  bool linkItem = any && SelectedKey(dialog, &key) && key.section == kSectionLinkItem;
  ShowWindow(GetDlgItem(dialog, IDC_ITEM_LINKS_EDIT), linkItem ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, IDCANCEL), linkItem ? SW_HIDE : SW_SHOW);
  EnableWindow(GetDlgItem(dialog, IDC_ITEM_LINKS_GO_TO), any);
  EnableWindow(GetDlgItem(dialog, IDC_ITEM_LINKS_BREAK), any);
}

void FillList(HWND dialog) {
  HWND list = LinksList(dialog);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  RecordTable& table = TheLinkTable();
  if (table.IsOpen() && table.SelectIndex(kLinkIndexEndA) == 0) {
    LinkRecord link{};
    link.a.id = g_itemLinks.item.id;
    // The find may land on a record of another item when this one has no links, so the loop tests
    // the id before it uses a record.
    if (table.Find(&link, kFindNextGreater) == 0) {
      while (link.a.id == g_itemLinks.item.id) {
        // Links of other projects are passed over and do not end the loop, as one item can have
        // links in several projects.
        if (link.project == g_itemLinks.project) {
          const std::string& label = FormatLinkEndText(kScratchLabel, link.b.section, link.b.id,
                                                       link.a.id, link.b.position);
          // LB_ERR and LB_ERRSPACE are both negative; the list then keeps the entries added so
          // far.
          if (SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str())) < 0) {
            break;
          }
        }
        if (table.Next() == -1 || table.ReadCurrent(&link) != 0) break;
      }
    }
    table.DeselectIndex();
  }
  const bool any = SendMessageA(list, LB_GETCOUNT, 0, 0) > 0;
  ShowWindow(list, any ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, IDC_ITEM_LINKS_NONE), any ? SW_HIDE : SW_SHOW);
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the buttons are set directly, and only afterwards,
  // because they depend on the selected key.
  if (any) SendMessageA(list, LB_SETCURSEL, 0, 0);
  ShowButtonsFor(dialog, any);
}

void GoTo(HWND dialog) {
  LinkLabelKey key;
  if (!SelectedKey(dialog, &key)) return;
  RememberProject(dialog);
  g_itemLinks.projects.reset();
  // EndDialog only marks the dialog to end once this message is done, so GoToLinkedItem still runs
  // before DialogBoxParamA returns. The key was copied earlier, so the list is no longer needed.
  EndDialog(dialog, IDOK);
  if (Shell().frame) UpdateWindow(Shell().frame);
  GoToLinkedItem(key.section, key.second, key.position);
}

void Break(HWND dialog) {
  LinkLabelKey key;
  // The question is asked only when an entry is selected.
  if (!SelectedKey(dialog, &key) || !AskYesNoById(dialog, IDS_BREAK_LINK_ASK)) return;
  LinkEnd other{key.second, key.section, key.position};
  if (BreakLink(g_itemLinks.item, other, g_itemLinks.project) != 1) {
    ShowInfoById(dialog, IDS_LINK_DELETE_FAILED);
  }
  FillList(dialog);
  // Only the chosen project's links count here, so the dialog closes even if the item has links in
  // others. The message is posted so that this handler finishes first, and IDCANCEL remembers the
  // project and releases the store.
  if (SendMessageA(LinksList(dialog), LB_GETCOUNT, 0, 0) <= 0) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  }
}

void Edit(HWND dialog) {
  LinkLabelKey key;
  if (!SelectedKey(dialog, &key) || key.section != kSectionLinkItem) return;
  LinkItemRecord item{};
  // A short read means that there is no whole link item at that position, so nothing is opened for
  // editing.
  if (ReadItemRecord(&item, key.position, sizeof item) != sizeof item) return;
  if (ShowLinkItemDialog(dialog, &item, kLinkDialogEdit)) TheLinkItemStore().UpdateLinkItem(item);
  // The label may show the edited text, so the list is rebuilt, which moves the selection back to
  // the first entry.
  FillList(dialog);
}

void MeasureLinkEntry(HWND dialog, MEASUREITEMSTRUCT* measure) {
  if (measure->CtlID != IDC_ITEM_LINKS_LIST) {
    MeasureLinkProjectItem(GetDlgItem(dialog, IDC_ITEM_LINKS_PROJECT), measure);
    return;
  }
  HDC dc = GetDC(dialog);
  // A fresh device context holds the system font, so the dialog's own is selected before
  // measuring.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  // Two lines of text and 10 pixels of margin: a height of 13 without leading gives 36.
  measure->itemHeight = static_cast<UINT>((metrics.tmHeight + metrics.tmExternalLeading) * 2 + 10);
}

void DrawLinkEntry(const DRAWITEMSTRUCT* draw) {
  // An empty owner-drawn list can ask for its focus to be drawn with item -1, which has no text.
  if (draw->itemID == static_cast<UINT>(-1)) return;
  HDC dc = draw->hDC;
  RECT rect = draw->rcItem;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The left 23 pixels stay white even for a selected entry, with the dividing line at 22.
  RECT body = {rect.left + 23, rect.top, rect.right, rect.bottom - 1};
  FillRect(dc, &body, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
  LineTo(dc, rect.right, rect.bottom - 1);
  MoveToEx(dc, rect.left + 22, rect.top, nullptr);
  LineTo(dc, rect.left + 22, rect.bottom);
  // The old pen goes back first, because a pen still selected into a device context must not be
  // deleted.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  RECT label = {rect.left + 5, rect.top + 5, rect.right - 2, rect.bottom - 2};
  DrawLinkEndLabel(dc, label, EntryText(draw->hwndItem, static_cast<int>(draw->itemID)),
                   GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
}

INT_PTR CALLBACK ItemLinksProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // The order counts: the open store fills the combo, the combo's selection gives the project,
      // and the project filters the list. A negative remembered index falls back to the first
      // entry.
      g_itemLinks.projects = std::make_unique<LinkProjectStore>();
      g_itemLinks.projects->OpenLinkProjectStore();
      HWND combo = GetDlgItem(dialog, IDC_ITEM_LINKS_PROJECT);
      FillLinkProjectCombo(g_itemLinks.projects.get(), combo);
      int index = GetLastLinkProjectIndex();
      SendMessageA(combo, CB_SETCURSEL, index < 0 ? 0 : index, 0);
      ReadProject(dialog);
      FillList(dialog);
      return TRUE;
    }
    case WM_MEASUREITEM:
      MeasureLinkEntry(dialog, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM: {
      auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (draw->CtlID == IDC_ITEM_LINKS_LIST) {
        DrawLinkEntry(draw);
      } else if (g_itemLinks.projects) {
        // Reached only while the store is held, since drawing the combo needs it.
        DrawLinkProjectItem(*g_itemLinks.projects, draw);
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_ITEM_LINKS_PROJECT:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            ReadProject(dialog);
            FillList(dialog);
          }
          return TRUE;
        case IDC_ITEM_LINKS_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) ShowButtonsFor(dialog, true);
          if (HIWORD(wParam) == LBN_DBLCLK) GoTo(dialog);
          return TRUE;
        case IDC_ITEM_LINKS_GO_TO:
          GoTo(dialog);
          return TRUE;
        case IDC_ITEM_LINKS_BREAK:
          Break(dialog);
          return TRUE;
        case IDC_ITEM_LINKS_EDIT:
          Edit(dialog);
          return TRUE;
        // Esc sends this too, so it works while the Cancel button is hidden behind Edit.
        case IDCANCEL:
          RememberProject(dialog);
          g_itemLinks.projects.reset();
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void ShowItemLinksDialog(HWND parent, int section, std::int32_t id, std::int32_t position) {
  // Starts from a blank state so that nothing of an earlier dialog remains. The item has to be set
  // before DialogBoxParamA, because WM_INITDIALOG fills the list from it inside that call, which
  // returns only when the dialog has closed.
  g_itemLinks = ItemLinksState{};
  g_itemLinks.item = LinkEnd{id, section, position};
  DialogBoxParamA(Shell().instance, kItemLinksDialog, parent, ItemLinksProc, 0);
}
