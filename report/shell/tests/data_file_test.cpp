// The print-data reader: the values of each kind as the records get them, the header's
// tolerance for white space, and broken or hostile files refused without reading past an end.
#include <gtest/gtest.h>

#include <string>

#include "report/shell/data_file.h"

namespace {

// Keeps the zero bytes inside a literal, where a string built from a plain char pointer would end
// at the first one. N counts the terminator of the literal, so N - 1 leaves just the bytes
// written.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

// Builds a version 1 header whose two quoted Naslov lines go with NPage 2. NFld is written from
// the fields argument and not counted from the names, so a caller has to keep the two in step.
std::string Header(const std::string& name, int fields, const std::string& names,
                   const std::string& mlen = "2000") {
  return "Ver 1\r\nName \"" + name + "\"\r\nMlen " + mlen +
         "\r\nTemplate \"tpl.izv\"\r\nNPage\t2\r\nNFld\t" + std::to_string(fields) +
         "\r\nTimeInterval 3\r\n\"Naslov1\" \"" + name +
         "\"\r\n\"Naslov2\" \"4/7/2003 to 4/21/2003\"\r\n" + names;
}

const std::string kCalendarNames = Bytes(
    "Date\0Start Time\0End Time\0Alarm Info\0Alarm Lead-time\0All day event\0Description\r\n");
const std::string kToDoNames =
    Bytes("Start Date\0End Date\0Completion Date\0Priority\0Description\r\n");
const std::string kPlannerNames =
    Bytes("Start Date\0End Date\0Planner Color\0%Complete\0Row\0Description\r\n");
const std::string kAnniversaryNames = Bytes("Date\0Icon\0Description\r\n");

std::string Calendar(const std::string& body) {
  return Header("Calendar", 7, kCalendarNames) + body;
}
std::string ToDo(const std::string& body) {
  return Header("ToDo", 5, kToDoNames) + body;
}
std::string Planner(const std::string& body) {
  return Header("Planner", 6, kPlannerNames) + body;
}
std::string Anniversary(const std::string& body) {
  return Header("Anniversary", 3, kAnniversaryNames) + body;
}

// Builds a version 3 file: one template with its own NFld 2 and two field lines, then a second
// NFld that gives the number of values per contact. The group stands in the template line and
// twice in the caption line, so a test that replaces it needs enough text around it to hit the
// right place.
std::string Address(const std::string& group, int fields, const std::string& names,
                    const std::string& body) {
  return "Ver 3\r\nName \"Address Book\"\r\nMlen 2000\r\nNTemplate 1\r\nType 2\r\nNFld 2\r\n"
         "Name \"Card style\"\r\n\"Address Book\" \"Address Book (" +
         group +
         ")\" 1600 140 1600 140 130 0 0 0 400 0 0 0 0 3 2 1 12 \"Arial\"\r\n"
         "\"Name\" \"Name\" 300 40 500 50 40 0 0 0 700 0 0 0 0 3 2 1 12 \"Arial\"\r\n"
         "NPage 1\r\nNFld " +
         std::to_string(fields) + "\r\n\"Address Book (" + group + ")\" \"Address Book (" + group +
         ")\"\r\n" + names + body;
}

// Many callers pass a temporary string that is gone before their expectations run, so these tests
// also depend on the file keeping its own copy of the texts its getters return.
int ReadOf(const std::string& bytes, CDataFile* file) {
  return file->ReadBytes(bytes.data(), bytes.size());
}

// An octal escape takes at most three digits, so a zero byte before a digit is written in full:
// "\00009:05am" is a zero byte and then 09:05am, and "\0002" is a zero byte and then 2. A short
// "\0" in front of a digit would swallow it. The seven values are the date, start, end, 2, 15, an
// empty one and the text.
const std::string kDentist = Bytes("4/15/2003\00009:05am\00010:30am\0002\00015\0\0Dentist\r\n");

}  // namespace

TEST(DataFile, CalendarValuesAndOrder) {
  // Two records out of order, a multi-line text, empty integers, digits followed by letters.
  CDataFile file;
  ASSERT_EQ(
      ReadOf(Calendar(Bytes("4/16/2003\00001:00pm\00002:00pm\0\0\0\0Lunch\nwith Ann\r\n") +
                      Bytes("4/15/2003\00009:05am\00010:30am\00012abc\00015\0001\0Dentist\r\n")),
             &file),
      kDataFileRead)
      << file.Reason;
  ASSERT_EQ(file.GetRecordCount(), 2);
  // The record of 4/15 stands second in the bytes but comes out first, so calendar records are
  // ordered by their start and not by their place in the file.
  const CDataCalendarTpl& first = *file.GetRecord(0);
  EXPECT_EQ(first.Kind, kKindCalendar);
  EXPECT_EQ(first.Text, "Dentist");
  EXPECT_EQ(first.Start.Day(), 15);
  EXPECT_EQ(first.Start.Hour(), 9);
  EXPECT_EQ(first.Start.Minute(), 5);
  // The record holds one date and two times; the end takes its day from that same date.
  EXPECT_EQ(first.End.Day(), 15);
  EXPECT_EQ(first.End.Hour(), 10);
  EXPECT_EQ(first.End.Minute(), 30);
  // The value was written as 12abc: digits at the front count and the letters after them are
  // dropped, while a value that starts with a letter is refused in BrokenFilesAreRefused.
  EXPECT_EQ(first.AlarmInfo, 12);
  EXPECT_EQ(first.AlarmLead, 15);
  EXPECT_EQ(first.AllDay, 1);
  const CDataCalendarTpl& second = *file.GetRecord(1);
  // Only the first line of a text with line breaks is kept, so "with Ann" is gone.
  EXPECT_EQ(second.Text, "Lunch");
  EXPECT_EQ(second.Start.Hour(), 13);
  EXPECT_EQ(second.AlarmInfo, 0);
  EXPECT_EQ(second.AllDay, 0);
  EXPECT_EQ(file.TimeInterval, 3);
  EXPECT_EQ(file.TemplateName, "tpl.izv");
  EXPECT_STREQ(file.GetFieldName(0), "Date");
  EXPECT_STREQ(file.GetFieldName(6), "Description");
  EXPECT_EQ(file.GetFieldName(7), nullptr);
  EXPECT_EQ(file.GetFieldName(-1), nullptr);
  file.GetRecord(0)->SetPlaced();
  file.ResetPlaced();
  EXPECT_FALSE(file.GetRecord(0)->IsPlaced());
}

TEST(DataFile, ToDoPriorityAndCompletion) {
  // An empty completion date falls back to the end date, which is why two of the cases expect day
  // 20. A completionDay of 0 is no date but marks the case whose file has to be refused.
  const struct {
    const char* completion;
    const char* priority;
    int expectedPriority;
    int completionDay;
  } cases[] = {
      {"", "", 0, 20},
      {"", "Finished", -1, 20},
      {"4/18/2003", "3", 3, 18},
      {"", "finished", -1, 0},  // not the exact text: refused below
  };
  for (const auto& c : cases) {
    CDataFile file;
    // The separators are added as single characters, since appending the literal "\0" would add
    // nothing. The other parts hold no zero byte and can be plain texts.
    std::string body = std::string("4/10/2003") + '\0' + "4/20/2003" + '\0' + c.completion + '\0' +
                       c.priority + '\0' + "Taxes\r\n";
    int result = ReadOf(ToDo(body), &file);
    if (c.completionDay == 0) {
      EXPECT_EQ(result, kDataFileRejected) << c.priority;
      continue;
    }
    ASSERT_EQ(result, kDataFileRead) << c.priority << file.Reason;
    EXPECT_EQ(file.GetRecord(0)->Priority, c.expectedPriority) << c.priority;
    EXPECT_EQ(file.GetRecord(0)->Completion.Day(), c.completionDay) << c.completion;
  }
}

TEST(DataFile, PlannerRowsAndColours) {
  // Rows are written from 1 and held from 0, limited to 0 to 2: "3" gives 2, "7" is pulled down to
  // 2, and "0", "-5" and an empty value all give 0.
  const struct {
    const char* row;
    int expected;
  } rows[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"0", 0}, {"", 0}, {"7", 2}, {"-5", 0}};
  for (const auto& r : rows) {
    CDataFile file;
    std::string body = std::string("4/10/2003") + '\0' + "4/20/2003" + '\0' + "255/65280" + '\0' +
                       "40" + '\0' + r.row + '\0' + "Garden\r\n";
    ASSERT_EQ(ReadOf(Planner(body), &file), kDataFileRead) << r.row << file.Reason;
    const CDataCalendarTpl& project = *file.GetRecord(0);
    EXPECT_EQ(project.Row, r.expected) << r.row;
    // The one colour value "255/65280" holds both colours, the bar before the slash and the
    // progress after it.
    EXPECT_EQ(project.BarColor, 255u);
    EXPECT_EQ(project.ProgressColor, 65280u);
    EXPECT_EQ(project.Percent, 40);
  }
}

TEST(DataFile, HeaderForms) {
  CDataFile file;
  // Blanks for tabs and extra line breaks read the same; a value length of 100 counts as 2000.
  std::string loose = Header("Anniversary", 3, kAnniversaryNames, "100");
  // The 7 is the length of "NPage", the tab and the "2"; the replacement puts a blank and two line
  // breaks between the word and its number.
  loose.replace(loose.find("NPage\t2"), 7, "NPage \r\n\r\n 2");
  ASSERT_EQ(ReadOf(loose + Bytes("4/15/2003\0001001\0Ann\r\n"), &file), kDataFileRead)
      << file.Reason;
  EXPECT_EQ(file.Mlen, 2000);
  EXPECT_EQ(file.GetRecord(0)->Icon, 1001);
  // A header and its names with no record: the empty body.
  EXPECT_EQ(ReadOf(Anniversary(""), &file), kDataFileEmptyBody);
  // The kind by its exact name: another case reads no record.
  EXPECT_EQ(ReadOf(Header("calendar", 7, kCalendarNames) + kDentist, &file), kDataFileRejected);
  // The address book: file order, one caption, field names after it, no time interval.
  ASSERT_EQ(ReadOf(Address("Friends", 2, Bytes("Name\0#vork#\r\n"),
                           Bytes("Zoe\0\r\nAnn\0C:\\p\\ann.bmp\r\n")),
                   &file),
            kDataFileRead)
      << file.Reason;
  // The same object has just read headers with TimeInterval 3, so -1 also shows that a new read
  // does not keep the value of the file before.
  EXPECT_EQ(file.TimeInterval, -1);
  EXPECT_EQ(file.NPage, 1);
  EXPECT_STREQ(file.GetFieldName(0), "Name");
  EXPECT_STREQ(file.GetFieldName(1), "#vork#");
  ASSERT_EQ(file.GetRecordCount(), 2);
  EXPECT_STREQ(file.GetRecord(0)->GetValue(0), "Zoe");
  EXPECT_STREQ(file.GetRecord(0)->GetValue(1), "");
  EXPECT_STREQ(file.GetRecord(1)->GetValue(1), "C:\\p\\ann.bmp");
  // Texts beyond their limits are cut, not overrun.
  std::string longText(5000, 'x');
  // The last 9 bytes of the record are "Dentist" and its line end; they make way for 5000 letters.
  // With Mlen 2000 the text kept is one shorter, 1999.
  ASSERT_EQ(ReadOf(Calendar(kDentist.substr(0, kDentist.size() - 9) + longText + "\r\n"), &file),
            kDataFileRead);
  EXPECT_EQ(file.GetRecord(0)->Text.size(), 1999u);
}

TEST(DataFile, BrokenFilesAreRefused) {
  const std::string sound = Calendar(kDentist);
  CDataFile file;
  // The unchanged file has to read first; only then does a refusal further down come from the one
  // change made to it.
  ASSERT_EQ(ReadOf(sound, &file), kDataFileRead) << file.Reason;
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = sound;
    // Changes the first match only, so a case names enough text to be unique: "Calendar" also
    // stands in a caption, hence the Mlen after it. If the text is not found, replace throws for
    // the position npos and the test fails, so a mistyped case cannot pass unnoticed.
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  const std::string address = Address("Friends", 2, Bytes("Name\0#vork#\r\n"), Bytes("Ann\0\r\n"));
  auto addressReplaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = address;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  ASSERT_EQ(ReadOf(address, &file), kDataFileRead) << file.Reason;
  const std::pair<const char*, std::string> broken[] = {
      {"version 2", replaced("Ver 1", "Ver 2")},
      {"unknown kind", replaced("\"Calendar\"\r\nMlen", "\"Diary\"\r\nMlen")},
      {"empty name", replaced("\"Calendar\"\r\nMlen", "\"\"\r\nMlen")},
      {"no time interval", replaced("TimeInterval 3\r\n", "")},
      {"date beyond 32 bits", replaced("4/15/2003", "99999999999/15/2003")},
      {"time without its marker", replaced("09:05am", "09:05")},
      {"letters as alarm", replaced(Bytes("\0002\0"), Bytes("\000x2\0"))},
      {"number beyond 32 bits", replaced(Bytes("\0002\0"), Bytes("\00099999999999\0"))},
      {"negative field count", replaced("NFld\t7", "NFld\t-7")},
      {"huge field count", replaced("NFld\t7", "NFld\t2000000000")},
      {"huge caption count", replaced("NPage\t2", "NPage\t99999999")},
      {"CR without LF in a name", replaced("Start Time", "Start\rTime")},
      {"text that starts with a line break", replaced("Dentist", "\nDentist")},
      {"record cut between values", sound.substr(0, sound.size() - 11)},
      {"quote in the group name", addressReplaced("(Friends)\" 1600", "(Fri\"ends)\" 1600")},
      {"template of type 1", addressReplaced("Type 2", "Type 1")},
      {"template of type 3", addressReplaced("Type 2", "Type 3")},
      {"template of type 9", addressReplaced("Type 2", "Type 9")},
      {"negative template count", addressReplaced("NTemplate 1", "NTemplate -1")},
  };
  for (const auto& [what, bytes] : broken)
    EXPECT_EQ(ReadOf(bytes, &file), kDataFileRejected) << what;
  // Cut at every byte: never read past the end, never a record from a cut header, never a
  // record whose last value lost its line end (its text may be cut).
  for (const std::string* whole : {&sound, &address}) {
    // Both files hold a single record, so no earlier one can be kept and the read must not succeed
    // at any size, not even when just the final line feed is missing. Sizes that end right after
    // the names may report an empty body, hence the test for "not read" and not for "rejected".
    for (std::size_t size = 0; size < whole->size(); ++size)
      EXPECT_NE(ReadOf(whole->substr(0, size), &file), kDataFileRead) << size;
  }
  EXPECT_EQ(file.Read("."), kDataFileRejected);  // a folder is no file
  EXPECT_EQ(file.Read("/no/such/folder/print.prw"), kDataFileRejected);
  EXPECT_EQ(file.Reason, "Unable to open file");
}

// Cut short, or with records of another number of values than their kind has: the whole records
// before the first that does not read are kept, and the file says where its records stop.
TEST(DataFile, CutOrMiscountedDataKeepsTheWholeRecordsBeforeAndSaysSo) {
  const std::string dentist = Bytes("4/15/2003\00009:05am\00010:30am\0002\00015\0\0Dentist\r\n");
  const std::string lunch = Bytes("4/16/2003\00001:00pm\00002:00pm\0\0\0\0Lunch\r\n");
  const std::string walk = Bytes("4/17/2003\00007:00am\00008:00am\0\0\0\0Walk\r\n");
  // One empty integer fewer than in lunch, so "Lunch" lands where the all-day number is expected
  // and the record does not read.
  const std::string lunchWithoutAlarm = Bytes("4/16/2003\00001:00pm\00002:00pm\0\0\0Lunch\r\n");
  // The zero byte after "Lunch" ends the seventh value and the record counts as whole; the "x"
  // left over begins the next record, which is then refused. That is why its case keeps two
  // records and not one.
  const std::string lunchWithMore = Bytes("4/16/2003\00001:00pm\00002:00pm\0\0\0\0Lunch\0x\r\n");
  const std::string threeNames = Bytes("Name\0Phone\0#vork#\r\n");
  // Three values each, with empty ones still marked by their separators: Ann has no picture, Bob
  // has neither phone nor picture.
  const std::string ann = Bytes("Ann\0005551\0\r\n"), bob = Bytes("Bob\0\0\r\n");
  const std::string cyd = Bytes("Cyd\0005553\0C:\\cyd.bmp\r\n");
  const struct {
    const char* what;
    std::string bytes;
    int result;
    int records;
    // Tells apart data that ran out in the middle of a record from a record that is all there but
    // does not read. It is set for rejected files too, as in the case cut in the first record,
    // where no whole record is left to keep.
    DataCut cut;
  } cases[] = {
      {"whole", Calendar(dentist + lunch + walk), kDataFileRead, 3, DataCut::kNone},
      {"cut in a date", Calendar(dentist + lunch + walk.substr(0, 4)), kDataFileRead, 2,
       DataCut::kEndedInsideRecord},
      {"cut between values", Calendar(dentist + lunch + walk.substr(0, 20)), kDataFileRead, 2,
       DataCut::kEndedInsideRecord},
      {"cut in the last text", Calendar(dentist + lunch + walk.substr(0, walk.size() - 3)),
       kDataFileRead, 2, DataCut::kEndedInsideRecord},
      {"cut before the line feed", Calendar(dentist + lunch + walk.substr(0, walk.size() - 1)),
       kDataFileRead, 2, DataCut::kEndedInsideRecord},
      {"cut in the first record", Calendar(dentist.substr(0, 30)), kDataFileRejected, 0,
       DataCut::kEndedInsideRecord},
      {"a record without a value", Calendar(dentist + lunchWithoutAlarm + walk), kDataFileRead, 1,
       DataCut::kRecordUnreadable},
      {"a record with a value more", Calendar(dentist + lunchWithMore + walk), kDataFileRead, 2,
       DataCut::kRecordUnreadable},
      {"a value that does not read",
       Calendar(dentist + lunch + Bytes("4/17/2003\00007:00am\00008:00am\000x\0\0\0Walk\r\n")),
       kDataFileRead, 2, DataCut::kRecordUnreadable},
      {"contacts whole", Address("A", 3, threeNames, ann + bob + cyd), kDataFileRead, 3,
       DataCut::kNone},
      {"contacts cut", Address("A", 3, threeNames, ann + bob + cyd.substr(0, 6)), kDataFileRead, 2,
       DataCut::kEndedInsideRecord},
      // The header names three fields, the lines hold two: the first line ends too early.
      {"contacts of fewer values", Address("A", 3, threeNames, Bytes("Ann\0005551\r\nBob\0\r\n")),
       kDataFileRejected, 0, DataCut::kRecordUnreadable},
      {"one contact of fewer values", Address("A", 3, threeNames, ann + Bytes("Bob\0\r\n") + cyd),
       kDataFileRead, 1, DataCut::kRecordUnreadable},
      // The header names two: the third value starts a record whose line then ends too early.
      {"contacts of more values", Address("A", 2, Bytes("Name\0Phone\r\n"), ann + bob + cyd),
       kDataFileRead, 1, DataCut::kRecordUnreadable},
  };
  for (const auto& c : cases) {
    // A new object for each case, so neither the records nor the cut of the case before can show
    // up here.
    CDataFile file;
    EXPECT_EQ(ReadOf(c.bytes, &file), c.result) << c.what;
    EXPECT_EQ(file.GetRecordCount(), c.records) << c.what;
    EXPECT_EQ(file.Cut, c.cut) << c.what;
  }
  // The records kept are the whole ones, in file order.
  CDataFile contacts;
  ASSERT_EQ(ReadOf(Address("A", 3, threeNames, ann + bob + cyd.substr(0, 6)), &contacts),
            kDataFileRead);
  EXPECT_STREQ(contacts.GetRecord(1)->GetValue(0), "Bob");
}

// Contacts are handed out as a few views over the file's table: a contact's values and placed
// flag stay its own however many others were asked for since, and the placement log takes
// the flags back and on again by index.
TEST(DataFile, ContactViewsKeepEachContactsValuesAndFlags) {
  std::string body;
  // Three times as many contacts as there are views, so views have to be used again while the
  // loops below run.
  const int count = static_cast<int>(CDataFile::kContactViews) * 3;
  // Each contact is a name, a zero byte and an empty phone. The zero byte comes from a string of
  // length 1, because the literal "\0" would append nothing.
  for (int i = 0; i < count; ++i) body += "N" + std::to_string(i) + std::string(1, '\0') + "\r\n";
  CDataFile file;
  ASSERT_EQ(ReadOf(Address("A", 2, Bytes("Name\0Phone\r\n"), body), &file), kDataFileRead);
  ASSERT_EQ(file.GetRecordCount(), count);
  file.ResetPlaced();
  for (int i = 0; i < count; i += 2) file.GetRecord(i)->SetPlaced();
  // Taken after the contacts with even indexes are placed. MoveTo(0) then takes all those flags
  // back, and MoveTo(mark) sets them again without another SetPlaced.
  const std::size_t mark = file.Placements().Mark();
  for (int i = 0; i < count; ++i) {
    const CDataCalendarTpl* contact = file.GetRecord(i);
    EXPECT_EQ(contact->Kind, kKindAddressBook);
    ASSERT_EQ(contact->ValueCount(), 2);
    EXPECT_EQ(contact->GetValue(0), "N" + std::to_string(i));
    EXPECT_STREQ(contact->GetValue(1), "");
    EXPECT_EQ(contact->IsPlaced(), i % 2 == 0) << i;
  }
  EXPECT_EQ(file.UnplacedCount(), count / 2);
  EXPECT_EQ(file.FirstUnplacedIndex(), 1u);
  file.Placements().MoveTo(0);
  EXPECT_EQ(file.UnplacedCount(), count);
  EXPECT_FALSE(file.GetRecord(0)->IsPlaced());
  file.Placements().MoveTo(mark);
  EXPECT_EQ(file.UnplacedCount(), count / 2);
  // count - 2 is an even index only while kContactViews is even; with an odd number of views this
  // contact would be one that was not placed.
  EXPECT_TRUE(file.GetRecord(count - 2)->IsPlaced());
  // Compares addresses and not values: asking for contact 1 in both ways has to lead to the same
  // view.
  EXPECT_EQ(file.FirstUnplaced(), file.GetRecord(1));
}

TEST(DataFile, AddressBookWithoutFieldsFailsInsteadOfLooping) {
  // With NFld 0 a record has no values and would take up no bytes, so a loop that reads records
  // until the data ends would never move on. The three zero bytes leave data behind the names for
  // such a loop to stand on.
  std::string bytes =
      "Ver 3\r\nName \"Address Book\"\r\nMlen 1000000000\r\nNTemplate 0\r\nNPage 1\r\nNFld 0\r\n"
      "\"Address Book (A)\" \"Address Book (A)\"\r\n" +
      Bytes("\r\n\0\0\0");
  CDataFile file;
  EXPECT_EQ(ReadOf(bytes, &file), kDataFileRejected);
  // The limit is applied while the header is read, so the huge Mlen is already cut down although
  // the file as a whole is refused.
  EXPECT_EQ(file.Mlen, kMaxValueLength);
}
