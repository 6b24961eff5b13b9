// Save_Response_Body: the status test, the header skip and the copy of the body into its
// destination, with the message box that tells the user when the destination failed. The body
// is written beside the destination first, so a save that fails never cuts a good file.
#include <cstdio>
#include <cstring>

#include "launcher/header_end.h"
#include "launcher/http_transfer.h"
#include "launcher/temporary_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/path_syntax.h"

namespace {

const char Accepted_Status[] = "HTTP/1.1 200 OK";
const size_t Status_Line_Size = 256;
// The copy goes in blocks; the bytes written are those of a copy one character at a time.
const size_t Copy_Block_Size = 65536;
// Longer than any destination a file-list line can name (252 bytes).
const size_t Max_Destination_Length = 1024;
// "の保存に失敗しました" (failed to save ...), 20 bytes
const char Save_Failed_Suffix[] =
    "\x82\xcc\x95\xdb\x91\xb6\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
// "ダウンロードエラー" (download error)
const char Save_Failed_Caption[] =
    "\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x83\x47\x83\x89\x81\x5b";

// The first line, read in text mode whatever the transfer, must begin with the accepted status.
bool Status_Accepted(const char* response_path)
{
  File_Stream file;
  if (!File_Open(&file, response_path, "r")) {
    return false;
  }
  char line[Status_Line_Size];
  const bool has_line = File_Read_Line(&file, line, sizeof line) != nullptr;
  File_Close(&file);
  return has_line && strncmp(line, Accepted_Status, sizeof Accepted_Status - 1) == 0;
}

// Reads past the fourth CR or LF in a row. false when the response ends first: its header never
// ended, the connection was cut inside it, and there is no body to save.
bool Skip_Header(File_Stream* file)
{
  int line_end_run = 0;
  while (line_end_run < Header_End_Run) {
    const int c = File_Get_Char(file);
    if (c == File_End) {
      return false;
    }
    line_end_run = Header_End_Next(line_end_run, c);
  }
  return true;
}

bool Copy_Body(File_Stream* from, File_Stream* to)
{
  char block[Copy_Block_Size];
  for (;;) {
    const size_t got = File_Read(from, block, sizeof block);
    if (got == 0) {
      return true;
    }
    if (!File_Write(to, block, got)) {
      return false;
    }
  }
}

void Tell_Save_Failed(const char* destination)
{
  char message[Max_Destination_Length + sizeof Save_Failed_Suffix];
  snprintf(message, sizeof message, "%.*s%s", static_cast<int>(Max_Destination_Length), destination,
           Save_Failed_Suffix);
  Message_Box(nullptr, message, Save_Failed_Caption, Box_Style_Ok);
}

// The body's temporary file in the destination's folder; false when its name does not fit.
bool Temporary_Beside(const char* destination, char* temporary, size_t size)
{
  size_t folder_length = 0;  // the folder part, its closing separator included
  for (size_t i = 0; destination[i] != '\0'; ++i) {
    if (Windows_Is_Separator(static_cast<unsigned char>(destination[i]))) {
      folder_length = i + 1;
    }
  }
  const int length = snprintf(temporary, size, "%.*s%s", static_cast<int>(folder_length),
                              destination, Body_New_Name);
  return length >= 0 && static_cast<size_t>(length) < size;
}

// Copies the rest of `response` into a temporary file that takes the destination's place only
// once it is whole and closed; until then the old destination stays as it was.
// A failure at any point removes the temporary before the box is shown, and the box names the
// destination.
int Write_Destination(const char* destination, File_Stream* response, bool binary)
{
  char temporary[Max_Destination_Length + sizeof Body_New_Name];
  File_Stream target;
  if (!Temporary_Beside(destination, temporary, sizeof temporary) ||
      !File_Open(&target, temporary, binary ? "wb" : "w")) {
    Tell_Save_Failed(destination);
    return 1;
  }
  const bool copied = Copy_Body(response, &target);
  const bool closed = File_Close(&target);
  if (!copied || !closed || !File_Replace(temporary, destination)) {
    File_Remove(temporary);
    Tell_Save_Failed(destination);
    return 1;
  }
  return 0;
}

}  // namespace

int Save_Response_Body(const char* destination, const char* response_path, bool binary)
{
  if (destination == nullptr || response_path == nullptr || !Status_Accepted(response_path)) {
    return 1;
  }
  File_Stream response;
  if (!File_Open(&response, response_path, binary ? "rb" : "r")) {
    return 1;
  }
  int result = 1;
  if (Skip_Header(&response)) {
    result = Write_Destination(destination, &response, binary);
  }
  File_Close(&response);
  return result;
}
