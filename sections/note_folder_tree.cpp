/*
 * Turns the pane rectangle into pixel positions for the stacked folders, the stand and the trunk,
 * and maps a point back to a folder. Row height and base line are worked out again from the pane
 * at each call, so drawing and hit test agree without shared state.
 */
#include "sections/note_folder_tree.h"

int FolderRowHeight(const FolderRect& pane) {
  return (pane.bottom - pane.top) / 12;
}

int FolderBaseLine(const FolderRect& pane) {
  return pane.bottom - 10;
}

FolderShape FolderShapeAt(const FolderRect& pane, int k) {
  const int left = pane.left, right = pane.right, width = right - left;
  const int h = FolderRowHeight(pane);
  // Each folder starts one row above the one below it but is two rows high, hence the overlap. In
  // a pane from 0 to 240, h is 20 and folder 1 runs from e = 170 to f = 210.
  const int f = FolderBaseLine(pane) - k * h;
  const int e = f - 2 * h;
  FolderShape shape{};
  shape.anchoredLeft = k % 2 == 1;
  if (shape.anchoredLeft) {
    shape.corners[0] = {left, f};
    shape.corners[1] = {left + width / 9, e + 10};
    shape.corners[2] = {right - width / 4, e};
    shape.corners[3] = {right - width / 7, f - 6};
  } else {
    shape.corners[0] = {right, f};
    shape.corners[1] = {right - width / 9, e};
    shape.corners[2] = {left + width / 4, e};
    shape.corners[3] = {left + width / 7, f - 6};
  }
  shape.nameRect = {left + width / 9, f - h, right - width / 9, f};
  if (shape.anchoredLeft) {
    shape.nameRect.left -= 3;
  } else {
    shape.nameRect.right += 3;
  }
  return shape;
}

FolderTreeFrame FolderTreeFrameOf(const FolderRect& pane, int count) {
  const int left = pane.left, right = pane.right, width = right - left;
  const int base = FolderBaseLine(pane);
  const int third = static_cast<int>(width / 3.5);  // truncated, as drawn since the first version
  FolderTreeFrame frame{};
  frame.stand[0] = {left + third, base - 7};
  frame.stand[1] = {right - third, base - 7};
  frame.stand[2] = {left + width / 2, base + 5};
  // An empty tree counts as one folder here, so the trunk still ends one row above the base line.
  const int lastBase = base - (count > 0 ? count - 1 : 0) * FolderRowHeight(pane);
  frame.trunkBottom = {left + width / 2, lastBase - FolderRowHeight(pane)};
  frame.trunkTop = {left + width / 2, 5};
  return frame;
}

int HitFolderAt(const FolderRect& pane, int count, int x, int y) {
  const int h = FolderRowHeight(pane);
  const int base = FolderBaseLine(pane);
  // The search must run downwards: the upper row of folder p is also the lower row of folder p +
  // 1.
  for (int p = count - 1; p >= 0; --p) {
    const int bottom = base - p * h;
    const int top = bottom - 2 * h;
    if (x >= pane.left && x < pane.right && y >= top && y < bottom) return p;
  }
  return -1;
}
