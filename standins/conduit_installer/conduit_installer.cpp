// Stands in for the Palm desktop's conduit installer "Pylorak.dll": every call appends a line to
// the log named in the registry (HKEY_CURRENT_USER\Software\Orvane Stand-ins\Conduit Installer,
// "Log"); a creator listed in "Fail" (comma-separated) makes its install or uninstall fail
// with the error -1001.
#include <windows.h>

#include <string>

namespace {

constexpr char kKey[] = "Software\\Orvane Stand-ins\\Conduit Installer";
constexpr int kFailure = -1001;

std::string ReadSetting(const char* name) {
  char value[1024] = {};
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return {};
  return value;
}

void Log(const std::string& line) {
  const std::string log = ReadSetting("Log");
  if (log.empty()) return;
  HANDLE file = CreateFileA(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\r\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

int Result(const char* creator) {
  const std::string fail = "," + ReadSetting("Fail") + ",";
  return fail.find(std::string(",") + creator + ",") == std::string::npos ? 0 : kFailure;
}

}  // namespace

extern "C" {

int UninstallConduit(const char* folder, const char* creator) {
  const int result = Result(creator);
  Log(std::string("UninstallConduit ") + folder + " | " + creator + " -> " +
      std::to_string(result));
  return result;
}

int InstallConduit(const char* folder, const char* deviceCreator, const char* conduitFolder,
                   const char* conduitLibrary, const char* program, const char* dataFile,
                   const char* deviceDatabase, const char* title, int priority, const char* name) {
  const int result = Result(deviceCreator);
  Log(std::string("InstallConduit ") + folder + " | " + deviceCreator + " | " + conduitFolder +
      " | " + conduitLibrary + " | " + program + " | " + dataFile + " | " + deviceDatabase + " | " +
      title + " | " + std::to_string(priority) + " | " + name + " -> " + std::to_string(result));
  return result;
}

int DecodePCIErrorCode(int code) {
  Log("DecodePCIErrorCode " + std::to_string(code));
  return 0;
}

}  // extern "C"
