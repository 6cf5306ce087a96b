// The "Mail Merge" wizard: the sheet, its first five pages (records, lookup, the sender, where
// to send, the outgoing mail server) and what the pages share.
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <optional>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_list.h"
#include "exchange/mail_merge_run.h"
#include "exchange/mail_merge_settings.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/mail_merge_ids.h"
#include "exchange/ui/mail_merge_pages.h"
#include "exchange/ui/mail_merge_sending.h"
#include "exchange/ui/wizard_support.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/center_window.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/users_file.h"
#include "store/engine/fixed_text.h"
#include "store/engine/user_settings_file.h"

namespace {

// A copy of the address selected when the wizard opened, so later changes to the selection do not
// reach the pages. It is empty when nothing was selected, and page 1 then turns off the
// current-record choice.
std::optional<AddressRecord> g_current;

MailMergeSettings& Settings() {
  return TheMailMergeSettings();
}

// N is deduced from the array, so a settings field passes its own size along with it. A plain
// pointer does not compile here, which keeps the wrong size from being used.
template <std::size_t N>
void StoreControlText(HWND page, int id, char (&field)[N]) {
  CopyFixedText(field, ControlText(page, id).c_str());
}

void SetText(HWND page, int id, const char* text) {
  SetDlgItemTextA(page, id, text);
}

void Enable(HWND page, int id, bool on) {
  EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE);
}

void LimitText(HWND page, int id, int limit) {
  SendDlgItemMessageA(page, id, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}

// The loaded string is a temporary that lives until SendMessageA returns. The call has to stay
// synchronous, since a posted message would carry a dangling pointer.
void AddListText(HWND combo, int id) {
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadTextString(id).c_str()));
}

// ---- Page 1: which records ----

void RefreshRecordsPage(HWND page) {
  // Indexed by the choice minus one, so the kMerge record choices have to run from 1 in the same
  // order as these four radios.
  static const int kRadios[] = {IDC_MM_CREATE_LOOKUP, IDC_MM_CURRENT_RECORD, IDC_MM_ALL_RECORDS,
                                IDC_MM_SELECTED_GROUP};
  int choice = Settings().recordsChoice;
  // Brings a value outside the four choices back to the lookup before it is used as an index.
  // Without this a bad stored number would read past kRadios.
  if (choice < kMergeCreateLookup || choice > kMergeSelectedGroup) choice = kMergeCreateLookup;
  // A stored "current record" choice cannot be kept when no address was selected at opening.
  if (choice == kMergeCurrentRecord && !g_current) choice = kMergeCreateLookup;
  // The corrected choice is written back, so the later pages and the run act on the same choice
  // that the radio shows.
  Settings().recordsChoice = choice;
  CheckRadioButton(page, IDC_MM_CREATE_LOOKUP, IDC_MM_SELECTED_GROUP, kRadios[choice - 1]);
  Enable(page, IDC_MM_CURRENT_RECORD, g_current.has_value());
  Enable(page, IDC_MM_RECORDS_GROUP, choice == kMergeSelectedGroup);
}

// The radios write to the settings at once, while the group list is read only when the page is
// left. Messages that are neither the picture, a command nor a notification fall through to the
// default handling.
INT_PTR CALLBACK RecordsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PaintMergePicture(message, lParam)) return TRUE;
  if (message == WM_INITDIALOG) {
    HWND combo = GetDlgItem(page, IDC_MM_RECORDS_GROUP);
    FillAddressGroupList(combo);
    // The list must be filled first, because the stored group is selected by its text.
    SelectListText(combo, std::string(FixedTextView(Settings().recordsGroup)));
    RefreshRecordsPage(page);
    // The page's parent is the wizard sheet, so this centres the whole sheet and not only the
    // page.
    CenterOnScreen(GetParent(page));
    return TRUE;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    int id = LOWORD(wParam);
    if (id >= IDC_MM_CREATE_LOOKUP && id <= IDC_MM_SELECTED_GROUP) {
      // Relies on the four radio ids being consecutive and in the order of the choices: the second
      // radio is one above IDC_MM_CREATE_LOOKUP and gives kMergeCreateLookup + 1.
      Settings().recordsChoice = kMergeCreateLookup + (id - IDC_MM_CREATE_LOOKUP);
      RefreshRecordsPage(page);
    }
    return TRUE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_NEXT);
      RefreshRecordsPage(page);
      return TRUE;
    case PSN_WIZNEXT:
    // Handled together with Next so that the group is stored whichever way the page loses its
    // place.
    case PSN_KILLACTIVE:
      StoreControlText(page, IDC_MM_RECORDS_GROUP, Settings().recordsGroup);
      AcceptPageChange(page);
      return TRUE;
  }
  return FALSE;
}

// ---- Page 2: the lookup ----

bool LookupOneGroup() {
  return Settings().lookupGroupChoice == kLookupSelectedGroup;
}

// Rebuilds the field list for the group shown in the group box, not the one in the settings. The
// group box must therefore be filled and selected before this runs.
void FillLookupFields(HWND page) {
  HWND combo = GetDlgItem(page, IDC_MM_LOOKUP_FIELD);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  std::string group = LookupOneGroup() ? ControlText(page, IDC_MM_LOOKUP_GROUP) : "";
  for (const LookupField& field : ListLookupFields(LookupOneGroup(), group))
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(field.shown.c_str()));
  std::string stored(FixedTextView(Settings().lookupField));
  LRESULT at = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(stored.c_str()));
  // When the stored field is not in the new list, the second entry is taken if there is one: 12
  // entries give index 1, a single entry gives index 0.
  if (at == CB_ERR) at = SendMessageA(combo, CB_GETCOUNT, 0, 0) > 1 ? 1 : 0;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
}

// Brings radios and enabled states in line with the settings without touching the contents of the
// lists. Handlers change the settings first and call this last.
void RefreshLookupPage(HWND page) {
  CheckRadioButton(page, IDC_MM_ALL_GROUPS, IDC_MM_ONE_GROUP,
                   LookupOneGroup() ? IDC_MM_ONE_GROUP : IDC_MM_ALL_GROUPS);
  bool oneField = Settings().lookupFieldChoice == kLookupSelectedField;
  CheckRadioButton(page, IDC_MM_ALL_FIELDS, IDC_MM_ONE_FIELD,
                   oneField ? IDC_MM_ONE_FIELD : IDC_MM_ALL_FIELDS);
  int search = Settings().lookupSearchChoice;
  // Any value other than the empty or filled field choice counts as a text search, so one of the
  // three buttons is checked even for an unexpected stored number.
  int radio = search == kLookupEmptyField    ? IDC_MM_EMPTY_FIELD
              : search == kLookupFilledField ? IDC_MM_FILLED_FIELD
                                             : IDC_MM_SEARCH_FOR;
  CheckDlgButton(page, IDC_MM_SEARCH_FOR, radio == IDC_MM_SEARCH_FOR);
  CheckDlgButton(page, IDC_MM_EMPTY_FIELD, radio == IDC_MM_EMPTY_FIELD);
  CheckDlgButton(page, IDC_MM_FILLED_FIELD, radio == IDC_MM_FILLED_FIELD);
  Enable(page, IDC_MM_LOOKUP_GROUP, LookupOneGroup());
  Enable(page, IDC_MM_LOOKUP_FIELD, oneField);
  Enable(page, IDC_MM_SEARCH_TEXT, radio == IDC_MM_SEARCH_FOR);
}

// The order matters: FillLookupFields reads the group box, so the group has to be selected again
// before the fields are listed.
void RefillLookupLists(HWND page) {
  HWND groups = GetDlgItem(page, IDC_MM_LOOKUP_GROUP);
  SendMessageA(groups, CB_RESETCONTENT, 0, 0);
  FillAddressGroupList(groups);
  SelectListText(groups, std::string(FixedTextView(Settings().lookupGroup)));
  FillLookupFields(page);
}

// Must run before the field list is rebuilt, because FillLookupFields empties the box and then
// looks for the stored name.
void StoreLookupField(HWND page) {
  StoreControlText(page, IDC_MM_LOOKUP_FIELD, Settings().lookupField);
}

// Choices go to the settings as they are clicked, and the lists are refilled whenever the group
// they depend on changes. The search text is read and checked only on Next.
INT_PTR CALLBACK LookupPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PaintMergePicture(message, lParam)) return TRUE;
  if (message == WM_INITDIALOG) {
    LimitText(page, IDC_MM_SEARCH_TEXT, 254);
    // Set once when the page is created; afterwards the box itself keeps the text while the user
    // moves between pages.
    SetText(page, IDC_MM_SEARCH_TEXT, Settings().lookupSearch);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    int id = LOWORD(wParam);
    if (id == IDC_MM_LOOKUP_GROUP && HIWORD(wParam) == CBN_SELCHANGE) {
      // The field is saved before the refill so that the same field stays selected if the new
      // group also has it. The group is saved as well, since RefillLookupLists later selects by
      // the stored name.
      StoreLookupField(page);
      StoreControlText(page, IDC_MM_LOOKUP_GROUP, Settings().lookupGroup);
      FillLookupFields(page);
      return TRUE;
    }
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    switch (id) {
      case IDC_MM_ALL_GROUPS:
      case IDC_MM_ONE_GROUP:
        // Both boxes are saved before RefillLookupLists clears them; otherwise the user's field
        // and group would fall back to the previously stored ones.
        StoreLookupField(page);
        Settings().lookupGroupChoice =
            id == IDC_MM_ONE_GROUP ? kLookupSelectedGroup : kLookupAllGroups;
        StoreControlText(page, IDC_MM_LOOKUP_GROUP, Settings().lookupGroup);
        RefillLookupLists(page);
        break;
      case IDC_MM_ALL_FIELDS:
      case IDC_MM_ONE_FIELD:
        Settings().lookupFieldChoice =
            id == IDC_MM_ONE_FIELD ? kLookupSelectedField : kLookupAllFields;
        break;
      case IDC_MM_SEARCH_FOR:
        Settings().lookupSearchChoice = kLookupSearchText;
        break;
      case IDC_MM_EMPTY_FIELD:
        Settings().lookupSearchChoice = kLookupEmptyField;
        break;
      case IDC_MM_FILLED_FIELD:
        Settings().lookupSearchChoice = kLookupFilledField;
        break;
      default:
        return FALSE;
    }
    RefreshLookupPage(page);
    return TRUE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      // The lookup is needed only for the first choice of page 1. Skipping happens on activation,
      // so it works both for Next and for Back.
      if (Settings().recordsChoice != kMergeCreateLookup) return SkipMergePage(page);
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      // Done at each activation and not once at creation, so the lists are built from the settings
      // as they stand now.
      RefillLookupLists(page);
      RefreshLookupPage(page);
      AcceptPageChange(page);
      return TRUE;
    case PSN_WIZNEXT:
      StoreControlText(page, IDC_MM_LOOKUP_GROUP, Settings().lookupGroup);
      StoreLookupField(page);
      StoreControlText(page, IDC_MM_SEARCH_TEXT, Settings().lookupSearch);
      // Only a text search needs a text. Searches for empty or filled fields pass with an empty
      // box, and a refused page has already stored its values.
      if (Settings().lookupSearchChoice == kLookupSearchText &&
          Settings().lookupSearch[0] == '\0') {
        ShowInfoById(page, IDS_ENTER_SEARCH_DATA);
        return RefuseMergePage(page);
      }
      AcceptPageChange(page);
      return TRUE;
  }
  return FALSE;
}

// ---- Page 3: the sender ----

struct SenderBox {
  // The edit control that shows this part of the sender.
  int id;
  // Returns the start of the matching field in a given sender, which lets one loop load, store and
  // check all the boxes.
  char* (*field)(MailMergeSender&);
  // Size of that field in bytes, with the terminator; the edit limit is one less.
  std::size_t size;
  // Text id of the line shown when the box is left empty.
  int missing;
};
// Expands to two initialisers, the accessor and the size, taken from the same member so that they
// cannot disagree. The lambda captures nothing and so converts to the plain function pointer.
#define SENDER_FIELD(name) \
  [](MailMergeSender& s) { return static_cast<char*>(s.name); }, sizeof(MailMergeSender::name)
// The order of the rows is the order of the lines in the message about empty boxes, and decides
// which box gets the focus.
const SenderBox kSenderBoxes[] = {
    {IDC_MM_MY_NAME, SENDER_FIELD(name), IDS_MM_ENTER_NAME},
    {IDC_MM_MY_COMPANY, SENDER_FIELD(company), IDS_MM_ENTER_COMPANY},
    {IDC_MM_MY_EMAIL, SENDER_FIELD(email), IDS_MM_ENTER_EMAIL},
    {IDC_MM_MY_PHONE, SENDER_FIELD(phone), IDS_MM_ENTER_PHONE},
    {IDC_MM_MY_ADDRESS, SENDER_FIELD(address), IDS_MM_ENTER_ADDRESS},
};
#undef SENDER_FIELD

INT_PTR CALLBACK SenderPage(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (PaintMergePicture(message, lParam)) return TRUE;
  MailMergeSender& sender = Settings().sender;
  if (message == WM_INITDIALOG) {
    for (const SenderBox& box : kSenderBoxes) {
      LimitText(page, box.id, static_cast<int>(box.size) - 1);
      // The field is viewed within its size and copied to a string, which gives SetText a
      // terminated text even if the field is filled to its last byte.
      SetText(page, box.id, std::string(FixedTextView(box.field(sender), box.size)).c_str());
    }
    return TRUE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      AcceptPageChange(page);
      return TRUE;
    case PSN_WIZNEXT: {
      for (const SenderBox& box : kSenderBoxes)
        CopyFixedText(box.field(sender), box.size, ControlText(page, box.id).c_str());
      // Every box still empty is named in one message, and the first of them takes the focus.
      std::string missing;
      int firstMissing = 0;
      for (const SenderBox& box : kSenderBoxes) {
        // The check reads the stored fields, so the loop above must have copied all the boxes
        // first.
        if (box.field(sender)[0] != '\0') continue;
        // The line break is put in front of each line but the first: with name and e-mail empty
        // the message is the name line, a break, then the e-mail line.
        missing += (missing.empty() ? "" : "\n") + LoadTextString(box.missing);
        if (!firstMissing) firstMissing = box.id;
      }
      if (firstMissing) {
        ShowInfo(page, missing.c_str());
        SetFocus(GetDlgItem(page, firstMissing));
        return RefuseMergePage(page);
      }
      AcceptPageChange(page);
      return TRUE;
    }
  }
  return FALSE;
}

// ---- Page 4: where to send ----

void ReadSendByLists(HWND page) {
  // Turns list positions into settings values, so the branches have to follow the order in which
  // SendByPage adds the entries. With nothing selected, MS Word and Internet Mail are taken.
  LRESULT processor = SendDlgItemMessageA(page, IDC_MM_PROCESSOR, CB_GETCURSEL, 0, 0);
  LRESULT system = SendDlgItemMessageA(page, IDC_MM_MAIL_SYSTEM, CB_GETCURSEL, 0, 0);
  Settings().textProcessor = processor == CB_ERR ? kProcessorWord
                             : processor == 0    ? kProcessorWord
                                                 : kProcessorWordPerfect;
  Settings().emailSystem = system == CB_ERR ? kMailInternet
                           : system == 0    ? kMailInternet
                           : system == 1    ? kMailDefaultClient
                                            : kMailUnnamed;
}

// Only the list that belongs to the chosen way of sending is enabled. The two warning controls
// appear only for e-mail through the default client, and stay hidden for letters even if that
// client is selected.
void RefreshSendByPage(HWND page) {
  bool email = Settings().mergeKind == kMergeEmail;
  CheckRadioButton(page, IDC_MM_BY_PROCESSOR, IDC_MM_BY_EMAIL,
                   email ? IDC_MM_BY_EMAIL : IDC_MM_BY_PROCESSOR);
  Enable(page, IDC_MM_PROCESSOR, !email);
  Enable(page, IDC_MM_MAIL_SYSTEM, email);
  bool warn = email && Settings().emailSystem == kMailDefaultClient;
  for (int id : {IDC_MM_MAPI_WARNING, IDC_MM_MAPI_WARNING_2})
    ShowWindow(GetDlgItem(page, id), warn ? SW_SHOW : SW_HIDE);
}

INT_PTR CALLBACK SendByPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PaintMergePicture(message, lParam)) return TRUE;
  if (message == WM_INITDIALOG) {
    HWND processors = GetDlgItem(page, IDC_MM_PROCESSOR);
    AddListText(processors, IDS_MM_MS_WORD);
    AddListText(processors, IDS_MM_WORD_PERFECT);
    HWND systems = GetDlgItem(page, IDC_MM_MAIL_SYSTEM);
    AddListText(systems, IDS_MM_INTERNET_MAIL);
    AddListText(systems, IDS_MM_DEFAULT_CLIENT);
    SendMessageA(processors, CB_SETCURSEL,
                 Settings().textProcessor == kProcessorWordPerfect ? 1 : 0, 0);
    SendMessageA(systems, CB_SETCURSEL, Settings().emailSystem == kMailDefaultClient ? 1 : 0, 0);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    int id = LOWORD(wParam);
    if (id == IDC_MM_MAIL_SYSTEM && HIWORD(wParam) == CBN_SELCHANGE) {
      // The list must be read into the settings first, since RefreshSendByPage decides about the
      // warning from emailSystem.
      ReadSendByLists(page);
      RefreshSendByPage(page);
      return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_MM_BY_PROCESSOR || id == IDC_MM_BY_EMAIL)) {
      Settings().mergeKind = id == IDC_MM_BY_EMAIL ? kMergeEmail : kMergeLetters;
      RefreshSendByPage(page);
      return TRUE;
    }
    return FALSE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      RefreshSendByPage(page);
      AcceptPageChange(page);
      return TRUE;
    case PSN_WIZNEXT:
    // Back stores the lists too, so a processor chosen just before going back is not missed by the
    // settings.
    case PSN_WIZBACK:
      ReadSendByLists(page);
      AcceptPageChange(page);
      return TRUE;
  }
  return FALSE;
}

// ---- Page 5: the outgoing mail server ----

void ReadAccountBoxes(HWND page) {
  // Copies the three boxes that authentication needs. The server name is left out, as it is
  // required with or without authentication and is stored on Next.
  StoreControlText(page, IDC_MM_POP3, Settings().pop3Host);
  StoreControlText(page, IDC_MM_USER, Settings().userName);
  StoreControlText(page, IDC_MM_PASSWORD, Settings().password);
}

void RefreshServerPage(HWND page) {
  bool on = Settings().smtpAuthentication == kSmtpAuthOn;
  CheckDlgButton(page, IDC_MM_AUTHENTICATION, on ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {IDC_MM_POP3, IDC_MM_USER, IDC_MM_PASSWORD}) Enable(page, id, on);
}

// This page applies only to e-mail sent through Internet Mail. The boxes are filled from the
// settings on activation and checked on Next.
INT_PTR CALLBACK ServerPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PaintMergePicture(message, lParam)) return TRUE;
  MailMergeSettings& s = Settings();
  if (message == WM_INITDIALOG) {
    for (int id : {IDC_MM_SMTP, IDC_MM_POP3, IDC_MM_USER, IDC_MM_PASSWORD})
      LimitText(page, id, 254);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    if (LOWORD(wParam) != IDC_MM_AUTHENTICATION || HIWORD(wParam) != BN_CLICKED) return FALSE;
    bool on = IsDlgButtonChecked(page, IDC_MM_AUTHENTICATION) == BST_CHECKED;
    s.smtpAuthentication = on ? kSmtpAuthOn : kSmtpAuthOff;
    // Stores what has been typed so far, so switching authentication off keeps the account values
    // in the settings although the boxes are disabled.
    ReadAccountBoxes(page);
    RefreshServerPage(page);
    if (on) SetFocus(GetDlgItem(page, IDC_MM_POP3));
    return TRUE;
  }
  NMHDR* note = PageNotification(message, lParam);
  if (!note) return FALSE;
  switch (note->code) {
    case PSN_SETACTIVE:
      // Letters and the default e-mail client do not use this server, so the page is passed over
      // in either direction.
      if (s.mergeKind != kMergeEmail || s.emailSystem != kMailInternet) return SkipMergePage(page);
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
      // Only values that are not empty are put into the boxes; an empty setting leaves the box
      // with the text it already holds.
      if (s.smtpServer[0]) SetText(page, IDC_MM_SMTP, s.smtpServer);
      if (s.pop3Host[0]) SetText(page, IDC_MM_POP3, s.pop3Host);
      if (s.userName[0]) SetText(page, IDC_MM_USER, s.userName);
      if (s.password[0]) SetText(page, IDC_MM_PASSWORD, s.password);
      RefreshServerPage(page);
      AcceptPageChange(page);
      return TRUE;
    case PSN_WIZNEXT: {
      StoreControlText(page, IDC_MM_SMTP, s.smtpServer);
      ReadAccountBoxes(page);
      bool on = IsDlgButtonChecked(page, IDC_MM_AUTHENTICATION) == BST_CHECKED;
      s.smtpAuthentication = on ? kSmtpAuthOn : kSmtpAuthOff;
      s.hangUp = 0;
      // Holds the text id of the first missing value, or 0 when the page is complete. The tests
      // run in a fixed order, and the account is checked only with authentication on, so a server
      // name alone is enough without it.
      int missing = 0;
      if (!s.smtpServer[0])
        missing = IDS_MM_ENTER_SMTP;
      else if (on && !s.pop3Host[0])
        missing = IDS_MM_ENTER_POP3;
      else if (on && !s.userName[0])
        missing = IDS_MM_ENTER_USER;
      else if (on && !s.password[0])
        missing = IDS_MM_ENTER_PASSWORD;
      if (missing) {
        ShowMergeText(page, missing);
        return RefuseMergePage(page);
      }
      AcceptPageChange(page);
      return TRUE;
    }
  }
  return FALSE;
}

// Clears what a finished or cancelled wizard leaves in the shared objects. Sending works on its
// own copy of the run, so this may follow its start directly.
void FreeRun() {
  MailMergeRecipients().reset();
  Settings().message.clear();
  // clear() alone keeps the allocated memory; this asks for it to be given back as well.
  Settings().message.shrink_to_fit();
}

}  // namespace

// The pointer refers to the wizard's own copy and holds until the next RunMailMergeWizard resets
// it. It is null when no address was selected.
const AddressRecord* MailMergeCurrentRecord() {
  return g_current ? &*g_current : nullptr;
}

// The buffer has one place more than the reported length for the terminator GetWindowTextA writes,
// and the resize then removes it: "abc" uses 4 characters and returns 3. An empty control gives an
// empty string.
std::string ControlText(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  int length = GetWindowTextLengthA(control);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void ShowMergeText(HWND owner, int id) {
  ShowInfo(owner, LoadTextString(id).c_str());
}

void ShowDataFileInUse(HWND owner) {
  std::string format = LoadTextString(IDS_MM_DATA_FILE_IN_USE, 2048);
  // The extra 64 characters hold the 15 of the inserted file name and the terminator, so the
  // message is not cut.
  std::vector<char> text(format.size() + 64);
  std::snprintf(text.data(), text.size(), format.c_str(), "__tdatafile.tmp");
  ShowInfo(owner, text.data());
}

// A result of -1 to PSN_SETACTIVE makes the sheet go on to the next page in the direction of
// travel. TRUE tells the dialog manager that the result was set.
INT_PTR SkipMergePage(HWND page) {
  SetWindowLongPtrA(page, DWLP_MSGRESULT, -1);
  return TRUE;
}

// For use on Next after the user has been told what is missing; the page stays and the caller
// returns this value at once.
INT_PTR RefuseMergePage(HWND page) {
  RefusePageChange(page);
  return TRUE;
}

// Null for every message but WM_NOTIFY, so lParam is never read as a notification header when it
// is something else.
NMHDR* PageNotification(UINT message, LPARAM lParam) {
  return message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam) : nullptr;
}

// Pages call this first and stop when it returns true. Other owner-drawn controls give false and
// are left to the page.
bool PaintMergePicture(UINT message, LPARAM lParam) {
  if (message != WM_DRAWITEM) return false;
  const auto& item = *reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
  if (item.CtlID != IDC_MM_PICTURE) return false;
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  if (HBITMAP picture = LoadDibResource(dc, "DIBITMAP", "mail_marge.bmp")) {
    StretchBitmap(dc, picture, r);
    DeleteObject(picture);
  }
  // The edge is drawn even when the picture could not be loaded: up the left side, then along the
  // top.
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, r.left, r.bottom - 1, nullptr);
  LineTo(dc, r.left, r.top);
  LineTo(dc, r.right, r.top);
  // The pen has to leave the device context before it is deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
  return true;
}

// Settings and recipients are shared objects that the pages fill, so this function resets them,
// runs the sheet, builds the run and clears them again. Returns 0 when cancelled, failed or
// refused.
int RunMailMergeWizard(HWND parent) {
  if (IsMailMergeSending()) {
    ShowMergeText(parent, IDS_MM_SENDING_BUSY);
    return 0;
  }
  AddressRecord selected{};
  // The copy outlives the wizard, so the one from the last opening must go before the new
  // selection is asked for.
  g_current.reset();
  if (GetSelectedAddress(&selected) == 1) g_current = selected;
  // Reset comes first so that nothing from an earlier wizard remains under the loaded values.
  ResetMailMergeSettings(&Settings());
  LoadMailMergeSettings(&Settings(), GetUserSettingsFile(), GetUsersIniPath());
  ResetMailMergePages();

  HINSTANCE instance = GetModuleHandleA(nullptr);
  INT_PTR result =
      RunWizardSheet(parent, instance, LoadTextString(IDS_MM_CAPTION).c_str(),
                     {{IDD_MM_RECORDS, WizardPageProc<RecordsPage>},
                      {IDD_MM_LOOKUP, WizardPageProc<LookupPage>},
                      {IDD_MM_SENDER, WizardPageProc<SenderPage>},
                      {IDD_MM_SEND_BY, WizardPageProc<SendByPage>},
                      {IDD_MM_SERVER, WizardPageProc<ServerPage>},
                      {IDD_MM_WORD_TEMPLATE, WizardPageProc<MailMergeWordTemplatePage>},
                      {IDD_MM_MESSAGE, WizardPageProc<MailMergeMessagePage>},
                      {IDD_MM_SUMMARY, WizardPageProc<MailMergeSummaryPage>}});
  // A finished sheet without recipients starts nothing, though its positive result is still
  // returned.
  if (result > 0 && MailMergeRecipients()) {
    if (HWND frame = GetAncestor(parent, GA_ROOT))
      RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    // The run is built while the recipients and the message still exist, then the settings are
    // saved, then sending starts. A cancelled wizard reaches none of this, so its settings are not
    // saved.
    BuildMailMergeRun(*MailMergeRecipients(), Settings(), MailMergeCurrentRecord());
    SaveMailMergeSettings(Settings(), GetUserSettingsFile(), GetUsersIniPath());
    StartMailMergeSending(TheMailMergeRun());
  }
  FreeRun();
  return result > 0 ? static_cast<int>(result) : 0;
}
