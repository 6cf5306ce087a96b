// The hit lines of the search dialog: which lines it takes, what it shows of them and the record
// key it reads from the chosen one, by the searched section. A line's fields are the texts
// between blanks; the first field is the text up to the first blank.
//
//   Notes      record position: the digits from character 85     shown: the whole line
//   Calendar   unique id, then the date (two numbers each ended   shown: after the first field
//              by '/' in the regional order, then the year)
//   To Do      unique id                                          shown: after the first field
//   Anniversary record position                                   shown: after the first field
//   Planner    record position                                    shown: after two fields
//   Expenses   file position: the digits from character 85        shown: the whole line
//
// Each kind's row (links/record_kind.h) holds its key form and the fields before the text shown.
#pragma once

#include <cstddef>
#include <string>

// The longest hit line the dialog keeps; longer ones are dropped and not counted.
constexpr std::size_t kMaxSearchHitLine = 200;
// Where the notes' and expenses' lines carry their record position.
constexpr std::size_t kSearchHitPositionColumn = 85;
// Appointments made from a phone call begin with this text; "Search Call" looks for it.
constexpr char kCallPrefix[] = "[ Call ] - ";

struct SearchHitKey {
  long number = 0;                   // unique id, record position or file position
  int day = 0, month = 0, year = 0;  // calendar only
};

// True for a line the result list takes: present and at most kMaxSearchHitLine characters.
bool AcceptHitLine(const char* line);
// The part of the line the list shows for the section.
const char* SearchHitShownText(int section, const char* line);
// Reads the key of a chosen line; dateOrder is the regional order (kMonthFirst or kDayFirst).
// False for a section without hit lines or a line without its key.
bool ParseSearchHit(int section, const char* line, int dateOrder, SearchHitKey* key);

// "Search Call": whether the text begins with the call prefix, and the text with the prefix
// removed once.
bool StartsWithCallPrefix(const std::string& text);
std::string WithoutCallPrefix(const std::string& text);
