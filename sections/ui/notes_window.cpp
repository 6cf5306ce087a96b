#include "sections/ui/notes_window.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/item_dialogs.h"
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
#include "sections/ui/note_clipboard.h"
#include "sections/ui/note_files.h"
#include "sections/ui/note_folder_dialog.h"
#include "sections/ui/notes_ids.h"
#include "sections/ui/notes_menus.h"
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

namespace {

constexpr int kTextLimit = 29999;
constexpr int kTitleLimit = kNoteTitleLength;
constexpr UINT_PTR kStartTimer = 200;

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

// The list's scroll bar (COLORREF values: dark outline, light face, blue glyph ...).
constexpr ColorValue kScrollColors[7] = {3289650,  15856113, 13998483, 16777215,
                                         13355979, 11366763, 16777215};
NotesView g_view;

HWND Item(int id) {
  return GetDlgItem(g_view.window, id);
}

RowRect RowArea() {
  return {g_view.list.left + 10, g_view.list.top + 10, g_view.list.right - 31, g_view.list.bottom};
}

FolderRect PaneRect() {
  return {g_view.pane.left, g_view.pane.top, g_view.pane.right, g_view.pane.bottom};
}

bool HasText(int id) {
  return GetWindowTextLengthA(Item(id)) > 0;
}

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
  EnableApply(false);
  g_view.colour = 0;
  SendMessageA(Item(IDC_NOTE_COLOUR), CB_SETCURSEL, 0, 0);
  SetEditorDate(-1, -1, -1);
  RepaintEditorFrame();
}

// The note's whole stored text (empty when it cannot be read).
std::vector<char> StoredText(const NoteRecord& note) {
  NoteStore& store = TheNoteStore();
  const std::int32_t length = store.ReadNoteTextLength(note);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  if (length > 0) store.ReadNoteText(note, text.data(), length);
  return text;
}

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
  InvalidateRect(g_view.window, &g_view.list, FALSE);
  // The scroll bar follows the list's length and top row.
  if (g_view.scrollBar.window) {
    const ResultList& list = NotesResultList();
    SetScrollBarRange(&g_view.scrollBar, list.count > 0 ? list.count - 1 : 0, false);
    SetScrollBarPosition(&g_view.scrollBar, list.top, true);
  }
}

void RepaintFolders() {
  RECT strip = {g_view.list.left - 1, 2, g_view.list.right - 2, 22};
  InvalidateRect(g_view.window, &strip, FALSE);
  RECT pane = g_view.pane;
  InflateRect(&pane, 5, 5);
  InvalidateRect(g_view.window, &pane, TRUE);
}

int SelectedNote(NoteRecord* note) {
  return TheNoteResultView().GetSelectedNote(note);
}

void TellSidebarIndex() {
  const int kind = TheNoteStore().SortKind();
  const LPARAM page = kind == kNoteSortTitle  ? kSectionNotes
                      : kind == kNoteSortDate ? kPageNotesMonth
                                              : kPageNotesColor;
  if (Shell().sideBar) SendMessageA(Shell().sideBar, WM_COMMAND, IDM_SIDE_BAR_SWITCH, page);
}

// ---- painting

void DrawNoteRow(HDC dc, const RowRect& r, const NoteRecord& note, int state) {
  RECT rect = {r.left, r.top, r.right, r.bottom};
  if (state == kNoteRowUnselected) {
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    FrameRect(dc, &rect, white);
  }
  HDC memory = CreateCompatibleDC(dc);
  if (HBITMAP icon = static_cast<HBITMAP>(
          LoadImageA(GetModuleHandleA(nullptr), "BMP_NOTES1", IMAGE_BITMAP, 0, 0, 0))) {
    ReplaceBitmapColor(icon, RGB(255, 0, 255), DarkenColor(GetNoteColor(note.colour), 5));
    DrawBitmap(dc, icon, r.left, r.top);
    DeleteObject(icon);
  }
  DeleteDC(memory);
  SetBkMode(dc, TRANSPARENT);
  const ShellFonts& fonts = Shell().fonts;
  HGDIOBJ old = SelectObject(dc, fonts.sans11);
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT line = {r.left + 20, r.top, r.right - 15, r.top + metrics.tmHeight};
  DrawTextA(dc, note.title, -1, &line, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  char date[40], dated[48];
  FormatDottedDate(date, sizeof date, note.day, note.month, note.year);
  std::snprintf(dated, sizeof dated, "Date: %s", date);
  SelectObject(dc, fonts.small9);
  SetTextColor(dc, RGB(0, 0, 255));
  OffsetRect(&line, 0, metrics.tmHeight);
  line.bottom = r.bottom;
  DrawTextA(dc, dated, -1, &line, DT_SINGLELINE | DT_NOPREFIX);
  char key[32];
  if (state != kNoteRowSelected &&
      NextNoteGroupMarker(&g_view.marker, TheNoteStore().SortKind(), note.title, note.month,
                          note.year, note.colour, key, sizeof key)) {
    SelectObject(dc, fonts.small9Bold);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT keyRect = {r.left, r.top + 1, r.right - 15, r.bottom};
    DrawTextA(dc, key, -1, &keyRect, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
    DrawColorLine(dc, r.left, r.top, r.right - 15, r.top, RGB(255, 210, 210));
  }
  SelectObject(dc, old);
  DrawLinkIcon(dc, r.right - 12, r.top + 1, note.linkField);
  if (state == kNoteRowSelected) {
    RECT frame = {r.left, r.top - 1, r.right - 1, r.bottom - 1};
    DrawPatternFrame(dc, frame, kDefaultColor);
  }
}

void PaintFolderPane(HDC dc) {
  const FolderRect pane = PaneRect();
  const FolderTreeFrame frame = FolderTreeFrameOf(pane, kNoteFolderCount);
  HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
  HGDIOBJ oldBrush = SelectObject(dc, shadow);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  POINT stand[3];
  for (int i = 0; i < 3; ++i) stand[i] = {frame.stand[i].x, frame.stand[i].y};
  Polygon(dc, stand, 3);
  DrawColorLine(dc, frame.trunkTop.x, frame.trunkTop.y, frame.trunkBottom.x, frame.trunkBottom.y,
                GetSysColor(COLOR_BTNSHADOW));
  DrawColorLine(dc, frame.trunkTop.x + 1, frame.trunkTop.y, frame.trunkBottom.x + 1,
                frame.trunkBottom.y, GetSysColor(COLOR_BTNSHADOW));
  HPEN white = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
  HPEN black = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  const int current = GetCurrentNoteFolder();
  SetBkMode(dc, TRANSPARENT);
  int k = 0;
  ForEachNoteFolder([&](int index, const NoteFolder& folder) {
    const FolderShape shape = FolderShapeAt(pane, k++);
    POINT corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {shape.corners[i].x, shape.corners[i].y};
    HBRUSH fill = CreateSolidBrush(GetNoteFolderColor(folder.colour));
    SelectObject(dc, fill);
    SelectObject(dc, white);
    Polygon(dc, corners, 4);
    const bool marked = index == current || index == g_view.dragFolder;
    if (marked) {
      SelectObject(dc, black);
      SelectObject(dc, GetStockObject(NULL_BRUSH));
      Polygon(dc, corners, 4);
    }
    SelectObject(dc, shadow);
    DeleteObject(fill);
    SelectObject(dc, marked ? Shell().fonts.small9Bold : Shell().fonts.small9);
    SetTextColor(dc, marked ? RGB(0, 0, 0) : GetNoteFolderLightColor(folder.colour));
    RECT name = {shape.nameRect.left, shape.nameRect.top, shape.nameRect.right,
                 shape.nameRect.bottom};
    DrawTextA(dc, folder.name, -1, &name,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (shape.anchoredLeft ? DT_LEFT : DT_RIGHT));
  });
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(white);
  DeleteObject(black);
}

void PaintFolderStrip(HDC dc) {
  RECT strip = {g_view.list.left - 1, 2, g_view.list.right - 2, 22};
  if (HBITMAP band = LoadDibResource(dc, "DIBITMAP", "notes_strip.bmp")) {
    StretchBitmap(dc, band, strip);
    DeleteObject(band);
  }
  DrawSunkenFrame(dc, strip, RGB(0, 0, 0), RGB(0, 0, 0));
  const int middle = (strip.top + strip.bottom) / 2;
  RECT square = {strip.left + 5, middle - 5, strip.left + 15, middle + 5};
  HBRUSH colour = CreateSolidBrush(GetCurrentNoteFolderColour());
  FillRect(dc, &square, colour);
  DeleteObject(colour);
  FrameRect(dc, &square, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  char format[32], name[kNoteFolderNameSize + 1] = "", title[64];
  LoadStringA(GetModuleHandleA(nullptr), IDS_NOTE_FOLDER_TITLE, format, sizeof format);
  GetCurrentNoteFolderName(name);
  std::snprintf(title, sizeof title, format, name);
  RECT text = {strip.left + 20, strip.top, strip.right, strip.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11Bold);
  DrawTextA(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, old);
}

void PaintEditorFrame(HDC dc) {
  NoteRecord note;
  const COLORREF shade = SelectedNote(&note) == 1 ? GetNoteShadeColor(note.colour) : FolderShade();
  HBRUSH brush = CreateSolidBrush(shade);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  const RECT& t = g_view.text;
  const RECT& h = g_view.title;
  RoundRect(dc, t.left - 5, h.top - 1, h.right + 5, h.bottom + 6, 5, 5);
  const RECT bands[] = {{t.left, t.top - 5, t.right + 6, t.top},
                        {h.left - 5, h.top + 5, t.left, t.bottom + 5},
                        {t.right, t.top - 5, t.right + 6, t.bottom + 5},
                        {t.left - 5, t.bottom, t.right + 6, t.bottom + 5}};
  for (const RECT& band : bands) FillRect(dc, &band, brush);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  PaintFolderStrip(dc);
  RECT edge = g_view.list;
  edge.left -= 1;
  edge.top -= 1;
  DrawSunkenEdge(dc, edge);
  RECT panel = g_view.list;
  panel.right -= 21;
  DrawWhitePanel(window, dc, panel);
  g_view.marker = {};
  const RowRect area = RowArea();
  HRGN clip = CreateRectRgn(panel.left + 1, panel.top + 1, panel.right - 1, panel.bottom - 1);
  SelectClipRgn(dc, clip);
  TheNoteResultView().DrawNotePage(
      area, [dc](const RowRect& r, const NoteRecord& n, int s) { DrawNoteRow(dc, r, n, s); },
      [dc](const RowRect& r, const NoteRecord& n, int s) { DrawNoteRow(dc, r, n, s); });
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  PaintFolderPane(dc);
  PaintEditorFrame(dc);
  EndPaint(window, &paint);
}

// ---- layout and creation

void Layout(HWND window) {
  RECT c;
  GetClientRect(window, &c);
  g_view.pane = {c.left + 5, 3, c.left + 145, c.bottom - 5};
  g_view.list = {c.left + 150, 50, c.left + 150 + static_cast<int>(c.right / 2.7), c.bottom - 10};
  g_view.title = {g_view.list.right + 9, 3, c.right - 150, 20};
  if (g_view.title.right - g_view.title.left < 30) g_view.title.right = g_view.title.left + 30;
  g_view.text = {g_view.list.right + 9, g_view.title.bottom + 6, c.right - 10,
                 g_view.list.bottom - 29};
  const RECT& t = g_view.text;
  const RECT& h = g_view.title;
  const RECT& l = g_view.list;
  MoveWindow(Item(IDC_NOTE_TITLE), h.left, h.top + 3, h.right - h.left, h.bottom - h.top - 2, 1);
  MoveWindow(Item(IDC_NOTE_TEXT), t.left, t.top, t.right - t.left, t.bottom - t.top, TRUE);
  MoveWindow(Item(IDC_NOTE_SORT), l.left - 1, l.top - 25, l.right - l.left + 1, 1000, TRUE);
  MoveWindow(Item(IDC_NOTE_COLOUR), t.right - 120, t.top - 26, 55, 144, TRUE);
  MoveWindow(Item(IDC_NOTE_DATE), t.right - 60, t.top - 26, 67, 18, TRUE);
  MoveWindow(g_view.scrollBar.window, l.right - 21, l.top, 21, l.bottom - l.top - 1, TRUE);
  const int x0 = t.left - 5, y = t.bottom + 7;
  const int w = (t.right - x0 + 8) / 4 - 3;
  const int buttons[] = {IDC_NOTE_PRINT, IDC_NOTE_IMPORT, IDC_NOTE_EXPORT, IDC_NOTE_APPLY};
  for (int i = 0; i < 4; ++i) MoveWindow(Item(buttons[i]), x0 + i * (w + 3), y, w, 20, TRUE);
  InvalidateRect(window, nullptr, TRUE);
}

HWND MakeControl(HWND parent, const char* cls, const char* text, DWORD style, int id, HFONT font,
                 DWORD exStyle = 0) {
  HWND control = CreateWindowExA(exStyle, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void CreateControls(HWND window) {
  const ShellFonts& f = Shell().fonts;
  const char* const hidden[] = {"&New",       "&Change",     "&Delete",   "Change te&xt",
                                "New Folder", "Edit Folder", "Del Folder"};
  for (int i = 0; i < 7; ++i) MakeControl(window, "BUTTON", hidden[i], 0, 1000 + i, f.sans11);
  HWND title =
      MakeControl(window, "EDIT", "", WS_VISIBLE | ES_AUTOHSCROLL, IDC_NOTE_TITLE, f.sans11Bold);
  SendMessageA(title, EM_LIMITTEXT, kTitleLimit, 0);
  HWND sort = MakeControl(window, "COMBOBOX", "", WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                          IDC_NOTE_SORT, f.sans11);
  for (const char* text : {"Sort by Title", "Sort by Date", "Sort by Color"})
    SendMessageA(sort, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  const int kind = ReadNotesSort();
  SendMessageA(sort, CB_SETCURSEL, kind == 1 ? 0 : kind == 2 ? 1 : 2, 0);
  MakeControl(window, "BUTTON", "Apply", WS_VISIBLE | BS_OWNERDRAW, IDC_NOTE_APPLY, f.sans11Bold);
  MakeControl(window, "BUTTON", "Print", WS_VISIBLE, IDC_NOTE_PRINT, f.sans11Bold);
  MakeControl(window, "BUTTON", "Export", WS_VISIBLE, IDC_NOTE_EXPORT, f.sans11Bold);
  MakeControl(window, "BUTTON", "Import", WS_VISIBLE, IDC_NOTE_IMPORT, f.sans11Bold);
  MakeControl(window, "BUTTON", "", WS_VISIBLE, IDC_NOTE_DATE, f.small9Bold);
  HWND colour =
      MakeControl(window, "COMBOBOX", "", WS_VISIBLE | CBS_DROPDOWNLIST, IDC_NOTE_COLOUR, f.small9);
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

// ---- saving, deleting, moving

int ShowNote(const NoteRecord& note, bool reload);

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
  if (editing) note = old;
  char title[kTitleLimit + 1] = "";
  GetWindowTextA(Item(IDC_NOTE_TITLE), title, sizeof title);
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
    if (note.linkField != -1 && note.recordPosition != old.recordPosition)
      MoveItemLinks(kSectionNotes, note.id, note.recordPosition);
  } else {
    note.linkField = -1;
    InitSyncStamp(&note.stamp);
    if (store.InsertNote(&note, text.data(), got, GetCurrentNoteFolder(), false) != 1) {
      MessageBeep(MB_ICONHAND);
      return;
    }
  }
  ShowNote(note, true);
  PlayEventSound(1);
}

int DeleteSelected(LPARAM lParam) {
  NoteRecord note;
  if (SelectedNote(&note) != 1) {
    MessageBeep(0);
    return 0;
  }
  if (RefusedWhileLinking(g_view.window)) {
    if (lParam == IDC_NOTE_DELETE) RecordDrag().animateBasketLid(2);
    return 0;
  }
  if (lParam != IDC_NOTE_DELETE && !AskYesNoById(g_view.window, IDS_DELETE_NOTE)) return 0;
  NoteResultView& view = TheNoteResultView();
  const int index = view.GetSelectedNoteIndex();
  // The bin copy, the note and its links go as one piece of work: a crash in the middle is
  // settled at the next open. A delete that fails takes the copy back.
  const BinDeleteItem item{kSectionNotes, note.id, note.recordPosition, &note, sizeof note};
  int deleted = DeleteIntoBin(item, [&] { return TheNoteStore().DeleteNote(note, true); });
  if (deleted == kBinCopyFailed || deleted == kBinDeleteRefused) {
    // As ever when the bin cannot take the copy: the user is told and the note goes without it.
    ShowInfoById(g_view.window, IDS_BIN_WRITE_FAILED);
    deleted = TheNoteStore().DeleteNote(note, true);
    if (deleted == 1 && note.linkField != -1)
      RemoveItemLinks(kSectionNotes, note.id, note.recordPosition);
  }
  if (deleted != 1) {
    ShowInfoById(g_view.window, IDS_CANNOT_WRITE_FILE);
    return 0;
  }
  view.SelectNoteByIndex(RowArea(), index + 1);
  view.ClearNoteSelection();
  LogDeletedSyncRecord(kSectionNotes, note.stamp);
  PlayEventSound(2);
  if (lParam == IDC_NOTE_DELETE) RecordDrag().animateBasketDrop();
  RepaintList();
  ShowNewNoteState();
  return 1;
}

void DeleteAllInFolder(LPARAM lParam) {
  if (RefusedWhileLinking(g_view.window) || !AskYesNoById(g_view.window, IDS_DELETE_ALL_NOTES)) {
    if (lParam == IDC_NOTE_DELETE_FOLDER) RecordDrag().animateBasketLid(2);
    return;
  }
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  DeleteFolderNotes(TheNoteStore());
  SetCursor(old);
  SetCurrentNoteFolder(g_view.window, nullptr, GetCurrentNoteFolder());
  if (lParam == IDC_NOTE_DELETE_FOLDER) RecordDrag().animateBasketLid(2);
  PlayEventSound(2);
  RecordDrag().animateBasketDrop();
}

void ChangeSort() {
  const int kind = static_cast<int>(SendMessageA(Item(IDC_NOTE_SORT), CB_GETCURSEL, 0, 0)) + 1;
  NoteStore& store = TheNoteStore();
  if (kind != store.SortKind()) {
    WriteNotesSort(kind);
    store.SortNoteList(kind);
    ShowNewNoteState();
    RepaintList();
    SetFocus(g_view.window);
  }
  TellSidebarIndex();
}

// ---- folder pane

int FolderAtCursor() {
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(g_view.window, &point);
  return HitFolderAt(PaneRect(), kNoteFolderCount, point.x, point.y);
}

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
  if (hit != GetCurrentNoteFolder()) SetCurrentNoteFolder(g_view.window, nullptr, hit);
  RepaintFolders();
  if (doubleClick) {
    PostMessageA(g_view.window, WM_COMMAND, IDC_NOTE_EDIT_FOLDER, 0);
  } else {
    RecordDrag().beginRecordDrag(g_view.window, kSectionNotes);
  }
  SetFocus(g_view.window);
  return true;
}

// ---- list

// Whether the point (the window's client coordinates) lies in a child's rectangle grown by
// margin pixels.
bool InChildRect(int id, POINT point, int margin) {
  RECT rect;
  if (!GetWindowRect(Item(id), &rect)) return false;
  MapWindowPoints(nullptr, g_view.window, reinterpret_cast<POINT*>(&rect), 2);
  InflateRect(&rect, margin, margin);
  return PtInRect(&rect, point) != 0;
}

// forMenu: the context menu's selection, which starts no drag.
void ListClick(int x, int y, bool doubleClick, bool forMenu = false) {
  NoteResultView& view = TheNoteResultView();
  NoteRecord note;
  // The whole list is repainted below, so the selection needs no painter of its own.
  const int hit = view.SelectNoteAtPoint(&note, RowArea(), x, y, nullptr, false);
  SetFocus(g_view.window);
  if (hit == kNoteHitNothing) {
    POINT point = {x, y};
    RECT band = {0, 0, g_view.list.right, 45};
    if (doubleClick &&
        (InChildRect(IDC_NOTE_TITLE, point, 0) || InChildRect(IDC_NOTE_TEXT, point, 5))) {
      PostMessageA(g_view.window, WM_COMMAND, IDC_NOTE_EDIT_TEXT, 0);
      return;
    }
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
  if (!forMenu && !doubleClick && Shell().linking) {
    LinkItemClicked(kSectionNotes, note.id, note.recordPosition);
    return;
  }
  if (doubleClick) PostMessageA(g_view.window, WM_COMMAND, IDC_NOTE_EDIT_TEXT, 0);
  if (!doubleClick && !forMenu && hit == kNoteHitRow && !Shell().linking) {
    RecordDrag().beginRecordDrag(g_view.window, kSectionNotes + 1);
  }
  if (!doubleClick && !forMenu && hit == kNoteHitLinkMark) {
    g_view.cursor = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(g_view.cursor);
    ShowItemLinksDialog(g_view.window, kSectionNotes, note.id, note.recordPosition);
  }
}

// The list takes the focus from anything but an edit box; the hand shows over a link mark.
void OnMouseMove(int x, int y) {
  const POINT point = {x, y};
  char className[8] = {};
  GetClassNameA(GetFocus(), className, sizeof className);
  if (PtInRect(&g_view.list, point) && _strnicmp(className, "edit", 4) != 0) {
    SetFocus(g_view.window);
  }
  NoteRecord note;
  const bool onMark = TheNoteResultView().SelectNoteAtPoint(&note, RowArea(), x, y, nullptr,
                                                            true) == kNoteHitLinkMark;
  HCURSOR hand = Shell().fonts.handCursor;
  g_view.cursor = onMark && hand ? hand : LoadCursorA(nullptr, IDC_ARROW);
}

// The context menu: on a folder that folder becomes the current one and only the folder entries
// are offered; elsewhere the note under the point is selected (or none).
void ShowContextMenu(HWND window, int x, int y) {
  RecordDrag().endRecordDrag(-1, -1);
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
  const bool selected = SelectedNote(&note) == 1;
  ShowNoteMenu(window, selected ? kSelectionItem : kSelectionNone,
               selected && note.linkField != -1 ? 1 : 0, onFolder);
  RecordDrag().endRecordDrag(-1, -1);
}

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
  if (SelectedNote(&note) == 1) ShowNoteInEditor(note);
  RepaintList();
}

void GoToSelectedAfterIndex() {
  NoteRecord note;
  if (SelectedNote(&note) == 1) GoToNote(note, 2);
}

void StartTimer() {
  KillTimer(g_view.window, kStartTimer);
  g_view.startPending = false;
  NoteResultView& view = TheNoteResultView();
  if (TheNoteStore().SortKind() == kNoteSortDate) {
    int year = 0, month = 0;
    FrameParts().getSidebarMonthYear(&year, &month);
    view.SelectNoteByDate(year, month);
    NoteRecord note;
    if (SelectedNote(&note) == 1) view.SelectNoteById(RowArea(), note.id);
  }
  view.ClearNoteSelection();
  ShowNewNoteState();
  RepaintList();
  SetFocus(g_view.window);
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (HandleNoteClipboardCommand(window, id) || RepostEditKey(window, id)) return 0;
  switch (id) {
    case IDM_EDIT_NEW:
      if (!RefusedWhileLinking(g_view.window)) PostMessageA(window, WM_COMMAND, IDC_NOTE_NEW, 0);
      return 0;
    case IDC_NOTE_NEW:
      ShowNoteDialog(window, nullptr, nullptr, -1);
      return 0;
    case IDM_KEY_ESCAPE:
      TheNoteResultView().ClearNoteSelection();
      RepaintList();
      ShowNewNoteState();
      return 0;
    case IDM_EDIT_EDIT:
      if (!RefusedWhileLinking(g_view.window))
        PostMessageA(window, WM_COMMAND, IDC_NOTE_EDIT_TEXT, 0);
      return 0;
    case IDM_KEY_ENTER:
      PostMessageA(window, WM_COMMAND, IDM_EDIT_EDIT, 0);
      return 0;
    case IDC_NOTE_EDIT_TEXT: {
      NoteRecord note;
      if (SelectedNote(&note) != 1) {
        MessageBeep(0);
        return 0;
      }
      ShowNoteDialog(window, &note, StoredText(note).data(), -1);
      return 0;
    }
    case IDM_EDIT_DELETE:
    case IDM_KEY_DELETE:
      PostMessageA(window, WM_COMMAND, IDC_NOTE_DELETE, 0);
      return 0;
    case IDM_EDIT_SEARCH:
      PostMessageA(window, WM_COMMAND, IDM_SEARCH_KEY, 0);
      return 0;
    case IDM_EDIT_LINKS: {
      NoteRecord note;
      if (TheNoteResultView().GetSelectedNote(&note) == 1 && note.linkField != -1) {
        ShowItemLinksDialog(window, kSectionNotes, note.id, note.recordPosition);
      }
      return 0;
    }
    case IDM_SEARCH_KEY:
      SearchEntry().showSearchDialog(window, kSectionNotes);
      return 0;
    case IDM_EDIT_NOTES_FOLDER:
      PostMessageA(window, WM_COMMAND, IDC_NOTE_EDIT_FOLDER, 0);
      return 0;
    case IDM_EDIT_DELETE_ALL_TEXTS:
      PostMessageA(window, WM_COMMAND, IDC_NOTE_DELETE_FOLDER, 0);
      return 0;
    case IDM_NOTES_MONTH_FILTER:
      TheNoteResultView().SelectNoteByDate(LOWORD(lParam), HIWORD(lParam));
      GoToSelectedAfterIndex();
      return 0;
    case IDM_NOTES_COLOR_FILTER:
      TheNoteResultView().SelectNoteByColour(static_cast<int>(lParam & 0xFF));
      GoToSelectedAfterIndex();
      return 0;
    case IDM_NOTES_LETTER_FILTER:
      TheNoteResultView().SelectNoteByLetter(static_cast<char>(lParam & 0xFF));
      GoToSelectedAfterIndex();
      return 0;
    case IDC_NOTE_SCROLL:
      NotesResultList().top = static_cast<std::int32_t>(lParam);
      RepaintList();
      return 0;
    case IDC_NOTE_DELETE:
      return DeleteSelected(lParam);
    case IDC_NOTE_EDIT_FOLDER:
      EditFolder();
      return 0;
    case IDC_NOTE_DELETE_FOLDER:
      DeleteAllInFolder(lParam);
      return 0;
    case IDC_NOTE_TITLE:
      if (code == EN_CHANGE) EnableApply(HasText(IDC_NOTE_TITLE) && HasText(IDC_NOTE_TEXT));
      return 0;
    case IDC_NOTE_TEXT:
      if (code == EN_CHANGE) {
        EnableApply(HasText(IDC_NOTE_TEXT));
        if (!HasText(IDC_NOTE_TITLE)) SetWindowTextA(Item(IDC_NOTE_TITLE), "Untitled");
      }
      return 0;
    case IDC_NOTE_SORT:
      if (code == CBN_SELCHANGE) ChangeSort();
      return 0;
    case IDC_NOTE_APPLY:
      Apply();
      return 0;
    case IDC_NOTE_PRINT:
      PrintNoteText(window, Item(IDC_NOTE_TEXT));
      return 0;
    case IDC_NOTE_EXPORT:
      ExportNoteText(window, Item(IDC_NOTE_TEXT));
      return 0;
    case IDC_NOTE_IMPORT:
      if (ImportNoteText(window, Item(IDC_NOTE_TEXT))) {
        if (!HasText(IDC_NOTE_TITLE)) SetWindowTextA(Item(IDC_NOTE_TITLE), "Untitled");
        EnableApply(HasText(IDC_NOTE_TITLE) && HasText(IDC_NOTE_TEXT));
        SetFocus(Item(IDC_NOTE_TEXT));
      }
      return 0;
    case IDC_NOTE_DATE: {
      RECT rect;
      GetWindowRect(window, &rect);
      char weekday[32];
      if (PickDate(window, &g_view.year, &g_view.month, &g_view.day, weekday, rect.right - 100,
                   rect.top + 10))
        SetEditorDate(g_view.year, g_view.month, g_view.day);
      if (HasText(IDC_NOTE_TEXT)) EnableApply(true);
      return 0;
    }
    case IDC_NOTE_COLOUR:
      if (code == CBN_SELCHANGE) {
        g_view.colour = static_cast<int>(SendMessageA(Item(IDC_NOTE_COLOUR), CB_GETCURSEL, 0, 0));
        if (HasText(IDC_NOTE_TEXT)) EnableApply(true);
      }
      return 0;
  }
  return 1;
}

// Stored notes changed (here, in a dialog, an import or a sync): the folder is loaded again and
// the selected note shown again as it is now while it is still in the folder.
void ShowNoteChanges(const StoreChange&) {
  if (!g_view.window) return;
  NoteRecord selected;
  if (SelectedNote(&selected) == 1 && ShowNote(selected, true) == 1) return;
  ReloadNotesView();
}

StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

bool AnswerSelectedNote(SelectedRecord* record) {
  NoteRecord note;
  if (!g_view.window || SelectedNote(&note) != 1) return false;
  *record = {kSectionNotes, note.id, note.recordPosition};
  return true;
}

void OnCreate(HWND window) {
  g_view.window = window;
  SetSelectedRecordQuery(kSectionNotes, AnswerSelectedNote);
  TheNoteStore().LoadNoteFolder();
  g_view.notesFont = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, OUT_STRING_PRECIS,
                                 CLIP_STROKE_PRECIS, DRAFT_QUALITY, 22, "MS Sans Serif");
  CreateControls(window);
  ClampChildWindowSize(window);
  LoadNoteFolders();
  EnableApply(false);
  SetEditorColours(GetCurrentNoteFolderColour(), FolderShade());
  SetEditorDate(-1, -1, -1);
  StartGlowButton(GetGlowButton(kSectionNotes), window, kGlowTimerId, kGlowDefaultPeriod);
  if (!g_view.startScroll) g_view.startPending = SetTimer(window, kStartTimer, 50, nullptr) != 0;
  TheNoteResultView().FillNoteResultList();
  Follower().Follow({kSectionNotes}, ShowNoteChanges);
}

void OnDestroy() {
  Follower().Stop();
  SetSelectedRecordQuery(kSectionNotes, nullptr);
  DeleteObject(g_view.notesFont);
  if (g_view.paperBrush) DeleteObject(g_view.paperBrush);
  if (g_view.shadeBrush) DeleteObject(g_view.shadeBrush);
  SaveNoteFolders();
  StopGlowButton(GetGlowButton(kSectionNotes));
  g_view = {};
}

LRESULT CALLBACK NotesWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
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
    case WM_SIZE:
      Layout(window);
      break;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(g_view.cursor ? g_view.cursor : LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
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
          EnableRecordButtons(Shell().toolBar,
                              SelectedNote(&note) == 1 ? kIconBarEnabled : kIconBarDisabled);
        }
        StepGlowButton(GetGlowButton(kSectionNotes));
      }
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      const bool isText = reinterpret_cast<HWND>(lParam) == Item(IDC_NOTE_TEXT);
      const bool isTitle = reinterpret_cast<HWND>(lParam) == Item(IDC_NOTE_TITLE);
      if (!isText && !isTitle) break;
      NoteRecord note;
      SetTextColor(dc, isText || SelectedNote(&note) == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
      SetBkColor(dc, isText ? g_view.paper : g_view.shade);
      return reinterpret_cast<LRESULT>(isText ? g_view.paperBrush : g_view.shadeBrush);
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
      const bool doubleClick = message == WM_LBUTTONDBLCLK;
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
      const int moved = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? view.ScrollNoteResultsUp(1)
                                                           : view.ScrollNoteResultsDown(1);
      if (moved) RepaintList();
      return 0;
    }
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

int ShowNote(const NoteRecord& note, bool reload) {
  if (!g_view.window) return 0;
  NoteStore& store = TheNoteStore();
  if (note.folder == store.CurrentFolder()) {
    if (reload) store.LoadNoteFolder();
  } else {
    store.SelectNoteFolder(note.folder);
    MarkCurrentNoteFolder(note.folder, nullptr);
  }
  NoteResultView& view = TheNoteResultView();
  if (!view.SelectNoteById(RowArea(), note.id)) {
    RepaintList();
    RepaintFolders();
    return 0;
  }
  NoteRecord shown;
  if (view.GetSelectedNote(&shown) != 1) return -1;
  ShowNoteInEditor(shown);
  RepaintList();
  RepaintFolders();
  return 1;
}

}  // namespace

void SelectNote(const NoteRecord& note, int mode) {
  if (mode == 1 && Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionNotes, 0);
  ShowNote(note, true);
}

int GoToNote(const NoteRecord& note, int mode) {
  if (mode == 1) {
    g_view.startScroll = true;
    const LRESULT opened =
        Shell().frame ? SendMessageA(Shell().frame, WM_COMMAND, kSectionNotes, 0) : 0;
    if (!g_view.window) return static_cast<int>(opened);
  }
  return ShowNote(note, false);
}

void GoToNoteAt(std::int32_t recordPosition, int switchTo) {
  NoteRecord note;
  if (ReadItemRecord(&note, recordPosition, sizeof note) != sizeof note) return;
  note.recordPosition = recordPosition;
  GoToNote(note, switchTo == 1 ? 1 : 2);
}

void ReloadNotesView() {
  if (!g_view.window) return;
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
  UpdateMenuStates(kSectionNotes, selected ? kSelectionItem : kSelectionNone,
                   selected && note.linkField != -1 ? 1 : 0, 0);
}

void RefreshNoteLinkMark(const NoteRecord& note) {
  SelectNote(note, 2);
}

int SetCurrentNoteFolder(HWND window, const char* name, int index) {
  const int marked = MarkCurrentNoteFolder(index, name);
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
    if (folder != g_view.dragFolder) {
      g_view.dragFolder = folder;
      RepaintFolders();
    }
    return;
  }
  g_view.dragFolder = -1;
  NoteRecord old;
  if (folder < 0 || folder == TheNoteStore().CurrentFolder() || SelectedNote(&old) != 1) {
    RepaintFolders();
    return;
  }
  NoteStore& store = TheNoteStore();
  const std::int32_t length = store.ReadNoteTextLength(old);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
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
  if (moved.linkField != -1 && moved.recordPosition != old.recordPosition)
    MoveItemLinks(kSectionNotes, moved.id, moved.recordPosition);
  SelectNote(moved, 2);
  PlayEventSound(16);
}

namespace {

// Selected in the notes view when that is open, without switching to it.
void NoteRestored(std::int32_t, std::int32_t position) {
  NoteRecord note{};
  if (ReadItemRecord(&note, position, sizeof note) == sizeof note) {
    note.recordPosition = position;
    SelectNote(note, 2);
  } else {
    ReloadNotesView();
  }
}

}  // namespace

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
    .showStored =
        [](const void* record) { SelectNote(*static_cast<const NoteRecord*>(record), 2); },
};
