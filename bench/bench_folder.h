// A benchmark's database folder and the database open in it.
#pragma once

#include <string>
#include <vector>

#include "app/database/database.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/today.h"

// Removes the folder with the files in it (no subfolders are made).
inline void RemoveFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (ListFolderFiles(folder, &names))
    for (const std::string& name : names) DeleteFileByName(JoinPath(folder, name));
  RemoveEmptyFolder(folder);
}

// A new database in the temporary folder "orvane-NAME", open on 15 April 2003 with safe
// flushing off (filling it is what is not measured), closed and removed at the end.
class BenchDatabase {
 public:
  explicit BenchDatabase(const std::string& name)
      : folder_(JoinPath(GetTempFolder(), "orvane-" + name)) {
    RemoveFolder(folder_);
    CreateFolder(folder_);
    SetFixedToday(15, 4, 2003);
    SetDatabaseFolder(folder_);
    AllocResultLists();
    OpenAllData();
    SetSafeFlush(0);
  }
  ~BenchDatabase() {
    SetSafeFlush(1);
    CloseAllData();
    FreeResultLists();
    SetFixedToday(-1, -1, -1);
    RemoveFolder(folder_);
  }
  BenchDatabase(const BenchDatabase&) = delete;
  BenchDatabase& operator=(const BenchDatabase&) = delete;

 private:
  std::string folder_;
};
