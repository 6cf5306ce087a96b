/*
 * Checks how the reader cuts a dump file into records, and a record into its kind and fields. A
 * DumpReader must be opened before Next, which gives one record and its offset per call until it
 * returns a negative value; SkippedRecords is read after that. GetDumpRecordKind and
 * SplitDumpRecord work on a single record and need no reader.
 */
#include "tools/maintenance/dump_reader.h"

#include <gtest/gtest.h>

#include "testsupport/test_folder.h"
#include "tools/maintenance/tests/database_builder.h"

namespace {

std::string Record(const std::string& body) {
  return body + "\r";
}

// A record of exactly length bytes: "C" and one text field.
std::string RecordOfLength(std::size_t length) {
  // head is 5 bytes and the ending 2, so a length of 51000 gives 50993 x's. Below 7 the unsigned
  // subtraction would wrap round to a huge count.
  std::string head = "\"C\",\"";
  return head + std::string(length - head.size() - 2, 'x') + "\"\r";
}

}  // namespace

TEST(DumpReader, ReadsRecordsAcrossBlocksAndSkipsWhatCannotBeRead) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> records;
    int skipped;
  };
  std::string a = Record("\"T\",\"1\""), b = Record("\"G\",\"01-02-1996\",\"1001\",\"x\"");
  // The two sides of the length limit: 51000 bytes are still read, 51001 are skipped.
  std::string huge = RecordOfLength(51001), largest = RecordOfLength(51000);
  // The second record's closing quote is the last byte of the first 64 KiB block read.
  std::string first = RecordOfLength(40000), atEdge = RecordOfLength(65537 - 40000);
  // A record ends at a quote followed by a CR. A CR behind another CR ends nothing and opens the
  // next record. Skipping stops at the long record's own end, so b is still found.
  for (const Case& c : std::vector<Case>{
           {"empty", "", {}, 0},
           {"two records", a + b, {a, b}, 0},
           {"largest record", a + largest + b, {a, largest, b}, 0},
           {"too long, then more", a + huge + b, {a, b}, 1},
           {"no end", a + "\"C\",\"open", {a}, 1},
           {"lone CR after a record", a + "\r" + b, {a, "\r" + b}, 0},
           {"quote at a block edge", first + atEdge + a, {first, atEdge, a}, 0},
       }) {
    TestFolder folder;
    std::string path = folder.File("export.cal");
    ASSERT_TRUE(WriteWholeFile(path, c.file));
    DumpReader reader;
    ASSERT_EQ(reader.Open(path), 1);
    std::vector<std::string> got;
    std::string record;
    // Starting at -1 lets the first offset, 0, pass; after that the offsets must rise.
    std::int64_t previous = -1;
    for (std::int64_t offset; (offset = reader.Next(&record)) >= 0;) {
      EXPECT_GT(offset, previous) << c.name;
      previous = offset;
      got.push_back(record);
    }
    EXPECT_EQ(got, c.records) << c.name;
    EXPECT_EQ(reader.SkippedRecords(), c.skipped) << c.name;
  }
}

TEST(DumpReader, AMissingFileCannotBeOpened) {
  TestFolder folder;
  DumpReader reader;
  EXPECT_EQ(reader.Open(folder.File("export.cal")), -1);
}

TEST(DumpReader, KindsAndFieldCounts) {
  auto withFields = [](const char* letter, int count) {
    std::string record = std::string("\"") + letter + "\"";
    // Starts at 1 because the kind letter counts as a field: a count of 3 gives the letter, 1 and
    // 2.
    for (int i = 1; i < count; ++i) record += ",\"" + std::to_string(i) + "\"";
    return record + "\r";
  };
  struct Case {
    std::string record;
    int code;
  };
  // Letter and field count must both fit. "T" takes 6 to 17 fields, so 5 and 18 are refused.
  for (const Case& c : std::vector<Case>{
           {withFields("C", 29), kDumpAppointment},
           {withFields("C", 30), -1},
           {withFields("T", 6), kDumpTodo},
           {withFields("T", 17), kDumpTodo},
           {withFields("T", 5), -1},
           {withFields("T", 18), -1},
           {withFields("P", 8), kDumpPlannerProject},
           {withFields("G", 4), kDumpAnniversary},
           {withFields("G", 5), -1},
           {withFields("n", 21), kDumpNoteFolders},
           {withFields("N", 15), kDumpNote},
           {withFields("L", 4), kDumpLinkProject},
           {withFields("D", 3), -1},
           {withFields("E", 3), kDumpLinkItem},
           {withFields("E", 6), -1},
           {withFields("A", 60), kDumpAddress},
           {withFields("a", 2), kDumpAddressGroup},
           {withFields("CC", 4), -1},
           {withFields("X", 4), -1},
           {withFields("c", 4), -1},
           {"\r", -1},
           {"garbage\"\r", -1},
       }) {
    std::string record = c.record;
    EXPECT_EQ(GetDumpRecordKind(&record), c.code) << c.record;
  }
}

TEST(DumpReader, FieldsAreFoundAsTheWriterSeparatesThem) {
  struct Case {
    std::string record;
    std::vector<std::string> fields;
  };
  // A quote with no separator behind it stays in the text, and two LFs become CR LF. A field that
  // is never closed is dropped, but those before it are kept.
  for (const Case& c : std::vector<Case>{
           {"\"C\",\"a\",\"\"\r", {"C", "a", ""}},
           {"\"C\",\"a,b\",\"c\"\r", {"C", "a,b", "c"}},
           {"\"C\",\"x\"y\",\"z\"\r", {"C", "x\"y", "z"}},
           {"\"C\",\"line\n\nnext\"\r", {"C", "line\r\nnext"}},
           {"\"C\",\"\n\n\n\n\"\r", {"C", "\r\n\n\n"}},  // the scan resumes past the pair
           {"\"C\",\"unclosed\r", {"C"}},
           {"no quotes at all\r", {}},
       }) {
    std::string record = c.record;
    std::vector<std::string> got;
    for (std::string_view field : SplitDumpRecord(&record)) got.emplace_back(field);
    EXPECT_EQ(got, c.fields) << c.record;
  }
}
