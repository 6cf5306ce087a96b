// Finding the shown contact's history entries by text ("Search History").
#pragma once

#include <string>

#include "address/contact_history.h"

constexpr int kHistorySearchLimit = 1000;

// Copies the loaded entries whose details or type contain the text, ignoring the case of
// A to Z, in list order into found: at most room of them. Their number.
int SearchLoadedHistory(const char* text, HistoryRecord* found, int room);
// "[04/15/2003 - 02:05 pm]  type, details", or without ", details" when they are empty.
std::string FormatHistorySearchLine(const HistoryRecord& entry);
