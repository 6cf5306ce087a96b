/*
 * Runs a modal dialog that previews the records a sync filter lets through, one section at a time,
 * and lets the user mark single records in or out. The drawing functions, the dialog procedure and
 * the loading code share g_settings, so the device kind and section are set before the dialog
 * opens. Changing the section or its options goes through Rebuild, which renews the summary and
 * the preview. The list boxes hold empty lines: a line's number is the record's index, and its
 * text is read from the selection at each draw. Marks change in the loaded stamps and are stored
 * by CloseSelections once the dialog has ended with 1.
 */
#include "sync/ui/sync_settings_dialog.h"

#include <array>
#include <memory>
#include <string>

#include "address/address_record.h"
#include "address/address_records.h"
#include "address/ui/address_window.h"
#include "exchange/section_selection.h"
#include "platform/file_io.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/note_record.h"
#include "store/sections/todo_record.h"
#include "sync/sync_filter_settings.h"
#include "sync/sync_settings_edits.h"
#include "sync/ui/sync_console.h"
#include "sync/ui/sync_ui_ids.h"

namespace {

// The picture starts 4 pixels down and the name 56, which leaves 75 - 56 = 19 pixels for the name.
constexpr int kSectionItemHeight = 75;
constexpr int kPreviewTextLimit = 450;
constexpr char kColumnGap[] = "[.....]";

// The dialog's state (one dialog at a time).
struct SettingsState {
  // The device, 1 Palm or 2 Pocket PC; not the selection kind that indexes the array below.
  int kind = 1;
  // A section code; SelectionKindOf turns it into the array's index.
  int section = kSectionCalendar;
  // One selection per kind (1 address, 2 notes, 3 calendar, 4 to-do), made on first use.
  std::array<std::unique_ptr<SectionSelection>, 5> selections;
};
SettingsState g_settings;

// The order of the lines in the section list; kSectionNames must keep the same order. Notes stands
// last so that the three-line list of a Pocket PC leaves it out simply by being shorter.
const int kPalmSections[] = {kSectionCalendar, kSectionTodo, kSectionAddressBook, kSectionNotes};
const char* const kSectionNames[] = {"Calendar", "To Do", "Address", "Notes"};

// Every line outside 0 to 2 gives Notes, even the -1 of a list without a selection, so callers
// that read the line from the list must test it themselves.
int SectionOfLine(int line) {
  return line >= 0 && line < 3 ? kPalmSections[line] : kSectionNotes;
}

// Null until LoadSelection has run for the current section.
SectionSelection* CurrentSelection() {
  return g_settings.selections[static_cast<std::size_t>(SelectionKindOf(g_settings.section))].get();
}

// Without reload, a selection already made stays as it is, so marks changed in one section survive
// a visit to another. With reload, the stored filter is read again and the records are loaded by
// it.
void LoadSelection(bool reload) {
  const int kind = SelectionKindOf(g_settings.section);
  auto& selection = g_settings.selections[static_cast<std::size_t>(kind)];
  if (selection && !reload) return;
  if (!selection) selection = std::make_unique<SectionSelection>();
  SyncFilterRecord filter{};
  LoadSyncFilterSettings(SettingsSectionOf(g_settings.section), &filter);
  DateRecord from{}, to{};
  GetSyncDateRange(filter, &from, &to);
  // Every record the filter lets through, synchronised ones too: the preview shows what a run
  // takes (pending only would hide the synchronised records, which a run sends all the same).
  selection->Load(kind, filter.previewSelection, filter.groupOnly, filter.searchTaken, &from, &to,
                  filter.groupName, filter.searchField, filter.searchText, 0, 0,
                  filter.syncHolidays, 0);
}

std::string Cut(std::string text) {
  if (text.size() > kPreviewTextLimit) text.resize(kPreviewTextLimit);
  return text;
}

// A year of 0 or less counts as no date and gives an empty text, so a to-do without a start date
// gets an empty first column.
std::string ShortDate(int day, int month, int year) {
  char text[64] = {};
  if (year > 0) FormatShortDate(text, sizeof text, day, month, year);
  return text;
}

// The columns of preview line i of the current section.
std::array<std::string, 3> PreviewColumns(int i) {
  // A record that can't be read breaks out of the switch and leaves the columns empty, so its line
  // still appears and the line numbers keep matching the records.
  std::array<std::string, 3> columns;
  SectionSelection* selection = CurrentSelection();
  if (!selection) return columns;
  switch (g_settings.section) {
    case kSectionCalendar: {
      AppointmentRecord record{};
      std::string text;
      if (!selection->ReadAppointment(i, &record, 1, &text, 0, nullptr)) break;
      columns[0] = ShortDate(record.day, record.month, record.year);
      // Only kind 0 shows a start time; of the others, kAllDayEvent reads ALL DAY and any further
      // value HOLIDAY.
      if (record.allDayKind == 0) {
        char time[32] = {};
        FormatTime(time, sizeof time, record.start.hour, record.start.minute, record.start.flag);
        columns[1] = time;
      } else {
        columns[1] = record.allDayKind == kAllDayEvent ? "ALL DAY" : "HOLIDAY";
      }
      columns[2] = Cut(text);
      break;
    }
    case kSectionTodo: {
      TodoRecord record{};
      std::string text;
      if (!selection->ReadTodo(i, &record, 1, &text, 0, nullptr)) break;
      columns[0] = ShortDate(record.startDay, record.startMonth, record.startYear);
      columns[1] = ShortDate(record.endDay, record.endMonth, record.endYear);
      columns[2] = Cut(text);
      break;
    }
    case kSectionNotes: {
      NoteRecord record{};
      std::string text;
      if (!selection->ReadNote(i, &record, 1, &text)) break;
      columns[0] = ShortDate(record.day, record.month, record.year);
      columns[1] = Cut(text);
      break;
    }
    // Addresses, like notes, fill two columns. ColumnTemplates has to agree by giving a null
    // second template, which ends the drawing after the second column.
    default: {
      AddressRecord record{};
      if (!selection->ReadAddress(i, &record, 0, nullptr)) break;
      columns[0] = Cut(record.fields[1]);
      columns[1] = Cut(record.fields[13]);
      break;
    }
  }
  return columns;
}

// The widths of the columns before the last, from the section's template texts.
std::array<std::pair<const char*, int>, 2> ColumnTemplates() {
  // Each pair holds a sample text, measured in the list's font to get the column's width, and the
  // gap in pixels after the column. A null text makes that column the last one, which takes the
  // rest of the line.
  switch (g_settings.section) {
    case kSectionCalendar:
      return {{{"XX:XX:XXXX", 3}, {"XX:XX am", 7}}};
    case kSectionTodo:
      return {{{"XX:XX:XXXX", 3}, {"XX:XX:XXXX", 3}}};
    case kSectionNotes:
      return {{{"XX:XX:XXXX", 3}, {nullptr, 0}}};
    default:
      return {{{"XXXXXXXXXX XXXXXXXXXX", 3}, {nullptr, 0}}};
  }
}

// The order of the tests decides: an archived stamp shows archived.bmp even when created is 0. A
// state other than 0 or 1 gives null, and no mark is drawn.
const char* MarkPicture(const SyncStamp& stamp) {
  if (stamp.archived) return "archived.bmp";
  if (stamp.created == 0) return "deselected.bmp";
  if (stamp.state == 0) return "strelica1.bmp";
  if (stamp.state == 1) return "strelica2.bmp";
  return nullptr;
}

const char* SmallPicture() {
  switch (g_settings.section) {
    case kSectionCalendar:
      return "small_1.bmp";
    case kSectionNotes:
      return "small_2.bmp";
    case kSectionAddressBook:
      return "small_3.bmp";
    default:
      return "small_4.bmp";
  }
}

// Loads and frees the picture at each draw; a null name or a missing picture draws nothing. In a
// line from 36 to 54, a picture 12 high starts at (36 + 54 - 12) / 2 = 39, with 3 pixels free
// above and below.
void DrawPictureCentredVertically(HDC dc, const char* name, int x, const RECT& item) {
  if (!name) return;
  if (HBITMAP picture = LoadDibResource(dc, kDibResourceType, name)) {
    BITMAP info;
    GetObject(picture, sizeof info, &info);
    DrawBitmap(dc, picture, x, (item.top + item.bottom - info.bmHeight) / 2);
    DeleteObject(picture);
  }
}

// Lays a line out as the mark at 3 pixels, the section's picture at 18 and the text from 35; the
// highlight covers the text part only, so both pictures stay on white.
void DrawPreviewItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // An empty list box that gets the focus asks for item -1, which has no record; the white
  // background is all it needs.
  if (static_cast<int>(item.itemID) < 0) return;
  const int i = static_cast<int>(item.itemID);
  SectionSelection* selection = CurrentSelection();
  if (!selection) return;
  const SyncStamp* stamp = selection->GetStamp(SelectionKindOf(g_settings.section), i);
  if (stamp) DrawPictureCentredVertically(dc, MarkPicture(*stamp), rect.left + 3, rect);
  DrawPictureCentredVertically(dc, SmallPicture(), rect.left + 18, rect);
  RECT text = rect;
  text.left += 35;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &text,
           selected ? GetSysColorBrush(COLOR_HIGHLIGHT)
                    : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
  HGDIOBJ oldFont =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)));
  const auto columns = PreviewColumns(i);
  const auto templates = ColumnTemplates();
  // Each column after the first starts with the separator, so it is that much wider.
  const std::string separator = std::string(kColumnGap) + " ";
  SIZE separatorSize{};
  GetTextExtentPoint32A(dc, separator.c_str(), static_cast<int>(separator.size()), &separatorSize);
  int x = text.left + 2;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // The test c < 2 comes first because there are only two templates for three columns.
    const bool last = c == columns.size() - 1 || (c < 2 && !templates[c].first);
    RECT cell{x, text.top, text.right, text.bottom};
    if (!last) {
      SIZE size{};
      GetTextExtentPoint32A(dc, templates[c].first, static_cast<int>(strlen(templates[c].first)),
                            &size);
      // With text.left at 35, x starts at 37. A calendar date measured at 60 fills 37 to 97, and
      // the gap of 3 puts the time at 100. If the time measures 50 and the separator 30, its cell
      // is 80 wide, 100 to 180, and the gap of 7 puts the text at 187.
      const int width = size.cx + (c > 0 ? separatorSize.cx : 0);
      // In a narrow list the cell ends at the line's edge instead of running past it.
      cell.right = (std::min)(text.right, static_cast<LONG>(x + width));
      x += width + templates[c].second;
    }
    std::string part = columns[c];
    // The separator is drawn before an empty column too, so the columns stay recognisable.
    if (c > 0) part = separator + part;
    // DT_NOPREFIX shows an ampersand in a record's text as it is, and DT_SINGLELINE keeps line
    // breaks in the text from starting a second row.
    DrawTextA(dc, part.c_str(), -1, &cell,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (last) break;
  }
  SelectObject(dc, oldFont);
}

// The current section is taken from g_settings and not from the item's selected state, so a change
// of section needs the whole list repainted, which Rebuild does.
void DrawSectionItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (static_cast<int>(item.itemID) < 0) return;
  const int line = static_cast<int>(item.itemID);
  const bool current = SectionOfLine(line) == g_settings.section;
  const std::string picture = "ic_s" + std::to_string(line + 1) + (current ? "d" : "") + ".bmp";
  if (HBITMAP bitmap = LoadDibResource(dc, kDibResourceType, picture.c_str())) {
    // Centres a picture taken to be 50 pixels wide: in a line from 0 to 80 it starts at 40 - 25 =
    // 15.
    DrawBitmap(dc, bitmap, (rect.left + rect.right) / 2 - 25, rect.top + 4);
    DeleteObject(bitmap);
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  HGDIOBJ oldFont =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)));
  RECT text{rect.left, rect.top + 56, rect.right, rect.bottom};
  DrawTextA(dc, kSectionNames[line < 4 ? line : 3], -1, &text,
            DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

void ShowSummary(HWND dialog) {
  SyncFilterRecord filter{};
  LoadSyncFilterSettings(SettingsSectionOf(g_settings.section), &filter);
  SetDlgItemTextA(dialog, IDC_SETTINGS_SUMMARY,
                  SyncFilterSummary(g_settings.section, filter).c_str());
}

// Makes the list as long as the selection. Redrawing is off while the lines are added, so a large
// section doesn't repaint for each one; the list is then invalidated to show the result.
void FillPreview(HWND dialog, bool reload) {
  LoadSelection(reload);
  HWND list = GetDlgItem(dialog, IDC_SETTINGS_PREVIEW);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const int count =
      CurrentSelection() ? CurrentSelection()->Count(SelectionKindOf(g_settings.section)) : 0;
  // The lines carry no text. This relies on the list being owner-drawn without LBS_HASSTRINGS,
  // where the last argument is item data and not a string pointer.
  for (int i = 0; i < count; ++i) SendMessageA(list, LB_ADDSTRING, 0, 0);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// Reload is true when the filter may have changed and false when only the section did, which keeps
// the marks made so far.
void Rebuild(HWND dialog, bool reload) {
  ShowSummary(dialog);
  FillPreview(dialog, reload);
  InvalidateRect(GetDlgItem(dialog, IDC_SETTINGS_SECTIONS), nullptr, TRUE);
}

// Applies the change to the record at index only, or to all of the section's records when only is
// negative. The stamps are changed in place through GetStamp and not stored here; Ok is enabled so
// that the user can keep them.
void ChangeRecords(HWND dialog, void (*change)(SyncStamp*), int only) {
  SectionSelection* selection = CurrentSelection();
  if (!selection) return;
  const int kind = SelectionKindOf(g_settings.section);
  const int count = selection->Count(kind);
  for (int i = 0; i < count; ++i) {
    if (only >= 0 && i != only) continue;
    if (SyncStamp* stamp = selection->GetStamp(kind, i)) change(stamp);
  }
  InvalidateRect(GetDlgItem(dialog, IDC_SETTINGS_PREVIEW), nullptr, TRUE);
  EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
}

void OnSettingsInit(HWND dialog) {
  char title[256];
  GetWindowTextA(dialog, title, sizeof title);
  SetWindowTextA(
      dialog, (std::string(title) + LoadTextString(g_settings.kind == 1 ? IDS_SYNC_SETTINGS_PALM
                                                                        : IDS_SYNC_SETTINGS_POCKET))
                  .c_str());
  Rebuild(dialog, true);
  HWND sections = GetDlgItem(dialog, IDC_SETTINGS_SECTIONS);
  // A Pocket PC gets no Notes line.
  const int lines = g_settings.kind == 1 ? 4 : 3;
  for (int line = 0; line < lines; ++line) SendMessageA(sections, LB_ADDSTRING, 0, 0);
  // LB_SETCURSEL sends no LBN_SELCHANGE, so this doesn't trigger a second Rebuild.
  for (int line = 0; line < lines; ++line)
    if (SectionOfLine(line) == g_settings.section) SendMessageA(sections, LB_SETCURSEL, line, 0);
  // Ok stays disabled until a mark or an option changes.
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
}

INT_PTR CALLBACK SettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnSettingsInit(dialog);
      return TRUE;
    // For owner-drawn lists of fixed height this message arrives before WM_INITDIALOG, so the
    // heights can't depend on anything set up there.
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (measure->CtlID == IDC_SETTINGS_SECTIONS)
        measure->itemHeight = kSectionItemHeight;
      else
        measure->itemHeight = 18;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID == IDC_SETTINGS_SECTIONS)
        DrawSectionItem(*item);
      else if (item->CtlID == IDC_SETTINGS_PREVIEW)
        DrawPreviewItem(*item);
      else
        break;
      return TRUE;
    }
    // Keeps the area below the last line as white as the lines themselves.
    case WM_CTLCOLORLISTBOX:
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintSyncSidePicture(dialog, dc, IDC_SYNC_PICTURE);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SETTINGS_SECTIONS:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            const int line = static_cast<int>(
                SendDlgItemMessageA(dialog, IDC_SETTINGS_SECTIONS, LB_GETCURSEL, 0, 0));
            const int section = SectionOfLine(line);
            // The line is tested because -1 would pass for Notes; picking the current section
            // again does nothing.
            if (line >= 0 && section != g_settings.section) {
              g_settings.section = section;
              Rebuild(dialog, false);
            }
          }
          return TRUE;
        case IDC_SETTINGS_PREVIEW:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            const int line = static_cast<int>(
                SendDlgItemMessageA(dialog, IDC_SETTINGS_PREVIEW, LB_GETCURSEL, 0, 0));
            if (line >= 0) ChangeRecords(dialog, ToggleInclusion, line);
          }
          return TRUE;
        case IDC_SETTINGS_OPTIONS:
          if (ShowSectionOptions(dialog, g_settings.kind, g_settings.section) == 1) {
            // The changed options may let other records through, so the selection is loaded again.
            Rebuild(dialog, true);
            EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
          }
          return TRUE;
        case IDC_SETTINGS_SELECT_ALL:
          ChangeRecords(dialog, IncludeRecord, -1);
          return TRUE;
        case IDC_SETTINGS_DESELECT_ALL:
          ChangeRecords(dialog, ExcludeRecord, -1);
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// Stores the inclusion marks of every selection after Ok, then drops the selections.
void CloseSelections(int result) {
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  // The earlier setting is kept and put back before the two flushes below, so it is off only while
  // the stamps are stored.
  const int safeFlush = SetSafeFlush(0);
  // Kinds run from 1 to 4; slot 0 is unused.
  for (std::size_t kind = 1; kind < g_settings.selections.size(); ++kind) {
    auto& selection = g_settings.selections[kind];
    // A section never shown has no selection, so its records are left untouched.
    if (!selection) continue;
    // After Ok every stamp of a loaded selection is stored, changed or not; after any other result
    // the marks go with the selection.
    if (result == 1) {
      const int count = selection->Count(static_cast<int>(kind));
      for (int i = 0; i < count; ++i)
        if (SyncStamp* stamp = selection->GetStamp(static_cast<int>(kind), i))
          selection->SetStamp(static_cast<int>(kind), i, *stamp, 1);
    }
    selection.reset();
  }
  SetSafeFlush(safeFlush);
  FlushItemFile();
  FlushAddressTable();
  SetCursor(old);
}

// The address selection is saved before any section is loaded and restored only after
// CloseSelections has stored the stamps and dropped the selections; keep that order. If the dialog
// can't be created, the result is -1, which stores nothing and goes back to the caller.
int ShowSyncSettings(int kind) {
  g_settings.kind = kind;
  SaveAddressSelection();
  for (auto& selection : g_settings.selections) selection.reset();
  g_settings.section = kSectionCalendar;
  switch (GetActiveSection()) {
    case kSectionNotes:
      // Notes can be the starting section on a Palm only, since the Pocket PC list has no line for
      // it; with Notes active, a Pocket PC starts at the calendar.
      if (kind == 1) g_settings.section = kSectionNotes;
      break;
    case kSectionTodo:
      g_settings.section = kSectionTodo;
      break;
    case kSectionAddressBook:
      g_settings.section = kSectionAddressBook;
      break;
    default:
      break;
  }
  const int result = static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr),
                                                      MAKEINTRESOURCEA(IDD_SYNC_SETTINGS),
                                                      Shell().frame, SettingsProc, 0));
  CloseSelections(result);
  RestoreAddressSelection(0);
  return result;
}

}  // namespace

int ShowPalmSyncSettings() {
  return ShowSyncSettings(1);
}

int ShowPocketPcSyncSettings() {
  return ShowSyncSettings(2);
}
