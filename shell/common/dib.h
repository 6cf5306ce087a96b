// An in-memory device-independent bitmap held as a whole bitmap file image: file header,
// information header, for 8-bit images a 256-entry colour table (and four bytes more), then
// the pixel rows, row 0 being the bottom row. The globe keeps its map in one and renders the
// sphere into another. Width, height and depth are always read from the information header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "shell/common/dib_file.h"

// What LoadDib throws; what() is one of the four texts below. The Dib is then empty.
class DibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
constexpr const char kDibCannotOpen[] = "Unable to open file";
constexpr const char kDibCannotRead[] = "Unable to read file";
constexpr const char kDibNoResource[] = "Unable to find resource";
constexpr const char kDibBadFormat[] = "Bad file format";

// Bytes before the pixels of a new image: 14 + 40 + 1024 + 4 for 8 bits, 14 + 40 otherwise.
constexpr std::size_t kDib8HeaderSize = 1082;
constexpr std::size_t kDibPlainHeaderSize = 54;
constexpr std::size_t kDibColorTableEntries = 256;

// The pixel-row length of an image: width x bytes per pixel, rounded up to 4 bytes.
std::size_t DibStride(int width, int bytesPerPixel);

class Dib {
 public:
  Dib() = default;
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;

  void InitDib() { FreeDib(); }
  int FreeDib();
  int ClearDib() { return FreeDib(); }
  bool IsDibEmpty() const { return block_.empty(); }

  int GetDibWidth() const;
  int GetDibHeight() const;
  int GetDibBitCount() const;
  int GetDibBytesPerPixel(int defaultBitCount) const;
  std::uint8_t* GetDibScanLine(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  std::uint8_t* GetDibPixelAddress(int x, int y) const;

  // A new blank image (colour table and pixels not initialised); depths other than 8, 16, 24
  // and 32 leave the object empty.
  void CreateDib(int width, int height, int depth);
  // Loads an 8-bit bitmap file with a full colour table and prepares the globe's colour
  // ranges (see LoadDibImage). Throws DibError.
  void LoadDib(const char* fileName);
  // The same for a file image already in memory (the program's "IDR_DIBITMAP" resource).
  void LoadDibImage(std::vector<std::uint8_t> image);
  // Copies the other image's 256 colour-table entries; nothing when either is not 8-bit.
  void CopyDibPalette(const Dib& other);
  void FillDib(int red, int green, int blue);

  // The whole image block, laid out as a bitmap file.
  std::uint8_t* Block() { return block_.data(); }
  const std::uint8_t* Block() const { return block_.data(); }
  std::size_t BlockSize() const { return block_.size(); }
  DibInfoHeader* Info() {
    return reinterpret_cast<DibInfoHeader*>(block_.data() + kDibFileHeaderSize);
  }
  const DibInfoHeader* Info() const {
    return reinterpret_cast<const DibInfoHeader*>(block_.data() + kDibFileHeaderSize);
  }
  // Four bytes per entry (blue, green, red, reserved); null unless the image has 8 bits.
  std::uint8_t* ColorTable();
  const std::uint8_t* ColorTable() const;
  std::uint8_t* Pixels() const { return pixels_; }

 private:
  void BuildRowTable(std::size_t stride);
  void PrepareGlobeColors();

  std::vector<std::uint8_t> block_;
  std::uint8_t* pixels_ = nullptr;
  std::vector<std::uint8_t*> rows_;
};
