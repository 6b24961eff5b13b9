// The received header's Content-Length against the body that followed, fed in any cut.
#include <string>

#include <gtest/gtest.h>

#include "launcher/response_meter.h"
#include "tests/support/temp_folder.h"

namespace {

const size_t All = static_cast<size_t>(-1);

TEST(Response_Meter, BodyCountedAgainstTheDeclaredLength)
{
  const std::string long_blanks(300, ' ');
  struct Case {
    std::string response;
    bool cut_short;
    bool refused;
    size_t kept;  // bytes the response keeps, All for every one
  };
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody", false, false, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nbody", true, false, All},
      // Longer than declared: the response ends where its length says.
      {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nbody", false, true, 41},
      {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nbody", false, true, 38},
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH:\t9 \r\n\r\nbody", true, false, All},
      {"HTTP/1.1 200 OK\r\nContent-Length:9\r\n\r\nbody", true, false, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 0004\r\n\r\nbody", false, false, All},
      {"HTTP/1.1 200 OK\nContent-Length: 9\n\nbody", false, false, All},  // two LFs end no header
      {"HTTP/1.1 200 OK\r\n\r\nbody", false, false, All},                 // no length declared
      {"HTTP/1.1 200 OK\r\nX-Content-Length: 9\r\n\r\nbody", false, false, All},
      {"HTTP/1.1 200 OK\r\n\r\nContent-Length: 9\r\n\r\n", false, false, All},  // in the body
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n", false, false, All},  // header never ended
      // Lengths that are not a plain decimal in range.
      {"HTTP/1.1 200 OK\r\nContent-Length: 9x\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: \r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: +4\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4, 4\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4 4\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9007199254740993\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length:" + long_blanks + "4\r\n\r\nbody", false, true, All},
      // Repeated lengths: equal ones stand, different ones do not.
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\ncontent-length: 4\r\n\r\nbody", false, false, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 5\r\n\r\nbody", false, true, All},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: x\r\n\r\nbody", false, true, All},
  };
  for (const Case& c : cases) {
    const std::string& response = c.response;
    const size_t kept = c.kept == All ? response.size() : c.kept;
    for (size_t cut = 0; cut <= response.size(); ++cut) {
      Response_Meter meter;
      Response_Meter_Reset(&meter);
      const size_t first = Response_Meter_Feed(&meter, response.data(), cut);
      const size_t second =
          Response_Meter_Feed(&meter, response.data() + cut, response.size() - cut);
      const std::string where = Escape_Bytes(response) + " cut at " + std::to_string(cut);
      EXPECT_EQ(Response_Meter_Cut_Short(&meter), c.cut_short) << where;
      EXPECT_EQ(Response_Meter_Refused(&meter), c.refused) << where;
      EXPECT_EQ(first + second, kept) << where;
    }
  }
}

}  // namespace
