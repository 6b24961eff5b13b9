// The widget base: a caption, a screen rectangle, an identifier and an enabled flag, with the
// hover and click tests against the using program's input state.
#pragma once

#include <cstddef>
#include <cstdint>

// The input bit that clicks a button when newly pressed.
const int32_t Button_Click_Bit = 0x10;
const size_t Caption_Size = 32;

// The classes derived from this one rely on the slot order of the three virtual operations,
// and the pools never destroy a button, so there is no virtual destructor.
class C_Button {
public:
  C_Button();
  virtual void Set_Up(int32_t x, int32_t y, int32_t width, int32_t height, int32_t id,
                      const char* caption);
  virtual void Draw();
  virtual bool Is_Clicked();

  void Set_Enabled(bool on);
  bool Is_Enabled() const;
  // True when enabled and the pointer lies strictly inside: no edge counts.
  bool Is_Hovered() const;

  char caption[Caption_Size];  // code page 932, at most 31 bytes before the NUL
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
  int32_t id;
  bool enabled;
};

// The byte length of the longest start of a code page 932 text that holds only whole
// characters and at most limit bytes. A lead byte before the NUL counts as one byte.
size_t Cp932_Whole_Length(const char* text, size_t limit);
// The width Set_Up stores: a positive width as given, otherwise 10 pixels per caption byte.
int32_t Button_Width(int32_t width, const char* stored_caption);
// Whether (px, py) lies strictly inside the rectangle.
bool Strictly_Inside(int32_t x, int32_t y, int32_t width, int32_t height, int32_t px, int32_t py);
