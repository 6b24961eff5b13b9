// Rectangles and blits on pixel surfaces, checked pixel by pixel against the definition of
// each operation, with guard pixels before and after the surface to catch stray writes.
#include "platform/draw/surface.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Each test fills a canvas with a background colour, runs one drawing operation on it and compares
// every pixel with a rule worked out apart from the drawing code. The canvas owns one buffer and
// its surface points into the middle of it, so a write just outside the surface lands in guard
// pixels that can be checked. Expect_Pixels asks the test's lambda for each expected colour and
// looks at the guards last. Coordinates go out to INT_MIN and INT_MAX, so the rules compute in
// long long where int would overflow.
const Colour Guard = 0xA5A5A5;
const Colour Back = 0x102030;
const int Guard_Pixels = 64;

struct Canvas {
  std::vector<Colour> store;
  Surface surface;

  // The store holds 64 guards, the pixels and 64 more guards: a 12 x 8 canvas takes 96 + 128 = 224
  // entries, and its pixel (0, 0) is store[64].
  Canvas(int width, int height, Colour fill)
      : store((size_t)width * height + 2 * Guard_Pixels, Guard)
  {
    surface = Surface{width, height, store.data() + Guard_Pixels};
    for (int i = 0; i < width * height; ++i) {
      surface.pixels[i] = fill;
    }
  }
  Colour At(int x, int y) const { return surface.pixels[y * surface.width + x]; }
  bool Guards_Intact() const
  {
    for (int i = 0; i < Guard_Pixels; ++i) {
      if (store[i] != Guard || store[store.size() - 1 - i] != Guard) {
        return false;
      }
    }
    return true;
  }
};

// A source whose every pixel differs, with black (transparent) at the pixels where x == y.
Canvas Pattern(int width, int height)
{
  Canvas canvas(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Column goes into red and row into green, so a wrong colour tells which source pixel was
      // read: (2, 1) is 0x030200.
      canvas.surface.pixels[y * width + x] = x == y ? 0 : 0x010000 * (x + 1) + 0x100 * (y + 1);
    }
  }
  // The surface's pointer survives this return because moving a vector hands over its buffer. A
  // copied Canvas would still point into the store of the original.
  return canvas;
}

// Every pixel of the canvas against what `want` says it must be; `what` names the case.
template <typename Want>
void Expect_Pixels(const Canvas& canvas, Want want, const std::string& what)
{
  for (int y = 0; y < canvas.surface.height; ++y) {
    for (int x = 0; x < canvas.surface.width; ++x) {
      // ASSERT_EQ returns from this helper at the first wrong pixel, so a bad case gives one
      // message; the calling test goes on with its next case.
      ASSERT_EQ(want(x, y), canvas.At(x, y)) << what << ": pixel " << x << "," << y;
    }
  }
  EXPECT_TRUE(canvas.Guards_Intact()) << what;
}

std::string Name(const char* kind, long long a, long long b, long long c, long long d)
{
  return std::string(kind) + " " + std::to_string(a) + "," + std::to_string(b) + " - " +
         std::to_string(c) + "," + std::to_string(d);
}

bool Inside(long long x, long long y, long long x1, long long y1, long long x2, long long y2)
{
  // Left and top are inclusive, right and bottom exclusive. Equal or reversed edges therefore hold
  // nothing: with x1 = 6 and x2 = 2 no x passes both tests.
  return x >= x1 && x < x2 && y >= y1 && y < y2;
}

struct Rect_Case {
  int x1, y1, x2, y2;
};

// Meant for a 12 x 8 canvas: x1 = 12 starts just past the last column, y2 = 0 ends just above the
// first row, and the list also has empty, reversed, one-column and one-row rectangles.
const Rect_Case Rect_Cases[] = {
    {2, 3, 7, 6},
    {-4, -4, 3, 2},
    {5, 4, 40, 40},
    {-10, 2, -1, 5},
    {12, 2, 20, 5},
    {2, -9, 5, 0},
    {2, 8, 5, 30},
    {3, 3, 3, 6},
    {6, 2, 2, 5},
    {0, 0, 12, 8},
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {INT_MAX - 1, 0, INT_MAX, 8},
    {4, 2, 5, 7},
    {1, 1, 11, 2},
};

TEST(Surface, FilledRectangleCoversExactlyItsClippedArea)
{
  for (const Rect_Case& c : Rect_Cases) {
    Canvas canvas(12, 8, Back);
    Fill_Rect(&canvas.surface, c.x1, c.y1, c.x2, c.y2, 0xFF0000);
    Expect_Pixels(
        canvas,
        [&](int x, int y) { return Inside(x, y, c.x1, c.y1, c.x2, c.y2) ? 0xFF0000u : Back; },
        Name("rect", c.x1, c.y1, c.x2, c.y2));
  }
}

TEST(Surface, OutlineIsTheBorderInsideTheRectangle)
{
  for (const Rect_Case& c : Rect_Cases) {
    Canvas canvas(12, 8, Back);
    Outline_Rect(&canvas.surface, c.x1, c.y1, c.x2, c.y2, 0x00FF00);
    Expect_Pixels(
        canvas,
        [&](int x, int y) {
          // The border belongs to the unclipped rectangle, so clipping must not draw a new edge
          // along the canvas. Of -4,-4 - 3,2 only column 2 and row 1 show.
          bool border =
              Inside(x, y, c.x1, c.y1, c.x2, c.y2) &&
              (x == c.x1 || y == c.y1 || x == (long long)c.x2 - 1 || y == (long long)c.y2 - 1);
          return border ? 0x00FF00u : Back;
        },
        Name("outline", c.x1, c.y1, c.x2, c.y2));
  }
}

TEST(Surface, StretchScalesEachSourcePixelIntoItsBlock)
{
  Canvas source = Pattern(3, 2);
  Canvas canvas(10, 8, Back);
  Stretch_Surface(&canvas.surface, 2, 1, 8, 5, source.surface, false);
  Expect_Pixels(
      canvas,
      [&](int x, int y) {
        // Each source pixel becomes a 2 x 2 block: target (5, 3) reads source (1, 1). That pixel
        // is black and is still expected, because transparency is off.
        return Inside(x, y, 2, 1, 8, 5) ? source.At((x - 2) / 2, (y - 1) / 2) : Back;
      },
      "3 x 2 to 6 x 4");
}

TEST(Surface, StretchFillsExactlyTheRectangleWhateverItsSize)
{
  // The list's preview: 189 x 76 squeezed into 189 x 60, and rectangles cut by every edge.
  Canvas source(189, 76, 0x336699);
  // The source has a single colour, so these cases check the extent and not the scaling. The last
  // one is 4294967295 wide, more than an int can hold.
  const Rect_Case cases[] = {{1, 2, 190, 62},
                             {-50, -20, 100, 30},
                             {150, 40, 400, 90},
                             {5, 5, 5, 50},
                             {INT_MIN, 0, INT_MAX, 3}};
  for (const Rect_Case& c : cases) {
    Canvas canvas(200, 70, Back);
    Stretch_Surface(&canvas.surface, c.x1, c.y1, c.x2, c.y2, source.surface, false);
    Expect_Pixels(
        canvas,
        [&](int x, int y) { return Inside(x, y, c.x1, c.y1, c.x2, c.y2) ? 0x336699u : Back; },
        Name("stretch", c.x1, c.y1, c.x2, c.y2));
  }
}

TEST(Surface, TransparentStretchKeepsTheTargetUnderBlackPixels)
{
  Canvas source = Pattern(4, 4);
  Canvas canvas(4, 4, Back);
  Stretch_Surface(&canvas.surface, 0, 0, 4, 4, source.surface, true);
  Expect_Pixels(
      canvas, [&](int x, int y) { return x == y ? Back : source.At(x, y); }, "transparent");
}

struct Part_Case {
  int x, y, src_x, src_y, width, height;
  bool transparent, mirrored;
};

// What Copy_Part must leave at target pixel (tx, ty).
Colour Part_Pixel(const Part_Case& c, const Canvas& source, int tx, int ty)
{
  long long i = (long long)tx - c.x;
  long long j = (long long)ty - c.y;
  if (i < 0 || i >= c.width || j < 0 || j >= c.height) {
    return Back;
  }
  // Mirroring turns the columns round within the part and leaves the rows alone. With src_x 1 and
  // width 3, target columns 0, 1, 2 read source columns 3, 2, 1.
  long long sx = c.mirrored ? (long long)c.src_x + c.width - 1 - i : c.src_x + i;
  long long sy = c.src_y + j;
  if (sx < 0 || sx >= source.surface.width || sy < 0 || sy >= source.surface.height) {
    return Back;
  }
  Colour pixel = source.At((int)sx, (int)sy);
  return c.transparent && pixel == 0 ? Back : pixel;
}

TEST(Surface, PartCopiesOnlyPixelsInsideBothSurfaces)
{
  // A part that starts outside the source keeps its alignment: with x = 1 and src_x = -2, source
  // column 0 lands at target x = 3, and columns 1 and 2 stay untouched.
  const Part_Case cases[] = {
      {2, 1, 0, 0, 5, 4, false, false},
      {2, 1, 0, 0, 5, 4, true, false},
      {2, 1, 1, 1, 3, 3, false, true},
      {2, 1, 1, 1, 3, 3, true, true},
      {-2, -1, 0, 0, 5, 4, false, false},
      {7, 5, 0, 0, 5, 4, false, true},
      {1, 1, -2, -1, 5, 4, false, false},
      {1, 1, -2, -1, 5, 4, false, true},
      {1, 1, 3, 2, 6, 6, false, true},
      {0, 0, 0, 0, 0, 4, false, false},
      {0, 0, 0, 0, -3, 4, false, false},
      {INT_MIN, INT_MIN, 0, 0, INT_MAX, INT_MAX, false, false},
      {0, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, false, true},
      {INT_MAX, 0, 0, 0, 5, 4, false, false},
  };
  Canvas source = Pattern(5, 4);
  for (const Part_Case& c : cases) {
    Canvas canvas(9, 7, Back);
    Copy_Part(&canvas.surface, c.x, c.y, source.surface, c.src_x, c.src_y, c.width, c.height,
              c.transparent, c.mirrored);
    Expect_Pixels(
        canvas, [&](int x, int y) { return Part_Pixel(c, source, x, y); },
        Name(c.mirrored ? "mirrored part at" : "part at", c.x, c.y, c.src_x, c.src_y) + " size " +
            std::to_string(c.width) + "x" + std::to_string(c.height) +
            (c.transparent ? " transparent" : ""));
  }
}

TEST(Surface, BlendMixesByCoverageAndIgnoresPixelsOutside)
{
  Canvas canvas(2, 1, 0x000000);
  Blend_Pixel(&canvas.surface, 0, 0, 0xFF8040, 255);
  Blend_Pixel(&canvas.surface, 1, 0, 0xFF8040, 128);
  EXPECT_EQ(0xFF8040u, canvas.At(0, 0));
  // Coverage 128 over black gives about half of each channel: 255 becomes 128 (0x80), 128 becomes
  // 64 (0x40) and 64 becomes 32 (0x20).
  EXPECT_EQ(0x804020u, canvas.At(1, 0));
  Blend_Pixel(&canvas.surface, 1, 0, 0xFFFFFF, 0);
  EXPECT_EQ(0x804020u, canvas.At(1, 0));
  // Each value serves once as x and once as y. For -1 and 2 an unclipped write would fall among
  // the guards, which is where the check below looks.
  for (int x : {-1, 2, INT_MIN, INT_MAX}) {
    Blend_Pixel(&canvas.surface, x, 0, 0xFFFFFF, 255);
    Blend_Pixel(&canvas.surface, 0, x, 0xFFFFFF, 255);
  }
  EXPECT_TRUE(canvas.Guards_Intact());
}

}  // namespace
