// The Quattro driver against the simulated printer: the ESC "." packet,
// answer classes, the refusal table, paper notices and the block reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "fiscal_printer/tests/drivers/QuattroFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TSimQuattro;
using vero::rtl::TStringList;

const std::string kVerifique =
    "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n- Os cabos estão conectados ?";
const std::string kPrefixo = "Erro retornado pela Impressora: Quattro\r\n\r\n";

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(QuattroPacote, EscDotTextAndBraceNothingElse) {
  EXPECT_EQ(TVozuECFQuattro::PreparaCmd("5604"), "\x1B.5604}");
  EXPECT_EQ(TVozuECFQuattro::PreparaCmd("++"), "\x1B.++}");
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfQuattro);
  auto& d = dynamic_cast<TVozuECFQuattro&>(ecf.ECF());
  EXPECT_EQ(d.ModeloStr, "Quattro");
  EXPECT_EQ(d.RFDID, "QT");
  EXPECT_EQ(d.Colunas, 40);
}

TEST(QuattroPacote, EndOfAnswer) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfQuattro);
  auto& d = dynamic_cast<TVozuECFQuattro&>(ecf.ECF());
  TVozuECFRelogio::time_point t{};
  struct {
    std::string texto;
    bool fim;
  } casos[] = {{"x}", false}, {".+}", true}, {".+0000", false}, {"", false}, {".+0000}", true}};
  for (auto& c : casos) EXPECT_EQ(d.VerificaFimLeitura(c.texto, t), c.fim) << c.texto;
}

TEST(QuattroPacote, RefusalTexts) {
  EXPECT_EQ(TVozuECFQuattro::MensagemErro(7), "Foi detectado um byte não alfanumérico.");
  EXPECT_EQ(TVozuECFQuattro::MensagemErro(98), "Impressora não está respondendo.");
  for (int semTexto : {1, 21, 22, 24, 30, 41, 46, 47, 48, 74, 82, 99})
    EXPECT_EQ(TVozuECFQuattro::MensagemErro(semTexto), "") << semTexto;
}

TEST(QuattroAtivar, ReadsTheVersion) {
  QuattroFixture f;
  f.ecf.Ativar();
  EXPECT_TRUE(f.ecf.Ativo());
  EXPECT_EQ(f.ecf.NumVersao(), "01.05");
  EXPECT_EQ(f.ecf.NumVersao(), "01.05");
  int leituras = 0;
  for (const auto& c : f.sim->Comandos()) leituras += c == "5604";
  EXPECT_EQ(leituras, 1);
}

TEST(QuattroAtivar, AFileIsNotASerialPort) {
  QuattroFixture f;
  f.ecf.SetPorta((f.box.Dir() / "saida.txt").string());
  EXPECT_EQ(Erro([&] { f.ecf.Ativar(); }), "A impressora: Quattro requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  EXPECT_FALSE(f.ecf.Ativo());
}

TEST(QuattroAtivar, ARefusedVersionLeavesThePortClosed) {
  QuattroFixture f;
  f.sim->Proximas({TSimQuattro::Recusa(77)});
  EXPECT_THROW(f.ecf.Ativar(), EVozuECFErro);
  EXPECT_FALSE(f.ecf.Ativo());
}

TEST(QuattroRespostas, ErrorsOfEachAnswerClass) {
  struct {
    std::string resposta;
    std::string erro;
  } casos[] = {
      {".-P002}", kPrefixo + "Comando não foi enviado a Impressora." + kVerifique},
      {".-P003}", kPrefixo + "Impressora fora de linha ou sem papel." + kVerifique},
      {".-P006}", kPrefixo + "Não foi recebida a resposta da Impressora." + kVerifique},
      {".-P009}", kPrefixo + kVerifique},
      {".-P001000000}", kPrefixo + "Impressora fora de linha\r\n" + kVerifique},
      {".-0001ERRO:  7}", kPrefixo + "Foi detectado um byte não alfanumérico."},
      {".-0001Falha interna 21}", kPrefixo + "Falha interna 21"},
      {".-0001ERRO:         98}", kPrefixo + "Impressora não está respondendo."},
  };
  for (const auto& c : casos) {
    QuattroFixture f;
    f.ecf.Ativar();
    f.sim->Proximas({c.resposta});
    EXPECT_EQ(Erro([&] { f.Driver().EnviaComando("28"); }), c.erro) << c.resposta;
  }
}

TEST(QuattroRespostas, AnAnswerOfNoClassIsTakenAsItCame) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.Driver().EnviaComando("28");
  const std::string ultimo = f.Driver().UltimoCodigoRetorno;
  for (const char* r : {"?garbage}", ".]}", "+0000}"}) {
    f.sim->Proximas({r});
    EXPECT_EQ(f.Driver().EnviaComando("28"), r);
    EXPECT_EQ(f.Driver().UltimoCodigoRetorno, ultimo) << r;
  }
}

TEST(QuattroRespostas, PaperLowOnlyNotifiesPaperEndRaises) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->Proximas({".+0401X}", ".-P005  0000}", ".-P005  0401}"});
  f.Driver().EnviaComando("28");
  EXPECT_EQ(f.Driver().UltimoCodigoRetorno, "0401");
  EXPECT_EQ(f.Driver().EnviaComando("28"), ".-P005  0000}");
  EXPECT_THROW(f.Driver().EnviaComando("28"), EVozuECFSemPapel);
  f.sim->Proximas({TSimQuattro::Recusa(68)});
  EXPECT_THROW(f.Driver().EnviaComando("28"), EVozuECFSemPapel);
}

TEST(QuattroRespostas, TheSentPacketIsKept) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->Proximas({".+0000A}"});
  EXPECT_EQ(f.Driver().EnviaComando("28"), ".+0000A}");
  EXPECT_EQ(f.Driver().ComandoEnviado, "\x1B.28}");
}

TEST(QuattroRelatorio, BlocksIntoLines) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetBlocos({".+0000linha 1}", ".+0000linha 2}.+0000linha 3}", ".+0000linha 4}.]}"});
  TStringList l;
  f.Driver().ColetaRelatorioSerial("1501", l);
  ASSERT_EQ(l.Count(), 4);
  EXPECT_EQ(l[0], "linha 1");
  EXPECT_EQ(l[2], "linha 3");
  EXPECT_EQ(l[3], "linha 4");
  EXPECT_TRUE(f.Driver().ReTentar == false);  // restored from the fixture's setting
  EXPECT_EQ(f.Driver().TempoInicioMsg, 3);
}

TEST(QuattroRelatorio, AFailedBlockEndsTheTransferAndRaises) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetBlocos({".+0000linha 1}", TSimQuattro::Recusa(19)});
  TStringList l;
  EXPECT_THROW(f.Driver().ColetaRelatorioSerial("1501", l), EVozuECFSemResposta);
  const auto c = f.sim->Comandos();
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.back(), "41");
}

TEST(QuattroRelatorio, AFailedFirstCommandEndsTheTransferAndRaises) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->Proximas({TSimQuattro::Recusa(42)});
  TStringList l;
  EXPECT_EQ(Erro([&] { f.Driver().ColetaRelatorioSerial("1501", l); }),
            kPrefixo + "Comando não pode ser realizado neste modo de operação.");
  EXPECT_EQ(f.sim->Comandos().back(), "41");
}

TEST(QuattroRelatorio, FiscalMemoryReadingsCommandTexts) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetBlocos({".+0000Z 1}", ".+0000Z 2}.]}"});
  TStringList l;
  f.Driver().LeituraMemoriaFiscalSerial(1, 12, l, false);
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l[1], "Z 2");
  f.Driver().LeituraMemoriaFiscal(vero::rtl::EncodeDate(2026, 12, 1), vero::rtl::EncodeDate(2026, 12, 27), false);
  f.sim->SetBlocos({".+0000X}", ".]}"});
  f.Driver().LeituraXSerial(l);
  EXPECT_EQ(l.Count(), 1);
  const auto c = f.sim->Comandos();
  for (const char* esperado : {"1500010012|", "16011226271226", "13|"})
    EXPECT_NE(std::find(c.begin(), c.end(), esperado), c.end()) << esperado;
  EXPECT_THROW(f.Driver().LeituraMemoriaFiscal(1, 10000, false), EVozuECFCMDInvalido);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
