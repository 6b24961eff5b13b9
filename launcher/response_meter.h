// Watches a response go by as it is received, so that a body cut short of the length its
// header declared can be told from a whole one, and a response whose length cannot be trusted
// is stopped. The header ends by the rule of launcher/header_end.h, as the header skip of
// Save_Response_Body ends it.
#pragma once

#include <cstddef>

const size_t Meter_Line_Size = 256;

struct Response_Meter {
  int line_end_run;  // CR or LF characters in a row
  bool header_done;
  bool line_too_long;  // the current header line outgrew `line`
  bool refused;        // see Response_Meter_Refused
  size_t line_length;
  char line[Meter_Line_Size];  // the current header line, without its line end
  long long declared_length;   // the Content-Length value, -1 when the header declares none
  long long body_received;
};

void Response_Meter_Reset(Response_Meter* meter);
// Counts the next n bytes received. Returns how many of them the response keeps: all of them,
// but for body bytes past a declared length.
size_t Response_Meter_Feed(Response_Meter* meter, const char* data, size_t n);
// true when the header declared a length and fewer body bytes than that arrived.
bool Response_Meter_Cut_Short(const Response_Meter* meter);
// true once the response cannot stand, whatever follows: a Content-Length that is not a plain
// decimal in range, two that differ, or a body that went past its declared length.
bool Response_Meter_Refused(const Response_Meter* meter);
