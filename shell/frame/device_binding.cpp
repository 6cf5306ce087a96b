/*
 * Stores which handheld a database serves as two keys in that database's section of the users
 * file, and keeps nothing in memory between calls. The searches walk the list of databases and
 * read each section through GetDeviceBinding, so a half-written pair of keys never matches a
 * device. Binding clears the device from other sections before it writes.
 */
#include "shell/frame/device_binding.h"

#include <cstdlib>

#include "platform/profile.h"
#include "shell/frame/users_file.h"

namespace {

constexpr char kTypeKey[] = "PDA_DEVICE_TYPE";
constexpr char kNameKey[] = "PDA_DEVICE_NAME";

std::string Read(const std::string& database, const char* key) {
  return ReadProfileText(GetUsersIniPath(), database, key, "").substr(0, 255);
}

}  // namespace

int GetDeviceBinding(const std::string& database, std::string* deviceName) {
  std::string type = Read(database, kTypeKey);
  std::string name = Read(database, kNameKey);
  // The name is handed out before the check, so a caller may receive one even when the result is
  // -1.
  if (deviceName) *deviceName = name;
  if (type.empty() || name.empty()) return -1;
  return std::atoi(type.c_str());
}

int FindUserForDevice(const std::string& deviceName, std::string* database, int kind) {
  for (const std::string& name : ListDatabases()) {
    std::string bound;
    if (GetDeviceBinding(name, &bound) == kind && bound == deviceName) {
      if (database) *database = name;
      return 1;
    }
  }
  return 0;
}

void RemoveDeviceBinding(const std::string& database) {
  DeleteProfileKey(GetUsersIniPath(), database, kTypeKey);
  DeleteProfileKey(GetUsersIniPath(), database, kNameKey);
}

void BindDeviceToDatabase(int kind, const std::string& deviceName, const std::string& database) {
  // The clearing must come before the writing: the loop also visits the target database, and run
  // afterwards it would delete the binding just made.
  for (const std::string& name : ListDatabases()) {
    std::string bound;
    if (GetDeviceBinding(name, &bound) == kind && bound == deviceName) RemoveDeviceBinding(name);
  }
  WriteProfileText(GetUsersIniPath(), database, kTypeKey, std::to_string(kind));
  WriteProfileText(GetUsersIniPath(), database, kNameKey, deviceName);
}

std::vector<DeviceBinding> ListDeviceBindings(int kind) {
  std::vector<DeviceBinding> bindings;
  for (const std::string& name : ListDatabases()) {
    std::string device;
    if (GetDeviceBinding(name, &device) == kind) bindings.push_back({device, name});
  }
  return bindings;
}

std::vector<std::string> ListFreeDatabases() {
  std::vector<std::string> free;
  // Only the type key decides here, so a section with a type but no name is not listed as free,
  // although GetDeviceBinding answers -1 for it.
  for (const std::string& name : ListDatabases())
    if (Read(name, kTypeKey).empty()) free.push_back(name);
  return free;
}

const char* DeviceBindingRefusal(int boundKind, int askedKind) {
  // Only the two crossed pairs refuse; the same kind, or -1 for an unbound database, gets null.
  if (boundKind == 2 && askedKind == 1)
    return "The current database is already connected with PocketPC device.";
  if (boundKind == 1 && askedKind == 2)
    return "The current database is already connected with Palm device.";
  return nullptr;
}
