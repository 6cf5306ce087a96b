/*
 * Builds the full paths of the database's files into one shared struct and hands it out by
 * reference. The paths are empty until BuildDataFilePaths has run, and running it again changes
 * what earlier references show.
 */
#include "app/database/data_file_paths.h"

#include "address/address_base.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"
#include "store/engine/option_file.h"

namespace {

DataFilePaths g_paths;

}  // namespace

void BuildDataFilePaths() {
  DataFilePaths& p = g_paths;
  p.itemFile = MakeDatabasePath(kItemFileName);
  p.uniqueIds = MakeDatabasePath("unique.fl");
  p.linkTable = MakeDatabasePath("link.fl");
  // The array counts from 0 and the files from 1, so linkIndexes[0] is "link.i1".
  for (int i = 0; i < 3; ++i) p.linkIndexes[i] = MakeDatabasePath("link.i" + std::to_string(i + 1));
  p.calendarOptions = MakeDatabasePath(kCalendarOptionFile.name);
  p.addressFieldNames = MakeDatabasePath(kAddressFieldNameFile.name);
  p.taskOptions = MakeDatabasePath(kTaskOptionFile.name);
  p.plannerOptions = MakeDatabasePath(kPlannerOptionFile.name);
  p.addressGroups = MakeDatabasePath("adress.op");
  p.addressFieldOrder = MakeDatabasePath("adrforder.op");
  p.addressHistory = MakeDatabasePath("adrhistory.ah");
  p.addressTable = MakeDatabasePath("adress.fl");
  // The count must not exceed the 11 entries of addressIndexes, or the loop writes past the array.
  for (int i = 0; i < kAddressIndexCount; ++i) {
    p.addressIndexes[i] = MakeDatabasePath("adress.i" + std::to_string(i + 1));
  }
  p.userSettings = MakeDatabasePath("user.mli");
  p.noteFolders = MakeDatabasePath(kNotesFolderFile.name);
  p.expenses = MakeDatabasePath("expenses.fl");
}

const DataFilePaths& GetDataFilePaths() {
  return g_paths;
}
