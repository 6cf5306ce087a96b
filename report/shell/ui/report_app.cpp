/*
 * Prepares what the report window needs, then opens it. InitInstance runs the steps in a fixed
 * order: the settings path and measuring context come first, then ReadDataFiles, then
 * CheckDataFiles, which keeps the loaded files or puts void ones in their place. The document's
 * default constructor fetches DataFiles, EmptyTemplatesMode and the measuring context from the
 * application, so all three must be final before OnFileNew. TellCutData runs last, since its
 * message belongs to the finished frame.
 */
#include "report/shell/ui/report_app.h"

#include <cstdio>

#include "report/shell/start_args.h"
#include "report/shell/ui/main_frame.h"
#include "report/shell/ui/page_view.h"
#include "report/shell/ui/report_document.h"
#include "report/shell/ui/report_ids.h"

namespace {

constexpr char kSettingsSection[] = "Settings";
constexpr char kWindowPosKey[] = "WindowPos";

// GetLongPathNameA returns 0 on failure and the size it needs when the buffer is too small. In
// both cases the path comes back unchanged.
std::string LongPath(const std::string& path) {
  char longPath[MAX_PATH] = {};
  DWORD length = GetLongPathNameA(path.c_str(), longPath, sizeof longPath);
  return length > 0 && length < sizeof longPath ? longPath : path;
}

std::string FullPath(const std::string& path) {
  char full[MAX_PATH] = {};
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return length > 0 && length < sizeof full ? full : path;
}

// A missing name fails here, and so do folders, devices and reparse points such as symbolic links.
// ReadDataFiles therefore neither reads nor deletes them.
bool IsRegularFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes &
           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT));
}

// The system may give this folder with short 8.3 names. Its long form matches the form
// ReadDataFiles gives each file's path, so that the two can be compared. On failure the result is
// empty.
std::string TempFolder() {
  char folder[MAX_PATH] = {};
  DWORD length = GetTempPathA(sizeof folder, folder);
  return length > 0 && length < sizeof folder ? LongPath(folder) : std::string();
}

// What the user is told of a file whose records stop short of its end, or "".
std::string CutDataText(const CDataFile& file) {
  if (file.Cut == DataCut::kNone) return std::string();
  std::string format = LoadResourceText(
      file.Cut == DataCut::kEndedInsideRecord ? IDS_REPORT_DATA_CUT : IDS_REPORT_DATA_DAMAGED);
  // The 64 extra characters leave room for the two counts. After 12 good records the text is given
  // 13, the record where reading stopped, and 12, the number read.
  std::vector<char> text(format.size() + file.Name.size() + 64);
  std::snprintf(text.data(), text.size(), format.c_str(), file.Name.c_str(),
                file.GetRecordCount() + 1, file.GetRecordCount());
  return text.data();
}

}  // namespace

// When the path does not fit, GetModuleFileNameA returns the full buffer size, and the result is
// then empty instead of a cut path. The last slash is kept, so callers append a file name
// directly.
std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, length < sizeof path ? length : 0);
  std::size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

// A file is kept only if it has records, but one without records still counts as readable. Given
// one missing file and one without records, named is 2 and readable is 1, so NamedFilesUnreadable
// stays false. It also stays false when nothing was named.
void CPApp::ReadDataFiles(const std::string& arguments) {
  std::string temp = TempFolder();
  int named = 0, readable = 0;
  for (const std::string& token : SplitReportArguments(arguments)) {
    if (token.empty()) continue;
    ++named;
    // A relative name is made full first and then long, because IsOwnPrintDataFile is given this
    // path together with the long form of the temporary folder.
    std::string path = LongPath(FullPath(token));
    if (!IsRegularFile(path)) continue;
    auto file = std::make_unique<CDataFile>();
    int result = file->Read(path);
    // A file without records (nothing in the chosen period) was read all the same.
    if (result == kDataFileRead || result == kDataFileEmptyBody) ++readable;
    if (result == kDataFileRead) DataFiles.push_back(std::move(file));
    // Only what the main program made for this print is ours to delete.
    if (IsOwnPrintDataFile(path, temp)) DeleteFileA(path.c_str());
  }
  NamedFilesUnreadable = named > 0 && readable == 0;
}

// Clears EmptyTemplatesMode only when some file has a record; otherwise the mode keeps its initial
// true. The loaded files are dropped before the void ones are added, so the two kinds never mix.
void CPApp::CheckDataFiles() {
  int records = 0;
  for (const auto& file : DataFiles) records += file->GetRecordCount();
  if (records > 0) {
    EmptyTemplatesMode = false;
    return;
  }
  DataFiles.clear();
  AddEmptyDataFile(kKindCalendar, "Calendar");
  AddEmptyDataFile(kKindToDo, "ToDo");
  AddEmptyDataFile(kKindAnniversary, "Anniversary");
  AddEmptyDataFile(kKindPlanner, "Planner");
  AddEmptyDataFile(kKindAddressBook, kAddressBookName);
}

// The new file gets one void record of the given kind, so it does not go into DataFiles with an
// empty record list.
void CPApp::AddEmptyDataFile(int kind, const char* name) {
  auto record = std::make_unique<CDataCalendarTpl>();
  record->InitVoid(kind);
  auto file = std::make_unique<CDataFile>();
  file->Name = name;
  file->Records.push_back(std::move(record));
  DataFiles.push_back(std::move(file));
}

void CPApp::CreatePrinterDC(bool useDefault) {
  PrinterDC.Reset(nullptr);
  if (useDefault) printer.LoadDefault();
  HDC dc = printer.MakeDC();
  if (!dc) {
    // No printer: the screen measures, in the same units.
    HDC screen = GetDC(nullptr);
    // A memory context stays valid after the screen context it was modelled on is released.
    dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
  }
  // One unit is a tenth of a millimetre and y grows upwards: a width of 210 mm is 2100 units. If
  // no context could be made at all, PrinterDC holds null and the document measures without a
  // canvas.
  if (dc) SetMapMode(dc, MM_LOMETRIC);
  PrinterDC.Reset(dc);
}

bool CPApp::ReadWindowPos(WINDOWPLACEMENT* placement) const {
  char text[256] = "";
  DWORD length = GetPrivateProfileStringA(kSettingsSection, kWindowPosKey, " ", text, sizeof text,
                                          SettingsPath.c_str());
  WindowPos pos;
  // A missing key yields the blank default, which cannot give ten numbers, so it ends here too.
  // The placement is untouched on this path, and the caller can go on with its own.
  if (length == 0 || !ParseWindowPos(text, &pos)) return false;
  placement->length = sizeof *placement;
  placement->flags = pos.flags;
  placement->showCmd = pos.showCmd;
  placement->ptMinPosition = {pos.minX, pos.minY};
  placement->ptMaxPosition = {pos.maxX, pos.maxY};
  placement->rcNormalPosition = {pos.left, pos.top, pos.right, pos.bottom};
  return true;
}

void CPApp::WriteWindowPos(const WINDOWPLACEMENT& placement) const {
  WindowPos pos;
  pos.flags = placement.flags;
  pos.showCmd = placement.showCmd;
  pos.minX = placement.ptMinPosition.x;
  pos.minY = placement.ptMinPosition.y;
  pos.maxX = placement.ptMaxPosition.x;
  pos.maxY = placement.ptMaxPosition.y;
  pos.left = placement.rcNormalPosition.left;
  pos.top = placement.rcNormalPosition.top;
  pos.right = placement.rcNormalPosition.right;
  pos.bottom = placement.rcNormalPosition.bottom;
  WritePrivateProfileStringA(kSettingsSection, kWindowPosKey, FormatWindowPos(pos).c_str(),
                             SettingsPath.c_str());
}

bool CPApp::InitInstance() {
  // The profile functions look for a bare file name in the Windows folder, so the program's folder
  // has to be part of this path.
  SettingsPath = ProgramFolder() + "Folimo.ini";
  CreatePrinterDC(true);
  ReadDataFiles(arguments());
  CheckDataFiles();
  // No frame exists yet, so this message has no owner window. It holds up the start until the user
  // answers it.
  if (NamedFilesUnreadable) {
    std::string text = LoadResourceText(IDS_REPORT_NO_DATA);
    MessageBoxA(nullptr, text.c_str(), LoadResourceText(IDS_REPORT_APP_TITLE).c_str(),
                MB_OK | MB_ICONWARNING);
  }
  CDocTemplate docTemplate;
  docTemplate.resourceId = IDR_MAINFRAME;
  docTemplate.makeDocument = [] { return std::make_unique<CReportDocument>(); };
  docTemplate.makeFrame = [] { return std::make_unique<CMainFrame>(); };
  docTemplate.makeView = [] { return std::make_unique<CViewSScroll>(); };
  if (!OnFileNew(docTemplate)) return false;
  // The cast relies on makeFrame above creating a CMainFrame; change both together.
  if (auto* frame = static_cast<CMainFrame*>(mainWnd())) frame->RestorePlacement(SW_SHOWNORMAL);
  TellCutData();
  return true;
}

// Gathers the texts into one message, parted by blank lines. With two damaged files out of three,
// the user sees one box with two paragraphs; with none, no box.
void CPApp::TellCutData() {
  std::string told;
  for (const auto& file : DataFiles) {
    std::string text = CutDataText(*file);
    if (text.empty()) continue;
    told += (told.empty() ? "" : "\n\n") + text;
  }
  if (told.empty()) return;
  MessageBoxA(mainWnd() ? mainWnd()->hwnd() : nullptr, told.c_str(),
              LoadResourceText(IDS_REPORT_APP_TITLE).c_str(), MB_OK | MB_ICONWARNING);
}

int CPApp::ExitInstance() {
  PrinterDC.Reset(nullptr);
  return CWinApp::ExitInstance();
}
