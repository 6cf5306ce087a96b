// The simulated Pocket PC behind the remote access stand-in: a folder that holds the device's
// files (its root folder) and one text file per device database, "<database name>.db", which a
// test or a person edits by hand between runs:
//   record 4097
//   0037 31 Dentist\nat ten          (property id, value type, value; texts escape \ \n \r \t)
//   420D 64 127900000000000000        (numbers and file times in decimal, blobs in hex)
//   end
// A line "last 4097" before the records keeps the highest id the device has given out: like a
// real device it never gives a new record the id of one deleted (a file without the line takes
// its highest record id). A file that does not read whole (a record without its "end", a line
// that is no property, a value cut short) is a damaged database: it does not open.
// The folder and the switches are set in the registry key below (HKEY_CURRENT_USER).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

constexpr char kPocketDeviceKey[] = "Software\\Orvane Stand-ins\\Pocket PC";

// The switches (DWORD values of the key; 0 or missing = off):
//   "NoConnection"  the connection event is never signalled
//   "LateEvent"     the event is signalled after that many milliseconds
//   "InitError"     the connection reports a failure
//   "OpenError"     opening a database fails with that error code
//   "ReadError", "ReadErrorAt"    the read of record number ReadErrorAt (from 0) fails with it
//   "WriteError"    every record write fails with that error code
//   "ServiceError"  opening a sync manager key fails with that result
//   "ExitAtClose"   the Nth close of a database (from 1, counted over the process) ends the
//                   process once the database is saved, as a kill of the program there would
DWORD ReadDeviceSwitch(const char* name);
// "DeviceFolder" with a trailing "\".
std::string DeviceFolder();

struct DeviceProperty {
  std::uint32_t propId = 0;
  std::uint64_t number = 0;  // numbers (as their bits) and file times
  double real = 0;
  std::u16string text;
  std::string blob;
};

struct DeviceRecord {
  std::uint32_t objectId = 0;
  std::vector<DeviceProperty> properties;
};

// One database file; loaded whole when it is opened, saved whole when a handle that changed it
// is closed.
struct DeviceDatabase {
  std::string path;
  std::vector<DeviceRecord> records;
  std::size_t next = 0;  // the record the next read returns
  std::size_t reads = 0;
  bool changed = false;
  std::uint32_t lastId = 0;  // the highest id given out ("last"), or in the file when opened
  // The test switches of the reads and writes, as they stood when the handle was opened (a
  // registry read a record would cost more than the record).
  DWORD readError = 0;
  DWORD readErrorAt = 0;
  DWORD writeError = 0;
};

enum class DeviceLoad { kLoaded, kMissing, kDamaged };
DeviceLoad LoadDeviceDatabase(const std::string& path, DeviceDatabase* database);
// Writes the file beside the old one and then takes its name, so that the file is always
// either the old database or the new one, never a part of it.
bool SaveDeviceDatabase(const DeviceDatabase& database);
