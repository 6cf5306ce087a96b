// Stands in for the remote access library "rapi.dll" over the simulated Pocket PC of
// device_store.h: the connection, the device's files in its folder and its databases. Every
// read of a record moves on to the next one; the property buffer of a read is allocated here
// with LocalAlloc and freed by the caller through CeRapiFreeBuffer.
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "standins/pocket_device/device_store.h"
#include "standins/pocket_device/remote_api.h"

namespace {

// CeReadRecordProps returns 0 both at the end and on failure; this code is how a caller recognises
// the end.
constexpr DWORD kNoMoreItems = 259;

// Kept per thread, as Windows keeps its own last error, so CeGetLastError must be called on the
// thread whose call failed.
thread_local DWORD g_lastError = 0;
// The open databases. CeOpenDatabase adds an entry and CeCloseHandle removes and deletes it.
std::set<DeviceDatabase*> g_databases;
// The connection event belongs to this library; the handle given out by CeRapiInitEx is this same
// one, and the next CeRapiInitEx closes it.
HANDLE g_event = nullptr;
DWORD g_closes = 0;

// Lets a function record its error and leave in one statement; T follows the result passed, such
// as FALSE, DWORD{0} or INVALID_HANDLE_VALUE.
template <typename T>
T Fail(DWORD error, T result) {
  g_lastError = error;
  return result;
}

// The handle is only compared with the known pointers, not dereferenced, so a file handle or an
// already closed database gives null. CeCloseHandle uses this to tell the two kinds of handle
// apart.
DeviceDatabase* AsDatabase(HANDLE handle) {
  auto* database = static_cast<DeviceDatabase*>(handle);
  return g_databases.count(database) ? database : nullptr;
}

std::string DatabasePath(const wchar_t* name) {
  char bytes[MAX_PATH] = {};
  // The length -1 converts up to and including the terminator, and the last byte of the zeroed
  // buffer is held back.
  WideCharToMultiByte(CP_UTF8, 0, name, -1, bytes, sizeof bytes - 1, nullptr, nullptr);
  return DeviceFolder() + bytes + ".db";
}

DeviceProperty FromValue(const DevicePropValue& value) {
  DeviceProperty property;
  property.propId = value.propId;
  switch (value.type()) {
    case kDeviceInt16:
      // Signed values are widened through int64 so that the sign fills the upper bits: -5 is held
      // exactly as LoadDeviceDatabase would hold "-5" and is saved as -5.
      property.number = static_cast<std::uint64_t>(static_cast<std::int64_t>(value.value.int16));
      break;
    case kDeviceUInt16:
      property.number = value.value.uint16;
      break;
    case kDeviceInt32:
    case kDeviceBool:
      property.number = static_cast<std::uint64_t>(static_cast<std::int64_t>(value.value.int32));
      break;
    case kDeviceUInt32:
      property.number = value.value.uint32;
      break;
    case kDeviceDouble:
      property.real = value.value.real;
      break;
    case kDeviceFileTime:
      property.number = value.value.fileTime;
      break;
    case kDeviceText:
      // The text is copied up to its first zero; a null pointer leaves it empty.
      if (value.value.text) property.text = value.value.text;
      break;
    case kDeviceBlob:
      if (value.value.blob.bytes)
        property.blob.assign(reinterpret_cast<const char*>(value.value.blob.bytes),
                             value.value.blob.size);
      break;
    default:
      break;
  }
  return property;
}

// The record's properties in one LocalAlloc block: the values, then their texts and blobs.
BYTE* PackProperties(const DeviceRecord& record, DWORD* size) {
  // An upper bound that counts text, terminator, blob and 8 spare bytes for each property whatever
  // its type. A record with only the text "Dentist" takes 24 + 16 + 0 + 8 = 48 bytes.
  std::size_t total = record.properties.size() * sizeof(DevicePropValue);
  for (const DeviceProperty& property : record.properties)
    total += (property.text.size() + 1) * sizeof(char16_t) + property.blob.size() + 8;
  // LPTR also clears the block, which is what sets length and flags of every value to 0.
  auto* buffer =
      static_cast<BYTE*>(LocalAlloc(LPTR, total ? total : 1));  // a record of no property too
  if (!buffer) return nullptr;
  auto* values = reinterpret_cast<DevicePropValue*>(buffer);
  // The cursor for texts and blobs starts right behind the array of values. The pointers stored
  // below lead into this same block, so one CeRapiFreeBuffer releases everything and they are
  // invalid afterwards.
  BYTE* data = buffer + record.properties.size() * sizeof(DevicePropValue);
  for (std::size_t i = 0; i < record.properties.size(); ++i) {
    const DeviceProperty& property = record.properties[i];
    DevicePropValue& value = values[i];
    // Must come before the switch, because type() is taken from propId.
    value.propId = property.propId;
    switch (value.type()) {
      case kDeviceDouble:
        value.value.real = property.real;
        break;
      case kDeviceText: {
        value.value.text = reinterpret_cast<char16_t*>(data);
        std::memcpy(data, property.text.c_str(), (property.text.size() + 1) * sizeof(char16_t));
        data += (property.text.size() + 1) * sizeof(char16_t);
        break;
      }
      case kDeviceBlob:
        value.value.blob.size = static_cast<std::uint32_t>(property.blob.size());
        value.value.blob.bytes = data;
        std::memcpy(data, property.blob.data(), property.blob.size());
        data += property.blob.size();
        break;
      default:
        // Works because the platform is little-endian: a 16-bit -5 sits as FFFB in the lowest two
        // bytes, where int16 reads it.
        value.value.fileTime = property.number;  // the low bytes carry the shorter numbers
        break;
    }
  }
  *size = static_cast<DWORD>(total);
  return buffer;
}

// Runs on a thread of its own so that CeRapiInitEx returns at once and the caller really has to
// wait for the event.
DWORD WINAPI SignalLate(void* parameter) {
  Sleep(ReadDeviceSwitch("LateEvent"));
  SetEvent(static_cast<HANDLE>(parameter));
  return 0;
}

}  // namespace

extern "C" {

// Returns S_OK on every path. A failed connection shows in init->result, and a missing device
// shows only as an event that stays unsignalled.
HRESULT CeRapiInitEx(RemoteInit* init) {
  if (g_event) CloseHandle(g_event);
  // Manual reset and unsignalled at first: once set it stays set, so later waits succeed too.
  g_event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  init->event = g_event;
  // Filled in before the event can be signalled, so a caller that wakes up finds it ready. With
  // "InitError" the event is still signalled.
  init->result = ReadDeviceSwitch("InitError") ? E_FAIL : S_OK;
  if (ReadDeviceSwitch("NoConnection") || DeviceFolder().empty()) return S_OK;
  if (ReadDeviceSwitch("LateEvent")) {
    HANDLE thread = CreateThread(nullptr, 0, SignalLate, g_event, 0, nullptr);
    // This gives up only the handle; the thread runs on.
    if (thread) CloseHandle(thread);
    return S_OK;
  }
  SetEvent(g_event);
  return S_OK;
}

// Leaves the event and any open databases alone; each database still needs its CeCloseHandle to be
// saved.
HRESULT CeRapiUninit() {
  return S_OK;
}

DWORD CeGetLastError() {
  return g_lastError;
}

HRESULT CeRapiFreeBuffer(void* buffer) {
  if (buffer) LocalFree(buffer);
  return S_OK;
}

HANDLE CeCreateFile(const wchar_t* name, DWORD access, DWORD share, void*, DWORD disposition,
                    DWORD attributes, HANDLE) {
  char bytes[MAX_PATH] = {};
  WideCharToMultiByte(CP_UTF8, 0, name, -1, bytes, sizeof bytes - 1, nullptr, nullptr);
  // This is a real Windows file handle, so the read, write and close calls can pass it straight
  // on.
  HANDLE file = CreateFileA((DeviceFolder() + bytes).c_str(), access, share, nullptr, disposition,
                            attributes, nullptr);
  // The system's error is copied because callers ask CeGetLastError, which knows only g_lastError.
  g_lastError = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
  return file;
}

BOOL CeReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, void*) {
  const BOOL done = ReadFile(file, buffer, size, read, nullptr);
  g_lastError = done ? 0 : GetLastError();
  return done;
}

BOOL CeWriteFile(HANDLE file, const void* buffer, DWORD size, DWORD* written, void*) {
  const BOOL done = WriteFile(file, buffer, size, written, nullptr);
  g_lastError = done ? 0 : GetLastError();
  return done;
}

BOOL CeCloseHandle(HANDLE handle) {
  if (DeviceDatabase* database = AsDatabase(handle)) {
    // A database that was only read is not rewritten. After a failed save the handle is gone all
    // the same, and its changes with it.
    const bool saved = !database->changed || SaveDeviceDatabase(*database);
    g_databases.erase(database);
    delete database;
    // Counts before comparing, so with the switch at 2 the second close ends the process. An unset
    // switch is 0 and does not match the first close, which counts as 1.
    if (++g_closes == ReadDeviceSwitch("ExitAtClose")) TerminateProcess(GetCurrentProcess(), 3);
    return saved ? TRUE : Fail(DWORD{ERROR_DISK_FULL}, FALSE);
  }
  return CloseHandle(handle);
}

HANDLE CeOpenDatabase(DWORD* objectId, const wchar_t* name, DWORD, DWORD, HWND) {
  if (const DWORD error = ReadDeviceSwitch("OpenError")) return Fail(error, INVALID_HANDLE_VALUE);
  // Owned here until release() below, so the error returns free it.
  auto database = std::make_unique<DeviceDatabase>();
  switch (LoadDeviceDatabase(DatabasePath(name), database.get())) {
    case DeviceLoad::kMissing:
      return Fail(DWORD{ERROR_FILE_NOT_FOUND}, INVALID_HANDLE_VALUE);
    case DeviceLoad::kDamaged:
      return Fail(DWORD{ERROR_FILE_CORRUPT}, INVALID_HANDLE_VALUE);
    case DeviceLoad::kLoaded:
      break;
  }
  database->readError = ReadDeviceSwitch("ReadError");
  database->readErrorAt = ReadDeviceSwitch("ReadErrorAt");
  database->writeError = ReadDeviceSwitch("WriteError");
  if (objectId) *objectId = 1;
  g_databases.insert(database.get());
  g_lastError = 0;
  // The pointer itself serves as the handle, and from here CeCloseHandle is responsible for
  // deleting it.
  return database.release();
}

DWORD CeReadRecordProps(HANDLE handle, DWORD, WORD* count, DWORD*, BYTE** buffer, DWORD* size) {
  DeviceDatabase* database = AsDatabase(handle);
  if (!database || !buffer) return Fail(DWORD{ERROR_INVALID_PARAMETER}, DWORD{0});
  const DWORD error = database->readError;
  // A failing read does not advance reads, so the error repeats on each further call. With
  // ReadErrorAt 2, two records are returned and the third call fails from then on.
  if (error && database->reads == database->readErrorAt) return Fail(error, DWORD{0});
  ++database->reads;
  if (database->next >= database->records.size()) return Fail(kNoMoreItems, DWORD{0});
  const DeviceRecord& record = database->records[database->next++];
  DWORD packed = 0;
  *buffer = PackProperties(record, &packed);
  if (!*buffer) return Fail(DWORD{ERROR_NOT_ENOUGH_MEMORY}, DWORD{0});
  if (size) *size = packed;
  if (count) *count = static_cast<WORD>(record.properties.size());
  g_lastError = 0;
  return record.objectId;
}

DWORD CeWriteRecordProps(HANDLE handle, DWORD objectId, WORD count, DevicePropValue* values) {
  DeviceDatabase* database = AsDatabase(handle);
  // No values are needed when count is 0; with objectId 0 that creates an empty record.
  if (!database || (count && !values)) return Fail(DWORD{ERROR_INVALID_PARAMETER}, DWORD{0});
  if (const DWORD error = database->writeError) return Fail(error, DWORD{0});
  DeviceRecord* record = nullptr;
  if (objectId == 0) {
    // Above every id given out before, deleted records' too.
    database->lastId = std::max<std::uint32_t>(database->lastId, 0x10000);
    database->records.push_back({});
    record = &database->records.back();
    // Ids of new records start above 0x10000: with a lastId of 4097 the first is 65537, with 70000
    // it is 70001.
    record->objectId = ++database->lastId;
  } else {
    for (DeviceRecord& existing : database->records)
      if (existing.objectId == objectId) record = &existing;
    if (!record) return Fail(DWORD{ERROR_FILE_NOT_FOUND}, DWORD{0});
  }
  for (WORD i = 0; i < count; ++i) {
    if (values[i].flags & kDevicePropDelete) {
      // The whole identifier must match, type included, so deleting 0x0037001F leaves a property
      // 0x00370041 in place.
      std::erase_if(record->properties, [&](const DeviceProperty& existing) {
        return existing.propId == values[i].propId;
      });
      continue;
    }
    DeviceProperty property = FromValue(values[i]);
    bool replaced = false;
    for (DeviceProperty& existing : record->properties) {
      if (existing.propId != property.propId) continue;
      // Replaced where it stands, so the record keeps the order of its properties; a new one goes
      // to the end.
      existing = property;
      replaced = true;
    }
    if (!replaced) record->properties.push_back(property);
  }
  // The change is only in memory so far; CeCloseHandle sees this mark and writes the file.
  database->changed = true;
  g_lastError = 0;
  return record->objectId;
}

BOOL CeDeleteRecord(HANDLE handle, DWORD objectId) {
  DeviceDatabase* database = AsDatabase(handle);
  if (!database) return Fail(DWORD{ERROR_INVALID_PARAMETER}, FALSE);
  for (auto it = database->records.begin(); it != database->records.end(); ++it) {
    if (it->objectId != objectId) continue;
    // Erasing invalidates the iterator, so the function must return without going on in the loop.
    // lastId is left as it is, which keeps the deleted id from being given out again.
    database->records.erase(it);
    database->changed = true;
    g_lastError = 0;
    return TRUE;
  }
  return Fail(DWORD{ERROR_FILE_NOT_FOUND}, FALSE);
}

}  // extern "C"
