// The stored text of a to-do item as the listings and exports take it: at most 1021 characters
// (a buffer of the stored length + 2, at most 1024 bytes, of which the last two end the line).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/sections/todo_record.h"

constexpr std::int32_t kTodoListedTextBuffer = 1024;
constexpr std::size_t kTodoListedTextChars = kTodoListedTextBuffer - 3;

// The stored length with its NUL, or -1; and the text cut to 1021 characters (false when it
// cannot be read).
std::int32_t StoredTodoTextLength(const TodoItem& item);
bool ReadListedTodoText(const TodoItem& item, std::string* text);

// The item's span overlaps the days from..to (day indexes).
bool TodoOverlaps(const TodoItem& item, int from, int to);
// Lower case of A to Z, in place.
void LowerAscii(std::string* text);
// A copy of text with A to Z in lower case.
std::string LoweredAscii(std::string_view text);
// CR, LF and TAB made blanks, in place (a listing's cell or hit line).
void BlankControls(std::string* text);
