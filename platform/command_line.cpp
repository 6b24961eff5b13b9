// The Windows command-line rules as pure functions over byte strings.
#include "platform/command_line.h"

#include "platform/code_page.h"

namespace {

bool Is_Blank_Or_Control(unsigned char byte)
{
  return byte != 0 && byte <= ' ';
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

// Blanks and control characters are quoted too: the tail skips them before the first argument.
bool Needs_Quotes(const char* argument)
{
  if (argument[0] == 0) {
    return true;
  }
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argument); *p != 0; ++p) {
    if (*p == '"' || Is_Blank_Or_Control(*p)) {
      return true;
    }
  }
  return false;
}

// The program name knows no escapes: quotes only group it, so it is quoted when it holds a
// blank or a control character. A byte the tail would misread is written as '?': a quote, and
// a lead byte with nothing after it in the name, which would take the closing quote or the
// blank after the name for its pair.
void Put_Program_Name(Line_Writer* writer, const char* name)
{
  const bool quoted = Needs_Quotes(name) && name[0] != 0;
  if (quoted) {
    Put(writer, '"');
  }
  const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
  while (*p != 0) {
    const bool lone_lead = Cp932_Is_Lead_Byte(*p) && p[1] == 0;
    if (*p == '"' || lone_lead) {
      Put(writer, '?');
      ++p;
      continue;
    }
    const size_t n = Cp932_Character_Length(p);
    for (size_t i = 0; i < n; ++i) {
      Put(writer, static_cast<char>(p[i]));
    }
    p += n;
  }
  if (quoted) {
    Put(writer, '"');
  }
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
    Put(writer, static_cast<char>(*p));
    ++p;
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
      const size_t n = backslashes > 0 ? backslashes : 1;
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
    p += Cp932_Character_Length(p);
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
      Put_Program_Name(&writer, argv[0]);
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
    // Put keeps a byte free for the NUL only behind a byte it wrote: an empty argument ("")
    // writes none, and after a full storage its NUL would land past the end.
    if (writer.full || writer.length >= size) {
      return -1;
    }
    storage[writer.length++] = 0;
  }
}
