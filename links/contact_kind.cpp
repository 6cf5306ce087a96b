// A contact of the address book: no date; it pastes only into the address book.
#include <algorithm>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_record.h"
#include "address/address_records.h"
#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/link_map_text.h"
#include "links/link_operations.h"
#include "links/record_kind.h"
#include "links/recycle_bin.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"

namespace {
namespace contact_kind {

// Every non-empty field followed by the separator; a one-line text loses its line breaks.
std::string OwnText(const void* fixed, bool lineBreaks) {
  const auto& r = *static_cast<const AddressRecord*>(fixed);
  std::string text;
  for (const auto& field : r.fields) {
    std::string value = FixedText(field, sizeof field);
    if (!value.empty()) text += value + (lineBreaks ? "\r\n" : " ");
  }
  // A field A and a field of B, line break, C give "A BC " here: breaks inside a field go without
  // a blank in their place, and the blank after the last field stays.
  if (!lineBreaks) std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return text;
}

std::string TextForm(const void* fixed) {
  return OwnText(fixed, true);
}

bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  AddressRecord r{};
  BinRecordTexts texts;
  // A record with fewer than 14 contact fields gives an empty second text, since the parser clears
  // the slots it does not fill.
  if (ParseBinAddress(record, &r, &texts, false) != 1) return false;
  *first = FixedText(r.fields[1], sizeof r.fields[1]);
  *second = FixedText(r.fields[13], sizeof r.fields[13]);
  return true;
}

std::string LinkLabel(std::int32_t number) {
  AddressRecord r{};
  // An unreadable record gives an empty label without the line break, unlike a contact whose two
  // fields are empty.
  if (ReadAddressRecord(&r, number) != 0) return {};
  return FixedText(r.fields[1], sizeof r.fields[1]) + "\n" +
         FixedText(r.fields[13], sizeof r.fields[13]);
}

MapBoxText MapBox(std::int32_t number) {
  AddressRecord r{};
  if (ReadAddressRecord(&r, number) != 0) return {};
  return {FixedText(r.fields[1], sizeof r.fields[1]), FixedText(r.fields[13], sizeof r.fields[13])};
}

// The fields up to the first empty one.
std::vector<std::string> MapSearchTexts(std::int32_t number) {
  AddressRecord contact{};
  if (ReadAddressRecord(&contact, number) != 0) return {};
  std::vector<std::string> texts;
  for (const auto& field : contact.fields) {
    std::string value = FixedText(field, sizeof field);
    if (value.empty()) break;
    texts.push_back(value);
  }
  return texts;
}

bool ReadLinkField(std::int32_t number, std::int32_t id, std::int32_t* field) {
  AddressRecord r{};
  // The number only says where to look. The unique id must match too, or a link could read the
  // field of another contact held under that number; *field is then left as it was.
  if (ReadAddressRecord(&r, number) != 0 || r.uniqueId != id) return false;
  *field = r.linkField;
  return true;
}

bool WriteLinkField(std::int32_t number, std::int32_t id, std::int32_t field) {
  AddressRecord r{};
  // The record is read anew and written back whole, so only its link field changes.
  if (ReadAddressRecord(&r, number) != 0 || r.uniqueId != id) return false;
  r.linkField = field;
  if (WriteAddressRecord(r) != 0) return false;  // which announces the change
  TellLinkFieldChanged(kSectionAddressBook, &r);
  return true;
}

// The contact with the name of its group, which must name at least three fields.
bool BinForm(std::int32_t number, std::string* out) {
  AddressRecord contact{};
  if (ReadAddressRecord(&contact, number) != 0) return false;
  // The contact counts groups from 1 and GetAddressGroup from 0, so a group of 0 would ask for
  // index -1. Without a group there would be no name for the restore to look up.
  if (contact.group < 1 || contact.group > kAddressGroupCount) return false;
  AddressGroup group{};
  if (GetAddressGroup(contact.group - 1, &group) != 1) return false;
  // Counts the run of named slots from the first; that many fields go into the record, and the
  // parser gets the number back from the field total.
  int named = 0;
  while (named < kGroupFieldCount && group.slots[named].name[0] != '\0') ++named;
  if (named < 3) return false;
  std::string name(FixedTextView(group.name, sizeof group.name));
  return WriteBinAddress(contact, name, named, BinAttachedNote(contact.stamp), out);
}

int RestoreFromBin(std::string_view record) {
  AddressRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinAddress(record, &parsed, &texts, true) != 1) return -1;
  int found = -1;
  for (int i = 0; i < kAddressGroupCount && found < 0; ++i) {
    AddressGroup group{};
    if (GetAddressGroup(i, &group) == 1 && group.id != -1 &&
        FixedTextView(group.name, sizeof group.name) == texts.name) {
      found = i;
    }
  }
  if (found < 0) return kBinGroupMissing;
  // The stamp is set before the insert, and the attached note is stored further down under this
  // same stamp.
  InitSyncStamp(&parsed.stamp);
  // The filter stands on the found group only during the insert. It is put back before the result
  // is tested, so a failed insert does not leave it changed.
  const std::uint8_t filter = GetAddressGroupFilter();
  SetAddressGroupFilter(static_cast<std::uint8_t>(found + 1));
  int result = InsertAddress(&parsed, 1);
  SetAddressGroupFilter(filter);
  ReloadAddressList();
  if (result != 1) return -1;
  // The note waits until the insert has succeeded, so a failed restore leaves no note without its
  // contact.
  StoreRestoredNote(kSectionAddressBook, parsed.stamp, texts.note);
  TellBinRestored(kSectionAddressBook, parsed.recordNumber);
  return 1;
}

}  // namespace contact_kind
}  // namespace

// The contact's row in the form RestoreBinRecord works with. Null entries are operations this kind
// does not offer, so an entry has to be tested before it is called, as is done there for
// restoreFromBin.
const RecordKind kContactKind = {
    .section = kSectionAddressBook,
    .fixedSize = sizeof(AddressRecord),
    .date = nullptr,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = contact_kind::TextForm,
    .ownText = contact_kind::OwnText,
    .paste = nullptr,
    .binEntry = contact_kind::BinEntry,
    .binRecord = contact_kind::BinForm,
    .restoreFromBin = contact_kind::RestoreFromBin,
    .smallPicture = "SMALL_3.BMP",
    .printName = "Address Book",
    .linkLabel = contact_kind::LinkLabel,
    .mapBox = contact_kind::MapBox,
    .mapSearchTexts = contact_kind::MapSearchTexts,
    .readLinkField = contact_kind::ReadLinkField,
    .writeLinkField = contact_kind::WriteLinkField,
};
