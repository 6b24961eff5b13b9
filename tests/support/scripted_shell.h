// The shell for tests: each call is recorded and none starts anything.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/shell.h"

struct Shell_Call {
  bool default_verb;  // the verb was null
  std::string verb;
  std::string file;
  bool no_parameters;  // the parameters were null
  std::string parameters;
  size_t boxes_before;  // message boxes shown before this call, to pin the order of both
};

void Shell_Reset();
const std::vector<Shell_Call>& Shell_Calls();
