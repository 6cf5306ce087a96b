// Stand-ins for the mail merge sending and the word-processor automation until they are built:
// nothing is sent and no word processor is started.
#include "exchange/ui/mail_merge_sending.h"

bool CheckMailConnection(HWND) {
  return true;
}

void StartMailMergeSending(MailMergeRun&) {}
