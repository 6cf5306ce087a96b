// The mail merge sending and the calls of the word-processor automation that the wizard makes.
// The template calls and the final word-processor merge are still stand-ins
// (mail_merge_standins.cpp): they do nothing and report failure.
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
// Merges the letters' data file into the template in the word processor; true when done.
bool RunWordProcessorMerge(HWND owner, int processor, const char* dataFile,
                           const char* templatePath);
// Takes a copy of the run and opens the sending window over the frame; 1 when it is open, 0
// when a run is already being sent or the transport could not be bound (told to the user).
int StartMailMergeSending(const MailMergeRun& run);
// The sending window, or null (for tests).
HWND GetMailMergeSendingWindow();
