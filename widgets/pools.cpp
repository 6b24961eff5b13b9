// The static pools, all defined in this one file: C++ constructs the objects of one file in the
// order of their definitions, so the start-up builds them in the order below, after the
// run-time library's own start-up and before the program's entry point, each exactly once.
// They lie in zero-filled static storage, take nothing from the heap, and no constructor here
// reads another object or calls the OS or the game library, so none depends on another. None
// of the types has a destructor, so nothing is registered to tear them down at exit.
#include "widgets/pools.h"

#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_destructible<C_Draw_Entry>::value &&
                  std::is_trivially_destructible<C_Sprite>::value &&
                  std::is_trivially_destructible<C_TypeBtn>::value &&
                  std::is_trivially_destructible<C_Sprite_Record>::value &&
                  std::is_trivially_destructible<C_Plain_Object>::value &&
                  std::is_trivially_destructible<C_Pair_Record>::value &&
                  std::is_trivially_destructible<C_Stage_Entry>::value &&
                  std::is_trivially_destructible<C_Map_List_Show>::value &&
                  std::is_trivially_destructible<C_Page_Sort>::value &&
                  std::is_trivially_destructible<C_Zero_Block>::value &&
                  std::is_trivially_destructible<C_Packed_Record>::value,
              "a pool must leave nothing to tear down at exit");
static_assert(sizeof(C_Packed_Record) == 4, "the packed record is four bytes");
static_assert(sizeof(C_Zero_Block) == Zero_Block_Size, "the zero block is 120 bytes");

C_Record_Block::C_Record_Block()
{
  Clear_Flag();
}

void C_Record_Block::Clear_Flag()
{
  flag = false;
}

C_Sprite_Record::C_Sprite_Record() : values{}
{
}

C_Pair_Record::C_Pair_Record()
{
  flag = false;
}

C_Packed_Record::C_Packed_Record()
{
  Set(0, 0, 255);
}

void C_Packed_Record::Set(uint16_t new_a, uint8_t new_b, uint8_t new_c)
{
  a = new_a;
  b = new_b;
  c = new_c;
}

C_Zero_Block::C_Zero_Block()
{
  memset(bytes, 0, sizeof bytes);
}

C_Plain_Object::C_Plain_Object()
{
}

// The order of these definitions is the order of construction, the same as in pools.h.
C_Draw_Entry Draw_Queue[Draw_Queue_Size];
C_Sprite Sprite_Pool[Sprite_Pool_Size];
C_TypeBtn Type_Buttons[Type_Button_Count];
C_Sprite_Record Sprite_Records[Sprite_Record_Count];
C_Plain_Object Plain_Object;
C_Pair_Record Pair_Records[Pair_Record_Count];
C_Stage_Entry Spare_Entry;
C_Map_List_Show List_Rows[List_Row_Count];
C_Page_Sort Sort_Buttons[Sort_Button_Count];
C_Zero_Block Zero_Block;
C_Packed_Record Packed_Record;
