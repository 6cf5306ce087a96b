// The Notes window's commands: the menus' and keys', the list's, the editor's and the dialogs'.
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

namespace {

// Reads back the selection that the side bar's index has just made and goes to that note; with
// none selected the window stays as it is.
void GoToSelectedAfterIndex() {
  NoteRecord note;
  if (SelectedNote(&note) == 1) GoToNote(note, 2);
}

// The menus' and keys' commands, passed on as the window's own: true when it was one.
bool RouteMenuCommand(HWND window, int id) {
  // Commands are posted rather than called, so each one comes back through OnCommand as a message
  // of its own. Enter takes two rounds: it becomes IDM_EDIT_EDIT, which becomes
  // IDC_NOTE_EDIT_TEXT.
  switch (id) {
    case IDM_EDIT_NEW:
      // A refusal still counts as handled, so no later handler sees the command.
      if (!RefusedWhileLinking(g_view.window)) PostMessageA(window, WM_COMMAND, IDC_NOTE_NEW, 0);
      return true;
    case IDM_EDIT_EDIT:
      if (!RefusedWhileLinking(g_view.window))
        PostMessageA(window, WM_COMMAND, IDC_NOTE_EDIT_TEXT, 0);
      return true;
    case IDM_KEY_ENTER:
      PostMessageA(window, WM_COMMAND, IDM_EDIT_EDIT, 0);
      return true;
    case IDM_EDIT_DELETE:
    case IDM_KEY_DELETE:
      // The lParam of 0 matters: DeleteSelected skips its question only when lParam is
      // IDC_NOTE_DELETE, so a delete from the menu or the keyboard is confirmed first.
      PostMessageA(window, WM_COMMAND, IDC_NOTE_DELETE, 0);
      return true;
    case IDM_EDIT_SEARCH:
      PostMessageA(window, WM_COMMAND, IDM_SEARCH_KEY, 0);
      return true;
    case IDM_EDIT_NOTES_FOLDER:
      PostMessageA(window, WM_COMMAND, IDC_NOTE_EDIT_FOLDER, 0);
      return true;
    case IDM_EDIT_DELETE_ALL_TEXTS:
      PostMessageA(window, WM_COMMAND, IDC_NOTE_DELETE_FOLDER, 0);
      return true;
  }
  return false;
}

// The list's commands: the side bar's index, the scroll bar, Escape, the search, the links.
bool HandleListCommand(HWND window, int id, LPARAM lParam) {
  switch (id) {
    case IDM_KEY_ESCAPE:
      // With the selection gone the editor stands for a new note, and the next Apply inserts
      // instead of replacing.
      TheNoteResultView().ClearNoteSelection();
      RepaintList();
      ShowNewNoteState();
      return true;
    case IDM_EDIT_LINKS: {
      NoteRecord note;
      // A note without links opens no dialog, yet the command is still handled.
      if (TheNoteResultView().GetSelectedNote(&note) == 1 && note.linkField != -1) {
        ShowItemLinksDialog(window, kSectionNotes, note.id, note.recordPosition);
      }
      return true;
    }
    case IDM_SEARCH_KEY:
      InstalledHooks<SearchEntryHooks>().showSearchDialog(window, kSectionNotes);
      return true;
    case IDM_NOTES_MONTH_FILTER:
      // Two 16-bit values travel in one lParam: 0x00020005 passes 5 and then 2.
      TheNoteResultView().SelectNoteByDate(LOWORD(lParam), HIWORD(lParam));
      GoToSelectedAfterIndex();
      return true;
    case IDM_NOTES_COLOR_FILTER:
      // Only the low byte carries the colour, as it does the letter below.
      TheNoteResultView().SelectNoteByColour(static_cast<int>(lParam & 0xFF));
      GoToSelectedAfterIndex();
      return true;
    case IDM_NOTES_LETTER_FILTER:
      TheNoteResultView().SelectNoteByLetter(static_cast<char>(lParam & 0xFF));
      GoToSelectedAfterIndex();
      return true;
    case IDC_NOTE_SCROLL:
      // The scroll bar sends the new first row in lParam; the list is repainted from there.
      NotesResultList().top = static_cast<std::int32_t>(lParam);
      RepaintList();
      return true;
  }
  return false;
}

void PickEditorDate(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  char weekday[32];
  // The picker writes straight into the editor's date in g_view, which Apply later stores. Its
  // place is taken from the window's screen rectangle: a right edge of 900 and a top of 200 give
  // 800 and 210.
  if (PickDate(window, &g_view.year, &g_view.month, &g_view.day, weekday, rect.right - 100,
               rect.top + 10))
    SetEditorDate(g_view.year, g_view.month, g_view.day);
  if (HasText(IDC_NOTE_TEXT)) EnableApply(true);
}

// A cancelled or failed import returns before anything in the editor changes. An imported text
// gets a title if there is none, but an empty file leaves Apply disabled.
void ImportIntoEditor(HWND window) {
  if (!ImportNoteText(window, Item(IDC_NOTE_TEXT))) return;
  if (!HasText(IDC_NOTE_TITLE)) SetWindowTextA(Item(IDC_NOTE_TITLE), "Untitled");
  EnableApply(HasText(IDC_NOTE_TITLE) && HasText(IDC_NOTE_TEXT));
  SetFocus(Item(IDC_NOTE_TEXT));
}

// The editor's controls and buttons.
bool HandleEditorCommand(HWND window, int id, int code) {
  switch (id) {
    case IDC_NOTE_TITLE:
      if (code == EN_CHANGE) EnableApply(HasText(IDC_NOTE_TITLE) && HasText(IDC_NOTE_TEXT));
      return true;
    case IDC_NOTE_TEXT:
      if (code == EN_CHANGE) {
        // The text alone decides here, because an empty title is filled in on the next line.
        // Setting that title sends EN_CHANGE to the title's case, which then checks both boxes.
        EnableApply(HasText(IDC_NOTE_TEXT));
        if (!HasText(IDC_NOTE_TITLE)) SetWindowTextA(Item(IDC_NOTE_TITLE), "Untitled");
      }
      return true;
    case IDC_NOTE_SORT:
      if (code == CBN_SELCHANGE) ChangeSort();
      return true;
    case IDC_NOTE_APPLY:
      Apply();
      return true;
    case IDC_NOTE_PRINT:
      PrintNoteText(window, Item(IDC_NOTE_TEXT));
      return true;
    case IDC_NOTE_EXPORT:
      ExportNoteText(window, Item(IDC_NOTE_TEXT));
      return true;
    case IDC_NOTE_IMPORT:
      ImportIntoEditor(window);
      return true;
    case IDC_NOTE_DATE:
      PickEditorDate(window);
      return true;
    case IDC_NOTE_COLOUR:
      if (code == CBN_SELCHANGE) {
        // Kept only in g_view until Apply copies it into the note.
        g_view.colour = static_cast<int>(SendMessageA(Item(IDC_NOTE_COLOUR), CB_GETCURSEL, 0, 0));
        if (HasText(IDC_NOTE_TEXT)) EnableApply(true);
      }
      return true;
  }
  return false;
}

// The commands that open a dialog or delete: a note's, a folder's.
bool HandleNoteCommand(HWND window, int id, LPARAM lParam, LRESULT* result) {
  // Commands with no outcome of their own leave result at 0. The delete reports 1 or 0 through it,
  // and Cut relies on that answer to its SendMessage: it copies the note to the clipboard only
  // when the answer is not 0.
  switch (id) {
    case IDC_NOTE_NEW:
      ShowNoteDialog(window, nullptr, nullptr, -1);
      return true;
    case IDC_NOTE_EDIT_TEXT: {
      NoteRecord note;
      if (SelectedNote(&note) != 1) {
        MessageBeep(0);
        return true;
      }
      // The vector returned by StoredText is a temporary that lives until this call ends, so its
      // data stays valid while the dialog copies it.
      ShowNoteDialog(window, &note, StoredText(note).data(), -1);
      return true;
    }
    case IDC_NOTE_DELETE:
      *result = DeleteSelected(lParam);
      return true;
    case IDC_NOTE_EDIT_FOLDER:
      EditFolder();
      return true;
    case IDC_NOTE_DELETE_FOLDER:
      // Here lParam only chooses the basket's animation; the question is asked whatever its value.
      DeleteAllInFolder(lParam);
      return true;
  }
  return false;
}

}  // namespace

// Offers the command to one handler after another until one takes it. A handled command returns 0,
// except a successful delete, which returns 1; an unknown command returns 1 as well, so that value
// alone does not tell the two apart.
LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  // These two run before the window's own commands, so a command they take never reaches the
  // handlers below.
  if (HandleNoteClipboardCommand(window, id) || RepostEditKey(window, id)) return 0;
  LRESULT result = 0;
  // The chain stops at the first handler that returns true, so an id listed in two handlers would
  // only reach the earlier one. The result is read after the chain, when the delete may have set
  // it.
  if (RouteMenuCommand(window, id) || HandleListCommand(window, id, lParam) ||
      HandleNoteCommand(window, id, lParam, &result) || HandleEditorCommand(window, id, code))
    return result;
  return 1;
}

}  // namespace notes_view
