// The socket layer's Windows Sockets numbers, which read the same on every target.
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sockets.h"

namespace {

// Each test starts with the socket layer up. Handles put into `opened_` are closed by TearDown, so
// a test that fails halfway does not leak them. A handle from Socket_Accept does not get there by
// itself, and its test has to close it.
class Sockets_Test : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Sockets_Start()); }
  void TearDown() override
  {
    // The handles go first, while the layer is still started; Sockets_End comes last.
    for (Socket_Handle socket : opened_) {
      Socket_Close(socket);
    }
    Sockets_End();
  }
  Socket_Handle Open()
  {
    const Socket_Handle socket = Socket_Open_Stream();
    EXPECT_NE(socket, Socket_None);
    opened_.push_back(socket);
    return socket;
  }
  // A listener on 127.0.0.1, closed with the test.
  int Listen()
  {
    int port = 0;
    const Socket_Handle listener = Socket_Listen_Loopback(&port);
    EXPECT_NE(listener, Socket_None);
    listener_ = listener;
    // `opened_` takes the listener only when there is one, and `listener_` keeps it for tests that
    // accept. A second call would replace `listener_`, yet both listeners would still be closed.
    if (listener != Socket_None) {
      opened_.push_back(listener);
    }
    return port;
  }
  Socket_Handle Listener() const { return listener_; }
  uint32_t Loopback(const char* dotted)
  {
    uint32_t address = 0;
    EXPECT_TRUE(Socket_Parse_Dotted(dotted, &address));
    return address;
  }

private:
  std::vector<Socket_Handle> opened_;
  Socket_Handle listener_ = Socket_None;
};

TEST_F(Sockets_Test, DottedAddressesAsInetAddrReadsThem)
{
  uint32_t address = 0;
  EXPECT_TRUE(Socket_Parse_Dotted("127.0.0.1", &address));
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&address);
  // The bytes are looked at in memory order, so the address must lie in network order on any host:
  // 127 first, 1 last.
  EXPECT_EQ(bytes[0], 127);
  EXPECT_EQ(bytes[3], 1);
  EXPECT_FALSE(Socket_Parse_Dotted("update.test", &address));
  EXPECT_FALSE(Socket_Parse_Dotted("255.255.255.255", &address));  // INADDR_NONE itself
}

TEST_F(Sockets_Test, RefusedConnectionIs10061)
{
  const int port = Listen();
  // The listener holds 127.0.0.1 only; the same port on 127.0.0.2 refuses.
  EXPECT_FALSE(Socket_Connect(Open(), Loopback("127.0.0.2"), port, 2000));
  EXPECT_EQ(Socket_Last_Error(), Socket_Error_Refused);
}

TEST_F(Sockets_Test, SilentPeerTimesOutWith10060)
{
  const int port = Listen();
  const Socket_Handle client = Open();
  // No accept is needed here: the system completes the connection from the listener's queue, which
  // gives the client a peer that never sends.
  ASSERT_TRUE(Socket_Connect(client, Loopback("127.0.0.1"), port, 2000));
  ASSERT_TRUE(Socket_Set_Timeouts(client, 2000, 100));
  char byte;
  EXPECT_EQ(Socket_Receive(client, &byte, 1), -1);
  EXPECT_EQ(Socket_Last_Error(), Socket_Error_Timed_Out);
}

TEST_F(Sockets_Test, TimeOutsSetOnceHoldForEveryLaterCall)
{
  const int port = Listen();
  const Socket_Handle client = Open();
  // Set before the connection, as the client does, and never again.
  ASSERT_TRUE(Socket_Set_Timeouts(client, 2000, 200));
  ASSERT_TRUE(Socket_Connect(client, Loopback("127.0.0.1"), port, 2000));
  const Socket_Handle server = Socket_Accept(Listener(), 2000);
  ASSERT_NE(server, Socket_None);
  ASSERT_TRUE(Socket_Set_Timeouts(server, 2000, 2000));
  // Two bytes are sent and taken one at a time. The first two receives succeed, and the third
  // finds nothing and must still give up after the 200 ms set before the connection.
  EXPECT_EQ(Socket_Send(server, "ab", 2), 2);
  char bytes[2];
  EXPECT_EQ(Socket_Receive(client, bytes, 1), 1);
  EXPECT_EQ(Socket_Receive(client, bytes, 1), 1);
  EXPECT_EQ(Socket_Receive(client, bytes, 1), -1);
  EXPECT_EQ(Socket_Last_Error(), Socket_Error_Timed_Out);
  // Closed only now: an earlier close would end the third receive at once, without a time-out.
  Socket_Close(server);
}

TEST_F(Sockets_Test, ConnectToAFullQueueTimesOutWith10060)
{
  const int port = Listen();
  // Nobody accepts: once the listener's queue is full, further connections wait unanswered.
  bool timed_out = false;
  // Each connection stays open in `opened_`, so the queue keeps filling. The loop ends at the
  // first connect that fails, and 64 attempts bound it should none do so.
  for (int i = 0; i < 64 && !timed_out; ++i) {
    if (!Socket_Connect(Open(), Loopback("127.0.0.1"), port, 200)) {
      EXPECT_EQ(Socket_Last_Error(), Socket_Error_Timed_Out);
      timed_out = true;
    }
  }
  EXPECT_TRUE(timed_out);
}

TEST_F(Sockets_Test, ResetPeerIs10054)
{
  const int port = Listen();
  const Socket_Handle client = Open();
  ASSERT_TRUE(Socket_Connect(client, Loopback("127.0.0.1"), port, 2000));
  const Socket_Handle server = Socket_Accept(Listener(), 2000);
  ASSERT_NE(server, Socket_None);
  // The reset comes while the client waits: Wine reads a reset that came before the receive
  // as an orderly close.
  std::thread peer([server] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Socket_Close_Reset(server);
  });
  // The receive may wait 2000 ms and the reset comes after about 200 ms, so the reset ends the
  // wait, not the time-out.
  ASSERT_TRUE(Socket_Set_Timeouts(client, 2000, 2000));
  char byte;
  EXPECT_EQ(Socket_Receive(client, &byte, 1), -1);
  EXPECT_EQ(Socket_Last_Error(), Socket_Error_Reset);
  peer.join();
}

}  // namespace
