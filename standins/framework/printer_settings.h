// The application's printer settings (the chosen printer's device mode and names) and the print
// dialog over them.
#pragma once

#include <windows.h>

class CPrinterSettings {
 public:
  CPrinterSettings() = default;
  ~CPrinterSettings();
  CPrinterSettings(const CPrinterSettings&) = delete;
  CPrinterSettings& operator=(const CPrinterSettings&) = delete;

  // Takes the system's default printer; false when there is none.
  bool LoadDefault();
  // A printer context of the settings, or null. With devMode, that mode instead of the kept one.
  HDC MakeDC(const DEVMODEA* devMode = nullptr) const;
  // Runs the print dialog on the settings (the dialog's choice is kept); false when cancelled
  // or failed. flags are added to PD_RETURNDC's absence: the caller makes its own context.
  bool PrintDialog(HWND owner, DWORD flags, int minPage, int maxPage, int* fromPage, int* toPage,
                   bool* pageRange);
  // A copy of the kept device mode for a change before CreateDC (null when none); the caller
  // frees it with delete[].
  DEVMODEA* CopyDevMode() const;

 private:
  void Replace(HGLOBAL devMode, HGLOBAL devNames);
  HGLOBAL devMode_ = nullptr;
  HGLOBAL devNames_ = nullptr;
};
