// The recipients' data of a mail merge: the merge data file "__tdatafile.tmp" that the word
// processors merge from, and the values that replace the "<<name>>" fields of an e-mail.
#pragma once

#include <string>
#include <vector>

#include "address/address_record.h"
#include "exchange/mail_merge_settings.h"

// The first word of a name (up to its first blank), and what follows it and the blanks after it.
std::string CopyFirstWord(const std::string& name);
std::string CopyAfterFirstWord(const std::string& name);

// Writes the merge data file into the template folder and its path into *path. Without a record:
// the file made anew with the line of field names (headerOnly), or with that line and one empty
// record. With a record: one line appended to the existing file, opened without sharing. MS Word
// (17) values are quoted, an embedded quote doubled; WordPerfect values lose CR, LF and ","
// (blanks instead). 1, or 0 when the file cannot be made or opened (a word processor holds it).
int WriteMergeDataFile(std::string* path, const MailMergeSettings& settings,
                       const AddressRecord* current, const AddressRecord* recipient,
                       bool headerOnly);

// The date and time that DATE and TIME stand for, in the user's short forms.
struct MergeClock {
  std::string date;
  std::string time;
};
// The value of one merge field for a recipient; the field names are the run's (with separators),
// which place each group field at its slot. Empty for an unknown name.
std::string GetMergeFieldValue(const std::string& name, const AddressRecord& recipient,
                               const MailMergeSender& sender,
                               const std::vector<std::string>& fieldNames, const MergeClock& clock);
// The message with every "<<name>>" of the field names replaced by its value, in one pass: a
// value is never expanded again. The text grows as far as the values need.
std::string SubstituteMergeFields(const std::string& message, const AddressRecord& recipient,
                                  const MailMergeSender& sender,
                                  const std::vector<std::string>& fieldNames,
                                  const MergeClock& clock);
