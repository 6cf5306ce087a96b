/*
 * Pairs each field of a contact with the label its group gives that slot and keeps the pairs the
 * chosen action can use. The extractors serve only as a test here: their result is dropped and the
 * field's whole text goes into the choice.
 */
#include "address/contact_action_choices.h"

#include <cstring>

#include "shell/common/text_utils.h"
#include "store/engine/fixed_text.h"

namespace {

bool FieldQualifies(int kind, const char* label, const char* field) {
  char found[kAddressFieldSize + 1];
  switch (kind) {
    case kContactActionCall:
      return IsPhoneLabel(label) && ExtractPhoneNumber(field, found, kAddressFieldSize) == 1;
    case kContactActionMail:
      return ExtractEmailAddress(field, found, kAddressFieldSize) == 1;
    case kContactActionWeb:
      return ExtractWebAddress(field, found, kAddressFieldSize) == 1;
  }
  return false;
}

}  // namespace

std::vector<std::string> BuildContactChoices(int kind, const AddressRecord& contact,
                                             const AddressGroup& group) {
  std::vector<std::string> choices;
  for (int i = 0; i < kAddressFieldCount; ++i) {
    // Copied to strings because the checks below are given zero-terminated text.
    const std::string name(FixedTextView(group.slots[i].name));
    const std::string text(FixedTextView(contact.fields[i]));
    if (!FieldQualifies(kind, name.c_str(), text.c_str())) continue;
    char label[kGroupNameSize + 16];
    ExpandTypeMarker(name.c_str(), label, sizeof label);
    choices.push_back(std::string(label) + kContactChoiceSeparator + text);
  }
  return choices;
}

bool SplitContactChoice(const std::string& item, std::string* label, std::string* value) {
  // Only the first separator counts, so a value may contain it again. The label must not be the
  // item itself, as it is assigned before the value is cut from the item.
  const std::size_t at = item.find(kContactChoiceSeparator);
  if (at == std::string::npos) {
    label->clear();
    value->clear();
    return false;
  }
  *label = item.substr(0, at);
  *value = item.substr(at + std::strlen(kContactChoiceSeparator));
  return true;
}
