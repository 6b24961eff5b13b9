// The sort button: a click sorts the stage table, the same button again turning the order.
#pragma once

#include "widgets/button.h"
#include "widgets/sorting.h"

class C_Page_Sort : public C_Button {
public:
  C_Page_Sort();
  // True when the button took a click; it then sorts, ascending for a button other than the
  // last one that sorted and the other way round for the same one.
  bool Is_Clicked() override;

  Entry_Comparator comparator;  // null: by number; the using program stores another
};
