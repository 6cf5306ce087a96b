// The drawn tree of the note folders in the notes window's folder pane: the folders stacked from
// the pane's bottom up, alternately anchored at its right and left edge, each one a slanted
// quadrilateral two rows high that overlaps the one below it. Geometry only; the window paints it.
#pragma once

struct FolderPoint {
  int x, y;
};
struct FolderRect {
  int left, top, right, bottom;
};

// One folder of the tree, the k-th drawn from the bottom.
struct FolderShape {
  FolderPoint corners[4];
  FolderRect nameRect;  // the name, one line, vertically centred
  bool anchoredLeft;    // odd k: name left-aligned, else right-aligned
};

// The pane's stand and trunk.
struct FolderTreeFrame {
  FolderPoint stand[3];
  FolderPoint trunkTop, trunkBottom;  // trunk at x and x + 1
};

// Row height of the pane (its height / 12) and its base line (bottom - 10).
int FolderRowHeight(const FolderRect& pane);
int FolderBaseLine(const FolderRect& pane);
// The shape of the k-th folder in use (k from 0 at the bottom).
FolderShape FolderShapeAt(const FolderRect& pane, int k);
// Stand and trunk for count folders in use.
FolderTreeFrame FolderTreeFrameOf(const FolderRect& pane, int count);
// The position (0..count-1) of the folder whose hit rectangle holds the point; where two
// overlap the upper one wins; -1 for none.
int HitFolderAt(const FolderRect& pane, int count, int x, int y);
