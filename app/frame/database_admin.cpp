#include "app/frame/database_admin.h"

#include "platform/file_io.h"
#include "shell/common/string_ids.h"
#include "shell/frame/database_folders.h"
#include "shell/frame/database_password.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"

namespace {

NewDatabaseOutcome Refuse(int messageId, NewDatabaseField focus) {
  return {messageId, focus};
}

}  // namespace

NewDatabaseOutcome CreateDatabase(const std::string& name, const std::string& password,
                                  const std::string& confirmation) {
  if (name.empty()) return Refuse(IDS_NAME_TOO_SHORT, NewDatabaseField::kName);
  std::string folder;
  if (!GetDatabaseFolderFor(name, &folder))
    return Refuse(IDS_NAME_NOT_USABLE, NewDatabaseField::kName);
  NewDatabaseSlot slot = ChooseNewDatabaseSlot(name);
  // A protected folder that is not listed is someone's database: listing it anew must not
  // replace or drop its password.
  if (slot.exists || (FolderExists(folder) && HasDatabasePassword(folder)))
    return Refuse(IDS_NAME_EXISTS, NewDatabaseField::kName);
  if (password != confirmation || password.size() > kMaxPasswordLength)
    return Refuse(IDS_CONFIRMATION_DIFFERS, NewDatabaseField::kConfirmation);
  if (!CreateFolder(folder)) return Refuse(IDS_CANNOT_CREATE_FOLDER, NewDatabaseField::kNone);
  if (!password.empty()) UpisiSifru(folder, password);
  SetDatabaseName(name);
  if (!AddDatabaseEntry(slot, name))
    return Refuse(IDS_CANNOT_CREATE_FOLDER, NewDatabaseField::kNone);
  return {};
}

void DeleteDatabase(const std::string& name) {
  // Only a database the program listed itself (DIR is its own name) has files to remove; a
  // name someone wrote into the users file by hand loses its entry only.
  bool created = IsCreatedDatabase(name);
  RemoveDatabaseEntry(name);
  std::string folder;
  if (!created || !GetDatabaseFolderFor(name, &folder) || !FolderExists(folder)) return;
  if (HasDatabasePassword(folder)) BrisiISifru(folder);
  DeleteDatabaseFiles(folder);
}

int ChangeDatabasePassword(const std::string& folder, const std::string& oldPassword,
                           const std::string& newPassword, const std::string& confirmation) {
  if (HasDatabasePassword(folder) && !ProveriSifru(folder, oldPassword))
    return IDS_OLD_PASSWORD_WRONG;
  if (newPassword != confirmation || newPassword.size() > kMaxPasswordLength)
    return IDS_NEW_PASSWORD_DIFFERS;
  if (newPassword.empty()) return IDS_PASSWORD_TOO_SHORT;
  UpisiSifru(folder, newPassword);
  return 0;
}

int CheckPasswordForDeletion(const std::string& folder, const std::string& oldPassword) {
  return ProveriSifru(folder, oldPassword) ? 0 : IDS_OLD_PASSWORD_WRONG;
}
