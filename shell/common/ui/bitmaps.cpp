/*
 * Loads, draws, recolours and captures bitmaps through GDI. Bytes from resources and files pass
 * the same ParseDibFile check, and the resulting layout tells the drawing code where header and
 * pixels lie in the buffer. Pictures that may be recoloured are turned into 32-bit sections,
 * because ReplaceBitmapColor needs exact colours. Bitmaps returned by the loading, creating and
 * capturing functions belong to the caller, who must delete them.
 */
#include "shell/common/ui/bitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "shell/common/dib_file.h"

namespace {

constexpr DWORD kMaskedBrushCopy = 0xE20746;  // destination where the mask is 0, else brush

// A memory context with one bitmap selected, both released at the end of the scope.
class MemoryContext {
 public:
  // If the context cannot be created, get() gives null and the destructor does nothing.
  MemoryContext(HDC like, HGDIOBJ selected)
      : dc_(CreateCompatibleDC(like)), old_(dc_ ? SelectObject(dc_, selected) : nullptr) {}
  ~MemoryContext() {
    if (!dc_) return;
    // Putting the old object back frees the bitmap, which GDI will not delete while it is
    // selected.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  MemoryContext(const MemoryContext&) = delete;
  MemoryContext& operator=(const MemoryContext&) = delete;
  HDC get() const { return dc_; }

 private:
  // Must stay declared before old_: members are initialised in this order, and old_ is obtained
  // through dc_.
  HDC dc_;
  HGDIOBJ old_;
};

// Gives 0 by 0 when GetObjectA fails, since the structure starts zeroed.
SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

// The resource's bytes, checked as a bitmap file.
bool ReadDibResource(const char* type, const char* name, std::vector<std::uint8_t>* bytes,
                     DibLayout* layout, std::string* error) {
  if (!ReadResourceBytes(type, name, bytes)) {
    if (error) *error = "Unable to find resource";
    return false;
  }
  if (ParseDibFile(bytes->data(), bytes->size(), layout) != DibFileCheck::kOk) {
    if (error) *error = "Bad file format";
    return false;
  }
  return true;
}

// Points into bytes, so the result is valid only while that vector lives and is not resized.
const BITMAPINFO* InfoOf(const std::vector<std::uint8_t>& bytes, const DibLayout& layout) {
  return reinterpret_cast<const BITMAPINFO*>(bytes.data() + layout.infoOffset);
}

}  // namespace

// A positive height makes a bottom-up section, a negative one top-down.
HBITMAP CreateFullColourSection(HDC dc, LONG width, LONG height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

HBITMAP CreateScreenLikeBitmap(HDC windowDc, int width, int height) {
  if (GetDeviceCaps(windowDc, BITSPIXEL) != 32)
    return CreateCompatibleBitmap(windowDc, width, height);
  // The negative height puts the first row at the top.
  return CreateFullColourSection(windowDc, width, -height);
}

HBITMAP LoadBitmapPicture(HINSTANCE instance, const char* name) {
  auto* loaded =
      static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  DIBSECTION section = {};
  // GetObjectA fills a whole DIBSECTION only for a section; any other bitmap is returned as
  // loaded.
  if (!loaded || GetObjectA(loaded, sizeof section, &section) != sizeof section) return loaded;
  const BITMAPINFOHEADER& header = section.dsBmih;
  // One-bit pictures are loaded again as ordinary bitmaps instead of being widened to 32 bits.
  if (header.biBitCount == 1) {
    DeleteObject(loaded);
    return LoadBitmapA(instance, name);
  }
  // Above 8 bits a pixel holds its colour directly, so no conversion is needed.
  if (header.biBitCount > 8) return loaded;
  // A colour table would turn a replaced colour into its nearest entry.
  HBITMAP full = CreateFullColourSection(nullptr, header.biWidth, header.biHeight);
  // If the wider section cannot be made, the caller still gets the picture with its colour table.
  if (!full) return loaded;
  {
    // Both contexts live in their own scope so that loaded is deselected before it is deleted
    // below.
    MemoryContext from(nullptr, loaded);
    MemoryContext to(nullptr, full);
    BitBlt(to.get(), 0, 0, header.biWidth, std::abs(header.biHeight), from.get(), 0, 0, SRCCOPY);
  }
  DeleteObject(loaded);
  return full;
}

bool ReadResourceBytes(const char* type, const char* name, std::vector<std::uint8_t>* bytes) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, name, type);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  // On failure the caller's vector keeps its former contents.
  if (!data) return false;
  const auto* begin = static_cast<const std::uint8_t*>(data);
  bytes->assign(begin, begin + SizeofResource(module, found));
  return true;
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y) {
  MemoryContext memory(dc, bitmap);
  SetMapMode(memory.get(), GetMapMode(dc));
  SIZE size = BitmapSize(bitmap);
  // The pixel size is converted to the target's logical units, so the picture keeps its pixel size
  // under other mapping modes; in MM_TEXT the scale is one to one.
  POINT extent = {size.cx, size.cy};
  DPtoLP(dc, &extent, 1);
  POINT origin = {0, 0};
  DPtoLP(memory.get(), &origin, 1);
  BitBlt(dc, x, y, extent.x, extent.y, memory.get(), origin.x, origin.y, SRCCOPY);
}

void StretchBitmap(HDC dc, HBITMAP bitmap, const RECT& rect) {
  MemoryContext memory(dc, bitmap);
  SetMapMode(memory.get(), GetMapMode(dc));
  SIZE size = BitmapSize(bitmap);
  POINT origin = {0, 0};
  DPtoLP(memory.get(), &origin, 1);
  // COLORONCOLOR drops surplus rows and columns instead of combining them, which keeps colours
  // unmixed when shrinking. The context's former mode is restored afterwards.
  int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memory.get(),
             origin.x, origin.y, size.cx, size.cy, SRCCOPY);
  SetStretchBltMode(dc, oldMode);
}

HBITMAP LoadDibResource(HDC dc, const char* type, const char* name, std::string* error) {
  std::vector<std::uint8_t> bytes;
  DibLayout layout;
  if (!ReadDibResource(type, name, &bytes, &layout, error)) return nullptr;
  // A section, not a bitmap of the screen's: see LoadBitmapPicture.
  HBITMAP section = CreateFullColourSection(dc, layout.info.width, layout.info.height);
  // This failure returns null without setting an error text, unlike a missing or malformed
  // resource.
  if (!section) return nullptr;
  // Converts from the resource's own format into the 32-bit section; the height may be negative,
  // so the row count uses its absolute value.
  SetDIBits(dc, section, 0, static_cast<UINT>(std::abs(layout.info.height)),
            bytes.data() + layout.bitsOffset, InfoOf(bytes, layout), DIB_RGB_COLORS);
  return section;
}

bool DrawDibResource(HDC dc, int x, int y, const char* type, const char* name, std::string* error) {
  DibPicture picture;
  if (!ReadDibResource(type, name, &picture.bytes, &picture.layout, error)) return false;
  DrawDibPicture(dc, picture, x, y);
  return true;
}

bool ReadDibFile(const std::string& path, DibPicture* picture) {
  *picture = DibPicture();
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  std::vector<std::uint8_t> bytes(length > 0 ? static_cast<std::size_t>(length) : 0);
  // An empty file or a short read counts as failure. The file is closed before the result is
  // examined, so no return leaves it open.
  bool read = length > 0 && ReadFileBytes(file, bytes.data(), length) == length;
  CloseFile(file);
  if (!read || ParseDibFile(bytes.data(), bytes.size(), &picture->layout) != DibFileCheck::kOk)
    return false;
  // Bytes are handed over only after the check, so a failed read leaves the picture without any.
  picture->bytes = std::move(bytes);
  return true;
}

void DrawDibPicture(HDC dc, const DibPicture& picture, int x, int y) {
  if (picture.empty()) return;
  const DibLayout& layout = picture.layout;
  DWORD rows = static_cast<DWORD>(std::abs(layout.info.height));
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(layout.info.width), rows, 0, 0, 0, rows,
                    picture.bytes.data() + layout.bitsOffset, InfoOf(picture.bytes, layout),
                    DIB_RGB_COLORS);
}

// Equal colours succeed at once, even for a null bitmap. The bitmap must not be selected into
// another context, because GDI allows it in just one at a time.
int ReplaceBitmapColor(HBITMAP bitmap, ColorValue from, ColorValue to) {
  if (from == to) return 1;
  if (!bitmap) return 0;
  SIZE size = BitmapSize(bitmap);
  HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(to));
  int done = 0;
  if (mask && brush) {
    MemoryContext image(nullptr, bitmap);
    MemoryContext maskContext(nullptr, mask);
    if (image.get() && maskContext.get()) {
      // Pixels of colour `from` become 1 in the mask, then take the brush.
      COLORREF oldBack = SetBkColor(image.get(), static_cast<COLORREF>(from));
      BitBlt(maskContext.get(), 0, 0, size.cx, size.cy, image.get(), 0, 0, SRCCOPY);
      // Copied back onto colour, mask 1 turns into the background and 0 into the text colour.
      SetBkColor(image.get(), RGB(255, 255, 255));
      COLORREF oldText = SetTextColor(image.get(), RGB(0, 0, 0));
      HGDIOBJ oldBrush = SelectObject(image.get(), brush);
      // Where the mask is 1 the source is white and the brush is written; where it is 0 the source
      // is black and the pixel stays. Replacing grey 192 thus leaves its 128 and 255 neighbours
      // alone.
      BitBlt(image.get(), 0, 0, size.cx, size.cy, maskContext.get(), 0, 0, kMaskedBrushCopy);
      SelectObject(image.get(), oldBrush);
      SetTextColor(image.get(), oldText);
      SetBkColor(image.get(), oldBack);
      done = 1;
    }
  }
  if (brush) DeleteObject(brush);
  if (mask) DeleteObject(mask);
  return done;
}

HBITMAP CaptureScreenRect(const RECT& rect) {
  HDC screen = CreateDisplayDC();
  if (!screen) return nullptr;
  RECT area = rect;
  // The area is clipped to the screen, so the bitmap can be smaller than asked for: left -10 and
  // right 50 give a width of 50, starting at screen column 0. A rectangle wholly outside gives
  // null.
  area.left = std::max<LONG>(area.left, 0);
  area.top = std::max<LONG>(area.top, 0);
  area.right = std::min<LONG>(area.right, GetDeviceCaps(screen, HORZRES));
  area.bottom = std::min<LONG>(area.bottom, GetDeviceCaps(screen, VERTRES));
  HBITMAP copy = nullptr;
  if (area.right > area.left && area.bottom > area.top) {
    int width = area.right - area.left;
    int height = area.bottom - area.top;
    copy = CreateCompatibleBitmap(screen, width, height);
    if (copy) {
      MemoryContext memory(screen, copy);
      BitBlt(memory.get(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    }
  }
  DeleteDC(screen);
  return copy;
}

// The context is created, not borrowed from a window, so the caller must end it with DeleteDC
// rather than ReleaseDC.
HDC CreateDisplayDC() {
  return CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
}
