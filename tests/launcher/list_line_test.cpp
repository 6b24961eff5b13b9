// File-list lines: what is a file, what is a folder, what is ignored, and the base name.
#include "launcher/list_line.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

struct Line_Case {
  const char* line;  // as read, LF and all
  List_Line_Kind kind;
  const char* path;
  int transfer_mode;
  const char* version;
};

const Line_Case Line_Cases[] = {
    {"data/map.dat\t1\tv3\n", List_Line_File, "data/map.dat", 1, "v3"},
    {"readme.txt\t0\t2024-01\n", List_Line_File, "readme.txt", 0, "2024-01"},
    // Any run of white space separates, and leading white space is skipped.
    {"  a.bin   2 \t  v1\n", List_Line_File, "a.bin", 2, "v1"},
    {"a.bin\t-1\tv1", List_Line_File, "a.bin", -1, "v1"},
    {"a.bin\t+7\tv1", List_Line_File, "a.bin", 7, "v1"},
    // The number ends the second field, and an empty run of white space still separates.
    {"a.bin\t12x\n", List_Line_File, "a.bin", 12, "x"},
    // Anything after the version is ignored; a CR LF line end still gives a file line.
    {"a.bin\t1\tv1 trailing words\n", List_Line_File, "a.bin", 1, "v1"},
    {"a.bin\t1\tv1\r\n", List_Line_File, "a.bin", 1, "v1"},
    {"a.bin 1 failure\n", List_Line_File, "a.bin", 1, "failure"},
    // Code page 932 bytes are no white space.
    {"\x83\x5f.dat\t0\t\x82\xa0\n", List_Line_File, "\x83\x5f.dat", 0, "\x82\xa0"},
    {"data/\n", List_Line_Directory, "", 0, ""},
    {"data/sub/", List_Line_Directory, "", 0, ""},
    {"my folder/\n", List_Line_Directory, "", 0, ""},
    // A CR before the LF: the line no longer ends in "/".
    {"data/\r\n", List_Line_Other, "", 0, ""},
    {"data\n", List_Line_Other, "", 0, ""},
    {"a.bin\tx\tv1\n", List_Line_Other, "", 0, ""},
    {"a.bin\t1\n", List_Line_Other, "", 0, ""},
    {"a.bin\t-\tv1\n", List_Line_Other, "", 0, ""},
    {"\n", List_Line_Other, "", 0, ""},
    {"", List_Line_Other, "", 0, ""},
    {"   \t \r\n", List_Line_Other, "", 0, ""},
};

}  // namespace

TEST(List_Line, EachLineIsAFileAFolderOrIgnored)
{
  for (const Line_Case& c : Line_Cases) {
    char line[List_Line_Size];
    snprintf(line, sizeof line, "%s", c.line);
    Cut_At_Lf(line);
    List_Item item = {};
    const List_Line_Kind kind = Parse_List_Line(line, &item);
    const std::string shown = Escape_Bytes(c.line);
    ASSERT_EQ(c.kind, kind) << shown;
    if (kind == List_Line_File) {
      EXPECT_EQ(c.path, std::string(item.path)) << shown;
      EXPECT_EQ(c.transfer_mode, item.transfer_mode) << shown;
      EXPECT_EQ(c.version, std::string(item.version)) << shown;
    }
  }
}

TEST(List_Line, OnlyTheFirstLfEndsTheLine)
{
  char line[List_Line_Size] = "data/\nsecond/";
  Cut_At_Lf(line);
  EXPECT_STREQ("data/", line);
}

TEST(List_Line, AFullLengthLineFillsItsFields)
{
  // 255 bytes: the longest piece the check reads at a time.
  const std::string path(251, 'p');
  const std::string text = path + "\t1\tv";
  ASSERT_EQ(255u, text.size());
  char line[List_Line_Size];
  snprintf(line, sizeof line, "%s", text.c_str());
  List_Item item;
  ASSERT_EQ(List_Line_File, Parse_List_Line(line, &item));
  EXPECT_EQ(path, item.path);
  EXPECT_STREQ("v", item.version);
}

TEST(List_Line, TheBaseNameFollowsTheLastSlashOnly)
{
  EXPECT_STREQ("map.dat", Base_Name("data/stage/map.dat"));
  EXPECT_STREQ("readme.txt", Base_Name("readme.txt"));
  EXPECT_STREQ("data\\map.dat", Base_Name("data\\map.dat"));
  EXPECT_STREQ("", Base_Name("data/"));
}
