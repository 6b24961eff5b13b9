// The list screen drawn for real and checked by the pixels of its PNG snapshot: frames by
// hover, previews in their squeezed rectangles, text where the row's lines go and nowhere in
// an empty row. With LIST_SCREEN_PNG set, the snapshot of the full page is also written to that
// path (scripts/make_picture.sh makes the README's picture so).
#include "tests/list_screen/list_screen.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/game_draw.h"
#include "tests/support/draw/png_reader.h"
#include "tests/support/temp_folder.h"
#include "widgets/pools.h"

namespace {

const unsigned int Yellow = 0xFFFF00;
const unsigned int Grey = 0x777777;
const unsigned int White = 0xFFFFFF;

struct Rect {
  int left, top, right, bottom;  // right and bottom outside
};

class List_Screen_Test : public Temp_Folder_Test {
protected:
  void SetUp() override
  {
    Temp_Folder_Test::SetUp();
    Set_Up_List_Screen();
  }
  // Draws, writes the snapshot and reads it back into `image`.
  void Snapshot(const char* name, bool full_page = true)
  {
    Draw_List_Screen();
    ASSERT_TRUE(Save_Screen_Png(name));
    ASSERT_EQ("", Read_Png(Read_Bytes(name), &image));
    ASSERT_EQ(640, image.width);
    ASSERT_EQ(480, image.height);
    const char* copy = std::getenv("LIST_SCREEN_PNG");
    if (copy != nullptr && copy[0] != '\0' && full_page) {
      ASSERT_TRUE(Save_Screen_Png(copy)) << copy;
    }
  }
  unsigned int At(int x, int y) const { return image.pixels[y * image.width + x]; }
  int Count_If(const Rect& rect, bool (*test)(unsigned int)) const
  {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        count += test(At(x, y));
      }
    }
    return count;
  }
  // Every pixel of the row's frame in the colour.
  void Expect_Frame(int slot, unsigned int colour) const
  {
    int x = List_Slot_X(slot), y = List_Slot_Y(slot);
    int bad = 0;
    for (int i = 0; i < List_Slot_Width; ++i) {
      bad += At(x + i, y) != colour;
      bad += At(x + i, y + List_Slot_Height - 1) != colour;
    }
    for (int j = 0; j < List_Slot_Height; ++j) {
      bad += At(x, y + j) != colour;
      bad += At(x + List_Slot_Width - 1, y + j) != colour;
    }
    EXPECT_EQ(0, bad) << "frame pixels of slot " << slot << " not in colour " << std::hex << colour;
  }

  Png_Image image;
};

bool Is_Preview(unsigned int pixel)
{
  for (unsigned int colour : Preview_Colours) {
    if (pixel == colour) {
      return true;
    }
  }
  return false;
}
bool Is_White(unsigned int pixel)
{
  return pixel == White;
}
bool Is_Yellow(unsigned int pixel)
{
  return pixel == Yellow;
}
bool Is_Ink(unsigned int pixel)
{
  return pixel != 0;
}

// The rectangles of a row's texts: a line of the default font from its top-left corner.
Rect Text_Line(int slot, int dx, int dy, int width)
{
  int x = List_Slot_X(slot) + dx, y = List_Slot_Y(slot) + dy;
  return Rect{x, y, x + width, y + 16};
}

Rect Preview_Rect(int slot)
{
  int left = Preview_Left(List_Slot_X(slot), List_Slot_Width);
  int top = List_Slot_Y(slot) + 50;
  return Rect{left, top, left + Preview_Width, top + Preview_Shown_Height};
}

bool Is_Preview_Slot(int slot)
{
  return slot == Preview_Slots[0] || slot == Preview_Slots[1];
}

TEST_F(List_Screen_Test, HoveredRowHasTheYellowFrameAndTheOthersGrey)
{
  Snapshot("list_screen.png");
  for (int slot = 0; slot < List_Row_Count; ++slot) {
    Expect_Frame(slot, slot == Hovered_Slot ? Yellow : Grey);
  }
}

TEST_F(List_Screen_Test, ReadyPreviewFillsExactlyItsSquashedRectangle)
{
  Snapshot("list_screen.png");
  for (int slot : Preview_Slots) {
    Rect inside = Preview_Rect(slot);
    EXPECT_EQ(Preview_Width * Preview_Shown_Height, Count_If(inside, Is_Preview))
        << "slot " << slot;
    Rect ring = {inside.left - 1, inside.top - 1, inside.right + 1, inside.bottom + 1};
    EXPECT_EQ(Preview_Width * Preview_Shown_Height, Count_If(ring, Is_Preview))
        << "preview colours outside the rectangle of slot " << slot;
  }
  EXPECT_EQ(2 * Preview_Width * Preview_Shown_Height, Count_If({0, 0, 640, 480}, Is_Preview));
}

TEST_F(List_Screen_Test, TextStandsWhereTheRowsLinesAndStatusGo)
{
  Snapshot("list_screen.png");
  for (int slot = 0; slot < List_Row_Count; ++slot) {
    EXPECT_GT(Count_If(Text_Line(slot, 16, 10, 200), Is_White), 8) << "line 1, slot " << slot;
    if (slot != Error_Slot) {
      EXPECT_GT(Count_If(Text_Line(slot, 16, 30, 240), Is_White), 8) << "line 2, slot " << slot;
    } else {
      EXPECT_EQ(0, Count_If(Text_Line(slot, 1, 28, 297), Is_Ink))
          << "the note of an entry with an error code is hidden";
    }
    Rect status = Text_Line(slot, 1, 50, 200);
    if (Is_Preview_Slot(slot)) {
      EXPECT_EQ(0, Count_If(status, Is_White)) << "no status over the preview, slot " << slot;
    } else {
      EXPECT_GT(Count_If(status, Is_White), 8) << "status, slot " << slot;
    }
    // Below the status line nothing but the preview and the frame.
    Rect below = {List_Slot_X(slot) + 1, List_Slot_Y(slot) + 68, List_Slot_X(slot) + 298,
                  List_Slot_Y(slot) + 119};
    Rect preview = Preview_Rect(slot);
    int expected = Is_Preview_Slot(slot) ? Preview_Width * (preview.bottom - below.top) : 0;
    EXPECT_EQ(expected, Count_If(below, Is_Ink)) << "slot " << slot;
  }
  EXPECT_GT(Count_If(Text_Line(Starred_Slot, 0, 10, 16), Is_Yellow), 8) << "the star";
}

TEST_F(List_Screen_Test, EmptyRowsShowNothingButTheirFrames)
{
  Show_Empty_Page();
  Snapshot("empty_page.png", false);
  for (int slot = 0; slot < List_Row_Count; ++slot) {
    Expect_Frame(slot, Grey);
    Rect inside = {List_Slot_X(slot) + 1, List_Slot_Y(slot) + 1,
                   List_Slot_X(slot) + List_Slot_Width - 1,
                   List_Slot_Y(slot) + List_Slot_Height - 1};
    EXPECT_EQ(0, Count_If(inside, Is_Ink)) << "slot " << slot;
  }
}

}  // namespace
