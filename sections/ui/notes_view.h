// What the files of the Notes window (sections/ui/notes_*.cpp) share: the window's state and the
// steps of its editor, list and folder pane. notes_window.cpp holds the window procedure and the
// entry points of notes_window.h; the others paint it, lay it out, store from it and take its
// mouse, keys and commands.
#pragma once

#include <windows.h>

#include <vector>

#include "sections/note_folder_tree.h"
#include "sections/note_group_marker.h"
#include "shell/common/ui/custom_scroll_bar.h"
#include "store/sections/note_record.h"
#include "store/sections/row_rect.h"

namespace notes_view {

constexpr int kTextLimit = 29999;
constexpr int kTitleLimit = kNoteTitleLength;

struct NotesView {
  HWND window = nullptr;
  HFONT notesFont = nullptr;
  RECT pane{}, list{}, title{}, text{};
  int colour = 0;
  int year = 0, month = 0, day = 0;
  COLORREF paper = 0, shade = 0;
  HBRUSH paperBrush = nullptr, shadeBrush = nullptr;
  NoteGroupMarker marker;
  int dragFolder = -1;  // the folder under a dragged note
  bool startScroll = false;
  bool startPending = false;  // the start timer is set and has not fired yet
  CustomScrollBar scrollBar = {};
  HCURSOR cursor = nullptr;  // the hand over a row's link mark, else the arrow
};

extern NotesView g_view;

// The window's state: a control, the list's row area, the folder pane.
HWND Item(int id);
RowRect RowArea();
FolderRect PaneRect();
bool HasText(int id);

// The editor: its colours and date, the empty state of a new note, a stored note shown.
void SetEditorColours(COLORREF paper, COLORREF shade);
COLORREF FolderShade();
void SetEditorDate(int year, int month, int day);
void RepaintEditorFrame();
void EnableApply(bool on);
void ShowNewNoteState();
// The note's whole stored text (empty when it cannot be read).
std::vector<char> StoredText(const NoteRecord& note);
void ShowNoteInEditor(const NoteRecord& note);

// The list and the folders.
void RepaintList();
void RepaintFolders();
int SelectedNote(NoteRecord* note);
// The side bar shows the index of the list's sort: letters, months or colours.
void TellSidebarIndex();
// Selects the note in its folder (reload: the folder is loaded again first) and shows it in
// the editor: 1, 0 when it is not in the list, -1 when the selection cannot be read.
int ShowNote(const NoteRecord& note, bool reload);

// Painting and layout (notes_paint.cpp, notes_layout.cpp).
void PaintNotesWindow(HWND window);
void LayOutNotesWindow(HWND window);
void CreateNotesControls(HWND window);

// Storing from the editor, deleting, sorting (notes_editing.cpp).
void Apply();
int DeleteSelected(LPARAM lParam);
void DeleteAllInFolder(LPARAM lParam);
void ChangeSort();

// The mouse and keys (notes_mouse.cpp). forMenu: the context menu's selection, which starts no
// drag.
int FolderAtCursor();
void EditFolder();
bool FolderClick(int x, int y, bool doubleClick);
void ListClick(int x, int y, bool doubleClick, bool forMenu = false);
void OnMouseMove(int x, int y);
void ShowContextMenu(HWND window, int x, int y);
void OnKey(WPARAM key);

// The window's WM_COMMAND (notes_commands.cpp): 0 when handled, 1 to pass it on.
LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace notes_view
