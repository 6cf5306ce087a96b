#include "address/ui/telephony_request.h"

namespace {

MakeCallRequest (*g_boundWith)() = nullptr;  // the binder of the kept request
MakeCallRequest g_request = nullptr;

}  // namespace

MakeCallRequest BindSystemTelephony() {
  const std::string path = TelephonyLibraryPath();
  if (path.empty()) return nullptr;
  // Never by bare name: a library of that name in the program's or the current folder would be
  // loaded in its place.
  HMODULE library = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library) return nullptr;
  auto request = reinterpret_cast<MakeCallRequest>(
      reinterpret_cast<void*>(GetProcAddress(library, "tapiRequestMakeCallA")));
  if (!request) FreeLibrary(library);
  return request;
}

std::string TelephonyLibraryPath() {
  char folder[MAX_PATH] = "";
  UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return std::string();
  return std::string(folder) + "\\TAPI32.DLL";
}

LONG RequestPhoneCall(const char* number, const char* calledParty) {
  const auto bind = InstalledHooks<TelephonyHooks>().bind;
  if (g_boundWith != bind) {
    g_request = bind();
    g_boundWith = bind;
  }
  if (!g_request) return -1;
  return g_request(number, nullptr, calledParty, nullptr);
}
