// The command line and the request of the plain receive loops.
#include "benchmarks/recv_floor_request.h"

#include <cstdio>

int Floor_Request(int argc, char** argv, char* request, size_t size)
{
  // The program name counts too, and the callers rely on this test before they read argv[1] and
  // argv[4].
  if (argc != 5) {
    fprintf(stderr, "usage: bench_recv_floor DOTTED_ADDRESS DIRECTORY FILE_NAME DESTINATION\n");
    return -1;
  }
  const int length = snprintf(request, size,
                              "GET %s%s HTTP/1.0\r\nContent-Type:application/x-www-form-urlencoded"
                              "\r\nContent-Length: 0\r\n\r\n\r\n\r\n",
                              argv[2], argv[3]);
  // snprintf returns the length the whole request needs, without its NUL: in 1024 bytes, 1023
  // still fits and 1024 means it was cut.
  return length >= 0 && static_cast<size_t>(length) < size ? length : -1;
}
