// Binding OpenGL through a loader of the test's own: which library is asked for, when loading
// gives up for the run, the use count, and the set-up log.
#include "shell/frame/ui/opengl_binding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Steers and records the fake loader: present and missingFunction decide what FakeLoad and
// FakeFind return, while loaded and freed note the calls made.
struct FakeLibrary {
  bool present = true;
  std::string missingFunction;
  std::vector<std::string> loaded;
  int freed = 0;
};
FakeLibrary g_fake;
// Only a value to compare: FakeFind checks for it and FakeFree ignores its argument, so it need
// not point at a module.
HMODULE const kFakeHandle = reinterpret_cast<HMODULE>(0x5000);

void FakeFunction() {}

HMODULE FakeLoad(const char* path) {
  g_fake.loaded.emplace_back(path);
  return g_fake.present ? kFakeHandle : nullptr;
}
// Every name found gets the same address. A test can recognise a bound pointer by it but must not
// call through it as a real OpenGL function.
FARPROC FakeFind(HMODULE library, const char* name) {
  if (library != kFakeHandle || g_fake.missingFunction == name) return nullptr;
  return reinterpret_cast<FARPROC>(&FakeFunction);
}
BOOL FakeFree(HMODULE) {
  ++g_fake.freed;
  return TRUE;
}
const OpenGlLoader kFakeLoader = {FakeLoad, FakeFind, FakeFree};

class OpenGlBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake is global, so a fresh one keeps the previous test's loads and frees out of the
    // counts.
    g_fake = FakeLibrary{};
    SetOpenGlLoader(&kFakeLoader);
    ResetOpenGlBindingForTests();
  }
  void TearDown() override {
    ResetOpenGlBindingForTests();
    SetOpenGlLoader(nullptr);
  }
};

TEST_F(OpenGlBindingTest, BindsFromTheSystemFolderAndFreesAtTheLastRelease) {
  ASSERT_EQ(LoadOpenGl("opengl32.dll"), 0);
  ASSERT_EQ(g_fake.loaded.size(), 1u);
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, sizeof system);
  EXPECT_EQ(g_fake.loaded[0], std::string(system) + "\\opengl32.dll");
  ASSERT_NE(OpenGl(), nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(OpenGl()->Viewport), reinterpret_cast<void*>(&FakeFunction));
  EXPECT_FALSE(IsOpenGlDriverLibrary());

  EXPECT_EQ(LoadOpenGl("opengl32.dll"), 0) << "a second set-up loads nothing";
  EXPECT_EQ(g_fake.loaded.size(), 1u);
  ReleaseOpenGl();
  EXPECT_EQ(g_fake.freed, 0);
  // Two successful loads need two releases: the first leaves one use and frees nothing, the second
  // frees the library.
  ReleaseOpenGl();
  EXPECT_EQ(g_fake.freed, 1);
  EXPECT_EQ(OpenGl(), nullptr);
  ReleaseOpenGl();  // no use counted: nothing
  EXPECT_EQ(g_fake.freed, 1);
}

TEST_F(OpenGlBindingTest, AFailureIsRememberedForTheRun) {
  g_fake.missingFunction = "glDrawPixels";
  EXPECT_EQ(LoadOpenGl("opengl32.dll"), -1);
  EXPECT_EQ(OpenGl(), nullptr);
  g_fake.missingFunction.clear();
  // The function could be found again by now, so the -1 comes from the remembered failure; the
  // loader is not even asked, and loaded stays at one.
  EXPECT_EQ(LoadOpenGl("opengl32.dll"), -1) << "not tried again";
  EXPECT_EQ(g_fake.loaded.size(), 1u);
  EXPECT_EQ(GlCreateContext(nullptr), nullptr) << "nothing is called through a gap";

  // Forgets the failure above; otherwise the next load would give up before it reached the absent
  // library and its message box.
  ResetOpenGlBindingForTests();
  g_fake.present = false;
  std::string shown;
  // Must exist before the load, because the message box is modal and LoadOpenGl returns only once
  // it is answered.
  ModalDialogDriver answer([&](HWND box) {
    shown = DescribeDialog(box);
    PressDialogButton(box, IDOK);
  });
  EXPECT_EQ(LoadOpenGl("opengl32.dll"), -1);
  EXPECT_NE(shown.find("Could not open OpenGL Library"), std::string::npos) << shown;
}

TEST_F(OpenGlBindingTest, ADriverLibraryIsTakenByItsNameAsGiven) {
  ASSERT_EQ(LoadOpenGl("C:\\drivers\\vendorgl.dll"), 0);
  EXPECT_EQ(g_fake.loaded[0], "C:\\drivers\\vendorgl.dll");
  EXPECT_TRUE(IsOpenGlDriverLibrary());
}

TEST_F(OpenGlBindingTest, TheLogIsEmptiedAtTheRunsFirstLineOnly) {
  const std::string path = JoinPath(GetProgramFolder(), "GL_log.txt");
  ASSERT_TRUE(WriteWholeFile(path, "an older run\r\n"));
  AppendOpenGlLog("Loading %s...", "opengl32.dll");
  AppendOpenGlLog("true\r\n");
  EXPECT_EQ(ReadWholeFile(path), "Loading opengl32.dll...true\r\n");
  DeleteFileByName(path);
}

}  // namespace
