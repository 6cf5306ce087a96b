// The address report, the text export, the print data, the key range and the web pages of one
// group.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "address/store/address_range.h"
#include "address/store/address_report.h"
#include "address/store/address_text_export.h"
#include "address/store/address_web_pages.h"
#include "address/store/tests/address_store_fixture.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"
#include "testsupport/test_folder.h"

namespace {

ReportHeader AddressReportHeader(const std::string& group, std::vector<int> columns) {
  ReportHeader header{};
  CopyFixedText(header.title, group.c_str());
  header.allRecords = kReportAllRecords;
  // Unused columns are marked explicitly, since the 0 left by zeroing the header is also the
  // number of a field.
  for (std::size_t i = 0; i < kReportMaxColumns; ++i)
    header.columnChoice[i] = i < columns.size() ? columns[i] : kReportColumnNotChosen;
  return header;
}

ReportHeader ReadHeader(const std::string& bytes) {
  ReportHeader header{};
  // The smaller of the two sizes is copied, so a short file is not read past its end and leaves
  // the rest of the header zero.
  std::memcpy(&header, bytes.data(), std::min(bytes.size(), sizeof header));
  return header;
}

ExchangeOptions ExportOptions(const std::string& group, const std::string& file,
                              std::vector<std::string> names) {
  ExchangeOptions options;
  options.section = kSectionAddressBook;
  CopyFixedText(options.group, group.c_str());
  CopyFixedText(options.file, file.c_str());
  for (std::size_t i = 0; i < names.size(); ++i) CopyFixedText(options.names[i], names[i].c_str());
  return options;
}

}  // namespace

using AddressWritersTest = AddressStoreTest;

TEST_F(AddressWritersTest, ReportOfAnEmptyGroupIsItsHeaderWithTitles) {
  SetTableState();
  ReportHeader header = AddressReportHeader(GroupName(2), {1, 13});
  std::string path = folder_.File("address2.rpt");
  // Without rows the answer is 0, but the header is still written with its titles filled in.
  EXPECT_EQ(ExportAddressFile(path.c_str(), &header), 0);
  ExpectTableAsBefore();
  std::string bytes = ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kReportHeaderBytes));
  ReportHeader stored = ReadHeader(bytes);
  EXPECT_EQ(+stored.kind, kReportAddressBook);
  EXPECT_EQ(+stored.rowCount, 0);
  EXPECT_EQ(+stored.columnCount, 2);
  EXPECT_STREQ(stored.columnTitles[0], "Name");
  EXPECT_STREQ(stored.columnTitles[1], "Work Company");
  // With no rows the width is that of the title: "Work Company" has 12 characters.
  EXPECT_EQ(+stored.columnWidths[1], 12);
  ReportHeader unknown = AddressReportHeader("Nobody", {1});
  EXPECT_EQ(ExportAddressFile(path.c_str(), &unknown), 0);
}

TEST_F(AddressWritersTest, ReportRowsAndTheRangeToAName) {
  // The TAB inside the company name would split the column, so the report must turn it into a
  // blank.
  Add({{1, "Adams"}, {13, "Acme\tInc"}});
  Add({{1, "Miller"}});
  Add({{1, "Moore"}, {13, "Zeta"}});
  ReportHeader header = AddressReportHeader(GroupName(1), {1, 13});
  header.allRecords = kReportKeyRange;
  // "Miller" sorts after "Mi" but begins with it, so it still belongs to the range; "Moore" does
  // not.
  CopyFixedText(header.toKey, "Mi");
  std::string path = folder_.File("address2.rpt");
  EXPECT_EQ(ExportAddressFile(path.c_str(), &header), 1);
  std::string bytes = ReadWholeFile(path);
  // An empty field is written as "---".
  EXPECT_EQ(bytes.substr(kReportHeaderBytes), "Adams\tAcme Inc\r\nMiller\t---\r\n");
  ReportHeader stored = ReadHeader(bytes);
  EXPECT_EQ(+stored.rowCount, 2);
  EXPECT_EQ(+stored.columnWidths[0], 7);   // "Miller" and its TAB
  EXPECT_EQ(+stored.columnWidths[1], 12);  // the title; "Acme Inc\r\n" is 10
  // From a name on: the walk starts at the first key not less than it.
  CopyFixedText(header.findText, "Mo");
  // Lifts the upper bound again, so only the starting name limits the rows.
  header.allRecords = kReportAllRecords;
  EXPECT_EQ(ExportAddressFile(path.c_str(), &header), 1);
  EXPECT_EQ(ReadWholeFile(path).substr(kReportHeaderBytes), "Moore\tZeta\r\n");
}

// A row or the header that comes up short makes the report answer the writers' failure code.
TEST_F(AddressWritersTest, AShortReportWriteAnswersTheFailureCode) {
  Add({{1, "Adams"}});
  Add({{1, "Miller"}});
  std::string path = folder_.File("address2.rpt");
  // Each round makes a later file write come up short. The loop ends at the first round in which
  // the fault did not fire, so every write of the report has been tried by then.
  for (int nth = 1;; ++nth) {
    // Built anew in each round, so nothing a failed export may have put into it reaches the next
    // one.
    ReportHeader header = AddressReportHeader(GroupName(1), {1, 13});
    ArmFileFault(nth, FaultMode::ShortWrite);
    int result = ExportAddressFile(path.c_str(), &header);
    bool fired = FileFaultFired();
    DisarmFileFault();
    if (!fired) {
      EXPECT_EQ(result, kReportWritten);
      EXPECT_GT(nth, 2);  // two rows and the header
      break;
    }
    EXPECT_EQ(result, kReportFailed) << "write " << nth;
  }
}

TEST_F(AddressWritersTest, ExportWritesChosenFieldsThenTheNote) {
  // Holds the two awkward cases for a quoted file: quotes inside a value and a line break inside a
  // value.
  AddressRecord adams = Add({{1, "Adams \"Al\""}, {2, "Oak Rd\r\n2nd floor"}});
  Add({{1, "Baker"}});
  AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(adams.stamp.recordIdLow),
                  adams.stamp.recordIdHigh, "Line one\r\nLine \"two\"");
  SetTableState();
  std::string path = folder_.File("out.csv");
  ExchangeOptions options = ExportOptions(GroupName(1), path, {"(G) Name", "Notes"});
  EXPECT_EQ(WriteAddressPrintFile(options), 2);
  ExpectTableAsBefore();
  // Inner quotes are doubled, so the name ends in three: two for its own and one closing. A CR LF
  // inside a value becomes a blank and a line feed, so a CR LF pair appears only at the end of a
  // row.
  EXPECT_EQ(ReadWholeFile(path),
            "\"Name\",\"Notes\"\r\n"
            "\"Adams \"\"Al\"\"\",\"Line one \nLine \"\"two\"\"\"\r\n"
            "\"Baker\",\"\"\r\n");  // no note: an empty field, as many as the header
  // The street is asked for first, yet the name is written first: columns follow the order of the
  // fields, not that of the request.
  options = ExportOptions(GroupName(1), path, {"(H) Street Address", "(G) Name"});
  // Leaves out the row of titles.
  options.headerFlag = 0;
  EXPECT_EQ(WriteAddressPrintFile(options), 2);
  EXPECT_EQ(ReadWholeFile(path),
            "\"Adams \"\"Al\"\"\",\"Oak Rd \n2nd floor\"\r\n\"Baker\",\"\"\r\n");
  EXPECT_EQ(WriteAddressPrintFile(ExportOptions("Nobody", path, {"(G) Name"})), 0);
}

// The export reads the contacts in file order and writes them in Name order: only the chosen
// group's, each with its own note, across more contacts than one read takes.
TEST_F(AddressWritersTest, ExportWritesTheGroupInNameOrderWithEachContactsNote) {
  // The map sorts by name, and the numbers are padded to three digits, so going through it gives
  // the Name order the export must produce.
  std::map<std::string, std::string> expected;  // group 1's rows by name
  for (int i = 0; i < 300; ++i) {
    char name[32];
    // 7 and 300 share no factor, so each number from 0 to 299 comes up once but out of order: 0,
    // 7, 14 and so on, with 1 only at i = 43. File order and Name order therefore differ.
    std::snprintf(name, sizeof name, "Contact %03d", (i * 7) % 300);
    // Every third contact goes to group 2, which leaves 200 of the 300 for the export.
    const int group = i % 3 == 0 ? 2 : 1;
    AddressRecord record = AddNamed(name, group);
    // The note repeats its owner's name, so a note that ends up on the wrong row changes the text.
    // Half of the contacts have none.
    const std::string note = i % 2 == 0 ? "note of " + std::string(name) : "";
    if (!note.empty())
      AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(record.stamp.recordIdLow),
                      record.stamp.recordIdHigh, note.c_str());
    if (group == 1) expected[name] = "\"" + std::string(name) + "\",\"" + note + "\"\r\n";
  }
  SetTableState();
  std::string path = folder_.File("group.csv");
  ExchangeOptions options = ExportOptions(GroupName(1), path, {"(G) Name", "Notes"});
  options.headerFlag = 0;
  EXPECT_EQ(WriteAddressPrintFile(options), static_cast<int>(expected.size()));
  ExpectTableAsBefore();
  std::string rows;
  for (const auto& [name, row] : expected) rows += row;
  EXPECT_EQ(ReadWholeFile(path), rows);
}

TEST_F(AddressWritersTest, PrintDataEndsEveryRowWithThePicture) {
  std::string picture = folder_.File("face.bmp");
  // The file has to exist, because only the path of a picture that is there is expected in the
  // print data.
  WriteWholeFile(picture, "BM");
  AddressRecord withPicture{};
  CopyFixedText(withPicture.fields[1], "Adams");
  CopyFixedText(withPicture.fields[2], "Oak\r\nRd");
  // The middle entry keeps no record and must be passed over, so three entries give two rows.
  std::vector<PrintRecordEntry> entries(3);
  entries[0].record = std::make_unique<AddressRecord>(withPicture);
  CopyFixedText(entries[0].record->picture, picture.c_str());
  entries[2].record = std::make_unique<AddressRecord>(withPicture);
  CopyFixedText(entries[2].record->fields[1], "Baker");
  // This file is not created, so Baker's row must end without a path.
  CopyFixedText(entries[2].record->picture, folder_.File("gone.bmp").c_str());
  ExchangeOptions options = ExportOptions("", folder_.File("print.prw"), {});
  // Values are set apart by zero bytes and not quoted.
  options.delimiter = '\0';
  options.qualifier = kNoQualifier;
  std::vector<std::string> namesSeen;
  int written = -1;
  EXPECT_EQ(WriteSelectedAddressPrintFile(
                &options, entries, GroupName(1),
                [&](FileHandle file, const ExchangeOptions& seen) {
                  // The writer fills in the column names before it calls back, as the options went
                  // in without any. The list ends at the first empty name.
                  for (int i = 0; seen.names[i][0] != '\0'; ++i) namesSeen.push_back(seen.names[i]);
                  return WriteFileBytes(file, "HEAD\r\n", 6) == 6 ? 1 : -1;
                },
                &written),
            0);
  EXPECT_EQ(PrintModeFlag, 0);
  EXPECT_EQ(written, 2);
  // 30 fields and the picture column, which comes last.
  ASSERT_EQ(namesSeen.size(), 31u);
  EXPECT_EQ(namesSeen[1], "Name");
  EXPECT_EQ(namesSeen[2], "Home Street Address");
  EXPECT_EQ(namesSeen.back(), "#vork#");
  std::string text = ReadWholeFile(options.file);
  // Fields 3 to 29 are empty and each is followed by its delimiter, which makes 27 zero bytes.
  std::string blanks(27, '\0');
  EXPECT_EQ(text.substr(0, 6), "HEAD\r\n");
  // The length 15 must be given, since the text begins with a zero byte and would otherwise count
  // as empty: 1 + 5 + 1 + 7 + 1. CR and LF each become a blank here, hence the two in "Oak  Rd".
  EXPECT_NE(text.find(std::string("\0Adams\0Oak  Rd\0", 15) + blanks + picture + "\r\n"),
            std::string::npos);
  EXPECT_NE(text.find(std::string("\0Baker\0Oak  Rd\0", 15) + blanks + "\r\n"), std::string::npos);
  // An unknown group writes nothing and leaves the print mode off.
  EXPECT_EQ(WriteSelectedAddressPrintFile(&options, entries, "Nobody",
                                          [](FileHandle, const ExchangeOptions&) { return 1; }),
            0);
  // The flag must be off after a refused call just as after a finished one.
  EXPECT_EQ(PrintModeFlag, 0);
}

TEST_F(AddressWritersTest, RangeCollectsUpToTheLastKeyAndAtMost10000) {
  // Stored out of order, so the order of the result can only come from the index.
  for (const char* name : {"Adams", "Miller", "Moore", "Baker"}) AddNamed(name);
  SetTableState();
  std::vector<PrintRecordEntry> entries;
  // The walk starts at Baker, the first name not less than "B", and includes Miller, which equals
  // the last key; Moore lies beyond it.
  EXPECT_EQ(CollectAddressRange(GroupName(1), kAddressNameIndex, "B", "Miller", &entries), 0);
  ExpectTableAsBefore();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(+entries[0].marker, -1);
  EXPECT_EQ(FieldOf(*entries[0].record, 1), "Baker");
  EXPECT_EQ(FieldOf(*entries[1].record, 1), "Miller");
  EXPECT_EQ(+entries[1].recordNumber, entries[1].record->recordNumber);
  entries.clear();
  // There is no index 99, so nothing is collected.
  CollectAddressRange(GroupName(1), 99, "", "", &entries);
  EXPECT_TRUE(entries.empty());
  {
    AddressListReloadBatch batch;
    // SetSafeFlush hands back the former setting, which is put back after the loop so that later
    // work does not run with the changed one.
    int flush = SetSafeFlush(0);
    // Ten contacts more than the limit of 10000, so the range has to stop before the group ends.
    for (int i = 0; i < 10010; ++i) {
      AddressRecord record{};
      std::snprintf(record.fields[1], kAddressFieldSize, "Z%05d", i);
      ASSERT_EQ(InsertAddressIntoGroup(&record, 4), 1);
    }
    SetSafeFlush(flush);
  }
  // Empty keys leave the range open at both ends, so only the limit can stop it.
  CollectAddressRange(GroupName(4), kAddressNameIndex, "", "", &entries);
  EXPECT_EQ(entries.size(), static_cast<std::size_t>(kAddressRangeLimit));
}

namespace {

// Records the pages as text; the pages whose numbers are in failing cannot be made.
class RecordingSink : public AddressPageSink {
 public:
  int CreateAddressPage(const ExchangeOptions&, int n) override {
    ++attempts_;
    // The call is counted before the comparison, so the default 0 matches no call. A failure goes
    // by the number of the call, not by the page number.
    if (failAttempt_ == attempts_) return -1;
    // A page made again starts empty, so the repeated last page replaces its first text instead of
    // adding to it.
    pages_[n].clear();
    return n;
  }
  void WriteAddressHeader(int page, const ExchangeOptions&, int n, bool last,
                          const AddressLetterIndex& letters) override {
    // Puts the whole header into one line: number, "last" if set, then each present letter with
    // its page, as in "page 2 last [A0B1]".
    pages_[page] += "page " + std::to_string(n) + (last ? " last" : "") + " [";
    for (const AddressLetterEntry& entry : letters.entries)
      if (entry.present) pages_[page] += std::string(1, entry.letter) + std::to_string(entry.page);
    pages_[page] += "]";
  }
  void WriteAddressEntry(int page, const AddressRecord& record, const AddressGroup&) override {
    pages_[page] += " " + FieldOf(record, 1);
  }
  void WriteFooter(int) override {}
  void ClosePage(int) override {}

  std::map<int, std::string> pages_;
  int attempts_ = 0;
  int failAttempt_ = 0;
};

ExchangeOptions WebOptions(const std::string& group) {
  ExchangeOptions options;
  // The web pages take the group's name from the second half of the group text, which begins at
  // byte 100.
  CopyFixedText(options.group + 100, 100, group.c_str());
  return options;
}

}  // namespace

TEST_F(AddressWritersTest, WebPagesWithTheLetterIndex) {
  for (const char* name : {"Brown", "Adams", "Baker"}) AddNamed(name);
  SetTableState();
  AddressLetterIndex letters;
  EXPECT_EQ(BuildAddressLetterIndex(WebOptions(GroupName(1)), &letters), 3);
  // The plus makes a copy of the value. The entry is packed, and the check takes its arguments by
  // reference, which cannot be bound to a packed member.
  EXPECT_EQ(+letters.entries[0].present, 1);
  // Baker is page 1 and Brown page 2; the letter keeps the earlier one.
  EXPECT_EQ(+letters.entries[1].page, 1);
  EXPECT_EQ(+letters.entries[26].letter, '[');
  EXPECT_EQ(+letters.entries[2].page, -1);
  RecordingSink sink;
  // The answer is the number of the last page, so three contacts give 2.
  EXPECT_EQ(PublishAddressPages(WebOptions(GroupName(1)), sink), 2);
  ExpectTableAsBefore();
  EXPECT_EQ(+sink.attempts_, 4);  // the last page twice
  EXPECT_EQ(sink.pages_[0], "page 0 [A0B1] Adams");
  EXPECT_EQ(sink.pages_[2], "page 2 last [A0B1] Brown");
  // Group 2 has no contacts and answers -1, just like a name that is not in use.
  EXPECT_EQ(PublishAddressPages(WebOptions(GroupName(2)), sink), -1);
  EXPECT_EQ(PublishAddressPages(WebOptions("Nobody"), sink), -1);
}

TEST_F(AddressWritersTest, AFailedPageShiftsTheLetterLinks) {
  for (const char* name : {"Adams", "Avery", "Baker", "Cole"}) AddNamed(name);
  RecordingSink sink;
  // Adams gets page 0, Avery fails, and Baker and Cole get 1 and 2, while the first index had
  // counted 2 and 3 for them. The second pass leaves Avery out of the index as well, so the links
  // become A0, B1 and C2.
  sink.failAttempt_ = 2;  // Avery's page
  EXPECT_EQ(PublishAddressPages(WebOptions(GroupName(1)), sink), 2);
  EXPECT_EQ(sink.pages_[1], "page 1 [A0B1C2] Baker");
  EXPECT_EQ(sink.pages_[2], "page 2 last [A0B1C2] Cole");
  // Four contacts would have reached page 3, but with one left out that number is not asked for.
  EXPECT_EQ(sink.pages_.count(3), 0u);
}
