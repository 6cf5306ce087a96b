// The group markers of the notes list: drawn at a row whose sort key differs from the previous
// drawn row's (title: first letter; date: month and year; colour: colour index).
#pragma once

#include <cstddef>

struct NoteGroupMarker {
  int lastLetter = -1;
  int lastMonth = -1;
  int lastYear = -1;
  int lastColour = -1;
};

// The marker text for a row, or false when the row continues the last group. Date sort: "Apr"
// while the year stays, "Apr, 2003" at the first row and when the year changes.
bool NextNoteGroupMarker(NoteGroupMarker* marker, int sortKind, const char* title, int month,
                         int year, int colour, char* text, std::size_t size);
