// The Sweda STX link against the simulated printer: the packet and its sum,
// the answer blocks and their post-processing, the status codes, and the
// faults of the line (silence, refusals, noise, other sequences, bad sums,
// progress blocks, split answers, paper, a printer still printing).

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/tests/drivers/SwedaSTXFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaSwedaSTX;

const std::string STX = "\x02", ETX = "\x03", ESC = "\x1B";

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A block as the printer frames it, with its sum worked out here.
std::string Bloco(char ASeq, const std::string& ATarefa, char ATipo, const std::string& ACodigo,
                  const std::string& ADados) {
  std::string b = STX + std::string(1, ASeq) + ATarefa + ATipo + ACodigo + ADados + ETX;
  unsigned s = 0;
  for (char c : b) s += static_cast<unsigned char>(c);
  return b + static_cast<char>(s % 256);
}

TEST(SwedaSTXPacote, CheckSumIsTheByteSumModulo256) {
  struct {
    std::string texto;
    int soma;
  } casos[] = {
      {"abc", 0x26},
      {"", 0},
      {std::string(1, '\xFF') + "\x02", 1},
      {"\x02+34\x03", 0x97},
  };
  for (const auto& c : casos) EXPECT_EQ(TVozuECFSwedaSTX::CalcCheckSum(c.texto), c.soma) << c.texto;
}

TEST(SwedaSTXPacote, FrameAndSequenceFrom43To254) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfSwedaSTX);
  auto& d = dynamic_cast<TVozuECFSwedaSTX&>(ecf.ECF());
  EXPECT_EQ(d.ModeloStr, "SWEDA");
  EXPECT_EQ(d.RFDID, "SW");
  EXPECT_EQ(d.PaginaDeCodigo, 1252);
  EXPECT_TRUE(d.IdentificaConsumidorRodape);
  EXPECT_EQ(d.PreparaCmd(""), "");
  EXPECT_EQ(d.NumeroSequencia, 42);
  EXPECT_EQ(d.PreparaCmd("34"), "\x02+34\x03\x97");
  d.NumeroSequencia = 253;
  EXPECT_EQ(static_cast<uint8_t>(d.PreparaCmd("34")[1]), 254);
  EXPECT_EQ(static_cast<uint8_t>(d.PreparaCmd("34")[1]), 43);
}

TEST(SwedaSTXPacote, Decompression) {
  struct {
    std::string entrada, saida;
  } casos[] = {
      {"A" + ESC + "$", "AAAAAA"},
      {"xB" + ESC + "!y", "xBBBy"},
      {"ab" + ETX + ESC, "ab" + ETX + ESC},
      {"0" + ESC + "\x20" + "1", "001"},
      {"semcompressao", "semcompressao"},
  };
  for (const auto& c : casos) EXPECT_EQ(TVozuECFSwedaSTX::DescompactaRetorno(c.entrada), c.saida) << c.entrada;
}

TEST(SwedaSTXPacote, AnswerAdjustmentDropsStateBlocksButTheCMC7One) {
  const std::string mais = Bloco('+', "34", '+', "0000", "DADOS");
  const std::string progresso = Bloco('+', "34", '!', "0098", "");
  const std::string cmc7 = Bloco('+', "24", '!', "0110", "0000000<123>");
  const std::string dados = Bloco('+', "34", '>', "0000", "LINHA");
  EXPECT_EQ(TVozuECFSwedaSTX::AjustaRetorno("\xFF\xFF" + progresso + dados + mais), dados + mais);
  EXPECT_EQ(TVozuECFSwedaSTX::AjustaRetorno(progresso + cmc7 + progresso), cmc7);
  EXPECT_EQ(TVozuECFSwedaSTX::AjustaRetorno("abcdef"), "");
  EXPECT_EQ(TVozuECFSwedaSTX::AjustaRetorno("abc"), "abc");
}

TEST(SwedaSTXPacote, ReadingTextJoinsTheDataBlocksOnly) {
  const std::string r = Bloco('+', "15", '>', "", "0LINHA 1\n") + Bloco('+', "15", '>', "", "0A\x97" "B\n") +
                        Bloco('+', "15", '+', "0000", "FIM");
  EXPECT_EQ(TVozuECFSwedaSTX::ExtraiRetornoLeituras(r), "LINHA 1\nA-B\n");
}

TEST(SwedaSTXPacote, ValuesNullsAndStatusTexts) {
  EXPECT_EQ(TVozuECFSwedaSTX::AjustaValor(12.5, 2), "12,50");
  EXPECT_EQ(TVozuECFSwedaSTX::AjustaValor(2.5, 3), "2,500");
  EXPECT_EQ(TVozuECFSwedaSTX::AjustaValor(1.99, 2), "1,99");
  EXPECT_EQ(TVozuECFSwedaSTX::RemoveNulos(std::string("A\0B", 3) + ETX + "C"), "A B");
  EXPECT_EQ(TVozuECFSwedaSTX::RemoveNulos("sem fim"), "");
  struct {
    int codigo;
    std::string texto;
  } casos[] = {
      {0, ""},
      {-1, "Erro na Interpretação da Resposta do ECF"},
      {2, "Documento já Cancelado"},
      {24, "Chamar Assistência Técnica"},
      {70, "Chamar Assistência Técnica"},
      {246, "Chamar Assistência Técnica"},
      {1, "Consulte o manual"},
      {229, "Consulte o manual"},
      {251, "Consulte o manual"},
      {-7, "Consulte o manual"},
      {41, "Denominação informada no Registro de Operação não fiscal não encontrada "},
      {125, "Sem Papel"},
      {250, "Totalizadores de ICMS desabilitados, CNPJ não programado!"},
  };
  for (const auto& c : casos) EXPECT_EQ(TVozuECFSwedaSTX::DescreveErro(c.codigo), c.texto) << c.codigo;
}

TEST(SwedaSTXLink, BlockWithoutItsSumWaitsInTheBuffer) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  const std::string b = Bloco(static_cast<char>(d.NumeroSequencia), "34", '+', "0000", "X");
  std::string incompleto = b.substr(0, b.size() - 1);
  auto limite = TVozuECFRelogio::now();
  EXPECT_FALSE(d.VerificaFimLeitura(incompleto, limite));
  EXPECT_EQ(incompleto, b.substr(0, b.size() - 1));
}

TEST(SwedaSTXLink, ActivationReadsRevisionDecimalsAndColumns) {
  struct {
    std::string r2;
    int colunas;
  } casos[] = {
      {std::string(35, ' ') + "A08" + std::string(6, ' ') + "0384", 48},
      {std::string(35, ' ') + "X99  12  0480", 40},
      {"curto", 56},
  };
  for (const auto& c : casos) {
    SwedaSTXFixture f;
    f.sim->SetRegistrador("R2", c.r2);
    f.ecf.Ativar();
    EXPECT_EQ(f.Driver().Revisao, "E");
    EXPECT_EQ(f.Driver().DecimaisPreco(), 2);
    EXPECT_EQ(f.Driver().DecimaisQtd(), 3);
    EXPECT_EQ(f.Driver().Colunas, c.colunas) << c.r2;
    EXPECT_TRUE(f.Driver().MFD);
    EXPECT_TRUE(f.Driver().Termica);
    const auto p = f.sim->Pacotes();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(static_cast<uint8_t>(p[0][1]), 43);
    EXPECT_EQ(p[0].substr(2, 5), "34|I1");
  }
}

TEST(SwedaSTXLink, BlankRevisionDoesNotActivate) {
  SwedaSTXFixture f;
  f.sim->SetRegistrador("I1", std::string(81, 'x') + " ");
  EXPECT_EQ(Erro([&] { f.ecf.Ativar(); }), "Erro inicializando a impressora SWEDA");
  EXPECT_FALSE(f.Driver().Ativo());
}

TEST(SwedaSTXLink, CacheServesReadsUntilACommand) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  const std::string coo = f.Driver().GetNumCupom();
  EXPECT_EQ(f.Driver().GetNumCupom(), coo);
  f.Driver().GetDataHora();
  f.Driver().GetDataHora();
  auto contar = [&](const std::string& c) {
    const auto v = f.sim->Comandos();
    return std::count(v.begin(), v.end(), c);
  };
  EXPECT_EQ(contar("34|A4"), 1);
  EXPECT_EQ(contar("34|I8"), 2);
  f.Driver().AbreGaveta();
  f.Driver().GetNumCupom();
  EXPECT_EQ(contar("34|A4"), 2);
}

TEST(SwedaSTXFalhas, LineFaultsThatTheLinkRecoversFrom) {
  const TFalhaSwedaSTX faltas[] = {TFalhaSwedaSTX::Lixo, TFalhaSwedaSTX::Sequencia, TFalhaSwedaSTX::Dividida,
                                   TFalhaSwedaSTX::CheckSum, TFalhaSwedaSTX::Silencio, TFalhaSwedaSTX::Nak,
                                   TFalhaSwedaSTX::AckInvalido};
  for (auto falha : faltas) {
    SwedaSTXFixture f;
    f.ecf.SetTimeOut(1);
    f.ecf.Ativar();
    int perguntas = 0;
    f.Driver().OnMsgRetentar = [&](const std::string&, const std::string&, bool& r) {
      ++perguntas;
      r = false;
    };
    f.sim->Falhar(falha, falha == TFalhaSwedaSTX::Silencio || falha == TFalhaSwedaSTX::Nak ? 2 : 1);
    EXPECT_EQ(f.Driver().GetNumCRZ(), "0000") << static_cast<int>(falha);
    EXPECT_EQ(perguntas, 0) << static_cast<int>(falha);
    EXPECT_EQ(f.sim->Recusas(), falha == TFalhaSwedaSTX::CheckSum ? 1 : 0);
  }
}

TEST(SwedaSTXFalhas, ThirdFailedAcknowledgementAsksTheUser) {
  // The text of the third failure, and of the fourth (after one retry).
  struct {
    TFalhaSwedaSTX falha;
    std::string terceira, quarta;
  } casos[] = {
      {TFalhaSwedaSTX::Silencio, "Impressora SWEDA não responde (ACK = 0)", "Impressora SWEDA não responde (ACK = 0)"},
      {TFalhaSwedaSTX::Nak, "Impressora SWEDA não reconheceu o Comando\r\n (ACK = 21). Falha: 2",
       "Impressora SWEDA não reconheceu o Comando\r\n (ACK = 21). Falha: 3"},
      {TFalhaSwedaSTX::AckInvalido, "Erro. Resposta da Impressora SWEDA inválida\r\n (ACK = 7)",
       "Erro. Resposta da Impressora SWEDA inválida\r\n (ACK = 7)"},
  };
  const std::string conselho =
      "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\nexperimente desligar a impressora "
      "durante 5 seg,\r\nliga-la novamente, e repetir a operação...";
  for (const auto& c : casos) {
    SwedaSTXFixture f;
    f.ecf.SetTimeOut(1);
    f.ecf.Ativar();
    f.sim->LimpaRegistro();
    std::vector<std::string> mensagens, situacoes;
    f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
      mensagens.push_back(m);
      situacoes.push_back(s);
      r = situacoes.size() < 2;  // once more, then give up
    };
    f.sim->Falhar(c.falha, 4);
    EXPECT_EQ(Erro([&] { f.Driver().AbreGaveta(); }), c.quarta);
    EXPECT_EQ(mensagens, (std::vector<std::string>{c.terceira + conselho, c.quarta + conselho}));
    EXPECT_EQ(situacoes, (std::vector<std::string>{"LerACK", "LerACK"}));
    const auto cmds = f.sim->Comandos();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "11"), 4);
  }
}

TEST(SwedaSTXFalhas, FifthBadSumRaisesAfterFourRefusals) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  f.sim->CheckSumSempreErrado(true);
  EXPECT_EQ(Erro([&] { f.Driver().AbreGaveta(); }), "Erro no digito Verificador da Resposta.\r\nFalha: 4");
  EXPECT_EQ(f.sim->Recusas(), 4);
}

TEST(SwedaSTXFalhas, PrinterRefusalsCarryCodeAndText) {
  struct {
    int codigo;
    bool exclamacao;
  } casos[] = {{2, false}, {2, true}, {19, false}, {58, true}, {183, false}};
  for (const auto& c : casos) {
    SwedaSTXFixture f;
    f.ecf.Ativar();
    f.sim->ErroNoProximo(c.codigo, c.exclamacao);
    char cod[8];
    std::snprintf(cod, sizeof cod, "%04d", c.codigo);
    EXPECT_EQ(Erro([&] { f.Driver().AbreGaveta(); }),
              "Erro retornado pela Impressora: SWEDA\r\n\r\nErro (" + std::string(cod) + ") " +
                  TVozuECFSwedaSTX::DescreveErro(c.codigo));
  }
}

TEST(SwedaSTXFalhas, ProgressBlocksAreConsumedAndFlagPaperLow) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  int avisos = 0;
  f.Driver().OnMsgPoucoPapel = [&](TVozuECFClass&) { ++avisos; };
  f.sim->Falhar(TFalhaSwedaSTX::Progresso);
  f.Driver().AbreGaveta();
  EXPECT_EQ(avisos, 1);
}

TEST(SwedaSTXFalhas, PaperOutAndLow) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  int semPapel = 0, pouco = 0;
  f.Driver().OnErrorSemPapel = [&](TVozuECFClass&) { ++semPapel; };
  f.Driver().OnMsgPoucoPapel = [&](TVozuECFClass&) { ++pouco; };
  f.sim->SetSemPapel(true);
  f.Driver().LeituraX();  // the printer answers 0125
  EXPECT_EQ(semPapel, 1);
  f.Driver().GetPoucoPapel();  // the status byte, bit 6
  EXPECT_EQ(semPapel, 2);
  f.sim->SetSemPapel(false);
  f.sim->SetPoucoPapel(true);
  EXPECT_TRUE(f.Driver().GetPoucoPapel());
  EXPECT_EQ(pouco, 1);
  f.Driver().OnErrorSemPapel = nullptr;
  f.sim->SetSemPapel(true);
  EXPECT_EQ(Erro([&] { f.Driver().LeituraX(); }), "FIM DE PAPEL");
}

TEST(SwedaSTXFalhas, PrintWaitPollsUntilThePrinterIsDone) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.Driver().AbreRelatorioGerencial(2);
  f.sim->LimpaRegistro();
  f.sim->SetOcupado(3);
  f.Driver().FechaCupom("");  // closes the report, then waits
  const auto cmds = f.sim->Comandos();
  EXPECT_GE(std::count(cmds.begin(), cmds.end(), "34"), 4);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
