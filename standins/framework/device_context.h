// Device-context wrappers: a painting context, a window's client context, a context made for a
// device (a printer) and the selection of a drawing object for one scope.
#pragma once

#include <windows.h>

class CPaintDC {
 public:
  explicit CPaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
  ~CPaintDC() { EndPaint(window_, &paint_); }
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  HDC dc() const { return dc_; }
  const PAINTSTRUCT& paint() const { return paint_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_ = {};
  HDC dc_;
};

class CClientDC {
 public:
  explicit CClientDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~CClientDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  CClientDC(const CClientDC&) = delete;
  CClientDC& operator=(const CClientDC&) = delete;
  HDC dc() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A context of its own (a printer's, a memory context), deleted with the object.
class COwnedDC {
 public:
  COwnedDC() = default;
  explicit COwnedDC(HDC dc) : dc_(dc) {}
  ~COwnedDC() { Reset(nullptr); }
  COwnedDC(const COwnedDC&) = delete;
  COwnedDC& operator=(const COwnedDC&) = delete;
  void Reset(HDC dc) {
    if (dc_) DeleteDC(dc_);
    dc_ = dc;
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
};

// A drawing object selected for one scope, and deleted afterwards when owned.
class CSelectObject {
 public:
  CSelectObject(HDC dc, HGDIOBJ object, bool owned = true)
      : dc_(dc), object_(object), owned_(owned), old_(SelectObject(dc, object)) {}
  ~CSelectObject() {
    SelectObject(dc_, old_);
    if (owned_) DeleteObject(object_);
  }
  CSelectObject(const CSelectObject&) = delete;
  CSelectObject& operator=(const CSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  bool owned_;
  HGDIOBJ old_;
};
