// The widget tests' common fixture.
#include "tests/widgets/widget_fixture.h"

#include <cstdio>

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
  Current_Input = &input;
}

std::string Rgb_Line(int red, int green, int blue)
{
  char line[48];
  snprintf(line, sizeof line, "Pack_Rgb(%d, %d, %d)", red, green, blue);
  return line;
}

std::string Hex(unsigned colour)
{
  char text[16];
  snprintf(text, sizeof text, "0x%06x", colour);
  return text;
}
