/*
 * Checks FillMailRecord and the date helpers against a reader held in memory. Each test sets
 * properties of a FakeItem by name, has the record filled and compares its fields; a property that
 * was not set reads as an empty text or 0. Fill covers the record with a pattern beforehand, so
 * that bytes left unwritten show up. Most dates are built by At from MailDateOf, so a fault there
 * would reach many tests; the raw numbers in the last two tests do not depend on it.
 */
#include "connectors/quillet/mail_item_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/records/mail_records.h"

namespace {

// An item whose properties are given by name; the names in failing raise an error.
class FakeItem : public MailItemReader {
 public:
  std::map<std::string, std::string> texts;
  std::map<std::string, double> dates;
  std::map<std::string, std::int32_t> numbers;
  std::set<std::string> failing;

  // A failing name answers before the value is touched. The map's [] runs only for a name that is
  // present, so reading adds no entries.
  bool Text(const char* name, std::string* value) override {
    if (failing.count(name)) return false;
    *value = texts.count(name) ? texts[name] : "";
    return true;
  }
  bool Date(const char* name, double* value) override {
    if (failing.count(name)) return false;
    *value = dates.count(name) ? dates[name] : 0;
    return true;
  }
  bool Number(const char* name, std::int32_t* value) override {
    if (failing.count(name)) return false;
    *value = numbers.count(name) ? numbers[name] : 0;
    return true;
  }
};

double At(int year, int month, int day, int hour = 0, int minute = 0) {
  return MailDateOf(year, month, day) + (hour * 60 + minute) / 1440.0;
}

// Only for items whose fill succeeds; the tests of a failing fill call FillMailRecord themselves.
template <typename Record>
Record Fill(int kind, FakeItem& item) {
  Record record;
  std::memset(&record, 0x5A, sizeof record);  // every byte must be written
  EXPECT_TRUE(FillMailRecord(kind, item, &record));
  return record;
}

TEST(MailItemFill, TextsAreCutToTheirFieldsAndEndWithTwoNuls) {
  FakeItem item;
  // Of 300 characters 253 stay, with NULs at 253 and 254. The body of 10022 characters just fits
  // before its two NULs, and the one of 10030 below loses its last eight.
  item.texts["Subject"] = std::string(300, 's');
  item.texts["Body"] = std::string(10022, 'b');
  auto appointment = Fill<MailAppointmentRecord>(kMailCalendar, item);
  EXPECT_EQ(std::string(appointment.subject, 253), std::string(253, 's'));
  EXPECT_EQ(appointment.subject[253], '\0');
  EXPECT_EQ(appointment.subject[254], '\0');
  EXPECT_EQ(std::string(appointment.body, 10022), std::string(10022, 'b'));
  EXPECT_EQ(appointment.body[10022], '\0');
  EXPECT_EQ(appointment.body[10023], '\0');

  item.texts["Body"] = std::string(10030, 'c');
  auto note = Fill<MailNoteRecord>(kMailNotes, item);
  EXPECT_EQ(std::strlen(note.body), 10022u);
}

TEST(MailItemFill, AppointmentTimesSplitIntoHalfDays) {
  // The stored hour is the hour modulo 12, and the flag is 1 before noon and 2 from noon on: 12:30
  // becomes 0:30 with flag 2, 23:59 becomes 11:59 with flag 2. The end at 13:00 gives hour 1 and
  // flag 2.
  struct Case {
    int hour, minute, storedHour, flag;
  } cases[] = {{12, 30, 0, 2}, {0, 5, 0, 1}, {23, 59, 11, 2}, {11, 0, 11, 1}};
  for (const Case& c : cases) {
    FakeItem item;
    item.dates["Start"] = At(2003, 4, 16, c.hour, c.minute);
    item.dates["End"] = At(2003, 4, 16, 13, 0);
    auto record = Fill<MailAppointmentRecord>(kMailCalendar, item);
    // The unary plus hands EXPECT_EQ a copy of the value, so that it binds no reference to the
    // record's field.
    EXPECT_EQ(+record.year, 2003);
    EXPECT_EQ(+record.month, 4);
    EXPECT_EQ(+record.day, 16);
    EXPECT_EQ(+record.startHour, c.storedHour) << c.hour << ":" << c.minute;
    EXPECT_EQ(+record.startMinute, c.minute);
    EXPECT_EQ(+record.startFlag, c.flag);
    EXPECT_EQ(+record.endHour, 1);
    EXPECT_EQ(+record.endFlag, 2);
  }
  FakeItem noStart;  // no start, no end: the six and the three fields stay 0
  auto record = Fill<MailAppointmentRecord>(kMailCalendar, noStart);
  EXPECT_EQ(+record.year, 0);
  EXPECT_EQ(+record.startFlag, 0);
  EXPECT_EQ(+record.endFlag, 0);
}

TEST(MailItemFill, ContactDatesAreTextInsideTheirWindow) {
  // The lower bound itself, noon on 1 January 1920, is already outside, so the next midnight is
  // the first to give text. The upper bound is outside too, as are a far date of 4501 and the 0 of
  // a date that was not set.
  struct Case {
    double value;
    const char* text;
  } cases[] = {{At(1920, 1, 1), ""},
               {At(1920, 1, 1, 12, 0), ""},
               {At(1920, 1, 2), "Fri 01/02/1920"},
               {At(1961, 3, 14), "Tue 03/14/1961"},
               {At(2099, 12, 31), "Thu 12/31/2099"},
               {At(2100, 1, 1, 12, 0), ""},
               {At(4501, 1, 1), ""},
               {0, ""}};
  for (const Case& c : cases) {
    FakeItem item;
    item.dates["Birthday"] = c.value;
    item.dates["Anniversary"] = c.value;
    auto contact = Fill<MailContactRecord>(kMailContacts, item);
    EXPECT_STREQ(contact.slots[kMailContactBirthday], c.text);
    EXPECT_STREQ(contact.slots[kMailContactAnniversary], c.text);
  }
}

TEST(MailItemFill, ContactFieldsLandAtTheirOffsets) {
  FakeItem item;
  item.texts["FirstName"] = "Helen";
  item.texts["RadioTelephoneNumber"] = "radio";
  item.texts["MobileTelephoneNumber"] = "mobile";
  item.texts["Email3Address"] = "third";
  item.texts["Body"] = "notes";
  item.texts["OtherAddressCountry"] = "Spain";
  auto contact = Fill<MailContactRecord>(kMailContacts, item);
  // Reading by byte offset pins the record's layout, which comparing through the slot names would
  // not: a moved slot would move with its name. The offsets up to 10710 are multiples of 255, so
  // 3060 is 12 * 255.
  const char* bytes = reinterpret_cast<const char*>(&contact);
  EXPECT_STREQ(bytes + 255, "Helen");
  EXPECT_STREQ(bytes + 3060, "mobile");
  EXPECT_STREQ(bytes + 3315, "third");
  EXPECT_STREQ(bytes + 6120, "radio");
  EXPECT_STREQ(bytes + 10710, "notes");
  EXPECT_STREQ(bytes + 21754, "Spain");
  // No property set here belongs at the very start, so the pattern must have been cleared there.
  EXPECT_EQ(bytes[0], '\0');
}

TEST(MailItemFill, TaskDatesImportanceAndCompletion) {
  FakeItem item;
  item.dates["StartDate"] = At(2003, 4, 1);
  // As a date value 0 would be 30 December 1899, yet the record must take it as no date and keep
  // all three due fields at 0.
  item.dates["DueDate"] = 0;
  item.dates["DateCompleted"] = At(4501, 1, 1);  // reported far beyond 2035: kept as it is
  // The priority is stored one higher than the importance, so 0 gives 1.
  item.numbers["Importance"] = 0;
  item.numbers["PercentComplete"] = 10;
  auto task = Fill<MailTaskRecord>(kMailTasks, item);
  EXPECT_EQ(+task.startYear, 2003);
  EXPECT_EQ(+task.startDay, 1);
  EXPECT_EQ(+task.dueYear, 0);
  EXPECT_EQ(+task.dueMonth, 0);
  EXPECT_EQ(+task.dueDay, 0);
  EXPECT_EQ(+task.completionYear, 4501);
  EXPECT_EQ(+task.priority, 1);
  EXPECT_EQ(+task.percentComplete, 10);
}

TEST(MailItemFill, SameItemTwiceGivesTheSameBytes) {
  FakeItem item;
  item.numbers["Color"] = 3;
  item.dates["LastModificationTime"] = At(2003, 4, 15, 18, 20);
  item.texts["Body"] = "Call the plumber";
  // The buffers start with different bytes, so they can only end up equal if the fill writes each
  // byte, padding included.
  std::vector<char> first(sizeof(MailNoteRecord), 'x'), second(sizeof(MailNoteRecord), 'y');
  ASSERT_TRUE(FillMailRecord(kMailNotes, item, first.data()));
  ASSERT_TRUE(FillMailRecord(kMailNotes, item, second.data()));
  EXPECT_EQ(first, second);
  MailNoteRecord note;
  std::memcpy(&note, first.data(), sizeof note);
  EXPECT_EQ(+note.colour, 3);
  EXPECT_EQ(+note.year, 2003);
  EXPECT_EQ(+note.day, 15);
}

TEST(MailItemFill, AFailingPropertyOrUnknownKindFails) {
  FakeItem item;
  item.failing = {"Importance"};
  std::vector<char> record(sizeof(MailTaskRecord));
  EXPECT_FALSE(FillMailRecord(kMailTasks, item, record.data()));
  // An unknown kind must be refused before anything is zeroed; a write into these eight bytes
  // would show.
  std::vector<char> untouched(8, 'u');
  EXPECT_FALSE(FillMailRecord(5, item, untouched.data()));
  EXPECT_EQ(untouched, std::vector<char>(8, 'u'));
}

TEST(MailItemFill, DatesSplitBothSidesOfTheirZero) {
  // Before day 0 the whole part counts backwards but the fraction still runs forward from
  // midnight: -1.25 is 29 December at 6:00. A value a hair below 2 must round to midnight of 1
  // January 1900, not stop at 23:59 of the day before.
  struct Case {
    double value;
    int year, month, day, hour, minute;
  } cases[] = {{0.5, 1899, 12, 30, 12, 0},
               {-1.25, 1899, 12, 29, 6, 0},
               {37727.5, 2003, 4, 16, 12, 0},
               {2.0 - 1e-9, 1900, 1, 1, 0, 0},
               {At(2004, 2, 29, 23, 59), 2004, 2, 29, 23, 59}};
  for (const Case& c : cases) {
    MailDateParts parts = SplitMailDate(c.value);
    EXPECT_EQ(parts.year, c.year) << c.value;
    EXPECT_EQ(parts.month, c.month) << c.value;
    EXPECT_EQ(parts.day, c.day) << c.value;
    EXPECT_EQ(parts.hour, c.hour) << c.value;
    EXPECT_EQ(parts.minute, c.minute) << c.value;
  }
}

// A damaged item's date far outside the client's years (or not a number) is no date: nothing
// is written for it, and splitting it overflows nothing.
TEST(MailItemFill, DatesOutsideTheClientsYearsAreNone) {
  // 2958466 is 1 January 10000, the first day past the range; -657436 lies two days below its
  // start, 1 January 100.
  for (double far : {1e300, -1e18, 2958466.0, -657436.0, std::nan(""), HUGE_VAL}) {
    EXPECT_FALSE(IsMailDate(far)) << far;
    EXPECT_EQ(SplitMailDate(far).year, 0) << far;
    FakeItem item;
    item.dates["Start"] = far;
    item.dates["End"] = far;
    item.dates["DueDate"] = far;
    // Fill also expects success here: a damaged date leaves its fields at 0 but does not fail the
    // record.
    auto appointment = Fill<MailAppointmentRecord>(kMailCalendar, item);
    EXPECT_EQ(+appointment.year, 0) << far;
    EXPECT_EQ(+appointment.startFlag, 0) << far;
    EXPECT_EQ(+appointment.endFlag, 0) << far;
    auto task = Fill<MailTaskRecord>(kMailTasks, item);
    EXPECT_EQ(+task.dueYear, 0) << far;
  }
  // Both ends of the range belong to it.
  EXPECT_TRUE(IsMailDate(MailDateOf(100, 1, 1)));
  EXPECT_TRUE(IsMailDate(At(9999, 12, 31, 23, 59)));
  EXPECT_EQ(SplitMailDate(At(9999, 12, 31, 23, 59)).year, 9999);
}

}  // namespace
