// Message boxes for tests: each box shown is recorded, and answered from a script.
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

struct Shown_Box {
  Window_Handle owner;
  std::string text;  // code page 932 bytes, as passed
  std::string caption;
  unsigned style;
};

// Forgets the boxes shown and the answers not yet given.
void Dialogs_Reset();
// Answers for the next boxes, in order; once they are used up every box gets Box_Answer_Failed.
void Dialogs_Answer(std::vector<int> answers);
const std::vector<Shown_Box>& Dialogs_Shown();
