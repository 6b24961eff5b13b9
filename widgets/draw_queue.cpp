// The draw-queue entries and the sprite's queueing into the ring.
#include "widgets/draw_queue.h"

#include "widgets/input_state.h"
#include "widgets/sprite.h"

int32_t Draw_Queue_Next = 0;

bool Sprite_On_Screen(double sx, double h)
{
  return !(sx + h < Screen_Left) && !(sx - h > Screen_Right);
}

double Sort_Key_Term(double x, double y, int32_t layer, int32_t row)
{
  double term = y * 1920;
  term += x;
  term *= 1000;
  term += layer;
  term *= 256;
  term += row;
  return term;
}

C_Draw_Entry::C_Draw_Entry()
{
  in_use = false;
}

void C_Draw_Entry::Init(double new_x, double new_y, int32_t new_draw_flag, double new_draw_value,
                        C_Anim_Table* new_table, C_Sprite* new_sprite, int32_t new_slot)
{
  x = new_x;
  y = new_y;
  draw_flag = new_draw_flag;
  draw_value = new_draw_value;
  table = new_table;
  sprite = new_sprite;
  slot = new_slot;
  reserved = 0;
  in_use = true;
  Calc_Sort_Key();
}

// The key is the term itself, not added to what an earlier use of the entry left: a running
// sum over the ring's laps would grow without bound and order nothing.
void C_Draw_Entry::Calc_Sort_Key()
{
  const int32_t layer = table ? table->layer : 0;
  const int32_t row = sprite ? sprite->row : 0;
  sort_key = Sort_Key_Term(x, y, layer, row);
}

void C_Sprite::Queue_Draw(double view_x, double view_y)
{
  Set_Effects(0, 0, 0, 0);
  const int32_t scroll = Current_View ? Current_View->Get_Scroll_X() : 0;
  const double sx = view_x - scroll;
  if (scale < 0 || !table) {
    return;
  }
  if (!Sprite_On_Screen(sx, table->width * scale)) {
    return;
  }
  int32_t next = Draw_Queue_Next;
  if (next < 0 || next >= Draw_Queue_Size) {
    next = 0;  // never write outside the ring, whatever the global was set to
  }
  Draw_Queue[next].Init(sx, view_y, draw_flag, draw_value, table, this, next);
  Draw_Queue_Next = next + 1 == Draw_Queue_Size ? 0 : next + 1;
}
