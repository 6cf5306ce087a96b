// The system's open and save dialogs with the program's filters (string-table texts whose last
// character separates descriptions and patterns). The dialogs start in the working folder and
// leave it unchanged.
#pragma once

#include <windows.h>

constexpr int kFileDialogOpen = 1;
constexpr int kFileDialogSave = 2;
constexpr int kFilePathCapacity = 260;

// 1 and the chosen full path (the path buffer holds 260 characters), or 0 when cancelled or
// the filter text does not exist (the path is then unchanged). Save dialogs add ".txt" to a
// name typed without extension and ask before overwriting. titleId names a string-table title
// (0: the system's own).
int ShowFileDialog(int mode, int filterId, HWND owner, char* path, int titleId = 0);

int ChooseAnyFile(HWND owner, char* path);              // open, all files
int ChooseSoundFile(HWND owner, char* path);            // open, *.wav
int ChooseTextFileToOpen(HWND owner, char* path);       // open, *.txt
int ChooseTextFileToSave(HWND owner, char* path);       // save, *.txt
int ChooseCsvFileToOpen(HWND owner, char* path);        // open, *.csv
int ChooseCsvFileToSave(HWND owner, char* path);        // save, *.csv
int ChooseWordTemplate(HWND owner, char* path);         // open, *.dot
int ChooseWordPerfectTemplate(HWND owner, char* path);  // open, *.frm
int ChooseMailTemplate(HWND owner, char* path);         // open, e-mail template *.txt
int ChooseMailTemplateToSave(HWND owner, char* path);   // save, e-mail template *.txt
