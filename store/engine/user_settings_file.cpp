#include "store/engine/user_settings_file.h"

#include "platform/profile.h"

namespace {
std::string g_settingsPath;
unsigned g_generation = 0;
}  // namespace

void SetUserSettingsFile(const std::string& path) {
  g_settingsPath = path;
  if (!path.empty()) KeepProfileInMemory(path);  // read by every section, again and again
  ++g_generation;
}

const std::string& GetUserSettingsFile() {
  return g_settingsPath;
}

unsigned UserSettingsFileGeneration() {
  return g_generation;
}

int ReadUserSettingInt(const char* section, const char* key, int fallback) {
  if (g_settingsPath.empty()) return fallback;
  return ReadProfileInt(g_settingsPath, section, key, fallback);
}

std::string ReadUserSettingText(const char* section, const char* key, const char* fallback) {
  if (g_settingsPath.empty()) return fallback;
  return ReadProfileText(g_settingsPath, section, key, fallback);
}

void WriteUserSettingText(const char* section, const char* key, const std::string& value) {
  // A line break never comes back from a read: the probe tells a missing key from any value.
  if (g_settingsPath.empty() || ReadProfileText(g_settingsPath, section, key, "\n") == value)
    return;
  WriteProfileText(g_settingsPath, section, key, value);
}

void WriteUserSettingInt(const char* section, const char* key, int value) {
  WriteUserSettingText(section, key, std::to_string(value));
}
