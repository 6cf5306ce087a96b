// Windows backend of the profile files: the private-profile functions themselves.
#include <windows.h>

#include <vector>

#include "platform/fault_injection.h"
#include "platform/profile.h"
#include "platform/profile_kept.h"

namespace {

// One pair of quotes around a value is not part of it.
std::string Unquote(std::string value) {
  // The length test keeps a lone quote character as it is, since its front and back are the same
  // character. "abc" in quotes gives abc, an empty pair gives the empty string, and a value that
  // opens with one kind of quote and ends with the other is left whole.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

std::string ReadProfileText(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& fallback) {
  if (FileFaultCheck(FileOp::ProfileRead)) return fallback;  // read as missing
  bool found = false;
  std::string value;
  // True means the kept copy has answered, and found then tells whether the key is there; false
  // sends the question on to the platform. Only the kept value needs Unquote, because
  // GetPrivateProfileStringA strips the quotes itself.
  if (ReadKeptProfileValue(file, section, key, &found, &value))
    return found ? Unquote(value) : fallback;
  std::vector<char> buffer(4096);
  for (;;) {
    DWORD n =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                 static_cast<DWORD>(buffer.size()), file.c_str());
    // The count leaves out the terminator, and a cut value fills the buffer to size - 1. So 4095
    // from a buffer of 4096 may be incomplete and is read again with 16384, then 65536, and so on.
    // At 1048576 bytes the loop takes what it got, which bounds the growth.
    if (n < buffer.size() - 1 || buffer.size() >= (1u << 20)) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 4);
  }
}

int ReadProfileInt(const std::string& file, const std::string& section, const std::string& key,
                   int fallback) {
  if (FileFaultCheck(FileOp::ProfileRead)) return fallback;
  bool found = false;
  std::string value;
  if (ReadKeptProfileValue(file, section, key, &found, &value)) {
    value = Unquote(value);
    // An empty value counts as missing, as the platform reads it.
    return found && !value.empty() ? ParseProfileInt(value) : fallback;
  }
  // The platform returns an unsigned number, and the cast brings a negative one back: -5 arrives
  // as 4294967291 and leaves as -5.
  return static_cast<int>(
      GetPrivateProfileIntA(section.c_str(), key.c_str(), fallback, file.c_str()));
}

bool WriteProfileText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value) {
  // Dropped before the fault check and the write, so that a later read cannot answer with the
  // value from before, whichever way this call ends. The other writing functions keep the same
  // order.
  ForgetKeptProfile(file);
  if (FileFaultCheck(FileOp::Write)) return false;
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != 0;
}

bool WriteProfileInt(const std::string& file, const std::string& section, const std::string& key,
                     int value) {
  // Stored as decimal text, so the kept copy and the fault check are dealt with in
  // WriteProfileText.
  return WriteProfileText(file, section, key, std::to_string(value));
}

bool DeleteProfileKey(const std::string& file, const std::string& section, const std::string& key) {
  ForgetKeptProfile(file);
  if (FileFaultCheck(FileOp::Write)) return false;
  // A null value removes the key itself; an empty string would leave the key in place with nothing
  // after the equals sign.
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, file.c_str()) != 0;
}

bool DeleteProfileSection(const std::string& file, const std::string& section) {
  ForgetKeptProfile(file);
  if (FileFaultCheck(FileOp::Write)) return false;
  // With a null key the platform removes the whole section, keys included.
  return WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file.c_str()) != 0;
}

bool ReadProfileStruct(const std::string& file, const std::string& section, const std::string& key,
                       void* buffer, std::size_t size) {
  if (FileFaultCheck(FileOp::ProfileRead)) return false;
  bool found = false;
  std::string value;
  if (ReadKeptProfileValue(file, section, key, &found, &value))
    return found && DecodeProfileStruct(value, buffer, size);
  // The platform checks the stored checksum and the size, so size must be the one the struct was
  // written with, or the read answers false.
  return GetPrivateProfileStructA(section.c_str(), key.c_str(), buffer, static_cast<UINT>(size),
                                  file.c_str()) != 0;
}

bool WriteProfileStruct(const std::string& file, const std::string& section, const std::string& key,
                        const void* buffer, std::size_t size) {
  ForgetKeptProfile(file);
  if (FileFaultCheck(FileOp::Write)) return false;
  // The parameter of the platform function is not const, though it only reads the buffer.
  return WritePrivateProfileStructA(section.c_str(), key.c_str(), const_cast<void*>(buffer),
                                    static_cast<UINT>(size), file.c_str()) != 0;
}

std::string ReadSystemIniString(const std::string& section, const std::string& key,
                                const std::string& fallback) {
  // This buffer does not grow as the one in ReadProfileText does: a value ends after at most 1023
  // characters.
  char buffer[1024];
  DWORD n =
      GetProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer, sizeof buffer);
  return std::string(buffer, n);
}

bool WriteSystemIniString(const std::string& section, const std::string& key,
                          const std::string& value) {
  return ::WriteProfileStringA(section.c_str(), key.c_str(), value.c_str()) != 0;
}

void SetSystemIniPath(const std::string&) {}  // the system's WIN.INI is always used here
