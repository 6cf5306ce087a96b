// The Notes window's mouse and keys: the folder pane, the list, the context menu.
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

// Takes the cursor's present position, for callers with no mouse message at hand. The result is
// negative when no folder is there.
int FolderAtCursor() {
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(g_view.window, &point);
  return HitFolderAt(PaneRect(), kNoteFolderCount, point.x, point.y);
}

// The selection is cleared before the editor is reset, because PaintEditorFrame takes its shade
// from a selected note and only without one from the folder. Any dialog result but 1 changes
// nothing.
void EditFolder() {
  if (ShowEditFolderDialog(g_view.window) != 1) return;
  TheNoteResultView().ClearNoteSelection();
  RepaintList();
  ShowNewNoteState();
  RepaintFolders();
  PlayEventSound(1);
}

// The folder pane's click; true when it hit a folder.
bool FolderClick(int x, int y, bool doubleClick) {
  const int hit = HitFolderAt(PaneRect(), kNoteFolderCount, x, y);
  if (hit < 0) return false;
  // Clicking the current folder does not switch again, so the note selection is left as it is.
  if (hit != GetCurrentNoteFolder()) SetCurrentNoteFolder(g_view.window, nullptr, hit);
  RepaintFolders();
  if (doubleClick) {
    // Posted rather than sent, so the command runs only after this click has been handled.
    PostMessageA(g_view.window, WM_COMMAND, IDC_NOTE_EDIT_FOLDER, 0);
  } else {
    // Folders are dragged under kSectionNotes and notes, in ListClick, under kSectionNotes + 1,
    // which keeps the two kinds of drag apart.
    InstalledHooks<RecordDragHooks>().beginRecordDrag(g_view.window, kSectionNotes);
  }
  SetFocus(g_view.window);
  return true;
}

namespace {

// Whether the point (the window's client coordinates) lies in a child's rectangle grown by
// margin pixels.
bool InChildRect(int id, POINT point, int margin) {
  RECT rect;
  if (!GetWindowRect(Item(id), &rect)) return false;
  // Null stands for the screen; the two points are the rectangle's corners, converted together.
  MapWindowPoints(nullptr, g_view.window, reinterpret_cast<POINT*>(&rect), 2);
  InflateRect(&rect, margin, margin);
  return PtInRect(&rect, point) != 0;
}

}  // namespace

// Handles a click at client coordinates. ShowContextMenu passes forMenu, which selects the note
// and shows it but starts no link, drag or links dialog.
void ListClick(int x, int y, bool doubleClick, bool forMenu) {
  NoteResultView& view = TheNoteResultView();
  NoteRecord note;
  // The whole list is repainted below, so the selection needs no painter of its own.
  const int hit = view.SelectNoteAtPoint(&note, RowArea(), x, y, nullptr, false);
  SetFocus(g_view.window);
  if (hit == kNoteHitNothing) {
    POINT point = {x, y};
    // The band is the top 45 pixels as far as the list's right edge, which takes in the folder
    // strip. A click there drops the selection just as one on the list's empty part does.
    RECT band = {0, 0, g_view.list.right, 45};
    // The 5 pixel margin takes in the coloured frame that PaintEditorFrame draws around the text.
    if (doubleClick &&
        (InChildRect(IDC_NOTE_TITLE, point, 0) || InChildRect(IDC_NOTE_TEXT, point, 5))) {
      PostMessageA(g_view.window, WM_COMMAND, IDC_NOTE_EDIT_TEXT, 0);
      return;
    }
    // A double click that hit no note starts a new one wherever it landed; a single click outside
    // the list and the band keeps the selection.
    if (doubleClick || PtInRect(&g_view.list, point) || PtInRect(&band, point)) {
      view.ClearNoteSelection();
      RepaintList();
      ShowNewNoteState();
      if (doubleClick) PostMessageA(g_view.window, WM_COMMAND, IDC_NOTE_NEW, 0);
    }
    return;
  }
  RepaintList();
  ShowNoteInEditor(note);
  // While a link is being made, a plain click hands the note over as the link's other end and must
  // not go on to start a drag or open the links dialog.
  if (!forMenu && !doubleClick && Shell().linking) {
    LinkItemClicked(kSectionNotes, note.id, note.recordPosition);
    return;
  }
  if (doubleClick) PostMessageA(g_view.window, WM_COMMAND, IDC_NOTE_EDIT_TEXT, 0);
  if (!doubleClick && !forMenu && hit == kNoteHitRow && !Shell().linking) {
    InstalledHooks<RecordDragHooks>().beginRecordDrag(g_view.window, kSectionNotes + 1);
  }
  if (!doubleClick && !forMenu && hit == kNoteHitLinkMark) {
    // OnMouseMove has left the hand in g_view.cursor over the mark, so the arrow is put back
    // before the dialog opens.
    g_view.cursor = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(g_view.cursor);
    ShowItemLinksDialog(g_view.window, kSectionNotes, note.id, note.recordPosition);
  }
}

// The list takes the focus from anything but an edit box; the hand shows over a link mark.
void OnMouseMove(int x, int y) {
  const POINT point = {x, y};
  // The buffer starts empty, so when no window has the focus the comparison fails and the list
  // takes it. Longer class names are cut to 7 characters, enough for the 4 compared.
  char className[8] = {};
  GetClassNameA(GetFocus(), className, sizeof className);
  if (PtInRect(&g_view.list, point) && _strnicmp(className, "edit", 4) != 0) {
    SetFocus(g_view.window);
  }
  NoteRecord note;
  const bool onMark = TheNoteResultView().SelectNoteAtPoint(&note, RowArea(), x, y, nullptr,
                                                            true) == kNoteHitLinkMark;
  HCURSOR hand = Shell().fonts.handCursor;
  // Only stores the cursor; without a hand cursor the arrow serves for link marks too.
  g_view.cursor = onMark && hand ? hand : LoadCursorA(nullptr, IDC_ARROW);
}

// The context menu: on a folder that folder becomes the current one and only the folder entries
// are offered; elsewhere the note under the point is selected (or none).
void ShowContextMenu(HWND window, int x, int y) {
  // The button press may have begun a drag, which must not run on while the menu is open. It is
  // ended again after the menu closes.
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
  const int folder = HitFolderAt(PaneRect(), kNoteFolderCount, x, y);
  const bool onFolder = folder >= 0;
  if (onFolder) {
    if (folder != GetCurrentNoteFolder()) SetCurrentNoteFolder(window, nullptr, folder);
    RepaintFolders();
  } else {
    ListClick(x, y, false, true);
  }
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  NoteRecord note;
  // Read after the click was handled, so it reflects the new selection. A right click on the
  // current folder leaves a selected note selected, and the menu then gets both that note and the
  // folder flag. A linkField of -1 gives link state 0.
  const bool selected = SelectedNote(&note) == 1;
  ShowNoteMenu(window, selected ? kSelectionItem : kSelectionNone,
               selected && note.linkField != -1 ? 1 : 0, onFolder);
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
}

// Only the up and down arrows act, moving the selection by one note; other keys return without a
// repaint.
void OnKey(WPARAM key) {
  NoteResultView& view = TheNoteResultView();
  if (key == VK_DOWN) {
    view.SelectNextNoteResult(1, RowArea());
  } else if (key == VK_UP) {
    view.SelectPreviousNoteResult(1);
  } else {
    return;
  }
  NoteRecord note;
  // With nothing selected, as in an empty list, the editor keeps what it shows.
  if (SelectedNote(&note) == 1) ShowNoteInEditor(note);
  RepaintList();
}

}  // namespace notes_view
