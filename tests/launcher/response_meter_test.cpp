// The received header's Content-Length against the body that followed, fed in any cut.
#include <string>

#include <gtest/gtest.h>

#include "launcher/response_meter.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(Response_Meter, BodyCountedAgainstTheDeclaredLength)
{
  struct Case {
    const char* response;
    bool cut_short;
  };
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody", false},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nbody", true},
      {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nbody", false},  // longer: read to the close
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH:\t9 \r\n\r\nbody", true},
      {"HTTP/1.1 200 OK\r\nContent-Length:9\r\n\r\nbody", true},
      {"HTTP/1.1 200 OK\nContent-Length: 9\n\nbody", false},  // two LFs do not end a header
      {"HTTP/1.1 200 OK\r\n\r\nbody", false},                      // no length declared
      {"HTTP/1.1 200 OK\r\nContent-Length: 9x\r\n\r\nbody", false},  // not a length
      {"HTTP/1.1 200 OK\r\nX-Content-Length: 9\r\n\r\nbody", false},
      {"HTTP/1.1 200 OK\r\n\r\nContent-Length: 9\r\n\r\n", false},   // in the body
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n", false},          // header never ended
  };
  for (const Case& c : cases) {
    const std::string response = c.response;
    for (size_t cut = 0; cut <= response.size(); ++cut) {
      Response_Meter meter;
      Response_Meter_Reset(&meter);
      Response_Meter_Feed(&meter, response.data(), cut);
      Response_Meter_Feed(&meter, response.data() + cut, response.size() - cut);
      EXPECT_EQ(Response_Meter_Cut_Short(&meter), c.cut_short) << Escape_Bytes(c.response) << " cut at " << cut;
    }
  }
}

}  // namespace
