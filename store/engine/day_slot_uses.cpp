/*
 * Sorts day slots into uses by comparing their day index with fixed ranges worked out from dates
 * at compile time. GetSpecialSlotUse does the sorting and IsSoundSpecialValue builds on it; both
 * use LinkProjectIdOfSlot to map an id slot back to its id. The ranges do not overlap, so the
 * order of the tests does not decide the result.
 */
#include "store/engine/day_slot_uses.h"

#include "store/engine/dates.h"
#include "store/engine/item_file.h"

namespace {

constexpr int kFirstReservedSlot = GetDayIndex(1995, 1, 1);
constexpr int kReservedSlotCount = 6;
constexpr int kFirstAnniversarySlot =
    GetDayIndex(1996, 1, 1);  // a chain on the first of each month
constexpr int kLastAnniversarySlot = GetDayIndex(1996, 12, 1);
constexpr int kFirstNoteSlot = GetDayIndex(1997, 1, 1);  // one chain per note folder
constexpr int kNoteFolderSlots = 10;
constexpr int kLinkProjectSlot = GetDayIndex(1998, 1, 1);
constexpr int kFirstLinkProjectIdSlot = GetDayIndex(1998, 1, 2);
constexpr int kAttachedNoteSlot = GetDayIndex(2004, 1, 1);
constexpr int kLinkItemSlot = GetDayIndex(2005, 1, 1);
// Stops the build if the day numbering or the version stamp's slot moves away from the dates used
// here.
static_assert(kFirstReservedSlot == 366 && kVersionStampDaySlot == GetDayIndex(2001, 1, 1));

bool IsChainHeadSlot(int dayIndex) {
  if (dayIndex >= kFirstAnniversarySlot && dayIndex <= kLastAnniversarySlot) {
    // Months differ in length, so these slots are not evenly spaced: January is 732, February 763,
    // March 792.
    for (int month = 1; month <= 12; ++month)
      if (dayIndex == GetDayIndex(1996, month, 1)) return true;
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
  // Slot 1465 gives id 0 and slot 1564 id 99; a lower slot gives a negative difference and so -1.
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
  // Slot 1470 stands for id 5, so it may hold only kNoChain or 5.
  if (GetSpecialSlotUse(dayIndex) != SpecialSlotUse::kLinkProjectId) return true;
  // Nothing reads an unused slot; the other values are checked where they are read.
  return value == kNoChain || value == LinkProjectIdOfSlot(dayIndex);
}
