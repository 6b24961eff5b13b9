// Code pages: the one fact that byte-wise scanners need, which byte opens a pair. The program's
// own texts are code page 932 (Shift-JIS) on every system; the paths the system gives are in
// the system's own code page.
#pragma once

// A lead byte begins a double-byte character; its second byte may be any of 0x40..0xFC, a
// backslash (0x5C) among them, so a scanner must step over the pair whole.
inline bool Cp932_Is_Lead_Byte(unsigned char byte)
{
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The bytes of the character at `text`: 2 for a lead byte with its second byte, else 1 (a lead
// byte just before the NUL stands alone).
inline unsigned Cp932_Character_Length(const unsigned char* text)
{
  return Cp932_Is_Lead_Byte(text[0]) && text[1] != 0 ? 2 : 1;
}

// A rule of one code page: the bytes of the character at `text`, as Cp932_Character_Length.
typedef unsigned (*Character_Step)(const unsigned char* text);

// The step of the code page that the system's own paths are written in. Windows: its ANSI code
// page, 932 on a Japanese system and a single-byte one such as 1252 on a Western one, whose
// bytes 0x81..0xFC are letters (é is 0xE9) and never take the separator after them. POSIX: a
// path is bytes, and '/' is never the second byte of anything, so every step is 1.
unsigned System_Character_Length(const unsigned char* text);
