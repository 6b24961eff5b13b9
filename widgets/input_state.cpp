// The accessors of the using program's records, and the three pointers to them.
#include "widgets/input_state.h"

C_Input_State* Current_Input = nullptr;
C_View* Current_View = nullptr;
C_Select_State* Current_Select = nullptr;

C_Point& C_Input_State::Get_Pointer(C_Point& pair) const
{
  pair.x = pointer_x;
  pair.y = pointer_y;
  return pair;
}

int32_t C_Input_State::Get_New_Press() const
{
  return buttons & ~prev_buttons;
}

int32_t C_View::Get_Scroll_X() const
{
  return scroll_x;
}
