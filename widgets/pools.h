// The static pools of the list widgets and the small record types only they hold. Every pool
// is constructed once before the program's entry point and lives for the whole run.
#pragma once

#include <cstdint>

#include "widgets/draw_queue.h"
#include "widgets/map_list_show.h"
#include "widgets/page_sort.h"
#include "widgets/sprite.h"
#include "widgets/stage_entry.h"
#include "widgets/type_button.h"

const int32_t Sprite_Pool_Size = 32;
const int32_t Type_Button_Count = 14;
const int32_t Sprite_Record_Count = 250;
const int32_t Pair_Record_Count = 14;
const int32_t List_Row_Count = 8;
const int32_t Sort_Button_Count = 3;
const int32_t Record_Block_Size = 40968;
const int32_t Zero_Block_Size = 120;

// The records below are storage that the pools keep ready for a using program: no widget reads
// or writes them after their construction, so their fields mean what that program makes of
// them. What is this code's is the state they start in, which a using program may rely on.

struct C_Record_Block {
  C_Record_Block();
  void Clear_Flag();

  unsigned char data[Record_Block_Size];  // left as the storage holds it: zero in the pool
  bool flag;                              // false after construction
};

struct C_Sprite_Record {
  C_Sprite_Record();

  int32_t values[5];  // 0 after construction
  C_Sprite sprite;
  C_Record_Block block;
};

struct C_Pair_Record {
  C_Pair_Record();

  int32_t value;  // left as the storage holds it: zero in the pool
  bool flag;      // false after construction
};

// Four bytes in all; construction gives a 0, b 0 and c 255, every bit of c set.
struct C_Packed_Record {
  C_Packed_Record();
  void Set(uint16_t new_a, uint8_t new_b, uint8_t new_c);

  uint16_t a;
  uint8_t b;
  uint8_t c;
};

struct C_Zero_Block {
  C_Zero_Block();

  unsigned char bytes[Zero_Block_Size];
};

struct C_Plain_Object {
  C_Plain_Object();
};

// In the order of their construction.
extern C_Draw_Entry Draw_Queue[Draw_Queue_Size];
extern C_Sprite Sprite_Pool[Sprite_Pool_Size];
extern C_TypeBtn Type_Buttons[Type_Button_Count];
extern C_Sprite_Record Sprite_Records[Sprite_Record_Count];
extern C_Plain_Object Plain_Object;
extern C_Pair_Record Pair_Records[Pair_Record_Count];
extern C_Stage_Entry Spare_Entry;
extern C_Map_List_Show List_Rows[List_Row_Count];
extern C_Page_Sort Sort_Buttons[Sort_Button_Count];
extern C_Zero_Block Zero_Block;
extern C_Packed_Record Packed_Record;
