// The Schalter wire protocol against the simulated printer: frames and
// their balancing byte, the one-byte codes, framed answers and their sum,
// paper handling, the end of an answer and the end of printing.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/drivers/SchalterFixture.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaSchalter;

TEST(SchalterQuadro, FramesByteByByte) {
  struct Caso {
    std::string cmd, quadro;
  } casos[] = {
      {"\xDF  ", "1B 66 DF 20 20 60"},
      {"\xE0  ", "1B 66 E0 20 20 5F"},
      {"\xE4  ", "1B 66 E4 20 20 5B"},
      {"nABC", "1B 6E 41 42 43 0D"},  // free text: no "f", no sum, CR at the end
      {"", ""},
      {std::string(1, '\x7F'), "1B 66 7F 00"},  // the sum is exactly 256: the byte is 0
  };
  for (const auto& c : casos) EXPECT_EQ(Hex(TVozuECFSchalter::PreparaCmd(c.cmd)), c.quadro) << Hex(c.cmd);

  for (const std::string& cmd : {std::string("\x01\x92"), std::string(300, '\xFF'), std::string("\x15\x02") + "0000"}) {
    unsigned soma = 0;
    for (unsigned char b : TVozuECFSchalter::PreparaCmd(cmd)) soma += b;
    EXPECT_EQ(soma % 256, 0u) << Hex(cmd);
  }
}

TEST(SchalterQuadro, CodeTableTexts) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfSchalter);
  auto& d = dynamic_cast<TVozuECFSchalter&>(ecf.ECF());
  struct Caso {
    uint8_t codigo;
    std::string texto;
  } casos[] = {
      {0, ""},
      {27, ""},
      {2, "Impressora não responde."},
      {73, "Valor Total de Pagamentos\x82 inferior ao Total da Venda  Erro:(73)"},
      {118, "Valor Total de Pagamentos\x82 inferior ao Total da Venda  Erro:(118)"},
      {92, "Aliquota nao programada  Erro:(92)"},
      {112, "Aliquota nao programada  Erro:(112)"},
      {133, "Data/Hora Inválida (133)"},
      {147, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a "
            "Redução Z. (Horario de verão) Erro: (147)"},
      {141, "Parâmetros de Venda de Produtos errados (141)"},
      {148, "Relógio fora de operação (148). Será necessária uma Intervenção Técnica."},
      {138, "Relógio fora de operação (138). Será necessária uma Intervenção Técnica."},
      {90, "Cupom ainda está aberto. Termine a venda primeiro, ou cancele-a."},
      {149, "Nenhuma forma de pagamento foi programada"},
      {200, "Erro na impressora Schalter (200)"},
      {1, "Erro na impressora Schalter (1)"},
  };
  for (const auto& c : casos) EXPECT_EQ(d.MensagemCodigo(c.codigo), c.texto) << int(c.codigo);
}

TEST(SchalterAtivar, ReadsSerialNumberAndVersion) {
  SchalterFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.NumSerie(), "SC00012345");
  EXPECT_TRUE(f.Driver().FirmwareNovo());
  EXPECT_EQ(f.Driver().ModeloStr, "Schalter");
  EXPECT_EQ(f.Driver().Colunas, 48);
  const auto q = f.sim->Comandos();
  ASSERT_FALSE(q.empty());
  EXPECT_EQ(Hex(q[0]), "E4 20 20");
}

TEST(SchalterAtivar, SilentPrinterFailsAndClosesThePort) {
  SchalterFixture f;
  f.ecf.SetTimeOut(1);
  f.sim->Falhar(TFalhaSchalter::Silencio, 5);
  EXPECT_THROW(f.ecf.Ativar(), EVozuECFErro);
  EXPECT_FALSE(f.ecf.Ativo());
}

TEST(SchalterAtivar, NonSerialDeviceIsRefused) {
  SchalterFixture f;
  f.ecf.SetPorta((f.box.Dir() / "saida.txt").string());
  try {
    f.ecf.Ativar();
    FAIL() << "activated on a file";
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "A impressora: Schalter requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  }
}

TEST(SchalterCodigos, PrinterCodeRaisesWithTheTableText) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.sim->CodigoNoProximo(90);
  try {
    f.ecf.LeituraX();
    FAIL() << "no error";
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_STREQ(e.what(), "Erro retornado pela Impressora: Schalter\n\n"
                           "Cupom ainda está aberto. Termine a venda primeiro, ou cancele-a.");
  }
}

TEST(SchalterCodigos, CodeInsteadOfDataEndsTheReadingAtOnce) {
  SchalterFixture f;
  f.ecf.Ativar();
  // A data request answered by one code byte: the wait does not run to the time-out.
  f.ecf.SetTimeOut(5);
  f.sim->CodigoNoProximo(107, true);  // the user-data request is refused
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_THROW(f.ecf.CNPJ(), EVozuECFSemResposta);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
}

TEST(SchalterCodigos, BadAnswerChecksumIsRefused) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.sim->Falhar(TFalhaSchalter::SomaErrada);
  try {
    f.ecf.GrandeTotal();
    FAIL() << "no error";
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_STREQ(e.what(), "Erro retornado pela Impressora: Schalter\n\nCheckSum do Retorno não é válido.");
  }
}

TEST(SchalterCodigos, AnswerSplitByteByByteIsReadWhole) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.GT = 123456789; });
  f.sim->Falhar(TFalhaSchalter::Dividida);
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 1234567.89);
}

TEST(SchalterCodigos, PaperOutCodeGoesToTheHandler) {
  SchalterFixture f;
  f.ecf.Ativar();
  int chamadas = 0;
  f.Driver().OnErrorSemPapel = [&](TVozuECFClass&) { ++chamadas; };
  f.sim->CodigoNoProximo(81);
  EXPECT_NO_THROW(f.ecf.AbreGaveta());
  EXPECT_EQ(chamadas, 1);
}

TEST(SchalterCodigos, SilenceMidCommandTimesOut) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.SetTimeOut(1);
  f.sim->Falhar(TFalhaSchalter::Silencio);
  EXPECT_THROW(f.ecf.NumECF(), EVozuECFErro);
  // The next command goes through again.
  EXPECT_EQ(f.ecf.NumECF(), "0001");
}

TEST(SchalterFimImpressao, WaitsForTheStatusAnswer) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreGaveta();
  const auto c = f.sim->Comandos();
  // The drawer command, then the end-of-printing status request.
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(Hex(c[0]), "FA 20 20");
  EXPECT_EQ(Hex(c[1]), "DF 20 20");
  EXPECT_TRUE(f.sim->GavetaAberta());
}

TEST(SchalterFimImpressao, UnansweredStatusIsAskedAgain) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.sim->Falhar(TFalhaSchalter::StatusMudo);
  f.ecf.AbreGaveta();
  int status = 0;
  for (const auto& c : f.sim->Comandos())
    if (c == "\xDF  ") ++status;
  EXPECT_GE(status, 2);
}

TEST(SchalterEstado, StatusBitsAndVersionVariants) {
  SchalterFixture f;
  f.ecf.Ativar();
  EXPECT_FALSE(f.ecf.PoucoPapel());
  f.sim->SetPoucoPapel(true);
  EXPECT_TRUE(f.ecf.PoucoPapel());
  EXPECT_FALSE(f.ecf.GavetaAberta());
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(f.ecf.NumCupom(), "000000");

  SchalterFixture antiga("3.00");
  antiga.ecf.Ativar();
  EXPECT_FALSE(antiga.Driver().FirmwareNovo());
}

TEST(SchalterEstado, VersionInTheLocaleAndItsFallback) {
  auto& fs = vero::rtl::DefaultFormatSettings();
  const char antes = fs.DecimalSeparator;
  fs.DecimalSeparator = ',';
  {
    SchalterFixture f("3.10");
    f.ecf.Ativar();
    EXPECT_EQ(f.ecf.NumVersao(), "3,10");
    EXPECT_TRUE(f.Driver().FirmwareNovo());
  }
  fs.DecimalSeparator = antes;
  // A refused version request reads as 2.04, the oldest command set.
  SchalterFixture f("3.10");
  f.ecf.Ativar();
  f.sim->CodigoNoProximo(107, true);
  EXPECT_EQ(f.ecf.NumVersao(), std::string("2") + antes + "04");
  EXPECT_FALSE(f.Driver().FirmwareNovo());
}

TEST(SchalterCupom, OpeningWithoutDocumentSendsOnlyThePreparation) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom();
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(Hex(c[0]), "01 92");
  EXPECT_FALSE(f.ecf.ECF().Consumidor().Enviado);
  // A name with the document is left for the footer.
  f.ecf.CancelaCupom();
  f.ecf.AbreCupom("12345678909", "Fulano");
  EXPECT_FALSE(f.ecf.ECF().Consumidor().Enviado);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
