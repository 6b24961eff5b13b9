// Code page 932 text in the default font: where the glyphs land, the full-width characters the
// list draws, the edge colour and clipping. Linux rasters with FreeType and Windows with GDI,
// so glyph shapes differ by target; the places and sizes checked here hold on both.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/draw/graphs.h"
#include "platform/game_draw.h"
#include "platform/game_library.h"
#include "tests/support/temp_folder.h"

namespace {

// The tests draw text, read the screen's pixels back and measure them, either as the bounding box
// of all that differs from the background or as a count of one colour. Because glyph shapes vary,
// most checks are ranges around the character cells, which are 8 pixels wide for half-width and 16
// for full-width characters. The screen is shared by all tests, so it is reset around each one and
// again between two drawings that are compared.
const Colour White = 0xFFFFFF;
const Colour Grey = 0x777777;

// Code page 932 bytes.
const char Star[] = "\x81\x9A";              // ★
const char Full_Width_Space[] = "\x81\x40";  // the ideographic space
const char Nihon[] = "\x93\xFA\x96\x7B";     // 日本
// The literal is split because a hex escape takes in every hex digit that follows; joined, \x40
// and 50 would be read as one escape.
const char Loading[] =
    "Now Loading...\x81\x40"
    "50%";  // Now Loading...　50%

struct Box {
  // The limits start crossed, so the first inked pixel sets all four. While count is 0 they mean
  // nothing and Width() would overflow, so tests check count before the width.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  int count = 0;
  int Width() const { return right - left + 1; }
};

// The pixels of the screen that are not `back`.
Box Ink(Colour back)
{
  const Surface* screen = Find_Graph(Screen_Graph);
  Box box;
  for (int y = 0; y < screen->height; ++y) {
    for (int x = 0; x < screen->width; ++x) {
      if (screen->pixels[y * screen->width + x] != back) {
        box.left = x < box.left ? x : box.left;
        box.right = x > box.right ? x : box.right;
        box.top = y < box.top ? y : box.top;
        box.bottom = y > box.bottom ? y : box.bottom;
        ++box.count;
      }
    }
  }
  return box;
}

int Count(Colour colour)
{
  const Surface* screen = Find_Graph(Screen_Graph);
  int count = 0;
  for (int i = 0; i < screen->width * screen->height; ++i) {
    count += screen->pixels[i] == colour;
  }
  return count;
}

class Text : public ::testing::Test {
protected:
  void SetUp() override { Reset_Graphics(); }
  void TearDown() override { Reset_Graphics(); }
};

TEST_F(Text, TextStandsInItsLineBelowAndRightOfItsCorner)
{
  ASSERT_EQ(0, Print_Text(100, 200, "STAGE 1", White, 0)) << "no usable Japanese font";
  Box box = Ink(0);
  ASSERT_GT(box.count, 0);
  EXPECT_GE(box.left, 99);
  EXPECT_GE(box.top, 199);
  EXPECT_LE(box.bottom, 200 + 17);
  EXPECT_GE(box.bottom, 200 + 9) << "capitals reach well down the line";
  // Seven half-width characters of 8 pixels.
  EXPECT_GE(box.Width(), 7 * 8 - 8);
  EXPECT_LE(box.Width(), 7 * 8 + 2);
  EXPECT_GT(Count(White), 20) << "some pixels take the full text colour";
}

TEST_F(Text, FullWidthCharactersAreDrawnTwiceAsWide)
{
  const char* const texts[] = {Star, Nihon};
  // One cell of 16 pixels for the star and two for the other text, so 10 to 18 and 26 to 34 pixels
  // of ink pass.
  const int widths[] = {16, 32};
  for (int i = 0; i < 2; ++i) {
    Reset_Graphics();
    ASSERT_EQ(0, Print_Text(50, 50, texts[i], White, 0));
    Box box = Ink(0);
    ASSERT_GT(box.count, 20) << "text " << i;
    EXPECT_GE(box.Width(), widths[i] - 6) << "text " << i;
    EXPECT_LE(box.Width(), widths[i] + 2) << "text " << i;
  }
}

TEST_F(Text, FullWidthSpaceDrawsNothingAndTakesAFullWidthCell)
{
  ASSERT_EQ(0, Print_Text(10, 10, Full_Width_Space, White, 0));
  EXPECT_EQ(0, Ink(0).count);

  Print_Text(10, 10,
             "A"
             "B",
             White, 0);
  Box plain = Ink(0);
  Reset_Graphics();
  Print_Text(10, 10,
             "A\x81\x40"
             "B",
             White, 0);
  Box spaced = Ink(0);
  // Both texts end in the same B, so the blank margin of its glyph cancels out and the difference
  // is exactly the cell of the space.
  EXPECT_EQ(plain.right + 16, spaced.right);
  EXPECT_EQ(plain.left, spaced.left);
}

TEST_F(Text, LoadingTextOfTheListRowFitsItsRow)
{
  ASSERT_EQ(0, Print_Text(42, 50, Loading, White, 0));
  Box box = Ink(0);
  // 17 half-width characters and one full-width space: 152 pixels.
  EXPECT_GE(box.left, 41);
  // The row's text ends at 42 + 136 + 16 = 194, and the ink of the closing percent sign must reach
  // at least 190.
  EXPECT_LE(box.right, 42 + 17 * 8 + 16);
  EXPECT_GE(box.right, 42 + 17 * 8 + 16 - 4);
}

TEST_F(Text, EdgeColourRingsTheGlyphs)
{
  // On a grey ground black edge pixels can be counted; on the blank screen they would look like
  // the background.
  Paint_Rect(0, 0, 640, 480, Grey, 1);
  ASSERT_EQ(0, Print_Text(20, 20, Nihon, White, Pack_Rgb(255, 0, 0)));
  Box edged = Ink(Grey);
  EXPECT_GT(Count(0xFF0000), 20) << "edge pixels in the edge colour";
  EXPECT_GT(Count(White), 20);
  EXPECT_GE(edged.left, 20) << "the edge stays right of the corner";
  EXPECT_GE(edged.top, 20) << "and below it";

  Reset_Graphics();
  Paint_Rect(0, 0, 640, 480, Grey, 1);
  // Pack_Rgb(0, 0, 0) asks for a black edge while a plain 0 below asks for none, so packed black
  // must be a value other than 0.
  Print_Text(20, 20, Nihon, White, Pack_Rgb(0, 0, 0));
  EXPECT_GT(Count(0), 20) << "a black edge";
  EXPECT_EQ(edged.left, Ink(Grey).left);

  Reset_Graphics();
  Paint_Rect(0, 0, 640, 480, Grey, 1);
  Print_Text(20, 20, Nihon, White, 0);
  EXPECT_EQ(0, Count(0)) << "edge colour 0 draws no edge";
  EXPECT_GT(Ink(Grey).left, edged.left);
}

TEST_F(Text, FormattedTextDrawsAsThePlainTextWithEdgeColourZero)
{
  Paint_Rect(0, 0, 640, 480, Grey, 1);
  Print_Text(30, 40, "DATA ERROR - 7", White, 0);
  // Plain text is no format, so all four characters are drawn as they stand. The formatted call
  // below must match by passing them as the argument of %s, which also shows that the result is
  // not formatted a second time.
  Print_Text(30, 70, "%d%%", White, 0);
  const Surface* screen = Find_Graph(Screen_Graph);
  // A copy is needed because the second drawing goes to the same screen.
  std::vector<Colour> plain(screen->pixels, screen->pixels + 640 * 480);

  Reset_Graphics();
  Paint_Rect(0, 0, 640, 480, Grey, 1);
  EXPECT_EQ(0, Print_Text_Fmt(30, 40, White, "DATA ERROR - %d", 7));
  EXPECT_EQ(0, Print_Text_Fmt(30, 70, White, "%s", "%d%%"));
  for (int i = 0; i < 640 * 480; ++i) {
    ASSERT_EQ(plain[i], screen->pixels[i]) << "pixel " << i % 640 << "," << i / 640;
  }
}

TEST_F(Text, EmptyTextDrawsNothingAndNoTextIsRefused)
{
  EXPECT_EQ(0, Print_Text(10, 10, "", White, 0));
  EXPECT_EQ(0, Print_Text_Fmt(10, 10, White, "%s", ""));
  // A null text is an error, -1, whereas an empty one succeeds with 0; neither may leave ink.
  EXPECT_EQ(-1, Print_Text(10, 10, nullptr, White, 0));
  EXPECT_EQ(0, Ink(0).count);
}

TEST_F(Text, BytesThatAreNoCharacterStillDraw)
{
  // A lead byte at the end, a lead byte before NUL-free junk, an unassigned byte.
  for (const char* text : {"AB\x81", "\x81\x20Z", "\xFF\xFD", "\xA0"}) {
    Reset_Graphics();
    EXPECT_EQ(0, Print_Text(10, 10, text, White, 0)) << Escape_Bytes(text);
  }
  Reset_Graphics();
  Print_Text(10, 10, "AB\x81", White, 0);
  EXPECT_GT(Ink(0).count, 0);
}

TEST_F(Text, TextIsClippedAtEverySurfaceEdge)
{
  // Here only the return value is checked: text cut by an edge, or wholly outside, still counts as
  // drawn. At INT_MAX, adding a glyph's width to the place would overflow an int.
  const int places[][2] = {{-8, 5},    {630, 5},     {5, -10},     {5, 470},     {-20, -12},
                           {620, 472}, {INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MIN}, {0, INT_MAX}};
  for (const auto& place : places) {
    Reset_Graphics();
    EXPECT_EQ(0, Print_Text(place[0], place[1], Nihon, White, Pack_Rgb(255, 0, 0)));
  }
  // A small graphic takes only what falls inside it; the tools that watch the heap see
  // any write past it.
  int graph = New_Offscreen(10, 6, 0);
  Set_Draw_Target(graph);
  // The first text hangs over the left and top edges and the second over the right and bottom:
  // from x = 4 its 32 pixels run far past the width of 10.
  Print_Text(-3, -4, Nihon, White, Pack_Rgb(255, 0, 0));
  Print_Text(4, 2, Nihon, White, Pack_Rgb(255, 0, 0));
  Set_Draw_Target(Screen_Graph);
  const Surface* small = Find_Graph(graph);
  int inked = 0;
  // 60 is the whole graphic, 10 x 6.
  for (int i = 0; i < 60; ++i) {
    inked += small->pixels[i] != 0;
  }
  EXPECT_GT(inked, 0);
  EXPECT_EQ(0, Ink(0).count) << "nothing reached the screen";
}

}  // namespace
