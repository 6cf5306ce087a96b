// The mail merge sending and the calls of the word-processor automation that the wizard makes
// (the automation is word_processor_letters.cpp).
#pragma once

#include <windows.h>

#include <string>

#include "exchange/mail_merge_run.h"

// True when "Internet Mail" can be used now; shows its own messages.
bool CheckMailConnection(HWND owner);
// Processor 2 is MS Word, 1 WordPerfect. True when the whole sequence ran.
bool CreateWordProcessorTemplate(HWND owner, int processor, const char* dataFile);
bool EditWordProcessorTemplate(HWND owner, int processor, const char* templatePath,
                               const char* dataFile);
// Takes a copy of the run and opens the sending window over the frame; 1 when it is open, 0
// when a run is already being sent or the transport could not be bound (told to the user).
int StartMailMergeSending(const MailMergeRun& run);
// The sending window, or null (for tests).
HWND GetMailMergeSendingWindow();
