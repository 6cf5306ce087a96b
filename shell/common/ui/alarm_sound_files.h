// Which wave file an alarm kind sounds: the user's choice in "user.mli" [AlarmSound] under the
// kind's number ("3" to "7"), or the kind's default "sound1.wav" .. "sound5.wav" in the program
// folder.
#pragma once

#include <string>

constexpr int kFirstAlarmSoundKind = 3;
constexpr int kLastAlarmSoundKind = 7;

// 1 and the default file with the program folder in front, or 0 (and an empty path) for a
// kind outside 3 to 7.
int GetDefaultAlarmSound(int kind, std::string* path);
// 1 when [AlarmSound] holds a value for the kind, 0 when the default was put in path instead.
int ReadAlarmSound(std::string* path, int kind);
// Writes [AlarmSound] of the kind (at most 259 characters; an empty text makes the kind play its
// default again). 1.
int WriteAlarmSound(const char* path, int kind);
// The file a sound request of that event kind plays: kinds 3 to 7 their alarm sound, every
// other kind none (false).
bool EventSoundFile(int kind, std::string* path);
