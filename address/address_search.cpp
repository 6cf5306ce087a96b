/*
 * Searches the contacts of all groups for a text, formats and parses the result lines, and turns a
 * group name back into its filter value. A search takes the record numbers in Name order from the
 * index, reads the records in file order to mark the matches, and then reports the marked ones in
 * Name order through the caller's callback. It works on the shared address table, so a guard
 * object puts the filter, sort index and data position back on every return.
 */
#include "address/address_search.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/index_order.h"
#include "store/engine/fixed_text.h"

// Only the value 1 adds the notes to a search, and only when the caller also passes a note
// matcher.
int SearchNotesFlag = 0;

namespace {

// A run of 256 records of 3376 bytes takes a buffer of 864,256 bytes.
constexpr int kRecordsPerRead = 256;

// Small letters for capitals (A to Z only, as the C locale lowers), by table: the comparison
// runs over every byte of every field.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] =
        static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return table;
}
constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

unsigned char Fold(unsigned char c) {
  return kFold[c];
}

// A null text becomes an empty one, which FieldMatcher never finds in a field.
std::string Lowered(const char* text) {
  std::string lowered = text ? text : "";
  for (char& c : lowered) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
  return lowered;
}

// Puts the address table's group filter, sort index and data position back when the walk ends.
class SavedTableState {
 public:
  // Must be constructed before the search changes the filter, the sort index or the data position,
  // as it takes their values at that moment.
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

// Builds the Horspool shifts from a text that must already be lowered. Bytes absent from the text
// shift by its whole length; a repeated byte keeps the shift of its later place. For "anna", a
// gives 3, n gives 1 and other bytes 4. The last byte is left out of the loop, since its shift of
// 0 would keep the window in place for ever.
FieldMatcher::FieldMatcher(const std::string& loweredText) : text_(loweredText) {
  const std::size_t n = text_.size();
  std::memset(skip_, static_cast<int>(n > 255 ? 255 : n), sizeof skip_);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text_[i]);
    const unsigned char shift = static_cast<unsigned char>(std::min<std::size_t>(n - 1 - i, 255));
    skip_[c] = shift;
    // The shift is looked up with the unfolded byte of the field, so a capital needs the same
    // entry as its small letter.
    if (c >= 'a' && c <= 'z') skip_[c - 'a' + 'A'] = shift;
  }
}

bool FieldMatcher::Matches(const AddressRecord& record) const {
  const std::size_t n = text_.size();
  // An empty text would match every record, and one of 80 or more bytes cannot fit in a field.
  if (n == 0 || n >= kAddressFieldSize) return false;
  const unsigned char* needle = reinterpret_cast<const unsigned char*>(text_.data());
  for (const char(&field)[kAddressFieldSize] : record.fields) {
    const unsigned char* hay = reinterpret_cast<const unsigned char*>(field);
    // The bound keeps the scan inside the field even when no terminator is stored.
    const std::size_t length = strnlen(field, kAddressFieldSize);
    // Horspool over the folded bytes: the last byte of the window decides the shift.
    for (std::size_t at = 0; at + n <= length;) {
      // Compares from the end of the window; k reaches 0 only when all n bytes agree. For "anna"
      // in "Joanna" the windows at 0 and 1 fail on their last n and shift by 1 each, and the one
      // at 2 matches.
      std::size_t k = n;
      while (k > 0 && Fold(hay[at + k - 1]) == needle[k - 1]) --k;
      if (k == 0) return true;
      at += skip_[hay[at + n - 1]];
    }
  }
  return false;
}

int SearchAddressesForDialog(const char* text,
                             const std::function<void(const AddressRecord&)>& addLine,
                             const AddressNoteMatcher& noteMatches) {
  const std::string lowered = Lowered(text);
  const FieldMatcher fields(lowered);
  const bool withNotes = SearchNotesFlag == 1 && noteMatches;
  SavedTableState saved;
  AddressBase& base = TheAddressBase();
  RecordTable& table = base.table;
  if (table.SelectIndex(kAddressNameIndex) != 0) return -1;
  // Kept apart from the guard's values, because it belongs to the Name index and must be sought
  // back while that index is still selected.
  const std::int32_t indexPosition = table.TellIndex();
  base.groupFilter = kAllAddressGroups;
  base.sortIndex = kAddressNameIndex;
  // The contacts in Name order come from the index alone; the records are then read in file
  // order, in long runs, and compared; only the matches are read again to be reported.
  const std::vector<std::int32_t> order = RecordNumbersInIndexOrder(table);
  AddressRecord record;
  const std::int32_t last = order.empty() ? 0 : *std::max_element(order.begin(), order.end());
  // Indexed by record number, hence last + 1 entries. The states are 0 for not listed or not
  // matching, 1 for listed and still to be compared, 2 for a match.
  std::vector<std::uint8_t> matched(static_cast<std::size_t>(last) + 1, 0);
  for (std::int32_t number : order) matched[static_cast<std::size_t>(number)] = 1;  // listed
  auto matches = [&](const AddressRecord& r) {
    return fields.Matches(r) || (withNotes && noteMatches(r, lowered));
  };
  std::vector<AddressRecord> run(kRecordsPerRead);
  for (std::int32_t first = 1; first <= last; first += kRecordsPerRead) {
    const int count = table.ReadRecordRun(first, kRecordsPerRead, run.data());
    for (int i = 0; i < kRecordsPerRead && first + i <= last; ++i) {
      std::uint8_t& state = matched[static_cast<std::size_t>(first + i)];
      if (state == 0) continue;
      // When a run comes back short, the rest is read one by one: with a count of 100, entries 0
      // to 99 come from the buffer and later listed ones from single reads. A record that cannot
      // be read counts as no match.
      const bool found = i < count ? matches(run[static_cast<std::size_t>(i)])
                                   : table.ReadRecordAt(&record, first + i) == 0 && matches(record);
      state = found ? 2 : 0;
    }
  }
  int reported = 0;
  for (std::int32_t number : order) {
    if (matched[static_cast<std::size_t>(number)] != 2) continue;
    // A match that cannot be read again is neither reported nor counted.
    if (table.ReadRecordAt(&record, number) != 0) continue;
    addLine(record);
    ++reported;
  }
  if (indexPosition >= 0) table.SeekIndex(indexPosition);
  return reported;
}

std::string FormatSearchResultLine(const AddressRecord& record, const std::string& groupName) {
  const std::string title(FixedTextView(record.fields[0]));
  const std::string name(FixedTextView(record.fields[1]));
  std::string label;
  // Without a name the title is dropped too, so the label is the same fixed text for each such
  // contact.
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

// Splits at the first two separators only, so a label that contains the separator stays whole. The
// outputs are written only once both are found; an id without digits reads as 0.
bool ParseSearchResultLine(const std::string& line, std::int32_t* id, std::string* groupName,
                           std::string* label) {
  // The size of the array less its terminating zero.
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
    // The comparison is exact, case included, and the first group of that name wins. Group i has
    // filter value i + 1, which leaves 0 free to mean that none was found.
    if (GroupNameText(group) == name) return i + 1;
  }
  return 0;
}
