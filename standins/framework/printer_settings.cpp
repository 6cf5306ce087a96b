/*
 * Holds a printer choice as two global memory blocks, device mode and device names, which the
 * object owns and frees. LoadDefault or PrintDialog fills them; MakeDC and CopyDevMode lock them
 * just long enough to read. Without the names, MakeDC yields null.
 */
#include "standins/framework/printer_settings.h"

#include <commdlg.h>

#include <cstring>

CPrinterSettings::~CPrinterSettings() {
  Replace(nullptr, nullptr);
}

// A handle passed back in unchanged is kept, not freed; two nulls empty the object.
void CPrinterSettings::Replace(HGLOBAL devMode, HGLOBAL devNames) {
  if (devMode_ && devMode_ != devMode) GlobalFree(devMode_);
  if (devNames_ && devNames_ != devNames) GlobalFree(devNames_);
  devMode_ = devMode;
  devNames_ = devNames;
}

bool CPrinterSettings::LoadDefault() {
  PRINTDLGA dialog = {};
  dialog.lStructSize = sizeof dialog;
  // Fills the handles without showing a dialog, which requires both to be null on entry, as the
  // zeroed structure has them.
  dialog.Flags = PD_RETURNDEFAULT;
  if (!PrintDlgA(&dialog)) return false;
  Replace(dialog.hDevMode, dialog.hDevNames);
  return devNames_ != nullptr;
}

DEVMODEA* CPrinterSettings::CopyDevMode() const {
  if (!devMode_) return nullptr;
  auto* mode = static_cast<const DEVMODEA*>(GlobalLock(devMode_));
  if (!mode) return nullptr;
  // The driver's private bytes follow the public structure: 156 plus 1000 takes 1156 bytes, and
  // copying the structure alone would lose them.
  std::size_t size = mode->dmSize + mode->dmDriverExtra;
  auto* copy = reinterpret_cast<DEVMODEA*>(new char[size]);
  std::memcpy(copy, mode, size);
  GlobalUnlock(devMode_);
  return copy;
}

HDC CPrinterSettings::MakeDC(const DEVMODEA* devMode) const {
  if (!devNames_) return nullptr;
  auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames_));
  if (!names) return nullptr;
  const char* base = reinterpret_cast<const char*>(names);
  const DEVMODEA* mode = devMode;
  if (!mode && devMode_) mode = static_cast<const DEVMODEA*>(GlobalLock(devMode_));
  // Both offsets count from the start of the names block, so it stays locked until this call
  // returns.
  HDC dc = ::CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode);
  if (!devMode && devMode_) GlobalUnlock(devMode_);
  GlobalUnlock(devNames_);
  return dc;
}

bool CPrinterSettings::PrintDialog(HWND owner, DWORD flags, int minPage, int maxPage, int* fromPage,
                                   int* toPage, bool* pageRange) {
  PRINTDLGA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hDevMode = devMode_;
  dialog.hDevNames = devNames_;
  dialog.Flags = flags;
  dialog.nMinPage = static_cast<WORD>(minPage);
  dialog.nMaxPage = static_cast<WORD>(maxPage);
  dialog.nFromPage = static_cast<WORD>(*fromPage);
  dialog.nToPage = static_cast<WORD>(*toPage);
  dialog.nCopies = 1;
  BOOL chosen = PrintDlgA(&dialog);
  // The dialog may have replaced the handles, whether chosen or not.
  devMode_ = dialog.hDevMode;
  // Assigned directly, since Replace would free an old handle that the dialog has already
  // exchanged.
  devNames_ = dialog.hDevNames;
  if (!chosen) return false;
  *fromPage = dialog.nFromPage;
  *toPage = dialog.nToPage;
  *pageRange = (dialog.Flags & PD_PAGENUMS) != 0;
  return true;
}
