// The Reports view in the test process on a copy of "Example": building each kind, scrolling,
// the font, the parameter dialogs and printing to a PostScript file printer (pictures saved as
// NAME.bmp in ORVANE_SHOT_DIR when set; the printed file is left as reports_print.ps there).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "exchange/report_file.h"
#include "exchange/report_layout.h"
#include "exchange/tests/ui/dialog_steps.h"
#include "exchange/ui/report_print_hooks.h"
#include "exchange/ui/report_view.h"
#include "exchange/ui/reports_ids.h"
#include "exchange/ui/reports_window.h"
#include "platform/file_io.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/file_printer.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// A third-state box counts as not checked, because the result is compared with BST_CHECKED rather
// than tested for nonzero.
bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// GetEnvironmentVariableA returns 0 for an unset variable, which becomes an empty string here; the
// printing tests then skip the copy of their PostScript file.
std::string ShotFolder() {
  char folder[MAX_PATH] = "";
  return GetEnvironmentVariableA("ORVANE_SHOT_DIR", folder, sizeof folder) ? folder : "";
}

// Answers the message box that the next action shows with OK and keeps its text.
struct MessageCatcher {
  // Declared before the driver, whose handler writes into it through the captured this. Members
  // are destroyed in reverse order, so the text outlives the driver. The captured pointer also
  // means a catcher has to stay at the address where it was built.
  std::string text;
  ModalDialogDriver driver{[this](HWND box) {
    text = DescribeDialog(box);
    PressDialogButton(box, IDOK);
  }};
};

// The Reports window over a copy of "Example" (the fixture opens the database on 15 April 2003).
class ReportsWindowTest : public SectionWindowTest {
 protected:
  ReportsWindowTest()
      : SectionWindowTest("reports_window", kSectionReports, {860, 560},
                          JoinPath(TestProgramFolder(), "Example")) {}
  void TearDown() override {
    view_ = nullptr;
    SectionWindowTest::TearDown();
  }
  HWND Open() {
    view_ = OpenWindow();
    return view_;
  }
  // Position is the zero-based row of the kind list, and the resulting kind is kReportCalendar
  // plus that row, so 3 gives the address report. CB_SETCURSEL does not raise CBN_SELCHANGE, so
  // the notification is sent by hand; without it the view would not learn of the choice.
  void ChooseKind(int position) {
    HWND list = GetDlgItem(view_, IDC_REPORT_KIND);
    SendMessageA(list, CB_SETCURSEL, position, 0);
    SendMessageA(view_, WM_COMMAND, MAKEWPARAM(IDC_REPORT_KIND, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    PumpMessagesUntilIdle();
  }
  // The calendar report of the whole of April 2003, in the view.
  void BuildApril() {
    // These are the parameters for the next report, kept apart from View().report.header, which
    // describes the report already loaded. The writer is passed just the kind, so the range has to
    // be in this shared header before it runs.
    ReportHeader& h = View().header;
    h.fromYear = h.toYear = 2003;
    h.fromMonth = h.toMonth = 4;
    h.fromDay = 1;
    h.toDay = 30;
    // An empty search text keeps a filter from an earlier build from narrowing the month.
    std::memset(h.findText, 0, sizeof h.findText);
    ASSERT_EQ(RunReportWriter(kReportCalendar), 1);
    // The rows of the previous report are released before the new file is loaded, and the scroll
    // ranges come last because they depend on the new row count.
    FreeReportData();
    ASSERT_TRUE(LoadReport(kReportCalendar));
    SetReportScrollRanges();
  }
  std::string Caption() {
    char text[256] = "";
    GetWindowTextA(view_, text, sizeof text);
    return text;
  }

  // Null until Open() runs or a test takes the handle from the section slot. ChooseKind and
  // Caption use it directly, so the window has to be open before either is called.
  HWND view_ = nullptr;
};

TEST_F(ReportsWindowTest, TheFirstShowBuildsTodaysCalendarAndEachKindItsFile) {
  // The copied database must start without the file; otherwise its presence after Open() would not
  // prove that the first show wrote it.
  ASSERT_FALSE(NameExists(folder_.File("toremind.rpt")));
  Open();
  ASSERT_TRUE(NameExists(folder_.File("toremind.rpt")));
  const ReportHeader& h = View().report.header;
  // The unary plus turns the field into a temporary int. The gtest macros take their arguments by
  // reference, so this hands them a plain number instead of the structure's own member, and a
  // byte-sized field is printed as a number too.
  EXPECT_EQ(+View().kind, kReportCalendar);
  EXPECT_EQ(+h.fromDay, 15);
  EXPECT_EQ(+h.toDay, 15);
  std::vector<std::string> titles;
  for (int i = 0; i < h.columnCount; ++i) titles.push_back(h.columnTitles[i]);
  EXPECT_EQ(titles, (std::vector<std::string>{"Date", "From", "To", "Contents"}));
  EXPECT_EQ(Caption(), "Report: CALENDAR - " + std::to_string(h.rowCount) + " lines");
  EXPECT_GT(h.rowCount, 0);
  PaintedShot(view_, "reports_calendar");

  // Row 0, the calendar, is left out because the first show has already built it. Each file name
  // is checked after its kind is chosen, so a wrong order of rows shows up as a missing file or a
  // wrong kind.
  const struct {
    int position;
    const char* file;
    const char* shot;
  } kKinds[] = {{1, "task2.rpt", "reports_todo"},
                {2, "aniver.rpt", "reports_anniversary"},
                {3, "address2.rpt", "reports_address"},
                {4, "expanse.rpt", "reports_expenses"}};
  for (const auto& k : kKinds) {
    ChooseKind(k.position);
    EXPECT_TRUE(NameExists(folder_.File(k.file))) << k.file;
    EXPECT_EQ(+View().kind, kReportCalendar + k.position);
    EXPECT_TRUE(View().loaded);
    PaintedShot(view_, k.shot);
  }
  // The to-do report covers the current month with every priority.
  ChooseKind(1);
  EXPECT_EQ(+View().report.header.fromMonth, 4);
  // A listed slot holds its index plus one, so the tenth slot holds 10, just as selection[2] holds
  // 3 in the to-do dialog test.
  EXPECT_EQ(View().report.header.selection[9], 10);
  EXPECT_EQ(+View().report.header.kind, kReportTodo);
}

TEST_F(ReportsWindowTest, PageDownStopsOnTheLastRowAndTheWheelScrollsThree) {
  Open();
  BuildApril();
  int rows = View().report.header.rowCount;
  // With at least 6 rows, the wheel's target of rows - 4 is 2 or more, so the step of three is
  // seen in full and not cut short at the top.
  ASSERT_GT(rows, 5);
  for (int i = 0; i < 20; ++i) SendMessageA(view_, WM_COMMAND, IDM_KEY_NEXT_PAGE, 0);
  EXPECT_EQ(View().scroll.firstRow, rows - 1);  // the last row on top, never an empty table
  PaintedShot(view_, "reports_last_page");
  // The turn sits in the high word, and a positive one scrolls towards the top. One full notch
  // moves three rows: from rows - 1 to rows - 4.
  SendMessageA(View().pane, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(View().scroll.firstRow, rows - 4);
  SendMessageA(View().pane, WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0);  // too small a turn
  EXPECT_EQ(View().scroll.firstRow, rows - 4);
  SendMessageA(view_, WM_COMMAND, IDM_KEY_PREVIOUS_PAGE, 0);
  SendMessageA(view_, WM_COMMAND, IDM_KEY_UP, 0);
  // Far more page-ups than the report needs, to show that the position stops at 0 and does not go
  // negative.
  for (int i = 0; i < 20; ++i) SendMessageA(view_, WM_COMMAND, IDM_KEY_PREVIOUS_PAGE, 0);
  EXPECT_EQ(View().scroll.firstRow, 0);
  SendMessageA(view_, WM_COMMAND, IDM_KEY_RIGHT, 0);
  EXPECT_EQ(View().scroll.firstUnit, 1);
}

TEST_F(ReportsWindowTest, AFontChangeRewritesOnlyTheHeaderAndExportCopiesTheBody) {
  Open();
  std::string path = folder_.File("toremind.rpt");
  std::string before = ReadWholeFile(path);
  LOGFONTA font = ToLogFont(View().header.font);
  // A negative lfHeight asks for a character height and not a cell height; the sign has to survive
  // the trip through the file.
  font.lfHeight = -24;
  font.lfItalic = 0;
  ASSERT_EQ(SetReportFont(font, path.c_str()), 1);
  std::string after = ReadWholeFile(path);
  ASSERT_EQ(after.size(), before.size());
  // Equal sizes and equal bytes after kReportHeaderBytes show that the rows were neither rebuilt
  // nor moved by the font change.
  EXPECT_EQ(after.substr(kReportHeaderBytes), before.substr(kReportHeaderBytes));
  // The file begins with the header in its in-memory layout, so a plain byte copy is enough to
  // read the stored fields.
  ReportHeader stored;
  std::memcpy(&stored, after.data(), sizeof stored);
  EXPECT_EQ(+stored.font.height, -24);
  // The next load shows the report in the new font.
  FreeReportData();
  ASSERT_TRUE(LoadReport(kReportCalendar));
  EXPECT_EQ(+View().report.header.font.height, -24);
  PaintedShot(view_, "reports_big_font");
}

TEST_F(ReportsWindowTest, ToDoDialogPrioritiesAndItsReport) {
  Open();
  ChooseKind(1);
  bool allChecked = true, allGrey = true;
  // The handler runs inside the SendMessageA below, which does not return until the modal dialog
  // closes. The driver therefore has to exist before the command is sent.
  ModalDialogDriver driver([&](HWND dialog) {
    PaintedShot(dialog, "reports_todo_dialog");
    ClickButton(dialog, IDC_IPOSL_PRIORITY_FIRST + 2);  // priority 3 off
    // CheckDlgButton changes the mark without telling the dialog, so the click that follows makes
    // the dialog react. The box ends up unchecked, as the columnChoice[0] check confirms.
    CheckDlgButton(dialog, IDC_IPOSL_PRIORITY, BST_UNCHECKED);
    ClickButton(dialog, IDC_IPOSL_PRIORITY);
    // Leaving out the priority column checks and greys all nine boxes, which also undoes the
    // switching off of priority 3 above. That is why selection[2] is expected to be 3 again.
    for (int i = 0; i < 9; ++i) {
      allChecked = allChecked && Checked(dialog, IDC_IPOSL_PRIORITY_FIRST + i);
      allGrey = allGrey && !IsWindowEnabled(GetDlgItem(dialog, IDC_IPOSL_PRIORITY_FIRST + i));
    }
    PaintedShot(dialog, "reports_todo_dialog_no_priority");
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(view_, WM_COMMAND, IDC_REPORT_BUTTON, 0);
  // Both flags start as true, so they would pass even if no dialog had appeared; this check rules
  // that out.
  EXPECT_TRUE(driver.handled());
  EXPECT_TRUE(allChecked);
  EXPECT_TRUE(allGrey);
  const ReportHeader& h = View().report.header;
  EXPECT_EQ(h.selection[2], 3);
  EXPECT_EQ(h.selection[9], kReportPriorityNotListed);
  EXPECT_EQ(+h.columnChoice[0], kReportColumnNotChosen);
  EXPECT_STRNE(h.columnTitles[0], "Priority");
}

TEST_F(ReportsWindowTest, AddressDialogFieldsAndKeys) {
  Open();
  ChooseKind(3);
  std::string limit, kept, swapped;
  int chosenAfterDefault = 0;
  ModalDialogDriver driver([&](HWND dialog) {
    PaintedShot(dialog, "reports_address_dialog");
    ClickButton(dialog, IDC_IADR_DEFAULT);
    HWND chosen = GetDlgItem(dialog, IDC_IADR_CHOSEN);
    HWND available = GetDlgItem(dialog, IDC_IADR_AVAILABLE);
    chosenAfterDefault = static_cast<int>(SendMessageA(chosen, LB_GETCOUNT, 0, 0));
    // Adds fields until ten are chosen. From the seven defaults that takes three successful adds;
    // a row that adds nothing just moves the loop to the next one.
    for (int i = 2; SendMessageA(chosen, LB_GETCOUNT, 0, 0) < 10; ++i) {
      SendMessageA(available, LB_SETCURSEL, i, 0);
      ClickButton(dialog, IDC_IADR_ADD);
    }
    {
      // An eleventh field, which must be refused with a message. The catcher is built before the
      // click because the message box blocks until it is answered, and its block ends it before
      // the next catcher starts.
      SendMessageA(available, LB_SETCURSEL, 29, 0);
      MessageCatcher catcher;
      ClickButton(dialog, IDC_IADR_ADD);
      limit = catcher.text;
    }
    {
      SendMessageA(chosen, LB_SETCURSEL, 1, 0);
      MessageCatcher catcher;
      ClickButton(dialog, IDC_IADR_REMOVE);
      kept = catcher.text;
    }
    CheckDlgButton(dialog, IDC_IADR_ALL, BST_UNCHECKED);
    ClickButton(dialog, IDC_IADR_ALL);
    // The keys are in reverse order on purpose. OK must complain and leave the dialog open, since
    // the next lines type new keys into it.
    SetDlgItemTextA(dialog, IDC_IADR_FROM, "Smith");
    SetDlgItemTextA(dialog, IDC_IADR_TO, "Baker");
    PaintedShot(dialog, "reports_address_dialog_keys");
    {
      MessageCatcher catcher;
      ClickButton(dialog, IDOK);
      swapped = catcher.text;
    }
    SetDlgItemTextA(dialog, IDC_IADR_FROM, "B");
    SetDlgItemTextA(dialog, IDC_IADR_TO, "C");
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(view_, WM_COMMAND, IDC_REPORT_BUTTON, 0);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(chosenAfterDefault, 7);
  EXPECT_NE(limit.find("limited to 10."), std::string::npos) << limit;
  EXPECT_NE(kept.find("cannot be removed"), std::string::npos) << kept;
  EXPECT_NE(swapped.find("switch positions"), std::string::npos) << swapped;
  const ReportHeader& h = View().report.header;
  EXPECT_EQ(h.allRecords, kReportKeyRange);
  // The address report keeps its lower key in findText, the field that holds the search text in
  // the calendar report; the upper key has a field of its own.
  EXPECT_STREQ(h.findText, "B");
  EXPECT_STREQ(h.toKey, "C");
  EXPECT_EQ(h.columnCount, 10);
  // The sample's friends from B up to names beginning with C: Bennett and Cole.
  EXPECT_EQ(Caption(), "Report: " + std::string(h.title) + " - 2 lines");
}

TEST_F(ReportsWindowTest, CancelOnPageTwoOfFiveStopsThePrintAndRestoresTheView) {
  std::string output = folder_.File("print.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  Open();
  BuildApril();
  // A font height that gives the report five printed pages.
  HDC printer = CreateDCA("WINSPOOL", kFilePrinterName, nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  int rows = View().report.header.rowCount;
  int pages = 0;
  // Tries ever larger fonts until the page count is exactly 5. The height is in hundredths of an
  // inch, scaled to the printer: at 300 dots per inch, -12 gives 300 * -12 / 100 = -36. The header
  // keeps the last height tried, which is the matching one when the loop ends on 5.
  for (int height = -8; height > -200 && pages != 5; --height) {
    LOGFONTA font = ToLogFont(View().report.header.font);
    font.lfHeight = GetDeviceCaps(printer, LOGPIXELSY) * height / 100;
    HFONT made = CreateFontIndirectA(&font);
    HGDIOBJ old = SelectObject(printer, made);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(printer, &metrics);
    // A font cannot be deleted properly while it is selected into a device context, so the old one
    // goes back first.
    SelectObject(printer, old);
    DeleteObject(made);
    // The explicit int is needed because the metrics are LONG and the literal is int. The minimum
    // of 1 keeps the line height from being zero.
    int line = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    pages = PaginateReport(rows, GetDeviceCaps(printer, VERTRES), line + 10, line, line).pages;
    View().report.header.font.height = height;
  }
  DeleteDC(printer);
  ASSERT_EQ(pages, 5);
  HFONT screenFont = View().font;

  std::vector<int> printed;
  bool paneSaysPrinting = false;
  // Lives outside the hook because the notice appears after the hook has returned. It is created
  // after the cancel is sent, so that it waits for the notice.
  std::unique_ptr<MessageCatcher> notice;
  ScopedHooks watch(ReportPrintHooks{[&](HWND box, int page, int total) {
    printed.push_back(page);
    EXPECT_EQ(total, 5);
    paneSaysPrinting = View().printBox == box && box != nullptr;
    // Pages count from 0, so this is the second of the five.
    if (page == 1) {
      // The counter's text "Page  %d" is the main program's string (not in this test).
      EXPECT_TRUE(IsWindowVisible(GetDlgItem(box, IDC_PRINT_PAGE)));
      PaintedShot(box, "reports_print_box");
      SendMessageA(box, WM_COMMAND, IDCANCEL, 0);
      notice = std::make_unique<MessageCatcher>();  // "Printing cancelled." comes next
    }
  }});
  // The print dialog is answered by a timer of its own: the modeless print box that follows
  // is no dialog to refuse.
  static HWND printDialog;
  // The timer callback must convert to a plain function pointer and so cannot capture locals; a
  // static is reachable without capture. It keeps its value between runs, hence the reset.
  printDialog = nullptr;
  UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = FindEnabledThreadDialog();
    // The combo box tells the print dialog from a plain message box, and the stored handle ensures
    // that one dialog is answered once.
    if (!dialog || printDialog || !FindWindowExA(dialog, nullptr, "ComboBox", nullptr)) return;
    printDialog = dialog;
    PressDialogButton(dialog, IDOK);
  });
  int result = PrintReport(view_);
  KillTimer(nullptr, timer);
  EXPECT_EQ(result, 1);
  // Cancelling during page 1 lets that page finish but starts no third one, which agrees with the
  // two page marks counted in the file below. The call still returns 1.
  EXPECT_EQ(printed, (std::vector<int>{0, 1}));
  EXPECT_TRUE(paneSaysPrinting);
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->text.find("Printing cancelled."), std::string::npos) << notice->text;
  EXPECT_EQ(View().font, screenFont);
  EXPECT_EQ(View().printBox, nullptr);
  EXPECT_TRUE(IsWindowEnabled(frame_));
  std::string postscript = ReadWholeFile(output);
  std::size_t pageMarks = 0;
  for (std::size_t at = postscript.find("%%Page:"); at != std::string::npos;
       at = postscript.find("%%Page:", at + 1))
    ++pageMarks;
  EXPECT_EQ(pageMarks, 2u);
  if (!ShotFolder().empty()) CopyFileByName(output, JoinPath(ShotFolder(), "reports_print.ps"));
  PaintedShot(view_, "reports_after_print");
}

TEST_F(ReportsWindowTest, CalendarAndAnniversaryDialogsKeepTheirParameters) {
  Open();
  std::string today;
  ModalDialogDriver calendar([&](HWND dialog) {
    PaintedShot(dialog, "reports_calendar_dialog");
    ClickButton(dialog, IDC_IROK_TODAY);
    char text[32] = "";
    GetDlgItemTextA(dialog, IDC_IROK_TO_TEXT, text, sizeof text);
    today = text;
    CheckDlgButton(dialog, IDC_IROK_DATE + 2, BST_UNCHECKED);  // no "To (time)"
    // Typed in capitals to show that the search text is stored in lower case.
    SetDlgItemTextA(dialog, IDC_IROK_FIND, "DINNER");
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(view_, WM_COMMAND, IDC_REPORT_BUTTON, 0);
  char expected[32];
  FormatShortDate(expected, sizeof expected, 15, 4, 2003);  // in the regional order in force
  EXPECT_EQ(today, expected);
  const ReportHeader& h = View().report.header;
  EXPECT_EQ(+h.columnChoice[0], kReportColumnNotChosen);
  EXPECT_EQ(+h.columnChoice[3], kReportColumnNotChosen);
  EXPECT_STREQ(h.findText, "dinner");
  EXPECT_EQ(+h.rowCount, 1);

  ChooseKind(2);
  std::string refused;
  ModalDialogDriver anniversary([&](HWND dialog) {
    PaintedShot(dialog, "reports_anniversary_dialog");
    // The month lists count from 0, so row 5 is June and row 2 is March. June to March is refused
    // and the dialog stays open; row 11, December, then makes the range valid.
    SendDlgItemMessageA(dialog, IDC_IGOD_FROM_MONTH, CB_SETCURSEL, 5, 0);
    SendDlgItemMessageA(dialog, IDC_IGOD_TO_MONTH, CB_SETCURSEL, 2, 0);
    {
      MessageCatcher catcher;
      ClickButton(dialog, IDOK);
      refused = catcher.text;
    }
    SendDlgItemMessageA(dialog, IDC_IGOD_TO_MONTH, CB_SETCURSEL, 11, 0);
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(view_, WM_COMMAND, IDM_EDIT_REPORT, 0);  // the edit menu's "Report..."
  EXPECT_NE(refused.find("earlier date"), std::string::npos) << refused;
  EXPECT_EQ(+View().report.header.fromMonth, 6);
  EXPECT_EQ(+View().report.header.toMonth, 12);
  PaintedShot(view_, "reports_anniversary_year");
}

TEST_F(ReportsWindowTest, EditTextPrintingCutsLongLinesAndSkipsAnEmptyControl) {
  std::string output = folder_.File("history.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  // ES_AUTOHSCROLL keeps the control from wrapping, so the run of 600 letters added later remains
  // a single line of text.
  HWND edit = CreateWindowA("EDIT", "", WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL, 0, 0, 200, 100,
                            frame_, nullptr, GetModuleHandleA(nullptr), nullptr);
  static HWND printDialog;
  printDialog = nullptr;
  auto answer = [](HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = FindEnabledThreadDialog();
    if (!dialog || dialog == printDialog || !FindWindowExA(dialog, nullptr, "ComboBox", nullptr))
      return;
    printDialog = dialog;
    PressDialogButton(dialog, IDOK);
  };
  UINT_PTR timer = SetTimer(nullptr, 0, 50, answer);
  EXPECT_EQ(PrintEditText(GetModuleHandleA(nullptr), frame_, edit, "History"), 1);
  EXPECT_FALSE(NameExists(output));  // no line: nothing printed
  std::string text;
  for (int i = 0; i < 130; ++i) text += "Call " + std::to_string(i) + "\r\n";
  text += std::string(600, 'x');
  SetWindowTextA(edit, text.c_str());
  // Cleared so that the second print dialog is answered even if Windows gives it the same handle
  // as the first.
  printDialog = nullptr;
  EXPECT_EQ(PrintEditText(GetModuleHandleA(nullptr), frame_, edit, "History"), 1);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(IsWindowEnabled(frame_));
  std::string postscript = ReadWholeFile(output);
  std::size_t pages = 0;
  for (std::size_t at = postscript.find("%%Page:"); at != std::string::npos;
       at = postscript.find("%%Page:", at + 1))
    ++pages;
  EXPECT_EQ(pages, 4u);  // 131 lines, the long one cut at the page width, not wrapped
  if (!ShotFolder().empty()) CopyFileByName(output, JoinPath(ShotFolder(), "history_print.ps"));
  DestroyWindow(edit);
}

// The frame's part in moving between Expenses and Reports: commands 149 and 303 open them.
LRESULT CALLBACK SwitchingFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND &&
      (LOWORD(wParam) == kSectionReports || LOWORD(wParam) == kSectionExpenses)) {
    OpenSection(LOWORD(wParam));
    return 0;
  }
  // The slot is forgotten when a section closes, so a later lookup does not return a dead window.
  // The message then continues to the default handling.
  if (message == kSectionClosedMessage) ForgetSectionWindow(static_cast<int>(wParam));
  return DefFrameProcA(window, Shell().mdiClient, message, wParam, lParam);
}

TEST_F(ReportsWindowTest, TheExpenseReportFromTheSideBarReturnsToExpensesWhenCancelled) {
  SetWindowLongPtrA(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SwitchingFrameProc));
  const SectionDescriptor* expenses = FindSection(kSectionExpenses);
  ASSERT_NE(expenses, nullptr);
  // The Expenses window class is registered here from the section's own descriptor, because a
  // window cannot be created from a class that is not registered.
  WNDCLASSA wc = {};
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.style = expenses->classStyle;
  wc.lpfnWndProc = expenses->windowProc;
  wc.lpszClassName = expenses->windowClass;
  RegisterClassA(&wc);
  OpenSection(kSectionExpenses);
  HWND expensesWindow = GetSectionWindowSlot(kSectionExpenses);
  PumpMessagesUntilIdle();
  ASSERT_EQ(GetActiveSection(), kSectionExpenses);

  int dialogs = 0;
  ModalDialogDriver fromSideBar([&](HWND dialog) {
    ++dialogs;
    PaintedShot(dialog, "reports_expense_dialog_from_side_bar");
    PressDialogButton(dialog, IDCANCEL);
  });
  // By the time this returns, the Reports window exists with the expense kind set, but its dialog
  // is still to come from a posted message. The driver is therefore already in place, and the test
  // pumps messages until the dialog has gone.
  SendMessageA(expensesWindow, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 15);  // the side bar's Report
  view_ = GetSectionWindowSlot(kSectionReports);
  ASSERT_NE(view_, nullptr);
  EXPECT_EQ(View().kind, kReportExpenses);
  // The posted Report command runs the dialog.
  EXPECT_TRUE(
      PumpMessagesUntil([&] { return fromSideBar.handled() && !FindEnabledThreadDialog(); }, 5000));
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(GetActiveSection(), kSectionExpenses);

  // Reached from the Reports view itself, a cancel stays there.
  OpenSection(kSectionReports);
  PumpMessagesUntilIdle();
  ModalDialogDriver fromReports([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  // Sent, not posted: the dialog has been opened and cancelled by the time this returns, so no
  // pumping is needed before the checks.
  SendMessageA(view_, WM_COMMAND, IDC_REPORT_BUTTON, 0);
  EXPECT_TRUE(fromReports.handled());
  EXPECT_EQ(GetActiveSection(), kSectionReports);
  DestroyWindow(expensesWindow);
}

}  // namespace
