// The list screen as a program that uses the widgets sets it up: a sorted table of eight stage
// entries on the rows of the first page, two previews drawn into their rows' graphics, the
// pointer over one row, three sort buttons and four type buttons with one selected.
#pragma once

#include <cstdint>

// Where the scene puts things, for the checks.
const int32_t Hovered_Slot = 5;
const int32_t Starred_Slot = 1;
const int32_t Error_Slot = 2;
const int32_t Preview_Slots[] = {0, 4};
// The colours the previews are painted with; nothing else on the screen uses them.
const unsigned int Preview_Colours[] = {0x2E8B57, 0x1E90FF, 0xC2B280, 0x8B4513};

// Sets up the widgets and the global state they read, again for each test. The graphics made
// by one set-up serve the next: the rows keep theirs for the whole run.
void Set_Up_List_Screen();
// Draws the whole screen: the button panel on the left, then the buttons, then the rows.
void Draw_List_Screen();
// Turns the list to the next page, which holds no entries.
void Show_Empty_Page();
