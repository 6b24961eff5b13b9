// The scripted message box that test programs link in place of the real one.
#include "tests/support/scripted_dialogs.h"

#include <deque>

namespace {
std::vector<Shown_Box> shown;
std::deque<int> answers;
}  // namespace

void Dialogs_Reset()
{
  shown.clear();
  answers.clear();
}

void Dialogs_Answer(std::vector<int> next)
{
  answers.insert(answers.end(), next.begin(), next.end());
}

const std::vector<Shown_Box>& Dialogs_Shown()
{
  return shown;
}

int Message_Box(Window_Handle owner, const char* text, const char* caption, unsigned style)
{
  shown.push_back({owner, text, caption, style});
  if (answers.empty()) {
    return Box_Answer_Failed;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}
