// Control characters masked for the terminal (see the header).
#include "platform/terminal_text.h"

#include <cstddef>

void Mask_Control_Characters(char* utf8)
{
  unsigned char* bytes = reinterpret_cast<unsigned char*>(utf8);
  for (size_t at = 0; bytes[at] != 0; ++at) {
    if (bytes[at] < 0x20 || bytes[at] == 0x7F) {
      bytes[at] = '?';
    } else if (bytes[at] == 0xC2 && bytes[at + 1] >= 0x80 && bytes[at + 1] <= 0x9F) {
      // Both bytes become "?", so the text stays valid UTF-8.
      bytes[at] = '?';
      bytes[++at] = '?';
    }
  }
}
