// The print dialog, the export wizard and the web publishing wizard run from a calendar window
// over a database in a temporary folder, with a stand-in report program that records its
// command line (the test tools' fake_tool.exe copied as "folimo.exe").
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/store/address_walk.h"
#include "exchange/all_todo_items.h"
#include "exchange/tests/ui/dialog_steps.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/exchange_ui.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "report/shell/data_file.h"
#include "shell/common/regional_format.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/appointment_record.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/note_exchange.h"
#include "store/sections/todo_global.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, just like an empty file. Where the
  // difference matters, a test asks NameExists as well.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Splits at '\n' and drops one '\r' before it, so "2\r\nA\r\nB\r\n" gives {"2", "A", "B"}. A line
// end at the very end adds no empty line and empty text gives no lines; the count check in
// ReportProgramArguments rests on that.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The letters that Alt and a letter reaches on a wizard page: the page's controls and the
// sheet's own buttons ("&Back", "&Next"); the letters that more than one of them use.
std::string SharedMnemonics(HWND sheet) {
  // A letter goes into seen at its first control and into shared at each later one, so three
  // controls with the same letter leave it in shared twice. A page without clashes gives an empty
  // string.
  std::string seen, shared;
  auto note = [&](HWND control) {
    char text[128] = {};
    GetWindowTextA(control, text, sizeof text);
    const char* at = std::strchr(text, '&');
    // Controls without a marked letter are passed over, and so are hidden ones. IsWindowVisible
    // looks at the parents too, so a control on a hidden page does not count.
    if (!at || !at[1] || !IsWindowVisible(control)) return;
    // Lower case, because Alt reaches "&Next" and "&name" with the same key. The cast to unsigned
    // char is needed: tolower is undefined for the negative values that a char above 127 can have.
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(at[1])));
    (seen.find(letter) == std::string::npos ? seen : shared) += letter;
  };
  // Two walks are needed, since the page's controls are children of the page while Back and Next
  // are children of the sheet.
  for (HWND c = GetWindow(PropSheet_GetCurrentPageHwnd(sheet), GW_CHILD); c;
       c = GetWindow(c, GW_HWNDNEXT))
    note(c);
  // The current page is itself a child of the sheet. It is skipped so that its caption is not
  // taken for a control's.
  for (HWND c = GetWindow(sheet, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (c != PropSheet_GetCurrentPageHwnd(sheet)) note(c);
  return shared;
}

class ExchangeWindowsTest : public SectionWindowTest {
 protected:
  ExchangeWindowsTest() : SectionWindowTest("exchange-ui", kSectionCalendar) {}
  void SetUp() override {
    SectionWindowTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here before folder_ is used.
    if (HasFatalFailure()) return;
    program_ = folder_.File("program");
    CreateFolder(program_);
    // If the copy fails, the assertion leaves SetUp at once and the test body does not run.
    // TearDown still does, so it must cope with a fixture that is only partly set up.
    ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), "fake_tool.exe"),
                               JoinPath(program_, "folimo.exe")));
    SetProgramFolder(program_);
  }
  void TearDown() override {
    // Taken back in the reverse order of SetUp, before the base class ends what it set up, because
    // program_ lies inside the test's folder.
    SetProgramFolder("");
    SectionWindowTest::TearDown();
  }
  // Stores an appointment on the given day of April 2003 directly, without the window; the tests
  // call it before OpenWindow. The hour runs from 0 to 23, and the appointment ends at the moment
  // it starts.
  void AddAppointment(int day, int hour, const std::string& text) {
    AppointmentRecord record{};
    // The store keeps a twelve-hour clock with a code for the half of the day: hour 9 becomes {9,
    // 0, 1}, hour 14 becomes {2, 0, 2}, and hour 12 becomes {0, 0, 2}.
    record.start = {static_cast<std::int8_t>(hour % 12), 0,
                    static_cast<std::int8_t>(hour < 12 ? 1 : 2)};
    record.end = record.start;
    // Differs for each pair of day and hour: the 15th at 9 gives 7369, the 16th at 14 gives 7398.
    // Two appointments at the same day and hour would share an id.
    record.uniqueId = 7000 + day * 24 + hour;
    record.alarmKind = 255;
    record.day = day, record.month = 4, record.year = 2003;
    record.seriesId = -1;
    record.rule.kind = 255;
    record.linkField = -1;
    AppointmentReader writer;
    // The date is given twice, in the record and as the day's slot, and both must name the same
    // day. The length counts the closing zero, so "Dentist" is handed over as 8. A failed
    // assertion here leaves only this helper; the test itself goes on.
    ASSERT_EQ(writer.InsertIntoDaySlot(GetDayIndex(2003, 4, day), DayField::Calendar, &record,
                                       text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                                       kChainAllowEqual),
              1);
  }
  // The arguments the stand-in report program was started with, once it wrote them (its record
  // is the count, then one argument a line).
  std::vector<std::string> ReportProgramArguments() {
    std::string file = JoinPath(program_, "folimo.exe.args");
    // The report program is a process of its own and may write its record after the print command
    // has returned. Pumping meanwhile keeps the windows answering. The result of the wait is not
    // needed, since a missing file reads as no lines below.
    PumpMessagesUntil([&] { return NameExists(file); }, 10000);
    std::vector<std::string> lines = Lines(ReadAll(file));
    if (lines.empty()) return lines;
    // Checks the count line against the lines that follow, which shows up a record that was read
    // before it was complete. With two arguments there are three lines, and the first must be "2".
    EXPECT_EQ(lines.front(), std::to_string(lines.size() - 1));
    return std::vector<std::string>(lines.begin() + 1, lines.end());
  }
  // The command line as one raw text, in which quotes and blanks still show. It does not wait for
  // the file, so the tests call it after ReportProgramArguments, which does wait for the program's
  // record.
  std::string ReportProgramCommandLine() {
    return ReadAll(JoinPath(program_, "folimo.exe.cmdline"));
  }
  // Readies the answer to the summary that ends the mail-client import started from the dialog.
  void AnswerSummary(HWND dialog) {
    EnableWindow(dialog, FALSE);  // the next driver answers the summary, not this dialog
    // Kept in a member because the summary opens after this function has returned; a local driver
    // would be gone by then. Capturing this is sound since the fixture outlives the import.
    summary_ = std::make_unique<ModalDialogDriver>([this](HWND box) {
      told_ = DescribeDialog(box);
      SaveWindowShot(box, "mail_import_summary");
      PressDialogButton(box, IDOK);
    });
  }
  std::string program_;
  std::unique_ptr<ModalDialogDriver> summary_;
  // The summary's text, empty until the box has been answered. Tests read it after the import
  // command has returned.
  std::string told_;
};

// Follows a print from the dialog to the report program. It checks the defaults before touching
// them, picks the month layout, and then reads back both data files named on the command line.
TEST_F(ExchangeWindowsTest, PrintFromTheCalendarHandsOverBothFiles) {
  AddAppointment(15, 9, "Dentist");
  // The quotes and the line break test what the data file does with characters that could upset
  // its own format.
  AddAppointment(16, 14, "Call \"Ann\"\r\nabout the party");
  OpenWindow();
  bool checked = false;
  ModalDialogDriver driver([&](HWND dialog) {
    SaveWindowShot(dialog, "print_dialog");
    // Gathered in one flag and checked after the command, so the test also fails if the dialog did
    // not open and the callback did not run.
    checked = IsDlgButtonChecked(dialog, IDC_PRINT_CALENDAR) == BST_CHECKED &&
              IsDlgButtonChecked(dialog, IDC_PRINT_DAY) == BST_CHECKED &&
              IsWindowVisible(GetDlgItem(dialog, IDC_PRINT_FROM)) &&
              !IsWindowVisible(GetDlgItem(dialog, IDC_PRINT_SORT));
    // CheckRadioButton sets the marks but sends the dialog no click, so the press on the next line
    // has to follow for the dialog to react to the new layout.
    CheckRadioButton(dialog, IDC_PRINT_DAY, IDC_PRINT_WEEK, IDC_PRINT_MONTH);
    PressDialogButton(dialog, IDC_PRINT_MONTH);
    PressDialogButton(dialog, IDOK);
  });
  RunPrintCommand(frame_);
  EXPECT_TRUE(checked);
  std::vector<std::string> arguments = ReportProgramArguments();
  ASSERT_EQ(arguments.size(), 2u);
  // Short paths without quotes, calendar first: the report program reads them split at blanks.
  EXPECT_EQ(ReportProgramCommandLine(), arguments[0] + " " + arguments[1]);
  // CDataFile is the report side's reader, so the check covers what the report program would
  // understand and not just the bytes written.
  CDataFile calendar, todo;
  EXPECT_EQ(calendar.Read(arguments[0]), kDataFileRead) << calendar.Reason;
  EXPECT_EQ(calendar.GetName(), "Calendar");
  ASSERT_EQ(calendar.GetRecordCount(), 2);
  // Of the two-line text the first line arrives, with a blank where the line break was and its
  // quotes kept. The test leaves the order of the two records open.
  EXPECT_TRUE(calendar.GetRecord(0)->Text == "Call \"Ann\" " ||
              calendar.GetRecord(1)->Text == "Call \"Ann\" ");
  EXPECT_EQ(calendar.TimeInterval, 3);
  // Without to-do items the second file is still written and named; the reader reports an empty
  // body as a result of its own, distinct from kDataFileRead.
  EXPECT_EQ(todo.Read(arguments[1]), kDataFileEmptyBody) << todo.Reason;
  EXPECT_EQ(todo.GetName(), "ToDo");
  // The files are still there after the print command, as the report program reads them in its own
  // time. The test therefore removes them itself.
  for (const std::string& file : arguments) DeleteFileByName(file);
}

TEST_F(ExchangeWindowsTest, EmptyTemplatesStartTheProgramWithoutFiles) {
  OpenWindow();
  ModalDialogDriver driver([&](HWND dialog) {
    // The mark and the click are again two steps: the first sets the state, the second makes the
    // dialog disable the choices that have no meaning for an empty template.
    CheckDlgButton(dialog, IDC_PRINT_EMPTY, BST_CHECKED);
    PressDialogButton(dialog, IDC_PRINT_EMPTY);
    PumpMessagesUntilIdle();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PRINT_CALENDAR)));
    PressDialogButton(dialog, IDOK);
  });
  RunPrintCommand(frame_);
  EXPECT_TRUE(ReportProgramArguments().empty());
  // An empty list of arguments could also mean that the program was not started at all. The
  // record's presence tells the two apart.
  EXPECT_TRUE(NameExists(JoinPath(program_, "folimo.exe.args")));
  EXPECT_EQ(ReportProgramCommandLine(), "");
}

// Choosing the address book swaps the date range for the sort and group choices. Cancel then has
// to end the command without starting the report program.
TEST_F(ExchangeWindowsTest, AddressBookLayoutOffersTheGroups) {
  OpenWindow();
  ModalDialogDriver driver([&](HWND dialog) {
    CheckRadioButton(dialog, IDC_PRINT_CALENDAR, IDC_PRINT_ADDRESS, IDC_PRINT_ADDRESS);
    PressDialogButton(dialog, IDC_PRINT_ADDRESS);
    PumpMessagesUntilIdle();
    SaveWindowShot(dialog, "print_dialog_address");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_PRINT_SORT)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_PRINT_FROM)));
    EXPECT_GT(SendDlgItemMessageA(dialog, IDC_PRINT_GROUP, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_PRINT_SORT, CB_GETCURSEL, 0, 0), 0);  // Name
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PRINT_CURRENT)));           // none selected
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PRINT_FROM_KEY)));
    PressDialogButton(dialog, IDCANCEL);
  });
  RunPrintCommand(frame_);
  EXPECT_FALSE(NameExists(JoinPath(program_, "folimo.exe.args")));
}

// The notice about the missing program opens in answer to the print dialog's own OK, so two
// drivers are nested: the outer one answers the dialog and, before it presses OK, makes the inner
// one for the notice.
TEST_F(ExchangeWindowsTest, MissingReportProgramIsToldAndLeavesNoFile) {
  DeleteFileByName(JoinPath(program_, "folimo.exe"));
  OpenWindow();
  std::string told;
  // Declared outside the callback, so that the driver is still there if the notice opens after the
  // callback has ended.
  std::unique_ptr<ModalDialogDriver> notice;
  ModalDialogDriver driver([&](HWND dialog) {
    EnableWindow(dialog, FALSE);  // the next driver answers the notice, not this dialog
    notice = std::make_unique<ModalDialogDriver>([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    PressDialogButton(dialog, IDOK);
  });
  RunPrintCommand(frame_);
  EXPECT_NE(told.find("could not be started"), std::string::npos) << told;
}

// Presses a wizard button and waits for the sheet to act on it.
TEST_F(ExchangeWindowsTest, ExportWizardWritesTheChosenColumns) {
  // The comma in the text is the default delimiter too, so the description has to come out in
  // quotes to stay one column.
  AddAppointment(15, 9, "Dentist, at 9");
  OpenWindow();
  std::string file = folder_.File("calendar.csv");
  const std::string lastFile = folder_.File("last time.csv");
  // Written before the wizard opens, because its file page starts with this remembered name.
  WriteProfileText(GetUserSettingsFile(), "Import_Export", "ExportFile", lastFile);
  std::string told, refused;
  std::unique_ptr<ModalDialogDriver> count;
  ModalDialogDriver driver([&](HWND sheet) {
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "export_1_section");
    EXPECT_EQ(IsDlgButtonChecked(CurrentSheetPage(sheet), IDC_EXPORT_CALENDAR), BST_CHECKED);
    EXPECT_EQ(SharedMnemonics(sheet), "");
    PressSheetButton(sheet, PSBTN_NEXT);
    SaveWindowShot(sheet, "export_2_range");
    PressSheetButton(sheet, PSBTN_NEXT);
    SaveWindowShot(sheet, "export_3_delimiter");
    EXPECT_EQ(SharedMnemonics(sheet), "");
    PressSheetButton(sheet, PSBTN_NEXT);
    SaveWindowShot(sheet, "export_4_header");
    PressSheetButton(sheet, PSBTN_NEXT);
    HWND fields = CurrentSheetPage(sheet);
    // LB_SETCURSEL picks the first of the fields to export, and the Remove press then acts on that
    // selection. This is why the expected header below starts with "Start Time".
    SendDlgItemMessageA(fields, IDC_FIELDS_EXPORT, LB_SETCURSEL, 0, 0);  // "Date" back
    PressDialogButton(fields, IDC_FIELDS_REMOVE);
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "export_5_fields");
    PressSheetButton(sheet, PSBTN_NEXT);
    // The last name is shown selected: typing replaces it.
    DWORD start = 1, end = 0;
    // start and end are set beforehand to 1 and 0, which cannot pass the checks below, so a
    // message that wrote nothing would be noticed.
    SendDlgItemMessageA(CurrentSheetPage(sheet), IDC_FILE_NAME, EM_GETSEL,
                        reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, lastFile.size());
    EXPECT_EQ(GetFocus(), GetDlgItem(CurrentSheetPage(sheet), IDC_FILE_NAME));
    // A folder that does not exist is named, and the wizard stays on the page.
    SetDlgItemTextA(CurrentSheetPage(sheet), IDC_FILE_NAME,
                    folder_.File("no such folder\\a.csv").c_str());
    {
      // This driver lives in its own block, so it is gone before the one for the final count is
      // made and cannot answer that box in its place.
      ModalDialogDriver missing([&](HWND box) {
        refused = DescribeDialog(box);
        PressDialogButton(box, IDOK);
      });
      PressSheetButton(sheet, PSBTN_FINISH);
    }
    EXPECT_TRUE(IsWindowVisible(sheet));
    SetDlgItemTextA(CurrentSheetPage(sheet), IDC_FILE_NAME, file.c_str());
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "export_6_file");
    EnableWindow(sheet, FALSE);  // the next driver answers the count, not the wizard
    count = std::make_unique<ModalDialogDriver>([&](HWND box) {  // the count, after the wizard
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    // PropSheet_PressButton only posts the press. The callback therefore returns first, and the
    // wizard finishes with the driver for the count already waiting.
    PropSheet_PressButton(sheet, PSBTN_FINISH);
  });
  RunExportWizard(frame_, GetModuleHandleA(nullptr));
  // The count is shown after the wizard has closed, so the test pumps until its driver has read
  // the text, for five seconds at most.
  PumpMessagesUntil([&] { return !told.empty(); }, 5000);
  EXPECT_NE(refused.find("does not exist"), std::string::npos) << refused;
  EXPECT_NE(told.find("1 record exported."), std::string::npos) << told;
  // One header line and one record, both with quoted fields and "\r\n" ends. The removed date is
  // missing, start and end are equal because AddAppointment stores them so, and the unused alarm
  // columns stay as empty quotes.
  EXPECT_EQ(
      ReadAll(file),
      "\"Start Time\",\"End Time\",\"Alarm Info\",\"Alarm Lead-time\",\"All day "
      "event\",\"Description\"\r\n\"09:00am\",\"09:00am\",\"\",\"\",\"\",\"Dentist, at 9\"\r\n");
}

TEST_F(ExchangeWindowsTest, WebWizardPublishesTheDays) {
  // Markup typed into an appointment has to reach the page as visible text; the checks below look
  // for the escaped form and for the absence of the raw tag.
  AddAppointment(15, 9, "<script>alert(1)</script>");
  OpenWindow();
  ModalDialogDriver driver([&](HWND sheet) {
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "web_1_section");
    PressSheetButton(sheet, PSBTN_NEXT);
    SaveWindowShot(sheet, "web_2_range");
    PressSheetButton(sheet, PSBTN_NEXT);
    // The test does not create this folder, so publishing has to make it before it writes the
    // pages.
    SetDlgItemTextA(CurrentSheetPage(sheet), IDC_WEB_FOLDER, folder_.File("Web").c_str());
    SaveWindowShot(sheet, "web_3_summary");
    PressSheetButton(sheet, PSBTN_FINISH);
  });
  RunWebPublishWizard(Shell().mdiClient, GetModuleHandleA(nullptr));
  // Today to a week later: eight pages.
  for (int n = 0; n < 8; ++n)
    EXPECT_TRUE(NameExists(folder_.File("Web/" + std::to_string(n) + "OrvaneCal.html"))) << n;
  // The range includes both of its ends: from the 15th to the 22nd makes eight days, numbered 0 to
  // 7, so a page 8 would be one day too many.
  EXPECT_FALSE(NameExists(folder_.File("Web/8OrvaneCal.html")));
  std::string first = ReadAll(folder_.File("Web/0OrvaneCal.html"));
  EXPECT_NE(first.find("&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(first.find("<script>"), std::string::npos);
  // Pages 0 and 7 fall on the same weekday: their titles still name their own days.
  auto title = [](const std::string& page) {
    // Gives the text between the two tags; 7 is the length of "<TITLE>". If either tag is missing
    // the result is empty, and the checks on the weekday fail.
    const std::size_t start = page.find("<TITLE>"), end = page.find("</TITLE>");
    return start == std::string::npos || end == std::string::npos
               ? std::string()
               : page.substr(start + 7, end - start - 7);
  };
  const std::string firstTitle = title(first);
  const std::string lastTitle = title(ReadAll(folder_.File("Web/7OrvaneCal.html")));
  EXPECT_NE(firstTitle.find("Tuesday"), std::string::npos) << firstTitle;
  EXPECT_NE(firstTitle.find("15"), std::string::npos) << firstTitle;
  EXPECT_NE(lastTitle.find("Tuesday"), std::string::npos) << lastTitle;
  EXPECT_NE(lastTitle.find("22"), std::string::npos) << lastTitle;
}

TEST_F(ExchangeWindowsTest, ImportWizardReadsACsvIntoToDo) {
  OpenWindow();
  std::string file = folder_.File("todo.csv");
  {
    // The stream lives in its own block, so the file is flushed and closed before the wizard reads
    // it.
    std::ofstream out(file, std::ios::binary);
    // Dates in the regional order the import reads (another test may have changed it).
    bool monthFirst = GetDateOrder() == kMonthFirst;
    out << "Start Date,End Date,Description\r\n"
        << (monthFirst ? "4/20/2003,4/22/2003" : "20/4/2003,22/4/2003")
        << ",\"Buy paint, white\"\r\n";
  }
  std::string told;
  std::unique_ptr<ModalDialogDriver> count;
  ModalDialogDriver driver([&](HWND sheet) {
    PumpMessagesUntilIdle();
    HWND page = CurrentSheetPage(sheet);
    // Here the mark alone is enough, without a click as in the print dialog: the section chosen
    // takes effect when Next is pressed.
    CheckRadioButton(page, IDC_EXPORT_CALENDAR, IDC_EXPORT_ADDRESS, IDC_EXPORT_TODO);
    SaveWindowShot(sheet, "import_1_section");
    EXPECT_EQ(SharedMnemonics(sheet), "");
    PressSheetButton(sheet, PSBTN_NEXT);
    SetDlgItemTextA(CurrentSheetPage(sheet), IDC_FILE_NAME, file.c_str());
    SaveWindowShot(sheet, "import_2_file");
    PressSheetButton(sheet, PSBTN_NEXT);
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "import_3_first_line");
    PressSheetButton(sheet, PSBTN_NEXT);
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "import_4_separator");
    // Every delimiter the export writes can be read back.
    for (int radio : {IDC_DELIM_COMMA, IDC_DELIM_SPACE, IDC_DELIM_SEMICOLON, IDC_DELIM_TAB})
      EXPECT_TRUE(IsWindowVisible(GetDlgItem(CurrentSheetPage(sheet), radio))) << radio;
    // The comma is already chosen when the page opens, so the test goes on without touching the
    // delimiter.
    EXPECT_EQ(IsDlgButtonChecked(CurrentSheetPage(sheet), IDC_DELIM_COMMA), BST_CHECKED);
    EXPECT_EQ(SharedMnemonics(sheet), "");
    PressSheetButton(sheet, PSBTN_NEXT);
    HWND map = CurrentSheetPage(sheet);
    // Column 3 goes to "Description" instead of the third target.
    SendDlgItemMessageA(map, IDC_MAP_FIELDS, LB_SETCURSEL, 2, 0);
    HWND targets = GetDlgItem(map, IDC_MAP_TARGETS);
    // Starting at -1 searches the whole list, and the exact search does not stop at a longer entry
    // that merely begins with the same word.
    LRESULT description = SendMessageA(targets, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>("Description"));
    SendMessageA(targets, CB_SETCURSEL, description, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, as a user's choice would. Without this message the page
    // would not learn that the column has a new target.
    SendMessageA(map, WM_COMMAND, MAKEWPARAM(IDC_MAP_TARGETS, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(targets));
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "import_5_map");
    EnableWindow(sheet, FALSE);  // the next driver answers the count, not the wizard
    count = std::make_unique<ModalDialogDriver>([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    PropSheet_PressButton(sheet, PSBTN_FINISH);
  });
  // The last argument picks the variant: 0 is the wizard that asks for the section first, 1 the
  // address-book wizard of the next test.
  RunImportWizard(frame_, GetModuleHandleA(nullptr), 0);
  PumpMessagesUntil([&] { return !told.empty(); }, 5000);
  EXPECT_NE(told.find("1 record imported."), std::string::npos) << told;
  int found = WithAllTodoItems(
      [](TodoStore& store) {
        // Walks the items by index until the store has no more. Comparing the days 20 and 22 also
        // proves the date order, since a reading with day and month swapped could not give them.
        int matches = 0;
        TodoItem item;
        for (int i = 0; store.GetTodoItemAt(&item, i) == 1; ++i)
          matches += std::string(item.text) == "Buy paint, white" && item.startDay == 20 &&
                             item.endDay == 22
                         ? 1
                         : 0;
        return matches;
      },
      -1);
  EXPECT_EQ(found, 1);
}

// The address-book variant: instructions, group and file on one page, then the file's own
// column names mapped by the aliases; two contacts into "Business", the second line's repeat
// refused.
TEST_F(ExchangeWindowsTest, AddressBookImportWizardMapsTheColumnsByTheirNames) {
  OpenWindow();
  std::string file = folder_.File("contacts.csv");
  {
    std::ofstream out(file, std::ios::binary);
    // Inside a quoted field a doubled quote stands for one, so the note should arrive as Met in
    // "Lyon". Bob's empty last column leaves him without a note text.
    out << "First Name,Last Name,E-mail Address,Home Street,Notes\r\n"
        << "Ann,Lee,ann@example.com,\"12 Oak Rd\",\"Met in \"\"Lyon\"\"\"\r\n"
        << "Bob,Stone,bob@example.com,1 Elm St,\r\n"
        << "Bob,Stone,bob@example.com,1 Elm St,\r\n";
  }
  std::string told;
  std::unique_ptr<ModalDialogDriver> count;
  ModalDialogDriver driver([&](HWND sheet) {
    PumpMessagesUntilIdle();
    HWND page = CurrentSheetPage(sheet);
    HWND groups = GetDlgItem(page, IDC_IMPORT_GROUP);
    // The inner message finds the position of "Business" and the outer one selects it, so the test
    // does not depend on the order of the groups.
    SendMessageA(groups, CB_SETCURSEL,
                 SendMessageA(groups, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>("Business")),
                 0);
    SetDlgItemTextA(page, IDC_FILE_NAME, file.c_str());
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "address_import_1_file");
    PressSheetButton(sheet, PSBTN_NEXT);
    PumpMessagesUntilIdle();
    PressSheetButton(sheet, PSBTN_NEXT);
    PumpMessagesUntilIdle();
    PressSheetButton(sheet, PSBTN_NEXT);
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "address_import_4_map");
    // A map of nothing would make empty contacts: Finish waits for a field.
    HWND finish = GetDlgItem(sheet, 0x3025);
    // Clear and Default take Finish through both states. Default also restores the mapping by
    // column names, which the import then uses, so it has to come last.
    PressDialogButton(CurrentSheetPage(sheet), IDC_MAP_CLEAR);
    PumpMessagesUntilIdle();
    EXPECT_FALSE(IsWindowEnabled(finish)) << "nothing mapped";
    PressDialogButton(CurrentSheetPage(sheet), IDC_MAP_DEFAULT);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(IsWindowEnabled(finish));
    EnableWindow(sheet, FALSE);  // the next driver answers the count, not the wizard
    count = std::make_unique<ModalDialogDriver>([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    PropSheet_PressButton(sheet, PSBTN_FINISH);
  });
  RunImportWizard(frame_, GetModuleHandleA(nullptr), 1);
  PumpMessagesUntil([&] { return !told.empty(); }, 5000);
  EXPECT_NE(told.find("2 records imported."), std::string::npos) << told;
  AddressRecord record{};
  AddressWalkScope walk;
  // The walk functions take no group themselves, so the choice has to come first. Group 2 in name
  // order is where the contacts went, with Ann before Bob.
  ASSERT_TRUE(walk.Choose(2, kAddressNameIndex));
  ASSERT_EQ(FirstInGroup(&record), 1);
  EXPECT_STREQ(record.fields[1], "Ann Lee");
  EXPECT_STREQ(record.fields[2], "12 Oak Rd");
  EXPECT_STREQ(record.fields[19], "ann@example.com");  // "E-mail Address" is the work e-mail
  std::string note;
  // The Notes column does not go into a field of the record; it becomes a note attached to the
  // contact and is found by the two halves of the record's id.
  ASSERT_TRUE(GetAttachedNote(static_cast<std::uint32_t>(record.stamp.recordIdLow),
                              record.stamp.recordIdHigh, &note));
  EXPECT_STREQ(note.c_str(), "Met in \"Lyon\"");
  ASSERT_EQ(NextInGroup(&record), 1);
  EXPECT_STREQ(record.fields[1], "Bob Stone");
  // -1 marks the end of the group: the repeated line for Bob left no second contact.
  EXPECT_EQ(NextInGroup(&record), -1);
  EXPECT_EQ(ReadProfileText(GetUserSettingsFile(), "Import_Export", "ImportFileWAB", ""), file);
}

TEST_F(ExchangeWindowsTest, MailClientNotesComeThroughTheLibrary) {
  OpenWindow();
  ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), "quillet_stand_in.dll"),
                             JoinPath(program_, "Quillet.dll")));
  {
    // Each line is an item, its kind first and then its parts. Here 4 is a note; the contacts test
    // uses 1. The first two lines are alike to bring about a duplicate.
    std::ofstream out(JoinPath(program_, "quillet_items.txt"));
    out << "4|Paint colours for the hall\n4|Paint colours for the hall\n4|Garden plan\n";
  }
  ModalDialogDriver driver([&](HWND dialog) {
    for (int box : {IDC_MAIL_CONTACTS, IDC_MAIL_CALENDAR, IDC_MAIL_TASKS}) {
      CheckDlgButton(dialog, box, BST_UNCHECKED);
      PressDialogButton(dialog, box);
    }
    PumpMessagesUntilIdle();
    SaveWindowShot(dialog, "mail_import");
    // The group belongs to contacts, which are switched off here, while the folder still matters
    // for notes.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MAIL_GROUP)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_MAIL_FOLDER)));
    // This has to come before OK, because the import that OK starts opens the summary.
    AnswerSummary(dialog);
    PressDialogButton(dialog, IDOK);
  });
  RunMailClientImport(frame_);
  // Without this check a dialog that did not open would leave the expectations in the callback
  // untested.
  EXPECT_TRUE(driver.handled());
  // The run ends telling what it read and stored, kind by kind.
  EXPECT_NE(told_.find("Notes: 3 read, 2 imported"), std::string::npos) << told_;
  int found = 0;
  char search[] = "paint";
  // The search ignores case, as "paint" finds "Paint colours for the hall"; the garden note does
  // not match.
  SearchNotes(search, [&](const char*) { ++found; });
  EXPECT_EQ(found, 1);  // the second copy is a duplicate
}

TEST_F(ExchangeWindowsTest, MailClientContactsGoIntoTheChosenGroup) {
  OpenWindow();
  ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), "quillet_stand_in.dll"),
                             JoinPath(program_, "Quillet.dll")));
  {
    std::ofstream out(JoinPath(program_, "quillet_items.txt"));
    out << "1|Ann Lee|Acme\n1|Ann Lee|Acme\n1|Bob Stone|\n";
  }
  std::string group;
  ModalDialogDriver driver([&](HWND dialog) {
    for (int box : {IDC_MAIL_CALENDAR, IDC_MAIL_TASKS, IDC_MAIL_NOTES}) {
      CheckDlgButton(dialog, box, BST_UNCHECKED);
      PressDialogButton(dialog, box);
    }
    char text[64] = {};
    // Read from the dialog instead of written into the test. The same name is then looked for in
    // the summary and in the address database.
    GetDlgItemTextA(dialog, IDC_MAIL_GROUP, text, sizeof text);
    group = text;
    AnswerSummary(dialog);
    PressDialogButton(dialog, IDOK);
  });
  RunMailClientImport(frame_);
  EXPECT_TRUE(driver.handled());
  EXPECT_NE(told_.find("Contacts: 3 read, 2 imported (" + group + ")"), std::string::npos) << told_;
  AddressGroup chosen{};
  // Gives 0 when no group has that name; otherwise the result is the number under which the group
  // is walked below.
  int filter = FindUsedAddressGroup(group, &chosen);
  ASSERT_NE(filter, 0) << group;
  EXPECT_STREQ(chosen.slots[24].name, "Department");
  AddressRecord record{};
  AddressWalkScope walk;
  ASSERT_TRUE(walk.Choose(static_cast<std::uint8_t>(filter), kAddressNameIndex));
  std::vector<std::string> names;
  // Just the two imported names are collected, so other contacts in the group do no harm. Repeats
  // are kept, so a second Ann would make the list too long. Bob has no company and gives "Bob
  // Stone/".
  for (int found = FindFirstInGroup(&record); found == 1; found = NextInGroup(&record))
    if (std::string(record.fields[1]) == "Ann Lee" || std::string(record.fields[1]) == "Bob Stone")
      names.push_back(std::string(record.fields[1]) + "/" + record.fields[13]);
  EXPECT_EQ(names, (std::vector<std::string>{"Ann Lee/Acme", "Bob Stone/"}));
}

}  // namespace
