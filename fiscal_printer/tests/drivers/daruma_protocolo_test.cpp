// The Daruma wire protocol: frames of the three dialects, answer
// extraction, error and warning decoding with the message tables, the
// retry of the busy codes, register reads, model detection and the end of
// printing, against the simulated printer over a pseudo-terminal pair.

#include <gtest/gtest.h>

#include <chrono>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;
using sim::TFalhaDaruma;

TEST(DarumaQuadro, FramesByteByByte) {
  struct Caso {
    std::string cmd, quadro;
  } casos[] = {
      {"", ""},
      {"\x1b\xc3", "1B C3 0D"},                    // ESC: CR, no checksum
      {"\x1d\xff", "1D FF 0D"},                    // other GS queries: CR
      {"\x1d\x06", "1D 06 1B"},                    // GS ACK: XOR, 0x1B without the extra 0x00
      {"\x1c" "R\xc8" "083", "1C 52 C8 30 38 33 BD"},
      {"\x1c" "C\xc8" "1", "1C 43 C8 31 A6"},
      {std::string("\x1c\x07", 2), "1C 07 1B 00"},  // XOR 0x1B gets a 0x00 behind it
      {std::string("\x1c\x00", 2), "1C 00 1C 00"},
      {std::string("\x1c\x01", 2), "1C 01 1D 00"},
      {std::string("\x1c\x02", 2), "1C 02 1E"},
  };
  for (const auto& c : casos) EXPECT_EQ(HexD(TVozuECFDaruma::PreparaCmd(c.cmd)), c.quadro) << HexD(c.cmd);
}

TEST(DarumaQuadro, AnswerRunsFromTheLastLeadingColonToItsEnd) {
  struct Caso {
    std::string bruto, limpo;
  } casos[] = {
      {"", ""},
      {"no colon\r", ""},
      {":10043\r", ":10043\r"},
      {"\x11garbage::10043\rX", ":10043\rX"},  // a run of colons: the last of them
      {":10043", ""},                          // no CR after the colon yet
      {"\r:abc", ""},                          // the only CR lies before the colon
  };
  for (const auto& c : casos) EXPECT_EQ(TVozuECFDaruma::LimpaRetorno(c.bruto), c.limpo) << HexD(c.bruto);
}

TEST(DarumaTabelas, MessagesOfTheStatusExtendedAndEscEcfTables) {
  EXPECT_EQ(TVozuECFDaruma::MensagemErro(1), "Comando disponível somente em modo de Intervenção Técnica");
  EXPECT_EQ(TVozuECFDaruma::MensagemErro(84), "Impressora não está respondendo");
  EXPECT_EQ(TVozuECFDaruma::MensagemErro(9), "Erro retornado pelo ECF: 09");   // no text of its own
  EXPECT_EQ(TVozuECFDaruma::MensagemErro(85), "Erro retornado pelo ECF: 85");  // from 85 up
  EXPECT_EQ(TVozuECFDaruma::MensagemErro(21), "");                              // paper low only
  struct Caso {
    int codigo;
    const char* texto;
  } est[] = {{1, "ECF com falha mecânica"},  {78, "CF aberto"},          {179, "Última RZ a mais de 30 dias. Comando de RZ deve informar data correta"},
             {180, "Erro não documentado"},   {200, "Erro não documentado"}, {301, "CFBP Inibido"},
             {0, "Erro não documentado"},     {302, "Erro não documentado"},
             {184, "Parâmetro só pode ser \"A\" ou \"T\""}};
  for (const auto& c : est) EXPECT_EQ(TVozuECFDaruma::ErroEstendidoTexto(c.codigo), c.texto) << c.codigo;
  EXPECT_EQ(DescricaoRetornoDaruma(99, 1), "Falha mecânica reportada pela bios");
  EXPECT_EQ(DescricaoRetornoDaruma(0, 206), "Inibido por comando");
  EXPECT_EQ(DescricaoRetornoDaruma(0, 2), "Erro não catalogado!");
}

TEST(DarumaAtivar, DetectsEachDialect) {
  struct Caso {
    TDialetoDaruma dialeto;
    std::string modelo;
    bool mfd;
    std::string versao, submodelo;
    int indice;
  } casos[] = {
      {TDialetoDaruma::MFD, "010053", true, "010400", "FS-600", 3},
      {TDialetoDaruma::MFD, "010064", true, "010400", "MACH2", 10},
      {TDialetoDaruma::FS345, "", false, "345", "FS-345", 1},
      {TDialetoDaruma::FS315, "", false, "315", "FS-315", 0},
      {TDialetoDaruma::FS2000, "", false, "2000", "FS-2000", 2},
  };
  for (const auto& c : casos) {
    DarumaFixture f(c.dialeto, c.modelo.empty() ? "010053" : c.modelo);
    f.ecf.Ativar();
    EXPECT_EQ(f.ecf.MFD(), c.mfd);
    EXPECT_EQ(f.ecf.Termica(), c.mfd);
    EXPECT_EQ(f.ecf.NumVersao(), c.versao);
    EXPECT_EQ(f.ecf.SubModeloECF(), c.submodelo);
    EXPECT_EQ(f.Driver().ModeloDaruma(), c.indice);
    const auto cmds = f.sim->Comandos();
    if (c.mfd) {
      // the decimals come from register 139, and GS BS ends the activation
      EXPECT_EQ(f.Driver().DecimaisQtd(), 3);
      EXPECT_EQ(f.Driver().DecimaisPreco(), 2);
      int gsBs = 0;
      for (const auto& cmd : cmds) gsBs += HexD(cmd) == "1D 08";
      EXPECT_EQ(gsBs, 1);
    } else {
      for (const auto& cmd : cmds) EXPECT_NE(HexD(cmd), "1D 08");
    }
  }
}

TEST(DarumaAtivar, FileDeviceIsRefused) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfDaruma);
  ecf.SetPorta("/tmp/vero-daruma-nao-serial.txt");
  try {
    ecf.Ativar();
    FAIL() << "activated on a file";
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "A impressora: Daruma requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  }
}

TEST(DarumaComando, EscErrorRaisesWithTheModelAndTheCode) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  f.sim->ErroNoProximo(9);
  try {
    f.Driver().EnviaComando(std::string("\x1b\xc8", 2));
    FAIL() << "no error";
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_STREQ(e.what(), "Erro retornado pela Impressora: Daruma\r\n\r\nErro retornado pelo ECF: 09");
  }
  EXPECT_EQ(f.Driver().Erro(), 9);
}

TEST(DarumaComando, FsErrorCarriesTheExtendedCodeAndItsText) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.sim->ErroNoProximo(10, 78, 0);
  try {
    f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0"));
    FAIL() << "no error";
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_STREQ(e.what(),
                 "Erro retornado pela Impressora: Daruma\r\n\r\nDocumento sendo emitido\r\nErro estendido (078 -> CF aberto)");
  }
  EXPECT_EQ(f.Driver().ErroEstendido(), 78);
}

TEST(DarumaComando, Fs2000ErrorFieldAndItsCode8) {
  DarumaFixture f(TDialetoDaruma::FS2000);
  f.ecf.Ativar();
  f.sim->ErroNoProximo(8);  // "08" on the FS-2000 is no error
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1b\xc8", 2)));
  f.sim->ErroNoProximo(11);
  EXPECT_THROW(f.Driver().EnviaComando(std::string("\x1b\xc8", 2)), EVozuECFSemResposta);
  EXPECT_EQ(f.Driver().Erro(), 11);
}

TEST(DarumaComando, PaperLowWarnsOncePerIntervalAndPaperOutGoesToTheHandler) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  int poucoPapel = 0, semPapel = 0;
  f.Driver().OnMsgPoucoPapel = [&](TVozuECFClass&) { ++poucoPapel; };
  f.Driver().OnErrorSemPapel = [&](TVozuECFClass&) { ++semPapel; };
  f.Driver().MsgPoucoPapel = 60;
  f.Driver().UltimaMsgPoucoPapel = 0;
  f.sim->ErroNoProximo(0, 0, 1, 2);  // warning bit 0, no error, twice
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")));
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")));
  EXPECT_EQ(poucoPapel, 1);
  f.Driver().UltimaMsgPoucoPapel = 0;
  f.sim->ErroNoProximo(21);
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")));
  EXPECT_EQ(poucoPapel, 2);
  f.sim->ErroNoProximo(50);
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")));
  f.sim->ErroNoProximo(16, 72);  // extended "Fim do papel"
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")));
  EXPECT_EQ(semPapel, 2);
  f.Driver().OnErrorSemPapel = nullptr;
  f.sim->ErroNoProximo(50);
  EXPECT_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")), EVozuECFSemPapel);
}

TEST(DarumaComando, BusyCodesAreRetriedAndOthersAreNot) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  f.sim->ErroNoProximo(35, 0, 0, 2);
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")));
  EXPECT_EQ(f.sim->Comandos().size(), 3u);
  EXPECT_NE(f.Log().find("Daruma: Falha no Envio do CMD. Tentativa: 2 - Erro: 35 - Estendido: 0 -> Erro não documentado Cod.Aviso: 0"),
            std::string::npos);
  EXPECT_NE(f.Log().find("        Tentando novamente"), std::string::npos);

  // ten busy answers: the last answer comes back without an exception
  f.sim->LimpaRegistro();
  f.sim->ErroNoProximo(99, 0, 0, 10);
  EXPECT_NO_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")));
  EXPECT_EQ(f.sim->Comandos().size(), 10u);

  f.sim->LimpaRegistro();
  f.sim->ErroNoProximo(16);
  EXPECT_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")), EVozuECFSemResposta);
  EXPECT_EQ(f.sim->Comandos().size(), 1u);
}

TEST(DarumaComando, AnswersWithGarbageOrSplitByteByByteAreRead) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.sim->Falhar(TFalhaDaruma::Lixo);
  EXPECT_EQ(f.ecf.NumCupom(), "000000");
  f.sim->Falhar(TFalhaDaruma::Dividida);
  EXPECT_EQ(f.Driver().RetornaInfoECF("78"), "BE091010100011223344");
}

TEST(DarumaComando, AnswerWithoutItsCrEndsInTheTimeOut) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalhaDaruma::SemCR);
  EXPECT_THROW(f.Driver().EnviaComando(std::string("\x1c" "F\xeb" "0")), EVozuECFErro);
}

TEST(DarumaRegistro, CodesAreCheckedAndTheAnswerCleaned) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  EXPECT_EQ(f.Driver().RetornaInfoECF("83"), "010400");
  ASSERT_EQ(f.sim->Comandos().size(), 1u);
  EXPECT_EQ(HexD(f.sim->Comandos()[0]), "1C 52 C8 30 38 33");
  struct Caso {
    std::string codigo, msg;
  } casos[] = {{"0", "Não existe nenhum Informação com o Registrador: 0(0)"},
               {"579", "Não existe nenhum Informação com o Registrador: 579(579)"},
               {"abc", "Não existe nenhum Informação com o Registrador: abc(0)"}};
  f.sim->LimpaRegistro();
  for (const auto& c : casos) {
    try {
      f.Driver().RetornaInfoECF(c.codigo);
      ADD_FAILURE() << c.codigo;
    } catch (const EVozuECFErro& e) {
      EXPECT_EQ(e.what(), std::string(c.msg));
    }
  }
  EXPECT_TRUE(f.sim->Comandos().empty());  // nothing sent for a bad code
}

TEST(DarumaRegistro, EscDialectReadsNoRegister) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  EXPECT_EQ(f.Driver().RetornaInfoECF("83"), "");
  EXPECT_TRUE(f.sim->Comandos().empty());
}

TEST(DarumaImpressao, EndOfPrintingFollowsTheStatusBit) {
  for (auto dialeto : {TDialetoDaruma::MFD, TDialetoDaruma::FS345, TDialetoDaruma::FS2000}) {
    DarumaFixture f(dialeto);
    f.ecf.Ativar();
    f.sim->LimpaRegistro();
    f.sim->ImprimindoPorStatus(1);
    auto limite = TVozuECFRelogio::now();
    EXPECT_FALSE(f.Driver().VerificaFimImpressao(limite));
    EXPECT_TRUE(f.Driver().VerificaFimImpressao(limite));
    const auto cmds = f.sim->Comandos();
    ASSERT_EQ(cmds.size(), 2u);
    const char* esperado = dialeto == TDialetoDaruma::MFD ? "1D 06" : dialeto == TDialetoDaruma::FS2000 ? "1D 05" : "1D FF";
    EXPECT_EQ(HexD(cmds[0]), esperado);
  }
}

TEST(DarumaTags, FormattingAndBarcodeBytes) {
  EXPECT_EQ(HexD(DarumaTraduzirTag("<e>")), "1B 57 01");
  EXPECT_EQ(HexD(DarumaTraduzirTag("</n>")), "1B 47 00");
  EXPECT_EQ(HexD(DarumaTraduzirTag("<c>")), "1B 0F");
  EXPECT_EQ(HexD(DarumaTraduzirTag("</c>")), "12");
  EXPECT_EQ(DarumaTraduzirTag("<i>"), "");
  EXPECT_EQ(DarumaTraduzirTag("<xyz>"), "");

  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfDaruma);
  auto& d = ecf.ECF();
  auto& cfg = d.GetConfigBarras();
  cfg.LarguraLinha = 3;
  cfg.Altura = 0;
  cfg.MostrarCodigo = true;
  EXPECT_EQ(d.TraduzirTagBloco("<ean13>", "7891234567895"), std::string("\x1b" "b" "01" "3" "05" "01" "7891234567895") + '\0');
  struct Caso {
    int largura, altura;
    std::string campos;  // type, width, height, text flag
  } casos[] = {{9, 120, "05" "5" "99" "00"}, {1, 3, "05" "2" "05" "00"}, {4, 42, "05" "4" "42" "00"}};
  cfg.MostrarCodigo = false;
  for (const auto& c : casos) {
    cfg.LarguraLinha = c.largura;
    cfg.Altura = c.altura;
    EXPECT_EQ(d.TraduzirTagBloco("<code128>", "X"), "\x1b" "b" + c.campos + "X" + '\0') << c.largura;
  }
  EXPECT_EQ(d.TraduzirTagBloco("<outra>", "abc"), "abc");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
