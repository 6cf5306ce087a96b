// The search of the address search dialog: every contact of all groups, in Name order, whose
// fields (or, on request, attached note) contain a text, and the list lines that name them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "address/address_record.h"

// 1 only while a search started with "Search Notes" ticked runs; the search reads it.
extern int SearchNotesFlag;

// Whether a contact's attached note (by its sync record id) holds the lowered text; the
// address book's core does not read notes itself.
using AddressNoteMatcher = std::function<bool(const AddressRecord& record, const std::string&)>;

// Walks every contact in Name order and calls addLine once for each whose fields contain the
// text, ignoring case, or, with SearchNotesFlag set, a note matcher given and no field
// matching, whose note does. The group filter, sort index and the table's data and index
// positions are put back. The number of contacts reported; -1 when the Name index cannot be
// chosen.
int SearchAddressesForDialog(const char* text,
                             const std::function<void(const AddressRecord&)>& addLine,
                             const AddressNoteMatcher& noteMatches = {});

// True when one of the forty fields contains the text, ignoring case (the text lowered already).
class FieldMatcher {
 public:
  explicit FieldMatcher(const std::string& loweredText);
  bool Matches(const AddressRecord& record) const;

 private:
  std::string text_;
  unsigned char skip_[256];  // the shift of each folded byte (Horspool)
};

// The separator of the parts of a result line.
inline constexpr const char kSearchLineSeparator[] = "!~$#~!**&";
// "id<sep>group<sep>label": the label is "Title Name", the name alone, or "Name: n\a".
std::string FormatSearchResultLine(const AddressRecord& record, const std::string& groupName);
// Splits a result line; false (outputs unchanged) when the line lacks the two separators.
bool ParseSearchResultLine(const std::string& line, std::int32_t* id, std::string* groupName,
                           std::string* label);
// The group filter value (record index + 1) of the group in use with that name, 0 for none.
int GetGroupFilterByName(const std::string& name);
