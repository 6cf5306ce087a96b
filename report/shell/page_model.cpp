/*
 * Passes drawing and measuring down from page to group to field. A group is measured by measuring
 * its fields and joining their placed boxes; its drawing reads none of those boxes. AddField and
 * AddGroup turn null away, and the loops rely on that when they use the entries unchecked.
 */
#include "report/shell/page_model.h"

#include <algorithm>

void CPageGroup::AddField(std::unique_ptr<CPageField> field) {
  if (field) Fields.push_back(std::move(field));
}

void CPageGroup::AddFrame(PageRect rect, int penStyle, int width, ColorRef color) {
  AddField(MakeLineField(rect.left, rect.top, rect.left, rect.bottom, penStyle, width, color));
  AddField(MakeLineField(rect.left, rect.bottom, rect.right, rect.bottom, penStyle, width, color));
  AddField(MakeLineField(rect.right, rect.bottom, rect.right, rect.top, penStyle, width, color));
  AddField(MakeLineField(rect.right, rect.top, rect.left, rect.top, penStyle, width, color));
}

void CPageGroup::Draw(PageCanvas& canvas) {
  // A flag left from the last draw would drop a fill whose KeepOrder was set since.
  for (auto& field : Fields) field->Drawn = 0;
  for (auto& field : Fields) {
    // Going first puts these fills beneath the group's texts and lines, wherever they stand in the
    // list.
    if (field->IsFill() && !field->KeepOrder) {
      field->Draw(canvas);
      field->Drawn = 1;
    }
  }
  for (auto& field : Fields) {
    if (!field->Drawn) field->Draw(canvas);
  }
}

void CPageGroup::CalcBounds(PageCanvas& canvas) {
  if (Fields.empty()) return;
  for (auto& field : Fields) field->CalcBounds(canvas);
  // Starts from a real field, since a zero rectangle would pull the union to the page origin.
  Bounds = Fields.front()->Placed;
  for (auto& field : Fields) {
    const PageRect& placed = field->Placed;
    Bounds = {std::min(Bounds.left, placed.left), std::min(Bounds.top, placed.top),
              std::max(Bounds.right, placed.right), std::max(Bounds.bottom, placed.bottom)};
  }
}

void CPage::AddGroup(std::unique_ptr<CPageGroup> group) {
  if (group) Groups.push_back(std::move(group));
}

void CPage::Draw(PageCanvas& canvas, int left, int top, int right, int bottom) {
  if (!canvas.IsPrinting()) {
    canvas.FillRect({left, top, right, bottom}, kWhite, 0, 0);
    canvas.DrawLine(left, top, right, top, 1, kBlack);
    canvas.DrawLine(right, top, right, bottom, 1, kBlack);
    canvas.DrawLine(right, bottom, left, bottom, 1, kBlack);
    canvas.DrawLine(left, bottom, left, top, 1, kBlack);
  }
  for (auto& group : Groups) group->Draw(canvas);
}

void CPage::CalcBounds(PageCanvas& canvas) {
  for (auto& group : Groups) group->CalcBounds(canvas);
}
