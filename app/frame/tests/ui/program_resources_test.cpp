// Every named resource the program carries can be found by its name: pictures named like
// "TODO_PAL.BMP" next to "TODOCUSTOM.BMP" are only found when the link leaves the names in the
// order the loader searches them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "testsupport/ui/window_driver.h"

namespace {

struct Lookup {
  std::vector<std::string> missing;
  int names = 0;
};

BOOL CALLBACK CheckName(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR context) {
  auto& lookup = *reinterpret_cast<Lookup*>(context);
  if (IS_INTRESOURCE(name)) return TRUE;
  ++lookup.names;
  if (!FindResourceA(module, name, type)) {
    const std::string kind =
        IS_INTRESOURCE(type) ? std::to_string(reinterpret_cast<UINT_PTR>(type)) : type;
    lookup.missing.push_back(kind + "/" + name);
  }
  return TRUE;
}

BOOL CALLBACK CheckType(HMODULE module, LPSTR type, LONG_PTR context) {
  EnumResourceNamesA(module, type, CheckName, context);
  return TRUE;
}

}  // namespace

TEST(ProgramResources, EveryNamedResourceOfTheMainProgramIsFoundByItsName) {
  const std::string program = JoinPath(TestProgramFolder(), "Orvane95.exe");
  HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr) << program;
  Lookup lookup;
  EnumResourceTypesA(module, CheckType, reinterpret_cast<LONG_PTR>(&lookup));
  FreeLibrary(module);
  EXPECT_GT(lookup.names, 40);
  for (const std::string& name : lookup.missing) ADD_FAILURE() << name << " is not found";
}

namespace {

// The underlined letters of a menu's entries (after "&", "&&" being a plain ampersand).
std::vector<char> Mnemonics(HMENU menu) {
  std::vector<char> letters;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    for (const char* at = std::strchr(text, '&'); at && at[1]; at = std::strchr(at + 2, '&')) {
      if (at[1] == '&') continue;
      letters.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(at[1]))));
      break;
    }
  }
  return letters;
}

}  // namespace

// A delete question asks once; Alt and a letter opens one menu of the menu bar.
TEST(ProgramResources, QuestionsAskOnceAndMenuLettersAreDistinct) {
  const std::string program = JoinPath(TestProgramFolder(), "Orvane95.exe");
  HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr) << program;
  int texts = 0;
  for (UINT id = 0; id < 65536; ++id) {
    char text[2048] = {};
    if (LoadStringA(module, id, text, sizeof text) <= 0) continue;
    ++texts;
    std::string s = text;
    std::size_t first = s.find("Are you sure");
    if (first != std::string::npos) {
      EXPECT_EQ(s.find("Are you sure", first + 1), std::string::npos) << id << ": " << s;
    }
  }
  EXPECT_GT(texts, 500);
  HMENU menu = LoadMenuA(module, "menu_main");
  ASSERT_NE(menu, nullptr);
  std::vector<char> letters = Mnemonics(menu);
  EXPECT_EQ(letters.size(), static_cast<std::size_t>(GetMenuItemCount(menu)));
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end())
      << std::string(letters.begin(), letters.end());
  DestroyMenu(menu);
  FreeLibrary(module);
}
