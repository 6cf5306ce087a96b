#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/common/ui/bitmaps.h"

namespace {

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
  if (!IS_INTRESOURCE(name)) reinterpret_cast<std::vector<std::string>*>(names)->push_back(name);
  return TRUE;
}

// Names that differ where one has '_' and the other a letter ("TODO_PAL.BMP", "TODOCUSTOM.BMP")
// are sorted by the resource compiler in an order that Wine's lookup does not follow.
TEST(ResourceLookupTest, EveryNamedPictureIsFound) {
  std::vector<std::string> names;
  EnumResourceNamesA(GetModuleHandleA(nullptr), "DIBITMAP", CollectName,
                     reinterpret_cast<LONG_PTR>(&names));
  ASSERT_GT(names.size(), 20u);
  for (const std::string& name : names) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadResourceBytes("DIBITMAP", name.c_str(), &bytes)) << name;
    EXPECT_FALSE(bytes.empty()) << name;
  }
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(ReadResourceBytes("DIBITMAP", "todo_pal.bmp", &bytes));
  EXPECT_FALSE(ReadResourceBytes("DIBITMAP", "NO_SUCH.BMP", &bytes));
}

}  // namespace
