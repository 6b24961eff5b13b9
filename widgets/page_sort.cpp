// The sort button's click.
#include "widgets/page_sort.h"

C_Page_Sort::C_Page_Sort() : comparator(nullptr)
{
}

bool C_Page_Sort::Is_Clicked()
{
  if (!C_Button::Is_Clicked()) {
    return false;
  }
  // The direction must be settled before the sort, because the comparators multiply their result
  // by Sort_Direction.
  if (id == Last_Sort_Key) {
    Sort_Direction = -Sort_Direction;
  } else {
    Last_Sort_Key = id;
    Sort_Direction = 1;
  }
  Sort_Entries(comparator);
  return true;
}
