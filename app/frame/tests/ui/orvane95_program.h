// A temporary installation of Orvane95 for program tests: its own program folder with the
// program, a database folder "Example" listed as the default database and, when asked, a tool that
// records how it was started. Removed with everything in it afterwards.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

// How long a program test waits for a window of the program or for its exit.
constexpr DWORD kProgramWaitMs = 20000;

class Orvane95Installation {
 public:
  Orvane95Installation();
  ~Orvane95Installation();

  const std::string& folder() const { return folder_; }
  std::string Path(const std::string& name) const;
  std::string DatabasePath(const std::string& name) const;
  // Copies the recording stand-in under the name of a tool of the installation.
  bool InstallRecordingTool(const std::string& name) const;

  // Starts the program; false when it could not be started.
  bool Start(const std::vector<std::string>& args = {});
  TestProcess& process() { return *process_; }
  // The frame of the running program, once shown (null after the timeout).
  HWND WaitForFrame();
  // Starts the program and answers its frame once shown (null when it was not).
  HWND StartAndWaitForFrame(const std::vector<std::string>& args = {});
  // Closes the frame and answers the exit code.
  int CloseAndWait(HWND frame);

 private:
  TestFolder installation_{"orvane95 install"};
  std::string folder_ = installation_.path();
  std::unique_ptr<TestProcess> process_;
};

// The MDI children of the frame, by class name.
std::vector<std::string> SectionWindowClasses(HWND frame);
HWND FindSectionWindow(HWND frame, const char* className);
HWND ActiveSectionWindow(HWND frame);
// What the recording tool wrote about its start (empty when it did not run within seconds).
std::string WaitForToolRecord(const std::string& path);
// The one byte of "bck.fl", or -1 when it cannot be read.
int ReadFlagByte(const std::string& path);
