// Whole runs killed at any step (after the handheld side's start, after its record file,
// inside the desktop's data-ready and end steps at file operations spread over each: the
// merge, the store updates, the mirror write and the clean-ups), then run again: the run ends
// where a run that was never stopped ends, for the to-do list and the address book.
#include "sync/tests/whole_run_fixture.h"

namespace {

using namespace whole_run;

// Killed at any step, the run done again ends where a run that was never stopped ends.
class KilledRunTest : public WholeRunTest, public ::testing::WithParamInterface<int> {
 protected:
  int Section() const { return GetParam(); }

  // Both sides add, change and delete a record of the section.
  void ChangeBothSides() {
    if (Section() == kHandheldTodo)
      ChangeTodos();
    else
      ChangeContacts();
  }
  void ChangeTodos() {
    const std::vector<std::string> rows = DesktopTodos();
    ASSERT_GE(rows.size(), 4u);
    TodoRecord added{};
    added.priority = 2;
    added.startYear = added.endYear = 2003;
    added.startMonth = added.endMonth = 4;
    added.startDay = added.endDay = 22;
    added.completionYear = 2003, added.completionMonth = 4, added.completionDay = 22;
    InitSyncStamp(&added.stamp);
    ASSERT_EQ(AddTodoFromSync(added, "Added on the desktop", nullptr, 0), 1);

    auto textOf = [&](std::size_t i) { return rows[i].substr(0, rows[i].find('|')); };
    TodoRecord changed;
    ASSERT_TRUE(FindDesktopTodo(textOf(0), &changed));
    SetSyncStampState(&changed.stamp, kStampEdited);
    ASSERT_EQ(
        UpdateTodoFromSync(changed, "Changed on the desktop", nullptr, changed.stamp.handheldId),
        1);
    TodoRecord deleted;
    ASSERT_TRUE(FindDesktopTodo(textOf(1), &deleted));
    ASSERT_EQ(DeleteTodoFromSync(deleted.stamp.handheldId), 1);
    LogDeletedSyncRecord(kSectionTodo, deleted.stamp);

    auto& task = handheld_.Add<PocketTaskRecord>(kHandheldTodo);
    std::snprintf(task.text, sizeof task.text, "Added on the handheld");
    task.priority = 1;
    const std::string third = textOf(2), fourth = textOf(3);
    auto* edited = handheld_.Find<PocketTaskRecord>(
        kHandheldTodo, [&](const PocketTaskRecord& r) { return third == r.text; });
    ASSERT_NE(edited, nullptr);
    std::snprintf(edited->text, sizeof edited->text, "Changed on the handheld");
    ASSERT_TRUE(handheld_.Remove<PocketTaskRecord>(
        kHandheldTodo, [&](const PocketTaskRecord& r) { return fourth == r.text; }));
  }
  void ChangeContacts() {
    auto& records = handheld_.Records(kHandheldAddressBook);
    ASSERT_GE(records.size(), 4u);
    auto contact = [&](std::size_t i) {
      return reinterpret_cast<PocketContactRecord*>(records[i].data());
    };
    AddressRecord record;
    ASSERT_EQ(FindAddressForSync(contact(0)->head.deviceId, -1, -1, &record), 1);
    std::snprintf(record.fields[8], sizeof record.fields[8], "Changed on the desktop");
    SetSyncStampState(&record.stamp, kStampEdited);
    ASSERT_EQ(UpdateAddressFromSync(&record, nullptr, contact(0)->head.deviceId), 1);
    ASSERT_EQ(FindAddressForSync(contact(1)->head.deviceId, -1, -1, &record), 1);
    ASSERT_EQ(DeleteAddressFromSync(contact(1)->head.deviceId), 1);
    LogDeletedSyncRecord(kSectionAddressBook, record.stamp);
    AddressRecord added{};
    InitSyncStamp(&added.stamp);
    std::snprintf(added.fields[1], sizeof added.fields[1], "Added, On the desktop");
    ASSERT_EQ(AddAddressFromSync(&added, nullptr, 0, 1), 1);

    std::snprintf(contact(2)->custom[0], sizeof contact(2)->custom[0], "Changed on the handheld");
    records.erase(records.begin() + 3);
    auto& fresh = handheld_.Add<PocketContactRecord>(kHandheldAddressBook);
    std::snprintf(fresh.names[0], sizeof fresh.names[0], "Added");
    std::snprintf(fresh.names[1], sizeof fresh.names[1], "On the handheld");
  }

  struct Outcome {
    std::vector<std::string> desktop;
    std::vector<std::string> device;
  };
  Outcome Rows() {
    if (Section() == kHandheldTodo) return {DesktopTodos(), DeviceTodos(handheld_)};
    return {DesktopContacts(), DeviceContacts(handheld_)};
  }
  // From a fresh copy of "Example": pairing, changes on both sides, the run stopped by kill,
  // the program started again, and a whole run.
  Outcome Run(const std::function<void()>& kill) {
    DisarmFileFault();
    ForgetSyncRunForTests();
    ResetDataStateForTests();
    CopyExample();
    Open();
    handheld_ = SimulatedHandheld(kDevicePocketPc, "POCKET_1");
    EXPECT_TRUE(handheld_.Sync(Section())) << g_session.log;
    g_session.log.clear();
    ChangeBothSides();
    kill();
    Restart();
    EXPECT_TRUE(handheld_.Sync(Section())) << g_session.log;
    return Rows();
  }
  // The run of the step, its desktop file operations stopped at the nth (none for 0). The
  // operations the step made.
  int KillInStep(SimulatedHandheld::StopAfter before, int nth) {
    handheld_.Sync(Section(), before);
    const std::uintptr_t target = kDevicePocketPc | (static_cast<std::uintptr_t>(Section()) << 16);
    ArmFileFault(nth > 0 ? nth : 1 << 30, FaultMode::Crash);
    try {
      if (before == SimulatedHandheld::StopAfter::kRecordFile)
        HandleSyncMessage(target, kSyncStepDataReady);
      else
        HandleSyncMessage(target, 0x10002);
    } catch (...) {
      // A fatal error of a dying program: nothing more runs.
    }
    const int count = FileFaultOperationCount();
    DisarmFileFault();
    return count;
  }
};

TEST_P(KilledRunTest, AKillAtAnyStepNeverDoublesOrLosesARecord) {
  const Outcome whole = Run([] {});
  // The changes of both sides are in, once.
  const bool todo = Section() == kHandheldTodo;
  for (const char* text : {"Changed on the desktop", "Changed on the handheld",
                           todo ? "Added on the desktop" : "Added, On the desktop",
                           todo ? "Added on the handheld" : "Added, On the handheld"}) {
    const auto has = [&](const std::string& row) { return row.find(text) != std::string::npos; };
    EXPECT_EQ(std::count_if(whole.desktop.begin(), whole.desktop.end(), has), 1) << text;
  }
  EXPECT_EQ(whole.device, whole.desktop);

  using Stop = SimulatedHandheld::StopAfter;
  for (Stop stop : {Stop::kStart, Stop::kRecordFile, Stop::kDataReady, Stop::kDeviceWrite}) {
    SCOPED_TRACE("killed after step " + std::to_string(static_cast<int>(stop)));
    const Outcome outcome = Run([&] { handheld_.Sync(Section(), stop); });
    EXPECT_EQ(outcome.desktop, whole.desktop);
    EXPECT_EQ(outcome.device, whole.device);
  }
  // Inside the desktop's two steps, at file operations spread over each (every one of them
  // would take minutes); the end step's last ones are its mirror write and clean-ups.
  for (Stop before : {Stop::kRecordFile, Stop::kDeviceWrite}) {
    int operations = 0;
    Run([&] { operations = KillInStep(before, 0); });
    ASSERT_GT(operations, 0);
    constexpr int kKills = 12;
    std::vector<int> kills;
    for (int k = 0; k < kKills; ++k) kills.push_back(1 + k * operations / kKills);
    for (int last = 1; last <= 4; ++last) kills.push_back(operations - last + 1);
    for (const int nth : kills) {
      SCOPED_TRACE("killed at operation " + std::to_string(nth) + " of " +
                   std::to_string(operations) + " of the step after " +
                   std::to_string(static_cast<int>(before)));
      const Outcome outcome = Run([&] { KillInStep(before, nth); });
      EXPECT_EQ(outcome.desktop, whole.desktop);
      EXPECT_EQ(outcome.device, whole.device);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, KilledRunTest,
                         ::testing::Values(kHandheldTodo, kHandheldAddressBook),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == kHandheldTodo ? "ToDo" : "AddressBook";
                         });

}  // namespace
