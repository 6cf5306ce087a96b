#include "store/engine/day_slot_uses.h"

#include <gtest/gtest.h>

#include <map>

#include "store/engine/dates.h"
#include "store/engine/item_file.h"

namespace {

// Every slot of the day index has the use its date gives it; every other slot, also those of
// no date (the 366th of a common year) and those outside the index, none.
TEST(DaySlotUses, EachSlotHasTheUseOfItsDate) {
  std::map<int, SpecialSlotUse> expected;
  auto mark = [&](int year, int month, int day, SpecialSlotUse use) {
    expected[GetDayIndex(year, month, day)] = use;
  };
  for (int day = 1; day <= 6; ++day) mark(1995, 1, day, SpecialSlotUse::kReservedValue);
  for (int month = 1; month <= 12; ++month) mark(1996, month, 1, SpecialSlotUse::kChainHead);
  for (int day = 1; day <= 10; ++day) mark(1997, 1, day, SpecialSlotUse::kChainHead);
  mark(1998, 1, 1, SpecialSlotUse::kChainHead);
  int year = 1998, month = 1, day = 2;
  for (int id = 0; id < kLinkProjectIdCount; ++id, NextDay(&year, &month, &day)) {
    mark(year, month, day, SpecialSlotUse::kLinkProjectId);
    EXPECT_EQ(LinkProjectIdSlot(id), GetDayIndex(year, month, day)) << id;
    EXPECT_EQ(LinkProjectIdOfSlot(GetDayIndex(year, month, day)), id) << id;
  }
  mark(2001, 1, 1, SpecialSlotUse::kVersionStamp);
  mark(2004, 1, 1, SpecialSlotUse::kChainHead);
  mark(2005, 1, 1, SpecialSlotUse::kChainHead);
  for (int slot = -1; slot <= kDayIndexEntryCount; ++slot) {
    auto found = expected.find(slot);
    SpecialSlotUse use = found == expected.end() ? SpecialSlotUse::kUnused : found->second;
    EXPECT_EQ(GetSpecialSlotUse(slot), use) << slot;
  }
  EXPECT_EQ(LinkProjectIdOfSlot(GetDayIndex(1998, 1, 1)), -1);
  EXPECT_EQ(LinkProjectIdSlot(kLinkProjectIdCount), -1);
}

}  // namespace
