#include "shell/frame/database_folders.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/string_ids.h"
#include "shell/frame/database_names.h"
#include "shell/frame/database_password.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"

namespace {

constexpr const char* kDatabaseFiles[] = {
    "a.bmp",
    "b.bmp",
    "c.bmp",
    "d.bmp",
    "organiz.emp",
    "link.emp",
    "org.fl",
    "adress.emp",
    "organiz.fl",
    "unique.fl",
    "link.fl",
    "adress.fl",
    "adress.grp",
    "link.cls",
    "bck.fl",
    "link.i1",
    "adress.i1",
    "link.i2",
    "adress.i2",
    "link.i3",
    "adress.i3",
    "adress.i4",
    "user.in",
    "toremin.op",
    "task.op",
    "planner.op",
    "adress1.op",
    "adress.op",
    "user.mli",
    "toremind.rpt",
    "task.rpt",
    "aniver.rpt",
    "adress.rpt",
    "expanse.rpt",
    "notes.tem",
    "undo.fl",
    "expenses.fl",
    "picklist.exp",
    "exptype.exp",
    "city.dat",
    "Address.ext",
    "Anniver.ext",
    "Calendar.ext",
    "Notes.ext",
    "Planner.ext",
    "ToDo.ext",
    "adress.i10",
    "adress.i11",
    "adress.i5",
    "adress.i6",
    "adress.i7",
    "adress.i8",
    "adress.i9",
    "adrforder.op",
    "adrhistory.ah",
    "History.txt",
    "address2.rpt",
    "task2.rpt",
    "undo2.fl",
    "toremin2.op",
    "planner2.op",
    "ToDoCat.op",
    "task2.op",
    "log_file.txt",
    "PintNote.txt",
    "dbrec.rec",
    "holidays_header.dat",
    "pda_cal.del",
    "pda_todo.del",
    "pda_notes.del",
    "pda_address.del",
    "pda_settings.pda",
    "pda_address.mirror",
    "pda_calendar.mirror",
    "pda_todo.mirror",
    "pda_notes.mirror",
    "pda_info.mirror",
    "start_sync.palm",
};

constexpr char kBackupFolder[] = "backup";

void DeleteListedFiles(const std::string& folder) {
  for (const char* name : kDatabaseFiles) DeleteFileByName(JoinPath(folder, name));
}

bool IsListed(const std::vector<std::string>& present, const std::string& name) {
  return std::any_of(present.begin(), present.end(),
                     [&](const std::string& found) { return SameDatabaseName(found, name); });
}

// True when the file is in the folder (a directory listing needs no access to the file).
bool IsInFolder(const std::string& folder, const std::string& name) {
  std::vector<std::string> names;
  return ListFolderFiles(folder, &names) && IsListed(names, name);
}

DatabaseFolderState LookAtFolder(const std::string& folder, bool askOpen) {
  DatabaseFolderState state;
  // Only a name in the folder (a file, or a folder in a file's place) can refuse writing: one
  // listing spares an open of each of the many files a database does not have. A listing that
  // finds nothing may be one that was refused: every name is tried then.
  std::vector<std::string> present;
  const bool listed = ListFolderNames(folder, &present) && !present.empty();
  // The instance using a database holds its item file; an exclusive open then fails with a
  // sharing violation (a file that refuses writing fails otherwise). The answer also stands for
  // the item file in the search below.
  bool itemFileKnown = false;
  FileAccessCheck itemFile = FileAccessCheck::kMissing;
  if (askOpen && listed && IsListed(present, kItemFileName)) {
    itemFile = CheckFileAccess(JoinPath(folder, kItemFileName));
    itemFileKnown = true;
    state.open = itemFile == FileAccessCheck::kInUse;
    if (state.open) return state;
  }
  for (const char* name : kDatabaseFiles) {
    if (std::strcmp(name, kPasswordFileName) == 0) continue;  // only read by the program
    if (listed && !IsListed(present, name)) continue;
    std::string path = JoinPath(folder, name);
    const bool known = itemFileKnown && std::strcmp(name, kItemFileName) == 0;
    if ((known ? itemFile : CheckFileAccess(path)) == FileAccessCheck::kDenied) {
      state.denied = path;
      break;
    }
  }
  return state;
}

}  // namespace

void LocateProgramFolder() {
  const std::string& folder = GetProgramFolderPath();
  std::error_code error;
  if (folder.size() >= kMaxPathLength) ExitWithErrorId(IDS_NO_ROOT_FOLDER);
  std::filesystem::current_path(folder, error);
  if (error) ExitWithErrorId(IDS_NO_ROOT_FOLDER);
}

bool GetDatabaseFolderFor(const std::string& name, std::string* folder) {
  if (!IsUsableDatabaseName(name, GetProgramFolderPath())) return false;
  *folder = MakeProgramPath(name);
  return true;
}

int IsDatabaseOpen(const std::string& folder) {
  if (!IsInFolder(folder, kItemFileName)) return 0;
  // The instance using a database holds its item file; an exclusive open then fails with a
  // sharing violation (a file that refuses writing is told apart: FindDeniedDatabaseFile).
  return CheckFileAccess(JoinPath(folder, kItemFileName)) == FileAccessCheck::kInUse ? 1 : 0;
}

std::string FindDeniedDatabaseFile(const std::string& folder) {
  return LookAtFolder(folder, false).denied;
}

DatabaseFolderState CheckDatabaseFolder(const std::string& folder) {
  return LookAtFolder(folder, true);
}

void DeleteDatabaseFiles(const std::string& folder) {
  DeleteListedFiles(folder);
  std::string backup = JoinPath(folder, kBackupFolder);
  if (FolderExists(backup)) {
    DeleteListedFiles(backup);
    RemoveEmptyFolder(backup);
  }
  RemoveEmptyFolder(folder);
}
