// The connector library's state for the time it is loaded: the caller's frame, the kind being
// read, the mail client's objects held, the picker's lists and the read position.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "connectors/quillet/picked_list.h"
#include "connectors/quillet/ui/mail_client.h"

enum class RunStatus { kNone, kCancelled, kItemFailed };

struct QuilletState {
  HINSTANCE instance = nullptr;
  HWND frame = nullptr;  // the main program's frame, else the focus window at load
  int kind = 0;
  int readPosition = 0;
  bool picked = false;
  RunStatus status = RunStatus::kNone;
  DispatchRef application;
  DispatchRef folder;
  DispatchRef items;
  PickedList lists[5];  // by kind 1..4
  std::vector<std::int32_t> failed;
  // A mail-client error that ended the picker: shown by the caller of the picker.
  bool pickerFailed = false;
  MailClientError pickerError = {};
};

QuilletState& Quillet();
// The mail client's "MAPI" namespace of the running application.
DispatchRef OpenMailNamespace();

// The raw-mode read: the item at the read position + 1 of the held collection into the record
// of the current kind, the read position advanced. 1 when delivered; 0 for an item of another
// type, a failure (status item-failed) or no collection.
int ReadNextRawItem(void* record);

// Message boxes "Outlook Error" with one OK button.
void ShowMailError(HWND owner, const std::string& text);
void ShowMailErrorById(HWND owner, int id);
std::string LoadQuilletText(int id);

// Runs the picker (dialog 1000) over the held folder: 1 after "Import", 0 after Cancel or a
// mail-client error (pickerFailed set).
INT_PTR RunItemPicker(HWND owner);
// Dialog 1001: total items and how many were read, with the failed positions.
void ShowReadErrorDialog(HWND owner, int total, int read, const std::vector<std::int32_t>& failed);
