// The type button: a number label placed by its identifier, the selection graphic while its
// type is selected, and an animated sprite queued and stepped at each draw.
#pragma once

#include <cstdint>

#include "widgets/button.h"
#include "widgets/sprite.h"

class C_TypeBtn : public C_Button {
public:
  // Leaves number and idle_row as the zero-filled static storage holds them.
  C_TypeBtn();
  void Draw() override;

  int32_t number;  // the value the label shows; set by the using program
  C_Sprite sprite;
  int32_t idle_row;  // the sprite's row while the type is not selected or the button disabled

private:
  void Draw_Label() const;
};

// Where and how a type button's label is drawn, by identifier.
struct Type_Label {
  bool drawn;
  int32_t dx, dy;  // from the button's top-left corner
  int32_t added;   // 1: number + 1 in "%1d"; 0: number in "%02d"
  bool always_black;
};
Type_Label Type_Label_For(int32_t id);
// Identifiers below this one carry an animated sprite.
const int32_t Type_Sprite_Limit = 9;
