// The data files of the open database folder as full paths, made once per open by
// BuildDataFilePaths (OpenAllData calls it) from the folder set with SetDatabaseFolder.
// A store with a file of its own adds a field here and its line in BuildDataFilePaths.
#pragma once

#include <string>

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
