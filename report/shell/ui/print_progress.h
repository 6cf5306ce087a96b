// The window a long print runs under: "Printed n of m pages" with a bar and a Cancel button,
// over the frame, which it disables while it lasts. It shows itself only once the print has
// taken a moment, so a short print comes and goes without it. The print loop hands it each
// page printed and lets it answer the user's input (Pump) between pages.
#pragma once

#include <windows.h>

class PrintProgress {
 public:
  explicit PrintProgress(HWND owner);
  ~PrintProgress();
  PrintProgress(const PrintProgress&) = delete;
  PrintProgress& operator=(const PrintProgress&) = delete;

  // The pages sent so far of those the print sends (known: all counted; else at least so many).
  void Show(int printed, int total, bool totalKnown);
  // Answers the messages waiting for any window of the thread (the view repaints, Cancel is
  // heard) and shows the window once the print has taken longer than kShowAfterMs.
  void Pump();
  bool Cancelled() const { return cancelled_; }
  // Cancels the print as its Cancel button does (the frame asked to close meanwhile).
  void Cancel() { cancelled_ = true; }
  HWND hwnd() const { return dialog_; }

  static constexpr ULONGLONG kShowAfterMs = 400;

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  HWND owner_;
  HWND dialog_ = nullptr;
  bool ownerWasEnabled_ = false;
  bool cancelled_ = false;
  bool shown_ = false;
  ULONGLONG started_ = 0;
};
