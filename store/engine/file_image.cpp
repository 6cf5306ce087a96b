#include "store/engine/file_image.h"

#include <cstring>
#include <vector>

#include "platform/file_stamp.h"

namespace {

// A larger file is read from the disk as it is walked: its image would cost too much memory.
constexpr std::int64_t kLargestImage = 64 << 20;

struct FileStamp {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t changed = 0;
  bool operator==(const FileStamp& other) const {
    return exists == other.exists && size == other.size && changed == other.changed;
  }
};

FileStamp StampOf(FileHandle file) {
  FileStamp stamp;
  stamp.exists = GetFileStamp(file, &stamp.size, &stamp.changed);
  return stamp;
}

struct Image {
  FileHandle file = kNoFile;
  bool ready = false;
  FileStamp stamp;
  std::vector<std::uint8_t> bytes;

  void Drop() {
    ready = false;
    std::vector<std::uint8_t>().swap(bytes);
  }
};

// Never destroyed: the item file may still be closed while the program exits.
Image& TheImage() {
  static Image* image = new Image;
  return *image;
}

// Reads the whole file; the image is kept only when the file did not change while it was read.
int Load(Image& image, const FileStamp& stamp) {
  image.Drop();
  if (stamp.size > kLargestImage) return 0;
  auto size = static_cast<std::int32_t>(stamp.size);
  image.bytes.resize(static_cast<std::size_t>(size));
  if (SeekFile(image.file, 0, kSeekStart) != 0 ||
      ReadFileBytes(image.file, image.bytes.data(), size) != size) {
    image.Drop();
    return -1;
  }
  if (!(StampOf(image.file) == stamp)) {
    image.Drop();
    return 0;
  }
  image.stamp = stamp;
  image.ready = true;
  return 1;
}

}  // namespace

void KeepFileImage(FileHandle file) {
  Image& image = TheImage();
  image.Drop();
  image.file = file;
}

void ForgetFileImage(FileHandle file) {
  Image& image = TheImage();
  if (file == kNoFile || image.file != file) return;
  image.Drop();
  image.file = kNoFile;
}

int CheckFileImage(FileHandle file) {
  Image& image = TheImage();
  if (file == kNoFile || file != image.file) return 0;
  FileStamp stamp = StampOf(image.file);
  if (!stamp.exists) {
    image.Drop();
    return 0;
  }
  if (image.ready && stamp == image.stamp) return 1;
  return Load(image, stamp);
}

const std::uint8_t* FileImageBytes(FileHandle file, std::int32_t position, std::int32_t count) {
  const Image& image = TheImage();
  if (!image.ready || file != image.file || position < 0 || count < 0 ||
      std::int64_t{position} + count > static_cast<std::int64_t>(image.bytes.size()))
    return nullptr;
  return image.bytes.data() + position;
}

void NoteImageWrite(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
                    bool written) {
  Image& image = TheImage();
  if (file != image.file || !image.ready) return;
  if (!written || position < 0 || count < 0) {
    image.Drop();
    return;
  }
  std::size_t end = static_cast<std::size_t>(position) + static_cast<std::size_t>(count);
  // A write past the end leaves zeros between the old end and the new bytes.
  if (end > image.bytes.size()) image.bytes.resize(end, 0);
  if (count > 0) std::memcpy(image.bytes.data() + position, data, static_cast<std::size_t>(count));
  // The write moved the file's write time: the new stamp is the image's.
  image.stamp = StampOf(image.file);
  if (!image.stamp.exists || image.stamp.size != static_cast<std::int64_t>(image.bytes.size()))
    image.Drop();
}
