// The using program's records that the widgets read, and the global pointers to them. The
// widgets only read through these pointers: the using program sets them and owns the records.
// Each record may go on with members of the using program's own after the ones declared here.
#pragma once

#include <cstdint>

struct C_Point {
  int32_t x;
  int32_t y;
};

struct C_Input_State {
  int32_t buttons;       // bit mask of the buttons held down in this frame
  int32_t prev_buttons;  // the same for the previous frame
  int32_t pointer_x;     // screen pixels
  int32_t pointer_y;

  C_Point& Get_Pointer(C_Point& pair) const;
  // The bits pressed in this frame that were clear in the previous one.
  int32_t Get_New_Press() const;
};

struct C_View {
  int32_t scroll_x;  // the view x shown at the screen's left edge

  int32_t Get_Scroll_X() const;
};

struct C_Select_State {
  int32_t selected_type;
  int32_t select_graph;  // game library graphic drawn over the selected type's button
};

// Null until the using program sets them. A widget that finds one null reads nothing through
// it: no hover, no click, a scroll of 0, no selection.
extern C_Input_State* Current_Input;
extern C_View* Current_View;
extern C_Select_State* Current_Select;
