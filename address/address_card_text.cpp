/*
 * Turns an address record into the text of its card. MakeCardText picks the header by the sort
 * index, then appends the rows of kRowFields in their order. Record text passes through FieldLine
 * on the way, so no line break from a field reaches a card.
 */
#include "address/address_card_text.h"

#include <algorithm>

#include "address/address_base.h"
#include "address/address_record.h"

namespace {

struct RowField {
  CardRowKind kind;
  int field;
};
constexpr RowField kRowFields[] = {{CardRowKind::kHomePhone, 8},
                                   {CardRowKind::kHomeEmail, 7},
                                   {CardRowKind::kWorkPhone, 20},
                                   {CardRowKind::kWorkEmail, 19},
                                   {CardRowKind::kCompany, 13}};

// A field as one line: its text up to the first NUL (at most 79 characters), CR and LF blank.
std::string FieldLine(const AddressRecord& record, int field) {
  const char* text = record.fields[field];
  std::string line(text, std::find(text, text + kAddressFieldSize, '\0'));
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

}  // namespace

std::string AddressFullName(const AddressRecord& record) {
  std::string title = FieldLine(record, kTitleField);
  std::string name = FieldLine(record, kNameField);
  return title.empty() ? name : title + " " + name;
}

CardText MakeCardText(const AddressRecord& record, int sortIndex) {
  CardText card;
  const bool byName = sortIndex == kAddressNameIndex;
  if (byName) {
    card.header = AddressFullName(record);
  } else {
    // Sort index 7, for example, has key field 13, so the header then shows the same text as the
    // company row.
    card.header = FieldLine(record, GetSortField(sortIndex));  // field 0 for no sort
  }
  if (card.header.empty()) card.header = "n\\a";
  if (!byName) card.rows.push_back({CardRowKind::kName, AddressFullName(record), false});
  for (const RowField& row : kRowFields) {
    std::string value = FieldLine(record, row.field);
    // An empty field still gets its row, so a card has five rows when sorted by Name and six
    // otherwise.
    card.rows.push_back({row.kind, value, value.empty()});
  }
  return card;
}
