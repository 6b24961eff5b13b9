// Text-mode translation (see the header for the rules).
#include "platform/text_mode.h"

#include <cstring>

// Runs between line ends are copied whole: a download goes through here byte for byte.
size_t Text_Encode(const char* in, size_t n, char* out)
{
  size_t made = 0;
  while (n > 0) {
    const char* lf = static_cast<const char*>(memchr(in, '\n', n));
    const size_t run = lf != nullptr ? static_cast<size_t>(lf - in) : n;
    memcpy(out + made, in, run);
    made += run;
    in += run;
    n -= run;
    if (lf != nullptr) {
      out[made++] = '\r';
      out[made++] = '\n';
      in++;
      n--;
    }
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
  if (decoder->ended) {
    return 0;
  }
  // Nothing from the first Ctrl-Z on counts.
  const char* ctrl_z = static_cast<const char*>(memchr(in, Text_Ctrl_Z, n));
  const size_t usable = ctrl_z != nullptr ? static_cast<size_t>(ctrl_z - in) : n;
  size_t made = 0;
  size_t i = 0;
  while (i < usable) {
    if (decoder->pending_cr) {
      decoder->pending_cr = false;
      if (in[i] != '\n') {
        out[made++] = '\r';
      }
      if (in[i] != '\r') {
        out[made++] = in[i++];
        continue;
      }
    }
    if (in[i] == '\r') {
      decoder->pending_cr = true;
      i++;
      continue;
    }
    // The bytes up to the next CR pass unchanged.
    const char* cr = static_cast<const char*>(memchr(in + i, '\r', usable - i));
    const size_t run = (cr != nullptr ? static_cast<size_t>(cr - in) : usable) - i;
    memcpy(out + made, in + i, run);
    made += run;
    i += run;
  }
  if (ctrl_z != nullptr) {
    // A CR just before the Ctrl-Z stands before something other than LF: it stays.
    made += Text_Decode_Finish(decoder, out + made);
    decoder->ended = true;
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
