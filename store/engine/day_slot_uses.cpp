#include "store/engine/day_slot_uses.h"

#include <vector>

#include "store/engine/dates.h"
#include "store/engine/item_file.h"

namespace {

constexpr int kFirstReservedSlot = 366;  // 1 January 1995
constexpr int kReservedSlotCount = 6;
constexpr int kNoteFolderSlots = 10;

bool IsChainHeadSlot(int dayIndex) {
  for (int month = 1; month <= 12; ++month)
    if (dayIndex == GetDayIndex(1996, month, 1)) return true;  // anniversaries of the month
  int firstNotes = GetDayIndex(1997, 1, 1);                    // one chain per note folder
  if (dayIndex >= firstNotes && dayIndex < firstNotes + kNoteFolderSlots) return true;
  return dayIndex == GetDayIndex(1998, 1, 1) ||  // link projects
         dayIndex == GetDayIndex(2004, 1, 1) ||  // attached notes
         dayIndex == GetDayIndex(2005, 1, 1);    // link items
}

SpecialSlotUse WorkOutSpecialSlotUse(int dayIndex) {
  if (dayIndex == kVersionStampDaySlot) return SpecialSlotUse::kVersionStamp;
  if (LinkProjectIdOfSlot(dayIndex) != -1) return SpecialSlotUse::kLinkProjectId;
  if (dayIndex >= kFirstReservedSlot && dayIndex < kFirstReservedSlot + kReservedSlotCount)
    return SpecialSlotUse::kReservedValue;
  return IsChainHeadSlot(dayIndex) ? SpecialSlotUse::kChainHead : SpecialSlotUse::kUnused;
}

}  // namespace

int LinkProjectIdSlot(std::int32_t id) {
  // The hundred days from 2 January 1998 lie in one year, whose day slots are consecutive.
  return id >= 0 && id < kLinkProjectIdCount ? GetDayIndex(1998, 1, 2) + id : -1;
}

std::int32_t LinkProjectIdOfSlot(int dayIndex) {
  int id = dayIndex - GetDayIndex(1998, 1, 2);
  return id >= 0 && id < kLinkProjectIdCount ? id : -1;
}

SpecialSlotUse GetSpecialSlotUse(int dayIndex) {
  // Worked out once: the start-up check asks for every slot.
  static const std::vector<SpecialSlotUse> uses = [] {
    std::vector<SpecialSlotUse> table(kDayIndexEntryCount);
    for (int slot = 0; slot < kDayIndexEntryCount; ++slot)
      table[slot] = WorkOutSpecialSlotUse(slot);
    return table;
  }();
  if (dayIndex < 0 || dayIndex >= kDayIndexEntryCount) return SpecialSlotUse::kUnused;
  return uses[static_cast<std::size_t>(dayIndex)];
}

bool IsSoundSpecialValue(int dayIndex, std::int32_t value) {
  if (GetSpecialSlotUse(dayIndex) != SpecialSlotUse::kLinkProjectId) return true;
  // Nothing reads an unused slot; the other values are checked where they are read.
  return value == kNoChain || value == LinkProjectIdOfSlot(dayIndex);
}
