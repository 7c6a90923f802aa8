// The reading cycle over a real serial line: a socat pseudo-terminal pair
// with a scale simulator on the far end.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "devices/scale/RiduDOZ.h"
#include "devices/tests/scale/SimuladorBalanca.h"
#include "devices/tests/transport/TransportTestSupport.h"
#include "foundation/runtime/EventLoop.h"

namespace vero::devices {
namespace {

using M = TRiduDOZModelo;
using testing::TParPty;
using testing::TSimuladorBalanca;
const std::string STX = "\x02", ETX = "\x03", CR = "\r", ENQ = "\x05";

class PastaPty {
 public:
  PastaPty() {
    dir_ = std::filesystem::temp_directory_path() /
           ("vero-bal-" + std::to_string(::getpid()) + "-" + std::to_string(contador_++));
    std::filesystem::create_directories(dir_);
    pty_ = std::make_unique<TParPty>(dir_.string());
  }
  ~PastaPty() {
    pty_.reset();
    std::filesystem::remove_all(dir_);
  }
  TParPty& Pty() { return *pty_; }

 private:
  static inline int contador_ = 0;
  std::filesystem::path dir_;
  std::unique_ptr<TParPty> pty_;
};

struct TCasoRequisicao {
  const char* nome;
  M modelo;
  std::string requisicao;  // what the scale waits for
  std::string enviadoEsperado;
  std::string resposta;
  double peso;
};

class Requisicao : public ::testing::TestWithParam<TCasoRequisicao> {};

TEST_P(Requisicao, PedeLeEInterpreta) {
  const auto& c = GetParam();
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), c.requisicao, c.resposta);
  TRiduDOZ bal;
  bal.SetModelo(c.modelo);
  if (c.modelo == M::balMarte) {
    bal.SetPosIni(2);
    bal.SetPosFim(5);
  }
  bal.SetPorta(pasta.Pty().A());
  EXPECT_DOUBLE_EQ(bal.LePeso(3000), c.peso);
  EXPECT_EQ(bal.UltimaResposta(), c.resposta);
  // Clearing the input also drops unsent output: Marte's ENQ, sent just
  // before the clear, may never leave.
  const std::string recebido = sim.Recebido();
  EXPECT_TRUE(recebido == c.enviadoEsperado || (c.modelo == M::balMarte && recebido == "D05")) << recebido;
  EXPECT_FALSE(bal.Ativo());
}

INSTANTIATE_TEST_SUITE_P(
    Protocolos, Requisicao,
    ::testing::Values(
        TCasoRequisicao{"toledo_enq", M::balToledo, ENQ, ENQ, STX + "02,500" + ETX, 2.5},
        TCasoRequisicao{"filizola_enq", M::balFilizola, ENQ, ENQ, STX + "01234" + ETX, 1.234},
        TCasoRequisicao{"magellan_W", M::balMagellan, "W", "W", STX + "00.750" + ETX, 0.75},
        TCasoRequisicao{"magna_P", M::balMagna, "P", "P", "\t 01,250 kg" + CR, 1.25},
        TCasoRequisicao{"uranoudc_eot", M::balUranoUDC, "\x04", "\x04", "PESO: 1,234 kg", 1.234},
        TCasoRequisicao{"trutest_RW", M::balWeighTRUTest, "{RW}", "{RW}", "[3.25]", 3.25},
        TCasoRequisicao{"marte_D05", M::balMarte, "D05", ENQ + "D05", "P1500", 1.5},
        TCasoRequisicao{"uranopop_enq", M::balUranoPOP, ENQ, ENQ, "PESO L: 1,234 kg", 1.234},
        TCasoRequisicao{"toledo2090_enq", M::balToledo2090, ENQ, ENQ, "X" + CR + STX + "0x00001250" + "00000", 1.25},
        TCasoRequisicao{"siciliano_enq", M::balSiciliano, ENQ, ENQ, STX + "ABC 01,250XYZ" + ETX, 1.25},
        TCasoRequisicao{"trentin_enq", M::balTrentin, ENQ, ENQ, STX + "A0001250" + CR, 1.25}),
    [](const auto& info) { return std::string(info.param.nome); });

struct TCasoLinhas {
  const char* nome;
  M modelo;
  std::string linhas;
  double peso;
};

class LinhasRepetidas : public ::testing::TestWithParam<TCasoLinhas> {};

// The first lines only flush a partial one: the last three must agree.
TEST_P(LinhasRepetidas, UltimasTresDecidem) {
  const auto& c = GetParam();
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), ENQ, c.linhas);
  TRiduDOZ bal;
  bal.SetModelo(c.modelo);
  bal.SetPorta(pasta.Pty().A());
  EXPECT_DOUBLE_EQ(bal.LePeso(2000), c.peso);
  EXPECT_EQ(sim.Recebido(), ENQ);
}

const std::string kLucas(const std::string& peso) { return STX + "L 0,000 kg L T 0,000 kg T B " + peso + " kg B " + CR; }

INSTANTIATE_TEST_SUITE_P(
    Modelos, LinhasRepetidas,
    ::testing::Values(
        TCasoLinhas{"lucastec_iguais", M::balLucasTec, "kg B " + CR + kLucas("1,200") + kLucas("1,200") + kLucas("1,200"),
                    1.2},
        TCasoLinhas{"lucastec_ultima_difere", M::balLucasTec,
                    kLucas("9,000") + kLucas("1,200") + kLucas("1,200") + kLucas("1,250"), -1},
        TCasoLinhas{"toledo2180_cinco_iguais", M::balToledo2180, "`01,250\r`01,250\r`01,250\r`01,250\r`01,250\r",
                    1.25},
        TCasoLinhas{"ti420_terceira_difere", M::balToledoTi420, "`01,250\r`01,250\r`01,200\r`01,250\r`01,250\r",
                    -1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(LeituraSerial, LucasTecSemRespostaGuardaAMensagem) {
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), ENQ, "");
  TRiduDOZ bal;
  bal.SetModelo(M::balLucasTec);
  bal.SetPorta(pasta.Pty().A());
  EXPECT_DOUBLE_EQ(bal.LePeso(300), -9);
  EXPECT_FALSE(bal.UltimaResposta().empty());
}

// Scales that send by themselves: nothing is asked.
TEST(LeituraSerial, SemPedido_PrecisionLenkeLider) {
  for (M modelo : {M::balPrecision, M::balLenkeLK2500}) {
    PastaPty pasta;
    TSimuladorBalanca sim(pasta.Pty().B(), "nunca", "");
    TRiduDOZ bal;
    bal.SetModelo(modelo);
    bal.SetPorta(pasta.Pty().A());
    bal.Ativar();
    sim.Enviar(modelo == M::balPrecision ? "S001250\r" : "00001250MS\r");
    EXPECT_DOUBLE_EQ(bal.LePeso(3000), 1.25);
    EXPECT_EQ(sim.Recebido(), "");
    bal.Desativar();
  }
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), "nunca", "");
  TRiduDOZ bal;
  bal.SetModelo(M::balLider);
  bal.SetPorta(pasta.Pty().A());
  bal.Ativar();
  sim.Enviar("\x01" "001,250E" + STX);
  EXPECT_DOUBLE_EQ(bal.LePeso(3000), 1.25);
  EXPECT_EQ(sim.Recebido(), "");
  bal.Desativar();
}

// Libratek waits for a weight above zero; with the fresh component's
// positions (0 and 0) a stable answer has no field and is a failed reading.
TEST(LeituraSerial, LibratekEsperaPesoPositivo) {
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), "nunca", "");
  TRiduDOZ bal;
  bal.SetModelo(M::balLibratek);
  bal.SetPorta(pasta.Pty().A());
  bal.Ativar();
  sim.Enviar("ST,GS,001,250kg");
  EXPECT_DOUBLE_EQ(bal.LePeso(500), -9);
  bal.SetPosIni(7);
  bal.SetPosFim(7);
  sim.Enviar("ST,GS,001,250kg");
  EXPECT_DOUBLE_EQ(bal.LePeso(3000), 1.25);
  EXPECT_EQ(sim.Recebido(), "");
  bal.Desativar();
}

TEST(LeituraSerial, BalancaMudaDa_Menos9ERespostaVazia) {
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), ENQ, "");
  TRiduDOZ bal;
  bal.SetModelo(M::balToledo);
  bal.SetPorta(pasta.Pty().A());
  EXPECT_DOUBLE_EQ(bal.LePeso(300), -9);
  EXPECT_EQ(bal.UltimaResposta(), "");
  EXPECT_EQ(sim.Recebido(), ENQ);
}

TEST(LeituraSerial, GenericaRepeteOPedidoEnquantoInstavel) {
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), ENQ, "I");
  TRiduDOZ bal;
  bal.SetModelo(M::balGenerica);
  bal.SetPosIni(1);
  bal.SetPosFim(1);
  bal.SetPorta(pasta.Pty().A());
  EXPECT_DOUBLE_EQ(bal.LePeso(1500), -1);
  EXPECT_GE(sim.Recebido().size(), 2u);
  EXPECT_EQ(sim.Recebido().find_first_not_of(ENQ), std::string::npos);
}

TEST(LeituraSerial, PrecoPorKgEsperaACK) {
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), ETX, "\x06");
  TRiduDOZ bal;
  bal.SetModelo(M::balToledo);
  bal.SetPorta(pasta.Pty().A());
  bal.Ativar();
  EXPECT_TRUE(bal.BAL().EnviarPrecoKg(vero::rtl::Currency::FromDouble(12.34), 2000));
  EXPECT_EQ(sim.Recebido(), STX + "001234" + ETX);
  sim.SetResposta("\x15");
  EXPECT_FALSE(bal.BAL().EnviarPrecoKg(vero::rtl::Currency::FromDouble(12345.67), 2000));
  EXPECT_EQ(sim.Recebido().substr(8), STX + "123456" + ETX);
}

TEST(Monitoramento, QuadroEspontaneoChegaAoEvento) {
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), "nunca", "");
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  TRiduDOZ bal(nullptr, loop);
  bal.SetModelo(M::balToledo);
  bal.SetPorta(pasta.Pty().A());
  int eventos = 0;
  double peso = 0;
  bal.OnLePeso = [&](double p, const std::string&) {
    ++eventos;
    peso = p;
  };
  bal.SetIntervalo(50);
  bal.SetMonitorarBalanca(true);
  bal.Ativar();
  // Ticks with nothing waiting read nothing.
  loop.HandleMessage(std::chrono::milliseconds(200));
  EXPECT_EQ(eventos, 0);
  sim.Enviar(STX + "04,000" + ETX);
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (eventos == 0 && std::chrono::steady_clock::now() < fim) loop.HandleMessage(std::chrono::milliseconds(50));
  EXPECT_EQ(eventos, 1);
  EXPECT_DOUBLE_EQ(peso, 4.0);
  EXPECT_EQ(sim.Recebido(), "");  // monitoring never asks
  bal.Desativar();
}

TEST(Componente, ModeloSoMudaInativo) {
  PastaPty pasta;
  TRiduDOZ bal;
  bal.SetPorta(pasta.Pty().A());
  bal.SetModelo(M::balToledo);
  bal.Ativar();
  EXPECT_NO_THROW(bal.SetModelo(M::balToledo));
  try {
    bal.SetModelo(M::balFilizola);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não é possível mudar o Modelo com RiduDOZ Ativo");
  }
  EXPECT_EQ(bal.ModeloStr(), "Toledo");
  bal.Desativar();
}

TEST(Componente, TrocaDeModeloMantemLogEPosicoesERestauraSerial) {
  TRiduDOZ bal;
  bal.SetPosIni(3);
  bal.SetPosFim(4);
  bal.SetArqLOG("bal.log");
  bal.Device().SetBaud(2400);
  bal.SetModelo(M::balMarte);
  EXPECT_EQ(bal.PosIni(), 3);
  EXPECT_EQ(bal.PosFim(), 4);
  EXPECT_EQ(bal.ArqLOG(), "bal.log");
  EXPECT_EQ(bal.Device().Baud(), 9600);
  EXPECT_EQ(bal.ModeloStr(), "Marte");
}

TEST(Componente, LePesoComHandlerQueFalhaRestauraEstado) {
  PastaPty pasta;
  TSimuladorBalanca sim(pasta.Pty().B(), ENQ, STX + "01,000" + ETX);
  TRiduDOZ bal;
  bal.SetModelo(M::balToledo);
  bal.SetPorta(pasta.Pty().A());
  bal.SetMonitorarBalanca(true);
  bal.OnLePeso = [](double, const std::string&) { throw std::runtime_error("handler"); };
  EXPECT_THROW(bal.LePeso(2000), std::runtime_error);
  EXPECT_FALSE(bal.Ativo());
  EXPECT_TRUE(bal.MonitorarBalanca());
}

}  // namespace
}  // namespace vero::devices
