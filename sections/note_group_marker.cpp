/*
 * Compares a row's sort key with the one remembered in the marker and writes a text when they
 * differ, so rows must be passed in drawing order, with a fresh marker for each pass.
 */
#include "sections/note_group_marker.h"

#include <cctype>
#include <cstdio>

namespace {

const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kColourNames[] = {"Yellow", "Green", "Pink", "Blue", "White"};

}  // namespace

bool NextNoteGroupMarker(NoteGroupMarker* marker, int sortKind, const char* title, int month,
                         int year, int colour, char* text, std::size_t size) {
  if (sortKind == 1) {
    // The cast keeps toupper defined for characters above 127. An empty title gives 0, shown as a
    // space.
    const int letter = std::toupper(static_cast<unsigned char>(title[0]));
    if (letter == marker->lastLetter) return false;
    marker->lastLetter = letter;
    std::snprintf(text, size, "%c", letter ? letter : ' ');
    return true;
  }
  if (sortKind == 2) {
    if (month == marker->lastMonth && year == marker->lastYear) return false;
    const char* name = month >= 1 && month <= 12 ? kMonthShort[month - 1] : "";
    // lastYear must still hold the previous row's year here, so it is updated after the text is
    // written.
    if (year != marker->lastYear) {
      std::snprintf(text, size, "%s, %d", name, year);
    } else {
      std::snprintf(text, size, "%s", name);
    }
    marker->lastMonth = month;
    marker->lastYear = year;
    return true;
  }
  if (colour == marker->lastColour) return false;
  marker->lastColour = colour;
  // An index outside 0..4 takes the last name.
  std::snprintf(text, size, "%s", kColourNames[colour >= 0 && colour < 5 ? colour : 4]);
  return true;
}
