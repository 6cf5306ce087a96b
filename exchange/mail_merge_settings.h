// The choices of the mail merge wizard, kept between runs in section [MailMarge] of the
// database's "user.mli" and, for the sender and the outgoing mail account, of the installation's
// "orgusers.ini". One record for the program, on the user-interface thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "exchange/section_selection.h"

// Records choice.
constexpr int kMergeCreateLookup = 1;
constexpr int kMergeCurrentRecord = 2;
constexpr int kMergeAllRecords = 3;
constexpr int kMergeSelectedGroup = 4;
// Lookup field, group and search choices.
constexpr int kLookupAllFields = 5;
constexpr int kLookupSelectedField = 6;
constexpr int kLookupAllGroups = 7;
constexpr int kLookupSelectedGroup = 8;
constexpr int kLookupSearchText = 9;
constexpr int kLookupEmptyField = 10;
constexpr int kLookupFilledField = 11;
// Merge kind, e-mail system and text processor.
constexpr int kMergeEmail = 12;
constexpr int kMergeLetters = 13;
constexpr int kMailInternet = 14;
constexpr int kMailUnnamed = 15;  // an entry with no label, never offered
constexpr int kMailDefaultClient = 16;
constexpr int kProcessorWord = 17;
constexpr int kProcessorWordPerfect = 18;
// SMTP authentication and the address field e-mail goes to (both use 20).
constexpr int kSmtpAuthOff = 19;
constexpr int kSmtpAuthOn = 20;
constexpr int kSendToHome = 20;
constexpr int kSendToWork = 21;
// Attachment encoding.
constexpr int kEncodingMime = 0;
constexpr int kEncodingUuen = 1;

constexpr std::size_t kMergeTextSize = 255;
constexpr std::size_t kMergePathSize = 260;
constexpr int kMergeAttachmentCount = 10;
constexpr std::size_t kMergeMessageChars = 31999;
constexpr std::size_t kHistoryTypeSize = 30;
constexpr std::size_t kHistoryDescriptionSize = 500;

#pragma pack(push, 1)
// The sender's own data, stored whole as a 1520-byte profile structure.
struct MailMergeSender {
  char name[255];
  char company[255];
  char email[255];
  char phone[255];
  char address[500];
};
#pragma pack(pop)
static_assert(sizeof(MailMergeSender) == 1520);
static_assert(offsetof(MailMergeSender, company) == 255);
static_assert(offsetof(MailMergeSender, email) == 510);
static_assert(offsetof(MailMergeSender, phone) == 765);
static_assert(offsetof(MailMergeSender, address) == 1020);

struct MailMergeSettings {
  int recordsChoice = kMergeCreateLookup;
  char recordsGroup[kMergeTextSize] = {};
  std::uint8_t lookupGroupChoice = kLookupAllGroups;
  char lookupGroup[kMergeTextSize] = {};
  std::uint8_t lookupFieldChoice = kLookupAllFields;
  char lookupField[kMergeTextSize] = {};  // the field's shown form
  char lookupSearch[kMergeTextSize] = {};
  int lookupSearchChoice = kLookupSearchText;
  MailMergeSender sender = {};
  int mergeKind = kMergeLetters;
  int textProcessor = kProcessorWord;
  int emailSystem = kMailInternet;
  char smtpServer[kMergeTextSize] = {};
  int hangUp = 0;  // kept only
  int smtpAuthentication = kSmtpAuthOff;
  char pop3Host[kMergeTextSize] = {};
  char userName[kMergeTextSize] = {};
  char password[kMergeTextSize] = {};
  char sendToText[kMergeTextSize] = {};  // kept only
  char wordTemplate[kMergePathSize] = {};
  int sendToAddress = kSendToWork;
  int attachmentEncoding = kEncodingMime;
  char subject[kMergeTextSize] = {};
  char emailTemplate[kMergePathSize] = {};
  char attachments[kMergeAttachmentCount][kMergePathSize] = {};
  std::string message;  // at most kMergeMessageChars characters
  int createHistory = 0;
  char historyType[kHistoryTypeSize] = {};
  char historyDescription[kHistoryDescriptionSize] = {};
};

// The program's one settings record, and the recipient selection that the wizard owns while it
// is open (null otherwise).
MailMergeSettings& TheMailMergeSettings();
std::unique_ptr<SectionSelection>& MailMergeRecipients();

// Every field back to its default, texts empty, the message freed.
void ResetMailMergeSettings(MailMergeSettings* settings);
// Reads [MailMarge] of the user settings file and of the users file into the settings; a key
// that is missing or empty keeps its default, a damaged sender leaves the sender empty, a
// password that is not in the protected form is taken as it stands (an earlier version's).
void LoadMailMergeSettings(MailMergeSettings* settings, const std::string& userFile,
                           const std::string& usersFile);
// Writes every key, the password only in its protected form (no key at all when the system
// refuses to protect it). False when a write failed.
bool SaveMailMergeSettings(const MailMergeSettings& settings, const std::string& userFile,
                           const std::string& usersFile);
