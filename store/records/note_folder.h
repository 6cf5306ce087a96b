// One entry of the notes folder table "notes.tem" (ten entries, 270 bytes): shared by the
// folder table of the notes section and the notes store, which walks the folders in use.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kNoteFolderCount = 10;
constexpr int kNoteFolderNameSize = 20;

#pragma pack(push, 1)
struct NoteFolder {
  std::uint8_t used;  // 1 for a folder in use
  char name[kNoteFolderNameSize];
  std::uint8_t colour;  // 0..9
  std::int32_t value;   // written 0
  std::uint8_t current;
};
#pragma pack(pop)
static_assert(sizeof(NoteFolder) == 27);
static_assert(offsetof(NoteFolder, name) == 1);
static_assert(offsetof(NoteFolder, colour) == 21);
static_assert(offsetof(NoteFolder, value) == 22);
static_assert(offsetof(NoteFolder, current) == 26);
static_assert(sizeof(NoteFolder) * kNoteFolderCount == 270);
