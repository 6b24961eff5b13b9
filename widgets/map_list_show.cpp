// The list row: assignment to a slot and its five drawing steps.
#include "widgets/map_list_show.h"

#include <cstdio>
#include <cstring>

#include "platform/game_library.h"
#include "widgets/stage_entry.h"

namespace {

const size_t Note_Limit = 30;
const size_t Note_Cut = 26;
const size_t Path_Size = sizeof(C_Stage_Entry::path);

// "★"
const char Star_Text[] = "\x81\x9a";

}  // namespace

int32_t List_Slot_X(int32_t slot)
{
  return int32_t(42 + int64_t(List_Slot_Width) * (slot / 4));
}

int32_t List_Slot_Y(int32_t slot)
{
  return List_Slot_Height * (slot % 4);
}

int32_t Preview_Left(int32_t x, int32_t width)
{
  return int32_t(x + (int64_t(width) - Preview_Width) / 2);
}

void Custom_Name(const char* path, char* name, size_t size)
{
  name[0] = '\0';
  const char* slash = static_cast<const char*>(memchr(path, '/', strnlen(path, Path_Size)));
  if (!slash || size == 0) {
    return;
  }
  const char* rest = slash + 1;
  size_t length = strnlen(rest, size - 1);
  for (size_t i = length; i > 0; --i) {
    if (rest[i - 1] == '.') {
      length = i - 1;
      break;
    }
  }
  memcpy(name, rest, length);
  name[length] = '\0';
}

void Shortened_Note(const char* note, char (&line)[Line_2_Size])
{
  memset(line, 0, sizeof line);
  const size_t length = strnlen(note, sizeof line - 1);
  memcpy(line, note, length);
  if (length <= Note_Limit) {
    return;
  }
  const size_t cut =
      static_cast<unsigned char>(line[Note_Cut - 1]) >= 0x80 ? Note_Cut - 1 : Note_Cut;
  snprintf(line + cut, sizeof line - cut, "...");
}

int32_t Progress_Percent(int32_t progress)
{
  return int32_t(int64_t(progress) * 100 / Progress_Full);
}

C_Map_List_Show::C_Map_List_Show()
{
  preview_screen = -1;
}

C_Stage_Entry* C_Map_List_Show::Get_Entry() const
{
  return entry;
}

bool C_Map_List_Show::Is_Ready() const
{
  return preview_ready;
}

void C_Map_List_Show::Create_Preview()
{
  progress = 0;
  preview_screen = New_Offscreen(Preview_Width, Preview_Height, 0);
  preview_ready = false;
}

// The graphic is made by the first assignment and serves every later entry of the row; a
// failed creation is tried again at the next assignment.
void C_Map_List_Show::Assign(int32_t slot, C_Stage_Entry* shown)
{
  entry = shown;
  preview_ready = false;
  progress = 0;
  C_Button::Set_Up(List_Slot_X(slot), List_Slot_Y(slot), List_Slot_Width, List_Slot_Height, slot,
                   "");
  if (!entry || entry->Get_Error() != 0) {
    Set_Enabled(false);
  }
  if (preview_screen < 0) {
    Create_Preview();
  }
}

// A row reads in three lines of the 16-pixel default font, 20 pixels apart from y + 10: the
// title line, the note, and the status, in whose place the preview (y + 50 to y + 110) shows
// once it is ready. The star takes the first full-width cell, 16 pixels, of the title line, so
// both text lines start at x + 16. Texts from the entry are always drawn through "%s", never
// used as the format.
void C_Map_List_Show::Draw()
{
  char buffer[Line_1_Size];
  const C_Stage_Extra* extra = entry ? entry->Get_Extra() : nullptr;
  if (extra && extra->Is_Starred()) {
    Print_Text(x, y + 10, Star_Text, Pack_Rgb(255, 255, 0), 0);
  }
  if (entry) {
    Draw_Line_1(buffer);
  }
  Draw_Line_2();
  Draw_Preview_Or_Status(buffer);
  const Colour frame = Is_Hovered() ? Pack_Rgb(255, 255, 0) : Pack_Rgb(119, 119, 119);
  Paint_Rect(x, y, x + width, y + height, frame, 0);
}

void C_Map_List_Show::Draw_Line_1(char (&buffer)[Line_1_Size]) const
{
  const char* text = entry->Get_Title();
  if (text[0] == '\0') {
    memset(buffer, 0, sizeof buffer);
    if (entry->Get_Number() >= 0) {
      // Stage numbers count from 1 on screen; the sum wraps rather than overflows.
      snprintf(buffer, sizeof buffer, "STAGE %d", int32_t(uint32_t(entry->Get_Number()) + 1));
    } else {
      Custom_Name(entry->Get_Path(), buffer, sizeof buffer);
    }
    text = buffer;
  }
  Print_Text_Fmt(x + 16, y + 10, Pack_Rgb(255, 255, 255), "%s", text);
}

void C_Map_List_Show::Draw_Line_2() const
{
  char line[Line_2_Size];
  Shortened_Note(entry ? entry->Get_Note() : "", line);
  Print_Text_Fmt(x + 16, y + 30, Pack_Rgb(255, 255, 255), "%s", line);
}

void C_Map_List_Show::Draw_Preview_Or_Status(char (&buffer)[Line_1_Size]) const
{
  if (preview_ready) {
    const int32_t left = Preview_Left(x, width);
    Blit_Stretched(left, y + 50, left + Preview_Width, y + 50 + Preview_Shown_Height,
                   preview_screen, 0);
    return;
  }
  memset(buffer, 0, sizeof buffer);
  if (entry && entry->Get_Error() != 0) {
    snprintf(buffer, sizeof buffer, "DATA ERROR - %d", entry->Get_Error());
  } else if (entry) {
    // "Now Loading...　%d%%", with the full-width space before the number
    snprintf(buffer, sizeof buffer, "Now Loading...\x81\x40%d%%", Progress_Percent(progress));
  }
  Print_Text(x, y + 50, buffer, Pack_Rgb(255, 255, 255), 0);
}
