// Fetches one file as the update check does: Http_Request into the raw response file "dtmp",
// then Save_Response_Body into the destination, and removes "dtmp". For the real-peer test and
// the benchmark. A message box is written to standard error instead of being shown.
//
// Usage: http_fetch HOST DIRECTORY FILE_NAME DESTINATION text|binary
// Exit code: 0 saved, 1 the request failed, 2 the save failed or the response was refused.
#include <cstdio>
#include <cstring>

#include "launcher/http_transfer.h"
#include "platform/files.h"
#include "platform/message_box.h"

int Message_Box(Window_Handle, const char* text, const char* caption, unsigned)
{
  fprintf(stderr, "box: %s / %s\n", caption, text);
  return Box_Answer_Ok;
}

int main(int argc, char** argv)
{
  if (argc != 6 || (strcmp(argv[5], "text") != 0 && strcmp(argv[5], "binary") != 0)) {
    fprintf(stderr, "usage: http_fetch HOST DIRECTORY FILE_NAME DESTINATION text|binary\n");
    return 64;
  }
  const bool binary = strcmp(argv[5], "binary") == 0;
  int result = 0;
  if (Http_Request(argv[1], argv[2], argv[3], "", "dtmp", binary) != 0) {
    result = 1;
  } else if (Save_Response_Body(argv[4], "dtmp", binary) != 0) {
    result = 2;
  }
  File_Remove("dtmp");
  return result;
}
