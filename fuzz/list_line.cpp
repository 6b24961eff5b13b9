// A line of the server's file list, as the update check reads it: the parser against the C
// run-time's own reading of "%s\t%d\t%s", the base name, and the listed-path check against a
// small model of where a path leads when Windows or POSIX opens it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "launcher/list_line.h"
#include "launcher/listed_path.h"

namespace {

// The longest path or version a line can carry: a file line needs at least one blank, a digit
// and a version beside its path.
const size_t Longest_Field = List_Line_Size - 1 - 3;

bool Is_Separator(char c)
{
  return c == '/' || c == '\\';
}

// How a component moves through the folders: -1 to the parent, 0 nowhere, 1 into a child.
// Windows drops trailing dots and blanks, so a component of dots and blanks with two dots or
// more is the parent there, and one with a single dot (or none) the folder itself; POSIX only
// knows "." and "..".
int Windows_Step(const std::string& component)
{
  size_t dots = 0;
  for (const char c : component) {
    if (c == '.') {
      dots++;
    } else if (c != ' ') {
      return 1;
    }
  }
  return dots >= 2 ? -1 : 0;
}

int Posix_Step(const std::string& component)
{
  if (component == "..") {
    return -1;
  }
  return (component.empty() || component == ".") ? 0 : 1;
}

// false when some component, read with `step`, takes the path above the folder it starts in.
bool Stays_Below_Start(const std::string& path, const char* separators,
                       int (*step)(const std::string&))
{
  int depth = 0;
  for (size_t start = 0;;) {
    size_t end = path.find_first_of(separators, start);
    if (end == std::string::npos) {
      end = path.size();
    }
    depth += step(path.substr(start, end - start));
    if (depth < 0) {
      return false;
    }
    if (end == path.size()) {
      return true;
    }
    start = end + 1;
  }
}

// false when the path can name a root, a drive or a stream, or climbs above the folder it
// starts in on either system ("\" separates on Windows only).
bool Leads_Inside(const std::string& path)
{
  if (!path.empty() && Is_Separator(path[0])) {
    return false;
  }
  if (path.find(':') != std::string::npos) {
    return false;
  }
  return Stays_Below_Start(path, "/\\", Windows_Step) && Stays_Below_Start(path, "/", Posix_Step);
}

// The decimal of a file line has at most this many digits when the run-time's %d and the
// parser agree on its value; a longer one overflows, where the C standard leaves %d open.
const size_t Digits_Without_Overflow = 9;

size_t Mode_Digits(const char* line)
{
  int after_path = 0;
  char path[List_Line_Size];
  if (sscanf(line, "%255s %n", path, &after_path) != 1 || after_path == 0) {
    return 0;
  }
  const char* p = line + after_path;
  if (*p == '-' || *p == '+') {
    ++p;
  }
  return strspn(p, "0123456789");
}

void Check_Parse(const std::string& line)
{
  List_Item item;
  memset(&item, 0, sizeof item);
  const List_Line_Kind kind = Parse_List_Line(line.c_str(), &item);

  char path[List_Line_Size];
  char version[List_Line_Size];
  int mode = 0;
  const bool file_line = sscanf(line.c_str(), "%255s\t%d\t%255s", path, &mode, version) == 3;
  const std::string shown = Show_Bytes(line);
  if (file_line) {
    Require(kind == List_Line_File, "a line the format reads is a file line", shown);
    Require(strcmp(path, item.path) == 0, "the path is the format's", shown);
    Require(strcmp(version, item.version) == 0, "the version is the format's", shown);
    if (Mode_Digits(line.c_str()) <= Digits_Without_Overflow) {
      Require(mode == item.transfer_mode, "the transfer mode is the format's", shown);
    }
    Require(strlen(item.path) <= Longest_Field && strlen(item.version) <= Longest_Field,
            "path and version fit a manifest field with their LF", shown);
  } else {
    const bool slash_last = !line.empty() && line.back() == '/';
    Require(kind == (slash_last ? List_Line_Directory : List_Line_Other),
            "a line the format does not read is a folder exactly when it ends in /", shown);
  }
}

void Check_Base_Name(const std::string& path)
{
  const char* base = Base_Name(path.c_str());
  const size_t at = static_cast<size_t>(base - path.c_str());
  const std::string shown = Show_Bytes(path);
  Require(at <= path.size(), "the base name lies in the path", shown);
  Require(path.find('/', at) == std::string::npos, "the base name holds no /", shown);
  Require(at == 0 ? path.find('/') == std::string::npos : path[at - 1] == '/',
          "the base name follows the last /", shown);
}

void Check_Listed_Path(const std::string& path)
{
  if (Listed_Path_Stays_Inside(path.c_str())) {
    Require(Leads_Inside(path), "a path the check lets through stays in the folder",
            Show_Bytes(path));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // What the update check gets from one read: at most 255 bytes up to and including an LF, to
  // the first NUL as a C string, then cut at the LF.
  std::string line(reinterpret_cast<const char*>(data), size < 255 ? size : 255);
  line = line.substr(0, line.find('\0'));
  const size_t lf = line.find('\n');
  if (lf != std::string::npos) {
    line.erase(lf + 1);
  }
  std::string cut = line;
  Cut_At_Lf(&cut[0]);
  cut.resize(strlen(cut.c_str()));
  Require(cut == line.substr(0, lf), "the cut line ends before its first LF", Show_Bytes(line));

  Check_Parse(cut);
  List_Item item;
  if (Parse_List_Line(cut.c_str(), &item) == List_Line_File) {
    Check_Base_Name(item.path);
    Check_Listed_Path(item.path);
  } else {
    Check_Listed_Path(cut);
  }
  Check_Base_Name(cut);
  return 0;
}
