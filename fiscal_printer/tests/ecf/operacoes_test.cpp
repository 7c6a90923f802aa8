// The operation frame over a recording driver: the log text each operation
// leaves for the printer log, the rounding of money and quantities, the
// argument checks and their messages, the events around the driver call
// with the Tratado flag, the model switch and the register reads.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal_printer/tests/ecf/EcfFalso.h"
#include "foundation/text/VozuUtilStrings.h"

namespace {

using namespace vero::fiscal_printer;
using namespace vero::fiscal_printer::teste;

class Operacoes : public ::testing::Test {
 protected:
  void SetUp() override {
    ecf.SetModelo(TVozuECFModelo::ecfBematech);
    ecf.SetPorta("/dev/null");
    ecf.Ativar();
    ecf.Falso().Chamadas.clear();
  }
  TDriverFalso& drv() { return ecf.Falso(); }
  TECFTeste ecf;
};

struct TCasoLog {
  const char* Nome;
  std::function<void(TVozuECF&)> Operacao;
  const char* Driver;  // the driver operation that sees the text
  const char* Log;
};

// The process-wide decimal separator is a comma here.
const std::vector<TCasoLog> kCasosLog = {
    {"AbreCupom", [](TVozuECF& e) { e.AbreCupom("123", "Ze", "Rua A"); }, "AbreCupom",
     "AbreCupom( 123, Ze, Rua A )"},
    {"VendeItem",
     [](TVozuECF& e) { e.VendeItem("789", "Cafe", " ff ", 2.5, 3.1, 0, "", "", " d ", 7); }, "VendeItem",
     "VendeItem( 789 , Cafe , FF , 2,5 , 3,1 , 0 , UN , % , D , 7 )"},
    {"DescontoAcrescimoItemAnterior", [](TVozuECF& e) { e.DescontoAcrescimoItemAnterior(1.5, "a", "$", 2); },
     "DescontoAcrescimoItemAnterior", "DescontoAcrescimoItemAnterior( 1,5 , A , $ , 2 )"},
    {"SubtotalizaCupom", [](TVozuECF& e) { e.SubtotalizaCupom(-1.005, "L1\r\nL2|L3"); }, "SubtotalizaCupom",
     "SubtotalizaCupom( -1 , L1\nL2\nL3 )"},
    {"EfetuaPagamento", [](TVozuECF& e) { e.EfetuaPagamento(" 02 ", 10.125, "obs\r\n ", true, 3); },
     "EfetuaPagamento", "EfetuaPagamento( 02 , 10,12 , obs, -1, 3 )"},
    {"CancelaItemVendido", [](TVozuECF& e) { e.CancelaItemVendido(4); }, "CancelaItemVendido",
     "CancelaItemVendido( 4 )"},
    {"CancelaItemVendidoParcial", [](TVozuECF& e) { e.CancelaItemVendidoParcial(4, 1); },
     "CancelaItemVendidoParcial", "CancelaItemVendidoParcial"},
    {"CancelaCupom", [](TVozuECF& e) { e.CancelaCupom(); }, "CancelaCupom", "CancelaCupom"},
    {"AbreNaoFiscal", [](TVozuECF& e) { e.AbreNaoFiscal("1", "Ze", "Rua"); }, "AbreNaoFiscal",
     "AbreNaoFiscal( 1,Ze,Rua )"},
    {"RegistraItemNaoFiscal", [](TVozuECF& e) { e.RegistraItemNaoFiscal(" 01 ", 2.345, "x "); },
     "RegistraItemNaoFiscal", "RegistraItemNaoFiscal( 01 , 2,34 , x )"},
    {"EfetuaPagamentoNaoFiscal", [](TVozuECF& e) { e.EfetuaPagamentoNaoFiscal("01", 5, "", false); },
     "EfetuaPagamentoNaoFiscal", "EfetuaPagamentoNaoFiscal( 01 , 5 , , 0 )"},
    {"FechaNaoFiscal", [](TVozuECF& e) { e.FechaNaoFiscal("a|b "); }, "FechaNaoFiscal", "FechaNaoFiscal( a\nb )"},
    {"CancelaItemNaoFiscal", [](TVozuECF& e) { e.CancelaItemNaoFiscal(1); }, "CancelaItemNaoFiscal",
     "CancelaItemNaoFiscal"},
    {"Sangria", [](TVozuECF& e) { e.Sangria(12.5, "obs  ", "", ""); }, "Sangria",
     "Sangria( 12,5, obs, SANGRIA, DINHEIRO )"},
    {"Suprimento", [](TVozuECF& e) { e.Suprimento(3, "", "TROCO", "CHEQUE"); }, "Suprimento",
     "Suprimento( 3, , TROCO, CHEQUE )"},
    {"EstornaCCD", [](TVozuECF& e) { e.EstornaCCD(true); }, "EstornaCCD", "EstornaCCD( -1 )"},
    {"IdentificaOperador", [](TVozuECF& e) { e.IdentificaOperador("Ana"); }, "IdentificaOperador",
     "IdentificaOperador(Ana)"},
    {"IdentificaPAF", [](TVozuECF& e) { e.IdentificaPAF("Caixa 1.0", "abc"); }, "IdentificaPAF",
     "IdentificaPAF(Caixa 1.0 , abc)"},
    {"LeituraX", [](TVozuECF& e) { e.LeituraX(); }, "LeituraX", "LeituraX"},
    {"AbreRelatorioGerencial", [](TVozuECF& e) { e.AbreRelatorioGerencial(2); }, "AbreRelatorioGerencial",
     "AbreRelatorioGerencial"},
    {"LinhaRelatorioGerencial", [](TVozuECF& e) { e.LinhaRelatorioGerencial("oi", 1); }, "LinhaRelatorioGerencial",
     "LinhaRelatorioGerencial( \"oi\", 1 )"},
    {"AbreCupomVinculado", [](TVozuECF& e) { e.AbreCupomVinculado("000100", " 02 ", 1.005); },
     "AbreCupomVinculado", "AbreCupomVinculado( 000100 , 02 , 1 )"},
};

TEST_F(Operacoes, CadaOperacaoDeixaSeuTextoDeLogParaODriver) {
  for (const auto& caso : kCasosLog) {
    SCOPED_TRACE(caso.Nome);
    drv().Chamadas.clear();
    caso.Operacao(ecf);
    const TChamada* c = drv().Ultima(caso.Driver);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Log, caso.Log);
  }
}

struct TCasoArredonda {
  int32_t Casas;
  double Qtd;
  const char* Enviada;
};

TEST_F(Operacoes, QuantidadeArredondaEmpateParaOParDecididoNoValorDecimal) {
  const TCasoArredonda casos[] = {
      {0, 2.5, "2"}, {0, 3.5, "4"}, {2, 1.015, "1.02"}, {2, 1.025, "1.02"}, {3, 1.2346, "1.235"}, {4, 0.00015, "0.0002"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Qtd);
    ecf.SetDecimaisQtd(c.Casas);
    ecf.VendeItem("1", "X", "18", c.Qtd, 1);
    std::vector<std::string> campos;
    vero::foundation::DividirTextoEmLista(drv().Ultima("VendeItem")->Args, '|', campos, '\0');
    ASSERT_GT(campos.size(), 3u);
    EXPECT_EQ(campos[3], c.Enviada);
  }
}

TEST_F(Operacoes, QuantidadeQueArredondaAZeroERecusada) {
  ecf.SetDecimaisQtd(3);
  try {
    ecf.VendeItem("1", "X", "18", 0.0004, 1);
    FAIL();
  } catch (const EVozuECFCMDInvalido& e) {
    EXPECT_STREQ(e.what(), "Quantidade deve ser superior a 0.");
  }
  EXPECT_EQ(drv().Quantas("VendeItem"), 0);
}

TEST_F(Operacoes, PrecoEValoresArredondamADuasCasasComOMesmoEmpate) {
  ecf.SetDecimaisPreco(2);
  ecf.VendeItem("1", "X", "18", 1, 2.675);  // 2.675 as written: a tie, 7 is odd
  EXPECT_EQ(drv().Ultima("VendeItem")->Args, "1|X|01|1|2.68|0|UN|%|D|-1");
  ecf.EfetuaPagamento("01", 0.125);
  EXPECT_EQ(drv().Ultima("EfetuaPagamento")->Args, "01|0.12||0|0");
}

struct TCasoValidacao {
  const char* Nome;
  std::function<void(TVozuECF&)> Operacao;
  const char* Mensagem;
};

TEST_F(Operacoes, ValidacoesRecusamAntesDoDriverComAMensagemInteira) {
  const std::vector<TCasoValidacao> casos = {
      {"qtd", [](TVozuECF& e) { e.VendeItem("1", "X", "18", 0, 1); }, "Quantidade deve ser superior a 0."},
      {"preco", [](TVozuECF& e) { e.VendeItem("1", "X", "18", 1, -1); }, "Valor Unitario deve ser superior a 0."},
      {"desconto negativo", [](TVozuECF& e) { e.VendeItem("1", "X", "18", 1, 1, -0.01); },
       "ValorDescontoAcrescimo deve ser positivo"},
      {"aliquota vazia", [](TVozuECF& e) { e.VendeItem("1", "X", "  ", 1, 1); },
       "Aliquota de ICMS não pode ser vazia."},
      {"codigo D/A", [](TVozuECF& e) { e.VendeItem("1", "X", "18", 1, 1, 1, "", "%", "X"); },
       "DescontoAcrescimo deve ser \"A\"-Acrescimo, ou \"D\"-Desconto"},
      {"tipo %/$", [](TVozuECF& e) { e.VendeItem("1", "X", "18", 1, 1, 1, "", "#", "D"); },
       "TipoDescontoAcrescimo deve ser \"%\"-Porcentagem, ou \"$\"-Valor"},
      {"item anterior zero", [](TVozuECF& e) { e.DescontoAcrescimoItemAnterior(0); },
       "ValorDescontoAcrescimo deve ser positivo"},
      {"item anterior tipo", [](TVozuECF& e) { e.DescontoAcrescimoItemAnterior(1, "D", "x"); },
       "TipoDescontoAcrescimo deve ser \"%\"-Porcentagem, ou \"$\"-Valor"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    drv().Chamadas.clear();
    try {
      c.Operacao(ecf);
      ADD_FAILURE() << "no error";
    } catch (const EVozuECFCMDInvalido& e) {
      EXPECT_STREQ(e.what(), c.Mensagem);
    }
    EXPECT_TRUE(drv().Chamadas.empty());
    // The printer log already names the refused call.
    EXPECT_NE(ecf.ComandoLOG().find("( "), std::string::npos);
  }
}

TEST_F(Operacoes, FormaDePagamentoInexistenteOuSemVinculado) {
  bool antes = false;
  ecf.OnAntesEfetuaPagamento = [&](const std::string&, double, const std::string&, bool) { antes = true; };
  try {
    ecf.EfetuaPagamento("09", 1);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Forma de Pagamento: 09 inválida");
  }
  try {
    ecf.EfetuaPagamentoNaoFiscal("01", 1, "", true);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Forma de Pagamento: 01 \nnão permite Cupom Vinculado");
  }
  try {
    ecf.RegistraItemNaoFiscal("07", 1);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Comprovante não fiscal: 07 inválido");
  }
  EXPECT_FALSE(antes);
  EXPECT_TRUE(drv().Chamadas.empty());
}

TEST_F(Operacoes, NormalizaCodigosDeDescontoEUnidadeAntesDoDriver) {
  ecf.VendeItem("1", "X", "t01", 1, 1, 0, "  ", "", " d ");
  EXPECT_EQ(drv().Ultima("VendeItem")->Args, "1|X|01|1|1|0|UN|%|D|-1");
  ecf.VendeItem("1", "X", "ff", 1, 1, 0, "kg");
  EXPECT_EQ(drv().Ultima("VendeItem")->Args, "1|X|F1|1|1|0|kg|%|D|-1");
}

struct TCasoEvento {
  const char* Nome;
  const char* Driver;
  std::function<void(TVozuECF&, bool&)> LigaErro;  // sets the error event, its handler's answer by reference
  std::function<void(TVozuECF&, int&)> LigaDepois;
  std::function<void(TVozuECF&)> Operacao;
};

TEST_F(Operacoes, ErroDoDriverPropagaSalvoQuandoOEventoMarcaTratado) {
  const std::vector<TCasoEvento> casos = {
      {"AbreCupom", "AbreCupom",
       [](TVozuECF& e, bool& t) { e.OnErrorAbreCupom = [&t](bool& x) { x = t; }; },
       [](TVozuECF& e, int& n) { e.OnDepoisAbreCupom = [&n](auto&, auto&, auto&) { ++n; }; },
       [](TVozuECF& e) { e.AbreCupom(); }},
      {"VendeItem", "VendeItem",
       [](TVozuECF& e, bool& t) { e.OnErrorVendeItem = [&t](bool& x) { x = t; }; },
       [](TVozuECF& e, int& n) {
         e.OnDepoisVendeItem = [&n](auto&, auto&, auto&, double, double, double, auto&, auto&, auto&) { ++n; };
       },
       [](TVozuECF& e) { e.VendeItem("1", "X", "18", 1, 1); }},
      {"SubtotalizaCupom", "SubtotalizaCupom",
       [](TVozuECF& e, bool& t) { e.OnErrorSubtotalizaCupom = [&t](bool& x) { x = t; }; },
       [](TVozuECF& e, int& n) { e.OnDepoisSubtotalizaCupom = [&n](double, auto&) { ++n; }; },
       [](TVozuECF& e) { e.SubtotalizaCupom(); }},
      {"FechaCupom", "FechaCupom",
       [](TVozuECF& e, bool& t) { e.OnErrorFechaCupom = [&t](bool& x) { x = t; }; },
       [](TVozuECF& e, int& n) { e.OnDepoisFechaCupom = [&n](auto&, int32_t) { ++n; }; },
       [](TVozuECF& e) { e.FechaCupom(); }},
      {"CancelaNaoFiscal", "CancelaNaoFiscal",
       [](TVozuECF& e, bool& t) { e.OnErrorCancelaNaoFiscal = [&t](bool& x) { x = t; }; },
       [](TVozuECF& e, int& n) { e.OnDepoisCancelaNaoFiscal = [&n](TVozuECF&) { ++n; }; },
       [](TVozuECF& e) { e.CancelaNaoFiscal(); }},
      {"Suprimento", "Suprimento",
       [](TVozuECF& e, bool& t) { e.OnErrorSuprimento = [&t](bool& x) { x = t; }; },
       [](TVozuECF& e, int& n) { e.OnDepoisSuprimento = [&n](double, auto&, auto&, auto&) { ++n; }; },
       [](TVozuECF& e) { e.Suprimento(1, ""); }},
      {"LeituraX", "LeituraX", [](TVozuECF& e, bool& t) { e.OnErrorLeituraX = [&t](bool& x) { x = t; }; },
       [](TVozuECF& e, int& n) { e.OnDepoisLeituraX = [&n](TVozuECF&) { ++n; }; },
       [](TVozuECF& e) { e.LeituraX(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    TECFTeste e;
    e.SetModelo(TVozuECFModelo::ecfBematech);
    e.Falso().Falhar.insert(c.Driver);
    bool tratar = false;
    int depois = 0;
    c.LigaErro(e, tratar);
    c.LigaDepois(e, depois);
    EXPECT_THROW(c.Operacao(e), EVozuECFErro);
    EXPECT_EQ(depois, 0);
    tratar = true;
    EXPECT_NO_THROW(c.Operacao(e));
    EXPECT_EQ(depois, 1);
  }
}

TEST_F(Operacoes, ErroTratadoDeVendeItemAindaEcoaNaBobinaEGravaNoRFD) {
  TRFDFalso rfd;
  ecf.Desativar();
  rfd.SetECF(&ecf);
  ecf.Ativar();
  std::vector<std::string> blocos;
  ecf.OnBobinaAdicionaLinhas = [&](const std::string& l, const std::string& op) { blocos.push_back(op + ":" + l); };
  drv().Falhar.insert("VendeItem");
  ecf.OnErrorVendeItem = [](bool& t) { t = true; };
  ecf.VendeItem("1", "X", "ff", 1, 1);
  ASSERT_FALSE(blocos.empty());
  EXPECT_EQ(blocos.back().rfind("vendeitem:", 0), 0u);
  EXPECT_EQ(rfd.Registros.back(), "VendeItem 1|X|1|1|UN|0|F1");
  drv().Falhar.clear();
  ecf.VendeItem("2", "Y", "18", 2, 10, 10, "", "%", "D");
  EXPECT_EQ(rfd.Registros.back(), "VendeItem 2|Y|2|10|UN|-2|01T1800");
  ecf.VendeItem("3", "Z", "5s", 1, 10, 1.5, "", "$", "A");
  EXPECT_EQ(rfd.Registros.back(), "VendeItem 3|Z|1|10|UN|1.5|02S0500");
  ecf.Desativar();
}

TEST_F(Operacoes, EventosDeAntesRecebemOsArgumentosNormalizados) {
  std::string aliq;
  double qtd = 0;
  ecf.OnAntesVendeItem = [&](auto&, auto&, const std::string& a, double q, double, double, auto&, auto&, auto&) {
    aliq = a;
    qtd = q;
  };
  std::string aliqDepois;
  ecf.OnDepoisVendeItem = [&](auto&, auto&, const std::string& a, double, double, double, auto&, auto&, auto&) {
    aliqDepois = a;
  };
  ecf.VendeItem("1", "X", " t01 ", 1.23456, 1);
  EXPECT_EQ(aliq, "01");         // the printer's index
  EXPECT_EQ(aliqDepois, "T01");  // the caller's text, normalised
  EXPECT_DOUBLE_EQ(qtd, 1.235);
}

TEST_F(Operacoes, SubtotalNaoFiscalPassaAMensagemDoChamadorAosEventosEQuebrasAoDriver) {
  std::string antes, depois;
  ecf.OnAntesSubtotalizaNaoFiscal = [&](double, const std::string& m) { antes = m; };
  ecf.OnDepoisSubtotalizaNaoFiscal = [&](double, const std::string& m) { depois = m; };
  ecf.SubtotalizaNaoFiscal(5, "A|B");
  EXPECT_EQ(antes, "A|B");
  EXPECT_EQ(depois, "A|B");
  EXPECT_EQ(drv().Ultima("SubtotalizaNaoFiscal")->Args, "5|A\nB");
}

TEST_F(Operacoes, SangriaESuprimentoTemDescricoesPadrao) {
  ecf.Sangria(10, "", "", "");
  ecf.Suprimento(10, "", "", "");
  EXPECT_EQ(drv().Ultima("Sangria")->Args, "10||SANGRIA|DINHEIRO|0");
  EXPECT_EQ(drv().Ultima("Suprimento")->Args, "10||SUPRIMENTO|DINHEIRO|0");
}

TEST_F(Operacoes, FechaCupomUsaAMensagemDoSubtotalEOConsumidorNaoEnviado) {
  ecf.AbreCupom("123.456.789-09", "Ana", "Rua B");
  ecf.SubtotalizaCupom(0, "LINHA1|LINHA2");
  ecf.FechaCupom();
  EXPECT_EQ(drv().Ultima("FechaCupom")->Args,
            "LINHA1\nLINHA2\nCPF/CNPJ consumidor: 123.456.789-09\nNome: Ana\nEndereco: Rua B\n|0");
  // The consumer and the footer message go with the receipt.
  EXPECT_FALSE(ecf.Consumidor().Atribuido());
  ecf.FechaCupom();
  EXPECT_EQ(drv().Ultima("FechaCupom")->Args, "\n|0");
}

TEST_F(Operacoes, AbreCupomLevaModoPreVendaAteOSubtotal) {
  ecf.AbreCupom("", "", "", true);
  EXPECT_EQ(drv().Ultima("AbreCupom")->Args, "prevenda");
  EXPECT_TRUE(drv().AbreCupomOpcao);
  ecf.SubtotalizaCupom();
  EXPECT_FALSE(drv().AbreCupomOpcao);
}

TEST_F(Operacoes, ConsumidorSemDocumentoERecusadoAntesDeAbrir) {
  try {
    ecf.AbreCupom("  ", "Ana", "");
  } catch (...) {
    FAIL() << "a blank document identifies nobody";
  }
  try {
    ecf.AbreCupom("123", "", "Rua");
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Para informar o Endereço é necessário informar o Nome");
  }
  EXPECT_EQ(drv().Quantas("AbreCupom"), 1);
}

TEST_F(Operacoes, OperadorPendenteVaiAoAbrirEUmaFalhaEIgnorada) {
  ecf.SetOperador("Ana");
  drv().Falhar.insert("IdentificaOperador");
  ecf.AbreCupom();
  EXPECT_TRUE(ecf.IdentificarOperadorPendente);
  drv().Falhar.clear();
  ecf.AbreCupom();
  EXPECT_FALSE(ecf.IdentificarOperadorPendente);
  EXPECT_EQ(drv().Ultima("IdentificaOperador")->Args, "Ana");
  ecf.AbreCupom();
  EXPECT_EQ(drv().Quantas("IdentificaOperador"), 2);
}

TEST_F(Operacoes, NaoFiscalCompletoGravaUmSoDocumentoCN) {
  for (bool proprio : {false, true}) {
    SCOPED_TRACE(proprio);
    TECFTeste e;
    TRFDFalso rfd;
    e.SetModelo(TVozuECFModelo::ecfBematech);
    rfd.SetECF(&e);
    e.Falso().NaoFiscalProprio = proprio;
    int abre = 0;
    e.OnAntesAbreNaoFiscal = [&](auto&, auto&, auto&) { ++abre; };
    e.NaoFiscalCompleto("01", 10, "01", "obs");
    EXPECT_EQ(std::count(rfd.Registros.begin(), rfd.Registros.end(), "Documento CN"), 1);
    EXPECT_EQ(abre, proprio ? 0 : 1);
    if (!proprio) {
      EXPECT_EQ(e.Falso().Nomes(), (std::vector<std::string>{"AbreNaoFiscal", "RegistraItemNaoFiscal",
                                                             "SubtotalizaNaoFiscal", "EfetuaPagamentoNaoFiscal",
                                                             "FechaNaoFiscal"}));
    }
    e.SetRFD(nullptr);
  }
}

// ---------------------------------------------------------------- model and settings

TEST(ModeloECF, TrocaDeModeloLevaOsAjustesListadosEReiniciaOsOutros) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.SetOperador("Ana");
  e.IdentificaOperador("Ana");
  EXPECT_FALSE(e.IdentificarOperadorPendente);
  e.SetTimeOut(10);
  e.ECF().PaginaDeCodigo = 850;
  e.InfoRodapeCupom().SetMD5("MD5:ABC");
  e.InfoRodapeCupom().PreVenda = "12";
  TVozuECFClass* antigo = &e.ECF();
  e.SetModelo(TVozuECFModelo::ecfEpson);
  EXPECT_NE(&e.ECF(), antigo);
  EXPECT_EQ(e.Operador(), "Ana");
  EXPECT_TRUE(e.IdentificarOperadorPendente);
  EXPECT_EQ(e.TimeOut(), 10);
  EXPECT_EQ(e.ECF().PaginaDeCodigo, 0);
  EXPECT_EQ(e.InfoRodapeCupom().MD5(), "ABC");
  EXPECT_EQ(e.InfoRodapeCupom().PreVenda, "");
  EXPECT_EQ(e.Modelo(), TVozuECFModelo::ecfEpson);
}

TEST(ModeloECF, RecusasDaTrocaDeModeloEDasCasasDecimais) {
  TECFTeste e;
  try {
    e.SetModelo(TVozuECFModelo::ecfECFVirtual);
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "VozuECF.ECFVirtual não foi atribuido");
  }
  try {
    e.Ativar();
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "Modelo não definido");
  }
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.SetPorta("/dev/null");
  e.Ativar();
  EXPECT_NO_THROW(e.SetModelo(TVozuECFModelo::ecfBematech));
  try {
    e.SetModelo(TVozuECFModelo::ecfEpson);
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "Não é possível mudar o Modelo com o ECF Ativo");
  }
  try {
    e.SetDecimaisPreco(4);
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "Valor de DecimaisPreco deve estar entre 0-3");
  }
  EXPECT_EQ(e.DecimaisPreco(), 3);
  EXPECT_NO_THROW(e.SetDecimaisQtd(4));
  EXPECT_THROW(e.SetDecimaisQtd(5), EVozuECFErro);
  EXPECT_EQ(e.DecimaisQtd(), 4);
  e.SetTimeOut(5);
  e.SetTempoInicioMsg(20);
  EXPECT_EQ(e.TempoInicioMsg(), 5);
}

TEST(ModeloECF, TodoModeloTemSeuDriver) {
  // The software printer's driver belongs to its own component.
  for (int m = static_cast<int>(TVozuECFModelo::ecfNaoFiscal); m < static_cast<int>(TVozuECFModelo::ecfECFVirtual);
       ++m) {
    TVozuECF e;
    TVozuECFClass* antes = &e.ECF();
    const auto modelo = static_cast<TVozuECFModelo>(m);
    EXPECT_NO_THROW(e.SetModelo(modelo)) << ModeloToStr(modelo);
    EXPECT_EQ(e.Modelo(), modelo);
    EXPECT_NE(&e.ECF(), antes) << ModeloToStr(modelo);
  }
}

TEST(ModeloECF, ModeloSemDriverERecusadoSemMudarNada) {
  TVozuECF e;
  TVozuECFClass* antes = &e.ECF();
  try {
    e.SetModelo(static_cast<TVozuECFModelo>(static_cast<int>(TVozuECFModelo::ecfECFVirtual) + 1));
    FAIL();
  } catch (const EVozuECFErro& x) {
    const std::string t = x.what();
    EXPECT_EQ(t.rfind("Modelo ", 0), 0u) << t;
    EXPECT_NE(t.find(" não disponível"), std::string::npos) << t;
  }
  EXPECT_EQ(&e.ECF(), antes);
  EXPECT_EQ(e.Modelo(), TVozuECFModelo::ecfNenhum);
}

TEST(ModeloECF, RodapeTrocadoEAssumidoPeloDriver) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  auto novo = std::make_unique<TVozuECFRodape>();
  novo->Dav = "77";
  TVozuECFRodape* p = novo.get();
  e.SetInfoRodapeCupom(std::move(novo));
  EXPECT_EQ(&e.InfoRodapeCupom(), p);
  EXPECT_EQ(e.InfoRodapeCupom().Dav, "77");
}

TEST(ModeloECF, AtivarComPortaProcurarNoVirtualRecusaSemPorta) {
  struct TVirtual : vero::rtl::TComponent, EcfVirtual {
    TVozuECF* ligado = nullptr;
    std::unique_ptr<TDriverFalso> driver{new TDriverFalso(this)};
    vero::rtl::TComponent& Componente() override { return *this; }
    EcfOwner* ECF() const override { return ligado; }
    void SetECF(vero::rtl::TComponent* A) override {
      ligado = dynamic_cast<TVozuECF*>(A);
      if (ligado) ligado->SetECFVirtual(this);
    }
    TVozuECFClass* ECFClass() override { return driver.get(); }
  };
  TVirtual v;
  TECFTeste e;
  v.SetECF(&e);
  e.SetModelo(TVozuECFModelo::ecfECFVirtual);
  EXPECT_EQ(&e.ECF(), v.driver.get());
  EXPECT_EQ(v.driver->Device(), e.Device());
  e.SetPorta("PROCURAR");
  try {
    e.Ativar();
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "Porta não definida");
  }
  e.SetPorta("/dev/null");
  e.Ativar();
  e.Desativar();
  v.SetECF(nullptr);
  e.SetECFVirtual(nullptr);
  // Without the software printer the component falls back to no model.
  EXPECT_EQ(e.Modelo(), TVozuECFModelo::ecfNenhum);
}

TEST(ModeloECF, ImpressoraVirtualLiberadaNaoDeixaDriverPendurado) {
  struct TVirtual : vero::rtl::TComponent, EcfVirtual {
    TVozuECF* ligado = nullptr;
    std::unique_ptr<TDriverFalso> driver{new TDriverFalso(this)};
    vero::rtl::TComponent& Componente() override { return *this; }
    EcfOwner* ECF() const override { return ligado; }
    void SetECF(vero::rtl::TComponent* A) override {
      ligado = dynamic_cast<TVozuECF*>(A);
      if (ligado) ligado->SetECFVirtual(this);
    }
    TVozuECFClass* ECFClass() override { return driver.get(); }
  };
  TECFTeste e;
  {
    TVirtual v;
    v.SetECF(&e);
    e.SetModelo(TVozuECFModelo::ecfECFVirtual);
    e.SetPorta("/dev/null");
    e.Ativar();
    e.Desativar();
  }
  EXPECT_EQ(e.ECFVirtual(), nullptr);
  EXPECT_EQ(e.Modelo(), TVozuECFModelo::ecfNenhum);
  EXPECT_EQ(e.ECF().GetModeloStr(), "Não Definido");
  EXPECT_THROW(e.Ativar(), EVozuECFErro);
}

TEST(ModeloECF, FalhaDoRFDAoAtivarDeixaOComponenteInativo) {
  TECFTeste e;
  TRFDFalso rfd;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  rfd.SetECF(&e);
  rfd.FalharAtivar = true;
  e.SetPorta("/dev/null");
  EXPECT_THROW(e.Ativar(), EVozuECFErro);
  EXPECT_FALSE(e.Ativo());
  try {
    e.SetRFD(nullptr);
  } catch (...) {
    FAIL() << "inactive: the link may change";
  }
}

TEST(ModeloECF, LigacoesRecusadasComOComponenteAtivo) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.SetPorta("/dev/null");
  e.Ativar();
  TRFDFalso rfd;
  try {
    e.SetRFD(&rfd);
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "Não é possível mudar VozuECF.RFD com o componente ativo");
  }
  try {
    e.SetAAC(nullptr);
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "Não é possível mudar VozuECF.AAC com o componente ativo");
  }
  // The signer may change at any time.
  EXPECT_NO_THROW(e.SetEAD(nullptr));
}

// ---------------------------------------------------------------- registers

TEST_F(Operacoes, RegistrosSeVazioMantemOTextoDaOperacaoESempreOTrocam) {
  ecf.SetComandoLOG("VendeItem( ... )");
  EXPECT_EQ(ecf.NumSerie(), "SERIE0001");
  EXPECT_EQ(ecf.ComandoLOG(), "VendeItem( ... )");
  EXPECT_EQ(ecf.NumCRO(), "1");
  EXPECT_EQ(ecf.ComandoLOG(), "NumCRO");
  ecf.SetComandoLOG("");
  EXPECT_EQ(ecf.IE(), "123.456.789.012");
  EXPECT_EQ(ecf.ComandoLOG(), "IE");
}

TEST_F(Operacoes, ClicheSemNulosEArredondaDaMFD) {
  ecf.ECF().PaginaDeCodigo = 850;
  drv().ClicheTexto = std::string("Pra\x87" "a\0 Central", 14);
  EXPECT_EQ(ecf.Cliche(), "Praça Central");
  EXPECT_FALSE(ecf.Arredonda());
  drv().MFD = true;
  drv().ArredondaItemMFD = true;
  EXPECT_TRUE(ecf.Arredonda());
}

TEST_F(Operacoes, MFAdicionalSoParaLetraFinal) {
  drv().Serie = "BE0905SC55A";
  EXPECT_EQ(ecf.MFAdicional(), "A");
  drv().Serie = "BE0905SC551";
  EXPECT_EQ(ecf.MFAdicional(), "");
  drv().Serie = "";
  EXPECT_EQ(ecf.MFAdicional(), "");
}

TEST_F(Operacoes, EstadoDisparaMudancaUmaVezPorMudanca) {
  std::vector<std::string> mudancas;
  ecf.OnChangeEstado = [&](TVozuECFEstado a, TVozuECFEstado b) {
    mudancas.push_back(EstadoToStr(a) + ">" + EstadoToStr(b));
  };
  drv().EstadoAtual = TVozuECFEstado::estVenda;
  ecf.Estado();
  ecf.Estado();
  drv().EstadoAtual = TVozuECFEstado::estLivre;
  ecf.Estado();
  EXPECT_EQ(mudancas, (std::vector<std::string>{"estLivre>estVenda", "estVenda>estLivre"}));
}

TEST_F(Operacoes, EstadoEscreveONomeNoLogEGrandeTotalArredonda) {
  std::vector<std::string> log;
  drv().OnGravarLog = [&](std::string& l, bool& t) {
    log.push_back(l);
    t = true;
  };
  drv().EstadoAtual = TVozuECFEstado::estRequerZ;
  ecf.Estado();
  EXPECT_EQ(log.back(), "  estRequerZ");
  drv().GT = 1234.565;
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal(), 1234.56);
  EXPECT_FALSE(drv().IgnoraSemPapel);
}

TEST_F(Operacoes, AtivarComCupomAbertoRetomaOsContadoresDaBobina) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.SetPorta("/dev/null");
  auto& d = e.Falso();
  d.EstadoAtual = TVozuECFEstado::estPagamento;
  d.UltimoItem = 3;
  d.SubTotal = 30;
  d.Pago = 10;
  e.Ativar();
  EXPECT_EQ(e.MemoItens, 3);
  EXPECT_DOUBLE_EQ(e.MemoSubTotal, 30);
  EXPECT_DOUBLE_EQ(e.MemoTotalPago, 10);
}

// ---------------------------------------------------------------- the rest

TEST_F(Operacoes, IdentificaPAFMontaOTextoMD5) {
  struct {
    const char* MD5;
    const char* Enviado;
  } casos[] = {
      {"md5:abcDEF", "Caixa|MD-5:abcDEF"},
      {"abcdef", "Caixa|MD-5:abcdef"},
      {"MD-5: x", "Caixa|MD-5: x"},
      {"MD5ff", "Caixa|MD-5:ff"},
      {"   ", "Caixa|"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.MD5);
    ecf.IdentificaPAF("Caixa", c.MD5);
    EXPECT_EQ(drv().Ultima("IdentificaPAF")->Args, c.Enviado);
  }
  ecf.InfoRodapeCupom().NotaLegalDF().Imprimir = true;
  ecf.IdentificaPAF("Caixa", "md5:abc");
  EXPECT_EQ(drv().Ultima("IdentificaPAF")->Args, "|");
  EXPECT_EQ(ecf.InfoRodapeCupom().MD5(), "abc");
}

TEST_F(Operacoes, GavetaInvertidaSubtotalArredondado) {
  drv().GavetaAbertaValor = true;
  EXPECT_TRUE(ecf.GavetaAberta());
  ecf.GavetaSinalInvertido = true;
  EXPECT_FALSE(ecf.GavetaAberta());
  drv().SubTotal = 10.005;
  EXPECT_DOUBLE_EQ(ecf.Subtotal(), 10.0);
  drv().SubTotal = 10.015;
  EXPECT_DOUBLE_EQ(ecf.Subtotal(), 10.02);
}

TEST_F(Operacoes, ArredondarPorQtdSobeAQuantidadeAteOTotalTruncadoBater) {
  ecf.SetDecimaisQtd(3);
  double q = 1.5;
  ecf.ArredondarPorQtd(q, 3.33);
  EXPECT_DOUBLE_EQ(q, 1.502);
  q = 2;
  ecf.ArredondarPorQtd(q, 3.33);  // 6.66 exact: nothing to do
  EXPECT_DOUBLE_EQ(q, 2);
  // The sale uses it when the printer truncates.
  drv().ArredondaPorQtd = true;
  ecf.VendeItem("1", "X", "18", 1.5, 3.33);
  EXPECT_EQ(drv().Ultima("VendeItem")->Args, "1|X|01|1.502|3.33|0|UN|%|D|-1");
}

TEST(CAT52, NomeDoArquivo) {
  struct {
    const char* Id;
    const char* Serie;
    int Ano, Mes, Dia;
    const char* Nome;
  } casos[] = {
      {"AB", "XY0001234", 2024, 12, 31, "AB101234.VCO"},
      {"A", "12", 2009, 1, 5, "A1100012.519"},
      {"ABCD", "SERIE98765", 2045, 10, 10, "ABC98765.AAZ"},
      {"", "99999", 2035, 11, 9, "11199999.9BZ"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    EXPECT_EQ(NomeArqCAT52(c.Id, c.Serie, vero::rtl::EncodeDate(c.Ano, c.Mes, c.Dia)), c.Nome);
  }
}

}  // namespace
