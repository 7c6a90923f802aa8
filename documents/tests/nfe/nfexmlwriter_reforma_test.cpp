// The IS, IBS and CBS groups of the NF-e writer, with government purchase,
// prepayment and the referenced document of an item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/GrupoNoEsquema.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Xml;
using testes::Alertas;

using testes::kLeiaute400;
using testes::ValidarGrupoNoEsquema;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using C = TCSTIBSCBS;

// A 44-digit access key whose last digit checks the other 43. Weighting those 2 to 9 from the
// right, over and over, gives 471; 471 modulo 11 is 9, and 11 - 9 = 2, the final digit. A change
// to any other digit means working it out again.
constexpr const char* kChave = "35240511222333000181550010000000011123456782";
// The same key ending in 3 instead of 2, so the check digit is the only thing wrong with it.
constexpr const char* kChaveDigitoErrado = "35240511222333000181550010000000011123456783";

// Adds one item to nfe and returns a reference to it, for the test to fill before the writer reads
// the note. modelo is 55 for an NF-e or 65 for an NFC-e, since several groups are written in only
// one of them. Call it once per TNFe, as the tests address the item as index 0.
TDetCollectionItem& Nota(TNFe& nfe, int modelo = 55) {
  nfe.infNFe.versao = 4;
  nfe.ide.cUF = 35;
  nfe.ide.mod = modelo;
  nfe.ide.dEmi = EncodeDateTime(2026, 3, 10, 14, 30, 0, 0);
  nfe.emit.CNPJCPF = "11222333000181";
  TDetCollectionItem& item = *nfe.det.New();
  item.prod.nItem = 1;
  return item;
}

struct Resultado {
  std::string xml;
  std::string alertas;
};


// Here gerar returns the node itself and Xml turns it into text, with a null node showing as
// "(ausente)". A new writer per call keeps both the alerts and the GerouIBSCBS flag from leaking
// between calls, and the alerts are collected only after the group has been written.
template <typename Gerador>
Resultado Gerar(TNFe& nfe, Gerador gerar) {
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  Resultado r{Xml(gerar(w)), ""};
  r.alertas += Alertas(w);
  return r;
}

// The names of a group's children, in order.
std::string Filhos(const TVozuXmlNode* no) {
  // A missing node gives "(ausente)" while a node without children gives an empty string, so a
  // test can tell the two apart.
  if (no == nullptr) return "(ausente)";
  std::string r;
  for (const TVozuXmlNode* f : no->ChildNodes()) r += (r.empty() ? "" : " ") + f->Name();
  return r;
}

// Fills the general group in full whatever the CST, so when gIBSCBS is absent the CST is the
// reason and not a lack of values. The numbers agree: 0.1% of 100 is 0.1 for the state, the
// municipality is zero, vIBS is their sum, and 0.9% of 100 is 0.9 for CBS.
void PreencherIBSCBS(TIBSCBS& g, TCSTIBSCBS cst) {
  g.CST = cst;
  g.cClassTrib = "000001";
  g.gIBSCBS.vBC = 100;
  g.gIBSCBS.gIBSUF.pIBSUF = 0.1;
  g.gIBSCBS.gIBSUF.vIBSUF = 0.1;
  g.gIBSCBS.gIBSMun.pIBSMun = 0;
  g.gIBSCBS.gIBSMun.vIBSMun = 0;
  g.gIBSCBS.vIBS = 0.1;
  g.gIBSCBS.gCBS.pCBS = 0.9;
  g.gIBSCBS.gCBS.vCBS = 0.9;
}

// ---- ide ----

TEST(GerarGCompraGovTest, SoEmCompraGovernamental) {
  // Both the entity and the operation must be given; with either of them at its Nenhum value the
  // group is left out, even though the reduction is filled in each case.
  const struct {
    TtpEnteGov ente;
    TtpOperGov operacao;
    const char* esperado;
  } casos[] = {
      {TtpEnteGov::tcgNenhum, TtpOperGov::togNenhum, "(ausente)"},
      {TtpEnteGov::tcgUniao, TtpOperGov::togNenhum, "(ausente)"},
      {TtpEnteGov::tcgNenhum, TtpOperGov::togFornecimento, "(ausente)"},
      {TtpEnteGov::tcgEstados, TtpOperGov::togRecebimentoPag,
       "<gCompraGov><tpEnteGov>2</tpEnteGov><pRedutor>12.3457</pRedutor><tpOperGov>2</tpOperGov></gCompraGov>"},
      {TtpEnteGov::tcgComiteGestorIBS, TtpOperGov::togRecebimentoPagFornecPosterior,
       "<gCompraGov><tpEnteGov>6</tpEnteGov><pRedutor>12.3457</pRedutor><tpOperGov>4</tpOperGov></gCompraGov>"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    Nota(nfe);
    // The reduction has five decimals on purpose: it must come out rounded to four, 12.3457.
    nfe.ide.gCompraGov = {c.ente, 12.34567, c.operacao};
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarGCompraGov(); });
    EXPECT_EQ(r.xml, c.esperado);
    EXPECT_EQ(r.alertas, "");
  }
}

TEST(GerarGPagAntecipadoTest, ChavesELimite) {
  const std::string um = std::string("<refNFe>") + kChave + "</refNFe>";
  // 99 is the last count without an alert. At 100 all the keys are still written and the excess
  // gives a single alert, not one per key.
  for (int quantidade : {0, 2, 99, 100}) {
    TNFe nfe;
    Nota(nfe);
    for (int i = 0; i < quantidade; ++i) nfe.ide.gPagAntecipado.New()->refNFe = kChave;
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarGPagAntecipado(); });
    std::string esperado = "(ausente)";
    if (quantidade > 0) {
      esperado = "<gPagAntecipado>";
      for (int i = 0; i < quantidade; ++i) esperado += um;
      esperado += "</gPagAntecipado>";
    }
    EXPECT_EQ(r.xml, esperado) << quantidade;
    EXPECT_EQ(r.alertas, quantidade > 99 ? "BB02|refNFe|Chave de acesso das NF-e referenciadas|Número de ocorrências "
                                           "maior que o máximo permitido - Máximo 99\n"
                                         : "")
        << quantidade;
  }
}

// ---- IS ----

TEST(GerarISTest, GruposConformeOsValores) {
  // With all values zero only the two codes are written. A base, a quantity or a unit opens the
  // detail, and then vBCIS, pIS and vIS go out even as 0.00, while pISEspec and qTrib still need a
  // value. The last row shows that a unit alone is enough: KG is written with no qTrib after it.
  const struct {
    double vBCIS, pIS, pISEspec;
    const char* uTrib;
    double qTrib, vIS;
    const char* esperado;
    const char* alertas;
  } casos[] = {
      {0, 0, 0, "", 0, 0, "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS></IS>", ""},
      {100, 10.555, 0.5, "UN", 2.5, 10.555,
       "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>100.00</vBCIS><pIS>10.56</pIS>"
       "<pISEspec>0.50</pISEspec><uTrib>UN</uTrib><qTrib>2.5000</qTrib><vIS>10.56</vIS></IS>",
       ""},
      {100, 10, 0, "", 0, 10,
       "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>100.00</vBCIS><pIS>10.00</pIS>"
       "<vIS>10.00</vIS></IS>",
       ""},
      // A quantity without its unit still writes the required unit, empty.
      {0, 0, 0, "", 3, 0,
       "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>0.00</vBCIS><pIS>0.00</pIS><uTrib/>"
       "<qTrib>3.0000</qTrib><vIS>0.00</vIS></IS>",
       "UB09|uTrib|Unidade Tributável|Nenhum valor informado\n"},
      {0, 0, 0, "KG", 0, 0,
       "<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>0.00</vBCIS><pIS>0.00</pIS>"
       "<uTrib>KG</uTrib><vIS>0.00</vIS></IS>",
       ""},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    // The assignment below fills TgIS by position, in the order the members are declared, so
    // reordering its numeric fields would still compile and put values under the wrong tags.
    TgIS& is = Nota(nfe).imposto.IS;
    is = {"000", "000001", c.vBCIS, c.pIS, c.pISEspec, c.uTrib, c.qTrib, c.vIS};
    const Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarIS(is); });
    EXPECT_EQ(r.xml, c.esperado);
    EXPECT_EQ(r.alertas, c.alertas) << c.esperado;
  }
}

// The decision tested here belongs to GerarImposto: it needs a CSTIS and a base other than zero.
// GerarIS makes no such check, as the first row of the previous test shows by getting a group with
// everything at zero.
TEST(GerarISTest, ImpostoSoComCSTEBase) {
  const struct {
    const char* CSTIS;
    double vBCIS;
    bool escrito;
  } casos[] = {{"000", 10, true}, {"000", 0, false}, {"", 10, false}};
  for (const auto& c : casos) {
    TNFe nfe;
    TgIS& is = Nota(nfe).imposto.IS;
    is.CSTIS = c.CSTIS;
    is.cClassTribIS = "000001";
    is.vBCIS = c.vBCIS;
    TNFeXmlWriter w(nfe);
    const std::unique_ptr<TVozuXmlNode> imposto = w.GerarImposto(0);
    EXPECT_EQ(imposto->ChildNodes().Find("IS") != nullptr, c.escrito) << c.CSTIS << " " << c.vBCIS;
  }
}

// ---- IBSCBS ----

TEST(GerarIBSCBSTest, SoComCSTEClassificacao) {
  // CST and cClassTrib are both required. The amounts are filled in each row, so they cannot be
  // what suppresses the group.
  const struct {
    TCSTIBSCBS cst;
    const char* classificacao;
    bool escrito;
  } casos[] = {{C::cst000, "000001", true}, {C::cst000, "", false}, {C::cstNenhum, "000001", false}};
  for (const auto& c : casos) {
    TNFe nfe;
    TIBSCBS& g = Nota(nfe).imposto.IBSCBS;
    PreencherIBSCBS(g, c.cst);
    g.cClassTrib = c.classificacao;
    TNFeXmlWriter w(nfe);
    EXPECT_EQ(w.GerarIBSCBS(g) != nullptr, c.escrito);
    // The flag must follow the returned node exactly, because GerarIBSCBSTot relies on it to
    // decide whether the note gets IBS and CBS totals.
    EXPECT_EQ(w.GerouIBSCBS, c.escrito);
  }
}

// The nested group of each CST, in an NF-e and in an NFC-e.
TEST(GerarIBSCBSTest, GrupoPorCSTEModelo) {
  // An empty name means that CST writes no nested group. The rows that differ between the columns
  // are 515, 550, 830, 800 and 811: their group exists in model 55 and is dropped in model 65.
  const struct {
    TCSTIBSCBS cst;
    const char* nfe;
    const char* nfce;
  } casos[] = {
      {C::cst000, "gIBSCBS", "gIBSCBS"},     {C::cst200, "gIBSCBS", "gIBSCBS"},
      {C::cst220, "gIBSCBS", "gIBSCBS"},     {C::cst510, "gIBSCBS", "gIBSCBS"},
      {C::cst515, "gIBSCBS", ""},            {C::cst550, "gIBSCBS", ""},
      {C::cst830, "gIBSCBS", ""},            {C::cst620, "gIBSCBSMono", "gIBSCBSMono"},
      {C::cst800, "gTransfCred", ""},        {C::cst811, "gAjusteCompet", ""},
      {C::cst010, "", ""},                   {C::cst011, "", ""},
      {C::cst221, "", ""},                   {C::cst222, "", ""},
      {C::cst400, "", ""},                   {C::cst410, "", ""},
      {C::cst810, "", ""},                   {C::cst820, "", ""},
  };
  for (const auto& c : casos) {
    for (int modelo : {55, 65}) {
      TNFe nfe;
      TIBSCBS& g = Nota(nfe, modelo).imposto.IBSCBS;
      PreencherIBSCBS(g, c.cst);
      // Keeps indDoacao present in each case, which also fixes its place between cClassTrib and
      // the nested group.
      g.indDoacao = TIndicadorEx::tieSim;
      g.gAjusteCompet.competApur = EncodeDate(2026, 3, 15);
      TNFeXmlWriter w(nfe);
      const std::unique_ptr<TVozuXmlNode> no = w.GerarIBSCBS(g);
      const std::string grupo = modelo == 55 ? c.nfe : c.nfce;
      EXPECT_EQ(Filhos(no.get()), "CST cClassTrib indDoacao" + (grupo.empty() ? "" : " " + grupo))
          << VozuDFeConversao::CSTIBSCBSToStr(c.cst) << " modelo " << modelo;
    }
  }
}

TEST(GerarIBSCBSTest, CamposDoGrupoGeral) {
  TNFe nfe;
  TIBSCBS& g = Nota(nfe).imposto.IBSCBS;
  PreencherIBSCBS(g, C::cst000);
  // An indicator of no is not written at all: the expected XML goes straight from cClassTrib to
  // gIBSCBS.
  g.indDoacao = TIndicadorEx::tieNao;
  // Rate first, then amount. They check the two precisions: 5.12345 becomes 5.1235 with four
  // decimals and 0.005 becomes 0.01 with two.
  g.gIBSCBS.gIBSUF.gDif = {5.12345, 0.005};
  g.gIBSCBS.gIBSMun.gDevTrib.vDevTrib = 1.234;
  // One non-zero member is enough to open gRed, and the other then goes out as 0.0000. The state's
  // gRed, left at zero further down, is omitted.
  g.gIBSCBS.gCBS.gRed = {0, 40};
  // After the two codes come rate and amount in pairs, for the state, the municipality and CBS in
  // that order.
  g.gIBSCBS.gTribRegular = {C::cst200, "200001", 0.1, 0.1, 0.02, 0.02, 0.9, 0.9};
  // Without a government purchase these stay out.
  g.gIBSCBS.gTribCompraGov.pAliqIBSUF = 1;
  g.gIBSCBS.gIBSUF.gRed.pRedAliq = 0;
  const Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarIBSCBS(g); });
  EXPECT_EQ(r.xml,
            "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>100.00</vBC>"
            "<gIBSUF><pIBSUF>0.1000</pIBSUF><gDif><pDif>5.1235</pDif><vDif>0.01</vDif></gDif><vIBSUF>0.10</vIBSUF>"
            "</gIBSUF><gIBSMun><pIBSMun>0.0000</pIBSMun><gDevTrib><vDevTrib>1.23</vDevTrib></gDevTrib>"
            "<vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.10</vIBS><gCBS><pCBS>0.9000</pCBS><gRed>"
            "<pRedAliq>0.0000</pRedAliq><pAliqEfet>40.0000</pAliqEfet></gRed><vCBS>0.90</vCBS></gCBS>"
            "<gTribRegular><CSTReg>200</CSTReg><cClassTribReg>200001</cClassTribReg>"
            "<pAliqEfetRegIBSUF>0.1000</pAliqEfetRegIBSUF><vTribRegIBSUF>0.10</vTribRegIBSUF>"
            "<pAliqEfetRegIBSMun>0.0200</pAliqEfetRegIBSMun><vTribRegIBSMun>0.02</vTribRegIBSMun>"
            "<pAliqEfetRegCBS>0.9000</pAliqEfetRegCBS><vTribRegCBS>0.90</vTribRegCBS></gTribRegular>"
            "</gIBSCBS></IBSCBS>");
  EXPECT_EQ(r.alertas, "");
}

TEST(GerarIBSCBSTest, CompraGovernamentalReduzEmCadaEsfera) {
  TNFe nfe;
  TIBSCBS& g = Nota(nfe).imposto.IBSCBS;
  // The purchase lives in the note's ide, not in the group handed to GerarIBSCBS, so the writer
  // has to look it up there. It must be filled before the call.
  nfe.ide.gCompraGov = {TtpEnteGov::tcgMunicipios, 10, TtpOperGov::togFornecimento};
  PreencherIBSCBS(g, C::cst000);
  g.gIBSCBS.gTribCompraGov = {0.1, 0.1, 0, 0, 0.9, 0.9};
  TNFeXmlWriter w(nfe);
  const std::unique_ptr<TVozuXmlNode> no = w.GerarIBSCBS(g);
  const TVozuXmlNode* geral = no->ChildNodes().Find("gIBSCBS");
  ASSERT_NE(geral, nullptr);
  EXPECT_EQ(Filhos(geral), "vBC gIBSUF gIBSMun vIBS gCBS gTribCompraGov");
  // With a government purchase each sphere gets its gRed even at zero, unlike the ordinary sale of
  // the previous test, where a zero gRed is left out.
  for (const char* esfera : {"gIBSUF", "gIBSMun", "gCBS"})
    EXPECT_EQ(geral->ChildNodes().Find(esfera)->ChildNodes().Find("gRed")->OuterXml(),
              "<gRed><pRedAliq>0.0000</pRedAliq><pAliqEfet>0.0000</pAliqEfet></gRed>")
        << esfera;
  EXPECT_EQ(geral->ChildNodes().Find("gTribCompraGov")->OuterXml(),
            "<gTribCompraGov><pAliqIBSUF>0.1000</pAliqIBSUF><vTribIBSUF>0.10</vTribIBSUF>"
            "<pAliqIBSMun>0.0000</pAliqIBSMun><vTribIBSMun>0.00</vTribIBSMun><pAliqCBS>0.9000</pAliqCBS>"
            "<vTribCBS>0.90</vTribCBS></gTribCompraGov>");
}

TEST(GerarGEstornoCredTest, ValoresOuPerdaEmEstoqueNaNFe) {
  // Two ways lead to this group: an amount in either field, for both models, or a stock loss debit
  // note, which forces it with zeros but only in model 55. The annulment row shows that other
  // debit types do not force it.
  const struct {
    int modelo;
    TtpNFDebito debito;
    double vIBS, vCBS;
    const char* esperado;
  } casos[] = {
      {55, TtpNFDebito::tdNenhum, 0, 0, "(ausente)"},
      {55, TtpNFDebito::tdPerdaEmEstoque, 0, 0,
       "<gEstornoCred><vIBSEstCred>0.00</vIBSEstCred><vCBSEstCred>0.00</vCBSEstCred></gEstornoCred>"},
      {65, TtpNFDebito::tdPerdaEmEstoque, 0, 0, "(ausente)"},
      {55, TtpNFDebito::tdAnulacao, 0, 0, "(ausente)"},
      {65, TtpNFDebito::tdNenhum, 0, 2.5,
       "<gEstornoCred><vIBSEstCred>0.00</vIBSEstCred><vCBSEstCred>2.50</vCBSEstCred></gEstornoCred>"},
      {55, TtpNFDebito::tdNenhum, 1.5, 0,
       "<gEstornoCred><vIBSEstCred>1.50</vIBSEstCred><vCBSEstCred>0.00</vCBSEstCred></gEstornoCred>"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    TIBSCBS& g = Nota(nfe, c.modelo).imposto.IBSCBS;
    nfe.ide.tpNFDebito = c.debito;
    // cst010 writes no nested group of its own, so gEstornoCred is the only thing that can follow
    // cClassTrib in the check below.
    PreencherIBSCBS(g, C::cst010);
    g.gEstornoCred = {c.vIBS, c.vCBS};
    TNFeXmlWriter w(nfe);
    EXPECT_EQ(Xml(w.GerarGEstornoCred(g.gEstornoCred)), c.esperado) << c.modelo;
    // And in its place inside IBSCBS.
    const std::unique_ptr<TVozuXmlNode> no = w.GerarIBSCBS(g);
    EXPECT_EQ(Filhos(no.get()), std::string(c.esperado) == "(ausente)" ? "CST cClassTrib"
                                                                      : "CST cClassTrib gEstornoCred");
  }
}

// Seven digits, the separator not counted; the amount of CBS takes fifteen.
TEST(GerarGEstornoCredTest, IBSLimitadoASeteDigitos) {
  // 99999.99 has exactly seven digits. 100000 is written as 100000.00, which has eight, so it
  // raises the alert yet still goes out in full. vCBSEstCred holds the same 100000 in both rows
  // and raises nothing.
  const struct {
    double valor;
    const char* texto;
    const char* alertas;
  } casos[] = {
      {99999.99, "<vIBSEstCred>99999.99</vIBSEstCred>", ""},
      {100000, "<vIBSEstCred>100000.00</vIBSEstCred>",
       "#1|vIBSEstCred|Valor do IBS a ser estornado|Tamanho maior que o máximo permitido [100000]\n"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    Nota(nfe);
    const TgEstornoCred g{c.valor, 100000};
    const Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGEstornoCred(g); });
    EXPECT_EQ(r.xml, std::string("<gEstornoCred>") + c.texto + "<vCBSEstCred>100000.00</vCBSEstCred></gEstornoCred>");
    EXPECT_EQ(r.alertas, c.alertas);
  }
}

TEST(GerarCredPresTest, OperacaoTemPrecedenciaSobreZFM) {
  // The two credit groups exclude each other: any cCredPres wins and the ZFM type is then ignored.
  // tcpSemCredito is a stated choice and writes its group; only tcpNenhum leaves it out.
  const struct {
    TcCredPres cCredPres;
    TTpCredPresIBSZFM zfm;
    const char* filhos;
  } casos[] = {
      {TcCredPres::cp01, TTpCredPresIBSZFM::tcpBensCapital, "CST cClassTrib gCredPresOper"},
      {TcCredPres::cpNenhum, TTpCredPresIBSZFM::tcpBensCapital, "CST cClassTrib gCredPresIBSZFM"},
      {TcCredPres::cpNenhum, TTpCredPresIBSZFM::tcpSemCredito, "CST cClassTrib gCredPresIBSZFM"},
      {TcCredPres::cpNenhum, TTpCredPresIBSZFM::tcpNenhum, "CST cClassTrib"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    TIBSCBS& g = Nota(nfe).imposto.IBSCBS;
    // cst410 has no nested group, so the list of children shows just the credit group under test.
    PreencherIBSCBS(g, C::cst410);
    g.gCredPresOper.cCredPres = c.cCredPres;
    g.gCredPresIBSZFM.tpCredPresIBSZFM = c.zfm;
    TNFeXmlWriter w(nfe);
    EXPECT_EQ(Filhos(w.GerarIBSCBS(g).get()), c.filhos);
  }
}

TEST(GerarCredPresTest, UmSoValorPorEsfera) {
  TNFe nfe;
  TgCredPresOper& g = Nota(nfe).imposto.IBSCBS.gCredPresOper;
  g.vBCCredPres = 1000;
  g.cCredPres = TcCredPres::cp13;
  // The members are rate, amount and suspended amount. With 7.5 suspended, the 15 is dropped and
  // only vCredPresCondSus is written.
  g.gIBSCredPres = {1.5, 15, 7.5};  // suspended wins
  // Nothing is suspended here, so the plain amount of 22.50 is the one written.
  g.gCBSCredPres = {2.25, 22.5, 0};
  Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGCredPresOper(g); });
  EXPECT_EQ(r.xml,
            "<gCredPresOper><vBCCredPres>1000.00</vBCCredPres><cCredPres>13</cCredPres>"
            "<gIBSCredPres><pCredPres>1.5000</pCredPres><vCredPresCondSus>7.50</vCredPresCondSus></gIBSCredPres>"
            "<gCBSCredPres><pCredPres>2.2500</pCredPres><vCredPres>22.50</vCredPres></gCBSCredPres>"
            "</gCredPresOper>");
  EXPECT_EQ(r.alertas, "");

  // Without a rate a sphere's group stays out, whatever its amounts.
  g.gCBSCredPres = {0, 22.5, 3};
  r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGCredPresOper(g); });
  EXPECT_EQ(r.xml.find("gCBSCredPres"), std::string::npos) << r.xml;
}

TEST(GerarCompetApurTest, AnoEMes) {
  // Only year and month are written, so the day is lost: both 15 March and 31 December keep just
  // their month. A zero date counts as no date and gives an empty tag with an alert.
  const struct {
    TDateTime data;
    const char* texto;
    const char* alertas;
  } casos[] = {
      {EncodeDate(2026, 3, 15), "<competApur>2026-03</competApur>", ""},
      {EncodeDate(2025, 12, 31), "<competApur>2025-12</competApur>", ""},
      {0, "<competApur/>", "|competApur||Nenhum valor informado\n"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    TIBSCBS& g = Nota(nfe).imposto.IBSCBS;
    // TgAjusteCompet takes the CBS amount before the IBS amount, while the XML has them the other
    // way round: 2 comes out as vCBS and 1 as vIBS.
    g.gAjusteCompet = {c.data, 2, 1};
    g.gCredPresIBSZFM = {c.data, TTpCredPresIBSZFM::tcpBensInformaticaOutros, 3.333};
    Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGAjusteCompet(g.gAjusteCompet); });
    EXPECT_EQ(r.xml, std::string("<gAjusteCompet>") + c.texto + "<vIBS>1.00</vIBS><vCBS>2.00</vCBS></gAjusteCompet>");
    // The table holds the alert without its ID, since the same month is tested in two groups that
    // report it as UB112 and UB132. Testing the first character keeps the ID from being added when
    // no alert is expected.
    EXPECT_EQ(r.alertas, c.alertas[0] ? std::string("UB112") + c.alertas : "");
    r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGCredPresIBSZFM(g.gCredPresIBSZFM); });
    EXPECT_EQ(r.xml, std::string("<gCredPresIBSZFM>") + c.texto +
                         "<tpCredPresIBSZFM>4</tpCredPresIBSZFM><vCredPresIBSZFM>3.33</vCredPresIBSZFM>"
                         "</gCredPresIBSZFM>");
    EXPECT_EQ(r.alertas, c.alertas[0] ? std::string("UB132") + c.alertas : "");
  }
}

TEST(GerarGIBSCBSMonoTest, GruposPorValoresNaoPorQuantidades) {
  TNFe nfe;
  TgIBSCBSMono& g = Nota(nfe).imposto.IBSCBS.gIBSCBSMono;
  // Quantities alone write no group.
  g.gMonoPadrao.qBCMono = 10;
  g.gMonoReten.qBCMonoReten = 10;
  g.gMonoRet.qBCMonoRet = 10;
  Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGIBSCBSMono(g); });
  EXPECT_EQ(r.xml,
            "<gIBSCBSMono><vTotIBSMonoItem>0.00</vTotIBSMonoItem><vTotCBSMonoItem>0.00</vTotCBSMonoItem>"
            "</gIBSCBSMono>");

  // Each group now gets one rate or amount in a different position, and each of them is enough to
  // open it. The quantity is the optional part: it is written only in gMonoRet, where it is 2, and
  // skipped in the other two, where it is zero.
  g.gMonoPadrao = {0, 1.23456, 0, 0, 0};
  g.gMonoReten = {0, 0, 0, 0, 0.5};
  g.gMonoRet = {2, 0, 0.25, 0, 0};
  // The order is rate and amount for IBS, then rate and amount for CBS, so the 30 is the CBS rate.
  // This group has no quantity.
  g.gMonoDif = {0, 0, 30, 0};
  g.vTotIBSMonoItem = 12.345;
  g.vTotCBSMonoItem = 6;
  r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGIBSCBSMono(g); });
  EXPECT_EQ(r.xml,
            "<gIBSCBSMono><gMonoPadrao><adRemIBS>1.2346</adRemIBS><adRemCBS>0.0000</adRemCBS>"
            "<vIBSMono>0.00</vIBSMono><vCBSMono>0.00</vCBSMono></gMonoPadrao>"
            "<gMonoReten><adRemIBSReten>0.0000</adRemIBSReten><vIBSMonoReten>0.00</vIBSMonoReten>"
            "<adRemCBSReten>0.0000</adRemCBSReten><vCBSMonoReten>0.50</vCBSMonoReten></gMonoReten>"
            "<gMonoRet><qBCMonoRet>2.0000</qBCMonoRet><adRemIBSRet>0.0000</adRemIBSRet>"
            "<vIBSMonoRet>0.25</vIBSMonoRet><adRemCBSRet>0.0000</adRemCBSRet><vCBSMonoRet>0.00</vCBSMonoRet>"
            "</gMonoRet><gMonoDif><pDifIBS>0.0000</pDifIBS><vIBSMonoDif>0.00</vIBSMonoDif>"
            "<pDifCBS>30.0000</pDifCBS><vCBSMonoDif>0.00</vCBSMonoDif></gMonoDif>"
            "<vTotIBSMonoItem>12.35</vTotIBSMonoItem><vTotCBSMonoItem>6.00</vTotCBSMonoItem></gIBSCBSMono>");
  EXPECT_EQ(r.alertas, "");
}

TEST(GerarGTransfCredTest, ValoresDaTransferencia) {
  TNFe nfe;
  TIBSCBS& g = Nota(nfe).imposto.IBSCBS;
  g.gTransfCred.vIBS = 4.5;
  g.gTransfCred.vCBS = 0;
  // Both amounts are always written once the group is asked for, so the zero CBS appears as 0.00.
  EXPECT_EQ(Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarGTransfCred(g.gTransfCred); }).xml,
            "<gTransfCred><vIBS>4.50</vIBS><vCBS>0.00</vCBS></gTransfCred>");
}

// ---- referenced document ----

TEST(GerarDFeReferenciadoTest, ChaveEItem) {
  // A blank key drops the group even when an item number is given, and an item number of zero
  // drops only nItem. A key with the wrong check digit is still written as it stands and is merely
  // reported.
  const struct {
    const char* chave;
    int nItem;
    const char* esperado;
    const char* alertas;
  } casos[] = {
      {"", 3, "(ausente)", ""},
      {"   ", 3, "(ausente)", ""},
      {kChave, 0, "<DFeReferenciado><chaveAcesso>35240511222333000181550010000000011123456782</chaveAcesso>"
                  "</DFeReferenciado>",
       ""},
      {kChave, 12, "<DFeReferenciado><chaveAcesso>35240511222333000181550010000000011123456782</chaveAcesso>"
                   "<nItem>12</nItem></DFeReferenciado>",
       ""},
      {kChaveDigitoErrado, 1,
       "<DFeReferenciado><chaveAcesso>35240511222333000181550010000000011123456783</chaveAcesso>"
       "<nItem>1</nItem></DFeReferenciado>",
       "VB02|chaveAcesso|Chave de acesso do DF-e referenciado|Conteúdo inválido\n"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    TDFeReferenciado& d = Nota(nfe).DFeReferenciado;
    d = {c.chave, c.nItem};
    const Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) { return w.GerarDFeReferenciado(d); });
    EXPECT_EQ(r.xml, c.esperado);
    EXPECT_EQ(r.alertas, c.alertas) << c.chave;
  }
}

// ---- totals ----

TEST(GerarISTotTest, SoComImposto) {
  TNFe nfe;
  Nota(nfe);
  // A zero total writes no group. The value in the next check, 7.005, also settles the rounding to
  // 7.01.
  EXPECT_EQ(Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarISTot(TISTot{0}); }).xml, "(ausente)");
  EXPECT_EQ(Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarISTot(TISTot{7.005}); }).xml,
            "<ISTot><vIS>7.01</vIS></ISTot>");
}

TEST(GerarIBSCBSTotTest, SoQuandoUmItemGerouIBSCBS) {
  TNFe nfe;
  Nota(nfe);
  TIBSCBSTot tot;
  tot.vBCIBSCBS = 100;
  tot.gIBS.vIBS = 1;
  TNFeXmlWriter w(nfe);
  // The totals are filled, yet nothing is written while no item has produced an IBSCBS group: the
  // flag comes before the values.
  EXPECT_EQ(w.GerarIBSCBSTot(tot), nullptr);
  // Stands in for GerarIBSCBS, which sets this flag when an item writes its group. No item is
  // written in this test.
  w.GerouIBSCBS = true;
  EXPECT_EQ(Filhos(w.GerarIBSCBSTot(tot).get()), "vBCIBSCBS gIBS");
  // Once the flag is set even empty totals give the group, with vBCIBSCBS alone at 0.00.
  EXPECT_EQ(Xml(w.GerarIBSCBSTot(TIBSCBSTot{})), "<IBSCBSTot><vBCIBSCBS>0.00</vBCIBSCBS></IBSCBSTot>");
}

TEST(GerarIBSCBSTotTest, CadaGrupoPorSeusValores) {
  // preencher is a plain function pointer, which the lambdas in the table convert to only because
  // they capture nothing.
  struct Caso {
    const char* nome;
    void (*preencher)(TIBSCBSTot&);
    const char* filhos;
  };
  // Each of the single-value rows sets one total, so it shows whether that value alone opens its
  // group. vIBSUF is the exception: by itself it does not open gIBS. The last row shows the test
  // is for amounts above zero, since negative ones open nothing.
  const Caso casos[] = {
      {"vDif UF", [](TIBSCBSTot& t) { t.gIBS.gIBSUF.vDif = 1; }, "vBCIBSCBS gIBS"},
      {"vDevTrib Mun", [](TIBSCBSTot& t) { t.gIBS.gIBSMun.vDevTrib = 1; }, "vBCIBSCBS gIBS"},
      {"vCredPresCondSus IBS", [](TIBSCBSTot& t) { t.gIBS.vCredPresCondSus = 1; }, "vBCIBSCBS gIBS"},
      {"vIBSUF sozinho", [](TIBSCBSTot& t) { t.gIBS.gIBSUF.vIBSUF = 1; }, "vBCIBSCBS"},
      {"vCredPres CBS", [](TIBSCBSTot& t) { t.gCBS.vCredPres = 1; }, "vBCIBSCBS gCBS"},
      {"vCBS", [](TIBSCBSTot& t) { t.gCBS.vCBS = 1; }, "vBCIBSCBS gCBS"},
      {"vCBSMonoRet", [](TIBSCBSTot& t) { t.gMono.vCBSMonoRet = 1; }, "vBCIBSCBS gMono"},
      {"vIBSEstCred", [](TIBSCBSTot& t) { t.gEstornoCred.vIBSEstCred = 1; }, "vBCIBSCBS gEstornoCred"},
      {"negativos", [](TIBSCBSTot& t) { t.gCBS.vCBS = t.gMono.vIBSMono = t.gIBS.vIBS = -1; }, "vBCIBSCBS"},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    Nota(nfe);
    TIBSCBSTot tot;
    c.preencher(tot);
    TNFeXmlWriter w(nfe);
    w.GerouIBSCBS = true;
    EXPECT_EQ(Filhos(w.GerarIBSCBSTot(tot).get()), c.filhos) << c.nome;
  }
}

TEST(GerarIBSCBSTotTest, CamposDosGrupos) {
  TNFe nfe;
  Nota(nfe);
  TIBSCBSTot t;
  t.vBCIBSCBS = 1000;
  // The inner braces are deferral, refund and tax for the state and then for the municipality; the
  // 9 is their two taxes added, 3 + 6. The last two values are the presumed credit and its
  // suspended part, and the latter is written even at zero.
  t.gIBS = {{1, 2, 3}, {4, 5, 6}, 9, 0.5, 0};
  // The final 0.004 rounds down to 0.00 and is still written, while the 8.125 below rounds up to
  // 8.13.
  t.gCBS = {0.1, 0, 90, 0, 0.004};
  t.gMono = {1, 2, 3, 4, 5, 6};
  t.gEstornoCred = {0, 8.125};
  TNFeXmlWriter w(nfe);
  w.GerouIBSCBS = true;
  EXPECT_EQ(Xml(w.GerarIBSCBSTot(t)),
            "<IBSCBSTot><vBCIBSCBS>1000.00</vBCIBSCBS><gIBS><gIBSUF><vDif>1.00</vDif><vDevTrib>2.00</vDevTrib>"
            "<vIBSUF>3.00</vIBSUF></gIBSUF><gIBSMun><vDif>4.00</vDif><vDevTrib>5.00</vDevTrib>"
            "<vIBSMun>6.00</vIBSMun></gIBSMun><vIBS>9.00</vIBS><vCredPres>0.50</vCredPres>"
            "<vCredPresCondSus>0.00</vCredPresCondSus></gIBS><gCBS><vDif>0.10</vDif><vDevTrib>0.00</vDevTrib>"
            "<vCBS>90.00</vCBS><vCredPres>0.00</vCredPres><vCredPresCondSus>0.00</vCredPresCondSus></gCBS>"
            "<gMono><vIBSMono>1.00</vIBSMono><vCBSMono>2.00</vCBSMono><vIBSMonoReten>3.00</vIBSMonoReten>"
            "<vCBSMonoReten>4.00</vCBSMonoReten><vIBSMonoRet>5.00</vIBSMonoRet><vCBSMonoRet>6.00</vCBSMonoRet>"
            "</gMono><gEstornoCred><vIBSEstCred>0.00</vIBSEstCred><vCBSEstCred>8.13</vCBSEstCred></gEstornoCred>"
            "</IBSCBSTot>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0);
}

// ---- through the whole document ----

const TVozuXmlNode* Caminho(const TNFeXmlWriter& w, std::initializer_list<const char*> nomes) {
  // Follows the names down from infNFe and returns null as soon as one is missing, which Filhos
  // then reports as "(ausente)". It reads the writer's finished document, so GerarXml must have
  // run first, and the node belongs to that document and not to the caller.
  const TVozuXmlNode* no = w.Document().Root()->ChildNodes().Find("infNFe");
  for (const char* nome : nomes) {
    if (no == nullptr) return nullptr;
    no = no->ChildNodes().Find(nome);
  }
  return no;
}

bool TerminaCom(const std::string& texto, const std::string& fim) {
  // The size check has to come first: for a text shorter than fim the unsigned subtraction would
  // wrap to a huge position and compare would throw out_of_range.
  return texto.size() >= fim.size() && texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

TEST(ReformaNoDocumentoTest, GruposEmSeusLugares) {
  TNFe nfe;
  TDetCollectionItem& item = Nota(nfe);
  nfe.ide.gCompraGov = {TtpEnteGov::tcgUniao, 5, TtpOperGov::togFornecimento};
  nfe.ide.gPagAntecipado.New()->refNFe = kChave;
  nfe.ide.NFref.New()->refNFe = kChave;
  item.vItem = Currency::FromInt(10);
  item.imposto.IS = {"000", "000001", 10, 1, 0, "", 0, 0.1};
  PreencherIBSCBS(item.imposto.IBSCBS, C::cst000);
  item.DFeReferenciado = {kChave, 2};
  nfe.total.IBSCBSTot.vBCIBSCBS = 100;
  nfe.total.ISTot.vIS = 0.1;
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  // The expected ending starts with a space so that it begins at a whole name; without it a longer
  // tag that merely ends in NFref would match too.
  EXPECT_TRUE(TerminaCom(Filhos(Caminho(w, {"ide"})), " NFref gCompraGov gPagAntecipado"))
      << Filhos(Caminho(w, {"ide"}));
  EXPECT_TRUE(TerminaCom(Filhos(Caminho(w, {"det"})), " vItem DFeReferenciado")) << Filhos(Caminho(w, {"det"}));
  // The reform groups close imposto, after the classic ones.
  EXPECT_EQ(Filhos(Caminho(w, {"det", "imposto"})), "ICMS PIS COFINS IS IBSCBS");
  EXPECT_EQ(Filhos(Caminho(w, {"total"})), "ICMSTot ISTot IBSCBSTot");
  EXPECT_TRUE(w.GerouIBSCBS);

  // A second run of a note whose items no longer write IBSCBS leaves the
  // totals out, even with values.
  item.imposto.IBSCBS.cClassTrib = "";
  // The same writer runs again, so GerarXml must clear the flag left by the first run; otherwise
  // the old true would bring the totals back. ISTot stays because it depends on its own value and
  // not on the flag.
  w.GerarXml();
  EXPECT_FALSE(w.GerouIBSCBS);
  EXPECT_EQ(Filhos(Caminho(w, {"total"})), "ICMSTot ISTot");
  EXPECT_EQ(Caminho(w, {"det", "imposto", "IBSCBS"}), nullptr);
}

// ---- judged by the published layout ----

struct TGrupoNoEsquema {
  // One group to be checked against the schema: a label for failure messages, the group's path
  // within the layout, and the function that fills the note and writes the group. The writer
  // already exists when gerar fills the note, so this works only because the writer reads the note
  // at the time of the call and keeps no earlier copy of it.
  const char* nome;
  const char* caminho;
  std::unique_ptr<TVozuXmlNode> (*gerar)(TNFeXmlWriter&, TNFe&);
};

std::unique_ptr<TVozuXmlNode> IBSCBSDoItem(TNFeXmlWriter& w, TNFe& nfe) {
  // Relies on the item Nota has already added; on a note without items there would be no index 0.
  return w.GerarIBSCBS(nfe.det[0]->imposto.IBSCBS);
}

// Each entry must give a node without a single alert, so the values are ones the writer accepts.
// Add an entry when a group gains a variant that changes which tags appear.
const TGrupoNoEsquema kGruposNoEsquema[] = {
    {"gCompraGov", "ide/gCompraGov",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       nfe.ide.gCompraGov = {TtpEnteGov::tcgDistritoFederal, 12.5, TtpOperGov::togRecebimentoPag};
       return w.GerarGCompraGov();
     }},
    {"gPagAntecipado", "ide/gPagAntecipado",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       for (int i = 0; i < 3; ++i) nfe.ide.gPagAntecipado.New()->refNFe = kChave;
       return w.GerarGPagAntecipado();
     }},
    {"IS completo", "det/imposto/IS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       TgIS& is = nfe.det[0]->imposto.IS;
       is = {"000", "000001", 100, 10.5, 1.25, "UN", 2, 10.5};
       return w.GerarIS(is);
     }},
    {"IS sem unidade", "det/imposto/IS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       TgIS& is = nfe.det[0]->imposto.IS;
       is = {"000", "000001", 100, 10, 0, "", 0, 10};
       return w.GerarIS(is);
     }},
    {"IBSCBS geral", "det/imposto/IBSCBS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       TIBSCBS& g = nfe.det[0]->imposto.IBSCBS;
       // The amounts set below agree with the rates filled here: a 10% deferral of 0.1 is 0.01,
       // and a CBS rate of 0.9 reduced by 20% is 0.72.
       PreencherIBSCBS(g, C::cst000);
       g.indDoacao = TIndicadorEx::tieSim;
       g.gIBSCBS.gIBSUF.gDif = {10, 0.01};
       g.gIBSCBS.gIBSMun.gDevTrib.vDevTrib = 0.5;
       g.gIBSCBS.gCBS.gRed = {20, 0.72};
       g.gIBSCBS.gTribRegular = {C::cst200, "200001", 0.1, 0.1, 0.02, 0.02, 0.9, 0.9};
       g.gEstornoCred = {1, 2};
       // Covers both forms of the credit in one document: IBS has a plain amount, 1.5% of 100, and
       // CBS a suspended one, 2% of 100.
       g.gCredPresOper = {100, TcCredPres::cp02, {1.5, 1.5, 0}, {2, 0, 2}};
       return IBSCBSDoItem(w, nfe);
     }},
    {"IBSCBS compra governamental", "det/imposto/IBSCBS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       nfe.ide.gCompraGov = {TtpEnteGov::tcgUniao, 10, TtpOperGov::togFornecimento};
       PreencherIBSCBS(nfe.det[0]->imposto.IBSCBS, C::cst000);
       nfe.det[0]->imposto.IBSCBS.gIBSCBS.gTribCompraGov = {0.1, 0.1, 0, 0, 0.9, 0.9};
       return IBSCBSDoItem(w, nfe);
     }},
    {"IBSCBS monofásico", "det/imposto/IBSCBS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       TIBSCBS& g = nfe.det[0]->imposto.IBSCBS;
       PreencherIBSCBS(g, C::cst620);
       // A quantity of 10 at 1.5 and 0.5 gives 15 of IBS and 5 of CBS. Deferring 10% of each takes
       // off 1.5 and 0.5, which leaves the item totals of 13.5 and 4.5 set below.
       g.gIBSCBSMono.gMonoPadrao = {10, 1.5, 0.5, 15, 5};
       g.gIBSCBSMono.gMonoDif = {10, 1.5, 10, 0.5};
       g.gIBSCBSMono.vTotIBSMonoItem = 13.5;
       g.gIBSCBSMono.vTotCBSMonoItem = 4.5;
       return IBSCBSDoItem(w, nfe);
     }},
    {"IBSCBS transferência", "det/imposto/IBSCBS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       TIBSCBS& g = nfe.det[0]->imposto.IBSCBS;
       PreencherIBSCBS(g, C::cst800);
       g.gTransfCred = {1, 2};
       return IBSCBSDoItem(w, nfe);
     }},
    {"IBSCBS ajuste e ZFM", "det/imposto/IBSCBS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       TIBSCBS& g = nfe.det[0]->imposto.IBSCBS;
       PreencherIBSCBS(g, C::cst811);
       g.gAjusteCompet = {EncodeDate(2026, 3, 15), 1, 2};
       // cst811 brings gAjusteCompet as its nested group and the ZFM credit follows separately, so
       // one document checks both months, each with its own value.
       g.gCredPresIBSZFM = {EncodeDate(2026, 2, 1), TTpCredPresIBSZFM::tcpBensIntermediarios, 3};
       return IBSCBSDoItem(w, nfe);
     }},
    {"IBSCBS perda em estoque", "det/imposto/IBSCBS",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       // No amount is filled for the reversal: the debit type alone makes the group appear, with
       // zeros, and those zeros have to be valid too.
       nfe.ide.tpNFDebito = TtpNFDebito::tdPerdaEmEstoque;
       PreencherIBSCBS(nfe.det[0]->imposto.IBSCBS, C::cst410);
       return IBSCBSDoItem(w, nfe);
     }},
    {"DFeReferenciado", "det/DFeReferenciado",
     [](TNFeXmlWriter& w, TNFe& nfe) {
       nfe.det[0]->DFeReferenciado = {kChave, 3};
       return w.GerarDFeReferenciado(nfe.det[0]->DFeReferenciado);
     }},
    {"ISTot", "total/ISTot", [](TNFeXmlWriter& w, TNFe&) { return w.GerarISTot(TISTot{12.5}); }},
    {"IBSCBSTot", "total/IBSCBSTot",
     [](TNFeXmlWriter& w, TNFe&) {
       TIBSCBSTot t;
       t.vBCIBSCBS = 1000;
       t.gIBS = {{1, 2, 3}, {4, 5, 6}, 9, 0.5, 0};
       t.gCBS = {0.1, 0, 90, 0, 0};
       t.gMono = {1, 2, 3, 4, 5, 6};
       t.gEstornoCred = {0, 8};
       w.GerouIBSCBS = true;
       return w.GerarIBSCBSTot(t);
     }},
    {"IBSCBSTot vazio", "total/IBSCBSTot",
     [](TNFeXmlWriter& w, TNFe&) {
       // The smallest form of the totals, with nothing but a zero base, must be as valid as the
       // full one above.
       w.GerouIBSCBS = true;
       return w.GerarIBSCBSTot(TIBSCBSTot{});
     }},
};

TEST(ReformaNoEsquemaTest, GruposValidosNoLeiaute400) {
  // One sandbox serves all the groups; it is created once, outside the loop.
  vero::testsupport::TToolSandbox caixa("nfe-reforma");
  for (const TGrupoNoEsquema& g : kGruposNoEsquema) {
    TNFe nfe;
    Nota(nfe);
    TNFeXmlWriter w(nfe);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    const std::unique_ptr<TVozuXmlNode> no = g.gerar(w, nfe);
    // An assertion and not an expectation, since the node is dereferenced just below. It ends the
    // whole test, so the groups after a missing one go unchecked in that run.
    ASSERT_NE(no, nullptr) << g.nome;
    // The first alert is read only when the comparison fails, that is, when the list is known not
    // to be empty; a passing check never evaluates the index.
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << g.nome << ": " << w.ListaDeAlertas()[0];
    const std::string xml = no->OuterXml();
    const auto r = ValidarGrupoNoEsquema(caixa, kLeiaute400, g.caminho, xml);
    // Exit code 0 means the group was accepted. On failure the validator's output and the XML
    // itself are printed, so the rejected tag can be found without running the writer again.
    EXPECT_EQ(r.exitCode, 0) << g.nome << ": " << r.output << xml;
  }
}

}  // namespace
}  // namespace vero::documents::nfe
