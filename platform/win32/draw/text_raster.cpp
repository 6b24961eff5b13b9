// The default font on Windows: the system's Japanese font through GDI, drawn white on black
// into a 32-bit DIB section whose brightness becomes the coverage. Code page 932 is decoded by
// the system (invalid bytes become its default character). The device context, bitmap and
// font are made on first use and kept for the whole run.
#include "platform/draw/text_raster.h"

#include <cstring>
#include <cwchar>

#include <windows.h>

namespace {

const int Max_Chars = 512;

struct Font_State {
  HDC dc;
  unsigned char* pixels;  // Text_Mask_Width x Text_Mask_Height, 4 bytes each, top row first
};
Font_State font_state;

struct Face_Choice {
  LOGFONTW font;
  bool found;
  bool preferred;
};

// Takes the system's usual Japanese font when it is there, else the first fixed-pitch face of
// the Japanese character set that is not one of the vertical ("@") faces.
int CALLBACK Consider_Face(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data)
{
  Face_Choice* choice = reinterpret_cast<Face_Choice*>(data);
  if (font->lfFaceName[0] == L'@' || (font->lfPitchAndFamily & 3) != FIXED_PITCH) {
    return 1;
  }
  bool preferred = std::wcscmp(font->lfFaceName, L"MS Gothic") == 0 ||
                   std::wcscmp(font->lfFaceName, L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF") == 0;
  if (!choice->found || (preferred && !choice->preferred)) {
    choice->font = *font;
    choice->found = true;
    choice->preferred = preferred;
  }
  return 1;
}

HFONT Make_Font(HDC dc)
{
  LOGFONTW wanted;
  std::memset(&wanted, 0, sizeof wanted);
  wanted.lfCharSet = SHIFTJIS_CHARSET;
  Face_Choice choice;
  std::memset(&choice, 0, sizeof choice);
  EnumFontFamiliesExW(dc, &wanted, Consider_Face, reinterpret_cast<LPARAM>(&choice), 0);
  if (!choice.found) {
    return nullptr;
  }
  LOGFONTW font;
  std::memset(&font, 0, sizeof font);
  font.lfHeight = -Font_Pixel_Size;  // negative: the em, not the cell, is this many pixels
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfQuality = ANTIALIASED_QUALITY;
  font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  std::memcpy(font.lfFaceName, choice.font.lfFaceName, sizeof font.lfFaceName);
  return CreateFontIndirectW(&font);
}

}  // namespace

bool Open_Default_Font()
{
  font_state.dc = CreateCompatibleDC(nullptr);
  if (font_state.dc == nullptr) {
    return false;
  }
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = Text_Mask_Width;
  info.bmiHeader.biHeight = -Text_Mask_Height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(font_state.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HFONT font = Make_Font(font_state.dc);
  if (bitmap == nullptr || font == nullptr) {
    if (bitmap != nullptr) {
      DeleteObject(bitmap);
    }
    DeleteDC(font_state.dc);
    return false;
  }
  SelectObject(font_state.dc, bitmap);
  SelectObject(font_state.dc, font);
  SetTextColor(font_state.dc, RGB(255, 255, 255));
  SetBkMode(font_state.dc, TRANSPARENT);
  SetTextAlign(font_state.dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  font_state.pixels = static_cast<unsigned char*>(bits);
  return true;
}

namespace {

// Columns up to the last one with any coverage, plus the margin for the edge.
int Used_Width(const Text_Mask& mask)
{
  for (int column = Text_Mask_Width - 1; column >= 0; --column) {
    for (int row = 0; row < Text_Mask_Height; ++row) {
      if (mask.coverage[row][column] != 0) {
        return column + 1 + Text_Margin < Text_Mask_Width ? column + 1 + Text_Margin
                                                          : Text_Mask_Width;
      }
    }
  }
  return 0;
}

}  // namespace

void Raster_Text(const char* text, Text_Mask* mask)
{
  std::memset(mask, 0, sizeof *mask);
  static wchar_t wide[Max_Chars];
  // Each byte gives at most one UTF-16 unit, so a text cut to Max_Chars bytes always fits.
  size_t length = std::strlen(text);
  length = length < (size_t)Max_Chars ? length : (size_t)Max_Chars;
  int count = length == 0 ? 0 : MultiByteToWideChar(932, 0, text, (int)length, wide, Max_Chars);
  if (count <= 0) {
    return;
  }
  std::memset(font_state.pixels, 0, (size_t)Text_Mask_Width * Text_Mask_Height * 4);
  TextOutW(font_state.dc, Text_Margin, Text_Margin, wide, count);
  GdiFlush();
  for (int row = 0; row < Text_Mask_Height; ++row) {
    const unsigned char* pixel = font_state.pixels + (size_t)row * Text_Mask_Width * 4;
    for (int column = 0; column < Text_Mask_Width; ++column, pixel += 4) {
      unsigned char most = pixel[0] > pixel[1] ? pixel[0] : pixel[1];
      mask->coverage[row][column] = most > pixel[2] ? most : pixel[2];
    }
  }
  mask->width = Used_Width(*mask);
}
