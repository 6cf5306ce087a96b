// A database for fuzz targets that store what they read: made in a folder on the fixed today of
// the tests (15 April 2003) with fatal errors thrown, so that a fatal exit on bad input ends the
// fuzz run as the fault it is. Made anew every so many inputs so that it stays small.
#pragma once

#include <string>

#include "app/database/database.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/today.h"

// Once per run of a target that opens databases: fatal errors thrown, the fixed today, the
// result lists.
inline void PrepareFuzzDatabaseRun() {
  static const bool prepared = [] {
    InstallHooks(kFatalExitThrows);
    SetFixedToday(15, 4, 2003);
    return AllocResultLists() == 1;
  }();
  (void)prepared;
}

class FuzzDatabase {
 public:
  explicit FuzzDatabase(std::string folder, int inputsPerDatabase = 200)
      : folder_(std::move(folder)), inputsPerDatabase_(inputsPerDatabase) {
    PrepareFuzzDatabaseRun();
    CreateFolder(folder_);
  }

  // Called before every input: the database open, made anew after inputsPerDatabase inputs.
  void Ready() {
    if (IsDataOpen() && ++inputs_ < inputsPerDatabase_) return;
    if (IsDataOpen()) CloseAllData();
    std::vector<std::string> names;
    if (ListFolderFiles(folder_, &names))
      for (const std::string& name : names) DeleteFileByName(JoinPath(folder_, name));
    inputs_ = 0;
    SetDatabaseFolder(folder_);
    OpenAllData();
  }

  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  int inputsPerDatabase_;
  int inputs_ = 0;
};
