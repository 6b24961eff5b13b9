// The widget base: set-up, the hover and click tests, and the caption drawing.
#include "widgets/button.h"

#include <cstring>

#include "platform/code_page.h"
#include "platform/game_library.h"
#include "widgets/input_state.h"

size_t Cp932_Whole_Length(const char* text, size_t limit)
{
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
  size_t length = 0;
  while (bytes[length] != '\0') {
    const size_t step = Cp932_Character_Length(bytes + length);
    if (length + step > limit) {
      break;
    }
    length += step;
  }
  return length;
}

int32_t Button_Width(int32_t width, const char* stored_caption)
{
  if (width > 0) {
    return width;
  }
  return int32_t(10 * strlen(stored_caption));
}

bool Strictly_Inside(int32_t x, int32_t y, int32_t width, int32_t height, int32_t px, int32_t py)
{
  // In 64 bits so that a rectangle reaching past the 32-bit range cannot wrap.
  const int64_t right = int64_t(x) + width;
  const int64_t bottom = int64_t(y) + height;
  return x < px && px < right && y < py && py < bottom;
}

C_Button::C_Button() : caption{}, x(0), y(0), width(0), height(0), id(0), enabled(false)
{
}

void C_Button::Set_Up(int32_t new_x, int32_t new_y, int32_t new_width, int32_t new_height,
                      int32_t new_id, const char* new_caption)
{
  x = new_x;
  y = new_y;
  width = new_width;
  height = new_height;
  id = new_id;
  // A caption too long for the field is cut after its last whole character.
  const size_t length = new_caption ? Cp932_Whole_Length(new_caption, Caption_Size - 1) : 0;
  if (length) {
    memmove(caption, new_caption, length);  // the caller may pass the stored caption itself
  }
  caption[length] = '\0';
  enabled = true;
  width = Button_Width(width, caption);
}

void C_Button::Draw()
{
  const Colour colour = Is_Hovered() ? Pack_Rgb(255, 255, 0) : Pack_Rgb(255, 255, 255);
  Print_Text(x, y, caption, colour, 0);
}

bool C_Button::Is_Clicked()
{
  if (!Is_Hovered()) {
    return false;
  }
  return (Current_Input->Get_New_Press() & Button_Click_Bit) != 0;
}

void C_Button::Set_Enabled(bool on)
{
  enabled = on;
}

bool C_Button::Is_Enabled() const
{
  return enabled;
}

bool C_Button::Is_Hovered() const
{
  if (!enabled || !Current_Input) {
    return false;
  }
  C_Point pointer;
  Current_Input->Get_Pointer(pointer);
  return Strictly_Inside(x, y, width, height, pointer.x, pointer.y);
}
