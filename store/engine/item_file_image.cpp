#include "store/engine/item_file_image.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

struct Range {
  std::int64_t begin;
  std::int64_t end;
};

struct Image {
  FileHandle file = kNoFile;
  std::vector<std::uint8_t> bytes;  // the file from its start; its size is the length held
  std::vector<Range> unknown;       // bytes of failed writes, not read again since

  bool Serves(FileHandle of) const { return of != kNoFile && of == file; }
  bool Known(std::int64_t begin, std::int64_t end) const {
    return std::none_of(unknown.begin(), unknown.end(),
                        [&](const Range& r) { return r.begin < end && begin < r.end; });
  }
  void MarkUnknown(std::int64_t begin, std::int64_t end) {
    if (begin < end) unknown.push_back({begin, end});
  }
  // The bytes of [begin, end) are known again: what is left of each range outside them stays.
  void MarkKnown(std::int64_t begin, std::int64_t end) {
    std::vector<Range> left;
    for (const Range& r : unknown) {
      if (r.end <= begin || end <= r.begin) {
        left.push_back(r);
        continue;
      }
      if (r.begin < begin) left.push_back({r.begin, begin});
      if (end < r.end) left.push_back({end, r.end});
    }
    unknown.swap(left);
  }
};

// Never destroyed: the item file may still be closed while the program exits.
Image& TheImage() {
  static Image* image = new Image;
  return *image;
}

}  // namespace

void KeepItemFileImage(FileHandle file, std::vector<std::uint8_t> bytes) {
  Image& image = TheImage();
  image.unknown.clear();
  image.file = file;
  image.bytes = std::move(bytes);
}

void DropItemFileImage(FileHandle file) {
  Image& image = TheImage();
  if (!image.Serves(file)) return;
  image.file = kNoFile;
  image.unknown.clear();
  std::vector<std::uint8_t>().swap(image.bytes);
}

const std::uint8_t* ItemFileImageBytes(FileHandle file, std::int32_t position, std::int32_t count) {
  const Image& image = TheImage();
  if (!image.Serves(file) || position < 0 || count < 0) return nullptr;
  std::int64_t end = std::int64_t{position} + count;
  if (end > static_cast<std::int64_t>(image.bytes.size()) || !image.Known(position, end))
    return nullptr;
  return image.bytes.data() + position;
}

std::int64_t ItemFileImageLength(FileHandle file) {
  const Image& image = TheImage();
  return image.Serves(file) ? static_cast<std::int64_t>(image.bytes.size()) : 0;
}

void NoteItemFileWrite(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
                       bool written) {
  Image& image = TheImage();
  if (!image.Serves(file) || position < 0 || count <= 0) return;
  std::int64_t begin = position;
  std::int64_t end = begin + count;
  auto held = static_cast<std::int64_t>(image.bytes.size());
  if (!written) {
    // Whatever landed past the end is not held; the file may have grown, which only the
    // length checks of the readers notice.
    image.MarkUnknown(begin, std::min(end, held));
    return;
  }
  if (end > held) {
    image.bytes.resize(static_cast<std::size_t>(end), 0);
    // The file may have held more than the image when a write past its end failed before: the
    // bytes between are not known to be the zeros a gap reads as.
    image.MarkUnknown(held, begin);
  }
  std::memcpy(image.bytes.data() + begin, data, static_cast<std::size_t>(count));
  image.MarkKnown(begin, end);
}

void NoteItemFileRead(FileHandle file, std::int32_t position, const void* data,
                      std::int32_t count) {
  Image& image = TheImage();
  if (!image.Serves(file) || position < 0 || count <= 0) return;
  std::int64_t begin = position;
  std::int64_t end = begin + count;
  auto held = static_cast<std::int64_t>(image.bytes.size());
  if (begin > held) return;  // a gap the image cannot fill
  if (end > held) image.bytes.resize(static_cast<std::size_t>(end));
  std::memcpy(image.bytes.data() + begin, data, static_cast<std::size_t>(count));
  image.MarkKnown(begin, end);
}
