/*
 * Draws the page's primitives with GDI on a context that the caller owns and has mapped to page
 * units. Clipped text is first fitted by FitTextToRect, measured through the same context and
 * font, and then placed by DrawTextWithRoom under a clip region. Pictures come from the program's
 * resources or from a file, behind one CanvasPicture interface. Each draw restores the context's
 * objects, colours and modes afterwards, so the draws do not depend on one another's order.
 */
#include "report/shell/ui/gdi_canvas.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "report/shell/text_fit.h"
#include "report/shell/ui/picture_loader.h"
#include "shell/common/dib_file.h"

namespace {

constexpr char kPictureResourceType[] = "PBMP";

RECT ToRect(const PageRect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

LOGFONTA ToLogFont(const PageFont& font) {
  LOGFONTA logFont = {};
  logFont.lfHeight = font.height;
  logFont.lfWidth = font.width;
  logFont.lfEscapement = font.escapement;
  logFont.lfOrientation = font.orientation;
  logFont.lfWeight = font.weight;
  logFont.lfItalic = font.italic;
  logFont.lfUnderline = font.underline;
  logFont.lfStrikeOut = font.strikeOut;
  logFont.lfCharSet = font.charSet;
  logFont.lfOutPrecision = font.outPrecision;
  logFont.lfClipPrecision = font.clipPrecision;
  logFont.lfQuality = font.quality;
  logFont.lfPitchAndFamily = font.pitchAndFamily;
  static_assert(sizeof logFont.lfFaceName == kFaceNameSize);
  // The last byte is left out of the copy and stays zero from the initialisation, so a name that
  // fills the field is still terminated.
  std::memcpy(logFont.lfFaceName, font.faceName, kFaceNameSize - 1);
  return logFont;
}

// A font selected for one draw and deleted afterwards.
class SelectedFont {
 public:
  SelectedFont(HDC dc, const PageFont& font) : dc_(dc) {
    LOGFONTA logFont = ToLogFont(font);
    font_ = CreateFontIndirectA(&logFont);
    old_ = SelectObject(dc_, font_);
  }
  ~SelectedFont() {
    // The old font goes back first, because GDI does not delete a font properly while it is
    // selected on a context.
    SelectObject(dc_, old_);
    DeleteObject(font_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

// A picture read by CPictureLoader. It keeps the context it was opened for, since both its pixel
// size and its drawing depend on it, so it must not outlive that context.
class LoadedPicture : public CanvasPicture {
 public:
  explicit LoadedPicture(HDC dc) : dc_(dc) {}
  bool Load(const std::string& name) { return loader_.Load(name.c_str()) == 1; }
  int WidthPixels() const override { return loader_.GetWidthPixels(dc_); }
  int HeightPixels() const override { return loader_.GetHeightPixels(dc_); }
  void Render(const PageRect& rect) override { loader_.Render(dc_, ToRect(rect)); }

 private:
  HDC dc_;
  CPictureLoader loader_;
};

// A whole bitmap file among the program's resources, stretched with halftone smoothing.
class ResourcePicture : public CanvasPicture {
 public:
  // The data is not copied: it points into the program's resource memory, which stays valid as
  // long as the program is loaded.
  ResourcePicture(HDC dc, const std::uint8_t* data, const DibLayout& layout)
      : dc_(dc), data_(data), layout_(layout) {}
  int WidthPixels() const override { return layout_.info.width; }
  // A bitmap stored top row first has a negative height, so -200 means 200 rows.
  int HeightPixels() const override { return std::abs(layout_.info.height); }
  void Render(const PageRect& rect) override {
    int oldMode = SetStretchBltMode(dc_, HALFTONE);
    // GDI asks for the brush origin to be set again after switching to HALFTONE, or the halftone
    // pattern may be misaligned.
    SetBrushOrgEx(dc_, 0, 0, nullptr);
    StretchDIBits(dc_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0,
                  WidthPixels(), HeightPixels(), data_ + layout_.bitsOffset,
                  reinterpret_cast<const BITMAPINFO*>(data_ + layout_.infoOffset), DIB_RGB_COLORS,
                  SRCCOPY);
    SetStretchBltMode(dc_, oldMode);
  }

 private:
  HDC dc_;
  const std::uint8_t* data_;
  DibLayout layout_;
};

// Null when the resource is missing, cannot be loaded or is not an acceptable bitmap file;
// OpenPicture then tries the name as a file.
std::unique_ptr<CanvasPicture> FindResourcePicture(HDC dc, const std::string& name) {
  HMODULE program = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(program, name.c_str(), kPictureResourceType);
  if (!found) return nullptr;
  HGLOBAL loaded = LoadResource(program, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  DibLayout layout = {};
  if (!data || ParseDibFile(data, SizeofResource(program, found), &layout) != DibFileCheck::kOk)
    return nullptr;
  return std::make_unique<ResourcePicture>(dc, static_cast<const std::uint8_t*>(data), layout);
}

// Widths in the logical units of the context, in the font selected on it.
class DeviceTextMeasure : public TextMeasure {
 public:
  explicit DeviceTextMeasure(HDC dc) : dc_(dc) {}
  // The length is passed along because a view into a longer text has no terminator of its own.
  int Width(std::string_view text) override {
    SIZE size = {};
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  int FittingChars(std::string_view text, int width) override {
    INT fit = 0;
    SIZE size = {};
    GetTextExtentExPointA(dc_, text.data(), static_cast<int>(text.size()), width, &fit, nullptr,
                          &size);
    return fit;
  }
  int LineHeight() override {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc_, &metrics);
    // The height without external leading, which is also the line step DrawTextA uses unless
    // DT_EXTERNALLEADING is given.
    return metrics.tmHeight;
  }

 private:
  HDC dc_;
};

}  // namespace

void GdiCanvas::FillRect(const PageRect& rect, ColorRef color, int brushStyle, int hatch) {
  // The hatch counts only for a hatched brush style; a solid brush ignores it.
  LOGBRUSH description = {static_cast<UINT>(brushStyle), color, static_cast<ULONG_PTR>(hatch)};
  HBRUSH brush = CreateBrushIndirect(&description);
  RECT area = ToRect(rect);
  ::FillRect(dc_, &area, brush);
  DeleteObject(brush);
}

void GdiCanvas::FillEllipse(const PageRect& rect, ColorRef color) {
  HBRUSH brush = CreateSolidBrush(color);
  HGDIOBJ oldBrush = SelectObject(dc_, brush);
  // Without a pen the ellipse is filled but gets no outline.
  HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
  Ellipse(dc_, rect.left, rect.top, rect.right, rect.bottom);
  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(brush);
}

void GdiCanvas::DrawLine(int x1, int y1, int x2, int y2, int width, ColorRef color) {
  // A line narrower than a device pixel is drawn one pixel wide.
  POINT span[2] = {{0, 0}, {width, 0}};
  // Mapping two points and taking their distance cancels the origin and leaves the width in
  // pixels. At a quarter pixel per unit, a width of 1 rounds to 0 and a width of 8 gives 2.
  LPtoDP(dc_, span, 2);
  HPEN pen;
  if (std::abs(span[1].x - span[0].x) < 1) {
    // A pen of width 0 is one pixel wide under any mapping.
    pen = CreatePen(PS_SOLID, 0, color);
  } else {
    LOGBRUSH brush = {BS_SOLID, color, 0};
    // A geometric pen takes its width in logical units, so the line scales with the page.
    pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                       static_cast<DWORD>(width), &brush, 0, nullptr);
  }
  HGDIOBJ old = SelectObject(dc_, pen);
  MoveToEx(dc_, x1, y1, nullptr);
  LineTo(dc_, x2, y2);
  SelectObject(dc_, old);
  DeleteObject(pen);
}

void GdiCanvas::DrawText(const std::string& text, const PageRect& rect, unsigned format,
                         const PageFont& font, ColorRef color) {
  SelectedFont selected(dc_, font);
  int oldMode = SetBkMode(dc_, TRANSPARENT);
  COLORREF oldColor = SetTextColor(dc_, color);
  RECT area = ToRect(rect);
  // With DT_CALCRECT set, DrawTextA would only measure and draw nothing.
  unsigned flags = format & ~DT_CALCRECT;
  if (flags & DT_NOCLIP) {
    ::DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &area, flags);
  } else {
    // The width a line may measure. On paper it comes out wider; on screen small glyphs only
    // by a pixel or so, and an ellipsis in place of a short label would lose more than that, so
    // there only the alignment keeps the room.
    int width = area.right - area.left;
    // A rectangle 1040 units wide lets a line measure 1000, which comes out at up to 1040 on
    // paper.
    if (printing_) width = static_cast<int>(width / kTextWidthAllowance);
    DeviceTextMeasure measure(dc_);
    std::string shown = FitTextToRect(text, flags, width, area.bottom - area.top, measure);
    flags &= ~(DT_WORDBREAK | DT_END_ELLIPSIS);  // the fitting broke the lines and cut them
    DrawTextWithRoom(shown, area, flags, width, measure);
  }
  SetTextColor(dc_, oldColor);
  SetBkMode(dc_, oldMode);
}

// Expects a text that is already fitted and its font already selected on the context, as DrawText
// leaves them.
void GdiCanvas::DrawTextWithRoom(const std::string& text, const RECT& area, unsigned flags,
                                 int width, TextMeasure& measure) {
  // Laid out on the narrower width, aligned as if every line were as wide as it comes out, and
  // clipped to the whole rectangle, so that what is drawn wider still lies inside.
  RECT at = {area.left, area.top, area.left + width, area.bottom};
  if (flags & DT_SINGLELINE) {
    // A text measuring 300 is taken as 312. In an area from 0 to 500 it starts at 188 when
    // right-aligned and at 94 when centred.
    int printed = static_cast<int>(measure.Width(text) * kTextWidthAllowance);
    if (flags & DT_RIGHT) {
      at.left = area.right - printed;
    } else if (flags & DT_CENTER) {
      at.left = (area.left + area.right - printed) / 2;
    }
    at.right = at.left + printed;
    // The rectangle now carries the alignment, so DrawTextA must not align a second time by its
    // own measure.
    flags &= ~(DT_RIGHT | DT_CENTER);
  }
  // Saving the context lets RestoreDC bring back the caller's clip region, which the next call
  // narrows.
  int saved = SaveDC(dc_);
  IntersectClipRect(dc_, area.left, area.top, area.right, area.bottom);
  ::DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &at, flags | DT_NOCLIP);
  RestoreDC(dc_, saved);
}

// DT_CALCRECT makes DrawTextA adjust the rectangle instead of drawing. Wrapped text keeps the
// width and changes the height, while a single line moves the right edge to the end of the text.
// Alignment flags are masked out, as only the extent is wanted.
PageRect GdiCanvas::MeasureText(const std::string& text, const PageRect& rect, unsigned format,
                                const PageFont& font) {
  SelectedFont selected(dc_, font);
  RECT area = ToRect(rect);
  ::DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &area,
              (format & (DT_WORDBREAK | DT_SINGLELINE | DT_NOPREFIX)) | DT_CALCRECT);
  return {area.left, area.top, area.right, area.bottom};
}

std::unique_ptr<CanvasPicture> GdiCanvas::OpenPicture(const std::string& name) {
  // A resource wins over a file of the same name.
  if (auto resource = FindResourcePicture(dc_, name)) return resource;
  auto picture = std::make_unique<LoadedPicture>(dc_);
  if (!picture->Load(name)) return nullptr;
  return picture;
}

void SetPageMapping(HDC dc, const PageRect& page, const RECT& device) {
  // The mode comes first, because the extents set below are ignored in the fixed-scale modes. A
  // page 2000 units wide on a device rectangle of 500 pixels then maps four units to a pixel, and
  // each axis has its own scale.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, page.left, page.top, nullptr);
  SetWindowExtEx(dc, page.right - page.left, page.bottom - page.top, nullptr);
  SetViewportOrgEx(dc, device.left, device.top, nullptr);
  SetViewportExtEx(dc, device.right - device.left, device.bottom - device.top, nullptr);
}
