// The texts of the conflict dialog: each section's lines, empty address fields left out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "sync/conflict_texts.h"
#include "sync/sync_message_ids.h"
#include "sync/sync_times.h"
#include "sync/tests/sync_fixture.h"

namespace {

// Fixes the date and time formats, so the expected strings do not depend on the machine's regional
// settings. The date callback receives the day before the month but prints the month first, so 15
// April 2003 reads 4/15/2003.
RegionalTexts Regional() {
  RegionalTexts texts{};
  texts.shortDate = [](char* buffer, std::size_t size, int day, int month, int year) {
    std::snprintf(buffer, size, "%d/%d/%d", month, day, year);
  };
  // The hour is printed as it arrives, already in clock form, so hour 2 with flag 2 gives "02:30
  // pm" without any conversion.
  texts.time = [](char* buffer, std::size_t size, int hour, int minute, int flag) {
    std::snprintf(buffer, size, "%02d:%02d %s", hour, minute, flag == 2 ? "pm" : "am");
  };
  return texts;
}

// The words as the string table has them.
std::string Word(int id) {
  static const std::map<int, std::string> kWords = {
      {IDS_CONFLICT_CAPTION_ADDRESS, "Conflict - Address Book"},
      {IDS_CONFLICT_CAPTION_CALENDAR, "Conflict - Calendar"},
      {IDS_CONFLICT_CAPTION_NOTES, "Conflict - Notes"},
      {IDS_CONFLICT_CAPTION_TODO, "Conflict - ToDo"},
      {IDS_CONFLICT_WORK, "Work: "},
      {IDS_CONFLICT_HOME, "Home: "},
      {IDS_CONFLICT_FAX, "Fax: "},
      {IDS_CONFLICT_OTHER, "Other: "},
      {IDS_CONFLICT_EMAIL, "E-mail: "},
      {IDS_CONFLICT_MOBILE, "Mobile: "},
      {IDS_CONFLICT_WEB, "Web: "},
      {IDS_CONFLICT_DATE, "Date: "},
      {IDS_CONFLICT_TIME, "Time: "},
      {IDS_CONFLICT_DESCRIPTION, "Description: "},
      {IDS_CONFLICT_NO_TIME, "No time"},
      {IDS_CONFLICT_NO_DATE, "No Date"},
      {IDS_CONFLICT_COMPLETE, "Complete"},
      {IDS_CONFLICT_UNCOMPLETED, "Uncompleted"}};
  auto found = kWords.find(id);
  // An id missing from the map comes out as "#" and its number, so a failed comparison shows which
  // word was asked for.
  return found == kWords.end() ? "#" + std::to_string(id) : found->second;
}

}  // namespace

TEST_F(SyncDatabaseTest, ConflictTextsOfEachSection) {
  PocketContactRecord contact{};
  // Index 1 is the first name and index 0 the last name; the text is expected to join them as "Ann
  // Lee".
  std::strcpy(contact.names[1], "Ann");
  std::strcpy(contact.names[0], "Lee");
  std::strcpy(contact.names[3], "Works Ltd");
  std::strcpy(contact.labelled[0].text, "555-1");
  std::strcpy(contact.labelled[4].text, "ann@example.com");
  std::strcpy(contact.address[1], "Springfield");
  EXPECT_EQ(SyncConflictText(kDevicePalm, kHandheldAddressBook, &contact, Regional(), Word),
            "Ann Lee\r\nWorks Ltd\r\nWork: 555-1\r\nE-mail: ann@example.com\r\nSpringfield\r\n");
  // A Pocket PC keeps the work e-mail in slot 4 and the work phone in slot 5.
  std::strcpy(contact.labelled[1].text, "555-2");
  // The same contact is reused, so names, company and city carry over. Only the labelled entries
  // change meaning: index 0 is now an e-mail, 1 the work phone and 4 the web address.
  std::strcpy(contact.labelled[0].text, "ann@work.example");
  std::strcpy(contact.labelled[4].text, "www.works.example");
  EXPECT_EQ(SyncConflictText(kDevicePocketPc, kHandheldAddressBook, &contact, Regional(), Word),
            "Ann Lee\r\nWorks Ltd\r\nWork: 555-2\r\nE-mail: ann@work.example\r\n"
            "Web: www.works.example\r\nSpringfield\r\n");

  PocketAppointmentRecord appointment{};
  // Hour 2 with flag 2 is 14:30. The end, an hour later, does not appear in the expected text.
  appointment.start = DateTimeToTime(2003, 4, 15, 2, 30, 2);
  appointment.end = appointment.start + 3600;
  std::strcpy(appointment.text, "Dentist");
  EXPECT_EQ(SyncConflictText(kDevicePalm, kHandheldCalendar, &appointment, Regional(), Word),
            "Date: 4/15/2003\r\nTime: 02:30 pm\r\nDescription: Dentist");
  // Only the time line changes; the date still comes from the start.
  appointment.allDay = 1;
  EXPECT_EQ(SyncConflictText(kDevicePalm, kHandheldCalendar, &appointment, Regional(), Word),
            "Date: 4/15/2003\r\nTime: No time\r\nDescription: Dentist");

  PocketTaskRecord task{};
  task.priority = 2;
  // TimeToDateTime answers -1 for this day, and the expected text has "No Date" instead of a date.
  task.due = DateToTime(2031, 12, 31);
  std::strcpy(task.text, "Call");
  EXPECT_EQ(SyncConflictText(kDevicePalm, kHandheldTodo, &task, Regional(), Word),
            "[ 2 ] Call\r\nNo Date\r\nUncompleted\r\n");
  task.due = DateToTime(2003, 4, 20);
  task.completed = 1;
  EXPECT_EQ(SyncConflictText(kDevicePalm, kHandheldTodo, &task, Regional(), Word),
            "[ 2 ] Call\r\nDate: 4/20/2003\r\nComplete\r\n");

  // The memo text is expected unchanged, with no line break added at its end, unlike the address
  // and to-do texts.
  PocketMemoRecord memo = Memo(1, 0, "Line one\r\nLine two");
  EXPECT_EQ(SyncConflictText(kDevicePalm, kHandheldNotes, &memo, Regional(), Word),
            "Line one\r\nLine two");
  EXPECT_EQ(SyncConflictCaption(kHandheldTodo, Word), "Conflict - ToDo");
}
