/*
 * Runs a program with one document, one view and one frame window. CWinApp::Run starts the
 * instance and pumps messages until the quit message, and OnFileNew makes the three objects from a
 * template and links them before any window exists. Commands from menus, accelerators and the
 * toolbar arrive as WM_COMMAND at the frame, and those of the view's own children pass through the
 * view first; both end in RouteCommand. When the message queue runs dry, the same chain of targets
 * is asked which toolbar buttons are enabled.
 */
#include "standins/framework/framework.h"

#include <commctrl.h>

#include "standins/framework/device_context.h"

namespace {

CWinApp* g_app = nullptr;

constexpr char kFrameClass[] = "FolimoFrameClass";
constexpr char kViewClass[] = "FolimoViewClass";

// Messages after which the command states are asked again.
bool IsIdleMessage(const MSG& msg) {
  // These can arrive in a steady stream without any command state changing; counting them would
  // ask every target again at each mouse move or caret blink.
  switch (msg.message) {
    case WM_PAINT:
    case WM_TIMER:
    case 0x0118:  // the system's caret timer
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      return false;
    default:
      return true;
  }
}

}  // namespace

std::string LoadResourceText(int id) {
  // The buffer starts empty, so an id without a string gives an empty text; a longer string is cut
  // to 511 characters.
  char text[512] = "";
  LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text);
  return text;
}

// ---- document and view ----

void CDocument::UpdateAllViews() {
  if (view) view->OnUpdate();
}

bool CView::OnEraseBkgnd(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  return true;
}

bool CView::OnCommand(WPARAM, LPARAM) {
  return false;
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate();
    case WM_SIZE:
      OnSize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_ERASEBKGND:
      return OnEraseBkgnd(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
    case WM_PAINT: {
      // The painting context must be made even if OnDraw draws nothing: BeginPaint validates the
      // region, and without it Windows would send WM_PAINT again and again.
      CPaintDC paint(hwnd());
      OnDraw(paint.dc());
      return 0;
    }
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_COMMAND: {
      // The view's own controls come first; only what OnCommand leaves goes to the frame. With a
      // parent that is no CFrameWnd the command is dropped.
      if (OnCommand(wParam, lParam)) return 0;
      auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(GetParent(hwnd())));
      if (frame) frame->RouteCommand(LOWORD(wParam));
      return 0;
    }
    default:
      return Default(message, wParam, lParam);
  }
}

// ---- frame ----

bool CFrameWnd::RouteCommand(int id) {
  CCmdTarget* targets[] = {view_, document_, this, CWinApp::Current()};
  for (CCmdTarget* target : targets) {
    if (target && target->OnCmdMsg(id)) return true;
  }
  return false;
}

void CFrameWnd::UpdateCmdUI() {
  if (!toolBar_) return;
  CCmdTarget* targets[] = {view_, document_, this, CWinApp::Current()};
  for (int id : commands_) {
    // A CCmdUI starts enabled, so a button whose command no target answers stays enabled.
    CCmdUI ui(id);
    for (CCmdTarget* target : targets) {
      if (target && target->OnUpdateCmdUI(ui)) break;
    }
    LRESULT enabled = SendMessageA(toolBar_, TB_ISBUTTONENABLED, id, 0);
    // Sent only when the state differs, so that idle passes don't redraw unchanged buttons.
    if ((enabled != 0) != ui.enabled()) SendMessageA(toolBar_, TB_ENABLEBUTTON, id, ui.enabled());
  }
}

int CFrameWnd::OnCreate() {
  // The empty size is temporary: LayoutChildren places the view at the frame's WM_SIZE. Returning
  // -1 from WM_CREATE makes the creation of the frame fail too.
  RECT rect = {0, 0, 0, 0};
  if (!view_->CreateEx(0, kViewClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                       rect, hwnd(), kIdPaneFirst, CS_DBLCLKS))
    return -1;
  return 0;
}

void CFrameWnd::OnClose() {
  DestroyWindow(hwnd());
}

void CFrameWnd::PostNcDestroy() {
  // A toolbar doesn't destroy its image list, so the frame does it here. The quit message then
  // ends the loop in Run.
  if (images_) ImageList_Destroy(images_);
  images_ = nullptr;
  PostQuitMessage(0);
}

bool CFrameWnd::CreateToolBar(int bitmapId, const std::vector<int>& commands, int buttonWidth,
                              int buttonHeight, DWORD extraStyle) {
  INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  toolBar_ = CreateWindowExA(
      0, TOOLBARCLASSNAMEA, "",
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_TOP | TBSTYLE_TOOLTIPS | extraStyle, 0, 0, 0, 0,
      hwnd(), reinterpret_cast<HMENU>(kIdToolBar), GetModuleHandleA(nullptr), nullptr);
  if (!toolBar_) return false;
  // Has to come before the buttons are added: the toolbar learns from it which version of TBBUTTON
  // it is given.
  SendMessageA(toolBar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(toolBar_, TB_SETBITMAPSIZE, 0, MAKELPARAM(buttonWidth, buttonHeight));
  // The margin leaves room for the button's border: a picture of 16 by 15 gets a button of 23 by
  // 22.
  SendMessageA(toolBar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonWidth + 7, buttonHeight + 7));
  // The pictures' grey background is transparent, so a disabled button shows a greyed picture.
  images_ = ImageList_LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapId), buttonWidth,
                                 0, RGB(192, 192, 192), IMAGE_BITMAP, LR_CREATEDIBSECTION);
  if (!images_) return false;
  SendMessageA(toolBar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
  std::vector<TBBUTTON> buttons;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    TBBUTTON button = {};
    // Picture i belongs to command i, so the bitmap's pictures must stand in the order of the
    // commands.
    button.iBitmap = static_cast<int>(i);
    button.idCommand = commands[i];
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON;
    buttons.push_back(button);
  }
  if (!SendMessageA(toolBar_, TB_ADDBUTTONSA, buttons.size(),
                    reinterpret_cast<LPARAM>(buttons.data())))
    return false;
  SendMessageA(toolBar_, TB_AUTOSIZE, 0, 0);
  commands_ = commands;
  return true;
}

void CFrameWnd::SetToolTip(NMTTDISPINFOA* info) {
  std::string text = LoadResourceText(static_cast<int>(info->hdr.idFrom));
  std::size_t lineBreak = text.find('\n');
  // The tip is what follows the line break: "Opens a file\nOpen" shows "Open", and a text without
  // a break gives an empty tip. It is kept in tip_ because the tooltip reads the pointer after
  // this method has returned.
  tip_ = lineBreak == std::string::npos ? std::string() : text.substr(lineBreak + 1);
  info->lpszText = tip_.data();
  info->hinst = nullptr;
}

void CFrameWnd::LayoutChildren() {
  RECT client;
  GetClientRect(hwnd(), &client);
  int top = 0;
  if (toolBar_) {
    // The bar first fits itself to the new width, then its height is measured. With a client
    // height of 600 and a bar of 28 the view gets 572 from y = 28; a client lower than the bar
    // gives it height 0.
    SendMessageA(toolBar_, TB_AUTOSIZE, 0, 0);
    RECT bar;
    GetWindowRect(toolBar_, &bar);
    top = bar.bottom - bar.top;
  }
  if (view_ && view_->hwnd()) {
    MoveWindow(view_->hwnd(), 0, top, client.right, client.bottom > top ? client.bottom - top : 0,
               TRUE);
  }
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate();
    case WM_SIZE:
      LayoutChildren();
      return 0;
    case WM_COMMAND:
      RouteCommand(LOWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->code == TTN_GETDISPINFOA) {
        SetToolTip(reinterpret_cast<NMTTDISPINFOA*>(lParam));
        return 0;
      }
      return Default(message, wParam, lParam);
    }
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_SETFOCUS:
      // The frame passes the focus on, so that keys reach the view.
      if (view_ && view_->hwnd()) SetFocus(view_->hwnd());
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

// ---- application ----

CWinApp::CWinApp() {
  g_app = this;
}

CWinApp::~CWinApp() {
  // The windows go before the document they show.
  if (frame_ && frame_->hwnd()) DestroyWindow(frame_->hwnd());
  // Released in the reverse direction of their plain pointers: the frame points to view and
  // document, the view to the document.
  frame_.reset();
  view_.reset();
  document_.reset();
  if (g_app == this) g_app = nullptr;
}

CWinApp* CWinApp::Current() {
  return g_app;
}

bool CWinApp::OnFileNew(const CDocTemplate& docTemplate) {
  document_ = docTemplate.makeDocument();
  frame_ = docTemplate.makeFrame();
  view_ = docTemplate.makeView();
  if (!document_ || !frame_ || !view_) return false;
  // The links must stand before CreateEx, since the frame's WM_CREATE already creates the view's
  // window through view_.
  view_->document_ = document_.get();
  document_->view = view_.get();
  frame_->view_ = view_.get();
  frame_->document_ = document_.get();
  frame_->accelerators_ = LoadAcceleratorsA(instance_, MAKEINTRESOURCEA(docTemplate.resourceId));
  std::string title = "Untitled - " + LoadResourceText(kIdsAppTitle);
  RECT rect = {static_cast<LONG>(CW_USEDEFAULT), static_cast<LONG>(CW_USEDEFAULT),
               static_cast<LONG>(CW_USEDEFAULT), static_cast<LONG>(CW_USEDEFAULT)};
  if (!frame_->CreateEx(0, kFrameClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect,
                        nullptr, 0, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
    return false;
  // Runs while the frame is still hidden, so the view is set up before its first showing; with
  // SW_HIDE the window exists but stays unseen.
  view_->OnInitialUpdate();
  if (startupShowCmd != SW_HIDE) ShowWindow(frame_->hwnd(), startupShowCmd);
  return true;
}

bool CWinApp::OnCmdMsg(int id) {
  switch (id) {
    case kIdAppExit:
      // Posted, not sent, so that the command has returned before the window is destroyed.
      if (frame_ && frame_->hwnd()) PostMessageA(frame_->hwnd(), WM_CLOSE, 0, 0);
      return true;
    case kIdHelpIndex:
    case kIdContextHelp:
    case kIdHelp:
    case kIdDefaultHelp:
      return true;  // no help file belongs to the program
    default:
      return false;
  }
}

void CWinApp::OnIdle() {
  if (frame_ && frame_->hwnd()) frame_->UpdateCmdUI();
}

void CWinApp::Start(HINSTANCE instance, const char* arguments) {
  instance_ = instance;
  arguments_ = arguments ? arguments : "";
}

int CWinApp::Run(HINSTANCE instance, const char* arguments) {
  Start(instance, arguments);
  if (!InitInstance()) {
    // ExitInstance runs after a failed start as well, but its result is dropped and 0 returned.
    ExitInstance();
    return 0;
  }
  MSG msg = {};
  bool idle = true;
  for (;;) {
    // One idle pass for each time the queue runs dry; clearing idle lets GetMessageA wait instead
    // of looping.
    while (idle && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      OnIdle();
      idle = false;
    }
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // Ends on the quit message (0) and on an error (-1) alike.
    if (got <= 0) break;
    // Fetched anew for each message, as handling the last one may have created or destroyed the
    // frame.
    HWND main = frame_ ? frame_->hwnd() : nullptr;
    HACCEL accelerators = frame_ ? frame_->accelerators() : nullptr;
    // A key taken as an accelerator has already been sent to the frame as a command; dispatching
    // it too would make it act twice.
    if (!(main && accelerators && TranslateAcceleratorA(main, accelerators, &msg))) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (IsIdleMessage(msg)) idle = true;
  }
  return ExitInstance();
}
