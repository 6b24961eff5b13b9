// The game library's main-window query, shared by every implementation of the library: this
// program never initialises the library, so it never has a window.
#include "platform/game_library.h"

Window_Handle Query_Main_Window()
{
  return nullptr;
}
