/*
 * Checks the picked list and the picker's texts without a window. FakeFolder supplies the count
 * and read callbacks that PickedList::Fill asks for, and writes each position into the record's
 * subject, so that a test can tell which items ended up where. The text tests build records by
 * hand and compare whole strings or telling parts of them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "connectors/quillet/picked_list.h"
#include "connectors/quillet/picker_texts.h"
#include "store/records/mail_records.h"

namespace {

// A folder of tasks whose subjects are their 0-based positions; the positions in failing
// cannot be read, and count() may grow with every read.
struct FakeFolder {
  int size = 0;
  int growth = 0;
  std::set<int> failing;
  // Read is given no position, so it counts its own calls; this matches the folder because Fill
  // calls read once for each position in order, failed ones included.
  int next = 0;
  int counted = 0;

  // With size 5 and growth 3 the calls answer 5, 8, 11 and so on.
  int Count() { return size + growth * counted++; }
  bool Read(void* out) {
    int position = next++;
    if (failing.count(position)) return false;
    MailTaskRecord task{};
    std::snprintf(task.subject, sizeof task.subject, "%d", position);
    std::memcpy(out, &task, sizeof task);
    return true;
  }
};

// Reset comes first because Fill keeps the kind set before it and reads nothing without a record
// size. The first Count() becomes the capacity; the null callback is one that Fill skips.
PickedList::FillResult Fill(PickedList& list, FakeFolder& folder) {
  list.Reset(kMailTasks);
  return list.Fill(
      folder.Count(), [&] { return folder.Count(); },
      [&](void* record) { return folder.Read(record); }, nullptr);
}

std::string SubjectOf(const char* record) {
  MailTaskRecord task;
  std::memcpy(&task, record, sizeof task);
  return task.subject;
}

TEST(PickedList, FailedItemsAreLeftOutAndCountedByPosition) {
  FakeFolder folder{120, 0, {3, 50, 119}};
  PickedList list;
  PickedList::FillResult result = Fill(list, folder);
  EXPECT_EQ(list.Count(), 117);
  EXPECT_EQ(result.total, 120);
  EXPECT_EQ(result.failed, (std::vector<std::int32_t>{3, 50, 119}));
  EXPECT_EQ(FailedPositionsText(result.failed), "4, 51, 120");
  EXPECT_EQ(PickerHeaderText("Tasks", list.Count(), result.total, true), "Tasks: 117 of 120");
  // Position 3 failed, so the entry with index 3 holds the item from position 4.
  EXPECT_EQ(SubjectOf(list.Record(3)), "4");
  EXPECT_EQ(list.CountChecked(), 117);  // new entries start checked
}

TEST(PickedList, AGrowingFolderIsReadOnlyUpToItsFirstCount) {
  FakeFolder folder{5, 3, {1}};
  PickedList list;
  PickedList::FillResult result = Fill(list, folder);
  // The first count, 5, bounds the reads although the later ones are higher; one of the five
  // fails, which leaves four entries.
  EXPECT_EQ(folder.next, 5);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(result.failed.size(), 1u);
}

TEST(PickedList, PickedModeDeliversTheCheckedEntriesInOrder) {
  FakeFolder folder{5};
  PickedList list;
  Fill(list, folder);
  // Entries start checked, so one toggle takes 1 and 3 out of the delivery.
  list.Toggle(1);
  list.Toggle(3);
  std::vector<std::string> delivered;
  MailTaskRecord out;
  int position = 0;
  while (list.NextChecked(&position, &out)) delivered.push_back(out.subject);
  EXPECT_EQ(delivered, (std::vector<std::string>{"0", "2", "4"}));
  EXPECT_FALSE(list.NextChecked(&position, &out));  // and again nothing

  list.SetAll(false);
  // The position still stands at the end; without going back to 0 the next call would answer false
  // whatever the check marks were.
  position = 0;
  EXPECT_FALSE(list.NextChecked(&position, &out));
  EXPECT_EQ(list.CountChecked(), 0);
}

TEST(PickedList, AnEmptyFolderGivesAnEmptyList) {
  FakeFolder folder{0};
  PickedList list;
  // A capacity of 0 returns before anything is read, with the total at 0 and the list empty.
  PickedList::FillResult result = Fill(list, folder);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(result.failed.empty());
  EXPECT_EQ(PickerHeaderText("Contacts", 0, 0, true), "Contacts: 0");
  MailTaskRecord out;
  int position = 0;
  EXPECT_FALSE(list.NextChecked(&position, &out));
}

TEST(PickerTexts, DatesAndDetails) {
  std::string text;
  EXPECT_TRUE(FormatItemDate(2003, 4, 16, &text));
  EXPECT_EQ(text, "4/16/2003");
  // 4501 lies above the printable years and 0 below them, so both give "No date".
  EXPECT_FALSE(FormatItemDate(4501, 1, 1, &text));
  EXPECT_EQ(text, "No date");
  EXPECT_FALSE(FormatItemDate(0, 0, 0, &text));

  MailAppointmentRecord appointment{};
  appointment.year = 2003, appointment.month = 4, appointment.day = 17;
  // Hour 0 with flag 2 is five past noon, printed as "0:5 PM".
  appointment.startHour = 0, appointment.startMinute = 5, appointment.startFlag = 2;
  std::snprintf(appointment.subject, sizeof appointment.subject, "Lunch");
  std::string details = ItemDetails(kMailCalendar, reinterpret_cast<const char*>(&appointment));
  EXPECT_EQ(details,
            "Date: 4/17/2003\r\nTime: 0:5 PM\r\nAlarm: No\r\nSubject: Lunch\r\nNotes: \r\n");

  MailTaskRecord task{};
  task.priority = 3;
  task.percentComplete = 10;
  task.startYear = 2003, task.startMonth = 4, task.startDay = 1;
  task.dueYear = 4501, task.dueMonth = 1, task.dueDay = 1;
  const char* taskBytes = reinterpret_cast<const char*>(&task);
  EXPECT_NE(ItemDetails(kMailTasks, taskBytes).find("End Date: No date\r\nCompleted: Yes\r\n"),
            std::string::npos);
  // The trailing blank stands before the subject, which is empty here.
  EXPECT_EQ(ItemRowText(kMailTasks, taskBytes).first, "(3) 4/1/2003-No date ");

  MailContactRecord contact{};
  std::snprintf(contact.slots[kMailContactFirstName], kMailContactSlotSize, "Helen");
  std::snprintf(contact.slots[kMailContactLastName], kMailContactSlotSize, "Marsh");
  const char* contactBytes = reinterpret_cast<const char*>(&contact);
  EXPECT_EQ(ItemRowText(kMailContacts, contactBytes).first, "Helen Marsh");
  std::string lines = ItemDetails(kMailContacts, contactBytes);
  // rfind with position 0 can match only at the start, so this checks how the text begins. The
  // empty street still has its line.
  EXPECT_EQ(lines.rfind("First Name: Helen\r\nLast Name: Marsh\r\nHome Street: \r\n", 0), 0u);
  EXPECT_NE(lines.find("Work Phone2: \r\nBirthday: \r\nAnniversary: \r\nNotes: \r\n"),
            std::string::npos);
}

}  // namespace
