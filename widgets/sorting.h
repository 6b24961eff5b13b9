// The stage list's state, the comparators of stage entries, the sort of the table and the page
// turn that fills the eight list rows. The using program sets the table, the counts and the
// page objects; the list code sorts the table in place and assigns the rows.
#pragma once

#include <cstdint>

class C_Stage_Entry;
class C_Map_List_Show;

const int32_t Entries_Per_Page = 8;

// Negative when a goes before b, 0 for a tie, positive when a goes after b; the comparator
// applies Sort_Direction itself.
typedef int32_t (*Entry_Comparator)(const C_Stage_Entry* a, const C_Stage_Entry* b);

extern C_Stage_Entry* Entry_Table;  // Entry_Count entries one after another
extern int32_t Entry_Count;
extern int32_t Page_Count;
extern C_Map_List_Show* Page_Views;  // one page object per page; its ready flag shows the page
extern int32_t Current_Page;
extern int32_t Sort_Direction;  // 1 or -1
extern int32_t Last_Sort_Key;   // id of the sort button that sorted last
extern int32_t Entry_Cursor;    // the using program's; the list code only resets them
extern int32_t Page_Cursor;

// By path, byte by byte as unsigned bytes; a proper prefix goes first.
int32_t Compare_Entry_Path(const C_Stage_Entry* a, const C_Stage_Entry* b);
// Numbered entries by number, then custom entries by path.
int32_t Compare_Entry_Number(const C_Stage_Entry* a, const C_Stage_Entry* b);
// Sorts the table in place (null: by number), relinks it and fills the current page again.
void Sort_Entries(Entry_Comparator comparator);
void Turn_Page(int32_t delta);

// The page Turn_Page lands on. Below 0 is checked first, so with no pages a step that lands on
// 0 or above gives -1.
int32_t Clamp_Page(int32_t current, int32_t delta, int32_t page_count);
