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
  // A CR held from the last call meets its next byte here.
  if (decoder->pending_cr && usable > 0) {
    decoder->pending_cr = false;
    if (in[0] == '\n') {
      out[made++] = '\n';
      i = 1;
    } else {
      out[made++] = '\r';
    }
  }
  while (i < usable) {
    // The bytes up to the next CR pass unchanged.
    const char* cr = static_cast<const char*>(memchr(in + i, '\r', usable - i));
    const size_t end = cr != nullptr ? static_cast<size_t>(cr - in) : usable;
    memcpy(out + made, in + i, end - i);
    made += end - i;
    i = end;
    if (cr == nullptr) {
      break;
    }
    if (i + 1 == usable) {
      // The byte after this CR is in the next call's data (or a Ctrl-Z, handled below).
      decoder->pending_cr = true;
      i++;
    } else if (in[i + 1] == '\n') {
      out[made++] = '\n';
      i += 2;
    } else {
      out[made++] = '\r';
      i++;
    }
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
