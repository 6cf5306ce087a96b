// The Notes window's controls and where they go.
#include "sections/ui/notes_view.h"

#include <commctrl.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "links/bin_delete.h"
#include "links/folder_notes_delete.h"
#include "links/recycle_bin.h"
#include "links/ui/link_commands.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "sections/note_folder_tree.h"
#include "sections/note_group_marker.h"
#include "sections/note_result_list.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/note_clipboard.h"
#include "sections/ui/note_files.h"
#include "sections/ui/note_folder_dialog.h"
#include "sections/ui/notes_ids.h"
#include "sections/ui/notes_menus.h"
#include "sections/ui/notes_window.h"
#include "shell/common/color_math.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/result_tables.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/custom_scroll_bar.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/icon_bar.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/sidebar_page_codes.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_global.h"

namespace notes_view {

// Works out the pane, list, title and text rectangles from the client area and keeps them in
// g_view, where painting, hit testing and the repaint helpers read them. The controls are then
// moved to match. Both g_view.window and the controls must exist first, as Item looks the children
// up through that window.
void LayOutNotesWindow(HWND window) {
  RECT c;
  GetClientRect(window, &c);
  g_view.pane = {c.left + 5, 3, c.left + 145, c.bottom - 5};
  // The list takes the client width divided by 2.7, cut to whole pixels. For a client 1000 wide
  // that is 370, so the list runs from 150 to 520, the title from 529 to 850 and the text from 529
  // to 990.
  g_view.list = {c.left + 150, 50, c.left + 150 + static_cast<int>(c.right / 2.7), c.bottom - 10};
  g_view.title = {g_view.list.right + 9, 3, c.right - 150, 20};
  // In a narrow window the title's right edge falls left of its start. At 400 wide the list ends
  // at 298, so the title would run from 307 to 250, and its right edge is put at 337 instead.
  if (g_view.title.right - g_view.title.left < 30) g_view.title.right = g_view.title.left + 30;
  // The text ends 29 pixels above the list's bottom to leave room for the button row, which starts
  // 7 below the text and is 20 high, so it ends 2 pixels above the list's bottom.
  g_view.text = {g_view.list.right + 9, g_view.title.bottom + 6, c.right - 10,
                 g_view.list.bottom - 29};
  const RECT& t = g_view.text;
  const RECT& h = g_view.title;
  const RECT& l = g_view.list;
  MoveWindow(Item(IDC_NOTE_TITLE), h.left, h.top + 3, h.right - h.left, h.bottom - h.top - 2, 1);
  MoveWindow(Item(IDC_NOTE_TEXT), t.left, t.top, t.right - t.left, t.bottom - t.top, TRUE);
  // A drop-down combo box's height includes its dropped list, so the 1000 here and the 144 for the
  // colours bound the open list, not the closed box.
  MoveWindow(Item(IDC_NOTE_SORT), l.left - 1, l.top - 25, l.right - l.left + 1, 1000, TRUE);
  MoveWindow(Item(IDC_NOTE_COLOUR), t.right - 120, t.top - 26, 55, 144, TRUE);
  MoveWindow(Item(IDC_NOTE_DATE), t.right - 60, t.top - 26, 67, 18, TRUE);
  // The bar covers the list's last 21 pixels. PaintNotesWindow narrows the white panel by the same
  // 21, and RowArea keeps the rows clear of it.
  MoveWindow(g_view.scrollBar.window, l.right - 21, l.top, 21, l.bottom - l.top - 1, TRUE);
  const int x0 = t.left - 5, y = t.bottom + 7;
  // Four equal buttons with gaps of 3. With the text from 529 to 990, x0 is 524 and w is 474 / 4 -
  // 3 = 115, so the buttons start at 524, 642, 760 and 878.
  const int w = (t.right - x0 + 8) / 4 - 3;
  const int buttons[] = {IDC_NOTE_PRINT, IDC_NOTE_IMPORT, IDC_NOTE_EXPORT, IDC_NOTE_APPLY};
  for (int i = 0; i < 4; ++i) MoveWindow(Item(buttons[i]), x0 + i * (w + 3), y, w, 20, TRUE);
  // The strip, folder pane and editor frame are painted by the window itself, so moving the
  // children alone would leave them at their old places.
  InvalidateRect(window, nullptr, TRUE);
}

namespace {

// The list's scroll bar (COLORREF values: dark outline, light face, blue glyph ...).
constexpr ColorValue kScrollColors[7] = {3289650,  15856113, 13998483, 16777215,
                                         13355979, 11366763, 16777215};

// Creates the child with no size, as LayOutNotesWindow places it later. It stays hidden unless
// style holds WS_VISIBLE. For a child window the menu argument carries the control id.
HWND MakeControl(HWND parent, const char* cls, const char* text, DWORD style, int id, HFONT font,
                 DWORD exStyle = 0) {
  HWND control = CreateWindowExA(exStyle, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

}  // namespace

// Runs before LayOutNotesWindow. The shell's fonts and g_view.notesFont must be ready, because
// each control is given its font as it is made.
void CreateNotesControls(HWND window) {
  const ShellFonts& f = Shell().fonts;
  const char* const hidden[] = {"&New",       "&Change",     "&Delete",   "Change te&xt",
                                "New Folder", "Edit Folder", "Del Folder"};
  // The ids are counted up from IDC_NOTE_NEW, so the order of the captions has to follow the ids:
  // the fourth, "Change te&xt", gets 1003, IDC_NOTE_EDIT_TEXT. These buttons are not shown and get
  // no place in the layout.
  for (int i = 0; i < 7; ++i) MakeControl(window, "BUTTON", hidden[i], 0, 1000 + i, f.sans11);
  HWND title =
      MakeControl(window, "EDIT", "", WS_VISIBLE | ES_AUTOHSCROLL, IDC_NOTE_TITLE, f.sans11Bold);
  SendMessageA(title, EM_LIMITTEXT, kTitleLimit, 0);
  HWND sort = MakeControl(window, "COMBOBOX", "", WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                          IDC_NOTE_SORT, f.sans11);
  for (const char* text : {"Sort by Title", "Sort by Date", "Sort by Color"})
    SendMessageA(sort, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  const int kind = ReadNotesSort();
  // The entries keep the order in which they were added. Kind 1 picks the title, 2 the date, and
  // any other stored value the colour.
  SendMessageA(sort, CB_SETCURSEL, kind == 1 ? 0 : kind == 2 ? 1 : 2, 0);
  MakeControl(window, "BUTTON", "Apply", WS_VISIBLE | BS_OWNERDRAW, IDC_NOTE_APPLY, f.sans11Bold);
  MakeControl(window, "BUTTON", "Print", WS_VISIBLE, IDC_NOTE_PRINT, f.sans11Bold);
  MakeControl(window, "BUTTON", "Export", WS_VISIBLE, IDC_NOTE_EXPORT, f.sans11Bold);
  MakeControl(window, "BUTTON", "Import", WS_VISIBLE, IDC_NOTE_IMPORT, f.sans11Bold);
  // Starts without a caption; SetEditorDate writes the date on it.
  MakeControl(window, "BUTTON", "", WS_VISIBLE, IDC_NOTE_DATE, f.small9Bold);
  HWND colour =
      MakeControl(window, "COMBOBOX", "", WS_VISIBLE | CBS_DROPDOWNLIST, IDC_NOTE_COLOUR, f.small9);
  // The position in this list is the note's colour number: ShowNoteInEditor selects the entry by
  // note.colour, so the order must not change.
  for (const char* text : {"Yellow", "Green", "Pink", "Blue", "White"})
    SendMessageA(colour, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  SendMessageA(colour, CB_SETCURSEL, 0, 0);
  HWND text = MakeControl(window, "EDIT", "",
                          WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                          IDC_NOTE_TEXT, g_view.notesFont);
  SendMessageA(text, EM_LIMITTEXT, kTextLimit, 0);
  CreateCustomScrollBar(&g_view.scrollBar, IDC_NOTE_SCROLL, window, kScrollColors[0],
                        kScrollColors[1], kScrollColors[2], kScrollColors[3], kScrollColors[4],
                        kScrollColors[5], kScrollColors[6]);
}

}  // namespace notes_view
