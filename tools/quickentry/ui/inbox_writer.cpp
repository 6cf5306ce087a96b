/*
 * Finds the user's data folder beside the running program and appends records to an inbox file
 * there. AppendInboxRecordRetry repeats the single try of AppendInboxRecord, which either adds
 * block and text completely or tries to restore the old length.
 */
#include "tools/quickentry/ui/inbox_writer.h"

#include <windows.h>

namespace {

constexpr DWORD kRetryPauseMs = 10;

// A write that succeeds but stores fewer bytes than asked also counts as failed.
bool WriteAll(HANDLE file, const char* bytes, std::size_t size) {
  DWORD written = 0;
  return WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

}  // namespace

std::string GetToolFolder() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  // Keeps the separator; if none is found, npos + 1 wraps to 0 and the result is empty.
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

bool EnterUserFolder(const std::string& user) {
  return SetCurrentDirectoryA((GetToolFolder() + user).c_str()) != FALSE;
}

int AppendInboxRecord(const std::string& path, const std::vector<char>& block,
                      const std::string& text) {
  // Opening and creating are one step, so that two writers never truncate each other's file.
  HANDLE file =
      CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  LARGE_INTEGER end = {};
  // The old end is remembered before writing, as it is where a failed record gets cut off.
  bool ok = SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_END) != FALSE;
  if (ok) {
    ok = WriteAll(file, block.data(), block.size()) && WriteAll(file, text.data(), text.size()) &&
         FlushFileBuffers(file);
    // A half-written record would misalign every record after it: cut it off.
    if (!ok && SetFilePointerEx(file, end, nullptr, FILE_BEGIN)) SetEndOfFile(file);
  }
  CloseHandle(file);
  return ok ? 1 : 0;
}

int AppendInboxRecordRetry(const std::string& user, const char* fileName,
                           const std::vector<char>& block, const std::string& text, int tries) {
  if (!EnterUserFolder(user)) return 0;
  std::string path = GetToolFolder() + user + "\\" + fileName;
  for (int attempt = 0; attempt < tries; ++attempt) {
    // No pause before the first try: 100 tries wait 99 times, about one second.
    if (attempt > 0) Sleep(kRetryPauseMs);
    if (AppendInboxRecord(path, block, text) == 1) return 1;
  }
  return 0;
}
