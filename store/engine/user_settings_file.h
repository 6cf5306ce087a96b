// The database's "user.mli", a private profile file of the user's preferences. The stores read
// and write their own keys in it (the to-do filter, todo_filter_settings.h); the views' keys
// are shell/common/view_preferences.h. Until a path is set, reads answer their fallback and
// writes do nothing; failed writes are ignored.
#pragma once

#include <string>

// The full path of the file; an empty path sets none.
void SetUserSettingsFile(const std::string& path);
const std::string& GetUserSettingsFile();
// Grows with every SetUserSettingsFile: a value cached from the file is good while it stays.
unsigned UserSettingsFileGeneration();

int ReadUserSettingInt(const char* section, const char* key, int fallback);
std::string ReadUserSettingText(const char* section, const char* key, const char* fallback);
// Writes only a value the file does not hold already, so that reading the settings back (at
// every open, for one) leaves the file untouched.
void WriteUserSettingText(const char* section, const char* key, const std::string& value);
void WriteUserSettingInt(const char* section, const char* key, int value);
