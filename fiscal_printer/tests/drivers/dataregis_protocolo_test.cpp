// The DataRegis wire protocol against the simulated printer: packets,
// the two-byte reply and the data request, frames and their check bytes,
// return codes, faults on the line and the end of printing.

#include <gtest/gtest.h>

#include <chrono>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/tests/drivers/BematechFixture.h"
#include "fiscal_printer/tests/drivers/DataRegisFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaDR;

std::string Quadro(char seq, char letra, const std::string& dados, bool ultimo) {
  unsigned soma = static_cast<unsigned char>(letra) + static_cast<unsigned char>(dados.size());
  for (unsigned char c : dados) soma += c;
  std::string r = "\xFE";
  r += seq;
  r += letra;
  r += static_cast<char>(dados.size());
  r += dados;
  r += static_cast<char>(soma % 256);
  if (ultimo) r += '\x1A';
  r += '\r';
  return r;
}

TEST(DataRegisPacote, BytesOfThePacket) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfDataRegis);
  auto& d = dynamic_cast<TVozuECFDataRegis&>(ecf.ECF());
  EXPECT_EQ(d.PreparaCmd(""), "");
  EXPECT_EQ(d.Seq(), 0);
  EXPECT_EQ(Hex(d.PreparaCmd("R")), "FE 01 52 00 52");
  // letter, length and parameters summed: 'd' 'S' 'N' = 0x64 + 2 + 0x53 + 0x4E
  EXPECT_EQ(Hex(d.PreparaCmd("dSN")), "FE 02 64 02 53 4E 07");
  d.SetSeq(250);
  EXPECT_EQ(Hex(d.PreparaCmd("N")), "FE 01 4E 00 4E");
  const std::string longo = d.PreparaCmd("A" + std::string(256, 'x'));
  ASSERT_EQ(longo.size(), 261u);
  EXPECT_EQ(static_cast<unsigned char>(longo[3]), 0);  // 256 modulo 256
  EXPECT_EQ(static_cast<unsigned char>(longo.back()), (0x41 + 256 * 0x78) % 256);
}

TEST(DataRegisPacote, FramesAreJoinedAndTheirSumsChecked) {
  const std::string dois = Quadro(1, 'd', "ABC", false) + Quadro(1, 'd', "DEF", true);
  EXPECT_EQ(TVozuECFDataRegis::ExtraiRetorno(std::string("\x08\r", 2) + dois), "ABCDEF");
  EXPECT_EQ(TVozuECFDataRegis::ExtraiRetorno(Quadro(3, 'R', "", true)), "");
  std::string ruim = dois;
  ruim[8] ^= 1;  // the first frame's check byte
  EXPECT_THROW(TVozuECFDataRegis::ExtraiRetorno(ruim), EVozuECFSemResposta);
  std::string dadoRuim = dois;
  dadoRuim[5] = 'Z';  // a data byte changed under its sum
  EXPECT_THROW(TVozuECFDataRegis::ExtraiRetorno(dadoRuim), EVozuECFSemResposta);
}

TEST(DataRegisPacote, ReturnCodeTexts) {
  const std::pair<char, std::string> casos[] = {
      {'K', ""},
      {'1', "Resposta do ECF inválida"},
      {'2', "Não foi possivel detectar o Erro"},
      {'H', "Quantidade ou´Número de Relatórios Gerenciais Inválido"},
      {'P', "FIM DE PAPEL"},
      {'b', "Item de Cancelamento não encontrado"},
      {'z', "Esgotamento da Capacidade de Gravação de dados na MF"},
      {'L', "Erro Código (L)"},
      {'x', "Erro Código (x)"},
  };
  for (const auto& [c, t] : casos) EXPECT_EQ(TVozuECFDataRegis::MensagemRetorno(c), t) << c;
}

TEST(DataRegisAtivar, ReadsTheVersionAndNamesTheStateFile) {
  DataRegisFixture f;
  f.ecf->Ativar();
  EXPECT_EQ(f.Driver().GetNumVersao(), "01.05");
  EXPECT_TRUE(f.Driver().EhVersao05ou06());
  EXPECT_FALSE(f.Driver().EhVersao03());
  EXPECT_EQ(f.Driver().GetNumECF(), "007");
  EXPECT_EQ(f.Driver().GetNumSerie(), "DR12345");
  EXPECT_EQ(f.Driver().ArqINI(), (f.box.Dir() / "VozuECFDataRegis007.ini").string());
  // "PS" is no query on this variant: the version comes from "l".
  const auto c = f.sim->Comandos();
  ASSERT_GE(c.size(), 3u);
  EXPECT_EQ(c[0], "PS");
  EXPECT_EQ(c[1], "R");
  EXPECT_EQ(c[2], "l");
}

TEST(DataRegisAtivar, TcpDeviceIsRefusedBeforeAnyByte) {
  DataRegisFixture f;
  f.ecf->SetPorta("tcp:127.0.0.1:9");
  try {
    f.ecf->Ativar();
    FAIL() << "activated on TCP";
  } catch (const EVozuECFErro& e) {
    EXPECT_NE(std::string(e.what()).find("requer\nPorta Serial:  (COM1"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(f.sim->Comandos().empty());
}

TEST(DataRegisAtivar, SilentPrinterIsNotInitialised) {
  DataRegisFixture f;
  f.sim->Falhar(TFalhaDR::Silencio, 3);
  EXPECT_THROW(f.ecf->Ativar(), EVozuECFNaoInicializado);
  EXPECT_FALSE(f.ecf->Ativo());
}

TEST(DataRegisLink, AcknowledgedCommandFetchesItsDataTwoNumbersOn) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.sim->LimpaRegistro();
  f.Driver().AbreGaveta();
  const auto c = f.sim->Comandos();
  const auto s = f.sim->Sequencias();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "N");
  EXPECT_EQ(c[1], "R");
  EXPECT_EQ((s[0] + 2 - 1) % 250 + 1, s[1]);
  EXPECT_GT(f.sim->EotsRecebidos(), 0);
  EXPECT_TRUE(f.Driver().GetGavetaAberta());
}

TEST(DataRegisLink, PrinterErrorsCarryTheirTexts) {
  DataRegisFixture f;
  f.ecf->Ativar();
  const std::pair<char, std::string> casos[] = {
      {'N', "ESTADO INVÁLIDO"}, {'R', "Redução Z Obrigatória"}, {'L', "Erro Código (L)"}, {'i', "DADOS DO COMANDO INVÁLIDO"}};
  for (const auto& [c, t] : casos) {
    f.sim->ErroNoProximo(c);
    try {
      f.Driver().AbreGaveta();
      ADD_FAILURE() << "no error for " << c;
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), "Erro retornado pela Impressora: DataRegis\n\n" + t);
    }
  }
}

TEST(DataRegisLink, PaperEndTakesTheOutOfPaperPath) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.sim->ErroNoProximo('P');
  EXPECT_THROW(f.Driver().AbreGaveta(), EVozuECFSemPapel);
  f.Driver().IgnoraSemPapel = true;
  f.sim->ErroNoProximo('P');
  EXPECT_NO_THROW(f.Driver().AbreGaveta());
}

TEST(DataRegisLink, PaperLowAndDrawerFromTheStatus) {
  DataRegisFixture f;
  f.ecf->Ativar();
  EXPECT_FALSE(f.Driver().GetPoucoPapel());
  EXPECT_FALSE(f.Driver().GetGavetaAberta());
  f.sim->SetPoucoPapel(true);
  EXPECT_TRUE(f.Driver().GetPoucoPapel());
}

TEST(DataRegisLink, FaultsOnTheLine) {
  DataRegisFixture f;
  f.ecf->Ativar();
  const std::string numSerie = "DR12345";
  // Answers that still come whole.
  f.sim->Falhar(TFalhaDR::Dividida);
  EXPECT_EQ(f.Driver().GetNumSerie(), numSerie);
  f.sim->SetTamanhoQuadro(7);  // the register in many frames
  EXPECT_EQ(f.Driver().GetNumSerie(), numSerie);
  // Answers that must not pass for data.
  f.sim->Falhar(TFalhaDR::SomaErrada);
  EXPECT_THROW(f.Driver().GetNumSerie(), EVozuECFSemResposta);
  // The command letter is looked for at character 5 of the answer, so a
  // frame of another command, or bytes between the reply and the frame,
  // give the printer's code 1.
  for (TFalhaDR falha : {TFalhaDR::LetraErrada, TFalhaDR::Lixo}) {
    f.sim->Falhar(falha);
    try {
      f.Driver().GetNumSerie();
      ADD_FAILURE() << "character 5 is not the command letter, yet the answer was taken";
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_NE(std::string(e.what()).find("Resposta do ECF inválida"), std::string::npos);
    }
  }
  // A reply whose first byte is none of EOT, ACK and 8 gives nothing, and no error.
  f.sim->Falhar(TFalhaDR::Desconhecida);
  EXPECT_EQ(f.Driver().EnviaComando("l"), "");
  EXPECT_EQ(f.Driver().GetNumSerie(), numSerie);
  f.sim->Falhar(TFalhaDR::CorteMeio);
  EXPECT_THROW(f.Driver().GetNumSerie(), EVozuECFErro);
  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalhaDR::Silencio);
  EXPECT_THROW(f.Driver().AbreGaveta(), EVozuECFErro);
  EXPECT_TRUE(f.Driver().ReTentar == false);
  f.Driver().ReTentar = true;
  // EOT: nothing to return, and no error.
  f.sim->Falhar(TFalhaDR::Eot);
  EXPECT_EQ(f.Driver().EnviaComando("l"), "");
  // The link is sound afterwards.
  EXPECT_EQ(f.Driver().GetNumSerie(), numSerie);
}

TEST(DataRegisLink, StatusRequestOffersNoRetry) {
  DataRegisFixture f;
  f.ecf->Ativar();
  bool perguntado = false;
  f.Driver().OnMsgRetentar = [&](const std::string&, const std::string&, bool& r) {
    perguntado = true;
    r = false;
  };
  f.sim->Falhar(TFalhaDR::Silencio);
  EXPECT_THROW(f.Driver().GetEstado(), EVozuECFErro);
  EXPECT_FALSE(perguntado);
  EXPECT_TRUE(f.Driver().ReTentar);
}

TEST(DataRegisLink, WaitsWhileThePrinterIsBusyPrinting) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.sim->LimpaRegistro();
  f.sim->OcupadaPor(3);
  f.Driver().LeituraX();
  int status = 0;
  for (const auto& c : f.sim->Comandos()) status += c == "R";
  // one fetch of the outcome, then the polls: three busy and one free
  EXPECT_GE(status, 4);
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.Impresso.back(); }), "LEITURA X");
}

// Modem lines of a real port: DSR on, CTS as the test sets it, RTS recorded.
class LinhasFalsas : public vero::devices::IModemLines {
 public:
  bool CTS(int) override { return cts; }
  bool DSR(int) override { return true; }
  void SetRTS(int, bool v) override { rts.push_back(v); }
  void SetDTR(int, bool) override {}
  bool cts = true;
  std::vector<bool> rts;
};

TEST(DataRegisLink, RtsDropsWhenCtsIsOff) {
  DataRegisFixture f;
  auto linhas = std::make_shared<LinhasFalsas>();
  f.Driver().Device()->Serial().SetModemLines(linhas);
  f.ecf->Ativar();
  linhas->rts.clear();
  f.Driver().AbreGaveta();
  EXPECT_TRUE(linhas->rts.empty());
  linhas->cts = false;
  f.Driver().AbreGaveta();
  EXPECT_EQ(linhas->rts, std::vector<bool>{false});
  // on line through DSR, the end-of-printing poll runs and finishes
  f.sim->OcupadaPor(2);
  EXPECT_NO_THROW(f.Driver().LeituraX());
}

TEST(DataRegisLink, PauseAfterACommandByVariant) {
  DataRegisFixture f("01.03");
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estNaoInicializada);  // inactive: nothing sent
  EXPECT_TRUE(f.sim->Comandos().empty());
  f.ecf->Ativar();
  const auto t0 = std::chrono::steady_clock::now();
  f.Driver().AbreGaveta();
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
