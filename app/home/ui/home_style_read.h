// What loading the Home style reads from the disk, apart from making any GDI object: the page
// settings, the current style's description and its normal pictures that read as DIB files.
// A direct start reads it on its look-ahead thread and offers it to the Home window's first
// LoadHomeStyle, which otherwise reads it itself.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "app/home/home_styles.h"
#include "shell/common/ui/bitmaps.h"

struct HomeStyleRead {
  std::string file;  // the styles file read
  HomePageSettings settings;
  HomeStyleDescription description;
  // Empty for an element without a normal picture or whose file is no DIB file to read.
  std::array<DibPicture, kHomeElementCount> normal;
  ULONGLONG madeAt = 0;
};

// The settings and the description, from the styles file kept in memory (platform/profile.h):
// on another thread only while the main thread reads no profile file.
HomeStyleRead ReadHomeStyleText(const std::string& file);
// Then the pictures in folder: file reads alone, safe on another thread.
void ReadHomeStylePictures(const std::string& folder, HomeStyleRead* read);
HomeStyleRead ReadHomeStyleFiles(const std::string& file, const std::string& folder);

// Offers the read of that file made at madeAt, which finish hands over (waiting for it to be
// complete), to the next LoadHomeStyle of the same file. That load takes it only while it is
// fresh (a few hundred milliseconds), so that a later one sees the files as they are then;
// finish is called at most once.
void OfferHomeStyleRead(const std::string& file, ULONGLONG madeAt,
                        std::function<HomeStyleRead()> finish);
// The offered read of that file when still fresh, else a read made now; the offer is gone.
HomeStyleRead TakeHomeStyleRead(const std::string& file, const std::string& folder);
// Drops an offer (the styles file is being written).
void ForgetHomeStyleRead();
