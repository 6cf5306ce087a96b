/*
 * Decides whether two device records differ by comparing, per section, the values the desktop
 * would read from them, not their raw bytes. Appointments are first unpacked into day, slots and
 * alarm, and task dates are reduced to days, so that differences in storage alone do not count as
 * changes. The device kind decides which contact slots and task dates take part. Both public
 * functions share this path; for an exchange record only its device part is compared.
 */
#include "sync/record_compare.h"

#include <algorithm>
#include <cstring>

#include "store/engine/dates.h"
#include "store/engine/time_slots.h"
#include "sync/address_field_map.h"
#include "sync/record_conversion.h"
#include "sync/sync_times.h"

namespace {

template <std::size_t N>
bool TextsDiffer(const char (&a)[N], const char (&b)[N]) {
  // The comparison ends at the first NUL, so leftover bytes behind a text do not count, and N
  // bounds it for a field without a terminator.
  return std::strncmp(a, b, N) != 0;
}

bool ContactsDiffer(int kind, const PocketContactRecord& a, const PocketContactRecord& b) {
  // A slot that is missing on either side counts as alike. The const_casts only satisfy
  // GetDeviceSlot's signature; the records are just read here.
  auto slotDiffers = [&](int slot) {
    const char* left = GetDeviceSlot(kind, slot, const_cast<PocketContactRecord*>(&a));
    const char* right = GetDeviceSlot(kind, slot, const_cast<PocketContactRecord*>(&b));
    return left && right && std::strncmp(left, right, kDeviceSlotSize) != 0;
  };
  for (int slot = 0; slot <= 17; ++slot)
    if (slotDiffers(slot)) return true;
  if (TextsDiffer(a.note, b.note)) return true;
  if (kind == kDevicePocketPc)
    for (int slot = 18; slot < kDeviceSlotCount; ++slot)
      if (slotDiffers(slot)) return true;
  return false;
}

// An appointment as the desktop reads it.
struct Unpacked {
  int day;
  int startSlot;
  int endSlot;
  bool allDay;
  bool alarmOn;
  int lead;
};

Unpacked Unpack(const PocketAppointmentRecord& record) {
  DateRecord date, endDate;
  ClockTime start, end;
  TimeToDateTime(record.start, &date, &start);
  TimeToDateTime(record.end, &endDate, &end);
  // The end is fitted to the start before its slot is taken, so the comparison sees the adjusted
  // end.
  FitDeviceTimes(start, &end);
  Unpacked result{};
  result.day = GetDateDayIndex(date);
  result.startSlot = GetTimeSlot(start.hour, start.minute, start.flag);
  result.endSlot = GetTimeSlot(end.hour, end.minute, end.flag);
  result.allDay = record.allDay == 1;
  result.alarmOn = record.alarmOn != 0;
  // The lead is limited to 0..59, so 75 and 59 compare alike and -1 becomes 0. With the alarm off
  // it is 0 whatever the record holds.
  result.lead =
      result.alarmOn ? std::clamp<int>(static_cast<std::int8_t>(record.alarmLead), 0, 59) : 0;
  return result;
}

bool AppointmentsDiffer(const PocketAppointmentRecord& a, const PocketAppointmentRecord& b) {
  Unpacked left = Unpack(a), right = Unpack(b);
  if (left.allDay != right.allDay || left.alarmOn != right.alarmOn || left.lead != right.lead ||
      left.day != right.day)
    return true;
  // All-day entries skip the times, which are mere placeholders that AppointmentToDevice chooses
  // by device kind; their day has already been compared.
  if (!left.allDay && (left.startSlot != right.startSlot || left.endSlot != right.endSlot))
    return true;
  return TextsDiffer(a.text, b.text) || TextsDiffer(a.note, b.note);
}

// The day index of a device date; -1 for the device's "no date".
int DeviceDay(std::int32_t seconds) {
  DateRecord date;
  ClockTime ignored;
  if (TimeToDateTime(seconds, &date, &ignored) == -1) return -1;
  return GetDateDayIndex(date);
}

bool TasksDiffer(int kind, const PocketTaskRecord& a, const PocketTaskRecord& b) {
  if (DeviceDay(a.due) != DeviceDay(b.due) || a.completed != b.completed ||
      a.priority != b.priority || TextsDiffer(a.note, b.note) || TextsDiffer(a.text, b.text))
    return true;
  if (kind != kDevicePocketPc) return false;
  if (DeviceDay(a.startDate) != DeviceDay(b.startDate)) return true;
  // The completed flags are equal by now, so this compares completion days only for finished
  // tasks; a date left in an open task is ignored.
  return a.completed != 0 && b.completed != 0 && DeviceDay(a.completion) != DeviceDay(b.completion);
}

}  // namespace

int DeviceRecordsDiffer(int kind, int section, const void* a, const void* b) {
  switch (section) {
    case kHandheldAddressBook:
      return ContactsDiffer(kind, *static_cast<const PocketContactRecord*>(a),
                            *static_cast<const PocketContactRecord*>(b));
    case kHandheldCalendar:
      return AppointmentsDiffer(*static_cast<const PocketAppointmentRecord*>(a),
                                *static_cast<const PocketAppointmentRecord*>(b));
    case kHandheldNotes:
      return TextsDiffer(static_cast<const PocketMemoRecord*>(a)->text,
                         static_cast<const PocketMemoRecord*>(b)->text);
    case kHandheldTodo:
      return TasksDiffer(kind, *static_cast<const PocketTaskRecord*>(a),
                         *static_cast<const PocketTaskRecord*>(b));
    default:
      return 1;
  }
}

int RecordsDiffer(int kind, int section, const void* exchange, const void* device) {
  return DeviceRecordsDiffer(kind, section, DevicePart(exchange), device);
}
