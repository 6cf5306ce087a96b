// The address book's export of one group, its column names, and its web pages with the letter
// bar.
#include <gtest/gtest.h>

#include <string>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/store/address_text_export.h"
#include "exchange/export_run.h"
#include "exchange/print_data.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/web_publish.h"
#include "platform/file_io.h"
#include "store/sections/export_fields.h"

class AddressExchangeTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    ASSERT_TRUE(FindAddressGroupByName("", &group_));
  }
  void AddContact(const char* name, const char* street) {
    AddressRecord record{};
    record.group = static_cast<std::uint8_t>(group_.id + 1);
    std::snprintf(record.fields[1], kAddressFieldSize, "%s", name);
    std::snprintf(record.fields[2], kAddressFieldSize, "%s", street);
    ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(group_.id + 1)), 1);
  }
  std::string Label(int slot) { return std::string(group_.slots[slot].name); }
  AddressGroup group_;
};

TEST_F(AddressExchangeTest, ExportsTheGroupInNameOrder) {
  AddContact("Miller", "Main St\r\n2nd floor");
  AddContact("Adams, \"Al\"", "Oak Rd");
  ExchangeOptions options = Options(kSectionAddressBook, {});
  std::snprintf(options.group, sizeof options.group, "%s", group_.name);
  std::snprintf(options.names[0], kExchangeNameSize, "%s", Label(2).c_str());
  std::snprintf(options.names[1], kExchangeNameSize, "%s", Label(1).c_str());
  std::uint8_t filter = TheAddressBase().groupFilter, sort = TheAddressBase().sortIndex;
  EXPECT_EQ(ExportSection(&options, kExportMonthFirst), 2);
  EXPECT_EQ(TheAddressBase().groupFilter, filter);
  EXPECT_EQ(TheAddressBase().sortIndex, sort);
  EXPECT_EQ(ReadWholeFile(options.file),
            "\"" + MapLegacyAddressLabel(Label(1)) + "\",\"" + MapLegacyAddressLabel(Label(2)) +
                "\"\r\n\"Adams, \"\"Al\"\"\",\"Oak Rd\"\r\n\"Miller\",\"Main St \n2nd floor\"\r\n");
  EXPECT_EQ(MapLegacyAddressLabel("(H) Street Address"), "Home Street");
  EXPECT_EQ(MapLegacyAddressLabel("(W) Zip/Postal Code"), "Business Zip/Postal");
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
  std::snprintf(options.file, sizeof options.file, "%s", folder_.File("Web").c_str());
  std::string first;
  bool folderMissing = false;
  EXPECT_EQ(PublishSectionPages(&options, &first, &folderMissing), kPublished);
  EXPECT_EQ(first, JoinPath(folder_.File("Web"), "0OrvaneAdr.html"));
  std::string page1 = ReadWholeFile(folder_.File("Web/1OrvaneAdr.html"));
  EXPECT_NE(page1.find("<A HREF=0OrvaneAdr.html><IMG SRC=a_e.gif"), std::string::npos);
  EXPECT_NE(page1.find("<A HREF=1OrvaneAdr.html><IMG SRC=b_e.gif"), std::string::npos);
  EXPECT_NE(page1.find("<IMG SRC=\"c_d.gif\""), std::string::npos);
  EXPECT_NE(page1.find("<B>Baker </B>"), std::string::npos);
  EXPECT_NE(ReadWholeFile(folder_.File("Web/2OrvaneAdr.html")).find("next_d.JPG"),
            std::string::npos);

  SetWebGroupName(&options, "No such group");
  EXPECT_EQ(PublishSectionPages(&options, &first, &folderMissing), kPublishEmptyGroup);
}
