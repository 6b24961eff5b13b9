// The button base: set-up, the strict hover test, the click bit and the caption colour.
#include "widgets/button.h"

#include <cstring>
#include <type_traits>

#include "tests/widgets/widget_fixture.h"

namespace {

// Checks a button's geometry, hover and click tests, caption and drawing on one C_Button that is
// built anew for each test. The usual path is Set_Up, then Pointer_At with a position and the
// button bits now and before, then a question to Is_Hovered or Is_Clicked. The drawing tests
// compare the recorded calls instead.
class Button : public Widget_Test {
protected:
  C_Button button;
};

// Deleting a derived button through a C_Button pointer would be undefined behaviour without a
// virtual destructor, so this holds only while nobody does it.
static_assert(!std::has_virtual_destructor<C_Button>::value, "the pools never destroy a button");
static_assert(std::is_polymorphic<C_Button>::value, "Set_Up, Draw and Is_Clicked are virtual");

TEST_F(Button, StartsDisabledAndEmpty)
{
  EXPECT_FALSE(button.Is_Enabled());
  EXPECT_STREQ("", button.caption);
  EXPECT_EQ(0, button.x);
  EXPECT_EQ(0, button.y);
  EXPECT_EQ(0, button.width);
  EXPECT_EQ(0, button.height);
  EXPECT_EQ(0, button.id);
}

TEST_F(Button, HoverIsStrictOnAllFourEdges)
{
  // With x 100 and width 40 the hovered columns are 101 to 139; with y 50 and height 20 the rows
  // are 51 to 69.
  struct Case {
    int px, py;
    bool hovered;
  } const cases[] = {
      {100, 60, false}, {120, 50, false}, {101, 51, true}, {139, 69, true},
      {140, 60, false}, {120, 70, false}, {120, 60, true}, {99, 60, false},
  };
  button.Set_Up(100, 50, 40, 20, 1, "OK");
  for (const Case& c : cases) {
    Pointer_At(c.px, c.py);
    EXPECT_EQ(c.hovered, button.Is_Hovered()) << "pointer at " << c.px << ", " << c.py;
  }
}

TEST_F(Button, NegativeCoordinatesBehaveLikeAnyOther)
{
  button.Set_Up(-10, -10, 30, 30, 0, "");
  for (int px = -12; px <= 22; ++px) {
    Pointer_At(px, 0);
    // The edges are -10 and -10 + 30 = 20, which leaves -9 to 19 inside. Row 0 is inside too, so
    // px alone decides.
    EXPECT_EQ(px >= -9 && px <= 19, button.Is_Hovered()) << "px " << px;
  }
}

TEST_F(Button, WidthRuleOfSetUp)
{
  // A width of zero or less becomes 10 for each caption byte, so four bytes give 40 whether they
  // are four characters or two. A positive width is stored as given.
  struct Case {
    int width, height;
    const char* caption;
    int stored_width;
  } const cases[] = {
      {0, 20, "abcd", 40},
      {-5, 20, "abcd", 40},
      {0, 20, "\x83\x41\x83\x43", 40},  // two double-byte characters
      {0, 20, "", 0},
      {1, 20, "abcd", 1},
      {300, 0, "abcd", 300},
  };
  for (const Case& c : cases) {
    button.Set_Up(0, 0, c.width, c.height, 0, c.caption);
    EXPECT_EQ(c.stored_width, button.width) << "width " << c.width << " caption " << c.caption;
    EXPECT_EQ(c.height, button.height);
  }
}

TEST_F(Button, TooNarrowOrTooLowIsNeverHovered)
{
  // A strict test needs a whole number between 10 and 10 + size. Size 1 leaves none between 10 and
  // 11, so even a new press inside the scanned area cannot click.
  const int sizes[][2] = {{1, 20}, {20, 1}, {20, 0}};
  for (const auto& size : sizes) {
    button.Set_Up(10, 10, size[0], size[1], 0, "x");
    for (int px = 8; px <= 32; ++px) {
      for (int py = 8; py <= 32; ++py) {
        Pointer_At(px, py, 0x10, 0);
        ASSERT_FALSE(button.Is_Hovered())
            << size[0] << "x" << size[1] << " at " << px << ", " << py;
        ASSERT_FALSE(button.Is_Clicked());
      }
    }
  }
  button.Set_Up(10, 10, 0, 20, 0, "");
  Pointer_At(10, 15, 0x10, 0);
  EXPECT_FALSE(button.Is_Clicked());
}

TEST_F(Button, CaptionIsCutAfterItsLastWholeCharacter)
{
  const char thirty_two[] = "abcdefghijklmnopqrstuvwxyz012345";
  button.Set_Up(0, 0, 0, 10, 0, thirty_two);
  EXPECT_STREQ("abcdefghijklmnopqrstuvwxyz01234", button.caption);
  // The width counts the 31 bytes kept, 31 * 10, not the 32 passed in.
  EXPECT_EQ(310, button.width);
  // 30 single bytes and a double-byte character: the character does not fit in 31 bytes.
  std::string text(30, 'a');
  text += "\x82\xa0";
  button.Set_Up(0, 0, 0, 10, 0, text.c_str());
  EXPECT_EQ(std::string(30, 'a'), button.caption);
  // Sixteen double-byte characters keep fifteen.
  std::string wide;
  for (int i = 0; i < 16; ++i) {
    wide += "\x82\xa0";
  }
  button.Set_Up(0, 0, 0, 10, 0, wide.c_str());
  EXPECT_EQ(wide.substr(0, 30), button.caption);
  EXPECT_EQ(31u, Cp932_Whole_Length("abcdefghijklmnopqrstuvwxyz012345", 31));
  // Set up again with its own caption, the button keeps it.
  button.Set_Up(0, 0, 0, 10, 0, button.caption);
  // The source was the button's own buffer, so Set_Up has to cope with reading and writing the
  // same bytes.
  EXPECT_EQ(wide.substr(0, 30), button.caption);
}

TEST_F(Button, SetUpEnablesAgain)
{
  button.Set_Up(0, 0, 10, 10, 0, "a");
  button.Set_Enabled(false);
  EXPECT_FALSE(button.Is_Enabled());
  button.Set_Up(0, 0, 10, 10, 0, "a");
  EXPECT_TRUE(button.Is_Enabled());
}

TEST_F(Button, DisabledIsNeitherHoveredNorClicked)
{
  button.Set_Up(0, 0, 100, 100, 0, "a");
  button.Set_Enabled(false);
  Pointer_At(50, 50, 0x10, 0);
  EXPECT_FALSE(button.Is_Hovered());
  EXPECT_FALSE(button.Is_Clicked());
  button.Draw();
  // A disabled button is still drawn, in the white of an unhovered one although the pointer is
  // inside.
  EXPECT_EQ((Lines{Rgb_Line(255, 255, 255), "Print_Text(0, 0, \"a\", 0xffffff, 0x000000)"}),
            Game_Record_Lines());
}

TEST_F(Button, NoInputRecordMeansNoHoverAndNoClick)
{
  button.Set_Up(0, 0, 100, 100, 0, "a");
  EXPECT_FALSE(button.Is_Hovered());
  EXPECT_FALSE(button.Is_Clicked());
}

TEST_F(Button, OnlyANewPressOfBit0x10Clicks)
{
  // A click needs bit 0x10 set now and clear before: 0x30 after 0x20 leaves 0x10 as new, while
  // 0x10 after 0x10 is only held.
  struct Case {
    int buttons, prev_buttons;
    bool clicked;
  } const cases[] = {
      {0x10, 0, true}, {0x30, 0x20, true}, {0x10, 0x10, false}, {0x01, 0, false}, {0, 0x10, false},
  };
  button.Set_Up(0, 0, 100, 100, 0, "a");
  for (const Case& c : cases) {
    Pointer_At(50, 50, c.buttons, c.prev_buttons);
    EXPECT_EQ(c.clicked, button.Is_Clicked()) << std::hex << c.buttons << " / " << c.prev_buttons;
    Pointer_At(150, 50, c.buttons, c.prev_buttons);
    EXPECT_FALSE(button.Is_Clicked()) << "outside the button";
  }
}

TEST_F(Button, NewPressIsNowAndNotBefore)
{
  // 0x13 without the earlier 0x03 leaves 0x10; bits that were only set before, as in the second
  // state, give 0.
  const C_Input_State states[] = {{0x13, 0x03, 0, 0}, {0, 0x7f, 0, 0}};
  EXPECT_EQ(0x10, states[0].Get_New_Press());
  EXPECT_EQ(0, states[1].Get_New_Press());
  C_Input_State state{0, 0, -4, 9};
  C_Point pair{};
  // Get_Pointer fills the caller's pair and returns a reference to that same object.
  EXPECT_EQ(&pair, &state.Get_Pointer(pair));
  EXPECT_EQ(-4, pair.x);
  EXPECT_EQ(9, pair.y);
}

TEST_F(Button, DrawsItsCaptionYellowWhenHovered)
{
  button.Set_Up(100, 50, 40, 20, 1, "Sort");
  Pointer_At(120, 60);
  button.Draw();
  // Column 100 is the left edge and so not hovered, which turns the second drawing white.
  Pointer_At(100, 60);
  button.Draw();
  EXPECT_EQ((Lines{Rgb_Line(255, 255, 0), "Print_Text(100, 50, \"Sort\", 0xffff00, 0x000000)",
                   Rgb_Line(255, 255, 255), "Print_Text(100, 50, \"Sort\", 0xffffff, 0x000000)"}),
            Game_Record_Lines());
}

}  // namespace
