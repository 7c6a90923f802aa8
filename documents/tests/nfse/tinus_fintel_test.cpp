// Tinus (ABRASF 1.00 and 2.03 writers, the 2.03 reader's INI) and
// fintelISS (2.00 and 2.02 writers, the 2.02 INI items), their edge cases
// judged by xmllint's XPath answers; the Tinus 1.00 RPS inside its batch by
// the Tinus schema.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse::testes {
namespace {

// Drives the note writers and INI readers in memory and checks what they produce. Tests fill a
// TNFSe, change the few fields at stake, write it by the layout's class name and query the XML by
// XPath or element count. EscreverV1 and the readers hold just a pointer to the caller's note, so
// the note has to be set before the call and outlive it. EscreverV1 also cuts the XML declaration,
// which lets its result be pasted into a larger document.
std::string EscreverV1(IVozuNFSeXProvider& p, const char* classe, TNFSe& n) {
  auto w = CriarEscritorABRASFv1(p, classe);
  EXPECT_NE(w, nullptr);
  w->NFSe = &n;
  EXPECT_TRUE(w->GerarXml());
  std::string xml = w->Document().SaveToXml();
  return xml.rfind("<?xml", 0) == 0 ? xml.substr(xml.find("?>") + 2) : xml;
}

// The last two members are expected element counts rather than amounts: 0 for an element left out,
// 1 for one written.
struct TCasoTinus {
  TnfseSimNao optante;
  double aliquota;
  int aliquotas;
  int valoresIss;
};

TEST(Tinus, AnOptantAlwaysWritesAliquotaAndNeverValorIss) {
  // The two optant rows differ just in the rate, 0 and 2, so a writer that dropped a zero rate for
  // optants too would fail the first.
  const TCasoTinus casos[] = {
      {TnfseSimNao::snSim, 0, 1, 0},
      {TnfseSimNao::snSim, 2, 1, 0},
      // A non-optant keeps the row's occurrences: ValorIss always, a zero
      // rate left out.
      {TnfseSimNao::snNao, 0, 0, 1},
      {TnfseSimNao::snNao, 2, 1, 1},
  };
  for (const TCasoTinus& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.optante)) + " " + std::to_string(c.aliquota));
    // Provider and note are made anew for each row, so no value of an earlier row can reach the
    // next.
    TProvedorABRASF p;
    TNFSe n;
    PreencherV2(n);
    n.OptanteSimplesNacional = c.optante;
    n.Servico.Valores.Aliquota = c.aliquota;
    const std::string xml = EscreverV1(p, "TNFSeW_Tinus", n);
    EXPECT_EQ(Quantos(xml, "Aliquota"), c.aliquotas) << xml;
    EXPECT_EQ(Quantos(xml, "ValorIss"), c.valoresIss) << xml;
  }
}

TEST(Tinus, The100RpsPassesTheTinusSchema) {
  const std::string ns = "http://www.tinus.com.br";
  TProvedorABRASF p(ns);
  TNFSe n;
  PreencherV2(n);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  n.Tomador.Endereco.CEP = "01001000";
  n.Servico.Valores.BaseCalculo = 150;
  n.Servico.Valores.ValorLiquidoNfse = 148.5;
  // Both shapes go to the schema because the writer varies them: an optant's RPS lacks ValorIss, a
  // non-optant's has it.
  for (TnfseSimNao optante : {TnfseSimNao::snSim, TnfseSimNao::snNao}) {
    n.OptanteSimplesNacional = optante;
    // The default namespace on the root reaches the pasted RPS as well. An XML declaration in the
    // middle of this text would not be well formed, so the fragment has to come without one.
    const std::string lote = "<EnviarLoteRpsEnvio xmlns=\"" + ns +
                             "\"><LoteRps id=\"L7\"><NumeroLote>7</NumeroLote><Cnpj>11222333000181</Cnpj>"
                             "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
                             EscreverV1(p, "TNFSeW_Tinus", n) + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
    // The empty string is the pass; anything else is shown by the failed comparison.
    EXPECT_EQ(EsquemaNFSe(lote, "TINUS/nfsetempuri.xsd"), "");
  }
}

TEST(Tinus203, TheRootHoldsTheNoteIBSCBSOnlyWithAnIncidenceCity) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  const TEscritoV2 sem = EscreverV2(p, "TNFSeW_Tinus203", n, TVersaoNFSe::ve203);
  // The path counts the root's direct children whatever their names, so an unexpected extra
  // element would be caught too.
  EXPECT_EQ(XPath(sem.Xml, "count(/*/*)"), "1");
  EXPECT_EQ(XPath(sem.Xml, "local-name(/*/*[1])"), "InfDeclaracaoPrestacaoServico");
  // The city code is the sole change between the two writings, so the second child can come from
  // nothing else.
  n.infNFSe.IBSCBS.cLocalidadeIncid = 3550308;
  const TEscritoV2 com = EscreverV2(p, "TNFSeW_Tinus203", n, TVersaoNFSe::ve203);
  EXPECT_EQ(XPath(com.Xml, "count(/*/*)"), "2");
  EXPECT_EQ(XPath(com.Xml, "local-name(/*/*[2])"), "IBSCBS");
}

TEST(Tinus203, TheDeclarationIsReducedAndEndsWithRegApTribSNOrTheIBSCBSGroup) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  // Filled on purpose, as is NaturezaOperacao below: their absence from the XML is then the
  // writer's choice and not the result of an empty field.
  n.OutrasInformacoes = "nao vai";
  n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_Tinus203", n, TVersaoNFSe::ve203);
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[last()])"), "regApTribSN");
  for (const char* ausente : {"OutrasInformacoes", "NaturezaOperacao", "Id"})
    EXPECT_EQ(Quantos(r.Xml, ausente), 0) << ausente;
  // The same note with the group filled: the last place in the declaration passes from regApTribSN
  // to IBSCBS.
  PreencherIBSCBS(n);
  const TEscritoV2 ibs = EscreverV2(p, "TNFSeW_Tinus203", n, TVersaoNFSe::ve203);
  EXPECT_EQ(XPath(ibs.Xml, "local-name(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[last()])"), "IBSCBS");
}

TEST(Tinus203, ValoresCarriesTheFederalGroupsRatesAsTheyStand) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  // A decoy. The value expected below is 0.65, from the federal group, so a writer taking this
  // older field would give 9.
  n.Servico.Valores.AliquotaPis = 9;
  n.Servico.Valores.tribFed.pAliqPis = 0.65;
  n.Servico.Valores.tribFed.pAliqCofins = 3;
  n.Servico.Valores.tribFed.vBCPisCofins = 150;
  n.Servico.Valores.tribFed.CST = TCST::cst01;
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_Tinus203", n, TVersaoNFSe::ve203);
  // The rates are compared as numbers, leaving the count of decimals open, while the base further
  // down is compared as text and must have exactly two.
  EXPECT_EQ(std::stod(Texto(r.Xml, "Valores/AliquotaPis")), 0.65);
  EXPECT_EQ(std::stod(Texto(r.Xml, "Valores/AliquotaCofins")), 3);
  EXPECT_EQ(Texto(r.Xml, "Valores/ValorBaseCalculoPisCofins"), "150.00");
  EXPECT_EQ(Texto(r.Xml, "Valores/CSTPisCofins"), "01");
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='Valores']/*[last()])"), "CSTPisCofins");
}

TEST(Tinus203, AnIniWithoutTipoXMLIsAnRpsAndStillTakesTheNoteIBSCBS) {
  TProvedorV2 p;
  // The two sections feed different parts of the same note: the RPS number goes to
  // IdentificacaoRps, the incidence city to infNFSe.
  const std::string ini =
      "[IdentificacaoRps]\nNumero=5\nSerie=1\n\n[IBSCBSNFSE]\ncLocalidadeIncid=3550308\n"
      "xLocalidadeIncid=Sao Paulo\npRedutor=10\n";
  auto r = CriarLeitorProprio(p, "TNFSeR_Tinus203");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ClassName(), "TNFSeR_Tinus203");
  TNFSe n;
  r->NFSe = &n;
  r->SetArquivo(ini);
  ASSERT_TRUE(r->LerIni());
  EXPECT_EQ(n.IdentificacaoRps.Numero, "5");
  EXPECT_EQ(n.infNFSe.IBSCBS.cLocalidadeIncid, 3550308);
  EXPECT_EQ(n.infNFSe.IBSCBS.pRedutor, 10);
}

// ---- fintelISS ----

void TresItens(TNFSe& n) {
  // The totals come out as 10, 20 and 30, so a swapped or repeated item shows. ValorISS is not set
  // here, and the tests count on that.
  for (int i = 1; i <= 3; ++i) {
    TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
    it.Descricao = "Item " + std::to_string(i);
    it.ValorTotal = 10 * i;
    it.Aliquota = 2;
  }
}

TEST(fintelISS202, EveryItemIsAServiceOfTheListWithItsOwnValues) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  TresItens(n);
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_fintelISS202", n);
  // Services directly under the declaration would duplicate those of the list, so none may stand
  // there.
  EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[local-name()='Servico'])"), "0");
  const std::string lista = "//*[local-name()='ListaServicos']/*[local-name()='Servico']";
  EXPECT_EQ(XPath(r.Xml, "count(" + lista + ")"), "3");
  for (int i = 1; i <= 3; ++i) {
    // XPath positions start at 1, like the loop, so item 1 is matched with the first Servico.
    const std::string s = lista + "[" + std::to_string(i) + "]";
    EXPECT_EQ(XPath(r.Xml, "string(" + s + "/*[local-name()='Discriminacao'])"), "Item " + std::to_string(i));
    EXPECT_EQ(XPath(r.Xml, "string(" + s + "/*[local-name()='Valores']/*[local-name()='ValorServicos'])"),
              std::to_string(10 * i) + ".00");
    // TresItens sets neither the service code nor the city, so these two have to come from
    // elsewhere in the filled note.
    EXPECT_EQ(XPath(r.Xml, "string(" + s + "/*[local-name()='ItemListaServico'])"), "0107");
    EXPECT_EQ(XPath(r.Xml, "string(" + s + "/*[local-name()='CodigoMunicipio'])"), "3550308");
    // Zero values of the item are written all the same.
    for (const char* t : {"ValorDeducoes", "ValorIss", "BaseCalculo"})
      EXPECT_EQ(XPath(r.Xml, "string(" + s + "/*[local-name()='Valores']/*[local-name()='" + t + "'])"), "0.00") << t;
  }
  // The list stands after Rps and before Competencia; the totals at the end.
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='ListaServicos']/preceding-sibling::*[1])"), "Rps");
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='ListaServicos']/following-sibling::*[1])"), "Competencia");
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[last()])"),
            "ValoresServico");
}

TEST(fintelISS202, WithoutItemsTheListIsEmptyAndTheRpsIdIsItsNumberAndSeries) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.IdentificacaoRps.Numero = "12";
  n.IdentificacaoRps.Serie = "A";
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_fintelISS202", n);
  // The list element is written even with nothing to hold: one ListaServicos, zero children.
  EXPECT_EQ(Quantos(r.Xml, "ListaServicos"), 1);
  EXPECT_EQ(XPath(r.Xml, "count(//*[local-name()='ListaServicos']/*)"), "0");
  EXPECT_EQ(XPath(r.Xml, "string(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[local-name()='Rps']/@Id)"), "rps12A");
}

TEST(fintelISS200, WithoutIBSCBSTheDeclarationIsTheSharedOne) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  auto base = TNFSeWClass::Criar<TNFSeW_ABRASFv2>(p);
  // The shared writer gets the adjustments registered under the fintelISS200 name, so any
  // difference found below would come from the dedicated class itself.
  AplicarAjustesABRASFv2(*base, "TNFSeW_fintelISS200");
  const std::string compartilhado = EscreverComo(std::move(base), n, TVersaoNFSe::ve200).Xml;
  EXPECT_EQ(Diferencas(compartilhado, EscreverV2(p, "TNFSeW_fintelISS200", n, TVersaoNFSe::ve200).Xml),
            std::vector<std::string>{});
  // Filled after the comparison, which needs both texts written from a note without the group.
  PreencherIBSCBS(n);
  const TEscritoV2 r = EscreverV2(p, "TNFSeW_fintelISS200", n, TVersaoNFSe::ve200);
  EXPECT_EQ(XPath(r.Xml, "local-name(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[last()])"), "IBSCBS");
}

TEST(fintelISS202, TheIniItemsRoundTripAndStopAtTheFirstMissingSection) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  TresItens(n);
  // Items counts from 0 but the sections from 1: this item lands in Itens002, with its line break
  // turned into one semicolon.
  n.Servico.ItemServico.Items(1)->Descricao = "Linha 1\r\nLinha 2";
  n.Servico.ItemServico.Items(2)->ValorISS = 1.25;
  auto w = CriarEscritorABRASFv2(p, "TNFSeW_fintelISS202");
  w->NFSe = &n;
  vero::rtl::TMemIniFile ini;
  w->GerarINIItensValores(ini);
  EXPECT_EQ(ini.ReadString("Itens002", "Descricao", ""), "Linha 1;Linha 2");
  auto r = CriarLeitorABRASFv2(p, "TNFSeR_fintelISS202");
  ASSERT_NE(r, nullptr);
  // A fresh note, so the three items counted below can come from nowhere but the INI.
  TNFSe lida;
  r->NFSe = &lida;
  r->LerINIItensValores(ini);
  ASSERT_EQ(lida.Servico.ItemServico.Count(), 3);
  // Read back as it stands in the section: the marker stays.
  EXPECT_EQ(lida.Servico.ItemServico.Items(1)->Descricao, "Linha 1;Linha 2");
  EXPECT_EQ(lida.Servico.ItemServico.Items(2)->ValorTotal, 30);
  EXPECT_EQ(lida.Servico.ItemServico.Items(2)->ValorISS, 1.25);
  // A missing middle section ends the list there.
  ini.EraseSection("Itens002");
  // Itens003 is still in the INI, yet one item is expected and not two: reading ends at the gap. A
  // new note keeps the three items read before out of the count.
  TNFSe parcial;
  r->NFSe = &parcial;
  r->LerINIItensValores(ini);
  EXPECT_EQ(parcial.Servico.ItemServico.Count(), 1);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
