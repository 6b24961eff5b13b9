// The game library's operations as the widgets and the launcher call them. The real library is
// not part of this project: this is our own layer with the same operations. Which
// implementation a program gets is chosen by the build (platform/recording keeps the calls).
//
// Coordinates are screen pixels; graphics are integer handles, negative for "none".
#pragma once

#include "platform/window_handle.h"

// A colour value in the screen's format; callers pass it on unchanged.
typedef unsigned int Colour;

// The library's main window. The library is never initialised here, so this is always null.
Window_Handle Query_Main_Window();

Colour Pack_Rgb(int red, int green, int blue);
// A new off-screen graphic of width x height pixels; negative when none could be made.
int New_Offscreen(int width, int height, int flag);
// The whole graphic, scaled to fill the rectangle from (x1, y1) to (x2, y2).
int Blit_Stretched(int x1, int y1, int x2, int y2, int graph, int transparent);
// The width x height part of the graphic that begins at (src_x, src_y), placed at (x, y).
int Blit_Part(int x, int y, int src_x, int src_y, int width, int height, int graph, int transparent,
              int mirrored);
// The rectangle from (x1, y1) to (x2, y2): its outline, or filled.
int Paint_Rect(int x1, int y1, int x2, int y2, Colour colour, int filled);
// A code page 932 text in the default font, its top-left corner at (x, y).
int Print_Text(int x, int y, const char* text, Colour colour, Colour edge_colour);
// A formatted text drawn as Print_Text does, with edge colour 0.
int Print_Text_Fmt(int x, int y, Colour colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
