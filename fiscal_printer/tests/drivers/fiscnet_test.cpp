// The FiscNET driver: the command and answer texts byte for byte, and the
// link, activation and register reads against the simulated printer.

#include <gtest/gtest.h>

#include <functional>

#include "fiscal_printer/tests/drivers/FiscNETFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaFiscNET;

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// ---------------------------------------------------------------- packets

TEST(FiscNETPacote, LeInteiroExampleIs34Bytes) {
  TVozuECFFiscNETComando c;
  for (int i = 0; i < 7; ++i) c.SetNomeComando("LeInteiro");
  c.AddParamString("NomeInteiro", "COO");
  EXPECT_EQ(c.GetComando(), "{7;LeInteiro;NomeInteiro=\"COO\";30}");
  EXPECT_EQ(c.GetComando().size(), 34u);
}

TEST(FiscNETPacote, WithoutParametersTheLengthCountsUpToTheSecondSemicolon) {
  TVozuECFFiscNETComando c;
  c.SetNomeComando("  AbreCupomFiscal\r\n");
  EXPECT_EQ(c.NomeComando, "AbreCupomFiscal");
  EXPECT_EQ(c.GetComando(), "{1;AbreCupomFiscal;;19}");
}

TEST(FiscNETPacote, ParameterForms) {
  struct Caso {
    std::function<void(TVozuECFFiscNETComando&)> add;
    std::string entrada;
  };
  const Caso casos[] = {
      {[](auto& c) { c.AddParamString("T", "a\\b"); }, "T=\"a\\\\b\""},
      {[](auto& c) { c.AddParamString("T", "diz \"oi\""); }, "T=\"diz \\\"oi\\\"\""},
      {[](auto& c) { c.AddParamString("T", "a\xE7o"); }, "T=\"a\\xE7o\""},
      {[](auto& c) { c.AddParamString("T", "\\x1BE1"); }, "T=\"\\x1BE1\""},
      {[](auto& c) { c.AddParamString("T", "fim   "); }, "T=\"fim\""},
      {[](auto& c) { c.AddParamInteger("N", -12); }, "N=-12"},
      {[](auto& c) { c.AddParamDouble("V", 12.5); }, "V=12,5"},
      {[](auto& c) { c.AddParamDouble("V", 3); }, "V=3"},
      {[](auto& c) { c.AddParamDouble("V", 1.00005); }, "V=1"},
      {[](auto& c) { c.AddParamDouble("V", 1.00015); }, "V=1,0002"},
      {[](auto& c) { c.AddParamDouble("V", -2.5); }, "V=-2,5"},
      {[](auto& c) { c.AddParamDouble("V", 0.12345678); }, "V=0,1235"},
      {[](auto& c) { c.AddParamBool("B", true); }, "B=t"},
      {[](auto& c) { c.AddParamBool("B", false); }, "B=f"},
      {[](auto& c) { c.AddParamDateTime("D", vero::rtl::EncodeDate(2026, 3, 4), 'D'); }, "D=#04/03/2026#"},
      {[](auto& c) { c.AddParamDateTime("H", vero::rtl::EncodeTime(7, 5, 9, 0), 'H'); }, "H=#07:05:09#"},
  };
  for (const auto& k : casos) {
    TVozuECFFiscNETComando c;
    c.SetNomeComando("X");
    k.add(c);
    ASSERT_EQ(c.Params.size(), 1u) << k.entrada;
    EXPECT_EQ(c.Params[0], k.entrada);
  }
  TVozuECFFiscNETComando c;
  c.SetNomeComando("X");
  c.AddParamString("Vazio", "");
  EXPECT_TRUE(c.Params.empty());
}

TEST(FiscNETPacote, SequenceRunsOneTo250AndANewNameClearsTheCommand) {
  TVozuECFFiscNETComando c;
  c.SetNomeComando("A");
  EXPECT_EQ(c.Seq, 1);
  c.AddParamInteger("N", 1);
  c.TimeOut = 30;
  for (int i = 2; i <= 250; ++i) c.SetNomeComando("A");
  EXPECT_EQ(c.Seq, 250);
  c.SetNomeComando("B");
  EXPECT_EQ(c.Seq, 1);  // the 251st
  EXPECT_TRUE(c.Params.empty());
  EXPECT_EQ(c.TimeOut, 0);
}

TEST(FiscNETResposta, ValuesQuotedUnquotedAndDated) {
  TVozuECFFiscNETResposta r;
  r.SetResposta(sim::RespostaFiscNET(3, "0", "ValorTexto=\"a b\" Outro=5 Data=#01/02/2026# Q=\"x\\\"y\\xE7\\\\z\""));
  EXPECT_EQ(r.Seq, 3);
  EXPECT_EQ(r.CodRetorno, 0);
  EXPECT_EQ(r.Valor("ValorTexto"), "a b");
  EXPECT_EQ(r.Valor("valortexto"), "a b");
  EXPECT_EQ(r.Valor("Outro"), "5");
  EXPECT_EQ(r.Valor("Data"), "01/02/2026");
  EXPECT_EQ(r.Valor("Q"), "x\"y\xE7\\\\z");  // a doubled backslash stays doubled
  EXPECT_EQ(r.Params.size(), 4u);

  r.SetResposta(sim::RespostaFiscNET(9, "0", ""));
  EXPECT_EQ(r.Seq, 9);
  EXPECT_TRUE(r.Params.empty());
  r.SetResposta("");
  EXPECT_EQ(r.Seq, 0);
  EXPECT_TRUE(r.Resposta().empty());
}

TEST(FiscNETResposta, BrokenAnswersRaise) {
  const struct {
    std::string texto;
    std::string erro;
  } casos[] = {
      {sim::RespostaFiscNET(1, "x1", ""), "Cod.Retorno inválido"},
      {"{a;0;;5}", "Num.Identificação inválido"},
      {"lixo", "Num.Identificação inválido"},
      {"\x05{3;0;;6}", "Num.Identificação inválido"},  // the first character is dropped, whatever it is
  };
  for (const auto& k : casos) {
    TVozuECFFiscNETResposta r;
    EXPECT_EQ(Erro([&] { r.SetResposta(k.texto); }), k.erro) << k.texto;
  }
}

TEST(FiscNETResposta, ClosingNumberIsReadNotCompared) {
  const struct {
    std::string texto;
    int seq, cod, tamanho;
    std::string valor;
  } casos[] = {
      {"{1;0;ValorInteiro=12;20}", 1, 0, 20, "12"},
      {"{1;0;ValorInteiro=12;21}", 1, 0, 21, "12"},   // says 21, holds 20
      {"{1;0;ValorInteiro=12;x}", 1, 0, 0, "12"},     // not a number: 0
      {"{1;0;ValorInteiro=12;}", 1, 0, 0, "12"},
      {"{7;0;ValorInteiro=3;1", 7, 0, 0, "3"},         // no closing brace: its last character goes instead
      {"{300;0;ValorInteiro=3;20}", 300 % 256, 0, 20, "3"},
  };
  for (const auto& k : casos) {
    TVozuECFFiscNETResposta r;
    ASSERT_EQ(Erro([&] { r.SetResposta(k.texto); }), "") << k.texto;
    EXPECT_EQ(r.Seq, k.seq) << k.texto;
    EXPECT_EQ(r.CodRetorno, k.cod) << k.texto;
    EXPECT_EQ(r.Tamanho, k.tamanho) << k.texto;
    EXPECT_EQ(r.Valor("ValorInteiro"), k.valor) << k.texto;
  }
}

TEST(FiscNETFim, ClosingBraceAndThreeSemicolons) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfFiscNET);
  auto& d = dynamic_cast<TVozuECFFiscNET&>(ecf.ECF());
  auto t = TVozuECFRelogio::now();
  const struct {
    std::string s;
    bool fim;
  } casos[] = {{"{1;0;;7}", true}, {"{1;0;7}", false}, {"{1;0;;7", false}, {"", false}, {"{1;0;V=\"}\"", false}};
  for (auto k : casos) EXPECT_EQ(d.VerificaFimLeitura(k.s, t), k.fim) << k.s;
}

TEST(FiscNETCriacao, Defaults) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfFiscNET);
  auto& d = dynamic_cast<TVozuECFFiscNET&>(ecf.ECF());
  EXPECT_EQ(d.ModeloStr, "FiscNET");
  EXPECT_EQ(d.Colunas, 57);
  EXPECT_EQ(d.PaginaDeCodigo, 850);
  EXPECT_TRUE(d.MFD && d.Termica && d.IdentificaConsumidorRodape);
  EXPECT_EQ(d.PrimeiroIndiceFormaPagamento, 99);
  EXPECT_EQ(d.CacheArredondamento, -1);
  EXPECT_EQ(d.CodigosFormatacao[5], "\x1B!\x01");
  EXPECT_EQ(d.CodigosFormatacao[10], "\x0C");
}

// ---------------------------------------------------------------- link

TEST(FiscNETAtivar, IdentifiesBrandModelAndColumns) {
  const struct {
    std::string modelo;
    int colunas;
  } casos[] = {{"X5", 48}, {"Simulador FiscNET", 48}, {"TPF2001", 40}, {"ELGIN K", 48}, {"OUTRA", 57}};
  for (const auto& k : casos) {
    FiscNETFixture f;
    f.sim->SetTexto("Modelo", k.modelo);
    f.sim->SetTexto("Marca", " Elgin ");
    f.sim->SetTexto("TextoLivre", "MEUPAF 1.0");
    f.ecf.Ativar();
    EXPECT_EQ(f.Driver().Colunas, k.colunas) << k.modelo;
    EXPECT_EQ(f.Driver().Marca, "elgin");
    EXPECT_EQ(f.Driver().Modelo, k.modelo);
    EXPECT_EQ(f.Driver().ModeloStr, "FiscNET:  Elgin  - " + k.modelo);
    EXPECT_EQ(f.Driver().IdentificacaoPAF, "MEUPAF 1.0");
  }
}

TEST(FiscNETAtivar, WhatGoesOnTheWire) {
  FiscNETFixture f;
  f.ecf.Ativar();
  const auto cmds = f.sim->Comandos();
  ASSERT_GE(cmds.size(), 4u);
  EXPECT_EQ(cmds[0].Pacote, "{1;LeTexto;NomeTexto=\"VersaoSW\";31}");
  EXPECT_EQ(cmds[1].Params, "NomeTexto=\"TextoLivre\"");
  EXPECT_EQ(cmds[2].Params, "NomeTexto=\"Marca\"");
  EXPECT_EQ(cmds[3].Params, "NomeTexto=\"Modelo\"");
  for (size_t i = 0; i < cmds.size(); ++i) EXPECT_EQ(cmds[i].Seq, static_cast<int>(i + 1));
  f.ecf.Desativar();
  f.ecf.Ativar();  // the sequence runs on across activations
  EXPECT_EQ(f.sim->Comandos()[cmds.size()].Seq, static_cast<int>(cmds.size() + 1));
}

TEST(FiscNETAtivar, EmptyVersionSilenceAndFileRefused) {
  {
    FiscNETFixture f;
    f.sim->SetTexto("VersaoSW", "");
    EXPECT_NE(Erro([&] { f.ecf.Ativar(); }).find("Erro inicializando a impressora FiscNET"), std::string::npos);
    EXPECT_FALSE(f.ecf.Ativo());
  }
  {
    FiscNETFixture f;
    f.Driver().ReTentar = false;
    f.sim->Falhar(TFalhaFiscNET::Silencio, 5);
    EXPECT_THROW(f.ecf.Ativar(), EVozuECFErro);
    EXPECT_FALSE(f.ecf.Ativo());
  }
  {
    FiscNETFixture f;
    f.ecf.SetPorta((f.box.Dir() / "saida.txt").string());
    EXPECT_EQ(Erro([&] { f.ecf.Ativar(); }), "A impressora: FiscNET requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
    EXPECT_FALSE(f.ecf.Ativo());
  }
}

TEST(FiscNETEnlace, ErrorCodeCarriesNameAndCircumstance) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->ErroNoProximo(8031, "ErroCMDForaSequencia", "Cupom aberto");
  const std::string e = Erro([&] { f.Driver().LeInteiro("COO"); });
  EXPECT_EQ(e, "Erro retornado pela Impressora: " + f.Driver().ModeloStr +
                   "\r\n\r\nErro: 8031 - ErroCMDForaSequencia\nCupom aberto");
  EXPECT_EQ(f.Driver().FiscNETResposta.CodRetorno, 8031);  // kept for the callers that look at it
}

TEST(FiscNETEnlace, PaperOutCodesGoToTheEvent) {
  for (int codigo : {7003, 7004, 15011}) {
    FiscNETFixture f;
    f.ecf.Ativar();
    int chamadas = 0;
    f.Driver().OnErrorSemPapel = [&](TVozuECFClass&) { ++chamadas; };
    f.sim->ErroNoProximo(codigo, "ErroFimPapel", "");
    EXPECT_NO_THROW(f.Driver().LeInteiro("COO"));
    EXPECT_EQ(chamadas, 1) << codigo;
    f.Driver().OnErrorSemPapel = nullptr;
    f.sim->ErroNoProximo(codigo, "ErroFimPapel", "");
    EXPECT_EQ(Erro([&] { f.Driver().LeInteiro("COO"); }), "FIM DE PAPEL");
  }
}

TEST(FiscNETEnlace, FaultsOnTheLine) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.COO = 42; });
  f.sim->Falhar(TFalhaFiscNET::Dividida);
  EXPECT_EQ(f.ecf.NumCupom(), "000042");

  f.sim->Falhar(TFalhaFiscNET::SemNumero);
  std::string e = Erro([&] { f.Driver().LeInteiro("COO"); });
  EXPECT_NE(e.find("Resposta do ECF inválida\r\nCod.Retorno inválido"), std::string::npos) << e;

  // Noise before the brace, or an answer missing its middle, is never a reading.
  f.sim->Falhar(TFalhaFiscNET::Lixo);
  e = Erro([&] { f.Driver().LeInteiro("COO"); });
  EXPECT_NE(e.find("Resposta do ECF inválida"), std::string::npos) << e;
  // An answer missing its middle keeps its grammar: it decodes, its closing
  // number is not compared with its length, and the value it lost reads 0.
  f.sim->Falhar(TFalhaFiscNET::Cortada);
  EXPECT_EQ(f.Driver().LeInteiro("COO"), 0);
  EXPECT_EQ(f.Driver().FiscNETResposta.CodRetorno, 0);
  EXPECT_NE(f.Driver().FiscNETResposta.Tamanho,
            static_cast<int32_t>(f.Driver().RespostaComando.rfind(';')));

  // The answer's sequence number is read, not compared with the command's.
  f.sim->Falhar(TFalhaFiscNET::SeqErrada);
  EXPECT_EQ(f.Driver().LeInteiro("COO"), 42);
  EXPECT_NE(f.Driver().FiscNETResposta.Seq, f.Driver().FiscNETComando.Seq);

  f.Driver().ReTentar = false;
  f.sim->Falhar(TFalhaFiscNET::Silencio);
  EXPECT_THROW(f.Driver().LeInteiro("COO"), EVozuECFErro);
  EXPECT_FALSE(f.Driver().ComandoEnviado.empty());
  EXPECT_EQ(f.ecf.NumCupom(), "000042");  // the link recovers
}

TEST(FiscNETEnlace, CommandTimeOutRaisesTheWaitAndRestoresIt) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().FiscNETComando.SetNomeComando("LeTexto");
  f.Driver().FiscNETComando.AddParamString("NomeTexto", "VersaoSW");
  f.Driver().FiscNETComando.TimeOut = 9;
  f.Driver().EnviaComando("");
  EXPECT_EQ(f.Driver().TimeOut(), 2);
  EXPECT_EQ(f.Driver().FiscNETResposta.Valor("ValorTexto"), "01.00.05");
}

TEST(FiscNETEnlace, TypedCommandOneParameterPerLine) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  f.Driver().EnviaComando("LeMoeda;NomeDadoMonetario=\"GT\"\nOutro=1");
  ASSERT_EQ(f.sim->Comandos().size(), 1u);
  EXPECT_EQ(f.sim->Comandos()[0].Nome, "LeMoeda");
  EXPECT_EQ(f.sim->Comandos()[0].Params, "NomeDadoMonetario=\"GT\" Outro=1");
}

// ---------------------------------------------------------------- registers

TEST(FiscNETRegistros, CountersTextsAndTotals) {
  FiscNETFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.COO = 17;
    e.CRZ = 4;
    e.NumECF = 3;
    e.GT = 123456789;  // 1.234.567,89
    e.Dia.Descontos = 250;
  });
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.NumCupom(), "000017");
  EXPECT_EQ(f.ecf.NumCRZ(), "000004");
  EXPECT_EQ(f.ecf.NumECF(), "00003");
  EXPECT_EQ(f.ecf.NumLoja(), "001");
  EXPECT_EQ(f.ecf.NumSerie(), "FN0110BR000000054321");
  EXPECT_EQ(f.ecf.CNPJ(), "11.222.333/0001-81");
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 1234567.89);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 2.5);
  // The ECF number is read once per activation.
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.NumECF = 9; });
  EXPECT_EQ(f.ecf.NumECF(), "00003");
}

TEST(FiscNETRegistros, IntegerThatIsNoNumberReadsZero) {
  FiscNETFixture f;
  f.ecf.Ativar();
  const struct {
    std::string valores;
    int64_t valor;
  } casos[] = {{"ValorInteiro=17", 17},   {"ValorInteiro=-3", -3}, {"ValorInteiro=1x7", 0},
               {"ValorInteiro=\"\"", 0}, {"Outro=5", 0},          {"", 0}};
  for (const auto& c : casos) {
    f.sim->ValoresNoProximo(c.valores);
    EXPECT_EQ(f.Driver().LeInteiro("COO"), c.valor) << c.valores;
  }
  f.sim->ValoresNoProximo("ValorInteiro=12a");
  EXPECT_EQ(f.ecf.NumCupom(), "000000");
}

TEST(FiscNETRegistros, UnknownRegisterIsThePrintersError) {
  FiscNETFixture f;
  f.ecf.Ativar();
  const std::string e = Erro([&] { f.Driver().LeInteiro("Inexistente"); });
  EXPECT_NE(e.find("Erro: 11017 - ErroProtNomeRegistrador"), std::string::npos) << e;
}

TEST(FiscNETEstado, StateSensorsAndClock) {
  FiscNETFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.SetRelogio({4, 3, 2026, 7, 5, 9}); });
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estNaoInicializada);  // not active: nothing sent
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  f.sim->SetSensores(true, true, true);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estBloqueada);
  EXPECT_TRUE(f.ecf.GavetaAberta());
  EXPECT_TRUE(f.ecf.PoucoPapel());
  f.sim->SetSensores(false, false, false);
  EXPECT_FALSE(f.ecf.GavetaAberta());
  EXPECT_FALSE(f.ecf.PoucoPapel());
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", f.ecf.DataHora()), "04/03/2026 07:05:09");
}

// ---------------------------------------------------------------- receipt

TEST(FiscNETCupom, SaleWithDiscountCancelledItemSurchargeAndChange) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().IdentificacaoPAF.clear();
  f.sim->LimpaRegistro();
  f.Driver().AbreCupom();
  f.Driver().VendeItem("789", "Cafe", "0", 2, 10.5, 1, "UN", "$", "D");  // 21,00 - 1,00
  f.Driver().VendeItem("790", "Pao", "-3", 1, 3, 0, "", "%", "D");
  f.Driver().CancelaItemVendido(2);
  f.Driver().SubtotalizaCupom(0.5);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estPagamento);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 20.5);
  f.Driver().EfetuaPagamento("-2", 30);
  f.Driver().FechaCupom();
  const int64_t gt = f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    return e.GT;
  });
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal() * 100, static_cast<double>(gt));
  std::vector<std::string> pacotes;
  for (const auto& c : f.sim->Comandos())
    if (c.Nome.rfind("Le", 0) != 0) pacotes.push_back(c.Nome + ";" + c.Params);
  const std::vector<std::string> esperado = {
      "AbreCupomFiscal;",
      "VendeItem;CodAliquota=0 CodProduto=\"789\" NomeProduto=\"Cafe\" PrecoUnitario=10,5 Quantidade=2 "
      "Unidade=\"UN\"",
      "AcresceItemFiscal;Cancelar=f ValorAcrescimo=-1",
      "VendeItem;CodAliquota=-3 CodProduto=\"790\" NomeProduto=\"Pao\" PrecoUnitario=3 Quantidade=1 "
      "Unidade=\"\"",  // the blank unit travels empty
      "CancelaItemFiscal;NumItem=2",
      "AcresceSubtotal;Cancelar=f ValorAcrescimo=0,5",
      "PagaCupom;CodMeioPagamento=-2 Valor=30",
      "EncerraDocumento;",
  };
  EXPECT_EQ(pacotes, esperado);
}

TEST(FiscNETCupom, RefusalsAndCancel) {
  FiscNETFixture f;
  f.ecf.Ativar();
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "T18", 1, 1), EVozuECFCMDInvalido);
  EXPECT_THROW(f.Driver().EfetuaPagamento("DIN", 1), EVozuECFCMDInvalido);
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "0", 1, 1), EVozuECFSemResposta);  // no receipt open
  f.Driver().AbreCupom();
  f.Driver().VendeItem("1", "X", "0", 1, 1);
  f.Driver().CancelaCupom();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_FALSE(e.CupomAberto()); });
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
}

TEST(FiscNETCupom, OlderFirmwareSaleCommandIsLearnedOnce) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().AbreCupom();
  f.sim->LimpaRegistro();
  f.sim->ErroNoProximo(8000, "ErroCMDComandoInexistente", "");
  f.Driver().VendeItem("1", "X", "0", 1, 1);
  f.Driver().VendeItem("2", "Y", "0", 1, 1);
  std::vector<std::string> nomes;
  for (const auto& c : f.sim->Comandos()) nomes.push_back(c.Nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"VendeItem", "VendaDeItem", "VendaDeItem"}));
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.NumUltimoItem(); }), 2);
}

TEST(FiscNETCupom, CancelFailureOtherThanAnOpenCreditReceiptPassesOn) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->ErroNoProximo(8020, "ErroCMDCupomFechado", "");
  const std::string e = Erro([&] { f.Driver().CancelaCupom(); });
  EXPECT_NE(e.find("8020 - ErroCMDCupomFechado"), std::string::npos) << e;
}

// ---------------------------------------------------------------- tables

TEST(FiscNETTabelas, RatesAndPaymentMethodsCarryThePrintersCodes) {
  FiscNETFixture f;
  f.ecf.Ativar();
  auto& al = f.Driver().Aliquotas();
  ASSERT_EQ(al.Count(), 3);
  EXPECT_EQ(al[0]->Indice, "0");
  EXPECT_DOUBLE_EQ(al[0]->Aliquota, 18);
  EXPECT_EQ(al[2]->Tipo(), 'S');
  EXPECT_EQ(al[1]->Tipo(), 'T');
  auto& fp = f.Driver().FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);
  EXPECT_EQ(fp[0]->Indice, "-2");
  EXPECT_EQ(fp[0]->Descricao, "Dinheiro");
  EXPECT_EQ(fp[1]->Indice, "0");
  EXPECT_TRUE(fp[1]->PermiteVinculado);
}

TEST(FiscNETTabelas, AFailedLoadLeavesTheTableUnloaded) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->ErroNoProximo(9999, "ErroQualquer", "");
  f.Driver().CarregaAliquotas();
  EXPECT_FALSE(f.Driver().TemAliquotas());
  EXPECT_EQ(f.Driver().Aliquotas().Count(), 3);  // loaded again on its next use
}

TEST(FiscNETComponente, ReceiptWithChangeThroughTheComponent) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Arroz", "18", 2, 5);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento("-2", 20);
  f.ecf.FechaCupom();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.Aliquotas[0].Total, 1000);  // the 18 % rate, code 0
    EXPECT_EQ(e.COO, 1);
  });
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
