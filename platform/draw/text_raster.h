// The seam between the portable text drawing and each target's font engine: a target turns a
// code page 932 text into coverage of the default font, the portable part colours it in.
#pragma once

// The default font: 16 pixels from the top of a line to the next; a double-byte character is
// about 16 pixels wide, a single-byte one about 8.
const int Font_Pixel_Size = 16;

// Coverage of one line of text, 0 (none) to 255 (full), row by row. The font's line starts at
// (Text_Margin, Text_Margin), leaving room for the one-pixel edge around the glyphs; the
// mask's (0, 0) goes to the text's (x, y). Glyphs past the right end are cut off.
const int Text_Margin = 1;
const int Text_Mask_Width = 2048;
const int Text_Mask_Height = Font_Pixel_Size + 8;
struct Text_Mask {
  int width;  // columns in use, margins included; 0 for an empty text
  unsigned char coverage[Text_Mask_Height][Text_Mask_Width];
};

// Opens the target's default font, a Japanese one; called once, before any Raster_Text. false
// when the target has no usable Japanese font.
bool Open_Default_Font();
// Rasters the text into mask (cleared first). A byte sequence that is no code page 932
// character is drawn as the target's fallback.
void Raster_Text(const char* text, Text_Mask* mask);
