// The default font on Linux: a Japanese font that fontconfig finds, rastered by FreeType, with
// code page 932 decoded by iconv. Font and converter are opened on first use and kept for the
// whole run.
#include "platform/draw/text_raster.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

namespace {

// What the font must hold: a kanji, the star and the full-width space the list draws.
const FcChar32 Needed_Chars[] = {0x65E5, 0x2605, 0x3000};
const unsigned int Replacement = '?';
// Sizes both the byte buffer in Decode and the array in Raster_Text, so the max passed to Decode
// must not exceed it.
const int Max_Chars = 512;

// Filled by Open_Default_Font, which must have succeeded before Raster_Text uses the face, the
// decoder or the baseline.
struct Font_State {
  FT_Library library;
  FT_Face face;
  iconv_t decoder;
  int baseline;  // from the top of the line
};
Font_State font_state;

// FcFontMatch returns the nearest font it has, even one without Japanese, so the match is tested
// for real coverage. The character set belongs to the pattern and is not freed here.
bool Has_Needed_Chars(FcPattern* match)
{
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) {
    return false;
  }
  for (FcChar32 c : Needed_Chars) {
    if (!FcCharSetHasChar(chars, c)) {
      return false;
    }
  }
  return true;
}

// The file and face index of the best monospaced Japanese font; false when there is none.
bool Find_Font_File(char* path, size_t size, int* index)
{
  bool found = false;
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("monospace:lang=ja"));
  if (config != nullptr && pattern != nullptr) {
    // Both substitutions must run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    if (match != nullptr && Has_Needed_Chars(match) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetInteger(match, FC_INDEX, 0, index) == FcResultMatch) {
      // The file name belongs to the match, so it is copied out before the match is destroyed. A
      // path that would be cut counts as no font.
      found = std::snprintf(path, size, "%s", reinterpret_cast<const char*>(file)) < (int)size;
    }
    if (match != nullptr) {
      FcPatternDestroy(match);
    }
  }
  if (pattern != nullptr) {
    FcPatternDestroy(pattern);
  }
  if (config != nullptr) {
    FcConfigDestroy(config);
  }
  return found;
}

}  // namespace

// Each failure releases what the earlier steps opened, in reverse order.
bool Open_Default_Font()
{
  char path[1024];
  int index = 0;
  if (!Find_Font_File(path, sizeof path, &index)) {
    return false;
  }
  if (FT_Init_FreeType(&font_state.library) != 0) {
    return false;
  }
  if (FT_New_Face(font_state.library, path, index, &font_state.face) != 0 ||
      FT_Set_Pixel_Sizes(font_state.face, 0, Font_Pixel_Size) != 0) {
    FT_Done_FreeType(font_state.library);
    return false;
  }
  // Naming the byte order keeps iconv from writing a byte order mark; each character is then
  // exactly four bytes, as Decode assumes.
  font_state.decoder = iconv_open("UTF-32LE", "CP932");
  if (font_state.decoder == (iconv_t)-1) {
    FT_Done_Face(font_state.face);
    FT_Done_FreeType(font_state.library);
    return false;
  }
  // FreeType metrics count 64ths of a pixel; adding 32 before the shift rounds to the nearest. An
  // ascender of 880 (13.75 pixels) gives 912 >> 6 = 14.
  font_state.baseline = (int)((font_state.face->size->metrics.ascender + 32) >> 6);
  return true;
}

namespace {

unsigned int Little_Endian32(const unsigned char* bytes)
{
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | (unsigned int)bytes[3] << 24;
}

// Decodes up to max characters; a byte that starts no valid character becomes Replacement.
int Decode(const char* text, unsigned int* chars, int max)
{
  unsigned char out[Max_Chars * 4];
  char* in = const_cast<char*>(text);
  size_t in_left = std::strlen(text);
  int count = 0;
  // Returns the shared converter to its initial state, so that nothing from an earlier text
  // affects this one.
  iconv(font_state.decoder, nullptr, nullptr, nullptr, nullptr);
  while (in_left > 0 && count < max) {
    char* out_next = reinterpret_cast<char*>(out);
    size_t out_left = (size_t)(max - count) * 4;
    size_t result = iconv(font_state.decoder, &in, &in_left, &out_next, &out_left);
    // Characters converted before an error are already in the buffer, so they are taken before the
    // error is examined.
    int decoded = (int)((reinterpret_cast<unsigned char*>(out_next) - out) / 4);
    for (int i = 0; i < decoded; ++i) {
      chars[count++] = Little_Endian32(out + 4 * i);
    }
    // EINVAL means a lead byte cut off by the end of the text. Only one byte is skipped, then
    // decoding resumes: "A" followed by a lone 0x81 gives 'A' and '?'.
    if (result == (size_t)-1 && (errno == EILSEQ || errno == EINVAL) && count < max) {
      chars[count++] = Replacement;
      ++in;
      --in_left;
    } else if (result == (size_t)-1) {
      break;
    }
  }
  return count;
}

// Returns the column after the glyph's right end.
int Put_Glyph(Text_Mask* mask, const FT_Bitmap& bitmap, int left, int top)
{
  for (unsigned int row = 0; row < bitmap.rows; ++row) {
    int y = top + (int)row;
    if (y < 0 || y >= Text_Mask_Height) {
      continue;
    }
    const unsigned char* source = bitmap.buffer + (long)row * bitmap.pitch;
    for (unsigned int column = 0; column < bitmap.width; ++column) {
      int x = left + (int)column;
      // Keeps the stronger coverage, so a glyph overlapping its neighbour does not erase it.
      if (x >= 0 && x < Text_Mask_Width && source[column] > mask->coverage[y][x]) {
        mask->coverage[y][x] = source[column];
      }
    }
  }
  return left + (int)bitmap.width;
}

}  // namespace

void Raster_Text(const char* text, Text_Mask* mask)
{
  std::memset(mask, 0, sizeof *mask);
  static unsigned int chars[Max_Chars];
  int count = Decode(text, chars, Max_Chars);
  int pen = Text_Margin;
  int right = 0;
  for (int i = 0; i < count && pen < Text_Mask_Width; ++i) {
    FT_UInt glyph = FT_Get_Char_Index(font_state.face, chars[i]);
    if (FT_Load_Glyph(font_state.face, glyph, FT_LOAD_RENDER) != 0) {
      continue;
    }
    FT_GlyphSlot slot = font_state.face->glyph;
    // bitmap_top counts upwards from the baseline while mask rows count downwards, hence the
    // subtraction.
    int end = Put_Glyph(mask, slot->bitmap, pen + slot->bitmap_left,
                        Text_Margin + font_state.baseline - slot->bitmap_top);
    pen += (int)((slot->advance.x + 32) >> 6);
    // A glyph may reach past its advance, so the width follows the bitmaps' right ends, not the
    // pen.
    right = end > right ? end : right;
  }
  right += Text_Margin;
  mask->width = right < Text_Mask_Width ? right : Text_Mask_Width;
}
