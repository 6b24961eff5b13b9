// The scripted shell that test programs link in place of the real one.
#include "tests/support/scripted_shell.h"

#include "tests/support/scripted_dialogs.h"

namespace {
std::vector<Shell_Call> calls;
}  // namespace

void Shell_Reset()
{
  calls.clear();
}

const std::vector<Shell_Call>& Shell_Calls()
{
  return calls;
}

bool Shell_Execute(const char* verb, const char* file, const char* parameters)
{
  calls.push_back({verb == nullptr, verb != nullptr ? verb : "", file, parameters == nullptr,
                   parameters != nullptr ? parameters : "", Dialogs_Shown().size()});
  return true;
}
