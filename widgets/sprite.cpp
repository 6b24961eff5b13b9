// The sprite's animation stepping.
#include "widgets/sprite.h"

#include <cstring>

bool Anim_Hold = false;

namespace {

int32_t Rows_In_Use(const C_Anim_Table& table)
{
  if (table.row_count < 0) {
    return 0;
  }
  return table.row_count > Anim_Row_Capacity ? Anim_Row_Capacity : table.row_count;
}

}  // namespace

bool Anim_Row_Carries(const C_Anim_Table& table, int32_t row, const char* anim_name)
{
  if (row < 0 || row >= Rows_In_Use(table)) {
    return false;
  }
  const char* name = table.rows[row].name;
  const size_t name_length = strnlen(name, Anim_Row_Name_Size);
  const size_t wanted = strnlen(anim_name, Anim_Name_Size);
  if (name_length == Anim_Row_Name_Size || wanted > name_length) {
    return false;
  }
  return memcmp(name, anim_name, wanted) == 0;
}

C_Sprite::C_Sprite()
{
  table = nullptr;
  Set_Hold(false);
  Set_Effects(0, 0, 0, 0);
}

void C_Sprite::Set_Effects(int32_t a, int32_t b, int32_t c, int32_t d)
{
  effects[0] = a;
  effects[1] = b;
  effects[2] = c;
  effects[3] = d;
  effects[4] = d;
}

void C_Sprite::Set_Hold(bool on)
{
  hold = on;
}

void C_Sprite::Set_Blend(int32_t mode, int32_t value)
{
  blend_mode = mode;
  blend_value = value;
}

// One frame. A row of duration d is shown for d + 1 frames; then the next row carrying the
// name follows, or, past the last, the first one again (ended is true for that call). With
// play_once the last row stays and is counted again from 0.
void C_Sprite::Advance()
{
  ended = false;
  if (!table) {
    return;
  }
  const C_Anim_Table& rows = *table;
  if (Anim_Row_Carries(rows, row, anim_name)) {
    if (hold || Anim_Hold) {
      return;
    }
    const int32_t duration = rows.rows[row].duration;
    if (duration < Anim_Hold_Duration) {
      ++counter;
    }
    if (counter <= duration) {
      return;
    }
  }
  const int32_t in_use = Rows_In_Use(rows);
  // A row outside the table searches from the table's first row, or finds nothing after it.
  const int32_t after = row < 0 ? 0 : (row >= in_use ? in_use : row + 1);
  for (int32_t next = after; next < in_use; ++next) {
    if (Anim_Row_Carries(rows, next, anim_name)) {
      row = next;
      counter = 0;
      return;
    }
  }
  ended = true;
  for (int32_t first = 0; !play_once && first < in_use; ++first) {
    if (Anim_Row_Carries(rows, first, anim_name)) {
      row = first;
      break;
    }
  }
  counter = 0;
}
