// Whole runs of a synchronisation on a copy of "Example" with a simulated handheld, both sides
// checked record by record: a handheld that comes back empty, short or damaged never empties
// the desktop (killed_run_test.cpp has runs killed at every step).
#include "sync/tests/whole_run_fixture.h"

namespace {

using namespace whole_run;

// Runs the same loss twice on one set of stores. The keep pass has to leave both sides paired
// again, because the delete pass starts from that state and expects the same number of records.
TEST_F(WholeRunTest, AHandheldThatLostItsRecordsAsksAndKeepsTheDesktopByDefault) {
  PairTodos();
  const std::vector<std::string> before = DesktopTodos();
  const std::size_t paired = handheld_.Records(kHandheldTodo).size();
  // The user's own deleted items fill a small bin.
  ASSERT_EQ(SetBinCapacity(3), 0);
  // Three entries written straight into the bin's file, as many as its capacity, so that the run's
  // deletions find no free place.
  std::string own;
  for (const char* text : {"own 1", "own 2", "own 3"})
    own += std::string("\"G\",\"05-07-1996\",\"1007\",\"") + text + "\"\r";
  ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), own));
  LoadBinCapacity();
  ASSERT_EQ(GetBinCapacity(), 3);
  // There are more records than the whole capacity, so even an empty bin could not hold them
  // within its limit.
  ASSERT_GT(paired, 3u);
  for (bool deleteGone : {false, true}) {
    SCOPED_TRACE(deleteGone ? "deleted" : "kept");
    // Cleared for each pass, so that the count of one below belongs to this pass alone.
    g_session.questions.clear();
    g_session.deleteGone = deleteGone;
    // Reset: the handheld holds nothing.
    handheld_.Records(kHandheldTodo).clear();
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    ASSERT_EQ(g_session.questions.size(), 1u);
    // With 5 paired records the question has to contain "no longer holds 5 of the 5 records".
    EXPECT_NE(g_session.questions[0].find("no longer holds " + std::to_string(paired) + " of the " +
                                          std::to_string(paired) + " records"),
              std::string::npos)
        << g_session.questions[0];
    // The delete pass leaves the loop here and is checked below it; the rest of the body holds for
    // the keep pass only.
    if (deleteGone) break;
    // Kept: nothing deleted, everything sent again and paired anew.
    EXPECT_EQ(DesktopTodos(), before);
    EXPECT_EQ(DeviceTodos(handheld_), before);
    EXPECT_EQ(ReadWholeFile(GetBinFilePath()), own);
    // The count of questions must stay at one: if the keep had not paired the records anew, this
    // run would ask about the loss again.
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo));
    EXPECT_EQ(g_session.questions.size(), 1u) << "a run after the keep has nothing to ask";
    EXPECT_EQ(DeviceTodos(handheld_), before);
  }
  // Deleted as the user said: into the recycle bin, every one, past its limit and behind the
  // user's own items, which all stay; the console says so. Each can be brought back.
  EXPECT_TRUE(DesktopTodos().empty());
  // With 5 paired records and the 3 own items the log has to contain "5 binned, 8 in the bin, past
  // 3".
  const std::string line =
      std::to_string(paired) + " binned, " + std::to_string(paired + 3) + " in the bin, past 3";
  EXPECT_NE(g_session.log.find(line), std::string::npos) << g_session.log;
  std::vector<BinRecord> bin;
  ASSERT_TRUE(ReadBinRecords(&bin));
  ASSERT_EQ(bin.size(), paired + 3);
  EXPECT_EQ(GetBinItemCount(), static_cast<int>(paired + 3));
  // The old content must be an unchanged beginning of the new file, so the run may only append
  // behind it.
  EXPECT_EQ(ReadWholeFile(GetBinFilePath()).substr(0, own.size()), own);
  // Entries 0 to 2 are the user's own and are left out. The others are restored from the bytes
  // read above, so the loop does not depend on what a restore does to the bin file.
  for (std::size_t i = 3; i < bin.size(); ++i) EXPECT_EQ(RestoreBinRecord(bin[i].bytes), 1);
  EXPECT_EQ(DesktopTodos(), before);
}

// All cases share one paired state, since a refused run must change nothing. That is why the
// expected desktop and mirror are read once, ahead of the table.
TEST_F(WholeRunTest, ADamagedHandheldFileStopsTheSectionBeforeAnyChange) {
  PairTodos();
  const std::vector<std::string> before = DesktopTodos();
  const std::string mirror = ReadWholeFile(HandheldFilePath(HandheldFile::kMirror, kHandheldTodo));
  const int size = DeviceRecordSize(kHandheldTodo);
  const struct {
    const char* name;
    // Gets the path of the handheld's record file and spoils or removes that file in place.
    std::function<void(const std::string&)> damage;
    const char* reason;
  } cases[] = {
      {"cut in a record",
       [size](const std::string& path) {
         // Half a record is taken off the end, so the length is no longer a multiple of the record
         // size: 3 records of 100 bytes would leave 250.
         std::string bytes = ReadWholeFile(path);
         WriteWholeFile(path, bytes.substr(0, bytes.size() - size / 2));
       },
       "ends in a record"},
      {"missing", [](const std::string& path) { DeleteFileByName(path); }, "unreadable"},
      {"a record without id",
       [size](const std::string& path) {
         std::string bytes = ReadWholeFile(path);
         // The id is the first four bytes of a record. Offset size is the start of the second
         // record, and the message counts records from 1.
         std::memset(&bytes[size], 0, 4);
         WriteWholeFile(path, bytes);
       },
       "record 2 is damaged"},
      {"an id twice",
       [size](const std::string& path) {
         std::string bytes = ReadWholeFile(path);
         // The third record gets the id of the first. The message names the later of the two, and
         // the paired data must hold at least three records for this.
         std::memcpy(&bytes[size * 2], &bytes[0], 4);
         WriteWholeFile(path, bytes);
       },
       "record 3 is damaged"},
      {"a text that does not end",
       [size](const std::string& path) {
         std::string bytes = ReadWholeFile(path);
         // Fills the whole text field of the first record, so that no terminating zero is left
         // within it.
         std::memset(&bytes[offsetof(PocketTaskRecord, text)], 'x', kDeviceTextSize);
         WriteWholeFile(path, bytes);
       },
       "record 1 is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each case, so that a message of the case before cannot satisfy the checks.
    g_session = Session{};
    handheld_.damageRecordFile = c.damage;
    // This is a copy, so the comparison after the run would notice a change to the handheld's own
    // records.
    const auto device = handheld_.Records(kHandheldTodo);
    EXPECT_FALSE(handheld_.Sync(kHandheldTodo));
    // For the second case this gives "to-do (Tasks Database) cannot be used: unreadable."
    const std::string told =
        std::string("to-do (Tasks Database) cannot be used: ") + c.reason + ".";
    EXPECT_NE(g_session.log.find(told), std::string::npos) << g_session.log;
    EXPECT_EQ(g_session.info, told);
    EXPECT_EQ(g_session.log.find("Analyzing"), std::string::npos) << "nothing read past it";
    EXPECT_EQ(DesktopTodos(), before);
    EXPECT_EQ(handheld_.Records(kHandheldTodo), device) << "nothing returned to the handheld";
    EXPECT_EQ(ReadWholeFile(HandheldFilePath(HandheldFile::kMirror, kHandheldTodo)), mirror);
    EXPECT_NE(FileExists(HandheldFilePath(HandheldFile::kReturn, kHandheldTodo)), 1);
  }
  // Mended, the next run goes through.
  handheld_.damageRecordFile = nullptr;
  // This run works on what the five refused runs left behind, so a pairing spoilt by one of them
  // would show here.
  EXPECT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
  EXPECT_EQ(DesktopTodos(), before);
}

TEST_F(WholeRunTest, NamesReachTheHandheldLastFirstAndComeBackAsTheyWere) {
  const std::vector<std::string> before = DesktopContacts();
  ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
  // A desktop name is split at its comma into last and first name. A name without a comma goes
  // whole into the last name and leaves the first name empty.
  const struct {
    const char* name;
    const char* last;
    const char* first;
  } names[] = {
      {"Bennett, Claire", "Bennett", "Claire"},
      {"Henderson, Jim and Liz", "Henderson", "Jim and Liz"},
      {"City Cabs", "City Cabs", ""},
      {"Luigi's", "Luigi's", ""},
  };
  for (const auto& n : names) {
    PocketContactRecord* contact = DeviceContact(handheld_, n.last);
    ASSERT_NE(contact, nullptr) << n.name;
    EXPECT_STREQ(contact->names[1], n.first) << n.name;
  }
  // Every contact changed on the handheld comes back over its desktop record: the names stay.
  for (auto& bytes : handheld_.Records(kHandheldAddressBook))
    std::strcat(reinterpret_cast<PocketContactRecord*>(bytes.data())->address[1], " ");
  // Added after the loop above, so this contact is new and not one of the changed ones.
  auto& added = handheld_.Add<PocketContactRecord>(kHandheldAddressBook);
  std::strcpy(added.names[0], "Akesson");
  std::strcpy(added.names[1], "Zoe");
  ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
  std::vector<std::string> after = DesktopContacts();
  std::vector<std::string> expected = before;
  // The new contact's two names come back joined with a comma, and its other columns are empty.
  // Sorting puts it where the sorted desktop list has it.
  expected.push_back("Akesson, Zoe|||");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(after, expected);
  EXPECT_EQ(DeviceContacts(handheld_), after);
}

// A to-do deleted here and put back from the bin before the next run, while the handheld
// changed it: the two are paired again and the handheld's change comes here; nothing doubles.
TEST_F(WholeRunTest, ARecordPutBackFromTheBinIsPairedAgainWithTheHandheldsCopy) {
  ASSERT_NO_FATAL_FAILURE(PairTodos());
  const std::vector<std::string> paired = DesktopTodos();
  auto& task = handheld_.Records(kHandheldTodo).front();
  // Points into the handheld's stored bytes, so writing through it below is the edit made on the
  // handheld.
  auto* device = reinterpret_cast<PocketTaskRecord*>(task.data());
  // Kept as a copy because the field is overwritten below; the old and the new text are both
  // looked up after the runs.
  const std::string text = device->text;
  TodoRecord record;
  std::int32_t position = -1;
  // Finds the desktop record by its device id. The position is needed for the bin and the stamp
  // for the deletion log, so both are fetched before the record is deleted.
  ASSERT_EQ(FindTodoForSync(device->head.deviceId, -1, -1, &record, &position), 1);
  // The user's delete: into the bin, out of the store, logged for the handheld.
  ASSERT_EQ(MoveToRecycleBin(position, kSectionTodo), 1);
  ASSERT_EQ(DeleteTodoFromSync(device->head.deviceId), 1);
  LogDeletedSyncRecord(kSectionTodo, record.stamp);
  std::snprintf(device->text, sizeof device->text, "%s", (text + " (there)").c_str());
  std::vector<BinRecord> bin;
  ASSERT_TRUE(ReadBinRecords(&bin));
  // The record just deleted is the last entry of the bin.
  ASSERT_EQ(RestoreBinRecord(bin.back().bytes), 1);

  // The first run pairs the records again; the second shows that the result is stable and adds no
  // copy.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    EXPECT_EQ(DeviceTodos(handheld_), DesktopTodos());
    EXPECT_EQ(DesktopTodos().size(), paired.size());
    EXPECT_TRUE(FindDesktopTodo(text + " (there)", &record));
    EXPECT_FALSE(FindDesktopTodo(text, &record));
  }
}

TEST_F(WholeRunTest, AFieldClearedOnOneSideIsClearedOnTheOther) {
  ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
  ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
  // The desktop clears Claire Bennett's home phone and her note...
  PocketContactRecord* bennett = DeviceContact(handheld_, "Bennett");
  ASSERT_NE(bennett, nullptr);
  ASSERT_STREQ(bennett->custom[0], "01632 960 231");
  AddressRecord record;
  ASSERT_EQ(FindAddressForSync(bennett->head.deviceId, -1, -1, &record), 1);
  // This desktop field is the counterpart of the handheld's custom[0], which has to be empty after
  // the run.
  record.fields[8][0] = '\0';
  // The record is changed directly in the store, so the test marks it as edited itself.
  SetSyncStampState(&record.stamp, kStampEdited);
  ASSERT_EQ(UpdateAddressFromSync(&record, nullptr, bennett->head.deviceId), 1);
  // ...the handheld clears another contact's work phone, and a to-do's note.
  PocketContactRecord* walsh = DeviceContact(handheld_, "Walsh");
  ASSERT_NE(walsh, nullptr);
  ASSERT_NE(walsh->labelled[1].text[0], '\0');
  walsh->labelled[1].text[0] = '\0';
  auto* task = handheld_.Find<PocketTaskRecord>(
      kHandheldTodo, [](const PocketTaskRecord& r) { return r.note[0] != '\0'; });
  ASSERT_NE(task, nullptr) << "Example has a to-do with a note";
  // Copied before the runs. The records are looked up again afterwards and the pointers from
  // before are not used.
  const std::string taskText = task->text;
  task->note[0] = '\0';

  // The second run would bring a cleared field back if one side still held its old value as a
  // change.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(handheld_.Sync(kHandheldAddressBook)) << g_session.log;
    ASSERT_TRUE(handheld_.Sync(kHandheldTodo)) << g_session.log;
    EXPECT_STREQ(DeviceContact(handheld_, "Bennett")->custom[0], "");
    EXPECT_STREQ(DeviceContact(handheld_, "Walsh")->labelled[1].text, "");
    EXPECT_EQ(DeviceContacts(handheld_), DesktopContacts());
    EXPECT_EQ(DeviceTodos(handheld_), DesktopTodos());
    TodoRecord todo;
    ASSERT_TRUE(FindDesktopTodo(taskText, &todo));
  }
  for (const std::string& row : DesktopTodos()) {
    // The separator belongs to the prefix, so a longer text that merely begins the same way is not
    // taken for this to-do.
    if (row.rfind(taskText + "|", 0) == 0) {
      EXPECT_EQ(row, Row(taskText, "", false));
    }
  }
}

TEST_F(WholeRunTest, AHandheldAppointmentAtATakenTimeIsStoredAtItsOwnTime) {
  int asked = 0;
  // Counts the questions about a time clash. The hook refers to a local variable, so it is
  // replaced with an empty one before the test ends.
  InstallHooks(TimeClashHooks{[&](const TimeClash&, ClockTime*, ClockTime*) {
    ++asked;
    return 0;  // as Cancel would
  }});
  ASSERT_TRUE(handheld_.Sync(kHandheldCalendar)) << g_session.log;
  auto* taken = handheld_.Find<PocketAppointmentRecord>(
      kHandheldCalendar, [](const PocketAppointmentRecord& r) { return r.allDay == 0; });
  ASSERT_NE(taken, nullptr);
  // Copied before a record is added and the runs begin, as the text is needed again at the end.
  const std::string takenText = taken->text;
  auto& clash = handheld_.Add<PocketAppointmentRecord>(kHandheldCalendar);
  clash.start = taken->start;
  clash.end = taken->end;
  clash.alarmLead = -1;
  std::strcpy(clash.text, "Made on the handheld at the same time");
  for (int run = 0; run < 2; ++run) ASSERT_TRUE(handheld_.Sync(kHandheldCalendar)) << g_session.log;
  EXPECT_EQ(asked, 0);
  InstallHooks(TimeClashHooks{});

  DateRecord date;
  ClockTime start;
  TimeToDateTime(clash.start, &date, &start);
  int found = 0;
  SectionSelection selection;
  selection.Load(kSelectCalendar, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 1, 0);
  for (int i = 0; i < selection.Count(kSelectCalendar); ++i) {
    AppointmentRecord record;
    std::string text, note;
    ASSERT_EQ(selection.ReadAppointment(i, &record, 1, &text, 0, &note), 1);
    if (text != takenText && text != "Made on the handheld at the same time") continue;
    ++found;
    // The plus sign makes a plain integer value of the field, so a mismatch is printed as a
    // number.
    EXPECT_EQ(+record.day, date.day) << text;
    EXPECT_EQ(+record.start.hour, start.hour) << text;
    EXPECT_EQ(+record.start.minute, start.minute) << text;
  }
  // Both must be there: the appointment that held the time and the one added beside it.
  EXPECT_EQ(found, 2);
  // Exactly one copy on the handheld after two runs: the new appointment was paired and not sent
  // back as another record.
  EXPECT_EQ(
      std::count_if(
          handheld_.Records(kHandheldCalendar).begin(), handheld_.Records(kHandheldCalendar).end(),
          [](const std::vector<char>& bytes) {
            return std::strcmp(reinterpret_cast<const PocketAppointmentRecord*>(bytes.data())->text,
                               "Made on the handheld at the same time") == 0;
          }),
      1);
}

}  // namespace
