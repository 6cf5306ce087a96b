// The big icon bar, the screen animations, the event sounds, the glow button and the speed
// button on test windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile.h"
#include "shell/common/big_icon_bar_layout.h"
#include "shell/common/screen_animation_plan.h"
#include "shell/common/tests/ui/controls_test_ids.h"
#include "shell/common/tests/ui/test_canvas.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/common/ui/alarm_sound_files.h"
#include "shell/common/ui/big_icon_bar.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/screen_animations.h"
#include "shell/common/ui/speed_button.h"
#include "store/engine/database_paths.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"

namespace {

// The sound requests the code made: (kind, file).
std::vector<std::pair<int, std::string>> g_sounds;
// Takes the place of the real playing while EffectsSettings exists. Requests pile up in the order
// made until a test clears the list.
void RecordSound(int kind, const std::string& file) {
  g_sounds.emplace_back(kind, file);
}

// The section that the code under test is told is active. Tests change it directly, and the next
// query sees the new value.
int g_activeSection = 0;
int ActiveSection() {
  return g_activeSection;
}
int g_mapiOpen = 0;
int MapiOpen() {
  return g_mapiOpen;
}

// A user settings file with the given [Animate] values; sounds recorded, not played.
class EffectsSettings {
 public:
  // The values are in the file before its path is handed to the settings code, so the first read
  // already finds them. Old sound requests are dropped here, so each object starts with an empty
  // list.
  EffectsSettings(int animate, int sectionAnimate) {
    WriteProfileText(folder_.File("user.mli"), "Animate", "animate", std::to_string(animate));
    WriteProfileText(folder_.File("user.mli"), "Animate", "sec_animate",
                     std::to_string(sectionAnimate));
    SetUserSettingsFile(folder_.File("user.mli"));
    g_sounds.clear();
  }
  // A destructor's body runs before its members are destroyed, so the settings code has let go of
  // the path while the folder still exists.
  ~EffectsSettings() { SetUserSettingsFile(""); }
  const TestFolder& folder() const { return folder_; }

 private:
  TestFolder folder_;
  ScopedHooks<EventSoundHooks> sounds_{EventSoundHooks{RecordSound}};
};

// Keeps order and repeats, so a comparison also fails on an extra sound or on one in the wrong
// place.
std::vector<int> SoundKinds() {
  std::vector<int> kinds;
  for (const auto& sound : g_sounds) kinds.push_back(sound.first);
  return kinds;
}

// Puts a bar of eleven pictures and an MDI client into a test parent. The hooks and settings are
// declared before the parent and are therefore destroyed after it, so the parent never outlives
// the answers its bar asks for.
class BigIconBarTest : public ::testing::Test {
 protected:
  BigIconBarTest() : settings_(1, 1), parent_(0, 0, 400, 720) {
    g_activeSection = 150;
    g_mapiOpen = 0;
    // The MDICLIENT class expects this structure as its creation parameter. There is no window
    // menu here, and child ids begin at 1.
    CLIENTCREATESTRUCT client = {nullptr, 1};
    mdi_ = CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE, 120, 200, 270, 300,
                           parent_.window(), nullptr, GetModuleHandleA(nullptr), &client);
    bar_ = CreateBigIconBar(parent_.window(), GetModuleHandleA(nullptr));
    Place(700);
  }
  // Gives the bar a fixed width of 80 and the wanted height, then handles the waiting messages.
  // Log and sounds are emptied last, so that a test sees only what it causes itself.
  void Place(int height) {
    MoveBigIconBar({5, 5, 85, 5 + height});
    PumpMessagesUntilIdle();
    TakeLog();
    g_sounds.clear();
  }
  // Built from the live window, offset and pitch at each call, so the computed places follow a
  // scrolled or resized bar. The gap is what the pitch leaves beyond the picture size.
  BigIconBarGeometry Geometry() const {
    RECT client;
    GetClientRect(bar_, &client);
    return {client.right, client.bottom, GetBigIconBarOffset(),
            GetBigIconBarPitch() - kBigIconSize};
  }
  // A point on picture index's image.
  POINT On(int index) const {
    BigIconBarGeometry g = Geometry();
    return {g.PictureLeft() + 10, g.PictureTop(index) + 10};
  }
  HWND Arrow(int id) const { return GetDlgItem(bar_, id); }
  // Reads one pixel of a picture's frame, five pixels away from the corner so that the meeting
  // edges don't matter: on the right edge, or else on the top edge. It reads the window itself, so
  // the spot has to be visible; GetPixel gives CLR_INVALID for a clipped one.
  COLORREF FramePixel(int index, bool rightEdge) const {
    BarRect f = Geometry().Frame(index);
    HDC dc = GetDC(bar_);
    COLORREF pixel = GetPixel(dc, rightEdge ? f.right : f.left + 5, rightEdge ? f.top + 5 : f.top);
    ReleaseDC(bar_, dc);
    return pixel;
  }
  ScopedHooks<FrameQueryHooks> frame_{FrameQueryHooks{ActiveSection, MapiOpen}};
  EffectsSettings settings_;
  TestParent parent_;
  HWND mdi_ = nullptr;
  HWND bar_ = nullptr;
};

// Picture 2 stands for section 151 and picture 1 for 150, which the fixture made active. The first
// click therefore sends command 151 with sound 14 from the zoom, while the second sends nothing
// and makes no sound.
TEST_F(BigIconBarTest, PressAndReleaseOnOnePictureOpensItsSectionWithTheZoom) {
  POINT todo = On(2);
  Click(bar_, todo.x, todo.y);
  EXPECT_EQ(TakeLog(), Log{"parent 151 0"});
  EXPECT_EQ(SoundKinds(), std::vector<int>{14}) << "the zoom fan ran";
  EXPECT_NE(GetCapture(), bar_);

  g_sounds.clear();
  POINT calendar = On(1);
  Click(bar_, calendar.x, calendar.y);
  EXPECT_EQ(TakeLog(), Log{}) << "the active section";
  EXPECT_EQ(SoundKinds(), std::vector<int>{}) << "and no animation";
}

TEST_F(BigIconBarTest, AReleaseOverAnotherPictureOpensNothingAndHoversThatOne) {
  POINT from = On(2), to = On(4);
  Send(bar_, WM_LBUTTONDOWN, from.x, from.y, MK_LBUTTON);
  EXPECT_EQ(FramePixel(2, true), RGB(255, 255, 255)) << "pressed: white right edge";
  EXPECT_EQ(FramePixel(2, false), GetSysColor(COLOR_BTNSHADOW));
  Send(bar_, WM_LBUTTONUP, to.x, to.y);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(FramePixel(4, true), GetSysColor(COLOR_BTNSHADOW)) << "hovered: raised";
  // A pressed frame already has a white right edge, so the top edge is the one that can show the
  // erasing: it was in the shadow colour and must now be white.
  EXPECT_EQ(FramePixel(2, false), RGB(255, 255, 255)) << "the pressed one erased";
}

TEST_F(BigIconBarTest, ArrowsShowOnlyWhileNeededAndTheWheelStepsByWholeTurns) {
  EXPECT_FALSE(IsWindowVisible(Arrow(kBigIconBarUpCommand)));
  EXPECT_FALSE(IsWindowVisible(Arrow(kBigIconBarDownCommand))) << "all eleven visible";
  Place(400);
  EXPECT_TRUE(IsWindowVisible(Arrow(kBigIconBarDownCommand)));
  EXPECT_FALSE(IsWindowVisible(Arrow(kBigIconBarUpCommand)));

  int pitch = GetBigIconBarPitch();
  // A wheel message carries its turn in the high word, 120 for a whole notch and negative towards
  // the user. Here -119 falls just short of a step.
  SendMessageA(bar_, WM_MOUSEWHEEL, MAKEWPARAM(0, -119), 0);
  EXPECT_EQ(GetBigIconBarOffset(), 0) << "less than a whole turn";
  SendMessageA(bar_, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(GetBigIconBarOffset(), 0) << "no up arrow, no step up";
  // Remainders are not carried over: added up, -119 + 120 - 120 would leave -119 and no step, yet
  // this message must step. Scrolling down makes the offset negative by one pitch.
  SendMessageA(bar_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(GetBigIconBarOffset(), -pitch);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsWindowVisible(Arrow(kBigIconBarUpCommand))) << "one step down";
  // Two notches up from one step down: the first brings the offset back to 0, and the second must
  // not push it above.
  SendMessageA(bar_, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0);
  EXPECT_EQ(GetBigIconBarOffset(), 0);
}

TEST_F(BigIconBarTest, AHeldArrowStepsUntilItHides) {
  Place(400);
  HWND down = Arrow(kBigIconBarDownCommand);
  Send(down, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  EXPECT_EQ(GetCapture(), down);
  PumpMessagesUntil([&] { return !IsWindowVisible(down); }, 2000);
  // No step may follow the hiding: a fixed while, since no event marks that none came.
  PumpMessagesFor(200);
  int pitch = GetBigIconBarPitch();
  EXPECT_FALSE(IsWindowVisible(down));
  EXPECT_EQ(GetBigIconBarOffset() % pitch, 0);
  // The last picture ends at offset + 5 + 11 * pitch - 10. With a pitch of 60 that is offset +
  // 655, so in a bar of height 400 the stepping ends at -300 (bottom at 355), because -240 would
  // still leave it at 415. The next check makes sure that no step too many was made.
  EXPECT_GE(400, GetBigIconBarOffset() + 5 + 11 * pitch - 10) << "the last picture is in view";
  EXPECT_LT(400, GetBigIconBarOffset() + pitch + 5 + 11 * pitch - 10) << "one step too few before";
  EXPECT_NE(GetCapture(), down) << "hiding released the press";
}

// Three moves over the same picture, each case differing from the next in one condition: an edit
// keeps the focus, a button keeps it during a mail session, and without the session the bar takes
// it. The last move has to work although the pointer hasn't changed its place.
TEST_F(BigIconBarTest, TheBarLeavesTheFocusWithEditsAndDuringAMailSession) {
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 200, 10, 80, 20,
                              parent_.window(), nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND button = CreateWindowExA(0, "BUTTON", "b", WS_CHILD | WS_VISIBLE, 200, 40, 80, 20,
                                parent_.window(), nullptr, GetModuleHandleA(nullptr), nullptr);
  POINT p = On(3);
  SetFocus(edit);
  Send(bar_, WM_MOUSEMOVE, p.x, p.y);
  EXPECT_EQ(GetFocus(), edit);
  SetFocus(button);
  g_mapiOpen = 1;
  Send(bar_, WM_MOUSEMOVE, p.x, p.y);
  EXPECT_EQ(GetFocus(), button) << "a mail session is open";
  g_mapiOpen = 0;
  Send(bar_, WM_MOUSEMOVE, p.x, p.y);
  EXPECT_EQ(GetFocus(), bar_);
}

// With ORVANE_SCREEN_DIR set, pictures of the bar with a hovered and with a pressed picture.
TEST_F(BigIconBarTest, PicturesOfTheHoveredAndThePressedLook) {
  Place(400);
  // The arrow's command is sent straight to the bar, which scrolls without holding the arrow for
  // its repeat time.
  SendMessageA(bar_, WM_COMMAND, kBigIconBarDownCommand, 0);
  PumpMessagesUntilIdle();
  RECT client;
  GetClientRect(bar_, &client);
  // Copies the bar's pixels from its window at the moment of the call, so it has to run before the
  // next mouse message changes the look. The file is written only when the variable is set; the
  // rest of the test runs either way.
  auto save = [&](const char* name) {
    Canvas canvas(client.right, client.bottom);
    HDC dc = GetDC(bar_);
    BitBlt(canvas.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(bar_, dc);
    if (const char* folder = std::getenv("ORVANE_SCREEN_DIR")) {
      EXPECT_TRUE(canvas.SaveAs((std::string(folder) + "\\" + name).c_str()));
    }
  };
  POINT hovered = On(2), pressed = On(4);
  Send(bar_, WM_MOUSEMOVE, hovered.x, hovered.y);
  save("big_icon_bar_hover.bmp");
  Send(bar_, WM_LBUTTONDOWN, pressed.x, pressed.y, MK_LBUTTON);
  save("big_icon_bar_pressed.bmp");
  // The release at (0, 0) ends the press. Picture 2 was hovered before picture 4 was pressed, and
  // its frame must be gone by now.
  Send(bar_, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(FramePixel(2, false), RGB(255, 255, 255));
}

TEST(ScreenAnimations, SettingsSwitchTheAnimationsAndTheirSounds) {
  Canvas canvas(120, 80);
  RECT panel = {10, 10, 110, 70};
  {
    // Each settings object lives in its own block, so the first is gone before the second writes
    // other values and clears the sounds.
    EffectsSettings off(0, 0);
    DrawHotButtonFrame(nullptr, canvas.dc(), panel, 1);
    AnimateZoomRect({100, 100, 300, 200}, 120, 90, 280);
    AnimateCurveFromCursor(nullptr, {100, 100, 300, 200});
    EXPECT_EQ(SoundKinds(), std::vector<int>{});
    // With both settings at 0 the moving part and its sound fall away, but the panel is still
    // drawn: white inside, with the button face colour at its corner.
    EXPECT_EQ(canvas.At(60, 40), RGB(255, 255, 255)) << "the panel";
    EXPECT_EQ(canvas.At(10, 10), GetSysColor(COLOR_BTNFACE));
  }
  {
    EffectsSettings on(1, 1);
    DrawHotButtonFrame(nullptr, canvas.dc(), panel, kHotButtonPanelOnly);
    EXPECT_EQ(SoundKinds(), std::vector<int>{}) << "mode -1 only draws the panel";
    AnimateZoomRect({100, 100, 300, 200}, 120, 90, 280);
    EXPECT_EQ(SoundKinds(), std::vector<int>{14});
  }
}

// The made-up time that TestClock hands out and moves on.
double g_clockSeconds = 0;
// Returns the time first and then advances it, so successive readings give 0, 0.5 and 1.0, and two
// neighbouring readings measure exactly half a second whatever the machine's speed.
double TestClock() {
  double now = g_clockSeconds;
  g_clockSeconds += 0.5;  // every reading half a second later
  return now;
}

TEST(ScreenAnimations, AFoldOfHalfASecondHalvesTheCalibration) {
  EffectsSettings on(1, 0);
  AnimationClock previous = SetAnimationClock(TestClock);
  Canvas canvas(120, 80);
  // Read before the drawing, because the fold adjusts the calibration itself. The check is
  // relative to this value: from 100 it would go to 100 / 2 + 1 = 51.
  int before = GetFoldCalibration();
  DrawHotButtonFrame(nullptr, canvas.dc(), {10, 10, 110, 70}, 0);
  // The earlier clock goes back before the checks, so a failing one can't leave the test clock in
  // place for later tests.
  SetAnimationClock(previous);
  EXPECT_EQ(GetFoldCalibration(), before / 2 + 1);
  EXPECT_EQ(SoundKinds(), std::vector<int>{8});
  EXPECT_EQ(canvas.At(60, 40), RGB(255, 255, 255)) << "the panel covers the fold";
}

// The alarm kinds in the table take their file by number: without a setting, kind 3 plays
// sound1.wav and kind 7 sound5.wav, two less than the kind. Kind 5 has its own entry in the
// settings and plays that file instead.
TEST(EventSounds, OnlyTheAlarmKindsPlayTheirFiles) {
  EffectsSettings settings(1, 0);
  SetProgramFolder(TestProgramFolder());
  WriteProfileText(settings.folder().File("user.mli"), "AlarmSound", "5", "C:\\bell.wav");
  struct Case {
    int kind, result;
    std::string file;
  };
  const Case cases[] = {{1, 1, ""},
                        {3, 1, MakeProgramPath("sound1.wav")},
                        {5, 1, "C:\\bell.wav"},
                        {7, 1, MakeProgramPath("sound5.wav")},
                        {8, 8, ""},
                        {14, 14, ""},
                        {16, 16, ""},
                        {17, 17, ""}};
  for (const Case& c : cases) {
    g_sounds.clear();
    EXPECT_EQ(PlayEventSound(c.kind), c.result) << c.kind;
    // A kind without a file still makes exactly one request, with an empty name; the check also
    // guards the index below.
    ASSERT_EQ(g_sounds.size(), 1u);
    EXPECT_EQ(g_sounds[0].second, c.file) << c.kind;
  }
  // A key that is present but empty counts as not set: the result is 0 and the path is the default
  // for kind 5, sound3.wav.
  WriteProfileText(settings.folder().File("user.mli"), "AlarmSound", "5", "");
  std::string path;
  EXPECT_EQ(ReadAlarmSound(&path, 5), 0) << "an emptied key falls back";
  EXPECT_EQ(path, MakeProgramPath("sound3.wav"));
  // The path still holds sound3.wav from the call above, so this also shows that a kind without a
  // default empties it.
  EXPECT_EQ(GetDefaultAlarmSound(8, &path), 0);
  EXPECT_EQ(path, "");

  // The defaults are made at build time: five distinct wave files.
  std::vector<std::string> seen;
  for (int n = 1; n <= 5; ++n) {
    std::string bytes = ReadWholeFile(MakeProgramPath("sound" + std::to_string(n) + ".wav"));
    // A plain wave header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 for the data
    // chunk's head. A longer file therefore has samples too.
    ASSERT_GT(bytes.size(), 44u) << n;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // Bytes 4 to 7 hold the file's size, which differs between files, so the comparison goes on at
    // byte 8.
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    for (const std::string& other : seen) EXPECT_NE(bytes, other);
    seen.push_back(bytes);
  }
}

// Drives a glow button by hand: ticks are called directly, and the parent's hook passes the
// button's WM_DRAWITEM on to the drawing code while counting it in draws_.
class GlowTest : public ::testing::Test {
 protected:
  GlowTest() : parent_(300, 300, 200, 80) {
    // The record is fetched by section number and is not owned here. Overwriting it with a newly
    // initialised one keeps the state of an earlier test out.
    glow_ = GetGlowButton(152);
    *glow_ = InitGlowButton(152);
    g_activeSection = 152;
    button_ = CreateWindowExA(0, "BUTTON", "Today", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10,
                              80, 24, parent_.window(), reinterpret_cast<HMENU>(300),
                              GetModuleHandleA(nullptr), nullptr);
    TestParentHook() = [this](HWND, UINT message, WPARAM, LPARAM lParam) {
      if (message == WM_DRAWITEM) {
        ++draws_;
        DrawGlowButton(glow_, *reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      }
    };
    SetForegroundWindow(parent_.window());
    SetActiveWindow(parent_.window());
    StartGlowButton(glow_, parent_.window(), 77, 100000);  // ticks are sent by the test
  }
  // Runs before the members are destroyed, so the glow is stopped while the parent window still
  // exists.
  ~GlowTest() override { StopGlowButton(glow_); }
  void Tick() { StepGlowButton(glow_); }
  // The button drawn on its own into a canvas.
  COLORREF FaceDrawn(int section) {
    g_activeSection = section;
    Canvas canvas(80, 24);
    DRAWITEMSTRUCT item = {ODT_BUTTON,     300, 0, ODA_DRAWENTIRE, 0, button_, canvas.dc(),
                           {0, 0, 80, 24}, 0};
    DrawGlowButton(glow_, item);
    g_activeSection = 152;
    return canvas.At(5, 12);
  }
  ScopedHooks<FrameQueryHooks> frame_{FrameQueryHooks{ActiveSection}};
  TestParent parent_;
  GlowButton* glow_ = nullptr;
  HWND button_ = nullptr;
  int draws_ = 0;
};

TEST_F(GlowTest, TicksBeforeTheFirstDrawDoNotGlowThenThePulseRuns) {
  // The button may have been drawn already when the parent was activated. Clearing the field
  // brings back the state before the first draw, in which ticks change nothing.
  glow_->button = nullptr;
  Tick();
  Tick();
  EXPECT_FALSE(glow_->glowing);
  EXPECT_EQ(glow_->brightness, kGlowLow);
  InvalidateRect(button_, nullptr, TRUE);
  // UpdateWindow paints at once instead of waiting for the queue, and that draw is what enters the
  // button into the record.
  UpdateWindow(button_);
  ASSERT_EQ(glow_->button, button_);
  Tick();
  EXPECT_TRUE(glow_->glowing);
  Tick();
  EXPECT_EQ(glow_->brightness, 158) << "150 turned to rising, then +8";
}

TEST_F(GlowTest, LooksFollowTheSectionAndTheFramesActivation) {
  Tick();
  UpdateWindow(button_);
  Tick();
  Tick();
  ASSERT_TRUE(glow_->glowing);
  ASSERT_EQ(GetActiveWindow(), parent_.window());
  EXPECT_EQ(FaceDrawn(152), RGB(glow_->brightness, 0, 0)) << "glowing";
  // White is the canvas's own background, so nothing was painted. The inactive frame below differs
  // from that: there the button is drawn, but in its plain face.
  EXPECT_EQ(FaceDrawn(150), RGB(255, 255, 255)) << "another section: nothing drawn";
  TestParent other(600, 300, 50, 50);
  SetForegroundWindow(other.window());
  SetActiveWindow(other.window());
  EXPECT_EQ(FaceDrawn(152), GetSysColor(COLOR_BTNFACE)) << "inactive frame: plain";
}

TEST_F(GlowTest, DisablingStopsTheGlowWithOneLastRepaint) {
  UpdateWindow(button_);
  Tick();
  ASSERT_TRUE(glow_->glowing);
  EnableWindow(button_, FALSE);
  // Disabling repaints the button by itself. That repaint has to be done before the count is
  // taken, or it would be mistaken for the one the tick causes.
  PumpMessagesUntilIdle();
  int before = draws_;
  Tick();
  EXPECT_FALSE(glow_->glowing);
  EXPECT_EQ(draws_, before + 1);
  Tick();
  Tick();
  EXPECT_EQ(draws_, before + 1) << "no repaints while disabled";
}

// With ORVANE_SCREEN_DIR set, a picture of the button glowing, drawn plain and disabled.
TEST_F(GlowTest, PicturesOfTheLooks) {
  UpdateWindow(button_);
  for (int i = 0; i < 6; ++i) Tick();
  Canvas canvas(90, 90);
  // Draws one look into the shared canvas. The three tops 3, 32 and 61 leave five pixels between
  // buttons 24 high, and the last ends at 85 of 90.
  auto draw = [&](int top, UINT state) {
    DRAWITEMSTRUCT item = {
        ODT_BUTTON, 300, 0, ODA_DRAWENTIRE, state, button_, canvas.dc(), {5, top, 85, top + 24}, 0};
    DrawGlowButton(glow_, item);
  };
  HGDIOBJ old = SelectObject(canvas.dc(), GetStockObject(DEFAULT_GUI_FONT));
  draw(3, 0);
  // Turning the flag off by hand leaves the brightness as it was, so the check below can still
  // compare it with the first button drawn.
  glow_->glowing = false;
  draw(32, 0);
  draw(61, ODS_DISABLED);
  SelectObject(canvas.dc(), old);
  EXPECT_EQ(canvas.At(8, 14), RGB(glow_->brightness, 0, 0));
  if (const char* folder = std::getenv("ORVANE_SCREEN_DIR")) {
    EXPECT_TRUE(canvas.SaveAs((std::string(folder) + "\\glow_button.bmp").c_str()));
  }
}

// Counts the lines that begin with the text. Callers end it with a space, so that "parent 3 "
// would not match "parent 31 ". What follows is ignored.
int CountCommands(const Log& log, const std::string& command) {
  int count = 0;
  for (const std::string& line : log) count += line.rfind(command, 0) == 0 ? 1 : 0;
  return count;
}

// The parent is made active first, because a held speed button stops repeating once another window
// is active.
class SpeedButtonTest : public ::testing::Test {
 protected:
  SpeedButtonTest() : parent_(300, 300, 200, 80) {
    SetForegroundWindow(parent_.window());
    SetActiveWindow(parent_.window());
  }
  // Each button is placed at (20, 20), so a test that needs two side by side must move one. The
  // log is emptied at the end, leaving only what the test itself causes.
  HWND Make(int command) {
    HWND button =
        CreateSpeedButton(parent_.window(), command, IDS_TEST_SPEED_TIP, IDB_TEST_SPEED, 0, 0);
    MoveWindow(button, 20, 20, 24, 20, TRUE);
    PumpMessagesUntilIdle();
    TakeLog();
    return button;
  }
  TestParent parent_;
};

TEST_F(SpeedButtonTest, AHeldButtonRepeatsEveryTenthOfASecondAndReleaseSends1039) {
  HWND button = Make(31);
  Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  MSG message;
  // The command is posted, not sent, so it waits in the queue. PM_NOREMOVE leaves it there, and
  // the later pumping still logs it for the count.
  ASSERT_TRUE(PeekMessageA(&message, parent_.window(), WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
  EXPECT_EQ(message.wParam, 31u) << "at once";
  EXPECT_EQ(message.lParam, reinterpret_cast<LPARAM>(button));
  // Held for a fixed time: the number of repeats in it is what is checked.
  PumpMessagesFor(450);
  Send(button, WM_LBUTTONUP, 5, 5);
  Log log = TakeLog();
  // The count includes the command of the press itself. At one repeat each tenth of a second, 450
  // milliseconds give about 1 + 4 = 5; the wide limits allow for late timers.
  EXPECT_GE(CountCommands(log, "parent 31 "), 2);
  EXPECT_LE(CountCommands(log, "parent 31 "), 6);
  EXPECT_EQ(log.back(), "parent 1039 0");
  EXPECT_NE(GetCapture(), button);

  HWND once = Make(kSpeedButtonNoRepeatCommand);
  Send(once, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  // Held past the first repeat's time: a fixed while, no repeat may come.
  PumpMessagesFor(350);
  Send(once, WM_LBUTTONUP, 5, 5);
  log = TakeLog();
  EXPECT_EQ(CountCommands(log, "parent 7 "), 1);
  EXPECT_EQ(log.back(), "parent 1039 0");
}

// With ORVANE_SCREEN_DIR set, a picture of a speed button up and held.
TEST_F(SpeedButtonTest, PicturesOfTheFaces) {
  HWND up = Make(34);
  HWND held = Make(35);
  // Both buttons were made in the same place, so this one is moved aside. Its top left corner is
  // then (50, 20), the pixel checked for the outline below.
  MoveWindow(held, 50, 20, 24, 20, TRUE);
  PumpMessagesUntilIdle();
  Send(held, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  Canvas canvas(100, 60);
  HDC dc = GetDC(parent_.window());
  // Copied while the button is still down, since the release on the line after next would take the
  // held outline away.
  BitBlt(canvas.dc(), 0, 0, 100, 60, dc, 0, 0, SRCCOPY);
  ReleaseDC(parent_.window(), dc);
  Send(held, WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(canvas.At(20 + 10, 20 + 8), RGB(0, 0, 160)) << "the picture's mark";
  EXPECT_EQ(canvas.At(50, 20), GetSysColor(COLOR_BTNHIGHLIGHT)) << "the held outline";
  if (const char* folder = std::getenv("ORVANE_SCREEN_DIR")) {
    EXPECT_TRUE(canvas.SaveAs((std::string(folder) + "\\speed_button.bmp").c_str()));
  }
  DestroyWindow(up);
}

TEST_F(SpeedButtonTest, AnotherActiveWindowStopsTheRepeat) {
  HWND button = Make(32);
  Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  TestParent other(600, 300, 50, 50);
  SetForegroundWindow(other.window());
  SetActiveWindow(other.window());
  // The repeat timer carries the command's number as its id. Sending the tick directly lets the
  // button notice the other active window at once, and the log is then emptied of whatever came
  // before.
  SendMessageA(button, WM_TIMER, 32, 0);
  TakeLog();
  // Repeats would come every tenth of a second: a fixed while, none may come.
  PumpMessagesFor(300);
  EXPECT_EQ(CountCommands(TakeLog(), "parent 32 "), 0);
  // The capture is given up although no button release was ever sent.
  EXPECT_NE(GetCapture(), button);
}

TEST_F(SpeedButtonTest, TheTooltipComesAtTheSixthHoverTickAndGoesWithAMove) {
  HWND button = Make(33);
  RECT r;
  GetWindowRect(button, &r);
  SetCursorPos(r.left + 5, r.top + 5);
  Send(button, WM_MOUSEMOVE, 5, 5);
  // The hover timer's id is the command plus a base, which keeps it apart from the repeat timer of
  // the same button.
  UINT_PTR hover = 33 + kSpeedHoverTimerBase;
  // The ticks are sent directly, so the count decides and not the time passed: five leave the
  // tooltip hidden and the sixth shows it. A move of a single pixel then hides it again.
  for (int tick = 1; tick <= 5; ++tick) {
    SendMessageA(button, WM_TIMER, hover, 0);
    EXPECT_FALSE(IsSpeedButtonTooltipShown(button)) << tick;
  }
  SendMessageA(button, WM_TIMER, hover, 0);
  EXPECT_TRUE(IsSpeedButtonTooltipShown(button));
  Send(button, WM_MOUSEMOVE, 6, 5);
  EXPECT_FALSE(IsSpeedButtonTooltipShown(button));
  DestroyWindow(button);
}

}  // namespace
