// Reads a picture file of any format the system's picture loader knows (bitmap, GIF, JPEG,
// icon, enhanced or plain metafile) and draws it. The files are named by the print data, so
// only plain files on a local drive, of at most kMaxPictureFileBytes, are read.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/common/ui/picture_file.h"

constexpr std::uint32_t kMaxPictureFileBytes = 32u * 1024 * 1024;

class CPictureLoader {
 public:
  // 1 when the picture was read, 0 otherwise (no picture is held then).
  int Load(const char* fileName);
  // The picture's size in the device pixels of the context; 0 without a picture.
  int GetWidthPixels(HDC dc) const { return Picture.GetPictureWidth(dc); }
  int GetHeightPixels(HDC dc) const { return Picture.GetPictureHeight(dc); }
  // The whole picture scaled into the rectangle (the context's coordinates).
  void Render(HDC dc, const RECT& rect) const { Picture.DrawPicture(dc, &rect, nullptr); }
  void Release() { Picture.ReleasePicture(); }

  PictureFile Picture;
};
