// The Bematech wire protocol against the simulated printer: frames,
// acknowledgements and retries, status bytes and error codes, paper
// handling, the end of an answer and the end of printing.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "fiscal_printer/tests/drivers/BematechFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalha;

TEST(BematechQuadro, FramesByteByByte) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfBematech);
  auto& d = dynamic_cast<TVozuECFBematech&>(ecf.ECF());
  struct Caso {
    std::string cmd, quadro;
  } casos[] = {
      {"\x13", "02 04 00 1B 13 2E 00"},      // ESC dialect: the start byte put in front
      {"\x1C\x13", "02 04 00 1C 13 2F 00"},  // a command with its own start byte keeps it
      {"\x1B\x13", "02 04 00 1B 13 2E 00"},
      {"#\x11", "02 05 00 1B 23 11 4F 00"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(Hex(d.PreparaCmd(c.cmd)), c.quadro) << Hex(c.cmd);

  // 258 bytes 0xFF: length 261 (05 01), sum 27 + 258 × 255 = 65817, of which 281 (19 01) is kept.
  const std::string q = d.PreparaCmd(std::string(258, '\xFF'));
  ASSERT_EQ(q.size(), 264u);
  EXPECT_EQ(Hex(q.substr(0, 4)), "02 05 01 1B");
  EXPECT_EQ(Hex(q.substr(262)), "19 01");
}

TEST(BematechAtivar, FsPrinterIsDetectedAsThermalWithDetailMemory) {
  BematechFixture f(true);
  f.ecf.Ativar();
  const auto quadros = f.sim->Quadros();
  ASSERT_FALSE(quadros.empty());
  EXPECT_EQ(Hex(quadros[0]), "02 04 00 1C 13 2F 00");
  EXPECT_TRUE(f.Driver().ProtocoloEstendido());
  EXPECT_TRUE(f.ecf.MFD());
  EXPECT_TRUE(f.ecf.Termica());
  EXPECT_EQ(f.ecf.NumVersao(), "010101");
  EXPECT_EQ(f.ecf.NumSerie(), "BE091010100011223344");
  EXPECT_EQ(f.ecf.SubModeloECF(), "MP-4000 TH FI");
}

TEST(BematechAtivar, EscPrinterRefusesTheFsStatusAndIsDrivenInEsc) {
  BematechFixture f(false);
  f.ecf.Ativar();
  const auto quadros = f.sim->Quadros();
  // Three refused FS requests, then the ESC one.
  ASSERT_GE(quadros.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Hex(quadros[i]), "02 04 00 1C 13 2F 00");
  EXPECT_EQ(Hex(quadros[3]), "02 04 00 1B 13 2E 00");
  EXPECT_FALSE(f.Driver().ProtocoloEstendido());
  EXPECT_FALSE(f.ecf.MFD());
  // Register 41 is refused, the version comes from register 1.
  EXPECT_EQ(f.ecf.NumVersao(), "0320");
  EXPECT_EQ(f.ecf.NumSerie(), "BE0910101000112");
  EXPECT_EQ(f.ecf.IM(), "");  // register 2 holds only CNPJ and IE
  EXPECT_EQ(f.ecf.CNPJ(), "11.222.333/0001-81");
}

TEST(BematechAtivar, SerialNumber5708SetsFortyColumns) {
  BematechFixture f(true);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.NumSerie = "5708010100011223344"; });
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.ECF().Colunas, 40);
}

TEST(BematechAtivar, AFileIsNotASerialPort) {
  BematechFixture f(true);
  f.ecf.SetPorta((f.box.Dir() / "saida.txt").string());
  try {
    f.ecf.Ativar();
    FAIL() << "activated on a file";
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "A impressora: Bematech requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  }
  EXPECT_FALSE(f.ecf.Ativo());
}

// Faults cured within the three attempts: the command succeeds, each attempt a frame.
TEST(BematechFalhas, RecoverableFaultsEndInTheRightAnswer) {
  struct Caso {
    TFalha falha;
    int vezes;
    size_t quadros;
  } casos[] = {
      {TFalha::Nak, 2, 3},     {TFalha::AckInvalido, 2, 3}, {TFalha::Lixo, 1, 2},
      {TFalha::SemAck, 1, 2},  {TFalha::Dividida, 1, 1},
  };
  BematechFixture f(true);
  f.ecf.Ativar();
  for (const auto& c : casos) {
    f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.COO = 4321; });
    f.sim->LimpaRegistro();
    f.sim->Falhar(c.falha, c.vezes);
    EXPECT_EQ(f.ecf.NumCupom(), "004321") << static_cast<int>(c.falha);
    EXPECT_EQ(f.sim->Quadros().size(), c.quadros) << static_cast<int>(c.falha);
  }
}

TEST(BematechFalhas, ThreeNaksAskTheRetryQuestionAndNoRaises) {
  BematechFixture f(true);
  f.ecf.Ativar();
  std::vector<std::string> perguntas;
  bool resposta = false;
  f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
    perguntas.push_back(s + "|" + m);
    r = resposta;
  };
  f.sim->Falhar(TFalha::Nak, 3);
  try {
    f.ecf.NumCupom();
    FAIL() << "no error after three NAKs";
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()), "Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)");
  }
  ASSERT_EQ(perguntas.size(), 1u);
  EXPECT_EQ(perguntas[0],
            "LerACK|Impressora Bematech não reconheceu o Comando\r\n (ACK = 21)\r\n\r\n"
            "Se o problema persistir, verifique os cabos, ou\r\nexperimente desligar a impressora durante 5 seg,\r\n"
            "liga-la novamente, e repetir a operação...");

  // Yes: the fourth attempt goes out and is answered.
  resposta = true;
  perguntas.clear();
  f.sim->Falhar(TFalha::AckInvalido, 3);
  f.sim->LimpaRegistro();
  EXPECT_EQ(f.ecf.NumCupom().size(), 6u);
  EXPECT_EQ(f.sim->Quadros().size(), 4u);
  ASSERT_EQ(perguntas.size(), 1u);
  EXPECT_NE(perguntas[0].find("inválida\r\n (ACK = 65)"), std::string::npos);
}

TEST(BematechFalhas, SilenceMidAnswerTimesOut) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalha::SilencioMeio);
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_THROW(f.ecf.NumCupom(), EVozuECFTimeOut);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
  // The next command is not disturbed by what was left over.
  EXPECT_EQ(f.ecf.NumCupom().size(), 6u);
}

TEST(BematechFalhas, BadSumIsRefusedByThePrinter) {
  // The printer checks the sum of what it gets: a frame with a wrong sum is NAKed.
  BematechFixture f(true);
  f.ecf.Ativar();
  std::string q = f.Driver().PreparaCmd("\x1E");
  q.back() ^= 0x01;
  f.ecf.Device()->EnviaString(q);
  EXPECT_EQ(f.ecf.Device()->LeByte(2000), 0x15);
  EXPECT_EQ(f.sim->SomasErradas(), 1);
}

TEST(BematechStatus, FsErrorCodesBecomeTheirMessages) {
  struct Caso {
    int codigo;
    const char* texto;
  } casos[] = {
      {1, "Comando inválido"},
      {17, "Cupom fiscal sem item vendido"},
      {66, "Aguardando RZ"},
      {166, "Aguardando impressão de cheque ou autenticação166  Aguardando impressão de cheque ou autenticação"},
      {218, "Cancelamento de Acréscimo/Desconto não permitido"},
  };
  BematechFixture f(true);
  f.ecf.Ativar();
  for (const auto& c : casos) {
    f.sim->ErroNoProximo(c.codigo);
    try {
      f.ecf.LeituraX();
      ADD_FAILURE() << c.codigo << " passed";
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), "Erro retornado pela Impressora: Bematech\r\n\r\n" + std::string(c.texto) + "\r\n");
      EXPECT_EQ(f.Driver().ST3(), c.codigo);
    }
  }
}

TEST(BematechStatus, FsCodeBeyondTheTableIsNoError) {
  BematechFixture f(true);
  f.ecf.Ativar();
  for (int codigo : {219, 255, 256, 1000, 65535}) {
    f.sim->ErroNoProximo(codigo);
    EXPECT_NO_THROW(f.ecf.LeituraX()) << codigo;
    EXPECT_EQ(f.Driver().ST3(), codigo);
  }
}

TEST(BematechRegistros, TextsThatAreNoNumberCountAsZero) {
  BematechFixture f(true);
  f.ecf.Ativar();
  // Register 3, the grand total: 9 BCD bytes of cents.
  const struct {
    std::string bcd;
    double valor;
  } casos[] = {{std::string("\x00\x00\x00\x00\x00\x00\x12\x34\x56", 9), 1234.56},
               {std::string("\x00\x00\x00\x00\x00\x00\x12\x3A\x56", 9), 0}};
  for (const auto& c : casos) {
    f.sim->DadosNoProximo(c.bcd);
    EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), c.valor);
  }
  // Register 12, the last item: an integer, 0 when not numeric.
  f.sim->DadosNoProximo(std::string("\x00\x3A", 2));
  EXPECT_EQ(f.ecf.NumUltimoItem(), 0);
}

TEST(BematechStatus, EveryFsCodeOfTheTableHasItsOwnText) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.CarregaAliquotas();
  std::set<std::string> textos;
  for (int codigo = 1; codigo <= 218; ++codigo) {
    if (codigo == 11) continue;  // out of paper: the paper handling has its own test
    f.sim->ErroNoProximo(codigo);
    try {
      f.ecf.NumCupom();
      ADD_FAILURE() << codigo << " passed";
    } catch (const EVozuECFSemResposta& e) {
      const std::string m = e.what();
      EXPECT_EQ(m.find("Erro desconhecido ("), std::string::npos) << codigo;
      textos.insert(m);
    }
  }
  // Only 103 and 113 share a text.
  EXPECT_EQ(textos.size(), 216u);
}

TEST(BematechStatus, FsCodeZeroIsNoErrorWhateverTheStatusBytes) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.sim->StatusNoProximo(0xBF, 0xFF);  // every bit but paper low
  EXPECT_NO_THROW(f.ecf.LeituraX());
}

TEST(BematechStatus, EscStatusBitsBecomeTheirMessagesInBitOrder) {
  const char* st1[] = {"Número de parâmetros de CMD inválido", "Cupom aberto", "Comando inexistente",
                       "Primeiro dado de CMD não foi ESC (27d)", "Impressora em erro", "Erro no relógio", nullptr,
                       nullptr};
  const char* st2[] = {"Comando não executado", "CGC/IE do proprietário não programados",
                       "Cancelamento não permitido", "Capacidade de alíquotas programáveis lotada",
                       "Alíquota não programada", "Erro na Memória RAM CMOS não volátil", "Memória fiscal lotada",
                       "Tipo de parâmetro de CMD inválido"};
  BematechFixture f(false);
  f.ecf.Ativar();
  for (int b = 0; b < 8; ++b) {
    if (st1[b]) {
      f.sim->StatusNoProximo(static_cast<uint8_t>(1 << b), 0);
      try {
        f.ecf.LeituraX();
        ADD_FAILURE() << "ST1 bit " << b;
      } catch (const EVozuECFSemResposta& e) {
        EXPECT_EQ(std::string(e.what()), "Erro retornado pela Impressora: Bematech\r\n\r\n" + std::string(st1[b]) + "\r\n");
      }
    }
    f.sim->StatusNoProximo(0, static_cast<uint8_t>(1 << b));
    try {
      f.ecf.LeituraX();
      ADD_FAILURE() << "ST2 bit " << b;
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), "Erro retornado pela Impressora: Bematech\r\n\r\n" + std::string(st2[b]) + "\r\n");
    }
  }
  // Two bits: ST1 before ST2 for the same bit, lower bits first.
  f.sim->StatusNoProximo(0x05, 0x01);
  try {
    f.ecf.LeituraX();
    ADD_FAILURE();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro retornado pela Impressora: Bematech\r\n\r\nNúmero de parâmetros de CMD inválido\r\n"
              "Comando não executado\r\nComando inexistente\r\n");
  }
}

TEST(BematechStatus, EscOpenReceiptIsNoErrorForTheStatusRequestOnly) {
  BematechFixture f(false);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  // The status request of the printing wait answers ST1 bit 1 with the receipt open.
  EXPECT_NO_THROW(f.ecf.ECF().EnviaComando("\x13"));
  f.sim->StatusNoProximo(0x02, 0);
  EXPECT_THROW(f.ecf.NumCupom(), EVozuECFSemResposta);
}

TEST(BematechPapel, LowPaperWarnsOncePerIntervalAndNeverFails) {
  BematechFixture f(true);
  f.ecf.Ativar();
  int avisos = 0;
  f.Driver().OnMsgPoucoPapel = [&](TVozuECFClass&) { ++avisos; };
  f.Driver().MsgPoucoPapel = 60;
  f.sim->SetPoucoPapel(true);
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(f.ecf.LeituraX());
  EXPECT_EQ(avisos, 1);
  EXPECT_TRUE(f.ecf.PoucoPapel());
  f.sim->SetPoucoPapel(false);
  f.ecf.NumCupom();
  EXPECT_FALSE(f.ecf.PoucoPapel());
}

TEST(BematechPapel, PaperOutGoesToTheHandlerOrRaises) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.sim->SetSemPapel(true);
  try {
    f.ecf.LeituraX();
    FAIL();
  } catch (const EVozuECFSemPapel& e) {
    EXPECT_EQ(std::string(e.what()), "FIM DE PAPEL");
  }
  int chamadas = 0;
  f.Driver().OnErrorSemPapel = [&](TVozuECFClass&) { ++chamadas; };
  EXPECT_NO_THROW(f.ecf.LeituraX());
  EXPECT_EQ(chamadas, 1);
  // Nothing was printed while the paper was out.
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.GNF; }), 0);
}

TEST(BematechImpressao, WaitsWhileThePrinterIsStillPrinting) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.sim->Falhar(TFalha::Ocupada, 1);
  f.ecf.LeituraX();
  const std::string log = f.Log();
  EXPECT_NE(log.find("VerificaFimImpressao: Pedindo o Status (19)"), std::string::npos);
  EXPECT_NE(log.find("VerificaFimImpressao: ACK = 0 - Falhas = 0 - Erro: "), std::string::npos);
  EXPECT_NE(log.find("VerificaFimImpressao: ACK = 6, OK... Aguardando ST1 e ST2"), std::string::npos);
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.GNF; }), 1);
}

TEST(BematechStatus, VariableAnswerWithErrorStatusEndsAtOnce) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.Driver().ReTentar = false;
  f.ecf.SetTimeOut(5);
  f.sim->ErroNoProximo(52);
  rtl::TStringList linhas;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_THROW(f.ecf.ECF().LeituraXSerial(linhas), EVozuECFSemResposta);
  // No wait for an ETX that an error answer does not carry.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4));
  f.ecf.ECF().LeituraXSerial(linhas);
  ASSERT_GE(linhas.Count(), 1);
  EXPECT_EQ(linhas[0], "LEITURA X");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
