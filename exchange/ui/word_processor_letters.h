// Letters through a word processor: the WordPerfect data file made by the merge formatter
// library "Lettrix.dll" of the program folder, and the automation that creates a template,
// edits one or merges the letters (CreateWordProcessorTemplate and EditWordProcessorTemplate
// are declared with the wizard's calls in mail_merge_sending.h).
#pragma once

#include <oaidl.h>
#include <windows.h>

#include <string>

#include "exchange/ui/mail_merge_sending.h"

// Processors of the automation: MS Word 2, WordPerfect 1.
constexpr int kLetterProcessorWordPerfect = 1;
constexpr int kLetterProcessorWord = 2;
// The automation processor for the settings' text processor (17 MS Word, else WordPerfect).
int LetterProcessorFor(int textProcessor);

// Makes the WordPerfect data file `wpDataFile` in `folder` from the merge data file `dataFile`
// through "Lettrix.dll", loaded by its full path in the program folder. 1, or 0 after a message.
int MakeWordPerfectDataFile(HWND owner, const char* dataFile, const char* folder,
                            const char* wpDataFile);

// Merges the letters of the merge data file into the template in the word processor, which
// stays open for the user. True when the whole sequence ran; every failure shows its message.
bool RunWordProcessorMerge(HWND owner, int processor, const char* dataFile,
                           const char* templatePath);

// The outside calls of the automation, which tests replace (null restores the system's):
// the application object of a program name, and the message shown for a failure.
struct LetterAutomationCalls {
  // S_OK and the class, or a failure when no program has the name.
  HRESULT (*findClass)(const wchar_t* programName, CLSID* id);
  // S_OK and the application's dispatch interface (one reference for the caller).
  HRESULT (*createApplication)(const CLSID& id, IDispatch** application);
  // Shows a failure with the warning icon.
  void (*showMessage)(HWND owner, const std::string& text, const std::string& title);
};
void SetLetterAutomationCalls(const LetterAutomationCalls* calls);

// Shows the text `textId` (with `argument` for its "%s") titled `titleId` through the calls above.
void ShowLetterMessage(HWND owner, int textId, int titleId, const char* argument = nullptr);
