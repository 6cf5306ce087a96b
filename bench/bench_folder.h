// A benchmark's database folder: removed with the files in it (no subfolders are made).
#pragma once

#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"

inline void RemoveFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (ListFolderFiles(folder, &names))
    for (const std::string& name : names) DeleteFileByName(JoinPath(folder, name));
  RemoveEmptyFolder(folder);
}
