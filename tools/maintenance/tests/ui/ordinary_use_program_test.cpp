// Orvane95 and Tavrin95 together on a copy of the sample database, used as a person would: visit
// every section and exit, then start again; kill the program and let the repair run at the next
// start. Nothing of the user's data may be lost on the way.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_record.h"
#include "address/address_records.h"
#include "address/contact_tag_file.h"
#include "address/ui/address_editor_ids.h"
#include "app/database/database.h"
#include "links/link_operations.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "platform/test_power_loss.h"
#include "shell/common/command_ids.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_file_check.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/recurrence_dates.h"
#include "store/sections/recurrence_series.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"
#include "tools/maintenance/tests/ui/store_contents.h"

namespace {

constexpr DWORD kWaitMs = 30000;
constexpr char kFrameClass[] = "_Orvane_FrameClass_";
constexpr char kUsers[] =
    "[USERS]\r\nLASTUSER=1\r\n1=Example\r\n[Example]\r\nDIR=Example\r\ndefault=1\r\n"
    "[OpenGL]\r\nusing=1\r\n";

// The section windows a user opens from the View menu.
constexpr int kSections[] = {kSectionCalendar, kSectionTodo,        kSectionNotes,
                             kSectionPlanner,  kSectionAnniversary, kSectionAddressBook,
                             kSectionLinks,    kSectionExpenses,    kSectionHome};

// How a user picks a sample item in a section's window: the Down key in its list, a click on
// the first entry of its first filled list box, or a click on a point of the maximized frame
// where the window draws an item of the sample database.
enum class Pick { kDownKey, kListClick, kPointClick };

// A section whose Delete puts the item into the recycle bin, and words of its delete question.
struct BinCase {
  int section;
  Pick pick;
  const char* question;
  POINT point;  // of kPointClick
};
const BinCase kBinCases[] = {
    {kSectionCalendar, Pick::kDownKey, "this Calendar Appointment"},
    {kSectionTodo, Pick::kDownKey, "this To Do activity"},
    {kSectionNotes, Pick::kDownKey, "this note"},
    {kSectionAnniversary, Pick::kListClick, "this anniversary"},
    {kSectionPlanner, Pick::kPointClick, "this Planner event", {600, 700}},
    {kSectionAddressBook, Pick::kDownKey, "this Address Book record"},
    {kSectionExpenses, Pick::kPointClick, "this Expense", {569, 836}},
};

// Waits until the condition holds; false when it did not within the time.
template <typename Condition>
bool WaitUntil(Condition done, DWORD timeoutMs = kWaitMs) {
  return PumpMessagesUntil(done, timeoutMs);
}

// Posts the command and waits for the program's dialog with the words. A command that an
// "Alarm!" box held back is posted again once the box is closed.
HWND CommandDialog(HWND frame, int command, DWORD processId, const char* words) {
  HWND found = nullptr;
  for (int attempt = 0; attempt < 3 && !found; ++attempt) {
    const int alarmsBefore = AlarmBoxesClosed();
    PostCommand(frame, command);
    found = WaitForDialogContaining(processId, words, kWaitMs);
    if (AlarmBoxesClosed() == alarmsBefore) break;
  }
  return found;
}

HWND FirstFilledListBox(HWND window) {
  struct Search {
    HWND found = nullptr;
  } search;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM param) -> BOOL {
        char name[16] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "ListBox") != 0 || !IsWindowVisible(child) ||
            SendMessageA(child, LB_GETCOUNT, 0, 0) <= 0)
          return TRUE;
        reinterpret_cast<Search*>(param)->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Click(HWND window, int x, int y) {
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// The text of the bin list's entry: "offset section first\nsecond". Read as UTF-16: from
// another process the list's text comes wide even to the ANSI message.
std::string BinEntry(HWND list, int index) {
  LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return std::string(text.begin(), std::find(text.begin(), text.end(), L'\0'));
}
int BinEntrySection(const std::string& entry) {
  int offset = 0, section = -1;
  return std::sscanf(entry.c_str(), "%d %d", &offset, &section) == 2 ? section : -1;
}

class OrdinaryUse : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateFolder(Path("Example")));
    std::string example = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(example, &names));
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(example, name), DatabasePath(name)));
    ASSERT_TRUE(WriteWholeFile(Path("orgusers.ini"), kUsers));
    InstallProgram("Orvane95.exe");
  }

  std::string Path(const std::string& name) const { return install_.File(name); }
  std::string DatabasePath(const std::string& name) const {
    return JoinPath(Path("Example"), name);
  }
  void InstallProgram(const char* name) {
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), name), Path(name)));
  }
  // A stand-in that only records how it was started, under the name of a program.
  void InstallRecorder(const char* name) {
    ASSERT_TRUE(CopyFileByName(JoinPath(GetProgramFolder(), "fake_tool.exe"), Path(name)));
  }
  std::string RecordOf(const char* name, DWORD timeoutMs) {
    std::string path = Path(std::string(name) + ".args"), record;
    WaitForProcessState(
        0,
        [&] {
          record = ReadWholeFile(path);
          return !record.empty();
        },
        timeoutMs);
    return record;
  }

  HWND StartMain(const std::vector<std::string>& args = {"sync:Example"}) {
    if (!main_.Start(Path("Orvane95.exe"), args, install_.path())) return nullptr;
    return WaitForWindow(kFrameClass, main_.id(), kWaitMs);
  }
  int CloseMain(HWND frame) {
    PostMessageA(frame, WM_CLOSE, 0, 0);
    return main_.WaitForExit(kWaitMs);
  }
  static HWND ActiveChild(HWND frame) {
    HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
    return reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
  }
  // Opens the section from the View menu and waits until its window is the active one.
  void VisitSection(HWND frame, int section) {
    HWND before = ActiveChild(frame);
    PostCommand(frame, section);
    WaitForProcessState(
        main_.id(), [&] { return ActiveChild(frame) != before; }, kWaitMs);
    EXPECT_NE(ActiveChild(frame), before) << "section " << section;
    // The frame's caption names the section once its activation is done; a click before that
    // could land on the window of the section before, or on a layout not yet final.
    EXPECT_TRUE(WaitForProcessState(
        main_.id(), [&] { return FrameNamesActiveChild(frame); }, kWaitMs))
        << "section " << section << ": " << WindowTitle(frame);
  }
  static bool FrameNamesActiveChild(HWND frame) {
    HWND child = ActiveChild(frame);
    return child && WindowTitle(frame).find("[" + WindowTitle(child) + "]") != std::string::npos;
  }
  // Every section visited, then File > Exit.
  void VisitEverySection() {
    HWND frame = StartMain();
    ASSERT_NE(frame, nullptr);
    for (int section : kSections) VisitSection(frame, section);
    ASSERT_EQ(CloseMain(frame), 0);
  }

  // Picks a sample item in the active section's window as a user would.
  void PickSampleItem(HWND frame, const BinCase& c) {
    HWND section = ActiveChild(frame);
    if (c.pick == Pick::kDownKey) {
      // The key goes where the keyboard focus is, through the program's own message loop.
      GUITHREADINFO info{sizeof info};
      ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &info));
      HWND focus = info.hwndFocus ? info.hwndFocus : section;
      PostMessageA(focus, WM_KEYDOWN, VK_DOWN, 1);
      PostMessageA(focus, WM_KEYUP, VK_DOWN, 0xC0000001);
    } else if (c.pick == Pick::kListClick) {
      HWND list = FirstFilledListBox(section);
      ASSERT_NE(list, nullptr);
      int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
      Click(list, 10, height / 2);
    } else {
      // The window draws the items itself: the click goes to the window under the point.
      RECT frameRect{};
      GetWindowRect(frame, &frameRect);
      POINT point{frameRect.left + c.point.x, frameRect.top + c.point.y};
      SetCursorPos(point.x, point.y);  // a drag that the press begins ends where it began
      // The section's panes are laid out by messages after its activation: the click waits
      // until the program has handled them and the point lies on the section's own window.
      SendMessageTimeoutA(section, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, nullptr);
      HWND view = nullptr;
      WaitUntil([&] {
        view = WindowFromPoint(point);
        return view && (view == section || IsChild(section, view));
      });
      ASSERT_NE(view, nullptr);
      ScreenToClient(view, &point);
      Click(view, point.x, point.y);
    }
  }

  // Picks an item of the section as a user would and deletes it into the bin.
  void DeleteIntoBin(HWND frame, const BinCase& c) {
    VisitSection(frame, c.section);
    // Under a heavy load a pick can land before the section has shown its items; Delete with
    // nothing picked only beeps, so the pick is made again (any item of the section will do).
    // Each attempt waits the whole time: a second Delete behind a question that came late would
    // ask again and hold the bin back.
    HWND question = nullptr;
    for (int attempt = 0; attempt < 3 && !question; ++attempt) {
      PickSampleItem(frame, c);
      question = CommandDialog(frame, IDM_EDIT_DELETE, main_.id(), c.question);
    }
    ASSERT_NE(question, nullptr) << "no delete question" << DescribeProcessWindows(main_.id());
    PressDialogButton(question, IDYES);
    ASSERT_TRUE(WaitForProcessState(
        main_.id(), [&] { return !IsWindow(question); }, kWaitMs))
        << DescribeProcessWindows(main_.id());
  }

  // The start after a kill: the user is told and the repair tool takes over; the main program
  // it starts when it is done is a recorder here. False when the repair did not go through.
  bool StartAndRepair() {
    InstallProgram("Tavrin95.exe");
    if (!main_.Start(Path("Orvane95.exe"), {"sync:Example"}, install_.path())) return false;
    HWND box = WaitForDialogContaining(main_.id(), "carried out incorrectly", kWaitMs);
    if (!box) return false;
    PressDialogButton(box, IDOK);
    if (main_.WaitForExit(kWaitMs) != 1) return false;
    DeleteFileByName(Path("Orvane95.exe"));
    InstallRecorder("Orvane95.exe");
    bool repaired = RecordOf("Orvane95.exe", 60000) == "0\n";
    // The recorder lets go of its program file when it has ended.
    WaitUntil([&] { return DeleteFileByName(Path("Orvane95.exe")); });
    DeleteFileByName(Path("Orvane95.exe.args"));
    InstallProgram("Orvane95.exe");
    return repaired;
  }

  // The contacts' kept file ("adress.grp") is there and whole for the book as it stands, so that
  // a start takes it instead of reading the whole book.
  bool KeptContactsStand() {
    const std::int32_t length = GetFileLengthByName(DatabasePath("adress.fl"));
    if (length < 0) return false;
    const std::int32_t records = length / static_cast<std::int32_t>(sizeof(AddressRecord));
    KeptContacts kept;
    return ContactTagFileStands(DatabasePath("adress.grp"), sizeof(AddressRecord), records) &&
           ReadContactTagFile(DatabasePath("adress.grp"), sizeof(AddressRecord), records, &kept);
  }

  TestFolder install_{"ordinary use"};
  TestProcess main_;
};

}  // namespace

TEST_F(OrdinaryUse, VisitingEverySectionAndExitingLeavesTheDatabaseSound) {
  VisitEverySection();
  EXPECT_EQ(CheckItemFile(Path("Example")), ItemFileState::kSound);
  InstallRecorder("Tavrin95.exe");
  HWND frame = StartMain();
  ASSERT_NE(frame, nullptr) << "the next start opens the database";
  EXPECT_EQ(CountDialogsContaining(main_.id(), "The Database is damaged."), 0);
  EXPECT_EQ(CloseMain(frame), 0);
  EXPECT_EQ(ReadWholeFile(Path("Tavrin95.exe.args")), "") << "no repair was started";
}

TEST_F(OrdinaryUse, AfterAKillTheRepairKeepsEveryStoreAndSetting) {
  VisitEverySection();  // the Links window makes its two projects on its first show
  const StoreContents before = ReadStoreContents(Path("Example"));
  ASSERT_GT(before.records.size(), 50u);
  ASSERT_GE(before.links.size(), 30u);
  ASSERT_FALSE(before.history.empty());
  std::map<std::string, std::string> settings;
  for (const char* name : {"user.mli", "toremin2.op", "task2.op", "planner2.op", "adrforder.op"})
    settings[name] = ReadWholeFile(DatabasePath(name));
  const std::string users = ReadWholeFile(Path("orgusers.ini"));

  ASSERT_NE(StartMain(), nullptr);
  main_.Kill();
  main_.WaitForExit(kWaitMs);
  ASSERT_TRUE(StartAndRepair());

  EXPECT_EQ(CheckItemFile(Path("Example")), ItemFileState::kSound);
  const StoreContents after = ReadStoreContents(Path("Example"));
  using Lines = std::vector<std::string>;
  EXPECT_EQ(OnlyInFirst(before.records, after.records), Lines{}) << "lost or changed";
  EXPECT_EQ(OnlyInFirst(after.records, before.records), Lines{}) << "new or changed";
  EXPECT_EQ(OnlyInFirst(before.links, after.links), Lines{}) << "lost links";
  EXPECT_EQ(after.links.size(), before.links.size());
  EXPECT_EQ(after.history.size(), before.history.size());
  for (const auto& [name, bytes] : settings) EXPECT_EQ(ReadWholeFile(DatabasePath(name)), bytes);
  // The default database and OpenGL stay as the user set them.
  EXPECT_EQ(ReadWholeFile(Path("orgusers.ini")), users);
}

// To Do: delete a to-do into the bin, then the program is killed. The repair
// at the next start keeps the bin, and the start after it opens the database by itself.
TEST_F(OrdinaryUse, ACrashAfterADeleteKeepsTheBinAndTheSettings) {
  HWND frame = StartMain();
  ASSERT_NE(frame, nullptr);
  ASSERT_NO_FATAL_FAILURE(DeleteIntoBin(frame, kBinCases[1]));
  // The question closes before the delete is written: the kill comes once the bin holds it.
  std::string bin;
  WaitForProcessState(
      main_.id(),
      [&] {
        bin = ReadWholeFile(DatabasePath("undo2.fl"));
        return bin.rfind("\"T\",", 0) == 0;
      },
      kWaitMs);
  ASSERT_EQ(bin.rfind("\"T\",", 0), 0u) << bin;
  main_.Kill();
  main_.WaitForExit(kWaitMs);

  ASSERT_TRUE(StartAndRepair());
  EXPECT_EQ(ReadWholeFile(DatabasePath("undo2.fl")), bin);
  EXPECT_EQ(ReadWholeFile(Path("orgusers.ini")), kUsers);
  // What the repair could not keep is told at the next start; that is not this test's matter.
  DeleteFileByName(DatabasePath("repair.sum"));

  // A start as from the desktop: the default database, no chooser; the bin is still there
  // when it ends.
  frame = StartMain({});
  ASSERT_NE(frame, nullptr) << DescribeProcessWindows(main_.id());
  EXPECT_EQ(CloseMain(frame), 0);
  EXPECT_EQ(ReadWholeFile(DatabasePath("undo2.fl")), bin);
}

TEST_F(OrdinaryUse, AnItemDeletedInItsSectionComesBackFromTheBin) {
  const StoreContents before = ReadStoreContents(Path("Example"));
  const std::vector<std::string> expensesBefore = ReadExpenses(Path("Example"));
  ASSERT_FALSE(expensesBefore.empty());
  HWND frame = StartMain();
  ASSERT_NE(frame, nullptr);
  for (const BinCase& c : kBinCases) {
    SCOPED_TRACE(testing::Message() << "section " << c.section);
    ASSERT_NO_FATAL_FAILURE(DeleteIntoBin(frame, c));

    HWND bin = CommandDialog(frame, IDM_RECYCLE_BIN, main_.id(), "Current number of Bin items:");
    ASSERT_NE(bin, nullptr) << DescribeProcessWindows(main_.id());
    // The list and the button as a user finds them: the dialog's one list, the button "&Undo".
    HWND list = FirstFilledListBox(bin);
    ASSERT_NE(list, nullptr) << "listed in the bin";
    const int listed = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    ASSERT_GE(listed, 1) << "listed in the bin";
    const std::string entry = BinEntry(list, listed - 1);
    EXPECT_EQ(BinEntrySection(entry), c.section) << "the newest entry, selected: " << entry;
    PressDialogButton(bin, GetDlgCtrlID(FindWindowExA(bin, nullptr, "Button", "&Undo")));
    EXPECT_TRUE(WaitForProcessState(
        main_.id(),
        [&] { return !IsWindow(bin) || SendMessageA(list, LB_GETCOUNT, 0, 0) == listed - 1; },
        kWaitMs))
        << "taken off the list" << DescribeProcessWindows(main_.id());
    if (IsWindow(bin)) PressDialogButton(bin, IDCANCEL);
    ASSERT_TRUE(WaitForProcessState(
        main_.id(), [&] { return !IsWindow(bin); }, kWaitMs))
        << DescribeProcessWindows(main_.id());
  }
  ASSERT_EQ(CloseMain(frame), 0);

  // Every item is back as it was; a restored item goes to the handhelds as a new one, with a
  // sync stamp and the dates of its return (the expenses are written out at exit). An alarm of
  // the day that rang meanwhile was turned off by the test's Done: an appointment's alarm
  // fields are left out.
  auto withoutSyncFields = [](std::vector<std::string> records) {
    static const std::regex sync(R"(\|-?\d+\|\d+\|\d+\|\d+\|\d+\|\d+\|[-\d]{10}\|[-\d]{10}\|)");
    static const std::regex alarm(R"(^(C\|[^|]*\|[^|]*\|[^|]*\|)-?\d+\|-?\d+\|)");
    for (std::string& record : records) {
      record = std::regex_replace(record, sync, "|sync|");
      record = std::regex_replace(record, alarm, "$1alarm|");
    }
    std::sort(records.begin(), records.end());
    return records;
  };
  const std::vector<std::string> restored =
      withoutSyncFields(ReadStoreContents(Path("Example")).records);
  const std::vector<std::string> original = withoutSyncFields(before.records);
  using Lines = std::vector<std::string>;
  EXPECT_EQ(OnlyInFirst(original, restored), Lines{}) << "lost or changed";
  EXPECT_EQ(OnlyInFirst(restored, original), Lines{}) << "new or changed";
  EXPECT_EQ(ReadExpenses(Path("Example")), expensesBefore);
}

// A contact stored as the power goes: the machine loses every write not flushed when the
// contact's record has reached the disk (platform/test_power_loss.h). The run never ended, so
// the next start takes the user through the repair, which keeps the contact, and the start after
// it opens the book by itself. The contacts' kept file, which the store took, is there again after
// the first clean close, and the start after that takes it.
TEST_F(OrdinaryUse, AContactStoredAsThePowerGoesIsKeptThroughTheRepair) {
  constexpr char kName[] = "Whitlow, Dana";
  ASSERT_TRUE(SetEnvironmentVariableA(kTestPowerLossVariable, "adress.fl"));
  HWND frame = StartMain();
  SetEnvironmentVariableA(kTestPowerLossVariable, nullptr);
  ASSERT_NE(frame, nullptr);
  VisitSection(frame, kSectionAddressBook);
  HWND editor = CommandDialog(frame, IDM_EDIT_NEW, main_.id(), "Street Address:");
  ASSERT_NE(editor, nullptr) << DescribeProcessWindows(main_.id());
  SendMessageTimeoutA(GetDlgItem(editor, IDC_EDITOR_NAME), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>(kName), SMTO_BLOCK, kWaitMs, nullptr);
  PressDialogButton(editor, IDC_EDITOR_OK);
  ASSERT_EQ(main_.WaitForExit(kWaitMs), static_cast<int>(kTestPowerLossExitCode))
      << "the power went as the contact was stored";
  ASSERT_NE(ReadWholeFile(DatabasePath("adress.fl")).find(kName), std::string::npos)
      << "the contact's record reached the disk before the power went";

  EXPECT_FALSE(NameExists(DatabasePath("adress.grp"))) << "the store took the kept contacts";
  ASSERT_TRUE(StartAndRepair());
  EXPECT_TRUE(KeptContactsStand()) << "the repair's close keeps the contacts again";
  const std::vector<std::string> records = ReadStoreContents(Path("Example")).records;
  ASSERT_TRUE(std::any_of(records.begin(), records.end(), [&](const std::string& record) {
    return record.find(kName) != std::string::npos;
  })) << "the repair kept the contact";
  // What the repair could not keep is told at the next start; that is not this test's matter.
  DeleteFileByName(DatabasePath("repair.sum"));
  // Without the kept contacts, as a crash leaves the book, the start reads the whole book; its
  // clean close keeps them again.
  ASSERT_TRUE(DeleteFileByName(DatabasePath("adress.grp")));
  frame = StartMain();
  ASSERT_NE(frame, nullptr);
  VisitSection(frame, kSectionAddressBook);
  HWND book = ActiveChild(frame);
  ASSERT_NE(book, nullptr);
  const std::string bookTitle = WindowTitle(book);
  EXPECT_EQ(CountDialogsContaining(main_.id(), "carried out incorrectly"), 0);
  EXPECT_EQ(CloseMain(frame), 0);
  // The slow start without the kept contacts happens at most once: the clean close leaves them,
  // and the next start takes them as they are (a session that changes nothing keeps the file).
  ASSERT_TRUE(KeptContactsStand()) << "kept again at the first clean close";
  const std::string kept = ReadWholeFile(DatabasePath("adress.grp"));
  frame = StartMain();  // back on the Address Book, the section left open
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(WaitForProcessState(
      main_.id(), [&] { return FrameNamesActiveChild(frame); }, kWaitMs));
  EXPECT_EQ(WindowTitle(ActiveChild(frame)), bookTitle);
  EXPECT_EQ(CloseMain(frame), 0);
  EXPECT_TRUE(KeptContactsStand());
  EXPECT_EQ(ReadWholeFile(DatabasePath("adress.grp")), kept);
}

namespace {

constexpr char kSeriesText[] = "Early swim";

// A weekly appointment on the sample's today and the two Tuesdays after it, first in the day,
// its second occurrence linked to the first contact; stored as the program stores it. Answers
// the contact's name.
std::string AddLinkedSeries(const std::string& folder) {
  AllocResultLists();
  ScopedHooks fatal(kFatalExitThrows);
  SetDatabaseFolder(folder);
  std::string name;
  if (OpenAllData() == 1) {
    CalendarDayList& list = CalendarRecordSet();
    AppointmentItem item = MakeEmptyItem(6 * 12);
    item.end = item.start;
    ++item.end.hour;
    CopyFixedText(item.text, kSeriesText);
    InitSyncStamp(&item.stamp);
    RecurrenceRule& rule = item.rule;
    rule.kind = kRecurWeekly;
    rule.weekends = 1;
    rule.interval = 1;
    rule.firstDay = 15, rule.lastDay = 29;
    rule.firstMonth = rule.lastMonth = 4;
    rule.firstYear = rule.lastYear = 2003;
    rule.dayMask = static_cast<std::uint8_t>(1 << (GetIsoWeekday(2003, 4, 15) - 1));
    AppointmentItem second{};
    AddressRecord contact{};
    SetAddressGroupFilter(kAllAddressGroups);
    TheAddressBase().table.SelectIndex(kAddressNameIndex);
    const bool found = FirstInGroup(&contact) == 1;
    TheAddressBase().table.DeselectIndex();
    if (list.SetDate(2003, 4, 15) == 1 &&
        ExpandRecurrence(list, &item, kSeriesText, sizeof kSeriesText) == 1 && found &&
        list.SetDate(2003, 4, 22) == 1 && list.GetItemAt(&second, 0) == 1 &&
        second.seriesId == item.seriesId &&
        StoreLinkPair({second.uniqueId, kSectionCalendar, second.recordPosition},
                      {contact.uniqueId, kSectionAddressBook, contact.recordNumber}, 0) == 1)
      name = contact.fields[1];
    CloseAllData();
  }
  FreeResultLists();
  return name;
}

int CountOf(const std::vector<std::string>& lines, const std::string& words) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(words) != std::string::npos;
  }));
}

std::vector<std::string> Without(std::vector<std::string> lines, const std::string& words) {
  lines.erase(std::remove_if(
                  lines.begin(), lines.end(),
                  [&](const std::string& line) { return line.find(words) != std::string::npos; }),
              lines.end());
  return lines;
}

}  // namespace

// Calendar: a weekly appointment, Delete, all occurrences, and the power goes as the first
// occurrence is removed (its bin copy is made). The next start tells of the unclean exit and
// runs the repair, which finishes the delete before it dumps the database: no occurrence is left
// in the calendar, the bin holds the series once (restoring it brings it back whole), and its
// link is gone from the contact.
TEST_F(OrdinaryUse, ASeriesDeleteCutByTheCrashIsFinishedAtTheNextStart) {
  const std::string contact = AddLinkedSeries(Path("Example"));
  ASSERT_FALSE(contact.empty()) << "the series and its link were stored";
  const StoreContents before = ReadStoreContents(Path("Example"));
  ASSERT_EQ(CountOf(before.records, kSeriesText), 3);
  ASSERT_EQ(CountOf(before.links, kSeriesText), 2);
  const std::string binBefore = ReadWholeFile(DatabasePath("undo2.fl"));
  ASSERT_EQ(binBefore.find(kSeriesText), std::string::npos);

  ASSERT_TRUE(SetEnvironmentVariableA(kTestPowerLossVariable, "organiz.fl"));
  HWND frame = StartMain();
  SetEnvironmentVariableA(kTestPowerLossVariable, nullptr);
  ASSERT_NE(frame, nullptr);
  VisitSection(frame, kSectionCalendar);
  HWND question = nullptr;
  for (int attempt = 0; attempt < 3 && !question; ++attempt) {
    PickSampleItem(frame, kBinCases[0]);
    question = CommandDialog(frame, IDM_EDIT_DELETE, main_.id(), kBinCases[0].question);
  }
  ASSERT_NE(question, nullptr) << DescribeProcessWindows(main_.id());
  PressDialogButton(question, IDYES);
  HWND occurrences = WaitForDialogContaining(main_.id(), "All Occurrences", kWaitMs);
  ASSERT_NE(occurrences, nullptr) << "the series was picked" << DescribeProcessWindows(main_.id());
  PressDialogButton(occurrences, IDOK);
  ASSERT_EQ(main_.WaitForExit(kWaitMs), static_cast<int>(kTestPowerLossExitCode))
      << "the power went as the series was deleted";
  const std::string binCut = ReadWholeFile(DatabasePath("undo2.fl"));
  ASSERT_EQ(CountOf({binCut}, kSeriesText), 1) << "the bin copy was made before the power went";

  ASSERT_TRUE(StartAndRepair());
  const StoreContents after = ReadStoreContents(Path("Example"));
  EXPECT_EQ(CountOf(after.records, kSeriesText), 0) << "the delete was finished";
  EXPECT_EQ(Without(Without(after.records, contact), kSeriesText),
            Without(Without(before.records, contact), kSeriesText));
  EXPECT_EQ(after.links, Without(before.links, kSeriesText));
  const std::string binAfter = ReadWholeFile(DatabasePath("undo2.fl"));
  EXPECT_EQ(binAfter, binCut) << "the bin holds the series once";
  EXPECT_FALSE(NameExists(DatabasePath("intent.jnl")));
}
