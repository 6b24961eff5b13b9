// A scripted HTTP peer on loopback for tests: it listens on 127.0.0.1 at a port of the
// system's choice (Port()) and serves one scripted reply per connection, in the order they were
// scripted, on a thread of its own. It speaks sockets only; the launcher's tests point their
// update server at it with tests/support/launcher/scripted_update_server.h.
//
//   Scripted_Update_Server server;
//   server.Reply(Answer("HTTP/1.1 200 OK\r\n\r\nbody"));
//   Http_Request("127.0.0.1", "/dir/", "file", "", "dtmp", false);
//   EXPECT_EQ(server.Requests()[0], "GET /dir/file HTTP/1.0\r\n...");
//
// Each connection's request is read whole first (up to its blank line and the declared body
// with the line ends that follow it; whatever came within a short wait when it never ends),
// recorded, and then the reply is played. A connection with no reply scripted is closed at once.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sockets.h"

enum class Reply_End {
  Close,    // an orderly close after the bytes
  Reset,    // a reset after the bytes: the client's next receive fails
  Stall,    // the connection stays open, silent, until the client closes it or the server stops
  Endless,  // `repeated` is sent again and again, until the client goes away or the server stops
};

struct Scripted_Reply {
  std::string bytes;
  Reply_End end = Reply_End::Close;
  size_t piece_size = 0;  // when non-zero, the bytes go out in pieces of this size...
  int pause_ms = 0;       // ...with this pause before each piece
  size_t lead_size = 0;   // ...after this many bytes that go out at once
  // Reads the request with a single receive, as a server that stops at the header does: what
  // the client sends later stays unread, and the close becomes a reset.
  bool read_once = false;
  std::string repeated;  // Reply_End::Endless
};

// The usual replies.
Scripted_Reply Answer(const std::string& bytes);            // answer and close
Scripted_Reply Close_Early(const std::string& bytes = "");  // the same, meant as a cut reply
Scripted_Reply Reset_After(const std::string& bytes);
Scripted_Reply Stall_After(const std::string& bytes);
Scripted_Reply Read_Once_Answer(const std::string& bytes);
Scripted_Reply Trickle(const std::string& bytes, size_t piece_size, int pause_ms,
                       Reply_End end = Reply_End::Close);
// The bytes (a header, say), then a body that never ends: `repeated` over and over.
Scripted_Reply Endless(const std::string& bytes, const std::string& repeated);
// The head at once, then the body byte by byte with the pause before each, then a close.
Scripted_Reply Trickle_After(const std::string& head, const std::string& body, int pause_ms);

// "HTTP/1.1 200 OK", a Content-Length header of the body's size, the blank line, the body.
std::string Ok_Response(const std::string& body);
// "HTTP/1.1 200 OK", a Content-Length line for each of `lengths` as given, the blank line, the
// body: for lengths that are odd, repeated or not the body's.
std::string Declared_Response(const std::vector<std::string>& lengths, const std::string& body);

class Scripted_Server {
public:
  Scripted_Server();
  ~Scripted_Server();
  Scripted_Server(const Scripted_Server&) = delete;
  Scripted_Server& operator=(const Scripted_Server&) = delete;

  int Port() const { return port_; }
  // Queues the reply for the next connection not yet served.
  void Reply(const Scripted_Reply& reply);
  // The bytes of each connection's request, in the order of the connections. Waits until every
  // connection accepted so far has been recorded.
  std::vector<std::string> Requests();
  // For a client that does not wait for the reply: true once `count` requests were recorded.
  bool Wait_For_Requests(size_t count, int timeout_ms = 5000);
  int Connections();

private:
  void Serve();
  void Serve_Connection(Socket_Handle connection);
  bool Next_Reply(Scripted_Reply* reply);

  Socket_Handle listener_ = Socket_None;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::deque<Scripted_Reply> replies_;
  std::vector<std::string> requests_;
  int accepted_ = 0;
  std::thread thread_;
};
