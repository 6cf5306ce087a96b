// POSIX backend of the user's secrets, for the native tests only (the program ships with the
// Windows backend): the bytes are kept behind a fixed header and a fixed XOR, which hides
// nothing from anybody and only lets the callers' logic be tested.
#include "platform/user_secret.h"

namespace {

constexpr char kHeader[] = "TEST";

}  // namespace

bool ProtectBytes(const std::string& plain, std::string* sealed) {
  *sealed = kHeader;
  for (char c : plain) *sealed += static_cast<char>(static_cast<unsigned char>(c) ^ 0x5A);
  return true;
}

bool UnprotectBytes(const std::string& sealed, std::string* plain) {
  if (sealed.compare(0, sizeof kHeader - 1, kHeader) != 0) return false;
  plain->clear();
  for (std::size_t i = sizeof kHeader - 1; i < sealed.size(); ++i)
    *plain += static_cast<char>(static_cast<unsigned char>(sealed[i]) ^ 0x5A);
  return true;
}
