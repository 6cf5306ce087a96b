#include "shell/common/ui/event_sounds.h"

#include <windows.h>

#include <mmsystem.h>

#include "shell/common/ui/alarm_sound_files.h"

namespace {

void PlayWithSystem(int, const std::string& file) {
  // The asynchronous flag alone: a file that cannot be found leaves the choice to the system.
  if (!file.empty()) PlaySoundA(file.c_str(), nullptr, SND_ASYNC);
}

EventSoundPlayer g_player = PlayWithSystem;

}  // namespace

EventSoundPlayer SetEventSoundPlayer(EventSoundPlayer player) {
  EventSoundPlayer previous = g_player;
  g_player = player ? player : PlayWithSystem;
  return previous;
}

int PlayAlarmSound(int kind) {
  std::string file;
  ReadAlarmSound(&file, kind);
  g_player(kind, file);
  return 1;
}

int PlayEventSound(int kind) {
  std::string file;
  if (EventSoundFile(kind, &file)) return PlayAlarmSound(kind);
  g_player(kind, std::string());
  return kind;
}
