// The merge data file in its three modes and the e-mail fields' substitution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "exchange/mail_merge_run.h"
#include "exchange/merge_data.h"
#include "exchange/print_data.h"
#include "exchange/tests/exchange_fixture.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"

// Each test writes the merge data file and reads it back as lines, with the program folder pointed
// at the test's own folder. That setting outlives the fixture, so TearDown sets it again. The base
// class is set up first and torn down last, so its folder_ is there for both.
class MergeDataTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    SetProgramFolder(folder_.path());
    settings_.recordsChoice = kMergeAllRecords;
    // The two blanks test the split of the name: the last name must come out as "Hill", without a
    // blank before it.
    std::strcpy(settings_.sender.name, "Mary  Hill");
    std::strcpy(settings_.sender.company, "Meadow, Ltd");
    ASSERT_TRUE(FindAddressGroupByName("", &group_));
  }
  void TearDown() override {
    SetProgramFolder("");
    ExchangeTest::TearDown();
  }
  // Text after the last CR LF is left out, so a line counts only once it is ended. Quotes are not
  // looked at: a break inside a quoted value also starts a new line.
  std::vector<std::string> Lines() {
    std::string text = ReadWholeFile(GetMergeDataFilePath());
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    return lines;
  }
  AddressRecord Contact(const char* title, const char* name, const char* street) {
    AddressRecord record{};
    std::strcpy(record.fields[0], title);
    std::strcpy(record.fields[1], name);
    std::strcpy(record.fields[2], street);
    return record;
  }
  MailMergeSettings settings_;
  std::string path_;
  AddressGroup group_;
};

// Without a record, false gives the names and one empty record, and true gives the names alone,
// replacing what was there. 31 values need 30 separators.
TEST_F(MergeDataTest, TheEmptyRecordHasACommaBetweenEveryTwoNames) {
  ASSERT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, nullptr, false), 1);
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("Title,First_Name,Last_Name,Home_Street_Address,", 0), 0u);
  EXPECT_EQ(lines[1], std::string(30, ',')) << "31 names";
  ASSERT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, nullptr, true), 1);
  EXPECT_EQ(Lines().size(), 1u) << "header mode starts anew";
}

TEST_F(MergeDataTest, WordValuesAreQuotedAndWordPerfectValuesLoseBreaksAndCommas) {
  AddressRecord ann = Contact("", "Ann \"Nan\" Baker", "1 Mill Lane\r\nLeeds, North");
  AddressRecord bob = Contact("Dr.", "Bob", "");
  ASSERT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, nullptr, true), 1);
  ASSERT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, &ann, false), 1);
  ASSERT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, &bob, false), 1);
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u) << "the street's line break is inside quotes";
  // The name splits at its first blank, and a quote inside a value is doubled: "Nan" Baker becomes
  // """Nan"" Baker".
  EXPECT_EQ(lines[1].rfind("\"\",\"Ann\",\"\"\"Nan\"\" Baker\",\"1 Mill Lane", 0), 0u) << lines[1];
  EXPECT_NE(lines[3].find("\"Mary\",\"Hill\",\"Meadow, Ltd\""), std::string::npos) << lines[3];

  settings_.textProcessor = kProcessorWordPerfect;
  ASSERT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, nullptr, true), 1);
  ASSERT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, &ann, false), 1);
  lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // CR, LF and comma each become one blank, which is why two blanks follow both Lane and Leeds.
  EXPECT_EQ(lines[1].rfind(",Ann,\"Nan\" Baker,1 Mill Lane  Leeds  North,", 0), 0u) << lines[1];
  // The comma in the sender's "Meadow, Ltd" has to be gone too, or the values after it would shift
  // by a column.
  EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), ','), 30);

  DeleteFileByName(GetMergeDataFilePath());
  EXPECT_EQ(WriteMergeDataFile(&path_, settings_, nullptr, &ann, false), 0)
      << "a record needs the file";
}

// The contact's last name is itself <<Last_Name>>, so scanning inserted text again would never
// come to an end. An unknown name such as <<Nothing>> stays in place with its brackets.
TEST_F(MergeDataTest, FieldsAreReplacedOnceAndInsertedValuesStayAsTheyAre) {
  AddressRecord ann = Contact("Ms.", "Ann <<Last_Name>>", "1 Mill Lane");
  std::strcpy(ann.fields[29], "0117 496 0000");
  std::vector<std::string> names = BuildMergeFieldNames(group_.name, true);
  MergeClock clock{"4/15/2003", "09:30 am"};
  std::string text = SubstituteMergeFields(
      "<<Title>> <<First_Name>> <<Last_Name>>, <<Home_Street_Address>>; <<Home Phone 2>>; "
      "<<DATE>> <<TIME>>; <<Nothing>>; <<MY_Last_Name>> of <<MY_Company>>",
      ann, settings_.sender, names, clock);
  EXPECT_EQ(text,
            "Ms. Ann <<Last_Name>>, 1 Mill Lane; 0117 496 0000; 4/15/2003 09:30 am; <<Nothing>>; "
            "Hill of Meadow, Ltd");
  EXPECT_EQ(GetMergeFieldValue("Home_City", ann, settings_.sender, names, clock), "");
  // The result may pass 32000 characters: 31999 and 79 give 32078, and none is cut off.
  std::string big(31999, 'x');
  big += "<<Home_Street_Address>>";
  std::strcpy(ann.fields[2], std::string(79, 's').c_str());
  EXPECT_EQ(SubstituteMergeFields(big, ann, settings_.sender, names, clock).size(), 31999u + 79u);
}
