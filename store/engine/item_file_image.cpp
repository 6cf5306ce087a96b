#include "store/engine/item_file_image.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// As large as the largest block of a walk without an image; a day's chain mostly lies within a
// few of them.
constexpr std::int64_t kPageSize = 64 * 1024;
// A larger file is read from the disk as it is walked: its image would cost too much memory.
constexpr std::int64_t kLargestImage = std::int64_t{256} << 20;

struct Image {
  FileHandle file = kNoFile;
  // Bytes of a page past the length are zeros, as the file reads once it grows over them.
  std::int64_t length = 0;
  std::vector<std::unique_ptr<std::uint8_t[]>> pages;  // null: not read (or given up)

  bool Serves(FileHandle of) const { return of != kNoFile && of == file; }
  void Clear() {
    file = kNoFile;
    length = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>>().swap(pages);
  }
  std::uint8_t* Page(std::int64_t index) {
    return index < static_cast<std::int64_t>(pages.size())
               ? pages[static_cast<std::size_t>(index)].get()
               : nullptr;
  }
  // Reads the run of missing pages from first to last in one piece; false when it fails.
  bool Load(std::int64_t first, std::int64_t last) {
    std::int64_t begin = first * kPageSize;
    std::int64_t end = std::min((last + 1) * kPageSize, length);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end - begin));
    auto size = static_cast<std::int32_t>(bytes.size());
    if (SeekFile(file, static_cast<std::int32_t>(begin), kSeekStart) != begin ||
        ReadFileBytes(file, bytes.data(), size) != size)
      return false;
    if (static_cast<std::int64_t>(pages.size()) <= last)
      pages.resize(static_cast<std::size_t>(last + 1));
    for (std::int64_t index = first; index <= last; ++index) {
      auto page = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(kPageSize));
      std::int64_t from = index * kPageSize - begin;
      std::int64_t count = std::min<std::int64_t>(kPageSize, end - index * kPageSize);
      std::memcpy(page.get(), bytes.data() + from, static_cast<std::size_t>(count));
      pages[static_cast<std::size_t>(index)] = std::move(page);
    }
    return true;
  }
};

// Never destroyed: the item file may still be closed while the program exits.
Image& TheImage() {
  static Image* image = new Image;
  return *image;
}

}  // namespace

void KeepItemFileImage(FileHandle file, std::int64_t length) {
  Image& image = TheImage();
  image.Clear();
  if (length < 0 || length > kLargestImage) return;
  image.file = file;
  image.length = length;
}

void DropItemFileImage(FileHandle file) {
  Image& image = TheImage();
  if (image.Serves(file)) image.Clear();
}

int ReadItemFileImage(FileHandle file, std::int32_t position, void* buffer, std::int32_t count) {
  Image& image = TheImage();
  std::int64_t end = std::int64_t{position} + count;
  if (!image.Serves(file) || position < 0 || count < 0 || end > image.length) return 0;
  if (count == 0) return 1;
  std::int64_t first = position / kPageSize;
  std::int64_t last = (end - 1) / kPageSize;
  for (std::int64_t index = first; index <= last; ++index) {
    if (image.Page(index)) continue;
    std::int64_t run = index;
    while (run < last && !image.Page(run + 1)) ++run;
    if (!image.Load(index, run)) return -1;
    index = run;
  }
  auto* out = static_cast<std::uint8_t*>(buffer);
  for (std::int64_t at = position; at < end;) {
    std::int64_t index = at / kPageSize;
    std::int64_t offset = at - index * kPageSize;
    std::int64_t piece = std::min(end - at, kPageSize - offset);
    std::memcpy(out, image.Page(index) + offset, static_cast<std::size_t>(piece));
    out += piece;
    at += piece;
  }
  return 1;
}

void ForgetItemFileImagePages() {
  Image& image = TheImage();
  for (auto& page : image.pages) page.reset();
}

std::int64_t ItemFileImageLength(FileHandle file) {
  const Image& image = TheImage();
  return image.Serves(file) ? image.length : 0;
}

void NoteItemFileWrite(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
                       bool written) {
  Image& image = TheImage();
  if (!image.Serves(file) || position < 0 || count <= 0) return;
  std::int64_t end = std::int64_t{position} + count;
  std::int64_t first = position / kPageSize;
  std::int64_t last = (end - 1) / kPageSize;
  if (!written) {
    // The pages are read again when needed; whatever landed past the end lies in space no
    // chain reaches, and the length stays the one known for sure.
    for (std::int64_t index = first; index <= last; ++index)
      if (image.Page(index)) image.pages[static_cast<std::size_t>(index)].reset();
    return;
  }
  if (end > kLargestImage) {
    image.Clear();
    return;
  }
  // The file held more than the image knew (a write past the end failed and landed in part):
  // the pages between are read again rather than taken for the zeros of a gap.
  if (position > image.length)
    for (std::int64_t index = image.length / kPageSize; index <= (position - 1) / kPageSize;
         ++index)
      if (image.Page(index)) image.pages[static_cast<std::size_t>(index)].reset();
  const auto* in = static_cast<const std::uint8_t*>(data);
  for (std::int64_t at = position; at < end;) {
    std::int64_t index = at / kPageSize;
    std::int64_t offset = at - index * kPageSize;
    std::int64_t piece = std::min(end - at, kPageSize - offset);
    // A page not read yet takes the bytes from the file when it is.
    if (std::uint8_t* page = image.Page(index))
      std::memcpy(page + offset, in, static_cast<std::size_t>(piece));
    in += piece;
    at += piece;
  }
  image.length = std::max(image.length, end);
}
