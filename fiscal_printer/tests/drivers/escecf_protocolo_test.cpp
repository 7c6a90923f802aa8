// The ESC/ECF exchange: the command frame byte by byte, the answer forms,
// the error texts, and the link against the simulated printer with its
// faults (busy, silence, intermediate answers, wrong sequence, bad sum,
// noise, split answers, lost synchronisation).

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFEpson.h"
#include "fiscal_printer/tests/drivers/EscECFFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaEscECF;
using sim::TSimEscECF;

// The loop variable is unsigned so that bytes from 0x80 up do not become negative indexes into the
// digit table.
std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    if (!r.empty()) r += ' ';
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

// A frame is 0x01, sequence, command, extension, a two-byte data length with the low byte first,
// the data and a checksum. The checksum is the low byte of the sum of everything after the 0x01:
// in the first frame 0x21 + 0x1A + 0x05 + 0x18E for the data is 0x1CE, sent as CE.
TEST(EscECFComando, FramesAreByteExact) {
  TVozuECFEscECFComando c;
  c.SEQ = 0x21;
  c.SetCMD(26);
  c.AddParamString("15|0");
  EXPECT_EQ(Hex(c.Comando()), "01 21 1A 00 05 00 31 35 7C 30 7C CE");

  // A sale with 1.5 units at 0.29: the product 28.999… is cleaned at nine
  // decimals before the cut, so 29 goes out; the code's blanks are dropped.
  c.SEQ = 0x05;
  // Setting a command also drops the parameters of the one before, so nothing of "15|0" appears in
  // the second frame. The sequence set just above is kept.
  c.SetCMD(2);
  c.AddParamString("007  ");
  c.AddParamString("A");
  c.AddParamString("T01");
  c.AddParamString("UN");
  c.AddParamDouble(1.5, 3);
  c.AddParamInteger(3);
  c.AddParamDouble(0.29, 2);
  c.AddParamInteger(2);
  c.AddParamString("T");
  EXPECT_EQ(Hex(c.Comando()),
            "01 05 02 00 1B 00 30 30 37 7C 41 7C 54 30 31 7C 55 4E 7C 31 35 30 30 7C 33 7C 32 39 7C 32 7C 54 7C 98");

  // An extended command with a zero byte and a literal escape text.
  c.SEQ = 0x7F;
  c.SetCMD(255);
  c.EXT = 3;
  // Five characters go in: the four of \x41 and a zero byte. The escape text becomes the single
  // byte 0x41, so the length is 3 with the closing bar.
  c.AddParamString(std::string("\\x41\0", 5));
  EXPECT_EQ(Hex(c.Comando()), "01 7F FF 03 03 00 41 00 7C 41");
}

// Dropping the fraction is the rule: 2.5 gives 2 and -2.5 gives -2, not -3. The prior rounding at
// nine decimals rescues 0.29, whose product falls just under 29, but leaves 1.005 at 100, since
// 100.5 is cut as well.
TEST(EscECFComando, NumbersAreCutTowardZeroAfterNineDecimals) {
  const struct {
    double Valor;
    int Decimais;
    const char* Texto;
  } casos[] = {{0.29, 2, "29"}, {2.5, 0, "2"}, {-2.5, 0, "-2"}, {1.005, 2, "100"}, {12.345, 3, "12345"}, {0, 2, "0"}};
  for (const auto& k : casos) {
    TVozuECFEscECFComando c;
    c.AddParamDouble(k.Valor, k.Decimais);
    EXPECT_EQ(c.Params.back(), k.Texto) << k.Valor;
  }
}

TEST(EscECFComando, RefusesWhatCannotBeFramed) {
  TVozuECFEscECFComando c;
  c.SetCMD(9);
  // 511 characters and their bar fill the 512 bytes of data. The other 7 bytes of the frame are
  // the 0x01, sequence, command, extension, two length bytes and checksum.
  c.AddParamString(std::string(511, 'x'));
  EXPECT_EQ(c.Comando().size(), 7u + 512u);  // exactly the limit with its "|"
  c.AddParamString("y");
  EXPECT_THROW(c.Comando(), EVozuECFCMDInvalido);  // never cut
  // This also clears the parameters that were too long, so the exception below can only come from
  // the missing extension.
  c.SetCMD(255);
  try {
    c.Comando();
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Para comandos 255, EXT deve ser especificado");
  }
}

// A bar closes a field, so "A|B|C|" has three fields, the same as "A|B|C" without the last bar. A
// bar in front gives an empty first field, and empty data gives no fields at all.
TEST(EscECFResposta, AnswerFormsAreParsed) {
  const struct {
    std::string BRS;
    std::vector<std::string> Campos;
  } casos[] = {{"A|B|CD", {"A", "B", "CD"}}, {"A|B|C|", {"A", "B", "C"}}, {"A|B|C", {"A", "B", "C"}}, {"", {}},
               {"|X|", {"", "X"}}};
  for (const auto& k : casos) {
    TVozuECFEscECFResposta r;
    // The four bytes 1 to 4 are all different so that a mix-up in the order of the RET fields
    // would show.
    r.SetResposta(TSimEscECF::Resposta(9, 26, 0, 0, std::string("\x01\x02\x03\x04", 4), k.BRS));
    EXPECT_EQ(r.Params, k.Campos) << k.BRS;
    EXPECT_EQ(r.BRS, k.BRS);
    EXPECT_EQ(r.SEQ, 9);
    EXPECT_EQ(r.CMD, 26);
    EXPECT_EQ(r.RET.Motivo, 1);
    EXPECT_EQ(r.RET.Auxiliar, 2);
    EXPECT_EQ(r.RET.MotivoFabricante, 3);
    EXPECT_EQ(r.RET.Situacao, 4);
  }
  TVozuECFEscECFResposta r;
  r.SetResposta(std::string("\x01\x05\x07\x08\x09\x0A", 6));  // six bytes: the short form even after SOH
  EXPECT_EQ(r.CAT, 5);
  EXPECT_EQ(r.RET.Motivo, 7);
  EXPECT_EQ(r.RET.Situacao, 0x0A);

  std::string ruim = TSimEscECF::Resposta(1, 2, 0, 0, std::string(4, '\x01'), "AB|");
  // Only the checksum is changed, by one, so the rest of the answer stays well formed and the sum
  // is the sole reason for refusal.
  ruim.back() = static_cast<char>(ruim.back() + 1);
  try {
    r.SetResposta(ruim);
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    // The last byte already holds the changed sum, so the right one is one less; the message must
    // name both.
    const int certo = static_cast<uint8_t>(ruim.back()) - 1;
    EXPECT_EQ(std::string(e.what()), "Erro CHK Resposta. Calculado:" + std::to_string(certo) +
                                         " Recebido:" + std::to_string(certo + 1));
  }
  try {
    // Seven bytes are one too many for the short form and too few for a full answer.
    r.SetResposta(std::string("\x01\x01\x02\x00\x00\x01\x00", 7));
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_STREQ(e.what(), "Tamanho de Resposta muito curto: 7 bytes");
  }
  try {
    r.SetResposta(std::string("\x11\x05\x01", 3));  // a busy answer cut short
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "RET deve ter tamanho de 4 bytes");
  }
  TVozuECFEscECFRET ret;
  // RET is fixed at four bytes, so three characters are refused, not filled up.
  EXPECT_THROW(ret.SetTexto("abc"), EVozuECFErro);
}

// The compact text has the command in its first byte, the extension in its second and the
// parameters after them, parted by CR LF. Six bytes are refused as too short; with seven the check
// goes on to the extension, which must be nonzero for command 255 and zero for the others.
TEST(EscECFProtocolo, CompactCommandTextIsChecked) {
  EscECFFixture f;
  auto& p = f.Driver().EscECFProtocolo();
  const struct {
    std::string Texto;
    const char* Erro;
  } casos[] = {{std::string("\x1A\x00" "1234", 6), "Comando EscECF inválido"},
               {std::string("\xFF\x00" "12345", 7), "Erro ! CMD = 255 e EXT = 0"},
               {std::string("\x01\x01" "12345", 7), "Erro ! EXT deve ser 0 quando comando <> 255"}};
  for (const auto& k : casos) {
    try {
      p.PreparaCmd(k.Texto);
      FAIL() << k.Erro;
    } catch (const EVozuECFErro& e) {
      EXPECT_STREQ(e.what(), k.Erro);
    }
  }
  // The bar inside "15|0" does not split it: only CR LF does, so there are two parameters and not
  // three.
  p.PreparaCmd(std::string("\x1A\x00" "15|0\r\nX", 9));
  EXPECT_EQ(f.Driver().EscECFComando().CMD, 26);
  EXPECT_EQ(f.Driver().EscECFComando().Params, (std::vector<std::string>{"15|0", "X"}));
}

TEST(EscECFProtocolo, ErrorTextsByCategoryAndReason) {
  EscECFFixture f;
  // The later cases have no reason text. The message then ends with the bare number, and for
  // category 40, which has no name either, the dash stays with nothing behind it.
  const struct {
    int CAT, Motivo;
    const char* Texto;
  } casos[] = {
      {1, 1, "Categoria: 1-Comando Inválido\r\nMotivo: 1-O comando enviado para a impressora não existe no Software Básico"},
      {5, 3,
       "Categoria: 5-Erro em Cupom Fiscal\r\nMotivo: 3-Comando enviado não pode ser executado, pois existe um "
       "Comprovante de Crédito ou Débito aberto."},
      {6, 10, "Categoria: 6-Erro em Comprovante Não Fiscal\r\nMotivo: 10-Comando não pode ser executado em documento não pago."},
      {7, 11, "Categoria: 7-Erro em Relatório Gerencial ou CCD\r\nMotivo: 11-limite máximo de CCD’s por cupom foi excedido."},
      {14, 2, "Categoria: 14-Programação\r\nMotivo: 2-Índice de alíquota de ISSQN já existente  "},
      {12, 0, "Categoria: 12-Sem Papel\r\nMotivo: 0"},
      {16, 9, "Categoria: 16-Erro específico do Fabricante\r\nMotivo: 9"},
      {40, 1, "Categoria: 40-\r\nMotivo: 1"},
      {8, 2, "Categoria: 8-Erro em Redução Z\r\nMotivo: 2"},
  };
  for (const auto& k : casos) {
    TVozuECFEscECFResposta r;
    // 0x15 and five more bytes make the short answer form: category, reason and three RET bytes
    // left at zero.
    r.SetResposta(std::string(1, 0x15) + static_cast<char>(k.CAT) + static_cast<char>(k.Motivo) + std::string(3, '\0'));
    EXPECT_EQ(f.Driver().TraduzErroMsg(r), k.Texto);
  }
}

TEST(EscECFProtocolo, MakerReasonsUseTheMakersTexts) {
  for (const std::string fabricante : {"DARUMA AUTOMACAO", "EPSON"}) {
    EscECFFixture f(fabricante);
    // The maker is known only after activation, and the choice of text table depends on it.
    f.ecf.Ativar();
    TVozuECFEscECFResposta r;
    r.SetResposta(std::string("\x15\x10\x01\x00\x01\x00", 6));
    const std::string texto = fabricante == "EPSON" ? DescricaoRetornoEpson(1, 1) : DescricaoRetornoDaruma(1, 1);
    // Without this check an empty maker text could pass unnoticed, as the comparison below is
    // built from the same function.
    ASSERT_FALSE(texto.empty());
    EXPECT_EQ(f.Driver().TraduzErroMsg(r), "Categoria: 16-Erro específico do Fabricante\r\nMotivo: 1-" + texto);
  }
}

TEST(EscECFLink, ActivationSynchronisesAndIdentifies) {
  EscECFFixture f("BEMATECH S.A.", "01.00.01");
  f.sim->SetDecimais("4", "X");
  f.ecf.Ativar();
  auto& d = f.Driver();
  EXPECT_TRUE(d.IsBematech());
  EXPECT_EQ(d.GetModeloStr(), "BEMATECH S.A.");
  EXPECT_EQ(d.GetNumVersao(), "01.00.01");
  EXPECT_EQ(d.DecimaisPreco(), 3);  // 4 is capped
  EXPECT_EQ(d.DecimaisQtd(), 3);    // a letter reads the default
  // Version 01.00.01 of this maker has 8 lines; from 01.00.02 on the tested versions have 20.
  EXPECT_EQ(d.MaxLinhasObservacao, 8);
  EXPECT_EQ(d.MaxLinhasBuffer, 5);
  EXPECT_GE(f.sim->Sincronismos(), 1);
  // Every frame carries the number after the one the printer gave.
  const auto quadros = f.sim->Quadros();
  ASSERT_GE(quadros.size(), 1u);
  // The printer gave 0x20 when synchronising, so the first command carries 0x21.
  EXPECT_EQ(static_cast<uint8_t>(quadros[0][1]), 0x21);
  EXPECT_EQ(d.GetNumSerie(), "EE0123456789");
  const auto todos = f.sim->Quadros();
  // The sum is cast back to a byte, so a step from 0xFF to 0x00 also counts as consecutive.
  for (size_t i = 1; i < todos.size(); ++i)
    EXPECT_EQ(static_cast<uint8_t>(todos[i][1]), static_cast<uint8_t>(todos[i - 1][1] + 1)) << i;
}

TEST(EscECFLink, DecimalsFieldsWithLettersReadTheirDefaults) {
  EscECFFixture f;
  f.sim->SetDecimais("A", "1");
  f.ecf.Ativar();
  // The defaults differ: 2 decimals for the price, but 3 for the quantity, as the activation test
  // shows.
  EXPECT_EQ(f.Driver().DecimaisPreco(), 2);
  EXPECT_EQ(f.Driver().DecimaisQtd(), 1);
}

// The maker's name is compared without regard to case. Epson alone changes the columns and the
// code page here, and a blank name keeps the general values.
TEST(EscECFLink, VersionRulesAndMakers) {
  const struct {
    const char* Fabricante;
    const char* Versao;
    int Linhas, Colunas, Pagina;
  } casos[] = {{"BEMATECH", "01.00.02", 20, 48, 1252}, {"Bematech", "01.01.00", 20, 48, 1252},
               {"EPSON", "01.00.02", 8, 57, 850},      {"  ", "01.00.02", 8, 48, 1252}};
  for (const auto& k : casos) {
    EscECFFixture f(k.Fabricante, k.Versao);
    f.ecf.Ativar();
    EXPECT_EQ(f.Driver().MaxLinhasObservacao, k.Linhas) << k.Fabricante;
    EXPECT_EQ(f.Driver().Colunas, k.Colunas) << k.Fabricante;
    EXPECT_EQ(f.Driver().PaginaDeCodigo, k.Pagina) << k.Fabricante;
  }
  EscECFFixture f("  ");
  f.ecf.Ativar();
  // A maker of blanks is treated as none, and the driver falls back on its own model name.
  EXPECT_EQ(f.Driver().GetModeloStr(), "EscECF");
}

// Each fault still ends in one successful exchange, and the printer ran
// the command once.
TEST(EscECFLink, RecoversFromLinkFaults) {
  const TFalhaEscECF casos[] = {TFalhaEscECF::OcupadoAntes,    TFalhaEscECF::OcupadoDepois,
                                TFalhaEscECF::Intermediaria,   TFalhaEscECF::SemStatus,
                                TFalhaEscECF::SequenciaErrada, TFalhaEscECF::Lixo,
                                TFalhaEscECF::Dividida,        TFalhaEscECF::PerdeSincronismo};
  // One link serves all the faults in turn, so a fault that left it out of step would make the
  // next case fail too.
  EscECFFixture f;
  f.ecf.Ativar();
  for (const auto falha : casos) {
    f.Novos();
    f.sim->Falhar(falha);
    f.Driver().AbreGaveta();
    // One entry is the point of the check: a repeated frame must not make the printer run the
    // command again.
    EXPECT_EQ(f.Novos(), (std::vector<std::string>{"6|"})) << static_cast<int>(falha);
  }
  EXPECT_TRUE(f.sim->GavetaAberta());
}

TEST(EscECFLink, RegisterReadsSurviveAnUnansweredStatus) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.sim->Falhar(TFalhaEscECF::SemStatus);
  EXPECT_EQ(f.Driver().GetNumSerie(), "EE0123456789");
}

// The first try and five repeats make six attempts. Five faults therefore end in success on the
// sixth, while six use up every attempt and the last refusal is raised.
TEST(EscECFLink, LostSynchronisationIsRetriedFiveTimesOnly) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.sim->Falhar(TFalhaEscECF::PerdeSincronismo, 5);
  f.Driver().AbreGaveta();
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"6|"}));
  f.sim->Falhar(TFalhaEscECF::PerdeSincronismo, 6);
  try {
    f.Driver().AbreGaveta();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro retornado pela Impressora: ESCECF SIMULADA\r\n\r\nCategoria: 15-Protocolo\r\nMotivo: 1-Caractere "
              "de controle inválido no comando recebido pelo ECF.");
  }
}

TEST(EscECFLink, HardFaultsRaise) {
  EscECFFixture f;
  f.ecf.Ativar();
  // A wrong checksum is raised at once and not repeated, unlike the faults the link recovers from.
  f.sim->Falhar(TFalhaEscECF::SomaErrada);
  try {
    f.Driver().AbreGaveta();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    // Only the beginning is compared, as the two sums depend on the frame's sequence number.
    EXPECT_EQ(std::string(e.what()).rfind("Erro CHK Resposta. Calculado:", 0), 0u) << e.what();
  }
  f.sim->Falhar(TFalhaEscECF::Silencio);
  try {
    f.Driver().AbreGaveta();
    FAIL();
  } catch (const EVozuECFTimeOut& e) {
    EXPECT_STREQ(e.what(), "Impressora ESCECF SIMULADA não está respondendo");
  }
  // A refusal in the six-byte form, with and without a category.
  f.sim->ErroNoProximo(5, 6, 0, true);
  try {
    f.Driver().AbreGaveta();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro retornado pela Impressora: ESCECF SIMULADA\r\n\r\nCategoria: 5-Erro em Cupom Fiscal\r\nMotivo: "
              "6-Comando enviado não pode ser executado, pois o ECF está em repouso.");
  }
  // Category 0 normally means success, so here the answer's form alone has to be enough to raise
  // the error.
  f.sim->ErroNoProximo(0, 0, 0, true);
  EXPECT_THROW(f.Driver().AbreGaveta(), EVozuECFSemResposta);
  // The link goes on after every failure.
  EXPECT_EQ(f.Driver().GetNumSerie(), "EE0123456789");
}

TEST(EscECFLink, PaperOutGoesToTheHandler) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.sim->SetSemPapel(true);
  try {
    f.Driver().AbreGaveta();
    FAIL();
  } catch (const EVozuECFSemPapel& e) {
    EXPECT_STREQ(e.what(), "FIM DE PAPEL");
  }
  int chamadas = 0;
  // With a handler set, the paper-out condition is passed to it and the call returns normally;
  // without one, as above, it is raised as an exception.
  f.Driver().OnErrorSemPapel = [&](TVozuECFClass&) { ++chamadas; };
  f.Driver().AbreGaveta();
  EXPECT_EQ(chamadas, 1);
  f.sim->SetSemPapel(false);
  f.sim->SetPoucoPapel(true);
  EXPECT_TRUE(f.Driver().GetPoucoPapel());
}

TEST(EscECFLink, SynchronisationGivesUpQuietlyAndTheCommandStillGoesOut) {
  EscECFFixture f;
  f.ecf.Ativar();
  // Clearing the flag makes the next command synchronise first, which activation had already done.
  f.Driver().EscECFProtocolo().Sincronizado = false;
  f.sim->Falhar(TFalhaEscECF::SemSincronismo, 2);
  EXPECT_EQ(f.Driver().GetNumSerie(), "EE0123456789");
  // The two unanswered attempts did not leave the flag cleared, so later commands need not
  // synchronise again.
  EXPECT_TRUE(f.Driver().EscECFProtocolo().Sincronizado);
}


// Status requests are numbered from 0 within each command. An intermediate answer moves the driver
// on to number 1, and the next command starts at 0 again, so the count must not be carried over.
TEST(EscECFLink, IntermediateAnswerIsFollowedByTheNextStatusNumber) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  f.sim->Falhar(TFalhaEscECF::Intermediaria);
  f.Driver().AbreGaveta();
  EXPECT_EQ(f.sim->PedidosStatus(), (std::vector<int>{0, 1}));
  f.sim->LimpaRegistro();
  f.Driver().AbreGaveta();
  EXPECT_EQ(f.sim->PedidosStatus(), (std::vector<int>{0}));
}

// A printer that stays busy on a reading is polled until the busy answers
// have taken the whole time-out; Bematech and Daruma units then get the
// frame again, which they answer without running it twice.
TEST(EscECFLink, EndlessBusyAnswersOnReadingsResendTheFrame) {
  const struct {
    const char* Fabricante;
    bool Reenvia;
  } casos[] = {{"BEMATECH", true}, {"OUTRA", false}};
  for (const auto& k : casos) {
    EscECFFixture f(k.Fabricante);
    // A time-out of one second lets the 25 busy answers outlast it without a long test.
    f.ecf.SetTimeOut(1);
    f.ecf.Ativar();
    // Clears the activation's commands, so that the counts below cover the one reading.
    f.sim->LimpaRegistro();
    f.sim->Falhar(TFalhaEscECF::OcupadoDepois, 25);
    EXPECT_EQ(f.Driver().GetNumSerie(), "EE0123456789") << k.Fabricante;
    const auto quadros = f.sim->Quadros();
    ASSERT_FALSE(quadros.empty());
    // A repeat keeps its sequence number and is equal byte for byte, so counting copies of the
    // last frame counts how often it was sent.
    const auto iguais = std::count(quadros.begin(), quadros.end(), quadros.back());
    EXPECT_EQ(iguais, k.Reenvia ? 2 : 1) << k.Fabricante;
    EXPECT_EQ(f.sim->Comandos().size(), 1u) << k.Fabricante;  // run once
  }
}

// Every reason the command set names has its text, under its category.
TEST(EscECFProtocolo, EveryReasonOfTheTableHasItsText) {
  EscECFFixture f;
  // Indexed by category, with place 0 unused: category 6 has 13 reasons with a text, and category
  // 12, paper out, has none.
  const int motivos[] = {0, 1, 6, 1, 4, 14, 13, 14, 1, 17, 1, 2, 0, 4, 7, 2};
  for (int cat = 1; cat <= 15; ++cat) {
    int comTexto = 0;
    // Goes past the largest count, 17, so that a text under an unexpected number would raise the
    // total and be noticed.
    for (int m = 1; m <= 30; ++m) {
      TVozuECFEscECFResposta r;
      r.SetResposta(std::string(1, 0x15) + static_cast<char>(cat) + static_cast<char>(m) + std::string(3, '\0'));
      const std::string t = f.Driver().TraduzErroMsg(r);
      ASSERT_EQ(t.rfind("Categoria: " + std::to_string(cat) + "-", 0), 0u) << t;
      EXPECT_GT(t.find("\r\nMotivo: "), std::string("Categoria: 1-").size()) << t;  // a category text
      // The dash follows the number only when there is a text, so its presence tells a named
      // reason from a bare one.
      if (t.find("Motivo: " + std::to_string(m) + "-") != std::string::npos) ++comTexto;
    }
    EXPECT_EQ(comTexto, motivos[cat]) << cat;
  }
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
