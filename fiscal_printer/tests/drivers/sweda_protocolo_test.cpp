// The Sweda driver's link against the simulated printer: packets, answer
// classes, paper conditions, faults on the line and the "++" transfer.

#include <gtest/gtest.h>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/tests/drivers/SwedaFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

// The packet is ESC, a dot, the command and a closing brace, with no length or checksum. The
// second case shows that the continuation command "++" is framed like any other.
TEST(SwedaPacote, EscPontoComandoChave) {
  EXPECT_EQ(TVozuECFSweda::Empacota("28"), std::string("\x1B.28}"));
  EXPECT_EQ(TVozuECFSweda::Empacota("++"), std::string("\x1B.++}"));
}

// A closing brace ends the answer once the text starts with ".+", even with a stray character
// after it. A brace with no such start counts only when CR LF follows, so "}" and "}\r" must keep
// the reading going while "}\r\n" ends it.
TEST(SwedaFimLeitura, TabelaDeCasos) {
  SwedaFixture f('C', "1.2");
  struct Caso {
    std::string Texto;
    bool Completo;
  } casos[] = {
      {".+0001}\r\n", true}, {".+0001}", true}, {".+0001}x", true}, {"}\r\n", true},
      {"}\r", false},        {".+0001", false}, {"}", false},       {".+}", true},
  };
  for (const auto& c : casos) {
    // The row is const, so the call gets its own copy in a named variable, and the failure message
    // still prints the text as the table has it.
    std::string t = c.Texto;
    auto limite = TVozuECFRelogio::now();
    EXPECT_EQ(f.Driver().VerificaFimLeitura(t, limite), c.Completo) << c.Texto;
  }
}

// The letter alone does not decide the generation: 'A' with version "1.A" is generation 2, while
// 'A' with "0.9" is generation 1. In these rows rounding is on for the two 'A' models and off for
// the others, and MFD goes with generation 5.
TEST(SwedaAtivacao, IdentificaGeracaoPelaLetraEVersao) {
  struct Caso {
    char Letra;
    std::string Versao;
    int Geracao;
    std::string Modelo;
    bool Arredonda;
  } casos[] = {
      {'C', "1.2", 3, "Sweda 7000-II / 9000-IIE (C)", false},
      {'A', "1.A", 2, "Sweda 7000-III (B)", true},
      {'A', "0.9", 1, "Sweda 7000-III (A)", true},
      {'F', "1.0", 4, "Sweda 9000-IIIE (D)", false},
      {'G', "1.0", 5, "Sweda ST1000 (ST)", false},
  };
  for (const auto& c : casos) {
    // The letter and version enter through the constructor, so each row needs a fixture of its
    // own. The identity is checked after Ativar, which is where the driver asks for it.
    SwedaFixture f(c.Letra, c.Versao);
    f.ecf.Ativar();
    EXPECT_EQ(f.Driver().Geracao(), c.Geracao) << c.Versao;
    EXPECT_EQ(f.Driver().ModeloStr, c.Modelo);
    EXPECT_EQ(f.Driver().GetArredonda(), c.Arredonda);
    EXPECT_EQ(f.Driver().MFD, c.Geracao == 5);
  }
}

// A refused identification must do two things: throw to the caller and leave the driver inactive.
// Checking only the exception would accept a driver that still believes it is connected.
TEST(SwedaAtivacao, SemIdentificacaoFechaAPorta) {
  SwedaFixture f('C', "1.2");
  f.sim->RespostaProxima(".-0001NAO}");
  f.sim->RespostaProxima(".-0001NAO}");
  EXPECT_THROW(f.ecf.Ativar(), std::exception);
  EXPECT_FALSE(f.Driver().Ativo());
}

// A ".-" answer with a numeric code raises the printer's own text, while a ".-P" answer is turned
// into a message chosen from its digits. A ".+" answer raises nothing and leaves its four digits
// in UltimoCodigoRetorno.
TEST(SwedaRespostas, CadaClasseDeRespostaDaSeuErro) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  struct Caso {
    std::string Resposta;
    std::string Contem;  // empty: no exception
  } casos[] = {
      {".-0007CUPOM ABERTO}", "CUPOM ABERTO"},
      {".-P002}", "Comando não foi enviado a Impressora."},
      {".-P006}", "Não foi recebida a resposta da Impressora."},
      {".-P009}", "Verifique:"},
      {".-P100  0000}", "Impressora fora de linha"},
      {".-P020  0000}", "Time-out de Transmissao"},
      {".-P600  0000}", "Impressora não está pronta para aceitar novo comando"},
      {".+0123}", ""},
  };
  for (const auto& c : casos) {
    // The answer has to be set before the command goes out, because it replaces what the printer
    // would have said to it.
    f.sim->RespostaProxima(c.Resposta);
    if (c.Contem.empty()) {
      EXPECT_NO_THROW(f.Driver().EnviaComando("42"));
      EXPECT_EQ(f.Driver().UltimoCodigoRetorno(), "0123");
      continue;
    }
    try {
      f.Driver().EnviaComando("42");
      // This line is reached when EnviaComando returns normally. Without it, a row that raises
      // nothing would pass, since the other checks are all inside the catch.
      ADD_FAILURE() << "no error: " << c.Resposta;
    } catch (const EVozuECFSemResposta& e) {
      const std::string m = e.what();
      // A rfind limited to position 0 is a starts-with test: the message must open with the fixed
      // heading and the model name, not merely contain them.
      EXPECT_EQ(m.rfind("Erro retornado pela Impressora: " + f.Driver().ModeloStr + "\r\n\r\n", 0), 0u) << m;
      EXPECT_NE(m.find(c.Contem), std::string::npos) << c.Resposta << " -> " << m;
    }
  }
}

// Counting from 1, the fifth character of ".-P010  0000}" is the '1'. Letter C raises a
// transmission time-out for a '2' in that position, as in the table of answer classes, but letter
// B must let the command through.
TEST(SwedaRespostas, LetraBIgnoraOQuintoCaractere) {
  SwedaFixture f('B', "1.2");
  f.ecf.Ativar();
  f.sim->RespostaProxima(".-P010  0000}");
  EXPECT_NO_THROW(f.Driver().EnviaComando("42"));
}

// Low paper is a warning and the command still succeeds; the end of paper is an exception unless
// IgnoraSemPapel is set. The steps share one driver, so each condition is switched off and a
// normal command sent before the next is tried.
TEST(SwedaPapel, PoucoPapelAvisaEFimDePapelLevanta) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  int avisos = 0;
  f.Driver().OnMsgPoucoPapel = [&](TVozuECFClass&) { ++avisos; };
  f.Driver().MsgPoucoPapel = 0;
  f.sim->SetPoucoPapel(true);
  EXPECT_NO_THROW(f.Driver().EnviaComando("42"));
  EXPECT_EQ(avisos, 1);
  // The end of paper carries the code of the last command done.
  f.sim->SetPoucoPapel(false);
  // This command must finish before the paper ends: it leaves the driver with the return code of a
  // normal answer, which the next answer repeats.
  EXPECT_NO_THROW(f.Driver().EnviaComando("42"));
  f.sim->SetSemPapel(true);
  EXPECT_THROW(f.Driver().EnviaComando("42"), EVozuECFSemPapel);
  // The paper is still out here, so the command that has just thrown now passes because of the
  // flag alone. The flag stays on until the end of the test.
  f.Driver().IgnoraSemPapel = true;
  EXPECT_NO_THROW(f.Driver().EnviaComando("42"));
  // Paper end together with a status failure is the general error.
  f.sim->SetSemPapel(false);
  EXPECT_NO_THROW(f.Driver().EnviaComando("42"));
  // The answer joins two conditions: the '1' in position 4, which means off line in the table of
  // answer classes, and the '5' in position 6 for the paper. It carries the last return code, and
  // it must raise even though IgnoraSemPapel is still on.
  f.sim->RespostaProxima(".-P105  " + f.Driver().UltimoCodigoRetorno() + "}");
  try {
    f.Driver().EnviaComando("42");
    ADD_FAILURE();
  } catch (const EVozuECFSemResposta& e) {
    const std::string m = e.what();
    // The paper line must stand between the blank line and "Verifique:", so the operator sees the
    // paper end as well as the status failure.
    EXPECT_NE(m.find("\r\n\r\nFIM DE PAPEL\r\nVerifique:"), std::string::npos) << m;
  }
}

// Each fault is armed just before one reading, noise for the first and an answer in two pieces for
// the second. The values must come out whole, with no noise in them and nothing cut off.
TEST(SwedaLinha, LixoEDivididaAindaLidas) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.sim->Falhar(sim::TFalhaSweda::Lixo);
  EXPECT_EQ(f.Driver().GetNumECF(), "0001");
  f.sim->Falhar(sim::TFalhaSweda::Dividida);
  EXPECT_EQ(f.Driver().GetNumSerie(), "SW0312345");
}

TEST(SwedaLinha, SilencioViraTimeOut) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  // With retrying off, the silence reaches the caller as a time-out instead of leading to another
  // attempt.
  f.Driver().ReTentar = false;
  f.sim->Falhar(sim::TFalhaSweda::Silencio);
  EXPECT_THROW(f.Driver().EnviaComando("42"), EVozuECFTimeOut);
}

// Twelve lines in blocks of five make three blocks of 5, 5 and 2. The first comes with the reading
// command and each of the others is asked for with "++", hence exactly two of them.
TEST(SwedaLeituraSerial, BlocosAteOFimEmOrdem) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  std::vector<std::string> linhas;
  for (int i = 1; i <= 12; ++i) linhas.push_back("LINHA " + std::to_string(i));
  f.sim->SetLinhasLeitura(linhas, 5);
  vero::rtl::TStringList l;
  f.Driver().LeituraMemoriaFiscalSerial(1, 3, l);
  ASSERT_EQ(l.Count(), 12);
  // The count alone would accept blocks in the wrong order, so each line is compared with its
  // place in the source.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(l[i], linhas[static_cast<size_t>(i)]);
  const auto cmds = f.Novos();
  ASSERT_FALSE(cmds.empty());
  // The range 1 to 3 goes as two four-digit numbers after "15": 0001 and 0003.
  EXPECT_EQ(cmds.front(), "1500010003|");
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "++"), 2);
}

TEST(SwedaLeituraSerial, BlocoPerdidoEncerraELevanta) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  // A short time-out keeps the test from waiting long for the block that does not come.
  f.Driver().SetTimeOut(1);
  f.sim->SetLinhasLeitura(std::vector<std::string>(12, "X"), 5);
  f.sim->Falhar(sim::TFalhaSweda::SemBloco);
  vero::rtl::TStringList l;
  EXPECT_THROW(f.Driver().LeituraMemoriaFiscalSerial(1, 3, l), EVozuECFErro);
  const auto cmds = f.Novos();
  ASSERT_FALSE(cmds.empty());
  // Raising the error is not enough: the last command must be "41", sent after the block was lost,
  // so that the printer is not left in the middle of a transfer.
  EXPECT_EQ(cmds.back(), "41");
}

TEST(SwedaLeituraSerial, MFDSoNaGeracao5) {
  SwedaFixture f('F', "1.0");
  f.ecf.Ativar();
  // The activation's commands are dropped here, so the empty record at the end speaks only of the
  // MFD reading. Letter F is generation 4, and the reading must return without lines, commands or
  // an error.
  f.Novos();
  vero::rtl::TStringList l;
  f.Driver().LeituraMFDSerial(1, 2, l, {});
  EXPECT_EQ(l.Count(), 0);
  EXPECT_TRUE(f.Novos().empty());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// Modem lines that record what the driver does with them.
class TLinhasGravadas : public vero::devices::IModemLines {
 public:
  // Both input lines always report ready, so a wait on either of them cannot hold up the sending.
  bool CTS(int) override { return true; }
  bool DSR(int) override { return true; }
  void SetRTS(int, bool v) override { rts.push_back(v); }
  void SetDTR(int, bool v) override { dtr.push_back(v); }
  std::vector<bool> rts, dtr;
};

TEST(SwedaLinhas, DTRCaiDuranteOEnvioESobeDepois) {
  struct Caso {
    vero::devices::TVozuHandShake HandShake;
    bool PorDTR;
  } casos[] = {{vero::devices::TVozuHandShake::hsDTR_DSR, true}, {vero::devices::TVozuHandShake::hsRTS_CTS, false}};
  for (const auto& c : casos) {
    SwedaFixture f('C', "1.2");
    f.ecf.Ativar();
    // The handshake is changed after activation and the recorder is installed last, so the record
    // holds only what sending this one command does to the lines.
    f.ecf.Device()->SetHandShake(c.HandShake);
    auto linhas = std::make_shared<TLinhasGravadas>();
    f.ecf.Device()->Serial().SetModemLines(linhas);
    f.Driver().EnviaComando("42");
    const auto& usada = c.PorDTR ? linhas->dtr : linhas->rts;
    const auto& outra = c.PorDTR ? linhas->rts : linhas->dtr;
    // Exactly one fall and one rise, in that order. The line that does not belong to the chosen
    // handshake must not be touched at all.
    EXPECT_EQ(usada, (std::vector<bool>{false, true}));
    EXPECT_TRUE(outra.empty());
  }
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// A printing command waits for the short status to stop saying busy.
TEST(SwedaImpressao, EsperaOFimDaImpressaoPeloStatus) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  // The record is cleared so that the "17" found below is the one sent by AbreCupom.
  f.sim->LimpaRegistro();
  f.sim->OcupadaPor(3);
  f.Driver().AbreCupom();
  const auto c = f.sim->Comandos();
  const auto abre = std::find(c.begin(), c.end(), "17");
  // The count below starts at this iterator, so status questions sent before the opening cannot
  // help to reach the four. It is a minimum because the driver may ask more often.
  ASSERT_NE(abre, c.end());
  // Three busy answers, then the one that lets the command end.
  EXPECT_GE(std::count(abre, c.end(), "23"), 4);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_TRUE(e.CupomAberto()); });
  // The status register itself: paper low at position 6, cheque at 5.
  f.sim->SetPoucoPapel(true);
  EXPECT_TRUE(f.Driver().GetPoucoPapel());
  f.sim->SetPoucoPapel(false);
  EXPECT_FALSE(f.Driver().GetPoucoPapel());
  EXPECT_FALSE(f.Driver().GetChequePronto());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
