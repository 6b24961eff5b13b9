// A line of the server's file list, as the update check reads it: the parser against the C
// run-time's own reading of "%s\t%d\t%s", the base name, and the listed-path checks against
// small models of where a path leads when Windows or POSIX opens it and of the names Windows
// takes for a device or the launcher takes for its own temporary files.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "launcher/list_line.h"
#include "launcher/listed_path.h"
#include "launcher/temporary_files.h"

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

// The name Windows opens for a component: without its trailing dots and blanks, and in
// capitals, since it compares names without letter case.
std::string Windows_Name(const std::string& component)
{
  const size_t last = component.find_last_not_of(". ");
  std::string name = last == std::string::npos ? "" : component.substr(0, last + 1);
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return name;
}

// A component Windows opens as a device in any folder, whatever its extension.
bool Names_Device(const std::string& component)
{
  const std::string name = Windows_Name(component);
  const std::string stem = name.substr(0, name.find('.'));
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" ||
      stem == "CONOUT$") {
    return true;
  }
  return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

bool Is_Name(const std::string& component, const char* name)
{
  return Windows_Name(component) == Windows_Name(name);
}

std::vector<std::string> Components(const std::string& path)
{
  std::vector<std::string> components;
  for (size_t start = 0;;) {
    const size_t end = path.find_first_of("/\\", start);
    components.push_back(path.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) {
      return components;
    }
    start = end + 1;
  }
}

// What the checks let through stays inside, names no device, and takes no name of the
// launcher's own temporaries: the body's in any folder, the others' in the top folder.
void Check_Listed_Path(const std::string& path)
{
  const std::string shown = Show_Bytes(path);
  if (Listed_Path_Stays_Inside(path.c_str())) {
    Require(Leads_Inside(path), "a path the check lets through stays in the folder", shown);
  }
  if (!Listed_Path_Allowed(path.c_str())) {
    return;
  }
  Require(Listed_Path_Stays_Inside(path.c_str()), "an allowed path stays inside", shown);
  const std::vector<std::string> components = Components(path);
  for (const std::string& component : components) {
    Require(!Names_Device(component), "an allowed path names no device", shown);
    Require(!Is_Name(component, Body_New_Name), "an allowed path takes not the body's name", shown);
  }
  for (const char* name : {List_Response, File_Response, Manifest_New_Path}) {
    Require(!Is_Name(components[0], name), "an allowed path takes no top temporary's name", shown);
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
