/*
 * Converts contacts, appointments and tasks between fixed desktop records and the property lists
 * of a handheld device. Incoming properties go through Dispatch, which sorts them by type and
 * hands them to the Put methods of the table for that section. In the other direction
 * BuildDeviceProperties lets the table's AddProperties fill a list of limited capacity. That list
 * points into the table's text store and record, so the table must outlive it and stay unchanged
 * while it is in use.
 */
#include "connectors/hanvik/pocket_tables.h"

#include <cstring>
#include <limits>

namespace {

constexpr std::int64_t kSeconds1601To1970 = 11644473600LL;
constexpr std::uint64_t kTicksPerSecond = 10000000ULL;
// One byte less than the field, leaving room for the terminating zero.
constexpr std::size_t kNoteBytes = kDeviceNoteSize - 1;
constexpr std::size_t kTextBufferChars = 2052;

constexpr std::uint16_t kPropText = 0x0037;
constexpr std::uint16_t kPropNote = 0x0017;

// Bounded by the field's size, because a completely filled field may have no terminating zero.
std::size_t FieldLength(const char* field, std::size_t size) {
  return strnlen(field, size);
}

}  // namespace

std::int64_t DeviceNumber(const DevicePropValue& property) {
  switch (property.type()) {
    case kDeviceInt16:
      return property.value.int16;
    case kDeviceInt32:
    case kDeviceBool:
      return property.value.int32;
    case kDeviceUInt16:
      return property.value.uint16;
    case kDeviceUInt32:
      return property.value.uint32;
    case kDeviceDouble: {
      const double real = property.value.real;
      // Written as a negated range test so that NaN fails it too. The limits lie just inside the
      // 64-bit range, outside which the cast would be undefined.
      if (!(real > -9.2e18 && real < 9.2e18)) return 0;
      return static_cast<std::int64_t>(real);
    }
    default:
      return 0;
  }
}

// Device time counts 100-nanosecond ticks from 1601; fractions of a second are dropped. Times
// before 1970 or beyond 32 bits become 0, the value the tables treat as "no time".
std::int32_t DeviceTimeToSeconds(std::uint64_t fileTime) {
  const std::int64_t seconds =
      static_cast<std::int64_t>(fileTime / kTicksPerSecond) - kSeconds1601To1970;
  if (seconds < 0 || seconds > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(seconds);
}

// The 64-bit constant widens the sum, so negative seconds work as well. One second gives
// 11644473601 * 10000000 = 116444736010000000 ticks.
std::uint64_t SecondsToDeviceTime(std::int32_t seconds) {
  return static_cast<std::uint64_t>(seconds + kSeconds1601To1970) * kTicksPerSecond;
}

// Overwrites the record's raw bytes, so record types must stay plain data without members such as
// std::string.
void PocketTable::ClearRecord() {
  std::memset(Record(), 0, RecordSize());
  Head().deviceReserved = -1;
}

// True means the type is known, not that a value was stored: a null text is skipped, and the
// tables ignore ids they have no field for. False is returned only for an unknown type.
bool PocketTable::Dispatch(const DevicePropValue& property) {
  switch (property.type()) {
    case kDeviceInt16:
    case kDeviceInt32:
    case kDeviceDouble:
    case kDeviceBool:
    case kDeviceUInt16:
    case kDeviceUInt32:
      PutNumber(property.id(), DeviceNumber(property));
      return true;
    case kDeviceText:
      if (property.value.text) PutText(property.id(), property.value.text);
      return true;
    case kDeviceFileTime:
      PutTime(property.id(), property.value.fileTime);
      return true;
    case kDeviceBlob:
      PutBlob(property.id(), property.value.blob);
      return true;
    default:
      return false;
  }
}

// False means the capacity was too small, and the list then holds just the properties added before
// that point. Each call clears the converted texts, which invalidates the pointers in a list built
// earlier by the same table.
bool PocketTable::BuildDeviceProperties(std::vector<DevicePropValue>* list, std::size_t capacity) {
  list->clear();
  list_ = list;
  capacity_ = capacity;
  overflow_ = false;
  texts_.clear();
  texts_.reserve(capacity);  // the list points into these: they must never move
  AddProperties();
  list_ = nullptr;
  return !overflow_;
}

// A list of exactly the given capacity is accepted; one more sets the overflow flag. From then on
// nothing is added, even if a later caller still tries.
void PocketTable::Add(const DevicePropValue& property) {
  if (overflow_) return;
  if (list_->size() + 1 > capacity_) {
    overflow_ = true;
    return;
  }
  list_->push_back(property);
}

void PocketTable::TextToField(const char16_t* text, char* field, std::size_t size) const {
  codec_.toDesktop(text, field, size);
}

void PocketTable::AddText(std::uint16_t id, const char* field, std::size_t fieldSize,
                          std::size_t count, bool always) {
  const std::size_t length = FieldLength(field, fieldSize);
  // A record new on the device needs no empty text; an update sends it, so that a text cleared
  // on the desktop is cleared on the device too.
  if (length == 0 && !always && IsNewOnDevice()) return;
  // Checked before the text is stored, not just in Add: each stored text then has its own list
  // entry, so the reserved space suffices and earlier text pointers stay valid.
  if (overflow_ || list_->size() + 1 > capacity_) {
    overflow_ = true;
    return;
  }
  const std::string text(field, length);
  texts_.push_back(codec_.toDevice(text.c_str(), std::min(count, kTextBufferChars)));
  DevicePropValue property{};
  property.propId = DevicePropId(id, kDeviceText);
  property.value.text = texts_.back().data();
  Add(property);
}

// A 16-bit type keeps the low half of the value; any other type is written to the 32-bit member,
// so only integer types of those sizes belong here.
void PocketTable::AddNumber(std::uint16_t id, std::uint16_t type, std::int32_t value) {
  DevicePropValue property{};
  property.propId = DevicePropId(id, type);
  if (type == kDeviceInt16)
    property.value.int16 = static_cast<std::int16_t>(value);
  else
    property.value.int32 = value;
  Add(property);
}

void PocketTable::AddTime(std::uint16_t id, std::int32_t seconds) {
  DevicePropValue property{};
  property.propId = DevicePropId(id, kDeviceFileTime);
  property.value.fileTime = SecondsToDeviceTime(seconds);
  Add(property);
}

// Zero stands for "no date". A new record simply leaves the property out, while an update sends it
// with the delete flag so that an older date disappears from the device.
void PocketTable::AddTimeOrNone(std::uint16_t id, std::int32_t seconds) {
  if (seconds != 0) {
    AddTime(id, seconds);
    return;
  }
  if (IsNewOnDevice()) return;
  DevicePropValue property{};
  property.propId = DevicePropId(id, kDeviceFileTime);
  property.flags = kDevicePropDelete;
  Add(property);
}

// The blob points at the caller's buffer without copying it, so the note must stay in place until
// the list has been used.
void PocketTable::AddNote(const char* note) {
  const std::size_t length = FieldLength(note, kNoteBytes);
  if (length == 0 && IsNewOnDevice()) return;  // an update's empty blob clears the note
  DevicePropValue property{};
  property.propId = DevicePropId(kPropNote, kDeviceBlob);
  property.value.blob.size = static_cast<std::uint32_t>(length);
  property.value.blob.bytes = reinterpret_cast<std::uint8_t*>(const_cast<char*>(note));
  Add(property);
}

// An empty blob leaves the note as it was. With wholeShortBlob a blob that fits is copied in full,
// zero bytes included; otherwise copying ends at the first zero. For the five bytes "ab", 0, "cd"
// that means 5 bytes against 2.
void PocketTable::BlobToNote(const DeviceBlob& blob, char* note, bool wholeShortBlob) {
  if (blob.size == 0 || !blob.bytes) return;
  // Blobs marked "pwi" from their third byte on are not taken as plain text; the note keeps its
  // content. The size test comes first because the comparison reads five bytes.
  if (blob.size >= 5 && std::memcmp(blob.bytes + 2, "pwi", 3) == 0) return;
  std::size_t count = 0;
  if (wholeShortBlob && blob.size <= kNoteBytes) {
    count = blob.size;
  } else {
    const std::size_t limit = std::min<std::size_t>(blob.size, kNoteBytes);
    while (count < limit && blob.bytes[count] != 0) ++count;
  }
  // Clearing the whole field removes the old note's tail and also ends the new text, as count is
  // at most one less than the field size.
  std::memset(note, 0, kDeviceNoteSize);
  std::memcpy(note, blob.bytes, count);
}

namespace {

// Contacts: 25 text slots and the note; "file as" is written only.
class PocketContactTable : public PocketTable {
 public:
  using PocketTable::PocketTable;
  void* Record() override { return &record_; }
  std::size_t RecordSize() const override { return sizeof record_; }

 protected:
  // The position in this array is the slot number that Slot() maps to a field, so the two must
  // change together.
  static constexpr std::uint16_t kSlotIds[25] = {
      0x3A11, 0x3A06, 0x4023, 0x3A16, 0x4083, 0x3A08, 0x3A24, 0x3A1C, 0x4008,
      0x4040, 0x4041, 0x4042, 0x4043, 0x4044, 0x3A09, 0x3A25, 0x4093, 0x40A3,
      0x3A17, 0x4045, 0x4046, 0x4047, 0x4048, 0x4049, 0x3A2F};
  static constexpr std::uint16_t kFileAs = 0x4013;
  // Slot numbers in the order they are sent. Each of the 25 appears once; dropping one would stop
  // that field from reaching the device.
  static constexpr int kWriteOrder[25] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 11,
                                          12, 14, 15, 16, 17, 19, 20, 23, 21, 22, 18, 24};
  static constexpr std::size_t kSlotReadBytes = 256;
  static constexpr std::size_t kSlotWriteChars = 257;

  // Joins five separate arrays into one numbering: slot 11, for example, is address[2]. Slots
  // outside 0 to 24 are not checked.
  char* Slot(int slot) {
    if (slot < 4) return record_.names[slot];
    if (slot < 9) return record_.labelled[slot - 4].text;
    if (slot < 14) return record_.address[slot - 9];
    if (slot < 18) return record_.custom[slot - 14];
    return record_.extra[slot - 18];
  }

  void PutText(std::uint16_t id, const char16_t* text) override {
    for (int slot = 0; slot < 25; ++slot) {
      if (kSlotIds[slot] == id) {
        TextToField(text, Slot(slot), kSlotReadBytes);
        return;
      }
    }
  }
  void PutBlob(std::uint16_t id, const DeviceBlob& blob) override {
    if (id == kPropNote) BlobToNote(blob, record_.note, true);
  }

  void AddProperties() override {
    for (int i = 0; i < 25; ++i) {
      const int slot = kWriteOrder[i];
      // Places the note between the address slots and the custom ones.
      if (slot == 14) AddNote(record_.note);
      AddText(kSlotIds[slot], Slot(slot), kDeviceSlotSize, kSlotWriteChars);
    }
    // The local string may go away after the call, because AddText stores a converted copy. The
    // limit of 516 characters has room for two full slots and the ", " between them.
    const std::string fileAs = FileAs();
    AddText(kFileAs, fileAs.c_str(), fileAs.size() + 1, kSlotWriteChars * 2 + 2, true);
  }

  // The name the device files the contact under.
  std::string FileAs() {
    auto text = [&](int slot) { return std::string(Slot(slot), strnlen(Slot(slot), 256)); };
    const std::string first = text(0), second = text(1), company = text(3);
    // Slots 0 and 1 holding "A" and "B" give "A, B"; with one of them empty the other stands
    // alone. Slot 3 is used only when both are empty.
    if (!first.empty() && !second.empty()) return first + ", " + second;
    if (!first.empty()) return first;
    if (!second.empty()) return second;
    if (!company.empty()) return company;
    return "Unnamed";
  }

 private:
  PocketContactRecord record_{};
};

// The device gets a start and a length in minutes, while the record also holds an end. The end is
// therefore worked out on reading and turned back into a length on writing.
class PocketAppointmentTable : public PocketTable {
 public:
  using PocketTable::PocketTable;
  void* Record() override { return &record_; }
  std::size_t RecordSize() const override { return sizeof record_; }

 protected:
  static constexpr std::uint16_t kAllDay = 0x4215, kAlarmLead = 0x4501, kAlarmOn = 0x4503,
                                 kStart = 0x420D, kDuration = 0x4213, kNewMark = 0x000F,
                                 kNewText = 0x4509;

  void PutText(std::uint16_t id, const char16_t* text) override {
    if (id == kPropText) TextToField(text, record_.text, kDeviceTextSize - 1);
  }
  void PutBlob(std::uint16_t id, const DeviceBlob& blob) override {
    if (id == kPropNote) BlobToNote(blob, record_.note, false);
  }
  void PutNumber(std::uint16_t id, std::int64_t value) override {
    const auto low = static_cast<std::int32_t>(value);
    switch (id) {
      case kAllDay:
        record_.allDay = low;
        break;
      case kAlarmLead:
        record_.alarmLead = low;
        break;
      case kAlarmOn:
        record_.alarmOn = low;
        break;
      case kDuration:
        record_.duration = low;
        // Start and duration may arrive in either order, so whichever comes second sets the end; 0
        // means the other has not come yet. Start 1000 and duration 30 give 1000 + 60 * 30 = 2800.
        if (record_.start != 0) record_.end = record_.start + 60 * low;
        break;
      default:
        break;
    }
  }
  void PutTime(std::uint16_t id, std::uint64_t fileTime) override {
    if (id != kStart) return;
    record_.start = DeviceTimeToSeconds(fileTime);
    if (record_.duration != 0) record_.end = record_.start + 60 * record_.duration;
  }

  void AddProperties() override {
    AddText(kPropText, record_.text, kDeviceTextSize, kDeviceTextSize);
    AddNote(record_.note);
    const bool allDay = record_.allDay == 1;
    const bool alarm = record_.alarmOn == 1;
    AddNumber(kAllDay, kDeviceInt32, allDay ? 1 : 2);
    // The lead time is sent only with the alarm on; the on/off property below goes out in both
    // cases.
    if (alarm) AddNumber(kAlarmLead, kDeviceInt32, record_.alarmLead);
    AddNumber(kAlarmOn, kDeviceInt16, alarm ? 1 : 0);
    AddTime(kStart, record_.start);
    // Unsigned subtraction avoids signed overflow. An end of 2800 and a start of 1000 give 1800
    // seconds, sent as 30; an all-day entry sends 1 whatever its end.
    const std::uint32_t span =
        static_cast<std::uint32_t>(record_.end) - static_cast<std::uint32_t>(record_.start);
    AddNumber(kDuration, kDeviceInt32, allDay ? 1 : static_cast<std::int32_t>(span / 60));
    if (IsNewOnDevice()) {
      AddNumber(kNewMark, kDeviceInt16, 2);
      // The final true is needed: AddText would otherwise leave an empty text out of a new record.
      AddText(kNewText, "", 1, 1, true);
    }
  }

 private:
  PocketAppointmentRecord record_{};
};

// One id, kCompleted, carries two properties: as a number it is the completed state, as a file
// time the completion date. Dispatch separates them by type, so each Put method sees just its own.
class PocketTaskTable : public PocketTable {
 public:
  using PocketTable::PocketTable;
  void* Record() override { return &record_; }
  std::size_t RecordSize() const override { return sizeof record_; }

 protected:
  static constexpr std::uint16_t kPriority = 0x0026, kDue = 0x4105, kCompleted = 0x410F,
                                 kStartDate = 0x4104;

  void PutText(std::uint16_t id, const char16_t* text) override {
    if (id == kPropText) TextToField(text, record_.text, kDeviceTextSize - 1);
  }
  void PutBlob(std::uint16_t id, const DeviceBlob& blob) override {
    if (id == kPropNote) BlobToNote(blob, record_.note, false);
  }
  void PutNumber(std::uint16_t id, std::int64_t value) override {
    if (id == kPriority) record_.priority = static_cast<std::int32_t>(value);
    if (id == kCompleted) record_.completed = static_cast<std::int32_t>(value);
  }
  void PutTime(std::uint16_t id, std::uint64_t fileTime) override {
    if (id == kDue) record_.due = DeviceTimeToSeconds(fileTime);
    if (id == kCompleted) record_.completion = DeviceTimeToSeconds(fileTime);
    if (id == kStartDate) record_.startDate = DeviceTimeToSeconds(fileTime);
  }

  void AddProperties() override {
    AddText(kPropText, record_.text, kDeviceTextSize, kDeviceTextSize);
    AddNote(record_.note);
    AddNumber(kPriority, kDeviceInt32, record_.priority);
    AddTimeOrNone(kDue, record_.due);
    AddNumber(kCompleted, kDeviceInt16, record_.completed & 0xFFFF);
    AddTimeOrNone(kCompleted, record_.completion);
    AddTimeOrNone(kStartDate, record_.startDate);
    // The fixed values below go only into new records, so an update does not overwrite what the
    // device holds there.
    if (!IsNewOnDevice()) return;
    for (const std::uint16_t id : {0x4126, 0x4503, 0x0003, 0x0004, 0x0005})
      AddNumber(id, kDeviceInt16, 0);
    AddNumber(0x4501, kDeviceInt32, 0);
    AddNumber(0x450A, kDeviceInt32, 13);
    AddText(0x4509, "", 1, 1, true);
  }

 private:
  PocketTaskRecord record_{};
};

}  // namespace

// Returns null for a section other than these three, so callers must check. The record is cleared
// here, after construction, because ClearRecord depends on virtual methods of the finished table.
std::unique_ptr<PocketTable> MakePocketTable(int section, const TextCodec& codec) {
  std::unique_ptr<PocketTable> table;
  if (section == kHandheldAddressBook) table = std::make_unique<PocketContactTable>(codec);
  if (section == kHandheldCalendar) table = std::make_unique<PocketAppointmentTable>(codec);
  if (section == kHandheldTodo) table = std::make_unique<PocketTaskTable>(codec);
  if (table) table->ClearRecord();
  return table;
}
