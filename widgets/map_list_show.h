// One row of the stage list: shows a stage entry in one of the eight list slots with its title
// line, its note, its preview or loading state, and a frame that follows the pointer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "widgets/button.h"

class C_Stage_Entry;

const int32_t List_Slot_Width = 299;
const int32_t List_Slot_Height = 120;
const int32_t Preview_Width = 189;
const int32_t Preview_Height = 76;
// The preview is squeezed into this height when drawn.
const int32_t Preview_Shown_Height = 60;
const int32_t Progress_Full = 76;
const size_t Line_1_Size = 64;
const size_t Line_2_Size = 138;

class C_Map_List_Show : public C_Button {
public:
  // Sets preview_screen to -1 only: the rows live in zero-filled static storage.
  C_Map_List_Show();
  C_Stage_Entry* Get_Entry() const;
  bool Is_Ready() const;
  void Create_Preview();
  void Assign(int32_t slot, C_Stage_Entry* shown);
  void Draw() override;

  C_Stage_Entry* entry;    // the using program's, not owned; null for an empty row
  int32_t preview_screen;  // the row's own 189 x 76 graphic; negative while it has none
  int32_t progress;        // 0 to 76, filled in by the using program
  bool preview_ready;      // set by the using program once the graphic holds the picture

private:
  void Draw_Line_1(char (&buffer)[Line_1_Size]) const;
  void Draw_Line_2() const;
  void Draw_Preview_Or_Status(char (&buffer)[Line_1_Size]) const;
};

// The top-left corner of a list slot: two columns of four. The division truncates toward
// zero, so slot -1 lies above slot 0 and slot 8 right of the screen.
int32_t List_Slot_X(int32_t slot);
int32_t List_Slot_Y(int32_t slot);
// The left edge of the preview, centred across a row.
int32_t Preview_Left(int32_t x, int32_t width);
// The label of a custom entry: the path after its first "/", at most size - 1 bytes, up to the
// last "." among them. Empty without a "/".
void Custom_Name(const char* path, char* name, size_t size);
// The note as line 2 shows it: longer than 30 bytes, it keeps 26 bytes (25 when the 26th is a
// byte of 0x80 or above) and "..." follows.
void Shortened_Note(const char* note, char (&line)[Line_2_Size]);
// The loading percentage of a progress count, truncated.
int32_t Progress_Percent(int32_t progress);
