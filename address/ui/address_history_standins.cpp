// Stand-ins for the contact history's dialogs and actions until they are built: they open
// nothing and answer "nothing chosen".
#include "address/ui/history_dialogs.h"

int ShowHistoryRecordDialog(HWND, HistoryRecord*, int, const char*, const char*) {
  return 0;
}
int ShowHistoryTypesDialog(HWND) {
  return IDCANCEL;
}
int ShowSearchHistoryDialog(HWND) {
  return 0;
}
std::int32_t GetHistorySearchResult() {
  return -1;
}
