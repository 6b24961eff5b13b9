// Code page 932 (Shift-JIS): the one fact that byte-wise scanners need, which byte opens a pair.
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
