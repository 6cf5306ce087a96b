// The print dialog "DLG_PREVIEW" and the hand-off to the report program: the section, the period
// or the address range, or the empty templates; the print data written to temporary files, each
// checked, and the report program started from the program folder with their short paths.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "address/address_list.h"
#include "calendar/ui/calendar_window.h"
#include "exchange/print_data.h"
#include "exchange/print_job.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/wizard_support.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/records/exchange_options.h"
#include "store/records/report_header.h"
#include "store/sections/print_job_header.h"

namespace {

constexpr COLORREF kNoteColour = RGB(228, 235, 248);
// Longest key in characters; the buffer in OnOk has one more place for the terminator.
constexpr int kKeyLimit = 79;
// Sort index of the first entry in kSortNames. The list position is the index minus 2, so
// "Company" at position 5 stands for sort index 7.
constexpr int kFirstSortIndex = 2;
constexpr const char* kSortNames[] = {
    "Name",    "Home Address", "Home City", "Home State/Province", "Home Country",
    "Company", "Work Address", "Work City", "Work State/Province", "Work Country"};

// What the dialog chose, kept between openings (the empty templates, range, keys and group are
// reset at every opening).
struct PrintChoices {
  bool emptyTemplates = false;
  // Stays kPeriodNone for all sections but the calendar, even though the anniversary section also
  // shows the period buttons.
  int timeInterval = kPeriodNone;
  int section = kSectionCalendar;
  // Kept separately so that ApplyPeriod can count from the date belonging to the section now
  // chosen.
  PrintDate calendarDate, anniversaryDate;  // the dates the periods count from
  PrintDate from, to;                       // the range shown
  int plannerYear = 0;
  AddressPrintChoice address;
  std::string groupName;
  // Lives from InitPrintDialog until OK or Cancel; the dialog hands it out whenever the note is
  // painted.
  HBRUSH noteBrush = nullptr;
} g_print;

// These lists group the controls that ApplySection shows or hides together.
constexpr std::initializer_list<int> kDateControls = {IDC_PRINT_FROM, IDC_PRINT_TO,
                                                      IDC_PRINT_FROM_TEXT, IDC_PRINT_TO_TEXT};
constexpr std::initializer_list<int> kPeriodControls = {IDC_PRINT_DAY, IDC_PRINT_WEEK,
                                                        IDC_PRINT_MONTH, IDC_PRINT_YEAR_PERIOD};
constexpr std::initializer_list<int> kAddressControls = {
    IDC_PRINT_GROUP_LABEL, IDC_PRINT_GROUP,          IDC_PRINT_CURRENT,  IDC_PRINT_ALL,
    IDC_PRINT_KEY_RANGE,   IDC_PRINT_FROM_KEY_LABEL, IDC_PRINT_FROM_KEY, IDC_PRINT_TO_KEY_LABEL,
    IDC_PRINT_TO_KEY,      IDC_PRINT_SORT_LABEL,     IDC_PRINT_SORT};
constexpr std::initializer_list<int> kYearControls = {IDC_PRINT_YEAR_LABEL, IDC_PRINT_YEAR};

// Has to follow each change of the range, as the two texts are not updated by anything else.
void ShowRange(HWND dialog) {
  ShowDateText(dialog, IDC_PRINT_FROM_TEXT, g_print.from);
  ShowDateText(dialog, IDC_PRINT_TO_TEXT, g_print.to);
}

// The section radio: its code and its controls.
void ApplySection(HWND dialog, int radio) {
  static const std::pair<int, int> kSections[] = {{IDC_PRINT_CALENDAR, kSectionCalendar},
                                                  {IDC_PRINT_ANNIVERSARY, kSectionAnniversary},
                                                  {IDC_PRINT_PLANNER, kSectionPlanner},
                                                  {IDC_PRINT_ADDRESS, kSectionAddressBook}};
  // The radio is looked up in the table, and a radio that is not there leaves the section as it
  // was.
  for (const auto& [id, section] : kSections)
    if (id == radio) g_print.section = section;
  // The calendar and the anniversaries share the date and period controls. The range is left as it
  // is here; the next period click counts from the new section's date.
  bool dated = g_print.section == kSectionCalendar || g_print.section == kSectionAnniversary;
  ShowControls(dialog, kDateControls, dated);
  ShowControls(dialog, kPeriodControls, dated);
  ShowControls(dialog, kYearControls, g_print.section == kSectionPlanner);
  ShowControls(dialog, kAddressControls, g_print.section == kSectionAddressBook);
}

void ApplyPeriod(HWND dialog, int period) {
  PrintDate from, to;
  // The base date depends on the section, so the same period button can give different ranges for
  // the calendar and the anniversaries.
  const PrintDate& date =
      g_print.section == kSectionAnniversary ? g_print.anniversaryDate : g_print.calendarDate;
  // The shown range is replaced only on success, so a period that yields no range leaves the dates
  // as they were.
  if (PrintPeriodRange(period, date, &from, &to)) {
    g_print.from = from;
    g_print.to = to;
    ShowRange(dialog);
  }
}

// The range radios: the key edits only for "From - To"; "Current record" prints the selected
// contact in its own group, so the group and sort lists are off.
void ApplyAddressRange(HWND dialog) {
  AddressRange range = IsDlgButtonChecked(dialog, IDC_PRINT_CURRENT) == BST_CHECKED ? kCurrentRecord
                       : IsDlgButtonChecked(dialog, IDC_PRINT_KEY_RANGE) == BST_CHECKED
                           ? kKeyRange
                           : kAllRecords;
  g_print.address.range = range;
  for (int id :
       {IDC_PRINT_FROM_KEY, IDC_PRINT_TO_KEY, IDC_PRINT_FROM_KEY_LABEL, IDC_PRINT_TO_KEY_LABEL})
    EnableWindow(GetDlgItem(dialog, id), range == kKeyRange);
  for (int id : {IDC_PRINT_GROUP, IDC_PRINT_SORT})
    EnableWindow(GetDlgItem(dialog, id), range != kCurrentRecord);
  if (range == kCurrentRecord) {
    AddressRecord record;
    AddressGroup group;
    // Group numbers in a record start at 1 and the lookup takes an index from 0: a record of group
    // 3 asks for index 2.
    if (GetSelectedAddress(&record) == 1 && GetAddressGroup(record.group - 1, &group) == 1) {
      // The length is bounded by the field size, as a name may fill the field without a
      // terminator.
      g_print.groupName.assign(group.name, strnlen(group.name, kGroupNameSize));
      SelectListText(GetDlgItem(dialog, IDC_PRINT_GROUP), g_print.groupName);
    }
  }
}

// Starts the address choices anew at each opening: the current group, the table's own sort order
// and all records. Both lists are filled before anything is selected in them.
void InitAddressSettings(HWND dialog) {
  SendDlgItemMessageA(dialog, IDC_PRINT_FROM_KEY, EM_LIMITTEXT, kKeyLimit, 0);
  SendDlgItemMessageA(dialog, IDC_PRINT_TO_KEY, EM_LIMITTEXT, kKeyLimit, 0);
  g_print.address = AddressPrintChoice();
  g_print.groupName = PrintGroupName(GetCurrentAddressGroup());
  int sort = GetAddressTableSortIndex();
  g_print.address.sortIndex = sort;
  HWND sortList = GetDlgItem(dialog, IDC_PRINT_SORT);
  for (const char* name : kSortNames)
    SendMessageA(sortList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  SendMessageA(sortList, CB_SETCURSEL, static_cast<WPARAM>(sort - kFirstSortIndex), 0);
  FillAddressGroupList(GetDlgItem(dialog, IDC_PRINT_GROUP));
  SelectListText(GetDlgItem(dialog, IDC_PRINT_GROUP), g_print.groupName);
  CheckRadioButton(dialog, IDC_PRINT_CURRENT, IDC_PRINT_KEY_RANGE, IDC_PRINT_ALL);
  AddressRecord record;
  // "Current record" is offered only while a contact is selected.
  EnableWindow(GetDlgItem(dialog, IDC_PRINT_CURRENT), GetSelectedAddress(&record) == 1);
  // Comes last, since it reads the radio checked above and sets the enabled states to match.
  ApplyAddressRange(dialog);
}

// Picks section, dates and period from what the main window shows. If today's date cannot be had,
// it returns before anything is preset.
void Preset(HWND dialog) {
  PrintDate today;
  if (GetToday(&today.year, &today.month, &today.day) != 1) return;
  int active = GetActiveSection();
  int radio = IDC_PRINT_CALENDAR;
  g_print.calendarDate = today;
  if (active == kSectionCalendar)
    g_print.calendarDate = {CalendarDate.day, CalendarDate.month, CalendarDate.year};
  // The to-do section has no radio of its own: it opens under Calendar, counting from the to-do
  // date.
  if (active == kSectionTodo) g_print.calendarDate = {TodoDate.day, TodoDate.month, TodoDate.year};
  g_print.anniversaryDate = {AnniversaryPeriod.day, AnniversaryPeriod.firstMonth,
                             AnniversaryPeriod.year};
  // A date taken from a view can be invalid; today then takes its place, so the periods have a
  // real date to count from.
  for (PrintDate* date : {&g_print.calendarDate, &g_print.anniversaryDate})
    if (!IsValidDate(date->day, date->month, date->year)) *date = today;
  if (active == kSectionAnniversary) radio = IDC_PRINT_ANNIVERSARY;
  if (active == kSectionPlanner) radio = IDC_PRINT_PLANNER;
  if (active == kSectionAddressBook) radio = IDC_PRINT_ADDRESS;
  CheckRadioButton(dialog, IDC_PRINT_CALENDAR, IDC_PRINT_ADDRESS, radio);
  // Sets g_print.section, on which ApplyPeriod at the end depends for its base date.
  ApplySection(dialog, radio);
  InitAddressSettings(dialog);
  HWND years = GetDlgItem(dialog, IDC_PRINT_YEAR);
  for (int year = kFirstIndexedYear; year <= kLastIndexedYear; ++year)
    SendMessageA(years, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(year).c_str()));
  // The list starts at kFirstIndexedYear, so a year's position is its distance from that year.
  // OnOk does the reverse.
  SendMessageA(years, CB_SETCURSEL, static_cast<WPARAM>(PlannerYear - kFirstIndexedYear), 0);
  // Both ends start at the base date, which gives a defined range even if ApplyPeriod cannot work
  // one out.
  g_print.from = g_print.to =
      radio == IDC_PRINT_ANNIVERSARY ? g_print.anniversaryDate : g_print.calendarDate;
  ShowRange(dialog);
  int period = kPeriodMonth;
  // Month is the usual start; only a calendar open in its day view starts with a single day.
  if (active == kSectionCalendar && IsCalendarDayView()) period = kPeriodDay;
  static const std::pair<int, int> kPeriods[] = {{kPeriodDay, IDC_PRINT_DAY},
                                                 {kPeriodWeek, IDC_PRINT_WEEK},
                                                 {kPeriodMonth, IDC_PRINT_MONTH},
                                                 {kPeriodYear, IDC_PRINT_YEAR_PERIOD}};
  for (const auto& [p, id] : kPeriods)
    CheckDlgButton(dialog, id, p == period ? BST_CHECKED : BST_UNCHECKED);
  ApplyPeriod(dialog, period);
}

void InitPrintDialog(HWND dialog) {
  // Empty templates are never carried over from the last opening.
  g_print.emptyTemplates = false;
  g_print.noteBrush = CreateSolidBrush(kNoteColour);
  if (char* note = LoadTextResource("TXT", "PRINT_TXT")) {
    SetDlgItemTextA(dialog, IDC_PRINT_NOTE, note);
    // The text belongs to the caller once loaded, and the control has taken its own copy by now.
    delete[] note;
  }
  Preset(dialog);
}

void EnableForEmptyTemplates(HWND dialog) {
  bool empty = IsDlgButtonChecked(dialog, IDC_PRINT_EMPTY) == BST_CHECKED;
  // Goes through the whole id range and skips ids without a control, so a new control numbered 100
  // to 199 is disabled along with the others.
  for (int id = 100; id <= 199; ++id)
    if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, !empty);
  // The loop has enabled everything, so the states that depend on the address range must be worked
  // out again.
  if (!empty && g_print.section == kSectionAddressBook) ApplyAddressRange(dialog);
  AddressRecord record;
  // For the same reason "Current record" is switched off again when no contact is selected.
  if (!empty) EnableWindow(GetDlgItem(dialog, IDC_PRINT_CURRENT), GetSelectedAddress(&record) == 1);
}

// Moves the dialog's state into g_print and the shared exchange options, which StartPrintJob reads
// after the dialog has closed. False keeps the dialog open.
bool OnOk(HWND dialog) {
  g_print.emptyTemplates = IsDlgButtonChecked(dialog, IDC_PRINT_EMPTY) == BST_CHECKED;
  ExchangeOptions& options = TheExchangeOptions();
  if (g_print.section == kSectionAddressBook) {
    g_print.groupName = SelectedListText(GetDlgItem(dialog, IDC_PRINT_GROUP));
    char key[kKeyLimit + 1] = {};
    GetDlgItemTextA(dialog, IDC_PRINT_FROM_KEY, key, sizeof key);
    g_print.address.fromKey = key;
    GetDlgItemTextA(dialog, IDC_PRINT_TO_KEY, key, sizeof key);
    g_print.address.toKey = key;
    LRESULT sort = SendDlgItemMessageA(dialog, IDC_PRINT_SORT, CB_GETCURSEL, 0, 0);
    // Position 0 is sort index 2 and position 9 is 11. With nothing selected the first sort order
    // is used.
    g_print.address.sortIndex =
        sort == CB_ERR ? kFirstSortIndex : kFirstSortIndex + static_cast<int>(sort);
    AddressGroup group;
    // When the group is found, its stored spelling replaces the text from the list, so the options
    // get the name as the group has it.
    if (FindAddressGroupByName(g_print.groupName, &group))
      g_print.groupName.assign(group.name, strnlen(group.name, kGroupNameSize));
    CopyFixedText(options.group, g_print.groupName.c_str());
  }
  g_print.timeInterval = kPeriodNone;
  if (g_print.section == kSectionCalendar) {
    static const std::pair<int, int> kPeriods[] = {{IDC_PRINT_DAY, kPeriodDay},
                                                   {IDC_PRINT_WEEK, kPeriodWeek},
                                                   {IDC_PRINT_MONTH, kPeriodMonth},
                                                   {IDC_PRINT_YEAR_PERIOD, kPeriodYear}};
    for (const auto& [id, period] : kPeriods)
      if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) g_print.timeInterval = period;
  }
  // Written for each section. For the planner the years are then replaced below, while days and
  // months keep the values of the range.
  options.fromDay = g_print.from.day, options.fromMonth = g_print.from.month;
  options.fromYear = g_print.from.year;
  options.toDay = g_print.to.day, options.toMonth = g_print.to.month;
  options.toYear = g_print.to.year;
  if (g_print.section == kSectionPlanner && !g_print.emptyTemplates) {
    LRESULT year = SendDlgItemMessageA(dialog, IDC_PRINT_YEAR, CB_GETCURSEL, 0, 0);
    // Without a year there is nothing to print. Empty templates need no year and skip this test.
    if (year == CB_ERR) return false;
    options.fromYear = options.toYear = kFirstIndexedYear + static_cast<int>(year);
  }
  return true;
}

// The period buttons and the date buttons recompute and show the range at once. The group is
// followed as it changes, while keys, sort order and year are read only on OK.
void OnCommand(HWND dialog, int id, int code) {
  switch (id) {
    case IDC_PRINT_CALENDAR:
    case IDC_PRINT_ANNIVERSARY:
    case IDC_PRINT_PLANNER:
    case IDC_PRINT_ADDRESS:
      if (code == BN_CLICKED) ApplySection(dialog, id);
      return;
    case IDC_PRINT_DAY:
      ApplyPeriod(dialog, kPeriodDay);
      return;
    case IDC_PRINT_WEEK:
      ApplyPeriod(dialog, kPeriodWeek);
      return;
    case IDC_PRINT_MONTH:
      ApplyPeriod(dialog, kPeriodMonth);
      return;
    case IDC_PRINT_YEAR_PERIOD:
      ApplyPeriod(dialog, kPeriodYear);
      return;
    case IDC_PRINT_FROM:
    case IDC_PRINT_TO:
      if (PickRangeDate(dialog, id == IDC_PRINT_FROM, &g_print.from, &g_print.to))
        ShowRange(dialog);
      return;
    case IDC_PRINT_CURRENT:
    case IDC_PRINT_ALL:
    case IDC_PRINT_KEY_RANGE:
      ApplyAddressRange(dialog);
      return;
    case IDC_PRINT_GROUP:
      if (code == CBN_SELCHANGE) g_print.groupName = SelectedListText(GetDlgItem(dialog, id));
      return;
    case IDC_PRINT_EMPTY:
      EnableForEmptyTemplates(dialog);
      return;
    case IDOK:
      // When the choices are refused the dialog remains open, so the brush must not be released
      // yet.
      if (!OnOk(dialog)) return;
      [[fallthrough]];
    case IDCANCEL:
      // Reached by both OK and Cancel, which makes it the one place where the brush is freed. The
      // null then keeps a later use from getting a deleted handle.
      DeleteObject(g_print.noteBrush);
      g_print.noteBrush = nullptr;
      EndDialog(dialog, id);
      return;
  }
}

void PaintPicture(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT frame;
  GetWindowRect(GetDlgItem(dialog, IDC_PRINT_PICTURE), &frame);
  // The picture control's rectangle is in screen coordinates; both its corners are converted to
  // the dialog's client area in which the drawing is done.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
  DrawDibResource(dc, frame.left, frame.top, "DIBITMAP", "print_day.bmp");
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old = SelectObject(dc, pen);
  // The edge runs one pixel outside the picture, on the left and the top, so it does not cover the
  // image.
  MoveToEx(dc, frame.left - 1, frame.bottom, nullptr);
  LineTo(dc, frame.left - 1, frame.top - 1);
  LineTo(dc, frame.right, frame.top - 1);
  // The old pen goes back before the new one is deleted, as a pen still selected in a device
  // context must not be deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
  EndPaint(dialog, &paint);
}

INT_PTR CALLBACK PrintDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPrintDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_PAINT:
      PaintPicture(dialog);
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      // Both messages are handled because a read-only or disabled edit asks for its colours as a
      // static control. The text background must have the brush's colour, or the lines would show
      // as bars.
      if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_PRINT_NOTE)) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, kNoteColour);
        SetTextColor(dc, RGB(0, 0, 0));
        // The colour messages are an exception for dialog procedures: the brush is returned
        // directly and not through DWLP_MSGRESULT.
        return reinterpret_cast<INT_PTR>(g_print.noteBrush);
      }
      return FALSE;
  }
  return FALSE;
}

// With 0 as the number, GetTempFileNameA picks a free name and also creates the file. Whoever gets
// the path therefore has a file to delete, even if nothing is written. An empty string means
// failure.
std::string NewTempFile() {
  char folder[MAX_PATH] = {}, path[MAX_PATH] = {};
  if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "prw", 0, path) == 0)
    return {};
  return path;
}

std::string ShortPath(const std::string& path) {
  char shortPath[MAX_PATH] = {};
  DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
  // A length of 0 is a failure, and one not below the buffer size is the space needed. In both
  // cases the long path is used instead.
  return length > 0 && length < sizeof shortPath ? shortPath : path;
}

// Puts one argument into a text from the resources. Results longer than 1023 characters are cut,
// and a text without a placeholder ignores the argument.
void Tell(HWND owner, int id, const std::string& argument) {
  char format[256], text[1024];
  LoadText(format, id, sizeof format);
  std::snprintf(text, sizeof text, format, argument.c_str());
  ShowInfo(owner, text);
}

// Writes the print data of the chosen section; the temporary files (calendar first), or none
// when a file could not be made or written (those made are deleted again).
std::vector<std::string> WritePrintFiles() {
  ExchangeOptions& options = TheExchangeOptions();
  SetPrintTimeInterval(g_print.timeInterval);
  std::vector<int> sections = {g_print.section};
  // A calendar print consists of two files, the calendar and then the to-do list; the other
  // sections give one.
  if (g_print.section == kSectionCalendar) sections.push_back(kSectionTodo);
  std::vector<std::string> files;
  bool sound = true;
  for (int section : sections) {
    std::string path = NewTempFile();
    if (path.empty()) {
      sound = false;
      break;
    }
    // Noted before writing, so a file whose writing fails is deleted with the rest.
    files.push_back(path);
    int written;
    if (section == kSectionAddressBook) {
      written =
          WriteAddressPrintData(&options, CollectAddressesForPrint(options, g_print.address), path);
    } else {
      // The writer comes from the section's registry row; a section without a row passes a null
      // writer.
      const SectionDescriptor* row = FindSection(section);
      written = WriteSectionPrintData(&options, section, path, row ? row->writePrintData : nullptr);
    }
    // Only negative results are failures; a section with 0 records still prints.
    if (written < 0) {
      sound = false;
      break;
    }
  }
  if (!sound) {
    // It is all files or none: one failed section also discards those already written.
    for (const std::string& file : files) DeleteFileByName(file);
    files.clear();
  }
  return files;
}

}  // namespace

// Uses the choices the dialog left in g_print, so it has to follow a dialog closed with OK.
// Returns 1 when the report program was started and 0 after a message to the user.
int StartPrintJob(HWND owner) {
  std::string program = MakeProgramPath(kReportProgram);
  std::vector<std::string> shortPaths, arguments;
  std::vector<std::string> files;
  // Empty templates need no data, so the argument list is then made from no paths at all.
  if (!g_print.emptyTemplates) {
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    files = WritePrintFiles();
    SetCursor(previous);
    // At least one section is always asked for, so an empty list can only mean a failure, and
    // WritePrintFiles has already cleaned up.
    if (files.empty()) {
      Tell(owner, IDS_PRINT_FILES_FAILED, "");
      return 0;
    }
    for (const std::string& file : files) shortPaths.push_back(ShortPath(file));
  }
  // Used on the two failures below, after the files were written. Once the program has started the
  // files are left in place, because it is given their paths.
  auto discard = [&files] {
    for (const std::string& file : files) DeleteFileByName(file);
  };
  if (!MakeReportProgramArguments(shortPaths, &arguments)) {
    discard();
    // Names the first file as an example; with empty templates there is no path to name.
    Tell(owner, IDS_PRINT_PATH_HAS_BLANK, shortPaths.empty() ? "" : shortPaths.front());
    return 0;
  }
  if (StartProgram(program, arguments) <= 0) {
    discard();
    Tell(owner, IDS_PRINT_PROGRAM_MISSING, program);
    return 0;
  }
  return 1;
}

void RunPrintCommand(HWND owner) {
  // The dialog ends with the id of the button, so Cancel and a dialog that could not be created
  // both stop here.
  if (DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_PREVIEW", owner, PrintDialogProc, 0) != IDOK)
    return;
  StartPrintJob(owner);
}
