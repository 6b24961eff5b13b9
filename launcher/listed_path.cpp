// The rule that keeps listed paths inside the launcher's folder.
#include "launcher/listed_path.h"

#include <cstring>

namespace {

bool Is_Separator(char byte)
{
  return byte == '/' || byte == '\\';
}

// The component of `length` bytes at `start` climbs to a parent folder.
bool Climbs_Out(const char* start, size_t length)
{
  int dots = 0;
  for (size_t i = 0; i < length; ++i) {
    if (start[i] == '.') {
      dots++;
    } else if (start[i] != ' ') {
      return false;
    }
  }
  return dots >= 2;
}

}  // namespace

bool Listed_Path_Stays_Inside(const char* path)
{
  if (Is_Separator(path[0]) || strchr(path, ':') != nullptr) {
    return false;
  }
  const char* start = path;
  for (const char* p = path;; ++p) {
    if (*p == '\0' || Is_Separator(*p)) {
      if (Climbs_Out(start, static_cast<size_t>(p - start))) {
        return false;
      }
      if (*p == '\0') {
        return true;
      }
      start = p + 1;
    }
  }
}
