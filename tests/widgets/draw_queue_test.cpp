// The draw queue: the horizontal visibility test, the scroll, the ring's wrap and the sort key.
#include "widgets/draw_queue.h"

#include <cstring>
#include <ios>

#include "tests/widgets/widget_fixture.h"
#include "widgets/sprite.h"

namespace {

class Queue_Draw : public Widget_Test {
protected:
  void SetUp() override
  {
    Widget_Test::SetUp();
    Fill_Table(table, {0});
    Clear_Sprite(sprite, &table, "");
    view.scroll_x = 0;
    Current_View = &view;
  }
  // Whether one Queue_Draw put the sprite into the ring.
  bool Queued(double x, double y = 0)
  {
    const int32_t before = Draw_Queue_Next;
    sprite.Queue_Draw(x, y);
    return Draw_Queue_Next != before;
  }

  C_Anim_Table table;
  C_Sprite sprite;
};

TEST_F(Queue_Draw, VisibilityIncludesTheScreensEnds)
{
  struct Case {
    int width;
    double scale, sx;
    bool queued;
  } const cases[] = {
      {0, 0, 0, true},       {0, 0, 640, true},    {0, 0, -0.5, false},    {0, 0, 640.5, false},
      {10, 0, 0, true},      {10, 2, -20, true},   {10, 2, 660, true},     {10, 2, -20.5, false},
      {10, 2, 660.5, false}, {10, -1, 320, false}, {10, -0.001, 0, false},
  };
  for (const Case& c : cases) {
    table.width = c.width;
    sprite.scale = c.scale;
    EXPECT_EQ(c.queued, Queued(c.sx))
        << "width " << c.width << " scale " << c.scale << " sx " << c.sx;
  }
}

TEST_F(Queue_Draw, EffectsAreClearedQueuedOrNot)
{
  for (double scale : {1.0, -1.0}) {
    sprite.scale = scale;
    sprite.Set_Effects(1, 2, 3, 4);
    sprite.Queue_Draw(5000, 0);
    for (int value : sprite.effects) {
      EXPECT_EQ(0, value) << "scale " << scale;
    }
  }
  EXPECT_EQ(0, Draw_Queue_Next);
}

TEST_F(Queue_Draw, ScrollIsTakenOffAndYPassesUnchanged)
{
  struct Case {
    int scroll;
    double x, y, entry_x;
  } const cases[] = {{300, 350, 7, 50}, {-100, 350, -5000, 450}, {0, 20.25, 1e6, 20.25}};
  for (const Case& c : cases) {
    view.scroll_x = c.scroll;
    const int32_t slot = Draw_Queue_Next;
    ASSERT_TRUE(Queued(c.x, c.y));
    EXPECT_EQ(c.entry_x, Draw_Queue[slot].x);
    EXPECT_EQ(c.y, Draw_Queue[slot].y);
  }
}

TEST_F(Queue_Draw, EntryCarriesTheSpritesValues)
{
  table.layer = 3;
  sprite.row = 0;
  sprite.draw_flag = -7;
  sprite.draw_value = 0.5;
  sprite.Set_Blend(1, 119);
  Draw_Queue_Next = 17;
  Draw_Queue[17].reserved = 99;
  ASSERT_TRUE(Queued(2, 1));
  const C_Draw_Entry& entry = Draw_Queue[17];
  EXPECT_EQ(-7, entry.draw_flag);
  EXPECT_EQ(0.5, entry.draw_value);
  EXPECT_EQ(&sprite, entry.sprite);
  EXPECT_EQ(&table, entry.table);
  EXPECT_EQ(17, entry.slot);
  EXPECT_EQ(0, entry.reserved);
  EXPECT_TRUE(entry.in_use);
  EXPECT_EQ(492032768.0, entry.sort_key);
  EXPECT_EQ(18, Draw_Queue_Next);
}

TEST_F(Queue_Draw, RingWrapsAfter406)
{
  for (int i = 0; i < Draw_Queue_Size; ++i) {
    sprite.row = 0;
    ASSERT_TRUE(Queued(i));
  }
  EXPECT_EQ(0, Draw_Queue_Next);
  EXPECT_EQ(405, Draw_Queue[405].slot);
  ASSERT_TRUE(Queued(1000 - 500));
  EXPECT_EQ(0, Draw_Queue[0].slot);
  EXPECT_EQ(500, Draw_Queue[0].x);
  EXPECT_EQ(1, Draw_Queue_Next);
}

TEST_F(Queue_Draw, NextOutsideTheRingStartsAgainAtZero)
{
  Draw_Queue_Next = 406;
  ASSERT_TRUE(Queued(10));
  EXPECT_EQ(10, Draw_Queue[0].x);
  EXPECT_EQ(1, Draw_Queue_Next);
}

TEST_F(Queue_Draw, NoViewMeansNoScrollAndNoTableMeansNoEntry)
{
  Current_View = nullptr;
  ASSERT_TRUE(Queued(30));
  EXPECT_EQ(30, Draw_Queue[0].x);
  sprite.table = nullptr;
  EXPECT_FALSE(Queued(30));
}

TEST_F(Queue_Draw, SortKeyIsTheTermOfThisUse)
{
  EXPECT_EQ(492032772.0, Sort_Key_Term(2, 1, 3, 4));
  EXPECT_EQ(Sort_Key_Term(-10, 5, 3, 4), Sort_Key_Term(1910, 4, 3, 4));
  EXPECT_LT(Sort_Key_Term(1919, 0, 999, 255), Sort_Key_Term(0, 1, 0, 0));
  EXPECT_LT(Sort_Key_Term(5, 1, 999, 255), Sort_Key_Term(6, 1, 0, 0));
  EXPECT_LT(Sort_Key_Term(5, 1, 3, 255), Sort_Key_Term(5, 1, 4, 0));
  // A second use of the same entry keys on its own position, not on a sum with the first.
  table.layer = 3;
  sprite.row = 4;
  C_Draw_Entry& entry = Draw_Queue[0];
  entry.Init(2, 1, 0, 0, &table, &sprite, 0);
  entry.Init(2, 1, 0, 0, &table, &sprite, 0);
  EXPECT_EQ(492032772.0, entry.sort_key);
}

// Fractional positions with large layers and rows, whose keys carry bits below the whole
// number. The expected keys were worked out offline in double arithmetic, one rounding per
// step; a build that keeps the steps in wider registers (the x87 unit of the i686 build) is off
// in the last bit for every row here.
TEST_F(Queue_Draw, FractionalKeysRoundToDoubleAtEveryStep)
{
  struct Case {
    double x, y;
    int layer, row;
    double key;
  } const cases[] = {
      {559.23, 137.46, 841, 241, 0x1.f87638fe20000p+35},  // 67707717617
      {602.22, 13.47, 588, 150, 0x1.93d3b89600001p+32},   // 6775093398.000001
      {497.50, 275.33, 511, 173, 0x1.f89e85bad0000p+36},  // 135457692589
      {0.47, 428.23, 948, 167, 0x1.880e945538001p+37},    // 210483972775.00003
      {535.29, 5.17, 622, 212, 0x1.3f48d1a7fffffp+31},    // 2678352083.9999995
      {124.68, 291.24, 610, 222, 0x1.0ab2ab56f0001p+37},  // 143182359262.00003
  };
  for (const Case& c : cases) {
    table.layer = c.layer;
    sprite.row = c.row;
    const int32_t slot = Draw_Queue_Next;
    ASSERT_TRUE(Queued(c.x, c.y));
    EXPECT_EQ(c.key, Draw_Queue[slot].sort_key)
        << "x " << c.x << " y " << c.y << " layer " << c.layer << " row " << c.row << ": key "
        << std::hexfloat << Draw_Queue[slot].sort_key << ", wanted " << c.key;
  }
}

// Extents that end on the screen's edge once h = width * scale is rounded to double, and one
// hundredth past it. Kept wider, h misses the edge by a bit and the sprite is dropped.
TEST_F(Queue_Draw, EdgeVisibilityRoundsToDouble)
{
  struct Case {
    int width;
    double scale, sx;
    bool queued;
  } const cases[] = {
      {3, 0.1, 640.3, true},     {3, 0.1, 640.31, false},  {54, 3.55, 831.70, true},
      {54, 3.55, 831.71, false}, {17, 3.46, 698.82, true}, {25, 3.98, -99.50, true},
      {25, 3.98, -99.51, false}, {25, 1.19, -29.75, true},
  };
  for (const Case& c : cases) {
    table.width = c.width;
    sprite.scale = c.scale;
    EXPECT_EQ(c.queued, Queued(c.sx))
        << "width " << c.width << " scale " << c.scale << " sx " << c.sx;
  }
}

}  // namespace
