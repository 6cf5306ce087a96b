#include "address/address_search.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "store/engine/fixed_text.h"

int SearchNotesFlag = 0;

namespace {

AddressNoteMatcher& NoteMatcher() {
  static AddressNoteMatcher matcher;
  return matcher;
}

unsigned char Fold(unsigned char c) {
  return static_cast<unsigned char>(std::tolower(c));
}

std::string Lowered(const char* text) {
  std::string lowered = text ? text : "";
  for (char& c : lowered) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
  return lowered;
}

// Puts the address table's group filter, sort index and data position back when the walk ends.
class SavedTableState {
 public:
  SavedTableState()
      : filter_(GetAddressGroupFilter()),
        sort_(TheAddressBase().sortIndex),
        dataPosition_(TheAddressBase().table.TellData()) {}
  ~SavedTableState() {
    RecordTable& table = TheAddressBase().table;
    table.DeselectIndex();
    if (dataPosition_ >= 0) table.SeekData(dataPosition_);
    TheAddressBase().groupFilter = filter_;
    TheAddressBase().sortIndex = sort_;
  }

 private:
  std::uint8_t filter_;
  std::uint8_t sort_;
  std::int32_t dataPosition_;
};

std::string GroupNameText(const AddressGroup& group) {
  return std::string(FixedTextView(group.name));
}

}  // namespace

void SetAddressNoteMatcher(AddressNoteMatcher matcher) {
  NoteMatcher() = std::move(matcher);
}

FieldMatcher::FieldMatcher(const std::string& loweredText) : text_(loweredText) {
  const std::size_t n = text_.size();
  std::memset(skip_, static_cast<int>(n > 255 ? 255 : n), sizeof skip_);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text_[i]);
    const unsigned char shift = static_cast<unsigned char>(std::min<std::size_t>(n - 1 - i, 255));
    skip_[c] = shift;
    skip_[static_cast<unsigned char>(std::toupper(c))] = shift;
  }
}

bool FieldMatcher::Matches(const AddressRecord& record) const {
  const std::size_t n = text_.size();
  if (n == 0 || n >= kAddressFieldSize) return false;
  const unsigned char* needle = reinterpret_cast<const unsigned char*>(text_.data());
  for (const char(&field)[kAddressFieldSize] : record.fields) {
    const unsigned char* hay = reinterpret_cast<const unsigned char*>(field);
    const std::size_t length = strnlen(field, kAddressFieldSize);
    // Horspool over the folded bytes: the last byte of the window decides the shift.
    for (std::size_t at = 0; at + n <= length;) {
      std::size_t k = n;
      while (k > 0 && Fold(hay[at + k - 1]) == needle[k - 1]) --k;
      if (k == 0) return true;
      at += skip_[hay[at + n - 1]];
    }
  }
  return false;
}

int SearchAddressesForDialog(const char* text,
                             const std::function<void(const AddressRecord&)>& addLine) {
  const std::string lowered = Lowered(text);
  const FieldMatcher fields(lowered);
  const AddressNoteMatcher& note = NoteMatcher();
  const bool withNotes = SearchNotesFlag == 1 && note;
  SavedTableState saved;
  AddressBase& base = TheAddressBase();
  if (base.table.SelectIndex(kAddressNameIndex) != 0) return -1;
  const std::int32_t indexPosition = base.table.TellIndex();
  base.groupFilter = kAllAddressGroups;
  base.sortIndex = kAddressNameIndex;
  int count = 0;
  AddressRecord record;
  for (int found = FirstInGroup(&record); found == 1; found = NextInGroup(&record)) {
    if (fields.Matches(record) || (withNotes && note(record, lowered))) {
      addLine(record);
      ++count;
    }
  }
  if (indexPosition >= 0) base.table.SeekIndex(indexPosition);
  return count;
}

std::string FormatSearchResultLine(const AddressRecord& record, const std::string& groupName) {
  const std::string title(FixedTextView(record.fields[0]));
  const std::string name(FixedTextView(record.fields[1]));
  std::string label;
  if (name.empty()) {
    label = "Name: n\\a";
  } else if (title.empty()) {
    label = name;
  } else {
    label = title + " " + name;
  }
  return std::to_string(record.uniqueId) + kSearchLineSeparator + groupName + kSearchLineSeparator +
         label;
}

bool ParseSearchResultLine(const std::string& line, std::int32_t* id, std::string* groupName,
                           std::string* label) {
  const std::size_t separatorLength = sizeof kSearchLineSeparator - 1;
  const std::size_t first = line.find(kSearchLineSeparator);
  if (first == std::string::npos) return false;
  const std::size_t second = line.find(kSearchLineSeparator, first + separatorLength);
  if (second == std::string::npos) return false;
  *id = static_cast<std::int32_t>(std::strtol(line.substr(0, first).c_str(), nullptr, 10));
  *groupName = line.substr(first + separatorLength, second - first - separatorLength);
  *label = line.substr(second + separatorLength);
  return true;
}

int GetGroupFilterByName(const std::string& name) {
  AddressGroup group{};
  for (int i = 0; i < kAddressGroupCount; ++i) {
    if (GetAddressGroup(i, &group) != 1 || group.id == -1) continue;
    if (group.kind != 1 && group.kind != 2) continue;
    if (GroupNameText(group) == name) return i + 1;
  }
  return 0;
}
