#include "globe/ui/city_data.h"

#include <windows.h>

#include <string>
#include <vector>

#include "globe/city_file.h"
#include "globe/ui/globe_resources.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/text_resources.h"

namespace {

// A plain error box over the desktop; the text may hold one %s for the file's path.
void ShowCityError(int id, const std::string& path = "") {
  std::string text = LoadTextString(id);
  std::size_t mark = text.find("%s");
  if (mark != std::string::npos) text.replace(mark, 2, path);
  MessageBoxA(nullptr, text.c_str(), nullptr, MB_OK | MB_ICONERROR);
}

}  // namespace

int LoadCities() {
  std::vector<std::uint8_t> builtIn;
  ReadResourceBytes(kCityFileResourceType, kCityFileResourceName, &builtIn);
  std::string path = GetCityFilePath();
  switch (LoadCityFile(path, builtIn)) {
    case CityLoadResult::kLoaded:
      break;
    case CityLoadResult::kShortRead:
      ShowCityError(IDS_CITY_READ_ERROR);
      break;
    case CityLoadResult::kUnavailable:
      ShowCityError(IDS_CITY_FILE_UNAVAILABLE, path);
      break;
  }
  return 0;
}

int SaveCities() {
  std::string path = GetCityFilePath();
  switch (SaveCityFile(path)) {
    case CitySaveResult::kSaved:
    case CitySaveResult::kNotLoaded:  // told at the load; the file stays as it is
      return 0;
    case CitySaveResult::kShortWrite:
      ShowCityError(IDS_CITY_WRITE_ERROR);
      return 0;
    case CitySaveResult::kCannotOpen:
      break;
  }
  ShowCityError(IDS_CITY_SAVE_UNAVAILABLE, path);
  return 1;
}
