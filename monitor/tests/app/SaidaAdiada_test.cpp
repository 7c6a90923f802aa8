/*
 * Checks an output queue that holds log lines and socket answers back, and when let go writes the
 * lines to their file before it sends the answers. The tests queue both kinds, let go of them by
 * an explicit call or by letting the hold time run out, and read the far end of a local socket
 * pair. Every read there has a time limit, so silence can be checked as well as content. The order
 * is proved by reading the log only once the answer has arrived.
 */
#include "monitor/app/SaidaAdiada.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "foundation/net/TCPBlockSocket.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a check against "" holds both for an
// absent file and for an empty one.
std::string Ler(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A socket the answers go out on, and its other end.
struct Par {
  int fds[2] = {-1, -1};
  vero::foundation::TTCPBlockSocket lado;
  Par() {
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    lado.SetSocket(fds[0]);
  }
  // fds[0] was handed to lado, so only the peer's end is closed here.
  ~Par() { ::close(fds[1]); }
  // What arrived within the time (empty: nothing).
  std::string Receber(std::chrono::milliseconds limite) {
    pollfd p{fds[1], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(limite.count())) <= 0) return "";
    char buf[256];
    const ssize_t n = ::recv(fds[1], buf, sizeof(buf), 0);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
  }
};

// The answer must be received before the file is read: a line missing from the result then means
// the answer went out too early.
std::string LinhasDepois(const std::string& arquivo, Par& par, std::chrono::milliseconds limite) {
  const std::string veio = par.Receber(limite);
  return veio.empty() ? "(no answer)" : veio + "|" + Ler(arquivo);
}

TEST(SaidaAdiada, HeldUntilLetGoThenLinesBeforeAnswers) {
  vero::testsupport::TToolSandbox dir{"vero-saida"};
  const std::string log = (dir.Dir() / "LOG.TXT").string();
  vero::foundation::TArquivoAnexavel arquivo;
  Par par;
  TSaidaAdiada saida(arquivo, std::chrono::seconds(30));
  saida.AdiarLinha(log, "comando");
  saida.AdiarResposta(&par.lado, "OK: um\x03");
  saida.AdiarLinha(log, "OK: um");
  EXPECT_EQ(par.Receber(100ms), "");
  EXPECT_EQ(Ler(log), "");
  // What the peer finds in the file as soon as its answer is there.
  std::string visto;
  std::thread peer([&] { visto = LinhasDepois(log, par, 5000ms); });
  saida.Descarregar();
  peer.join();
  EXPECT_EQ(visto, "OK: um\x03|comando\r\nOK: um\r\n");
  // A line written at once takes nothing held with it twice.
  saida.AnexarLinha(log, "fora");
  EXPECT_EQ(Ler(log), "comando\r\nOK: um\r\nfora\r\n");
}

TEST(SaidaAdiada, TheWatchLetsGoWhatWaitedItsTime) {
  vero::testsupport::TToolSandbox dir{"vero-saida"};
  const std::string log = (dir.Dir() / "LOG.TXT").string();
  vero::foundation::TArquivoAnexavel arquivo;
  Par par;
  // No test step lets go of anything here, so only the 2 ms hold can release it; 5000 ms is just
  // the longest wait.
  TSaidaAdiada saida(arquivo, 2ms);
  saida.AdiarLinha(log, "um");
  saida.AdiarResposta(&par.lado, "um\x03");
  EXPECT_EQ(LinhasDepois(log, par, 5000ms), "um\x03|um\r\n");
  saida.AdiarLinha(log, "dois");
  saida.AdiarResposta(&par.lado, "dois\x03");
  EXPECT_EQ(LinhasDepois(log, par, 5000ms), "dois\x03|um\r\ndois\r\n");
}

TEST(SaidaAdiada, AFailedWriteStillSendsTheAnswersAndIsRaisedAfter) {
  vero::testsupport::TToolSandbox dir{"vero-saida"};
  const std::string log = (dir.Dir() / "LOG.TXT").string();
  vero::foundation::TArquivoAnexavel arquivo;
  Par par;
  TSaidaAdiada saida(arquivo, std::chrono::seconds(30));
  saida.AdiarLinha(log, "comando");
  saida.AdiarResposta(&par.lado, "OK: um\x03");
  // The name becomes a folder before the lines are written.
  fs::remove(log);
  // A folder of that name cannot be opened for writing, so the held line fails while its answer is
  // still queued.
  fs::create_directory(log);
  try {
    saida.Descarregar();
    ADD_FAILURE() << "no error";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Unable to create file \"" + log + "\"");
  }
  EXPECT_EQ(par.Receber(1000ms), "OK: um\x03");
  // Told once.
  EXPECT_NO_THROW(saida.Descarregar());
}

}  // namespace
}  // namespace vero::monitor
