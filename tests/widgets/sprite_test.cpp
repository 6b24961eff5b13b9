// Sprite animation: the frame count per row, the name as a prefix, hold, the end signal and
// play-once, and what a sprite that breaks the table's rules reads.
#include "widgets/sprite.h"

#include <cstring>
#include <new>

#include "tests/widgets/widget_fixture.h"

namespace {

// A row of the test's animation table, as Use_Rows writes it into a C_Anim_Row.
struct Table_Row {
  int duration;
  const char* name;
};

class Sprite : public Widget_Test {
protected:
  void Use_Rows(std::initializer_list<Table_Row> rows, const char* anim_name = "")
  {
    // Wipes what an earlier Use_Rows in the same test left, so the rows past the new count hold
    // only zeros.
    memset(&table, 0, sizeof table);
    int count = 0;
    for (const Table_Row& row : rows) {
      table.rows[count].duration = row.duration;
      snprintf(table.rows[count].name, sizeof table.rows[count].name, "%s", row.name);
      ++count;
    }
    table.row_count = count;
    // The reset puts the sprite on row 0 and switches hold and play_once off, so a test must set
    // those flags after Use_Rows, not before.
    Reset_Sprite(anim_name);
  }
  void Reset_Sprite(const char* anim_name) { Clear_Sprite(sprite, &table, anim_name); }

  struct Step {
    int row, counter;
    bool ended;
  };
  // Each step is the state expected after one more Advance. The sprite is not reset first, so a
  // second trace in the same test goes on from where the first one stopped.
  void Expect_Trace(std::initializer_list<Step> steps)
  {
    int call = 0;
    for (const Step& step : steps) {
      sprite.Advance();
      ++call;
      EXPECT_EQ(step.row, sprite.row) << "after call " << call;
      EXPECT_EQ(step.counter, sprite.counter) << "after call " << call;
      EXPECT_EQ(step.ended, sprite.ended) << "after call " << call;
    }
  }

  C_Anim_Table table;
  C_Sprite sprite;
};

TEST_F(Sprite, ConstructorSetsTableHoldAndEffects)
{
  sprite.table = &table;
  sprite.hold = true;
  sprite.Set_Effects(1, 2, 3, 4);
  // Runs the constructor over storage the test has just filled with other values, so the checks
  // below see what the constructor writes and not memory that happened to be zero.
  new (&sprite) C_Sprite;
  EXPECT_EQ(nullptr, sprite.table);
  EXPECT_FALSE(sprite.hold);
  for (int value : sprite.effects) {
    EXPECT_EQ(0, value);
  }
}

TEST_F(Sprite, SetEffectsStoresTheFourthTwice)
{
  sprite.Set_Effects(1, 2, 3, 4);
  // The fourth argument lands in elements 3 and 4.
  const int expected[] = {1, 2, 3, 4, 4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(expected[i], sprite.effects[i]) << "effect " << i;
  }
  sprite.Set_Blend(1, 119);
  EXPECT_EQ(1, sprite.blend_mode);
  EXPECT_EQ(119, sprite.blend_value);
}

TEST_F(Sprite, RowOfDurationDIsShownForDPlusOneFrames)
{
  Use_Rows({{2, "a"}, {0, "b"}, {1, "c"}});
  // The state before the first call already counts as a frame: row 0 has duration 2 and is seen
  // with counters 0, 1 and 2, so the third call leaves it. Wrapping from the last row to the first
  // raises ended for that one call.
  Expect_Trace({{0, 1, false},
                {0, 2, false},
                {1, 0, false},
                {2, 0, false},
                {2, 1, false},
                {0, 0, true},
                {0, 1, false}});
}

TEST_F(Sprite, PlayOnceStaysOnTheLastRow)
{
  Use_Rows({{2, "a"}, {0, "b"}, {1, "c"}});
  sprite.play_once = true;
  // At the end of the last row the counter returns to 0 and ended is raised, but the row stays.
  // Counting then begins again, so with duration 1 the signal returns on every second call.
  Expect_Trace({{0, 1, false},
                {0, 2, false},
                {1, 0, false},
                {2, 0, false},
                {2, 1, false},
                {2, 0, true},
                {2, 1, false},
                {2, 0, true}});
}

TEST_F(Sprite, NameIsMatchedAsAPrefix)
{
  Use_Rows({{0, "walk1"}, {0, "run1"}, {0, "walk2"}}, "walk");
  // From row 0 the search passes over run1 to row 2. From row 2 it has to wrap to find walk1, and
  // the wrap is what raises ended.
  Expect_Trace({{2, 0, false}, {0, 0, true}, {2, 0, false}});
}

TEST_F(Sprite, HoldKeepsARowThatCarriesTheName)
{
  // Either flag alone must hold: the first pass sets only the sprite's own, the second only the
  // global one. Counter 5 is already past duration 0, so an unheld sprite would move on, and ended
  // starts true to show that a held step still clears it.
  for (bool global : {false, true}) {
    Use_Rows({{0, "walk1"}, {0, "walk2"}}, "walk");
    sprite.counter = 5;
    sprite.ended = true;
    sprite.hold = !global;
    Anim_Hold = global;
    Expect_Trace({{0, 5, false}, {0, 5, false}});
  }
}

TEST_F(Sprite, HoldDoesNotKeepARowWithoutTheName)
{
  Use_Rows({{0, "idle"}, {0, "walk1"}, {0, "run1"}, {0, "walk2"}}, "walk");
  sprite.row = 2;
  sprite.counter = 3;
  sprite.hold = true;
  // Row 2 does not carry "walk", so hold gives way and the counter of 3 is dropped. The search
  // goes forward to row 3, not back to the first match at row 1, and from there the hold applies.
  Expect_Trace({{3, 0, false}, {3, 0, false}});
  // No row after walk2 carries "run", so the table's first one that does is taken.
  snprintf(sprite.anim_name, sizeof sprite.anim_name, "run");
  sprite.row = 3;
  Expect_Trace({{2, 0, true}, {2, 0, false}});
}

TEST_F(Sprite, NameThatNoRowCarries)
{
  Use_Rows({{0, "walk1"}, {0, "walk2"}}, "jump");
  sprite.row = 1;
  sprite.counter = 4;
  // With no match the row stays, the counter falls from 4 to 0 and every call raises ended. Hold
  // changes nothing below, as it needs a row that carries the name.
  Expect_Trace({{1, 0, true}, {1, 0, true}});
  sprite.hold = true;
  Expect_Trace({{1, 0, true}});
}

TEST_F(Sprite, NamesOfThirtyTwoOrMoreBytesMatchNothing)
{
  // Thirty-one bytes and the NUL exactly fill a row's name field.
  const std::string longest(31, 'w');
  Use_Rows({{0, longest.c_str()}, {0, longest.c_str()}});
  for (size_t length : {32u, 33u}) {
    Reset_Sprite(std::string(length, 'w').c_str());
    Expect_Trace({{0, 0, true}});
  }
  // The same table does match a name of 31 bytes and moves to row 1, so the failures above come
  // from the length alone.
  Reset_Sprite(longest.c_str());
  Expect_Trace({{1, 0, false}});
}

TEST_F(Sprite, DurationOf10000HoldsAnd9999IsCounted)
{
  Use_Rows({{10000, "a"}, {0, "b"}});
  // Twice as many calls as the duration, and the counter is still 0: such a row is not counted at
  // all.
  for (int call = 0; call < 20000; ++call) {
    sprite.Advance();
  }
  EXPECT_EQ(0, sprite.row);
  EXPECT_EQ(0, sprite.counter);

  Use_Rows({{9999, "a"}, {0, "b"}});
  // These 9999 calls use up the counter's way from 0 to 9999, and the next one leaves the row, in
  // line with duration plus one frames.
  for (int call = 1; call < 10000; ++call) {
    sprite.Advance();
  }
  EXPECT_EQ(0, sprite.row);
  sprite.Advance();
  EXPECT_EQ(1, sprite.row) << "left on the 10000th call";
}

TEST_F(Sprite, NegativeDurationIsShownForOneFrame)
{
  Use_Rows({{-3, "a"}, {0, "b"}});
  Expect_Trace({{1, 0, false}});
}

TEST_F(Sprite, BrokenSpriteReadsNothingOutsideTheTable)
{
  sprite.table = nullptr;
  sprite.ended = true;
  sprite.Advance();
  EXPECT_FALSE(sprite.ended);

  Use_Rows({{0, "a"}, {0, "b"}});
  // The table has two rows, so 2 is the first index past its end. Every bad index comes back to
  // row 0, but only those past the end raise ended; negative ones do not.
  for (int outside : {2, 255, 1000, -1, -7}) {
    Reset_Sprite("");
    sprite.row = outside;
    sprite.Advance();
    EXPECT_EQ(0, sprite.row) << "from row " << outside;
    EXPECT_EQ(outside >= 0, sprite.ended) << "from row " << outside;
  }
  // A name filling all 32 bytes has no NUL and carries nothing.
  memset(table.rows[1].name, 'a', sizeof table.rows[1].name);
  // If row 1 counted as a match, the step would land there with ended false. Staying on row 0 with
  // ended set shows it was passed over.
  Reset_Sprite("a");
  Expect_Trace({{0, 0, true}});
  // A row count past the table's capacity is taken as the capacity.
  table.row_count = 100000;
  // No row carries this name, so the search cannot stop early and must go through every row the
  // count allows.
  Reset_Sprite("zzz");
  Expect_Trace({{0, 0, true}});
}

}  // namespace
