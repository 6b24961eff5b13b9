// Pixel surfaces and the drawing on them that every target shares: rectangles, blits and the
// blending of text coverage. Nothing here writes outside a surface, whatever the coordinates.
#pragma once

#include "platform/game_library.h"

// Colour values as Pack_Rgb makes them are 0xFFRRGGBB: the top byte marks a colour, so the
// value 0 is none (a text's edge colour 0 draws no edge). Pixels keep the 0x00RRGGBB part.
const Colour Colour_Marker = 0xFF000000u;
inline Colour Pixel_Of(Colour colour)
{
  return colour & 0xFFFFFFu;
}

// Rows top to bottom, each `width` pixels of 0x00RRGGBB. The surface does not own `pixels`.
struct Surface {
  int width;
  int height;
  Colour* pixels;
};

// Rectangles run from (x1, y1) to (x2, y2) with the second corner outside, so a rectangle from
// (0, 0) to (640, 480) is the whole screen; one with x2 <= x1 or y2 <= y1 is empty.
void Fill_Rect(Surface* surface, int x1, int y1, int x2, int y2, Colour colour);
// The one-pixel border inside the rectangle.
void Outline_Rect(Surface* surface, int x1, int y1, int x2, int y2, Colour colour);

// The whole of source scaled (nearest pixel) to fill the rectangle of target. With
// `transparent`, the source's black pixels leave the target as it was.
void Stretch_Surface(Surface* target, int x1, int y1, int x2, int y2, const Surface& source,
                     bool transparent);
// The width x height part of source from (src_x, src_y), placed with its top-left corner at
// (x, y); `mirrored` flips it left to right. Parts of it outside source are not drawn.
void Copy_Part(Surface* target, int x, int y, const Surface& source, int src_x, int src_y,
               int width, int height, bool transparent, bool mirrored);

// Mixes colour into the pixel by coverage (0 leaves it, 255 replaces it).
void Blend_Pixel(Surface* surface, int x, int y, Colour colour, int coverage);

// The colour of a transparent source pixel.
bool Is_Transparent(Colour pixel);
