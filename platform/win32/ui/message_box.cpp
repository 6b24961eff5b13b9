// Message boxes through the Windows user interface, in its wide form: the texts are code page
// 932 whatever the system's own code page is, so they are converted here and a non-Japanese
// Windows shows the same characters as a Japanese one.
#include "platform/message_box.h"

#include <windows.h>

namespace {

const UINT Code_Page_932 = 932;
const int Wide_Capacity = 1024;

// false when the text does not convert or does not fit.
bool To_Wide(const char* text, wchar_t* wide)
{
  return MultiByteToWideChar(Code_Page_932, 0, text, -1, wide, Wide_Capacity) > 0;
}

}  // namespace

int Message_Box(Window_Handle owner, const char* text, const char* caption, unsigned style)
{
  wchar_t wide_text[Wide_Capacity];
  wchar_t wide_caption[Wide_Capacity];
  HWND window = static_cast<HWND>(owner);
  if (!To_Wide(text, wide_text) || !To_Wide(caption, wide_caption)) {
    // Better a box in the system's code page than none.
    return MessageBoxA(window, text, caption, style);
  }
  return MessageBoxW(window, wide_text, wide_caption, style);
}
