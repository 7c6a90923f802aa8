// Items and products of the NF-e writer.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe {
namespace {

using vero::rtl::EncodeDateTime;

// Builds small notes in memory, runs the NF-e writer on them and compares the det and prod XML,
// the alerts and the changes left in the model. PreencherNota sets the header that decides layout,
// model, date and environment; NovoItem then appends a product that raises no item alert as it
// stands, so a test alters just the fields it is about. Prod runs the whole generation and then
// asks the same writer for one product, while tests that look at det nodes or at several items
// drive the writer themselves.
constexpr std::string_view kChave = "35240511222333000181550010000012341123456789";

// Fills a bare header and the issuer's CNPJ, with no recipient and no addresses, which is why
// these tests compare item alerts alone. Tests that need another date or environment overwrite
// those fields after this call and before generation.
void PreencherNota(TNFe& nfe, double versao, int modelo = 55) {
  nfe.infNFe.versao = versao;
  nfe.ide.cUF = 35;
  nfe.ide.mod = modelo;
  nfe.ide.serie = 1;
  nfe.ide.nNF = 1;
  nfe.ide.dEmi = EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  nfe.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  nfe.emit.CNPJCPF = "11222333000181";
}

// The item stays in the note's collection, and the returned pointer is for changing it in place.
// The amounts agree with each other: 2 units at 1.5 give the vProd of 3. The dotted CFOP is
// expected in the XML as 5102.
TDetCollectionItem* NovoItem(TNFe& nfe, int nItem) {
  TDetCollectionItem* item = nfe.det.New();
  TProd& p = item->prod;
  p.nItem = nItem;
  p.cProd = "P" + std::to_string(nItem);
  // The check digit holds: with weights 1 and 3 alternating, the first twelve digits add up to
  // 135, and 140 - 135 gives the final 5.
  p.cEAN = "7891234567895";
  p.cEANTrib = "7891234567895";
  p.xProd = "PRODUTO";
  p.NCM = "22030000";
  p.CFOP = "5.102";
  p.uCom = "UN";
  p.qCom = Currency::FromInt(2);
  p.vUnCom = 1.5;
  p.vProd = Currency::FromInt(3);
  p.uTrib = "UN";
  p.qTrib = Currency::FromInt(2);
  p.vUnTrib = 1.5;
  p.indTot = TvknIndicadorTotal::itSomaTotalNFe;
  return item;
}

// Only the alerts whose ID begins with one of the item letters.
std::string AlertasDoItem(const TNFeXmlWriter& w) {
  // Relies on the callers setting a FormatoAlerta that starts with %ID%, since the first character
  // is taken as the group letter. Alerts with other letters are dropped, so an empty result says
  // nothing about the rest of the note.
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) {
    const std::string& a = w.ListaDeAlertas()[i];
    if (!a.empty() && (a[0] == 'H' || a[0] == 'I' || a[0] == 'L' || a[0] == 'M' || a[0] == 'V')) r += a + "\n";
  }
  return r;
}

// indice is the zero-based position in det, not the nItem number. alertas may stay null when a
// test does not compare alerts.
std::string Prod(TNFe& nfe, int indice, std::string* alertas = nullptr) {
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.GerarXml();
  // Copied before GerarProd produces the group a second time, so alerts raised by that extra pass
  // cannot end up in the result.
  if (alertas != nullptr) *alertas = AlertasDoItem(w);
  return w.GerarProd(indice)->OuterXml();
}

TEST(GerarProdTest, GrupoNaOrdemDoLeiaute) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TProd& p = NovoItem(nfe, 1)->prod;
  p.CEST = "01.001.00";
  p.indEscala = TvknIndEscala::ieRelevante;
  p.cBenef = "SP123456";
  p.EXTIPI = "01";
  p.vDesc = Currency::FromDouble(0.5);
  p.indBemMovelUsado = TIndicadorEx::tieSim;
  p.xPed = "PED1";
  // Loses its punctuation but keeps the leading zero, giving 01; the CEST above becomes 0100100 in
  // the same way.
  p.nItemPed = "0-1";
  std::string alertas;
  // Comparing the whole string fixes the order as well as the content, so an element added to the
  // group must be added here in its place. At layout 4, quantities have four decimals, unit prices
  // ten and money two.
  EXPECT_EQ(Prod(nfe, 0, &alertas),
            "<prod><cProd>P1</cProd><cEAN>7891234567895</cEAN><xProd>PRODUTO</xProd><NCM>22030000</NCM>"
            "<CEST>0100100</CEST><indEscala>S</indEscala><cBenef>SP123456</cBenef><EXTIPI>01</EXTIPI>"
            "<CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>1.5000000000</vUnCom><vProd>3.00</vProd>"
            "<cEANTrib>7891234567895</cEANTrib><uTrib>UN</uTrib><qTrib>2.0000</qTrib>"
            "<vUnTrib>1.5000000000</vUnTrib><vDesc>0.50</vDesc><indTot>1</indTot>"
            "<indBemMovelUsado>1</indBemMovelUsado><xPed>PED1</xPed><nItemPed>01</nItemPed></prod>");
  EXPECT_EQ(alertas, "");
}

// The replacement needs both layout 4 and an issue date after 1 December 2018: 23:00 on the 1st
// still gives an empty cEAN, 23:00 on the 2nd gives the text, and layout 3.1 leaves it empty on
// that same day.
TEST(GerarProdTest, SemGTINConformeDataELeiaute) {
  const struct {
    double versao;
    int dia;
    const char* esperado;
  } casos[] = {{4, 2, "<cEAN>SEM GTIN</cEAN>"}, {4, 1, "<cEAN/>"}, {3.1, 2, "<cEAN/>"}};
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, c.versao);
    nfe.ide.dEmi = EncodeDateTime(2018, 12, c.dia, 23, 0, 0, 0);
    TProd& p = NovoItem(nfe, 1)->prod;
    p.cEAN = "";
    p.cEANTrib = "  ";
    std::string alertas;
    const std::string xml = Prod(nfe, 0, &alertas);
    EXPECT_NE(xml.find(c.esperado), std::string::npos) << c.versao << " " << c.dia << " " << xml;
    // Derived from the expected XML, so a new row needs no flag of its own. The check that follows
    // reads the model after generation, because the replacement is written back into it.
    const bool troca = std::string(c.esperado).find("SEM") != std::string::npos;
    // Blanks count as empty for the replacement.
    EXPECT_EQ(p.cEANTrib, troca ? "SEM GTIN" : "  ");
    EXPECT_EQ(alertas.find("I03|"), std::string::npos) << alertas;
  }
}

TEST(GerarProdTest, GTINInvalidoViraAlerta) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // The last digit should be 5, so the 0 fails the check. The comparison below is a prefix test
  // and leaves the wording of the message open.
  NovoItem(nfe, 1)->prod.cEAN = "7891234567890";
  std::string alertas;
  Prod(nfe, 0, &alertas);
  EXPECT_EQ(alertas.rfind("I03|cEAN|Código de Barra do Item|", 0), 0u) << alertas;
}

TEST(GerarProdTest, DescricaoDeHomologacaoSoNoPrimeiroItemDaNFCe) {
  for (int modelo : {55, 65}) {
    TNFe nfe;
    PreencherNota(nfe, 4, modelo);
    nfe.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
    NovoItem(nfe, 1);
    NovoItem(nfe, 2);
    TNFeXmlWriter w(nfe);
    w.GerarXml();
    // GerarXml overwrites xProd in the caller's note, so the model is read here and not the XML.
    // Model 55 in the same environment keeps PRODUTO in both items.
    EXPECT_EQ(nfe.det[0]->prod.xProd,
              modelo == 65 ? "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL" : "PRODUTO");
    EXPECT_EQ(nfe.det[1]->prod.xProd, "PRODUTO");
  }
}

TEST(GerarProdTest, CESTEUnitarioConformeOLeiaute) {
  // Rows pair a fragment that must appear with one that must not. A CEST of ..- holds no digits,
  // so the element is dropped; layout 3.1 writes the CEST but no cBenef; layout 1.1 gives vUnCom
  // four decimals and has no indTot.
  const struct {
    double versao;
    const char* cest;
    const char* presente;
    const char* ausente;
  } casos[] = {
      {4, "..-", "<cBenef>SP123456</cBenef>", "<CEST>"},
      {3.1, "0100100", "<NCM>22030000</NCM><CEST>0100100</CEST><CFOP>", "<cBenef>"},
      {3.1, "", "<NCM>22030000</NCM><CFOP>", "<CEST>"},
      {1.1, "", "<vUnCom>1.5000</vUnCom>", "<indTot>"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, c.versao);
    TProd& p = NovoItem(nfe, 1)->prod;
    p.CEST = c.cest;
    // Filled for all four rows, yet the last check expects it in none of them.
    p.CNPJFab = "11222333000181";
    p.cBenef = "SP123456";
    const std::string xml = Prod(nfe, 0);
    EXPECT_NE(xml.find(c.presente), std::string::npos) << c.versao << " " << xml;
    EXPECT_EQ(xml.find(c.ausente), std::string::npos) << c.versao << " " << xml;
    EXPECT_EQ(xml.find("CNPJFab"), std::string::npos);
  }
}

TEST(GerarDetTest, NumeroDoModeloEItemSemGrupos) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // The numbers 5 and 7 differ from the positions 1 and 2, which proves that the attribute comes
  // from the product's nItem and not from a counter.
  NovoItem(nfe, 5)->infAdProd = "OBS";
  NovoItem(nfe, 7)->vItem = Currency::FromInt(3);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const auto dets = w.Document().Root()->ChildNodes().Find("infNFe")->ChildNodes().FindAll("det");
  ASSERT_EQ(dets.size(), 2u);
  EXPECT_EQ(dets[0]->OuterXml().rfind("<det nItem=\"5\"><prod>", 0), 0u);
  EXPECT_EQ(dets[1]->OuterXml().rfind("<det nItem=\"7\"><prod>", 0), 0u);
  const std::string x0 = dets[0]->OuterXml();
  EXPECT_NE(x0.find("</imposto><infAdProd>OBS</infAdProd></det>"), std::string::npos) << x0;
  EXPECT_NE(dets[1]->OuterXml().find("</imposto><vItem>3.00</vItem></det>"), std::string::npos);
}

TEST(GerarDetTest, LimitesDasListas) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  // One past the limit in both lists: 991 items against 990, and 9 NVE codes against 8. The
  // surplus items are still written, and each list yields a single alert, with the NVE one ahead
  // of the item count.
  for (int i = 1; i <= 991; ++i) NovoItem(nfe, i);
  TProd& p = nfe.det[0]->prod;
  for (int i = 0; i < 9; ++i) p.NVE.New()->NVE = "AA0001";
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.GerarXml();
  EXPECT_EQ(w.Document().Root()->ChildNodes().Find("infNFe")->ChildNodes().FindAll("det").size(), 991u);
  EXPECT_EQ(AlertasDoItem(w),
            "I05a|NVE|Numero do item|Número de ocorrências maior que o máximo permitido - Máximo 8\n"
            "H02|nItem|Numero do item|Número de ocorrências maior que o máximo permitido - Máximo 990\n");
}

TEST(GerarDITest, DeclaracaoComAdicoes) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TProd& p = NovoItem(nfe, 1)->prod;
  // The digit in second place makes this code invalid; AA0001 in the test above raises no content
  // alert.
  p.NVE.New()->NVE = "A00001";
  TDICollectionItem* di = p.DI.New();
  di->nDI = "123";
  di->dDI = EncodeDateTime(2024, 5, 1, 0, 0, 0, 0);
  di->xLocDesemb = "SANTOS";
  di->UFDesemb = "XX";
  di->dDesemb = EncodeDateTime(2024, 5, 2, 0, 0, 0, 0);
  // Sea transport brings vAFRMM into the group, written as 0.00 although it is not set here. The
  // same declaration switched to road at the end of the test omits the element.
  di->tpViaTransp = TvknTipoViaTransp::tvMaritima;
  di->tpIntermedio = TvknTipoIntermedio::tiContaPropria;
  di->UFTerceiro = "ZZ";
  di->cExportador = "EXP";
  TAdiCollectionItem* adi = di->adi.New();
  adi->nAdicao = 1;
  adi->nSeqAdic = 2;
  adi->cFabricante = "FAB";
  adi->nDraw = "123456789";
  std::string alertas;
  const std::string xml = Prod(nfe, 0, &alertas);
  // Contents that raise alerts, such as XX, ZZ and the nine-digit nDraw, are written unchanged: an
  // alert reports a value but does not remove it.
  EXPECT_NE(xml.find("<DI><nDI>123</nDI><dDI>2024-05-01</dDI><xLocDesemb>SANTOS</xLocDesemb><UFDesemb>XX</UFDesemb>"
                     "<dDesemb>2024-05-02</dDesemb><tpViaTransp>1</tpViaTransp><vAFRMM>0.00</vAFRMM>"
                     "<tpIntermedio>1</tpIntermedio><UFTerceiro>ZZ</UFTerceiro><cExportador>EXP</cExportador>"
                     "<adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic><cFabricante>FAB</cFabricante>"
                     "<nDraw>123456789</nDraw></adi></DI>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(alertas,
            "I05a|NVE|Nomenclatura de Valor Aduaneiro e Estatística|Conteúdo inválido\n"
            "I22|UFDesemb|Sigla da UF onde ocorreu o Desembaraço Aduaneiro|Conteúdo inválido\n"
            "I23e|UFTerceiro|Sigla da UF|Conteúdo inválido\n"
            "I29a|nDraw|Número do Drawback|Conteúdo inválido\n");
  di->tpViaTransp = TvknTipoViaTransp::tvRodoviaria;
  EXPECT_EQ(Prod(nfe, 0).find("vAFRMM"), std::string::npos);
}

TEST(GerarDetExportTest, GrupoIndiretoSoComRegistroOuChave) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TProd& p = NovoItem(nfe, 1)->prod;
  // With neither an export record nor a key, the entry shrinks to an empty detExport instead of
  // disappearing, and exportInd is left out.
  p.detExport.New()->nDraw = "";
  TdetExportCollectionItem* e = p.detExport.New();
  e->nRE = "000000000000";
  // The NFe prefix is stripped on writing. The key itself is consistent: weights 2 to 9 from the
  // right over its first 43 digits add up to 508, 508 mod 11 is 2, and 11 - 2 gives the last
  // digit, 9.
  e->chNFe = "NFe" + std::string(kChave);
  e->qExport = Currency::FromInt(1);
  TRastroCollectionItem* r = p.rastro.New();
  r->nLote = "L1";
  r->qLote = Currency::FromDouble(1.5);
  r->dFab = EncodeDateTime(2024, 1, 1, 0, 0, 0, 0);
  r->dVal = EncodeDateTime(2025, 1, 1, 0, 0, 0, 0);
  p.nRECOPI = "12345";
  std::string alertas;
  const std::string xml = Prod(nfe, 0, &alertas);
  EXPECT_NE(xml.find("<detExport/><detExport><exportInd><nRE>000000000000</nRE><chNFe>" + std::string(kChave) +
                     "</chNFe><qExport>1.0000</qExport></exportInd></detExport>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<rastro><nLote>L1</nLote><qLote>1.500</qLote><dFab>2024-01-01</dFab><dVal>2025-01-01</dVal>"
                     "</rastro><nRECOPI>12345</nRECOPI></prod>"),
            std::string::npos)
      << xml;
  EXPECT_NE(alertas.find("L109|nRECOPI|Número do RECOPI|Conteúdo inválido\n"), std::string::npos) << alertas;
  EXPECT_EQ(alertas.find("I54"), std::string::npos) << alertas;
}

}  // namespace
}  // namespace vero::documents::nfe
