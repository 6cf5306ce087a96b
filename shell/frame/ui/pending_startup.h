// The database choice, data checks and message boxes that the start-up uses, as the shell
// core's dialogs provide them. Until those dialogs are merged, pending_startup.cpp holds plain
// stand-ins with the same signatures.
#pragma once

#include <windows.h>

#include <string>

// 1 when a database is open (its name and folder set), 0 when the start must end.
int OpenDatabaseAtStart(HWND frame, const std::string& syncName);
void StartTollbelOnFirstRun(HWND frame);
int IsTollbelAutostarted();
// Returns only for a database of the current data version.
void CheckDataVersion(HWND owner);
void CheckFragmentation(HWND owner);
[[noreturn]] void RunRepairTool(HWND owner);

// 1 when the user chose Yes, else 0.
int AskYesNoById(HWND owner, int id);
int ShowInfoById(HWND owner, int id);
int ShowInfo(HWND owner, const char* text);
