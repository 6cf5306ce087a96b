/*
 * Checks the text form of bin records in memory, without touching a bin file. The first test pins
 * exact bytes; the round trips mainly check that writer and parser agree, so a format change made
 * alike in both could pass them. The remaining cases cover the limits: texts that imitate a
 * field's end, numbers that need all 32 bits, and damaged records that must be refused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "links/bin_format.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"

namespace {

TEST(BinFormatTest, RecordsAreWrittenByteForByte) {
  TodoRecord todo{};
  todo.startDay = 3, todo.startMonth = 2, todo.startYear = 2005;
  todo.endDay = 3, todo.endMonth = 12, todo.endYear = 2005;
  todo.priority = 5;
  CopyFixedText(todo.category, "Business");
  todo.percentComplete = 40;
  std::string record;
  ASSERT_TRUE(WriteBinTodo(todo, "Call \"Mills\"\r\nabout it", "", &record));
  // The carriage return behind the quote becomes a space while the line feed stays, because a
  // quote followed by a return would look like the end of the record. The zeroed completion date
  // comes out as 00-00-0, its year unpadded.
  EXPECT_EQ(record,
            "\"T\",\"03-02-2005\",\"03-12-2005\",\"5\",\"Business\",\"40\",\"00-00-0\",\"\","
            "\"Call \"Mills\" \nabout it\",\"-1\"\r");

  AnniversaryRecord anniversary{0, 7, 5, 1007};
  ASSERT_TRUE(WriteBinAnniversary(anniversary, "Wedding", &record));
  EXPECT_EQ(record, "\"G\",\"05-07-1996\",\"1007\",\"Wedding\"\r");

  AppointmentRecord appointment{};
  // The third value of a time selects the half of the day: {9, 5, 1} is written as 09:05 and {2,
  // 30, 2} as 14:30.
  appointment.start = {9, 5, 1};
  appointment.end = {2, 30, 2};
  appointment.day = 12, appointment.month = 11, appointment.year = 1998;
  appointment.alarmKind = kNoAlarm;
  appointment.seriesId = -1;
  appointment.rule = kNoRecurrence;
  ASSERT_TRUE(WriteBinAppointment(appointment, "Dentist", "", &record));
  // Searching backwards from position 0 can match only at the start, so this checks the head of
  // the record and leaves the later fields unpinned.
  EXPECT_EQ(record.rfind("\"C\",\"09:05\",\"14:30\",\"12-11-1998\",\"-1\",\"0\",\"-1\",\"-1\",", 0),
            0u)
      << record;
}

TEST(BinFormatTest, TextsAreNeutralisedSoEveryFieldReadsBack) {
  struct Case {
    std::string text;
    std::string written;  // empty: refused
  };
  // A quote followed by a comma or a return ends a field, so the second character of such a pair
  // becomes a space. A leading comma or return is replaced too, as it would form the same pair
  // with the field's own opening quote. The length limit lies between 30999 and 31000 characters,
  // and the explicit length of 10 keeps the embedded null in the last text.
  const Case cases[] = {
      {"plain", "plain"},
      {"ends with a quote\"", "ends with a quote\""},
      {"quote\",comma", "quote\" comma"},
      {"quote\"\rreturn", "quote\" return"},
      {"\rstarts with a return", " starts with a return"},
      {",starts with a comma", " starts with a comma"},
      {std::string(30999, 'x'), std::string(30999, 'x')},
      {std::string(31000, 'x'), ""},
      {std::string("nul\0inside", 10), ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    bool taken = NeutraliseBinText(&text);
    EXPECT_EQ(taken, !c.written.empty()) << c.text.substr(0, 30);
    if (!taken) continue;
    EXPECT_EQ(text, c.written);
    NoteRecord note{};
    CopyFixedText(note.title, "T");
    std::string record;
    // The writer gets the raw c.text, not the neutralised copy, so this also proves that
    // WriteBinNote neutralises by itself.
    ASSERT_TRUE(WriteBinNote(note, "General", c.text, &record));
    NoteRecord parsed{};
    BinRecordTexts texts;
    ASSERT_EQ(ParseBinNote(record, &parsed, &texts), 1) << c.text.substr(0, 30);
    EXPECT_EQ(std::string(texts.text), c.written);
    EXPECT_EQ(texts.name, "General");
  }
}

TEST(BinFormatTest, EveryKindRoundTrips) {
  std::string record;
  // The same texts object serves several kinds. The values checked differ from one kind to the
  // next, so a text left over from an earlier parse shows up.
  BinRecordTexts texts;

  AppointmentRecord appointment{};
  appointment.start = {3, 30, 2};
  // Hour 0 in the second half of the day must come back as 0 with half 2, not as hour 12.
  appointment.end = {0, 15, 2};
  appointment.allDayKind = 0;
  appointment.day = 3, appointment.month = 2, appointment.year = 2005;
  appointment.alarmKind = 2;
  appointment.alarmLead = 15;
  appointment.seriesId = 77;
  appointment.rule = {kRecurWeekly, 1, 2, 3, 2, 2005, 30, 6, 2005, 0x14, 0};
  ASSERT_TRUE(WriteBinAppointment(appointment, "Weekly review", "bring the slides", &record));
  AppointmentRecord appointmentBack{};
  ASSERT_EQ(ParseBinAppointment(record, &appointmentBack, &texts, true), 1);
  EXPECT_TRUE(appointmentBack.start == appointment.start);
  EXPECT_TRUE(appointmentBack.end == appointment.end);
  EXPECT_TRUE(appointmentBack.rule == appointment.rule);
  // The unary plus hands the macro a copy: it takes its arguments by reference, which a field of a
  // packed record does not allow.
  EXPECT_EQ(+appointmentBack.year, 2005);
  EXPECT_EQ(+appointmentBack.alarmLead, 15);
  EXPECT_EQ(texts.note, "bring the slides");
  EXPECT_EQ(texts.text, "Weekly review");
  EXPECT_EQ(GetBinRecordKind(record), kSectionCalendar);

  // An open to-do has no completion date (-1 in every part): it reads back as not completed.
  TodoRecord todo{};
  todo.priority = 2, todo.percentComplete = 40;
  todo.startDay = 1, todo.startMonth = 3, todo.startYear = 2003;
  todo.endDay = 30, todo.endMonth = 4, todo.endYear = 2003;
  todo.completionDay = todo.completionMonth = todo.completionYear = -1;
  ASSERT_TRUE(WriteBinTodo(todo, "Book the summer holiday", "", &record));
  EXPECT_NE(record.find("\"40\",\"-1\",\"\""), std::string::npos) << record;
  TodoRecord todoBack{};
  ASSERT_EQ(ParseBinTodo(record, &todoBack, &texts, true), 1) << record;
  // The trip is not exact here: the parts went in as -1, were written as a single "-1" field and
  // come back as 0.
  EXPECT_EQ(+todoBack.completionYear, 0);
  EXPECT_EQ(+todoBack.endDay, 30);
  EXPECT_EQ(texts.text, "Book the summer holiday");

  PlannerProjectRecord project{};
  project.key = 4, project.row = 2, project.percentComplete = 60;
  project.startDay = 1, project.startMonth = 3, project.startYear = 2003;
  project.endDay = 30, project.endMonth = 4, project.endYear = 2003;
  ASSERT_TRUE(WriteBinPlannerProject(project, "Harbour fair", &record));
  PlannerProjectRecord projectBack{};
  ASSERT_EQ(ParseBinPlannerProject(record, &projectBack, &texts), 1);
  // Compares 30 raw bytes from key on. The length is a literal, so a change to the layout of those
  // fields has to be carried over here.
  EXPECT_EQ(std::memcmp(&projectBack.key, &project.key, 30), 0);

  AddressRecord contact{};
  contact.group = 2;
  CopyFixedText(contact.fields[0], "Mr");
  CopyFixedText(contact.fields[1], "Mills, Anna");
  CopyFixedText(contact.fields[2], "");
  ASSERT_TRUE(WriteBinAddress(contact, "Business", 30, "met at the fair", &record));
  // The comma inside the second contact field has no quote before it, so it is kept and must not
  // raise the field count.
  EXPECT_EQ(CountBinFields(record), 35);
  AddressRecord contactBack{};
  ASSERT_EQ(ParseBinAddress(record, &contactBack, &texts, true), 1);
  EXPECT_STREQ(contactBack.fields[1], "Mills, Anna");
  EXPECT_STREQ(contactBack.picture, "");
  EXPECT_EQ(texts.name, "Business");
  EXPECT_EQ(texts.note, "met at the fair");

  ExpenseRecord expense{};
  expense.typeIndex = 3, expense.colour = 2;
  expense.day = 9, expense.month = 4, expense.year = 2003;
  CopyFixedText(expense.amount, "12.50");
  CopyFixedText(expense.typeName, "Meals");
  CopyFixedText(expense.currency, "$");
  CopyFixedText(expense.extra4, "last");
  ASSERT_TRUE(WriteBinExpense(expense, &record));
  ExpenseRecord expenseBack{};
  ASSERT_EQ(ParseBinExpense(record, &expenseBack, &texts), 1);
  // Compares everything from typeIndex to the end of the record, including the bytes behind the
  // end of each short text, so those must match as well.
  EXPECT_EQ(std::memcmp(&expenseBack.typeIndex, &expense.typeIndex,
                        sizeof expense - offsetof(ExpenseRecord, typeIndex)),
            0);
}

// The 32-bit fields of an appointment come back whole: a monthly rule on day 31 has bit 30 of
// its mask set (ten digits), a mask with bit 31 and a series id may be negative.
TEST(BinFormatTest, AppointmentNumbersComeBackWhole) {
  // Day n of a monthly rule is bit n - 1 of the mask: days 1 and 31 give 1 + 1073741824 =
  // 1073741825. The lowest series id is spelled -2147483647 - 1 because 2147483648 does not fit a
  // 32-bit int before the minus is applied.
  struct Case {
    std::int32_t dayMask;
    std::int32_t seriesId;
    std::int32_t allDay;
  } cases[] = {
      {1073741825, 77, 0},                                           // days 1 and 31
      {0x7FFFFFFF, 2147483647, 1},                                   // every bit below 31
      {static_cast<std::int32_t>(0x80000001u), -2147483647 - 1, 2},  // bit 31: negative
      {-1, -1, 5},
      {0x14, 123456789, 0},
  };
  for (const Case& c : cases) {
    AppointmentRecord appointment{};
    appointment.start = {9, 0, 1};
    appointment.end = {10, 0, 1};
    appointment.day = 31, appointment.month = 1, appointment.year = 2005;
    appointment.seriesId = c.seriesId;
    appointment.allDayKind = c.allDay;
    // The closing -3 puts a negative number in the rule's last field too; the comparison of the
    // whole rule below covers it.
    appointment.rule = {kRecurMonthlyOnDates, 1, 1, 31, 1, 2005, 31, 12, 2005, c.dayMask, -3};
    std::string record;
    ASSERT_TRUE(WriteBinAppointment(appointment, "Rent", "", &record));
    AppointmentRecord back{};
    BinRecordTexts texts;
    ASSERT_EQ(ParseBinAppointment(record, &back, &texts, false), 1) << record;
    EXPECT_EQ(+back.rule.dayMask, +c.dayMask) << record;
    EXPECT_EQ(+back.seriesId, +c.seriesId) << record;
    EXPECT_EQ(+back.allDayKind, +c.allDay) << record;
    EXPECT_TRUE(back.rule == appointment.rule) << record;
  }
}

// A damaged record has to give -1 rather than a partly filled item that passes for a good one.
TEST(BinFormatTest, DamagedRecordsDoNotParse) {
  const char* bad[] = {
      "\"X\",\"-1\"\r",                       // unknown kind
      "\"G\",\"05-07\",\"1007\",\"text\"\r",  // two-part date
      "\"G\",\"ab\",\"1007\",\"text\"\r",     // two characters, not -1
      "\"G\",\"05-07-1996\",\"1007\"\r",      // text missing
      "\"N\",\"a folder name of twenty\",\"t\",\"01-01-2003\",\"0\",\"x\",\"-1\"\r",  // long
  };
  for (const char* record : bad) {
    AnniversaryRecord anniversary{};
    NoteRecord note{};
    BinRecordTexts texts;
    int kind = GetBinRecordKind(record);
    // Only anniversaries and notes reach a parser here. Any other kind yields -1 straight away, so
    // a damaged record of another kind added to the list would pass without being parsed until its
    // parser is added to this choice.
    int parsed = kind == kSectionAnniversary ? ParseBinAnniversary(record, &anniversary, &texts)
                 : kind == kSectionNotes     ? ParseBinNote(record, &note, &texts)
                                             : -1;
    EXPECT_EQ(parsed, -1) << record;
  }
}

}  // namespace
