/*
 * Turns three sections of the sample description into contacts, the display order of user fields,
 * and contact history entries. AddAddressSample remembers the unique id of each contact it stores
 * under the contact's name; AddContactHistorySample looks names up in that map, so it must run
 * later in the same process. AddAddressFieldOrderSample works on groups alone and does not use the
 * map. Each function stops at the first line it refuses, and what it stored for earlier lines
 * stays.
 */
#include "sample/address_sample.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

#include "address/address_group_fields.h"
#include "address/address_records.h"
#include "address/contact_history.h"
#include "address/field_order.h"
#include "store/engine/fixed_text.h"
#include "store/engine/sync_stamp.h"

namespace {

// The columns after the group, and the record field each fills.
constexpr int kColumnFields[] = {0, 1, 8, 7, 10, 2, 3, 13, 12, 20, 19, 23};
constexpr std::size_t kColumns = 1 + std::size(kColumnFields);  // then the picture, if any

// The unique ids of the contacts stored, by name, for the sections that name them.
std::map<std::string, std::int32_t>& ContactIds() {
  // Lives until the program ends, so the ids outlast the call that stores the contacts.
  static std::map<std::string, std::int32_t> ids;
  return ids;
}

}  // namespace

bool AddAddressSample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const std::string& what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != kColumns && line.fields.size() != kColumns + 1) {
      return fail(
          "a contact needs group | title | name | phone | e-mail | mobile | street | "
          "city | company | job title | work phone | work e-mail | web [| picture]");
    }
    const int group = FindAddressGroup(line.fields[0].c_str());
    if (group < 0) return fail("no such group: " + line.fields[0]);
    AddressRecord record{};
    // Column 3, the phone, goes through kColumnFields[2] to field 8, and column 4, the e-mail, to
    // field 7. A "-" leaves its field zeroed.
    for (std::size_t column = 1; column < kColumns; ++column) {
      const std::string& text = line.fields[column];
      if (text == "-") continue;
      // The size includes the terminating null, so a text of exactly that size is already too
      // long.
      if (text.size() >= kAddressFieldSize) return fail("a field holds at most 79 characters");
      CopyFixedText(record.fields[kColumnFields[column - 1]], text.c_str());
    }
    if (record.fields[1][0] == '\0') return fail("a contact needs a name");
    if (line.fields.size() > kColumns) {
      const std::string& picture = line.fields[kColumns];
      if (picture.size() >= kAddressPictureSize) return fail("a picture name is too long");
      CopyFixedText(record.picture, picture.c_str());
    }
    InitSyncStamp(&record.stamp);
    // Stored without picture (as a new contact is), then given its picture in place.
    AddressRecord stored = record;
    // The group index counts from 0, but the insert takes it counted from 1. The insert gets the
    // copy, so record still holds the picture name for the step below.
    if (InsertAddressIntoGroup(&stored, static_cast<std::uint8_t>(group + 1)) != 1)
      return fail("cannot be stored");
    // Must follow the insert, as uniqueId is still 0 before it. A second contact of the same name
    // replaces the first here, and history entries then go to the later one.
    ContactIds()[stored.fields[1]] = stored.uniqueId;
    std::memcpy(stored.picture, record.picture, sizeof stored.picture);
    // Success is 0 here, but 1 for the insert. Contacts without a picture need no second write.
    if (stored.picture[0] != '\0' && WriteAddressRecord(stored) != 0)
      return fail("its picture cannot be stored");
  }
  return true;
}

bool AddAddressFieldOrderSample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const std::string& what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    const int group = FindAddressGroup(line.fields[0].c_str());
    AddressGroup fields;
    if (group < 0 || GetAddressGroup(group, &fields) != 1) return fail("no such group");
    int named = 0;
    // User fields are taken to follow each other without gaps, so the first empty name ends the
    // count.
    for (int slot = kFirstUserField; slot < kGroupFieldCount && fields.slots[slot].name[0]; ++slot)
      ++named;
    if (static_cast<int>(line.fields.size()) != 1 + named)
      return fail("name every user field of the group once, in the order to show");
    // With user fields A and B in that slot order, the line "group | B | A" gives B's slot
    // position 0 and A's slot position 1.
    for (int position = 0; position < named; ++position) {
      const std::string& name = line.fields[1 + static_cast<std::size_t>(position)];
      int slot = kFirstUserField;
      while (slot < kFirstUserField + named && name != fields.slots[slot].name) ++slot;
      if (slot == kFirstUserField + named) return fail("no such user field: " + name);
      SetFieldPosition(group, slot, position);
    }
  }
  return true;
}

bool AddContactHistorySample(const SampleSection& section, std::string* error) {
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const std::string& what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 4)
      return fail("an entry needs name | YYYY-MM-DD HH:MM | type | details");
    auto contact = ContactIds().find(line.fields[0]);
    if (contact == ContactIds().end()) return fail("no contact of that name: " + line.fields[0]);
    const std::string& when = line.fields[1];
    HistoryRecord entry{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (when.size() != 16 || !ParseSampleDate(when.substr(0, 10), &year, &month, &day) ||
        std::sscanf(when.c_str() + 11, "%d:%d", &hour, &minute) != 2 || hour > 23 || minute > 59 ||
        minute % 5 != 0)
      return fail("the time is YYYY-MM-DD HH:MM, on a 5-minute step");
    if (line.fields[2].size() >= sizeof entry.type || line.fields[3].size() >= sizeof entry.details)
      return fail("the type or the details are too long");
    entry.year = year, entry.month = month, entry.day = day;
    // Noon is kept as 12 but midnight as 0: 00:05 becomes 0:05 in half 1, 12:30 stays 12:30 in
    // half 2, and 15:10 becomes 3:10 in half 2.
    entry.hour = static_cast<std::uint8_t>(hour % 12 == 0 && hour >= 12 ? 12 : hour % 12);
    entry.minute = static_cast<std::uint8_t>(minute);
    entry.halfOfDay = static_cast<std::uint8_t>(hour >= 12 ? 2 : 1);
    CopyFixedText(entry.type, line.fields[2].c_str());
    CopyFixedText(entry.details, SampleText(line.fields[3]).c_str());
    if (InsertHistoryRecord(&entry, contact->second) != 1) return fail("cannot be stored");
  }
  return true;
}
