/*
 * Runs the Notes window from creation to destruction and gives the rest of the program its ways
 * into it. NotesWndProc first offers a message to the handler shared by the sections, then passes
 * painting, layout, mouse, keys and commands to the notes_view steps. These steps share g_view,
 * which OnCreate fills and OnDestroy resets; a null g_view.window there means that no window is
 * open. Opening has two stages, OnCreate and a timed start step, which GoToNote suppresses when it
 * opens the section for a certain note. Changes in the store come back through the follower and
 * show the folder again.
 */
#include "sections/ui/notes_window.h"

#include <commctrl.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "links/bin_delete.h"
#include "links/folder_notes_delete.h"
#include "links/recycle_bin.h"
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
#include "sections/ui/notes_view.h"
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
#include "store/sections/note_exchange.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_global.h"

using namespace notes_view;

namespace {

// WM_TIMER takes any other id as a step of the glow button, so this one must differ from
// kGlowTimerId.
constexpr UINT_PTR kStartTimer = 200;

// The window's start-up step, a moment after it opened: the list scrolled to the side bar's month
// and the editor empty. What the user (or a jump to a note) did before it ran wins: a note picked
// or text typed into the empty editor stays as it is.
void StartTimer() {
  // A window timer repeats until it is killed; left alone it would come back every 50 ms and empty
  // the editor again.
  KillTimer(g_view.window, kStartTimer);
  g_view.startPending = false;
  NoteRecord picked;
  // OnCreate turns Apply off, so finding it on here is the sign that text was typed in the
  // meantime.
  if (SelectedNote(&picked) == 1 || IsWindowEnabled(Item(IDC_NOTE_APPLY))) return;
  NoteResultView& view = TheNoteResultView();
  if (TheNoteStore().SortKind() == kNoteSortDate) {
    int year = 0, month = 0;
    InstalledHooks<SidebarCalendarHooks>().getSidebarMonthYear(&year, &month);
    // The selection made here is a means to scroll: the first note found for the month is selected
    // once more by id, this time with the row area, and the selection is cleared again below.
    view.SelectNoteByDate(year, month);
    NoteRecord note;
    if (SelectedNote(&note) == 1) view.SelectNoteById(RowArea(), note.id);
  }
  view.ClearNoteSelection();
  ShowNewNoteState();
  RepaintList();
  SetFocus(g_view.window);
}

// Stored notes changed (here, in a dialog, an import or a sync): the folder is loaded again and
// the selected note shown again as it is now while it is still in the folder.
void ShowNoteChanges(const StoreChange&) {
  // A change can make the selected note leave the folder. ShowNote then answers 0 (or -1 when the
  // selection cannot be read), and the fallback shows the folder with nothing selected and an
  // empty editor.
  if (!g_view.window) return;
  NoteRecord selected;
  if (SelectedNote(&selected) == 1 && ShowNote(selected, true) == 1) return;
  ReloadNotesView();
}

// Built on first use and kept for the whole run, so one follower serves each opening of the
// window: OnCreate starts it and OnDestroy stops it.
StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

// The two results are written only when the answer is true; without a window or a selected note
// they keep what the caller put there.
bool AnswerSelectedNote(std::int32_t* id, std::int32_t* position) {
  NoteRecord note;
  if (!g_view.window || SelectedNote(&note) != 1) return false;
  *id = note.id;
  *position = note.recordPosition;
  return true;
}

// The order matters: EnableApply, SetEditorColours and SetEditorDate take no window handle, so
// g_view.window is set first and the controls are made before these run.
void OnCreate(HWND window) {
  g_view.window = window;
  TheNoteStore().LoadNoteFolder();
  g_view.notesFont = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, OUT_STRING_PRECIS,
                                 CLIP_STROKE_PRECIS, DRAFT_QUALITY, 22, "MS Sans Serif");
  CreateNotesControls(window);
  ClampChildWindowSize(window);
  LoadNoteFolders();
  EnableApply(false);
  SetEditorColours(GetCurrentNoteFolderColour(), FolderShade());
  SetEditorDate(-1, -1, -1);
  StartGlowButton(GetGlowButton(kSectionNotes), window, kGlowTimerId, kGlowDefaultPeriod);
  // GoToNote sets startScroll when it is about to show a note itself, and the start step is then
  // left out. If SetTimer fails, startPending stays false, so NotesWindowStarting does not wait
  // for a step that will not come.
  if (!g_view.startScroll) g_view.startPending = SetTimer(window, kStartTimer, 50, nullptr) != 0;
  TheNoteResultView().FillNoteResultList();
  // A note picked when the window was last open is not picked in a new one.
  if (g_view.startPending) TheNoteResultView().ClearNoteSelection();
  Follower().Follow({kSectionNotes}, ShowNoteChanges);
}

void OnDestroy() {
  // Stopped before anything is freed, so that a store change cannot call ShowNoteChanges on a
  // window that is half taken down.
  Follower().Stop();
  DeleteObject(g_view.notesFont);
  if (g_view.paperBrush) DeleteObject(g_view.paperBrush);
  if (g_view.shadeBrush) DeleteObject(g_view.shadeBrush);
  SaveNoteFolders();
  StopGlowButton(GetGlowButton(kSectionNotes));
  // Back to the defaults: the null window turns the entry points off, the freed handles are
  // forgotten, and a cleared startScroll lets the next opening run its start step.
  g_view = {};
}

LRESULT CALLBACK NotesWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Done ahead of the shared handler, because that may take WM_SETFOCUS and end the procedure
  // here.
  if (message == WM_SETFOCUS) TellSidebarIndex();
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionNotes, &result))
    return result;
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      break;
    // Leaves the switch instead of returning, since DefMDIChildProc has to see WM_SIZE to manage a
    // maximised MDI child.
    case WM_SIZE:
      LayOutNotesWindow(window);
      break;
    case WM_PAINT:
      PaintNotesWindow(window);
      return 0;
    case WM_SETCURSOR:
      // Outside the client area the default procedure sets the cursor, which gives the sizing
      // arrows on the borders.
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(g_view.cursor ? g_view.cursor : LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      // The halves are read as signed numbers because a captured mouse can be left of or above the
      // window: 0xFFFB is -5, not 65531.
      OnMouseMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_DRAWITEM:
      DrawGlowButton(GetGlowButton(kSectionNotes),
                     *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
    case WM_KEYDOWN:
      OnKey(wParam);
      return 0;
    case WM_TIMER:
      if (wParam == kStartTimer) {
        StartTimer();
      } else {
        // The tool bar's Edit and Delete follow whether a note is selected.
        if (GetActiveSection() == kSectionNotes) {
          NoteRecord note;
          // The tool bar belongs to the frame and serves the other sections too, so its buttons
          // are touched only while Notes is the active section.
          EnableRecordButtons(Shell().toolBar,
                              SelectedNote(&note) == 1 ? kIconBarEnabled : kIconBarDisabled);
        }
        StepGlowButton(GetGlowButton(kSectionNotes));
      }
      return 0;
    // Both messages are needed: an edit control that is disabled or read-only asks for its colours
    // with WM_CTLCOLORSTATIC.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      const bool isText = reinterpret_cast<HWND>(lParam) == Item(IDC_NOTE_TEXT);
      const bool isTitle = reinterpret_cast<HWND>(lParam) == Item(IDC_NOTE_TITLE);
      if (!isText && !isTitle) break;
      NoteRecord note;
      // The title is black for a selected note and white otherwise; the text is black in both
      // cases.
      SetTextColor(dc, isText || SelectedNote(&note) == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
      SetBkColor(dc, isText ? g_view.paper : g_view.shade);
      // The background colour fills behind the letters and the brush fills the rest, so both come
      // from the same pair. The brush stays g_view's; Windows does not free it.
      return reinterpret_cast<LRESULT>(isText ? g_view.paperBrush : g_view.shadeBrush);
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
      const bool doubleClick = message == WM_LBUTTONDBLCLK;
      // The folder pane has the first say; a click it does not take goes to the list.
      if (!FolderClick(x, y, doubleClick)) ListClick(x, y, doubleClick);
      return 0;
    }
    case WM_RBUTTONUP:
      ShowContextMenu(window, static_cast<short>(LOWORD(lParam)),
                      static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_MOUSEWHEEL: {
      // The wheel goes by the sign of its delta: away from the user scrolls up.
      NoteResultView& view = TheNoteResultView();
      // One step for each message, whatever the size of the delta: 120 and 360 both scroll by one.
      // The list is repainted only if it really moved.
      const int moved = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? view.ScrollNoteResultsUp(1)
                                                           : view.ScrollNoteResultsDown(1);
      if (moved) RepaintList();
      return 0;
    }
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

}  // namespace

// SendMessage returns after the frame has dealt with the command, so a window opened by it exists
// before ShowNote runs. Any mode but 1 leaves the active section as it is.
void SelectNote(const NoteRecord& note, int mode) {
  if (mode == 1 && Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionNotes, 0);
  ShowNote(note, true);
}

int GoToNote(const NoteRecord& note, int mode) {
  if (mode == 1) {
    // Set before the command is sent, because OnCreate runs inside that call and reads it to
    // decide on the start timer.
    g_view.startScroll = true;
    const LRESULT opened =
        Shell().frame ? SendMessageA(Shell().frame, WM_COMMAND, kSectionNotes, 0) : 0;
    // Still no window: the frame's own answer is handed back, or 0 when there is no frame.
    if (!g_view.window) return static_cast<int>(opened);
  }
  // Unlike SelectNote, this looks for the note in the folder as it is loaded now, without loading
  // it again first.
  return ShowNote(note, false);
}

void GoToNoteAt(std::int32_t recordPosition, int switchTo) {
  NoteRecord note;
  // A short read means that no whole note could be had from this position, and the view is left as
  // it was.
  if (ReadItemRecord(&note, recordPosition, sizeof note) != sizeof note) return;
  note.recordPosition = recordPosition;
  GoToNote(note, switchTo == 1 ? 1 : 2);
}

void ReloadNotesView() {
  if (!g_view.window) return;
  // A null name and the current index mark the same folder again; SetCurrentNoteFolder then does
  // the loading, the repainting and the emptying of the editor.
  TheNoteResultView().ClearNoteSelection();
  SetCurrentNoteFolder(g_view.window, nullptr, GetCurrentNoteFolder());
}

bool NotesWindowStarting() {
  return g_view.window && g_view.startPending;
}

void UpdateNotesMenu(int flag) {
  if (flag != 1) return;
  NoteRecord note;
  const bool selected = g_view.window && SelectedNote(&note) == 1;
  // A linkField of -1 stands for a note without links. The test of selected comes first because
  // the note is not filled in without a selection.
  UpdateMenuStates(kSectionNotes, selected ? kSelectionItem : kSelectionNone,
                   selected && note.linkField != -1 ? 1 : 0, 0);
}

// More than a repaint of one row: the folder is loaded again, and the note becomes the selected
// one and is shown in the editor.
void RefreshNoteLinkMark(const NoteRecord& note) {
  SelectNote(note, 2);
}

int SetCurrentNoteFolder(HWND window, const char* name, int index) {
  const int marked = MarkCurrentNoteFolder(index, name);
  // The folder is marked even without a window, so the choice can be made beforehand. The index is
  // read back below because the caller may have given a name and -1.
  if (!window || !g_view.window) return marked;
  TheNoteStore().SelectNoteFolder(GetCurrentNoteFolder());
  TheNoteResultView().ClearNoteSelection();
  RepaintList();
  RepaintFolders();
  ShowNewNoteState();
  return marked;
}

void DropNoteOnFolder(int kind) {
  if (!g_view.window) return;
  const int folder = FolderAtCursor();
  if (kind == 1) {
    // Tracking calls come in a stream while the mouse moves; the pane is repainted only when the
    // folder under the cursor changes.
    if (folder != g_view.dragFolder) {
      g_view.dragFolder = folder;
      RepaintFolders();
    }
    return;
  }
  g_view.dragFolder = -1;
  NoteRecord old;
  // A drop beside the folders, on the folder already shown or without a selected note moves
  // nothing and just takes the highlight away.
  if (folder < 0 || folder == TheNoteStore().CurrentFolder() || SelectedNote(&old) != 1) {
    RepaintFolders();
    return;
  }
  NoteStore& store = TheNoteStore();
  const std::int32_t length = store.ReadNoteTextLength(old);
  // One byte more than the text, for the NUL: length 5 gives 6 bytes, 0 gives 1. A negative length
  // counts as 0 here, so the cast cannot turn it into a huge size; the test below then gives up.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  // Text that cannot be read in full ends the move before the store is touched, so no note is
  // stored with part of its text.
  if (length < 0 || (length > 0 && store.ReadNoteText(old, text.data(), length) != length)) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  // The moved note is stored in the new folder before the old one goes; it keeps its id.
  NoteRecord moved = old;
  moved.folder = static_cast<std::uint8_t>(folder);
  SetSyncStampState(&moved.stamp, kStampEdited);
  std::int32_t restored = -1;
  if (store.ReplaceNote(old, &moved, text.data(), length, &restored) != 1) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  // Links need following up only for a note that has some and whose record now lies at another
  // position.
  if (moved.linkField != -1 && moved.recordPosition != old.recordPosition)
    MoveItemLinks(kSectionNotes, moved.id, moved.recordPosition);
  // The record carries its new folder, so the view changes to that folder with the note selected.
  SelectNote(moved, 2);
  PlayEventSound(16);
}

namespace {

// Selected in the notes view when that is open, without switching to it.
void NoteRestored(std::int32_t, std::int32_t position) {
  NoteRecord note{};
  // The id is not used; the position alone finds the note. If the read falls short, the folder is
  // loaded again so that the restored note can still appear in the list.
  if (ReadItemRecord(&note, position, sizeof note) == sizeof note) {
    note.recordPosition = position;
    SelectNote(note, 2);
  } else {
    ReloadNotesView();
  }
}

}  // namespace

// Without extern a const object at namespace scope would be local to this file. The callbacks
// differ in mode: goToRecord and goToSearchHit pass 1 and open the section, while linksChanged,
// restored and showStored pass 2 and leave the active section alone. The void pointers must point
// to whole NoteRecords.
extern const SectionDescriptor kNotesSection = {
    .code = kSectionNotes,
    .viewMenuText = "&Notes",
    .viewMenuPlace = 5,
    .windowClass = "NotesClass",
    .classStyle = CS_SAVEBITS | CS_DBLCLKS,
    .windowProc = NotesWndProc,
    .acceleratorTable = "ACC_NOTES",
    .windowTitleId = IDS_TITLE_NOTES,
    .captionTitleId = IDS_CAPTION_NOTES,
    .red = 89,
    .green = 96,
    .blue = 167,
    .captionPicture = "pal_5.bmp",
    .editMenu = IDR_NOTES_MENU,
    .prepareContextMenu = PrepareNotesContextMenu,
    .updateMenuStates = UpdateNotesMenuStates,
    .initMenuPopup = UpdateNotesMenu,
    .goToRecord = [](std::int32_t, std::int32_t position) { GoToNoteAt(position, 1); },
    .linksChanged =
        [](const void* record) { RefreshNoteLinkMark(*static_cast<const NoteRecord*>(record)); },
    .restored = NoteRestored,
    .selectedRecord = AnswerSelectedNote,
    .showStored =
        [](const void* record) { SelectNote(*static_cast<const NoteRecord*>(record), 2); },
    .goToSearchHit = [](const SectionSearchHit& hit) { GoToNoteAt(hit.number, 1); },
    .writeExportFile = [](ExchangeOptions* options) { return ExportNoteFile(*options); },
};
