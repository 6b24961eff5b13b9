// The floor of a transfer on Windows: the launcher's request sent in one piece, then a plain
// loop of 1024-byte receives, each written to a file, until the server closes. No time-outs,
// no translation, no second pass over the response: what any program pays to take the same
// bytes in the same pieces (under Wine, mostly the cost of each socket call).
#include "benchmarks/recv_floor_request.h"

#include <winsock2.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
  char request[1024];
  const int length = Floor_Request(argc, argv, request, sizeof request);
  if (length < 0) {
    return 64;
  }
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 0), &data) != 0) {
    return 1;
  }
  sockaddr_in peer;
  memset(&peer, 0, sizeof peer);
  peer.sin_family = AF_INET;
  peer.sin_port = htons(80);
  peer.sin_addr.s_addr = inet_addr(argv[1]);
  const SOCKET socket_handle = socket(AF_INET, SOCK_STREAM, 0);
  if (socket_handle == INVALID_SOCKET ||
      connect(socket_handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 ||
      send(socket_handle, request, length, 0) != length) {
    fprintf(stderr, "bench_recv_floor: %d\n", WSAGetLastError());
    if (socket_handle != INVALID_SOCKET) {
      closesocket(socket_handle);
    }
    WSACleanup();
    return 1;
  }
  FILE* out = fopen(argv[4], "wb");
  int got = 0;
  if (out != nullptr) {
    // As large a buffer as the launcher's streams have, so that the floor does not pay for
    // more writes than the launcher does.
    setvbuf(out, nullptr, _IOFBF, 16384);
    char buffer[1024];
    while ((got = recv(socket_handle, buffer, sizeof buffer, 0)) > 0) {
      fwrite(buffer, 1, static_cast<size_t>(got), out);
    }
    fclose(out);
  }
  closesocket(socket_handle);
  WSACleanup();
  return out == nullptr || got < 0 ? 1 : 0;
}
