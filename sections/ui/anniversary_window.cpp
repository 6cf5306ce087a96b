/*
 * Runs the window of the Anniversary section, which shows one quarter as three month lists with a
 * pane for editing one entry, and describes it to the shell in kAnniversarySection. Messages enter
 * AnniversaryWndProc, which passes creation, teardown and commands to OnCreate, OnDestroy and
 * OnCommand; buttons, keys and menu entries arrive there as command ids. The handlers share
 * g_view, while the shown quarter is kept in AnniversaryPeriod and outlives the window. Changes in
 * the store come back through the follower, which refills the lists. GoToAnniversary and
 * DropAnniversaryOnMonth give up when g_view.window is null, which is how a closed section is
 * recognised.
 */
#include "sections/ui/anniversary_window.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/appointment_dialog.h"
#include "exchange/anniversary_export.h"
#include "links/recycle_bin.h"
#include "links/ui/link_services.h"
#include "links/ui/shared_entries.h"
#include "sections/ui/anniversary_clipboard.h"
#include "sections/ui/anniversary_ids.h"
#include "sections/ui/anniversary_view.h"
#include "sections/ui/item_dialogs.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/button_bar.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/icon_bar.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/ui/anniversary_lists.h"

using namespace anniversary_view;

namespace {

// Children start at 0,0 with no size; LayOutAnniversaryWindow places them on WM_SIZE. WS_CHILD is
// added here, so callers pass just the other styles, and a control made without WS_VISIBLE stays
// hidden until it is shown explicitly.
HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int id,
               DWORD exStyle = 0) {
  HWND control = CreateWindowExA(exStyle, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().fonts.sans11), FALSE);
  return control;
}

// Stored anniversaries changed (here, in a dialog, an import or the bin): the quarter's lists
// are filled again and the loaded anniversary selected again while it is still listed.
void ShowAnniversaryChanges(const StoreChange&) {
  if (!g_view.window) return;
  const bool loaded = ItemLoaded();
  // A copy is taken before the refill so that the search below does not depend on what FillLists()
  // leaves in g_view.item.
  const AnniversaryRecord shown = g_view.item;
  FillLists();
  InvalidateRect(g_view.window, &g_view.area, TRUE);
  if (loaded && SelectListedEntry(shown)) return;
  // Reached when nothing was loaded or the loaded entry is no longer listed. OnCommand answers the
  // reset with NewItemState(), so the pane does not go on showing an entry that is gone.
  SendMessageA(g_view.window, WM_COMMAND, IDC_ANNIVERSARY_RESET, 0);
}

// The static is built on first use and survives the window: OnDestroy stops it and the next
// OnCreate starts the same object again.
StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

void OnCreate(HWND window) {
  g_view.window = window;
  // Year 0 means that no period has been set yet, so the quarter holding today is taken. A period
  // from an earlier opening of the window is kept.
  if (AnniversaryPeriod.year == 0) {
    int year, month, day;
    GetToday(&year, &month, &day);
    AnniversaryPeriod = {year, FirstMonthOfQuarter(month), day};
  }
  g_view.listBrush = CreateSolidBrush(kListBack);
  // LBS_NOTIFY is what makes the lists send the LBN_SELCHANGE that OnCommand waits for. The ids
  // run on from IDC_ANNIVERSARY_LIST_FIRST in month order, so an id minus that base gives the
  // list's index, 0 to 2.
  for (int i = 0; i < 3; ++i)
    g_view.lists[i] = MakeChild(window, "LISTBOX", "",
                                WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_OWNERDRAWVARIABLE |
                                    LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                IDC_ANNIVERSARY_LIST_FIRST + i);
  for (HWND list : g_view.lists) {
    // One global is enough for the three lists: they share the LISTBOX class, so each call returns
    // the same previous procedure.
    g_monthListProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MonthListProc)));
  }
  HWND text =
      MakeChild(window, "EDIT", "",
                WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                IDC_ANNIVERSARY_TEXT);
  SendMessageA(text, EM_LIMITTEXT, kTextLimit, 0);
  MakeChild(window, "BUTTON", "Apply", WS_VISIBLE | BS_OWNERDRAW, IDC_ANNIVERSARY_APPLY);
  SendMessageA(Item(IDC_ANNIVERSARY_APPLY), WM_SETFONT,
               reinterpret_cast<WPARAM>(Shell().fonts.sans11Bold), FALSE);
  MakeChild(window, "BUTTON", "&Reset", 0, IDC_ANNIVERSARY_RESET);
  MakeChild(window, "BUTTON", "&Delete", 0, IDC_ANNIVERSARY_DELETE);
  MakeChild(window, "BUTTON", "&Date", WS_VISIBLE, IDC_ANNIVERSARY_DATE);
  HWND appointment =
      MakeChild(window, "BUTTON", "", WS_VISIBLE | BS_OWNERDRAW, IDC_ANNIVERSARY_APPOINTMENT);
  g_appointmentButtonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      appointment, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AppointmentButtonProc)));
  // Negative heights ask for a character height in pixels instead of a cell height. The second
  // font is underlined by the 1 after its italic flag. OnDestroy deletes both.
  g_view.yearFont = CreateFontA(-25, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  g_view.linkFont = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 1, 0, 0, 0, 0, 0, 0, "Small Fonts");
  g_view.bar = new AnniversaryBar(GetModuleHandleA(nullptr));
  g_view.bar->Create(window);
  // Kind 0 uses bmp_Anniver1a and bmp_Anniver1b for its button and bmp_Anniver1 for its picture,
  // and so on up to kind 6 with number 7. Command ids and string ids must follow the same order,
  // as they are formed by adding the kind to a first id.
  for (int kind = 0; kind < 7; ++kind) {
    char up[32], down[32];
    std::snprintf(up, sizeof up, "bmp_Anniver%da", kind + 1);
    std::snprintf(down, sizeof down, "bmp_Anniver%db", kind + 1);
    g_view.bar->AddButtonBarItem(up, down, nullptr, kButtonRadio, kFirstAnniversaryIcon + kind,
                                 IDS_ANNIVERSARY_KIND_FIRST + kind);
    char small[32];
    std::snprintf(small, sizeof small, "bmp_Anniver%d", kind + 1);
    g_view.pictures[kind] = LoadBitmapPicture(GetModuleHandleA(nullptr), small);
  }
  g_view.bar->SetButtonBarFlushLeft();
  FillLists();
  NewItemState();
  ClampChildWindowSize(window);
  StartGlowButton(GetGlowButton(kSectionAnniversary), window, kGlowTimerId, kGlowDefaultPeriod);
  // Following starts last, when the lists, the bar and the pane exist, because
  // ShowAnniversaryChanges uses them.
  Follower().Follow({kSectionAnniversary}, ShowAnniversaryChanges);
}

// The follower is stopped before anything is freed, so that no store change refills the lists
// during teardown. g_view is cleared at the end because it would otherwise keep deleted handles
// and the freed bar, and its null window marks the section as closed.
void OnDestroy() {
  Follower().Stop();
  DeleteObject(g_view.listBrush);
  DeleteObject(g_view.yearFont);
  DeleteObject(g_view.linkFont);
  for (HBITMAP picture : g_view.pictures) DeleteObject(picture);
  StopGlowButton(GetGlowButton(kSectionAnniversary));
  delete g_view.bar;
  g_view = {};
}

// Returns 0 for a command dealt with here and 1 for an unknown one; the delete command returns
// whatever Delete() gives.
LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  // Asked before the section's own cases: when it returns true, the command is finished and none
  // of the cases below see it.
  if (RepostEditKey(window, id)) return 0;
  if (id >= IDC_ANNIVERSARY_LIST_FIRST && id < IDC_ANNIVERSARY_LIST_FIRST + 3) {
    if (code == LBN_SELCHANGE) LoadEntry(id - IDC_ANNIVERSARY_LIST_FIRST);
    return 0;
  }
  if (id >= kFirstAnniversaryIcon && id <= kLastAnniversaryIcon) {
    g_view.kind = id;
    g_view.bar->SelectButtonBarItem(id);
    // Choosing a kind counts as a change worth applying only when there is text, the same
    // condition that EN_CHANGE uses below.
    if (GetWindowTextLengthA(Item(IDC_ANNIVERSARY_TEXT)) > 0)
      EnableWindow(Item(IDC_ANNIVERSARY_APPLY), TRUE);
    return 0;
  }
  switch (id) {
    case IDC_ANNIVERSARY_TEXT:
      if (code == EN_CHANGE)
        EnableWindow(Item(IDC_ANNIVERSARY_APPLY),
                     GetWindowTextLengthA(Item(IDC_ANNIVERSARY_TEXT)) > 0);
      return 0;
    case IDC_ANNIVERSARY_APPLY:
      Apply();
      return 0;
    case IDC_ANNIVERSARY_RESET:
    case IDM_KEY_ESCAPE:
      NewItemState();
      return 0;
    case IDM_EDIT_NEW:
      OpenNewAnniversaryDialog(MonthForNewItem());
      return 0;
    case IDM_EDIT_EDIT:
      OpenAnniversaryDialog();
      return 0;
    case IDM_KEY_ENTER:
      if (ItemLoaded()) {
        // Posted, so the dialog opens after this command has returned. Enter with nothing loaded
        // just beeps.
        PostMessageA(window, WM_COMMAND, IDM_EDIT_EDIT, 0);
      } else {
        MessageBeep(0);
      }
      return 0;
    case IDM_CUT:
      Cut();
      return 0;
    case IDM_COPY:
      Copy();
      return 0;
    case IDM_PASTE:
      Paste();
      return 0;
    case IDM_FRAME_CUT_COPY:
      CopyEditText(Item(IDC_ANNIVERSARY_TEXT));
      return 0;
    case IDM_FRAME_PASTE:
      PasteIntoEdit(Item(IDC_ANNIVERSARY_TEXT));
      return 0;
    case IDC_ANNIVERSARY_DELETE:
      return Delete(lParam);
    case IDM_KEY_DELETE:
    case IDM_EDIT_DELETE:
      // Both ways of deleting end in the button's command, and lParam tells them apart: -1 for the
      // Delete key, 0 for the menu entry. OnCommand passes that value on to Delete().
      PostMessageA(window, WM_COMMAND, IDC_ANNIVERSARY_DELETE, id == IDM_KEY_DELETE ? -1 : 0);
      return 0;
    case IDC_ANNIVERSARY_DATE:
      PickPaneDate();
      return 0;
    case IDC_ANNIVERSARY_APPOINTMENT:
      CreateAppointment();
      return 0;
    case IDM_EDIT_SEARCH:
      PostMessageA(window, WM_COMMAND, IDM_SEARCH_KEY, 0);
      return 0;
    case IDM_SEARCH_KEY:
      InstalledHooks<SearchEntryHooks>().showSearchDialog(window, kSectionAnniversary);
      return 0;
    case IDM_VIEW_DATE_CHANGED:  // the side bar chose another quarter
      FillLists();
      NewItemState();
      InvalidateRect(window, &g_view.area, TRUE);
      return 0;
  }
  return 1;
}

// The shared section handler sees each message first, and what it claims never reaches the switch.
// Cases that break, such as WM_SIZE, go on to DefMDIChildProcA, which an MDI child needs in order
// to keep its maximised state and the frame's menu right.
LRESULT CALLBACK AnniversaryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The system menu's keys (SC_KEYMENU) reach the default processing like every other.
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionAnniversary, &result))
    return result;
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      break;
    case WM_SIZE:
      LayOutAnniversaryWindow(window);
      break;
    case WM_PAINT:
      PaintAnniversaryWindow(window);
      return 0;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 30;
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID == IDC_ANNIVERSARY_APPLY) {
        DrawGlowButton(GetGlowButton(kSectionAnniversary), item);
      } else if (item.CtlID == IDC_ANNIVERSARY_APPOINTMENT) {
        DrawAppointmentButton(item);
      } else {
        // Any control other than the two owner-drawn buttons is taken to be a month list, so a new
        // owner-drawn child needs its own branch above.
        DrawEntry(item);
      }
      return TRUE;
    }
    case WM_CTLCOLORLISTBOX:
      SetBkColor(reinterpret_cast<HDC>(wParam), kListBack);
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      // The system does not take over the returned brush, so one brush made in OnCreate serves
      // every request.
      return reinterpret_cast<LRESULT>(g_view.listBrush);
    case WM_TIMER:
      // The tool bar's Edit and Delete follow whether an anniversary is loaded.
      if (GetActiveSection() == kSectionAnniversary) {
        EnableRecordButtons(Shell().toolBar, ItemLoaded() ? kIconBarEnabled : kIconBarDisabled);
      }
      // The timer's id is not tested: any timer set on this window would also step the glow.
      StepGlowButton(GetGlowButton(kSectionAnniversary));
      return 0;
    case WM_RBUTTONUP:
      // The halves of lParam are signed: 0xFFFB means -5, not 65531, which matters for points left
      // of or above the client area.
      RememberMenuPoint(window,
                        {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      ShowContextMenu(false);
      return 0;
    case WM_LBUTTONDBLCLK: {
      const int month =
          MonthBandAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      // -1 stands for a point outside the month bands, where a double click does nothing.
      if (month != -1) OpenNewAnniversaryDialog(month);
      return 0;
    }
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void PrepareAnniversaryContextMenu(HMENU menu, int selection, int, int) {
  SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionAnniversary));
}
void UpdateAnniversaryMenuStates(HMENU menu, int selection, int, int) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionAnniversary));
}

}  // namespace

void GoToAnniversary(const AnniversaryRecord& record, int mode, bool reloadQuarter) {
  // Sent, not posted, so the section's window can already exist when g_view.window is tested on
  // the next line.
  if (mode == 1 && Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionAnniversary, 0);
  if (!g_view.window) return;
  if (reloadQuarter) {
    // Only the month part moves: the shown year stays, whatever year the record carries.
    AnniversaryPeriod.firstMonth = FirstMonthOfQuarter(record.month);
    FillLists();
    InvalidateRect(g_view.window, &g_view.area, TRUE);
  }
  // The lists hold the quarter's months in order, so August gives (8 - 1) % 3 = 1, the second
  // list. Focus stays where it is when the entry is not listed.
  if (SelectListedEntry(record)) SetFocus(g_view.lists[(record.month - 1) % 3]);
}

void GoToAnniversaryAt(std::int32_t recordPosition, int mode, int) {
  AnniversaryRecord record;
  // A short or failed read ends the call before any window is touched. The position is then set
  // from the argument, not taken from the bytes read.
  if (ReadItemRecord(&record, recordPosition, sizeof record) != sizeof record) return;
  record.position = recordPosition;
  GoToAnniversary(record, mode, true);
}

// Uses the cursor's position at the time of the call. A drop outside the three list frames, or on
// the month the entry already has, changes nothing.
void DropAnniversaryOnMonth(int kind) {
  if (kind != 2 || !g_view.window || !ItemLoaded()) return;
  if (RefusedWhileLinking(g_view.window)) return;
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(g_view.window, &point);
  for (int i = 0; i < 3; ++i) {
    RECT frame = ListFrame(i);
    if (!PtInRect(&frame, point)) continue;
    const int month = FirstMonth() + i;
    if (month == g_view.item.month) return;
    // A day the month does not have becomes its last day in the shown year.
    const int days = GetDaysInMonth(ShownYear(), month);
    g_view.month = month;
    // The 31st dropped on a 30-day month becomes the 30th, while the 15th stays the 15th.
    g_view.day = g_view.item.day > days ? days : g_view.item.day;
    // The move is stored silently and then sounds as a drop.
    const int sound = ReadSound();
    WriteSound(0);
    EnableWindow(Item(IDC_ANNIVERSARY_APPLY), TRUE);
    Apply();
    // The setting is put back before the drop sound is requested, since it would otherwise still
    // be 0 at that point.
    WriteSound(sound);
    PlayEventSound(16);
    return;
  }
}

void UpdateAnniversaryMenu(int flag) {
  if (flag == 1)
    UpdateMenuStates(kSectionAnniversary, ItemLoaded() ? kSelectionItem : kSelectionNone, 0, 0);
}

// The extern is needed because a const object at namespace scope is otherwise private to its
// source file. CS_DBLCLKS among the styles lets the window receive the double clicks that open the
// dialog for a new entry.
extern const SectionDescriptor kAnniversarySection = {
    .code = kSectionAnniversary,
    .viewMenuText = "&Anniversary",
    .viewMenuPlace = 6,
    .windowClass = "AnniverClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
    .windowProc = AnniversaryWndProc,
    .acceleratorTable = "ACC_ANNIVER",
    .windowTitleId = IDS_TITLE_ANNIVERSARY,
    .captionTitleId = IDS_CAPTION_ANNIVERSARY,
    .red = 216,
    .green = 0,
    .blue = 0,
    .captionPicture = "pal_6.bmp",
    .editMenu = IDR_ANNIVERSARY_MENU,
    .prepareContextMenu = PrepareAnniversaryContextMenu,
    .updateMenuStates = UpdateAnniversaryMenuStates,
    .initMenuPopup = UpdateAnniversaryMenu,
    .showStored =
        [](const void* record) {
          // The pointer must refer to an AnniversaryRecord. Mode 2 does not open the section, so
          // nothing happens while its window is closed.
          GoToAnniversary(*static_cast<const AnniversaryRecord*>(record), 2, true);
        },
    .goToSearchHit = [](const SectionSearchHit& hit) { GoToAnniversaryAt(hit.number, 2, 1); },
    .writePrintData = WriteAnniversaryPrintFile,
    .writeExportFile = [](ExchangeOptions* options) { return ExportAnniversaryFile(*options); },
};
