// The sprite record: the animation state of one sprite over an animation table of the using
// program, stepped one frame per Advance, and the values it carries into the draw queue.
#pragma once

#include <cstddef>
#include <cstdint>

const int32_t Anim_Row_Capacity = 256;
const size_t Anim_Row_Name_Size = 32;
const size_t Anim_Name_Size = 34;
// A row of this duration or longer holds: its frames are not counted.
const int32_t Anim_Hold_Duration = 10000;

struct C_Anim_Row {
  int32_t duration;               // further frames the row stays after the one it began in
  char name[Anim_Row_Name_Size];  // NUL-terminated, at most 31 bytes
};

struct C_Anim_Table {
  C_Anim_Row rows[Anim_Row_Capacity];
  int32_t width;      // the sprite's horizontal half-extent at scale 1, in pixels
  int32_t row_count;  // rows in use, 1 to 256
  int32_t layer;      // sort-key layer in the draw queue, 0 to 999
};

// Holds every sprite on its current row while true, as a sprite's own hold does. Only the
// using program sets it.
extern bool Anim_Hold;

// The sprites live in zero-filled static pools: the constructor sets only the table, the hold
// and the effect values, and relies on the storage for the rest.
class C_Sprite {
public:
  C_Sprite();
  // Five effect values from four: the fourth is stored twice.
  void Set_Effects(int32_t a, int32_t b, int32_t c, int32_t d);
  void Set_Hold(bool on);
  void Set_Blend(int32_t mode, int32_t value);
  void Advance();
  // Puts the sprite into the next draw-queue entry when it lies across the screen; x is in
  // view coordinates, before the scroll is taken off.
  void Queue_Draw(double x, double y);

  int32_t row;
  int32_t counter;
  bool ended;  // set by the Advance that ran out of rows; cleared by the next
  bool play_once;
  char anim_name[Anim_Name_Size];  // matched as the start of row names; empty matches every row
  C_Anim_Table* table;             // the using program's, not owned
  int32_t draw_flag;
  double draw_value;
  bool hold;
  double scale;  // negative: never queued
  int32_t blend_mode;
  int32_t blend_value;
  int32_t effects[5];
};

// Whether the row of the table carries the animation name (its name begins with the name). A
// row outside the table's rows in use, or whose name has no NUL, carries none.
bool Anim_Row_Carries(const C_Anim_Table& table, int32_t row, const char* anim_name);
