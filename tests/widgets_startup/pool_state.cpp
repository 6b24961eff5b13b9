// Checks of the widget pools as the start-up leaves them: every element constructed, every
// field the constructors leave alone still zero, and nothing drawn or shown on the way.
#include "tests/widgets_startup/pool_state.h"

#include <cstdio>
#include <typeinfo>

#include "platform/recording/game_record.h"
#include "tests/support/scripted_dialogs.h"
#include "widgets/input_state.h"
#include "widgets/pools.h"
#include "widgets/sorting.h"

namespace {

// Shared by all the checks below and set back to 0 at the start of each Check_Pool_State.
int failures = 0;

// The default index of -1 stands for a single object and leaves the element number out of the
// message.
void Expect(bool ok, const char* what, int index = -1)
{
  if (ok) {
    return;
  }
  ++failures;
  if (index >= 0) {
    printf("start-up state: %s, element %d\n", what, index);
  } else {
    printf("start-up state: %s\n", what);
  }
}

// Taking the array by reference lets the compiler deduce its size, so no length can be passed
// wrongly; a plain pointer does not fit.
template <size_t size>
bool All_Zero(const unsigned char (&bytes)[size])
{
  for (unsigned char byte : bytes) {
    if (byte != 0) {
      return false;
    }
  }
  return true;
}

bool Untouched_Sprite(const C_Sprite& s)
{
  // Compared field by field, so padding bytes play no part. A new sprite field is checked only
  // once it is added here.
  bool effects_zero = true;
  for (int value : s.effects) {
    effects_zero = effects_zero && value == 0;
  }
  return s.row == 0 && s.counter == 0 && !s.ended && !s.play_once && s.anim_name[0] == '\0' &&
         !s.table && s.draw_flag == 0 && s.draw_value == 0 && !s.hold && s.scale == 0 &&
         s.blend_mode == 0 && s.blend_value == 0 && effects_zero;
}

// Disabled, with an empty caption, a zero rectangle and id 0.
bool Fresh_Button(const C_Button& b)
{
  // Set_Up switches enabled on, so a pool button that was already set up fails here even if all
  // its numbers were 0.
  return !b.enabled && b.caption[0] == '\0' && b.x == 0 && b.y == 0 && b.width == 0 &&
         b.height == 0 && b.id == 0;
}

bool Zero_Entry(const C_Stage_Entry& e)
{
  // For the three texts only the first byte is looked at: an empty string passes whatever follows
  // its NUL.
  return e.note[0] == '\0' && e.path[0] == '\0' && e.title[0] == '\0' && e.error == 0 &&
         e.number == 0 && !e.next && e.index == 0 && !e.extra;
}

void Check_Draw_Queue()
{
  for (int i = 0; i < Draw_Queue_Size; ++i) {
    const C_Draw_Entry& e = Draw_Queue[i];
    // All the fields share one call, so a bad entry adds one failure however many of its fields
    // differ.
    Expect(!e.in_use && e.x == 0 && e.y == 0 && e.draw_value == 0 && e.draw_flag == 0 &&
               !e.sprite && e.reserved == 0 && e.sort_key == 0 && e.slot == 0 && !e.table,
           "a draw-queue entry is not fresh", i);
  }
  Expect(Draw_Queue_Next == 0, "Draw_Queue_Next is not 0");
}

void Check_Sprites_And_Buttons()
{
  for (int i = 0; i < Sprite_Pool_Size; ++i) {
    Expect(Untouched_Sprite(Sprite_Pool[i]), "a pool sprite is not fresh", i);
  }
  for (int i = 0; i < Type_Button_Count; ++i) {
    const C_TypeBtn& b = Type_Buttons[i];
    Expect(Fresh_Button(b) && b.number == 0 && b.idle_row == 0, "a type button is not fresh", i);
    Expect(Untouched_Sprite(b.sprite), "a type button's sprite is not fresh", i);
    // C_Button has virtual functions, so typeid through the base reference gives the type the
    // object was constructed as. It matches only where the derived constructor ran, which the zero
    // fields alone could not show.
    Expect(typeid(static_cast<const C_Button&>(b)) == typeid(C_TypeBtn),
           "a type button lacks its own operations", i);
  }
  for (int i = 0; i < List_Row_Count; ++i) {
    const C_Map_List_Show& r = List_Rows[i];
    // preview_screen has to be -1, so a row that is merely zero-filled does not pass.
    Expect(Fresh_Button(r) && r.preview_screen == -1 && !r.entry && r.progress == 0 &&
               !r.preview_ready,
           "a list row is not fresh", i);
    Expect(typeid(static_cast<const C_Button&>(r)) == typeid(C_Map_List_Show),
           "a list row lacks its own operations", i);
  }
  for (int i = 0; i < Sort_Button_Count; ++i) {
    const C_Page_Sort& b = Sort_Buttons[i];
    Expect(Fresh_Button(b) && !b.comparator, "a sort button is not fresh", i);
    Expect(typeid(static_cast<const C_Button&>(b)) == typeid(C_Page_Sort),
           "a sort button lacks its own operations", i);
  }
}

void Check_Records()
{
  for (int i = 0; i < Sprite_Record_Count; ++i) {
    const C_Sprite_Record& r = Sprite_Records[i];
    bool values_zero = true;
    // The loop gathers one result over all the values, so a record is reported once and not once
    // per value.
    for (int32_t value : r.values) {
      values_zero = values_zero && value == 0;
    }
    Expect(values_zero && !r.block.flag && All_Zero(r.block.data), "a sprite record is not fresh",
           i);
    Expect(Untouched_Sprite(r.sprite), "a sprite record's sprite is not fresh", i);
  }
  for (int i = 0; i < Pair_Record_Count; ++i) {
    Expect(!Pair_Records[i].flag && Pair_Records[i].value == 0, "a pair record is not fresh", i);
  }
  Expect(Zero_Entry(Spare_Entry), "Spare_Entry is not zero");
  Expect(All_Zero(Zero_Block.bytes), "Zero_Block is not zero");
  // The 255 has to be put there by the start-up; zeroed storage alone would fail this check.
  Expect(Packed_Record.a == 0 && Packed_Record.b == 0 && Packed_Record.c == 255,
         "Packed_Record is not 0, 0, 255");
}

void Check_Globals()
{
  Expect(!Current_Input && !Current_View && !Current_Select, "a Current_ pointer is set");
  Expect(!Anim_Hold, "Anim_Hold is set");
  Expect(!Entry_Table && Entry_Count == 0 && Page_Count == 0 && !Page_Views && Current_Page == 0,
         "the stage list is not empty");
  // The pair in the message is the last sort key and then the direction, so the direction starts
  // at 1 and not at 0.
  Expect(Sort_Direction == 1 && Last_Sort_Key == 0 && Entry_Cursor == 0 && Page_Cursor == 0,
         "the sort state is not (0, 1) with cursors 0");
  // Holds only while nothing has been drawn and no box shown in this process. The checks
  // themselves do neither, so they cannot spoil this result or the next.
  Expect(Game_Record_Calls().empty(), "the start-up called the game library");
  Expect(Dialogs_Shown().empty(), "the start-up showed a message box");
}

}  // namespace

// Must run before the program uses the pools: turning a page or refusing a drive changes the state
// checked here. The count covers this call alone, and the entry points add it to their exit code,
// so 0 means success.
int Check_Pool_State()
{
  failures = 0;
  Check_Draw_Queue();
  Check_Sprites_And_Buttons();
  Check_Records();
  Check_Globals();
  if (failures == 0) {
    printf("start-up state: every pool as constructed\n");
  }
  return failures;
}
