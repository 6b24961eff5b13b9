// Parsing of file-list lines, kept free of files so that tests can feed it any bytes.
#include "launcher/list_line.h"

#include <cstring>

#include "platform/scan_rules.h"

namespace {

const char* Skip_Space(const char* p)
{
  while (Scan_Is_Space(*p)) {
    ++p;
  }
  return p;
}

// A run of bytes other than white space, found where it stands; copied only once the whole
// line has parsed.
struct Word {
  const char* start;
  size_t length;  // 0: no word stands there
};

// The bytes that end a word: the NUL and the white space. A table, as every byte of every list
// line passes this test.
struct Word_Ends {
  bool ends[256];
  constexpr Word_Ends() : ends()
  {
    for (int byte = 0; byte < 256; ++byte) {
      ends[byte] = byte == '\0' || Scan_Is_Space(byte);
    }
  }
};
constexpr Word_Ends word_ends;

const char* Find_Word(const char* p, Word* word)
{
  p = Skip_Space(p);
  word->start = p;
  while (!word_ends.ends[static_cast<unsigned char>(*p)]) {
    ++p;
  }
  word->length = static_cast<size_t>(p - word->start);
  return p;
}

// A word that would not fit its field does not parse, as it could not be held whole.
bool Fits(const Word& word)
{
  return word.length > 0 && word.length < List_Line_Size;
}

void Copy_Word(const Word& word, char* field)
{
  memcpy(field, word.start, word.length);
  field[word.length] = '\0';
}

// A decimal with an optional sign, as "%d" reads it.
const char* Read_Int(const char* p, int* value)
{
  p = Skip_Space(p);
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
  }
  if (!Scan_Is_Digit(*p)) {
    return nullptr;
  }
  unsigned number = 0;
  for (; Scan_Is_Digit(*p); ++p) {
    number = Scan_Add_Digit(number, *p);
  }
  *value = Scan_Signed(number, negative);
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
  Word path;
  Word version;
  int transfer_mode = 0;
  const char* p = Find_Word(line, &path);
  if (Fits(path)) {
    p = Read_Int(p, &transfer_mode);
    if (p != nullptr) {
      Find_Word(p, &version);
      if (Fits(version)) {
        Copy_Word(path, item->path);
        item->transfer_mode = transfer_mode;
        Copy_Word(version, item->version);
        return List_Line_File;
      }
    }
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
