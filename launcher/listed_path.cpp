// The rule that keeps listed paths inside the launcher's folder and away from devices and the
// launcher's own temporary files.
#include "launcher/listed_path.h"

#include <cstring>

#include "launcher/temporary_files.h"
#include "platform/path_syntax.h"

namespace {

// A row for each family of names.
// clang-format off
const char* const Device_Names[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$",
    "COM1", "COM2", "COM3", "COM4", "COM5",   "COM6",    "COM7", "COM8", "COM9",
    "LPT1", "LPT2", "LPT3", "LPT4", "LPT5",   "LPT6",    "LPT7", "LPT8", "LPT9",
};
// clang-format on

// The names a listed component may not take in the top folder; Body_New_Name may not be taken
// in any folder.
const char* const Top_Folder_Names[] = {List_Response, File_Response, Manifest_New_Path};

// A listed path lands on Windows, where a backslash separates as '/' does, so it is read that
// way on every target: a name that would climb out there is refused here too.
bool Is_Separator(char byte)
{
  return Windows_Is_Separator(static_cast<unsigned char>(byte));
}

char Upper(char c)
{
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// One component of a path: `length` bytes at `start`, between separators.
struct Component {
  const char* start;
  size_t length;
};

// Splits the next component off *rest and moves *rest past its separator (to null after the
// last one); false once no component is left.
bool Next_Component(const char** rest, Component* component)
{
  if (*rest == nullptr) {
    return false;
  }
  const char* end = *rest;
  while (*end != '\0' && !Is_Separator(*end)) {
    end++;
  }
  component->start = *rest;
  component->length = static_cast<size_t>(end - *rest);
  *rest = *end == '\0' ? nullptr : end + 1;
  return true;
}

// The component climbs to a parent folder.
bool Climbs_Out(const Component& component)
{
  int dots = 0;
  for (size_t i = 0; i < component.length; ++i) {
    if (component.start[i] == '.') {
      dots++;
    } else if (component.start[i] != ' ') {
      return false;
    }
  }
  return dots >= 2;
}

// The component as Windows keeps it: without its trailing dots and blanks.
Component Folded(Component component)
{
  while (component.length > 0 && (component.start[component.length - 1] == '.' ||
                                  component.start[component.length - 1] == ' ')) {
    component.length--;
  }
  return component;
}

// Letter case aside, the component is `name`. Every component of every listed path is held
// against each device name, so the test stops at the first byte that differs.
bool Is_Name(const Component& component, const char* name)
{
  size_t i = 0;
  for (; i < component.length; ++i) {
    if (name[i] == '\0' || Upper(component.start[i]) != Upper(name[i])) {
      return false;
    }
  }
  return name[i] == '\0';
}

// Windows looks at the part before the first dot, without its trailing blanks.
bool Names_Device(const Component& component)
{
  Component stem = {component.start, 0};
  while (stem.length < component.length && stem.start[stem.length] != '.') {
    stem.length++;
  }
  while (stem.length > 0 && stem.start[stem.length - 1] == ' ') {
    stem.length--;
  }
  // The names are upper case: most components are told apart by their first byte alone.
  const char first = stem.length > 0 ? Upper(stem.start[0]) : '\0';
  for (const char* device : Device_Names) {
    if (first == device[0] && Is_Name(stem, device)) {
      return true;
    }
  }
  return false;
}

// `folded` is a component without its trailing dots and blanks.
bool Takes_Own_Name(const Component& folded, bool in_top_folder)
{
  if (Is_Name(folded, Body_New_Name)) {
    return true;
  }
  if (in_top_folder) {
    for (const char* name : Top_Folder_Names) {
      if (Is_Name(folded, name)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool Listed_Path_Stays_Inside(const char* path)
{
  if (Is_Separator(path[0]) || strchr(path, ':') != nullptr) {
    return false;
  }
  const char* rest = path;
  Component component;
  while (Next_Component(&rest, &component)) {
    if (Climbs_Out(component)) {
      return false;
    }
  }
  return true;
}

bool Listed_Path_Allowed(const char* path)
{
  if (!Listed_Path_Stays_Inside(path)) {
    return false;
  }
  // Components that fold to nothing ("", ".", ". ") stay in the folder they are in.
  bool in_top_folder = true;
  const char* rest = path;
  Component component;
  while (Next_Component(&rest, &component)) {
    const Component folded = Folded(component);
    if (folded.length == 0) {
      continue;
    }
    if (Names_Device(component) || Takes_Own_Name(folded, in_top_folder)) {
      return false;
    }
    in_top_folder = false;
  }
  return true;
}
