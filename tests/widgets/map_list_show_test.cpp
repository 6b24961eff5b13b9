// The list row: slot geometry, the preview graphic's creation, and the five drawing steps with
// their texts, positions and colours.
#include "widgets/map_list_show.h"

#include <cstring>

#include "tests/widgets/widget_fixture.h"
#include "widgets/stage_entry.h"

namespace {

// Checks one row of the stage list: where its slot lies, when it makes its preview graphic, and
// what it draws. A test fills the entry, binds it with Assign and then reads the row's fields or
// the calls that Draw recorded. The row refers to the entry itself, so a change made after Assign
// shows in the next Draw. Drawn, Line_Text and Status_Text each clear the record and draw once
// more, so calls recorded by Assign must be read before them.
const std::string White = Rgb_Line(255, 255, 255);
const std::string Yellow = Rgb_Line(255, 255, 0);
const std::string Grey = Rgb_Line(119, 119, 119);

// The entry, its extra record and the row are members together because the row points to the entry
// and the entry may point to the extra record; all must outlive the drawing.
class List_Row : public Widget_Test {
protected:
  void SetUp() override
  {
    Widget_Test::SetUp();
    Set_Texts("", "", "");
  }
  // Each text is cut to its field's size and ended with a NUL. The "%s" keeps percent signs in a
  // test's text literal.
  void Set_Texts(const char* title, const char* note, const char* path)
  {
    snprintf(entry.title, sizeof entry.title, "%s", title);
    snprintf(entry.note, sizeof entry.note, "%s", note);
    snprintf(entry.path, sizeof entry.path, "%s", path);
  }
  // The row's drawing calls, after an assignment whose own calls are forgotten.
  Lines Drawn()
  {
    Game_Record_Reset();
    row.Draw();
    return Game_Record_Lines();
  }
  // The text line 1 or line 2 draws ("%s" with the text), or "<none>".
  std::string Line_Text(int dy)
  {
    Game_Record_Reset();
    row.Draw();
    for (const Game_Call& call : Game_Record_Calls()) {
      // values[1] is compared as the y position, so a line is found by its distance from the row's
      // top: 10 for the first, 30 for the second.
      if (call.operation == Op_Print_Text_Fmt && call.values[1] == row.y + dy) {
        EXPECT_EQ("%s", call.format);
        return call.text;
      }
    }
    return "<none>";
  }
  std::string Status_Text()
  {
    Game_Record_Reset();
    row.Draw();
    for (const Game_Call& call : Game_Record_Calls()) {
      if (call.operation == Op_Print_Text && call.values[1] == row.y + 50) {
        return call.text;
      }
    }
    return "<none>";
  }

  C_Stage_Entry entry;
  C_Stage_Extra extra{};
  C_Map_List_Show row;
};

TEST_F(List_Row, StartsWithoutAGraphic)
{
  EXPECT_EQ(-1, row.preview_screen);
  EXPECT_FALSE(row.Is_Enabled());
}

TEST_F(List_Row, SlotGeometry)
{
  // Slots fill a column of four before the next one: x is 42 + 299 * (slot / 4) and y is 120 *
  // (slot % 4). Slot 5 gives 341 and 120. Slots -1 and 8 follow the same sum, without a range
  // check.
  struct Case {
    int slot, x, y;
  } const cases[] = {{0, 42, 0},    {1, 42, 120},  {2, 42, 240},  {3, 42, 360},   {4, 341, 0},
                     {5, 341, 120}, {6, 341, 240}, {7, 341, 360}, {-1, 42, -120}, {8, 640, 0}};
  for (const Case& c : cases) {
    row.Assign(c.slot, &entry);
    EXPECT_EQ(c.x, row.x) << "slot " << c.slot;
    EXPECT_EQ(c.y, row.y) << "slot " << c.slot;
    EXPECT_EQ(299, row.width);
    EXPECT_EQ(120, row.height);
    EXPECT_EQ(c.slot, row.id);
    EXPECT_STREQ("", row.caption);
    EXPECT_TRUE(row.Is_Enabled());
    EXPECT_EQ(&entry, row.Get_Entry());
  }
}

TEST_F(List_Row, PreviewIsSqueezedAndCentred)
{
  // The preview is 189 wide in a row of 299, so its left margin is (299 - 189) / 2 = 55, and slot
  // 5 starts at 341 + 55 = 396. Its top is 50 below the row's, and its 76 lines are squeezed into
  // 60.
  struct Case {
    int slot, x1, y1, x2, y2;
  } const cases[] = {{5, 396, 170, 585, 230}, {0, 97, 50, 286, 110}};
  for (const Case& c : cases) {
    row.Assign(c.slot, &entry);
    row.preview_ready = true;
    char expected[80];
    snprintf(expected, sizeof expected, "Blit_Stretched(%d, %d, %d, %d, 1, 0)", c.x1, c.y1, c.x2,
             c.y2);
    const Lines drawn = Drawn();
    // Two text lines with a colour call each make four records, the preview is the fifth at index
    // 4, and the frame's colour and rectangle end the list.
    ASSERT_EQ(7u, drawn.size()) << "no star, no status text";
    EXPECT_EQ(expected, drawn[4]) << "slot " << c.slot;
  }
  EXPECT_EQ(10, Preview_Left(0, 209));
  EXPECT_EQ(-4, Preview_Left(0, 180));  // -4.5 truncated toward zero
}

TEST_F(List_Row, DrawsStarLinesStatusAndFrame)
{
  Set_Texts("Forest", "A long way", "stages/forest.map");
  extra.starred = true;
  entry.extra = &extra;
  row.Assign(0, &entry);
  // The star sits at the row's own x and the texts 16 further right, 42 + 16 = 58. The status
  // text's second byte 0x40 is printable, so the record shows it as "@" after the escaped \x81.
  EXPECT_EQ((Lines{Yellow, "Print_Text(42, 10, \"\\x81\\x9a\", 0xffff00, 0x000000)", White,
                   "Print_Text_Fmt(58, 10, 0xffffff, \"%s\") -> \"Forest\"", White,
                   "Print_Text_Fmt(58, 30, 0xffffff, \"%s\") -> \"A long way\"", White,
                   "Print_Text(42, 50, \"Now Loading...\\x81@0%\", 0xffffff, 0x000000)", Grey,
                   "Paint_Rect(42, 0, 341, 120, 0x777777, 0)"}),
            Drawn());
}

TEST_F(List_Row, StarOnlyForAStarredExtraRecord)
{
  struct Case {
    bool has_extra, starred, star;
  } const cases[] = {{false, false, false}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    extra.starred = c.starred;
    entry.extra = c.has_extra ? &extra : nullptr;
    row.Assign(0, &entry);
    const Lines drawn = Drawn();
    // A star comes first, so its text is at index 1, behind its colour call; without one, index 1
    // holds the first line.
    const bool star = !drawn.empty() && drawn[1].find("\\x81\\x9a") != std::string::npos;
    EXPECT_EQ(c.star, star) << "extra " << c.has_extra << " starred " << c.starred;
  }
}

TEST_F(List_Row, EmptyRowShowsOnlyAGreyFrame)
{
  row.Assign(4, nullptr);
  EXPECT_FALSE(row.Is_Enabled());
  Pointer_At(400, 60);
  // Without an entry the first line is not drawn at all, while the note and the status are drawn
  // empty. The frame stays grey under the pointer because the row is disabled.
  EXPECT_EQ((Lines{White, "Print_Text_Fmt(357, 30, 0xffffff, \"%s\") -> \"\"", White,
                   "Print_Text(341, 50, \"\", 0xffffff, 0x000000)", Grey,
                   "Paint_Rect(341, 0, 640, 120, 0x777777, 0)"}),
            Drawn());
}

TEST_F(List_Row, FrameFollowsTheStrictHover)
{
  row.Assign(0, &entry);
  struct Case {
    int px, py;
    // The row spans 42 to 341, and its edges do not count as hovered; 43, 1 is the first point
    // inside.
    const char* frame;
  } const cases[] = {{100, 60, "0xffff00"},
                     {42, 60, "0x777777"},
                     {100, 0, "0x777777"},
                     {43, 1, "0xffff00"},
                     {341, 60, "0x777777"}};
  for (const Case& c : cases) {
    Pointer_At(c.px, c.py);
    EXPECT_EQ(std::string("Paint_Rect(42, 0, 341, 120, ") + c.frame + ", 0)", Drawn().back())
        << c.px << ", " << c.py;
  }
}

TEST_F(List_Row, LineOneFallsBackToStageNumberOrCustomName)
{
  // A title wins, then a number from 0 up, shown plus one. A negative number takes the path after
  // its first "/" up to its last ".", so "a/b/c.d.e" gives "b/c.d"; a path without "/" gives an
  // empty name.
  struct Case {
    const char* title;
    int number;
    const char* path;
    const char* shown;
  } const cases[] = {
      {"", 0, "", "STAGE 1"},
      {"", 9, "x/y.map", "STAGE 10"},
      {"Named", -1, "stages/forest.map", "Named"},
      {"Named", 3, "", "Named"},
      {"", -1, "stages/forest.map", "forest"},
      {"", -1, "a/b/c.d.e", "b/c.d"},
      {"", -1, "stages/forest", "forest"},
      {"", -1, "forest.map", ""},
      {"", -1, "stages/.map", ""},
      {"100%d %s", 0, "", "100%d %s"},
      {"", -1, "s/%d%%.map", "%d%%"},
  };
  for (const Case& c : cases) {
    Set_Texts(c.title, "", c.path);
    entry.number = c.number;
    row.Assign(0, &entry);
    EXPECT_EQ(c.shown, Line_Text(10))
        << "title " << c.title << " number " << c.number << " path " << c.path;
  }
}

TEST_F(List_Row, CustomNameKeepsAtMost63Bytes)
{
  entry.number = -1;
  row.Assign(0, &entry);
  Set_Texts("", "", ("s/" + std::string(70, 'n') + ".map").c_str());
  EXPECT_EQ(std::string(63, 'n'), Line_Text(10));
  // The last "." among the 63 bytes kept ends the name, not one beyond them.
  Set_Texts("", "", ("s/" + std::string(10, 'n') + "." + std::string(60, 'm') + ".map").c_str());
  // The 63 bytes kept are ten n, the dot and 52 m, so the dot of ".map" is not among them.
  EXPECT_EQ(std::string(10, 'n'), Line_Text(10));
}

TEST_F(List_Row, LongNotesAreCut)
{
  // Up to 30 bytes are shown whole; a longer note keeps at most 26 and gains "...". Here the
  // double-byte character would take bytes 26 and 27, so it is dropped and 25 remain.
  const std::string wide_at_25 = std::string(25, 'a') + "\x82\xa0" + std::string(10, 'b');
  const std::string wide_at_26 = std::string(26, 'a') + "\x82\xa0" + std::string(10, 'b');
  struct Case {
    std::string note, shown;
  } const cases[] = {
      {std::string(30, 'n'), std::string(30, 'n')},
      {std::string(31, 'n'), std::string(26, 'n') + "..."},
      {std::string(63, 'n'), std::string(26, 'n') + "..."},
      {wide_at_25, std::string(25, 'a') + "..."},
      {wide_at_26, std::string(26, 'a') + "..."},
      {"50% %d done", "50% %d done"},
  };
  for (const Case& c : cases) {
    Set_Texts("", c.note.c_str(), "");
    row.Assign(0, &entry);
    EXPECT_EQ(c.shown, Line_Text(30)) << "note " << c.note;
  }
}

TEST_F(List_Row, LoadingShowsThePercentage)
{
  // Progress counts to 76, the graphic's height, and the percentage is rounded down: 75 * 100 / 76
  // is 98.
  const int cases[][2] = {{0, 0}, {1, 1}, {38, 50}, {75, 98}, {76, 100}};
  row.Assign(0, &entry);
  for (const auto& c : cases) {
    row.progress = c[0];
    EXPECT_EQ("Now Loading...\x81\x40" + std::to_string(c[1]) + "%", Status_Text())
        << "progress " << c[0];
    EXPECT_EQ(c[1], Progress_Percent(c[0]));
  }
}

TEST_F(List_Row, ErrorCodeDisablesAndReplacesTheTexts)
{
  Set_Texts("Forest", "A note", "stages/forest.map");
  entry.number = -1;
  entry.error = 7;
  extra.starred = true;
  entry.extra = &extra;
  row.Assign(0, &entry);
  EXPECT_FALSE(row.Is_Enabled());
  row.progress = 40;
  Pointer_At(100, 60);
  // An error passes over the title, so the name from the path appears, and it empties the note and
  // replaces the loading text.
  EXPECT_EQ((Lines{Yellow, "Print_Text(42, 10, \"\\x81\\x9a\", 0xffff00, 0x000000)", White,
                   "Print_Text_Fmt(58, 10, 0xffffff, \"%s\") -> \"forest\"", White,
                   "Print_Text_Fmt(58, 30, 0xffffff, \"%s\") -> \"\"", White,
                   "Print_Text(42, 50, \"DATA ERROR - 7\", 0xffffff, 0x000000)", Grey,
                   "Paint_Rect(42, 0, 341, 120, 0x777777, 0)"}),
            Drawn());
  row.preview_ready = true;
  // A ready preview suppresses the status text, even when there is an error.
  EXPECT_EQ("<none>", Status_Text());
  entry.error = -3;
  row.preview_ready = false;
  EXPECT_EQ("DATA ERROR - -3", Status_Text());
}

TEST_F(List_Row, ErrorAfterAssignKeepsTheRowEnabledUntilTheNext)
{
  Set_Texts("Forest", "A note", "");
  entry.number = 2;
  row.Assign(0, &entry);
  // Draw reads the error anew, but only Assign decides whether the row is enabled. The texts
  // therefore change at once while the hovered frame stays yellow.
  entry.error = 1;
  Pointer_At(100, 60);
  EXPECT_TRUE(row.Is_Enabled());
  EXPECT_EQ("Paint_Rect(42, 0, 341, 120, 0xffff00, 0)", Drawn().back());
  EXPECT_EQ("STAGE 3", Line_Text(10));
  EXPECT_EQ("", Line_Text(30));
  EXPECT_EQ("DATA ERROR - 1", Status_Text());
  row.Assign(0, &entry);
  EXPECT_FALSE(row.Is_Enabled());
}

TEST_F(List_Row, FailedGraphicIsTriedAgainUntilOneIsHeld)
{
  Game_Record_Offscreen_Answers({-1, -1, 5});
  const int held_after[] = {-1, -1, 5, 5};
  for (int handle : held_after) {
    row.Assign(0, &entry);
    EXPECT_EQ(handle, row.preview_screen);
  }
  int created = 0;
  for (const Game_Call& call : Game_Record_Calls()) {
    if (call.operation == Op_New_Offscreen) {
      EXPECT_EQ("New_Offscreen(189, 76, 0)", Game_Call_Line(call));
      ++created;
    }
  }
  // Four assignments make three attempts, since the last finds handle 5 already held. A fourth
  // would replace a graphic that is still in use.
  EXPECT_EQ(3, created);
}

TEST_F(List_Row, AssignResetsProgressAndReadiness)
{
  row.Assign(0, &entry);
  row.progress = 76;
  row.preview_ready = true;
  EXPECT_TRUE(row.Is_Ready());
  row.Assign(0, &entry);
  EXPECT_EQ(0, row.progress);
  EXPECT_FALSE(row.Is_Ready());
  row.progress = 30;
  row.preview_ready = true;
  // Create_Preview resets the progress and readiness by itself, without an Assign.
  row.Create_Preview();
  EXPECT_EQ(0, row.progress);
  EXPECT_FALSE(row.Is_Ready());
}

}  // namespace
