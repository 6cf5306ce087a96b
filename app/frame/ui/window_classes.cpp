/*
 * Registers every window class through one helper, Register, which fills in the parts they share,
 * such as the background. The frame comes first, then one class per entry of the section registry,
 * then the side bar. The classes must exist before a window of theirs is created, so WinMain calls
 * this ahead of CreateFrameWindow.
 */
#include "app/frame/ui/window_classes.h"

#include "app/frame/ui/frame_window.h"
#include "app/sidebar/ui/sidebar.h"
#include "shell/frame/ui/frame_resource_ids.h"
#include "shell/frame/ui/section_registry.h"

namespace {

constexpr int kSectionExtraBytes = 4;

// Repaints the whole window when its width or height changes, not just the uncovered strip.
constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;

struct ClassIcons {
  HICON large;
  HICON small;
};

// The small icon is given with the large one: left out, every class would make a small copy of
// its own at registration.
bool Register(HINSTANCE instance, const char* name, UINT style, WNDPROC procedure, ClassIcons icons,
              HCURSOR cursor, int extraBytes, const char* menu) {
  WNDCLASSEXA wc = {sizeof wc};
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = extraBytes;
  wc.hInstance = instance;
  wc.hIcon = icons.large;
  wc.hIconSm = icons.small;
  wc.hCursor = cursor;
  // A system colour given in place of a brush must have 1 added, so that colour 0 is not mistaken
  // for no brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszMenuName = menu;
  wc.lpszClassName = name;
  return RegisterClassExA(&wc) != 0;
}

}  // namespace

bool RegisterWindowClasses(HINSTANCE instance) {
  ClassIcons icon = {LoadIconA(instance, MAKEINTRESOURCEA(IDI_ORVANE)), nullptr};
  icon.small = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_ORVANE), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  if (!Register(instance, kFrameClassName, kRedraw, FrameWndProc, icon, arrow, 0, "menu_main")) {
    return false;
  }
  // Section windows carry no class cursor: each sets its own.
  for (const SectionDescriptor* section : SectionList()) {
    if (!Register(instance, section->windowClass, section->classStyle, section->windowProc, icon,
                  nullptr, kSectionExtraBytes, nullptr)) {
      // The classes registered up to here stay registered; WinMain ends the program on false.
      return false;
    }
  }
  // CS_DBLCLKS is needed for the window to receive double-click messages at all. The empty braces
  // leave both icons null.
  return Register(instance, "SpeedClass", kRedraw | CS_DBLCLKS, SideBarWndProc, {}, arrow, 0,
                  nullptr);
}
