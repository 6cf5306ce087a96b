/*
 * Lays out a temporary program folder, runs the program there as a child process and inspects its
 * windows from outside. The constructor fills the folder, the start methods launch the copy in it,
 * and the frame handle they lead to feeds the section lookups and CloseAndWait. The waiting
 * methods use process_ directly, so Start has to come first.
 */
#include "app/frame/tests/ui/orvane95_program.h"

#include <cstring>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"

namespace {

constexpr DWORD kStartTimeoutMs = 20000;
constexpr char kFrameClass[] = "_Orvane_FrameClass_";

std::string TestsFolder() {
  return GetProgramFolder();
}

}  // namespace

Orvane95Installation::Orvane95Installation() {
  CreateFolder(Path("Example"));
  // The users file of an installation with the sample database as its default.
  WriteWholeFile(Path("orgusers.ini"),
                 "[USERS]\r\nLASTUSER=1\r\n1=Example\r\n[Example]\r\nDIR=Example\r\ndefault=1\r\n");
  CopyFileByName(JoinPath(TestProgramFolder(), "Orvane95.exe"), Path("Orvane95.exe"));
}

Orvane95Installation::~Orvane95Installation() {
  process_.reset();  // kills a program still running before its folder is removed
}

std::string Orvane95Installation::Path(const std::string& name) const {
  return JoinPath(folder_, name);
}

std::string Orvane95Installation::DatabasePath(const std::string& name) const {
  return JoinPath(Path("Example"), name);
}

bool Orvane95Installation::InstallRecordingTool(const std::string& name) const {
  return CopyFileByName(JoinPath(TestsFolder(), "fake_tool.exe"), Path(name));
}

bool Orvane95Installation::Start(const std::vector<std::string>& args) {
  // A later Start replaces the previous TestProcess, so a test can run the program again on the
  // same folder; process() and the waits then refer to the newest run.
  process_ = std::make_unique<TestProcess>();
  return process_->Start(Path("Orvane95.exe"), args, folder_);
}

HWND Orvane95Installation::WaitForFrame() {
  return WaitForWindow(kFrameClass, process_->id(), kStartTimeoutMs);
}

HWND Orvane95Installation::StartAndWaitForFrame(const std::vector<std::string>& args) {
  return Start(args) ? WaitForFrame() : nullptr;
}

int Orvane95Installation::CloseAndWait(HWND frame) {
  // Posted rather than sent, so a frame that is slow to close cannot hold the test here and the
  // timed wait below stays in charge.
  PostMessageA(frame, WM_CLOSE, 0, 0);
  return process_->WaitForExit(kStartTimeoutMs);
}

std::vector<std::string> SectionWindowClasses(HWND frame) {
  std::vector<std::string> classes;
  HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  // Walks the children in Z order, not in the order they were created; without an MDI client the
  // list stays empty.
  for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    classes.push_back(name);
  }
  return classes;
}

HWND FindSectionWindow(HWND frame, const char* className) {
  HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  return FindWindowExA(client, nullptr, className, nullptr);
}

HWND ActiveSectionWindow(HWND frame) {
  HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  return reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
}

int ReadFlagByte(const std::string& path) {
  std::string bytes = ReadWholeFile(path);
  // The cast keeps a byte of 0xFF at 255, distinct from the -1 given for any length other than
  // one.
  return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : -1;
}

std::string WaitForToolRecord(const std::string& path) {
  std::string record;
  WaitForProcessState(
      0,
      [&] {
        // Each poll overwrites the captured record, so after five seconds without content the
        // result is the empty string.
        record = ReadWholeFile(path);
        return !record.empty();
      },
      5000);
  return record;
}
