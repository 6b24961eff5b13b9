// The draw queue: a ring of 406 entries that sprites put themselves into when they lie across
// the screen. Nothing here reads it back; the using program's consumer drains and draws it.
#pragma once

#include <cstdint>

struct C_Anim_Table;
class C_Sprite;

const int32_t Draw_Queue_Size = 406;
// The screen range a sprite's horizontal extent must meet to be queued, ends included.
const double Screen_Left = 0;
const double Screen_Right = 640;

class C_Draw_Entry {
public:
  // Clears in_use only: the entries live in zero-filled static storage.
  C_Draw_Entry();
  void Init(double x, double y, int32_t draw_flag, double draw_value, C_Anim_Table* table,
            C_Sprite* sprite, int32_t slot);
  void Calc_Sort_Key();

  double x;  // screen x: the queued x minus the view's scroll
  double y;
  double draw_value;
  int32_t draw_flag;
  C_Sprite* sprite;  // not owned
  int32_t reserved;
  double sort_key;      // orders by y, then x, then layer, then row
  bool in_use;          // true from the first Init on
  int32_t slot;         // this entry's index in Draw_Queue
  C_Anim_Table* table;  // the sprite's table when queued, not owned
};

extern C_Draw_Entry Draw_Queue[Draw_Queue_Size];
// The entry the next queued draw fills; wraps from 405 to 0.
extern int32_t Draw_Queue_Next;

// Whether a sprite centred at screen x sx with half-extent h meets the screen range.
bool Sprite_On_Screen(double sx, double h);
// ((y * 1920 + x) * 1000 + layer) * 256 + row, in double precision, in that order.
double Sort_Key_Term(double x, double y, int32_t layer, int32_t row);
