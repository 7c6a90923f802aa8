/*
 * Drives the file side of TVozuDevice against real files and named pipes in a sandbox folder. The
 * port text alone decides that a file is meant. Activation creates or empties the target, and
 * later sends append to it, so tests compare the whole content after each step. The two values of
 * UsarFluxoArquivo are run through the same checks because they must give the same bytes and
 * differ only in the exception class. The pipe tests need a reader thread at the far end, whose
 * pace decides whether a threaded send makes progress or stalls.
 */
#include "devices/transport/VozuDeviceLPT.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using vero::testsupport::TToolSandbox;

// GoogleTest builds a new fixture for each test, so no port or file state carries over. dev is
// declared after box and is therefore destroyed first, while the sandbox still exists.
class LPTTest : public ::testing::Test {
 protected:
  TToolSandbox box{"vero-lpt"};
  TVozuDevice dev;
};

TEST_F(LPTTest, ActivationEmptiesTheFileAndWritesAppend) {
  // The second pass also changes the extension to upper case, and the port must still be
  // recognised as a file.
  for (bool fluxo : {true, false}) {
    const std::string nome = box.Path(fluxo ? "cupom.txt" : "cupom2.TXT");
    box.Write(fluxo ? "cupom.txt" : "cupom2.TXT", "antigo");
    dev.SetPorta(nome);
    ASSERT_EQ(dev.DeviceType(), TVozuDeviceType::dtFile);
    dev.DeviceLPT().UsarFluxoArquivo = fluxo;
    dev.Ativar();
    EXPECT_EQ(vero::testsupport::ReadWholeFile(nome), "");
    dev.EnviaString("linha 1\n");
    // The length is explicit because the data ends in a NUL, which a plain C string would lose.
    // The file then holds 8 + 3 = 11 bytes.
    dev.EnviaString(std::string("\x1b@\0", 3));
    EXPECT_EQ(vero::testsupport::ReadWholeFile(nome), std::string("linha 1\n\x1b@\0", 11));
    dev.Desativar();
  }
}

TEST_F(LPTTest, FilePrefixAndAbsolutePaths) {
  EXPECT_EQ(dev.DeviceLPT().ObterNomeArquivo("file:/tmp/a.prn"), "/tmp/a.prn");
  EXPECT_EQ(dev.DeviceLPT().ObterNomeArquivo("LPT1"), "LPT1");
  // The prefix is accepted in either case and is not part of the file name.
  dev.SetPorta("FILE:" + box.Path("saida.prn"));
  dev.Ativar();
  // Ten bytes exceed the limit of 4, so however the send is divided the file must hold them whole
  // and in order.
  dev.SendBytesCount = 4;
  dev.EnviaString("0123456789");
  EXPECT_EQ(box.Read("saida.prn"), "0123456789");
}

TEST_F(LPTTest, MissingFolderFailsAtActivation) {
  dev.SetPorta(box.Path("nao/existe.txt"));
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "EFCreateError: Não foi possível criar o arquivo \"" + box.Path("nao/existe.txt") +
                               "\": No such file or directory");
  }
  EXPECT_FALSE(dev.Ativo());
}

// A path that cannot be created fails at activation with the reason, whatever
// stands in the way.
TEST_F(LPTTest, UncreatablePathsFailAtActivation) {
  // A regular file used as a folder and a folder used as a file give two different system errors.
  // Both names end in .txt so that they are taken as file ports without a prefix.
  box.Write("arquivo.txt", "x");
  std::filesystem::create_directory(box.Path("pasta.txt"));
  const struct {
    std::string Porta;
    const char* Motivo;
  } casos[] = {
      {box.Path("arquivo.txt/dentro.txt"), "Not a directory"},
      {box.Path("pasta.txt"), "Is a directory"},
  };
  for (const auto& c : casos) {
    // A new device for each case, so a failed activation cannot influence the next one.
    TVozuDevice d;
    d.SetPorta(c.Porta);
    ASSERT_EQ(d.DeviceType(), TVozuDeviceType::dtFile) << c.Porta;
    try {
      d.Ativar();
      // Records the failure without leaving the test, unlike FAIL, so the remaining case still
      // runs.
      ADD_FAILURE() << c.Porta;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "EFCreateError: Não foi possível criar o arquivo \"" + c.Porta + "\": " + c.Motivo);
    }
    EXPECT_FALSE(d.Ativo());
  }
}

// Writing is exclusive: while another holds the file's write lock a send
// fails and leaves the file as it was; once released, sends append again.
TEST_F(LPTTest, FileLockedByAnotherWriterRefusesTheSend) {
  for (bool fluxo : {true, false}) {
    SCOPED_TRACE(fluxo);
    const std::string nome = box.Path("travado.prn");
    dev.SetPorta("FILE:" + nome);
    dev.DeviceLPT().UsarFluxoArquivo = fluxo;
    // Activation empties the file again, so the second pass does not see the text of the first.
    dev.Ativar();
    dev.EnviaString("antes\n");
    const int outro = ::open(nome.c_str(), O_WRONLY);
    ASSERT_GE(outro, 0);
    // flock locks belong to the open file, not to the process, so a second open here can play the
    // other writer. With LOCK_NB this also shows that the active but idle device holds no lock;
    // otherwise the call would fail at once.
    ASSERT_EQ(::flock(outro, LOCK_EX | LOCK_NB), 0);
    try {
      dev.EnviaString("durante\n");
      ADD_FAILURE();
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Arquivo em uso por outro processo: \"" + nome + "\"");
      // The message is the same in both modes, but callers that catch by type see a different
      // class.
      if (fluxo)
        EXPECT_NE(dynamic_cast<const vero::rtl::EFOpenError*>(&e), nullptr);
      else
        EXPECT_NE(dynamic_cast<const vero::rtl::EInOutError*>(&e), nullptr);
    }
    EXPECT_EQ(vero::testsupport::ReadWholeFile(nome), "antes\n");
    ::close(outro);
    // Closing the only descriptor of that open released the lock. The same activation goes on, and
    // the refused text is not sent later.
    dev.EnviaString("depois\n");
    EXPECT_EQ(vero::testsupport::ReadWholeFile(nome), "antes\ndepois\n");
    dev.Desativar();
  }
}

// A pipe read by a slow reader: the writer's progress arrives in pieces.
class TLeitorFifo {
 public:
  // The open blocks until a writer opens the pipe, so the thread may start before the device is
  // activated. With the default AParaDepois it does not stop reading.
  TLeitorFifo(const std::string& AFifo, int APausaMs, size_t AParaDepois = SIZE_MAX)
      : thread_([=, this] {
          int fd = ::open(AFifo.c_str(), O_RDONLY);
          char buf[256];
          ssize_t n;
          while (!parar_ && (n = ::read(fd, buf, sizeof buf)) >= 0) {
            // Zero means that no writer has the pipe open at the moment. Another may open it
            // later, so this is not taken as the end.
            if (n == 0) {
              std::this_thread::sleep_for(std::chrono::milliseconds(5));
              continue;
            }
            {
              std::lock_guard<std::mutex> l(m_);
              lido_.append(buf, static_cast<size_t>(n));
            }
            // Stops reading (the printer jams) after that many bytes.
            while (Lido().size() >= AParaDepois && !parar_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(APausaMs));
          }
          ::close(fd);
        }) {}
  ~TLeitorFifo() {
    // The flag is only looked at between reads, so the join needs the reader not to be blocked in
    // open or read.
    parar_ = true;
    thread_.join();
  }
  std::string Lido() const {
    std::lock_guard<std::mutex> l(m_);
    return lido_;
  }

 private:
  std::atomic<bool> parar_{false};
  mutable std::mutex m_;
  std::string lido_;
  // Declared last because members are built in order: the thread uses the flag, the mutex and the
  // text as soon as it starts.
  std::thread thread_;
};

TEST_F(LPTTest, SendThreadKeepsGoingWhileTheWriteProgresses) {
  const std::string fifo = box.Path("lp.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string texto;
  // A repeating alphabet rather than one letter, so lost or swapped pieces show in the comparison.
  for (int i = 0; i < 2048; ++i) texto += static_cast<char>('a' + i % 26);
  {
    // Each 256-byte piece waits about 150 ms for the reader: slower than
    // one look of the caller, well within the device time-out.
    TLeitorFifo leitor(fifo, 150);
    dev.SetPorta(fifo);
    ASSERT_EQ(dev.DeviceType(), TVozuDeviceType::dtFile);
    dev.SetTimeOutMilissegundos(2000);
    dev.Ativar();
    dev.DeviceLPT().UsarThread = true;
    dev.EnviaString(texto);
    // Eight pieces of 256 bytes have seven pauses between them, about 1050 ms; the loop allows 400
    // x 5 = 2000 ms.
    for (int i = 0; i < 400 && leitor.Lido().size() < texto.size(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(leitor.Lido(), texto);
    // Done before the reader is destroyed: a read on a pipe still open for writing could block and
    // hold up the join.
    dev.Desativar();
  }
  EXPECT_TRUE(std::filesystem::exists(fifo));  // a pipe is not deleted as a file would be
}

TEST_F(LPTTest, SendThreadFailsWhenThePortStalls) {
  const std::string fifo = box.Path("lp.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // More than the pipe holds, and the reader stops after the first bytes.
  const std::string texto(256 * 1024, 'x');
  // With a threshold of 1, the first read of at most 256 bytes is enough to stop the reader, so
  // the pipe fills up and the write can go no further.
  TLeitorFifo leitor(fifo, 0, 1);
  dev.SetPorta(fifo);
  dev.SetTimeOutMilissegundos(600);
  dev.Ativar();
  dev.DeviceLPT().UsarThread = true;
  auto inicio = std::chrono::steady_clock::now();
  try {
    dev.EnviaString(texto);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro gravando em: " + fifo + " ");
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
  // The lower bound catches a send that gives up early, the upper one a send that hangs or keeps
  // starting its wait again.
  EXPECT_GE(ms, 600);
  EXPECT_LT(ms, 3000);
}

}  // namespace
}  // namespace vero::devices
