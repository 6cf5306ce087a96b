// A database folder made byte by byte for the maintenance tests: the item file with chains
// placed where a test wants them (also damaged ones), the address book, the link table and the
// notes folders. Nothing goes through the stores, so every fault can be laid down exactly.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "links/link_table.h"
#include "store/engine/chain_store.h"
#include "store/engine/free_slot_stack.h"
#include "store/engine/item_file.h"
#include "store/sections/appointment_record.h"
#include "store/sections/note_folders.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/item_layouts.h"

class DatabaseBuilder {
 public:
  explicit DatabaseBuilder(const std::string& folder);

  // Appends a chain record to the item file; its position. The record's next stays -1 until
  // Link or a head names it.
  std::int32_t AddItem(const void* fixed, std::size_t fixedSize, const std::string& text);
  template <typename Record>
  std::int32_t Add(const Record& fixed, const std::string& text) {
    return AddItem(&fixed, sizeof fixed, text);
  }
  // Appends raw bytes at the end of the item file (a damaged record); their position.
  std::int32_t AddRaw(const std::string& bytes);
  void SetNext(std::int32_t position, std::int32_t next);
  void SetHead(int daySlot, DayField field, std::int32_t head);
  // Chains the records in the given order from a day slot's field.
  void Chain(int daySlot, DayField field, const std::vector<std::int32_t>& positions);

  void SetGroup(int slot, const std::string& name, int namedFields);
  void AddAddress(const AddressRecord& record);
  void FreeAddress(std::int32_t number);
  void AddLink(const LinkRecord& link);
  void SetNoteFolder(int slot, const std::string& name, std::uint8_t colour);
  void SetReservedValue(int day, std::int32_t value);

  // Writes every file. Leaves out the named file when one is given.
  void Write(const std::string& without = std::string());

  std::string Path(const std::string& name) const;

 private:
  std::string folder_;
  std::vector<char> items_;  // the day index and the chain records
  std::vector<AddressGroup> groups_;
  std::vector<AddressRecord> addresses_;
  std::vector<FreeSlotEntry> freeAddresses_;
  std::vector<LinkRecord> links_;
  std::vector<NoteFolder> folders_;
};

// Records made valid for the dump's checks.
AppointmentRecord MakeAppointment(int day, int month, int year, int hour, int minute);
TodoRecord MakeTodo();
NoteRecord MakeNote(std::uint8_t folder, const char* title);
AddressRecord MakeAddress(std::uint8_t group, const std::vector<std::string>& fields);
LinkRecord MakeLink(int sectionA, std::int32_t positionA, int sectionB, std::int32_t positionB);
SyncStamp MakeStamp(std::int64_t recordId);

// The records of a dump file as the reader gives them.
std::vector<std::string> ReadDumpRecords(const std::string& path);
