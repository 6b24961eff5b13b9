// The Windows command-line rules as pure functions over code page 932 byte strings.
#include "platform/command_line.h"

#include <cstring>

#include "platform/code_page.h"

namespace {

bool Is_Blank_Or_Control(unsigned char byte)
{
  return byte != 0 && byte <= ' ';
}

// The bytes of one character at `text`: 2 for a lead byte with its second byte, else 1.
size_t Character_Length(const unsigned char* text)
{
  return Cp932_Is_Lead_Byte(text[0]) && text[1] != 0 ? 2 : 1;
}

// A bounded appender: once a byte does not fit, the line stays failed.
struct Line_Writer {
  char* line;
  size_t size;
  size_t length;
  bool full;
};

void Put(Line_Writer* writer, char byte, size_t count = 1)
{
  for (size_t i = 0; i < count; ++i) {
    if (writer->length + 1 >= writer->size) {
      writer->full = true;
      return;
    }
    writer->line[writer->length++] = byte;
  }
}

bool Needs_Quotes(const char* argument)
{
  return argument[0] == 0 || strpbrk(argument, " \t\n\v\"") != nullptr;
}

// One argument, quoted so that Split_Arguments gives it back unchanged.
void Put_Argument(Line_Writer* writer, const char* argument)
{
  if (!Needs_Quotes(argument)) {
    for (const char* p = argument; *p != 0; ++p) {
      Put(writer, *p);
    }
    return;
  }
  Put(writer, '"');
  const unsigned char* p = reinterpret_cast<const unsigned char*>(argument);
  while (*p != 0) {
    size_t backslashes = 0;
    while (p[backslashes] == '\\') {
      ++backslashes;
    }
    p += backslashes;
    if (*p == 0 || *p == '"') {
      // Backslashes before a quote, ours or a literal one, are doubled.
      Put(writer, '\\', backslashes * 2);
      if (*p == '"') {
        Put(writer, '\\');
        Put(writer, '"');
        ++p;
      }
      continue;
    }
    Put(writer, '\\', backslashes);
    const size_t n = Character_Length(p);
    for (size_t i = 0; i < n; ++i) {
      Put(writer, static_cast<char>(p[i]));
    }
    p += n;
  }
  Put(writer, '"');
}

// Copies one argument that starts at `p` by the Windows rules; returns where it ended.
const unsigned char* Copy_Argument(const unsigned char* p, Line_Writer* writer)
{
  bool quoted = false;
  while (*p != 0 && (quoted || (*p != ' ' && *p != '\t'))) {
    size_t backslashes = 0;
    while (p[backslashes] == '\\') {
      ++backslashes;
    }
    if (p[backslashes] != '"') {
      const size_t n = backslashes > 0 ? backslashes : Character_Length(p);
      for (size_t i = 0; i < n; ++i) {
        Put(writer, static_cast<char>(p[i]));
      }
      p += n;
      continue;
    }
    Put(writer, '\\', backslashes / 2);
    p += backslashes;
    if (backslashes % 2 == 1) {
      Put(writer, '"');  // an escaped quote
      ++p;
    } else if (quoted && p[1] == '"') {
      Put(writer, '"');  // two quotes inside quoting
      p += 2;
    } else {
      quoted = !quoted;
      ++p;
    }
  }
  return p;
}

}  // namespace

const char* Command_Line_Tail(const char* command_line)
{
  const unsigned char* p = reinterpret_cast<const unsigned char*>(command_line);
  bool quoted = false;
  while (*p != 0) {
    if (*p == '"') {
      quoted = !quoted;
    } else if (!quoted && Is_Blank_Or_Control(*p)) {
      break;
    }
    p += Character_Length(p);
  }
  while (Is_Blank_Or_Control(*p)) {
    ++p;
  }
  return reinterpret_cast<const char*>(p);
}

bool Quote_Arguments(int argc, const char* const* argv, char* line, size_t size)
{
  if (size == 0) {
    return false;
  }
  Line_Writer writer = {line, size, 0, false};
  for (int i = 0; i < argc; ++i) {
    if (i > 0) {
      Put(&writer, ' ');
    }
    if (i == 0) {
      // The program name knows no escapes: quotes only group it.
      const bool blank = strpbrk(argv[0], " \t") != nullptr;
      if (blank) {
        Put(&writer, '"');
      }
      for (const char* p = argv[0]; *p != 0; ++p) {
        Put(&writer, *p);
      }
      if (blank) {
        Put(&writer, '"');
      }
    } else {
      Put_Argument(&writer, argv[i]);
    }
  }
  line[writer.full ? 0 : writer.length] = 0;
  return !writer.full;
}

int Split_Arguments(const char* arguments, char* storage, size_t size, char** argv, int capacity)
{
  const unsigned char* p = reinterpret_cast<const unsigned char*>(arguments);
  Line_Writer writer = {storage, size, 0, size == 0};
  int count = 0;
  for (;;) {
    while (*p == ' ' || *p == '\t') {
      ++p;
    }
    if (*p == 0) {
      return count;
    }
    if (count == capacity) {
      return -1;
    }
    argv[count++] = storage + writer.length;
    p = Copy_Argument(p, &writer);
    if (writer.full) {
      return -1;
    }
    // Put kept this byte free for the argument's NUL.
    storage[writer.length++] = 0;
  }
}
