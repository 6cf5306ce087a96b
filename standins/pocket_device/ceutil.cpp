// Stands in for the sync manager's settings utility "ceutil.dll": the keys of its per-kind
// settings are kept under the stand-in's registry key ("Services\<key>"), where tests read the
// values written. "ServiceError" makes every open fail with that result.
#include "standins/pocket_device/device_store.h"
#include "standins/pocket_device/remote_api.h"

extern "C" {

HRESULT CeSvcOpen(UINT root, const char* key, BOOL, HANDLE* service) {
  if (const DWORD error = ReadDeviceSwitch("ServiceError")) return static_cast<HRESULT>(error);
  if (root != kServiceRootSyncKinds || !key || !service) return E_INVALIDARG;
  std::string path = kPocketDeviceKey;
  path.append("\\Services\\").append(key);
  HKEY opened = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &opened, nullptr) != ERROR_SUCCESS)
    return E_FAIL;
  *service = opened;
  return S_OK;
}

HRESULT CeSvcSetDword(HANDLE service, const char* valueName, DWORD value) {
  return RegSetValueExA(static_cast<HKEY>(service), valueName, 0, REG_DWORD,
                        reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS
             ? S_OK
             : E_FAIL;
}

HRESULT CeSvcClose(HANDLE service) {
  return RegCloseKey(static_cast<HKEY>(service)) == ERROR_SUCCESS ? S_OK : E_FAIL;
}

}  // extern "C"
