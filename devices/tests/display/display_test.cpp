// The customer display: keyboard drivers through a fake controller, a
// missing maker library, and the Gertec and Smak serial bytes through a
// socat pair decoded into a screen after every animation step.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "devices/display/DaruDAR.h"
#include "devices/tests/transport/TransportTestSupport.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {
namespace {

using M = TDaruDARModelo;
using Relogio = std::chrono::steady_clock;

std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

// A keyboard controller: status port 64h reports busy for the first
// Ocupado reads, data port 60h records every byte.
class ControladorFalso : public ::testing::Test {
 protected:
  void SetUp() override {
    antes_ = DaruDARPortaTeclado();
    DaruDARPortaTeclado().Ler = [this](uint16_t p) -> uint8_t {
      if (p != 0x64) return 0;
      ++Leituras;
      return Ocupado-- > 0 ? 0x02 : 0x00;
    };
    DaruDARPortaTeclado().Escrever = [this](uint16_t p, uint8_t v) {
      if (p == 0x60) Bytes.push_back(char(v));
    };
  }
  void TearDown() override { DaruDARPortaTeclado() = antes_; }
  std::string Bytes;
  int Leituras = 0;
  int Ocupado = 0;

 private:
  TDaruDARPortaTeclado antes_;
};

struct CasoTeclado {
  M Modelo;
  std::function<void(TDaruDARClass&)> Acao;
  std::string Esperado;
};

TEST_F(ControladorFalso, BytesDosDriversDeTeclado) {
  const CasoTeclado casos[] = {
      {M::disKeytecTeclado, [](TDaruDARClass& d) { d.PosicionarCursor(1, 1); }, "\xA0\x80"},
      {M::disKeytecTeclado, [](TDaruDARClass& d) { d.PosicionarCursor(2, 1); }, "\xA0\xC0"},
      {M::disKeytecTeclado, [](TDaruDARClass& d) { d.PosicionarCursor(2, 40); }, "\xA0\xE7"},
      {M::disKeytecTeclado, [](TDaruDARClass& d) { d.LimparDisplay(); }, "\xA0\x01"},
      {M::disSmakTeclado, [](TDaruDARClass& d) { d.PosicionarCursor(3, 50); }, "\x96\x28\x02"},
      {M::disSmakTeclado, [](TDaruDARClass& d) { d.Escrever("AB"); }, std::string("\x9A" "AB\x00", 4)},
      {M::disGertecTeclado, [](TDaruDARClass& d) { d.LimparLinha(2); }, "\xDD"},
      {M::disGertecTeclado, [](TDaruDARClass& d) { d.LimparLinha(3); }, "\xDD"},
      {M::disGertecTeclado, [](TDaruDARClass& d) { d.LimparLinha(1); }, "\xDB"},
      {M::disGertecTeclado, [](TDaruDARClass& d) { d.Escrever("Oi"); }, "\xE7Oi\xE8"},
  };
  for (const auto& c : casos) {
    TDaruDAR dis;
    dis.SetModelo(c.Modelo);
    Bytes.clear();
    c.Acao(dis.DAR());
    EXPECT_EQ(Bytes, c.Esperado) << int(c.Modelo);
  }
  // Keytec clears a line through its own positioning and writing.
  TDaruDAR dis;
  dis.SetModelo(M::disKeytecTeclado);
  Bytes.clear();
  dis.DAR().LimparLinha(2);
  EXPECT_EQ(Bytes, "\xA0\xC0\x08" + std::string(40, ' ') + "\x09");
}

TEST_F(ControladorFalso, EsperaLimitadaPeloControladorOcupado) {
  struct Caso {
    int Intervalo;
    int Leituras;
  } casos[] = {{0, 10000}, {10, 100}, {2000, 0}};
  for (const auto& c : casos) {
    TDaruDAR dis;
    dis.SetModelo(M::disGertecTeclado);
    dis.SetIntervaloEnvioBytes(c.Intervalo);
    Ocupado = 1 << 30;
    Leituras = 0;
    Bytes.clear();
    dis.DAR().LimparDisplay();
    EXPECT_EQ(Leituras, c.Leituras) << c.Intervalo;
    EXPECT_EQ(Bytes, "\xD4") << "the byte goes anyway";
  }
}

TEST(Display, ModelosGeometriaEBibliotecaAusente) {
  TDaruDAR dis;
  EXPECT_EQ(dis.ModeloStr(), "Não Definida");
  EXPECT_EQ(dis.LinhasCount(), 2);
  EXPECT_EQ(dis.Colunas(), 20);
  dis.SetIntervaloEnvioBytes(7);
  dis.SetModelo(M::disGertec55Lib);
  EXPECT_EQ(dis.LinhasCount(), 4);
  EXPECT_EQ(dis.Colunas(), 33);
  EXPECT_EQ(dis.IntervaloEnvioBytes(), 7);
  dis.SetModelo(M::disGertec65Lib);
  EXPECT_EQ(Mensagem([&] { dis.Ativar(); }),
            "Erro ao carregar a função: OpenTec65 na Biblioteca: tec65_32.dll");
  EXPECT_FALSE(dis.Ativo());
  dis.DAR().Desativar();
  EXPECT_FALSE(dis.DAR().Ativo);
  EXPECT_EQ(Mensagem([&] { dis.PosicionarCursor(3, 1); }), "Linha 3 fora da Faixa, 1 - 2");
}

// Lines and columns are one byte on the wire: up to 255 is taken, beyond
// is refused and leaves the geometry as it was.
TEST(Display, GeometriaLimitadaA255) {
  TDaruDAR dis;
  dis.SetColunas(255);
  dis.SetLinhasCount(255);
  EXPECT_EQ(dis.Colunas(), 255);
  EXPECT_EQ(dis.LinhasCount(), 255);
  EXPECT_EQ(dis.Linha(255).TextoVisivel().size(), 255u);
  dis.SetLinhasCount(2);
  dis.SetColunas(20);
  struct Caso {
    std::function<void()> acao;
    std::string mensagem;
  };
  const Caso casos[] = {
      {[&] { dis.SetColunas(256); }, "Colunas 256 fora da faixa: o display tem no máximo 255 colunas"},
      {[&] { dis.SetColunas(2147483647); }, "Colunas 2147483647 fora da faixa: o display tem no máximo 255 colunas"},
      {[&] { dis.SetLinhasCount(256); }, "LinhasCount 256 fora da faixa: o display tem no máximo 255 linhas"},
      {[&] { dis.SetLinhasCount(100000000); },
       "LinhasCount 100000000 fora da faixa: o display tem no máximo 255 linhas"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Mensagem(c.acao), c.mensagem);
    EXPECT_EQ(dis.LinhasCount(), 2);
    EXPECT_EQ(dis.DAR().LinhasCount, 2);
    EXPECT_EQ(dis.Colunas(), 20);
    EXPECT_EQ(dis.Linha(2).TextoVisivel(), std::string(20, ' '));
  }
}

// The column is taken as given, also the largest one: writing there appends
// to the line and the cursor stops at the largest column.
TEST(Display, EscreverNaMaiorColuna) {
  TDaruDAR dis;
  dis.ExibirLinha(1, "Oi");
  dis.PosicionarCursor(1, 2147483647);
  dis.Escrever("abc");
  EXPECT_EQ(dis.Linha(1).Texto().substr(0, 2), "Oi");
  EXPECT_EQ(dis.Linha(1).Texto().substr(dis.Linha(1).Texto().size() - 3), "abc");
  EXPECT_EQ(dis.DAR().Cursor.Coluna, 2147483647);
}

TEST(Display, AlinhamentoDoTexto) {
  TDaruDAR dis;
  using A = TDaruDARAlinhamento;
  EXPECT_EQ(dis.AjustaTexto("ABC", A::alEsquerda), "ABC                 ");
  EXPECT_EQ(dis.AjustaTexto("ABC", A::alDireita), "                 ABC");
  EXPECT_EQ(dis.AjustaTexto("ABC", A::alCentro), "         ABC        ");
  EXPECT_EQ(dis.AjustaTexto(std::string(25, 'x'), A::alDireita), std::string(25, 'x'));
}

// The Gertec serial display's screen: 0C clears, 09 C L moves, other bytes
// are written at the cursor.
struct TelaGertec {
  std::vector<std::string> Linhas = std::vector<std::string>(2, std::string(20, ' '));
  int L = 1, C = 1;
  std::string Pendente;
  void Alimentar(const std::string& bytes) {
    Pendente += bytes;
    std::size_t i = 0;
    while (i < Pendente.size()) {
      const unsigned char b = Pendente[i];
      if (b == 0x0C) {
        for (auto& l : Linhas) l.assign(20, ' ');
        L = C = 1;
        ++i;
      } else if (b == 0x09) {
        if (i + 2 >= Pendente.size()) break;
        C = uint8_t(Pendente[i + 1]);
        L = uint8_t(Pendente[i + 2]);
        i += 3;
      } else {
        if (L >= 1 && L <= 2 && C >= 1 && C <= 20) Linhas[L - 1][C - 1] = char(b);
        ++C;
        ++i;
      }
    }
    Pendente.erase(0, i);
  }
};

// The Smak serial display's screen, 2 x 40: 0C clears, 1F and 1E clear
// line 1 and line 2, 12 C L moves, 02 text 03 writes at the cursor; any
// other byte is counted as garbage.
struct TelaSmak {
  std::vector<std::string> Linhas = std::vector<std::string>(2, std::string(40, ' '));
  int L = 1, C = 1;
  int Lixo = 0;
  std::string Pendente;
  void Alimentar(const std::string& bytes) {
    Pendente += bytes;
    std::size_t i = 0;
    while (i < Pendente.size()) {
      const unsigned char b = Pendente[i];
      if (b == 0x0C) {
        for (auto& l : Linhas) l.assign(40, ' ');
        L = C = 1;
        ++i;
      } else if (b == 0x1F || b == 0x1E) {
        Linhas[b == 0x1F ? 0 : 1].assign(40, ' ');
        ++i;
      } else if (b == 0x12) {
        if (i + 2 >= Pendente.size()) break;
        C = uint8_t(Pendente[i + 1]);
        L = uint8_t(Pendente[i + 2]);
        i += 3;
      } else if (b == 0x02) {
        const std::size_t fim = Pendente.find('\x03', i + 1);
        if (fim == std::string::npos) break;
        for (std::size_t k = i + 1; k < fim; ++k, ++C)
          if (L >= 1 && L <= 2 && C >= 1 && C <= 40) Linhas[L - 1][C - 1] = Pendente[k];
        i = fim + 1;
      } else {
        ++Lixo;
        ++i;
      }
    }
    Pendente.erase(0, i);
  }
};

// Feeds the screen from the far end until line 1 shows the text.
template <typename Tela>
bool EsperarLinha(int fd, Tela& tela, const std::string& esperado) {
  const auto fim = Relogio::now() + std::chrono::seconds(5);
  while (Relogio::now() < fim) {
    if (tela.Linhas[0] == esperado && tela.Pendente.empty()) return true;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 50) > 0) {
      char buf[256];
      const ssize_t k = ::read(fd, buf, sizeof buf);
      if (k > 0) tela.Alimentar(std::string(buf, std::size_t(k)));
    }
  }
  return tela.Linhas[0] == esperado;
}

TEST(DisplaySerial, EntradaDaDireitaTelaAposCadaPasso) {
  testing::TParPty pty(::testing::TempDir());
  const int fd = ::open(pty.B().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  ASSERT_GE(fd, 0);
  TDaruDAR dis;
  dis.SetModelo(M::disGertecSerial);
  dis.SetPorta(pty.A());
  dis.SetPassos(4);
  TelaGertec tela;
  dis.LimparDisplay();
  dis.ExibirLinha(1, "ABC", TDaruDAREfeitoExibir::efeDireita_Esquerda);
  EXPECT_TRUE(dis.Trabalhando());
  // The text starts 20 columns right and moves 4 columns a step.
  for (int passo = 1; passo <= 6; ++passo) {
    dis.PassoAnimacao();
    const int brancos = 21 - 4 * passo;  // 1 - Posicao, Posicao = -20 + 4 * passo, until 1
    std::string esperado = std::string(std::size_t(std::max(brancos, 0)), ' ') + "ABC";
    esperado.resize(20, ' ');
    EXPECT_TRUE(EsperarLinha(fd, tela, esperado)) << "passo " << passo << ": [" << tela.Linhas[0] << "]";
  }
  EXPECT_FALSE(dis.Trabalhando());

  // Only the changed characters are written.
  dis.ExibirLinha(1, "ABD");
  EXPECT_TRUE(EsperarLinha(fd, tela, "ABD" + std::string(17, ' '))) << tela.Linhas[0];
  EXPECT_EQ(dis.Linha(1).Texto(), "ABD" + std::string(17, ' '));
  ::close(fd);
}

// Scrolling on the Smak serial display, the screen checked after every
// tick against the positions the effect's rules give: a 44-character text
// on 40 columns goes one column a tick and starts again at length + 3; the
// "always" effect fills the gap with the text again after two blanks.
TEST(DisplaySerial, SmakRolagemTelaAposCadaPasso) {
  const std::string texto = "OFERTA DO DIA: CAFE 500G POR APENAS R$ 12,90";
  ASSERT_EQ(texto.size(), 44u);
  for (const auto efeito : {TDaruDAREfeitoRolar::rolParaEsquerda_Inicio, TDaruDAREfeitoRolar::rolParaEsquerda_Sempre}) {
    testing::TParPty pty(::testing::TempDir());
    const int fd = ::open(pty.B().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    ASSERT_GE(fd, 0);
    TDaruDAR dis;
    dis.SetModelo(M::disSmakSerial);
    dis.SetPorta(pty.A());
    EXPECT_EQ(dis.Colunas(), 40);
    TelaSmak tela;
    dis.LimparDisplay();
    dis.ExibirLinha(1, texto);
    ASSERT_TRUE(EsperarLinha(fd, tela, texto.substr(0, 40)));
    dis.RolarLinha(1, efeito);
    const bool sempre = efeito == TDaruDAREfeitoRolar::rolParaEsquerda_Sempre;
    int posicao = 1;
    for (int passo = 1; passo <= 50; ++passo) {
      dis.PassoAnimacao();
      if (++posicao >= int(texto.size()) + 3) posicao = 1;
      std::string esperado = posicao <= int(texto.size()) ? texto.substr(std::size_t(posicao - 1), 40) : "";
      if (sempre && esperado.size() < 40) esperado = (texto + "  " + texto).substr(std::size_t(posicao - 1), 40);
      esperado.resize(40, ' ');
      ASSERT_TRUE(EsperarLinha(fd, tela, esperado))
          << int(efeito) << " passo " << passo << ": [" << tela.Linhas[0] << "] esperado [" << esperado << "]";
    }
    EXPECT_TRUE(dis.Trabalhando());
    EXPECT_EQ(tela.Lixo, 0);
    EXPECT_EQ(tela.Linhas[1], std::string(40, ' '));
    dis.Parar();
    dis.LimparLinha(1);
    EXPECT_TRUE(EsperarLinha(fd, tela, std::string(40, ' ')));
    ::close(fd);
  }
}

}  // namespace
}  // namespace vero::devices
