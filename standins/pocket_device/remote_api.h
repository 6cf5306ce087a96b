// The remote access interface to a connected Pocket PC ("rapi.dll") and the settings utility of
// the desktop sync manager ("ceutil.dll"), as "Hanvik.dll" calls them and as the stand-ins here
// provide them. Both are pieces of the platform installed with the sync manager; the library
// links to them by name.
#pragma once

#include <windows.h>

#include <cstdint>

#include "standins/pocket_device/device_property.h"

// The connection's start: size, the event signalled when the connection stands, its result.
struct RemoteInit {
  DWORD size;
  HANDLE event;
  HRESULT result;
};

// Read flag: the property buffer may be (re)allocated by the interface.
constexpr DWORD kReadAllocate = 0x1;
// Open flag: every read moves on to the next record.
constexpr DWORD kOpenAutoIncrement = 0x1;
// Service root of the sync manager's per-kind settings.
constexpr UINT kServiceRootSyncKinds = 8;

extern "C" {
HRESULT CeRapiInitEx(RemoteInit* init);
HRESULT CeRapiUninit();
DWORD CeGetLastError();
HRESULT CeRapiFreeBuffer(void* buffer);

HANDLE CeCreateFile(const wchar_t* name, DWORD access, DWORD share, void* security,
                    DWORD disposition, DWORD attributes, HANDLE templateFile);
BOOL CeReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, void* overlapped);
BOOL CeWriteFile(HANDLE file, const void* buffer, DWORD size, DWORD* written, void* overlapped);
BOOL CeCloseHandle(HANDLE handle);

// The database of that name (object id 0 = by name); INVALID_HANDLE_VALUE on failure: last
// error ERROR_FILE_NOT_FOUND for none of that name, ERROR_FILE_CORRUPT for one that does not
// read whole.
HANDLE CeOpenDatabase(DWORD* objectId, const wchar_t* name, DWORD sortProperty, DWORD flags,
                      HWND notify);
// The next record's object id and all its properties in *buffer (freed by the caller with
// CeRapiFreeBuffer); 0 at the end (last error 259) or on failure.
DWORD CeReadRecordProps(HANDLE database, DWORD flags, WORD* count, DWORD* propIds, BYTE** buffer,
                        DWORD* size);
// Writes the properties into record `objectId`, or into a new record for 0; its object id, or
// 0 on failure (see CeGetLastError). A property flagged kDevicePropDelete is taken off the
// record instead.
DWORD CeWriteRecordProps(HANDLE database, DWORD objectId, WORD count, DevicePropValue* values);
BOOL CeDeleteRecord(HANDLE database, DWORD objectId);

// Opens a key of the sync manager's settings; 0 on success.
HRESULT CeSvcOpen(UINT root, const char* key, BOOL create, HANDLE* service);
HRESULT CeSvcSetDword(HANDLE service, const char* valueName, DWORD value);
HRESULT CeSvcClose(HANDLE service);
}
