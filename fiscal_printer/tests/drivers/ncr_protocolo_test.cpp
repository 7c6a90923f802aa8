// The NCR link: packets and answers byte for byte, the end-of-answer rule,
// the error texts, activation and synchronisation, and the printer's
// faults with the retry question.

#include <gtest/gtest.h>

#include <chrono>

#include "fiscal_printer/tests/drivers/NCRFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaNCR;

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

std::string Bytes(std::initializer_list<int> b) {
  std::string r;
  for (int c : b) r += static_cast<char>(c);
  return r;
}

// An SOH answer with its length and sum.
std::string Soh(int seq, int cmd, const std::string& dados) {
  std::string corpo = Bytes({seq, cmd, static_cast<int>(dados.size() / 256), static_cast<int>(dados.size() % 256)}) + dados;
  unsigned soma = 0;
  for (unsigned char c : corpo) soma += c;
  return "\x01" + corpo + static_cast<char>(soma % 256);
}

const std::string kModelo = "NCR 7167/7197";
const std::string kPrefixo = "Erro retornado pela Impressora: NCR 7167/7197\n\n";
const std::string kDica =
    "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\nexperimente desligar a impressora durante 5 seg,\r\n"
    "liga-la novamente, e repetir a operação...";

TEST(NCRPacote, PacketsGoOutByteForByte) {
  struct Caso {
    uint8_t seqAntes;
    std::string cmd;
    std::vector<std::string> params;
    std::string hex;
  } casos[] = {
      {4, "220", {"02"}, "01 05 DC 03 30 32 5C A2"},
      {9, "7", {}, "01 0A 07 00 11"},
      {255, "63", {}, "01 01 3F 00 40"},
      {0x20, "42", {"01", "1", "10,5", ""}, "01 21 2A 0B 30 31 5C 31 5C 31 30 2C 35 5C 5C 1A"},
  };
  for (const auto& c : casos) {
    TVozuECFNCRComando cmd;
    cmd.Seq = c.seqAntes;
    cmd.SetComando(c.cmd);
    for (const auto& p : c.params) cmd.AddParam(p);
    EXPECT_EQ(Hex(cmd.GetPacoteEnvio()), c.hex) << c.cmd;
  }
}

TEST(NCRPacote, SetComandoAdvancesTheSequenceAndClearsTheRest) {
  TVozuECFNCRComando cmd;
  EXPECT_EQ(cmd.Seq, 1);
  cmd.SetComando("17");
  cmd.AddParam("0");
  cmd.TimeOut = 9;
  cmd.SetComando("18");
  EXPECT_EQ(cmd.Seq, 3);
  EXPECT_TRUE(cmd.Params.empty());
  EXPECT_EQ(cmd.TimeOut, 0);
}

TEST(NCRPacote, WhatDoesNotFitTheLengthByteOrTheCommandByteIsRefused) {
  TVozuECFNCRComando cmd;
  cmd.SetComando("204");
  cmd.AddParam(std::string(254, 'x'));  // with its "\": 255 bytes
  EXPECT_EQ(static_cast<unsigned char>(cmd.GetPacoteEnvio()[3]), 255);
  cmd.SetComando("204");
  cmd.AddParam(std::string(255, 'x'));
  EXPECT_THROW(cmd.GetPacoteEnvio(), EVozuECFCMDInvalido);
  for (const char* n : {"256", "-1", "1a", ""}) {
    cmd.SetComando(n);
    EXPECT_THROW(cmd.GetPacoteEnvio(), EVozuECFCMDInvalido) << n;
  }
}

TEST(NCRResposta, AnswersAreCutByTheWidthsOfTheirCommand) {
  TVozuECFNCRResposta r;
  r.SetResposta(Soh(7, 12, "1503260930001"));
  EXPECT_EQ(r.Seq, 7);
  EXPECT_EQ(r.CMD, 12);
  EXPECT_EQ(r.Params, (std::vector<std::string>{"150326", "093000", "1"}));

  // A command without a layout yields no fields, whatever its length.
  r.SetResposta(Soh(8, 216, "<001<002>"));
  EXPECT_TRUE(r.Params.empty());
  EXPECT_EQ(r.Dados(), "<001<002>");

  // Bytes beyond the widths are ignored; a short block gives short or
  // empty fields; a field the layout does not have is not there.
  r.SetResposta(Soh(9, 7, "00123"));
  EXPECT_EQ(r.Campo(0), "001");
  r.SetResposta(Soh(9, 65, "2"));
  EXPECT_EQ(r.Campo(0), "2");
  EXPECT_EQ(r.Campo(1), "");
  r.SetResposta(Soh(9, 65, "2000"));
  EXPECT_EQ(r.Campo(1), "000");
  EXPECT_THROW(r.Campo(2), EVozuECFErro);

  r.SetResposta(Bytes({0x18, 3, 30, 12, 15}));
  EXPECT_EQ(r.CodRetorno, Bytes({12, 15}));
  EXPECT_EQ(r.GetDescRetorno(), "O comando enviado não pode ser executado pois o ECF está em repouso.");
}

TEST(NCRResposta, ABadSumOrFirstByteRaisesAndLeavesTheAnswerCleared) {
  TVozuECFNCRResposta r;
  r.SetResposta(Soh(7, 12, "1503260930001"));
  std::string ruim = Soh(8, 12, "1503260930001");
  ruim.back() = static_cast<char>(ruim.back() + 1);
  try {
    r.SetResposta(ruim);
    FAIL() << "bad sum accepted";
  } catch (const EVozuECFErro& e) {
    const std::string m = e.what();
    // Control bytes written out, so that a NUL does not cut the text.
    EXPECT_EQ(m, "\\x08\\x0C\\x00\\x0D1503260930001 | \\x01\\x08\\x0C\\x00\\x0D1503260930001\\xB0"
                 "Resposta inválida. CheckSum da Resposta não está correto.");
  }
  EXPECT_EQ(r.Seq, 0);
  EXPECT_TRUE(r.Params.empty());
  try {
    r.SetResposta("\x06xyz");
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Resposta inválida. Não inicia com SOH (01) ou CAN (24) ");
  }
}

TEST(NCRResposta, EndOfAnswer) {
  NCRFixture f;
  auto fim = [&](std::string s) {
    auto limite = TVozuECFRelogio::now();
    return f.Driver().VerificaFimLeitura(s, limite);
  };
  const std::string cheia = Soh(1, 220, "000123");
  EXPECT_TRUE(fim(cheia));
  EXPECT_FALSE(fim(cheia.substr(0, cheia.size() - 1)));
  EXPECT_FALSE(fim(cheia.substr(0, 4)));
  EXPECT_TRUE(fim(Bytes({0x11})));
  // An error answer is complete with its class and code, not at the time-out.
  EXPECT_TRUE(fim(Bytes({0x18, 1, 220, 12, 15})));
  EXPECT_FALSE(fim(Bytes({0x18, 1, 220, 12})));
  // Long answers: the length's high byte counts.
  const std::string longa = Soh(1, 216, std::string(300, 'x'));
  EXPECT_FALSE(fim(longa.substr(0, 300)));
  EXPECT_TRUE(fim(longa));
  EXPECT_FALSE(fim(""));
}

TEST(NCRResposta, ErrorTexts) {
  struct Caso {
    int classe, codigo;
    std::string texto;
  } casos[] = {
      {1, 0, "Tamanho do parâmetro menor que o mínimo permitido."},
      {1, 200, "Tamanho do parâmetro menor que o mínimo permitido."},
      {6, 9, "Caractere inválido no parâmetro."},
      {7, 7, "Foi recebido um caractere de controle diferente de CAN, SOH e WAK como resposta a uma solicitação de status."},
      {7, 8, ""},
      {7, 12, "A porta serial não foi iniciada."},
      {8, 1, "A área destinada a armazenar as linhas para impressão da 2a via do Comprovante de Crédito ou Débito "
             "esgotou-se. O Comprovante de Crédito ou Débito deverá ser encerrado."},
      {9, 255, "Já foi realizada uma Redução Z na data corrente."},
      {10, 3, "Excedida a quantidade de avanços de linha na seção corrente do documento."},
      {13, 11, "Comando não pode ser executado durante a emissão do clichê."},
      {16, 10, "O relógio interno do ECF não pode ser atrasado para um horário anterior ao impresso no rodapé do "
               "último documento emitido."},
      {17, 21, "Final da lista de registradores de unidade de medida."},
      {19, 1, "A NVRAM somente poderá ser zerada quando o ECF estiver em Modo de Intervenção Técnica."},
      {20, 255, "As leituras manuais não podem ser executadas com a iniciação do ECF incompleta."},
      {22, 9, "Overflow em registrador de cancelamento."},
      {23, 33, "Memória de Fita detalhe esgotada."},
      {24, 181, "Erro de leitura na Memória de Fita Detalhe."},
      {25, 156, "Início dos registros na área de dados."},
      {26, 35, "Erro de integridade no MD5."},
      {27, 1, "Configuração das DIP switches inválida."},
      {29, 5, "Erro auto recuperável no mecanismo impressor."},
      {12, 16, ""},
      {11, 246, "Excedido o limite de Intervenções Técnicas  ."},
      {12, 15, "O comando enviado não pode ser executado pois o ECF está em repouso."},
      {14, 1, ""},
      {15, 0, ""},
      {18, 27, "O valor total do registro deve ser igual ao produto da quantidade pelo preço unitário."},
      {21, 64, "Fim de bobina."},
      {21, 65, "Bobina acabando."},
      {28, 1, ""},
      {30, 0, ""},
      {31, 18, "Tamanho da linha adicional inválido."},
      {32, 1, "Velocidade da porta serial inválida."},
      {32, 2, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NCRDescricaoErro(static_cast<uint8_t>(c.classe), static_cast<uint8_t>(c.codigo)), c.texto)
        << c.classe << "/" << c.codigo;
}

TEST(NCRResposta, CharToBinAndSum) {
  EXPECT_EQ(CharToBin(std::string(1, '\0')), "00000000");
  EXPECT_EQ(CharToBin("\x81"), "10000001");
  EXPECT_EQ(CharToBin(""), "00000000");
  EXPECT_EQ(static_cast<unsigned char>(CalcCheckSum(Bytes({5, 220, 3, 48, 50, 92}))), 0xA2);
}

// ---------------------------------------------------------------- over the line

TEST(NCRLink, ActivationSynchronisesAndReadsTheConfiguration) {
  NCRFixture f;
  f.sim->SetUltimaSeq(200);
  f.sim->SetColunas(42);
  f.sim->SetCMC7(false, "");
  f.ecf.Ativar();
  EXPECT_TRUE(f.ecf.Ativo());
  EXPECT_EQ(f.ecf.Colunas(), 42);
  EXPECT_TRUE(f.Driver().PossuiCheque());
  EXPECT_FALSE(f.Driver().PossuiCMC7());
  const auto p = f.sim->Pacotes();
  ASSERT_GE(p.size(), 2u);
  // The first packet follows the printer's last sequence number.
  EXPECT_EQ(Hex(p[0]), "01 C9 3F 00 08");
  EXPECT_EQ(static_cast<unsigned char>(p[1][1]), 202);
  const auto c = f.Todos();
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], "63");
  EXPECT_EQ(c[1], "187");
  // 115200 8N1 without hand-shake, whatever the component had.
  EXPECT_EQ(f.ecf.Device()->Baud(), 115200);
  EXPECT_EQ(f.ecf.Device()->HandShake(), vero::devices::TVozuHandShake::hsNenhum);
}

TEST(NCRLink, ActivationFailures) {
  {
    NCRFixture f;
    f.sim->SetIntervencao(true);
    try {
      f.ecf.Ativar();
      FAIL() << "activated in technical intervention";
    } catch (const EVozuECFNaoInicializado& e) {
      EXPECT_EQ(std::string(e.what()), "Erro inicializando a impressora " + kModelo);
    }
    EXPECT_FALSE(f.ecf.Ativo());
  }
  {
    NCRFixture f;
    f.Driver().ReTentar = false;
    f.sim->Falhar(TFalhaNCR::LixoSYN);
    EXPECT_THROW(f.ecf.Ativar(), EVozuECFNaoInicializado);
    EXPECT_FALSE(f.ecf.Ativo());
    EXPECT_TRUE(f.sim->Pacotes().empty());
  }
  {
    NCRFixture f;
    f.ecf.SetPorta("/tmp/vero-ncr-arquivo.txt");
    try {
      f.ecf.Ativar();
      FAIL();
    } catch (const EVozuECFErro& e) {
      EXPECT_EQ(std::string(e.what()),
                "A impressora: " + kModelo + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
    }
  }
}

TEST(NCRLink, LostSynchronisationAsksAndBusyWaits) {
  NCRFixture f;
  std::vector<std::string> perguntas;
  f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
    perguntas.push_back(s + "|" + m);
    r = true;
  };
  f.sim->Falhar(TFalhaNCR::WakSYN);
  f.sim->Falhar(TFalhaNCR::SilencioSYN);
  const auto inicio = std::chrono::steady_clock::now();
  f.ecf.Ativar();
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(1000));  // the WAK wait
  EXPECT_EQ(f.sim->Sincronismos(), 3);
  ASSERT_EQ(perguntas.size(), 1u);
  EXPECT_EQ(perguntas[0], "Sincronismo|Impressora " + kModelo + " não responde " + kDica);
}

// One fault before the answer of a counter read: whether the question is
// asked, and what the user or the caller sees.
TEST(NCRLink, FaultsOfTheAcknowledgeAndStatusExchanges) {
  struct Caso {
    TFalhaNCR falha;
    bool pergunta;     // the retry question, answered yes
    std::string erro;  // empty: the read succeeds
    size_t pacotes;    // packets on the wire
  } casos[] = {
      {TFalhaNCR::NakACK, true, "", 2},
      {TFalhaNCR::ACKInvalido, true, "", 2},
      {TFalhaNCR::SilencioACK, true, "", 2},
      {TFalhaNCR::WakACK, false, "", 2},
      {TFalhaNCR::WakENQ, false, "", 1},
      {TFalhaNCR::Dividida, false, "", 1},
      {TFalhaNCR::NakENQ, false, kPrefixo + "Impressora " + kModelo + " não reconheceu o Comando\r\n (NAK)", 1},
      {TFalhaNCR::LixoENQ, false, kPrefixo + "Erro. Resposta da Impressora " + kModelo + " inválida\r\n (SOH = 127)", 1},
      {TFalhaNCR::SeqErrada, false, kPrefixo + "Sequencia de Resposta diferente da enviada", 1},
  };
  NCRFixture f;
  f.ecf.Ativar();
  std::vector<std::string> perguntas;
  f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
    perguntas.push_back(s + "|" + m);
    r = true;
  };
  for (const auto& c : casos) {
    const int n = static_cast<int>(&c - casos);
    perguntas.clear();
    f.sim->LimpaRegistro();
    f.sim->Falhar(c.falha);
    if (c.erro.empty()) {
      EXPECT_EQ(f.ecf.NumCupom(), "000000") << n;
    } else {
      try {
        f.ecf.NumCupom();
        ADD_FAILURE() << n << " no error";
      } catch (const EVozuECFSemResposta& e) {
        EXPECT_EQ(std::string(e.what()), c.erro) << n;
      }
    }
    EXPECT_EQ(perguntas.size(), c.pergunta ? 1u : 0u) << n;
    if (c.pergunta && !perguntas.empty()) {
      EXPECT_EQ(perguntas[0].substr(0, 7), "LerACK|") << n;
    }
    const auto p = f.sim->Pacotes();
    EXPECT_EQ(p.size(), c.pacotes) << n;
    // A repeated packet is the same packet, sequence number included.
    if (p.size() == 2) {
      EXPECT_EQ(p[0], p[1]) << n;
    }
    // The command was executed once.
    EXPECT_EQ(f.sim->Comandos(), (Cmds{"220|02"})) << n;
  }
}

TEST(NCRLink, ARetryRefusedRaisesTheAcknowledgeText) {
  NCRFixture f;
  f.ecf.Ativar();
  std::string pergunta;
  f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
    pergunta = s + "|" + m;
    r = false;
  };
  struct Caso {
    TFalhaNCR falha;
    std::string texto;
  } casos[] = {
      {TFalhaNCR::NakACK, "Impressora " + kModelo + " não reconheceu o Comando\r\n (NAK)"},
      {TFalhaNCR::ACKInvalido, "Erro. Resposta da Impressora " + kModelo + " inválida\r\n (ACK = 65)"},
      {TFalhaNCR::SilencioACK, "Impressora " + kModelo + " não responde (ACK = 0)"},
  };
  for (const auto& c : casos) {
    f.sim->Falhar(c.falha);
    try {
      f.ecf.NumCupom();
      ADD_FAILURE() << c.texto;
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), c.texto);
    }
    EXPECT_EQ(pergunta, "LerACK|" + c.texto + kDica);
  }
}

TEST(NCRLink, ABadSumOfTheAnswerIsAnError) {
  NCRFixture f;
  f.ecf.Ativar();
  f.sim->Falhar(TFalhaNCR::SomaErrada);
  try {
    f.ecf.NumCupom();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.rfind(kPrefixo, 0), 0u);
    EXPECT_NE(m.find("Resposta inválida. CheckSum da Resposta não está correto."), std::string::npos);
  }
  EXPECT_EQ(f.ecf.NumCupom(), "000000");  // the next command is unaffected
}

TEST(NCRLink, SilenceAfterTheAcknowledgeTimesOutAndRestoresTheTimeOut) {
  NCRFixture f;
  f.ecf.Ativar();
  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalhaNCR::SilencioENQ);
  f.Driver().NCRComando.SetComando("220");
  f.Driver().NCRComando.AddParam("02");
  f.Driver().NCRComando.TimeOut = 3;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_THROW(f.Driver().EnviaComando(""), EVozuECFTimeOut);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
  EXPECT_EQ(f.Driver().TimeOut(), 2);
}

TEST(NCRLink, CANAnswersCarryClassCodeAndText) {
  NCRFixture f;
  f.ecf.Ativar();
  struct Caso {
    int classe, codigo;
    std::string texto;
  } casos[] = {
      {11, 2, "Erro: 011/002 - É mandatória a programação de um usuário."},
      {14, 1, "Erro: 014/001 - "},
      {21, 145, "Erro: 021/145 - Erro na leitura do CMC-7."},
  };
  for (const auto& c : casos) {
    f.sim->ErroNoProximo(c.classe, c.codigo);
    // Taken as soon as class and code are in: waiting for more would end
    // in the time-out's error instead of this one.
    try {
      f.ecf.NumCupom();
      ADD_FAILURE() << c.texto;
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), kPrefixo + c.texto);
    }
  }
}

TEST(NCRLink, ShortOrNonNumericFields) {
  NCRFixture f;
  f.ecf.Ativar();
  // A counter is the text received, short or not.
  for (const char* dados : {"000042", "00042", "", "00A042", "      "}) {
    f.sim->DadosNoProximo(dados);
    EXPECT_EQ(f.ecf.NumCupom(), dados) << dados;
  }
  // Money that is no number, or a field the block is too short for, reads 0.
  const struct {
    std::string dados;
    double valor;
  } casos[] = {{"000000000000012345", 123.45}, {"0000000000000001X0", 0}, {"12345", 123.45}, {"", 0}};
  for (const auto& c : casos) {
    f.sim->DadosNoProximo(c.dados);
    EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), c.valor) << c.dados;
  }
  // A clock part that is no digits is no time.
  f.sim->DadosNoProximo("1503260x3000" "1");
  EXPECT_THROW(f.ecf.DataHora(), EVozuECFErro);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
