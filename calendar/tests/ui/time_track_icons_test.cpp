/*
 * Checks the pixels made from icon masks and the text made for a box, the first by exact byte
 * positions and a pixel count, the second at its length limit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calendar/ui/time_track_opengl.h"

TEST(TimeTrackIcons, MasksBecomeBottomUpRgbaInTheTextColour) {
  const std::vector<std::uint8_t> links = TimeTrackIconPixels(kIconLinks, 10, 20, 30, 200);
  ASSERT_EQ(links.size(), static_cast<std::size_t>(kIconWidth * kIconHeight * 4));
  // The mask's top row "00000###000" is the image's last row.
  const std::uint8_t* top = &links[static_cast<std::size_t>((kIconHeight - 1) * kIconWidth * 4)];
  // Columns 5 to 7 of that row are set, so column 4 is the last clear pixel before them.
  EXPECT_EQ(top[4 * 4 + 3], 0) << "transparent";
  EXPECT_EQ(top[5 * 4 + 0], 10);
  EXPECT_EQ(top[5 * 4 + 2], 30);
  EXPECT_EQ(top[5 * 4 + 3], 200);
  const std::vector<std::uint8_t> alarm = TimeTrackIconPixels(kIconAlarm, 1, 1, 1, 255);
  int opaque = 0;
  // Alpha is every fourth byte, from index 3.
  for (std::size_t i = 3; i < alarm.size(); i += 4) opaque += alarm[i] == 255;
  EXPECT_EQ(opaque, 3 + 5 + 7 * 3 + 9 + 11 + 3);
}

TEST(TimeTrackIcons, ALongTextIsCutAtOneHundredCharacters) {
  const std::string hundred(100, 'a');
  EXPECT_EQ(TimeTrackBoxText(hundred.c_str()), hundred);
  // The dots come on top of the limit: 101 characters give 103.
  EXPECT_EQ(TimeTrackBoxText((hundred + "b").c_str()), hundred + "...");
}
