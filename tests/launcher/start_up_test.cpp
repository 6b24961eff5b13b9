// The steps of the launcher's start-up and game launch, with scripted boxes and shell.
#include "launcher/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/code_page.h"
#include "platform/drive.h"
#include "platform/game_library.h"
#include "platform/path_syntax.h"
#include "platform_target.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_shell.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string Caption_Error = "\x83\x47\x83\x89\x81\x5b";                     // エラー
const std::string Text_Start_Error = "\x8b\x4e\x93\xae\x83\x47\x83\x89\x81\x5b";  // 起動エラー
// ドライブの種類が判断できません
const std::string Text_Drive_Unknown =
    "\x83\x68\x83\x89\x83\x43\x83\x75\x82\xcc\x8e\xed\x97\xde\x82\xaa\x94\xbb\x92\x66\x82\xc5"
    "\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// CDドライブから直接起動しないでください
const std::string Text_Drive_Cdrom =
    "CD\x83\x68\x83\x89\x83\x43\x83\x75\x82\xa9\x82\xe7\x92\xbc\x90\xda\x8b\x4e\x93\xae\x82\xb5"
    "\x82\xc8\x82\xa2\x82\xc5\x82\xad\x82\xbe\x82\xb3\x82\xa2";
// 更新履歴を確認しますか？
const std::string Text_Show_History =
    "\x8d\x58\x90\x56\x97\x9a\x97\xf0\x82\xf0\x8a\x6d\x94\x46\x82\xb5\x82\xdc\x82\xb7\x82\xa9"
    "\x81\x48";
// 個のファイルをダウンロード, after the count
const std::string Caption_Downloaded_Tail =
    "\x8c\xc2\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x83\x5f\x83\x45\x83\x93\x83\x8d"
    "\x81\x5b\x83\x68";
// ゲームを起動します
const std::string Text_Game_Starts =
    "\x83\x51\x81\x5b\x83\x80\x82\xf0\x8b\x4e\x93\xae\x82\xb5\x82\xdc\x82\xb7";

// What differs per target: the temporary folder is a real path of the system, written with
// backslashes and a drive on Windows and with slashes on POSIX.
const char* const Separator = Platform_Is_Windows ? "\\" : "/";

// A single-byte code page's rule (1252, 1251): every byte is a character of its own. POSIX
// paths are bytes and step the same way.
unsigned Single_Byte_Step(const unsigned char*)
{
  return 1;
}

// Both targets' syntaxes, so that every target splits the paths of both.
const Path_Syntax Windows_Cp932 = {Windows_Is_Separator, Windows_Drive_Prefix_Length,
                                   Cp932_Character_Length};
const Path_Syntax Windows_Single_Byte = {Windows_Is_Separator, Windows_Drive_Prefix_Length,
                                         Single_Byte_Step};
const Path_Syntax Posix = {Posix_Is_Separator, Posix_Drive_Prefix_Length, Single_Byte_Step};

struct Folder_Case {
  const char* name;
  const Path_Syntax& syntax;  // the system and code page that wrote the path
  std::string module_path;
  const char* drive;
  std::string folder;
};

void Expect_Box(const Shown_Box& box, const std::string& text, const std::string& caption,
                unsigned style)
{
  EXPECT_EQ(Query_Main_Window(), box.owner);
  EXPECT_EQ(Escape_Bytes(text), Escape_Bytes(box.text));
  EXPECT_EQ(Escape_Bytes(caption), Escape_Bytes(box.caption));
  EXPECT_EQ(style, box.style);
}

class Start_Up_Test : public Temp_Folder_Test {
protected:
  void SetUp() override
  {
    Temp_Folder_Test::SetUp();
    Dialogs_Reset();
    Shell_Reset();
  }
  // Enters a subfolder first, so that staying put and moving can be told apart.
  std::string Enter_Subfolder()
  {
    const std::string inner = Folder() + Separator + "inner";
    fs::create_directory(inner);
    fs::current_path(inner);
    return inner;
  }
};

}  // namespace

TEST(Launcher_Folder, SplitsDriveAndFolder)
{
  const Path_Syntax& cp932 = Windows_Cp932;
  const Path_Syntax& single = Windows_Single_Byte;
  const Folder_Case cases[] = {
      // Windows
      {"drive_and_directory", single, "C:\\Games\\Launcher\\x.exe", "C:", "C:\\Games\\Launcher"},
      {"drive_root_keeps_its_separator", single, "E:\\x.exe", "E:", "E:\\"},
      {"network_share", single, "\\\\server\\share\\dir\\x.exe", "", "\\\\server\\share\\dir"},
      {"forward_slashes", single, "C:/a/b/x.exe", "C:", "C:/a/b"},
      {"no_separator", single, "C:x.exe", "C:", "C:"},
      // 表 is 0x95 0x5C in code page 932: its second byte is no separator.
      {"double_byte_folder", cp932, "C:\\\x95\x5c\\x.exe", "C:", "C:\\\x95\x5c"},
      {"double_byte_file_name", cp932, "C:\\a\\\x95\x5c.exe", "C:", "C:\\a"},
      // Café in 1252 and Игры in 1251 end in bytes that open a pair in 932; there they are
      // letters, and the separator after them ends the folder's name.
      {"cp1252_folder", single, "C:\\Jeux\\Caf\xe9\\x.exe", "C:", "C:\\Jeux\\Caf\xe9"},
      {"cp1251_folder", single, "C:\\\xc8\xe3\xf0\xfb\\x.exe", "C:", "C:\\\xc8\xe3\xf0\xfb"},
      // A lead byte takes the colon after it as its second byte: no drive.
      {"lead_byte_before_a_colon", cp932, "\x95:\\x.exe", "", "\x95:"},
      // POSIX
      {"directory", Posix, "/home/u/games/launcher", "", "/home/u/games"},
      {"root_keeps_its_separator", Posix, "/launcher", "", "/"},
      {"backslash_is_part_of_a_name", Posix, "/a\\b/launcher", "", "/a\\b"},
      {"no_drive_letters", Posix, "C:/x/launcher", "", "C:/x"},
      // 起動 in UTF-8 ends in 0x95, a lead byte of code page 932, right before the separator.
      {"utf8_folder", Posix, "/opt/\xe8\xb5\xb7\xe5\x8b\x95/launcher", "",
       "/opt/\xe8\xb5\xb7\xe5\x8b\x95"},
  };
  for (const Folder_Case& c : cases) {
    char drive[Drive_Part_Size] = "?";
    char folder[Folder_Path_Size] = "?";
    ASSERT_TRUE(Launcher_Folder(c.module_path.c_str(), c.syntax, drive, folder)) << c.name;
    EXPECT_STREQ(c.drive, drive) << c.name;
    EXPECT_EQ(Escape_Bytes(c.folder), Escape_Bytes(folder)) << c.name;
  }
}

TEST(Launcher_Folder, RefusesADirectoryPartWiderThanItsText)
{
  char drive[Drive_Part_Size];
  char folder[Folder_Path_Size];
  const std::string longest = std::string("/") + std::string(254, 'a') + "/";  // 256 bytes
  EXPECT_TRUE(
      Launcher_Folder((longest.substr(1) + "x").c_str(), System_Path_Syntax, drive, folder));
  EXPECT_FALSE(Launcher_Folder((longest + "x").c_str(), System_Path_Syntax, drive, folder));
  EXPECT_STREQ("", folder);
}

TEST_F(Start_Up_Test, MakesTheLauncherFolderCurrentWithoutABox)
{
  Enter_Subfolder();
  const std::string module = Folder() + Separator + "launcher.exe";
  char drive[Drive_Part_Size] = "?";
  ASSERT_TRUE(Enter_Folder_Of(module.c_str(), static_cast<int>(module.size()), drive));
  EXPECT_TRUE(fs::equivalent(Folder(), fs::current_path()));
  EXPECT_EQ(Platform_Is_Windows ? Folder().substr(0, 2) : "", drive);
  EXPECT_TRUE(Dialogs_Shown().empty());
}

TEST_F(Start_Up_Test, MakesADriveRootItselfCurrent)
{
  // A bare drive would keep the drive's current directory, the subfolder here.
  Enter_Subfolder();
  const std::string root = Platform_Is_Windows ? Folder().substr(0, 2) + "\\" : "/";
  const std::string module = root + "launcher.exe";
  char drive[Drive_Part_Size];
  ASSERT_TRUE(Enter_Folder_Of(module.c_str(), static_cast<int>(module.size()), drive));
  EXPECT_EQ(fs::path(root), fs::current_path());
}

TEST_F(Start_Up_Test, ShowsTheStartErrorWhenTheFolderCannotBeEntered)
{
  const std::string inner = Enter_Subfolder();
  const std::string module = Folder() + Separator + "missing" + Separator + "launcher.exe";
  const std::string cut(Module_Path_Size - 1, 'x');
  const struct {
    const char* name;
    std::string path;
    int length;
  } cases[] = {
      {"no_path", "", 0},
      {"cut_path", module, Module_Path_Size},
      {"missing_folder", module, static_cast<int>(module.size())},
      {"directory_too_wide", cut.substr(0, 1) + Separator + cut + Separator + "x",
       Module_Path_Size - 1},
  };
  for (const auto& c : cases) {
    Dialogs_Reset();
    char drive[Drive_Part_Size];
    EXPECT_FALSE(Enter_Folder_Of(c.path.c_str(), c.length, drive)) << c.name;
    ASSERT_EQ(1u, Dialogs_Shown().size()) << c.name;
    Expect_Box(Dialogs_Shown()[0], Text_Start_Error, Caption_Error, Box_Style_Ok);
    EXPECT_TRUE(fs::equivalent(inner, fs::current_path())) << c.name;
  }
}

TEST_F(Start_Up_Test, RefusesAnUnknownDriveAndACdromAndTakesEveryOther)
{
  const struct {
    unsigned type;
    bool accepted;
    std::string text;
  } cases[] = {
      {Drive_Type_Unknown, false, Text_Drive_Unknown},
      {Drive_Type_No_Root, true, ""},
      {Drive_Type_Removable, true, ""},
      {Drive_Type_Fixed, true, ""},
      {Drive_Type_Remote, true, ""},
      {Drive_Type_Cdrom, false, Text_Drive_Cdrom},
      {Drive_Type_Ram_Disk, true, ""},
      {7, true, ""},
  };
  for (const auto& c : cases) {
    Dialogs_Reset();
    EXPECT_EQ(c.accepted, Drive_Accepted(c.type)) << c.type;
    ASSERT_EQ(c.accepted ? 0u : 1u, Dialogs_Shown().size()) << c.type;
    if (!c.accepted) {
      Expect_Box(Dialogs_Shown()[0], c.text, Caption_Error, Box_Style_Ok);
    }
  }
}

TEST_F(Start_Up_Test, OffersNothingWhenNothingWasDownloaded)
{
  Offer_History(0);
  EXPECT_TRUE(Dialogs_Shown().empty());
  EXPECT_TRUE(Shell_Calls().empty());
}

TEST_F(Start_Up_Test, AsksWithTheCountAndLeavesTheHistoryClosedOnAnyAnswerButYes)
{
  for (int answer : {Box_Answer_No, Box_Answer_Failed}) {
    Dialogs_Reset();
    Dialogs_Answer({answer});
    Offer_History(2);
    ASSERT_EQ(1u, Dialogs_Shown().size()) << answer;
    Expect_Box(Dialogs_Shown()[0], Text_Show_History, "2" + Caption_Downloaded_Tail,
               Box_Style_Yes_No | Box_Style_Icon_Question);
    EXPECT_TRUE(Shell_Calls().empty()) << answer;
  }
}

TEST_F(Start_Up_Test, OpensTheHistoryOnYesThenSaysThatTheGameStarts)
{
  Dialogs_Answer({Box_Answer_Yes, Box_Answer_Ok});
  Offer_History(2147483647);
  ASSERT_EQ(2u, Dialogs_Shown().size());
  Expect_Box(Dialogs_Shown()[0], Text_Show_History, "2147483647" + Caption_Downloaded_Tail,
             Box_Style_Yes_No | Box_Style_Icon_Question);
  Expect_Box(Dialogs_Shown()[1], Text_Game_Starts, "Brenmoor", Box_Style_Ok);
  ASSERT_EQ(1u, Shell_Calls().size());
  const Shell_Call& open = Shell_Calls()[0];
  EXPECT_EQ("open", open.verb);
  EXPECT_EQ("update.txt", open.file);
  EXPECT_TRUE(open.no_parameters);
  EXPECT_EQ(1u, open.boxes_before) << "the history opens between the question and the last box";
}

TEST_F(Start_Up_Test, StartsTheGameWithTheArgumentsByteForByte)
{
  for (const std::string arguments : {"", "-w \"a b\"", "\x83\x51\x81\x5b\x83\x80  x "}) {
    Shell_Reset();
    Start_Game(arguments.c_str());
    ASSERT_EQ(1u, Shell_Calls().size());
    const Shell_Call& start = Shell_Calls()[0];
    EXPECT_TRUE(start.default_verb);
    EXPECT_EQ("Dunmere.exe", start.file);
    EXPECT_FALSE(start.no_parameters) << "no arguments are an empty text";
    EXPECT_EQ(Escape_Bytes(arguments), Escape_Bytes(start.parameters));
  }
  EXPECT_TRUE(Dialogs_Shown().empty());
}
