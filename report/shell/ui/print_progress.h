// The progress window of a print job: how many pages were sent so far, and Cancel. While it is
// up its owner takes no input, as under a modal dialog, but the job's loop hands every queued
// message on between pages (Pump), so the program keeps painting and answering. Closing the
// owner or quitting while a job runs cancels the job; the close or the quit is then passed on
// when the window goes.
#pragma once

#include <windows.h>

class PrintProgress {
 public:
  explicit PrintProgress(HWND owner);
  // Gives the owner its input back, then closes the window.
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  void ShowSent(int pages);
  // Handles what is queued; false once the job is to stop.
  bool Pump();
  bool Cancelled() const { return cancelled_; }
  HWND hwnd() const { return window_; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // A close of the owner or the system's quit: the job stops first.
  bool StopsTheJob(const MSG& msg);

  HWND owner_;
  HWND window_ = nullptr;
  bool ownerWasEnabled_ = false;
  bool cancelled_ = false;
  bool closeOwner_ = false;
  bool quit_ = false;
  WPARAM quitCode_ = 0;
};
