/*
 * Checks the option file: an optional header followed by slots of equal size, each a flag byte and
 * a NUL-padded text. The tests add, delete and list records through the class, then compare the
 * raw bytes, which they can read only after closing because the file is held without sharing. The
 * last group makes opening fail and checks the fatal message and that existing contents survive.
 */
#include "store/engine/option_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "testsupport/test_folder.h"

namespace {

// Lists the records in slot order, leaving out free slots. The buffer starts full of 'x', so a
// record returned without its closing NUL would show as trailing x's.
std::vector<std::string> ListRecords(OptionFile& file, std::int32_t recordSize) {
  std::vector<std::string> texts;
  std::string buffer(static_cast<size_t>(recordSize), 'x');
  for (int more = file.FirstRecord(buffer.data()); more == 1; more = file.NextRecord(buffer.data()))
    texts.push_back(buffer.c_str());
  return texts;
}

using Texts = std::vector<std::string>;

TEST(OptionFile, NewFileIsCreatedEmptyWithStatus100) {
  TestFolder folder;
  OptionFile file;
  EXPECT_EQ(file.Open(folder.File("task2.op"), kTaskOptionFile), kOptionFileCreated);
  char buffer[200];
  EXPECT_EQ(file.FirstRecord(buffer), -1);
  // With no slot in the file a delete returns -1, whereas an unknown text in a file that has slots
  // returns 1.
  EXPECT_EQ(file.DeleteRecord("anything"), -1) << "no slot at all";
  const std::uint8_t header[3] = {3, 11, 12};
  EXPECT_EQ(file.WriteHeader(header), 1);
  file.Close();
  EXPECT_EQ(ReadWholeFile(folder.File("task2.op")), std::string("\x03\x0b\x0c", 3));

  EXPECT_EQ(file.Open(folder.File("task2.op"), kTaskOptionFile), 0) << "it exists now";
  std::uint8_t read[3] = {};
  EXPECT_EQ(file.ReadHeader(read), 1);
  EXPECT_EQ(read[2], 12);
}

TEST(OptionFile, DeletedSlotIsReusedInPlace) {
  TestFolder folder;
  const std::string path = folder.File("toremin2.op");
  {
    // The inner scope closes the file through its destructor, which the raw read below needs.
    OptionFile file;
    file.Open(path, kCalendarOptionFile);
    const std::uint8_t header[4] = {8, 1, 6, 2};
    file.WriteHeader(header);
    EXPECT_EQ(file.AddRecord("Follow up"), 1);
    EXPECT_EQ(file.AddRecord("Thank you"), 1);
    EXPECT_EQ(file.AddRecord("Vacation"), 1);
    EXPECT_EQ(file.DeleteRecord("Thank you"), 1);
    EXPECT_EQ(ListRecords(file, 200), (Texts{"Follow up", "Vacation"}));
    EXPECT_EQ(file.AddRecord("Send quote"), 1);
  }
  std::string bytes = ReadWholeFile(path);
  // The header takes 4 bytes and each slot 201, a flag and 200 of text. The second slot starts at
  // 205, and its flag with "Send quote" fills 11 bytes.
  ASSERT_EQ(bytes.size(), 4u + 3 * 201) << "the add filled the freed slot; the file did not grow";
  EXPECT_EQ(bytes.substr(4 + 201, 11), std::string("\x01Send quote", 11));
  EXPECT_EQ(bytes[4 + 201 + 11], '\0') << "records are NUL-padded";

  OptionFile file;
  file.Open(path, kCalendarOptionFile);
  EXPECT_EQ(ListRecords(file, 200), (Texts{"Follow up", "Send quote", "Vacation"}));
  EXPECT_EQ(file.DeleteRecord("Not stored"), 1);
  EXPECT_EQ(ReadWholeFile(path), "") << "held without sharing";
  file.Close();
  EXPECT_EQ(ReadWholeFile(path), bytes) << "deleting an unknown text changes nothing";
}

TEST(OptionFile, DeleteMatchesOnlyTheFirstRecordInUse) {
  TestFolder folder;
  OptionFile file;
  file.Open(folder.File("adress1.op"), kAddressFieldNameFile);
  file.AddRecord("Pager");
  file.AddRecord("Fax");
  file.AddRecord("Pager");
  EXPECT_EQ(file.DeleteRecord("Pager"), 1);
  EXPECT_EQ(file.DeleteRecord("Pag"), 1) << "a prefix is not a match";
  // The first delete freed slot 0 and left the equal text in slot 2. Once that is deleted too,
  // "Postcode" goes into slot 0 and so is listed before "Fax".
  EXPECT_EQ(ListRecords(file, 20), (Texts{"Fax", "Pager"}));
  EXPECT_EQ(file.DeleteRecord("Pager"), 1);
  EXPECT_EQ(file.AddRecord("Postcode"), 1);
  EXPECT_EQ(ListRecords(file, 20), (Texts{"Postcode", "Fax"})) << "the first free slot is taken";
}

TEST(OptionFile, HeaderlessFileAndOverlongTexts) {
  TestFolder folder;
  const std::string path = folder.File("adress1.op");
  OptionFile file;
  file.Open(path, kAddressFieldNameFile);
  const std::string longName = "Account Number of the second bank";
  EXPECT_EQ(file.AddRecord(longName.c_str()), 1);
  file.Close();
  std::string bytes = ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), 21u) << "a header of size 0 puts the first slot at offset 0";
  EXPECT_EQ(bytes[0], '\x01');
  // A 20-byte record keeps 19 characters and a NUL, here "Account Number of t".
  EXPECT_EQ(bytes.substr(1, 20), longName.substr(0, 19) + '\0');

  file.Open(path, kAddressFieldNameFile);
  EXPECT_EQ(ListRecords(file, 20), (Texts{longName.substr(0, 19)}));
  // The full text has to match its shortened copy, or a long name could never be deleted by the
  // text that added it.
  EXPECT_EQ(file.DeleteRecord(longName.c_str()), 1);
  EXPECT_EQ(ListRecords(file, 20), Texts{}) << "the same text deletes what it added";
}

TEST(OptionFile, AnyFlagButFreeCountsAsInUse) {
  TestFolder folder;
  const std::string path = folder.File("adress1.op");
  // Three full slots of 21 bytes with the flags 2, 0xFF and 1, then 8 bytes of a fourth. 0xFF
  // marks a free slot.
  std::string slots = std::string("\x02") + "Two" + std::string(17, '\0') +   //
                      std::string("\xFF") + "Gone" + std::string(16, '\0') +  //
                      std::string("\x01") + "One" + std::string(17, '\0') + "\x01partial";
  ASSERT_TRUE(WriteWholeFile(path, slots));
  OptionFile file;
  file.Open(path, kAddressFieldNameFile);
  EXPECT_EQ(ListRecords(file, 20), (Texts{"Two", "One"})) << "a cut-off last slot is not read";
  // Returns 1 as for an unknown text: the slot with flag 2 is listed but not matched.
  EXPECT_EQ(file.DeleteRecord("Two"), 1);
  EXPECT_EQ(ListRecords(file, 20), (Texts{"Two", "One"})) << "only flag 1 is deleted";
}

TEST(OptionFile, CallsOnAClosedFileFail) {
  OptionFile file;
  char buffer[200];
  EXPECT_EQ(file.ReadHeader(buffer), -1);
  EXPECT_EQ(file.WriteHeader(buffer), -1);
  EXPECT_EQ(file.AddRecord("x"), -1);
  EXPECT_EQ(file.DeleteRecord("x"), -1);
  EXPECT_EQ(file.FirstRecord(buffer), -1);
  EXPECT_EQ(file.NextRecord(buffer), -1);
}

class OptionFileFatalTest : public ::testing::Test {
 protected:
  // Disarms a fault that was never reached, so it cannot hit a later test.
  void TearDown() override { DisarmFileFault(); }

  // Returns the fatal message, or a fixed text when opening succeeds. The file object lives inside
  // the try block, so it is gone before the caller reads the file.
  std::string OpenAndCatch(const std::string& path) {
    try {
      OptionFile file;
      file.Open(path, kTaskOptionFile);
    } catch (const FatalExit& exit) {
      return exit.text;
    }
    return "no fatal error";
  }

  TestFolder folder_;
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(OptionFileFatalTest, CannotCreateOrReopen) {
  // The folder does not exist, so creating the file fails with No.10; No.11 belongs to the reopen
  // after a successful creation.
  EXPECT_EQ(OpenAndCatch(folder_.File("missing/task2.op")), "Error in creating a database. No.10");

  // Open fails, the probe finds nothing, create and close succeed, the reopen fails.
  ArmFileFault(5, FaultMode::FailOperation);
  EXPECT_EQ(OpenAndCatch(folder_.File("task2.op")), "Error in creating a database. No.11");
}

TEST_F(OptionFileFatalTest, ExistingFileThatCannotBeOpenedIsNotTruncated) {
  const std::string path = folder_.File("task2.op");
  ASSERT_TRUE(WriteWholeFile(path, "\x03\x0b\x0c\x01Keep me"));
  // Only the first open fails. Taking that for a missing file would lead to creating it anew and
  // losing the header and record.
  ArmFileFault(1, FaultMode::FailOperation);
  EXPECT_EQ(OpenAndCatch(path), "Error in creating a database. No.10");
  EXPECT_EQ(ReadWholeFile(path), "\x03\x0b\x0c\x01Keep me");
}

}  // namespace
