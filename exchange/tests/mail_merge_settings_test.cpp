// The mail merge settings in [MailMarge] of "user.mli" and "orgusers.ini": every key kept, the
// sender structure with its checksum, the 29-character history type and the protected password.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "exchange/mail_merge_settings.h"
#include "platform/profile.h"
#include "testsupport/test_folder.h"

// Settings go out to two profile files in a test folder and come back, and the tests also read
// those files directly, so what was stored can be told from what merely loads. Each call of
// Loaded() fills a new structure, so nothing carries over from the one saved. folder_ is declared
// before the two paths because their initialisers call it.
class MailMergeSettingsTest : public ::testing::Test {
 protected:
  MailMergeSettings Loaded() {
    MailMergeSettings settings;
    LoadMailMergeSettings(&settings, user_, users_);
    return settings;
  }
  TestFolder folder_{"mail_merge_settings"};
  std::string user_ = folder_.File("user.mli");
  std::string users_ = folder_.File("orgusers.ini");
};

// The choices differ from the defaults that MissingKeysKeepTheDefaults lists, so a key dropped on
// the way shows as a mismatch. Comparing structures alone would miss a name that is wrong in both
// the writer and the reader, hence the second half, which looks into the files.
TEST_F(MailMergeSettingsTest, EveryKeyRoundTripsUnderItsOwnName) {
  MailMergeSettings s;
  s.recordsChoice = kMergeSelectedGroup;
  std::strcpy(s.recordsGroup, "Business");
  s.lookupGroupChoice = kLookupSelectedGroup;
  std::strcpy(s.lookupGroup, "Friends");
  s.lookupFieldChoice = kLookupSelectedField;
  std::strcpy(s.lookupField, "Home City");
  std::strcpy(s.lookupSearch, "leeds");
  s.lookupSearchChoice = kLookupFilledField;
  std::strcpy(s.sender.name, "Mary Hill");
  std::strcpy(s.sender.company, "Hill & Co");
  std::strcpy(s.sender.email, "mary@hill.example");
  std::strcpy(s.sender.phone, "555 0100");
  // A line break would end a plain profile value. This text is part of the sender structure, which
  // is stored as digits, so the break has to survive.
  std::strcpy(s.sender.address, "1 Mill Lane\r\nLeeds");
  s.mergeKind = kMergeEmail;
  s.textProcessor = kProcessorWordPerfect;
  s.emailSystem = kMailDefaultClient;
  std::strcpy(s.smtpServer, "smtp.hill.example");
  s.hangUp = 1;
  s.smtpAuthentication = kSmtpAuthOn;
  std::strcpy(s.pop3Host, "pop.hill.example");
  std::strcpy(s.userName, "mary");
  std::strcpy(s.password, "s3cret-Pass");
  std::strcpy(s.sendToText, "to");
  std::strcpy(s.wordTemplate, "C:\\T\\letter.frm");
  s.sendToAddress = kSendToHome;
  s.attachmentEncoding = kEncodingUuen;
  std::strcpy(s.subject, "Welcome");
  std::strcpy(s.emailTemplate, "C:\\T\\welcome.txt");
  s.createHistory = 1;
  std::strcpy(s.historyType, "Mailing");
  std::strcpy(s.historyDescription, "Spring letter");
  ASSERT_TRUE(SaveMailMergeSettings(s, user_, users_));

  MailMergeSettings r = Loaded();
  EXPECT_EQ(r.recordsChoice, s.recordsChoice);
  EXPECT_STREQ(r.recordsGroup, s.recordsGroup);
  EXPECT_EQ(r.lookupGroupChoice, s.lookupGroupChoice);
  EXPECT_STREQ(r.lookupGroup, s.lookupGroup);
  EXPECT_EQ(r.lookupFieldChoice, s.lookupFieldChoice);
  EXPECT_STREQ(r.lookupField, s.lookupField);
  EXPECT_STREQ(r.lookupSearch, s.lookupSearch);
  EXPECT_EQ(r.lookupSearchChoice, s.lookupSearchChoice);
  // Compares each byte of the structure, also those after the end of a text, so a copy made text
  // by text could fail here.
  EXPECT_EQ(std::memcmp(&r.sender, &s.sender, sizeof s.sender), 0);
  EXPECT_EQ(r.mergeKind, s.mergeKind);
  EXPECT_EQ(r.textProcessor, s.textProcessor);
  EXPECT_EQ(r.emailSystem, s.emailSystem);
  EXPECT_STREQ(r.smtpServer, s.smtpServer);
  EXPECT_EQ(r.hangUp, 1);
  EXPECT_EQ(r.smtpAuthentication, s.smtpAuthentication);
  EXPECT_STREQ(r.pop3Host, s.pop3Host);
  EXPECT_STREQ(r.userName, s.userName);
  EXPECT_STREQ(r.password, s.password);
  EXPECT_STREQ(r.sendToText, s.sendToText);
  EXPECT_STREQ(r.wordTemplate, s.wordTemplate);
  EXPECT_EQ(r.sendToAddress, s.sendToAddress);
  EXPECT_EQ(r.attachmentEncoding, s.attachmentEncoding);
  EXPECT_STREQ(r.subject, s.subject);
  EXPECT_STREQ(r.emailTemplate, s.emailTemplate);
  EXPECT_EQ(r.createHistory, 1);
  EXPECT_STREQ(r.historyType, s.historyType);
  EXPECT_STREQ(r.historyDescription, s.historyDescription);

  std::string user = ReadWholeFile(user_), users = ReadWholeFile(users_);
  // Key names have to match the stored spelling letter for letter, and a choice is stored as its
  // number: kMergeSelectedGroup as 4, kEncodingUuen as 1. The two template keys stop at the equals
  // sign; their paths are checked by the load above.
  for (const char* key : {"[MailMarge]",
                          "mg._1_select=4",
                          "mg._2_group_case=8",
                          "mg._2_fielad_case=6",
                          "mg._2_search_case=11",
                          "mg._4_MM_Case=12",
                          "mg._4_Text_Sys=18",
                          "mg._4_Email_Sys=16",
                          "mg._5_with_authentication=20",
                          "mg._5_HangUp_WhenFinish=1",
                          "mg._8_create_history=1",
                          "mg._7_send_to_address=20",
                          "mg._7_encoding_att=1",
                          "mg._1_szGroup=Business",
                          "mg._2_szGroup=Friends",
                          "mg._2_szField=Home City",
                          "mg._2_szSearchFor=leeds",
                          "mg._5_szSendTo=to",
                          "mg._6_szWordProcessorTemplate=",
                          "mg._7_szEmailSubect=Welcome",
                          "mg._7_szEmailTemplate=",
                          "mg._8_szHistoryType=Mailing",
                          "mg._8_szHistoryDescription=Spring letter"})
    EXPECT_NE(user.find(key), std::string::npos) << key;
  // The sender, the two hosts, the user name and the password belong in users_, the rest in user_.
  // Of the stored password only the prefix is compared here.
  for (const char* key : {"[MailMarge]", "mg._3_Struct=", "mg._5_szSMTP=smtp.hill.example",
                          "mg._5_szPop3Host=pop.hill.example", "mg._5_szUserName=mary",
                          "mg._5_szUserPassword=protected:"})
    EXPECT_NE(users.find(key), std::string::npos) << key;
  EXPECT_EQ(users.find("s3cret-Pass"), std::string::npos) << "never in the clear";
  EXPECT_EQ(user.find("s3cret-Pass"), std::string::npos);
}

// An empty value has to count as a missing one: the merge kind is written empty and still loads as
// kMergeLetters. Nothing is written to users_, and the sender then loads empty.
TEST_F(MailMergeSettingsTest, MissingKeysKeepTheDefaults) {
  WriteProfileText(user_, "MailMarge", "mg._4_MM_Case", "");
  MailMergeSettings r = Loaded();
  EXPECT_EQ(r.recordsChoice, kMergeCreateLookup);
  EXPECT_EQ(r.lookupGroupChoice, kLookupAllGroups);
  EXPECT_EQ(r.lookupFieldChoice, kLookupAllFields);
  EXPECT_EQ(r.lookupSearchChoice, kLookupSearchText);
  EXPECT_EQ(r.mergeKind, kMergeLetters);
  EXPECT_EQ(r.textProcessor, kProcessorWord);
  EXPECT_EQ(r.emailSystem, kMailInternet);
  EXPECT_EQ(r.smtpAuthentication, kSmtpAuthOff);
  EXPECT_EQ(r.sendToAddress, kSendToWork);
  EXPECT_EQ(r.attachmentEncoding, kEncodingMime);
  EXPECT_EQ(r.sender.name[0], '\0');
}

TEST_F(MailMergeSettingsTest, ADamagedSenderStaysEmpty) {
  MailMergeSettings s;
  std::strcpy(s.sender.name, "Mary Hill");
  ASSERT_TRUE(SaveMailMergeSettings(s, user_, users_));
  // Shows that the intact structure loads, so an empty name further down comes from the damage.
  ASSERT_STREQ(Loaded().sender.name, "Mary Hill");
  std::string stored = ReadProfileText(users_, "MailMarge", "mg._3_Struct", "");
  // Two hex digits for a byte: 1520 bytes of structure and one of checksum make 1521 bytes, or
  // 3042 characters.
  ASSERT_EQ(stored.size(), 2u * (1520 + 1));
  // Either branch gives a different digit that is still valid hex, so it is left to the checksum
  // to reject the value. Writing one fixed digit might leave the text unchanged.
  stored[0] = stored[0] == '4' ? '5' : '4';  // a byte changed, the checksum not
  WriteProfileText(users_, "MailMarge", "mg._3_Struct", stored);
  EXPECT_EQ(Loaded().sender.name[0], '\0');
  WriteProfileText(users_, "MailMarge", "mg._3_Struct", stored.substr(0, 100));
  EXPECT_EQ(Loaded().sender.name[0], '\0') << "a short structure";
}

TEST_F(MailMergeSettingsTest, AHistoryTypeIsReadAsTwentyNineCharacters) {
  // The value goes straight into the profile, past SaveMailMergeSettings, so the limit tested is
  // that of the load: 40 characters in, 29 out.
  WriteProfileText(user_, "MailMarge", "mg._8_szHistoryType", std::string(40, 'h'));
  EXPECT_EQ(std::string(Loaded().historyType), std::string(29, 'h'));
}

TEST_F(MailMergeSettingsTest, APlainPasswordOfAnEarlierVersionIsRewrittenProtected) {
  WriteProfileText(users_, "MailMarge", "mg._5_szUserPassword", "old-plain");
  MailMergeSettings r = Loaded();
  EXPECT_STREQ(r.password, "old-plain");
  ASSERT_TRUE(SaveMailMergeSettings(r, user_, users_));
  std::string stored = ReadProfileText(users_, "MailMarge", "mg._5_szUserPassword", "");
  // rfind from position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(stored.rfind("protected:", 0), 0u);
  EXPECT_EQ(ReadWholeFile(users_).find("old-plain"), std::string::npos);
  EXPECT_STREQ(Loaded().password, "old-plain");
}
