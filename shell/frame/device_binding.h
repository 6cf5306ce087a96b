// Which handheld a database serves: the keys "PDA_DEVICE_TYPE" (1 Palm, 2 Pocket PC) and
// "PDA_DEVICE_NAME" in the database's section of the users file. A database with a type is
// bound; one device is bound to one database at most.
#pragma once

#include <string>
#include <vector>

// The database's device kind and name; -1 when either key is missing or empty. A type that is
// no number reads as 0.
int GetDeviceBinding(const std::string& database, std::string* deviceName);
// The first listed database bound to that kind and name (compared exactly); 1, or 0.
int FindUserForDevice(const std::string& deviceName, std::string* database, int kind);

// Binds the device to the database, after removing its binding from every other database.
void BindDeviceToDatabase(int kind, const std::string& deviceName, const std::string& database);
void RemoveDeviceBinding(const std::string& database);

struct DeviceBinding {
  std::string deviceName;
  std::string database;
};
// Every database bound to that kind, in list order.
std::vector<DeviceBinding> ListDeviceBindings(int kind);
// The databases bound to no device, in list order.
std::vector<std::string> ListFreeDatabases();

// The refusal of a command for a device kind on a database bound to the other kind; null when
// the command may run.
const char* DeviceBindingRefusal(int boundKind, int askedKind);
