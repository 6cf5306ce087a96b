// The page model the layouts build and the view draws: a page is an ordered list of groups, a
// group an ordered list of fields, each field one primitive (a text, a filled rectangle, a
// line, a filled circle or ellipse, or a picture: picture_field.h) placed in page units.
// Pages own their groups and groups their fields; a field made by a factory belongs to its
// caller until it is added to a group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/shell/page_canvas.h"
#include "report/shell/page_units.h"

class CPageField {
 public:
  CPageField() = default;
  CPageField(const CPageField&) = delete;
  CPageField& operator=(const CPageField&) = delete;
  virtual ~CPageField() = default;

  virtual void Draw(PageCanvas& canvas) = 0;
  virtual void CalcBounds(PageCanvas& canvas) = 0;
  // Rectangles and circles: drawn in their group's first pass unless KeepOrder is set.
  virtual bool IsFill() const { return false; }

  int KeepOrder = 0;
  PageRect Requested{0, 0, 1, 1};  // where the field was asked to go; drawing uses it
  PageRect Placed{0, 0, 1, 1};     // where it lies after measuring
  ColorRef Color = Rgb(0, 0, 0);
  int Drawn = 0;  // scratch flag of CPageGroup::Draw
};

class CPageFieldTxt : public CPageField {
 public:
  // Draws without ampersand prefixes: every page text is printed as it is written.
  void Draw(PageCanvas& canvas) override;
  void CalcBounds(PageCanvas& canvas) override;
  void SetText(const char* text) { Text = text ? text : ""; }
  void SetFont(const char* face, int height, int weight, int italic, int underline);
  void SetFormat(unsigned flags) { Format = flags; }

  unsigned Format = 0;
  std::string Text;
  PageFont Font;
};

struct PageBrush {
  int style = 0;                  // 0 solid
  ColorRef color = Rgb(0, 0, 0);  // taken from the field's colour at each draw
  int hatch = 0;
};

class CPageFieldRect : public CPageField {
 public:
  void Draw(PageCanvas& canvas) override;
  void CalcBounds(PageCanvas&) override {}
  bool IsFill() const override { return true; }

  PageBrush Brush;
};

class CPageFieldLine : public CPageField {
 public:
  void Draw(PageCanvas& canvas) override;
  void CalcBounds(PageCanvas& canvas) override;
  // Stores everything, then both rectangles become the box of the two end points.
  void Set(int x1, int y1, int x2, int y2, int penStyle, int width, ColorRef color);

  int PenStyle = 0;  // stored; lines are always drawn solid
  int Width = 0;
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
};

class CPageFieldCircle : public CPageField {
 public:
  void Draw(PageCanvas& canvas) override;
  void CalcBounds(PageCanvas&) override {}
  bool IsFill() const override { return true; }
  // Both rectangles become the square around (x, y) of the radius's absolute value.
  void SetCircle(int x, int y, int radius, ColorRef color);

  PageBrush Brush;
};

class CPageGroup {
 public:
  CPageGroup() = default;
  CPageGroup(const CPageGroup&) = delete;
  CPageGroup& operator=(const CPageGroup&) = delete;
  virtual ~CPageGroup() = default;

  // A null field is ignored.
  void AddField(std::unique_ptr<CPageField> field);
  // Four lines along the edges: down the left, along the bottom, up the right, back along the
  // top.
  void AddFrame(PageRect rect, int penStyle, int width, ColorRef color);
  // The plain fills first, in list order; then everything else in list order.
  virtual void Draw(PageCanvas& canvas);
  // Every field measured; Bounds becomes the union of their placed rectangles.
  virtual void CalcBounds(PageCanvas& canvas);

  std::vector<std::unique_ptr<CPageField>> Fields;
  PageRect Bounds{0, 0, 0, 0};
};

class CPage {
 public:
  CPage() = default;
  CPage(const CPage&) = delete;
  CPage& operator=(const CPage&) = delete;
  virtual ~CPage() = default;

  // A null group is ignored.
  void AddGroup(std::unique_ptr<CPageGroup> group);
  void RemoveAllGroups() { Groups.clear(); }
  // On a canvas that is not printing, first a white page with a black outline one unit wide;
  // then every group in list order.
  virtual void Draw(PageCanvas& canvas, int left, int top, int right, int bottom);
  virtual void CalcBounds(PageCanvas& canvas);

  std::vector<std::unique_ptr<CPageGroup>> Groups;
};

std::unique_ptr<CPageFieldTxt> MakeTextField(const char* text, int left, int top, int right,
                                             int bottom, ColorRef color, const char* face,
                                             int height, int weight, int italic, int underline);
std::unique_ptr<CPageFieldTxt> MakeTextFieldPt(const char* text, PagePoint topLeft,
                                               PagePoint bottomRight, ColorRef color,
                                               const char* face, int height, int weight, int italic,
                                               int underline);
std::unique_ptr<CPageFieldRect> MakeRectField(int left, int top, int right, int bottom,
                                              ColorRef color, int brushStyle, int hatch);
std::unique_ptr<CPageFieldRect> MakeRectFieldPt(PagePoint topLeft, PagePoint bottomRight,
                                                ColorRef color, int brushStyle, int hatch);
std::unique_ptr<CPageFieldLine> MakeLineField(int x1, int y1, int x2, int y2, int penStyle,
                                              int width, ColorRef color);
std::unique_ptr<CPageFieldCircle> MakeCircleField(int x, int y, int radius, ColorRef color);
