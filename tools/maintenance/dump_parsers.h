// Reading the records of a dump back into the stored layouts for the rebuild. Each parser takes
// the fields of one record in its kind's order and checks them; a record that fails any check is
// not restored. A converted dump (a conversion marker is present) has records without the sync
// stamp fields, and those of the 2.x and 4.x converters also lack the fields that version did
// not have; the marker's number selects the variant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "store/sections/appointment_record.h"
#include "store/sections/note_folders.h"
#include "tools/maintenance/item_layouts.h"

// The dump's variant, from the conversion marker.
struct DumpVariant {
  bool converted = false;  // a conversion marker is present
  int version = 0;         // its number: 20, 40 or 50
  // The stamp fields are in the records (a dump of current data).
  bool HasStamps() const { return !converted; }
  // The fields the 5.x and current versions have beyond 2.x and 4.x.
  bool HasLaterFields() const { return !converted || version == 50; }
};

struct NoteFolderEntry {
  std::string name;
  int colour;
};

// One record read back. Only the members of its kind are filled.
struct ParsedRecord {
  int kind = -1;  // the kind code of dump_reader.h
  std::string text;
  std::int32_t oldKey = -1;  // old position, or the old record number of an address
  bool corrected = false;    // a field out of range was put right (appointments)
  AppointmentRecord appointment{};
  TodoRecord todo{};
  PlannerProjectRecord project{};
  AnniversaryRecord anniversary{};
  NoteRecord note{};
  std::string folderName;                // N
  std::vector<NoteFolderEntry> folders;  // n
  LinkProjectRecord linkProject{};
  AttachedNoteRecord attachedNote{};
  LinkItemRecord linkItem{};
  AddressGroup group{};           // a
  AddressRecord address{};        // A
  std::string groupName;          // A
  std::int32_t oldUniqueId = -1;  // A, when the dump carries it
};

// 1 with the record parsed, or -1. The record's LF LF pairs are restored in place.
int ParseDumpRecord(std::string* record, const DumpVariant& variant, ParsedRecord* parsed);
