// The rules for listed paths, against hostile paths: inside the folder, no device, none of the
// launcher's own temporary names.
#include "launcher/listed_path.h"

#include <gtest/gtest.h>

namespace {

struct Path_Case {
  const char* path;
  bool passes;  // the rule under test lets the path through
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

TEST(Listed_Path, OnlyPathsThatStayInTheFolderPass)
{
  for (const Path_Case& c : Path_Cases) {
    EXPECT_EQ(c.passes, Listed_Path_Stays_Inside(c.path)) << "\"" << c.path << "\"";
  }
}

namespace {

const Path_Case Allowed_Cases[] = {
    {"readme.txt", true},
    {"data/map.dat", true},
    {"data/", true},
    {"../map.dat", false},  // the folder rule is part of the whole rule
    // Device names in any component, any letter case, with an extension, trailing dots or
    // blanks; a directory line too.
    {"CON", false},
    {"con", false},
    {"nul", false},
    {"Aux", false},
    {"PRN.txt", false},
    {"con.tar.gz", false},
    {"NUL.", false},
    {"NUL..", false},
    {"NUL ", false},
    {"NUL .txt", false},
    {"a/NUL", false},
    {"a\\nul.dat", false},
    {"nul/a.dat", false},
    {"AUX/", false},
    {"data/com1/", false},
    {"COM1", false},
    {"com9.log", false},
    {"LPT1", false},
    {"lpt9", false},
    {"CONIN$", false},
    {"conout$", false},
    {"CONOUT$.txt", false},
    // Names that only look alike.
    {"COM", true},
    {"COM10", true},
    {"LPT0.txt", true},
    {"CONSOLE", true},
    {"xnul", true},
    {"nulx.txt", true},
    {"a.nul", true},
    {"CONIN", true},
    {" CON", true},
    // The raw responses and the next manifest, in the top folder only.
    {"listtmp", false},
    {"LISTTMP", false},
    {"dtmp", false},
    {"DTmp.", false},
    {"dtmp  ", false},
    {"dtmp/", false},
    {"dtmp /", false},
    {"./dtmp", false},
    {"./listtmp/", false},
    {". /modified.new", false},
    {"modified.new", false},
    {"Modified.New", false},
    {"modified.new/", false},
    {"data/dtmp", true},
    {"data/listtmp/", true},
    {"data/modified.new", true},
    {"dtmp.txt", true},
    {"listtmp2", true},
    {"modified.txt.new", true},
    // The body's temporary, in any folder.
    {"~update.new", false},
    {"~UPDATE.NEW", false},
    {"~update.new.", false},
    {"~update.new/", false},
    {"data/~update.new", false},
    {"data\\~Update.new", false},
    {"data/~update.new/x.dat", false},
    {"data/~update.new.txt", true},
    {"data/update.new", true},
};

}  // namespace

TEST(Listed_Path, DevicesAndTheLaunchersOwnTemporaryNamesAreRefused)
{
  for (const Path_Case& c : Allowed_Cases) {
    EXPECT_EQ(c.passes, Listed_Path_Allowed(c.path)) << "\"" << c.path << "\"";
  }
}
