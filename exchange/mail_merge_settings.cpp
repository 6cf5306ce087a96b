/*
 * Holds one shared set of merge settings and moves it between memory and two profile files:
 * choices and texts go to the first, the sender and the mail account to the second. Tables pair
 * most keys with a member of the settings, and loading and saving walk the same tables, so a new
 * int or text field needs just an entry there. Loading lays the files over what the settings
 * already hold, so a caller that wants defaults for the missing keys resets them first.
 */
#include "exchange/mail_merge_settings.h"

#include <string>

#include "platform/profile.h"
#include "platform/user_secret.h"
#include "store/engine/fixed_text.h"

namespace {

// The section and key names are matched as they are spelled in files already written; a changed
// letter would leave the stored values unread.
constexpr char kSection[] = "MailMarge";

template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(FixedTextView(field));
}

// The integer keys of "user.mli", in the order written.
struct IntKey {
  const char* key;
  int MailMergeSettings::*field;
};
// Element 0 has to stay recordsChoice: saving writes it by itself, then the two one-byte choices,
// then the elements from 1 on.
const IntKey kIntKeys[] = {
    {"mg._1_select", &MailMergeSettings::recordsChoice},
    {"mg._2_search_case", &MailMergeSettings::lookupSearchChoice},
    {"mg._4_MM_Case", &MailMergeSettings::mergeKind},
    {"mg._4_Text_Sys", &MailMergeSettings::textProcessor},
    {"mg._4_Email_Sys", &MailMergeSettings::emailSystem},
    {"mg._5_with_authentication", &MailMergeSettings::smtpAuthentication},
    {"mg._5_HangUp_WhenFinish", &MailMergeSettings::hangUp},
    {"mg._8_create_history", &MailMergeSettings::createHistory},
    {"mg._7_send_to_address", &MailMergeSettings::sendToAddress},
    {"mg._7_encoding_att", &MailMergeSettings::attachmentEncoding},
};
// This choice and the next are single bytes, which a pointer to an int member cannot address, so
// they stand outside the table.
constexpr char kGroupCaseKey[] = "mg._2_group_case";
constexpr char kFieldCaseKey[] = "mg._2_fielad_case";

// The text keys of "user.mli".
struct TextKey {
  const char* key;
  char* (*field)(MailMergeSettings&);
  std::size_t size;
};
// Expands to two initialisers, the accessor and the size. The member has to be a char array, since
// sizeof would give a pointer's own size; a lambda without captures converts to the plain function
// pointer that TextKey holds.
#define MERGE_TEXT(name) \
  [](MailMergeSettings& s) { return static_cast<char*>(s.name); }, sizeof(MailMergeSettings::name)
const TextKey kTextKeys[] = {
    {"mg._1_szGroup", MERGE_TEXT(recordsGroup)},
    {"mg._2_szGroup", MERGE_TEXT(lookupGroup)},
    {"mg._2_szField", MERGE_TEXT(lookupField)},
    {"mg._2_szSearchFor", MERGE_TEXT(lookupSearch)},
    {"mg._5_szSendTo", MERGE_TEXT(sendToText)},
    {"mg._6_szWordProcessorTemplate", MERGE_TEXT(wordTemplate)},
    {"mg._7_szEmailSubect", MERGE_TEXT(subject)},
    {"mg._7_szEmailTemplate", MERGE_TEXT(emailTemplate)},
    {"mg._8_szHistoryType", MERGE_TEXT(historyType)},
    {"mg._8_szHistoryDescription", MERGE_TEXT(historyDescription)},
};
// The account keys of "orgusers.ini" (the password has its own).
const TextKey kAccountKeys[] = {
    {"mg._5_szSMTP", MERGE_TEXT(smtpServer)},
    {"mg._5_szPop3Host", MERGE_TEXT(pop3Host)},
    {"mg._5_szUserName", MERGE_TEXT(userName)},
};
#undef MERGE_TEXT
constexpr char kSenderKey[] = "mg._3_Struct";
constexpr char kPasswordKey[] = "mg._5_szUserPassword";

// A key that is missing or empty keeps the default.
int ReadInt(const std::string& file, const char* key, int fallback) {
  std::string text = ReadProfileText(file, kSection, key, "");
  if (text.empty()) return fallback;
  return ReadProfileInt(file, kSection, key, fallback);
}

void ReadTexts(const std::string& file, const TextKey* keys, std::size_t count,
               MailMergeSettings* settings) {
  for (std::size_t i = 0; i < count; ++i) {
    std::string text = ReadProfileText(file, kSection, keys[i].key, "");
    // A missing key and an empty value both arrive as "" and leave the field as it was.
    if (!text.empty()) CopyFixedText(keys[i].field(*settings), keys[i].size, text.c_str());
  }
}

bool WriteTexts(const std::string& file, const TextKey* keys, std::size_t count,
                const MailMergeSettings& settings) {
  bool written = true;
  // The accessors take a non-const reference; the settings are only read through it.
  auto& source = const_cast<MailMergeSettings&>(settings);
  for (std::size_t i = 0; i < count; ++i) {
    const char* field = keys[i].field(source);
    // The &= does not stop at a failure, so one key that cannot be written does not keep the rest
    // from being saved, and the result is still false.
    written &= WriteProfileText(file, kSection, keys[i].key,
                                std::string(FixedTextView(field, keys[i].size)));
  }
  return written;
}

// Bytes after each text's NUL are zero, so equal senders give equal structures.
MailMergeSender Normalised(const MailMergeSender& sender) {
  MailMergeSender clean{};
  CopyFixedText(clean.name, Text(sender.name).c_str());
  CopyFixedText(clean.company, Text(sender.company).c_str());
  CopyFixedText(clean.email, Text(sender.email).c_str());
  CopyFixedText(clean.phone, Text(sender.phone).c_str());
  CopyFixedText(clean.address, Text(sender.address).c_str());
  return clean;
}

}  // namespace

MailMergeSettings& TheMailMergeSettings() {
  static MailMergeSettings settings;
  return settings;
}

std::unique_ptr<SectionSelection>& MailMergeRecipients() {
  // Null until a caller fills it; the reference returned lets callers put in, replace or release
  // the selection.
  static std::unique_ptr<SectionSelection> recipients;
  return recipients;
}

void ResetMailMergeSettings(MailMergeSettings* settings) {
  *settings = MailMergeSettings{};
}

void LoadMailMergeSettings(MailMergeSettings* settings, const std::string& userFile,
                           const std::string& usersFile) {
  for (const IntKey& key : kIntKeys)
    settings->*key.field = ReadInt(userFile, key.key, settings->*key.field);
  // The cast keeps the low byte: a stored 257 comes out as 1.
  settings->lookupGroupChoice =
      static_cast<std::uint8_t>(ReadInt(userFile, kGroupCaseKey, settings->lookupGroupChoice));
  settings->lookupFieldChoice =
      static_cast<std::uint8_t>(ReadInt(userFile, kFieldCaseKey, settings->lookupFieldChoice));
  ReadTexts(userFile, kTextKeys, std::size(kTextKeys), settings);

  MailMergeSender sender{};
  // The sender is taken whole or emptied; unlike the table fields it does not keep what the
  // settings held.
  if (ReadProfileStruct(usersFile, kSection, kSenderKey, &sender, sizeof sender))
    settings->sender = Normalised(sender);
  else
    settings->sender = MailMergeSender{};
  ReadTexts(usersFile, kAccountKeys, std::size(kAccountKeys), settings);
  std::string stored = ReadProfileText(usersFile, kSection, kPasswordKey, "");
  std::string password;
  // Text that cannot be unprotected but has the protected form gives an empty password; text
  // without that form is taken as the password itself.
  if (!UnprotectUserSecret(stored, &password) && !LooksProtected(stored)) password = stored;
  CopyFixedText(settings->password, password.c_str());
}

bool SaveMailMergeSettings(const MailMergeSettings& settings, const std::string& userFile,
                           const std::string& usersFile) {
  bool written = true;
  written &= WriteProfileInt(userFile, kSection, kIntKeys[0].key, settings.recordsChoice);
  written &= WriteProfileInt(userFile, kSection, kGroupCaseKey, settings.lookupGroupChoice);
  written &= WriteProfileInt(userFile, kSection, kFieldCaseKey, settings.lookupFieldChoice);
  for (std::size_t i = 1; i < std::size(kIntKeys); ++i)
    written &= WriteProfileInt(userFile, kSection, kIntKeys[i].key, settings.*kIntKeys[i].field);
  written &= WriteTexts(userFile, kTextKeys, std::size(kTextKeys), settings);

  MailMergeSender sender = Normalised(settings.sender);
  written &= WriteProfileStruct(usersFile, kSection, kSenderKey, &sender, sizeof sender);
  written &= WriteTexts(usersFile, kAccountKeys, std::size(kAccountKeys), settings);
  std::string password = Text(settings.password), stored;
  if (password.empty()) {
    written &= WriteProfileText(usersFile, kSection, kPasswordKey, "");
  } else if (ProtectUserSecret(password, &stored)) {
    written &= WriteProfileText(usersFile, kSection, kPasswordKey, stored);
  } else {
    // The old value is removed, so that a later load does not bring back a password that has since
    // been changed.
    DeleteProfileKey(usersFile, kSection, kPasswordKey);
    written = false;
  }
  return written;
}
