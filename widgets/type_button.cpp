// The type button's drawing.
#include "widgets/type_button.h"

#include "platform/game_library.h"
#include "widgets/input_state.h"

namespace {

// The 32-bit sum, wrapping as the screen arithmetic does rather than overflowing.
int32_t Add(int32_t a, int32_t b)
{
  return int32_t(uint32_t(a) + uint32_t(b));
}

}  // namespace

// The buttons below 9, which carry a sprite, and any beyond 13 show their number in two digits
// in their top-left corner, 9 pixels in and 15 down, above the sprite where there is one (see
// Draw). Buttons 9 and 10 show theirs 30 pixels above themselves instead: 10 counts from 1, in
// at least one digit, and stays black when disabled. 11 to 13 show no number.
Type_Label Type_Label_For(int32_t id)
{
  if (id >= 11 && id <= 13) {
    return {false, 0, 0, 0, false};
  }
  if (id == 9) {
    return {true, 9, -30, 0, false};
  }
  if (id == 10) {
    return {true, 13, -30, 1, true};
  }
  return {true, 9, 15, 0, false};
}

C_TypeBtn::C_TypeBtn()
{
}

void C_TypeBtn::Draw_Label() const
{
  const Type_Label label = Type_Label_For(id);
  if (!label.drawn) {
    return;
  }
  const Colour colour = enabled || label.always_black ? Pack_Rgb(0, 0, 0) : Pack_Rgb(119, 119, 119);
  const int32_t value = Add(number, label.added);
  if (label.added) {
    Print_Text_Fmt(x + label.dx, y + label.dy, colour, "%1d", value);
  } else {
    Print_Text_Fmt(x + label.dx, y + label.dy, colour, "%02d", value);
  }
}

// Selected and enabled, the sprite plays: one animation step per draw. Otherwise it is put back
// on its idle row and held there.
void C_TypeBtn::Draw()
{
  Draw_Label();
  const bool selected = enabled && Current_Select && id == Current_Select->selected_type;
  if (selected) {
    // The selection graphic's top-left part of the button's size, one pixel right of and below
    // the button's corner.
    Blit_Part(x + 1, y + 1, 0, 0, width, height, Current_Select->select_graph, 1, 0);
    sprite.Set_Hold(false);
  } else {
    sprite.row = idle_row;
    sprite.counter = 0;
    sprite.Set_Hold(true);
  }
  if (id >= Type_Sprite_Limit) {
    return;
  }
  // The sprite stands 18 pixels in and 72 down, below the label. Queue_Draw takes the view's
  // scroll off the x it is given, so the scroll is added here to keep the sprite on the button.
  const int32_t scroll = Current_View ? Current_View->Get_Scroll_X() : 0;
  sprite.Queue_Draw(Add(Add(x, 18), scroll), Add(y, 72));
  if (enabled) {
    sprite.Set_Blend(0, 0);
  } else {
    sprite.Set_Blend(1, 119);
  }
  sprite.Advance();
}
