// What the import and export wizards say instead of refusing in silence: a file cut inside a
// record names the line not imported, lines that disagree about their field count are told
// before the map, a map that cannot finish says what it needs, the file-name box takes a new
// name whole and a file that is not there is an error; the export's notes folder is chosen.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <fstream>
#include <memory>
#include <string>

#include "exchange/tests/ui/dialog_steps.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/exchange_ui.h"
#include "platform/profile.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr int kSheetNext = 0x3024;
constexpr int kSheetFinish = 0x3025;

class WizardRefusalsTest : public SectionWindowTest {
 protected:
  WizardRefusalsTest() : SectionWindowTest("wizard-refusals", kSectionAddressBook) {}
  std::string WriteFile(const char* name, const std::string& bytes) {
    std::string path = folder_.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Runs the text import wizard into the address book up to its separator page with the file.
  // The handler gets the sheet there.
  void ImportUpToSeparator(const std::string& file, const std::function<void(HWND)>& onSeparator) {
    ModalDialogDriver driver([&](HWND sheet) {
      PumpMessagesUntilIdle();
      EXPECT_EQ(IsDlgButtonChecked(CurrentSheetPage(sheet), IDC_EXPORT_ADDRESS), BST_CHECKED);
      PressSheetButton(sheet, PSBTN_NEXT);
      SetDlgItemTextA(CurrentSheetPage(sheet), IDC_FILE_NAME, file.c_str());
      PressSheetButton(sheet, PSBTN_NEXT);
      PressSheetButton(sheet, PSBTN_NEXT);  // the first line names the fields
      onSeparator(sheet);
    });
    RunImportWizard(frame_, GetModuleHandleA(nullptr), 0);
    EXPECT_TRUE(driver.handled());
  }
};

// The file: its last record ends inside an open quote. Three contacts come in and the
// count names the fourth's line as not imported.
TEST_F(WizardRefusalsTest, ACutImportNamesTheLineNotImported) {
  OpenWindow();
  std::string file = WriteFile("cut.csv",
                               "Last Name,First Name,Company\r\n"
                               "Cut1,Ann,Acme\r\nCut2,Bob,\"Bix, Inc\"\r\nCut3,Cy,Co\r\n"
                               "Cut4,Hal,\"Four, unfin");
  std::string told, caption;
  std::unique_ptr<ModalDialogDriver> count;
  ImportUpToSeparator(file, [&](HWND sheet) {
    // The qualifier the export writes, whatever the field-name line begins with.
    EXPECT_EQ(DialogItemText(CurrentSheetPage(sheet), IDC_IMPORT_QUALIFIER), "\"");
    PressSheetButton(sheet, PSBTN_NEXT);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(sheet, kSheetFinish)));
    EXPECT_EQ(DialogItemText(CurrentSheetPage(sheet), IDC_MAP_NEEDS), "");
    EnableWindow(sheet, FALSE);  // the next driver answers the count, not the wizard
    count = std::make_unique<ModalDialogDriver>([&](HWND box) {
      told = DescribeDialog(box);
      caption = WindowTitle(box);
      SaveWindowShot(box, "import_cut_file_told");
      PressDialogButton(box, IDOK);
    });
    PropSheet_PressButton(sheet, PSBTN_FINISH);
  });
  PumpMessagesUntil([&] { return !told.empty(); }, 5000);
  EXPECT_NE(told.find("3 records imported."), std::string::npos) << told;
  EXPECT_NE(told.find("ends inside the record that starts on line 5"), std::string::npos) << told;
  EXPECT_NE(told.find("Line 5 was not imported."), std::string::npos) << told;
  EXPECT_EQ(caption, "Confirm");
}

// The field-name line split at blanks gives 5 names for lines of 3 fields: the separator page
// says so before the map, and No keeps the page for another separator.
TEST_F(WizardRefusalsTest, FieldCountsThatDisagreeAreToldBeforeTheMap) {
  OpenWindow();
  std::string file =
      WriteFile("spaces.csv", "Last Name First Name Company\r\nLee Ann Acme\r\nRay Bob Bix\r\n");
  std::string asked;
  ImportUpToSeparator(file, [&](HWND sheet) {
    HWND page = CurrentSheetPage(sheet);
    CheckRadioButton(page, IDC_DELIM_COMMA, IDC_DELIM_TAB, IDC_DELIM_SPACE);
    {
      ModalDialogDriver question([&](HWND box) {
        asked = DescribeDialog(box);
        SaveWindowShot(box, "import_field_counts_question");
        PressDialogButton(box, IDNO);
      });
      PressSheetButton(sheet, PSBTN_NEXT);
    }
    EXPECT_EQ(CurrentSheetPage(sheet), page) << "No stays on the separator page";
    // Yes goes on to the map, which shows the five names.
    {
      ModalDialogDriver question([&](HWND box) { PressDialogButton(box, IDYES); });
      PressSheetButton(sheet, PSBTN_NEXT);
    }
    EXPECT_EQ(SendDlgItemMessageA(CurrentSheetPage(sheet), IDC_MAP_SOURCE, LB_GETCOUNT, 0, 0), 5);
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
  EXPECT_NE(asked.find("The first line has 5 fields, but line 2 has 3"), std::string::npos)
      << asked;
  EXPECT_NE(asked.find("Space"), std::string::npos) << asked;
}

// Nothing mapped: Finish stays Finish, greyed, with what it waits for written under the map.
// A calendar map names its two required fields.
TEST_F(WizardRefusalsTest, AMapThatCannotFinishSaysWhatItNeeds) {
  OpenWindow();
  std::string file = WriteFile("map.csv", "Last Name,First Name\r\nLee,Ann\r\n");
  ImportUpToSeparator(file, [&](HWND sheet) {
    PressSheetButton(sheet, PSBTN_NEXT);
    PressDialogButton(CurrentSheetPage(sheet), IDC_MAP_CLEAR);
    PumpMessagesUntilIdle();
    SaveWindowShot(sheet, "import_map_needs");
    HWND finish = GetDlgItem(sheet, kSheetFinish);
    EXPECT_TRUE(IsWindowVisible(finish));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(sheet, kSheetNext)));
    EXPECT_FALSE(IsWindowEnabled(finish));
    EXPECT_NE(
        DialogItemText(CurrentSheetPage(sheet), IDC_MAP_NEEDS).find("at least one source field"),
        std::string::npos);
    // The calendar's map, from the first page again.
    for (int i = 0; i < 4; ++i) PressSheetButton(sheet, PSBTN_BACK);
    CheckRadioButton(CurrentSheetPage(sheet), IDC_EXPORT_CALENDAR, IDC_EXPORT_ADDRESS,
                     IDC_EXPORT_CALENDAR);
    for (int i = 0; i < 4; ++i) PressSheetButton(sheet, PSBTN_NEXT);
    EXPECT_EQ(DialogItemText(CurrentSheetPage(sheet), IDC_MAP_NEEDS),
              "");  // the first two columns map to them
    // The second column ignored: "Date" alone.
    SendDlgItemMessageA(CurrentSheetPage(sheet), IDC_MAP_FIELDS, LB_SETCURSEL, 1, 0);
    HWND targets = GetDlgItem(CurrentSheetPage(sheet), IDC_MAP_TARGETS);
    SendMessageA(targets, CB_SETCURSEL, SendMessageA(targets, CB_GETCOUNT, 0, 0) - 1, 0);
    SendMessageA(CurrentSheetPage(sheet), WM_COMMAND, MAKEWPARAM(IDC_MAP_TARGETS, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(targets));
    PumpMessagesUntilIdle();
    EXPECT_FALSE(IsWindowEnabled(finish));
    EXPECT_EQ(DialogItemText(CurrentSheetPage(sheet), IDC_MAP_NEEDS),
              "To finish, choose a source field for \"Date\" and \"Start Time\".");
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
}

// The last file name is shown selected with the focus, so a typed name replaces it; Ctrl+A
// selects it again after a click put the caret at its end. A file that is not there is an error
// that names it.
TEST_F(WizardRefusalsTest, TheFileNameBoxTakesANewNameWhole) {
  OpenWindow();
  const std::string last = folder_.File("last time.csv");
  WriteProfileText(GetUserSettingsFile(), "Import_Export", "ImportFile", last);
  std::string told, caption;
  ModalDialogDriver driver([&](HWND sheet) {
    PumpMessagesUntilIdle();
    PressSheetButton(sheet, PSBTN_NEXT);
    HWND edit = GetDlgItem(CurrentSheetPage(sheet), IDC_FILE_NAME);
    DWORD start = 1, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, last.size());
    EXPECT_EQ(GetFocus(), edit);
    SendMessageA(edit, EM_SETSEL, last.size(), last.size());
    PostMessageA(edit, WM_CHAR, 1, 0);  // Ctrl+A
    PumpMessagesUntilIdle();
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, last.size());
    EXPECT_EQ(DialogItemText(CurrentSheetPage(sheet), IDC_FILE_NAME), last)
        << "Ctrl+A types nothing";
    {
      ModalDialogDriver error([&](HWND box) {
        told = DescribeDialog(box);
        caption = WindowTitle(box);
        SaveWindowShot(box, "import_file_error");
        PressDialogButton(box, IDOK);
      });
      PressSheetButton(sheet, PSBTN_NEXT);
    }
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
  RunImportWizard(frame_, GetModuleHandleA(nullptr), 0);
  EXPECT_EQ(caption, "Error");
  EXPECT_NE(told.find(last), std::string::npos) << told;
  EXPECT_NE(told.find("could not be found"), std::string::npos) << told;
}

// Export of the notes: the folder list starts on a folder and Next goes on with it.
TEST_F(WizardRefusalsTest, ExportOfTheNotesStartsOnAFolder) {
  OpenWindow();
  std::string folder;
  bool movedOn = false;
  ModalDialogDriver driver([&](HWND sheet) {
    PumpMessagesUntilIdle();
    CheckRadioButton(CurrentSheetPage(sheet), IDC_EXPORT_CALENDAR, IDC_EXPORT_ADDRESS,
                     IDC_EXPORT_NOTES);
    PressSheetButton(sheet, PSBTN_NEXT);
    HWND range = CurrentSheetPage(sheet);
    folder = DialogItemText(range, IDC_RANGE_FOLDER);
    SaveWindowShot(sheet, "export_notes_folder");
    PressSheetButton(sheet, PSBTN_NEXT);
    movedOn = CurrentSheetPage(sheet) != range;
    PressSheetButton(sheet, PSBTN_CANCEL);
  });
  RunExportWizard(frame_, GetModuleHandleA(nullptr));
  EXPECT_FALSE(folder.empty());
  EXPECT_TRUE(movedOn);
}

}  // namespace
