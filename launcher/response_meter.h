// Watches a response go by as it is received, so that a body cut short of the length its
// header declared can be told from a whole one. The header ends where the header skip of
// Save_Response_Body ends it: at the fourth CR or LF in a row.
#pragma once

#include <cstddef>

const size_t Meter_Line_Size = 256;

struct Response_Meter {
  int line_end_run;           // CR or LF characters in a row
  bool header_done;
  bool line_too_long;         // the current header line outgrew `line`; it is not looked at
  size_t line_length;
  char line[Meter_Line_Size];  // the current header line, without its line end
  long long declared_length;  // the Content-Length value, -1 when the header declares none
  long long body_received;
};

void Response_Meter_Reset(Response_Meter* meter);
void Response_Meter_Feed(Response_Meter* meter, const char* data, size_t n);
// true when the header declared a length and fewer body bytes than that arrived.
bool Response_Meter_Cut_Short(const Response_Meter* meter);
