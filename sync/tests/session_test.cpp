// The three steps of a run as the frame hands them over, on the notes of a new database: what the
// console says, which files stay, and what reaches the stores.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exchange/section_selection.h"
#include "store/engine/section_codes.h"
#include "sync/device_info.h"
#include "sync/mirror_file.h"
#include "sync/sync_markers.h"
#include "sync/sync_message_ids.h"
#include "sync/sync_session.h"
#include "sync/tests/console_texts.h"
#include "sync/tests/sync_fixture.h"

namespace {

// Plays the handheld and the frame at once: the tests write exchange files to a temporary program
// folder, send HandleSyncMessage a packed target and a step, then check the answer, the console
// text, the files left and the stored notes. The hooks set in SetUp add console text to g_log and
// put messages in g_info, so a test that compares a whole log needs g_log emptied first.
// HandheldWrites must come before the data-ready step, which needs its files. The end step decides
// whether notes reach the database, and StoredNotes loads them afresh to see.
std::string g_log;
// Holds the last message only, since the hook assigns where the one for g_log appends.
std::string g_info;

// The low word 2 is the end step and the high word its outcome: 0x10002 is (1 << 16) | 2, so 1
// means success. A bare 2 has outcome 0, a failure without a reason.
constexpr std::intptr_t kEndSuccess = 0x10002;
constexpr std::intptr_t kEndFailure = 2;

// Writes the records' raw bytes one after another, with no header or count. The ASSERT leaves only
// this function, so a failed write is reported but the calling test runs on.
template <typename Record>
void WriteRecords(const std::string& path, const std::vector<Record>& records) {
  ASSERT_TRUE(WriteWholeFile(path, std::string(reinterpret_cast<const char*>(records.data()),
                                               records.size() * sizeof(Record))));
}

// Packs the handheld kind into the low 16 bits and the section above them. A kind beyond 16 bits
// would run into the section.
std::uintptr_t Target(int kind, int section) {
  return static_cast<std::uintptr_t>(kind) | (static_cast<std::uintptr_t>(section) << 16);
}

class SessionTest : public SyncDatabaseTest {
 protected:
  void SetUp() override {
    SyncDatabaseTest::SetUp();
    // Both strings are globals and would otherwise carry text over from the test before.
    g_log.clear();
    g_info.clear();
    SyncSessionHooks hooks;
    hooks.appendLog = [](const std::string& text) { g_log += text; };
    hooks.showInfo = [](const char* text) { g_info = text; };
    hooks.loadText = ConsoleText;
    InstallHooks(hooks);
  }
  void TearDown() override {
    // Empty hooks replace the test's before the base class takes the database down, the reverse of
    // the order in SetUp.
    InstallHooks(SyncSessionHooks{});
    SyncDatabaseTest::TearDown();
  }

  // Leaves the files of a handheld that is ready to hand over. The section goes only into the info
  // record; the memos go to the notes' record file whatever section is passed.
  void HandheldWrites(int section, const std::vector<PocketMemoRecord>& memos) {
    // Zeroed first because the whole struct is written out as bytes, including the fields not set
    // here and the rest of the name buffer.
    SyncInfoRecord info{};
    info.section = section;
    info.useMirror = 1;
    std::strcpy(info.deviceName, "Handheld");
    ASSERT_TRUE(
        WriteWholeFile(SyncInfoPath(), std::string(reinterpret_cast<char*>(&info), sizeof info)));
    WriteRecords(HandheldFilePath(HandheldFile::kRecords, kHandheldNotes), memos);
    ASSERT_TRUE(WriteWholeFile(SyncStartMarkerPath(), "1"));
  }

  // Loads a new selection at each call, so the texts are what the store holds now and not what an
  // earlier load saw.
  std::vector<std::string> StoredNotes() {
    SectionSelection selection;
    selection.Load(kSelectNotes, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    std::vector<std::string> texts;
    for (int i = 0; i < selection.Count(kSelectNotes); ++i) {
      NoteRecord record;
      std::string text;
      EXPECT_EQ(selection.ReadNote(i, &record, 1, &text), 1);
      texts.push_back(text);
    }
    return texts;
  }
};

// Both runs send the same memo, id 9 with the same text. The first has no mirror to compare with;
// the second finds the one the first left and must still end with a single note, not two.
TEST_F(SessionTest, ARunBringsTheHandheldNoteAndASecondChangesNothing) {
  const std::uintptr_t notes = Target(kDevicePalm, kHandheldNotes);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // The expected text below is the log of one run, so the second must not add to the first.
    g_log.clear();
    HandheldWrites(kHandheldNotes, {Memo(9, 0, "from the handheld")});
    EXPECT_EQ(HandleSyncMessage(notes, kSyncStepStart), 0);
    EXPECT_EQ(HandleSyncMessage(notes, kSyncStepDataReady), 0);
    EXPECT_EQ(FileExists(SyncReadyMarkerPath()), 1);
    EXPECT_EQ(HandleSyncMessage(notes, kEndSuccess), 0);
    EXPECT_EQ(StoredNotes(), std::vector<std::string>{"from the handheld"});
    EXPECT_EQ(g_log,
              "[ Notes ]\r\nStart of synchronization.\r\nRetrieving data from PDA devices...\r\n"
              "Analyzing PDA mirror file...\r\nReading PDA data...\r\n"
              "Retrieving data from DESKTOP database...\r\nConverting DESKTOP data to PDA "
              "data...\r\nReading converted DESKTOP data...\r\nFiltering DESKTOP data...\r\n"
              "Synchronizing DESKTOP and PDA data...\r\nReturning data to PDA device...\r\n"
              "Retrieving new PDA IDs...\r\nUpdating DESKTOP data...\r\nCreating PDA mirror "
              "file...\r\nRefreshing DESKTOP sections...\r\nCleaning temporary files...\r\n"
              "End of synchronization.\r\n\r\n");
    EXPECT_NE(FileExists(SyncStartMarkerPath()), 1);
    EXPECT_FALSE(NameExists(SyncReadyMarkerPath())) << "the ready marker goes with the run";
    EXPECT_NE(FileExists(HandheldFilePath(HandheldFile::kRecords, kHandheldNotes)), 1);
    // The mirror is the one exchange file checked here that outlives the run; the next run
    // compares the handheld's records with it.
    EXPECT_EQ(FileExists(HandheldFilePath(HandheldFile::kMirror, kHandheldNotes)), 1);
    EXPECT_FALSE(SyncRunInProgress());
  }
}

TEST_F(SessionTest, AnotherHandheldStartsTheSectionOver) {
  const std::uintptr_t notes = Target(kDevicePalm, kHandheldNotes);
  HandheldWrites(kHandheldNotes, {Memo(9, 0, "from the handheld")});
  ASSERT_EQ(HandleSyncMessage(notes, kSyncStepDataReady), 0);
  ASSERT_EQ(HandleSyncMessage(notes, kEndSuccess), 0);
  // Reloads the section for each check and returns the stamp by value, as the selection it points
  // into ends with the lambda.
  auto stamp = [] {
    SectionSelection selection;
    selection.Load(kSelectNotes, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(selection.Count(kSelectNotes), 1);
    return *selection.GetStamp(kSelectNotes, 0);
  };
  EXPECT_EQ(stamp().handheldId, 9);
  EXPECT_EQ(stamp().state, kSyncSynchronised);
  const std::string mirror = HandheldFilePath(HandheldFile::kMirror, kHandheldNotes);
  ASSERT_EQ(FileExists(mirror), 1);

  EXPECT_EQ(CheckDeviceInfo(kDevicePalm, kHandheldNotes, "Handheld"), 1);
  EXPECT_EQ(FileExists(mirror), 1) << "the same handheld keeps the mirror";
  // The name is unchanged and only the kind differs, which is enough to count as another handheld.
  // The note then loses id 9 and goes back to new, but stays marked for inclusion.
  EXPECT_EQ(CheckDeviceInfo(kDevicePocketPc, kHandheldNotes, "Handheld"), 1);
  EXPECT_NE(FileExists(mirror), 1);
  EXPECT_EQ(stamp().handheldId, 0);
  EXPECT_EQ(stamp().state, kSyncNew);
  EXPECT_EQ(stamp().created, 1);
}

TEST_F(SessionTest, AFailedEndTouchesNoStoreAndKeepsTheDeletedIdLog) {
  const std::uintptr_t notes = Target(kDevicePalm, kHandheldNotes);
  const std::string log = HandheldFilePath(HandheldFile::kDeletedIds, kHandheldNotes);
  // Four bytes are enough to make the log exist before the run, so its presence afterwards shows
  // that the failed end left it.
  ASSERT_TRUE(WriteWholeFile(log, std::string(4, '\x07')));
  HandheldWrites(kHandheldNotes, {Memo(9, 0, "from the handheld")});
  EXPECT_EQ(HandleSyncMessage(notes, kSyncStepDataReady), 0);
  // Drops the data-ready step's output, so the search below sees only what the end step logs.
  g_log.clear();
  EXPECT_EQ(HandleSyncMessage(notes, kEndFailure), 0);
  EXPECT_TRUE(StoredNotes().empty());
  EXPECT_EQ(FileExists(log), 1);
  MirrorFile mirror;
  ASSERT_EQ(mirror.Open(kDevicePalm, kHandheldNotes,
                        HandheldFilePath(HandheldFile::kMirror, kHandheldNotes)),
            1);
  // Open answers 1 here too, so only the record count shows that the failed run stored nothing in
  // the mirror.
  EXPECT_EQ(mirror.RecordCount(), 0) << "no mirror written";
  EXPECT_NE(g_log.find("Synchronization failed !\r\n\r\n"), std::string::npos) << g_log;
}

TEST_F(SessionTest, FailuresAnswerMinusOneAndCleanOnlyTheirSection) {
  // An end step with no data-ready step before it removes the notes' files, not another
  // section's.
  WriteRecords(HandheldFilePath(HandheldFile::kRecords, kHandheldAddressBook),
               std::vector<char>(10, 'a'));
  WriteRecords(HandheldFilePath(HandheldFile::kRecords, kHandheldNotes),
               std::vector<char>(10, 'n'));
  // The end message answers 0 although the section fails; FinishSyncSection, called directly on
  // the next line, reports the same failure as -1.
  EXPECT_EQ(HandleSyncMessage(Target(kDevicePalm, kHandheldNotes), kEndSuccess), 0);
  EXPECT_EQ(FinishSyncSection(1, kDevicePalm, kHandheldNotes), -1);
  EXPECT_EQ(g_log, "Synchronization failed !\r\nSynchronization failed !\r\n");
  EXPECT_NE(FileExists(HandheldFilePath(HandheldFile::kRecords, kHandheldNotes)), 1);
  EXPECT_EQ(FileExists(HandheldFilePath(HandheldFile::kRecords, kHandheldAddressBook)), 1);

  // The info names the to-do while the message names the calendar: the calendar's files go,
  // the address book's and the to-do's stay.
  WriteRecords(HandheldFilePath(HandheldFile::kRecords, kHandheldAddressBook),
               std::vector<char>(10, 'a'));
  WriteRecords(HandheldFilePath(HandheldFile::kRecords, kHandheldCalendar),
               std::vector<char>(10, 'c'));
  // Sets up the mismatch: the info names the to-do, and the empty list leaves an empty notes
  // record file.
  HandheldWrites(kHandheldTodo, {});
  EXPECT_EQ(HandleSyncMessage(Target(kDevicePalm, kHandheldCalendar), kSyncStepDataReady), -1);
  EXPECT_EQ(g_info, "Could not read SyncInfo file.");
  EXPECT_NE(FileExists(HandheldFilePath(HandheldFile::kRecords, kHandheldCalendar)), 1);
  EXPECT_EQ(FileExists(HandheldFilePath(HandheldFile::kRecords, kHandheldAddressBook)), 1);
  // The start marker and the info file belong to the run and not to a section, so they go even
  // though the info named another one.
  EXPECT_NE(FileExists(SyncStartMarkerPath()), 1);
  EXPECT_NE(FileExists(SyncInfoPath()), 1);
}

// A section whose database the Pocket PC library could not read: the end step's high word
// says why, and the console and a message name the section and its database; nothing else
// happens but the clean-up. Without a reason only the failure is logged.
TEST_F(SessionTest, TheHandheldSidesReasonIsToldWithTheSectionAndItsDatabase) {
  // Replaces the hooks from SetUp. The short texts with two %s show the order of the names:
  // "missing: %s, %s" must come out as "missing: to-do, Tasks Database".
  SyncSessionHooks hooks;
  hooks.appendLog = [](const std::string& text) { g_log += text; };
  hooks.showInfo = [](const char* text) { g_info = text; };
  hooks.loadText = [](int id) -> std::string {
    switch (id) {
      case IDS_SYNC_PART_TODO:
        return "to-do";
      case IDS_SYNC_PART_CALENDAR:
        return "calendar";
      case IDS_SYNC_DATABASE_MISSING:
        return "missing: %s, %s";
      case IDS_SYNC_DATABASE_DAMAGED:
        return "damaged: %s, %s";
      case IDS_SYNC_DATABASE_UNREADABLE:
        return "unreadable: %s, %s";
      default:
        return ConsoleText(id);
    }
  };
  InstallHooks(hooks);
  const struct {
    int reason;
    int section;
    const char* told;
  } cases[] = {
      {kSyncEndDatabaseMissing, kHandheldTodo, "missing: to-do, Tasks Database"},
      {kSyncEndDatabaseDamaged, kHandheldTodo, "damaged: to-do, Tasks Database"},
      {kSyncEndDatabaseUnreadable, kHandheldCalendar,
       "unreadable: calendar, Appointments Database"},
      {kSyncEndFailed, kHandheldTodo, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    g_log.clear();
    g_info.clear();
    // The markers are written by hand because no start or data-ready step is sent; the end message
    // alone has to remove them.
    ASSERT_TRUE(WriteWholeFile(SyncStartMarkerPath(), "1"));
    ASSERT_TRUE(WriteWholeFile(SyncReadyMarkerPath(), "1"));
    // The reason takes the high word above the end step's 2, so a reason of 5 would give 0x50002.
    EXPECT_EQ(HandleSyncMessage(Target(kDevicePocketPc, c.section), (c.reason << 16) | kEndFailure),
              0);
    // The reason's line comes before the failure line. With an empty text there is no line at all,
    // not a blank one.
    const std::string line = *c.told ? std::string(c.told) + "\r\n" : std::string();
    EXPECT_EQ(g_log, line + "Synchronization failed !\r\n");
    // The message has the same text without the line end, and stays empty when no reason is given.
    EXPECT_EQ(g_info, c.told);
    EXPECT_NE(FileExists(SyncStartMarkerPath()), 1);
    EXPECT_NE(FileExists(SyncReadyMarkerPath()), 1) << "the ready marker goes with the run";
  }
}

}  // namespace
