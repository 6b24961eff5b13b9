// The recording game library: calls kept in order with their arguments, formatted bytes, and
// the scripted off-screen handles.
#include "platform/recording/game_record.h"

#include <gtest/gtest.h>

#include "platform/game_library.h"

namespace {

// The tests call the game library's drawing functions and compare what the recorder kept, either
// as printed lines or as the fields of a call. The record and the scripted handles outlast a test,
// so they are reset before each one.
typedef std::vector<std::string> Lines;

class Game_Record : public ::testing::Test {
protected:
  void SetUp() override { Game_Record_Reset(); }
};

TEST_F(Game_Record, NoMainWindow)
{
  EXPECT_EQ(nullptr, Query_Main_Window());
}

TEST_F(Game_Record, KeepsEachCallWithItsArgumentsInOrder)
{
  const Colour yellow = Pack_Rgb(255, 255, 0);
  EXPECT_EQ(0xffff00u, yellow);
  Print_Text(42, 10, "\x81\x9a", yellow, 0);  // the star
  Blit_Stretched(97, 50, 286, 110, 3, 0);
  Blit_Part(101, 201, 0, 0, 40, 20, 9, 1, 0);
  Paint_Rect(42, 0, 341, 120, Pack_Rgb(119, 119, 119), 0);
  Print_Text_Fmt(58, 10, 0xffffff, "%s", "100%d");
  // Pack_Rgb is recorded too, and it runs while the arguments of Paint_Rect are evaluated, so its
  // line comes first. Its three values of 119 appear as 0x777777.
  EXPECT_EQ(
      (Lines{"Pack_Rgb(255, 255, 0)", "Print_Text(42, 10, \"\\x81\\x9a\", 0xffff00, 0x000000)",
             "Blit_Stretched(97, 50, 286, 110, 3, 0)", "Blit_Part(101, 201, 0, 0, 40, 20, 9, 1, 0)",
             "Pack_Rgb(119, 119, 119)", "Paint_Rect(42, 0, 341, 120, 0x777777, 0)",
             "Print_Text_Fmt(58, 10, 0xffffff, \"%s\") -> \"100%d\""}),
      Game_Record_Lines());
  const Game_Call& last = Game_Record_Calls().back();
  EXPECT_EQ(Op_Print_Text_Fmt, last.operation);
  EXPECT_EQ("%s", last.format);
  // The inserted %d stays as it is, since the result is not formatted again.
  EXPECT_EQ("100%d", last.text);
}

TEST_F(Game_Record, FormattedTextKeepsItsBytes)
{
  Print_Text_Fmt(0, 0, 0, "Now Loading...\x81\x40%d%%", 50);  // full-width space
  Print_Text_Fmt(0, 0, 0, "%02d", -5);
  Print_Text_Fmt(0, 0, 0, "%1d", 10);
  Print_Text_Fmt(0, 0, 0, "%s", "");
  // The sign counts towards the width, so %02d gives -5 without a zero, and a width of 1 does not
  // cut 10.
  const char* expected[] = {
      "Now Loading...\x81\x40"
      "50%",
      "-5", "10", ""};
  ASSERT_EQ(4u, Game_Record_Calls().size());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(expected[i], Game_Record_Calls()[i].text) << "call " << i;
  }
}

TEST_F(Game_Record, OffscreenHandlesFollowTheScriptThenCountUp)
{
  Game_Record_Offscreen_Answers({-1, -2});
  // Braces evaluate their items from left to right, so the handles are asked for in this order.
  const int handles[] = {New_Offscreen(189, 76, 0), New_Offscreen(189, 76, 0),
                         New_Offscreen(189, 76, 0), New_Offscreen(10, 10, 1)};
  EXPECT_EQ(-1, handles[0]);
  EXPECT_EQ(-2, handles[1]);
  EXPECT_EQ(1, handles[2]);
  EXPECT_EQ(2, handles[3]);
  EXPECT_EQ("New_Offscreen(10, 10, 1)", Game_Record_Lines().back());
  // This answer is never used: the reset drops it and starts the count at 1 again.
  Game_Record_Offscreen_Answers({7});
  Game_Record_Reset();
  EXPECT_TRUE(Game_Record_Calls().empty());
  EXPECT_EQ(1, New_Offscreen(1, 1, 0));
}

}  // namespace
