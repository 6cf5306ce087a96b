// The one entry through which the program asks for a sound when something happens. Only the
// five alarm kinds (3 to 7) make a sound: the wave file the user chose for the kind, or its
// default, played asynchronously (a new sound cuts off the one playing).
#pragma once

#include <string>

#include "platform/hook_table.h"

// Kinds 3 to 7: plays their alarm sound and returns 1; every other kind is silent and returns
// the kind.
int PlayEventSound(int kind);
// Plays the alarm sound of kind 3 to 7 ([AlarmSound] of "user.mli" or the default); 1.
int PlayAlarmSound(int kind);

// Plays the file (none for an empty name) with the system's sound player, asynchronously.
void PlaySoundFile(int kind, const std::string& file);
// Every request passes through the player: the kind and the file to play (empty for the
// silent kinds). The system's sound player unless a test records.
struct EventSoundHooks {
  void (*play)(int kind, const std::string& file) = PlaySoundFile;
};
