/*
 * Draws the detail form of one expense, either on the cards pane or into a rectangle chosen by the
 * caller. DrawExpenseDetails picks colours and font, sets up clipping and then works down the form
 * through a DetailForm, which remembers the current row. DrawTypeRows adds the middle rows, whose
 * number and labels depend on the expense type. The font has to be selected before the DetailForm
 * is made, because its row height and text widths are measured with it.
 */
#include "sections/ui/expense_details.h"

#include <string>

#include "sections/expense_cards.h"
#include "sections/expense_lists.h"
#include "sections/ui/expense_cards_pane.h"
#include "sections/ui/expense_texts.h"
#include "sections/ui/expenses_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/fonts.h"
#include "store/engine/fixed_text.h"
#include "store/sections/expense_store.h"

namespace {

// Colours of the labels, values and lines, and the space in pixels left between two rows.
struct FormStyle {
  COLORREF label, value, rule;
  int gap;
};

// A cursor over the form: the drawing methods use the current row and just NextRow() moves it,
// downwards. The device context is borrowed and must outlive the object.
class DetailForm {
 public:
  DetailForm(HDC dc, const RECT& form, const FormStyle& style, int lineHeight)
      : dc_(dc), form_(form), style_(style), h_(lineHeight), y_(form.top) {}

  int LineHeight() const { return h_; }
  int Y() const { return y_; }
  void NextRow() { y_ += h_ + style_.gap; }

  // Label at x, its value 3 pixels further; returns the value's left edge.
  int Text(int x, const std::string& text, COLORREF colour) const {
    SetTextColor(dc_, colour);
    RECT r{x, y_, form_.right, y_ + h_};
    DrawTextA(dc_, text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    // The full text is measured even if drawing cuts it off, so the returned edge can lie beyond
    // the form's right side.
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return x + size.cx;
  }
  // A label at x 10 that is 60 pixels wide puts the value at 73. That position is returned because
  // the rule starts under the value, not under the label.
  int Field(int x, int labelId, std::string_view value) const {
    int valueX = Text(x, ExpenseText(labelId), style_.label) + 3;
    Text(valueX, std::string(value), style_.value);
    return valueX;
  }
  void Rule(int from, int to, int y) const {
    HPEN pen = CreatePen(PS_SOLID, 1, style_.rule);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, from, y, nullptr);
    LineTo(dc_, to, y);
    SelectObject(dc_, old);
    DeleteObject(pen);
  }
  // One pixel below the row's text box, which falls inside the gap of 4 or 5 pixels before the
  // next row.
  void Underline(int from, int to) const { Rule(from, to, y_ + h_ + 1); }

  // One field with its rule to the right edge (half: midway; short: to x + (right - x)/2.8).
  enum RuleEnd { kFull, kHalf, kShort };
  // With the value at x 100 and the form's right edge at 400, the rule ends at 400, 250 or 207 for
  // full, half and short.
  void Single(int labelId, std::string_view value, RuleEnd end = kFull) {
    int x = Field(form_.left, labelId, value);
    int to = end == kFull   ? form_.right
             : end == kHalf ? x + (form_.right - x) / 2
                            : x + static_cast<int>((form_.right - x) / 2.8);
    Underline(x, to);
    NextRow();
  }
  // Two fields share a row. With the first value at x 60 and the right edge at 400, its rule ends
  // at 181 and the second label starts at 190, since dividing by 2.6 reaches further than dividing
  // by 2.8.
  void Pair(int firstLabel, std::string_view first, int secondLabel, std::string_view second) {
    int x = Field(form_.left, firstLabel, first);
    Underline(x, x + static_cast<int>((form_.right - x) / 2.8));
    int x2 = Field(x + static_cast<int>((form_.right - x) / 2.6), secondLabel, second);
    Underline(x2, form_.right);
    NextRow();
  }

  const RECT& Form() const { return form_; }
  const FormStyle& Style() const { return style_; }

 private:
  HDC dc_;
  RECT form_;
  FormStyle style_;
  int h_;
  int y_;
};

// Types that use the same fields share a layout of one to three rows. A type index outside 1 to 13
// adds no row, and the account row simply moves up.
void DrawTypeRows(DetailForm& f, const ExpenseRecord& r) {
  auto e1 = FixedTextView(r.extra1), e2 = FixedTextView(r.extra2), e3 = FixedTextView(r.extra3),
       e4 = FixedTextView(r.extra4), rate = FixedTextView(r.rate);
  const ExpenseTypeFields& fields = GetExpenseTypeFields(r.typeIndex);
  switch (r.typeIndex) {
    case 1:
      f.Single(fields.extra1Label, e1);
      f.Pair(fields.extra3Label, e3, fields.extra4Label, e4);
      return;
    case 2:
    case 5:
      f.Single(fields.extra1Label, e1);
      f.Pair(fields.extra2Label, e2, fields.extra3Label, e3);
      f.Single(fields.extra4Label, e4, DetailForm::kHalf);
      return;
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 12:
      f.Pair(fields.extra3Label, e3, fields.extra4Label, e4);
      return;
    case 8:
      f.Single(fields.extra1Label, e1);
      f.Pair(fields.extra2Label, e2, fields.rateLabel, rate);
      return;
    case 9:
      f.Single(fields.extra1Label, e1);
      f.Pair(fields.extra3Label, e3, fields.extra4Label, e4);
      return;
    case 10:
      f.Single(fields.extra4Label, e4, DetailForm::kHalf);
      return;
    case 13:
      f.Single(fields.extra1Label, e1);
      f.Single(fields.extra4Label, e4, DetailForm::kShort);
      return;
  }
}

}  // namespace

// A null target means the pane's own form, in the chosen scheme's colours and bold; a given target
// uses fixed colours and the small font, and the pane is not consulted.
void DrawExpenseDetails(HWND pane, HDC dc, const ExpenseRecord& record, const RECT* target,
                        bool blank) {
  RECT form;
  FormStyle style;
  HFONT font;
  if (target) {
    form = *target;
    style = {RGB(0, 0, 255), RGB(0, 0, 0), GetSysColor(COLOR_BTNFACE), 4};
    font = CreateSmallFont(FW_NORMAL, FALSE);
  } else {
    form = GetExpensePaneDetailRect(pane);
    const ExpenseScheme scheme = GetExpensePaneScheme();
    style = {scheme.colour[3], scheme.colour[4], scheme.colour[3], 5};
    font = CreateSansSerifFont(FW_BOLD, -11, 0, FALSE);
  }
  HGDIOBJ oldFont = SelectObject(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  HRGN clip = CreateRectRgnIndirect(&form);
  // Long values and rules are cut off at the form's edge. The context keeps its own copy of the
  // region, so this one can be deleted later.
  SelectClipRgn(dc, clip);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  DetailForm f(dc, form, style, metrics.tmHeight);

  // Type and amount, the rule under them.
  std::string amount =
      std::string(FixedTextView(record.currency)) + std::string(FixedTextView(record.amount));
  if (blank && !target) {
    f.Text(form.left, ExpenseText(IDS_EXPENSE_TYPE_LABEL), style.label);
  } else {
    f.Text(form.left, std::string(FixedTextView(record.typeName)), style.value);
    // The amount shares the first row with the type name and is aligned to the right edge.
    RECT right{form.left, form.top, form.right, form.top + f.LineHeight()};
    SetTextColor(dc, style.value);
    DrawTextA(dc, amount.c_str(), -1, &right, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
  }
  f.Rule(form.left, form.right, form.top + f.LineHeight() + 2);
  f.NextRow();

  // Date and city.
  char date[40] = "";
  if (!blank) FormatShortDate(date, sizeof date, record.day, record.month, record.year);
  int x = f.Field(form.left, IDS_EXPENSE_DATE_LABEL, date);
  // This rule sits one pixel higher than Underline() would put it. With the date at x 50 and the
  // right edge at 400 it ends at 159, and the city label starts at 170.
  f.Rule(x, x + static_cast<int>((form.right - x) / 3.2), f.Y() + f.LineHeight());
  int cityX = f.Field(x + static_cast<int>((form.right - x) / 2.9), IDS_EXPENSE_CITY_LABEL,
                      FixedTextView(record.city));
  f.Underline(cityX, form.right);
  f.NextRow();

  if (!blank) DrawTypeRows(f, record);
  f.Single(IDS_EXPENSE_ACCOUNT_LABEL, FixedTextView(record.account), DetailForm::kShort);
  f.Single(IDS_EXPENSE_REMARK_LABEL, FixedTextView(record.remark));

  // Removes clipping altogether; a clip region the caller had selected earlier is not brought
  // back.
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
  DeleteGdiObject(font);
}
