// An older version's database made byte by byte from that version's layouts, for the converter
// tests (no program of those versions exists here): the day table of the version's size, chain
// items with their fixed parts as raw bytes, the old address book and the link table.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "links/link_table.h"
#include "tools/maintenance/old_formats.h"

class OldDatabaseBuilder {
 public:
  OldDatabaseBuilder(const std::string& folder, const OldVersion& version);

  // A fixed part of size bytes, every byte 0 until set.
  struct Fixed {
    std::vector<char> bytes;
    explicit Fixed(std::size_t size) : bytes(size, 0) {}
    Fixed& I32(int offset, std::int32_t value) {
      std::memcpy(bytes.data() + offset, &value, sizeof value);
      return *this;
    }
    Fixed& I16(int offset, std::int16_t value) {
      std::memcpy(bytes.data() + offset, &value, sizeof value);
      return *this;
    }
    Fixed& Byte(int offset, int value) {
      bytes[offset] = static_cast<char>(value);
      return *this;
    }
    Fixed& Text(int offset, const std::string& text) {
      std::memcpy(bytes.data() + offset, text.c_str(), text.size() + 1);
      return *this;
    }
  };

  std::int32_t Add(const Fixed& fixed, const std::string& text);
  // Chains the items from the field at offset of the day slot.
  void Chain(int slot, int offset, const std::vector<std::int32_t>& positions);
  void SetGroup(int slot, const std::string& name, int namedFields);
  // An address of the version's size: group number, link field, field texts.
  void AddAddress(int group, std::int32_t linkField, const std::vector<std::string>& fields);
  void AddLink(const LinkRecord& link);
  void SetNoteFolder(int slot, const std::string& name, int colour);
  // The data version stamp: the int32 at offset 25 of the day entry of 1 January 2001.
  void SetDataStamp(std::int32_t stamp);
  void Write(const std::string& without = std::string());
  std::string Path(const std::string& name) const;

 private:
  std::string folder_;
  const OldVersion& version_;
  std::vector<char> items_, groups_, addresses_, folders_;
  std::vector<LinkRecord> links_;
};

// Old fixed parts filled so that they pass their checks.
OldDatabaseBuilder::Fixed OldAppointment(int day, int month, int year, int hour);
OldDatabaseBuilder::Fixed OldTodo(const OldVersion& version);
OldDatabaseBuilder::Fixed OldNote(const OldVersion& version, int folder, const std::string& title);
// The day index of a date in that version's table.
int OldSlot(const OldVersion& version, int year, int month, int day);
