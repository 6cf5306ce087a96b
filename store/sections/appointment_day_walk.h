// Reading the stored appointments of one day without disturbing a day list: a reader of its
// own on the item file walks the day's chain, at most 499 records (the first and then at most
// 498 more), as every cross-day operation of the calendar store does.
#pragma once

#include <cstdint>

#include "store/engine/chain_store.h"
#include "store/engine/item_file.h"
#include "store/sections/appointment_record.h"

constexpr int kDayWalkLimit = 499;

class AppointmentReader : public ChainStore {
 public:
  // On the item file (that of the open database unless another is given).
  explicit AppointmentReader(FileHandle itemFile = ItemFileHandle()) {
    RecordSetInit(itemFile, kAppointmentKeySize, kAppointmentFixedSize);
  }
  int Compare(const void* storedKey, const void* otherKey) override;

  // Calls visit(record, record position, text) for the day's records in chain order, each with
  // up to textCount bytes of its text in the buffer (zero-filled behind the text; textCount
  // kReadNoText reads none), until visit answers false. The number of records visited.
  template <typename Visit>
  int WalkDay(int dayIndex, char* text, std::int32_t textCount, Visit&& visit) {
    DayIndexEntry entry;
    if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return 0;
    AppointmentRecord record;
    int visited = 0;
    for (int r = ReadFirst(entry.calendarHead, &record, text, textCount);
         r == 1 && visited < kDayWalkLimit; r = ReadNext(&record, text, textCount)) {
      ++visited;
      if (!visit(static_cast<const AppointmentRecord&>(record), CurrentRecordOffset(),
                 static_cast<const char*>(text)))
        break;
    }
    return visited;
  }
};

// The calendar chain head of a day index; -1 for an empty day or an index out of range.
std::int32_t CalendarHeadOf(int dayIndex);
