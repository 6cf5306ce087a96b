// The SafeFlush setting of the installation: whether written data is forced to disk after
// every change (FlushIfSafe, platform/file_io.h). It lives in the users file ("orgusers.ini"
// of the program folder) as [FileFlush] flush, "0" or "1"; the flag itself is held by
// SetSafeFlush/GetSafeFlush and is 1 at program start.
#pragma once

#include <string>

// Reads [FileFlush] flush: a present value is taken as a number, any number other than 0 or 1
// counting as 1; a missing key leaves the flag unchanged.
void ReadSafeFlushSetting(const std::string& usersFile);
// What ReadSafeFlushSetting reads, without setting the flag: 0 or 1, or -1 for a missing key.
int ReadSafeFlushValue(const std::string& usersFile);
// Sets the flag as ReadSafeFlushSetting does from what ReadSafeFlushValue answered.
void ApplySafeFlushValue(int value);
// Writes the flag as [FileFlush] flush; false when the file cannot be written.
bool WriteSafeFlushSetting(const std::string& usersFile);
