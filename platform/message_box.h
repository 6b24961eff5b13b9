// Modal message boxes. Texts and captions are code page 932 byte strings.
#pragma once

#include "platform/window_handle.h"

// Styles and answers carry the values of the Windows user interface, so they pass through
// unchanged.
enum : unsigned {
  Box_Style_Ok = 0x0,
  Box_Style_Yes_No = 0x4,
  Box_Style_Icon_Question = 0x20,
};
enum : int {
  Box_Answer_Failed = 0,
  Box_Answer_Ok = 1,
  Box_Answer_Yes = 6,
  Box_Answer_No = 7,
};

// Shows the box and waits for it to be closed; returns the answer, or Box_Answer_Failed.
int Message_Box(Window_Handle owner, const char* text, const char* caption, unsigned style);
