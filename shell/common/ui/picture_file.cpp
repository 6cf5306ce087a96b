/*
 * Loads a picture file into an OLE IPicture, measures it and renders it. Both load functions open
 * the file and pass the handle to one routine, which reads all bytes into global memory, wraps
 * them in a stream and has the system decode them. The object holds one reference to the decoded
 * picture, and the measuring and drawing methods do without it gracefully when there is none.
 */
#include "shell/common/ui/picture_file.h"

#include <ocidl.h>
#include <olectl.h>

#include <cctype>

#include "shell/common/picture_measure.h"

namespace {

// The unit is a hundredth of a millimetre, so 2540 is one inch. A size that cannot be read stays
// 0.
SIZE HimetricSize(IPicture* picture) {
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Width(&width);
  picture->get_Height(&height);
  return {width, height};
}

// A path on a local drive: no network share, and none of the device names ("\\.\", "CON").
bool IsLocalPath(const char* path) {
  if (!path || !*path) return false;
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(path, MAX_PATH, full, nullptr);
  // A length of MAX_PATH or more means the buffer was too small and does not hold the path.
  if (length == 0 || length >= MAX_PATH) return false;
  // Network paths and the "\\.\" device form both start with two separators, so what remains must
  // start with a drive letter and a colon.
  bool separatorPair = (full[0] == '\\' || full[0] == '/') && (full[1] == '\\' || full[1] == '/');
  if (separatorPair || !std::isalpha(static_cast<unsigned char>(full[0])) || full[1] != ':')
    return false;
  char root[4] = {full[0], ':', '\\', '\0'};
  UINT type = GetDriveTypeA(root);
  return type != DRIVE_REMOTE && type != DRIVE_UNKNOWN && type != DRIVE_NO_ROOT_DIR;
}

}  // namespace

void PictureFile::ReleasePicture() {
  if (picture_) picture_->Release();
  picture_ = nullptr;
}

int PictureFile::LoadPictureFile(const char* path) {
  // Share mode 0 makes the open fail while another handle has the file open for reading or
  // writing.
  HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  return LoadOpenFile(file, GetFileSize(file, nullptr));
}

int PictureFile::LoadLocalPictureFile(const char* path, std::uint32_t maxBytes) {
  if (!IsLocalPath(path)) return 0;
  HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  LARGE_INTEGER size = {};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) ||
      size.QuadPart > maxBytes) {
    CloseHandle(file);
    return 0;
  }
  // The size was checked against a 32-bit limit, so the cast loses nothing.
  return LoadOpenFile(file, static_cast<DWORD>(size.QuadPart));
}

int PictureFile::LoadOpenFile(HANDLE file, DWORD size) {
  HGLOBAL memory =
      size == INVALID_FILE_SIZE || size == 0 ? nullptr : GlobalAlloc(GMEM_MOVEABLE, size);
  void* bytes = memory ? GlobalLock(memory) : nullptr;
  DWORD read = 0;
  // A short read counts as a failure, so a partly read file never reaches the decoder.
  bool complete = bytes && ReadFile(file, bytes, size, &read, nullptr) && read == size;
  if (bytes) GlobalUnlock(memory);
  CloseHandle(file);
  if (!complete) {
    if (memory) GlobalFree(memory);
    return 0;
  }

  // The old picture is given up only once the new bytes are complete in memory; every failure
  // before this point keeps it.
  ReleasePicture();
  IStream* stream = nullptr;
  // TRUE hands the memory to the stream, but only on success, so the failure path must free it
  // here.
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return 0;
  }
  // The stream owns the memory from here on: releasing it frees the memory.
  HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                                  reinterpret_cast<void**>(&picture_));
  stream->Release();
  if (FAILED(loaded)) {
    picture_ = nullptr;
    return 0;
  }
  return 1;
}

int PictureFile::GetPictureWidth(HDC dc) const {
  if (!picture_) return 0;
  return HimetricToPixels(HimetricSize(picture_).cx, GetDeviceCaps(dc, LOGPIXELSX));
}

int PictureFile::GetPictureHeight(HDC dc) const {
  if (!picture_) return 0;
  return HimetricToPixels(HimetricSize(picture_).cy, GetDeviceCaps(dc, LOGPIXELSY));
}

void PictureFile::DrawPicture(HDC dc, const RECT* destination, const RECT* bounds) const {
  if (!picture_) return;
  SIZE himetric = HimetricSize(picture_);
  if (destination) {
    // Himetric coordinates run upwards, so the source starts at the full height and has a negative
    // extent. A picture 1000 units high is read from 1000 down to 0; with a positive height it
    // would come out upside down.
    picture_->Render(dc, destination->left, destination->top,
                     destination->right - destination->left, destination->bottom - destination->top,
                     0, himetric.cy, himetric.cx, -himetric.cy, destination);
  } else {
    picture_->Render(dc, 0, 0, GetPictureWidth(dc), GetPictureHeight(dc), 0, himetric.cy,
                     himetric.cx, -himetric.cy, bounds);
  }
}
