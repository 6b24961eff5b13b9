// The widget tests' common fixture.
#include "tests/widgets/widget_fixture.h"

#include <cstdio>
#include <cstring>

#include "widgets/draw_queue.h"
#include "widgets/sprite.h"

void Widget_Test::SetUp()
{
  Game_Record_Reset();
  Current_Input = nullptr;
  Current_View = nullptr;
  Current_Select = nullptr;
  Anim_Hold = false;
  Draw_Queue_Next = 0;
}

void Widget_Test::TearDown()
{
  SetUp();
}

void Widget_Test::Pointer_At(int px, int py, int buttons, int prev_buttons)
{
  input.pointer_x = px;
  input.pointer_y = py;
  input.buttons = buttons;
  input.prev_buttons = prev_buttons;
  // The global points at the fixture's own record, so later changes to input take effect without
  // another call.
  Current_Input = &input;
}

std::string Rgb_Line(int red, int green, int blue)
{
  char line[48];
  snprintf(line, sizeof line, "Pack_Rgb(%d, %d, %d)", red, green, blue);
  return line;
}

void Clear_Sprite(C_Sprite& sprite, C_Anim_Table* table, const char* anim_name)
{
  // Fields are set one by one, so a field added to C_Sprite has to be cleared here too, or it
  // carries over between resets.
  sprite.row = 0;
  sprite.counter = 0;
  sprite.ended = false;
  sprite.play_once = false;
  snprintf(sprite.anim_name, sizeof sprite.anim_name, "%s", anim_name);
  sprite.table = table;
  sprite.draw_flag = 0;
  sprite.draw_value = 0;
  sprite.hold = false;
  sprite.scale = 0;
  sprite.Set_Blend(0, 0);
  sprite.Set_Effects(0, 0, 0, 0);
}

void Fill_Table(C_Anim_Table& table, std::initializer_list<int> durations)
{
  // This also sets row_count to 0, from where the loop counts up.
  memset(&table, 0, sizeof table);
  for (int duration : durations) {
    C_Anim_Row& row = table.rows[table.row_count];
    row.duration = duration;
    // The count before its increment is the row's index, so durations {1, 1} give "row0" and
    // "row1" and a final count of 2.
    snprintf(row.name, sizeof row.name, "row%d", int(table.row_count));
    ++table.row_count;
  }
}
