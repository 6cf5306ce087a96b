// Opening and closing a whole database: the one door into a database folder for the main
// program, the maintenance tools and the tests.
//
// Once per run: AllocResultLists, SetDatabaseFolder, BuildDataFilePaths, OpenAllData; at the
// end CloseAllData and FreeResultLists. OpenAllData opens or creates every data file of the
// folder in a fixed order, writes the defaults into the files it created and sets up the
// global objects of every section; everything stays open (the small files are opened around
// each use) until CloseAllData. Any failure ends the program through the fatal-exit hook with
// its own message (database_errors.h); nothing is rolled back.
#pragma once

#include <string>

// The data files of a database folder, as full paths.
struct DataFilePaths {
  std::string itemFile;            // "organiz.fl"
  std::string uniqueIds;           // "unique.fl"
  std::string linkTable;           // "link.fl"
  std::string linkIndexes[3];      // "link.i1" .. "link.i3"
  std::string calendarOptions;     // "toremin2.op"
  std::string addressFieldNames;   // "adress1.op"
  std::string taskOptions;         // "task2.op"
  std::string plannerOptions;      // "planner2.op"
  std::string addressGroups;       // "adress.op"
  std::string addressFieldOrder;   // "adrforder.op"
  std::string addressHistory;      // "adrhistory.ah"
  std::string addressTable;        // "adress.fl"
  std::string addressIndexes[11];  // "adress.i1" .. "adress.i11"
  std::string userSettings;        // "user.mli"
  std::string noteFolders;         // "notes.tem"
  std::string expenses;            // "expenses.fl"
};

// Makes the full paths of the data files in the current database folder (GetDatabaseFolder).
void BuildDataFilePaths();
const DataFilePaths& GetDataFilePaths();

// Opens the database (creating what is missing); 1, or -1 when it is open already. Ends the
// program on any failure, and with "Set the date on your computer?" before any file is touched
// when today lies outside 1994..2035.
int OpenAllData();
// Closes every file of the database and frees the global objects; 1 (also when nothing is
// open).
int CloseAllData();
// True between OpenAllData and CloseAllData.
bool IsDataOpen();
