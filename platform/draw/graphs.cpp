// The screen, the off-screen graphics and the game library's drawing operations on them.
// Graphics live until Reset_Graphics; the screen's storage is static.
#include "platform/draw/graphs.h"

#include <cstdlib>

#include "platform/draw/png_writer.h"
#include "platform/game_draw.h"

namespace {

// Resolves integer handles to surfaces and passes drawing calls on to the surface routines, with
// the current target as destination. Off-screen pixels are allocated by New_Offscreen and freed
// together by Reset_Graphics, while the screen's are static. The blits look up their source first
// and give -1, drawing nothing, when the handle names none.
Colour screen_pixels[Screen_Width * Screen_Height];
Surface screen = {Screen_Width, Screen_Height, screen_pixels};
// Slot i holds handle i + 1; an empty slot has no pixels.
Surface offscreens[Max_Offscreen_Graphs];
// Names an existing graphic: Set_Draw_Target refuses other handles, and Reset_Graphics returns to
// the screen when it empties the slots. The drawing calls rely on this and use the target without
// a null check.
int target_graph = Screen_Graph;

int Clamp_Channel(int value)
{
  return value < 0 ? 0 : (value > 255 ? 255 : value);
}

}  // namespace

Surface* Find_Graph(int graph)
{
  if (graph == Screen_Graph) {
    return &screen;
  }
  if (graph < 1 || graph > Max_Offscreen_Graphs || offscreens[graph - 1].pixels == nullptr) {
    return nullptr;
  }
  return &offscreens[graph - 1];
}

Surface* Draw_Target_Surface()
{
  return Find_Graph(target_graph);
}

int Set_Draw_Target(int graph)
{
  if (Find_Graph(graph) == nullptr) {
    return -1;
  }
  target_graph = graph;
  return 0;
}

int Get_Draw_Target()
{
  return target_graph;
}

// Every off-screen handle is invalid afterwards, and New_Offscreen gives the same numbers out
// again. Empty slots hold nullptr, which free accepts.
void Reset_Graphics()
{
  for (Surface& graph : offscreens) {
    std::free(graph.pixels);
    graph = Surface{0, 0, nullptr};
  }
  Fill_Rect(&screen, 0, 0, Screen_Width, Screen_Height, 0);
  target_graph = Screen_Graph;
}

bool Save_Screen_Png(const char* path)
{
  return Write_Png(path, screen);
}

// Channels are clamped, so 300 counts as 255 and -5 as 0. The marker keeps black (0xFF000000)
// distinct from the value 0, which means no colour.
Colour Pack_Rgb(int red, int green, int blue)
{
  return Colour_Marker | (Colour)Clamp_Channel(red) << 16 | (Colour)Clamp_Channel(green) << 8 |
         (Colour)Clamp_Channel(blue);
}

// The flag plays no part: every graphic is a plain drawable surface.
int New_Offscreen(int width, int height, int /*flag*/)
{
  if (width <= 0 || height <= 0 || width > Max_Graph_Side || height > Max_Graph_Side) {
    return -1;
  }
  for (int slot = 0; slot < Max_Offscreen_Graphs; ++slot) {
    if (offscreens[slot].pixels != nullptr) {
      continue;
    }
    // Zeroed pixels are black, so whatever is never drawn on stays see-through in a transparent
    // blit.
    void* pixels = std::calloc((size_t)width * (size_t)height, sizeof(Colour));
    if (pixels == nullptr) {
      return -1;
    }
    offscreens[slot] = Surface{width, height, static_cast<Colour*>(pixels)};
    // The + 1 keeps handle 0 for the screen.
    return slot + 1;
  }
  return -1;
}

int Blit_Stretched(int x1, int y1, int x2, int y2, int graph, int transparent)
{
  const Surface* source = Find_Graph(graph);
  if (source == nullptr) {
    return -1;
  }
  Stretch_Surface(Draw_Target_Surface(), x1, y1, x2, y2, *source, transparent != 0);
  return 0;
}

int Blit_Part(int x, int y, int src_x, int src_y, int width, int height, int graph, int transparent,
              int mirrored)
{
  const Surface* source = Find_Graph(graph);
  if (source == nullptr) {
    return -1;
  }
  Copy_Part(Draw_Target_Surface(), x, y, *source, src_x, src_y, width, height, transparent != 0,
            mirrored != 0);
  return 0;
}

int Paint_Rect(int x1, int y1, int x2, int y2, Colour colour, int filled)
{
  if (filled != 0) {
    // The marker byte is dropped here, since surfaces store only 0x00RRGGBB.
    Fill_Rect(Draw_Target_Surface(), x1, y1, x2, y2, Pixel_Of(colour));
  } else {
    Outline_Rect(Draw_Target_Surface(), x1, y1, x2, y2, Pixel_Of(colour));
  }
  return 0;
}
