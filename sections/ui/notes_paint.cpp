// Painting the Notes window: the folder strip, the list of notes, the folder pane and the
// editor's frame.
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

// Draws one row: icon, title, date, group key and link icon. Rows have to be drawn from top to
// bottom, because g_view.marker carries the current group from one row to the next.
void DrawNoteRow(HDC dc, const RowRect& r, const NoteRecord& note, int state) {
  RECT rect = {r.left, r.top, r.right, r.bottom};
  if (state == kNoteRowUnselected) {
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    FrameRect(dc, &rect, white);
  }
  HDC memory = CreateCompatibleDC(dc);
  if (HBITMAP icon = static_cast<HBITMAP>(
          LoadImageA(GetModuleHandleA(nullptr), "BMP_NOTES1", IMAGE_BITMAP, 0, 0, 0))) {
    // The bitmap's magenta pixels become the note's colour, slightly darkened. As the recoloured
    // copy fits this note only, it is loaded for each row and deleted at once. If loading fails
    // the row is drawn without an icon.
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
  // The 20 pixels on the left are kept for the note icon and the 15 on the right for the link
  // icon; a longer title ends in an ellipsis.
  RECT line = {r.left + 20, r.top, r.right - 15, r.top + metrics.tmHeight};
  DrawTextA(dc, note.title, -1, &line, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  // dated has room for the longest date: 6 characters of "Date: ", up to 39 from date and the
  // terminator make 46 of 48.
  char date[40], dated[48];
  FormatDottedDate(date, sizeof date, note.day, note.month, note.year);
  std::snprintf(dated, sizeof dated, "Date: %s", date);
  SelectObject(dc, fonts.small9);
  SetTextColor(dc, RGB(0, 0, 255));
  // Moves down by the title font's height, measured before the small font was selected. With the
  // row's top at 100 and a height of 14, the date starts at 114.
  OffsetRect(&line, 0, metrics.tmHeight);
  line.bottom = r.bottom;
  DrawTextA(dc, dated, -1, &line, DT_SINGLELINE | DT_NOPREFIX);
  char key[32];
  // A selected row skips the call altogether, so it shows no key and g_view.marker stays as the
  // row before left it.
  if (state != kNoteRowSelected &&
      NextNoteGroupMarker(&g_view.marker, TheNoteStore().SortKind(), note.title, note.month,
                          note.year, note.colour, key, sizeof key)) {
    SelectObject(dc, fonts.small9Bold);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT keyRect = {r.left, r.top + 1, r.right - 15, r.bottom};
    DrawTextA(dc, key, -1, &keyRect, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
    DrawColorLine(dc, r.left, r.top, r.right - 15, r.top, RGB(255, 210, 210));
  }
  // Puts the caller's font back, since the fonts belong to the shell and are shared.
  SelectObject(dc, old);
  DrawLinkIcon(dc, r.right - 12, r.top + 1, note.linkField);
  // Drawn last so that the frame lies over the row's contents.
  if (state == kNoteRowSelected) {
    RECT frame = {r.left, r.top - 1, r.right - 1, r.bottom - 1};
    DrawPatternFrame(dc, frame, kDefaultColor);
  }
}

// Draws the stand, the trunk and the folder tabs. The shapes come from the same pane rectangle and
// folder count that HitFolderAt is given, so what is drawn and what can be clicked agree; change
// them together.
void PaintFolderPane(HDC dc) {
  const FolderRect pane = PaneRect();
  const FolderTreeFrame frame = FolderTreeFrameOf(pane, kNoteFolderCount);
  // A system brush, which is not to be deleted, unlike the fill brushes and pens made below.
  HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
  HGDIOBJ oldBrush = SelectObject(dc, shadow);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  POINT stand[3];
  for (int i = 0; i < 3; ++i) stand[i] = {frame.stand[i].x, frame.stand[i].y};
  Polygon(dc, stand, 3);
  DrawColorLine(dc, frame.trunkTop.x, frame.trunkTop.y, frame.trunkBottom.x, frame.trunkBottom.y,
                GetSysColor(COLOR_BTNSHADOW));
  // A second line one pixel to the right makes the trunk two pixels wide.
  DrawColorLine(dc, frame.trunkTop.x + 1, frame.trunkTop.y, frame.trunkBottom.x + 1,
                frame.trunkBottom.y, GetSysColor(COLOR_BTNSHADOW));
  HPEN white = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
  HPEN black = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  const int current = GetCurrentNoteFolder();
  SetBkMode(dc, TRANSPARENT);
  // k counts the folders as they are visited and gives the tab's place, while index identifies the
  // folder and is what gets compared with the current one.
  int k = 0;
  ForEachNoteFolder([&](int index, const NoteFolder& folder) {
    const FolderShape shape = FolderShapeAt(pane, k++);
    POINT corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {shape.corners[i].x, shape.corners[i].y};
    HBRUSH fill = CreateSolidBrush(GetNoteFolderColor(folder.colour));
    SelectObject(dc, fill);
    SelectObject(dc, white);
    Polygon(dc, corners, 4);
    // The folder in g_view.dragFolder is marked just like the current one, so two tabs can be
    // marked at the same time.
    const bool marked = index == current || index == g_view.dragFolder;
    if (marked) {
      SelectObject(dc, black);
      // With the empty brush the second polygon draws only the black outline and keeps the fill
      // beneath.
      SelectObject(dc, GetStockObject(NULL_BRUSH));
      Polygon(dc, corners, 4);
    }
    // The fill must be out of the device context before it is deleted, as GDI objects may not be
    // deleted while selected.
    SelectObject(dc, shadow);
    DeleteObject(fill);
    SelectObject(dc, marked ? Shell().fonts.small9Bold : Shell().fonts.small9);
    SetTextColor(dc, marked ? RGB(0, 0, 0) : GetNoteFolderLightColor(folder.colour));
    RECT name = {shape.nameRect.left, shape.nameRect.top, shape.nameRect.right,
                 shape.nameRect.bottom};
    DrawTextA(dc, folder.name, -1, &name,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (shape.anchoredLeft ? DT_LEFT : DT_RIGHT));
  });
  // Also takes the last pen out of the device context, so that both pens can be deleted below.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(white);
  DeleteObject(black);
}

void PaintFolderStrip(HDC dc) {
  // The same rectangle as in RepaintFolders; if one changes and the other does not, parts of the
  // strip go stale.
  RECT strip = {g_view.list.left - 1, 2, g_view.list.right - 2, 22};
  if (HBITMAP band = LoadDibResource(dc, "DIBITMAP", "notes_strip.bmp")) {
    StretchBitmap(dc, band, strip);
    DeleteObject(band);
  }
  DrawSunkenFrame(dc, strip, RGB(0, 0, 0), RGB(0, 0, 0));
  // For the strip from 2 to 22 the middle is 12, so the square reaches from 7 to 17, 10 pixels
  // each way.
  const int middle = (strip.top + strip.bottom) / 2;
  RECT square = {strip.left + 5, middle - 5, strip.left + 15, middle + 5};
  HBRUSH colour = CreateSolidBrush(GetCurrentNoteFolderColour());
  FillRect(dc, &square, colour);
  DeleteObject(colour);
  FrameRect(dc, &square, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  char format[32], name[kNoteFolderNameSize + 1] = "", title[64];
  LoadStringA(GetModuleHandleA(nullptr), IDS_NOTE_FOLDER_TITLE, format, sizeof format);
  GetCurrentNoteFolderName(name);
  // The format is a string resource whose only argument is the folder's name, so its text may hold
  // no more than one %s. Longer titles are cut to 63 characters.
  std::snprintf(title, sizeof title, format, name);
  RECT text = {strip.left + 20, strip.top, strip.right, strip.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11Bold);
  DrawTextA(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, old);
}

// Uses the selected note's shade, or the folder's when none is selected. ShowNoteInEditor and
// ShowNewNoteState choose the editor's shade the same way, so the frame and the controls match.
void PaintEditorFrame(HDC dc) {
  NoteRecord note;
  const COLORREF shade = SelectedNote(&note) == 1 ? GetNoteShadeColor(note.colour) : FolderShade();
  HBRUSH brush = CreateSolidBrush(shade);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  const RECT& t = g_view.text;
  const RECT& h = g_view.title;
  // The rounded part lies behind the title and reaches down to the top of the text, which starts 6
  // pixels below the title.
  RoundRect(dc, t.left - 5, h.top - 1, h.right + 5, h.bottom + 6, 5, 5);
  // Bands above, left of, right of and below the text, leaving the text box itself out. The left
  // one starts 5 pixels below the frame's rounded top corner, so the corner stays visible.
  const RECT bands[] = {{t.left, t.top - 5, t.right + 6, t.top},
                        {h.left - 5, h.top + 5, t.left, t.bottom + 5},
                        {t.right, t.top - 5, t.right + 6, t.bottom + 5},
                        {t.left - 5, t.bottom, t.right + 6, t.bottom + 5}};
  for (const RECT& band : bands) FillRect(dc, &band, brush);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
}

}  // namespace

// Paints everything the window draws itself, from the rectangles LayOutNotesWindow stored.
void PaintNotesWindow(HWND window) {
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
  // Each painting starts with no group, so the first row is not compared with the last row of the
  // painting before.
  g_view.marker = {};
  const RowRect area = RowArea();
  // RowArea reaches to the list's bottom, so a row that fits only in part would otherwise run over
  // the panel's border.
  HRGN clip = CreateRectRgn(panel.left + 1, panel.top + 1, panel.right - 1, panel.bottom - 1);
  SelectClipRgn(dc, clip);
  // One function serves as both painters; the state it is given tells a selected row from the
  // others.
  TheNoteResultView().DrawNotePage(
      area, [dc](const RowRect& r, const NoteRecord& n, int s) { DrawNoteRow(dc, r, n, s); },
      [dc](const RowRect& r, const NoteRecord& n, int s) { DrawNoteRow(dc, r, n, s); });
  // The clip must go before the folder pane and the editor frame are drawn, as both lie outside
  // the list. The device context worked on a copy of the region, so the region can be deleted.
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  PaintFolderPane(dc);
  PaintEditorFrame(dc);
  EndPaint(window, &paint);
}

}  // namespace notes_view
