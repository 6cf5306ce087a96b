// A busy day costs the item file what its records take: appointments added one by one to one day
// (far past the 500 the day list loads), removed, added again and edited, leave "organiz.fl" no
// larger than the records it holds, within a small factor.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "store/engine/item_file.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

constexpr int kDayMinutes = 24 * 60;

class BusyDayTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    previousFlush_ = SetSafeFlush(0);  // as the bulk importers store
  }
  void TearDown() override {
    SetSafeFlush(previousFlush_);
    CalendarTest::TearDown();
  }

  // The k-th appointment of the day: one in each 5-minute slot, then all-day events. Its text is
  // `extra` characters longer than the plain one.
  static AppointmentItem Nth(int k, int extra = 0) {
    AppointmentItem item = MakeEmptyItem(0);
    const int start = 5 * k;
    if (start < kDayMinutes) {
      item.start = At(start / 60, start % 60);
      item.end = start + 5 < kDayMinutes ? At((start + 5) / 60, (start + 5) % 60) : At(23, 59);
    } else {
      item.allDayKind = kAllDayEvent;
    }
    std::snprintf(item.text, sizeof item.text, "Appointment %d of the busy day%s", k,
                  std::string(static_cast<std::size_t>(extra), '+').c_str());
    return item;
  }
  // The bytes a stored appointment with that item's text takes in the chain area.
  static std::int64_t RecordBytes(const AppointmentItem& item) {
    return 8 + static_cast<std::int64_t>(sizeof(AppointmentRecord)) +
           static_cast<std::int64_t>(std::strlen(item.text)) + 1;
  }
  // The bytes of the chain area of "organiz.fl".
  std::int64_t ChainAreaBytes() {
    return GetFileLength(ItemFileHandle()) - std::int64_t{kFirstChainPosition};
  }
  // The stored appointments of the list's day, counted along its chain (the list loads 500).
  int StoredCount() {
    DayIndexEntry entry;
    EXPECT_EQ(TheDayIndexTable().GetEntry(&entry, GetDayIndex(2003, 4, 15)), 1);
    AppointmentRecord record;
    int count = 0;
    for (int r = list_.ReadFirst(entry.calendarHead, &record, nullptr, kReadNoText); r == 1;
         r = list_.ReadNext(&record, nullptr, kReadNoText))
      ++count;
    return count;
  }
  // The day's stored appointments by unique id, read from the chain.
  std::vector<AppointmentItem> StoredItems() {
    DayIndexEntry entry;
    EXPECT_EQ(TheDayIndexTable().GetEntry(&entry, GetDayIndex(2003, 4, 15)), 1);
    std::vector<AppointmentItem> items;
    AppointmentRecord record;
    char text[kItemTextSize - 1];
    for (int r = list_.ReadFirst(entry.calendarHead, &record, text, sizeof text); r == 1;
         r = list_.ReadNext(&record, text, sizeof text)) {
      AppointmentItem item;
      UnpackAppointment(record, &item);
      std::memcpy(item.text, text, sizeof text);
      item.recordPosition = list_.CurrentRecordOffset();
      items.push_back(item);
    }
    return items;
  }

  int previousFlush_ = 1;
};

// Whatever a day went through, the file holds its records and little more: the space of removed
// and rewritten records is taken again, and no add moves or copies the rest of the day.
TEST_F(BusyDayTest, TheItemFileGrowsWithTheRecordsOfABusyDayAndNoMore) {
  constexpr int kAppointments = 1200;
  std::int64_t recordBytes = 0;
  for (int k = 0; k < kAppointments; ++k) {
    AppointmentItem item = Nth(k);
    ASSERT_EQ(Add(item), 1) << k;
    recordBytes += RecordBytes(item);
  }
  ASSERT_EQ(StoredCount(), kAppointments);
  EXPECT_EQ(list_.Count(), kDayListCapacity) << "the list loads the first 500";
  EXPECT_EQ(ChainAreaBytes(), recordBytes) << "every add: exactly its record";
  const std::int64_t filled = ChainAreaBytes();

  // Half of the day removed and added again: the new records go into the holes.
  std::vector<AppointmentItem> stored = StoredItems();
  for (std::size_t i = 0; i < stored.size(); i += 2) ASSERT_EQ(list_.RemoveItem(stored[i]), 1);
  EXPECT_EQ(StoredCount(), kAppointments / 2);
  for (std::size_t i = 0; i < stored.size(); i += 2) {
    AppointmentItem again = stored[i];
    again.uniqueId = kNoUniqueId;
    const std::string text = again.text;
    ASSERT_EQ(list_.AddItem(&again, text.c_str(), static_cast<std::int32_t>(text.size()) + 1), 1);
  }
  EXPECT_EQ(StoredCount(), kAppointments);
  EXPECT_EQ(ChainAreaBytes(), filled) << "removed and added again";

  // Every appointment edited twice, each time with a longer text: the file grows by what the
  // records grew, within a small factor (a hole too small for a longer record is left to a
  // shorter one).
  std::int64_t grownBytes = 0;
  for (int round = 1; round <= 2; ++round) {
    grownBytes = 0;
    for (const AppointmentItem& old : StoredItems()) {
      AppointmentItem edited = old;
      std::snprintf(edited.text, sizeof edited.text, "%s%s", old.text, std::string(8, '#').c_str());
      const std::string text = edited.text;
      ASSERT_EQ(list_.ReplaceItem(old, &edited, text.c_str(),
                                  static_cast<std::int32_t>(text.size()) + 1, 2003, 4, 15),
                1);
      grownBytes += RecordBytes(edited);
    }
    EXPECT_EQ(StoredCount(), kAppointments) << "round " << round;
    EXPECT_LE(ChainAreaBytes(), 2 * grownBytes) << "round " << round;
  }
}

}  // namespace
