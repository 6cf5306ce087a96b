/*
 * Answers what the program asks of the system: date and time, a millisecond clock, random bytes,
 * key derivation through OpenSSL, its folders, and the starting of other programs. The functions
 * keep no state between calls. Both ways of starting a program share one spawn helper, and the one
 * that waits measures its deadline with the millisecond clock.
 */
#include <openssl/evp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/system.h"

extern char** environ;

LocalDateTime GetSystemLocalDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2. The weekday is
  // passed on as it is, with 0 for Sunday.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
          tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

LocalDateTime GetSystemUtcDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
          tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

// The steady clock does not jump when the system time is set, so differences between two calls can
// be relied on; a single value is no date.
std::uint64_t GetMilliseconds() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool GetRandomBytes(void* buffer, std::size_t count) {
  char* out = static_cast<char*>(buffer);
  // getrandom may give fewer bytes than asked for, so the loop goes on until the buffer is full.
  // On false, part of it may already be filled.
  while (count > 0) {
    ssize_t got = ::getrandom(out, count, 0);
    if (got <= 0) return false;
    out += got;
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

bool DerivePbkdf2Sha256(const std::string& password, const std::uint8_t* salt,
                        std::size_t saltLength, std::uint32_t iterations, std::uint8_t* out,
                        std::size_t outLength) {
  // OpenSSL takes the count as an int, which a larger one would not fit.
  if (iterations == 0 || iterations > INT_MAX) return false;
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt,
                           static_cast<int>(saltLength), static_cast<int>(iterations),
                           EVP_sha256(), static_cast<int>(outLength), out) == 1;
}

std::string GetTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. Trailing slashes are dropped next, but a bare / is kept.
  std::string folder = (tmp && *tmp) ? tmp : "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string GetProgramFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the length it returns.
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string full(path, static_cast<size_t>(n));
  size_t slash = full.find_last_of('/');
  return slash == std::string::npos ? "." : full.substr(0, slash);
}

namespace {

// The path goes first as argv[0] and a null ends the list. The pointers borrow from exePath and
// args, which outlive the call.
pid_t Spawn(const std::string& exePath, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(exePath.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, exePath.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

}  // namespace

std::intptr_t StartProgram(const std::string& exePath, const std::vector<std::string>& args) {
  if (exePath.empty() || exePath.front() != '/') return -1;  // absolute paths only
  pid_t pid = Spawn(exePath, args);
  return pid > 0 ? pid : -1;
}

// Polls every 2 ms instead of blocking, so that the deadline can be kept. Gives the exit code, or
// -1 when the program did not start, was ended by a signal or ran out of time.
int RunProgramAndWait(const std::string& exePath, const std::vector<std::string>& args,
                      unsigned timeoutMs) {
  if (exePath.empty() || exePath.front() != '/') return -1;
  pid_t pid = Spawn(exePath, args);
  if (pid <= 0) return -1;
  std::uint64_t deadline = GetMilliseconds() + timeoutMs;
  for (;;) {
    int status = 0;
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Out of time: the child is killed, then waited for so that no zombie stays behind.
    if (GetMilliseconds() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
