// Opening and closing a whole database: the one door into a database folder for the main
// program, the maintenance tools and the tests. This module sits above every store: it knows
// them all, and none of them knows it.
//
// Once per run: AllocResultLists, SetDatabaseFolder, OpenAllData (which builds the data file
// paths, data_file_paths.h); at the end CloseAllData and FreeResultLists. OpenAllData checks
// today's date, points the user settings at "user.mli", sets the view dates, and then opens
// the parts of the database in the order of the list in data_parts.cpp; CloseAllData closes
// them in the reverse order, so that every store is closed before the item file it lives on.
// Any failure ends the program with its own message (database_errors.h); nothing is rolled
// back, and closing after a failed open closes only the parts whose open was started.
//
// A new store joins the database with one line in the list of data_parts.cpp:
//   {"to-do store", [](const DataFilePaths&) { return OpenTodoStore(); }, CloseTodoStore, 0},
// placed where the open order wants it (stores on the item file follow the calendar store).
// A store with a file of its own also adds its path to DataFilePaths.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/database/data_file_paths.h"

// One part of a database.
struct DataPart {
  const char* name;
  // Opens or creates the part: 1, or -1 when it cannot be opened.
  int (*open)(const DataFilePaths& paths);
  // Writes back and closes the part; null when everything it holds is written as it changes.
  // Must be harmless after an open that stopped half-way.
  void (*close)();
  // The string shown before the program ends when open answers -1; 0 when that answer is not
  // fatal (a part whose failures are fatal ends the program itself, with its own number).
  int fatalStringId;
  // The file the last close could not write back (its old contents stay), or empty; null for a
  // part whose close cannot fail.
  std::string (*unsavedFile)() = nullptr;
};

// The parts of a database in their open order.
std::span<const DataPart> GetDataParts();

// Opens the database (creating what is missing); 1, or -1 when it is open already. Ends the
// program on any failure, and with "Set the date on your computer?" before any file is touched
// when today lies outside 1994..2035.
int OpenAllData();
// Closes every part of the database and frees the global objects; 1 (also when nothing is
// open).
int CloseAllData();
// The files the last CloseAllData could not write back; each keeps what it held before.
const std::vector<std::string>& GetUnsavedDataFiles();
// True between OpenAllData and CloseAllData.
bool IsDataOpen();

// Puts every store module back as a new run finds it: closes the database when it is open,
// clears the hooks and callbacks that tests install, forgets a fixed today and the alarm check
// point, and turns safe flushing back on. Test fixtures call it when they end. A module with
// state of its own offers its Reset...ForTests (or its open/close) and joins here.
void ResetDataStateForTests();
