#include "app/home/ui/home_style_read.h"

#include <utility>

namespace {

// As the start's other looks: older ones may miss what changed since.
constexpr ULONGLONG kFreshMs = 500;

HomeStyleRead g_offered;
bool g_hasOffer = false;

}  // namespace

HomeStyleRead ReadHomeStyleFiles(const std::string& file, const std::string& folder) {
  HomeStyleRead read;
  read.file = file;
  read.settings = ReadHomePageSettings(file);
  read.description = ReadHomeStyleDescription(file, read.settings.styleIndex);
  for (int i = 0; i < kHomeElementCount; ++i) {
    std::string path = HomeStylePicturePath(folder, read.description.elements[i].normalPicture);
    if (!path.empty()) ReadDibFile(path, &read.normal[i]);
  }
  read.madeAt = GetTickCount64();
  return read;
}

void OfferHomeStyleRead(HomeStyleRead read) {
  g_offered = std::move(read);
  g_hasOffer = true;
}

HomeStyleRead TakeHomeStyleRead(const std::string& file, const std::string& folder) {
  const bool fresh =
      g_hasOffer && g_offered.file == file && GetTickCount64() - g_offered.madeAt <= kFreshMs;
  HomeStyleRead offered = std::move(g_offered);
  ForgetHomeStyleRead();
  return fresh ? std::move(offered) : ReadHomeStyleFiles(file, folder);
}

void ForgetHomeStyleRead() {
  g_offered = HomeStyleRead();
  g_hasOffer = false;
}
