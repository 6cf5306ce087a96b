// What the mail merge wizard works out: lookup labels, the recipient filter and marks, counts,
// merge field names, the e-mail template and the run record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address/address_groups.h"
#include "address/address_records.h"
#include "exchange/mail_merge_run.h"
#include "exchange/print_data.h"
#include "exchange/tests/exchange_fixture.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"

// Follows a mail merge from the settings to the finished run. The settings become a recipient
// filter, LoadRecipients lists the matching contacts in a selection with their marks, and
// BuildMailMergeRun copies selection and settings into the one run that TheMailMergeRun returns.
// The fixture looks up a group before each test, and AddContact puts its contacts there. Labels,
// merge field names and templates are checked on their own.
class MailMergeRunTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A failed assertion in SetUp keeps the test body from running with a group_ that was never
    // filled.
    ASSERT_TRUE(FindAddressGroupByName("", &group_));
  }
  // Field 1 takes the name, 7 the home address and 19 the work address. The record is returned
  // with its stamp, so a test can pass it on as the current record.
  AddressRecord AddContact(const char* name, const char* homeMail, const char* workMail) {
    AddressRecord record{};
    InitSyncStamp(&record.stamp);
    // Records number their groups from 1 while group ids start at 0.
    record.group = static_cast<std::uint8_t>(group_.id + 1);
    std::snprintf(record.fields[1], kAddressFieldSize, "%s", name);
    std::snprintf(record.fields[7], kAddressFieldSize, "%s", homeMail);
    std::snprintf(record.fields[19], kAddressFieldSize, "%s", workMail);
    EXPECT_EQ(InsertAddressIntoGroup(&record, record.group), 1);
    return record;
  }
  // Leaves the choice of address at its default, which the recipients test below shows to be the
  // work address.
  MailMergeSettings EmailToAll() {
    MailMergeSettings settings;
    settings.recordsChoice = kMergeAllRecords;
    settings.mergeKind = kMergeEmail;
    return settings;
  }
  AddressGroup group_;
};

TEST_F(MailMergeRunTest, LookupFieldsTurnBackIntoTheirOwnLabels) {
  AddressGroup group = group_;
  // Two user fields whose names only look like home and work fields. They must come back
  // unchanged, while "Home City" turns into "(H) City".
  std::strcpy(group.slots[30].name, "Homepage");
  std::strcpy(group.slots[31].name, "Work Anniversary");
  // The group has to be stored first, because LookupFieldLabel is given its name and not the
  // changed copy.
  ASSERT_EQ(PutAddressGroup(group_.id, group), 1);
  std::string name(group_.name);
  EXPECT_EQ(LookupFieldLabel(true, name, "Home City"), "(H) City");
  EXPECT_EQ(LookupFieldLabel(true, name, "Title"), "(G) Title");
  EXPECT_EQ(LookupFieldLabel(true, name, "Homepage"), "Homepage");
  EXPECT_EQ(LookupFieldLabel(true, name, "Work Anniversary"), "Work Anniversary");
  EXPECT_EQ(LookupFieldLabel(false, "", "Work E-mail"), "(W) E-mail");
  EXPECT_EQ(ListLookupFields(false, "").size(), 24u);
}

TEST_F(MailMergeRunTest, TheRecordsChoiceMakesTheFilter) {
  MailMergeSettings s;
  struct Case {
    int field, search, group, mode;
  };
  // Over all fields only the text search has a mode of its own. The empty and filled searches use
  // the same modes as for one field, but with no field name.
  const Case cases[] = {
      {kLookupSelectedField, kLookupSearchText, kLookupAllGroups, kMatchFieldContains},
      {kLookupSelectedField, kLookupEmptyField, kLookupAllGroups, kMatchFieldEmpty},
      {kLookupSelectedField, kLookupFilledField, kLookupSelectedGroup, kMatchFieldFilled},
      {kLookupAllFields, kLookupSearchText, kLookupAllGroups, kMatchAnyFieldContains},
      {kLookupAllFields, kLookupEmptyField, kLookupAllGroups, kMatchFieldEmpty},
      {kLookupAllFields, kLookupFilledField, kLookupAllGroups, kMatchFieldFilled},
  };
  // Set once for all cases, so an empty field name in the filter shows that the choice decides and
  // not the text left in the settings.
  std::strcpy(s.lookupField, "Home City");
  std::strcpy(s.lookupGroup, group_.name);
  for (const Case& c : cases) {
    s.lookupFieldChoice = static_cast<std::uint8_t>(c.field);
    s.lookupSearchChoice = c.search;
    s.lookupGroupChoice = static_cast<std::uint8_t>(c.group);
    RecipientFilter f = MakeRecipientFilter(s, nullptr);
    EXPECT_EQ(f.matchMode, c.mode);
    EXPECT_EQ(f.groupFilter, c.group == kLookupSelectedGroup ? 1 : 0);
    EXPECT_EQ(f.fieldName, c.field == kLookupSelectedField ? "(H) City" : "");
  }
  AddressRecord current{};
  current.stamp.recordIdLow = 5, current.stamp.recordIdHigh = 6;
  s.recordsChoice = kMergeCurrentRecord;
  // The current record is found by the two halves of its id, so no match mode is set.
  RecipientFilter f = MakeRecipientFilter(s, &current);
  EXPECT_EQ(f.idLow, 5);
  EXPECT_EQ(f.idHigh, 6);
  EXPECT_EQ(f.matchMode, 0);
  s.recordsChoice = kMergeSelectedGroup;
  std::strcpy(s.recordsGroup, "Business");
  f = MakeRecipientFilter(s, &current);
  EXPECT_EQ(f.groupFilter, 1);
  EXPECT_EQ(f.groupName, "Business");
  // The filter is built anew on each call: with the group choice the current record is ignored and
  // its id does not stay behind.
  EXPECT_EQ(f.idLow, 0);
}

TEST_F(MailMergeRunTest, OnlyOneAddressWithAnAtSignCanReceiveEmail) {
  // No dot is needed in the domain. Lists with a comma or semicolon, a name with angle brackets
  // and line breaks are refused; after a line break the rest would read as a header line of its
  // own.
  for (const char* good : {"ann@example.com", "a@b"}) EXPECT_TRUE(CanReceiveEmail(good)) << good;
  for (const char* bad : {"", "no address", "a@b.com, c@d.com", "a@b.com;c@d.com", "Ann <a@b.com>",
                          "a@b.com\r\nBcc: x@y.z"})
    EXPECT_FALSE(CanReceiveEmail(bad)) << bad;
}

TEST_F(MailMergeRunTest, EmailRecipientsWithoutAnAddressAreUnavailable) {
  AddContact("Ann Baker", "", "ann@work.example");
  AddContact("Carl Dunn", "carl@home.example", "");
  // Two addresses in one field cannot receive e-mail, so this contact is unavailable although the
  // field is filled. Its missing name is listed as "*Empty name*".
  AddContact("", "", "two@x.example, three@x.example");
  MailMergeSettings s = EmailToAll();
  SectionSelection selection;
  std::vector<std::string> names = LoadRecipients(&selection, s, nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"*Empty name*", "Ann Baker", "Carl Dunn"}));
  std::vector<AddressSelectionItem>& items = selection.Addresses();
  // The items stand in the same order as the returned names, so index 0 is the contact without a
  // name.
  EXPECT_EQ(+items[0].available, 0);
  EXPECT_EQ(+items[1].available, 1);
  EXPECT_EQ(+items[1].selected, 1);
  EXPECT_EQ(+items[2].available, 0);
  EXPECT_EQ(RecipientCountsLine(CountRecipients(items), true),
            " 1 for sending, 0 deselected, 2 unavailable e-mail");

  DeselectAllRecipients(&items);
  EXPECT_EQ(CountRecipients(items).selected, 0);
  ToggleRecipient(&items[0]);
  EXPECT_EQ(+items[0].selected, 0) << "an unavailable one cannot be selected";
  // Selecting all passes over the unavailable contacts, so the count is 1 and not 3.
  SelectAllRecipients(&items);
  EXPECT_EQ(CountRecipients(items).selected, 1);
  // Ann is now deselected. The two unavailable contacts are counted apart from her, which gives 0,
  // 1 and 2.
  ToggleRecipient(&items[1]);
  EXPECT_EQ(RecipientCountsLine(CountRecipients(items), true),
            " 0 for sending, 1 deselected, 2 unavailable e-mail");

  s.sendToAddress = kSendToHome;
  LoadRecipients(&selection, s, nullptr);
  EXPECT_EQ(+selection.Addresses()[2].available, 1) << "Carl by his home address";

  // Letters need no e-mail address, so all three contacts are selected, and the counts line leaves
  // out the unavailable part.
  s.mergeKind = kMergeLetters;
  LoadRecipients(&selection, s, nullptr);
  RecipientCounts letters = CountRecipients(selection.Addresses());
  EXPECT_EQ(letters.selected, 3);
  EXPECT_EQ(RecipientCountsLine(letters, false), " 3 for sending, 0 deselected");
}

TEST_F(MailMergeRunTest, TheCurrentRecordChoiceListsExactlyThatContact) {
  // Ann is there only to be left out: without a second contact, a filter that let everyone through
  // would pass as well.
  AddContact("Ann Baker", "", "ann@work.example");
  AddressRecord carl = AddContact("Carl Dunn", "", "carl@work.example");
  MailMergeSettings s = EmailToAll();
  s.recordsChoice = kMergeCurrentRecord;
  SectionSelection selection;
  EXPECT_EQ(LoadRecipients(&selection, s, &carl), std::vector<std::string>{"Carl Dunn"});

  std::strcpy(s.subject, "Hello");
  s.message = "Dear <<First_Name>>";
  BuildMailMergeRun(selection, s, &carl);
  MailMergeRun& run = TheMailMergeRun();
  ASSERT_EQ(run.recipients.size(), 1u);
  EXPECT_STREQ(run.recipients[0].record.fields[1], "Carl Dunn");
  EXPECT_EQ(run.settings.message, "Dear <<First_Name>>");
  s.message.clear();
  EXPECT_EQ(run.settings.message, "Dear <<First_Name>>") << "the run keeps its own copy";
  EXPECT_EQ(run.fieldNames.front(), "Title");
  EXPECT_EQ(run.fieldNames.back(), "TIME");
}

TEST_F(MailMergeRunTest, MergeFieldNamesFollowTheGroup) {
  std::vector<std::string> plain = BuildMergeFieldNames(nullptr, false);
  // Three general fields, then 22 home and work fields, then six that start with "MY_First_Name"
  // and end with "TIME". The home fields therefore begin at index 3 and the last group at 25.
  ASSERT_EQ(plain.size(), 3u + 22u + 6u);
  EXPECT_EQ(plain[3], "Home_Street_Address");
  EXPECT_EQ(plain[7], "Home_Zip_Postal_Code");
  EXPECT_EQ(plain[8], "Home_E_mail");
  EXPECT_EQ(plain[24], "Work_Web");
  EXPECT_EQ(plain[25], "MY_First_Name");
  std::vector<std::string> separated = BuildMergeFieldNames(nullptr, true);
  EXPECT_EQ(separated.size(), plain.size() + 4u);
  // The first of the four separators stands where the contact's fields end, so "MY_First_Name"
  // moves on from index 25.
  EXPECT_EQ(separated[25], kMergeFieldSeparator);
  EXPECT_EQ(std::string(kMergeFieldSeparator).size(), 66u);
  // An unknown group has no home and work fields to offer, which leaves 3 + 6 = 9 names.
  EXPECT_EQ(BuildMergeFieldNames("No such group", false).size(), 9u);
  std::vector<std::string> group = BuildMergeFieldNames(group_.name, false);
  EXPECT_NE(std::find(group.begin(), group.end(), "Home Phone 2"), group.end())
      << "user fields keep their blanks";
}

TEST_F(MailMergeRunTest, TheEmailTemplateFallsBackToTheDefaultLetter) {
  // The default template is looked for under the program folder, so the test points it at its own
  // folder and resets it at the end, since the setting is not part of the fixture.
  SetProgramFolder(folder_.path());
  MailMergeSettings s;
  std::string own = folder_.File("own.txt");
  ASSERT_TRUE(WriteEmailTemplateFile(own, "Hello <<Title>>"));
  std::strcpy(s.emailTemplate, own.c_str());
  std::string text;
  ASSERT_TRUE(LoadEmailTemplate(&s, &text));
  EXPECT_EQ(text, "Hello <<Title>>");

  std::strcpy(s.emailTemplate, folder_.File("missing.txt").c_str());
  ASSERT_TRUE(LoadEmailTemplate(&s, &text));
  // Falling back also changes the path in the settings, so they name the file that was really
  // loaded.
  EXPECT_EQ(FileNameOfPath(s.emailTemplate), "Default.txt");
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // text begins.
  EXPECT_EQ(text.rfind("Dear <<First_Name>> <<Last_Name>>\r\n\r\n", 0), 0u);
  EXPECT_NE(text.find("All the best,\r\n<<MY_First_Name>> <<MY_Last_Name>>"), std::string::npos);

  s.textProcessor = kProcessorWord;
  // The ending must suit the word processor: ".frm" is replaced for Word, and the resulting ".dot"
  // is then replaced for WordPerfect.
  std::strcpy(s.wordTemplate, "C:\\letters\\old.frm");
  FixWordTemplatePath(&s);
  EXPECT_EQ(FileNameOfPath(s.wordTemplate), "Default.dot");
  s.textProcessor = kProcessorWordPerfect;
  FixWordTemplatePath(&s);
  EXPECT_EQ(FileNameOfPath(s.wordTemplate), "Default.frm");
  // A ".wpt" path suits WordPerfect and stays as it is, although the test creates no such file.
  std::strcpy(s.wordTemplate, "C:\\letters\\mine.wpt");
  FixWordTemplatePath(&s);
  EXPECT_STREQ(s.wordTemplate, "C:\\letters\\mine.wpt");
  SetProgramFolder("");
}
