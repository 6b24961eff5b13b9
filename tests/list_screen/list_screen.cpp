// The using program's side of the list screen: it owns the stage table, the page objects, the
// input, view and selection records and the sprites' animation table, and draws the previews.
#include "tests/list_screen/list_screen.h"

#include <cstdio>
#include <cstring>

#include "platform/game_draw.h"
#include "platform/game_library.h"
#include "widgets/input_state.h"
#include "widgets/pools.h"
#include "widgets/sorting.h"

namespace {

const int32_t Table_Size = 8;
const int32_t Shown_Type_Buttons = 4;
const int32_t Selected_Type = 1;
const int32_t Disabled_Type = 3;
const int32_t Panel_Width = 42;

// Static, so that they start zero-filled as the widgets' own records do.
C_Stage_Entry Table[Table_Size];
C_Stage_Extra Starred = {true};
C_Map_List_Show Pages[2];
C_Input_State Input;
C_View View;
C_Select_State Select;
C_Anim_Table Idle_Anim;

struct Entry_Text {
  int32_t number;
  int32_t error;
  bool starred;
  const char* path;
  const char* title;
  const char* note;
};

// In no particular order: the sort puts the numbered stages first, then the custom ones.
const Entry_Text Entry_Texts[Table_Size] = {
    {8, 0, false, "stages/lake.map", "", "\x8c\xce\x82\xcc\x82\xd9\x82\xc6\x82\xe8"},  // 湖のほとり
    {-1, 0, false, "stages/forest.map", "",
     "\x90\x58\x82\xcc\x89\x9c\x82\xcc\x91\xba"},  // 森の奥の村
    {1, 0, true, "stages/tower.map", "\x90\xaf\x82\xcc\x93\x83",
     "A tower above the clouds"},  // 星の塔
    {0, 0, false, "stages/first.map", "",
     "\x82\xcd\x82\xb6\x82\xdf\x82\xc4\x82\xcc\x96\x60\x8c\xaf"},  // はじめての冒険
    {2, 7, false, "stages/broken.map", "Broken map", "never shown"},
    {-2, 0, false, "custom/river.map", "River crossing", "A custom map"},
    {3, 0, false, "stages/road.map", "Long road",
     "A very long note that goes on past thirty bytes"},
    {4, 0, false, "stages/clear.map", "100% clear %d", "Percent 50%"},
};
// Progress of the rows whose preview is not ready, by slot after the sort.
const int32_t Slot_Progress[List_Row_Count] = {0, 38, 10, 1, 0, 76, 57, 0};

void Fill_Table()
{
  for (int32_t i = 0; i < Table_Size; ++i) {
    const Entry_Text& text = Entry_Texts[i];
    C_Stage_Entry& entry = Table[i];
    std::snprintf(entry.path, sizeof entry.path, "%s", text.path);
    std::snprintf(entry.title, sizeof entry.title, "%s", text.title);
    std::snprintf(entry.note, sizeof entry.note, "%s", text.note);
    entry.number = text.number;
    entry.error = text.error;
    entry.extra = text.starred ? &Starred : nullptr;
  }
}

// A small map: grass, a river, sand and two houses, in the preview colours only.
void Draw_Preview(int32_t graph, int32_t variant)
{
  Set_Draw_Target(graph);
  Paint_Rect(0, 0, Preview_Width, Preview_Height, Preview_Colours[0], 1);
  Paint_Rect(0, 30 + 10 * variant, Preview_Width, 44 + 10 * variant, Preview_Colours[1], 1);
  Paint_Rect(20, 8, 70, 26, Preview_Colours[2], 1);
  Paint_Rect(120, 50 - 40 * variant, 140, 66 - 40 * variant, Preview_Colours[3], 1);
  Paint_Rect(150, 10, 170, 24, Preview_Colours[3], 1);
  Set_Draw_Target(Screen_Graph);
}

void Set_Up_Rows()
{
  Pages[0].preview_ready = true;
  Pages[1].preview_ready = true;
  Entry_Table = Table;
  Entry_Count = Table_Size;
  Page_Count = 1;
  Page_Views = Pages;
  Current_Page = 0;
  Sort_Entries(nullptr);  // fills the page
  for (int32_t slot = 0; slot < List_Row_Count; ++slot) {
    List_Rows[slot].progress = Slot_Progress[slot];
  }
  int32_t variant = 0;
  for (int32_t slot : Preview_Slots) {
    Draw_Preview(List_Rows[slot].preview_screen, variant++);
    List_Rows[slot].progress = Progress_Full;
    List_Rows[slot].preview_ready = true;
  }
}

void Set_Up_Type_Buttons()
{
  Idle_Anim.rows[0].duration = Anim_Hold_Duration;
  std::snprintf(Idle_Anim.rows[0].name, sizeof Idle_Anim.rows[0].name, "idle");
  Idle_Anim.width = 16;
  Idle_Anim.row_count = 1;
  for (int32_t i = 0; i < Shown_Type_Buttons; ++i) {
    C_TypeBtn& button = Type_Buttons[i];
    button.Set_Up(1, 4 + 58 * i, 40, 52, i, "");
    button.number = i + 1;
    button.idle_row = 0;
    button.sprite.table = &Idle_Anim;
    std::snprintf(button.sprite.anim_name, sizeof button.sprite.anim_name, "idle");
    button.sprite.scale = 1;
  }
  Type_Buttons[Disabled_Type].Set_Enabled(false);
  // The selection: a yellow frame whose black inside lets the button show through. Made once,
  // like the rows' graphics, which live for the whole run.
  Select.selected_type = Selected_Type;
  if (Select.select_graph <= Screen_Graph) {
    Select.select_graph = New_Offscreen(40, 52, 0);
  }
  Set_Draw_Target(Select.select_graph);
  Paint_Rect(0, 0, 40, 52, Pack_Rgb(255, 255, 0), 0);
  Paint_Rect(1, 1, 39, 51, Pack_Rgb(255, 255, 0), 0);
  Set_Draw_Target(Screen_Graph);
}

void Set_Up_Sort_Buttons()
{
  const char* const captions[Sort_Button_Count] = {"No.", "Path", "Num"};
  const Entry_Comparator comparators[Sort_Button_Count] = {nullptr, Compare_Entry_Path,
                                                           Compare_Entry_Number};
  for (int32_t i = 0; i < Sort_Button_Count; ++i) {
    Sort_Buttons[i].Set_Up(2, 300 + 30 * i, 0, 20, i + 1, captions[i]);
    Sort_Buttons[i].comparator = comparators[i];
  }
}

}  // namespace

void Set_Up_List_Screen()
{
  Input.pointer_x = List_Slot_X(Hovered_Slot) + 150;
  Input.pointer_y = List_Slot_Y(Hovered_Slot) + 60;
  Current_Input = &Input;
  Current_View = &View;
  Current_Select = &Select;
  Fill_Table();
  Set_Up_Rows();
  Set_Up_Type_Buttons();
  Set_Up_Sort_Buttons();
}

void Draw_List_Screen()
{
  Paint_Rect(0, 0, Screen_Width, Screen_Height, Pack_Rgb(0, 0, 0), 1);
  Paint_Rect(0, 0, Panel_Width, Screen_Height, Pack_Rgb(136, 140, 150), 1);
  for (int32_t i = 0; i < Shown_Type_Buttons; ++i) {
    Type_Buttons[i].Draw();
  }
  for (C_Page_Sort& button : Sort_Buttons) {
    button.Draw();
  }
  for (C_Map_List_Show& row : List_Rows) {
    row.Draw();
  }
}

void Show_Empty_Page()
{
  Page_Count = 2;
  Turn_Page(1);
}
