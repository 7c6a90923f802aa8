// The Sweda STX registers, state, tables and Z-reduction data against the
// simulated printer: each reading judged by the printer's own state.

#include <gtest/gtest.h>

#include <cmath>

#include "fiscal_printer/tests/drivers/SwedaSTXFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::testing {
namespace {

using vero::rtl::EncodeDateTime;

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

std::string D(int64_t v, int n) {
  std::string s = std::to_string(v);
  return std::string(static_cast<size_t>(n) - s.size(), '0') + s;
}

// The value of a key of the INI text.
std::string Chave(const std::string& AIni, const std::string& AChave) {
  const std::string k = "\r\n" + AChave + " = ";
  const size_t p = AIni.find(k);
  if (p == std::string::npos) return "<ausente>";
  const size_t ini = p + k.size();
  return AIni.substr(ini, AIni.find("\r\n", ini) - ini);
}

std::string Reais(int64_t ACentavos) { return vero::rtl::FormatFloat("0.00", static_cast<double>(ACentavos) / 100); }

TEST(SwedaSTXRegistros, GettersReadThePrintersRegisters) {
  SwedaSTXFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.COO = 123, e.CRO = 2, e.CRZ = 100, e.CCF = 45, e.GNF = 7, e.GRG = 3, e.CDC = 4, e.CFC = 5, e.GNFC = 6;
    e.GT = 1234567;
    e.HorarioVerao = true;
    e.SetRelogio({20, 3, 2026, 14, 5, 9});
    e.Movimento = {20, 3, 2026};
    e.UltimaZ = {19, 3, 2026, 23, 10, 0};
    return 0;
  });
  f.ecf.Ativar();
  auto& d = f.Driver();
  EXPECT_EQ(d.GetNumCupom(), "000123");
  EXPECT_EQ(d.GetNumCRO(), "0002");
  EXPECT_EQ(d.GetNumCRZ(), "0100");
  EXPECT_EQ(d.GetNumCCF(), "000045");
  EXPECT_EQ(d.GetNumGNF(), "000007");
  EXPECT_EQ(d.GetNumGRG(), "000003");
  EXPECT_EQ(d.GetNumCDC(), "0004");
  EXPECT_EQ(d.GetNumCFC(), "0005");
  EXPECT_EQ(d.GetNumGNFC(), "0006");
  EXPECT_EQ(d.GetNumReducoesZRestantes(), "3593");
  EXPECT_EQ(d.GetNumLoja(), "00001");
  EXPECT_EQ(d.GetNumECF(), "0001");
  EXPECT_TRUE(d.GetParamDescontoISSQN());
  EXPECT_EQ(d.GetNumSerie(), "SW031300000000000123");
  EXPECT_EQ(d.GetNumVersao(), "01.00.05");
  EXPECT_EQ(d.GetSubModeloECF(), "IF ST200");
  EXPECT_EQ(d.GetNumSerieMFD(), "SW031300000000000456");
  EXPECT_EQ(d.GetUsuarioAtual(), "01");
  // The owner fields overlap as the register is cut.
  EXPECT_EQ(d.GetCNPJ(), "11.222.333/0001-81110");
  EXPECT_EQ(d.GetIE(), "110.042.490.114      ");
  EXPECT_EQ(d.GetIM(), "123456               ");
  EXPECT_EQ(vero::rtl::Trim(d.GetCliche()), "LOJA DE TESTE LTDA");
  EXPECT_EQ(vero::rtl::Trim(d.GetPAF()), "PAF TESTE 1.0");
  EXPECT_DOUBLE_EQ(d.GetGrandeTotal(), 12345.67);
  EXPECT_DOUBLE_EQ(d.GetDataHora(), EncodeDateTime(2026, 3, 20, 14, 5, 9, 0));
  EXPECT_TRUE(d.GetHorarioVerao());
  EXPECT_DOUBLE_EQ(d.GetDataMovimento(), EncodeDateTime(2026, 3, 20, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(d.GetDataHoraUltimaReducaoZ(), EncodeDateTime(2026, 3, 19, 23, 10, 0, 0));
  EXPECT_DOUBLE_EQ(d.GetDataHoraSB(), EncodeDateTime(2024, 2, 1, 8, 30, 0, 0));
}

TEST(SwedaSTXRegistros, NoMFDMeansNoRead) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.Driver().MFD = false;
  f.sim->LimpaRegistro();
  EXPECT_EQ(f.Driver().GetNumSerieMFD(), "");
  EXPECT_TRUE(f.sim->Comandos().empty());
}

std::string Cents(double AValor) { return std::to_string(std::llround(AValor * 100)); }

TEST(SwedaSTXRegistros, ShortOrGarbledRegistersGiveWhatTheyHold) {
  // A short register gives a shorter or empty text, a number that does not
  // convert gives 0; only a date that is no date raises.
  struct {
    std::string registrador, dados;
    std::function<std::string(TVozuECFSwedaSTX&)> leitura;
    std::string esperado;
  } casos[] = {
      {"A4", "0001", [](TVozuECFSwedaSTX& d) { return d.GetNumCRZ(); }, ""},
      {"A4", "000100", [](TVozuECFSwedaSTX& d) { return d.GetNumCRZ(); }, "00"},
      {"A1", "000000000000001234", [](TVozuECFSwedaSTX& d) { return Cents(d.GetGrandeTotal()); }, "1234"},
      {"A1", "0000000000000000AB", [](TVozuECFSwedaSTX& d) { return Cents(d.GetGrandeTotal()); }, "0"},
      {"A1", "12", [](TVozuECFSwedaSTX& d) { return Cents(d.GetGrandeTotal()); }, "12"},
      {"A1", "", [](TVozuECFSwedaSTX& d) { return Cents(d.GetGrandeTotal()); }, "0"},
      {"B1", std::string(14, ' '), [](TVozuECFSwedaSTX& d) { return Cents(d.GetTotalTroco()); }, "0"},
      {"L2", "12", [](TVozuECFSwedaSTX& d) { return std::to_string(d.GetNumUltimoItem()); }, "12"},
      {"L2", "1x34", [](TVozuECFSwedaSTX& d) { return std::to_string(d.GetNumUltimoItem()); }, "0"},
      {"I8", "31/02/2026 10:00:00N", [](TVozuECFSwedaSTX& d) { return Erro([&] { d.GetDataHora(); }); },
       "Data e hora inválidas na resposta do ECF"},
  };
  for (const auto& c : casos) {
    SwedaSTXFixture f;
    f.ecf.Ativar();
    f.sim->SetRegistrador(c.registrador, c.dados);
    EXPECT_EQ(c.leitura(f.Driver()), c.esperado) << c.registrador << " " << c.dados;
  }
}

TEST(SwedaSTXEstado, StateFollowsThePrinter) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estLivre);
  d.AbreCupom();
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estVenda);
  d.VendeItem("1", "ARROZ", "T01", 1, 10, 0, "UN");
  d.SubtotalizaCupom(0);
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estPagamento);
  d.EfetuaPagamento("01", 10);
  d.FechaCupom("");
  d.AbreNaoFiscal();
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estNaoFiscal);
  d.CancelaNaoFiscal();
  d.AbreRelatorioGerencial(2);
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estRelatorio);
  d.FechaRelatorio();
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estLivre);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Movimento = {19, 3, 2026};
    e.SetRelogio({20, 3, 2026, 9, 0, 0});
    return 0;
  });
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estRequerZ);
  d.Desativar();
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estNaoInicializada);
}

TEST(SwedaSTXEstado, RawStatusAnswers) {
  const char venda = static_cast<char>(0x90), paga = static_cast<char>(0xA0), nada = static_cast<char>(0x80);
  struct {
    std::string dados;
    TVozuECFEstado estado;
  } casos[] = {
      {std::string("AC") + nada + nada + "000", TVozuECFEstado::estDesconhecido},
      {std::string("AC") + nada + venda + "000", TVozuECFEstado::estVenda},
      {std::string("AC") + nada + paga + "000", TVozuECFEstado::estPagamento},
      {std::string("AI") + nada + nada + "000", TVozuECFEstado::estRelatorio},
      {std::string("BA") + nada + nada + "000", TVozuECFEstado::estBloqueada},
      {std::string("ZA") + nada + nada + "000", TVozuECFEstado::estDesconhecido},
      {std::string("AA") + nada + nada + "00", TVozuECFEstado::estDesconhecido},  // 17 characters
  };
  for (const auto& c : casos) {
    SwedaSTXFixture f;
    f.ecf.Ativar();
    f.sim->RespostaNoProximo(c.dados, "34");
    EXPECT_EQ(f.Driver().GetEstado(), c.estado) << c.dados;
  }
}

TEST(SwedaSTXTabelas, RatesFromTheirRegisters) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& a = f.Driver().Aliquotas();
  ASSERT_EQ(a.Count(), 3);
  const struct {
    std::string indice;
    double aliquota;
    char tipo;
  } esperadas[] = {{"T01", 18, 'T'}, {"T02", 12, 'T'}, {"S01", 5, 'S'}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a[i]->Indice, esperadas[i].indice);
    EXPECT_DOUBLE_EQ(a[i]->Aliquota, esperadas[i].aliquota);
    EXPECT_EQ(a[i]->Tipo(), esperadas[i].tipo);
  }
  struct {
    std::string texto, indice;
  } buscas[] = {{"T1", "T01"}, {"T02", "T02"}, {"18", "T01"}, {"S1", "S01"}};
  for (const auto& b : buscas) {
    std::string t = b.texto;
    TVozuECFAliquota* r = f.Driver().AchaICMSAliquota(t);
    ASSERT_NE(r, nullptr) << b.texto;
    EXPECT_EQ(r->Indice, b.indice);
  }

  // The letter is doubled as given; the look-up by index is the base's.
  std::string minuscula = "t1";
  EXPECT_EQ(Erro([&] { f.Driver().AchaICMSAliquota(minuscula); }), "Aliquota não encontrada: tt01");

  SwedaSTXFixture g;
  g.sim->SetRegistrador("D4", "1800120007");
  g.sim->SetRegistrador("E4", "");
  g.ecf.Ativar();
  EXPECT_EQ(g.Driver().Aliquotas().Count(), 2);
}

TEST(SwedaSTXTabelas, NonTaxedTotalizersFromH8) {
  struct {
    std::string h8;
    std::vector<std::string> indices;
  } casos[] = {
      {"211000", {"F1", "F2", "I1", "N1"}},
      {"", {"F1", "I1", "N1"}},
      {"111111", {"F1", "I1", "N1", "FS1", "IS1", "NS1"}},
  };
  for (const auto& c : casos) {
    SwedaSTXFixture f;
    f.sim->SetRegistrador("H8", c.h8);
    f.ecf.Ativar();
    auto& t = f.Driver().TotalizadoresNaoTributados();
    std::vector<std::string> r;
    for (int i = 0; i < t.Count(); ++i) r.push_back(t[i]->Indice);
    EXPECT_EQ(r, c.indices) << c.h8;
  }
}

TEST(SwedaSTXTabelas, TablesTotalsAndProgramming) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  auto& fp = d.FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);
  EXPECT_EQ(fp[0]->Indice, "01");
  EXPECT_EQ(fp[0]->Descricao, "Dinheiro" + std::string(13, ' '));
  EXPECT_FALSE(fp[0]->PermiteVinculado);
  EXPECT_TRUE(fp[1]->PermiteVinculado);
  auto& rg = d.RelatoriosGerenciais();
  ASSERT_EQ(rg.Count(), 3);
  EXPECT_EQ(vero::rtl::Trim(rg[1]->Descricao), "RELATORIO");
  auto& cnf = d.ComprovantesNaoFiscais();
  ASSERT_EQ(cnf.Count(), 3);
  EXPECT_EQ(vero::rtl::Trim(cnf[1]->Descricao), "SANGRIA");

  // A sale of 18 % and one of 5 % ISS, paid by card; a supply.
  d.AbreCupom();
  d.VendeItem("1", "ARROZ", "T01", 2, 10.5, 0, "UN");
  d.VendeItem("2", "SERVICO", "S01", 1, 4, 0, "UN");
  d.VendeItem("3", "OLEO", "F1", 1, 3, 0, "UN");
  d.SubtotalizaCupom(0);
  d.EfetuaPagamento("02", 28);
  d.FechaCupom("");
  d.AbreNaoFiscal();
  d.RegistraItemNaoFiscal("03", 50);
  d.SubtotalizaNaoFiscal(0);
  d.EfetuaPagamentoNaoFiscal("01", 50);
  d.FechaNaoFiscal("");

  d.LerTotaisAliquota();
  EXPECT_DOUBLE_EQ(d.Aliquotas()[0]->Total, 21.00);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[2]->Total, 4.00);
  d.LerTotaisFormaPagamento();
  EXPECT_DOUBLE_EQ(fp[0]->Total, 50);
  EXPECT_DOUBLE_EQ(fp[1]->Total, 28);
  d.LerTotaisComprovanteNaoFiscal();
  EXPECT_DOUBLE_EQ(cnf[2]->Total, 50);
  EXPECT_EQ(cnf[2]->Contador, 1);
  EXPECT_DOUBLE_EQ(d.GetTotalSubstituicaoTributaria(), 3);
  EXPECT_DOUBLE_EQ(d.GetTotalIsencao(), 0);
  EXPECT_DOUBLE_EQ(d.GetVendaBruta(), 28);

  f.Novos();
  std::string cartao = "CARTAO", vendas = "VENDAS", recarga = "RECARGA";
  d.ProgramaAliquota(7.5, 'T');
  d.ProgramaFormaPagamento(cartao, false);
  d.ProgramaRelatoriosGerenciais(vendas);
  d.ProgramaComprovanteNaoFiscal(recarga, "+");
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"32|T07,50", "36|0|CARTAO", "42|VENDAS", "37|+RECARGA"}));
  d.CarregaAliquotas();
  ASSERT_EQ(d.Aliquotas().Count(), 4);
  EXPECT_EQ(d.Aliquotas()[2]->Indice, "T03");
  EXPECT_DOUBLE_EQ(d.Aliquotas()[2]->Aliquota, 7.5);
}

TEST(SwedaSTXReducaoZ, DataOfTheLastReductionMatchTheSimulator) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.AbreCupom();
  d.VendeItem("1", "ARROZ", "T01", 2, 10.5, 0, "UN");
  d.VendeItem("2", "FEIJAO", "T02", 1, 7.99, 0.5, "UN", "$", "D");
  d.VendeItem("3", "OLEO", "F1", 1, 3, 0, "UN");
  d.CancelaItemVendido(3);
  d.SubtotalizaCupom(-1);
  d.EfetuaPagamento("01", 30);
  d.FechaCupom("");
  d.ReducaoZ(0);

  const std::string ini = d.GetDadosUltimaReducaoZ();
  const sim::TReducaoZSim z = f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.Z; });
  EXPECT_EQ(Chave(ini, "NumCRZ"), D(z.CRZ, 6));
  EXPECT_EQ(Chave(ini, "NumCOO"), D(z.COO, 6));
  EXPECT_EQ(Chave(ini, "NumCRO"), D(z.CRO, 6));
  EXPECT_EQ(Chave(ini, "NumSerie"), "SW031300000000000123  ");
  EXPECT_EQ(Chave(ini, "GrandeTotal"), Reais(z.GT));
  EXPECT_EQ(Chave(ini, "VendaBruta"), Reais(z.Totais.VendaBruta));
  EXPECT_EQ(Chave(ini, "TotalDescontos"), Reais(z.Totais.Descontos));
  EXPECT_EQ(Chave(ini, "TotalCancelamentos"), Reais(z.Totais.Cancelamentos));
  EXPECT_EQ(Chave(ini, "VendaLiquida"), Reais(z.Totais.VendaBruta - z.Totais.Descontos - z.Totais.Cancelamentos));
  EXPECT_EQ(Chave(ini, "TotalSubstituicaoTributaria"), Reais(z.Totais.F));
  EXPECT_EQ(Chave(ini, "01T1800"), Reais(z.TotaisAliquota[0]));
  EXPECT_EQ(Chave(ini, "02T1200"), Reais(z.TotaisAliquota[1]));
  EXPECT_EQ(Chave(ini, "03S0500"), Reais(z.TotaisAliquota[2]));
  EXPECT_GT(z.TotaisAliquota[0], 0);
}

TEST(SwedaSTXReducaoZ, LabelledValuesAndTheFirstReceiptCounter) {
  // A record of our own: the fixed fields, then labels with 18 digits each.
  std::string r(361, ' ');
  r.replace(209, 6, "000123");
  r += "GT   " + D(1234567, 18) + "F1   " + D(150, 18) + "T0750" + D(999, 18);
  SwedaSTXFixture f;
  f.sim->SetRegistrador("D4", "0750");
  f.sim->SetRegistrador("E4", "");
  f.ecf.Ativar();
  f.sim->RespostaNoProximo(std::string(7, '0') + r, "65");
  const std::string ini = f.Driver().GetDadosUltimaReducaoZ();
  EXPECT_EQ(Chave(ini, "GrandeTotal"), Reais(1234567));
  EXPECT_EQ(Chave(ini, "TotalSubstituicaoTributaria"), Reais(150));
  EXPECT_EQ(Chave(ini, "01T0750"), Reais(999));
  f.sim->RespostaNoProximo(std::string(7, '0') + r, "65");
  EXPECT_EQ(f.Driver().GetNumCOOInicial(), "000123");
  // A short record gives empty texts and zeros.
  f.sim->RespostaNoProximo(std::string(7, '0') + "curto", "65");
  std::string curto;
  ASSERT_EQ(Erro([&] { curto = f.Driver().GetDadosUltimaReducaoZ(); }), "");
  EXPECT_EQ(Chave(curto, "NumCRZ"), D(0, 6));
  EXPECT_EQ(Chave(curto, "GrandeTotal"), Reais(0));
  EXPECT_EQ(Chave(curto, "01T0750"), Reais(0));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
