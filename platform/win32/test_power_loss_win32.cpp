#include "platform/win32/test_power_loss_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/test_power_loss.h"

namespace {

// The bytes a write replaced, or the file before it was created.
struct Unflushed {
  std::string path;
  std::int64_t offset = 0;
  std::string old;           // the bytes that were there (up to the old end of the file)
  std::int64_t oldSize = 0;  // the file's length before
  bool existed = true;
};

struct Model {
  std::string lossAfter;  // the file name whose flush ends the run, lower case
  SRWLOCK lock = SRWLOCK_INIT;
  std::map<FileHandle, std::string> open;  // the path of every open handle
  std::vector<Unflushed> unflushed;
};

class Locked {
 public:
  explicit Locked(Model& model) : model_(model) { AcquireSRWLockExclusive(&model_.lock); }
  ~Locked() { ReleaseSRWLockExclusive(&model_.lock); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  Model& model_;
};

std::string Lower(std::string text) {
  if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// One spelling per file: the full path in lower case.
std::string Canonical(const std::string& name) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(name.c_str(), sizeof full, full, nullptr);
  return Lower(length > 0 && length < sizeof full ? std::string(full, length) : name);
}

std::string NameWithoutFolder(const std::string& path) {
  std::string::size_type slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Model& TheModel() {
  static Model* const model = [] {
    auto* made = new Model;  // lives to the end of the process
    char name[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(kTestPowerLossVariable, name, sizeof name);
    if (length > 0 && length < sizeof name) made->lossAfter = Lower(std::string(name, length));
    return made;
  }();
  return *model;
}

// The bytes from offset on that a write of count bytes replaces, read through the handle (a
// handle without read access keeps only the old length).
Unflushed PreImage(HANDLE file, const std::string& path, std::int64_t offset, std::int64_t count) {
  Unflushed entry;
  entry.path = path;
  entry.offset = offset;
  LARGE_INTEGER size{};
  entry.oldSize = GetFileSizeEx(file, &size) ? size.QuadPart : 0;
  if (offset >= entry.oldSize || count <= 0) return entry;
  entry.old.resize(static_cast<std::size_t>(std::min(count, entry.oldSize - offset)));
  LARGE_INTEGER zero{}, here{}, at{};
  at.QuadPart = offset;
  DWORD got = 0;
  if (!SetFilePointerEx(file, zero, &here, FILE_CURRENT) ||
      !SetFilePointerEx(file, at, nullptr, FILE_BEGIN) ||
      !ReadFile(file, entry.old.data(), static_cast<DWORD>(entry.old.size()), &got, nullptr))
    got = 0;
  entry.old.resize(got);
  SetFilePointerEx(file, here, nullptr, FILE_BEGIN);
  return entry;
}

void Forget(Model& model, const std::string& path) {
  auto& list = model.unflushed;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Unflushed& entry) { return entry.path == path; }),
             list.end());
}

// Undoes every write not flushed, newest first, and ends the process. The handles go first, so
// that no share mode of the run stands in the way.
[[noreturn]] void LoseThePower(Model& model) {
  for (const auto& [handle, path] : model.open) CloseHandle(reinterpret_cast<HANDLE>(handle));
  for (auto entry = model.unflushed.rbegin(); entry != model.unflushed.rend(); ++entry) {
    HANDLE file = CreateFileA(entry->path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;  // deleted since: nothing to undo
    LARGE_INTEGER at{};
    at.QuadPart = entry->offset;
    DWORD put = 0;
    if (entry->existed && !entry->old.empty() && SetFilePointerEx(file, at, nullptr, FILE_BEGIN))
      WriteFile(file, entry->old.data(), static_cast<DWORD>(entry->old.size()), &put, nullptr);
    // A file made but never flushed keeps its name and loses its data.
    at.QuadPart = entry->existed ? entry->oldSize : 0;
    if (SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) SetEndOfFile(file);
    CloseHandle(file);
  }
  TerminateProcess(GetCurrentProcess(), kTestPowerLossExitCode);
  ExitProcess(kTestPowerLossExitCode);
}

}  // namespace

bool TestPowerLossArmed() {
  static const bool armed = !TheModel().lossAfter.empty();
  return armed;
}

void PowerLossBeforeCreation(const std::string& name) {
  Model& model = TheModel();
  const std::string path = Canonical(name);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  Unflushed entry;
  if (file == INVALID_HANDLE_VALUE) {
    entry.path = path;
    entry.existed = GetLastError() != ERROR_FILE_NOT_FOUND;
    if (entry.existed) return;  // held by another opener: not followed
  } else {
    LARGE_INTEGER size{};
    entry = PreImage(file, path, 0, GetFileSizeEx(file, &size) ? size.QuadPart : 0);
    CloseHandle(file);
  }
  Locked locked(model);
  model.unflushed.push_back(std::move(entry));
}

void PowerLossOpened(FileHandle handle, const std::string& name) {
  Model& model = TheModel();
  const std::string path = Canonical(name);
  Locked locked(model);
  model.open[handle] = path;
}

void PowerLossClosed(FileHandle handle) {
  Model& model = TheModel();
  Locked locked(model);
  model.open.erase(handle);
}

void PowerLossBeforeWrite(FileHandle handle, std::int32_t count) {
  Model& model = TheModel();
  Locked locked(model);
  auto found = model.open.find(handle);
  if (found == model.open.end()) return;
  HANDLE file = reinterpret_cast<HANDLE>(handle);
  LARGE_INTEGER zero{}, here{};
  if (!SetFilePointerEx(file, zero, &here, FILE_CURRENT)) return;
  model.unflushed.push_back(PreImage(file, found->second, here.QuadPart, count));
}

void PowerLossFlushed(const std::vector<FileHandle>& handles) {
  Model& model = TheModel();
  Locked locked(model);
  bool lost = false;
  for (FileHandle handle : handles) {
    auto found = model.open.find(handle);
    if (found == model.open.end()) continue;
    Forget(model, found->second);
    lost = lost || NameWithoutFolder(found->second) == model.lossAfter;
  }
  if (lost) LoseThePower(model);
}

void PowerLossDeleted(const std::string& name) {
  Model& model = TheModel();
  const std::string path = Canonical(name);
  Locked locked(model);
  Forget(model, path);
}

void PowerLossRenamed(const std::string& from, const std::string& to) {
  Model& model = TheModel();
  const std::string source = Canonical(from), target = Canonical(to);
  Locked locked(model);
  // The replaced file is gone with its name; what was written to the renamed one goes with it.
  Forget(model, target);
  for (Unflushed& entry : model.unflushed)
    if (entry.path == source) entry.path = target;
  for (auto& [handle, path] : model.open)
    if (path == source) path = target;
}
