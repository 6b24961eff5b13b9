// The floor of a transfer: the launcher's request sent in one piece, then a plain loop of
// 1024-byte receives, each written to a file, until the server closes. No time-outs, no
// translation, no second pass over the response: what any program pays to take the same bytes
// in the same pieces.
#include "benchmarks/recv_floor_request.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char** argv)
{
  char request[1024];
  const int length = Floor_Request(argc, argv, request, sizeof request);
  if (length < 0) {
    return 64;
  }
  sockaddr_in peer;
  memset(&peer, 0, sizeof peer);
  peer.sin_family = AF_INET;
  peer.sin_port = htons(80);
  peer.sin_addr.s_addr = inet_addr(argv[1]);
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 ||
      send(fd, request, static_cast<size_t>(length), 0) != length) {
    perror("bench_recv_floor");
    if (fd >= 0) {
      close(fd);
    }
    return 1;
  }
  FILE* out = fopen(argv[4], "wb");
  if (out == nullptr) {
    close(fd);
    return 1;
  }
  // As large a buffer as the launcher's streams have, so that the floor does not pay for more
  // writes than the launcher does.
  setvbuf(out, nullptr, _IOFBF, 16384);
  char buffer[1024];
  ssize_t got;
  while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0) {
    fwrite(buffer, 1, static_cast<size_t>(got), out);
  }
  fclose(out);
  close(fd);
  return got < 0 ? 1 : 0;
}
