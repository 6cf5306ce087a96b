// Windows backend of the user's secrets: the data protection API, bound to the user.
#include <windows.h>

#include "platform/user_secret.h"

namespace {

// Shared by both directions. With UI forbidden the call fails instead of showing a prompt, and out
// is then left untouched.
bool Run(bool protect, const std::string& in, std::string* out) {
  DATA_BLOB input{static_cast<DWORD>(in.size()),
                  reinterpret_cast<BYTE*>(const_cast<char*>(in.data()))};
  DATA_BLOB output{};
  BOOL done = protect ? CryptProtectData(&input, L"Orvane", nullptr, nullptr, nullptr,
                                         CRYPTPROTECT_UI_FORBIDDEN, &output)
                      : CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr,
                                           CRYPTPROTECT_UI_FORBIDDEN, &output);
  if (!done) return false;
  out->assign(reinterpret_cast<const char*>(output.pbData), output.cbData);
  // The platform allocated this block, so it is freed with LocalFree. It is wiped first, because
  // after unprotecting it holds the plain bytes, which would otherwise linger in freed memory.
  SecureZeroMemory(output.pbData, output.cbData);
  LocalFree(output.pbData);
  return true;
}

}  // namespace

bool ProtectBytes(const std::string& plain, std::string* sealed) {
  return Run(true, plain, sealed);
}

bool UnprotectBytes(const std::string& sealed, std::string* plain) {
  return Run(false, sealed, plain);
}
