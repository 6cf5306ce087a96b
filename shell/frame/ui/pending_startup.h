// The database choice, data checks and message boxes that the start-up uses, as the shell
// core provides them. Until that core is merged, pending_startup.cpp holds plain stand-ins.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

void LocateProgramFolder();
// 1 when a database is open (its name and folder set), 0 when the start must end.
int OpenDatabaseAtStart(const std::string& syncName);
void StartTollbelOnFirstRun();
int IsTollbelAutostarted();
// Returns only for a database of the current data version.
void CheckDataVersion(HWND owner);
std::int64_t CountFreeSpace();
[[noreturn]] void RunRepairTool(HWND owner);
void ClearDefaultDatabase(int how);

void ShowInfoById(HWND owner, int stringId);
void ShowInfo(HWND owner, const char* text);
// IDYES or IDNO.
int AskYesNoById(HWND owner, int stringId);
