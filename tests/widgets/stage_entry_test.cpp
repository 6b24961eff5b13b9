// Stage entries: a fresh entry and the texts hidden behind an error code.
#include "widgets/stage_entry.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(Stage_Entry, FreshEntryIsANumberedStageZero)
{
  C_Stage_Entry entry;
  EXPECT_STREQ("", entry.Get_Note());
  EXPECT_STREQ("", entry.Get_Path());
  EXPECT_STREQ("", entry.Get_Title());
  EXPECT_EQ(0, entry.Get_Error());
  EXPECT_EQ(0, entry.Get_Number());
  EXPECT_EQ(nullptr, entry.next);
  EXPECT_EQ(0, entry.index);
  EXPECT_EQ(nullptr, entry.Get_Extra());
}

TEST(Stage_Entry, AnErrorCodeHidesNoteAndTitleOnly)
{
  C_Stage_Entry entry;
  C_Stage_Extra extra{true};
  // Every field gets a value of its own, so a getter that hides its text can be told from one that
  // had nothing to return.
  strcpy(entry.note, "a note");
  strcpy(entry.title, "a title");
  strcpy(entry.path, "stages/a.map");
  entry.number = 4;
  entry.extra = &extra;
  // Both signs are tried, as any code other than 0 hides the texts.
  for (int error : {5, -1}) {
    entry.error = error;
    // Compares addresses, not characters: the getter must return the shared empty text itself.
    EXPECT_EQ(Stage_Empty_Text, entry.Get_Note());
    EXPECT_EQ(Stage_Empty_Text, entry.Get_Title());
    EXPECT_STREQ("stages/a.map", entry.Get_Path());
    EXPECT_EQ(4, entry.Get_Number());
    EXPECT_EQ(error, entry.Get_Error());
    EXPECT_TRUE(entry.Get_Extra()->Is_Starred());
  }
  entry.error = 0;
  // Clearing the code brings back the entry's own buffer, so the texts were hidden and not erased.
  EXPECT_EQ(entry.note, entry.Get_Note());
  EXPECT_STREQ("a title", entry.Get_Title());
}

}  // namespace
