// The escaping of bytes for display.
#include "platform/recording/escaped_bytes.h"

#include <cstdio>

// Builds the text byte by byte; the loop variable is unsigned, so 0x81 compares as 129 and prints
// as \x81 even where char is signed.
std::string Escape_Bytes(const std::string& bytes)
{
  std::string shown;
  for (unsigned char byte : bytes) {
    if (byte == '\r') {
      shown += "\\r";
    } else if (byte == '\n') {
      shown += "\\n";
    } else if (byte < 0x20 || byte > 0x7e || byte == '"' || byte == '\\') {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02x", byte);
      shown += hex;
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return shown;
}
