/*
 * Keeps the files of an old database as byte buffers in memory and puts them on disk only in
 * Write. Items are appended behind the day table, so the position Add answers is a file offset,
 * which Chain then stores in day slots and in other items. Items are therefore added first,
 * chained next and written last. The setters copy to fixed offsets without checking, so slots,
 * offsets and text lengths must fit the version's layout.
 */
#include "tools/maintenance/tests/old_database_builder.h"

#include "platform/file_io.h"
#include "testsupport/test_folder.h"

// The day table is filled with 0xFF so that every chain head reads as -1, an empty chain. The
// version is kept by reference and must outlive the builder.
OldDatabaseBuilder::OldDatabaseBuilder(const std::string& folder, const OldVersion& version)
    : folder_(folder),
      version_(version),
      items_(static_cast<std::size_t>(version.DayTableBytes()), static_cast<char>(0xFF)),
      groups_(static_cast<std::size_t>(version.addresses.GroupFileSize()), 0),
      folders_(270, 0) {
  // Each of the six group slots starts with the id -1 until SetGroup gives it its own slot number.
  for (int slot = 0; slot < 6; ++slot) {
    std::int32_t free = -1;
    std::memcpy(groups_.data() + slot * version.addresses.groupSlotSize, &free, 4);
  }
}

std::int32_t OldDatabaseBuilder::Add(const Fixed& fixed, const std::string& text) {
  auto position = static_cast<std::int32_t>(items_.size());
  // An item is the next position (-1 for now), the text length with its closing zero, the fixed
  // part and the text. "Lunch" with a 49-byte fixed part takes 8 + 49 + 6 = 63 bytes, so the next
  // item lies 63 further on.
  std::int32_t header[2] = {-1, static_cast<std::int32_t>(text.size() + 1)};
  items_.insert(items_.end(), reinterpret_cast<char*>(header), reinterpret_cast<char*>(header) + 8);
  items_.insert(items_.end(), fixed.bytes.begin(), fixed.bytes.end());
  items_.insert(items_.end(), text.begin(), text.end());
  items_.push_back('\0');
  return position;
}

void OldDatabaseBuilder::Chain(int slot, int offset, const std::vector<std::int32_t>& positions) {
  std::int32_t head = positions.empty() ? -1 : positions.front();
  std::memcpy(items_.data() + slot * 29 + offset, &head, 4);
  // Each item's first four bytes take the position of the one after it. The last item is not
  // touched and ends the chain with the -1 from Add.
  for (std::size_t i = 0; i + 1 < positions.size(); ++i)
    std::memcpy(items_.data() + positions[i], &positions[i + 1], 4);
}

void OldDatabaseBuilder::SetGroup(int slot, const std::string& name, int namedFields) {
  char* group = groups_.data() + slot * version_.addresses.groupSlotSize;
  std::int32_t id = slot;
  std::memcpy(group, &id, 4);
  group[4] = 1;
  std::memcpy(group + 5, name.c_str(), name.size() + 1);
  // Field names lie 22 bytes apart from offset 26, so "Old 2" starts at 48. Fields past
  // namedFields keep an empty name.
  for (int field = 0; field < namedFields; ++field) {
    std::string fieldName = "Old " + std::to_string(field + 1);
    std::memcpy(group + 26 + field * 22, fieldName.c_str(), fieldName.size() + 1);
  }
}

void OldDatabaseBuilder::AddAddress(int group, std::int32_t linkField,
                                    const std::vector<std::string>& fields) {
  std::vector<char> record(static_cast<std::size_t>(version_.addresses.recordSize), 0);
  // Numbers count from 1 by the bytes already stored: after two records the next is number 3 with
  // id 103.
  auto number = static_cast<std::int32_t>(addresses_.size() / record.size() + 1);
  std::memcpy(record.data(), &number, 4);
  std::int32_t id = 100 + number;
  std::memcpy(record.data() + 4, &id, 4);
  record[8] = static_cast<char>(group);
  std::memcpy(record.data() + 9, &linkField, 4);
  for (std::size_t i = 0; i < fields.size(); ++i)
    std::memcpy(record.data() + 133 + i * 80, fields[i].c_str(), fields[i].size() + 1);
  addresses_.insert(addresses_.end(), record.begin(), record.end());
}

void OldDatabaseBuilder::AddLink(const LinkRecord& link) {
  links_.push_back(link);
  // The record number is the link's place in the table counted from 1, whatever the caller had
  // set.
  links_.back().recordNumber = static_cast<std::int32_t>(links_.size());
}

void OldDatabaseBuilder::SetNoteFolder(int slot, const std::string& name, int colour) {
  folders_[slot * 27] = 1;
  std::memcpy(folders_.data() + slot * 27 + 1, name.c_str(), name.size() + 1);
  folders_[slot * 27 + 21] = static_cast<char>(colour);
}

void OldDatabaseBuilder::SetDataStamp(std::int32_t stamp) {
  std::memcpy(items_.data() + 2562 * 29 + 25, &stamp, 4);
}

// Leaves out the one file named by without, but does not delete a copy already in the folder.
// Files with no records are still written, with length 0.
void OldDatabaseBuilder::Write(const std::string& without) {
  auto write = [&](const char* name, const std::string& bytes) {
    if (without != name) WriteWholeFile(Path(name), bytes);
  };
  write("organiz.fl", std::string(items_.begin(), items_.end()));
  write("adress.op", std::string(groups_.begin(), groups_.end()));
  write("adress.fl", std::string(addresses_.begin(), addresses_.end()));
  write("adress.emp", "");
  write("link.fl", std::string(reinterpret_cast<const char*>(links_.data()),
                               links_.size() * sizeof(LinkRecord)));
  write("link.emp", "");
  write("notes.tem", std::string(folders_.begin(), folders_.end()));
  write("bck.fl", std::string(1, '\0'));
}

std::string OldDatabaseBuilder::Path(const std::string& name) const {
  return JoinPath(folder_, name);
}

int OldSlot(const OldVersion& version, int year, int month, int day) {
  return GetOldDayIndex(year, month, day, version.lastYear);
}

OldDatabaseBuilder::Fixed OldAppointment(int day, int month, int year, int hour) {
  OldDatabaseBuilder::Fixed f(49);
  // Hours are stored as 0 to 11 with a half-day mark, 1 before noon and 2 from noon: hour 11
  // starts at 11 with mark 1 and ends at 0 with mark 2. The end is an hour later on the same day,
  // so hour may be 22 at most.
  f.Byte(0, hour % 12).Byte(1, 0).Byte(2, hour >= 12 ? 2 : 1).Byte(3, -1).Byte(4, 30);
  f.I32(5, day).I32(9, month).I32(13, year);
  f.Byte(17, (hour + 1) % 12).Byte(18, 0).Byte(19, hour + 1 >= 12 ? 2 : 1);
  f.I32(20, -1).Byte(24, -1).Byte(27, -1).Byte(28, -1).I16(29, -1);
  f.Byte(31, -1).Byte(32, -1).I16(33, -1).I32(45, -1);
  return f;
}

OldDatabaseBuilder::Fixed OldTodo(const OldVersion& version) {
  OldDatabaseBuilder::Fixed f(static_cast<std::size_t>(version.todoFixedSize));
  // These dates run year, month, day, unlike the appointment's; the extra date of the fifth
  // layout, 19 April 2003, has its day first again.
  f.Byte(4, 3).I32(5, 2003).I32(9, 4).I32(13, 1).I32(17, 2003).I32(21, 4).I32(25, 20);
  if (version.fifth) {
    f.I32(29, -1).Text(33, "Home").Byte(58, 50).I32(59, 19).I32(63, 4).I32(67, 2003);
  } else {
    f.I32(29, -1).I32(37, -1);
  }
  return f;
}

OldDatabaseBuilder::Fixed OldNote(const OldVersion& version, int folder, const std::string& title) {
  OldDatabaseBuilder::Fixed f(static_cast<std::size_t>(version.noteFixedSize));
  if (version.fifth) {
    f.Text(4, title).I32(25, -1).Byte(33, folder).Byte(34, 2).I32(35, 2003).I32(39, 4).I32(43, 15);
  } else {
    // The title is copied without a closing zero and relies on the zeroed bytes behind it. With 22
    // characters it runs into the field at 21, which is written next, and no zero is left to end
    // it.
    std::memcpy(f.bytes.data(), title.data(), title.size());
    f.I32(21, -1).Byte(29, folder);
  }
  return f;
}
