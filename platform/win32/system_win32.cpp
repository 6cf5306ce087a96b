/*
 * Answers from Windows what the program asks about the clock, random bytes, key derivation and
 * folders, and starts other programs. StartProgram and RunProgramAndWait both go through Spawn,
 * which hands back an open process handle that its caller must close, or nullptr when nothing was
 * started. No state is kept between calls.
 */
#include <windows.h>
#include <bcrypt.h>

#include "platform/system.h"

LocalDateTime GetSystemLocalDateTime() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wDayOfWeek};
}

LocalDateTime GetSystemUtcDateTime() {
  SYSTEMTIME st;
  GetSystemTime(&st);
  return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wDayOfWeek};
}

// Counts from the start of the system, so only differences mean something, and setting the clock
// does not disturb them. The 64-bit count does not wrap after 49.7 days as the 32-bit one does.
std::uint64_t GetMilliseconds() { return GetTickCount64(); }

bool GetRandomBytes(void* buffer, std::size_t count) {
  // A null algorithm handle is allowed only together with the system-preferred flag. Zero is the
  // success status.
  return BCryptGenRandom(nullptr, static_cast<PUCHAR>(buffer), static_cast<ULONG>(count),
                         BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}

bool DerivePbkdf2Sha256(const std::string& password, const std::uint8_t* salt,
                        std::size_t saltLength, std::uint32_t iterations, std::uint8_t* out,
                        std::size_t outLength) {
  // Refused before the provider is opened, so there is no handle to close on this way out.
  if (iterations == 0) return false;
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  // PBKDF2 runs on a keyed hash, so the provider has to be opened with the HMAC flag.
  if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                  BCRYPT_ALG_HANDLE_HMAC_FLAG) != 0)
    return false;
  NTSTATUS status = BCryptDeriveKeyPBKDF2(
      algorithm, reinterpret_cast<PUCHAR>(const_cast<char*>(password.data())),
      static_cast<ULONG>(password.size()), const_cast<PUCHAR>(salt), static_cast<ULONG>(saltLength),
      iterations, out, static_cast<ULONG>(outLength), 0);
  // Closed before the status is looked at, so that a failed derivation releases the handle too.
  BCryptCloseAlgorithmProvider(algorithm, 0);
  return status == 0;
}

std::string GetTempFolder() {
  char buffer[MAX_PATH + 1];
  DWORD n = GetTempPathA(sizeof buffer, buffer);
  std::string folder(buffer, n);
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

std::string GetProgramFolder() {
  char buffer[MAX_PATH + 1];
  DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  std::string full(buffer, n);
  size_t slash = full.find_last_of("\\/");
  // C:\App\tool.exe gives C:\App. Without any slash, as when the call failed and the text is
  // empty, the current folder stands in.
  return slash == std::string::npos ? "." : full.substr(0, slash);
}

namespace {

bool IsAbsolute(const std::string& path) {
  // Accepts C:\x and \\server\x. C:x and \x are turned down because they depend on the current
  // folder or drive.
  return (path.size() > 2 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
         (path.size() > 1 && path[0] == '\\' && path[1] == '\\');
}

HANDLE Spawn(const std::string& exePath, const std::vector<std::string>& args) {
  if (!IsAbsolute(exePath)) return nullptr;
  std::string commandLine = QuoteArgument(exePath);
  for (const std::string& arg : args) commandLine += " " + QuoteArgument(arg);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  // CreateProcessA takes the command line as a writable buffer ending in a zero, hence the copy.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  // The application name is given explicitly, so the search path is never consulted.
  if (!CreateProcessA(exePath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return nullptr;
  // Nobody uses the thread handle; the process handle passes to the caller.
  CloseHandle(process.hThread);
  return process.hProcess;
}

}  // namespace

std::intptr_t StartProgram(const std::string& exePath, const std::vector<std::string>& args) {
  HANDLE process = Spawn(exePath, args);
  if (!process) return -1;
  // The id must be read while the handle is still open. Closing the handle does not end the
  // program.
  DWORD id = GetProcessId(process);
  CloseHandle(process);
  return static_cast<std::intptr_t>(id);
}

int RunProgramAndWait(const std::string& exePath, const std::vector<std::string>& args,
                      unsigned timeoutMs) {
  HANDLE process = Spawn(exePath, args);
  if (!process) return -1;
  // Stays -1 when the time runs out and the program is ended, so the caller cannot tell that from
  // a program that did not start.
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0)
    GetExitCodeProcess(process, &code);
  else
    TerminateProcess(process, static_cast<UINT>(-1));
  CloseHandle(process);
  return static_cast<int>(code);
}
