// Parsing of file-list lines, kept free of files so that tests can feed it any bytes.
#include "launcher/list_line.h"

#include <cstring>

namespace {

// The white space of the C run-time's "C" locale.
bool Is_Space(char byte)
{
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

const char* Skip_Space(const char* p)
{
  while (Is_Space(*p)) {
    ++p;
  }
  return p;
}

// A run of bytes other than white space into `field`; nullptr when there is none or it does
// not fit.
const char* Read_Word(const char* p, char* field, size_t size)
{
  p = Skip_Space(p);
  size_t length = 0;
  while (p[length] != '\0' && !Is_Space(p[length])) {
    ++length;
  }
  if (length == 0 || length >= size) {
    return nullptr;
  }
  memcpy(field, p, length);
  field[length] = '\0';
  return p + length;
}

// A decimal with an optional sign; it wraps on overflow as the run-time's conversion does.
const char* Read_Int(const char* p, int* value)
{
  p = Skip_Space(p);
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
  }
  if (*p < '0' || *p > '9') {
    return nullptr;
  }
  unsigned number = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    number = number * 10u + static_cast<unsigned>(*p - '0');
  }
  *value = static_cast<int>(negative ? 0u - number : number);
  return p;
}

}  // namespace

void Cut_At_Lf(char* line)
{
  char* lf = strchr(line, '\n');
  if (lf != nullptr) {
    *lf = '\0';
  }
}

List_Line_Kind Parse_List_Line(const char* line, List_Item* item)
{
  List_Item read;
  const char* p = Read_Word(line, read.path, sizeof read.path);
  if (p != nullptr) {
    p = Read_Int(p, &read.transfer_mode);
  }
  if (p != nullptr) {
    p = Read_Word(p, read.version, sizeof read.version);
  }
  if (p != nullptr) {
    *item = read;
    return List_Line_File;
  }
  const size_t length = strlen(line);
  if (length > 0 && line[length - 1] == '/') {
    return List_Line_Directory;
  }
  return List_Line_Other;
}

const char* Base_Name(const char* path)
{
  const char* slash = strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}
