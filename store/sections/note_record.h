// Notes as stored: each note is one chain record of its folder's chain in the item file (fixed
// part NoteRecord, then the NUL-terminated text); folder f's chain hangs under head B of the day
// entry of 1 January 1997 + f days, highest id first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/sync_stamp.h"

constexpr int kNoteTitleLength = 20;

// Paper colours.
constexpr std::int8_t kNoteYellow = 0;
constexpr std::int8_t kNoteGreen = 1;
constexpr std::int8_t kNotePink = 2;
constexpr std::int8_t kNoteBlue = 3;
constexpr std::int8_t kNoteWhite = 4;

#pragma pack(push, 1)
struct NoteRecord {
  std::int32_t id;
  char title[kNoteTitleLength + 1];
  std::int32_t linkField;       // -1 without links
  std::int32_t recordPosition;  // in the copy in memory only; never read from the file
  std::uint8_t folder;          // 0..9
  std::int8_t colour;           // kNoteYellow .. kNoteWhite
  std::int32_t year;
  std::int32_t month;
  std::int32_t day;
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(NoteRecord) == 90);
static_assert(offsetof(NoteRecord, title) == 4);
static_assert(offsetof(NoteRecord, linkField) == 25);
static_assert(offsetof(NoteRecord, recordPosition) == 29);
static_assert(offsetof(NoteRecord, folder) == 33);
static_assert(offsetof(NoteRecord, colour) == 34);
static_assert(offsetof(NoteRecord, year) == 35);
static_assert(offsetof(NoteRecord, month) == 39);
static_assert(offsetof(NoteRecord, day) == 43);
static_assert(offsetof(NoteRecord, stamp) == 47);

constexpr int kNoteKeySize = 4;
constexpr int kNoteFixedSize = sizeof(NoteRecord);
constexpr std::int32_t kNoteTextOffset = 8 + kNoteFixedSize;
