// Started from a shell whose display is gone (SSH, a service that inherited
// DISPLAY) or without the desktop's platform, the program runs without its
// window instead of ending: one line on standard error, commands served,
// a stop signal ends it with 0.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using SemJanela = CaixaPreta;

// Whether an X server, of any kind, holds display n: its socket in the
// file system or in the abstract name space.
bool DisplayOcupado(int n) {
  const std::string nome = "/tmp/.X11-unix/X" + std::to_string(n);
  if (::access(nome.c_str(), F_OK) == 0) return true;
  return LerArquivo("/proc/net/unix").find("@" + nome) != std::string::npos;
}

// Display 99 when it is free, else the next free one.
int DisplayLivre() {
  int n = 99;
  while (DisplayOcupado(n)) ++n;
  return n;
}

// A "server" on a display that takes the connection and never answers.
class DisplayMudo {
 public:
  explicit DisplayMudo(int n) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::string nome = "/tmp/.X11-unix/X" + std::to_string(n);
    // Abstract: a leading zero byte, nothing left in the file system.
    std::memcpy(a.sun_path + 1, nome.data(), nome.size());
    const auto tamanho = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + nome.size());
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), tamanho) == 0 && ::listen(fd_, 8) == 0;
  }
  ~DisplayMudo() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return ok_; }

 private:
  int fd_ = -1;
  bool ok_ = false;
};

struct CasoSemJanela {
  const char* nome;
  // The display's variable and the platform's, as the program gets them
  // ("%d" stands for a free display number).
  const char* display;
  const char* plataforma;
  bool mudo;
};

const CasoSemJanela kCasos[] = {
    {"display sem servidor", ":%d", nullptr, false},
    {"display que não responde", ":%d", nullptr, true},
    {"plataforma que não existe", nullptr, "nenhuma", false},
};

TEST_F(SemJanela, WithoutAUsableDisplayItServesCommandsAndEndsWithZero) {
  for (const CasoSemJanela& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    const int n = DisplayLivre();
    std::unique_ptr<DisplayMudo> mudo;
    if (caso.mudo) {
      mudo = std::make_unique<DisplayMudo>(n);
      ASSERT_TRUE(mudo->Ok());
    }
    Monitor programa(home_);
    if (caso.display) programa.Ambiente("DISPLAY", ":" + std::to_string(n));
    if (caso.plataforma) programa.Ambiente("QT_QPA_PLATFORM", caso.plataforma);
    const int porta = IniTCP();
    programa.Iniciar();
    // A display that never answers is given up on after half a minute.
    auto c = programa.Conectar(porta, 90000ms);
    ASSERT_TRUE(c && c->Resposta()) << programa.Stderr();
    c->Comando("VOZU.Ativo");
    EXPECT_EQ(c->Resposta(), Ok("ATIVO"));
    programa.Sinal(SIGTERM);
    EXPECT_EQ(programa.Aguardar(), 0) << programa.Stderr();

    // One line says why, and Qt's own words stay out of the way.
    const std::string err = programa.Stderr();
    const std::string inicio = "VeroRevaruz: a janela não pôde ser aberta (";
    const std::string fim = "); o programa segue sem janela, como com --headless\n";
    const size_t pos = err.find(inicio);
    ASSERT_NE(pos, std::string::npos) << err;
    const size_t quebra = err.find('\n', pos);
    EXPECT_EQ(err.substr(quebra + 1 - fim.size(), fim.size()), fim) << err;
    EXPECT_EQ(err.find("This application failed to start"), std::string::npos) << err;
    EXPECT_NE(err.find("aguardando comandos na porta TCP " + std::to_string(porta)), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
