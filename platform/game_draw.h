// What a program that draws through the game library needs beyond the library's operations
// (platform/game_library.h): choosing where the operations draw, and a snapshot of the screen.
//
// The screen is a 640 x 480 graphic with the handle Screen_Graph; New_Offscreen hands out the
// other handles. Every graphic starts black.
//
// Pack_Rgb gives 0xFFRRGGBB; a graphic's pixels hold 0x00RRGGBB. The colour value 0 is none:
// as a text's edge colour it draws no edge, while Pack_Rgb(0, 0, 0) draws a black one. In the
// blits with their transparency flag set, black source pixels are not drawn.
#pragma once

const int Screen_Graph = 0;
const int Screen_Width = 640;
const int Screen_Height = 480;

// Makes graph (the screen or an off-screen graphic) the one that Paint_Rect, the blits and the
// texts draw into. Returns -1 for a handle that names no graphic, leaving the target as it was.
int Set_Draw_Target(int graph);
int Get_Draw_Target();

// Writes the screen to path as a 24-bit RGB PNG file. false when the file could not be written.
bool Save_Screen_Png(const char* path);

// Frees every off-screen graphic, clears the screen to black and makes it the target again.
void Reset_Graphics();
