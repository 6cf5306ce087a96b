/*
 * Reads the Home style's settings, description and normal pictures, either on the spot or through
 * an offer made beforehand. One offer is held at a time, and a new one replaces it. Taking empties
 * the slot whether or not the offer is used, and falls back to a direct read when the file differs
 * or the offer is too old.
 */
#include "app/home/ui/home_style_read.h"

#include <utility>

namespace {

// As the start's other looks: older ones may miss what changed since.
constexpr ULONGLONG kFreshMs = 500;

struct Offer {
  std::string file;
  ULONGLONG madeAt = 0;
  std::function<HomeStyleRead()> finish;
};
Offer g_offer;

}  // namespace

HomeStyleRead ReadHomeStyleText(const std::string& file) {
  HomeStyleRead read;
  read.file = file;
  read.settings = ReadHomePageSettings(file);
  read.description = ReadHomeStyleDescription(file, read.settings.styleIndex);
  read.madeAt = GetTickCount64();
  return read;
}

void ReadHomeStylePictures(const std::string& folder, HomeStyleRead* read) {
  for (int i = 0; i < kHomeElementCount; ++i) {
    std::string path = HomeStylePicturePath(folder, read->description.elements[i].normalPicture);
    if (!path.empty()) ReadDibFile(path, &read->normal[i]);
  }
}

HomeStyleRead ReadHomeStyleFiles(const std::string& file, const std::string& folder) {
  HomeStyleRead read = ReadHomeStyleText(file);
  ReadHomeStylePictures(folder, &read);
  return read;
}

void OfferHomeStyleRead(const std::string& file, ULONGLONG madeAt,
                        std::function<HomeStyleRead()> finish) {
  g_offer = {file, madeAt, std::move(finish)};
}

HomeStyleRead TakeHomeStyleRead(const std::string& file, const std::string& folder) {
  Offer offer = std::move(g_offer);
  ForgetHomeStyleRead();
  // An offer 500 ms old is still taken, one of 501 ms is not; finish then stays uncalled.
  if (offer.finish && offer.file == file && GetTickCount64() - offer.madeAt <= kFreshMs) {
    return offer.finish();
  }
  return ReadHomeStyleFiles(file, folder);
}

void ForgetHomeStyleRead() {
  g_offer = Offer();
}
