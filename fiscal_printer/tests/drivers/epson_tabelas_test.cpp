// Tables read and programmed on the simulated Epson printer, the rate-code
// translation, and the data of the last Z reduction compared whole with the
// simulator's own record of it.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fiscal_printer/tests/drivers/EpsonFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;
using V = std::vector<std::string>;

TEST(EpsonTabelas, RatesAreReadWithTheirTotalsAndProgrammed) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 10.00);
  f.ecf.EfetuaPagamento("1", 10.00);
  f.ecf.FechaCupom();
  f.Driver().CarregaAliquotas();
  auto& a = f.Driver().Aliquotas();
  ASSERT_EQ(a.Count(), 3);
  const struct {
    std::string indice;
    char tipo;
    double aliquota, total;
  } esperado[] = {{"T01", 'T', 18.00, 10.00}, {"T02", 'T', 12.00, 0}, {"S03", 'S', 5.00, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a[i]->Indice, esperado[i].indice);
    EXPECT_EQ(a[i]->Tipo(), esperado[i].tipo);
    EXPECT_DOUBLE_EQ(a[i]->Aliquota, esperado[i].aliquota);
    EXPECT_DOUBLE_EQ(a[i]->Total, esperado[i].total);
  }
  f.Novos();
  f.Driver().ProgramaAliquota(18, 's');
  f.Driver().ProgramaAliquota(7.5, 'T');
  EXPECT_EQ(f.Novos(), (V{"0540|0001|1800", "0540|0000|750"}));
  EXPECT_EQ(f.Driver().Aliquotas().Count(), 5);
  EXPECT_EQ(f.Driver().Aliquotas()[3]->Indice, "S04");
  // An answer of seven fields holds two rates; a malformed one leaves no table.
  f.sim->SetDados("0542", {"T01", "1800", "0", "S02", "0500", "0", "T03"});
  f.Driver().CarregaAliquotas();
  EXPECT_EQ(f.Driver().Aliquotas().Count(), 2);
  f.sim->SetDados("0542", {"X01", "1800", "0"});
  EXPECT_THROW(f.Driver().CarregaAliquotas(), EVozuECFErro);
  EXPECT_FALSE(f.Driver().TemAliquotas());
}

TEST(EpsonTabelas, RateCodeTranslation) {
  EpsonFixture f;
  f.ecf.Ativar();
  const struct {
    std::string entrada, saida;
    bool achada;
  } casos[] = {
      {"T01", "T01", true},  {"t02", "T02", true}, {"S03", "S03", true}, {"18", "T01", true},
      {"5S", "S03", true},   {"F1", "F", false},   {"I", "I", false},   {"SF", "FS", false},
      {"SN", "NS", false},   {"SI", "IS", false},  {"T09", "TT09", false},
  };
  for (const auto& c : casos) {
    std::string t = c.entrada;
    TVozuECFAliquota* a = nullptr;
    try {
      a = f.Driver().AchaICMSAliquota(t);
    } catch (const EVozuECFCMDInvalido&) {
      ADD_FAILURE() << c.entrada;
    }
    EXPECT_EQ(t, c.saida) << c.entrada;
    EXPECT_EQ(a != nullptr, c.achada) << c.entrada;
  }
}

TEST(EpsonTabelas, PaymentMethodsSkipUndefinedPositionsAndProgramTheFirstFree) {
  EpsonFixture f;
  f.ecf.Ativar();
  // Three methods defined; position 2 answers "payment type not defined".
  f.Estado([](TEstadoFiscal& e) {
    e.Formas = {{"Dinheiro", false, 1000}, {"", false, 0}, {"Cheque", true, 250}, {"Cartao", true, 0}};
    return 0;
  });
  f.Todos();
  f.Driver().LerTotaisFormaPagamento();
  const V cmds = f.Todos();
  EXPECT_EQ(V(cmds.begin(), cmds.begin() + 5),
            (V{"0901|0000", "050D|0000|1", "050D|0000|2", "050D|0000|3", "050D|0000|4"}));
  auto& fp = f.Driver().FormasPagamento();
  ASSERT_EQ(fp.Count(), 3);
  EXPECT_EQ(fp[0]->Indice + fp[1]->Indice + fp[2]->Indice, "134");
  EXPECT_EQ(fp[1]->Descricao, "Cheque");
  EXPECT_FALSE(fp[0]->PermiteVinculado);
  EXPECT_TRUE(fp[1]->PermiteVinculado);
  EXPECT_DOUBLE_EQ(fp[0]->Total, 10.00);
  EXPECT_DOUBLE_EQ(fp[1]->Total, 2.50);

  // Position "0" takes the first free one from 2 up.
  std::string desc = "Vale Alimentacao Longo";
  f.Driver().ProgramaFormaPagamento(desc, true, "0");
  EXPECT_EQ(f.Novos(), V{"050C|0001|2|Vale Alimentaca"});
  EXPECT_EQ(fp.Count(), 4);
  EXPECT_EQ(fp[3]->Indice, "2");
  f.Driver().CarregaFormasPagamento();
  EXPECT_EQ(f.Driver().FormasPagamento().Count(), 4);
  EXPECT_EQ(f.Driver().FormasPagamento()[1]->Descricao, "Vale Alimentaca");
}

TEST(EpsonTabelas, NonFiscalTypesAndManagementReports) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.Sangria(12.34, "", "SANGRIA", "Dinheiro");
  f.Driver().CarregaComprovantesNaoFiscais();
  auto& cnf = f.Driver().ComprovantesNaoFiscais();
  ASSERT_EQ(cnf.Count(), 3);
  EXPECT_EQ(cnf[0]->Descricao, "SANGRIA");
  EXPECT_DOUBLE_EQ(cnf[0]->Total, 12.34);
  EXPECT_EQ(cnf[0]->Contador, 1);
  EXPECT_EQ(cnf[2]->Descricao, "Recebimento");
  // The cash supply is the printer's "FUNDO DE TROCO".
  ASSERT_NE(f.Driver().AchaCNFDescricao(" suprimento ", true, true), nullptr);
  EXPECT_EQ(f.Driver().AchaCNFDescricao("suprimento", true, true)->Indice, "2");
  f.Novos();
  std::string desc = "Recarga";
  f.Driver().ProgramaComprovanteNaoFiscal(desc);
  EXPECT_EQ(f.Novos(), V{"0572|0000|Recarga"});
  EXPECT_EQ(f.Driver().ComprovantesNaoFiscais().Count(), 4);

  f.Driver().CarregaRelatoriosGerenciais();
  ASSERT_EQ(f.Driver().RelatoriosGerenciais().Count(), 1);
  EXPECT_EQ(f.Driver().RelatoriosGerenciais()[0]->Descricao, "Geral");
  std::string rg = "  Fechamento de Caixa Diario ";
  f.Driver().ProgramaRelatoriosGerenciais(rg);
  EXPECT_EQ(rg, "Fechamento de C");
  EXPECT_EQ(f.Novos(), V{"0570|0000|Fechamento de C"});
  EXPECT_EQ(f.Driver().RelatoriosGerenciais().Count(), 2);
  std::string repetido = "geral";
  try {
    f.Driver().ProgramaRelatoriosGerenciais(repetido);
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "Relatório Gerencial (geral) já existe.");
  }
  EXPECT_TRUE(f.Novos().empty());
  // A count that is no number is 0: the table loads empty, asking for no entry.
  f.sim->SetDados("0901", {"2x"});
  f.Novos();
  f.Driver().CarregaRelatoriosGerenciais();
  ASSERT_TRUE(f.Driver().TemRelatoriosGerenciais());
  EXPECT_EQ(f.Driver().RelatoriosGerenciais().Count(), 0);
  for (const auto& c : f.sim->Comandos()) EXPECT_EQ(c.rfind("0902|0002", 0), std::string::npos) << c;
}

// The INI text as section/key -> value.
std::map<std::string, std::string> Ini(const std::string& ATexto) {
  std::map<std::string, std::string> r;
  vero::rtl::TStringList l;
  l.SetText(ATexto);
  std::string secao;
  for (int i = 0; i < l.Count(); ++i) {
    const std::string& s = l[i];
    if (s.empty()) continue;
    if (s[0] == '[') {
      secao = s;
      continue;
    }
    const size_t eq = s.find('=');
    const auto Apara = [](std::string t) {
      while (!t.empty() && t.back() == ' ') t.pop_back();
      while (!t.empty() && t.front() == ' ') t.erase(0, 1);
      return t;
    };
    r[secao + Apara(s.substr(0, eq))] = Apara(s.substr(eq + 1));
  }
  return r;
}

TEST(EpsonTabelas, ZReductionDataMatchTheSimulatorsRecordWhole) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "A", "T01", 2, 10.00, 1.00, "UN", "$", "D");
  f.ecf.VendeItem("2", "B", "T02", 1, 5.00);
  f.ecf.VendeItem("3", "C", "S03", 1, 8.00);
  f.ecf.VendeItem("4", "D", "F", 1, 3.00);
  f.ecf.VendeItem("5", "E", "I", 1, 4.00);
  f.ecf.VendeItem("6", "F", "N", 1, 6.00);
  f.ecf.VendeItem("7", "G", "T02", 1, 9.00);
  f.ecf.CancelaItemVendido(7);
  f.ecf.SubtotalizaCupom(0.50);
  f.ecf.EfetuaPagamento("1", 50.00);
  f.ecf.FechaCupom();
  f.ecf.Sangria(7.00, "", "SANGRIA", "Dinheiro");
  // Emitted at 00:30 of the next day: the movement is the day before.
  f.Estado([](TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 0, 30, 0});
    return 0;
  });
  f.ecf.ReducaoZ();
  f.Estado([](TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 8, 0, 0});
    return 0;
  });
  const std::string dados = f.ecf.DadosUltimaReducaoZ();
  const auto ini = Ini(dados);

  std::map<std::string, double> esperado;
  f.Estado([&](TEstadoFiscal& e) {
    const auto& z = e.Z;
    const auto& t = z.Totais;
    const auto R = [](int64_t c) { return static_cast<double>(c) / 100.0; };
    esperado = {
        {"[ECF]NumCOO", z.COO},
        {"[ECF]NumCRZ", z.CRZ},
        {"[ECF]NumCRO", z.CRO},
        {"[Totalizadores]VendaBruta", R(t.VendaBruta)},
        {"[Totalizadores]GrandeTotal", R(z.GT)},
        {"[Totalizadores]TotalDescontos", R(t.Descontos)},
        {"[Totalizadores]TotalCancelamentos", R(t.Cancelamentos)},
        {"[Totalizadores]TotalAcrescimos", R(t.Acrescimos)},
        {"[Totalizadores]TotalDescontosISSQN", 0},
        {"[Totalizadores]TotalCancelamentosISSQN", 0},
        {"[Totalizadores]TotalAcrescimosISSQN", 0},
        {"[Totalizadores]TotalNaoFiscal", R(t.Sangria)},
        {"[Totalizadores]TotalDescontosOPNF", 0},
        {"[Totalizadores]TotalCancelamentosOPNF", 0},
        {"[Totalizadores]TotalAcrescimosOPNF", 0},
        {"[Totalizadores]VendaLiquida",
         R(t.VendaBruta - t.Cancelamentos - t.Descontos - z.TotaisAliquota[2])},
        {"[Aliquotas]01T1800", R(z.TotaisAliquota[0])},
        {"[Aliquotas]02T1200", R(z.TotaisAliquota[1])},
        {"[Aliquotas]03S0500", R(z.TotaisAliquota[2])},
        {"[OutrasICMS]TotalICMS", R(z.TotaisAliquota[0] + z.TotaisAliquota[1])},
        {"[OutrasICMS]TotalISSQN", R(z.TotaisAliquota[2])},
        {"[OutrasICMS]TotalSubstituicaoTributaria", R(t.F)},
        {"[OutrasICMS]TotalIsencao", R(t.I)},
        {"[OutrasICMS]TotalNaoTributado", R(t.N)},
        {"[OutrasICMS]TotalSubstituicaoTributariaISSQN", 0},
        {"[OutrasICMS]TotalIsencaoISSQN", 0},
        {"[OutrasICMS]TotalNaoTributadoISSQN", 0},
    };
    EXPECT_GT(t.F, 0);
    EXPECT_GT(z.TotaisAliquota[2], 0);
    return 0;
  });
  const std::map<std::string, std::string> textos = {
      {"[ECF]DataMovimento", "15/03/26"},
      {"[ECF]DataHoraEmissao", "16/03/26 00:30:00"},
      {"[ECF]NumSerie", "EP0910A000012345"},
      {"[ECF]NumSerieMFD", "MFDEP0910A000012345"},
      {"[ECF]NumECF", "001"},
      {"[ECF]NumLoja", "0001"},
  };
  std::set<std::string> chaves;
  for (const auto& [k, v] : ini) chaves.insert(k);
  for (const auto& [k, v] : esperado) {
    ASSERT_TRUE(ini.count(k)) << k << "\n" << dados;
    EXPECT_DOUBLE_EQ(vero::foundation::TextoParaFloat(ini.at(k)), v) << k;
    chaves.erase(k);
  }
  for (const auto& [k, v] : textos) {
    ASSERT_TRUE(ini.count(k)) << k;
    EXPECT_EQ(ini.at(k), v) << k;
    chaves.erase(k);
  }
  chaves.erase("[ECF]DataECF");  // the printer's clock when the data were read
  EXPECT_TRUE(chaves.empty()) << *chaves.begin();
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
