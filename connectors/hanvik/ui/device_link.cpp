/*
 * Connects to the handheld over RAPI, opens one database at a time, hands out its records and
 * keeps the device's id in a file there. The functions share one HanvikState: an open leaves the
 * database handle in it, and each read leaves the property buffer that the copy then walks. A
 * successful OpenDeviceDatabase holds a connection until CloseDeviceDatabase, whereas ReadPocketId
 * connects and disconnects within itself. Progress marks gather in the same state until they are
 * due.
 */
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "connectors/hanvik/ui/hanvik_state.h"
#include "platform/system.h"
#include "standins/pocket_device/remote_api.h"

namespace {

constexpr DWORD kConnectWaitMs = 5000;
constexpr DWORD kProgressIntervalMs = 250;
constexpr wchar_t kPocketIdFile[] = L"orvane201270.nfo";

std::string FolderOf(HMODULE module) {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
  // A path that was cut returns MAX_PATH as its length, which gives an empty folder rather than
  // half a path.
  std::string folder(path, length < MAX_PATH ? length : 0);
  const std::size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

// RAPI allocated the buffer, so CeRapiFreeBuffer must release it. Clearing the pointer lets this
// run again with nothing held, as before a first read.
void FreeProperties() {
  HanvikState& state = Hanvik();
  if (state.properties) CeRapiFreeBuffer(state.properties);
  state.properties = nullptr;
  state.propertyCount = 0;
}

}  // namespace

HanvikState& Hanvik() {
  static HanvikState state;
  return state;
}

std::string LibraryFolder() {
  return FolderOf(Hanvik().module);
}

std::string ProgramFolder() {
  return FolderOf(nullptr);
}

void ShowLibraryMessage(const char* text) {
  MessageBoxA(GetFocus(), text, nullptr, MB_OK);
}

void LogSyncProgress(const char* text) {
  HanvikState& state = Hanvik();
  HWND window = state.progress;
  if (!window) return;
  // A mark a record would take the window's thread once a record (most of a large run's
  // time): the marks gather and go out a few times a second, and with every line end.
  state.progressText += text;
  const DWORD now = GetTickCount();
  // The unsigned difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32 ms,
  // so the mark waits.
  if (std::strchr(text, '\n') == nullptr && now - state.progressShown < kProgressIntervalMs) return;
  state.progressShown = now;
  SetFocus(window);
  SendMessageA(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(state.progressText.c_str()));
  UpdateWindow(window);
  state.progressText.clear();
}

bool ConnectDevice() {
  RemoteInit init{};
  init.size = sizeof init;
  CeRapiInitEx(&init);
  const bool signalled =
      init.event && WaitForSingleObject(init.event, kConnectWaitMs) == WAIT_OBJECT_0;
  // The result counts only once the event is signalled, so a wait that runs out after 5000 ms
  // fails whatever it holds.
  if (signalled && SUCCEEDED(init.result)) return true;
  ShowLibraryMessage("Connecting to device failed: CeRapiInitEx()");
  CeRapiUninit();
  return false;
}

void DisconnectDevice() {
  CeRapiUninit();
}

bool OpenDeviceDatabase(const wchar_t* name) {
  if (!ConnectDevice()) return false;
  DWORD objectId = 0;
  HanvikState& state = Hanvik();
  state.database = CeOpenDatabase(&objectId, name, 0, kOpenAutoIncrement, nullptr);
  if (state.database != INVALID_HANDLE_VALUE) return true;
  // The error is fetched before DisconnectDevice ends the connection it belongs to.
  const DWORD error = CeGetLastError();
  DisconnectDevice();
  // A database that is missing or damaged is the caller's to tell, with its section and what
  // the user can do.
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_FILE_CORRUPT) {
    state.failure = error;
    return false;
  }
  ShowLibraryMessage("Error Opening Database");
  switch (error) {
    case ERROR_NOT_ENOUGH_MEMORY:
      ShowLibraryMessage("ERROR_NOT_ENOUGH_MEMORY ");
      break;
    case ERROR_INVALID_PARAMETER:
      ShowLibraryMessage("ERROR_INVALID_PARAMETER");
      break;
    default:
      break;
  }
  return false;
}

void CloseDeviceDatabase() {
  HanvikState& state = Hanvik();
  FreeProperties();
  DisconnectDevice();
  if (state.database != INVALID_HANDLE_VALUE) CeCloseHandle(state.database);
  state.database = INVALID_HANDLE_VALUE;
}

bool ReadNextDeviceRecord(DWORD* objectId) {
  HanvikState& state = Hanvik();
  // This frees the previous record's buffer, so whatever points into it must be used before the
  // next call.
  FreeProperties();
  BYTE* buffer = nullptr;
  DWORD size = 0;
  WORD count = 0;
  *objectId = CeReadRecordProps(state.database, kReadAllocate, &count, nullptr, &buffer, &size);
  state.properties = buffer;
  // An id of 0 alone does not mean the end: with a buffer and no error it is still a record.
  const bool read = *objectId != 0 || (buffer != nullptr && CeGetLastError() == 0);
  state.propertyCount = read ? count : 0;
  return read;
}

std::int64_t ReadPocketId() {
  if (!ConnectDevice()) return 0;
  HANDLE file = CeCreateFile(kPocketIdFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  std::int64_t id = 0;
  DWORD done = 0;
  if (file != INVALID_HANDLE_VALUE) {
    const BOOL read = CeReadFile(file, &id, sizeof id, &done, nullptr);
    CeCloseHandle(file);
    DisconnectDevice();
    return read && done == sizeof id ? id : 0;
  }
  // CREATE_NEW fails on a file that exists, so an id file that could not be opened above is not
  // overwritten.
  file = CeCreateFile(kPocketIdFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DisconnectDevice();
    return 0;
  }
  // Callers take 0 as no id, so a random 0 is drawn again; a failing random source ends the loop.
  while (id == 0) {
    if (!GetRandomBytes(&id, sizeof id)) break;
  }
  const BOOL written = id != 0 && CeWriteFile(file, &id, sizeof id, &done, nullptr);
  CeCloseHandle(file);
  DisconnectDevice();
  return written && done == sizeof id ? id : 0;
}

std::string MakePocketName(std::int64_t id) {
  // The longest name fills the buffer exactly: 7 characters of "POCKET_", 20 for the lowest 64-bit
  // value with its sign, and the closing zero.
  char name[28] = {};
  std::snprintf(name, sizeof name, "POCKET_%" PRId64, id);
  return name;
}

const TextCodec& DesktopTextCodec() {
  static const TextCodec codec = {
      [](const char16_t* text, char* field, std::size_t size) {
        if (size == 0) return;
        const auto* wide = reinterpret_cast<const wchar_t*>(text);
        const int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        std::string bytes(length > 0 ? static_cast<std::size_t>(length) : 1, '\0');
        if (length > 0)
          WideCharToMultiByte(CP_ACP, 0, wide, -1, bytes.data(), length, nullptr, nullptr);
        // The size includes the closing zero: a field of 4 bytes takes "Han" from "Hanna".
        const std::size_t count = std::min(strnlen(bytes.c_str(), bytes.size()), size - 1);
        std::memcpy(field, bytes.data(), count);
        field[count] = '\0';
      },
      [](const char* text, std::size_t count) {
        std::u16string device;
        const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
        // The length includes the closing zero, so 1 is an empty text and 0 a failed conversion.
        if (length <= 1 || count == 0) return device;
        device.resize(static_cast<std::size_t>(length));
        MultiByteToWideChar(CP_ACP, 0, text, -1, reinterpret_cast<wchar_t*>(device.data()), length);
        device.resize(static_cast<std::size_t>(length) - 1);
        if (device.size() > count - 1) device.resize(count - 1);
        return device;
      }};
  return codec;
}
