// The records that the desktop and the handheld side exchange in files: one device record
// layout per handheld section, the run's info record ("sync_info.nfo") and the new-id entries
// ("new_id.id"). The main program and the Pocket PC library read and write the same layouts.
// Texts are NUL-terminated character arrays; a reader terminates them itself, since the files
// come from another program.
#pragma once

#include <cstddef>
#include <cstdint>

// Sections of the handheld exchange (and the device kinds).
constexpr int kHandheldAddressBook = 0;
constexpr int kHandheldCalendar = 1;
constexpr int kHandheldNotes = 2;
constexpr int kHandheldTodo = 3;
constexpr int kHandheldSectionCount = 4;

constexpr int kDevicePalm = 1;
constexpr int kDevicePocketPc = 2;

// Attribute bits of a device record; only the low byte counts.
constexpr std::int32_t kAttrChanged = 0x02;
constexpr std::int32_t kAttrDeleted = 0x04;
constexpr std::int32_t kAttrArchived = 0x80;

constexpr std::size_t kDeviceSlotSize = 257;
constexpr std::size_t kDeviceTextSize = 1025;  // at most 1024 characters
constexpr std::size_t kDeviceNoteSize = 5000;  // at most 4999 characters

#pragma pack(push, 1)
struct DeviceRecordHead {
  std::int32_t deviceId;  // 0 in a record the desktop sends as new
  std::int32_t attributes;
  std::int32_t desktopKeyLow;  // the paired desktop record's 64-bit record id, low half first
  std::int32_t desktopKeyHigh;
  std::int32_t deviceReserved;  // -1 from the Pocket PC library, 0 for a new desktop record
};

// A device text slot with its label.
struct LabelledSlot {
  std::int32_t label;
  char text[kDeviceSlotSize];
};

struct PocketContactRecord {
  DeviceRecordHead head;
  char names[4][kDeviceSlotSize];  // slots 0..3 (Palm: last name, first name, title, company)
  LabelledSlot labelled[5];        // slots 4..8 (Palm: work phone, home phone, fax, other, e-mail)
  char address[5][kDeviceSlotSize];  // slots 9..13 (street, city, state, zip code, country)
  char note[kDeviceNoteSize];
  std::int32_t reserved;
  std::int32_t category;            // the desktop's group number
  char custom[4][kDeviceSlotSize];  // slots 14..17
  std::int32_t addressKind;         // 2 the home address fills slots 9..13, 1 the work address
  char extra[7][kDeviceSlotSize];   // slots 18..24, Pocket PC only
};

struct PocketAppointmentRecord {
  DeviceRecordHead head;
  std::int32_t start;  // seconds since 1970 of a local time
  std::int32_t end;
  char text[kDeviceTextSize];
  std::int32_t duration;  // minutes; written by the Pocket PC library only
  char note[kDeviceNoteSize];
  std::int32_t allDay;  // 1: no time
  std::int32_t reserved;
  std::int32_t holidayMark;  // 2 for a holiday
  std::int32_t alarmOn;
  std::int32_t alarmLead;  // minutes, -1 when off
  std::int32_t reserved2;
  std::int32_t deviceOnly[5];  // never written by the desktop, kept on update
  std::uint8_t deviceOnlyByte;
  std::int32_t deviceOnlyTail[3];
};

struct PocketMemoRecord {
  DeviceRecordHead head;
  std::int32_t reserved;
  std::int32_t category;
  char text[kDeviceNoteSize];
};

struct PocketTaskRecord {
  DeviceRecordHead head;
  std::int32_t due;  // the seconds value of 10:00 local time on the day
  std::int32_t completed;
  std::int32_t priority;  // 1..5 on a Palm, 1..3 on a Pocket PC
  std::int32_t reserved;
  std::int32_t category;
  char text[kDeviceTextSize];
  char note[kDeviceNoteSize];
  std::int32_t completion;  // Pocket PC; same form as due
  std::int32_t startDate;   // Pocket PC; same form
};

struct SyncInfoRecord {
  std::int32_t section;
  std::int32_t useMirror;  // 1: merge against the mirror
  char deviceName[256];
};

struct NewIdEntry {
  std::uint32_t newDeviceId;
  std::uint32_t desktopKeyLow;
  std::int32_t desktopKeyHigh;
};
#pragma pack(pop)

static_assert(sizeof(DeviceRecordHead) == 20);
static_assert(offsetof(DeviceRecordHead, attributes) == 4);
static_assert(offsetof(DeviceRecordHead, desktopKeyLow) == 8);
static_assert(offsetof(DeviceRecordHead, deviceReserved) == 16);

static_assert(sizeof(PocketContactRecord) == 11477);
static_assert(offsetof(PocketContactRecord, names) == 20);
static_assert(offsetof(PocketContactRecord, names[3]) == 791);
static_assert(offsetof(PocketContactRecord, labelled) == 1048);
static_assert(offsetof(PocketContactRecord, labelled[1].label) == 1309);
static_assert(offsetof(PocketContactRecord, labelled[4].text) == 2096);
static_assert(offsetof(PocketContactRecord, address) == 2353);
static_assert(offsetof(PocketContactRecord, address[4]) == 3381);
static_assert(offsetof(PocketContactRecord, note) == 3638);
static_assert(offsetof(PocketContactRecord, reserved) == 8638);
static_assert(offsetof(PocketContactRecord, category) == 8642);
static_assert(offsetof(PocketContactRecord, custom) == 8646);
static_assert(offsetof(PocketContactRecord, addressKind) == 9674);
static_assert(offsetof(PocketContactRecord, extra) == 9678);
static_assert(offsetof(PocketContactRecord, extra[6]) == 11220);

static_assert(sizeof(PocketAppointmentRecord) == 6114);
static_assert(offsetof(PocketAppointmentRecord, start) == 20);
static_assert(offsetof(PocketAppointmentRecord, end) == 24);
static_assert(offsetof(PocketAppointmentRecord, text) == 28);
static_assert(offsetof(PocketAppointmentRecord, duration) == 1053);
static_assert(offsetof(PocketAppointmentRecord, note) == 1057);
static_assert(offsetof(PocketAppointmentRecord, allDay) == 6057);
static_assert(offsetof(PocketAppointmentRecord, reserved) == 6061);
static_assert(offsetof(PocketAppointmentRecord, holidayMark) == 6065);
static_assert(offsetof(PocketAppointmentRecord, alarmOn) == 6069);
static_assert(offsetof(PocketAppointmentRecord, alarmLead) == 6073);
static_assert(offsetof(PocketAppointmentRecord, reserved2) == 6077);
static_assert(offsetof(PocketAppointmentRecord, deviceOnly) == 6081);
static_assert(offsetof(PocketAppointmentRecord, deviceOnlyByte) == 6101);
static_assert(offsetof(PocketAppointmentRecord, deviceOnlyTail) == 6102);

static_assert(sizeof(PocketMemoRecord) == 5028);
static_assert(offsetof(PocketMemoRecord, reserved) == 20);
static_assert(offsetof(PocketMemoRecord, category) == 24);
static_assert(offsetof(PocketMemoRecord, text) == 28);

static_assert(sizeof(PocketTaskRecord) == 6073);
static_assert(offsetof(PocketTaskRecord, due) == 20);
static_assert(offsetof(PocketTaskRecord, completed) == 24);
static_assert(offsetof(PocketTaskRecord, priority) == 28);
static_assert(offsetof(PocketTaskRecord, reserved) == 32);
static_assert(offsetof(PocketTaskRecord, category) == 36);
static_assert(offsetof(PocketTaskRecord, text) == 40);
static_assert(offsetof(PocketTaskRecord, note) == 1065);
static_assert(offsetof(PocketTaskRecord, completion) == 6065);
static_assert(offsetof(PocketTaskRecord, startDate) == 6069);

static_assert(sizeof(SyncInfoRecord) == 264);
static_assert(offsetof(SyncInfoRecord, useMirror) == 4);
static_assert(offsetof(SyncInfoRecord, deviceName) == 8);

static_assert(sizeof(NewIdEntry) == 12);
static_assert(offsetof(NewIdEntry, desktopKeyLow) == 4);
static_assert(offsetof(NewIdEntry, desktopKeyHigh) == 8);
