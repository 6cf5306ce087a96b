// Stand-ins for the contact history's dialogs and actions until they are built: they open
// nothing and answer "nothing chosen".
#include "address/ui/address_parts.h"
#include "address/ui/contact_actions.h"
#include "address/ui/history_dialogs.h"

void ShowContactAction(HWND, int, const AddressRecord&, int) {}

void ShowContactCallDialog(HWND, const AddressRecord*, int) {}
void ShowContactMailDialog(HWND, const AddressRecord*, int) {}
void ShowContactWebDialog(HWND, const AddressRecord*, int) {}
void TakePendingHistoryEntry(char* type, char* details) {
  type[0] = '\0';
  details[0] = '\0';
}
void CarryOutPendingContactAction() {}
int ShowHistoryReport(HWND) {
  return 0;
}
