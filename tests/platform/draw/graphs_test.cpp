// The game library's graphics behind handles: the screen, off-screen graphics, the draw target
// and the operations that reach them by handle.
#include "platform/draw/graphs.h"

#include <gtest/gtest.h>

#include "platform/game_draw.h"
#include "platform/game_library.h"

namespace {

class Graphs : public ::testing::Test {
protected:
  // The graphics are global state, so they are reset on both sides of a test: counts of black
  // pixels and of free table places hold only from a fresh start.
  void SetUp() override { Reset_Graphics(); }
  void TearDown() override { Reset_Graphics(); }
};

// Pixels lie row by row, so the index is y * width + x. The handle must be known and the point
// inside the graphic, as neither is checked here.
Colour Pixel(int graph, int x, int y)
{
  const Surface* surface = Find_Graph(graph);
  return surface->pixels[y * surface->width + x];
}

// Compares whole stored values, so the colour is given as plain RGB without the mark Pack_Rgb sets
// in the top byte: 0x777777, not 0xFF777777.
int Count(int graph, Colour colour)
{
  const Surface* surface = Find_Graph(graph);
  int count = 0;
  for (int i = 0; i < surface->width * surface->height; ++i) {
    count += surface->pixels[i] == colour;
  }
  return count;
}

TEST_F(Graphs, PackRgbGivesMarkedRedGreenBlueBytesAndClampsEachChannel)
{
  EXPECT_EQ(0xFFFFFF00u, Pack_Rgb(255, 255, 0));
  EXPECT_EQ(0xFF777777u, Pack_Rgb(119, 119, 119));
  EXPECT_EQ(0xFF000000u, Pack_Rgb(0, 0, 0)) << "black is a colour, not the none of 0";
  // 300 is cut to 255 (FF), -5 is raised to 0 (00) and 128 stays (80).
  EXPECT_EQ(0xFFFF0080u, Pack_Rgb(300, -5, 128));
}

TEST_F(Graphs, ScreenIsA640By480BlackGraphicAndTheFirstTarget)
{
  const Surface* screen = Find_Graph(Screen_Graph);
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(640, screen->width);
  EXPECT_EQ(480, screen->height);
  EXPECT_EQ(640 * 480, Count(Screen_Graph, 0));
  EXPECT_EQ(Screen_Graph, Get_Draw_Target());
}

TEST_F(Graphs, OffscreenGraphicsAreNewBlackSurfacesOfTheirSize)
{
  int first = New_Offscreen(189, 76, 0);
  int second = New_Offscreen(3, 2, 1);
  ASSERT_GT(first, Screen_Graph);
  ASSERT_GT(second, Screen_Graph);
  EXPECT_NE(first, second);
  EXPECT_EQ(189, Find_Graph(first)->width);
  EXPECT_EQ(76, Find_Graph(first)->height);
  EXPECT_EQ(189 * 76, Count(first, 0));
  EXPECT_EQ(6, Count(second, 0));
}

TEST_F(Graphs, NoOffscreenForSizesItCannotHave)
{
  const int sizes[][2] = {{0, 10},
                          {10, 0},
                          {-1, 10},
                          {10, -76},
                          {Max_Graph_Side + 1, 1},
                          {1, Max_Graph_Side + 1},
                          {-2147483647 - 1, 5}};
  for (const auto& size : sizes) {
    EXPECT_EQ(-1, New_Offscreen(size[0], size[1], 0)) << size[0] << " x " << size[1];
  }
}

TEST_F(Graphs, NoOffscreenOnceTheTableIsFullUntilReset)
{
  // Fills the table exactly, which relies on the reset in SetUp having emptied it.
  for (int i = 0; i < Max_Offscreen_Graphs; ++i) {
    ASSERT_GT(New_Offscreen(1, 1, 0), Screen_Graph) << "graphic " << i;
  }
  EXPECT_EQ(-1, New_Offscreen(1, 1, 0));
  Reset_Graphics();
  EXPECT_GT(New_Offscreen(1, 1, 0), Screen_Graph);
}

TEST_F(Graphs, UnknownHandlesAreRefusedAndDrawNothing)
{
  int graph = New_Offscreen(4, 4, 0);
  // Below zero, just past the newest handle, past the table's capacity, and the lowest int.
  for (int handle : {-1, graph + 1, Max_Offscreen_Graphs + 1, -2147483647 - 1}) {
    EXPECT_EQ(nullptr, Find_Graph(handle));
    EXPECT_EQ(-1, Set_Draw_Target(handle));
    EXPECT_EQ(-1, Blit_Stretched(0, 0, 640, 480, handle, 0));
    EXPECT_EQ(-1, Blit_Part(0, 0, 0, 0, 640, 480, handle, 0, 0));
  }
  // A refused handle leaves the former target in place.
  EXPECT_EQ(Screen_Graph, Get_Draw_Target());
  EXPECT_EQ(640 * 480, Count(Screen_Graph, 0));
}

TEST_F(Graphs, TheUsingProgramDrawsIntoAnOffscreenAndBlitsItToTheScreen)
{
  int preview = New_Offscreen(189, 76, 0);
  ASSERT_EQ(0, Set_Draw_Target(preview));
  EXPECT_EQ(preview, Get_Draw_Target());
  Paint_Rect(0, 0, 189, 76, Pack_Rgb(0, 128, 255), 1);
  EXPECT_EQ(640 * 480, Count(Screen_Graph, 0)) << "the screen is not the target";
  ASSERT_EQ(0, Set_Draw_Target(Screen_Graph));
  // Right and bottom are exclusive: 286 - 97 = 189 columns and 110 - 50 = 60 rows, so the width is
  // kept and the 76 rows are squeezed into 60. The last pixel is therefore 285,109.
  EXPECT_EQ(0, Blit_Stretched(97, 50, 286, 110, preview, 0));
  EXPECT_EQ(189 * 60, Count(Screen_Graph, 0x0080FF));
  EXPECT_EQ(0x0080FFu, Pixel(Screen_Graph, 97, 50));
  EXPECT_EQ(0x0080FFu, Pixel(Screen_Graph, 285, 109));
}

TEST_F(Graphs, PaintRectOutlinesOrFillsByItsFlag)
{
  EXPECT_EQ(0, Paint_Rect(42, 0, 341, 120, Pack_Rgb(119, 119, 119), 0));
  // The rectangle is 341 - 42 = 299 wide and 120 high. Top and bottom rows take 299 pixels each,
  // and the sides add 118 each because the corners are already counted.
  EXPECT_EQ(2 * 299 + 2 * 118, Count(Screen_Graph, 0x777777));
  EXPECT_EQ(0x777777u, Pixel(Screen_Graph, 340, 119));
  EXPECT_EQ(0u, Pixel(Screen_Graph, 341, 119));
  EXPECT_EQ(0, Paint_Rect(42, 0, 341, 120, Pack_Rgb(255, 255, 0), 1));
  EXPECT_EQ(299 * 120, Count(Screen_Graph, 0xFFFF00)) << "pixels hold the colour's RGB";
}

TEST_F(Graphs, SelectionGraphicIsDrawnThroughItsTransparentPixels)
{
  // The type button's selection: its width x height part from the corner, at (x + 1, y + 1).
  int select = New_Offscreen(50, 90, 0);
  Set_Draw_Target(select);
  // Only the outline is red; the inside keeps the black of a new graphic, which the transparent
  // blit below leaves out.
  Paint_Rect(0, 0, 50, 90, Pack_Rgb(255, 0, 0), 0);
  Set_Draw_Target(Screen_Graph);
  Paint_Rect(0, 0, 640, 480, Pack_Rgb(0, 0, 255), 1);
  // Copies the 40 x 80 corner of the 50 x 90 graphic, so its right and bottom edges stay behind.
  EXPECT_EQ(0, Blit_Part(101, 201, 0, 0, 40, 80, select, 1, 0));
  EXPECT_EQ(0xFF0000u, Pixel(Screen_Graph, 101, 201));
  EXPECT_EQ(0x0000FFu, Pixel(Screen_Graph, 120, 240)) << "black inside shows what was under";
  EXPECT_EQ(0x0000FFu, Pixel(Screen_Graph, 140, 240)) << "the part ends at width 40";
  // Only the top edge (40) and the left edge (80) are in the part, and they share one corner: 119
  // red pixels.
  EXPECT_EQ(40 + 80 - 1, Count(Screen_Graph, 0xFF0000));
  // The same blit with the transparency flag off, over the earlier result.
  EXPECT_EQ(0, Blit_Part(101, 201, 0, 0, 40, 80, select, 0, 0));
  EXPECT_EQ(0u, Pixel(Screen_Graph, 120, 240)) << "opaque: black is drawn";
}

}  // namespace
