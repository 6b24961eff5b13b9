// The stage entry's accessors.
#include "widgets/stage_entry.h"

const char Stage_Empty_Text[] = "";

bool C_Stage_Extra::Is_Starred() const
{
  return starred;
}

// Number 0 makes a fresh entry a numbered one, which a row shows as STAGE 1 while the title is
// empty.
C_Stage_Entry::C_Stage_Entry()
    : note{}, path{}, title{}, error(0), number(0), next(nullptr), index(0), extra(nullptr)
{
}

const char* C_Stage_Entry::Get_Note() const
{
  return error != 0 ? Stage_Empty_Text : note;
}

const char* C_Stage_Entry::Get_Title() const
{
  return error != 0 ? Stage_Empty_Text : title;
}

// Unlike the note and title, the path stays readable with an error code, so failed entries still
// sort by it.
const char* C_Stage_Entry::Get_Path() const
{
  return path;
}

int32_t C_Stage_Entry::Get_Number() const
{
  return number;
}

int32_t C_Stage_Entry::Get_Error() const
{
  return error;
}

C_Stage_Extra* C_Stage_Entry::Get_Extra() const
{
  return extra;
}

void C_Stage_Entry::Set_Link(C_Stage_Entry* next_entry, int32_t sorted_index)
{
  next = next_entry;
  index = sorted_index;
}
