// The library's state (one copy per load) and its device operations: one connection per
// operation, the open device database with the properties of the record read last, the
// device id file, the progress output and the messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "connectors/hanvik/pocket_tables.h"

struct HanvikState {
  HMODULE module = nullptr;
  HWND progress = nullptr;
  int stop = 0;
  HANDLE database = INVALID_HANDLE_VALUE;
  BYTE* properties = nullptr;
  WORD propertyCount = 0;
  std::string progressText;  // marks not shown yet
  DWORD progressShown = 0;   // tick count of the last showing
  // Why the last copy failed, for the caller to tell in its own words: ERROR_FILE_NOT_FOUND
  // (no such database on the device), ERROR_FILE_CORRUPT (it does not read whole),
  // ERROR_READ_FAULT (a read failed part way); 0 when the library has said why itself.
  DWORD failure = 0;
};
HanvikState& Hanvik();

// Drive and folder of the library's file, with the trailing "\".
std::string LibraryFolder();
// Folder of the program that loaded the library, with the trailing "\".
std::string ProgramFolder();

// A message box with the text (never read as a format) over the thread's focus window.
void ShowLibraryMessage(const char* text);
// Appends the text at the progress window's caret, a few times a second (a line end at once);
// nothing without a window.
void LogSyncProgress(const char* text);

bool ConnectDevice();
void DisconnectDevice();
bool OpenDeviceDatabase(const wchar_t* name);
void CloseDeviceDatabase();
// Reads the next record into the state: false at the end or on failure (CeGetLastError tells
// which). A record read may have the id 0, which no device should give: it goes to the
// desktop as it is, whose check of the record file names it.
bool ReadNextDeviceRecord(DWORD* objectId);

// The device id from "orvane201270.nfo", made and written once when the file is missing; 0
// for no id.
std::int64_t ReadPocketId();
std::string MakePocketName(std::int64_t id);

// The texts' codec of this library: device UTF-16 to the desktop's code page and back.
const TextCodec& DesktopTextCodec();

char CopyDeviceDatabaseToFile(const wchar_t* database, PocketTable& table, const std::string& path);
char CopyFileToDeviceDatabase(const wchar_t* database, PocketTable& table, const std::string& path);
