// The "Fields Order" dialog: the order in which a group's user-defined fields show in the
// address window's cards and the record editor.
#pragma once

#include <windows.h>

// 1 after Ok (the order stored), 0 after Cancel, and 0 without a dialog for a group outside
// 0..5. Reset stores the default order at once, even when the dialog is then cancelled.
int ShowFieldsOrderDialog(HWND parent, int group);
