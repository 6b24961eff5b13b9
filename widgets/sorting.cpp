// Sorting and paging of the stage list.
#include "widgets/sorting.h"

#include <cstdlib>

#include "widgets/map_list_show.h"
#include "widgets/pools.h"
#include "widgets/stage_entry.h"

C_Stage_Entry* Entry_Table = nullptr;
int32_t Entry_Count = 0;
int32_t Page_Count = 0;
C_Map_List_Show* Page_Views = nullptr;
int32_t Current_Page = 0;
int32_t Sort_Direction = 1;
int32_t Last_Sort_Key = 0;
int32_t Entry_Cursor = 0;
int32_t Page_Cursor = 0;

namespace {

const size_t Path_Size = sizeof(C_Stage_Entry::path);

// The quick sort of the run-time library takes no context, so the comparator of the sort under
// way is kept here for the length of one sort.
Entry_Comparator active_comparator = nullptr;

int Compare_For_Sort(const void* a, const void* b)
{
  return active_comparator(static_cast<const C_Stage_Entry*>(a),
                           static_cast<const C_Stage_Entry*>(b));
}

// The sort moves whole entries, so links made before it no longer follow the order and each is set
// again. Needs at least one entry: with none, the last line would write to index -1. A single
// entry skips the loop and gets a null link and index 0.
void Relink_Entries()
{
  for (int32_t i = 0; i + 1 < Entry_Count; ++i) {
    Entry_Table[i].Set_Link(&Entry_Table[i + 1], i);
  }
  Entry_Table[Entry_Count - 1].Set_Link(nullptr, Entry_Count - 1);
}

}  // namespace

int32_t Compare_Entry_Path(const C_Stage_Entry* a, const C_Stage_Entry* b)
{
  const unsigned char* pa = reinterpret_cast<const unsigned char*>(a->Get_Path());
  const unsigned char* pb = reinterpret_cast<const unsigned char*>(b->Get_Path());
  for (size_t i = 0; i < Path_Size; ++i) {
    if (pa[i] != pb[i]) {
      return (pa[i] < pb[i] ? -1 : 1) * Sort_Direction;
    }
    if (pa[i] == 0) {
      break;
    }
  }
  return 0;
}

int32_t Compare_Entry_Number(const C_Stage_Entry* a, const C_Stage_Entry* b)
{
  const int32_t na = a->Get_Number();
  const int32_t nb = b->Get_Number();
  if (na >= 0 && nb >= 0) {
    // 3 against 7 gives -4, so 3 goes first; with Sort_Direction -1 it gives 4 and 7 goes first.
    return (na - nb) * Sort_Direction;  // both non-negative: the difference cannot overflow
  }
  // The direction applies here too, so a descending sort puts the custom entries ahead of the
  // numbered ones.
  if (na >= 0) {
    return -1 * Sort_Direction;
  }
  if (nb >= 0) {
    return 1 * Sort_Direction;
  }
  return Compare_Entry_Path(a, b);
}

void Sort_Entries(Entry_Comparator comparator)
{
  if (!comparator) {
    comparator = Compare_Entry_Number;
  }
  Entry_Cursor = 0;
  if (Entry_Count <= 0 || !Entry_Table) {
    return;
  }
  active_comparator = comparator;
  qsort(Entry_Table, size_t(Entry_Count), sizeof(C_Stage_Entry), Compare_For_Sort);
  active_comparator = nullptr;
  Relink_Entries();
  // The rows hold pointers into the table, whose slots may now carry other entries, so the current
  // page is assigned again.
  Turn_Page(0);
}

int32_t Clamp_Page(int32_t current, int32_t delta, int32_t page_count)
{
  const int64_t page = int64_t(current) + delta;
  if (page < 0) {
    return 0;
  }
  if (page >= page_count) {
    return page_count - 1;
  }
  return int32_t(page);
}

void Turn_Page(int32_t delta)
{
  Current_Page = Clamp_Page(Current_Page, delta, Page_Count);
  // Without pages Current_Page can be -1 here, so it must not index Page_Views; the rows and
  // Page_Cursor stay as they were.
  if (Page_Count <= 0) {
    return;
  }
  const bool ready = Page_Views && Page_Views[Current_Page].Is_Ready();
  for (int32_t i = 0; i < Entries_Per_Page; ++i) {
    // Page 2, row 3 is entry 19; a table of 19 entries ends at 18, so that row is assigned null.
    const int64_t k = int64_t(Current_Page) * Entries_Per_Page + i;
    C_Stage_Entry* shown = ready && Entry_Table && k < Entry_Count ? &Entry_Table[k] : nullptr;
    List_Rows[i].Assign(i, shown);
  }
  Page_Cursor = 0;
}
