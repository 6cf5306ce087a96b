// The highest id the items of an item file hold, which a lost id counter is made again from:
// every chain that carries ids is walked, and a damaged chain ends the walk of that chain only.
#include "store/sections/highest_item_id.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/engine/chain_store.h"
#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/sections/appointment_record.h"
#include "store/sections/link_item_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"
#include "testsupport/test_folder.h"

namespace {

// An item file image: the day index, then chain records appended one after the other.
class ItemImage {
 public:
  // Writes an empty entry for every slot, so that an entry can be found at its slot number times
  // the entry size. Records pushed later lie behind this index.
  ItemImage() {
    const DayIndexEntry empty = EmptyDayIndexEntry();
    for (int slot = 0; slot < kDayIndexEntryCount; ++slot)
      bytes_.append(reinterpret_cast<const char*>(&empty), sizeof empty);
  }
  // Appends a record (fixed part, a one-byte text) as the new head of the chain; its position.
  template <typename Record>
  std::int32_t Push(int slot, DayField field, const Record& fixed) {
    // Entries are copied out and back, because the bytes of a string need not be aligned for a
    // DayIndexEntry.
    DayIndexEntry entry;
    std::memcpy(&entry, bytes_.data() + slot * kDayIndexEntrySize, sizeof entry);
    // The record begins at the present end of the image, so the position has to be taken before
    // anything is appended.
    const auto position = static_cast<std::int32_t>(bytes_.size());
    // The link goes to the former head, so a chain runs from the newest record to the oldest; 1 is
    // the length of the text that follows.
    ChainRecordHeader header{GetDayField(entry, field), 1};
    bytes_.append(reinterpret_cast<const char*>(&header), sizeof header);
    bytes_.append(reinterpret_cast<const char*>(&fixed), sizeof fixed);
    bytes_.push_back('\0');
    SetDayField(&entry, field, position);
    std::memcpy(bytes_.data() + slot * kDayIndexEntrySize, &entry, sizeof entry);
    return position;
  }
  // Lets a test point a chain at any position, including one where no record lies.
  void SetHead(int slot, DayField field, std::int32_t head) {
    DayIndexEntry entry;
    std::memcpy(&entry, bytes_.data() + slot * kDayIndexEntrySize, sizeof entry);
    SetDayField(&entry, field, head);
    std::memcpy(bytes_.data() + slot * kDayIndexEntrySize, &entry, sizeof entry);
  }
  void SetNext(std::int32_t position, std::int32_t next) {
    // The link to the next record is the first field of the header, so it lies at the record's own
    // position.
    std::memcpy(bytes_.data() + position, &next, sizeof next);
  }
  std::int32_t Highest() const {
    TestFolder folder{"highest id"};
    WriteWholeFile(folder.File("organiz.fl"), bytes_);
    FileHandle file = OpenExistingFile(folder.File("organiz.fl"), kAccessRead, kShareNone);
    const std::int32_t highest = FindHighestItemId(file);
    // Closed before the function returns, when the temporary folder goes away.
    CloseFile(file);
    return highest;
  }

 private:
  std::string bytes_;
};

AppointmentRecord Appointment(std::int32_t id, std::int32_t series) {
  AppointmentRecord r{};
  r.uniqueId = id;
  r.seriesId = series;
  return r;
}

template <typename Record>
Record WithLeadingId(std::int32_t id) {
  Record r{};
  // Relies on the id being the first four bytes of the record. That has to hold for each type used
  // below: to-dos, planner projects, notes and link items.
  std::memcpy(&r, &id, sizeof id);
  return r;
}

}  // namespace

TEST(HighestItemId, EachKindThatHoldsIdsIsWalked) {
  const int april15 = GetDayIndex(2003, 4, 15);
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the day is passed in as an
    // argument.
    void (*fill)(ItemImage*, int april15);
    std::int32_t highest;
  };
  const std::vector<Case> cases = {
      {"nothing", [](ItemImage*, int) {}, -1},
      {"an appointment",
       [](ItemImage* i, int day) { i->Push(day, DayField::Calendar, Appointment(70, -1)); }, 70},
      {"a series id above the appointments'",
       [](ItemImage* i, int day) {
         // The appointments' own ids are 3 and 4, and the series id they share is 90. The highest
         // counts both kinds, or a new id could repeat that of a series.
         i->Push(day, DayField::Calendar, Appointment(3, 90));
         i->Push(day + 1, DayField::Calendar, Appointment(4, 90));
       },
       90},
      {"a to-do behind another",
       [](ItemImage* i, int) {
         // The to-dos hang in one chain at the slot of 1 January 2002. Id 120 is pushed first and
         // so lies behind 8; looking at the head alone would give 8.
         const int slot = GetDayIndex(2002, 1, 1);
         i->Push(slot, DayField::Todo, WithLeadingId<TodoRecord>(120));
         i->Push(slot, DayField::Todo, WithLeadingId<TodoRecord>(8));
       },
       120},
      {"a planner project",
       [](ItemImage* i, int) {
         // Planner projects are expected in the chain of 1 January of their year.
         i->Push(GetDayIndex(2003, 1, 1), DayField::Planner,
                 WithLeadingId<PlannerProjectRecord>(33));
       },
       33},
      {"a note of the last folder",
       [](ItemImage* i, int) {
         // The special chains are told apart by their day: 10 January 1997 holds notes here, and 1
         // January 2005 link items.
         i->Push(GetDayIndex(1997, 1, 10), DayField::Special, WithLeadingId<NoteRecord>(44));
       },
       44},
      {"a link item",
       [](ItemImage* i, int) {
         i->Push(GetDayIndex(2005, 1, 1), DayField::Special, WithLeadingId<LinkItemRecord>(55));
       },
       55},
      // The version stamp and the link projects' ids are no unique ids.
      {"special chains of other kinds are not walked",
       [](ItemImage* i, int) {
         // The same kind of record as in the note case, but at a day whose special chain holds
         // other things: its 999 must not count.
         i->Push(GetDayIndex(1998, 1, 1), DayField::Special, WithLeadingId<NoteRecord>(999));
       },
       -1},
      {"a head past the end and a chain into itself",
       [](ItemImage* i, int day) {
         // The position lies far behind the end of the image, so reading there fails. The walk has
         // to give up this chain and still go on to the next day.
         i->SetHead(day, DayField::Calendar, 0x7FFF0000);
         const std::int32_t looping = i->Push(day + 1, DayField::Calendar, Appointment(12, -1));
         // The record names itself as its successor. The walk must notice this and stop, and it
         // keeps the 12 it has already read.
         i->SetNext(looping, looping);
       },
       12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new image for each case, so no chain is left over from the one before.
    ItemImage image;
    c.fill(&image, april15);
    EXPECT_EQ(image.Highest(), c.highest);
  }
}

TEST(HighestItemId, AFileShorterThanItsDayIndexHoldsNone) {
  TestFolder folder{"highest id"};
  // The 1000 bytes end inside the day index, so there is no complete index to take chain heads
  // from, and the answer is the same -1 as for a file without items.
  WriteWholeFile(folder.File("organiz.fl"), std::string(1000, '\xFF'));
  FileHandle file = OpenExistingFile(folder.File("organiz.fl"), kAccessRead, kShareNone);
  EXPECT_EQ(FindHighestItemId(file), -1);
  CloseFile(file);
}
