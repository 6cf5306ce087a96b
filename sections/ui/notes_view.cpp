// The Notes window's state and the small steps of its editor, list and folders.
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

// The one state of the Notes window, shared by its layout, painting, mouse and editor code, so
// there can be only one such window at a time.
NotesView g_view;

HWND Item(int id) {
  return GetDlgItem(g_view.window, id);
}

// The area of the rows: 10 pixels inside the list, and 31 on the right for the 21 of the scroll
// bar plus 10. A list from 150 to 520 gives rows from 160 to 489. Drawing, hit testing and
// selecting must all use this area to agree on where a row is.
RowRect RowArea() {
  return {g_view.list.left + 10, g_view.list.top + 10, g_view.list.right - 31, g_view.list.bottom};
}

FolderRect PaneRect() {
  return {g_view.pane.left, g_view.pane.top, g_view.pane.right, g_view.pane.bottom};
}

// Spaces count as text too.
bool HasText(int id) {
  return GetWindowTextLengthA(Item(id)) > 0;
}

// g_view owns both brushes, and the old ones are deleted here, so a handle taken earlier must not
// be kept. This repaints nothing; the callers follow it with RepaintEditorFrame.
void SetEditorColours(COLORREF paper, COLORREF shade) {
  if (g_view.paperBrush) DeleteObject(g_view.paperBrush);
  if (g_view.shadeBrush) DeleteObject(g_view.shadeBrush);
  g_view.paper = paper;
  g_view.shade = shade;
  g_view.paperBrush = CreateSolidBrush(paper);
  g_view.shadeBrush = CreateSolidBrush(shade);
}

COLORREF FolderShade() {
  return GetCurrentNoteFolderShade();
}

void SetEditorDate(int year, int month, int day) {
  // If any part is -1, or GetDayIndex does not accept the date, all three are replaced by today's.
  // ShowNewNoteState relies on this by passing -1 for each.
  if (year == -1 || month == -1 || day == -1 || GetDayIndex(year, month, day) == -1)
    GetToday(&year, &month, &day);
  g_view.year = year;
  g_view.month = month;
  g_view.day = day;
  char text[32];
  FormatShortDate(text, sizeof text, day, month, year);
  SetWindowTextA(Item(IDC_NOTE_DATE), text);
}

void RepaintEditorFrame() {
  // Covers the bands PaintEditorFrame fills. The title and the text are windows of their own and
  // need their own repaint to take on new colours.
  RECT frame = {g_view.text.left - 5, g_view.title.top - 1, g_view.text.right + 6,
                g_view.text.bottom + 5};
  InvalidateRect(g_view.window, &frame, FALSE);
  InvalidateRect(Item(IDC_NOTE_TITLE), nullptr, TRUE);
  InvalidateRect(Item(IDC_NOTE_TEXT), nullptr, TRUE);
}

void EnableApply(bool on) {
  EnableWindow(Item(IDC_NOTE_APPLY), on);
}

void ShowNewNoteState() {
  SetWindowTextA(Item(IDC_NOTE_TITLE), "");
  SetWindowTextA(Item(IDC_NOTE_TEXT), "");
  SetEditorColours(GetCurrentNoteFolderColour(), FolderShade());
  // Comes after the texts are set, because filling the title sends a change notice to the window
  // at once; Apply ends up off whatever that notice led to.
  EnableApply(false);
  g_view.colour = 0;
  // Selecting an entry by message sends no selection notice, so g_view.colour is set by hand as
  // well.
  SendMessageA(Item(IDC_NOTE_COLOUR), CB_SETCURSEL, 0, 0);
  SetEditorDate(-1, -1, -1);
  RepaintEditorFrame();
}

// The note's whole stored text (empty when it cannot be read).
std::vector<char> StoredText(const NoteRecord& note) {
  NoteStore& store = TheNoteStore();
  const std::int32_t length = store.ReadNoteTextLength(note);
  // One byte more than the length, so the text stays terminated: a length of 5 gives 6 bytes, of
  // which at most 5 are to be read into. A length of zero or less gives an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  if (length > 0) store.ReadNoteText(note, text.data(), length);
  return text;
}

// Does for a stored note what ShowNewNoteState does for a blank one. It does not select the note
// in the list; the callers do that before.
void ShowNoteInEditor(const NoteRecord& note) {
  SetWindowTextA(Item(IDC_NOTE_TITLE), note.title);
  SetWindowTextA(Item(IDC_NOTE_TEXT), StoredText(note).data());
  SetEditorColours(GetNoteColor(note.colour), GetNoteShadeColor(note.colour));
  EnableApply(false);
  g_view.colour = note.colour;
  SendMessageA(Item(IDC_NOTE_COLOUR), CB_SETCURSEL, static_cast<WPARAM>(note.colour), 0);
  SetEditorDate(note.year, note.month, note.day);
  RepaintEditorFrame();
}

void RepaintList() {
  // No erasing is needed, as PaintNotesWindow fills the panel white before the rows.
  InvalidateRect(g_view.window, &g_view.list, FALSE);
  // The scroll bar follows the list's length and top row.
  if (g_view.scrollBar.window) {
    const ResultList& list = NotesResultList();
    // The range ends at the last row's index: 25 notes give 0 to 24, and an empty list gives 0.
    SetScrollBarRange(&g_view.scrollBar, list.count > 0 ? list.count - 1 : 0, false);
    SetScrollBarPosition(&g_view.scrollBar, list.top, true);
  }
}

void RepaintFolders() {
  RECT strip = {g_view.list.left - 1, 2, g_view.list.right - 2, 22};
  InvalidateRect(g_view.window, &strip, FALSE);
  RECT pane = g_view.pane;
  // The margin takes in what is drawn just outside the pane, and the background is erased so that
  // no old tab outline remains.
  InflateRect(&pane, 5, 5);
  InvalidateRect(g_view.window, &pane, TRUE);
}

// The result is 1 when a note is selected and was copied to note; callers test for exactly that
// value.
int SelectedNote(NoteRecord* note) {
  return TheNoteResultView().GetSelectedNote(note);
}

void TellSidebarIndex() {
  const int kind = TheNoteStore().SortKind();
  // Any order other than by title or date leads to the colour page.
  const LPARAM page = kind == kNoteSortTitle  ? kSectionNotes
                      : kind == kNoteSortDate ? kPageNotesMonth
                                              : kPageNotesColor;
  if (Shell().sideBar) SendMessageA(Shell().sideBar, WM_COMMAND, IDM_SIDE_BAR_SWITCH, page);
}

// Brings a note into view, changing the folder if needed. Returns 1 when it is shown, 0 when there
// is no window or the note is not in the list, and -1 when it was selected but could not be
// fetched.
int ShowNote(const NoteRecord& note, bool reload) {
  if (!g_view.window) return 0;
  NoteStore& store = TheNoteStore();
  if (note.folder == store.CurrentFolder()) {
    // reload counts only here, for a note in the folder already open; a note from another folder
    // takes the branch below.
    if (reload) store.LoadNoteFolder();
  } else {
    store.SelectNoteFolder(note.folder);
    MarkCurrentNoteFolder(note.folder, nullptr);
  }
  NoteResultView& view = TheNoteResultView();
  // The folder may have changed by now, so the list and the folders are repainted even though the
  // note was not found. The editor keeps its contents.
  if (!view.SelectNoteById(RowArea(), note.id)) {
    RepaintList();
    RepaintFolders();
    return 0;
  }
  NoteRecord shown;
  if (view.GetSelectedNote(&shown) != 1) return -1;
  // Shows the record fetched from the list, not the caller's, which may be older than a reload.
  ShowNoteInEditor(shown);
  RepaintList();
  RepaintFolders();
  return 1;
}

}  // namespace notes_view
