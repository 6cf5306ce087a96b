// The calls of the mail merge sending and of the word-processor automation that the wizard
// makes. Until the sending is built they are stand-ins (mail_merge_standins.cpp): the
// connection check passes, the template calls do nothing and report failure, and a started
// run sends nothing.
#pragma once

#include <windows.h>

#include "exchange/mail_merge_run.h"

// True when "Internet Mail" can be used now; shows its own messages.
bool CheckMailConnection(HWND owner);
// Processor 2 is MS Word, 1 WordPerfect. True when the whole sequence ran.
bool CreateWordProcessorTemplate(HWND owner, int processor, const char* dataFile);
bool EditWordProcessorTemplate(HWND owner, int processor, const char* templatePath,
                               const char* dataFile);
// Starts the sending of the run.
void StartMailMergeSending(MailMergeRun& run);
