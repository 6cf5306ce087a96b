// What the mail merge wizard works out from its settings: the lookup fields, the recipient list
// and its marks, the merge field names, the template files and, after Finish, the run record the
// sending works on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "address/address_record.h"
#include "exchange/mail_merge_settings.h"
#include "exchange/section_selection.h"
#include "links/linking_mode.h"  // FileNameOfPath

// The first field slot of an address group's own fields (0 and 1 are the title and the name).
constexpr int kFirstGroupField = 2;

// ---- Lookup fields ----
// One entry of the lookup page's field list: the label as its group stores it and the form
// shown ("(H) City" shows as "Home City").
struct LookupField {
  std::string shown;
  std::string label;
};
// The labels of the named group up to its first empty one, or (selectedGroup false) the first
// group's, at most 24.
std::vector<LookupField> ListLookupFields(bool selectedGroup, const std::string& groupName);
// The stored label of a shown field name, through the same list; a name it does not hold stays.
std::string LookupFieldLabel(bool selectedGroup, const std::string& groupName,
                             const std::string& shown);

// ---- Recipients ----
// The address filter of the records choice.
struct RecipientFilter {
  int groupFilter = 0;
  std::string groupName;
  int matchMode = 0;
  std::string fieldName;
  std::int32_t idLow = 0;
  std::int32_t idHigh = 0;
};
RecipientFilter MakeRecipientFilter(const MailMergeSettings& settings,
                                    const AddressRecord* current);
// An address e-mail can go to: holds "@" and is one address (no line break, ",", ";", "<" or
// ">").
bool CanReceiveEmail(const char* field);
// The address field that e-mail goes to: home or work e-mail.
int RecipientEmailField(const MailMergeSettings& settings);
// Loads the address list of the selection for the settings and marks every recipient: for
// e-mail available and selected only with an address in the chosen field, for letters always
// available. The name of each line ("*Empty name*" for none), in list order.
std::vector<std::string> LoadRecipients(SectionSelection* selection,
                                        const MailMergeSettings& settings,
                                        const AddressRecord* current);

struct RecipientCounts {
  int total = 0;
  int selected = 0;
  int deselected = 0;   // available and not selected
  int unavailable = 0;  // not available
};
RecipientCounts CountRecipients(const std::vector<AddressSelectionItem>& items);
// " %d for sending, %d deselected[, %d unavailable e-mail]".
std::string RecipientCountsLine(const RecipientCounts& counts, bool email);
// A selected recipient is deselected; an unselected one is selected only when available.
void ToggleRecipient(AddressSelectionItem* item);
void SelectAllRecipients(std::vector<AddressSelectionItem>* items);
void DeselectAllRecipients(std::vector<AddressSelectionItem>* items);

// ---- Merge fields ----
extern const char kMergeFieldSeparator[];  // 66 dots
constexpr int kMostMergeFields = 51;
// Title, First_Name, Last_Name, the group's fields (slot 2 on; the first group's 2..23 without a
// group name), the sender's MY_ fields and, with separators, separator lines, DATE and TIME.
std::vector<std::string> BuildMergeFieldNames(const char* groupName, bool separators);
// The same for the field group of the settings' records choice.
std::vector<std::string> ListMergeFields(const MailMergeSettings& settings,
                                         const AddressRecord* current, bool separators);

// ---- Templates ----
// "Template" in the program folder, made when missing.
std::string GetTemplateFolder();
std::string GetMergeDataFilePath();
// Page 6's rule: an empty path, or one of the other processor's extension, becomes
// "Default.dot" (MS Word) or "Default.frm" (WordPerfect) in the template folder.
void FixWordTemplatePath(MailMergeSettings* settings);
// The default letter of "Default.txt", CR LF line ends.
const char* DefaultEmailLetter();
// The current e-mail template's text (at most 31999 bytes); an empty or unusable path becomes
// "Default.txt", made with the default letter when missing. False when nothing can be read.
bool LoadEmailTemplate(MailMergeSettings* settings, std::string* text);
// Reads at most 31999 bytes of a file opened without sharing; false when it cannot be.
bool ReadEmailTemplateFile(const std::string& path, std::string* text);
// Creates or truncates the file with the text (at most 31999 characters); false on failure.
bool WriteEmailTemplateFile(const std::string& path, const std::string& text);
// Finish's test for letters: the data file can be made and removed.
bool CanMakeMergeDataFile();

// ---- The run ----
struct MailMergeRecipient {
  AddressSelectionItem item;
  AddressRecord record;
};
struct MailMergeRun {
  std::vector<MailMergeRecipient> recipients;
  MailMergeSettings settings;  // a copy taken at Finish, with its own message
  std::vector<std::string> fieldNames;
};
MailMergeRun& TheMailMergeRun();
// Empties the run and fills it: one entry per item of the selection (records read now; one that
// cannot be read is left empty and deselected), a copy of the settings, the merge field names.
void BuildMailMergeRun(SectionSelection& selection, const MailMergeSettings& settings,
                       const AddressRecord* current);
