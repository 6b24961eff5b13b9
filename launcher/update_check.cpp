// The update check: the server's file list against the manifest, one question, the downloads.
#include "launcher/update_check.h"

#include "launcher/http_transfer.h"
#include "launcher/list_line.h"
#include "launcher/listed_path.h"
#include "launcher/manifest.h"
#include "launcher/product.h"
#include "launcher/temporary_files.h"
#include "launcher/update_server.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "platform/game_library.h"
#include "platform/message_box.h"

namespace {

const char List_Name[] = "filelist_v1.txt";
const char List_Path[] = "filelist.txt";

// "更新があるようです。ダウンロードしますか？"
const char Question_Text[] =
    "\x8d\x58\x90\x56\x82\xaa\x82\xa0\x82\xe9\x82\xe6\x82\xa4\x82\xc5"
    "\x82\xb7\x81\x42\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68"
    "\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48";

struct Check_State {
  int downloaded;  // files fetched and saved
  bool asked;      // the question was answered Yes
  bool attempted;  // at least one file was requested
};

enum Line_Result { Line_Next, Line_Stop };

// The list's body into "filelist.txt"; false when it was not fetched or not saved.
bool Fetch_File_List()
{
  if (Http_Request(Update_Server_Host, Download_Directory, List_Name, "", List_Response, false) !=
      0) {
    return false;
  }
  return Save_Response_Body(List_Path, List_Response, false) == 0;
}

// Any answer but Yes, a box that failed included, is a refusal.
bool User_Wants_Download()
{
  const int answer = Message_Box(Query_Main_Window(), Question_Text, Product_Title,
                                 Box_Style_Yes_No | Box_Style_Icon_Question);
  return answer == Box_Answer_Yes;
}

// Requests the file by its base name and, when that worked, copies the body to its path.
bool Download_File(const List_Item& item)
{
  const bool binary = item.transfer_mode != 0;
  if (Http_Request(Update_Server_Host, Download_Directory, Base_Name(item.path), "", File_Response,
                   binary) != 0) {
    return false;
  }
  return Save_Response_Body(item.path, File_Response, binary) == 0;
}

Line_Result Check_File_Line(const List_Item& item, Check_State* state)
{
  switch (Look_Up_Manifest_Entry(item.path, item.version)) {
  case Manifest_Up_To_Date:
    return Line_Next;
  case Manifest_Out_Of_Memory:
    return Line_Stop;
  case Manifest_Recorded:
    break;
  }
  if (!state->asked) {
    if (!User_Wants_Download()) {
      return Line_Stop;
    }
    state->asked = true;
  }
  if (Download_File(item)) {
    state->downloaded++;
  } else {
    Update_Manifest_Entry(item.path, Manifest_Failure_Version);
  }
  state->attempted = true;
  return Line_Next;
}

// A listed path is checked before any byte of it reaches the file system.
Line_Result Check_List_Line(char* line, Check_State* state)
{
  Cut_At_Lf(line);
  List_Item item;
  switch (Parse_List_Line(line, &item)) {
  case List_Line_Directory:
    if (Listed_Path_Allowed(line)) {
      Make_Directory(line);  // an existing or impossible folder shows later, as a failed save
    }
    return Line_Next;
  case List_Line_Other:
    return Line_Next;
  case List_Line_File:
    break;
  }
  if (!Listed_Path_Allowed(item.path)) {
    return Line_Next;
  }
  return Check_File_Line(item, state);
}

// Every line of "filelist.txt" until its end or a refusal.
void Check_File_List(Check_State* state)
{
  File_Stream list;
  if (!File_Open(&list, List_Path, "r")) {
    return;
  }
  char line[List_Line_Size];
  while (File_Read_Line(&list, line, sizeof line) != nullptr &&
         Check_List_Line(line, state) == Line_Next) {
  }
  File_Close(&list);
}

void Remove_Responses()
{
  File_Remove(List_Response);
  File_Remove(File_Response);
}

}  // namespace

int Check_Update()
{
  Check_State state = {0, false, false};
  Load_Manifest();
  if (Fetch_File_List()) {
    Check_File_List(&state);
  }
  // The raw responses go first, so that on a full disk the manifest gets their space.
  Remove_Responses();
  // Written only when a download was attempted.
  if (state.attempted) {
    Save_Manifest();
  }
  return state.downloaded;
}
