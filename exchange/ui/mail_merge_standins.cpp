// Stand-ins for the word-processor automation until it is built: no word processor is started.
#include "exchange/ui/mail_merge_sending.h"

bool CreateWordProcessorTemplate(HWND, int, const char*) {
  return false;
}

bool EditWordProcessorTemplate(HWND, int, const char*, const char*) {
  return false;
}

bool RunWordProcessorMerge(HWND, int, const char*, const char*) {
  return false;
}
