// What the contact actions ("Phone Call", "Send E-mail", "Go to Web") offer of a contact: one
// choice per field the action can use, made of the field's label and its text.
#pragma once

#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"

constexpr int kContactActionNone = 0;
constexpr int kContactActionCall = 1;
constexpr int kContactActionMail = 2;
constexpr int kContactActionWeb = 3;

// Between a choice's label and its value.
constexpr char kContactChoiceSeparator[] = "!~$#~!**&";

// The choices of the contact's fields in field order: a call takes a field of at least five
// digits under a phone label, an e-mail a field with "@", a web visit a field holding
// "http://" or "www." (as written, in small letters) that ends within the field. Each is the
// label (its type marker spelled out) + separator + the field's whole text.
std::vector<std::string> BuildContactChoices(int kind, const AddressRecord& contact,
                                             const AddressGroup& group);
// The label and value of a choice, split at the first separator; false for an item without
// one (both left empty).
bool SplitContactChoice(const std::string& item, std::string* label, std::string* value);
