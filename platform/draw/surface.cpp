// Rectangles and blits on pixel surfaces. Coordinates are clipped in 64-bit arithmetic, so
// extreme ints neither overflow nor reach outside a surface.
#include "platform/draw/surface.h"

namespace {

// Fills, outlines, stretches, copies and blends pixels on surfaces. The rectangle and blit
// routines first cut their columns and rows down to half-open spans that lie inside the surfaces,
// and then loop over these without testing single pixels. An empty span keeps its end equal to its
// begin, so its loop does not run. Blend_Pixel takes one pixel at a time and does its own bounds
// test.
struct Span {
  long long begin;  // first index inside, after clipping
  long long end;    // one past the last
};

long long Clamp(long long value, long long low, long long high)
{
  return value < low ? low : (value > high ? high : value);
}

// With limit 640, the range 700 to 900 becomes 640 to 640, and a reversed range such as 10 to 5
// becomes 10 to 10; both are empty.
Span Clip_Span(long long begin, long long end, long long limit)
{
  Span span;
  span.begin = Clamp(begin, 0, limit);
  span.end = Clamp(end, 0, limit);
  if (span.end < span.begin) {
    span.end = span.begin;
  }
  return span;
}

Span Intersect(Span a, Span b)
{
  Span span;
  span.begin = a.begin > b.begin ? a.begin : b.begin;
  span.end = a.end < b.end ? a.end : b.end;
  if (span.end < span.begin) {
    span.end = span.begin;
  }
  return span;
}

// The long long y makes the whole index 64-bit. Nothing is checked here, so callers pass clipped
// positions.
Colour* Pixel_At(const Surface& surface, long long x, long long y)
{
  return surface.pixels + y * surface.width + x;
}

}  // namespace

// The top byte is ignored, so 0xFF000000 counts as transparent just like 0.
bool Is_Transparent(Colour pixel)
{
  return (pixel & 0xFFFFFFu) == 0;
}

void Fill_Rect(Surface* surface, int x1, int y1, int x2, int y2, Colour colour)
{
  Span xs = Clip_Span(x1, x2, surface->width);
  Span ys = Clip_Span(y1, y2, surface->height);
  for (long long y = ys.begin; y < ys.end; ++y) {
    Colour* row = Pixel_At(*surface, 0, y);
    for (long long x = xs.begin; x < xs.end; ++x) {
      row[x] = colour;
    }
  }
}

void Outline_Rect(Surface* surface, int x1, int y1, int x2, int y2, Colour colour)
{
  // This test also keeps the sums below in range: with x1 < x2 and y1 < y2, neither adding 1 to
  // the first corner nor taking 1 from the second can overflow an int.
  if (x2 <= x1 || y2 <= y1) {
    return;
  }
  Fill_Rect(surface, x1, y1, x2, y1 + 1, colour);
  Fill_Rect(surface, x1, y2 - 1, x2, y2, colour);
  Fill_Rect(surface, x1, y1, x1 + 1, y2, colour);
  Fill_Rect(surface, x2 - 1, y1, x2, y2, colour);
}

void Stretch_Surface(Surface* target, int x1, int y1, int x2, int y2, const Surface& source,
                     bool transparent)
{
  long long width = (long long)x2 - x1;
  long long height = (long long)y2 - y1;
  // Leaving early for an empty rectangle also keeps the divisions below from dividing by zero.
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) {
    return;
  }
  Span xs = Clip_Span(x1, x2, target->width);
  Span ys = Clip_Span(y1, y2, target->height);
  for (long long y = ys.begin; y < ys.end; ++y) {
    // Measured from the unclipped corner, so a rectangle partly off the target keeps its scale and
    // position. Four source columns stretched over x from -2 to 6 show source column 2 * 4 / 8 = 1
    // at target column 0.
    long long src_y = (y - y1) * source.height / height;
    const Colour* src_row = Pixel_At(source, 0, src_y);
    Colour* row = Pixel_At(*target, 0, y);
    for (long long x = xs.begin; x < xs.end; ++x) {
      Colour pixel = src_row[(x - x1) * source.width / width];
      if (!transparent || !Is_Transparent(pixel)) {
        row[x] = pixel;
      }
    }
  }
}

void Copy_Part(Surface* target, int x, int y, const Surface& source, int src_x, int src_y,
               int width, int height, bool transparent, bool mirrored)
{
  // i and j count the part's pixels across and down; pixel (i, j) goes to (x + i, y + j) and
  // comes from source row src_y + j, column src_x + i, or src_x + width - 1 - i when mirrored.
  long long first_x = mirrored ? (long long)src_x + width - source.width : -(long long)src_x;
  // i is held to the part's width, the target's columns and then the source's columns; a negative
  // width leaves nothing. Mirrored, a part 10 wide from src_x 0 of a source 8 wide has first_x 2,
  // so i runs from 2 to 9 and reads columns 7 down to 0.
  Span is = Intersect(Span{0, width}, Span{-(long long)x, (long long)target->width - x});
  is = Intersect(is, Span{first_x, first_x + source.width});
  Span js = Intersect(Span{0, height}, Span{-(long long)y, (long long)target->height - y});
  // A src_y of -3 makes j start at 3 or later, so the rows above the source are skipped and the
  // others keep their place.
  js = Intersect(js, Span{-(long long)src_y, (long long)source.height - src_y});
  for (long long j = js.begin; j < js.end; ++j) {
    const Colour* src_row = Pixel_At(source, 0, src_y + j);
    Colour* row = Pixel_At(*target, 0, y + j);
    for (long long i = is.begin; i < is.end; ++i) {
      long long sx = mirrored ? (long long)src_x + width - 1 - i : (long long)src_x + i;
      Colour pixel = src_row[sx];
      if (!transparent || !Is_Transparent(pixel)) {
        row[x + i] = pixel;
      }
    }
  }
}

void Blend_Pixel(Surface* surface, int x, int y, Colour colour, int coverage)
{
  if (x < 0 || y < 0 || x >= surface->width || y >= surface->height || coverage <= 0) {
    return;
  }
  Colour* pixel = Pixel_At(*surface, x, y);
  // Full coverage stores colour as it is, top byte included, so callers pass it in pixel form,
  // without the marker.
  if (coverage >= 255) {
    *pixel = colour;
    return;
  }
  Colour mixed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int under = (*pixel >> shift) & 0xFF;
    int over = (colour >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value: 10 over 0 at coverage 100 gives 1127 / 255 = 4,
    // where plain division would give 3.
    int value = (over * coverage + under * (255 - coverage) + 127) / 255;
    mixed |= (Colour)value << shift;
  }
  *pixel = mixed;
}
