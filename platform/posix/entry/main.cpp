// The native launcher's main(): hands over to the launcher's entry point.
#include "platform/entry.h"

int main()
{
  char empty[1] = "";
  return WinMain(nullptr, nullptr, empty, 1);
}
