#include "address/tests/ui/address_window_fixture.h"

#include "address/address_base.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/result_tables.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/user_settings.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

LRESULT CALLBACK HostFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSectionClosedMessage) ForgetSectionWindow(static_cast<int>(wParam));
  return DefFrameProcA(window, Shell().mdiClient, message, wParam, lParam);
}

HFONT Font(const char* face, int height, int weight) {
  return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
}

// Fourteen contacts, nine of them in "Business".
const Person kPeople[] = {
    {2, "", "Adams, Ruth", "Brightline Paper", "01632 960 501"},
    {2, "", "Baker, John", "Harbor Freight", "01632 960 502"},
    {1, "", "Carter, Claire", "", "01632 960 503"},
    {2, "Dr.", "Patel, Anita", "Riverside Dental", "01632 960 504"},
    {2, "", "Evans, Sarah", "Northgate Print", "01632 960 505"},
    {3, "", "Fisher, Paul", "Fisher Books", "01632 960 506"},
    {2, "", "Green, Maria", "Brightline Paper", "01632 960 507"},
    {1, "", "Henderson, Tom", "", "01632 960 508"},
    {2, "", "Irving, Ann", "Orvane Print", "01632 960 509"},
    {2, "", "Jones, Dave", "Jones & Co", "01632 960 510"},
    {3, "Ms.", "King, Laura", "King Stationers", "01632 960 511"},
    {2, "", "Lewis, Mark", "Lewis Media", ""},
    {1, "", "Miller, Dave", "Brightline Paper", "01632 960 513"},
    {2, "", "Nolan, Kate", "", "01632 960 514"},
};

}  // namespace

void AddressWindowTest::SetUp() {
  DatabaseTest::SetUp();
  SetUserSettingsFile(GetDataFilePaths().userSettings);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  Shell().instance = instance;
  ShellFonts& fonts = Shell().fonts;
  fonts.sans11 = Font("MS Sans Serif", -11, FW_NORMAL);
  fonts.sans11Bold = Font("MS Sans Serif", -11, FW_BOLD);
  fonts.small9 = Font("Small Fonts", -9, FW_NORMAL);
  fonts.small9Bold = Font("Small Fonts", -9, FW_BOLD);
  fonts.sans14Bold = Font("MS Sans Serif", -14, FW_BOLD);
  WNDCLASSA wc = {};
  wc.hInstance = instance;
  wc.lpfnWndProc = HostFrameProc;
  wc.lpszClassName = "AddressHostFrame";
  RegisterClassA(&wc);
  const SectionDescriptor* section = FindSection(kSectionAddressBook);
  ASSERT_NE(section, nullptr);
  wc.style = section->classStyle;
  wc.lpfnWndProc = section->windowProc;
  wc.lpszClassName = section->windowClass;
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  RegisterClassA(&wc);
  frame_ = CreateWindowA("AddressHostFrame", "Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                         1000, 700, nullptr, nullptr, instance, nullptr);
  CLIENTCREATESTRUCT client = {};
  Shell().frame = frame_;
  Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                    980, 660, frame_, nullptr, instance, &client);
  ShowWindow(frame_, SW_SHOW);
  for (const Person& p : kPeople) Add(p);
}

void AddressWindowTest::TearDown() {
  if (window_) SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
  DestroyWindow(frame_);
  Shell().frame = Shell().mdiClient = nullptr;
  SetCurrentSection(-1);
  for (HFONT font : {Shell().fonts.sans11, Shell().fonts.sans11Bold, Shell().fonts.small9,
                     Shell().fonts.small9Bold, Shell().fonts.sans14Bold})
    DeleteObject(font);
  Shell().fonts = {};
  DatabaseTest::TearDown();
}

void AddressWindowTest::Add(const Person& p) {
  AddressRecord record{};
  CopyFixedText(record.fields[0], p.title);
  CopyFixedText(record.fields[1], p.name);
  CopyFixedText(record.fields[13], p.company);
  CopyFixedText(record.fields[8], p.phone);
  InitSyncStamp(&record.stamp);
  ASSERT_EQ(InsertAddressIntoGroup(&record, p.group), 1);
}

void AddressWindowTest::Open() {
  MDICREATESTRUCTA create = {};
  create.szClass = "AdressClass";
  create.szTitle = "Address Book";
  create.hOwner = GetModuleHandleA(nullptr);
  create.cx = 960;
  create.cy = 640;
  window_ = reinterpret_cast<HWND>(
      SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  ASSERT_NE(window_, nullptr);
  PumpMessagesFor(200);
}

void AddressWindowTest::Close() {
  SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
  window_ = nullptr;
}

POINT AddressWindowTest::Card(int k) {
  const CardRect& list = AddressView().layout.cardList;
  const int height = (list.bottom - list.top) / GetAddressPageSize();
  return {(list.left + list.right) / 2, list.top + k * height + height / 2};
}

void AddressWindowTest::Click(POINT at) {
  SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

POINT AddressWindowTest::Tab(int tab) {
  int visible[kGroupTabCount];
  GetVisibleTabs(visible);
  CardRect r = GroupTabHitRect(visible, tab, AddressView().layout.right);
  return {(r.left + r.right) / 2, 10};
}

std::string AddressWindowTest::SearchText() {
  char text[100] = {};
  GetWindowTextA(AddressView().searchBox, text, sizeof text);
  return text;
}

std::vector<int> AddressWindowTest::ListedGroups() {
  std::vector<int> groups;
  const ResultList& list = AddressResultList();
  for (int row = 0; row < list.count; ++row) {
    AddressRecord record;
    ReadAddressRecord(&record, list.entries[row].position);
    groups.push_back(record.group);
  }
  return groups;
}

std::vector<std::string> AddressWindowTest::ListedNames() {
  std::vector<std::string> names;
  const ResultList& list = AddressResultList();
  for (int row = 0; row < list.count; ++row) {
    AddressRecord record;
    ReadAddressRecord(&record, list.entries[row].position);
    names.emplace_back(record.fields[1], strnlen(record.fields[1], kAddressFieldSize));
  }
  return names;
}

int AddressWindowTest::PostedCommand() {
  MSG message;
  if (!PeekMessageA(&message, window_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) return 0;
  return LOWORD(message.wParam);
}

void AddressWindowTest::Shot(const char* name) {
  RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesFor(150);
  SaveWindowShot(frame_, name);
}
