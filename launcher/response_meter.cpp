// The received header's Content-Length, and the body bytes counted against it.
#include "launcher/response_meter.h"

#include <cstring>

#include "launcher/header_end.h"

namespace {

const char Length_Name[] = "content-length:";
// Far beyond any file the launcher stores, and far from overflowing the count.
const long long Length_Limit = 1LL << 53;

char Lower(char c)
{
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Is_Blank(char c)
{
  return c == ' ' || c == '\t';
}

// "Content-Length:" in any letter case at the start of the line.
bool Names_Length(const char* line, size_t length)
{
  const size_t name_length = sizeof Length_Name - 1;
  if (length < name_length) {
    return false;
  }
  for (size_t i = 0; i < name_length; ++i) {
    if (Lower(line[i]) != Length_Name[i]) {
      return false;
    }
  }
  return true;
}

// The field's value: blanks, decimal digits, blanks, and at most Length_Limit; -1 for anything
// else (no digits, a sign, a list, a number out of range).
long long Parse_Length_Value(const char* text, size_t length)
{
  size_t at = 0;
  while (at < length && Is_Blank(text[at])) {
    at++;
  }
  long long value = 0;
  const size_t digits_start = at;
  while (at < length && text[at] >= '0' && text[at] <= '9') {
    const int digit = text[at++] - '0';
    if (value > (Length_Limit - digit) / 10) {
      return -1;
    }
    value = value * 10 + digit;
  }
  while (at < length && Is_Blank(text[at])) {
    at++;
  }
  return (at == digits_start || at != length) ? -1 : value;
}

// A length that does not parse, or a second one that differs, leaves no length to trust; a
// repeated equal length is the same length.
void Take_Length(Response_Meter* meter, long long value)
{
  if (value < 0 || (meter->declared_length >= 0 && value != meter->declared_length)) {
    meter->refused = true;
    return;
  }
  meter->declared_length = value;
}

void End_Header_Line(Response_Meter* meter)
{
  if (meter->line_length > 0 && Names_Length(meter->line, meter->line_length)) {
    // A length line too long for the buffer cannot be read whole, so it cannot be trusted.
    const size_t name_length = sizeof Length_Name - 1;
    Take_Length(meter, meter->line_too_long ? -1
                                            : Parse_Length_Value(meter->line + name_length,
                                                                 meter->line_length - name_length));
  }
  meter->line_length = 0;
  meter->line_too_long = false;
}

void Feed_Header_Byte(Response_Meter* meter, char c)
{
  meter->line_end_run = Header_End_Next(meter->line_end_run, c);
  if (meter->line_end_run > 0) {
    End_Header_Line(meter);
    meter->header_done = meter->line_end_run == Header_End_Run;
    return;
  }
  if (meter->line_length < sizeof meter->line) {
    meter->line[meter->line_length++] = c;
  } else {
    meter->line_too_long = true;
  }
}

// Of n body bytes received, those that still fit the declared length.
size_t Body_Room(Response_Meter* meter, size_t n)
{
  if (meter->declared_length < 0) {
    return n;
  }
  const long long room = meter->declared_length - meter->body_received;
  if (static_cast<long long>(n) <= room) {
    return n;
  }
  meter->refused = true;
  return static_cast<size_t>(room);
}

}  // namespace

void Response_Meter_Reset(Response_Meter* meter)
{
  memset(meter, 0, sizeof *meter);
  meter->declared_length = -1;
}

size_t Response_Meter_Feed(Response_Meter* meter, const char* data, size_t n)
{
  size_t at = 0;
  while (at < n && !meter->header_done) {
    Feed_Header_Byte(meter, data[at++]);
  }
  const size_t body = Body_Room(meter, n - at);
  meter->body_received += static_cast<long long>(body);
  return at + body;
}

bool Response_Meter_Cut_Short(const Response_Meter* meter)
{
  return meter->header_done && meter->declared_length >= 0 &&
         meter->body_received < meter->declared_length;
}

bool Response_Meter_Refused(const Response_Meter* meter)
{
  return meter->refused;
}
