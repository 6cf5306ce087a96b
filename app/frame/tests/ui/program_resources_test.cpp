// Every named resource the program carries can be found by its name: pictures named like
// "TODO_PAL.BMP" next to "TODOCUSTOM.BMP" are only found when the link leaves the names in the
// order the loader searches them.
#include <windows.h>

#include <gtest/gtest.h>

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
