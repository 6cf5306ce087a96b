#include "shell/common/ui/event_sounds.h"

#include <windows.h>

#include <mmsystem.h>

#include "shell/common/ui/alarm_sound_files.h"

void PlaySoundFile(int, const std::string& file) {
  // The asynchronous flag alone: a file that cannot be found leaves the choice to the system.
  if (!file.empty()) PlaySoundA(file.c_str(), nullptr, SND_ASYNC);
}

int PlayAlarmSound(int kind) {
  std::string file;
  ReadAlarmSound(&file, kind);
  InstalledHooks<EventSoundHooks>().play(kind, file);
  return 1;
}

int PlayEventSound(int kind) {
  std::string file;
  if (EventSoundFile(kind, &file)) return PlayAlarmSound(kind);
  InstalledHooks<EventSoundHooks>().play(kind, std::string());
  return kind;
}
