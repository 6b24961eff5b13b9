// Text-mode translation (see the header for the rules).
#include "platform/text_mode.h"

size_t Text_Encode(const char* in, size_t n, char* out)
{
  size_t made = 0;
  for (size_t i = 0; i < n; ++i) {
    if (in[i] == '\n') {
      out[made++] = '\r';
    }
    out[made++] = in[i];
  }
  return made;
}

void Text_Decoder_Reset(Text_Decoder* decoder)
{
  decoder->pending_cr = false;
  decoder->ended = false;
}

size_t Text_Decode(Text_Decoder* decoder, const char* in, size_t n, char* out)
{
  size_t made = 0;
  for (size_t i = 0; i < n && !decoder->ended; ++i) {
    const char byte = in[i];
    if (decoder->pending_cr) {
      decoder->pending_cr = false;
      if (byte == '\n') {
        out[made++] = '\n';
        continue;
      }
      out[made++] = '\r';
    }
    if (byte == Text_Ctrl_Z) {
      decoder->ended = true;
    } else if (byte == '\r') {
      decoder->pending_cr = true;
    } else {
      out[made++] = byte;
    }
  }
  return made;
}

size_t Text_Decode_Finish(Text_Decoder* decoder, char* out)
{
  if (!decoder->pending_cr) {
    return 0;
  }
  decoder->pending_cr = false;
  out[0] = '\r';
  return 1;
}
