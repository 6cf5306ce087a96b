// What a card of the address list says: a header (the key field of the sort) and a few rows
// of label and value. The window draws it; the texts are decided here.
#pragma once

#include <string>
#include <vector>

#include "address/address_record.h"

enum class CardRowKind { kName, kHomePhone, kHomeEmail, kWorkPhone, kWorkEmail, kCompany };

struct CardRow {
  CardRowKind kind;
  std::string value;
  bool empty;  // drawn as the "[ empty ]" mark (never for the name row)
};

struct CardText {
  std::string header;
  std::vector<CardRow> rows;
};

// "Title Name", or the name alone when the title is empty.
std::string AddressFullName(const AddressRecord& record);
// The card of a record under a sort index: line breaks in the fields read as blanks; the
// header is the sort's key field (with the title before the name when sorting by Name), "n\a"
// when empty; a "Name" row comes first unless the sort is by Name.
CardText MakeCardText(const AddressRecord& record, int sortIndex);
