/*
 * Runs the modal form that creates or changes one expense. EditExpense copies the caller's record,
 * points g_dialog at the copy and starts the dialog; WM_INITDIALOG fills the controls, commands
 * keep amount, total line and date up to date, and OK reads the controls back into the copy, which
 * then replaces the caller's record. Type index and date live in g_dialog rather than being parsed
 * from control text. This state is one file-wide object, so two of these dialogs must not be open
 * at once.
 */
#include "sections/ui/expense_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "sections/expense_amount.h"
#include "sections/expense_cards.h"
#include "sections/ui/expense_list_dialogs.h"
#include "sections/ui/expense_texts.h"
#include "sections/ui/expenses_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/fonts.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"
#include "store/sections/expense_store.h"

namespace {

constexpr int kSwatchHeight = 15;

// State of the running dialog. The record pointer refers to a local of EditExpense, so it is valid
// just while that call is on the stack.
struct ExpenseDialogState {
  ExpenseRecord* record = nullptr;
  bool editing = false;
  int typeIndex = 0;
  int year = 0, month = 0, day = 0;
  HFONT totalFont = nullptr;
};
ExpenseDialogState g_dialog;

// The message differs because edit controls and combo boxes set their text limit through different
// messages.
struct FieldLimit {
  int id, limit;
  UINT message;  // of an edit or a combo box
};
// These limits bind what the user types, not text set by the program. The amount's 11 characters
// plus a terminator match the 12-byte buffer of ReadExpenseDialog.
constexpr FieldLimit kLimits[] = {
    {IDC_EXPENSE_ACCOUNT, 29, CB_LIMITTEXT}, {IDC_EXPENSE_AMOUNT, 11, EM_LIMITTEXT},
    {IDC_EXPENSE_CITY, 29, CB_LIMITTEXT},    {IDC_EXPENSE_REMARK, 69, EM_LIMITTEXT},
    {IDC_EXPENSE_EXTRA1, 29, EM_LIMITTEXT},  {IDC_EXPENSE_EXTRA2, 29, EM_LIMITTEXT},
    {IDC_EXPENSE_EXTRA3, 29, CB_LIMITTEXT},  {IDC_EXPENSE_EXTRA4, 29, CB_LIMITTEXT},
    {IDC_EXPENSE_RATE, 9, EM_LIMITTEXT},
};

void SetText(HWND dialog, int id, const std::string& text) {
  SetDlgItemTextA(dialog, id, text.c_str());
}

void ShowDate(HWND dialog) {
  char date[40];
  FormatShortDate(date, sizeof date, g_dialog.day, g_dialog.month, g_dialog.year);
  SetText(dialog, IDC_EXPENSE_DATE, date);
}

std::string Currency(HWND dialog) {
  return ControlText(dialog, IDC_EXPENSE_CURRENCY, 5);
}

// Passes the typed amount through NormalizeExpenseAmount with the current currency, then shows the
// same result in the field and in the total line, so the two agree.
void NormalizeAmount(HWND dialog) {
  std::string amount =
      NormalizeExpenseAmount(Currency(dialog), ControlText(dialog, IDC_EXPENSE_AMOUNT, 64));
  SetText(dialog, IDC_EXPENSE_AMOUNT, amount);
  char total[80];
  // The resource string is the format itself and gets one string argument, so it must hold a
  // single %s; a longer result is cut at 79 characters.
  std::snprintf(total, sizeof total, ExpenseText(IDS_EXPENSE_TOTAL_LINE).c_str(), amount.c_str());
  SetText(dialog, IDC_EXPENSE_TOTAL, total);
}

// For a mileage expense the amount is computed from the miles in the second extra field and the
// rate, replacing whatever stood there. For other types the amount is just normalised again.
void ComputeMileage(HWND dialog) {
  if (g_dialog.typeIndex == kExpenseTypeMileage) {
    std::string miles = ControlText(dialog, IDC_EXPENSE_EXTRA2, 64);
    std::string rate = ControlText(dialog, IDC_EXPENSE_RATE, 64);
    SetText(dialog, IDC_EXPENSE_AMOUNT,
            ComputeMileageAmount(Currency(dialog), miles.c_str(), rate.c_str()));
  }
  NormalizeAmount(dialog);
}

// Place counts from 0, so place 2 is the control IDC_EXPENSE_LABEL1 + 2 and the five label ids
// must be consecutive. A text id of 0 means the type lacks this field: the label is emptied and
// the control disabled.
void SetLabel(HWND dialog, int place, int textId, int controlId) {
  SetText(dialog, IDC_EXPENSE_LABEL1 + place, textId ? ExpenseText(textId) : "");
  EnableWindow(GetDlgItem(dialog, controlId), textId != 0);
}

void FillColours(HWND dialog) {
  HWND colours = GetDlgItem(dialog, IDC_EXPENSE_COLOUR);
  SendMessageA(colours, CB_RESETCONTENT, 0, 0);
  // The plain number in place of a string pointer requires an owner-drawn combo box without
  // CBS_HASSTRINGS. DrawSwatch paints by item place, which equals the colour number.
  for (int i = 0; i < kExpenseColourCount; ++i) SendMessageA(colours, CB_ADDSTRING, 0, i);
  SendMessageA(colours, CB_SETCURSEL, 0, 0);
}

// Labels, enabled fields and lists of the chosen type; the remark, account, city, colour and
// type fields start empty.
void SetupExpenseTypeFields(HWND dialog) {
  // Clears by id range, so the numbering of the resource ids decides which controls are emptied. A
  // new id between these two would be emptied as well.
  for (int id = IDC_EXPENSE_REMARK; id <= IDC_EXPENSE_RATE; ++id) SetText(dialog, id, "");
  ExpensePickList lists;
  ReadPickLists(&lists);
  FillComboBox(GetDlgItem(dialog, IDC_EXPENSE_ACCOUNT), PickListEntries(lists, kPickAccount));
  FillComboBox(GetDlgItem(dialog, IDC_EXPENSE_CITY), PickListEntries(lists, kPickCity));
  FillColours(dialog);
  const ExpenseTypeFields& fields = GetExpenseTypeFields(g_dialog.typeIndex);
  SetLabel(dialog, 0, fields.extra1Label, IDC_EXPENSE_EXTRA1);
  SetLabel(dialog, 1, fields.extra2Label, IDC_EXPENSE_EXTRA2);
  SetLabel(dialog, 2, fields.extra3Label, IDC_EXPENSE_EXTRA3);
  SetLabel(dialog, 3, fields.extra4Label, IDC_EXPENSE_EXTRA4);
  SetLabel(dialog, 4, fields.rateLabel, IDC_EXPENSE_RATE);
  // A list number below 0 marks a field without a pick list; its combo box is filled from this
  // empty list, so entries of the previous type do not stay.
  std::vector<std::string> none;
  FillComboBox(GetDlgItem(dialog, IDC_EXPENSE_EXTRA3),
               fields.extra3List >= 0 ? PickListEntries(lists, fields.extra3List) : none);
  FillComboBox(GetDlgItem(dialog, IDC_EXPENSE_EXTRA4),
               fields.extra4List >= 0 ? PickListEntries(lists, fields.extra4List) : none);
  EnableWindow(GetDlgItem(dialog, IDC_EXPENSE_AMOUNT), TRUE);
}

void FillExpenseDialog(HWND dialog) {
  // WM_SETFONT does not hand the font over to the control, so the dialog keeps the handle and
  // deletes it in WM_DESTROY.
  g_dialog.totalFont = CreateSansSerifFont(FW_NORMAL, -13, 0, FALSE);
  SendDlgItemMessageA(dialog, IDC_EXPENSE_TOTAL, WM_SETFONT,
                      reinterpret_cast<WPARAM>(g_dialog.totalFont), FALSE);
  for (const FieldLimit& field : kLimits) {
    SendDlgItemMessageA(dialog, field.id, field.message, field.limit, 0);
  }
  ExpenseTypeList types;
  ReadExpenseTypes(&types);
  FillComboBox(GetDlgItem(dialog, IDC_EXPENSE_TYPE), ExpenseTypeNames(types));
  ExpenseRecord& r = *g_dialog.record;
  if (g_dialog.editing) {
    // The order matters: SetupExpenseTypeFields reads typeIndex and empties the fields, so the
    // index is set before it and the record's colour and texts after it.
    g_dialog.typeIndex = r.typeIndex;
    SendDlgItemMessageA(dialog, IDC_EXPENSE_TYPE, CB_SETCURSEL, r.typeIndex, 0);
    SetupExpenseTypeFields(dialog);
    // A stored colour number without an entry in the list falls back to the first colour.
    if (SendDlgItemMessageA(dialog, IDC_EXPENSE_COLOUR, CB_SETCURSEL, r.colour, 0) == CB_ERR) {
      SendDlgItemMessageA(dialog, IDC_EXPENSE_COLOUR, CB_SETCURSEL, 0, 0);
    }
    g_dialog.year = r.year;
    g_dialog.month = r.month;
    g_dialog.day = r.day;
    const struct {
      int id;
      std::string_view text;
    } texts[] = {{IDC_EXPENSE_ACCOUNT, FixedTextView(r.account)},
                 {IDC_EXPENSE_CITY, FixedTextView(r.city)},
                 {IDC_EXPENSE_REMARK, FixedTextView(r.remark)},
                 {IDC_EXPENSE_CURRENCY, FixedTextView(r.currency)},
                 {IDC_EXPENSE_EXTRA1, FixedTextView(r.extra1)},
                 {IDC_EXPENSE_EXTRA2, FixedTextView(r.extra2)},
                 {IDC_EXPENSE_RATE, FixedTextView(r.rate)},
                 {IDC_EXPENSE_EXTRA3, FixedTextView(r.extra3)},
                 {IDC_EXPENSE_EXTRA4, FixedTextView(r.extra4)},
                 {IDC_EXPENSE_AMOUNT, FixedTextView(r.amount)}};
    for (const auto& t : texts) SetText(dialog, t.id, std::string(t.text));
  } else {
    g_dialog.typeIndex = 0;
    SendDlgItemMessageA(dialog, IDC_EXPENSE_TYPE, CB_SETCURSEL, 0, 0);
    SetupExpenseTypeFields(dialog);
    GetToday(&g_dialog.year, &g_dialog.month, &g_dialog.day);
    // With "$" as the currency the field starts as "$0.00", which NormalizeAmount below then
    // processes like a typed amount.
    SetText(dialog, IDC_EXPENSE_AMOUNT, Currency(dialog) + "0.00");
  }
  NormalizeAmount(dialog);
  ShowDate(dialog);
  SetFocus(GetDlgItem(dialog, IDC_EXPENSE_TYPE));
}

// The currency pop-up under the button: the Currency pick list.
void ChooseCurrency(HWND dialog) {
  ExpensePickList lists;
  ReadPickLists(&lists);
  std::vector<std::string> currencies = PickListEntries(lists, kPickCurrency);
  // Menu ids follow the order of the pick list, so the id less IDM_EXPENSE_CURRENCY_FIRST is the
  // index into currencies: the third entry gives 2.
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < static_cast<int>(currencies.size()); ++i) {
    AppendMenuA(menu, MF_STRING, IDM_EXPENSE_CURRENCY_FIRST + i, currencies[i].c_str());
  }
  RECT button;
  GetWindowRect(GetDlgItem(dialog, IDC_EXPENSE_CURRENCY), &button);
  // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND; 0 means the
  // menu was closed without a choice.
  int chosen = TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, button.left,
                              button.bottom, 0, dialog, nullptr);
  DestroyMenu(menu);
  SetFocus(GetDlgItem(dialog, IDC_EXPENSE_AMOUNT));
  int index = chosen - IDM_EXPENSE_CURRENCY_FIRST;
  if (chosen == 0 || index < 0 || index >= static_cast<int>(currencies.size())) return;
  // Setting the button's text does not touch the amount, so NormalizeAmount has to run afterwards
  // to apply the new currency to the field and the total line.
  SetText(dialog, IDC_EXPENSE_CURRENCY, currencies[index].substr(0, 4));
  NormalizeAmount(dialog);
}

// The record from the dialog; false (nothing written) when the amount's integer part would
// not fit its field.
bool ReadExpenseDialog(HWND dialog) {
  char amount[12];
  // The amount is converted into a local buffer before the first write to the record, so a refusal
  // cannot leave it half changed.
  if (!StoredExpenseAmount(ControlText(dialog, IDC_EXPENSE_AMOUNT, 64), amount)) return false;
  ExpenseRecord& r = *g_dialog.record;
  LRESULT type = SendDlgItemMessageA(dialog, IDC_EXPENSE_TYPE, CB_GETCURSEL, 0, 0);
  LRESULT colour = SendDlgItemMessageA(dialog, IDC_EXPENSE_COLOUR, CB_GETCURSEL, 0, 0);
  r.typeIndex = type == CB_ERR ? 0 : static_cast<int>(type);
  r.colour = colour == CB_ERR ? 0 : static_cast<int>(colour);
  r.year = g_dialog.year;
  r.month = g_dialog.month;
  r.day = g_dialog.day;
  // The type is stored twice, as index and as name, both taken from the same combo box.
  CopyFixedText(r.typeName, ControlText(dialog, IDC_EXPENSE_TYPE).c_str());
  CopyFixedText(r.account, ControlText(dialog, IDC_EXPENSE_ACCOUNT).c_str());
  CopyFixedText(r.city, ControlText(dialog, IDC_EXPENSE_CITY).c_str());
  CopyFixedText(r.remark, ControlText(dialog, IDC_EXPENSE_REMARK).c_str());
  CopyFixedText(r.currency, Currency(dialog).c_str());
  CopyFixedText(r.extra1, ControlText(dialog, IDC_EXPENSE_EXTRA1).c_str());
  CopyFixedText(r.extra2, ControlText(dialog, IDC_EXPENSE_EXTRA2).c_str());
  CopyFixedText(r.rate, ControlText(dialog, IDC_EXPENSE_RATE).c_str());
  CopyFixedText(r.extra3, ControlText(dialog, IDC_EXPENSE_EXTRA3).c_str());
  CopyFixedText(r.extra4, ControlText(dialog, IDC_EXPENSE_EXTRA4).c_str());
  // Copies as many bytes as the record's field has, so that field must not be larger than the
  // 12-byte local buffer.
  std::memcpy(r.amount, amount, sizeof r.amount);
  return true;
}

void DrawSwatch(const DRAWITEMSTRUCT& item) {
  // Windows sends item -1 when the combo box has nothing to draw, and that is no colour number.
  if (item.itemID == static_cast<UINT>(-1)) return;
  RECT r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_WINDOW));
  // The margin of 2 pixels shows the window colour around the patch: an item 15 pixels high leaves
  // a patch of 11.
  InflateRect(&r, -2, -2);
  HBRUSH brush = CreateSolidBrush(GetExpenseCardColours(static_cast<int>(item.itemID)).light);
  FillRect(item.hDC, &r, brush);
  DeleteObject(brush);
  if (item.itemState & ODS_SELECTED)
    FrameRect(item.hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void OnCommand(HWND dialog, int id, int notification) {
  switch (id) {
    case IDC_EXPENSE_TYPE:
      if (notification == CBN_SELCHANGE) {
        LRESULT type = SendDlgItemMessageA(dialog, IDC_EXPENSE_TYPE, CB_GETCURSEL, 0, 0);
        g_dialog.typeIndex = type == CB_ERR ? 0 : static_cast<int>(type);
        SetupExpenseTypeFields(dialog);
      }
      return;
    case IDC_EXPENSE_AMOUNT:
      // Done when the field loses focus, not on each change, so the text is not rewritten under
      // the user's typing.
      if (notification == EN_KILLFOCUS) NormalizeAmount(dialog);
      return;
    case IDC_EXPENSE_EXTRA2:
    case IDC_EXPENSE_RATE:
      if (notification == EN_KILLFOCUS) ComputeMileage(dialog);
      return;
    case IDC_EXPENSE_CURRENCY:
      ChooseCurrency(dialog);
      return;
    case IDC_EXPENSE_DATE_BUTTON: {
      // PickDate works on copies, so the date in g_dialog changes only on result 1.
      int year = g_dialog.year, month = g_dialog.month, day = g_dialog.day;
      if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) == 1) {
        g_dialog.year = year;
        g_dialog.month = month;
        g_dialog.day = day;
        ShowDate(dialog);
      }
      SetFocus(dialog);
      return;
    }
    case IDC_EXPENSE_PICK_LIST:
      // The lists are read again only after OK, since Cancel in "Pick List" saves nothing.
      if (EditPickLists(dialog) == IDOK) SetupExpenseTypeFields(dialog);
      return;
    case IDOK:
      if (!ReadExpenseDialog(dialog)) {
        MessageBeep(0);
        SetFocus(GetDlgItem(dialog, IDC_EXPENSE_AMOUNT));
        return;
      }
      EndDialog(dialog, IDOK);
      return;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return;
  }
}

INT_PTR CALLBACK ExpenseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      FillExpenseDialog(dialog);
      // FALSE keeps the focus that FillExpenseDialog put on the type box; with TRUE Windows would
      // set it to the default control.
      return FALSE;
    case WM_MEASUREITEM:
      // A constant, because a fixed-height owner-drawn control asks for its height before
      // WM_INITDIALOG has run.
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kSwatchHeight;
      return TRUE;
    case WM_DRAWITEM:
      DrawSwatch(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      DeleteGdiObject(g_dialog.totalFont);
      g_dialog.totalFont = nullptr;
      break;
  }
  return FALSE;
}

}  // namespace

bool EditExpense(HWND parent, ExpenseRecord* record, bool editing) {
  ExpenseRecord working = *record;
  // Resets the whole state, so no type, date or font handle of an earlier run is carried over.
  g_dialog = {};
  g_dialog.record = &working;
  g_dialog.editing = editing;
  // A dialog that could not be created returns 0 or -1 and so counts as cancelled.
  if (DialogBoxParamA(Shell().instance, MAKEINTRESOURCEA(IDD_EXPENSE), parent, ExpenseDialogProc,
                      0) != IDOK) {
    return false;
  }
  *record = working;
  return true;
}

int EditNewExpense(HWND owner) {
  ExpenseStore* store = TheExpenseStore();
  ExpenseRecord record{};
  // Without a store the dialog is not opened at all. A result other than 1 from AddExpense beeps
  // and is reported as 0, the same answer as Cancel.
  if (!store || !EditExpense(owner, &record, false)) return 0;
  if (store->AddExpense(record) == 1) return 1;
  MessageBeep(0);
  return 0;
}
