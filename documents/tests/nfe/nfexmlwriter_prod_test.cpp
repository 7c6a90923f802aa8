// Vehicles, medicines, weapons and fuel in the NF-e writer's prod group.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Xml;
using testes::Alertas;

using vero::rtl::EncodeDateTime;

// Adds one item to nfe and returns a reference to its prod, so what a test sets through it is what
// a writer built on the same nfe reads. Call it once per TNFe: the tests write item index 0, and a
// second call would append another item. versao picks the layout, which decides names and groups
// in the tests below.
TProd& Nota(TNFe& nfe, double versao) {
  nfe.infNFe.versao = versao;
  nfe.ide.cUF = 35;
  nfe.ide.mod = 55;
  nfe.ide.dEmi = EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  nfe.emit.CNPJCPF = "11222333000181";
  TProd& p = nfe.det.New()->prod;
  p.nItem = 1;
  return p;
}

struct Resultado {
  std::string xml;
  std::string alertas;
};

// Runs one group method on a fresh writer, so alerts never carry over from an earlier call. The
// alerts are read only after gerar has run, because writing the group is what raises them. The
// fixed format makes each alert one comparable line of ID, tag, description and message.
template <typename Gerador>
Resultado Gerar(TNFe& nfe, Gerador gerar) {
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  Resultado r{gerar(w), ""};
  r.alertas += Alertas(w);
  return r;
}


// Fills only part of the vehicle. The rest keeps its defaults, which is how the first test also
// pins down what an unset field looks like: empty texts such as pesoL come out as empty tags,
// anoMod as 0, tpOp and condVeic as 1.
void PreencherVeiculo(TveicProd& v) {
  v.chassi = "9BWZZZ377VT004251";
  v.cCor = "1";
  v.xCor = "BRANCO";
  v.pot = "100";
  v.cilin = "1600";
  v.tpComb = "16";
  // CMT is text, so its leading zeros must reach the XML untouched as 000001.50.
  v.CMT = "000001.50";
  v.cMod = "123456";
  v.lota = 5;
}

TEST(GerarVeicProdTest, NomesConformeOLeiaute) {
  TNFe nfe;
  PreencherVeiculo(Nota(nfe, 2).veicProd);
  auto r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarVeicProd(0)); });
  EXPECT_EQ(r.xml,
            "<veicProd><tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi><cCor>1</cCor><xCor>BRANCO</xCor>"
            "<pot>100</pot><cilin>1600</cilin><pesoL/><pesoB/><nSerie/><tpComb>16</tpComb><nMotor/>"
            "<CMT>000001.50</CMT><dist/><anoMod>0</anoMod><anoFab>0</anoFab><tpPint/><tpVeic>0</tpVeic>"
            "<espVeic>0</espVeic><VIN/><condVeic>1</condVeic><cMod>123456</cMod><cCorDENATRAN/><lota>5</lota>"
            "<tpRest>0</tpRest></veicProd>");
  EXPECT_EQ(r.alertas, "");

  // Under layout 1.1 the same values change tags: cilin goes out as CM3 and CMT as CMKG, while
  // lota and cCorDENATRAN are not written at all.
  TNFe antiga;
  PreencherVeiculo(Nota(antiga, 1.1).veicProd);
  r = Gerar(antiga, [](TNFeXmlWriter& w) { return Xml(w.GerarVeicProd(0)); });
  EXPECT_NE(r.xml.find("<CM3>1600</CM3>"), std::string::npos) << r.xml;
  EXPECT_NE(r.xml.find("<CMKG>000001.50</CMKG>"), std::string::npos);
  EXPECT_EQ(r.xml.find("lota"), std::string::npos);
  EXPECT_EQ(r.xml.find("cCorDENATRAN"), std::string::npos);
}

TEST(GerarVeicProdTest, ChassiEmBrancoNaoEscreveNada) {
  TNFe nfe;
  TveicProd& v = Nota(nfe, 4).veicProd;
  PreencherVeiculo(v);
  // A chassi of nothing but spaces and tabs counts as empty and drops the whole group, even though
  // the other vehicle fields are filled.
  v.chassi = " \t ";
  EXPECT_EQ(Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarVeicProd(0)); }).xml, "(ausente)");
}

TEST(GerarMedTest, CamposELimiteConformeOLeiaute) {
  for (double versao : {4.0, 3.1}) {
    TNFe nfe;
    TProd& p = Nota(nfe, versao);
    // Two entries are one more than layout 4.0 accepts for med. Both are still written and the
    // excess shows only as an alert; under 3.1 the same two entries raise none.
    for (int i = 0; i < 2; ++i) {
      TMedCollectionItem* m = p.med.New();
      m->cProdANVISA = "1234567890123";
      m->nLote = "L1";
      m->qLote = Currency::FromInt(1);
      m->dFab = EncodeDateTime(2024, 1, 1, 0, 0, 0, 0);
      m->dVal = EncodeDateTime(2025, 1, 1, 0, 0, 0, 0);
      m->vPMC = Currency::FromDouble(9.9);
    }
    const auto r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarMed(0)); });
    // The layouts write different halves of the same data: 4.0 takes cProdANVISA and leaves out
    // batch, quantity and dates, 3.1 does the reverse. vPMC is in both.
    const std::string um = versao >= 4 ? "<med><cProdANVISA>1234567890123</cProdANVISA><vPMC>9.90</vPMC></med>"
                                       : "<med><nLote>L1</nLote><qLote>1.000</qLote><dFab>2024-01-01</dFab>"
                                         "<dVal>2025-01-01</dVal><vPMC>9.90</vPMC></med>";
    EXPECT_EQ(r.xml, um + um) << versao;
    EXPECT_EQ(r.alertas, versao >= 4 ? "K01|med|Numero do item|Número de ocorrências maior que o máximo permitido - "
                                       "Máximo 1\n"
                                     : "")
        << versao;
  }
}

TEST(GerarArmaTest, UmaPorItem) {
  TNFe nfe;
  TArmaCollectionItem* a = Nota(nfe, 4).arma.New();
  a->tpArma = TvknTipoArma::taUsoPermitido;
  a->nSerie = "S1";
  a->nCano = "C1";
  const auto r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarArma(0)); });
  // descr was left unset: as a required field it still goes out as an empty tag and raises the L05
  // alert, rather than being skipped.
  EXPECT_EQ(r.xml, "<arma><tpArma>0</tpArma><nSerie>S1</nSerie><nCano>C1</nCano><descr/></arma>");
  EXPECT_EQ(r.alertas, "L05|descr|Descrição completa|Nenhum valor informado\n");
}

TEST(GerarCombTest, GLPEPercentuais) {
  // The loop gives each product the same pGLP of 100, so the product code alone decides: 210203001
  // writes the three percentages, zeros included, 320102001 writes none, and code 0 suppresses the
  // whole comb group.
  const struct {
    int cProdANP;
    const char* esperado;
  } casos[] = {
      {210203001,
       "<comb><cProdANP>210203001</cProdANP><descANP>GLP</descANP><pGLP>100.00</pGLP><pGNn>0.0000</pGNn>"
       "<pGNi>0.0000</pGNi><UFCons>SP</UFCons></comb>"},
      {320102001, "<comb><cProdANP>320102001</cProdANP><descANP>GLP</descANP><UFCons>SP</UFCons></comb>"},
      {0, "(ausente)"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    TComb& comb = Nota(nfe, 4).comb;
    comb.cProdANP = c.cProdANP;
    comb.descANP = "GLP";
    comb.pGLP = Currency::FromInt(100);
    comb.UFCons = "SP";
    const auto r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarComb(0)); });
    EXPECT_EQ(r.xml, c.esperado) << c.cProdANP;
    EXPECT_EQ(r.alertas, "") << c.cProdANP;
  }
}

TEST(GerarCombTest, SubgruposEUFVazia) {
  TNFe nfe;
  TComb& comb = Nota(nfe, 4).comb;
  comb.cProdANP = 320102001;
  comb.descANP = "GASOLINA";
  comb.CODIF = "123";
  comb.qTemp = Currency::FromDouble(1.5);
  comb.CIDE.qBCProd = Currency::FromInt(10);
  comb.encerrante.nBico = 3;
  comb.encerrante.nTanque = 1;
  comb.encerrante.vEncIni = Currency::FromInt(100);
  comb.encerrante.vEncFin = Currency::FromInt(110);
  comb.pBio = Currency::FromInt(12);
  TorigCombCollectionItem* o = comb.origComb.New();
  o->cUFOrig = 35;
  o->pOrig = Currency::FromInt(100);
  const auto r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarComb(0)); });
  EXPECT_EQ(r.xml,
            "<comb><cProdANP>320102001</cProdANP><descANP>GASOLINA</descANP><CODIF>123</CODIF>"
            "<qTemp>1.5000</qTemp><UFCons/><CIDE><qBCProd>10.0000</qBCProd><vAliqProd>0.0000</vAliqProd>"
            "<vCIDE>0.00</vCIDE></CIDE><encerrante><nBico>3</nBico><nTanque>1</nTanque><vEncIni>100.000</vEncIni>"
            "<vEncFin>110.000</vEncFin></encerrante><pBio>12.0000</pBio><origComb><indImport>0</indImport>"
            "<cUFOrig>35</cUFOrig><pOrig>100.0000</pOrig></origComb></comb>");
  // One empty UFCons gives two alerts, first for the missing required value and then for an
  // invalid state code. Their tags differ in case, UFCons and UFcons, and the comparison depends
  // on that.
  EXPECT_EQ(r.alertas,
            "L120|UFCons|Sigla da UF de consumo|Nenhum valor informado\n"
            "L120|UFcons|Sigla da UF de consumo|Conteúdo inválido\n");
  // nBico is what opens encerrante: at zero the group disappears although the tank and both
  // readings are still set.
  comb.encerrante.nBico = 0;
  // With the origin added above this makes 31, one over the limit of 30. UFCons is still empty, so
  // the alert list is searched rather than compared whole.
  for (int i = 0; i < 30; ++i) comb.origComb.New()->cUFOrig = 35;
  const auto r2 = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarComb(0)); });
  EXPECT_EQ(r2.xml.find("encerrante"), std::string::npos);
  EXPECT_NE(r2.alertas.find("LA18|origComb||Número de ocorrências maior que o máximo permitido - Máximo 30\n"),
            std::string::npos)
      << r2.alertas;
}

TEST(GerarCombTest, GruposAntigosAntesDe200) {
  TNFe nfe;
  TComb& comb = Nota(nfe, 1.1).comb;
  comb.cProdANP = 320102001;
  comb.UFCons = "SP";
  // One non-zero ICMS value is enough to select the old layout's groups. The state then comes from
  // ICMSCons.UFCons, XX here, and comb.UFCons with its SP is not written.
  comb.ICMSComb.vICMS = Currency::FromInt(5);
  comb.ICMSCons.UFCons = "XX";
  auto r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarComb(0)); });
  EXPECT_EQ(r.xml,
            "<comb><cProdANP>320102001</cProdANP><ICMSComb><vBCICMS>0.00</vBCICMS><vICMS>5.00</vICMS>"
            "<vBCICMSST>0.00</vBCICMSST><vICMSST>0.00</vICMSST></ICMSComb><ICMSCons><vBCICMSSTCons>0.00"
            "</vBCICMSSTCons><vICMSSTCons>0.00</vICMSSTCons><UFCons>XX</UFCons></ICMSCons></comb>");
  EXPECT_EQ(r.alertas, "L120|UFcons|Sigla da UF de consumo|Conteúdo inválido\n");
  // All values zero: the group of the later layouts.
  comb.ICMSComb.vICMS = Currency();
  r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarComb(0)); });
  // ICMSCons.UFCons still holds XX, yet only the SP of comb.UFCons is written, so a state alone
  // does not bring the old groups back.
  EXPECT_EQ(r.xml, "<comb><cProdANP>320102001</cProdANP><UFCons>SP</UFCons></comb>");
}

TEST(GerarProdTest, GruposEspecificosAntesDoRECOPI) {
  TNFe nfe;
  TProd& p = Nota(nfe, 4);
  PreencherVeiculo(p.veicProd);
  p.arma.New()->descr = "X";
  p.comb.cProdANP = 320102001;
  p.nRECOPI = "1";
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const std::string xml = w.GerarProd(0)->OuterXml();
  const size_t veic = xml.find("<veicProd>"), arma = xml.find("<arma>"), comb = xml.find("<comb>"),
               recopi = xml.find("<nRECOPI>");
  // find returns npos, the largest size_t, for a missing tag. A missing veicProd, arma or comb
  // fails one of the comparisons below by itself, but a missing nRECOPI would let the last one
  // pass, so it has to be asserted first.
  ASSERT_NE(recopi, std::string::npos) << xml;
  EXPECT_LT(veic, arma);
  EXPECT_LT(arma, comb);
  EXPECT_LT(comb, recopi);
}

}  // namespace
}  // namespace vero::documents::nfe
