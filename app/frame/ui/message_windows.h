// The windows of the messages between users: the frame's minute check on timer 2129, the
// "Message just received" window, "Saved Messages" (command 132) and "Message Options"
// (command 133). The messages themselves are kept by UserMessageBox.
#pragma once

#include <windows.h>

#include "shell/frame/user_messages.h"

constexpr UINT kMessageCheckPeriodMs = 60000;
constexpr UINT kMessageCheckOpenPeriodMs = 1000;

// Stops timer 2129 of the frame when it runs; with run set, starts it with the period, asking
// whether to try again while it cannot be made.
void StartMessageTimer(bool run, UINT periodMs);
void StopMessageTimer();
// One tick of timer 2129: opens the check window when a new message waits.
void CheckUserMessages();
void CloseMessageCheck();
void ShowSavedMessages();
void ShowMessageOptions();

// Shared by the message windows.
namespace message_windows {
// The kind of event sound of the message windows (PlayEventSound).
constexpr int kMessageSound = 9;
// The own user's box ("user.mli" of the open database).
UserMessageBox OwnBox();
// Sender, date and text of message n into the dialog's fields; false when it is unreadable.
bool ShowMessageFields(HWND dialog, int number);
// The dialogs that must close before the check window opens.
enum OpenDialog { kSingleMessage, kSavedMessages, kMessageOptions, kOpenDialogCount };
void SetOpenDialog(OpenDialog which, HWND dialog);
}  // namespace message_windows
