// The address book's export of one group, its column names, and its web pages with the letter
// bar.
#include <gtest/gtest.h>

#include <string>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/store/address_text_export.h"
#include "address/store/address_walk.h"
#include "exchange/column_map.h"
#include "exchange/export_run.h"
#include "exchange/print_data.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/text_import.h"
#include "exchange/web_publish.h"
#include "platform/file_io.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/export_fields.h"
#include "store/sections/import_texts.h"

// The address book row's export writer.
static int AddressWriter(ExchangeOptions* options) {
  return WriteAddressPrintFile(*options);
}

// Each test gets a group_ filled in by SetUp, which the helpers and the tests then use as the
// place to store contacts and as the group named in the options.
class AddressExchangeTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a group_
    // that was never filled.
    ASSERT_TRUE(FindAddressGroupByName("", &group_));
  }
  // Stores a contact with only name and street; the other fields stay zeroed. A failed ASSERT here
  // leaves just this helper, so the calling test carries on with the contact missing.
  void AddContact(const char* name, const char* street) {
    AddressRecord record{};
    // Records number their group as id + 1, so group id 0 is stored as 1; the insert call takes
    // the same number.
    record.group = static_cast<std::uint8_t>(group_.id + 1);
    std::snprintf(record.fields[1], kAddressFieldSize, "%s", name);
    std::snprintf(record.fields[2], kAddressFieldSize, "%s", street);
    ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(group_.id + 1)), 1);
  }
  // Slot numbers run parallel to AddressRecord::fields: Label(1) heads the column filled from
  // fields[1], Label(2) the one from fields[2].
  std::string Label(int slot) { return std::string(group_.slots[slot].name); }
  AddressGroup group_;
};

// Miller is stored first and Adams second, so the expected order can only come from sorting, not
// from the order of insertion.
TEST_F(AddressExchangeTest, ExportsTheGroupInNameOrder) {
  AddContact("Miller", "Main St\r\n2nd floor");
  AddContact("Adams, \"Al\"", "Oak Rd");
  ExchangeOptions options = Options(kSectionAddressBook, {});
  std::snprintf(options.group, sizeof options.group, "%s", group_.name);
  // The street is asked for before the name, yet the expected file has the name first: the columns
  // do not follow the order of options.names.
  std::snprintf(options.names[0], kExchangeNameSize, "%s", Label(2).c_str());
  std::snprintf(options.names[1], kExchangeNameSize, "%s", Label(1).c_str());
  // Both settings belong to the shared address base and are read before the export, so the checks
  // after it show that the export leaves them as it found them.
  std::uint8_t filter = TheAddressBase().groupFilter, sort = TheAddressBase().sortIndex;
  EXPECT_EQ(ExportSection(&options, kExportMonthFirst, AddressWriter), 2);
  EXPECT_EQ(TheAddressBase().groupFilter, filter);
  EXPECT_EQ(TheAddressBase().sortIndex, sort);
  // The heading line is not part of the returned count of 2. Inside a field, "Al" in quotes
  // becomes ""Al"", and the CR LF in Miller's street becomes a blank and LF, so CR LF occurs only
  // at the end of a record.
  EXPECT_EQ(ReadWholeFile(options.file),
            "\"" + MapLegacyAddressLabel(Label(1)) + "\",\"" + MapLegacyAddressLabel(Label(2)) +
                "\"\r\n\"Adams, \"\"Al\"\"\",\"Oak Rd\"\r\n\"Miller\",\"Main St \n2nd floor\"\r\n");
  EXPECT_EQ(MapLegacyAddressLabel("(H) Street Address"), "Home Street");
  EXPECT_EQ(MapLegacyAddressLabel("(W) Zip/Postal Code"), "Business Zip/Postal");
  // A label without a shorter form comes back unchanged.
  EXPECT_EQ(MapLegacyAddressLabel("Birthday"), "Birthday");
}

TEST_F(AddressExchangeTest, WebPagesWithLetterBar) {
  AddContact("Adams", "");
  AddContact("Baker", "");
  AddContact("Brown", "");
  ExchangeOptions options;
  options.section = kWebAddressBook;
  SetWebHeading(&options, "Friends");
  SetWebGroupName(&options, group_.name);
  // For web pages options.file names the folder that receives the numbered pages, not a single
  // file.
  std::snprintf(options.file, sizeof options.file, "%s", folder_.File("Web").c_str());
  std::string first;
  bool folderMissing = false;
  EXPECT_EQ(PublishSectionPages(&options, &first, &folderMissing), kPublished);
  EXPECT_EQ(first, JoinPath(folder_.File("Web"), "0OrvaneAdr.html"));
  std::string page1 = ReadWholeFile(folder_.File("Web/1OrvaneAdr.html"));
  // A letter with contacts links to the page of its first contact: A to page 0 with Adams, B to
  // page 1 with Baker. No name starts with C, so its image is c_d.gif instead.
  EXPECT_NE(page1.find("<A HREF=0OrvaneAdr.html><IMG SRC=a_e.gif"), std::string::npos);
  EXPECT_NE(page1.find("<A HREF=1OrvaneAdr.html><IMG SRC=b_e.gif"), std::string::npos);
  EXPECT_NE(page1.find("<IMG SRC=\"c_d.gif\""), std::string::npos);
  EXPECT_NE(page1.find("<B>Baker </B>"), std::string::npos);
  EXPECT_NE(ReadWholeFile(folder_.File("Web/2OrvaneAdr.html")).find("next_d.jpg"),
            std::string::npos);

  // The other options stay as they were, so the group name alone turns kPublished into
  // kPublishEmptyGroup.
  SetWebGroupName(&options, "No such group");
  EXPECT_EQ(PublishSectionPages(&options, &first, &folderMissing), kPublishEmptyGroup);
}

// An export of street, name and note reads back through the import field for field: the CR of a
// line break goes out as a blank before its LF and comes back as CR, a quote goes out doubled.
TEST_F(AddressExchangeTest, ExportReimportsFieldForField) {
  AddressRecord record{};
  InitSyncStamp(&record.stamp);
  std::snprintf(record.fields[1], kAddressFieldSize, "%s", "O\"Hara, Kim");
  std::snprintf(record.fields[2], kAddressFieldSize, "%s", "1 Main St\r\nFlat \"B\"");
  std::snprintf(record.fields[8], kAddressFieldSize, "%s", "555-0100");
  ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(group_.id + 1)), 1);
  // The note is tied to the contact by both halves of the sync id, taken from the record once it
  // has been inserted.
  AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(record.stamp.recordIdLow),
                  record.stamp.recordIdHigh, "Met at \"the fair\"\r\nCall back");
  ExchangeOptions options = Options(kSectionAddressBook, {}, "round.csv");
  std::snprintf(options.group, sizeof options.group, "%s", group_.name);
  int slot = 0;
  for (const char* name : {"(G) Name", "(H) Street Address", "(H) Phone", "Notes"})
    std::snprintf(options.names[slot++], kExchangeNameSize, "%s", name);
  ASSERT_EQ(ExportSection(&options, kExportMonthFirst, AddressWriter), 1);

  // Into the second group, with the map the wizard makes of the field-name line.
  AddressGroup target;
  ASSERT_EQ(GetAddressGroup(1, &target), 1);
  // Only the group changes; options.file still names the exported file, which the import now
  // reads.
  std::snprintf(options.group, sizeof options.group, "%s", target.name);
  // These are the headings the export derives from the labels above, for example "Home Street"
  // from "(H) Street Address".
  std::vector<std::string> columns = {"Name", "Home Street", "Home Phone", "Notes"};
  std::vector<std::string> map = DefaultAddressMap(options, columns);
  ImportRecord columnMap{};
  // Entry i describes column i of the file, so the map must keep the order of the columns.
  for (std::size_t i = 0; i < map.size(); ++i)
    columnMap.fields[i].target = GetTargetFieldIndex(options, map[i]);
  columnMap.fieldCount = static_cast<std::int32_t>(map.size());
  EXPECT_EQ(ImportTextFile(&options, columnMap, kDateOrderMonthFirst), 1);

  AddressRecord back{};
  std::uint8_t filter = static_cast<std::uint8_t>(target.id + 1);
  {
    // The walk ends with this block, while back is declared outside it and keeps the record for
    // the checks. Filtering on the target group keeps the original contact out of the result.
    AddressWalkScope walk;
    ASSERT_TRUE(walk.Choose(filter, kAddressNameIndex));
    ASSERT_EQ(FirstInGroup(&back), 1);
  }
  EXPECT_STREQ(back.fields[1], "O\"Hara, Kim");
  EXPECT_STREQ(back.fields[2], "1 Main St\r\nFlat \"B\"");
  EXPECT_STREQ(back.fields[8], "555-0100");
  std::string note;
  // The lookup uses the imported contact's own sync id, so it shows that the note was attached to
  // the new record.
  ASSERT_TRUE(GetAttachedNote(static_cast<std::uint32_t>(back.stamp.recordIdLow),
                              back.stamp.recordIdHigh, &note));
  EXPECT_STREQ(note.c_str(), "Met at \"the fair\"\r\nCall back");
}
