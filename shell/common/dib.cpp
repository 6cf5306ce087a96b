/*
 * Keeps a bitmap as one contiguous file image in block_, while pixels_ and rows_ only point into
 * it, so whatever replaces block_ must also reset pixels_ and rebuild the rows. CreateDib lays out
 * a new image itself; LoadDib reads a file and passes the bytes to LoadDibImage, which takes them
 * over once ParseDibFile accepts them and then rearranges the colours. All three start with
 * FreeDib, so a refused size, depth or file leaves the object empty.
 */
#include "shell/common/dib.h"

#include <cstring>
#include <utility>

#include "platform/file_io.h"

namespace {

constexpr std::int32_t kPixelsPerMeterX = 3790;
constexpr std::int32_t kPixelsPerMeterY = 3800;
// The globe's colour ranges: the picture's 64 colours are moved up to 64..127, 192..255 hold
// them darkened to 55 %, and 128..130 are black, white and grey.
constexpr int kPictureColors = 64;
constexpr int kDarkRangeStart = 192;
constexpr int kDarkPercent = 55;

// The fourth byte of the entry keeps its value.
void SetTableColor(std::uint8_t* entry, int blue, int green, int red) {
  entry[0] = static_cast<std::uint8_t>(blue);
  entry[1] = static_cast<std::uint8_t>(green);
  entry[2] = static_cast<std::uint8_t>(red);
}

// Closes the file on every way out of LoadDib.
class OpenedFile {
 public:
  explicit OpenedFile(FileHandle handle) : handle_(handle) {}
  ~OpenedFile() {
    if (handle_ != kNoFile) CloseFile(handle_);
  }
  // A copy would close the same handle a second time.
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  FileHandle get() const { return handle_; }

 private:
  FileHandle handle_;
};

}  // namespace

std::size_t DibStride(int width, int bytesPerPixel) {
  // Adding 3 and clearing the two low bits rounds up to a multiple of 4: 5 pixels of 3 bytes are
  // 15, 15 + 3 = 18, and 18 becomes 16.
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel) + 3) &
         ~std::size_t{3};
}

int Dib::FreeDib() {
  block_.clear();
  // clear() alone keeps the capacity; this asks the vector to give the memory back.
  block_.shrink_to_fit();
  rows_.clear();
  pixels_ = nullptr;
  return 0;
}

int Dib::GetDibWidth() const {
  return IsDibEmpty() ? 0 : Info()->width;
}
int Dib::GetDibHeight() const {
  return IsDibEmpty() ? 0 : Info()->height;
}
int Dib::GetDibBitCount() const {
  return IsDibEmpty() ? 0 : Info()->bitCount;
}
int Dib::GetDibBytesPerPixel(int defaultBitCount) const {
  // The default depth counts only while there is no image. Part bytes round up, so 4 bits give one
  // byte.
  int bits = IsDibEmpty() ? defaultBitCount : Info()->bitCount;
  return (bits + 7) / 8;
}
std::uint8_t* Dib::GetDibPixelAddress(int x, int y) const {
  // The default of 0 never matters, as the row lookup already needs an image. Neither x nor y is
  // checked here; both must lie inside it.
  return GetDibScanLine(y) + static_cast<std::ptrdiff_t>(x) * GetDibBytesPerPixel(0);
}

std::uint8_t* Dib::ColorTable() {
  // An empty image reports depth 0, so it gets null here as well.
  if (GetDibBitCount() != 8) return nullptr;
  return block_.data() + kDibFileHeaderSize + kDibInfoHeaderSize;
}
const std::uint8_t* Dib::ColorTable() const {
  if (GetDibBitCount() != 8) return nullptr;
  return block_.data() + kDibFileHeaderSize + kDibInfoHeaderSize;
}

// Needs pixels_ set and the information header already in block_, because the height is read from
// there. The pointers hold only as long as block_ is not reallocated.
void Dib::BuildRowTable(std::size_t stride) {
  int height = GetDibHeight();
  rows_.resize(static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row)
    rows_[row] = pixels_ + stride * static_cast<std::size_t>(row);
}

void Dib::CreateDib(int width, int height, int depth) {
  FreeDib();
  std::size_t headerSize;
  if (depth == 8) {
    headerSize = kDib8HeaderSize;
  } else if (depth == 16 || depth == 24 || depth == 32) {
    headerSize = kDibPlainHeaderSize;
  } else {
    return;
  }
  if (width <= 0 || height <= 0) return;
  // For 100 x 50 at 24 bits the stride is 300, the pixels take 15000 bytes and the block 15054.
  std::size_t stride = DibStride(width, (depth + 7) / 8);
  std::size_t pixelBytes = stride * static_cast<std::size_t>(height);
  block_.resize(headerSize + pixelBytes);

  DibFileHeader file = {{'B', 'M'},
                        static_cast<std::uint32_t>(block_.size()),
                        0,
                        0,
                        static_cast<std::uint32_t>(headerSize)};
  DibInfoHeader info = {};
  info.headerSize = kDibInfoHeaderSize;
  info.width = width;
  info.height = height;
  info.planes = 1;
  info.bitCount = static_cast<std::uint16_t>(depth);
  info.imageSize = static_cast<std::uint32_t>(pixelBytes);
  info.xPixelsPerMeter = kPixelsPerMeterX;
  info.yPixelsPerMeter = kPixelsPerMeterY;
  // Both headers must be in the block before BuildRowTable runs, since it asks the header for the
  // height; with zeros there it would build no rows.
  std::memcpy(block_.data(), &file, sizeof file);
  std::memcpy(block_.data() + kDibFileHeaderSize, &info, sizeof info);
  pixels_ = block_.data() + headerSize;
  BuildRowTable(stride);
}

void Dib::LoadDib(const char* fileName) {
  FreeDib();
  OpenedFile file(OpenExistingFile(fileName ? fileName : "", kAccessRead, kShareRead));
  if (file.get() == kNoFile) throw DibError(kDibCannotOpen);
  std::int32_t length = GetFileLength(file.get());
  if (length < 0) throw DibError(kDibCannotRead);
  std::vector<std::uint8_t> image(static_cast<std::size_t>(length));
  // An empty file skips the read and is turned down by LoadDibImage as a bad format.
  std::int32_t got = length == 0 ? 0 : ReadFileBytes(file.get(), image.data(), length);
  if (got != length) throw DibError(kDibCannotRead);
  LoadDibImage(std::move(image));
}

void Dib::LoadDibImage(std::vector<std::uint8_t> image) {
  FreeDib();
  DibLayout layout;
  DibFileCheck check = ParseDibFile(image.data(), image.size(), &layout);
  // Only what the globe's colour ranges can work on: 8 bits, bottom-up rows and a full
  // colour table right after a 40-byte information header.
  if (check != DibFileCheck::kOk || layout.info.bitCount != 8 || layout.info.height <= 0 ||
      layout.info.headerSize != kDibInfoHeaderSize ||
      layout.colorTableBytes != kDibColorTableEntries * 4)
    throw DibError(kDibBadFormat);
  // The layout holds offsets from the start of the data, not pointers, so it stays valid after the
  // move.
  block_ = std::move(image);
  pixels_ = block_.data() + layout.bitsOffset;
  BuildRowTable(layout.rowBytes);
  PrepareGlobeColors();
}

// Must run once per loaded image: a second run would shift the pixels again, away from their
// colours.
void Dib::PrepareGlobeColors() {
  int width = GetDibWidth();
  for (std::uint8_t* row : rows_) {
    for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint8_t>(row[x] + kPictureColors);
  }
  std::uint8_t* table = ColorTable();
  // Entries 0..63 are copied to 64..127, so the shifted pixels keep their colours. The originals
  // stay in place and serve as the source of the dark range below.
  std::memcpy(table + kPictureColors * 4, table, kPictureColors * 4);
  for (int i = 0; i < kPictureColors; ++i) {
    const std::uint8_t* from = table + i * 4;
    // A component of 200 becomes 200 * 55 / 100 = 110. Picture colour 10 is now pixel value 74 and
    // its dark twin is entry 202, so the two always lie 128 apart.
    SetTableColor(table + (kDarkRangeStart + i) * 4, from[0] * kDarkPercent / 100,
                  from[1] * kDarkPercent / 100, from[2] * kDarkPercent / 100);
  }
  SetTableColor(table + 128 * 4, 0, 0, 0);
  SetTableColor(table + 129 * 4, 255, 255, 255);
  SetTableColor(table + 130 * 4, 128, 128, 128);
}

void Dib::CopyDibPalette(const Dib& other) {
  std::uint8_t* to = ColorTable();
  const std::uint8_t* from = other.ColorTable();
  if (to && from) std::memcpy(to, from, kDibColorTableEntries * 4);
}

void Dib::FillDib(int red, int green, int blue) {
  if (IsDibEmpty()) return;
  int width = GetDibWidth();
  switch (GetDibBitCount()) {
    case 8:
    case 32: {
      std::size_t bytes =
          static_cast<std::size_t>(width) * static_cast<std::size_t>(GetDibBitCount() / 8);
      // Only red is used here, written to every byte of the row; at 8 bits it is therefore a
      // colour-table index. The padding at the row's end is left alone.
      for (std::uint8_t* row : rows_) std::memset(row, red & 0xFF, bytes);
      break;
    }
    case 16: {
      // Five bits per component, so the arguments count as 0..31 here and higher bits are dropped.
      // Red 31, green 0, blue 1 give 0x7C01, stored low byte first as 01 7C.
      auto value =
          static_cast<std::uint16_t>(((red & 0x1F) << 10) | ((green & 0x1F) << 5) | (blue & 0x1F));
      for (std::uint8_t* row : rows_) {
        for (int x = 0; x < width; ++x) {
          row[2 * x] = static_cast<std::uint8_t>(value & 0xFF);
          row[2 * x + 1] = static_cast<std::uint8_t>(value >> 8);
        }
      }
      break;
    }
    case 24:
      for (std::uint8_t* row : rows_) {
        for (int x = 0; x < width; ++x) {
          row[3 * x] = static_cast<std::uint8_t>(blue);
          row[3 * x + 1] = static_cast<std::uint8_t>(green);
          row[3 * x + 2] = static_cast<std::uint8_t>(red);
        }
      }
      break;
  }
}
