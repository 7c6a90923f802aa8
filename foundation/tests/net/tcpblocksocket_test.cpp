/*
 * Exercises TTCPBlockSocket over real loopback connections, with TestClient as the other end. The
 * fixture listens, connects a client and gives the accepted handle to server_, so a test sends at
 * one end and reads at the other. The socket reports a failure through LastError() as a Winsock
 * number, which the tests read right after the call concerned. Received bytes that a call doesn't
 * return stay buffered for the next one, so the order of sends and receives within a test matters.
 * TSimpleEvent can cut a wait short and is also tested by itself.
 */
#include "foundation/net/TCPBlockSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "foundation/tests/net/TestClient.h"

using namespace std::chrono_literals;
using vero::foundation::TSimpleEvent;
using vero::foundation::TTCPBlockSocket;
using vero::testing::TestClient;

namespace {

// Zero gives an empty text, and a number without a text of its own gives the general one with the
// number in it.
TEST(TCPBlockSocketTest, ErrorTextsOfTheWinsockNumbers) {
  const struct {
    int code;
    const char* text;
  } kCases[] = {
      {0, ""},
      {10048, "Address already in use"},
      {10054, "Connection reset by peer"},
      {10060, "Connection timed out"},
      {10061, "Connection refused"},
      {-1, "Other socket error (-1)"},
      {12345, "Other socket error (12345)"},
  };
  for (const auto& c : kCases) EXPECT_EQ(TTCPBlockSocket::GetErrorDesc(c.code), c.text) << c.code;
}

// A listening socket on 127.0.0.1 and one accepted connection to it.
class ConnectedSocket : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port "0" lets the system pick a free port, which GetLocalSinPort then tells the client. No
    // second thread is needed: the system completes the connection while it waits in the
    // listener's queue, before Accept is called.
    listener_.Bind("127.0.0.1", "0");
    ASSERT_EQ(listener_.LastError(), 0);
    listener_.Listen();
    ASSERT_EQ(listener_.LastError(), 0);
    client_ = std::make_unique<TestClient>(listener_.GetLocalSinPort());
    ASSERT_TRUE(listener_.CanRead(5000));
    server_.SetSocket(listener_.Accept());
    ASSERT_NE(server_.Socket(), TTCPBlockSocket::INVALID_SOCKET);
    server_.GetSins();
  }

  TTCPBlockSocket listener_;
  std::unique_ptr<TestClient> client_;
  TTCPBlockSocket server_;
};

TEST_F(ConnectedSocket, AddressesOfBothEnds) {
  EXPECT_EQ(server_.GetLocalSinIP(), "127.0.0.1");
  // An accepted connection keeps the listener's port as its local one; the remote port is the one
  // the system gave the client.
  EXPECT_EQ(server_.GetLocalSinPort(), listener_.GetLocalSinPort());
  EXPECT_EQ(server_.GetRemoteSinIP(), "127.0.0.1");
  EXPECT_EQ(server_.GetRemoteSinPort(), client_->LocalPort());
}

TEST_F(ConnectedSocket, BytesAfterTheTerminatorStayForTheNextReceive) {
  client_->Send("um|dois|tr");
  // Returns "um" and leaves "dois|tr" buffered, where HasBlock finds a terminator. After "dois"
  // only "tr" is left, and it waits for "es|" to become "tres".
  EXPECT_EQ(server_.RecvTerminated(1000, "|"), "um");
  EXPECT_EQ(server_.LastError(), 0);
  EXPECT_TRUE(server_.HasBlock("|"));
  EXPECT_FALSE(server_.HasBlock("#"));
  EXPECT_EQ(server_.RecvTerminated(1000, "|"), "dois");
  EXPECT_FALSE(server_.HasBlock("|"));
  client_->Send("es|");
  EXPECT_EQ(server_.RecvTerminated(1000, "|"), "tres");
  client_->Send("pacote");
  EXPECT_EQ(server_.RecvPacket(1000), "pacote");
}

// A long block read as it arrives, in pieces, whole and once; over the
// size limit it is refused.
TEST_F(ConnectedSocket, LongBlockArrivingInPiecesIsReadWhole) {
  std::string bloco(1 << 20, 'x');
  // A letter every 997 bytes makes a lost or misplaced piece visible. None of them is the
  // terminator.
  for (size_t i = 0; i < bloco.size(); i += 997) bloco[i] = static_cast<char>('a' + i % 26);
  // Sent from another thread because 1 MiB may not fit in the system's buffers, and Send would
  // then block with nobody reading.
  std::thread envio([&] {
    for (size_t i = 0; i < bloco.size(); i += 65536) {
      client_->Send(bloco.substr(i, 65536));
      std::this_thread::yield();
    }
    client_->Send("|depois|");
  });
  const std::string lido = server_.RecvTerminated(10000, "|");
  EXPECT_EQ(server_.LastError(), 0);
  EXPECT_EQ(lido.size(), bloco.size());
  // Compared outside EXPECT_EQ, so a failure doesn't print two texts of a megabyte each.
  EXPECT_TRUE(lido == bloco);
  EXPECT_EQ(server_.RecvTerminated(10000, "|"), "depois");
  envio.join();

  // No terminator in sight.
  std::thread grande([&] { client_->Send(std::string(150000, 'y')); });
  // 150000 bytes without a terminator pass the limit of 100000, so the call gives nothing and sets
  // 10040.
  EXPECT_TRUE(server_.RecvTerminated(10000, "|", nullptr, 100000).empty());
  EXPECT_EQ(server_.LastError(), 10040);
  grande.join();
}

TEST_F(ConnectedSocket, ReceiveEndsWithTheWinsockNumbers) {
  client_->Send("sem fim");
  const auto start = std::chrono::steady_clock::now();
  // The time runs out without a terminator. The result is empty, but the bytes are kept, and
  // RecvPacket returns them below.
  EXPECT_EQ(server_.RecvTerminated(100, "\r\n"), "");
  EXPECT_EQ(server_.LastError(), 10060);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_EQ(server_.RecvPacket(50), "sem fim");  // the buffered bytes first
  EXPECT_EQ(server_.RecvPacket(50), "");
  EXPECT_EQ(server_.LastError(), 10060);

  TSimpleEvent wake;
  // Set before the wait begins, so the call ends with 10004 and not after its five seconds.
  wake.SetEvent();
  EXPECT_EQ(server_.RecvTerminated(5000, "\r\n", &wake), "");
  EXPECT_EQ(server_.LastError(), 10004);
  EXPECT_FALSE(server_.CanRead(5000, &wake));

  client_->Close();
  EXPECT_EQ(server_.RecvTerminated(1000, "\r\n"), "");
  // An orderly close by the peer is also reported as 10054.
  EXPECT_EQ(server_.LastError(), 10054);
}

TEST_F(ConnectedSocket, SendReachesThePeer) {
  server_.SendString("OK: pronto\x03");
  EXPECT_EQ(server_.LastError(), 0);
  // Ten characters and the closing \x03 make 11 bytes.
  EXPECT_EQ(client_->Receive(11), "OK: pronto\x03");
}

// Closing from another thread ends a wait on the socket at once, listening
// or connected, and the handle is then gone.
TEST_F(ConnectedSocket, CloseFromAnotherThreadEndsAWait) {
  for (TTCPBlockSocket* socket : {&server_, &listener_}) {
    // Starts as true, so the check below passes only if CanRead itself answered false. Both
    // results are read after the join.
    bool readable = true;
    std::chrono::steady_clock::duration waited{};
    std::thread waiter([&] {
      const auto start = std::chrono::steady_clock::now();
      readable = socket->CanRead(5000);
      waited = std::chrono::steady_clock::now() - start;
    });
    // Gives the other thread time to be inside CanRead before the socket is closed.
    std::this_thread::sleep_for(30ms);
    socket->CloseSocket();
    waiter.join();
    EXPECT_FALSE(readable);
    EXPECT_LT(waited, 2000ms);
    EXPECT_EQ(socket->Socket(), TTCPBlockSocket::INVALID_SOCKET);
    socket->CloseSocket();  // nothing open: no effect
  }
  EXPECT_TRUE(client_->ClosedByServer());
  server_.SendString("x");
  // Sending on the closed socket gives 10038.
  EXPECT_EQ(server_.LastError(), 10038);
}

TEST(TCPBlockSocketTest, BindFailuresGiveWinsockNumbers) {
  TTCPBlockSocket first;
  first.Bind("127.0.0.1", "0");
  first.Listen();
  ASSERT_EQ(first.LastError(), 0);
  TTCPBlockSocket second;
  // first is still listening on this port, so the bind fails with 10048.
  second.Bind("127.0.0.1", std::to_string(first.GetLocalSinPort()));
  EXPECT_EQ(second.LastError(), 10048);
  TTCPBlockSocket third;
  third.Bind("127.0.0.1", "nao-e-servico");
  EXPECT_EQ(third.LastError(), 10109);
  TTCPBlockSocket fourth;
  fourth.Bind("192.0.2.1", "0");  // not an address of this machine
  EXPECT_EQ(fourth.LastError(), 10049);
}

TEST(TCPBlockSocketTest, EventIsManualReset) {
  TSimpleEvent event;
  EXPECT_FALSE(event.WaitFor(0));
  event.SetEvent();
  // A second SetEvent adds nothing: one ResetEvent below clears the event.
  event.SetEvent();
  EXPECT_TRUE(event.WaitFor(0));
  EXPECT_TRUE(event.WaitFor(0));  // stays signalled
  event.ResetEvent();
  EXPECT_FALSE(event.WaitFor(10));
  std::thread setter([&] {
    std::this_thread::sleep_for(20ms);
    event.SetEvent();
  });
  EXPECT_TRUE(event.WaitFor(5000));
  setter.join();
}

}  // namespace
