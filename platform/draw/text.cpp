// Print_Text and Print_Text_Fmt: the target's font engine gives coverage, drawn here into the
// draw target, first the edge (the coverage grown by one pixel all round) in the edge colour,
// unless that is 0, then the glyphs in the text colour. The edge is part of the text: its
// top-left corner, edge included, is the (x, y) given, so a text drawn at a row's left edge
// stays inside the row.
#include <cstdarg>
#include <cstdio>

#include "platform/draw/graphs.h"
#include "platform/draw/text_raster.h"

namespace {

// One text at a time: the library runs on one thread.
Text_Mask text_mask;
// The font is opened by the first text and kept; a target without one draws no text.
enum Font_Status { Font_Untried, Font_Ready, Font_Missing };
Font_Status font_status = Font_Untried;

int Edge_Coverage(const Text_Mask& mask, int row, int column)
{
  int most = 0;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (r >= 0 && r < Text_Mask_Height && c >= 0 && c < mask.width &&
          mask.coverage[r][c] > most) {
        most = mask.coverage[r][c];
      }
    }
  }
  return most;
}

void Draw_Mask(Surface* target, int x, int y, const Text_Mask& mask, Colour colour, Colour edge)
{
  bool edged = edge != 0;
  colour = Pixel_Of(colour);
  edge = Pixel_Of(edge);
  long long left = x;
  long long top = y;
  for (int row = 0; row < Text_Mask_Height; ++row) {
    long long py = top + row;
    if (py < 0 || py >= target->height) {
      continue;
    }
    for (int column = 0; column < mask.width; ++column) {
      long long px = left + column;
      if (px < 0 || px >= target->width) {
        continue;
      }
      if (edged) {
        Blend_Pixel(target, (int)px, (int)py, edge, Edge_Coverage(mask, row, column));
      }
      Blend_Pixel(target, (int)px, (int)py, colour, mask.coverage[row][column]);
    }
  }
}

}  // namespace

int Print_Text(int x, int y, const char* text, Colour colour, Colour edge_colour)
{
  if (font_status == Font_Untried) {
    font_status = Open_Default_Font() ? Font_Ready : Font_Missing;
  }
  if (text == nullptr || font_status == Font_Missing) {
    return -1;
  }
  Raster_Text(text, &text_mask);
  Draw_Mask(Draw_Target_Surface(), x, y, text_mask, colour, edge_colour);
  return 0;
}

int Print_Text_Fmt(int x, int y, Colour colour, const char* format, ...)
{
  if (format == nullptr) {
    return -1;
  }
  // Longer results are cut: no widget text comes near this.
  char text[512];
  va_list values;
  va_start(values, format);
  int length = std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  if (length < 0) {
    return -1;
  }
  return Print_Text(x, y, text, colour, 0);
}
