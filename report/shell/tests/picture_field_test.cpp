/*
 * Places pictures of known size in a box by a fit code and checks both the placed rectangle and
 * the line drawn for it. A recording canvas supplies the sizes by name, so a picture has to be
 * registered there before the field is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/shell/picture_field.h"
#include "report/shell/recording_canvas.h"

namespace {

TEST(PictureField, FitsAPictureByItsCode) {
  struct Case {
    // In these cases the last digit sets the horizontal place and the tens digit the vertical one:
    // 1 or none is the near edge, 2 the middle, 3 the far edge. Zero stretches to the whole box,
    // and -7 acts as 1.
    int fit;
    PageRect placed;
  } cases[] = {
      {1, {0, 0, 100, 50}},  {23, {0, 25, 100, 75}}, {32, {0, 50, 100, 100}},
      {0, {0, 0, 100, 100}}, {22, {0, 25, 100, 75}}, {-7, {0, 0, 100, 50}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    // 400 x 200 scales to 100 x 50, so the top is 0, 25 or 50.
    canvas.AddPicture("wide.bmp", 400, 200);
    auto field = MakeBitmapField({0, 0, 100, 100}, "wide.bmp", c.fit);
    field->Draw(canvas);
    EXPECT_EQ(field->Placed, c.placed) << c.fit;
    EXPECT_EQ(canvas.Lines(),
              std::vector<std::string>{"picture " + std::to_string(c.placed.left) + "," +
                                       std::to_string(c.placed.top) + "," +
                                       std::to_string(c.placed.right) + "," +
                                       std::to_string(c.placed.bottom) + " \"wide.bmp\""})
        << c.fit;
  }
  EXPECT_EQ(FitPictureRect({0, 0, 100, 100}, 200, 400, 2), (PageRect{25, 0, 75, 100}));
  // The box is 50 high, so the picture shrinks to 25 x 50 and ends at the right edge: 110 - 25 =
  // 85.
  EXPECT_EQ(FitPictureRect({10, 10, 110, 60}, 200, 400, 3), (PageRect{85, 10, 110, 60}));
}

TEST(PictureField, MissingOrEmptyPicturesDrawNothing) {
  RecordingCanvas canvas;
  canvas.AddPicture("no width", 0, 200);
  canvas.AddPicture("no height", 300, 0);
  canvas.AddPicture("negative", -5, 20);
  for (const char* name : {"missing.jpg", "no width", "no height", "negative", ""}) {
    for (int fit : {0, 1}) {
      auto field = MakeBitmapField({10, 20, 110, 120}, name, fit);
      // A marker value: a picture that cannot be drawn must leave the earlier placement alone.
      field->Placed = {1, 2, 3, 4};
      field->Draw(canvas);
      EXPECT_EQ(field->Placed, (PageRect{1, 2, 3, 4})) << name << " " << fit;
    }
  }
  EXPECT_TRUE(canvas.Lines().empty());
}

TEST(PictureField, DrawsInTheGroupsSecondPass) {
  RecordingCanvas canvas;
  canvas.AddPicture("face.jpg", 100, 100);
  CPageGroup group;
  group.AddField(MakeBitmapField({0, 0, 50, 50}, "face.jpg", kFitTopLeft));
  group.AddField(MakeRectField(0, 0, 60, 60, Rgb(0, 255, 0), 0, 0));
  group.Draw(canvas);
  EXPECT_EQ(canvas.Lines(), (std::vector<std::string>{"fill 0,0,60,60 rgb(0,255,0)",
                                                      "picture 0,0,50,50 \"face.jpg\""}));
}

}  // namespace
