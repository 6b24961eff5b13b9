// The rule that keeps listed paths inside the launcher's folder, against hostile paths.
#include "launcher/listed_path.h"

#include <gtest/gtest.h>

namespace {

struct Path_Case {
  const char* path;
  bool inside;
};

const Path_Case Path_Cases[] = {
    {"readme.txt", true},
    {"data/map.dat", true},
    {"data/", true},
    {"data\\sub\\map.dat", true},
    {"./map.dat", true},
    {"data/./map.dat", true},
    {"data//map.dat", true},
    {"..data/map.dat", true},
    {"data../map.dat", true},
    {"a..b", true},
    {".hidden", true},
    {". /map.dat", true},
    {"\x83\x5f\x83\x45/map.dat", true},
    // Rooted, or on a drive, or naming a stream.
    {"/etc/passwd", false},
    {"\\Windows\\win.ini", false},
    {"//server/share/x", false},
    {"\\\\server\\share\\x", false},
    {"C:/Windows/win.ini", false},
    {"C:map.dat", false},
    {"map.dat:stream", false},
    {"data/C:", false},
    // Climbing through a component of dots, with either separator.
    {"..", false},
    {"../map.dat", false},
    {"..\\map.dat", false},
    {"data/../../map.dat", false},
    {"data\\..\\..\\map.dat", false},
    {"data/..", false},
    {"data/../", false},
    {"../", false},
    // Windows drops trailing dots and blanks, so these reach the parent too.
    {".../map.dat", false},
    {"data/..../x", false},
    {".. /map.dat", false},
    {"..  \\map.dat", false},
    {"... ", false},
    {". ./map.dat", false},
    {" ../map.dat", false},
};

}  // namespace

TEST(Listed_Path, Only_Paths_That_Stay_In_The_Folder_Pass)
{
  for (const Path_Case& c : Path_Cases) {
    EXPECT_EQ(c.inside, Listed_Path_Stays_Inside(c.path)) << "\"" << c.path << "\"";
  }
}
