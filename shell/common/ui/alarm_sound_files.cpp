/*
 * Maps an alarm kind to a sound path, taking the stored setting first and the numbered default
 * otherwise. EventSoundFile checks the kind before it asks ReadAlarmSound, which itself checks it
 * only on the way to the default.
 */
#include "shell/common/ui/alarm_sound_files.h"

#include "platform/profile.h"
#include "store/engine/database_paths.h"
#include "store/engine/user_settings_file.h"

namespace {

// Counts a terminator, so stored and returned settings are cut to 259 characters.
constexpr int kSoundPathCapacity = 260;

}  // namespace

int GetDefaultAlarmSound(int kind, std::string* path) {
  path->clear();
  // Kind 5 gives 5 - 3 + 1 = 3, hence "sound3.wav".
  if (kind < kFirstAlarmSoundKind || kind > kLastAlarmSoundKind) return 0;
  *path = MakeProgramPath("sound" + std::to_string(kind - kFirstAlarmSoundKind + 1) + ".wav");
  return 1;
}

int ReadAlarmSound(std::string* path, int kind) {
  std::string value;
  if (!GetUserSettingsFile().empty())
    value = ReadProfileText(GetUserSettingsFile(), "AlarmSound", std::to_string(kind), "");
  if (value.empty()) {
    GetDefaultAlarmSound(kind, path);
    return 0;
  }
  *path = value.substr(0, kSoundPathCapacity - 1);
  return 1;
}

int WriteAlarmSound(const char* path, int kind) {
  // Without a settings file nothing is stored, yet the result is still 1.
  if (GetUserSettingsFile().empty()) return 1;
  std::string value = path ? std::string(path).substr(0, kSoundPathCapacity - 1) : std::string();
  WriteProfileText(GetUserSettingsFile(), "AlarmSound", std::to_string(kind), value);
  return 1;
}

bool EventSoundFile(int kind, std::string* path) {
  path->clear();
  if (kind < kFirstAlarmSoundKind || kind > kLastAlarmSoundKind) return false;
  ReadAlarmSound(path, kind);
  return true;
}
