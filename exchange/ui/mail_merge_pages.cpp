// The last three pages of the "Mail Merge" wizard: the word-processor template, the e-mail
// message with its template files, and the summary with the recipient list.
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange/mail_merge_run.h"
#include "exchange/mail_merge_settings.h"
#include "exchange/merge_data.h"
#include "exchange/ui/mail_merge_ids.h"
#include "exchange/ui/mail_merge_pages.h"
#include "exchange/ui/mail_merge_sending.h"
#include "exchange/ui/wizard_support.h"
#include "platform/file_io.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/fixed_text.h"

namespace {

constexpr UINT_PTR kBuildListTimer = 1;
constexpr int kFinishButton = 0x3025;  // the sheet's Finish button
// Milliseconds between showing the summary page and building its list, so that the page can appear
// before the recipients are loaded.
constexpr UINT kBuildListDelay = 100;
// Width of the strip at the left of a recipient line that holds the mark; highlight and text begin
// after it.
constexpr int kMarkMargin = 35;
constexpr int kLineHeight = 20;
constexpr COLORREF kUnavailableColour = RGB(255, 0, 0);

// True while the message box holds edits that are not in the template file. Code that fills the
// box clears it afterwards, so that a change notice raised by the filling does not count as an
// edit.
bool g_messageChanged = false;

bool Email() {
  return TheMailMergeSettings().mergeKind == kMergeEmail;
}

// Runs a file dialog with the template folder as working folder, which is restored after.
template <typename Choose>
int ChooseInTemplateFolder(HWND owner, char* path, Choose choose) {
  char saved[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof saved, saved);
  SetCurrentDirectoryA(GetTemplateFolder().c_str());
  int chosen = choose(owner, path);
  SetCurrentDirectoryA(saved);
  return chosen;
}

// Shows the hourglass for the lifetime of the object and puts the previous cursor back on every
// way out of the scope.
class WaitCursor {
 public:
  WaitCursor() : old_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(old_); }

 private:
  HCURSOR old_;
};

// ---- Page 6: the word-processor template ----

bool Word() {
  return TheMailMergeSettings().textProcessor == kProcessorWord;
}

// The processor number that creating and editing a template expect: 2 for Word, 1 for the other
// choice.
int Processor() {
  return Word() ? 2 : 1;
}

int ChooseTemplate(HWND owner, char* path) {
  return Word() ? ChooseWordTemplate(owner, path) : ChooseWordPerfectTemplate(owner, path);
}

// The data file is written first because the template is created or edited against it. The
// follow-up step is a plain function pointer, so its lambdas cannot capture anything; that is why
// the chosen path travels along as an argument. Any result but 1 from the writing stops here with
// the "in use" message.
void WriteDataFileThen(HWND page, bool (*then)(HWND, const std::string&, const std::string&),
                       const std::string& chosen) {
  std::string dataFile;
  if (WriteMergeDataFile(&dataFile, TheMailMergeSettings(), MailMergeCurrentRecord(), nullptr,
                         false) != 1) {
    ShowDataFileInUse(page);
    return;
  }
  WaitCursor wait;
  then(page, dataFile, chosen);
}

INT_PTR CALLBACK WordTemplatePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PaintMergePicture(message, lParam)) return TRUE;
  if (message == WM_INITDIALOG) {
    // One less than the field's size leaves room for the terminating null. The limit holds for
    // typing, not for text set by the program.
    SendDlgItemMessageA(page, IDC_MM_TEMPLATE_PATH, EM_LIMITTEXT, kMergePathSize - 1, 0);
    return TRUE;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    char path[kFilePathCapacity] = {};
    switch (LOWORD(wParam)) {
      case IDC_MM_TEMPLATE_BROWSE:
        if (ChooseInTemplateFolder(page, path, ChooseTemplate) == 1)
          SetDlgItemTextA(page, IDC_MM_TEMPLATE_PATH, path);
        return TRUE;
      case IDC_MM_TEMPLATE_CREATE:
        WriteDataFileThen(
            page,
            [](HWND owner, const std::string& data, const std::string&) {
              return CreateWordProcessorTemplate(owner, Processor(), data.c_str());
            },
            "");
        return TRUE;
      case IDC_MM_TEMPLATE_EDIT:
        // Choosing comes before writing, so a cancelled dialog leaves the data file untouched.
        if (ChooseInTemplateFolder(page, path, ChooseTemplate) != 1) return TRUE;
        WriteDataFileThen(
            page,
            [](HWND owner, const std::string& data, const std::string& chosen) {
              return EditWordProcessorTemplate(owner, Processor(), chosen.c_str(), data.c_str());
            },
            path);
        return TRUE;
    }
    return FALSE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      // This page and the message page test the same setting in opposite ways, so the user sees
      // one of the two and the other is skipped in either direction.
      if (Email()) return SkipMergePage(page);
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      FixWordTemplatePath(&TheMailMergeSettings());
      SetDlgItemTextA(page, IDC_MM_TEMPLATE_PATH, TheMailMergeSettings().wordTemplate);
      AcceptPageChange(page);
      return TRUE;
    case PSN_WIZNEXT: {
      std::string path = ControlText(page, IDC_MM_TEMPLATE_PATH);
      CopyFixedText(TheMailMergeSettings().wordTemplate, path.c_str());
      // Opening for reading and writing without sharing is a test: it fails when the file is
      // missing, write-protected or held open by another program. The page then stays, with the
      // typed path already in the settings.
      FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
      if (file == kNoFile) {
        ShowMergeText(page, IDS_MM_TEMPLATE_IN_USE);
        return RefuseMergePage(page);
      }
      // The handle has to be released again, since it would lock the word processor out of the
      // template.
      CloseFile(file);
      AcceptPageChange(page);
      return TRUE;
    }
  }
  return FALSE;
}

// ---- Page 7: the e-mail message ----

void ShowTemplateName(HWND page) {
  std::string name =
      FileNameOfPath(std::string(FixedTextView(TheMailMergeSettings().emailTemplate)));
  SetDlgItemTextA(page, IDC_MM_TEMPLATE_NAME, name.c_str());
}

// Fills the box from the current template; if that cannot be loaded, the box becomes empty. The
// flag is cleared last, after the text has been set.
void LoadMessageFromTemplate(HWND page) {
  std::string text;
  if (!LoadEmailTemplate(&TheMailMergeSettings(), &text)) text.clear();
  SetDlgItemTextA(page, IDC_MM_MESSAGE, text.c_str());
  ShowTemplateName(page);
  g_messageChanged = false;
}

// Writes the message into the template when it changed; with ask, the user may decline, and the
// page is then reloaded from the template. 1, or 0 when declined.
int SaveEmailTemplate(HWND page, const std::string& path, bool ask) {
  if (!g_messageChanged) return 1;
  if (ask && AskYesNoById(page, IDS_MAIL_TEMPLATE_CHANGED) != 1) {
    LoadMessageFromTemplate(page);
    return 0;
  }
  // The box is the source here, so this must run before anything replaces its text.
  WriteEmailTemplateFile(path, ControlText(page, IDC_MM_MESSAGE));
  return 1;
}

std::string TemplatePath() {
  return std::string(FixedTextView(TheMailMergeSettings().emailTemplate));
}

// Puts the chosen merge field into the message at the caret, or over the selected text. The entry
// "City", for example, is inserted as "<<City>>".
void InsertField(HWND page) {
  HWND combo = GetDlgItem(page, IDC_MM_INSERT_FIELD);
  LRESULT at = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (at == CB_ERR) return;
  // CB_GETLBTEXTLEN does not count the terminating null, hence one more byte.
  std::vector<char> name(
      static_cast<std::size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0)) +
      1);
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(name.data()));
  // Separator lines in the list only divide groups of fields and must not end up in the message.
  if (std::string(name.data()) == kMergeFieldSeparator) {
    MessageBeep(MB_OK);
    return;
  }
  std::string field = std::string("<<") + name.data() + ">>";
  HWND box = GetDlgItem(page, IDC_MM_MESSAGE);
  SendMessageA(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(field.c_str()));
  // Choosing from the list took the focus; giving it back lets the user type on behind the field.
  SetFocus(box);
  g_messageChanged = true;
}

void Attach(HWND page) {
  char path[kFilePathCapacity] = {};
  if (ChooseAnyFile(page, path) != 1) return;
  HWND list = GetDlgItem(page, IDC_MM_ATTACHMENTS);
  // The search compares whole entries regardless of case, so the same path in other capitals also
  // counts as attached already.
  if (SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(path)) != LB_ERR) {
    MessageBeep(MB_OK);
    return;
  }
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(path));
}

void RemoveAttachment(HWND page) {
  HWND list = GetDlgItem(page, IDC_MM_ATTACHMENTS);
  LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (at != LB_ERR) SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(at), 0);
  // Deleting a line leaves nothing selected, so the button waits for the next LBN_SELCHANGE.
  EnableWindow(GetDlgItem(page, IDC_MM_REMOVE), FALSE);
}

// Offers to save pending edits before another template replaces the text. The settings take the
// new path only after the file has been read, so a cancelled dialog or a failed read keeps the
// current template.
void OpenTemplate(HWND page) {
  SaveEmailTemplate(page, TemplatePath(), true);
  char path[kFilePathCapacity] = {};
  if (ChooseInTemplateFolder(page, path, ChooseMailTemplate) != 1) return;
  std::string text;
  if (!ReadEmailTemplateFile(path, &text)) {
    ShowMergeText(page, IDS_MM_TEMPLATE_OPEN_ERROR);
    return;
  }
  SetDlgItemTextA(page, IDC_MM_MESSAGE, text.c_str());
  CopyFixedText(TheMailMergeSettings().emailTemplate, path);
  ShowTemplateName(page);
  g_messageChanged = false;
}

void SaveAsTemplate(HWND page) {
  char path[kFilePathCapacity] = {};
  // The dialog starts out with the current template's path as its suggestion.
  CopyFixedText(path, sizeof path, TemplatePath().c_str());
  if (ChooseInTemplateFolder(page, path, ChooseMailTemplateToSave) != 1) return;
  WriteEmailTemplateFile(path, ControlText(page, IDC_MM_MESSAGE));
  // The written file becomes the current template, so later saves go there and the box counts as
  // unchanged.
  CopyFixedText(TheMailMergeSettings().emailTemplate, path);
  ShowTemplateName(page);
  g_messageChanged = false;
}

// Runs each time the page is shown, because the merge fields depend on settings that earlier pages
// can change. The lists are emptied first, or coming back would double their entries.
void FillMessageLists(HWND page) {
  HWND sendTo = GetDlgItem(page, IDC_MM_SEND_TO);
  SendMessageA(sendTo, CB_RESETCONTENT, 0, 0);
  // The order matters: ReadSendTo takes index 0 as the work address.
  for (int id : {IDS_MM_WORK_EMAIL, IDS_MM_HOME_EMAIL})
    SendMessageA(sendTo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadTextString(id).c_str()));
  SendMessageA(sendTo, CB_SETCURSEL, TheMailMergeSettings().sendToAddress == kSendToWork ? 0 : 1,
               0);
  CheckRadioButton(
      page, IDC_MM_MIME, IDC_MM_UUEN,
      TheMailMergeSettings().attachmentEncoding == kEncodingMime ? IDC_MM_MIME : IDC_MM_UUEN);
  HWND fields = GetDlgItem(page, IDC_MM_INSERT_FIELD);
  SendMessageA(fields, CB_RESETCONTENT, 0, 0);
  for (const std::string& name :
       ListMergeFields(TheMailMergeSettings(), MailMergeCurrentRecord(), true))
    SendMessageA(fields, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  // CB_SETCURSEL sends no CBN_SELCHANGE, so this selection does not insert a field into the
  // message.
  SendMessageA(fields, CB_SETCURSEL, 0, 0);
}

void ReadSendTo(HWND page) {
  LRESULT at = SendDlgItemMessageA(page, IDC_MM_SEND_TO, CB_GETCURSEL, 0, 0);
  // Everything but index 0 counts as home, including CB_ERR when nothing is selected.
  TheMailMergeSettings().sendToAddress = at == 0 ? kSendToWork : kSendToHome;
}

// Moves the page's contents into the settings and then checks them. The template question comes
// first: if the user declines, the box is reloaded from the template, and the message read below
// is that text rather than the discarded edits.
INT_PTR LeaveMessagePage(HWND page) {
  MailMergeSettings& s = TheMailMergeSettings();
  SaveEmailTemplate(page, TemplatePath(), true);
  // SaveEmailTemplate does not clear the flag after writing; without this line, leaving the page a
  // second time would ask again.
  g_messageChanged = false;
  ReadSendTo(page);
  s.attachmentEncoding =
      IsDlgButtonChecked(page, IDC_MM_MIME) == BST_CHECKED ? kEncodingMime : kEncodingUuen;
  // The edit limit does not bind text loaded from a template, so the length is cut here too.
  s.message = ControlText(page, IDC_MM_MESSAGE).substr(0, kMergeMessageChars);
  CopyFixedText(s.subject, ControlText(page, IDC_MM_SUBJECT).c_str());
  HWND list = GetDlgItem(page, IDC_MM_ATTACHMENTS);
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  // Every slot is written, so attachments from an earlier pass do not linger. With two lines in
  // the list, slots 0 and 1 get paths and the rest become empty.
  for (int i = 0; i < kMergeAttachmentCount; ++i) {
    char path[kFilePathCapacity] = {};
    // The strict comparison leaves room for the terminating null; a path that does not fit gives
    // an empty slot.
    if (i < count &&
        SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) < kFilePathCapacity)
      SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(path));
    CopyFixedText(s.attachments[i], path);
  }
  // A missing message is reported before a missing subject, one at a time; 0 means that both are
  // there.
  int missing = s.message.empty() ? IDS_MM_ENTER_MESSAGE : !s.subject[0] ? IDS_MM_ENTER_SUBJECT : 0;
  if (missing) {
    ShowMergeText(page, missing);
    return RefuseMergePage(page);
  }
  AcceptPageChange(page);
  return TRUE;
}

INT_PTR CALLBACK MessagePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageA(page, IDC_MM_SUBJECT, EM_LIMITTEXT, kMergeTextSize - 1, 0);
    SendDlgItemMessageA(page, IDC_MM_MESSAGE, EM_LIMITTEXT, kMergeMessageChars, 0);
    // The template is loaded once, when the page is created. Going back and forth in the wizard
    // therefore keeps the text in the box.
    LoadMessageFromTemplate(page);
    SetDlgItemTextA(page, IDC_MM_SUBJECT, TheMailMergeSettings().subject);
    EnableWindow(GetDlgItem(page, IDC_MM_REMOVE), FALSE);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_MM_SEND_TO && code == CBN_SELCHANGE) ReadSendTo(page);
    if (id == IDC_MM_INSERT_FIELD && code == CBN_SELCHANGE) InsertField(page);
    if (id == IDC_MM_MESSAGE && code == EN_CHANGE) g_messageChanged = true;
    if (id == IDC_MM_ATTACHMENTS && code == LBN_SELCHANGE)
      EnableWindow(GetDlgItem(page, IDC_MM_REMOVE), TRUE);
    if (code == BN_CLICKED) {
      if (id == IDC_MM_ATTACH) Attach(page);
      if (id == IDC_MM_REMOVE) RemoveAttachment(page);
      if (id == IDC_MM_OPEN_TEMPLATE) OpenTemplate(page);
      if (id == IDC_MM_SAVE_TEMPLATE) SaveAsTemplate(page);
    }
    return TRUE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      if (!Email()) return SkipMergePage(page);
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      FillMessageLists(page);
      AcceptPageChange(page);
      return TRUE;
    case PSN_WIZNEXT:
      return LeaveMessagePage(page);
  }
  return FALSE;
}

// ---- Page 8: the summary ----

std::vector<AddressSelectionItem>* Items() {
  // Null until BuildRecipientList has run for the first time, so callers must check it.
  return MailMergeRecipients() ? &MailMergeRecipients()->Addresses() : nullptr;
}

// Wine leaves an enabled Finish button enabled under PSWIZB_DISABLEDFINISH: the button itself
// is greyed as well.
void ShowFinish(HWND page, bool enabled) {
  SetWizardButtons(page, PSWIZB_BACK | (enabled ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH));
  // The button belongs to the wizard sheet, which is the parent of the page.
  EnableWindow(GetDlgItem(GetParent(page), kFinishButton), enabled ? TRUE : FALSE);
}

// Brings buttons, counts and list into line with the selection; call it after each change to the
// items. With 5 of 5 selected, "select all" is disabled and Finish enabled; with 0 of 5 it is the
// other way round. Without a list the counts come from an empty one.
void RefreshSummary(HWND page) {
  std::vector<AddressSelectionItem> none;
  std::vector<AddressSelectionItem>& items = Items() ? *Items() : none;
  RecipientCounts counts = CountRecipients(items);
  EnableWindow(GetDlgItem(page, IDC_MM_DESELECT_ALL), counts.selected > 0);
  EnableWindow(GetDlgItem(page, IDC_MM_SELECT_ALL), counts.selected < counts.total);
  ShowFinish(page, counts.selected > 0);
  SetDlgItemTextA(page, IDC_MM_COUNTS, RecipientCountsLine(counts, Email()).c_str());
  // The marks are drawn from the items and not kept in the list box, so it has to be repainted to
  // show them.
  InvalidateRect(GetDlgItem(page, IDC_MM_RECIPIENTS), nullptr, TRUE);
}

void BuildRecipientList(HWND page) {
  WaitCursor wait;
  // A new selection replaces the old one, so toggles made on an earlier visit to this page are
  // gone.
  MailMergeRecipients() = std::make_unique<SectionSelection>();
  std::vector<std::string> names =
      LoadRecipients(MailMergeRecipients().get(), TheMailMergeSettings(), MailMergeCurrentRecord());
  HWND list = GetDlgItem(page, IDC_MM_RECIPIENTS);
  // Drawing is off while the lines are added, which avoids a repaint for each one.
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  // Clicking and drawing use the line number as an index into Items(), so names and items must
  // have the same order and the list box must not sort.
  for (const std::string& name : names)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  // Must follow WM_SETREDRAW, because turning redraw on makes a hidden window visible again.
  ShowWindow(list, names.empty() ? SW_HIDE : SW_SHOW);
  ShowWindow(GetDlgItem(page, IDC_MM_NO_RECIPIENTS), names.empty() ? SW_SHOW : SW_HIDE);
  RefreshSummary(page);
}

void RefreshHistoryBoxes(HWND page) {
  bool on = TheMailMergeSettings().createHistory == 1;
  CheckDlgButton(page, IDC_MM_CREATE_HISTORY, on ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(page, IDC_MM_HISTORY_TYPE), on);
  EnableWindow(GetDlgItem(page, IDC_MM_HISTORY_DETAILS), on);
}

// Type and details are read even when the box is off, so what was typed survives switching history
// off and on.
void ReadHistory(HWND page) {
  MailMergeSettings& s = TheMailMergeSettings();
  s.createHistory = IsDlgButtonChecked(page, IDC_MM_CREATE_HISTORY) == BST_CHECKED ? 1 : 0;
  CopyFixedText(s.historyType, ControlText(page, IDC_MM_HISTORY_TYPE).c_str());
  CopyFixedText(s.historyDescription, ControlText(page, IDC_MM_HISTORY_DETAILS).c_str());
}

void ShowSystemBox(HWND page) {
  MailMergeSettings& s = TheMailMergeSettings();
  int label = Email() ? IDS_MM_EMAIL_SYSTEM : IDS_MM_TEXT_PROCESSOR;
  // Stays empty for an e-mail system other than the two named below.
  std::string program;
  if (!Email())
    program =
        LoadTextString(s.textProcessor == kProcessorWord ? IDS_MM_MS_WORD : IDS_MM_WORD_PERFECT);
  else if (s.emailSystem == kMailInternet)
    program = LoadTextString(IDS_MM_INTERNET_MAIL);
  else if (s.emailSystem == kMailDefaultClient)
    program = LoadTextString(IDS_MM_DEFAULT_CLIENT);
  std::string path(Email() ? FixedTextView(s.emailTemplate) : FixedTextView(s.wordTemplate));
  SetDlgItemTextA(page, IDC_MM_SYSTEM_LABEL, LoadTextString(label).c_str());
  SetDlgItemTextA(page, IDC_MM_SYSTEM_PROGRAM, program.c_str());
  SetDlgItemTextA(page, IDC_MM_SYSTEM_TEMPLATE, FileNameOfPath(path).c_str());
}

// Clicking a line toggles that recipient.
LRESULT CALLBACK RecipientListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) {
  // A subclass must be removed before its window is gone, with the same procedure and id that
  // SummaryPage used to set it.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(list, RecipientListProc, 1);
  if (message != WM_LBUTTONDOWN) return DefSubclassProc(list, message, wParam, lParam);
  // The list box handles the click first, so the line is already selected when the marks are
  // redrawn.
  LRESULT result = DefSubclassProc(list, message, wParam, lParam);
  LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
  std::vector<AddressSelectionItem>* items = Items();
  // A nonzero high word means that the point lies outside the client area. The size check covers
  // an empty list, where no item matches the returned index.
  if (HIWORD(hit) == 0 && items && LOWORD(hit) < items->size()) {
    ToggleRecipient(&(*items)[LOWORD(hit)]);
    RefreshSummary(GetParent(list));
  }
  return result;
}

// Draws one line: mark at the left, name after it and, for e-mail, a word at the right edge. An
// unavailable recipient is written in red and, for e-mail, also struck through.
void DrawRecipient(const DRAWITEMSTRUCT& draw) {
  std::vector<AddressSelectionItem>* items = Items();
  // The id is -1 when an empty list box only asks for its focus to be drawn.
  if (draw.itemID == static_cast<UINT>(-1) || !items || draw.itemID >= items->size()) return;
  const AddressSelectionItem& item = (*items)[draw.itemID];
  HDC dc = draw.hDC;
  RECT line = draw.rcItem;
  bool highlighted = (draw.itemState & ODS_SELECTED) != 0;
  RECT fill = line;
  fill.left += kMarkMargin;
  FillRect(dc, &fill, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  COLORREF window = GetSysColor(COLOR_WINDOW);
  if (HBITMAP mark =
          LoadDibResource(dc, "DIBITMAP", item.selected ? "mm_true.bmp" : "mm_false.bmp")) {
    // White in the picture serves as background and is replaced by the system's window colour, so
    // the mark blends in under other colour schemes.
    ReplaceBitmapColor(mark, MakeColor(255, 255, 255),
                       MakeColor(GetRValue(window), GetGValue(window), GetBValue(window)));
    DrawBitmap(dc, mark, line.left + 2, line.top + 1);
    // The bitmap is loaded for each drawing and would leak without this.
    DeleteObject(mark);
  }
  char name[256] = {};
  SendMessageA(draw.hwndItem, LB_GETTEXT, draw.itemID, reinterpret_cast<LPARAM>(name));
  SetBkMode(dc, TRANSPARENT);
  // Unavailable wins over highlighted, so the red stays visible on a selected line.
  SetTextColor(dc, !item.available ? kUnavailableColour
                   : highlighted   ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                   : GetSysColor(COLOR_WINDOWTEXT));
  RECT text = line;
  text.left += kMarkMargin;
  text.right -= 5;
  // DT_NOPREFIX shows an "&" in a name as it is instead of underlining the next letter.
  DrawTextA(dc, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS | DT_NOPREFIX);
  if (!Email()) return;
  int id = !item.available                                       ? IDS_MM_UNAVAILABLE_MARK
           : TheMailMergeSettings().sendToAddress == kSendToHome ? IDS_MM_HOME_MARK
                                                                 : IDS_MM_WORK_MARK;
  // Uses the same rectangle as the name, aligned to its right edge.
  DrawTextA(dc, LoadTextString(id).c_str(), -1, &text,
            DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  if (item.available) return;
  HPEN pen = CreatePen(PS_SOLID, 1, kUnavailableColour);
  HGDIOBJ old = SelectObject(dc, pen);
  // Halfway down the line: top 20 and bottom 40 give 30.
  int middle = (line.top + line.bottom) / 2;
  MoveToEx(dc, text.left, middle, nullptr);
  LineTo(dc, text.right, middle);
  // A pen must not be deleted while it is selected into a device context.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Makes the last checks before the merge; each failure shows its message and keeps the wizard on
// this page. The pending timer goes first, so that the list is not rebuilt under a running check.
INT_PTR FinishSummary(HWND page) {
  KillTimer(page, kBuildListTimer);
  if (!Email() && !CanMakeMergeDataFile()) {
    ShowDataFileInUse(page);
    return RefuseMergePage(page);
  }
  // The conditions are tested from left to right, so the mail kit is loaded only for Internet
  // mail. CheckMailConnection shows its own message.
  if (Email() && TheMailMergeSettings().emailSystem == kMailInternet && !CheckMailConnection(page))
    return RefuseMergePage(page);
  ReadHistory(page);
  // History needs a type, while the details may stay empty.
  if (TheMailMergeSettings().createHistory == 1 && !TheMailMergeSettings().historyType[0]) {
    ShowMergeText(page, IDS_MM_ENTER_HISTORY_TYPE);
    return RefuseMergePage(page);
  }
  AcceptPageChange(page);
  return TRUE;
}

INT_PTR CALLBACK SummaryPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // History is off each time the page is created, whatever the settings held before.
      TheMailMergeSettings().createHistory = 0;
      SendDlgItemMessageA(page, IDC_MM_HISTORY_TYPE, EM_LIMITTEXT, kHistoryTypeSize - 1, 0);
      SendDlgItemMessageA(page, IDC_MM_HISTORY_DETAILS, EM_LIMITTEXT, kHistoryDescriptionSize - 1,
                          0);
      SetWindowSubclass(GetDlgItem(page, IDC_MM_RECIPIENTS), RecipientListProc, 1, 0);
      return TRUE;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kLineHeight;
      return TRUE;
    case WM_DRAWITEM:
      DrawRecipient(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_TIMER:
      if (wParam != kBuildListTimer) return FALSE;
      KillTimer(page, kBuildListTimer);
      BuildRecipientList(page);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_MM_SELECT_ALL:
          if (Items()) SelectAllRecipients(Items());
          break;
        case IDC_MM_DESELECT_ALL:
          if (Items()) DeselectAllRecipients(Items());
          break;
        case IDC_MM_CREATE_HISTORY:
          // Reads the new state into the settings, from which RefreshHistoryBoxes then enables the
          // two fields.
          ReadHistory(page);
          RefreshHistoryBoxes(page);
          if (TheMailMergeSettings().createHistory == 1)
            SetFocus(GetDlgItem(page, IDC_MM_HISTORY_TYPE));
          break;
        default:
          return FALSE;
      }
      // Reached by all three handled controls; the default case has already returned.
      RefreshSummary(page);
      return TRUE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      ShowSystemBox(page);
      // An empty setting leaves the text already in the control alone.
      if (TheMailMergeSettings().historyType[0])
        SetDlgItemTextA(page, IDC_MM_HISTORY_TYPE, TheMailMergeSettings().historyType);
      if (TheMailMergeSettings().historyDescription[0])
        SetDlgItemTextA(page, IDC_MM_HISTORY_DETAILS, TheMailMergeSettings().historyDescription);
      RefreshHistoryBoxes(page);
      // Finish stays off until the timer has built the list and RefreshSummary has found a
      // selected recipient.
      ShowFinish(page, false);
      SendDlgItemMessageA(page, IDC_MM_RECIPIENTS, LB_RESETCONTENT, 0, 0);
      // The list is rebuilt on every visit, since earlier pages may have changed who is included.
      // Setting the timer again with the same id restarts it instead of adding a second one.
      SetTimer(page, kBuildListTimer, kBuildListDelay, nullptr);
      AcceptPageChange(page);
      return TRUE;
    case PSN_WIZBACK:
    case PSN_KILLACTIVE:
      // Leaving before the delay has passed cancels the build, which would otherwise run for a
      // page that is no longer shown.
      KillTimer(page, kBuildListTimer);
      return TRUE;
    case PSN_WIZFINISH:
      return FinishSummary(page);
  }
  return FALSE;
}

}  // namespace

// The flag is global and outlives a wizard, so edits of an earlier run could otherwise count as
// changes in the next one.
void ResetMailMergePages() {
  g_messageChanged = false;
}

// The page procedures above are local to this source; these three forwarders make them reachable
// for the code that sets up the wizard.
INT_PTR CALLBACK MailMergeWordTemplatePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return WordTemplatePage(page, message, wParam, lParam);
}

INT_PTR CALLBACK MailMergeMessagePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return MessagePage(page, message, wParam, lParam);
}

INT_PTR CALLBACK MailMergeSummaryPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return SummaryPage(page, message, wParam, lParam);
}
