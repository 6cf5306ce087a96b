// The report program's application: reads the print-data files named on its command line
// (deleting those the main program made), falls back to empty templates, makes the printer's
// measuring context, creates the document with its frame and view, and keeps the window's
// placement in "Folimo.ini" beside the program.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "report/shell/data_file.h"
#include "report/shell/window_pos.h"
#include "standins/framework/device_context.h"
#include "standins/framework/framework.h"

class CPApp : public CWinApp {
 public:
  static CPApp* Current() { return static_cast<CPApp*>(CWinApp::Current()); }

  bool InitInstance() override;
  int ExitInstance() override;

  // Reads and (when the main program made them) deletes the files the argument text names.
  void ReadDataFiles(const std::string& arguments);
  // Empty templates when the loaded files hold no record: the five void files.
  void CheckDataFiles();
  void AddEmptyDataFile(int kind, const char* name);
  // Over the shown window: for each file whose records stop short of its end (cut short, or a
  // record that does not read), where they stop and how many were read.
  void TellCutData();
  // The default printer's context in tenths of a millimetre; without a printer, a context of
  // the screen mapped the same way, so the layouts can still measure.
  void CreatePrinterDC(bool useDefault);

  bool ReadWindowPos(WINDOWPLACEMENT* placement) const;
  void WriteWindowPos(const WINDOWPLACEMENT& placement) const;

  HDC printerDC() const { return PrinterDC.dc(); }

  std::vector<std::unique_ptr<CDataFile>> DataFiles;
  bool EmptyTemplatesMode = true;
  // Files were named but none could be read as print data (with or without records): the user
  // is told before the empty templates.
  bool NamedFilesUnreadable = false;
  COwnedDC PrinterDC;
  std::string SettingsPath;
};

// The folder of the program's executable, ending in a backslash.
std::string ProgramFolder();
