/*
 * Turns a delimited line or a mail client contact into an address record and stores it in a named
 * group. Both ways look the group up first, zero the record, initialise its stamp and fill its
 * fields; then StoreImportedContact checks for a duplicate, inserts the record and attaches the
 * note. For text lines BuildImportedAddress sends each column to a field by its target code,
 * composing name and streets from several columns. For mail contacts a fixed table maps slots to
 * fields, and SetMailClientFieldNames gives the group's slots matching names.
 */
#include "address/store/address_import.h"

#include <cstring>

#include "address/address_queries.h"
#include "address/address_records.h"
#include "address/store/address_walk.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/export_fields.h"

namespace {

// The composed targets of the address book.
constexpr std::int32_t kFirstName = -17566;
constexpr std::int32_t kLastName = -17567;
constexpr std::int32_t kName = -17568;
constexpr std::int32_t kMiddleName = -17569;
constexpr std::int32_t kBusinessStreet = -17570;  // .. -17572 its lines 2 and 3
constexpr std::int32_t kHomeStreet = -17573;      // .. -17575
constexpr std::int32_t kNotes = -17576;
constexpr int kHomeStreetField = 2;
constexpr int kBusinessStreetField = 14;
// The last byte of a field is kept for the terminating NUL.
constexpr std::size_t kFieldText = kAddressFieldSize - 1;
constexpr int kFirstMailSlot = 24;

// Zeroes the whole field before copying, so a shorter text leaves nothing of a longer earlier one
// behind and the field stays terminated even when the text is cut.
void SetField(AddressRecord* record, int field, const std::string& text) {
  std::memset(record->fields[field], 0, kAddressFieldSize);
  std::memcpy(record->fields[field], text.data(), std::min(text.size(), kFieldText));
}

// A text made up of trailing characters alone becomes empty.
std::string TrimEnd(std::string text, const char* trailing) {
  std::size_t end = text.find_last_not_of(trailing);
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Empty parts bring no separator: "Ann", "" and "Lee" joined by a blank give "Ann Lee" with a
// single blank.
std::string Joined(const std::string (&parts)[3], const char* separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

// The length is compared with what is left after the offset instead of adding the two, which could
// overflow. In a line of 12, offset 10 with length 5 fails because 5 is more than 2.
bool ColumnInLine(const ImportField& column, std::int32_t lineLength) {
  return column.offset >= 0 && column.length >= 0 && column.offset <= lineLength &&
         column.length <= lineLength - column.offset;
}

std::string SlotText(const MailContactRecord& contact, int slot) {
  return std::string(FixedTextView(contact.slots[slot]));
}

}  // namespace

void JoinImportedName(AddressRecord* record, const std::string& first, const std::string& middle,
                      const std::string& last) {
  const std::string parts[3] = {first, middle, last};
  // The cut comes before the trim, because cutting can leave a separating blank at the end.
  SetField(record, 1, TrimEnd(Joined(parts, " ").substr(0, kFieldText), " "));
}

void JoinImportedStreet(AddressRecord* record, int field, const std::string& line1,
                        const std::string& line2, const std::string& line3) {
  const std::string parts[3] = {line1, line2, line3};
  // CR and LF are trimmed too, so a cut that falls between them leaves no lone CR at the end of
  // the street.
  SetField(record, field, TrimEnd(Joined(parts, "\r\n").substr(0, kFieldText), " \r\n"));
}

int HasNameColumn(const ImportRecord& import) {
  int count = std::min<std::int32_t>(std::int32_t{import.fieldCount}, kImportMaxFields);
  for (int i = 0; i < count; ++i)
    if (import.fields[i].target == kName) return 1;
  return 0;
}

// Works in two passes: the first checks the columns' bounds, the second copies. The name and
// street parts are kept in local arrays, and the field is joined anew after each part, so the
// order of the columns in the file does not matter: "Lee" as last name followed by "Ann" as first
// name still ends as "Ann Lee".
int BuildImportedAddress(AddressRecord* record, const ImportRecord& import, const char* line,
                         std::int32_t lineLength, std::string* note) {
  // Clears the fields alone; the stamp the caller has initialised must survive.
  std::memset(record->fields, 0, sizeof record->fields);
  note->clear();
  bool noteTaken = false;
  std::string name[3], home[3], business[3];
  bool nameColumn = HasNameColumn(import) == 1;
  int count =
      std::max(0, std::min<std::int32_t>(std::int32_t{import.fieldCount}, kImportMaxFields));
  // A single column outside the line rejects the whole line before any text is read from it.
  for (int i = 0; i < count; ++i)
    if (!ColumnInLine(import.fields[i], lineLength)) return 0;
  for (int i = 0; i < count; ++i) {
    const ImportField& column = import.fields[i];
    // An empty column changes nothing, so it neither blanks a field filled earlier nor counts as
    // the note.
    if (column.length <= 0) continue;
    std::string text = ExpandLineBreaks(
        std::string_view(line + column.offset, static_cast<std::size_t>(column.length)));
    // Cuts the text at its first NUL, so nothing behind it reaches a field or the note.
    text.resize(strnlen(text.c_str(), text.size()));
    // Fields take the cut part, while the note below takes the full text up to its own, larger
    // limit.
    std::string part = text.substr(0, kFieldText);
    std::int32_t t = column.target;
    if (t == kNotes) {
      // The first note column with a length above 0 wins; later ones are ignored.
      if (!noteTaken) *note = text.substr(0, kImportedNoteLimit);
      noteTaken = true;
    } else if (t == kName) {
      // Fills the name while it is still empty, so a later Name column does not replace an earlier
      // one.
      if (record->fields[1][0] == '\0') SetField(record, 1, part);
    } else if (t == kFirstName || t == kMiddleName || t == kLastName) {
      // A Name column anywhere in the import takes precedence over the separate name parts,
      // whether it stands before or after them.
      if (nameColumn) continue;
      name[t == kFirstName ? 0 : t == kMiddleName ? 1 : 2] = part;
      JoinImportedName(record, name[0], name[1], name[2]);
    } else if (t <= kHomeStreet && t >= kHomeStreet - 2) {
      // Targets count downwards from the first street line: -17574 gives index 1, the second line.
      home[kHomeStreet - t] = part;
      JoinImportedStreet(record, kHomeStreetField, home[0], home[1], home[2]);
    } else if (t <= kBusinessStreet && t >= kBusinessStreet - 2) {
      business[kBusinessStreet - t] = part;
      JoinImportedStreet(record, kBusinessStreetField, business[0], business[1], business[2]);
    } else if (t >= 1 && t <= kAddressFieldCount) {
      // Plain targets are the field number plus one, so target 3 fills field 2. A later column
      // with the same target overwrites the earlier one.
      SetField(record, t - 1, part);
    }
  }
  return 1;
}

namespace {

// Stores the built contact in the group unless the group has the same one; then its note.
int StoreImportedContact(AddressRecord* record, std::string_view groupName,
                         const std::string& note) {
  AddressGroup group;
  int g = FindUsedAddressGroup(groupName, &group);
  if (g == 0) return 0;
  // The lookup's result g serves as the group number for both the duplicate check and the insert.
  if (IsAddressUnique(*record, static_cast<std::uint8_t>(g), NamedSlotCount(group)) != 1) return 0;
  if (InsertAddressIntoGroup(record, static_cast<std::uint8_t>(g)) != 1) return 0;
  // The note is tied to the contact by the 64-bit id in its stamp, given in two halves, and is
  // added after the insert so that a refused contact leaves no note.
  if (!note.empty())
    AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(record->stamp.recordIdLow),
                    record->stamp.recordIdHigh, note.c_str());
  return 1;
}

}  // namespace

int ImportAddressRecord(const ExchangeOptions& options, const ImportRecord& import,
                        const char* line, std::int32_t lineLength) {
  AddressGroup group;
  if (FindUsedAddressGroup(FixedTextView(options.group), &group) == 0) return 0;
  AddressRecord record;
  // Zeroing must come before InitSyncStamp, or it would wipe the stamp.
  std::memset(&record, 0, sizeof record);
  InitSyncStamp(&record.stamp);
  std::string note;
  if (BuildImportedAddress(&record, import, line, lineLength, &note) != 1) return 0;
  return StoreImportedContact(&record, FixedTextView(options.group), note);
}

int ConvertMailContact(const MailContactRecord& contact, AddressRecord* record) {
  // The position is the record's field and the value the contact's slot. Field 1 has -1 because
  // the name is composed from two slots below.
  static constexpr int kFromSlot[kAddressFieldCount] = {
      kMailContactFirstSlot,      -1,
      kMailContactHomeStreet,     kMailContactHomeCity,
      kMailContactHomeState,      kMailContactHomeCountry,
      kMailContactHomeZip,        kMailContactHomeEmail,
      kMailContactHomePhone,      kMailContactHomeFax,
      kMailContactHomeMobile,     kMailContactHomeWeb,
      kMailContactFurtherSlot,    kMailContactCompany,
      kMailContactWorkStreet,     kMailContactWorkCity,
      kMailContactWorkState,      kMailContactWorkCountry,
      kMailContactWorkZip,        kMailContactWorkEmail,
      kMailContactWorkPhone,      kMailContactWorkFax,
      kMailContactWorkMobile,     kMailContactWorkWeb,
      kMailContactDepartment,     kMailContactOffice,
      kMailContactPager,          kMailContactNickName,
      kMailContactWorkPhone2,     kMailContactHomePhone2,
      kMailContactOtherPhone,     kMailContactOtherFax,
      kMailContactCarPhone,       kMailContactProfession,
      kMailContactManagerName,    kMailContactAssistantName,
      kMailContactAssistantPhone, kMailContactSpouseName,
      kMailContactBirthday,       kMailContactAnniversary};
  for (int field = 0; field < kAddressFieldCount; ++field)
    if (kFromSlot[field] >= 0) SetField(record, field, SlotText(contact, kFromSlot[field]));
  // The name: the first name, then a blank and the last name once there is a first one.
  std::string name = SlotText(contact, kMailContactFirstName).substr(0, kFieldText);
  std::string last = SlotText(contact, kMailContactLastName);
  name = name.empty() ? last : name + " " + last;
  // SetField cuts the joined name again, so a first name of 79 characters leaves no room for the
  // last name.
  SetField(record, 1, name);
  return 1;
}

int ImportMailClientContact(const MailContactRecord& contact, const std::string& groupName) {
  AddressGroup group;
  if (FindUsedAddressGroup(groupName, &group) == 0) return 0;
  AddressRecord record;
  std::memset(&record, 0, sizeof record);
  InitSyncStamp(&record.stamp);
  ConvertMailContact(contact, &record);
  return StoreImportedContact(&record, groupName, std::string(FixedTextView(contact.notes)));
}

int SetMailClientFieldNames(const std::string& groupName) {
  // The order must match fields 24 to 39 of the table in ConvertMailContact: entry 0 names slot
  // 24, where the department is put.
  static const char* const kNames[kGroupFieldCount - kFirstMailSlot] = {
      "Department",        "Office Location", "Pager",          "Nickname",
      "Business Phone 2",  "Home Phone 2",    "Other Phone",    "Other Fax",
      "Car Phone",         "Profession",      "Manager's Name", "Assistant's Name",
      "Assistant's Phone", "Spouse",          "Birthday",       "Anniversary"};
  AddressGroup group;
  int g = FindUsedAddressGroup(groupName, &group);
  if (g == 0) return 0;
  for (int i = 0; i < kGroupFieldCount - kFirstMailSlot; ++i)
    CopyFixedText(group.slots[kFirstMailSlot + i].name, kNames[i]);
  // The lookup counts groups from 1, with 0 for not found, while PutAddressGroup counts from 0.
  return PutAddressGroup(g - 1, group) == 1 ? 1 : 0;
}
