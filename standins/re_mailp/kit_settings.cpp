/*
 * Takes the kit's settings from an ini file in the folder of the module holding this code, with
 * the struct's defaults standing for missing values.
 */
#include "kit_settings.h"

#include <windows.h>

#include <string>

namespace {

std::string SettingsPath() {
  HMODULE self = nullptr;
  // Looking up by a function's address finds this module, not the program that loaded it.
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&ReadKitSettings), &self);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(self, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1) + "Re_mailp.ini";
}

}  // namespace

KitSettings ReadKitSettings() {
  const std::string path = SettingsPath();
  KitSettings settings;
  char security[32] = {};
  GetPrivateProfileStringA("SMTP", "Security", "STARTTLS", security, sizeof security, path.c_str());
  if (lstrcmpiA(security, "TLS") == 0) {
    settings.security = KitSecurity::kImplicitTls;
    settings.port = 465;
  }
  int port = static_cast<int>(GetPrivateProfileIntA("SMTP", "Port", 0, path.c_str()));
  // Port 0 or 70000 is ignored, leaving the security mode's own port.
  if (port > 0 && port < 65536) settings.port = port;
  return settings;
}
