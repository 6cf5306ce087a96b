// The "MS Outlook import" dialog and its run: the kinds to read and where contacts and notes go;
// each chosen kind read through the connector library "Quillet.dll" of the program folder, with
// a small window showing the counts.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "exchange/mail_client_import.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/wizard_support.h"
#include "platform/file_io.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"

namespace {

constexpr char kLibrary[] = "Quillet.dll";
// Longest group or folder name taken over from the dialog, in bytes; longer texts are cut when OK
// is pressed.
constexpr int kNameLimit = 250;

// The choices shared by the dialog procedure, which fills them, and the run, which reads them
// after the dialog has closed. RunMailClientImport resets them first, so nothing carries over from
// an earlier import. Entry 0 of kinds belongs to no check box.
struct MailImportChoices {
  bool kinds[5] = {};  // by MailItemKind 1..4
  std::string group, folder;
} g_mail;

constexpr std::pair<int, int> kBoxes[] = {{IDC_MAIL_CONTACTS, kMailContacts},
                                          {IDC_MAIL_CALENDAR, kMailCalendar},
                                          {IDC_MAIL_TASKS, kMailTasks},
                                          {IDC_MAIL_NOTES, kMailNotes}};

// The connector library, loaded from the program folder by its full path for one kind.
class QuilletLibrary : public MailItemSource {
 public:
  using SetItemTypeProc = int(__cdecl*)(int);
  using GetItemProc = int(__cdecl*)(void*);
  // Ends in one of two states: both entries bound, or module_ null after a message over the owner.
  // Callers must test Bound() first, because SetItemType and GetItem call through their pointers
  // without a check.
  explicit QuilletLibrary(HWND owner) {
    module_ = LoadLibraryA(MakeProgramPath(kLibrary).c_str());
    if (!module_) {
      ShowInfoById(owner, IDS_MAIL_NO_LIBRARY);
      return;
    }
    setItemType_ = reinterpret_cast<SetItemTypeProc>(
        reinterpret_cast<void*>(GetProcAddress(module_, "SetItemType")));
    getItem_ =
        reinterpret_cast<GetItemProc>(reinterpret_cast<void*>(GetProcAddress(module_, "GetItem")));
    if (!setItemType_ || !getItem_) {
      // If SetItemType was found, GetItem must be the missing one; if both are missing,
      // SetItemType is reported.
      ShowInfoById(owner, setItemType_ ? IDS_MAIL_NO_GET_ITEM : IDS_MAIL_NO_SET_TYPE);
      FreeLibrary(module_);
      // Nulling the handle makes Bound() false and keeps the destructor from freeing the module a
      // second time.
      module_ = nullptr;
    }
  }
  ~QuilletLibrary() override {
    if (module_) FreeLibrary(module_);
  }
  // Two copies would both free the same module handle.
  QuilletLibrary(const QuilletLibrary&) = delete;
  QuilletLibrary& operator=(const QuilletLibrary&) = delete;
  bool Bound() const { return module_ != nullptr; }
  int SetItemType(int kind) override { return setItemType_(kind); }
  int GetItem(void* buffer) override { return getItem_(buffer); }

 private:
  HMODULE module_ = nullptr;
  SetItemTypeProc setItemType_ = nullptr;
  GetItemProc getItem_ = nullptr;
};

// Only contacts and notes have a destination to choose, so each list follows its own check box.
void ApplyEnabling(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDC_MAIL_GROUP), g_mail.kinds[kMailContacts]);
  EnableWindow(GetDlgItem(dialog, IDC_MAIL_FOLDER), g_mail.kinds[kMailNotes]);
}

void OnInit(HWND dialog) {
  for (const auto& [box, kind] : kBoxes)
    CheckDlgButton(dialog, box, g_mail.kinds[kind] ? BST_CHECKED : BST_UNCHECKED);
  HWND groups = GetDlgItem(dialog, IDC_MAIL_GROUP);
  FillAddressGroupList(groups);
  // CB_FINDSTRING matches the beginning of an entry regardless of case, and -1 starts the search
  // at the top. Without a match the first group is selected.
  LRESULT business = SendMessageA(groups, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>("Business"));
  SendMessageA(groups, CB_SETCURSEL, business == CB_ERR ? 0 : business, 0);
  FillNoteFolderList(GetDlgItem(dialog, IDC_MAIL_FOLDER));
  SendDlgItemMessageA(dialog, IDC_MAIL_FOLDER, CB_SETCURSEL, 0, 0);
  ApplyEnabling(dialog);
  SetFocus(GetDlgItem(dialog, IDC_MAIL_CALENDAR));
}

void PaintSwitch(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT frame;
  GetWindowRect(GetDlgItem(dialog, IDC_MAIL_PICTURE), &frame);
  // The control's rectangle comes in screen coordinates; mapping both corners from the null window
  // gives the dialog's client coordinates that painting needs.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
  FillRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  constexpr int kWidth = 96, kHeight = 48;
  // Centres the picture in its frame: with edges at 10 and 130 the left side is (10 + 130 - 96) /
  // 2 = 22.
  DrawDibResource(dc, (frame.left + frame.right - kWidth) / 2,
                  (frame.top + frame.bottom - kHeight) / 2, "DIBITMAP", "switch.bmp");
  EndPaint(dialog, &paint);
}

INT_PTR CALLBACK MailDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      return FALSE;  // the focus is set
    case WM_PAINT:
      PaintSwitch(dialog);
      return TRUE;
    case WM_COMMAND:
      for (const auto& [box, kind] : kBoxes)
        if (LOWORD(wParam) == box) {
          g_mail.kinds[kind] = IsDlgButtonChecked(dialog, box) == BST_CHECKED;
          ApplyEnabling(dialog);
          return TRUE;
        }
      if (LOWORD(wParam) == IDOK) {
        // The names are copied now because the list controls no longer exist once DialogBoxParamA
        // returns.
        g_mail.group = SelectedListText(GetDlgItem(dialog, IDC_MAIL_GROUP)).substr(0, kNameLimit);
        g_mail.folder = SelectedListText(GetDlgItem(dialog, IDC_MAIL_FOLDER)).substr(0, kNameLimit);
        EndDialog(dialog, IDOK);
      } else if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      }
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK MailProgressProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

// Picks the kind's name out of one resource string, in which the names are separated by "|" and
// kind 1 comes first. For "A|B|C" and kind 2, the bar at 1 moves start to 2, and the next bar at 3
// gives a length of 1, "B". Too few names give an empty string.
std::string KindName(int kind) {
  std::string names = LoadTextString(IDS_MAIL_KIND_NAMES);
  std::size_t start = 0;
  for (int k = 1; k < kind && start != std::string::npos; ++k) {
    start = names.find('|', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  // After the last name find returns npos; the huge length that results is clamped by substr to
  // the end of the string.
  return names.substr(start, names.find('|', start) - start);
}

// The kind's line of the summary: what was read and stored, or that nothing was read.
std::string ImportKind(HWND frame, int kind) {
  std::string name = KindName(kind);
  // Loaded afresh for this kind and freed on return, so a library that fails to load is reported
  // for each chosen kind.
  QuilletLibrary library(frame);
  std::vector<char> line(256 + name.size());
  if (!library.Bound()) {
    std::snprintf(line.data(), line.size(), LoadTextString(IDS_MAIL_IMPORT_NOT_READ).c_str(),
                  name.c_str());
    return line.data();
  }
  // Created by the first progress call, so a kind that reports no progress opens no window.
  HWND box = nullptr;
  std::string format = LoadTextString(IDS_MAIL_PROGRESS);
  MailKindResult result =
      ImportMailClientKind(library, kind, g_mail.group, g_mail.folder, [&](int read, int stored) {
        if (!box)
          box = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_MAIL_PROGRESS),
                                   frame, MailProgressProc, 0);
        char text[1024];
        std::snprintf(text, sizeof text, format.c_str(), name.c_str(), read, stored);
        SetDlgItemTextA(box, IDC_MAIL_PROGRESS_TEXT, text);
        // No message loop runs during the import, so the new counts must be painted at once.
        UpdateWindow(box);
      });
  // The progress window is modeless and has to be destroyed explicitly.
  if (box) DestroyWindow(box);
  std::string where = kind == kMailContacts ? g_mail.group
                      : kind == kMailNotes  ? g_mail.folder
                                            : "";
  std::snprintf(line.data(), line.size(), LoadTextString(IDS_MAIL_IMPORT_KIND).c_str(),
                name.c_str(), result.read, result.stored);
  // The destination is added only if something was stored there: with the group "Friends" and 3
  // stored contacts the line ends in " (Friends)", with 0 stored it has no suffix.
  return where.empty() || result.stored == 0 ? line.data() : line.data() + (" (" + where + ")");
}

}  // namespace

void RunMailClientImport(HWND owner) {
  for (bool& on : g_mail.kinds) on = true;
  g_mail.group.clear();
  g_mail.folder.clear();
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_MAIL_IMPORT), owner,
                      MailDialogProc, 0) != IDOK)
    return;
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  OleInitialize(nullptr);
  // The previous setting is kept and put back after the last kind.
  int previousFlush = SetSafeFlush(0);
  std::string summary = LoadTextString(IDS_MAIL_IMPORT_DONE);
  bool any = false;
  {
    // The inner scope ends the batch before the flush setting is restored and the summary box
    // opens.
    StoreChangeBatch batch;  // the open views redraw once, after every kind
    for (int kind : {kMailContacts, kMailCalendar, kMailTasks, kMailNotes})
      if (g_mail.kinds[kind]) {
        summary += "\r\n" + ImportKind(owner, kind);
        any = true;
      }
  }
  SetSafeFlush(previousFlush);
  OleUninitialize();
  SetCursor(previous);
  // What came in, kind by kind (nothing to tell when no kind was chosen).
  if (any) ShowInfo(owner, summary.c_str());
}
