// Start-up checks, the update history and the game's start.
#include "launcher/start_up.h"

#include <cstdio>
#include <cstring>

#include "launcher/product.h"
#include "platform/current_directory.h"
#include "platform/drive.h"
#include "platform/game_library.h"
#include "platform/message_box.h"
#include "platform/module_path.h"
#include "platform/path_syntax.h"
#include "platform/shell.h"

const char Game_Executable[] = "Dunmere.exe";
const char History_File[] = "update.txt";

namespace {

const char Caption_Error[] = "\x83\x47\x83\x89\x81\x5b";                     // エラー
const char Text_Start_Error[] = "\x8b\x4e\x93\xae\x83\x47\x83\x89\x81\x5b";  // 起動エラー
// ドライブの種類が判断できません
const char Text_Drive_Unknown[] =
    "\x83\x68\x83\x89\x83\x43\x83\x75\x82\xcc\x8e\xed\x97\xde\x82\xaa\x94\xbb\x92\x66\x82\xc5"
    "\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// CDドライブから直接起動しないでください
const char Text_Drive_Cdrom[] =
    "CD\x83\x68\x83\x89\x83\x43\x83\x75\x82\xa9\x82\xe7\x92\xbc\x90\xda\x8b\x4e\x93\xae\x82\xb5"
    "\x82\xc8\x82\xa2\x82\xc5\x82\xad\x82\xbe\x82\xb3\x82\xa2";
// 更新履歴を確認しますか？
const char Text_Show_History[] =
    "\x8d\x58\x90\x56\x97\x9a\x97\xf0\x82\xf0\x8a\x6d\x94\x46\x82\xb5\x82\xdc\x82\xb7\x82\xa9"
    "\x81\x48";
// %d個のファイルをダウンロード
const char Caption_Downloaded[] =
    "%d\x8c\xc2\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x83\x5f\x83\x45\x83\x93\x83\x8d"
    "\x81\x5b\x83\x68";
// ゲームを起動します
const char Text_Game_Starts[] =
    "\x83\x51\x81\x5b\x83\x80\x82\xf0\x8b\x4e\x93\xae\x82\xb5\x82\xdc\x82\xb7";

const int Caption_Size = 128;

// The owner is asked anew for every box.
int Show_Box(const char* text, const char* caption, unsigned style)
{
  return Message_Box(Query_Main_Window(), text, caption, style);
}

// The length of the directory part: up to and including the last separator. The path is
// stepped by the code page it is written in, since the second byte of a pair may be a
// backslash; a byte that opens a pair in another code page (é in 1252) is a character of its
// own and must not swallow the separator after it.
size_t Directory_Length(const char* path, const Path_Syntax& syntax)
{
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(path);
  size_t length = 0;
  for (size_t at = 0; bytes[at] != 0;) {
    const unsigned step = syntax.step(bytes + at);
    at += step;
    if (step == 1 && syntax.is_separator(bytes[at - 1])) {
      length = at;
    }
  }
  return length;
}

}  // namespace

bool Launcher_Folder(const char* module_path, const Path_Syntax& syntax, char* drive, char* folder)
{
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(module_path);
  const unsigned drive_length = syntax.drive_prefix_length(bytes, syntax.step);
  snprintf(drive, Drive_Part_Size, "%.*s", static_cast<int>(drive_length), module_path);
  const char* directory = module_path + drive_length;
  size_t directory_length = Directory_Length(directory, syntax);
  if (directory_length >= static_cast<size_t>(Directory_Part_Size)) {
    folder[0] = 0;
    return false;
  }
  // Drop the closing separator, unless it is all there is: the root itself.
  if (directory_length > 1) {
    --directory_length;
  }
  snprintf(folder, Folder_Path_Size, "%s%.*s", drive, static_cast<int>(directory_length),
           directory);
  return true;
}

bool Enter_Folder_Of(const char* module_path, int length, char* drive)
{
  char folder[Folder_Path_Size];
  drive[0] = 0;
  // The path is the system's, so it is read by the system's syntax and code page, not by the
  // program's.
  if (length <= 0 || length >= Module_Path_Size ||
      !Launcher_Folder(module_path, System_Path_Syntax, drive, folder) ||
      !Set_Current_Directory(folder)) {
    Show_Box(Text_Start_Error, Caption_Error, Box_Style_Ok);
    return false;
  }
  return true;
}

bool Enter_Launcher_Folder(char* drive)
{
  char module_path[Module_Path_Size];
  const int length = Module_File_Name(module_path, sizeof module_path);
  return Enter_Folder_Of(module_path, length, drive);
}

bool Drive_Accepted(unsigned type)
{
  if (type == Drive_Type_Unknown) {
    Show_Box(Text_Drive_Unknown, Caption_Error, Box_Style_Ok);
    return false;
  }
  if (type == Drive_Type_Cdrom) {
    Show_Box(Text_Drive_Cdrom, Caption_Error, Box_Style_Ok);
    return false;
  }
  return true;
}

void Offer_History(int count)
{
  if (count == 0) {
    return;
  }
  char caption[Caption_Size];
  snprintf(caption, sizeof caption, Caption_Downloaded, count);
  if (Show_Box(Text_Show_History, caption, Box_Style_Yes_No | Box_Style_Icon_Question) !=
      Box_Answer_Yes) {
    return;
  }
  Shell_Execute("open", History_File, nullptr);
  Show_Box(Text_Game_Starts, Product_Title, Box_Style_Ok);
}

void Start_Game(const char* arguments)
{
  Shell_Execute(nullptr, Game_Executable, arguments);
}
