// Every print writer's output, with records and for an empty range, is print data that the
// report program's reader takes, value by value into its records.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "address/address_groups.h"
#include "exchange/all_todo_items.h"
#include "exchange/anniversary_export.h"
#include "exchange/calendar_export.h"
#include "exchange/planner_export.h"
#include "exchange/print_data.h"
#include "exchange/print_job.h"
#include "exchange/tests/exchange_fixture.h"
#include "report/shell/data_file.h"
#include "store/sections/print_job_header.h"

// The program's writers produce the files, and CDataFile reads them back for comparison value by
// value. Read() uses a non-fatal check and returns the file anyway, so a test goes on after a
// wrong result, with the reason in the message.
class PrintDataTest : public ExchangeTest {
 protected:
  std::unique_ptr<CDataFile> Read(const std::string& path, int expected) {
    auto file = std::make_unique<CDataFile>();
    EXPECT_EQ(file->Read(path), expected) << path << ": " << file->Reason;
    return file;
  }
  // Both ends fall in April 2003, and the same day given twice means that one day.
  ExchangeOptions Range(int fromDay, int toDay) {
    ExchangeOptions options;
    options.fromDay = fromDay, options.fromMonth = 4, options.fromYear = 2003;
    options.toDay = toDay, options.toMonth = 4, options.toYear = 2003;
    return options;
  }
  static std::string Date(const CDateTime& value) { return value.FormatDate("M/d/yyyy"); }
  static std::string Time(const CDateTime& value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", value.Hour(), value.Minute());
    return text;
  }
};

TEST_F(PrintDataTest, SectionWritersPassTheReader) {
  // 15 April lies inside every entry added here (14 to 16, 1 to 15 and 10 to 20 among them), so a
  // range of that one day has to find them all.
  AddAppointment(15, 4, 2003, 9, 5, "Dentist\r\nbring the card", 2, 0, 10, 30);
  AddAppointment(15, 4, 2003, 0, 0, "All day", 255, 1);
  AddTodo("Call the bank", 14, 16, 3);
  AddTodo("Taxes", 1, 15, 1, 100);
  AddAnniversary(15, 4, "Ann's birthday");
  AddPlannerProject(10, 20, "Garden");
  const struct {
    int section;
    PrintDataWriter write;
    int records;
    int fields;
  } cases[] = {{kSectionCalendar, WriteCalendarPrintFile, 2, 7},
               {kSectionTodo, WriteAllTodoItemsPrintFile, 2, 5},
               {kSectionAnniversary, WriteAnniversaryPrintFile, 1, 3},
               {kSectionPlanner, WritePlannerPrintFile, 1, 6}};
  for (const auto& c : cases) {
    // The writer gets a pointer and may change the options, so each call starts from a new range.
    ExchangeOptions options = Range(15, 15);
    std::string path = folder_.File("print" + std::to_string(c.section) + ".prw");
    ASSERT_EQ(WriteSectionPrintData(&options, c.section, path, c.write), c.records) << c.section;
    auto file = Read(path, kDataFileRead);
    EXPECT_EQ(file->GetRecordCount(), c.records) << c.section;
    EXPECT_EQ(file->NFld, c.fields) << c.section;
    EXPECT_EQ(file->Version, 1);
    EXPECT_EQ(file->TimeInterval, GetPrintTimeInterval());
    // Names run from 0 to fields - 1 and the next index must give null, so one name too many fails
    // as well as one too few.
    EXPECT_NE(file->GetFieldName(c.fields - 1), nullptr);
    EXPECT_EQ(file->GetFieldName(c.fields), nullptr);
  }
  ExchangeOptions options = Range(15, 15);
  std::string path = folder_.File("again.prw");
  // Calendar: sorted by start, the all-day one first; a description keeps its first line.
  WriteSectionPrintData(&options, kSectionCalendar, path, WriteCalendarPrintFile);
  auto file = Read(path, kDataFileRead);
  // Both pointers come from the file just read. file is assigned anew for the to-do part, so they
  // are used only before that.
  const CDataCalendarTpl* allDay = file->GetRecord(0);
  const CDataCalendarTpl* dentist = file->GetRecord(1);
  EXPECT_EQ(Date(allDay->Start), "4/15/2003");
  EXPECT_EQ(allDay->AllDay, 1);
  EXPECT_EQ(allDay->Text, "All day");
  // The appointment added with 255 has to come out with 0 here, the one added with 2 with
  // something other than 0.
  EXPECT_EQ(allDay->AlarmInfo, 0);
  EXPECT_EQ(Time(dentist->Start), "09:05");
  EXPECT_EQ(Time(dentist->End), "10:30");
  EXPECT_EQ(dentist->AllDay, 0);
  EXPECT_NE(dentist->AlarmInfo, 0);
  // One blank stands where the line break was, and "bring the card" is dropped.
  EXPECT_EQ(dentist->Text, "Dentist ");
  EXPECT_STREQ(file->GetFieldName(0), "Date");
  // To-do: the fixed five fields; a completed item's priority is "Finished".
  options = Range(15, 15);
  // The path is that of the calendar data above, so the writer has to replace the file, not append
  // to it.
  WriteSectionPrintData(&options, kSectionTodo, path, WriteAllTodoItemsPrintFile);
  file = Read(path, kDataFileRead);
  EXPECT_STREQ(file->GetFieldName(2), "Completion Date");
  // Items are found by their text, so their order does not matter. A flag stays false when its
  // item is missing, which fails the checks after the loop.
  bool finished = false, open = false;
  for (int i = 0; i < file->GetRecordCount(); ++i) {
    const CDataCalendarTpl* record = file->GetRecord(i);
    if (record->Text == "Taxes") {
      finished = record->Priority == kFinishedPriority;
      EXPECT_EQ(Date(record->Completion), "4/15/2003");
    }
    if (record->Text == "Call the bank") open = record->Priority == 3;
  }
  EXPECT_TRUE(finished);
  EXPECT_TRUE(open);
  // Planner: the caption spans its whole year; the row written as 1 is the first row.
  options = Range(15, 15);
  WriteSectionPrintData(&options, kSectionPlanner, path, WritePlannerPrintFile);
  file = Read(path, kDataFileRead);
  EXPECT_EQ(file->CaptionValues[1].substr(0, 10), "01/01/2003");
  EXPECT_EQ(file->GetRecord(0)->Percent, 40);
  // The project ends on the 20th and is not cut to the range, which ends on the 15th.
  EXPECT_EQ(Date(file->GetRecord(0)->End), "4/20/2003");
}

TEST_F(PrintDataTest, EmptyRangeStillGivesHeaderAndNames) {
  const struct {
    int section;
    PrintDataWriter write;
  } cases[] = {{kSectionCalendar, WriteCalendarPrintFile},
               {kSectionAnniversary, WriteAnniversaryPrintFile}};
  for (const auto& [section, write] : cases) {
    ExchangeOptions options = Range(2, 2);
    std::string path = folder_.File("empty.prw");
    // This test adds no entry, so the writer returns 0 yet must still leave a file whose header
    // and names can be read.
    ASSERT_EQ(WriteSectionPrintData(&options, section, path, write), 0);
    auto file = Read(path, kDataFileEmptyBody);
    EXPECT_EQ(file->TimeInterval, GetPrintTimeInterval());
    EXPECT_EQ(file->NPage, 2);
    EXPECT_EQ(file->Names[0], "Naslov1");
    EXPECT_EQ(file->Names[1], "Naslov2");
  }
}

TEST_F(PrintDataTest, AddressPrintDataWithCardTemplate) {
  AddressGroup group;
  ASSERT_TRUE(FindAddressGroupByName("", &group));
  AddressRecord record{};
  std::snprintf(record.fields[1], kAddressFieldSize, "%s", "Miller");
  std::snprintf(record.fields[2], kAddressFieldSize, "%s", "Main St\r\nApt 2");
  ExchangeOptions options;
  std::snprintf(options.group, sizeof options.group, "%s", group.name);
  std::string path = folder_.File("address.prw");
  std::vector<PrintRecordEntry> entries(1);
  entries[0].record = std::make_unique<AddressRecord>(record);
  ASSERT_EQ(WriteAddressPrintData(&options, entries, path), 1);
  auto file = Read(path, kDataFileRead);
  EXPECT_EQ(file->Version, 3);
  // Address data carries no interval in its header, which shows as -1.
  EXPECT_EQ(file->TimeInterval, -1);
  EXPECT_STREQ(file->GetFieldName(file->NFld - 1), "#vork#");
  ASSERT_EQ(file->GetRecordCount(), 1);
  const CDataCalendarTpl* contact = file->GetRecord(0);
  // The last column counts as well: its value is empty but still has to be there.
  ASSERT_EQ(contact->ValueCount(), file->NFld);
  EXPECT_EQ(file->Cut, DataCut::kNone);
  EXPECT_STREQ(contact->GetValue(1), "Miller");
  // CR and LF each turn into a blank. Left in, CR LF would end the value and push "Apt 2" into the
  // next column.
  EXPECT_STREQ(contact->GetValue(2), "Main St  Apt 2");
  EXPECT_STREQ(contact->GetValue(file->NFld - 1), "");
  EXPECT_EQ(file->CaptionValues[0], std::string("Address Book (") + group.name + ")");
  std::string bytes = ReadWholeFile(path);
  // Four numbers and thirteen more stand between the first two texts and the last, the layout that
  // ReadTemplates in the checker expects.
  EXPECT_NE(bytes.find("\"Address Book\" \"Address Book (" + std::string(group.name) +
                       ")\" 1600 140 1600 140 130 0 0 0 400 0 0 0 0 3 2 1 12 \"Arial\"\r\n"),
            std::string::npos);
  // No contact: the header and names alone.
  ASSERT_EQ(WriteAddressPrintData(&options, {}, path), 0);
  // The check sits inside Read(), so the returned file can be dropped.
  Read(path, kDataFileEmptyBody);
}
