// Numbers of the shell's string-table texts that the portable core hands to the Win32 layer
// (the texts themselves are in shell/common/ui/shell_strings.rc).
#pragma once

enum ShellStringId : int {
  kStrIncorrectPassword = 1050,      // "Incorrect Password."
  kStrUsersFileMissing = 1051,       // "\"Ini\" file does not exist."
  kStrDatabaseInUse = 1052,          // "This Database has already been opened."
  kStrDatabaseInUseNoDelete = 1054,  // "... It is not possible to delete it."
  kStrNameTooShort = 1056,           // "A name must consist of at least one character."
  kStrNameExists = 1057,             // "Database with this name already exists. ..."
  kStrConfirmationDiffers = 1058,    // "Incorrect Password."
  kStrCannotCreateFolder = 1059,     // "Error in creating a new directory!"
  kStrPasswordTooShort = 1060,       // "A Password must consist of at least one character."
  kStrNewPasswordDiffers = 1061,     // "New Password has been entered incorrectly."
  kStrOldPasswordWrong = 1062,       // "Old Password has been entered incorrectly."
  kStrNameNotUsable = 1063,          // a name that cannot be a database folder
  kStrNotEnoughMemory = 1115,        // "Not enough memory."
  kStrCannotReadPassword = 1116,     // "org.fl" cannot be read
  kStrCannotWriteFile = 1117,        // the users file or "org.fl" cannot be written
  kStrCannotDeletePassword = 1118,   // "org.fl" cannot be deleted
  kStrNoRootFolder = 1119,           // "Error in reading the ROOT directory."
  kStrDeleteDatabase = 1143,         // "All the data concerning this Database will be destroyed..."
  kStrDeleteThis = 1144,             // "Are you sure you want to delete this ?"
  kStrTooManyDatabases = 1165,       // "Maximum number of Databases is %d"
  kStrOnlyOneUserNote = 500,
  kStrMoreUsersNote = 501,
  kStrQuit = 2098,
  kStrProgramTitle = 2138,
  kStrConfirm = 2172,
  kStrQuestion = 2173,
  kStrNoOldPassword = 2176,      // "Database has no Old Password"
  kStrDatabaseTitle = 2177,      // "Database - %s - "
  kStrFragmented = 2191,         // "File is fragmented. Would you like to compact it?"
  kStrRepairToolMissing = 2199,  // "Cannot find file. ( util.exe )"
  kStrAm = 2213,
  kStrPm = 2214,
  kStrExampleDatabase = 2217,  // "Example"
};
