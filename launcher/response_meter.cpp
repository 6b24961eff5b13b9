// The received header's Content-Length, and the body bytes counted against it.
#include "launcher/response_meter.h"

#include <cstring>

namespace {

const char Length_Name[] = "content-length:";
const long long Length_Limit = 1LL << 53;

char Lower(char c)
{
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Is_Blank(char c)
{
  return c == ' ' || c == '\t';
}

// "Content-Length:" in any letter case, blanks, decimal digits, blanks; -1 for anything else.
long long Parse_Length_Line(const char* line, size_t length)
{
  const size_t name_length = sizeof Length_Name - 1;
  if (length < name_length) {
    return -1;
  }
  for (size_t i = 0; i < name_length; ++i) {
    if (Lower(line[i]) != Length_Name[i]) {
      return -1;
    }
  }
  size_t at = name_length;
  while (at < length && Is_Blank(line[at])) {
    at++;
  }
  long long value = 0;
  const size_t digits_start = at;
  while (at < length && line[at] >= '0' && line[at] <= '9' && value < Length_Limit) {
    value = value * 10 + (line[at++] - '0');
  }
  while (at < length && Is_Blank(line[at])) {
    at++;
  }
  return (at == digits_start || at != length) ? -1 : value;
}

void End_Header_Line(Response_Meter* meter)
{
  if (meter->line_length > 0 && !meter->line_too_long && meter->declared_length < 0) {
    meter->declared_length = Parse_Length_Line(meter->line, meter->line_length);
  }
  meter->line_length = 0;
  meter->line_too_long = false;
}

void Feed_Header_Byte(Response_Meter* meter, char c)
{
  if (c == '\r' || c == '\n') {
    End_Header_Line(meter);
    meter->header_done = ++meter->line_end_run == 4;
    return;
  }
  meter->line_end_run = 0;
  if (meter->line_length < sizeof meter->line) {
    meter->line[meter->line_length++] = c;
  } else {
    meter->line_too_long = true;
  }
}

}  // namespace

void Response_Meter_Reset(Response_Meter* meter)
{
  memset(meter, 0, sizeof *meter);
  meter->declared_length = -1;
}

void Response_Meter_Feed(Response_Meter* meter, const char* data, size_t n)
{
  size_t at = 0;
  while (at < n && !meter->header_done) {
    Feed_Header_Byte(meter, data[at++]);
  }
  meter->body_received += static_cast<long long>(n - at);
}

bool Response_Meter_Cut_Short(const Response_Meter* meter)
{
  return meter->header_done && meter->declared_length >= 0 &&
         meter->body_received < meter->declared_length;
}
