// The paper colours of notes and the shades of notes and their folders, as the notes view, the
// note dialog and the side bar paint them. Colour values have red in the low byte.
#pragma once

#include <cstdint>

#include "store/records/note_folder.h"

namespace note_colors {

constexpr std::uint32_t Rgb(int red, int green, int blue) {
  // A shade lowered below 0 wraps round, as each channel is kept in one byte.
  return static_cast<std::uint32_t>(red & 0xFF) | static_cast<std::uint32_t>(green & 0xFF) << 8 |
         static_cast<std::uint32_t>(blue & 0xFF) << 16;
}

// How much darker the edge of a note is than its paper, and a folder's shade than its colour.
constexpr int kNoteShade = 40;
constexpr int kFolderShade = 60;
// The folder tab's text colour when neither current nor under the mouse.
constexpr int kFolderLight = 100;

// A note's colour index is the low byte of the value, read as a signed byte.
constexpr int NoteIndex(int index) {
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(index & 0xFF));
}

constexpr std::uint32_t FolderShade(int folder, int amount) {
  constexpr int kExtra[] = {0, 30, 20, 0, 15, 0, 15, 20, 10};
  const int lower = amount + (folder >= 0 && folder < 9 ? kExtra[folder] : 30);
  const std::uint32_t colour = GetNoteFolderColor(folder);
  return Rgb(static_cast<int>(colour & 0xFF) - lower, static_cast<int>(colour >> 8 & 0xFF) - lower,
             static_cast<int>(colour >> 16 & 0xFF) - lower);
}

}  // namespace note_colors

// Paper: 0 yellow, 1 green, 2 pink, 3 blue, any other white.
constexpr std::uint32_t GetNoteColor(int index) {
  using note_colors::Rgb;
  switch (note_colors::NoteIndex(index)) {
    case 0:
      return Rgb(255, 255, 204);
    case 1:
      return Rgb(204, 255, 204);
    case 2:
      return Rgb(255, 204, 204);
    case 3:
      return Rgb(195, 200, 247);
    default:
      return Rgb(255, 255, 255);
  }
}

// The darker edge of a note's paper.
constexpr std::uint32_t GetNoteShadeColor(int index) {
  using note_colors::Rgb;
  constexpr int n = note_colors::kNoteShade;
  switch (note_colors::NoteIndex(index)) {
    case 0:
      return Rgb(230 - n, 230 - n, 179 - n);
    case 1:
      return Rgb(184 - n, 235 - n, 184 - n);
    case 2:
      return Rgb(255 - n, 204 - n, 204 - n);
    case 3:
      return Rgb(138, 138, 208);
    default:
      return Rgb(217 - n, 217 - n, 217 - n);
  }
}

// A folder's colour lowered in every channel; folders outside 0..8 count as one other folder.
constexpr std::uint32_t GetNoteFolderShadeColor(int folder) {
  return note_colors::FolderShade(folder, note_colors::kFolderShade);
}
constexpr std::uint32_t GetNoteFolderLightColor(int folder) {
  return note_colors::FolderShade(folder, note_colors::kFolderLight);
}

// The outline and the text of the current folder's tab.
constexpr std::uint32_t GetNoteFolderTabFrameColor(int) {
  return 0;
}
constexpr std::uint32_t GetNoteFolderTabTextColor(int) {
  return 0;
}
