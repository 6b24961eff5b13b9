// The table of graphics behind the game library's integer handles: the screen is handle 0,
// off-screen graphics take the others. Shared by the drawing operations and their tests.
#pragma once

#include "platform/draw/surface.h"

// At most this many off-screen graphics live at once; New_Offscreen gives -1 beyond it.
const int Max_Offscreen_Graphs = 255;
// Largest width and height of an off-screen graphic.
const int Max_Graph_Side = 4096;

// The graphic behind a handle, or nullptr when the handle names none.
Surface* Find_Graph(int graph);
// The graphic that drawing goes into (the screen unless Set_Draw_Target chose another).
Surface* Draw_Target_Surface();
