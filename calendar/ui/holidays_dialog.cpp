/*
 * Runs the modal choice of holiday countries and then applies it. ShowHolidaysDialog keeps one
 * HolidayChoice on its stack and passes its address to the dialog, whose DWLP_USER slot gives it
 * to the list's own procedure, the drawing code and the OK check. Marks flip only in that object's
 * vector; the database's country table is written after OK, once the holiday records have been
 * read. The same header, countries and records then go to CalendarStore::ApplyHolidays, which
 * reports its steps through a callback that draws the bar.
 */
#include "calendar/ui/holidays_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "calendar/holiday_tables.h"
#include "calendar/ui/calendar_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/default_colors.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/holiday_appointments.h"

namespace {

constexpr int kMostCountries = 5;
constexpr int kMarkSize = 11;
constexpr int kNameLeft = 15;
constexpr char kOldListProc[] = "OrvaneHolidayListProc";

// One run of the dialog: the database's country table with the marks as the user sets them.
struct HolidayChoice {
  HolidayFileHeader header{};
  // In the order of the list box entries: an entry's index is used directly as the index here, so
  // a list that sorted its entries would flip and draw the wrong country's mark.
  std::vector<HolidayCountry> countries;
  // Both bitmaps are loaded and deleted by ShowHolidaysDialog; the struct itself frees nothing.
  HBITMAP marked = nullptr;
  HBITMAP unmarked = nullptr;
};

// Null until WM_INITDIALOG has stored the pointer.
HolidayChoice* ChoiceOf(HWND dialog) {
  return reinterpret_cast<HolidayChoice*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// An index of -1, which the list box gives when it has no current entry, is ignored. The list is
// invalidated without erasing because DrawCountry fills the whole entry itself.
void FlipMark(HWND list, int index) {
  HolidayChoice* choice = ChoiceOf(GetParent(list));
  if (!choice || index < 0 || index >= static_cast<int>(choice->countries.size())) return;
  std::uint8_t& mark = choice->countries[static_cast<std::size_t>(index)].marked;
  mark = mark == 1 ? 0 : 1;
  InvalidateRect(list, nullptr, FALSE);
}

// A mark flips on a click on an entry or on Space, never because the arrow keys moved the
// current entry across it.
LRESULT CALLBACK CountryListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  // Fetched before anything else, since WM_NCDESTROY removes the property and the call further
  // down still needs the old procedure.
  auto old = reinterpret_cast<WNDPROC>(GetPropA(list, kOldListProc));
  if (message == WM_KEYDOWN && wParam == VK_SPACE) {
    FlipMark(list, static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)));
    return 0;
  }
  if (message == WM_NCDESTROY) {
    RemovePropA(list, kOldListProc);
    SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
  }
  LRESULT result = CallWindowProcA(old, list, message, wParam, lParam);
  // The list box has handled the click by now, so its current entry is already set. The second
  // press of a quick pair arrives as a double-click message; counting both makes two fast clicks
  // flip the mark twice. A non-zero high word means the point hit no entry, only the nearest one
  // was given.
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
    LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
    if (HIWORD(hit) == 0) FlipMark(list, LOWORD(hit));
  }
  return result;
}

// Draws the entry from scratch for every request, whatever changed. An item of -1 is how an empty
// list box asks for its focus to be drawn, and there is no country to look up for it.
void DrawCountry(const HolidayChoice& choice, const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  const bool current = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &r, GetSysColorBrush(current ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const bool marked =
      item.itemID < choice.countries.size() && choice.countries[item.itemID].marked == 1;
  // The mark's white takes the window colour: white ANDed onto it leaves it as it is.
  RECT box = {r.left + 2, r.top + 1, r.left + 2 + kMarkSize, r.top + 1 + kMarkSize};
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  if (HDC source = CreateCompatibleDC(dc)) {
    HGDIOBJ old = SelectObject(source, marked ? choice.marked : choice.unmarked);
    BitBlt(dc, box.left, box.top, kMarkSize, kMarkSize, source, 0, 0, SRCAND);
    SelectObject(source, old);
    DeleteDC(source);
  }
  // LB_GETTEXT takes no buffer size. OnInit never adds more characters than the name field holds,
  // so one byte more is enough for the terminator.
  char name[sizeof(HolidayCountry::name) + 1] = {};
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name));
  // The mark covers 2 to 13 from the entry's left edge, and the name starts at 15, which leaves
  // two pixels between them.
  RECT text = {r.left + kNameLeft, r.top, r.right, r.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextA(dc, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  // The focus rectangle is drawn by inverting, so it comes out right only over the freshly filled
  // background.
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
}

void OnInit(HWND dialog, HolidayChoice* choice) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(choice));
  char caption[96];
  // The resource text serves as the format, so a translated caption must keep the conversions for
  // the first and last year in this order. A caption over 95 characters is cut.
  std::snprintf(caption, sizeof caption, LoadTextString(IDS_CAL_HOLIDAYS_CAPTION).c_str(),
                choice->header.firstYear, choice->header.lastYear);
  SetWindowTextA(dialog, caption);
  HWND list = GetDlgItem(dialog, IDC_HOLIDAY_COUNTRIES);
  for (const HolidayCountry& country : choice->countries) {
    // The name field may be full with no terminating zero; strnlen stops at its end.
    std::string name(country.name, strnlen(country.name, sizeof country.name));
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  // The replaced procedure goes into the window property that CountryListProc reads on every
  // message.
  SetPropA(list, kOldListProc,
           reinterpret_cast<HANDLE>(
               SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountryListProc))));
}

INT_PTR CALLBACK HolidaysProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<HolidayChoice*>(lParam));
      return TRUE;
    // This can arrive before WM_INITDIALOG, so it uses nothing from the choice. The height is the
    // font's, but at least 13 so that the 11-pixel mark keeps a pixel above and below: a font
    // height of 10 gives 13, one of 16 stays 16.
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      TEXTMETRICA metrics{};
      HDC dc = GetDC(dialog);
      HGDIOBJ old =
          SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
      GetTextMetricsA(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(dialog, dc);
      measure->itemHeight = static_cast<UINT>(std::max<LONG>(metrics.tmHeight, kMarkSize + 2));
      // A dialog procedure's return value only tells that the message was handled; the result for
      // the sender goes here.
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (HolidayChoice* choice = ChoiceOf(dialog)) {
        DrawCountry(*choice, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // Five marked countries pass, a sixth brings the message. The dialog then stays open
          // with its marks, so the user can take some away.
          if (CountSelectedCountries(ChoiceOf(dialog)->countries) > kMostCountries) {
            ShowInfo(dialog, LoadTextString(IDS_CAL_TOO_MANY_COUNTRIES).c_str());
          } else {
            EndDialog(dialog, 1);
          }
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK ProgressProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The bar of the progress window: a filled part outlined in red, with a strip inside it.
struct ProgressBar {
  HWND field = nullptr;
  COLORREF fill = 0, strip = 0, outline = 0;

  // Draws the bar directly, without waiting for a paint message. In a field 300 wide, step 4 of 10
  // gives x = 120, and the strip ends at 120 / 30 = 4. The product is formed as a double so that
  // large counts cannot overflow an int, and a total of zero returns before the division.
  void Show(int total, int done) const {
    RECT client;
    GetClientRect(field, &client);
    if (total <= 0) return;
    const int x = static_cast<int>(static_cast<double>(done) * client.right / total);
    HDC dc = GetDC(field);
    HBRUSH fillBrush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, outline);
    HGDIOBJ oldBrush = SelectObject(dc, fillBrush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Rectangle(dc, 0, 0, x, client.bottom);
    RECT inner = {1, 1, x / 30, client.bottom - 1};
    HBRUSH stripBrush = CreateSolidBrush(strip);
    FillRect(dc, &inner, stripBrush);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 0, client.bottom);
    // The pen and brush must leave the device context before they are deleted.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(stripBrush);
    DeleteObject(fillBrush);
    DeleteObject(pen);
    ReleaseDC(field, dc);
    // The store keeps the thread busy: a look at the queue (nothing is taken or painted) lets
    // the bar reach the screen.
    MSG pending;
    PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE);
  }
};

// Applies the chosen countries with the progress window over the frame.
void ApplyWithProgress(const HolidayChoice& choice, const std::vector<HolidayRecord>& holidays) {
  HWND owner = Shell().frame;
  HWND window = CreateDialogParamA(GetModuleHandleA(nullptr),
                                   MAKEINTRESOURCEA(IDD_HOLIDAYS_PROGRESS), owner, ProgressProc, 0);
  ProgressBar bar;
  std::uint32_t fill = 0, strip = 0, line = 0, fourth = 0;
  GetDefaultColors(2, &fill, &strip, &line, &fourth);
  bar.fill = fill, bar.strip = strip, bar.outline = line;
  // Without a window the callback stays empty and the holidays are applied all the same, just
  // without a bar.
  if (window) {
    bar.field = GetDlgItem(window, IDC_HOLIDAY_PROGRESS_BAR);
    ShowWindow(window, SW_SHOW);
    // Painted at once, because no message loop runs here while the store works. The frame is
    // updated too, for the area the closed dialog had covered.
    UpdateWindow(window);
    if (owner) UpdateWindow(owner);
  }
  CalendarStore::HolidayProgress progress;
  if (bar.field) {
    // The bar is captured by reference, so the callback must not be used after this function
    // returns.
    progress = [&bar, window](int total, int done) {
      bar.Show(total, done);
      if (const auto& watch = InstalledHooks<HolidayProgressHooks>().stepDrawn)
        watch(window, total, done);
    };
  }
  CalendarStore::ApplyHolidays(CalendarRecordSet(), progress, choice.header, choice.countries,
                               holidays);
  if (window) DestroyWindow(window);
}

}  // namespace

int ShowHolidaysDialog(HWND parent) {
  const std::string missing = LoadTextString(IDS_CAL_NO_HOLIDAY_FILE);
  // Opened only to learn whether the shipped file is there, and closed again at once.
  FileHandle program = OpenHolidayFile(HolidayFile::kProgram);
  if (program == kNoFile) {
    ShowInfo(parent, missing.c_str());
    return 0;
  }
  CloseFile(program);
  // A database file made from an older "holidays.dat" is brought up to date first.
  HolidayChoice choice;
  if (!RefreshHolidayHeaderFile() ||
      ReadHolidayHeader(&choice.header, HolidayFile::kDatabase) != 1 ||
      (choice.countries = ReadCountryTable(HolidayFile::kDatabase)).empty()) {
    ShowInfo(parent, missing.c_str());
    return 0;
  }
  HINSTANCE instance = GetModuleHandleA(nullptr);
  choice.marked = LoadBitmapPicture(instance, MAKEINTRESOURCEA(IDB_HOLIDAY_MARKED));
  choice.unmarked = LoadBitmapPicture(instance, MAKEINTRESOURCEA(IDB_HOLIDAY_UNMARKED));
  const INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_HOLIDAYS), parent,
                                         HolidaysProc, reinterpret_cast<LPARAM>(&choice));
  // The dialog is gone by now, so no entry can still be drawn with these bitmaps.
  DeleteObject(choice.marked);
  DeleteObject(choice.unmarked);
  // Covers Cancel and also a dialog that could not be created.
  if (result != 1) return 0;
  // Without the whole holiday table nothing is applied, and the marks stay as they were.
  const std::vector<HolidayRecord> holidays = ReadHolidayTable();
  // An empty table is accepted only when the header announces no holidays. The test stands before
  // the write, so a failed read ends the condition with the stored marks untouched.
  if ((holidays.empty() && choice.header.holidayCount > 0) ||
      !WriteCountryTable(choice.countries, HolidayFile::kDatabase)) {
    ShowInfo(parent, missing.c_str());
    return 0;
  }
  ApplyWithProgress(choice, holidays);
  return 1;
}
