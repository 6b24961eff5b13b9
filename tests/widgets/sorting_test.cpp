// Sorting and paging of the stage list, and the sort button's click.
#include "widgets/sorting.h"

#include <climits>
#include <cstring>

#include "tests/widgets/widget_fixture.h"
#include "widgets/page_sort.h"
#include "widgets/pools.h"

namespace {

// Checks how the stage list is sorted, relinked and shown in pages of eight rows. The code under
// test works on globals, so the fixture resets them around each test and Use_Entries points them
// at its own array. A click on a sort button sets the key and direction, sorts the table, links
// the entries again and fills List_Rows from the current page.
const int Custom = -1;

class Stage_List : public Widget_Test {
protected:
  void SetUp() override
  {
    Widget_Test::SetUp();
    Reset_List_State();
    // A page fill shows entries only if the current page's object is ready, so all are made ready
    // here and a test clears the one it needs.
    for (C_Map_List_Show& page : pages) {
      page.preview_ready = true;
    }
    Page_Views = pages;
    for (C_Map_List_Show& row : List_Rows) {
      row.Assign(0, &marker);  // shows whether a page fill reached the row
    }
  }
  void TearDown() override
  {
    // The globals may still point to this fixture's arrays, which end with the test, so they are
    // cleared before another test can follow them.
    Reset_List_State();
    Widget_Test::TearDown();
  }
  static void Reset_List_State()
  {
    Entry_Table = nullptr;
    Entry_Count = 0;
    Page_Count = 0;
    Page_Views = nullptr;
    Current_Page = 0;
    Sort_Direction = 1;
    Last_Sort_Key = 0;
    Entry_Cursor = 0;
    Page_Cursor = 0;
  }
  // Fills the table with entries of these numbers; a custom entry takes its path from paths.
  void Use_Entries(std::initializer_list<int> numbers,
                   std::initializer_list<const char*> paths = {})
  {
    int i = 0;
    const char* const* path = paths.begin();
    for (int number : numbers) {
      // A fresh entry drops the links, paths and texts that an earlier call in the same test left
      // behind. The array holds 16, which is the longest list a test may pass.
      entries[i] = C_Stage_Entry();
      entries[i].number = number;
      if (number < 0 && path != paths.end()) {
        snprintf(entries[i].path, sizeof entries[i].path, "%s", *path++);
      }
      ++i;
    }
    Entry_Table = entries;
    Entry_Count = i;
    // Rounds up to whole pages: 10 entries give 17 / 8 = 2, and none give 0.
    Page_Count = (i + 7) / 8;
  }
  // The table in its order: numbers, and custom entries by their path.
  std::string Order() const
  {
    std::string order;
    for (int i = 0; i < Entry_Count; ++i) {
      order += (i ? " " : "") + (entries[i].number >= 0 ? std::to_string(entries[i].number)
                                                        : std::string(entries[i].path));
    }
    return order;
  }
  void Click(C_Page_Sort& button)
  {
    // Five in from the corner is clear of the strict edges, and the press is new. Asking
    // Is_Clicked is what runs the sort.
    Pointer_At(button.x + 5, button.y + 5, 0x10, 0);
    EXPECT_TRUE(button.Is_Clicked());
  }

  C_Stage_Entry entries[16];
  C_Stage_Entry marker;
  C_Map_List_Show pages[3];
};

TEST_F(Stage_List, PageClamps)
{
  // The sum is held between 0 and the last page, so 2 + 5 of 3 pages gives 2. Without pages the
  // last page is -1: a sum of 0 becomes -1, but a negative sum becomes 0.
  struct Case {
    int page_count, current, delta, page;
  } const cases[] = {
      {3, 2, 5, 2},  {3, 2, -9, 0}, {3, 0, 1, 1},       {0, 0, 0, -1},
      {0, 0, -1, 0}, {3, -1, 1, 0}, {1, 0, INT_MAX, 0}, {3, 2, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.page, Clamp_Page(c.current, c.delta, c.page_count))
        << c.current << " + " << c.delta << " of " << c.page_count << " pages";
  }
}

TEST_F(Stage_List, WithoutPagesNoRowIsAssigned)
{
  Page_Cursor = 4;
  Turn_Page(0);
  EXPECT_EQ(-1, Current_Page);
  Turn_Page(-1);
  EXPECT_EQ(0, Current_Page);
  // With no page there is no fill, so the cursor keeps its value and the rows keep their marker.
  EXPECT_EQ(4, Page_Cursor);
  for (const C_Map_List_Show& row : List_Rows) {
    EXPECT_EQ(&marker, row.Get_Entry());
  }
  Current_Page = -1;
  Page_Count = 3;
  Turn_Page(1);
  EXPECT_EQ(0, Current_Page);
}

TEST_F(Stage_List, LastPageShowsWhatIsLeft)
{
  Use_Entries({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Current_Page = 1;
  Page_Cursor = 4;
  Turn_Page(0);
  // Page 1 starts at entry 8, so only two of the ten are left. The other six rows are assigned
  // null, which disables them, and row ids count from 0 on every page.
  EXPECT_EQ(&entries[8], List_Rows[0].Get_Entry());
  EXPECT_EQ(&entries[9], List_Rows[1].Get_Entry());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(i, List_Rows[i].id);
    EXPECT_EQ(i < 2, List_Rows[i].Is_Enabled()) << "row " << i;
    if (i >= 2) {
      EXPECT_EQ(nullptr, List_Rows[i].Get_Entry()) << "row " << i;
    }
  }
  EXPECT_EQ(0, Page_Cursor);
}

TEST_F(Stage_List, PageThatIsNotReadyShowsNothing)
{
  Use_Entries({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  pages[1].preview_ready = false;  // only the current page's object counts
  Current_Page = 1;
  Turn_Page(0);
  for (const C_Map_List_Show& row : List_Rows) {
    // Null instead of the marker shows that the fill did run and emptied the rows.
    EXPECT_EQ(nullptr, row.Get_Entry());
    EXPECT_FALSE(row.Is_Enabled());
  }
}

TEST_F(Stage_List, NumberedFirstThenCustomByPath)
{
  Use_Entries({Custom, 5, Custom, 0, 2}, {"b/two.map", "a/one.map"});
  // A null comparator falls back to the number order, in which custom entries follow the numbered
  // ones and compare by path. Direction -1 mirrors the whole list, groups included.
  Sort_Entries(nullptr);
  EXPECT_EQ("0 2 5 a/one.map b/two.map", Order());
  Sort_Direction = -1;
  Sort_Entries(Compare_Entry_Number);
  EXPECT_EQ("b/two.map a/one.map 5 2 0", Order());
}

TEST_F(Stage_List, NumberZeroGoesBeforeEveryCustomEntry)
{
  // Both starting orders are tried, as 0 must count as a number and only negative values as
  // custom.
  for (int first : {0, 1}) {
    Use_Entries({first ? Custom : 0, first ? 0 : Custom}, {"a/x.map"});
    Sort_Entries(nullptr);
    EXPECT_EQ("0 a/x.map", Order());
  }
}

TEST_F(Stage_List, LargeNumbersStillOrder)
{
  Use_Entries({INT_MAX, 0, INT_MAX - 1, 1});
  Sort_Entries(nullptr);
  EXPECT_EQ("0 1 2147483646 2147483647", Order());
  Sort_Direction = -1;
  Sort_Entries(nullptr);
  EXPECT_EQ("2147483647 2147483646 1 0", Order());
}

TEST_F(Stage_List, PathsCompareAsUnsignedBytes)
{
  // Byte 0x81 is 129 and sorts after "z" at 122; as a signed char it would be negative and come
  // first. The comparator applies Sort_Direction itself, so its result changes sign with it.
  struct Case {
    const char* a;
    const char* b;
    int order;
  } const cases[] = {
      {"ab", "abc", -1}, {"abc", "ab", 1}, {"ab", "ab", 0}, {"\x81\x40", "z", 1}, {"", "a", -1},
  };
  C_Stage_Entry a, b;
  for (int direction : {1, -1}) {
    Sort_Direction = direction;
    for (const Case& c : cases) {
      snprintf(a.path, sizeof a.path, "%s", c.a);
      snprintf(b.path, sizeof b.path, "%s", c.b);
      EXPECT_EQ(c.order * direction, Compare_Entry_Path(&a, &b)) << c.a << " / " << c.b;
    }
  }
  // What lies after the NUL is no part of the path.
  memset(a.path, 'x', sizeof a.path);
  memset(b.path, 'y', sizeof b.path);
  // Three bytes include the NUL, so the paths are equal although x and y still differ behind it.
  memcpy(a.path, "ab", 3);
  memcpy(b.path, "ab", 3);
  EXPECT_EQ(0, Compare_Entry_Path(&a, &b));
}

TEST_F(Stage_List, SortMovesWholeEntriesAndRelinks)
{
  Use_Entries({3, 1, 2});
  C_Stage_Extra extra{true};
  snprintf(entries[0].title, sizeof entries[0].title, "three");
  entries[0].error = 4;
  entries[0].extra = &extra;
  Sort_Entries(nullptr);
  EXPECT_EQ("1 2 3", Order());
  EXPECT_STREQ("three", entries[2].title);
  EXPECT_EQ(4, entries[2].error);
  EXPECT_EQ(&extra, entries[2].extra);
  // Index and next follow the position, not the entry, so a pointer into the table names another
  // stage after a sort.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(i, entries[i].index);
    EXPECT_EQ(i < 2 ? &entries[i + 1] : nullptr, entries[i].next);
    EXPECT_EQ(&entries[i], List_Rows[i].Get_Entry()) << "the page is filled again";
  }
}

TEST_F(Stage_List, SingleEntryIsTheLast)
{
  Use_Entries({4});
  // The stale link and index must be replaced even though one entry needs no move.
  entries[0].Set_Link(&entries[5], 9);
  Entry_Cursor = 3;
  Sort_Entries(nullptr);
  EXPECT_EQ(nullptr, entries[0].next);
  EXPECT_EQ(0, entries[0].index);
  EXPECT_EQ(0, Entry_Cursor);
  EXPECT_EQ(&entries[0], List_Rows[0].Get_Entry());
}

TEST_F(Stage_List, SameButtonTurnsTheOrderAnotherStartsAscending)
{
  C_Page_Sort by_number, by_path;
  by_number.Set_Up(0, 0, 50, 20, 1, "No.");
  by_path.Set_Up(100, 0, 50, 20, 2, "Path");
  by_path.comparator = Compare_Entry_Path;
  Use_Entries({Custom, 2, 1}, {"z/last.map"});
  // Key 1 differs from the reset key 0, so the first click sorts ascending; each repeat then turns
  // the direction.
  const char* const orders[] = {"1 2 z/last.map", "z/last.map 2 1", "1 2 z/last.map"};
  for (const char* order : orders) {
    Click(by_number);
    EXPECT_EQ(order, Order());
    EXPECT_EQ(1, Last_Sort_Key);
  }
  Click(by_path);
  EXPECT_EQ(2, Last_Sort_Key);
  // A repeated key would have turned the direction to -1; the new key starts at 1 again.
  EXPECT_EQ(1, Sort_Direction);
  EXPECT_STREQ("z/last.map", entries[2].path) << "numbered entries have empty paths";
}

TEST_F(Stage_List, FirstClickOnKeyZeroSortsDescending)
{
  C_Page_Sort button;
  button.Set_Up(0, 0, 50, 20, 0, "No.");
  Use_Entries({1, 2});
  // Key 0 equals the reset Last_Sort_Key, so this first click counts as a repeat and turns 1 into
  // -1.
  Click(button);
  EXPECT_EQ(-1, Sort_Direction);
  EXPECT_EQ("2 1", Order());
}

TEST_F(Stage_List, TheSamePressAskedTwiceSortsTwice)
{
  C_Page_Sort button;
  button.Set_Up(0, 0, 50, 20, 3, "No.");
  Use_Entries({1, 2});
  // Is_Clicked sorts whenever it is asked during a new press, so a caller that asks twice in one
  // frame turns the order back.
  Click(button);
  Click(button);
  EXPECT_EQ(-1, Sort_Direction);
  EXPECT_EQ("2 1", Order());
}

TEST_F(Stage_List, ClickOnAnEmptyListSortsNothing)
{
  C_Page_Sort button;
  button.Set_Up(0, 0, 50, 20, 5, "No.");
  // One page is declared so that the empty table, not the lack of pages, is what prevents the
  // fill. The key, direction and cursor are still set.
  Page_Count = 1;
  Entry_Cursor = 9;
  Click(button);
  EXPECT_EQ(5, Last_Sort_Key);
  EXPECT_EQ(1, Sort_Direction);
  EXPECT_EQ(0, Entry_Cursor);
  EXPECT_EQ(&marker, List_Rows[0].Get_Entry()) << "no page fill";
}

TEST_F(Stage_List, ButtonWithoutAClickChangesNothing)
{
  C_Page_Sort button;
  EXPECT_EQ(nullptr, button.comparator);
  Use_Entries({2, 1});
  button.Set_Up(0, 0, 50, 20, 5, "No.");
  // Column 60 is past the right edge at 50; the second press is inside, but the button is
  // disabled.
  Pointer_At(60, 5, 0x10, 0);
  EXPECT_FALSE(button.Is_Clicked());
  button.Set_Enabled(false);
  Pointer_At(5, 5, 0x10, 0);
  EXPECT_FALSE(button.Is_Clicked());
  EXPECT_EQ(0, Last_Sort_Key);
  EXPECT_EQ(1, Sort_Direction);
  EXPECT_EQ("2 1", Order());
}

}  // namespace
