// A small single-document application framework for the report program: the application with
// its message loop (the main frame's accelerators, command-UI updates at idle time), the
// document template that creates the document, then the frame (hidden) with its view, then
// runs the view's initial update; the frame with its toolbar and tooltips; the view; and the
// routing of a command through view, document, frame and application.
#pragma once

#include <commctrl.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/framework/command_target.h"
#include "standins/framework/printer_settings.h"
#include "standins/framework/window.h"

// Command ids the framework knows.
constexpr int kIdAppExit = 57665;
constexpr int kIdPrintSetup = 57606;
constexpr int kIdHelpIndex = 57667;
constexpr int kIdContextHelp = 57669;
constexpr int kIdHelp = 57670;
constexpr int kIdDefaultHelp = 57671;
// The application's title in the string table, and the toolbar's child id.
constexpr int kIdsAppTitle = 57344;
constexpr int kIdToolBar = 59392;
constexpr int kIdPaneFirst = 59648;

class CView;
class CFrameWnd;

class CDocument : public CCmdTarget {
 public:
  // Tells the view that the document changed.
  void UpdateAllViews();
  CView* view = nullptr;
};

class CView : public CWnd, public CCmdTarget {
 public:
  CDocument* GetDocument() const { return document_; }
  virtual void OnInitialUpdate() { OnUpdate(); }
  virtual void OnUpdate() { InvalidateRect(hwnd(), nullptr, TRUE); }
  virtual void OnDraw(HDC dc) = 0;

 protected:
  friend class CFrameWnd;
  friend class CWinApp;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  virtual int OnCreate() { return 0; }
  virtual void OnSize(int /*cx*/, int /*cy*/) {}
  // True when the background counts as erased.
  virtual bool OnEraseBkgnd(HDC dc);
  virtual void OnTimer(UINT_PTR /*id*/) {}
  // A command sent to the view itself (from a child window); true when handled. Unhandled
  // commands take the frame's routing.
  virtual bool OnCommand(WPARAM wParam, LPARAM lParam);

 private:
  CDocument* document_ = nullptr;
};

class CFrameWnd : public CWnd, public CCmdTarget {
 public:
  // Sends the command through view, document, frame and application; true when one ran it.
  bool RouteCommand(int id);
  // Asks view, document, frame and application whether the command is enabled (enabled when
  // none answers) and sets the toolbar buttons so.
  void UpdateCmdUI();
  HACCEL accelerators() const { return accelerators_; }
  CView* view() const { return view_; }
  HWND toolBar() const { return toolBar_; }

 protected:
  friend class CWinApp;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The framework's own part of the creation (the view); -1 fails it.
  virtual int OnCreate();
  virtual void OnGetMinMaxInfo(MINMAXINFO* /*info*/) {}
  // The default destroys the window, which ends the program.
  virtual void OnClose();
  void PostNcDestroy() override;
  // A toolbar along the top from the bitmap resource (one picture per button, side by side),
  // with tooltips from the string table (the text after the line break of the command's
  // string). False when it cannot be made.
  bool CreateToolBar(int bitmapId, const std::vector<int>& commands, int buttonWidth,
                     int buttonHeight, DWORD extraStyle);

 private:
  void LayoutChildren();
  void SetToolTip(NMTTDISPINFOA* info);
  CView* view_ = nullptr;
  CDocument* document_ = nullptr;
  HWND toolBar_ = nullptr;
  HIMAGELIST images_ = nullptr;
  HACCEL accelerators_ = nullptr;
  std::vector<int> commands_;
  std::string tip_;
};

// What the single document template makes: the document, the frame and the view.
struct CDocTemplate {
  int resourceId = 0;  // the accelerators and the document strings
  std::function<std::unique_ptr<CDocument>()> makeDocument;
  std::function<std::unique_ptr<CFrameWnd>()> makeFrame;
  std::function<std::unique_ptr<CView>()> makeView;
};

class CWinApp : public CCmdTarget {
 public:
  CWinApp();
  ~CWinApp() override;
  static CWinApp* Current();

  // The program: InitInstance, the message loop while it succeeded, ExitInstance; the exit code.
  int Run(HINSTANCE instance, const char* arguments);
  // What Run starts with: the instance and the argument text (the command line after the
  // program's name).
  void Start(HINSTANCE instance, const char* arguments);
  virtual bool InitInstance() = 0;
  virtual int ExitInstance() { return 0; }
  // Creates the document (which may do its work in its constructor), the frame, hidden unless
  // the start-up show command says otherwise, and its view, then the view's initial update.
  bool OnFileNew(const CDocTemplate& docTemplate);
  // Exit closes the main window; the help commands find no help file and do nothing.
  bool OnCmdMsg(int id) override;

  HINSTANCE instance() const { return instance_; }
  const std::string& arguments() const { return arguments_; }
  CFrameWnd* mainWnd() const { return frame_.get(); }
  CDocument* document() const { return document_.get(); }
  int startupShowCmd = SW_SHOWNORMAL;
  CPrinterSettings printer;

 protected:
  virtual void OnIdle();

 private:
  HINSTANCE instance_ = nullptr;
  std::string arguments_;
  std::unique_ptr<CDocument> document_;
  std::unique_ptr<CFrameWnd> frame_;
  std::unique_ptr<CView> view_;
};

// A text of the program's string table ("" when missing).
std::string LoadResourceText(int id);
