#include "documents/sat/vknCFe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::sat {
namespace {

Money M(double v) { return Money::FromDouble(v); }

const char* cVenda = R"INI([infCFe]
versao=0.07
[Identificacao]
CNPJ=16716114000172
signAC=ASSINATURA
numeroCaixa=2
[Emitente]
CNPJ=08723218000186
IE=149626224113
IM=123123
cRegTrib=3
cRegTribISSQN=3
indRatISSQN=N
UF=SP
[Destinatario]
CPF=12345678909
NomeRazao=CONSUMIDOR
[Produto001]
cProd=7894321722016
xProd=TODDYNHO 200 ML
CFOP=5102
uCom=UN
Quantidade=1,23456
ValorUnitario=2.5
indRegra=A
vTotTrib=0,45
[OBSFISCODET001001]
xCampoDet=campo1
xTextoDet=texto1
[OBSFISCODET001002]
xCampoDet=campo2
xTextoDet=texto2
[ICMS001]
Origem=0
CSOSN=500
[PIS001]
CST=49
[COFINS001]
CST=49
[PISST001]
qBCProd=1
[COFINSST001]
pPis=3
[Produto003]
cProd=NAO LIDO
[Total]
vCFeLei12741=0.45
vPIS=1.50
vTroco=0,50
[ISSQNtot]
ValorPISISS=2.00
ValorISSQN=3
[DescAcrEntr]
vDescSubtot=0.10
[pag001]
cMP=01
vMP=3.00
[Pagto002]
cMP=03
vPag=1.00
cAdmC=5
cAut=99
[DadosAdicionais]
Complemento=Obrigado
[ObsFisco001]
xCampo=xCampo1
xTexto=xTexto1
)INI";

TEST(CFeIni, LeAVendaComAsChavesAlternativas) {
  TCFe c;
  ASSERT_TRUE(c.LoadFromIni(cVenda));
  EXPECT_EQ(c.infCFe.versaoDadosEnt, M(0.07));
  EXPECT_EQ(c.ide.cUF, 35);
  EXPECT_EQ(c.ide.CNPJ, "16716114000172");
  EXPECT_EQ(c.ide.numeroCaixa, 2);
  EXPECT_EQ(c.Emit.cRegTrib, cnv::TvknRegTrib::RTRegimeNormal);
  EXPECT_EQ(c.Emit.indRatISSQN, cnv::TvknindRatISSQN::irNao);
  EXPECT_EQ(c.Dest.CNPJCPF, "12345678909");
  EXPECT_EQ(c.Dest.xNome, "CONSUMIDOR");
  // Produto002 is missing: the items end there.
  ASSERT_EQ(c.Det.Count(), 1);
  const auto& d = c.Det.Item(0);
  EXPECT_EQ(d.nItem, 1);
  EXPECT_DOUBLE_EQ(d.Prod.qCom, 1.23456);
  EXPECT_DOUBLE_EQ(d.Prod.vUnCom, 2.5);
  EXPECT_EQ(d.Imposto.vItem12741, M(0.45));
  ASSERT_EQ(d.Prod.obsFiscoDet.Count(), 2);
  EXPECT_EQ(d.Prod.obsFiscoDet.Item(1).xTextoDet, "texto2");
  EXPECT_EQ(d.Imposto.ICMS.CSOSN, cnv::TvknCSOSNIcms::csosn500);
  EXPECT_EQ(d.Imposto.PIS.CST, cnv::TvknCstPis::pis49);
  EXPECT_EQ(d.Imposto.PISST.qBCProd, M(1));
  // A COFINSST section with a rate only is not read.
  EXPECT_EQ(d.Imposto.COFINSST.pCOFINS, M(0));
  // No ISSQN section: the item keeps "2".
  EXPECT_EQ(d.Imposto.ISSQN.indIncFisc, cnv::TvknindIncentivo::iiNao);
  EXPECT_EQ(c.Total.vCFeLei12741, M(0.45));
  // "vPIS" of section Total feeds both totals.
  EXPECT_EQ(c.Total.ICMSTot.vPIS, M(1.5));
  EXPECT_EQ(c.Total.ISSQNtot.vPIS, M(1.5));
  EXPECT_EQ(c.Total.DescAcrEntr.vDescSubtot, M(0.1));
  // Without the key in section Total, the ISSQN total comes from its own.
  EXPECT_EQ(c.Total.ISSQNtot.vISS, M(3));
  EXPECT_EQ(c.Pagto.vTroco, M(0.5));
  ASSERT_EQ(c.Pagto.Count(), 2);
  EXPECT_EQ(c.Pagto.Item(1).cMP, cnv::TvknCodigoMP::mpCartaodeCredito);
  EXPECT_EQ(c.Pagto.Item(1).vMP, M(1));
  EXPECT_EQ(c.Pagto.Item(1).cAdmC, 5);
  // Layout 0.07 has no authorisation number.
  EXPECT_EQ(c.Pagto.Item(1).cAut, "");
  EXPECT_EQ(c.InfAdic.infCpl, "Obrigado");
  // Up to 0.07 the observations go to infAdic.
  ASSERT_EQ(c.InfAdic.obsFisco.Count(), 1);
  EXPECT_EQ(c.obsFisco.Count(), 0);
}

TEST(CFeIni, ObservacoesDe008NoDocumentoECAut009) {
  TCFe c;
  ASSERT_TRUE(c.LoadFromIni("[infCFe]\nversao=0.09\n[pag001]\ncMP=03\ncAut=99\n[ObsFisco001]\nCampo=c\nTexto=t\n"));
  EXPECT_EQ(c.Pagto.Item(0).cAut, "99");
  ASSERT_EQ(c.obsFisco.Count(), 1);
  EXPECT_EQ(c.obsFisco.Item(0).xTexto, "t");
  EXPECT_EQ(c.InfAdic.obsFisco.Count(), 0);
}

TEST(CFeIni, EmissaoPorDataHoraOuPorPartes) {
  const std::string d = vero::rtl::DateToStr(vero::rtl::EncodeDate(2026, 12, 20));
  const std::string h = vero::rtl::TimeToStr(vero::rtl::EncodeTime(10, 30, 0, 0));
  const vero::rtl::TDateTime esperado = vero::rtl::EncodeDate(2026, 12, 20) + vero::rtl::EncodeTime(10, 30, 0, 0);
  TCFe a, b, c;
  ASSERT_TRUE(a.LoadFromIni("[Identificacao]\ndhEmi=" + d + " " + h + "\n"));
  ASSERT_TRUE(b.LoadFromIni("[Identificacao]\ndEmi=" + d + "\nhEmi=" + h + "\n"));
  EXPECT_DOUBLE_EQ(a.ide.DataHora, esperado);
  EXPECT_DOUBLE_EQ(b.ide.DataHora, esperado);
  c.ide.DataHora = esperado;
  ASSERT_TRUE(c.LoadFromIni("[Identificacao]\ndhEmi=ontem\n"));
  EXPECT_DOUBLE_EQ(c.ide.DataHora, esperado);
}

TEST(CFeIni, ChavesAusentesMantemOQueOChamadorPreencheu) {
  TCFe c;
  c.ide.CNPJ = "11111111111111";
  c.ide.numeroCaixa = 7;
  c.Emit.IE = "123";
  c.infCFe.versaoDadosEnt = M(0.08);
  ASSERT_TRUE(c.LoadFromIni("[Emitente]\nxNome=LOJA\n[ISSQN001]\nvAliq=2\n[Produto001]\ncProd=1\n"));
  EXPECT_EQ(c.ide.CNPJ, "11111111111111");
  EXPECT_EQ(c.ide.numeroCaixa, 7);
  EXPECT_EQ(c.Emit.IE, "123");
  EXPECT_EQ(c.Emit.xNome, "LOJA");
  EXPECT_EQ(c.infCFe.versaoDadosEnt, M(0.08));
  // An ISSQN section without the indicator loads "1".
  EXPECT_EQ(c.Det.Item(0).Imposto.ISSQN.indIncFisc, cnv::TvknindIncentivo::iiSim);
}

TEST(CFeIni, FIMTerminaOsItensEACargaSeSoma) {
  TCFe c;
  ASSERT_TRUE(c.LoadFromIni("[Produto001]\ncProd=FIM\n[Produto002]\ncProd=2\n"));
  EXPECT_EQ(c.Det.Count(), 0);
  const std::string ini = "[Produto001]\ncProd=1\n[pag001]\ncMP=01\n";
  ASSERT_TRUE(c.LoadFromIni(ini));
  ASSERT_TRUE(c.LoadFromIni(ini));
  EXPECT_EQ(c.Det.Count(), 2);
  EXPECT_EQ(c.Pagto.Count(), 2);
}

TEST(CFeIni, ValoresComMilharEInvalidos) {
  TCFe c;
  ASSERT_TRUE(c.LoadFromIni("[Total]\nvCFe=1.234,56\n"));
  EXPECT_EQ(c.Total.vCFe, M(1234.56));
  c.ide.CNPJ = "11111111111111";
  EXPECT_FALSE(c.LoadFromIni("[Produto001]\ncProd=1\n[Total]\nvCFe=abc\n"));
  EXPECT_EQ(c.ide.CNPJ, "");
  EXPECT_EQ(c.Det.Count(), 0);
}

// A counted series ends at the last number its three digits can show: the
// thousandth section would be cut onto the hundredth, and reading would
// never end.
struct TSerieCFe {
  const char* Nome;
  const char* Cabecalho;  // sections before the series
  const char* Prefixo;    // the series' name before its number
  const char* Corpo;      // each section's keys
  int (*Contar)(const TCFe&);
};

const TSerieCFe kSeriesCFe[] = {
    {"Produto", "", "Produto", "cProd=1\n", [](const TCFe& c) { return c.Det.Count(); }},
    {"pag", "", "pag", "cMP=01\nvMP=1\n", [](const TCFe& c) { return c.Pagto.Count(); }},
    {"Pagto", "", "Pagto", "cMP=01\nvMP=1\n", [](const TCFe& c) { return c.Pagto.Count(); }},
    {"ObsFisco", "", "ObsFisco", "xCampo=c\nxTexto=t\n",
     [](const TCFe& c) { return c.obsFisco.Count() + c.InfAdic.obsFisco.Count(); }},
    {"OBSFISCODET", "[Produto001]\ncProd=1\n", "OBSFISCODET001", "xCampoDet=c\nxTextoDet=t\n",
     [](const TCFe& c) { return c.Det.Count() == 1 ? c.Det.Item(0).Prod.obsFiscoDet.Count() : -1; }},
};

class SerieContadaCFe : public ::testing::TestWithParam<std::tuple<TSerieCFe, int>> {};

TEST_P(SerieContadaCFe, TerminaNo999) {
  const auto& [serie, quantos] = GetParam();
  std::string ini = serie.Cabecalho;
  char numero[16];
  for (int n = 1; n <= quantos; ++n) {
    std::snprintf(numero, sizeof numero, "%03d", n);
    ini += std::string("[") + serie.Prefixo + numero + "]\n" + serie.Corpo;
  }
  TCFe c;
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_TRUE(c.LoadFromIni(ini));
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
  EXPECT_EQ(serie.Contar(c), 999);
}

INSTANTIATE_TEST_SUITE_P(Series, SerieContadaCFe,
                         ::testing::Combine(::testing::ValuesIn(kSeriesCFe), ::testing::Values(999, 1000)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Nome) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST(CFeIni, ArquivoIniInexistente) {
  TCFe c;
  c.ide.CNPJ = "11111111111111";
  try {
    c.LoadFromIni("/nao/existe/venda.ini");
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo: /nao/existe/venda.ini não encontrado.");
  }
  EXPECT_EQ(c.ide.CNPJ, "11111111111111");
}

}  // namespace
}  // namespace vero::documents::sat
