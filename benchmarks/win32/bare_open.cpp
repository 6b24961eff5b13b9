// The floor on Windows: the run-time's fopen and fclose, as a plain program would test a file.
#include "benchmarks/bare_open.h"

#include <cstdio>

bool Bare_Open_Close(const char* path)
{
  FILE* file = fopen(path, "rb");
  if (file == nullptr) {
    return false;
  }
  fclose(file);
  return true;
}
