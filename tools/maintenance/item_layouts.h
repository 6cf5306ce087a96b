// The stored fixed parts of the item kinds that the dump reads straight from "organiz.fl"
// besides the appointments (store/sections/appointment_record.h): each is the part of a chain
// record between its 8-byte header and its text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/sync_stamp.h"

#pragma pack(push, 1)
struct TodoRecord {
  std::int32_t id;
  std::uint8_t priority;  // 1..10
  std::int32_t startYear, startMonth, startDay;
  std::int32_t endYear, endMonth, endDay;
  std::int32_t linkField;  // -1 without links
  char category[25];
  std::uint8_t percent;  // 100 = completed
  std::int32_t doneDay, doneMonth, doneYear;
  SyncStamp stamp;
};
struct PlannerProjectRecord {
  std::int32_t id;
  std::uint8_t colour;
  std::int32_t startDay, startMonth, startYear;
  std::int32_t endDay, endMonth, endYear;
  std::int32_t linkField;
  std::uint8_t row;
  std::uint8_t percent;
};
struct AnniversaryRecord {
  std::int32_t position;  // the record's own position, set by the store
  std::int32_t month;
  std::int32_t day;
  std::int32_t icon;  // 1001..1007
};
struct NoteRecord {
  std::int32_t id;
  char title[21];
  std::int32_t linkField;
  std::int32_t position;
  std::uint8_t folder;  // 0..9
  std::uint8_t colour;
  std::int32_t year, month, day;
  SyncStamp stamp;
};
struct LinkProjectRecord {
  std::int32_t id;  // 0..99
  char name[50];
};
struct AttachedNoteRecord {
  std::int32_t ownerIdLow;  // the owning item's 64-bit record id (its stamp's)
  std::int32_t ownerIdHigh;
  std::int32_t section;
};
struct LinkItemRecord {
  std::int32_t id;
  std::int32_t kind;  // 0..5
  char description[500];
  char path[260];
};
#pragma pack(pop)

static_assert(sizeof(TodoRecord) == 114);
static_assert(offsetof(TodoRecord, priority) == 4);
static_assert(offsetof(TodoRecord, startYear) == 5);
static_assert(offsetof(TodoRecord, endYear) == 17);
static_assert(offsetof(TodoRecord, linkField) == 29);
static_assert(offsetof(TodoRecord, category) == 33);
static_assert(offsetof(TodoRecord, percent) == 58);
static_assert(offsetof(TodoRecord, doneDay) == 59);
static_assert(offsetof(TodoRecord, stamp) == 71);
static_assert(sizeof(PlannerProjectRecord) == 35);
static_assert(offsetof(PlannerProjectRecord, startDay) == 5);
static_assert(offsetof(PlannerProjectRecord, endDay) == 17);
static_assert(offsetof(PlannerProjectRecord, linkField) == 29);
static_assert(offsetof(PlannerProjectRecord, row) == 33);
static_assert(sizeof(AnniversaryRecord) == 16);
static_assert(sizeof(NoteRecord) == 90);
static_assert(offsetof(NoteRecord, title) == 4);
static_assert(offsetof(NoteRecord, linkField) == 25);
static_assert(offsetof(NoteRecord, folder) == 33);
static_assert(offsetof(NoteRecord, colour) == 34);
static_assert(offsetof(NoteRecord, year) == 35);
static_assert(offsetof(NoteRecord, stamp) == 47);
static_assert(sizeof(LinkProjectRecord) == 54);
static_assert(sizeof(AttachedNoteRecord) == 12);
static_assert(sizeof(LinkItemRecord) == 768);
static_assert(offsetof(LinkItemRecord, description) == 8);
static_assert(offsetof(LinkItemRecord, path) == 508);
