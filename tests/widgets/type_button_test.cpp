// The type button: its label by identifier, the selection graphic or the idle reset, and the
// sprite queued, blended and stepped once per draw.
#include "widgets/type_button.h"

#include "tests/widgets/widget_fixture.h"
#include "widgets/draw_queue.h"

namespace {

const std::string Black = Rgb_Line(0, 0, 0);
// 119 is 0x77, which is why the disabled labels below print in 0x777777.
const std::string Grey = Rgb_Line(119, 119, 119);

class Type_Button : public Widget_Test {
protected:
  void SetUp() override
  {
    // Must come first: the base clears the Current_ pointers and would undo the ones set below.
    Widget_Test::SetUp();
    Fill_Table(table, {1, 1, 1, 1});
    Set_Up_Button(3, 7);
    // No button in these tests has this identifier, so nothing is selected until a test says so.
    select.selected_type = -100;
    select.select_graph = 42;
    Current_Select = &select;
    view.scroll_x = 0;
    Current_View = &view;
  }
  void Set_Up_Button(int id, int number)
  {
    button.Set_Up(100, 200, 40, 60, id, "");
    button.number = number;
    button.idle_row = 2;
    // "row" is a prefix of every name Fill_Table writes, so the animation runs through the whole
    // table. The call also clears hold, scale and blend, so a test sets those after Set_Up_Button.
    Clear_Sprite(button.sprite, &table, "row");
  }
  Lines Drawn()
  {
    Game_Record_Reset();
    button.Draw();
    return Game_Record_Lines();
  }

  C_Anim_Table table;
  C_TypeBtn button;
};

TEST_F(Type_Button, LabelByIdentifier)
{
  // The button stands at (100, 200). Identifier 9 prints higher than the others, at y 170 instead
  // of 215. Identifier 10 prints number plus one, so 9 gives "10", and stays black even when
  // disabled. Identifiers 11 to 13 print nothing. "%02d" is only a minimum width, so 123 and -5
  // come out whole.
  struct Case {
    int id, number;
    bool enabled;
    Lines drawn;
  } const cases[] = {
      {3, 7, true, {Black, "Print_Text_Fmt(109, 215, 0x000000, \"%02d\") -> \"07\""}},
      {3, 7, false, {Grey, "Print_Text_Fmt(109, 215, 0x777777, \"%02d\") -> \"07\""}},
      {-1, 0, true, {Black, "Print_Text_Fmt(109, 215, 0x000000, \"%02d\") -> \"00\""}},
      {14, 5, true, {Black, "Print_Text_Fmt(109, 215, 0x000000, \"%02d\") -> \"05\""}},
      {9, 123, true, {Black, "Print_Text_Fmt(109, 170, 0x000000, \"%02d\") -> \"123\""}},
      {9, -5, false, {Grey, "Print_Text_Fmt(109, 170, 0x777777, \"%02d\") -> \"-5\""}},
      {10, 9, true, {Black, "Print_Text_Fmt(113, 170, 0x000000, \"%1d\") -> \"10\""}},
      {10, 0, false, {Black, "Print_Text_Fmt(113, 170, 0x000000, \"%1d\") -> \"1\""}},
      {11, 1, true, {}},
      {12, 1, false, {}},
      {13, 1, true, {}},
  };
  for (const Case& c : cases) {
    Set_Up_Button(c.id, c.number);
    button.Set_Enabled(c.enabled);
    button.sprite.scale = -1;  // keeps the draw queue out of the picture
    EXPECT_EQ(c.drawn, Drawn()) << "id " << c.id << " number " << c.number;
  }
}

TEST_F(Type_Button, QueuesItsSpriteBelowItsLabelWhateverTheScroll)
{
  // The queued position is the button's own plus (18, 72), the same for each scroll.
  for (int scroll : {0, 500, -37}) {
    view.scroll_x = scroll;
    // Going back to position 0 makes each draw write entry 0 again, where the checks look.
    Draw_Queue_Next = 0;
    button.Draw();
    ASSERT_EQ(1, Draw_Queue_Next) << "scroll " << scroll;
    EXPECT_EQ(118, Draw_Queue[0].x);
    EXPECT_EQ(272, Draw_Queue[0].y);
    EXPECT_EQ(&button.sprite, Draw_Queue[0].sprite);
  }
}

TEST_F(Type_Button, OnlyIdentifiersBelowNineQueueAndStep)
{
  struct Case {
    int id;
    bool queued;
  } const cases[] = {{-1, true}, {0, true}, {8, true}, {9, false}, {12, false}, {14, false}};
  for (const Case& c : cases) {
    Set_Up_Button(c.id, 0);
    // The button is selected so that its sprite is not held; a held sprite would keep counter 0
    // and hide the step.
    select.selected_type = c.id;
    // A value that drawing does not set here: queued buttons overwrite it with 0, while 7 left in
    // place shows that the blend was not touched.
    button.sprite.Set_Blend(7, 7);
    Draw_Queue_Next = 0;
    button.Draw();
    EXPECT_EQ(c.queued ? 1 : 0, Draw_Queue_Next) << "id " << c.id;
    EXPECT_EQ(c.queued ? 0 : 7, button.sprite.blend_mode) << "id " << c.id;
    EXPECT_EQ(c.queued ? 1 : 0, button.sprite.counter) << "stepped once: id " << c.id;
  }
}

TEST_F(Type_Button, SelectedAndEnabledDrawsTheSelectionAndPlays)
{
  // Identifier 12 queues no sprite and prints no label, yet it still draws the selection and
  // releases the hold.
  for (int id : {3, 12}) {
    Set_Up_Button(id, 1);
    select.selected_type = id;
    button.sprite.hold = true;
    // A row other than the idle row 2, so finding it unchanged shows that the idle reset was not
    // taken.
    button.sprite.row = 1;
    const Lines drawn = Drawn();
    EXPECT_EQ("Blit_Part(101, 201, 0, 0, 40, 60, 42, 1, 0)", drawn.back()) << "id " << id;
    EXPECT_FALSE(button.sprite.hold);
    EXPECT_EQ(1, button.sprite.row);
  }
}

TEST_F(Type_Button, DisabledOrNotSelectedIsHeldOnTheIdleRow)
{
  for (bool enabled : {true, false}) {
    button.Set_Enabled(enabled);
    // One cause at a time: the enabled button has another type selected, while the disabled one is
    // itself the selected type.
    select.selected_type = enabled ? 4 : 3;
    button.sprite.row = 0;
    // At duration 1 this counter is due to move on, so ending at 0 on row 2 comes from the idle
    // reset and the hold.
    button.sprite.counter = 1;
    const Lines drawn = Drawn();
    for (const std::string& line : drawn) {
      EXPECT_EQ(std::string::npos, line.find("Blit_Part")) << "enabled " << enabled;
    }
    EXPECT_EQ(2, button.sprite.row);
    EXPECT_EQ(0, button.sprite.counter) << "held, so not counted";
    EXPECT_TRUE(button.sprite.hold);
    EXPECT_EQ(enabled ? 0 : 1, button.sprite.blend_mode);
    EXPECT_EQ(enabled ? 0 : 119, button.sprite.blend_value);
  }
}

TEST_F(Type_Button, AnimationRestartsFromTheIdleRow)
{
  // Rows of duration 1: each is shown for two draws.
  select.selected_type = 3;
  const int rows[] = {0, 0, 1, 1, 2, 2};
  button.sprite.row = 0;
  for (int row : rows) {
    EXPECT_EQ(row, button.sprite.row);
    button.Draw();
  }
  // Six draws have brought the sprite to row 3. One draw without the selection puts it back on
  // idle row 2, and the next selection plays on from there, not from row 0.
  select.selected_type = 5;
  button.Draw();
  EXPECT_EQ(2, button.sprite.row);
  EXPECT_EQ(0, button.sprite.counter);
  select.selected_type = 3;
  button.Draw();
  EXPECT_EQ(2, button.sprite.row);
  EXPECT_EQ(1, button.sprite.counter);
  button.Draw();
  EXPECT_EQ(3, button.sprite.row);
}

TEST_F(Type_Button, EntryKeysOnTheRowBeforeTheStep)
{
  table.layer = 0;
  select.selected_type = 3;
  button.sprite.row = 1;
  // With duration 1 this draw leaves row 1 for row 2, yet the key below is built with row 1: the
  // entry is queued before the sprite is stepped.
  button.sprite.counter = 1;
  button.Draw();
  EXPECT_EQ(2, button.sprite.row);
  EXPECT_EQ(Sort_Key_Term(118, 272, 0, 1), Draw_Queue[0].sort_key);
}

TEST_F(Type_Button, WithoutSelectionOrViewNothingIsReadThroughThem)
{
  // Without a selection record the button counts as not selected, so it is held on the idle row,
  // and it is queued at the usual place without a view.
  Current_Select = nullptr;
  Current_View = nullptr;
  button.Draw();
  EXPECT_EQ(2, button.sprite.row);
  EXPECT_TRUE(button.sprite.hold);
  EXPECT_EQ(118, Draw_Queue[0].x);
}

}  // namespace
