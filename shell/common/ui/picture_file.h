// A picture file of any kind the system picture loader reads (bitmap, GIF, JPEG, icon,
// enhanced or plain metafile), loaded, measured and drawn; the address book's picture window
// shows contact pictures through it.
#pragma once

#include <windows.h>

#include <cstdint>

struct IPicture;

class PictureFile {
 public:
  PictureFile() = default;
  ~PictureFile() { DestroyPicture(); }
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  void InitPicture() { picture_ = nullptr; }
  void DestroyPicture() { ReleasePicture(); }
  void ReleasePicture();
  // 1 when the file was read and decoded. A file that cannot be opened or read keeps the
  // picture held so far; one that does not decode leaves none.
  int LoadPictureFile(const char* path);
  // The same for a picture named by data from outside: only a plain file on a local drive of
  // at most maxBytes is read. A network path, a device or a larger file gives 0 before
  // anything is read, and keeps the picture held so far.
  int LoadLocalPictureFile(const char* path, std::uint32_t maxBytes);
  // In device pixels of the context; 0 without a picture.
  int GetPictureWidth(HDC dc) const;
  int GetPictureHeight(HDC dc) const;
  // Into destination (stretched), or without one at (0, 0) in its own size within bounds.
  void DrawPicture(HDC dc, const RECT* destination, const RECT* bounds) const;
  bool HasPicture() const { return picture_ != nullptr; }

 private:
  // Reads the whole open file (size bytes) and decodes it; closes the file.
  int LoadOpenFile(HANDLE file, DWORD size);

  IPicture* picture_ = nullptr;
};

// The open-file dialog for pictures (picture_dialog.cpp); true and the full path in path (260
// characters) when the user chose a file. The buffer is cleared first.
bool ChoosePictureFile(HWND owner, char* path);
