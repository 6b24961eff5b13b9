// Message boxes on POSIX: a prompt on the controlling terminal, in UTF-8. Without a terminal
// the box fails, as a box that cannot be shown does on Windows.
#include "platform/message_box.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include "platform/posix/write_all.h"
#include "platform/terminal_text.h"

namespace {

const size_t Utf8_Capacity = 4096;

// Converts a code page 932 text; a byte that does not convert shows as "?", and a text that
// does not fit is cut.
void To_Utf8(const char* text, char* utf8)
{
  utf8[0] = 0;
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    snprintf(utf8, Utf8_Capacity, "%s", text);
    return;
  }
  char* in = const_cast<char*>(text);
  size_t in_left = strlen(text);
  char* out = utf8;
  size_t out_left = Utf8_Capacity - 1;
  while (in_left > 0) {
    if (iconv(converter, &in, &in_left, &out, &out_left) != static_cast<size_t>(-1)) {
      break;
    }
    if (errno == E2BIG || out_left == 0) {
      break;
    }
    *out++ = '?';
    --out_left;
    ++in;
    --in_left;
  }
  *out = 0;
  iconv_close(converter);
}

bool Write_Text(int tty, const char* text)
{
  return Write_All(tty, text, strlen(text));
}

// The first byte of the answered line; -1 at the end of input.
int Read_Answer(int tty)
{
  int first = 0;
  for (;;) {
    char byte;
    const ssize_t got = read(tty, &byte, 1);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return -1;
    }
    if (byte == '\n') {
      return first;
    }
    if (first == 0 && byte != ' ' && byte != '\t' && byte != '\r') {
      first = static_cast<unsigned char>(byte);
    }
  }
}

int Ask(int tty, bool yes_no)
{
  const char* prompt = yes_no ? "(y/n) " : "[Enter] ";
  for (;;) {
    if (!Write_Text(tty, prompt)) {
      return Box_Answer_Failed;
    }
    const int answer = Read_Answer(tty);
    if (answer < 0) {
      return Box_Answer_Failed;
    }
    if (!yes_no) {
      return Box_Answer_Ok;
    }
    if (answer == 'y' || answer == 'Y') {
      return Box_Answer_Yes;
    }
    if (answer == 'n' || answer == 'N') {
      return Box_Answer_No;
    }
  }
}

}  // namespace

int Message_Box(Window_Handle, const char* text, const char* caption, unsigned style)
{
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) {
    return Box_Answer_Failed;
  }
  static char utf8_text[Utf8_Capacity];
  static char utf8_caption[Utf8_Capacity];
  To_Utf8(text, utf8_text);
  To_Utf8(caption, utf8_caption);
  Mask_Control_Characters(utf8_text);
  Mask_Control_Characters(utf8_caption);
  int answer = Box_Answer_Failed;
  if (Write_Text(tty, "\n[") && Write_Text(tty, utf8_caption) && Write_Text(tty, "]\n") &&
      Write_Text(tty, utf8_text) && Write_Text(tty, "\n")) {
    answer = Ask(tty, (style & 0xF) == Box_Style_Yes_No);
  }
  close(tty);
  return answer;
}
