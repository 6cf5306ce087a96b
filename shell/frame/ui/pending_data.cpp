// Stand-in for opening and closing a whole database until the store's own open is merged: the
// database folder is made, the user settings are pointed at its "user.mli" and the item file
// is held open without sharing, so that a second instance sees the database in use.
#include "platform/file_io.h"
#include "store/engine/database.h"
#include "store/engine/database_paths.h"
#include "store/engine/user_settings.h"

namespace {

DataFilePaths g_paths;
FileHandle g_itemFile = kNoFile;

}  // namespace

void BuildDataFilePaths() { g_paths.itemFile = MakeDatabasePath("organiz.fl"); }

const DataFilePaths& GetDataFilePaths() { return g_paths; }

int OpenAllData() {
  if (g_itemFile != kNoFile) return -1;
  CreateFolder(GetDatabaseFolder());
  SetUserSettingsFile(MakeDatabasePath("user.mli"));
  g_itemFile = OpenFile(g_paths.itemFile, kAccessReadWrite, kShareRead);
  if (g_itemFile == kNoFile) g_itemFile = CreateNewFile(g_paths.itemFile);
  return 1;
}

int CloseAllData() {
  if (g_itemFile != kNoFile) CloseFile(g_itemFile);
  g_itemFile = kNoFile;
  return 1;
}

bool IsDataOpen() { return g_itemFile != kNoFile; }
