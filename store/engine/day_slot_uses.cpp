#include "store/engine/day_slot_uses.h"

#include "store/engine/dates.h"
#include "store/engine/item_file.h"

namespace {

// The day slot of a date, as GetDayIndex numbers it, for the few fixed dates of this table:
// worked out by the compiler, since the start-up check asks for all 15,372 slots and working
// each out from its date at run time cost milliseconds of every start.
constexpr int SlotOf(int year, int month, int day) {
  constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  int slot = (year - kFirstIndexedYear) * kDaysPerIndexedYear + day - 1;
  for (int m = 1; m < month; ++m) slot += kMonthLengths[m - 1] + (m == 2 && leap ? 1 : 0);
  return slot;
}

constexpr int kFirstReservedSlot = SlotOf(1995, 1, 1);
constexpr int kReservedSlotCount = 6;
constexpr int kFirstAnniversarySlot = SlotOf(1996, 1, 1);  // a chain on the first of each month
constexpr int kLastAnniversarySlot = SlotOf(1996, 12, 1);
constexpr int kFirstNoteSlot = SlotOf(1997, 1, 1);  // one chain per note folder
constexpr int kNoteFolderSlots = 10;
constexpr int kLinkProjectSlot = SlotOf(1998, 1, 1);
constexpr int kFirstLinkProjectIdSlot = SlotOf(1998, 1, 2);
constexpr int kAttachedNoteSlot = SlotOf(2004, 1, 1);
constexpr int kLinkItemSlot = SlotOf(2005, 1, 1);
static_assert(kFirstReservedSlot == 366 && kVersionStampDaySlot == SlotOf(2001, 1, 1));

bool IsChainHeadSlot(int dayIndex) {
  if (dayIndex >= kFirstAnniversarySlot && dayIndex <= kLastAnniversarySlot) {
    for (int month = 1; month <= 12; ++month)
      if (dayIndex == SlotOf(1996, month, 1)) return true;
    return false;
  }
  if (dayIndex >= kFirstNoteSlot && dayIndex < kFirstNoteSlot + kNoteFolderSlots) return true;
  return dayIndex == kLinkProjectSlot || dayIndex == kAttachedNoteSlot || dayIndex == kLinkItemSlot;
}

}  // namespace

int LinkProjectIdSlot(std::int32_t id) {
  // The hundred days from 2 January 1998 lie in one year, whose day slots are consecutive.
  return id >= 0 && id < kLinkProjectIdCount ? kFirstLinkProjectIdSlot + id : -1;
}

std::int32_t LinkProjectIdOfSlot(int dayIndex) {
  int id = dayIndex - kFirstLinkProjectIdSlot;
  return id >= 0 && id < kLinkProjectIdCount ? id : -1;
}

SpecialSlotUse GetSpecialSlotUse(int dayIndex) {
  if (dayIndex < 0 || dayIndex >= kDayIndexEntryCount) return SpecialSlotUse::kUnused;
  if (dayIndex == kVersionStampDaySlot) return SpecialSlotUse::kVersionStamp;
  if (LinkProjectIdOfSlot(dayIndex) != -1) return SpecialSlotUse::kLinkProjectId;
  if (dayIndex >= kFirstReservedSlot && dayIndex < kFirstReservedSlot + kReservedSlotCount)
    return SpecialSlotUse::kReservedValue;
  return IsChainHeadSlot(dayIndex) ? SpecialSlotUse::kChainHead : SpecialSlotUse::kUnused;
}

bool IsSoundSpecialValue(int dayIndex, std::int32_t value) {
  if (GetSpecialSlotUse(dayIndex) != SpecialSlotUse::kLinkProjectId) return true;
  // Nothing reads an unused slot; the other values are checked where they are read.
  return value == kNoChain || value == LinkProjectIdOfSlot(dayIndex);
}
