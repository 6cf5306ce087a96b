// What the database chooser's New, Delete and Password dialogs do to the users file and the
// database folders. Each answers 0 when done, or the number of the message to show.
#pragma once

#include <string>

enum class NewDatabaseField { kNone, kName, kConfirmation };

struct NewDatabaseOutcome {
  int messageId = 0;  // 0 when the database was listed
  NewDatabaseField focus = NewDatabaseField::kNone;
};

// Lists a new database: checks the name (not empty, usable as a folder, not listed yet, not an
// unlisted folder that has a password), checks that password and confirmation agree, makes its
// folder, writes its password when one was given, and lists it in the users file. On success the
// name becomes the current database name.
NewDatabaseOutcome CreateDatabase(const std::string& name, const std::string& password,
                                  const std::string& confirmation);

// Removes the database from the users file and, when the program made it, its password and
// files.
void DeleteDatabase(const std::string& name);

// Sets a new password. With a password set, the old one must be given: 1062 when it is wrong.
// Then 1061 when new and confirmation differ, 1060 when the new one is empty.
int ChangeDatabasePassword(const std::string& folder, const std::string& oldPassword,
                           const std::string& newPassword, const std::string& confirmation);
// 0 when the old password allows deleting the password, else 1062.
int CheckPasswordForDeletion(const std::string& folder, const std::string& oldPassword);
