// Buffered streams over raw files, with the text-mode translation done here for every target.
#include "platform/files.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/scan_rules.h"

namespace {

// Read side: refills `buffer` with the next delivered bytes. false at the end.
bool Refill(File_Stream* stream)
{
  stream->position = 0;
  stream->length = 0;
  while (stream->length == 0 && !stream->at_end) {
    char raw[File_Buffer_Size];
    const long got = Raw_Read(stream->raw, raw, sizeof raw);
    if (got <= 0) {
      stream->failed = stream->failed || got < 0;
      stream->at_end = true;
      if (stream->text) {
        stream->length = Text_Decode_Finish(&stream->decoder, stream->buffer);
      }
      break;
    }
    if (!stream->text) {
      memcpy(stream->buffer, raw, static_cast<size_t>(got));
      stream->length = static_cast<size_t>(got);
    } else {
      stream->length = Text_Decode(&stream->decoder, raw, static_cast<size_t>(got), stream->buffer);
      if (stream->decoder.ended) {
        stream->at_end = true;
      }
    }
  }
  return stream->length > 0;
}

// Leaves the byte that File_Get_Char just gave to be read again.
void Step_Back(File_Stream* stream)
{
  stream->position--;
}

// Write side: hands the buffered bytes to the system.
bool Flush(File_Stream* stream)
{
  if (stream->length > 0 && !stream->failed) {
    stream->failed = !Raw_Write(stream->raw, stream->buffer, stream->length);
  }
  stream->length = 0;
  return !stream->failed;
}

}  // namespace

bool File_Open(File_Stream* stream, const char* path, const char* mode)
{
  Raw_Access access;
  if (strcmp(mode, "r") == 0 || strcmp(mode, "rb") == 0) {
    access = Raw_Access_Read;
  } else if (strcmp(mode, "w") == 0 || strcmp(mode, "wb") == 0) {
    access = Raw_Access_Write;
  } else {
    return false;
  }
  stream->raw = Raw_Open(path, access);
  if (stream->raw == Raw_File_None) {
    return false;
  }
  stream->writing = access == Raw_Access_Write;
  stream->text = mode[1] != 'b';
  stream->failed = false;
  stream->at_end = false;
  Text_Decoder_Reset(&stream->decoder);
  stream->position = 0;
  stream->length = 0;
  return true;
}

bool File_Close(File_Stream* stream)
{
  if (stream->writing) {
    Flush(stream);
  }
  Raw_Close(stream->raw);
  stream->raw = Raw_File_None;
  return !stream->failed;
}

int File_Get_Char(File_Stream* stream)
{
  if (stream->position == stream->length && !Refill(stream)) {
    return File_End;
  }
  return static_cast<unsigned char>(stream->buffer[stream->position++]);
}

size_t File_Read(File_Stream* stream, void* data, size_t n)
{
  char* out = static_cast<char*>(data);
  size_t done = 0;
  while (done < n) {
    // A binary read of a whole buffer or more skips the stream's own buffer.
    if (!stream->text && stream->position == stream->length && n - done >= File_Buffer_Size &&
        !stream->at_end) {
      const long got = Raw_Read(stream->raw, out + done, n - done);
      if (got <= 0) {
        stream->failed = stream->failed || got < 0;
        stream->at_end = true;
        break;
      }
      done += static_cast<size_t>(got);
      continue;
    }
    if (stream->position == stream->length && !Refill(stream)) {
      break;
    }
    size_t take = stream->length - stream->position;
    if (take > n - done) {
      take = n - done;
    }
    memcpy(out + done, stream->buffer + stream->position, take);
    stream->position += take;
    done += take;
  }
  return done;
}

char* File_Read_Line(File_Stream* stream, char* line, int size)
{
  if (size <= 0) {
    return nullptr;
  }
  // The line is taken from the buffer in runs up to its LF: the translation has been done on
  // the whole block already, so a run is the same bytes File_Get_Char would give one by one.
  const size_t most = static_cast<size_t>(size) - 1;
  size_t used = 0;
  while (used < most && (stream->position < stream->length || Refill(stream))) {
    const char* run = stream->buffer + stream->position;
    size_t take = stream->length - stream->position;
    if (take > most - used) {
      take = most - used;
    }
    const char* lf = static_cast<const char*>(memchr(run, '\n', take));
    if (lf != nullptr) {
      take = static_cast<size_t>(lf - run) + 1;
    }
    memcpy(line + used, run, take);
    used += take;
    stream->position += take;
    if (lf != nullptr) {
      break;
    }
  }
  line[used] = '\0';
  return used > 0 ? line : nullptr;
}

void File_Skip_Space(File_Stream* stream)
{
  int byte;
  do {
    byte = File_Get_Char(stream);
  } while (byte != File_End && Scan_Is_Space(byte));
  if (byte != File_End) {
    Step_Back(stream);
  }
}

bool File_Read_Int(File_Stream* stream, int* value)
{
  File_Skip_Space(stream);
  int byte = File_Get_Char(stream);
  bool negative = false;
  if (byte == '-' || byte == '+') {
    negative = byte == '-';
    byte = File_Get_Char(stream);
  }
  unsigned number = 0;
  bool any = false;
  while (Scan_Is_Digit(byte)) {
    number = Scan_Add_Digit(number, byte);
    any = true;
    byte = File_Get_Char(stream);
  }
  if (byte != File_End) {
    Step_Back(stream);
  }
  if (any) {
    *value = Scan_Signed(number, negative);
  }
  return any;
}

bool File_Write(File_Stream* stream, const void* data, size_t n)
{
  const char* in = static_cast<const char*>(data);
  // A binary write of a whole buffer or more goes straight to the system after what waits.
  if (!stream->text && n >= File_Buffer_Size && Flush(stream)) {
    stream->failed = !Raw_Write(stream->raw, in, n);
    return !stream->failed;
  }
  while (n > 0 && !stream->failed) {
    // In text mode a byte may become two, so only bytes that fit twice are taken.
    const size_t room = (File_Buffer_Size - stream->length) / (stream->text ? 2 : 1);
    if (room == 0) {
      Flush(stream);
      continue;
    }
    const size_t take = n < room ? n : room;
    if (stream->text) {
      stream->length += Text_Encode(in, take, stream->buffer + stream->length);
    } else {
      memcpy(stream->buffer + stream->length, in, take);
      stream->length += take;
    }
    in += take;
    n -= take;
  }
  return !stream->failed;
}

bool File_Put_Char(File_Stream* stream, int byte)
{
  const char one = static_cast<char>(byte);
  return File_Write(stream, &one, 1);
}

bool File_Print(File_Stream* stream, const char* format, ...)
{
  char text[1024];
  va_list args;
  va_start(args, format);
  const int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length < 0 || static_cast<size_t>(length) >= sizeof text) {
    // A cut text would be a silently wrong file.
    stream->failed = true;
    return false;
  }
  return File_Write(stream, text, static_cast<size_t>(length));
}

bool File_Sync(File_Stream* stream)
{
  if (!Flush(stream)) {
    return false;
  }
  stream->failed = !Raw_Sync(stream->raw);
  return !stream->failed;
}

bool File_Remove(const char* path)
{
  return Raw_Remove(path);
}

bool File_Replace(const char* from, const char* to)
{
  return Raw_Replace(from, to);
}
