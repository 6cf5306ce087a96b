// The address search dialog's walk and its result lines, and the internet book's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "address/address_search.h"
#include "address/internet_book.h"
#include "address/tests/address_fixture.h"
#include "platform/profile.h"
#include "store/engine/fixed_text.h"
#include "store/engine/user_settings_file.h"

namespace {

// Each test stores contacts through AddWith and then looks at them through the address search or
// the internet book. Search turns every hit into a result line and parses it back, so the label
// tests also cover the line format, while Scan collects what the scan's callback adds to one list
// of items. The notes flag and the scan kind live outside the fixture, so TearDown puts both back
// before the base class closes up; otherwise one test's setting would reach the next.
class AddressSearchTest : public AddressBookTest {
 protected:
  void TearDown() override {
    SearchNotesFlag = 0;
    SetInternetScanKind(kInternetScanEmail);
    AddressBookTest::TearDown();
  }
  // The labels a search lists, in order.
  std::vector<std::string> Search(const char* text, const AddressNoteMatcher& notes = {}) {
    std::vector<std::string> labels;
    SearchAddressesForDialog(
        text,
        [&](const AddressRecord& r) {
          std::int32_t id;
          std::string group, label;
          // The line goes through format and parse before its label counts, so an id or a
          // separator lost on the way fails here and not only in the result line test.
          EXPECT_TRUE(ParseSearchResultLine(FormatSearchResultLine(r, "G"), &id, &group, &label));
          EXPECT_EQ(id, r.uniqueId);
          labels.push_back(label);
        },
        notes);
    return labels;
  }
  // The record is returned after the insert, which has filled in its uniqueId by then; the notes
  // test needs that id to recognise its contact.
  AddressRecord AddWith(const std::string& name, std::uint8_t group,
                        std::vector<std::pair<int, std::string>> fields) {
    AddressRecord record{};
    SetField(&record, 1, name);
    for (auto& [field, text] : fields) SetField(&record, field, text);
    // The value follows the length of the name and is not unique: "Smith, Joe" and "Brown, Sam"
    // both get 5010.
    record.stamp.recordIdLow = static_cast<std::int32_t>(5000 + name.size());
    EXPECT_EQ(InsertAddressIntoGroup(&record, group), 1);
    return record;
  }
  std::vector<std::string> Scan(int kind) {
    SetInternetScanKind(kind);
    std::vector<std::string> items;
    // The scan must return 1 even when it finds nothing, as with kind 9 below, so an empty list is
    // no failure.
    EXPECT_EQ(ScanInternetAddresses([&](const char* text, const AddressRecord& c, int n, int t) {
                AddInternetBookItem(&items, text, c, n, t);
              }),
              1);
    return items;
  }
};

TEST_F(AddressSearchTest, FindsEachContactOnceInNameOrderAcrossGroupsIgnoringCase) {
  // This contact matches "smi" in two fields, 19 in capitals and 13, yet may be listed once only.
  // Brown matches through field 3 alone and comes first by name, though stored last.
  AddWith("Smith, Joe", 2, {{19, "SMITH.JOE@BRIGHTLINE.EXAMPLE"}, {13, "Smithson Ltd"}});
  AddWith("Adams, Ruth", 1, {{7, "ruth@example.org"}});
  AddWith("Brown, Sam", 3, {{3, "Smiley Town"}});
  // Filter 2 holds Smith alone, so finding Brown in group 3 shows that the walk ignores the
  // filter. Both settings are compared again at the end.
  SetAddressGroupFilter(2);
  SetAddressSortIndex(4);
  EXPECT_EQ(Search("smi"), (std::vector<std::string>{"Brown, Sam", "Smith, Joe"}));
  EXPECT_EQ(Search("RUTH@"), std::vector<std::string>{"Adams, Ruth"});
  EXPECT_TRUE(Search("nowhere").empty());
  // The walk leaves the table's view as it found it.
  EXPECT_EQ(GetAddressGroupFilter(), 2);
  EXPECT_EQ(TheAddressBase().sortIndex, 4);
}

TEST_F(AddressSearchTest, NotesAreSearchedOnlyWithTheFlagAndOnlyWithoutAFieldMatch) {
  AddressRecord noted = AddWith("Carter, Claire", 1, {});
  AddWith("Fisher, Paul", 1, {{13, "Parcel Carriers"}});
  // The counter shows when the matcher is called, which the listed labels alone cannot tell.
  int asked = 0;
  auto notes = [&](const AddressRecord& r, const std::string& text) {
    ++asked;
    EXPECT_EQ(text, "parcel");  // the text comes lowered
    return r.uniqueId == noted.uniqueId;
  };
  // With the flag still 0 a matcher that would accept Carter is not asked at all, so only the
  // field match is listed.
  EXPECT_EQ(Search("Parcel", notes), std::vector<std::string>{"Fisher, Paul"});
  EXPECT_EQ(asked, 0);
  SearchNotesFlag = 1;
  EXPECT_EQ(Search("Parcel"), std::vector<std::string>{"Fisher, Paul"}) << "no matcher given";
  // Carter, found by the note, stands before Fisher, found by a field: the hits stay in name order
  // whichever way they matched.
  EXPECT_EQ(Search("Parcel", notes), (std::vector<std::string>{"Carter, Claire", "Fisher, Paul"}));
  EXPECT_EQ(asked, 1);  // Fisher's fields matched: his note is not read
}

TEST_F(AddressSearchTest, ResultLinesNameTheContactAndItsGroup) {
  struct Case {
    const char* title;
    const char* name;
    const char* label;
  };
  // A title counts only beside a name: "Ms." without a name gives the same placeholder as a record
  // with neither.
  const Case cases[] = {{"Dr.", "Patel, Anita", "Dr. Patel, Anita"},
                        {"", "Nolan, Kate", "Nolan, Kate"},
                        {"Ms.", "", "Name: n\\a"},
                        {"", "", "Name: n\\a"}};
  for (const Case& c : cases) {
    AddressRecord record{};
    record.uniqueId = 42;
    SetField(&record, 0, c.title);
    SetField(&record, 1, c.name);
    const std::string line = FormatSearchResultLine(record, "Business");
    EXPECT_EQ(line, std::string("42!~$#~!**&Business!~$#~!**&") + c.label);
  }
  // Both lines lack a part: the first has no separator, the second only one of two. Although "12"
  // could be read as an id, the outputs must keep their old values, so the id is still 7.
  std::int32_t id = 7;
  std::string group = "kept", label = "kept";
  EXPECT_FALSE(ParseSearchResultLine("no separator here", &id, &group, &label));
  EXPECT_FALSE(ParseSearchResultLine("12!~$#~!**&only one", &id, &group, &label));
  EXPECT_EQ(id, 7);
  EXPECT_EQ(group, "kept");
}

TEST_F(AddressSearchTest, GroupFilterByNameIsZeroOnceTheGroupIsRenamedOrFreed) {
  // The filter number is the group's record number plus one: record 1, renamed below, answers as
  // filter 2. Case counts here, unlike in the search, and 0 means no such group.
  EXPECT_EQ(GetGroupFilterByName("Business"), 2);
  EXPECT_EQ(GetGroupFilterByName("Customers"), 3);
  EXPECT_EQ(GetGroupFilterByName("business"), 0);
  AddressGroup group{};
  ASSERT_EQ(GetAddressGroup(1, &group), 1);
  CopyFixedText(group.name, "Clients");
  ASSERT_EQ(PutAddressGroup(1, group), 1);
  EXPECT_EQ(GetGroupFilterByName("Business"), 0);
  EXPECT_EQ(GetGroupFilterByName("Clients"), 2);
  ASSERT_EQ(GetAddressGroup(5, &group), 1);  // a free record keeps no name that counts
  EXPECT_EQ(GetGroupFilterByName(std::string(FixedTextView(group.name))), 0);
}

TEST_F(AddressSearchTest, InternetBookListsEachContactsItemsUnderOneHeader) {
  // The first character of an item is its kind: 0 for a contact's header, 1 for mail, 2 for web, 3
  // for phone. One contact may give several items of a kind, here from fields 7 and 30.
  AddWith("Baker, John", 2, {{7, "john@home.example"}, {30, "jb@club.example"}});
  AddWith("Adams, Ruth", 1,
          {{8, "01632 960 501"},
           {11, "www.adams.example"},
           {30, "ruth@x.example www.ruth.example 01632 960 777"}});
  AddWith("Carter, Claire", 1, {{3, "Leeds"}});  // nothing of any kind
  EXPECT_EQ(Scan(kInternetScanEmail),
            (std::vector<std::string>{"0Adams, Ruth", "1ruth@x.example", "0Baker, John",
                                      "1john@home.example", "1jb@club.example"}));
  // Field 30 of Ruth gives three items. The mail and web items hold just their own word, but the
  // phone item keeps the whole field.
  EXPECT_EQ(Scan(kInternetScanAll),
            (std::vector<std::string>{"0Adams, Ruth", "301632 960 501", "2www.adams.example",
                                      "1ruth@x.example", "2www.ruth.example",
                                      "3ruth@x.example www.ruth.example 01632 960 777",
                                      "0Baker, John", "1john@home.example", "1jb@club.example"}));
  // Ruth's header and her two web addresses make three; Baker has no web address and so no header
  // either.
  EXPECT_EQ(Scan(kInternetScanWeb).size(), 3u);
  EXPECT_TRUE(Scan(9).empty());  // a stored kind of no meaning lists nothing
}

TEST_F(AddressSearchTest, InternetBookItemsTurnLineBreaksIntoBlanksWithinTheirStart) {
  EXPECT_EQ(MakeInternetBookItem('1', "a\r\nb"), "1a  b");
  // The break stands after 170 characters, beyond the part that is cleaned, and must come through
  // unchanged.
  const std::string tail = std::string(170, 'x') + "\n";
  EXPECT_EQ(MakeInternetBookItem('3', tail).back(), '\n');
}

TEST_F(AddressSearchTest, TypeAheadSelectsTheFirstHeaderNotBelowTheText) {
  const std::vector<std::string> items = {"0Adams, Ruth",    "1ruth@x.example", "0Miller, Dave",
                                          "1dave@x.example", "0Smith, Joe",     "1joe@x.example",
                                          "0Young, Ann",     "1ann@x.example"};
  // The result is an index into all items, not a count of headers: Smith is the third header but
  // item 4. Case is ignored.
  EXPECT_EQ(FindInternetBookHeader(items, "sm"), 4);
  EXPECT_EQ(FindInternetBookHeader(items, "MILLER"), 2);
  EXPECT_EQ(FindInternetBookHeader(items, "a"), 0);
  EXPECT_EQ(FindInternetBookHeader(items, "zz"), 6);  // past every name: the last header
  EXPECT_EQ(FindInternetBookHeader({"1a@b.c"}, "a"), -1);
}

TEST_F(AddressSearchTest, InternetBookKindIsKeptInTheUserSettings) {
  // The odd start value shows that a failed read leaves the caller's kind alone.
  int kind = 77;
  EXPECT_EQ(ReadInternetBookKind(&kind), 0);
  EXPECT_EQ(kind, 77);
  StoreInternetBookKind(3);
  EXPECT_EQ(ReadInternetBookKind(&kind), 1);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(ReadProfileText(GetUserSettingsFile(), "InternetAddress", "CurrType", ""), "3");
}

}  // namespace
