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

// The fixed colour of a folder colour index (red in the low byte); light grey for any other.
constexpr std::uint32_t GetNoteFolderColor(int index) {
  constexpr std::uint32_t kColours[] = {0x8D8DF9, 0x96E6E5, 0x8AE48A, 0xC694C3, 0xE1E286,
                                        0xD59993, 0x95BFEB, 0x8ED6C6, 0x97BFA7};
  return index >= 0 && index < 9 ? kColours[index] : 0xDCDCDC;
}
