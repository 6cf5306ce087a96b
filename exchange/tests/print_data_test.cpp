// Every print writer's output, with records and for an empty range, is print data that the
// report program reads; broken files are refused by the same reader.
#include <gtest/gtest.h>

#include <string>

#include "address/address_groups.h"
#include "exchange/print_data.h"
#include "exchange/print_job.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/print_data_checker.h"
#include "store/sections/print_job_header.h"

class PrintDataTest : public ExchangeTest {
 protected:
  PrintDataContents Read(const std::string& path, int expected) {
    PrintDataContents contents;
    EXPECT_EQ(ReadPrintData(ReadWholeFile(path), &contents), expected) << contents.reason;
    return contents;
  }
  ExchangeOptions Range(int fromDay, int toDay) {
    ExchangeOptions options;
    options.fromDay = fromDay, options.fromMonth = 4, options.fromYear = 2003;
    options.toDay = toDay, options.toMonth = 4, options.toYear = 2003;
    return options;
  }
};

TEST_F(PrintDataTest, SectionWritersPassTheReader) {
  AddAppointment(15, 4, 2003, 9, 5, "Dentist\r\nbring the card", 2);
  AddAppointment(15, 4, 2003, 0, 0, "All day", 255, 1);
  AddTodo("Call the bank", 14, 16, 3);
  AddTodo("Taxes", 1, 15, 1, 100);
  AddAnniversary(15, 4, "Ann's birthday");
  AddPlannerProject(10, 20, "Garden");
  struct Case {
    int section;
    int records;
    std::vector<std::string> firstRecord;
  };
  const Case cases[] = {
      {kSectionCalendar, 2, {"4/15/2003", "00:00am", "00:00am", "", "", "1", "All day"}},
      {kSectionTodo, 2, {}},
      {kSectionAnniversary, 1, {"4/15/2003", "1001", "Ann's birthday"}},
      {kSectionPlanner, 1, {}},
  };
  for (const Case& c : cases) {
    ExchangeOptions options = Range(15, 15);
    std::string path = folder_.File("print" + std::to_string(c.section) + ".prw");
    ASSERT_EQ(WriteSectionPrintData(&options, c.section, path), c.records) << c.section;
    PrintDataContents contents = Read(path, kPrintDataRead);
    EXPECT_EQ(contents.records.size(), static_cast<std::size_t>(c.records)) << c.section;
    EXPECT_EQ(contents.fieldNames.size(), static_cast<std::size_t>(contents.fieldCount));
    if (!c.firstRecord.empty()) {
      EXPECT_EQ(contents.records[0], c.firstRecord) << c.section;
    }
  }
  // The to-do file names the fixed five fields; a completed item's priority is "Finished".
  ExchangeOptions options = Range(15, 15);
  std::string todo = folder_.File("todo.prw");
  WriteSectionPrintData(&options, kSectionTodo, todo);
  PrintDataContents contents = Read(todo, kPrintDataRead);
  EXPECT_EQ(contents.fieldNames,
            (std::vector<std::string>{"Start Date", "End Date", "Completion Date", "Priority",
                                      "Description"}));
  bool finished = false;
  for (const auto& record : contents.records) finished = finished || record[3] == "Finished";
  EXPECT_TRUE(finished);
  // The planner's caption spans its whole year.
  options = Range(15, 15);
  WriteSectionPrintData(&options, kSectionPlanner, todo);
  contents = Read(todo, kPrintDataRead);
  EXPECT_EQ(contents.captionValues[1].substr(0, 10), "01/01/2003");
}

TEST_F(PrintDataTest, EmptyRangeStillGivesHeaderAndNames) {
  for (int section : {kSectionCalendar, kSectionAnniversary}) {
    ExchangeOptions options = Range(2, 2);
    std::string path = folder_.File("empty.prw");
    ASSERT_EQ(WriteSectionPrintData(&options, section, path), 0);
    PrintDataContents contents = Read(path, kPrintDataEmptyBody);
    EXPECT_EQ(contents.timeInterval, GetPrintTimeInterval());
    EXPECT_EQ(contents.captionNames, (std::vector<std::string>{"Naslov1", "Naslov2"}));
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
  PrintDataContents contents = Read(path, kPrintDataRead);
  EXPECT_EQ(contents.version, 3);
  EXPECT_EQ(contents.timeInterval, -1);
  EXPECT_EQ(contents.fieldNames.back(), "#vork#");
  ASSERT_EQ(contents.records.size(), 1u);
  EXPECT_EQ(contents.records[0][1], "Miller");
  EXPECT_EQ(contents.records[0][2], "Main St  Apt 2");
  EXPECT_EQ(contents.records[0].back(), "");
  EXPECT_EQ(contents.captionValues[0], std::string("Address Book (") + group.name + ")");
  std::string bytes = ReadWholeFile(path);
  EXPECT_NE(bytes.find("\"Address Book\" \"Address Book (" + std::string(group.name) +
                       ")\" 1600 140 1600 140 130 0 0 0 400 0 0 0 0 3 2 1 12 \"Arial\"\r\n"),
            std::string::npos);
  // No contact: the header and names alone.
  ASSERT_EQ(WriteAddressPrintData(&options, {}, path), 0);
  Read(path, kPrintDataEmptyBody);
}

template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

TEST(PrintDataChecker, BrokenFilesAreRefused) {
  const std::string header = Bytes(
      "Ver 1\r\nName \"Anniversary\"\r\nMlen 2000\r\nTemplate \"tpl.izv\"\r\nNPage\t2\r\n"
      "NFld\t3\r\nTimeInterval 3\r\n\"Naslov1\" \"Anniversary\"\r\n\"Naslov2\" \"a to b\"\r\n"
      "Date\0Icon\0Description\r\n");
  std::string sound = header + Bytes(
                                   "4/15/2003\0"
                                   "1001\0Ann\r\n");
  PrintDataContents contents;
  ASSERT_EQ(ReadPrintData(sound, &contents), kPrintDataRead) << contents.reason;
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = sound;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  const std::pair<const char*, std::string> broken[] = {
      {"version 2", replaced("Ver 1", "Ver 2")},
      {"unknown kind", replaced("\"Anniversary\"\r\nMlen", "\"Birthday\"\r\nMlen")},
      {"empty name", replaced("\"Anniversary\"\r\nMlen", "\"\"\r\nMlen")},
      {"no time interval", replaced("TimeInterval 3\r\n", "")},
      {"day-first date", replaced("4/15/2003", "15/4/2003")},
      {"letters as icon", replaced(std::string("1001", 4), "x1")},
      {"field name cut by the end", header.substr(0, header.size() - 5)},
      {"CR without LF in a name", replaced(std::string("Icon", 4), "Ic\ron")},
      {"record without its NUL", sound.substr(0, header.size() + 9)},
      {"text that starts with a line break", replaced("Ann\r\n", "\nAnn\r\n")},
  };
  for (const auto& [what, bytes] : broken)
    EXPECT_EQ(ReadPrintData(bytes, &contents), kPrintDataRejected) << what;
}
