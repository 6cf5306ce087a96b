// What the Notes window stores: the editor's note, a delete into the bin, a folder emptied,
// the list's sort.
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

// Stores the editor's content. The list's selection decides how: a selected note is replaced,
// otherwise a new one goes into the current folder. An empty text stores nothing, and on a failed
// write the function returns before the display changes.
void Apply() {
  if (RefusedWhileLinking(g_view.window)) return;
  const int length = GetWindowTextLengthA(Item(IDC_NOTE_TEXT));
  if (length <= 0) return;
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  // Stored with its NUL, as every other writer of notes stores them (the bin needs it).
  const int got = GetWindowTextA(Item(IDC_NOTE_TEXT), text.data(), length + 1) + 1;
  NoteRecord note{};
  NoteRecord old{};
  const bool editing = SelectedNote(&old) == 1;
  // Starting from the stored record keeps the fields the editor does not set, such as the id and
  // the link field.
  if (editing) note = old;
  char title[kTitleLimit + 1] = "";
  GetWindowTextA(Item(IDC_NOTE_TITLE), title, sizeof title);
  // Clears the old title completely, so a shorter new one leaves no remains in the fixed field.
  std::memset(note.title, 0, sizeof note.title);
  CopyFixedText(note.title, title[0] ? title : "Untitled");
  note.colour = static_cast<std::int8_t>(g_view.colour);
  note.year = g_view.year;
  note.month = g_view.month;
  note.day = g_view.day;
  NoteStore& store = TheNoteStore();
  if (editing) {
    // The new version is stored before the old one goes: a failure keeps the old note.
    SetSyncStampState(&note.stamp, kStampEdited);
    std::int32_t restored = -1;
    if (store.ReplaceNote(old, &note, text.data(), got, &restored) != 1) {
      MessageBeep(MB_ICONHAND);
      return;
    }
    // Links refer to the note by id and record position, so they follow it when the replacement
    // landed elsewhere.
    if (note.linkField != -1 && note.recordPosition != old.recordPosition)
      MoveItemLinks(kSectionNotes, note.id, note.recordPosition);
  } else {
    // -1 marks a note without links; the zeroed record would otherwise hold 0, which other code
    // here takes for a link.
    note.linkField = -1;
    InitSyncStamp(&note.stamp);
    if (store.InsertNote(&note, text.data(), got, GetCurrentNoteFolder(), false) != 1) {
      MessageBeep(MB_ICONHAND);
      return;
    }
  }
  // Uses the record after the store has worked on it, so the note is shown at its new position.
  ShowNote(note, true);
  PlayEventSound(1);
}

// An lParam of IDC_NOTE_DELETE means no question and an animated basket; any other value asks
// first. Cut sends -1 and is therefore confirmed. Returns 1 only when the note is gone.
int DeleteSelected(LPARAM lParam) {
  NoteRecord note;
  if (SelectedNote(&note) != 1) {
    MessageBeep(0);
    return 0;
  }
  if (RefusedWhileLinking(g_view.window)) {
    if (lParam == IDC_NOTE_DELETE) InstalledHooks<RecordDragHooks>().animateBasketLid(2);
    return 0;
  }
  if (lParam != IDC_NOTE_DELETE && !AskYesNoById(g_view.window, IDS_DELETE_NOTE)) return 0;
  NoteResultView& view = TheNoteResultView();
  // Taken before the delete, while the note still has its row.
  const int index = view.GetSelectedNoteIndex();
  // The bin copy, the note and its links go as one piece of work: a crash in the middle is
  // settled at the next open. A delete that fails takes the copy back.
  const BinDeleteItem item{kSectionNotes, note.id, note.recordPosition, &note, sizeof note};
  int deleted = DeleteIntoBin(item, [&] { return TheNoteStore().DeleteNote(note, true); });
  if (deleted == kBinCopyFailed || deleted == kBinDeleteRefused) {
    // As ever when the bin cannot take the copy: the user is told and the note goes without it.
    ShowInfoById(g_view.window, IDS_BIN_WRITE_FAILED);
    // This path bypasses DeleteIntoBin, so the links that would have gone with the note are
    // removed here, and only once the delete has succeeded.
    deleted = TheNoteStore().DeleteNote(note, true);
    if (deleted == 1 && note.linkField != -1)
      RemoveItemLinks(kSectionNotes, note.id, note.recordPosition);
  }
  if (deleted != 1) {
    // Any result but 1 ends here with the selection kept and 0 returned, so Cut leaves the
    // clipboard alone.
    ShowInfoById(g_view.window, IDS_CANNOT_WRITE_FILE);
    return 0;
  }
  view.SelectNoteByIndex(RowArea(), index + 1);
  // Without a selection the editor returns to a new note, so Apply cannot try to replace the
  // deleted one.
  view.ClearNoteSelection();
  // The stamp comes from the local copy, which outlives the stored record.
  LogDeletedSyncRecord(kSectionNotes, note.stamp);
  PlayEventSound(2);
  if (lParam == IDC_NOTE_DELETE) InstalledHooks<RecordDragHooks>().animateBasketDrop();
  RepaintList();
  ShowNewNoteState();
  return 1;
}

void DeleteAllInFolder(LPARAM lParam) {
  // The linking check comes first, so no question is asked when the delete would be refused
  // anyway. Unlike the single delete, this one asks for every lParam.
  if (RefusedWhileLinking(g_view.window) || !AskYesNoById(g_view.window, IDS_DELETE_ALL_NOTES)) {
    if (lParam == IDC_NOTE_DELETE_FOLDER) InstalledHooks<RecordDragHooks>().animateBasketLid(2);
    return;
  }
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  DeleteFolderNotes(TheNoteStore());
  SetCursor(old);
  // The folder number stays the same; it is set again after its notes were deleted.
  SetCurrentNoteFolder(g_view.window, nullptr, GetCurrentNoteFolder());
  if (lParam == IDC_NOTE_DELETE_FOLDER) InstalledHooks<RecordDragHooks>().animateBasketLid(2);
  PlayEventSound(2);
  InstalledHooks<RecordDragHooks>().animateBasketDrop();
}

void ChangeSort() {
  // Sort kinds count from 1 and list entries from 0, so the first entry gives kind 1.
  const int kind = static_cast<int>(SendMessageA(Item(IDC_NOTE_SORT), CB_GETCURSEL, 0, 0)) + 1;
  NoteStore& store = TheNoteStore();
  // Choosing the current sort again changes nothing, so the selection and the editor's content
  // stay.
  if (kind != store.SortKind()) {
    WriteNotesSort(kind);
    store.SortNoteList(kind);
    ShowNewNoteState();
    RepaintList();
    // Takes the focus off the combo box, so the next arrow key does not change the sort again.
    SetFocus(g_view.window);
  }
  // Runs even when the sort stayed the same.
  TellSidebarIndex();
}

}  // namespace notes_view
