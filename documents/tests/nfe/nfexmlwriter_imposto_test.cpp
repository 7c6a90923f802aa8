// The item tax groups other than ICMS, returned goods, item observations
// and presumed credit of the NF-e writer, and where the item puts them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/GrupoNoEsquema.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Alertas;

using testes::kLeiaute310;
using testes::kLeiaute400;
using testes::ValidarGrupoNoEsquema;
using CIPI = TvknCSTIpi;

// Shorthand for decimal amounts, so a case can write V(1.65) where a field takes a Currency; whole
// amounts in PreencherNota go through FromInt instead.
Currency V(double x) { return Currency::FromDouble(x); }

// Fills the header and issuer and appends one item, returning a reference into nfe.det, so the
// note must outlive it. Each call adds another item while the tests generate index 0, so call it
// once, on an empty note. Tests then change just the fields they are about.
TDetCollectionItem& PreencherNota(TNFe& nfe, double versao, int modelo) {
  nfe.infNFe.versao = versao;
  nfe.ide.cUF = 35;
  nfe.ide.mod = modelo;
  nfe.ide.serie = 1;
  nfe.ide.nNF = 1;
  nfe.ide.dEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  nfe.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  nfe.emit.CNPJCPF = "11222333000181";
  nfe.emit.CRT = TvknCRT::crtRegimeNormal;
  TDetCollectionItem& item = *nfe.det.New();
  TProd& p = item.prod;
  p.nItem = 1;
  p.cProd = "P1";
  p.cEAN = "SEM GTIN";
  p.cEANTrib = "SEM GTIN";
  p.xProd = "PRODUTO";
  p.NCM = "22030000";
  p.CFOP = "5102";
  p.uCom = "UN";
  // One unit at 100 gives vProd 100, and the taxable unit repeats the same figures, so the product
  // totals agree with each other.
  p.qCom = Currency::FromInt(1);
  p.vUnCom = 100;
  p.vProd = Currency::FromInt(100);
  p.uTrib = "UN";
  p.qTrib = Currency::FromInt(1);
  p.vUnTrib = 100;
  // The item gets an ICMS code but no ICMS amounts, since the cases here judge the other groups.
  item.imposto.ICMS.CST = TCSTIcms::cst41;
  return item;
}

// Result of one generation: the text of the group and the alerts are kept together so that a test
// can compare both.
struct Saida {
  std::string xml;  // "(ausente)" when nothing was written
  std::string alertas;
};

using Metodo = std::unique_ptr<TVozuXmlNode> (TNFeXmlWriter::*)(int);
using Preparo = void (*)(TNFe&, TDetCollectionItem&, TNFeXmlWriterOptions&);

// One group of the note's only item, with the alerts that group raised.
// The whole note is written first, as the writer sets its layout state
// (the rate format) there.
Saida Gerar(double versao, int modelo, Metodo metodo, Preparo preparar, TNFe* nota = nullptr) {
  TNFe local;
  // A note passed by the caller is filled in place and can be inspected afterwards; otherwise the
  // local one lasts as long as this call.
  TNFe& nfe = nota != nullptr ? *nota : local;
  TDetCollectionItem& item = PreencherNota(nfe, versao, modelo);
  // The writer is built before the case is prepared because preparar also receives its options.
  // The item is changed after construction and those changes must still reach the output, so the
  // writer has to work on this same note.
  TNFeXmlWriter w(nfe);
  // Reduces an alert to four fields parted by bars, the form the expected texts use, such as
  // O07|IPITrib|description|message.
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  preparar(nfe, item, w.Opcoes());
  w.GerarXml();
  // Writing the whole note may already have raised alerts, for this group or others. Dropping them
  // here leaves just those of the single call below, so an alert is not counted twice.
  w.ListaDeAlertas().Clear();
  // Calls the chosen writer method through its member pointer for item 0. A null result means the
  // group is left out, which is reported as the text (ausente) rather than as an empty string.
  const std::unique_ptr<TVozuXmlNode> no = (w.*metodo)(0);
  return {no ? no->OuterXml() : "(ausente)", Alertas(w)};
}

// One table row: the note's layout and model, the change made to the item, and the exact XML and
// alerts expected. The same rows feed both the text comparison and the schema check.
struct Caso {
  // Serves as the GoogleTest parameter name and as the XML file name in the schema check, so keep
  // it unique and made of letters and digits.
  const char* nome;
  // Rows below 4 that carry a caminho are judged by the 3.10 schema, so rows for layouts 3 and 2
  // must leave caminho null.
  double versao;
  int modelo;
  Metodo metodo;
  Preparo preparar;
  // Compared character by character, decimals included. A row expecting (ausente) must have a null
  // caminho, as the schema check stops on a group that was not written.
  const char* esperado;
  // All alerts of the group in the order raised, each ended by a line feed; an empty string
  // demands that there are none.
  const char* alertas;
  // Where the group sits in the layout; null: not judged by the schema.
  const char* caminho;
};

// Tax by value: 10 percent of 100 gives 10. CST and the quantity fields are left alone, so the
// caller chooses the code.
void IPIPorValor(TIPI& i) {
  i.vBC = V(100);
  i.pIPI = V(10);
  i.vIPI = V(10);
}
// Tax by quantity: 2 units at 1.50 give 3. vBC and pIPI are not cleared, so calling this after
// IPIPorValor leaves both pairs filled and vIPI at 3 instead of 10.
void IPIPorQuantidade(TIPI& i) {
  i.qUnid = V(2);
  i.vUnid = V(1.5);
  i.vIPI = V(3);
}
// Sets clEnq along with the producer and seal fields, so that the 3.10 row can show it written and
// the 4.00 row show it left out. cEnq stays empty on purpose and comes out as 999.
void ProdutorESelo(TIPI& i) {
  i.clEnq = "00001";
  i.CNPJProd = "11222333000181";
  i.cSelo = "SELO1";
  i.qSelo = 5;
  i.CST = CIPI::ipi53;
}
// Fills the fields of every layout at once; the rows then show which of them each version keeps.
// The amounts from vDeducao to vDescCond run 1, 2, 3, 4, so two swapped fields would show up in
// the text.
void ISSQNCompleto(TISSQN& s) {
  s.vBC = V(100);
  s.vAliq = V(5);
  s.vISSQN = V(5);
  s.cMunFG = 3550308;
  s.cListServ = "14.01";
  // Absent from the text expected for 4.00, 3.10 and 3.00; the 2.00 row is the one that writes it,
  // after changing it to RETIDA.
  s.cSitTrib = TvknISSQNcSitTrib::ISSQNcSitTribNORMAL;
  s.vDeducao = V(1);
  s.vOutro = V(2);
  s.vDescIncond = V(3);
  s.vDescCond = V(4);
  s.vISSRet = V(5);
  // Written as 1, while indIncentivo set to iiNao below is written as 2.
  s.indISS = TvknIndicadorISS::iiExigivel;
  s.cServico = "SRV1";
  s.cMun = 3550308;
  s.cPais = 1058;
  s.nProcesso = "PROC1";
  s.indIncentivo = TindIncentivo::iiNao;
}
// Interstate share with figures that agree: 18 less 12 percent on 100 leaves 6, all of it for the
// destination because the share is 100 percent, and the 2 percent FCP gives 2. vICMSUFRemet is not
// set and comes out as 0.00. The order tests rely on pICMSInterPart being nonzero for the group to
// appear.
void Partilha(TICMSUFDest& u) {
  u.vBCUFDest = V(100);
  u.vBCFCPUFDest = V(100);
  u.pFCPUFDest = V(2);
  u.pICMSUFDest = V(18);
  u.pICMSInter = V(12);
  u.pICMSInterPart = V(100);
  u.vFCPUFDest = V(2);
  u.vICMSUFDest = V(6);
}

// Raised when a value field and a quantity field of the IPI are both filled. The trailing line
// feed belongs to the text, as Alertas ends each alert with one.
constexpr const char* kAlertaIPI =
    "O07|IPITrib|IPI Tributável|As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e "
    "<vUnid>\n";
// Shared by the 4.00 and 3.10 rows, which expect identical text from ISSQNCompleto. If one layout
// changes, give it a text of its own instead of editing this one. The cSitTrib that ISSQNCompleto
// sets has no place here.
constexpr const char* kISSQN400 =
    "<ISSQN><vBC>100.00</vBC><vAliq>5.0000</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
    "<cListServ>14.01</cListServ><vDeducao>1.00</vDeducao><vOutro>2.00</vOutro><vDescIncond>3.00</vDescIncond>"
    "<vDescCond>4.00</vDescCond><vISSRet>5.00</vISSRet><indISS>1</indISS><cServico>SRV1</cServico>"
    "<cMun>3550308</cMun><cPais>1058</cPais><nProcesso>PROC1</nProcesso><indIncentivo>2</indIncentivo></ISSQN>";

using W = TNFeXmlWriter;
// The lambdas capture nothing, since a Preparo is a plain function pointer. Rows that set no CST
// depend on the model's defaults, which print as 00 for IPI and 01 for PIS and COFINS.
const Caso kCasos[] = {
    // ---- IPI ----
    {"IPI00PorValorEnquadramentoPadrao", 4, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { IPIPorValor(d.imposto.IPI); },
     "<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>100.00</vBC><pIPI>10.0000</pIPI><vIPI>10.00</vIPI></IPITrib>"
     "</IPI>",
     "", "det/imposto/IPI"},
    {"IPI49PorQuantidade", 4, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // With just the quantity pair filled, the group carries qUnid and vUnid in place of vBC and
       // pIPI, both with four decimals.
       d.imposto.IPI.CST = CIPI::ipi49;
       d.imposto.IPI.cEnq = "101";
       IPIPorQuantidade(d.imposto.IPI);
     },
     "<IPI><cEnq>101</cEnq><IPITrib><CST>49</CST><qUnid>2.0000</qUnid><vUnid>1.5000</vUnid><vIPI>3.00</vIPI>"
     "</IPITrib></IPI>",
     "", "det/imposto/IPI"},
    {"IPI50Zerado", 4, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.IPI.CST = CIPI::ipi50; },
     "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.00</vIPI></IPITrib>"
     "</IPI>",
     "", "det/imposto/IPI"},
    {"IPI99ValorEQuantidade", 4, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // Both pairs are filled, and the quantity pair wins: vBC and pIPI are dropped from the text
       // and the conflict is reported as an alert. vIPI is 3.00 because the second helper
       // overwrites the 10 of the first.
       d.imposto.IPI.CST = CIPI::ipi99;
       IPIPorValor(d.imposto.IPI);
       IPIPorQuantidade(d.imposto.IPI);
     },
     "<IPI><cEnq>999</cEnq><IPITrib><CST>99</CST><qUnid>2.0000</qUnid><vUnid>1.5000</vUnid><vIPI>3.00</vIPI>"
     "</IPITrib></IPI>",
     kAlertaIPI, "det/imposto/IPI"},
    {"IPI00SemNada", 4, 55, &W::GerarIPI, [](TNFe&, TDetCollectionItem&, TNFeXmlWriterOptions&) {}, "(ausente)",
     "", nullptr},
    {"IPI00SoEnquadramento", 4, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.IPI.cEnq = "301"; },
     "<IPI><cEnq>301</cEnq><IPITrib><CST>00</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.00</vIPI></IPITrib>"
     "</IPI>",
     "", "det/imposto/IPI"},
    {"IPINaNFCe", 4, 65, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // Code and amounts are both filled, so it is model 65 alone that keeps the group out.
       d.imposto.IPI.CST = CIPI::ipi50;
       IPIPorValor(d.imposto.IPI);
     },
     "(ausente)", "", nullptr},
    {"IPILeiaute310ComClasse", 3.1, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { ProdutorESelo(d.imposto.IPI); },
     "<IPI><clEnq>00001</clEnq><CNPJProd>11222333000181</CNPJProd><cSelo>SELO1</cSelo><qSelo>5</qSelo>"
     "<cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>",
     "", "det/imposto/IPI"},
    {"IPILeiaute400SemClasse", 4, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { ProdutorESelo(d.imposto.IPI); },
     "<IPI><CNPJProd>11222333000181</CNPJProd><cSelo>SELO1</cSelo><qSelo>5</qSelo><cEnq>999</cEnq>"
     "<IPINT><CST>53</CST></IPINT></IPI>",
     "", "det/imposto/IPI"},
    {"IPILeiaute300AliquotaDuasCasas", 3, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { IPIPorValor(d.imposto.IPI); },
     "<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>100.00</vBC><pIPI>10.00</pIPI><vIPI>10.00</vIPI>"
     "</IPITrib></IPI>",
     "", nullptr},
    {"IPINaoTributadoSemOpcao", 4, 55, &W::GerarIPI,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions& o) {
       // A filled cEnq does not bring the group back: with the option off, a code that belongs in
       // IPINT yields nothing.
       d.imposto.IPI.CST = CIPI::ipi53;
       d.imposto.IPI.cEnq = "301";
       o.GerarTagIPIparaNaoTributado = false;
     },
     "(ausente)", "", nullptr},

    // ---- II ----
    {"IIImportacaoSemValores", 4, 55, &W::GerarII,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.prod.CFOP = "3102"; },
     "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>", "", "det/imposto/II"},
    {"IISemImportacao", 4, 55, &W::GerarII, [](TNFe&, TDetCollectionItem&, TNFeXmlWriterOptions&) {},
     "(ausente)", "", nullptr},
    {"IIComValores", 4, 55, &W::GerarII,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // The CFOP stays 5102, so here the amounts are what bring the group in. The first II row
       // shows the other way in: CFOP 3102 with every amount at zero still writes it.
       TII& ii = d.imposto.II;
       ii.vBC = V(100);
       ii.vDespAdu = V(10);
       ii.vII = V(5);
       ii.vIOF = V(1);
     },
     "<II><vBC>100.00</vBC><vDespAdu>10.00</vDespAdu><vII>5.00</vII><vIOF>1.00</vIOF></II>", "", "det/imposto/II"},

    // ---- PIS ----
    {"PIS01Aliquota", 4, 55, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // CST is left at its default, written as 01. The rate 1.65 has four decimals in this layout
       // and amounts have two, hence 1.6500 next to 1.65.
       d.imposto.PIS.vBC = V(100);
       d.imposto.PIS.pPIS = V(1.65);
       d.imposto.PIS.vPIS = V(1.65);
     },
     "<PIS><PISAliq><CST>01</CST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>", "",
     "det/imposto/PIS"},
    {"PIS03Quantidade", 4, 55, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // Code 03 is charged by quantity: 10 units at 0.50 give 5, written in PISQtde with neither
       // a base nor a percentage.
       d.imposto.PIS.CST = TCSTPis::pis03;
       d.imposto.PIS.qBCProd = V(10);
       d.imposto.PIS.vAliqProd = V(0.5);
       d.imposto.PIS.vPIS = V(5);
     },
     "<PIS><PISQtde><CST>03</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vPIS>5.00</vPIS>"
     "</PISQtde></PIS>",
     "", "det/imposto/PIS"},
    {"PIS07NaoTributado", 4, 55, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.PIS.CST = TCSTPis::pis07; },
     "<PIS><PISNT><CST>07</CST></PISNT></PIS>", "", "det/imposto/PIS"},
    {"PIS99PorValor", 4, 55, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // PISOutr accepts either pair; with just the value pair filled it writes vBC and pPIS, here
       // 1 percent of 100.
       d.imposto.PIS.CST = TCSTPis::pis99;
       d.imposto.PIS.vBC = V(100);
       d.imposto.PIS.pPIS = V(1);
       d.imposto.PIS.vPIS = V(1);
     },
     "<PIS><PISOutr><CST>99</CST><vBC>100.00</vBC><pPIS>1.0000</pPIS><vPIS>1.00</vPIS></PISOutr></PIS>", "",
     "det/imposto/PIS"},
    {"PIS49ValorEQuantidade", 4, 55, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // Both pairs are filled and both lead to 1 (1 percent of 100, and 10 units at 0.10), so
       // vPIS is right either way. The text keeps the quantity pair and the alert names the
       // conflict.
       TPIS& p = d.imposto.PIS;
       p.CST = TCSTPis::pis49;
       p.vBC = V(100);
       p.pPIS = V(1);
       p.qBCProd = V(10);
       p.vAliqProd = V(0.1);
       p.vPIS = V(1);
     },
     "<PIS><PISOutr><CST>49</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.1000</vAliqProd><vPIS>1.00</vPIS>"
     "</PISOutr></PIS>",
     "Q05|PISOutr|Grupo PIS outras operações|As TAG <vBC> e <pPIS> não podem ser informadas em "
     "conjunto com as TAG <qBCProd> e <vAliqProd>\n",
     "det/imposto/PIS"},
    {"PIS01ZeradoNaNFe", 4, 55, &W::GerarPIS, [](TNFe&, TDetCollectionItem&, TNFeXmlWriterOptions&) {},
     "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS>", "",
     "det/imposto/PIS"},
    {"PIS01ZeradoNaNFCe", 4, 65, &W::GerarPIS, [](TNFe&, TDetCollectionItem&, TNFeXmlWriterOptions&) {},
     "(ausente)", "", nullptr},
    {"PIS50ZeradoNaNFCe", 4, 65, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.PIS.CST = TCSTPis::pis50; }, "(ausente)",
     "", nullptr},
    {"PIS07NaNFCe", 4, 65, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.PIS.CST = TCSTPis::pis07; },
     "<PIS><PISNT><CST>07</CST></PISNT></PIS>", "", nullptr},
    {"PIS49ZeradoNaNFCe", 4, 65, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.PIS.CST = TCSTPis::pis49; },
     "<PIS><PISOutr><CST>49</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>", "",
     nullptr},
    {"PIS01ComValorNaNFCe", 4, 65, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.PIS.vPIS = V(0.01); },
     "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.01</vPIS></PISAliq></PIS>", "",
     nullptr},
    {"PISLeiaute300AliquotaDuasCasas", 3, 55, &W::GerarPIS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // Below layout 3.10 the rate has two decimals, 1.65 rather than 1.6500. That format is set
       // while the whole note is written, which is why Gerar does so before asking for the group.
       d.imposto.PIS.CST = TCSTPis::pis02;
       d.imposto.PIS.vBC = V(100);
       d.imposto.PIS.pPIS = V(1.65);
       d.imposto.PIS.vPIS = V(1.65);
     },
     "<PIS><PISAliq><CST>02</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>", "", nullptr},

    // ---- COFINS ----
    {"COFINS02Aliquota", 4, 55, &W::GerarCOFINS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // 7.6 percent of 100 gives 7.60; code 02 shares the COFINSAliq group with 01.
       d.imposto.COFINS.CST = TCSTCofins::cof02;
       d.imposto.COFINS.vBC = V(100);
       d.imposto.COFINS.pCOFINS = V(7.6);
       d.imposto.COFINS.vCOFINS = V(7.6);
     },
     "<COFINS><COFINSAliq><CST>02</CST><vBC>100.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>7.60</vCOFINS>"
     "</COFINSAliq></COFINS>",
     "", "det/imposto/COFINS"},
    {"COFINS03Quantidade", 4, 55, &W::GerarCOFINS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // 10 units at 0.75 give 7.50, the quantity form that code 03 uses for COFINS as it does for
       // PIS.
       d.imposto.COFINS.CST = TCSTCofins::cof03;
       d.imposto.COFINS.qBCProd = V(10);
       d.imposto.COFINS.vAliqProd = V(0.75);
       d.imposto.COFINS.vCOFINS = V(7.5);
     },
     "<COFINS><COFINSQtde><CST>03</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.7500</vAliqProd>"
     "<vCOFINS>7.50</vCOFINS></COFINSQtde></COFINS>",
     "", "det/imposto/COFINS"},
    {"COFINS04NaoTributado", 4, 55, &W::GerarCOFINS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.COFINS.CST = TCSTCofins::cof04; },
     "<COFINS><COFINSNT><CST>04</CST></COFINSNT></COFINS>", "", "det/imposto/COFINS"},
    {"COFINS98PorQuantidade", 4, 55, &W::GerarCOFINS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // One field of the quantity pair is enough to choose the quantity form; the other is then
       // written as 0.0000. No alert is due, since vBC and pCOFINS are both zero.
       d.imposto.COFINS.CST = TCSTCofins::cof98;
       d.imposto.COFINS.qBCProd = V(10);
       d.imposto.COFINS.vCOFINS = V(1);
     },
     "<COFINS><COFINSOutr><CST>98</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.0000</vAliqProd>"
     "<vCOFINS>1.00</vCOFINS></COFINSOutr></COFINS>",
     "", "det/imposto/COFINS"},
    {"COFINS99ValorEQuantidade", 4, 55, &W::GerarCOFINS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // One field from each pair already counts as a conflict. The quantity form is chosen, so
       // qBCProd appears as 0.0000 although it was not set and the 3 percent rate is left out.
       TCOFINS& c = d.imposto.COFINS;
       c.CST = TCSTCofins::cof99;
       c.pCOFINS = V(3);
       c.vAliqProd = V(0.2);
       c.vCOFINS = V(2);
     },
     "<COFINS><COFINSOutr><CST>99</CST><qBCProd>0.0000</qBCProd><vAliqProd>0.2000</vAliqProd>"
     "<vCOFINS>2.00</vCOFINS></COFINSOutr></COFINS>",
     "S05|COFINSOutr|Grupo PIS outras operações|As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto "
     "com as TAG <qBCProd> e <vAliqProd>\n",
     "det/imposto/COFINS"},
    {"COFINS01ZeradoNaNFCe", 4, 65, &W::GerarCOFINS, [](TNFe&, TDetCollectionItem&, TNFeXmlWriterOptions&) {},
     "(ausente)", "", nullptr},
    {"COFINS99ZeradoNaNFCe", 4, 65, &W::GerarCOFINS,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.COFINS.CST = TCSTCofins::cof99; },
     "<COFINS><COFINSOutr><CST>99</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS><vCOFINS>0.00</vCOFINS>"
     "</COFINSOutr></COFINS>",
     "", nullptr},

    // ---- PIS-ST and COFINS-ST ----
    {"PISSTSoValor", 4, 55, &W::GerarPISST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.PISST.vPIS = V(5); }, "(ausente)", "",
     nullptr},
    {"PISSTPorValorSemIndicador", 4, 55, &W::GerarPISST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // indSomaPISST is not set, so the tag is left out altogether; compare the row with
       // ispPISSTNaoCompoe, which writes a 0.
       d.imposto.PISST.vBC = V(100);
       d.imposto.PISST.pPIS = V(1.65);
       d.imposto.PISST.vPIS = V(1.65);
     },
     "<PISST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS></PISST>", "", "det/imposto/PISST"},
    {"PISSTPorQuantidadeComSoma", 4, 55, &W::GerarPISST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // 10 units at 0.50 give 5. The indicator closes the group, with ispPISSTCompoe written as
       // 1.
       d.imposto.PISST.qBCProd = V(10);
       d.imposto.PISST.vAliqProd = V(0.5);
       d.imposto.PISST.vPIS = V(5);
       d.imposto.PISST.indSomaPISST = TvknIndSomaPISST::ispPISSTCompoe;
     },
     "<PISST><qBCProd>10.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vPIS>5.00</vPIS>"
     "<indSomaPISST>1</indSomaPISST></PISST>",
     "", "det/imposto/PISST"},
    {"PISSTValorEQuantidade", 4, 55, &W::GerarPISST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // A base from one pair and a rate from the other: the quantity form is written with qBCProd
       // at zero, and the base of 100 shows up just in the alert's cause, not in the text. An
       // indicator of 0 is a real answer and is written, unlike an unset one.
       d.imposto.PISST.vBC = V(100);
       d.imposto.PISST.vAliqProd = V(0.5);
       d.imposto.PISST.indSomaPISST = TvknIndSomaPISST::ispPISSTNaoCompoe;
     },
     "<PISST><qBCProd>0.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vPIS>0.00</vPIS>"
     "<indSomaPISST>0</indSomaPISST></PISST>",
     "R01|PISST|Grupo PIS outras operações|As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG "
     "<qBCProd> e <vAliqProd>\n",
     "det/imposto/PISST"},
    {"PISSTLeiaute310SemIndicador", 3.1, 55, &W::GerarPISST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // The indicator is set on purpose, and layout 3.10 must leave it out; the rest of the text
       // matches the 4.00 row by value.
       d.imposto.PISST.vBC = V(100);
       d.imposto.PISST.pPIS = V(1.65);
       d.imposto.PISST.vPIS = V(1.65);
       d.imposto.PISST.indSomaPISST = TvknIndSomaPISST::ispPISSTCompoe;
     },
     "<PISST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS></PISST>", "", "det/imposto/PISST"},
    {"COFINSSTPorValorComSoma", 4, 55, &W::GerarCOFINSST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // The indicator follows the same rule as in PISST: set to NaoCompoe, it is written as 0
       // after vCOFINS.
       d.imposto.COFINSST.vBC = V(100);
       d.imposto.COFINSST.pCOFINS = V(7.6);
       d.imposto.COFINSST.vCOFINS = V(7.6);
       d.imposto.COFINSST.indSomaCOFINSST = TvknIndSomaCOFINSST::iscCOFINSSTNaoCompoe;
     },
     "<COFINSST><vBC>100.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>7.60</vCOFINS>"
     "<indSomaCOFINSST>0</indSomaCOFINSST></COFINSST>",
     "", "det/imposto/COFINSST"},
    {"COFINSSTValorEQuantidade", 4, 55, &W::GerarCOFINSST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // A rate from the value pair meets a quantity from the other. The quantity form wins,
       // vAliqProd is filled in as 0.0000 and the alert is raised.
       d.imposto.COFINSST.pCOFINS = V(7.6);
       d.imposto.COFINSST.qBCProd = V(10);
       d.imposto.COFINSST.vCOFINS = V(1);
     },
     "<COFINSST><qBCProd>10.0000</qBCProd><vAliqProd>0.0000</vAliqProd><vCOFINS>1.00</vCOFINS></COFINSST>",
     "T01|COFINSST|Grupo de COFINS Substituição Tributária|As TAG <vBC> e <pCOFINS> não podem ser informadas em "
     "conjunto com as TAG <qBCProd> e <vAliqProd>\n",
     "det/imposto/COFINSST"},
    {"COFINSSTSoValor", 4, 55, &W::GerarCOFINSST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.COFINSST.vCOFINS = V(1); }, "(ausente)",
     "", nullptr},
    {"COFINSSTLeiaute310SemIndicador", 3.1, 55, &W::GerarCOFINSST,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // Both effects in one row: the quantity form, 10 units at 0.75 giving 7.50, and the
       // indicator dropped by layout 3.10 although it is set.
       d.imposto.COFINSST.qBCProd = V(10);
       d.imposto.COFINSST.vAliqProd = V(0.75);
       d.imposto.COFINSST.vCOFINS = V(7.5);
       d.imposto.COFINSST.indSomaCOFINSST = TvknIndSomaCOFINSST::iscCOFINSSTCompoe;
     },
     "<COFINSST><qBCProd>10.0000</qBCProd><vAliqProd>0.7500</vAliqProd><vCOFINS>7.50</vCOFINS></COFINSST>", "",
     "det/imposto/COFINSST"},

    // ---- ISSQN ----
    {"ISSQNVazio", 4, 55, &W::GerarISSQN, [](TNFe&, TDetCollectionItem&, TNFeXmlWriterOptions&) {}, "(ausente)",
     "", nullptr},
    {"ISSQNLeiaute400Completo", 4, 55, &W::GerarISSQN,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { ISSQNCompleto(d.imposto.ISSQN); }, kISSQN400, "",
     "det/imposto/ISSQN"},
    {"ISSQNLeiaute310Completo", 3.1, 55, &W::GerarISSQN,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { ISSQNCompleto(d.imposto.ISSQN); }, kISSQN400, "",
     "det/imposto/ISSQN"},
    {"ISSQNSoListaComObrigatorios", 4, 55, &W::GerarISSQN,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // With just the service code and municipality given, vBC, vAliq and vISSQN are still
       // written as zeros, while the optional amounts disappear. The indicators left at their
       // defaults are written as 1.
       d.imposto.ISSQN.cListServ = "01.01";
       d.imposto.ISSQN.cMunFG = 3550308;
     },
     "<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>3550308</cMunFG>"
     "<cListServ>01.01</cListServ><indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>",
     "", "det/imposto/ISSQN"},
    {"ISSQNLeiaute300SemSituacao", 3, 55, &W::GerarISSQN,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // All fields are filled, yet below 3.10 the group stops after cListServ, and the situation
       // is not written in 3.00. The service code has no dot in these layouts, so 14.01 becomes
       // 1401.
       ISSQNCompleto(d.imposto.ISSQN);
       d.imposto.ISSQN.cListServ = "1401";
     },
     "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
     "<cListServ>1401</cListServ></ISSQN>",
     "", nullptr},
    {"ISSQNLeiaute200ComSituacao", 2, 55, &W::GerarISSQN,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // Same data as the 3.00 row except for the situation, which layout 2.00 writes at the end
       // of the group as R for RETIDA.
       ISSQNCompleto(d.imposto.ISSQN);
       d.imposto.ISSQN.cListServ = "1401";
       d.imposto.ISSQN.cSitTrib = TvknISSQNcSitTrib::ISSQNcSitTribRETIDA;
     },
     "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
     "<cListServ>1401</cListServ><cSitTrib>R</cSitTrib></ISSQN>",
     "", nullptr},
    {"ISSQNMunicipioInvalido", 4, 55, &W::GerarISSQN,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.imposto.ISSQN.cMunFG = 3550309; },
     "<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>3550309</cMunFG><cListServ/>"
     "<indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>",
     "U05|cMunFG|Código do Município FG|Conteúdo inválido\n"
     "U06|cListServ|Lista Prestação de Serviços|Nenhum valor informado\n",
     nullptr},

    // ---- interstate ICMS share ----
    {"ICMSUFDestLeiaute400", 4, 55, &W::GerarICMSUFDest,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { Partilha(d.imposto.ICMSUFDest); },
     "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest><vBCFCPUFDest>100.00</vBCFCPUFDest><pFCPUFDest>2.0000</pFCPUFDest>"
     "<pICMSUFDest>18.0000</pICMSUFDest><pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"
     "<vFCPUFDest>2.00</vFCPUFDest><vICMSUFDest>6.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>",
     "", "det/imposto/ICMSUFDest"},
    {"ICMSUFDestLeiaute310SemBaseFCP", 3.1, 55, &W::GerarICMSUFDest,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { Partilha(d.imposto.ICMSUFDest); },
     "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest><pFCPUFDest>2.0000</pFCPUFDest><pICMSUFDest>18.0000</pICMSUFDest>"
     "<pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart><vFCPUFDest>2.00</vFCPUFDest>"
     "<vICMSUFDest>6.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>",
     "", "det/imposto/ICMSUFDest"},
    {"ICMSUFDestLeiaute300AliquotasDuasCasas", 3, 55, &W::GerarICMSUFDest,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { Partilha(d.imposto.ICMSUFDest); },
     "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest><pFCPUFDest>2.00</pFCPUFDest><pICMSUFDest>18.00</pICMSUFDest>"
     "<pICMSInter>12.00</pICMSInter><pICMSInterPart>100.00</pICMSInterPart><vFCPUFDest>2.00</vFCPUFDest>"
     "<vICMSUFDest>6.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>",
     "", nullptr},

    // ---- returned goods and observations ----
    {"ImpostoDevol", 4, 55, &W::GerarImpostoDevol,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // The returned percentage has two decimals, unlike the tax rates, and the returned IPI
       // amount is nested in an IPI element of its own.
       d.pDevol = V(50);
       d.vIPIDevol = V(1.5);
     },
     "<impostoDevol><pDevol>50.00</pDevol><IPI><vIPIDevol>1.50</vIPIDevol></IPI></impostoDevol>", "",
     "det/impostoDevol"},
    {"ObsItemVazio", 4, 55, &W::GerarObsItem,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) { d.obsCont.xCampo = "LOTE"; }, "(ausente)", "",
     nullptr},
    {"ObsItemAmbos", 4, 55, &W::GerarObsItem,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // The braces fill the field name first and its text second; the name becomes the xCampo
       // attribute and the text a child element.
       d.obsCont = {"LOTE", "123"};
       d.obsFisco = {"NCM", "456"};
     },
     "<obsItem><obsCont xCampo=\"LOTE\"><xTexto>123</xTexto></obsCont><obsFisco xCampo=\"NCM\"><xTexto>456</xTexto>"
     "</obsFisco></obsItem>",
     "", "det/obsItem"},
    {"ObsItemSoFisco", 4, 55, &W::GerarObsItem,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // A name without text does not make an observation: obsCont is left out, and obsFisco alone
       // is enough to open obsItem.
       d.obsCont.xCampo = "LOTE";
       d.obsFisco = {"NCM", "456"};
     },
     "<obsItem><obsFisco xCampo=\"NCM\"><xTexto>456</xTexto></obsFisco></obsItem>", "", "det/obsItem"},
    {"ObsItemCampoLongoEVazio", 4, 55, &W::GerarObsItem,
     [](TNFe&, TDetCollectionItem& d, TNFeXmlWriterOptions&) {
       // The name is 25 characters long, over the limit, and the other is just two spaces, which
       // the check treats as empty. Both raise alerts but are still written as given, so an alert
       // does not stop the output. Such a text would not suit the schema, hence the null caminho.
       d.obsCont = {"CAMPO-DE-25-CARACTERES-XY", "A"};
       d.obsFisco = {"  ", "B"};
     },
     "<obsItem><obsCont xCampo=\"CAMPO-DE-25-CARACTERES-XY\"><xTexto>A</xTexto></obsCont>"
     "<obsFisco xCampo=\"  \"><xTexto>B</xTexto></obsFisco></obsItem>",
     "VA03|xCampo|Identificação do Campo|Tamanho maior que o máximo permitido\n"
     "VA06|xCampo|Identificação do Campo|Nenhum valor informado\n",
     nullptr},
};

// Holds no state; each case builds its own note and writer in Gerar, so the rows do not influence
// one another.
class GrupoImpostoTest : public ::testing::TestWithParam<Caso> {};

// Compares XML and alerts separately and without stopping, so a failing row shows both differences
// in one run.
TEST_P(GrupoImpostoTest, GrupoEAlertas) {
  const Caso& c = GetParam();
  const Saida s = Gerar(c.versao, c.modelo, c.metodo, c.preparar);
  EXPECT_EQ(s.xml, c.esperado);
  EXPECT_EQ(s.alertas, c.alertas);
}

// Names each test after its row's nome in place of a running number, so a failure points straight
// at the table entry.
INSTANTIATE_TEST_SUITE_P(Grupos, GrupoImpostoTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The published layout of the note's version judges each group alone; the
// schema of one group is built once and judges every case of that group.
TEST(GrupoImpostoEsquemaTest, GruposValidosNosLeiautes) {
  // Keyed by schema set and path in the layout, so that each group's schema is built once. The
  // pointers stay valid because kCasos is a constant table that lives as long as the program.
  std::map<std::pair<std::string, std::string>, std::vector<const Caso*>> porGrupo;
  for (const Caso& c : kCasos)
    if (c.caminho != nullptr) porGrupo[{c.versao >= 4 ? kLeiaute400 : kLeiaute310, c.caminho}].push_back(&c);
  // Keeps the test from passing on little or nothing if paths are lost from the table. The rows
  // now give 15 groups, 10 for 4.00 and 5 for 3.10.
  ASSERT_GE(porGrupo.size(), 12u);
  vero::testsupport::TToolSandbox caixa("nfe-imposto");
  // The script must be in the sandbox before the loop, as each group runs it by its bare name.
  caixa.Write("montar_esquema.py", vero::testsupport::kMontarEsquemaDoGrupo);
  int n = 0;
  for (const auto& [grupo, casos] : porGrupo) {
    // The running number gives each group its own schema file: grupo1.xsd, grupo2.xsd and so on.
    const std::string esquema = "grupo" + std::to_string(++n) + ".xsd";
    // Builds a schema that accepts this one group as a document of its own. Error output is joined
    // to the normal output so that a failure message can show it.
    const auto montado = caixa.Run("python3 montar_esquema.py '" + std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/" +
                                   grupo.first + "' '" + grupo.second + "' '" + esquema +
                                   "' 'http://www.portalfiscal.inf.br/nfe' 2>&1");
    // Stops the test here, since without the schema every file of the group would fail for the
    // wrong reason.
    ASSERT_EQ(montado.exitCode, 0) << montado.output;
    std::string arquivos;
    for (const Caso* c : casos) {
      // The text is generated again rather than taken from esperado, so the schema judges what the
      // writer really produces.
      std::string xml = Gerar(c->versao, c->modelo, c->metodo, c->preparar).xml;
      // A row with a path but no group is a mistake in the table, and the text (ausente) must not
      // reach the edit below.
      ASSERT_NE(xml, "(ausente)") << c->nome;
      // The group comes without a namespace, which the schema requires, so it is added to the root
      // tag. The search starts at 1, past the opening bracket, and stops where the name ends: for
      // the text starting with IPI and cEnq that is position 4. A space or a slash also ends the
      // name, which covers attributes and an empty element.
      xml.insert(xml.find_first_of(" />", 1), " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
      arquivos += " '" + caixa.Write(std::string(c->nome) + ".xml", xml) + "'";
    }
    // One run checks all files of the group, and the exit code is nonzero if one of them fails.
    // The check reports without stopping, so the remaining groups are still judged.
    const auto r = caixa.Run("xmllint --nonet --noout --schema '" + esquema + "'" + arquivos + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << grupo.first << " " << grupo.second << "\n" << r.output;
  }
}

// ---- IPI codes and the model's enquadramento ----

TEST(GerarIPITest, CadaSituacaoNoSeuGrupoConformeAOpcao) {
  // Four codes belong in IPITrib and the other ten in IPINT; each is tried with the option on and
  // off.
  const struct {
    CIPI cst;
    const char* grupo;  // "IPITrib" or "IPINT"
  } casos[] = {{CIPI::ipi00, "IPITrib"}, {CIPI::ipi49, "IPITrib"}, {CIPI::ipi50, "IPITrib"},
               {CIPI::ipi99, "IPITrib"}, {CIPI::ipi01, "IPINT"},   {CIPI::ipi02, "IPINT"},
               {CIPI::ipi03, "IPINT"},   {CIPI::ipi04, "IPINT"},   {CIPI::ipi05, "IPINT"},
               {CIPI::ipi51, "IPINT"},   {CIPI::ipi52, "IPINT"},   {CIPI::ipi53, "IPINT"},
               {CIPI::ipi54, "IPINT"},   {CIPI::ipi55, "IPINT"}};
  for (const auto& c : casos) {
    for (bool opcao : {true, false}) {
      TNFe nfe;
      TDetCollectionItem& item = PreencherNota(nfe, 4, 55);
      item.imposto.IPI.CST = c.cst;
      // Needed for ipi00, which writes no group when cEnq is empty and the amounts are zero, as
      // the row IPI00SemNada shows.
      item.imposto.IPI.cEnq = "301";
      TNFeXmlWriter w(nfe);
      w.Opcoes().GerarTagIPIparaNaoTributado = opcao;
      // The group is asked for without writing the whole note first; that is enough here because
      // the check looks at tags and codes, not at the format of the rate.
      const std::unique_ptr<TVozuXmlNode> no = w.GerarIPI(0);
      const std::string codigo = vknConversaoNFe::CSTIPIToStr(c.cst);
      const bool tributado = std::string(c.grupo) == "IPITrib";
      // The option concerns IPINT alone: when it is off those codes must give null, while the
      // IPITrib codes go on to the checks below.
      if (!opcao && !tributado) {
        EXPECT_EQ(no, nullptr) << codigo;
        continue;
      }
      ASSERT_NE(no, nullptr) << codigo;
      // Looks for the group tag directly followed by its CST, so the code must be the first child
      // and not merely occur somewhere.
      EXPECT_NE(no->OuterXml().find(std::string("<") + c.grupo + "><CST>" + codigo + "</CST>"), std::string::npos)
          << no->OuterXml();
    }
  }
}

// Generating the IPI changes the note: the default cEnq is stored in the model, but not when the
// group is left out.
TEST(GerarIPITest, EnquadramentoPadraoFicaNoModeloSoQuandoHaGrupo) {
  TNFe nfe;
  TDetCollectionItem& item = PreencherNota(nfe, 4, 55);
  TNFeXmlWriter w(nfe);
  // Code 00 with no amounts and no cEnq gives no group, and the model must come out of that call
  // untouched.
  EXPECT_EQ(w.GerarIPI(0), nullptr);
  EXPECT_EQ(item.imposto.IPI.cEnq, "");
  item.imposto.IPI.CST = CIPI::ipi50;
  ASSERT_NE(w.GerarIPI(0), nullptr);
  // The default stays in the item after the call, so code that reads the note later sees 999 and
  // not an empty string.
  EXPECT_EQ(item.imposto.IPI.cEnq, "999");
}

// ---- PIS and COFINS: every situation code in its group ----

std::string GrupoDoPIS(int codigo) {
  // Takes the printed code, not the position in the enumeration. The tests run upwards and each
  // relies on the ones before: 2 gives PISAliq, 3 PISQtde, 7 PISNT and 49 falls through to
  // PISOutr.
  if (codigo <= 2) return "PISAliq";
  if (codigo == 3) return "PISQtde";
  if (codigo <= 9) return "PISNT";
  return "PISOutr";
}

// Walks the PIS codes by position up to pis99 and uses the same position for COFINS, so a code
// added to the enumeration before pis99 is covered without touching the test.
TEST(GerarPISCOFINSTest, CadaSituacaoNoSeuGrupo) {
  for (int i = 0; i <= static_cast<int>(TCSTPis::pis99); ++i) {
    TNFe nfe;
    TDetCollectionItem& item = PreencherNota(nfe, 4, 55);
    item.imposto.PIS.CST = static_cast<TCSTPis>(i);
    item.imposto.COFINS.CST = static_cast<TCSTCofins>(i);
    TNFeXmlWriter w(nfe);
    w.GerarXml();
    const std::string codigo = VozuDFeConversao::CSTPISToStr(item.imposto.PIS.CST);
    // Proves that the two enumerations list the same codes in the same order. Without that, the
    // casts above would compare different situations.
    ASSERT_EQ(VozuDFeConversao::CSTCOFINSToStr(item.imposto.COFINS.CST), codigo);
    // The conversion drops the leading zero, so 07 becomes 7 before the group is chosen.
    const std::string grupo = GrupoDoPIS(std::stoi(codigo));
    // The result is used without a null check: on model 55 even a zeroed PIS or COFINS gives a
    // group, whereas model 65 can leave it out.
    const std::string pis = w.GerarPIS(0)->OuterXml();
    const std::string cofins = w.GerarCOFINS(0)->OuterXml();
    // Searching backwards from position 0 can match just at the start, so this tests that the text
    // begins with the group and its code.
    EXPECT_EQ(pis.rfind("<PIS><" + grupo + "><CST>" + codigo + "</CST>", 0), 0u) << pis;
    // Cutting the first three letters turns PISAliq into Aliq, which gives COFINSAliq; the two
    // taxes name their groups alike.
    EXPECT_EQ(cofins.rfind("<COFINS><COFINS" + grupo.substr(3) + "><CST>" + codigo + "</CST>", 0), 0u) << cofins;
  }
}

// ---- ISSQN: the service-list check ----

TEST(GerarISSQNTest, ConferenciaDaListaDeServicos) {
  // Raised when the code is not found in the service list. It may follow a length alert for the
  // same field, as the two checks are independent.
  constexpr const char* kInvalido = "U06|cListServ|Lista Prestação de Serviços|Conteúdo inválido\n";
  const struct {
    double versao;
    bool conferir;
    const char* lista;
    // A string and not a literal, because some rows join two alerts: 1.01 in layout 3.10 is both
    // too short and not in the list.
    std::string alertas;
  } casos[] = {
      {4, true, "14.01", ""},
      {4, true, "99.99", kInvalido},
      {4, false, "99.99", ""},
      {3.1, true, "1.01", std::string("U06|cListServ|Lista Prestação de Serviços|Tamanho menor que o mínimo "
                                       "permitido [1.01]\n") +
                              kInvalido},
      // Before 3.10 the value is the item itself: 1401 passes, 14.01 is
      // looked up as it stands and is too long as well.
      {2, true, "1401", ""},
      {2, true, "9999", kInvalido},
      {2, true, "14.01",
       std::string("U06|cListServ|Lista Prestação de Serviços|Tamanho maior que o máximo permitido [14.01]\n") +
           kInvalido},
      {2, false, "14.01", "U06|cListServ|Lista Prestação de Serviços|Tamanho maior que o máximo permitido [14.01]\n"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    TDetCollectionItem& item = PreencherNota(nfe, c.versao, 55);
    // A valid municipality keeps the U05 alert out, so what remains concerns the service code
    // alone.
    item.imposto.ISSQN.cMunFG = 3550308;
    item.imposto.ISSQN.cListServ = c.lista;
    item.imposto.ISSQN.cSitTrib = TvknISSQNcSitTrib::ISSQNcSitTribNORMAL;
    TNFeXmlWriter w(nfe);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
    w.Opcoes().ValidarListaServicos = c.conferir;
    // Nothing was generated with this writer before, so its alert list needs no clearing. The
    // group must exist even when the code is refused, since the check warns without dropping it.
    ASSERT_NE(w.GerarISSQN(0), nullptr);
    EXPECT_EQ(Alertas(w), c.alertas) << c.versao << " " << c.lista;
  }
}

// ---- presumed credit ----

TEST(GerarGCredTest, UmGrupoPorCreditoEAlertaAcimaDeQuatro) {
  // None, a number within the limit, and one above the maximum of 4.
  for (int quantidade : {0, 2, 5}) {
    TNFe nfe;
    TDetCollectionItem& item = PreencherNota(nfe, 4, 55);
    for (int i = 1; i <= quantidade; ++i) {
      TCredPresumidoCollectionItem* c = item.prod.gCred.New();
      // Numbered from 1, so the expected texts below add 1 to the list index. Each credit is
      // distinct, which lets the comparison detect a changed order.
      c->cCredPresumido = "SP00000" + std::to_string(i);
      c->pCredPresumido = 2.5;
      c->vCredPresumido = 1.25;
    }
    TNFeXmlWriter w(nfe);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
    w.GerarXml();
    // Writing the whole note has already met the same credits, so with five of them the alert
    // would otherwise appear twice.
    w.ListaDeAlertas().Clear();
    std::vector<std::unique_ptr<TVozuXmlNode>> lista;
    // An element left over from before must be gone afterwards: GerarGCred replaces the contents
    // of the list and does not append to it. With no credits the list must end up empty.
    lista.push_back(w.CreateElement("anterior"));
    w.GerarGCred(0, lista);
    // Stops on a wrong size, because the loop and the schema check below index the list.
    ASSERT_EQ(lista.size(), static_cast<size_t>(quantidade));
    for (int i = 0; i < quantidade; ++i)
      EXPECT_EQ(lista[i]->OuterXml(), "<gCred><cCredPresumido>SP00000" + std::to_string(i + 1) +
                                          "</cCredPresumido><pCredPresumido>2.5000</pCredPresumido>"
                                          "<vCredPresumido>1.25</vCredPresumido></gCred>");
    // Above the limit the five groups are still written in full, and a single alert reports the
    // excess.
    EXPECT_EQ(Alertas(w), quantidade > 4 ? "I05g|gCred|Quantidade de Documento Fiscal|Número de ocorrências maior "
                                           "que o máximo permitido - Máximo 4\n"
                                         : "");
    // The groups differ just in the code's last digit, so validating the second one for a single
    // quantity is enough.
    if (quantidade == 2) {
      vero::testsupport::TToolSandbox caixa("nfe-gcred");
      const auto r = ValidarGrupoNoEsquema(caixa, kLeiaute400, "det/prod/gCred", lista[1]->OuterXml());
      EXPECT_EQ(r.exitCode, 0) << r.output;
    }
  }
}

// Checks the place of the credit inside the product, and that layout 3.10 drops it even when the
// item has one.
TEST(GerarGCredTest, NoProdutoDepoisDoBeneficioSoDesde400) {
  for (double versao : {4.0, 3.1}) {
    TNFe nfe;
    TDetCollectionItem& item = PreencherNota(nfe, versao, 55);
    item.prod.cBenef = "SP123456";
    TCredPresumidoCollectionItem* c = item.prod.gCred.New();
    c->cCredPresumido = "SP000001";
    c->pCredPresumido = 1;
    c->vCredPresumido = 1;
    TNFeXmlWriter w(nfe);
    w.GerarXml();
    const std::string prod = w.GerarProd(0)->OuterXml();
    // The searched text runs from cBenef to the opening of CFOP, so it fails if gCred moves or if
    // another tag comes between them.
    if (versao >= 4)
      EXPECT_NE(prod.find("<cBenef>SP123456</cBenef><gCred><cCredPresumido>SP000001</cCredPresumido>"
                          "<pCredPresumido>1.0000</pCredPresumido><vCredPresumido>1.00</vCredPresumido></gCred>"
                          "<CFOP>"),
                std::string::npos)
          << prod;
    else
      EXPECT_EQ(prod.find("gCred"), std::string::npos) << prod;
  }
}

// ---- where the item puts the groups ----

// The names of the classic tax groups inside imposto, in order.
std::string GruposClassicos(const TVozuXmlNode& imposto) {
  static const std::vector<std::string> kClassicos = {"ICMS", "IPI",    "II",      "ISSQN",   "PIS",
                                                      "PISST", "COFINS", "COFINSST", "ICMSUFDest"};
  std::string r;
  // The order of the result is that of the document, not of the list above, so a misplaced group
  // changes the string. Other children, such as vTotTrib, are skipped.
  for (const TVozuXmlNode* filho : imposto.ChildNodes()) {
    const std::string nome = filho->Name();
    for (const std::string& c : kClassicos)
      if (nome == c) r += (r.empty() ? "" : ",") + nome;
  }
  return r;
}

// Gives each group the least it needs to appear: CFOP 3102 for II, code 50 for IPI, a base for
// PISST and COFINSST, and the share for ICMSUFDest. ICMS, PIS and COFINS come without help on
// model 55. ISSQN is left out because it would turn the item into a service and remove ICMS and
// II.
void TodosOsGrupos(TNFe&, TDetCollectionItem& d) {
  d.prod.CFOP = "3102";
  d.imposto.vTotTrib = V(1);
  d.imposto.IPI.CST = CIPI::ipi50;
  d.imposto.PISST.vBC = V(10);
  d.imposto.COFINSST.vBC = V(10);
  Partilha(d.imposto.ICMSUFDest);
}

// A row of the order table: the change to note and item, and the expected groups joined by commas.
// An empty list means that none of the classic groups may appear.
struct CasoOrdem {
  const char* nome;
  double versao;
  void (*preparar)(TNFe&, TDetCollectionItem&);
  const char* grupos;
};

// Order for an item of goods. ISSQN has no place in it, as no row shows it together with ICMS.
constexpr const char* kMercadoria = "ICMS,IPI,II,PIS,PISST,COFINS,COFINSST,ICMSUFDest";

const CasoOrdem kOrdens[] = {
    {"Mercadoria", 4, TodosOsGrupos, kMercadoria},
    {"PartilhaSemPercentual", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       // Clearing the share percentage alone removes the whole ICMSUFDest, although its bases and
       // amounts are still filled.
       TodosOsGrupos(n, d);
       d.imposto.ICMSUFDest.pICMSInterPart = Currency();
     },
     "ICMS,IPI,II,PIS,PISST,COFINS,COFINSST"},
    {"ServicoPorSituacao", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       // A situation and a municipality make the item a service: ISSQN takes the place of ICMS and
       // II, while IPI stays and comes first.
       TodosOsGrupos(n, d);
       d.imposto.ISSQN.cSitTrib = TvknISSQNcSitTrib::ISSQNcSitTribNORMAL;
       d.imposto.ISSQN.cMunFG = 3550308;
     },
     "IPI,ISSQN,PIS,PISST,COFINS,COFINSST,ICMSUFDest"},
    {"ServicoPorLista310", 3.1,
     [](TNFe& n, TDetCollectionItem& d) {
       // In 3.10 a filled service list is enough to make the item a service, with no situation
       // set.
       TodosOsGrupos(n, d);
       d.imposto.ISSQN.cListServ = "14.01";
     },
     "IPI,ISSQN,PIS,PISST,COFINS,COFINSST,ICMSUFDest"},
    {"ListaNoLeiaute300NaoFazServico", 3,
     [](TNFe& n, TDetCollectionItem& d) {
       // In 3.00 the same field does not count: the item stays goods and ISSQN is not written.
       TodosOsGrupos(n, d);
       d.imposto.ISSQN.cListServ = "1401";
     },
     kMercadoria},
    {"ServicoLeiaute300ComIPI", 3,
     [](TNFe& n, TDetCollectionItem& d) {
       // In 3.00 it is the situation that makes the service, and IPI is still written.
       TodosOsGrupos(n, d);
       d.imposto.ISSQN.cSitTrib = TvknISSQNcSitTrib::ISSQNcSitTribISENTA;
       d.imposto.ISSQN.cMunFG = 3550308;
     },
     "IPI,ISSQN,PIS,PISST,COFINS,COFINSST,ICMSUFDest"},
    {"ServicoLeiaute200SemIPI", 2,
     [](TNFe& n, TDetCollectionItem& d) {
       // Same data as the 3.00 row above; layout 2.00 also leaves IPI out of a service.
       TodosOsGrupos(n, d);
       d.imposto.ISSQN.cSitTrib = TvknISSQNcSitTrib::ISSQNcSitTribISENTA;
       d.imposto.ISSQN.cMunFG = 3550308;
     },
     "ISSQN,PIS,PISST,COFINS,COFINSST,ICMSUFDest"},
    {"NotaDeCredito", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       // A credit note for tcMultaJuros drops the classic groups although all their data is
       // filled; vTotTrib is still written, as the test checks.
       TodosOsGrupos(n, d);
       n.ide.finNFe = TvknFinalidadeNFe::fnCredito;
       n.ide.tpNFCredito = TtpNFCredito::tcMultaJuros;
     },
     ""},
    {"NotaDeDebito", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       // A debit note drops them too, with no type of debit set.
       TodosOsGrupos(n, d);
       n.ide.finNFe = TvknFinalidadeNFe::fnDebito;
     },
     ""},
    {"NotaDeCreditoDeRetorno", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       // The type of credit decides: with tcRetorno the classic groups come back in full.
       TodosOsGrupos(n, d);
       n.ide.finNFe = TvknFinalidadeNFe::fnCredito;
       n.ide.tpNFCredito = TtpNFCredito::tcRetorno;
     },
     kMercadoria},
    {"Devolucao", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       // Guards against treating every special purpose alike: a return keeps its taxes, unlike the
       // debit note.
       TodosOsGrupos(n, d);
       n.ide.finNFe = TvknFinalidadeNFe::fnDevolucao;
     },
     kMercadoria},
    {"CompraGovernamentalNoRecebimento", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       // The government purchase field has the same effect on an ordinary note: at
       // togRecebimentoPag the classic groups go, while togFornecimento in the next row keeps
       // them.
       TodosOsGrupos(n, d);
       n.ide.gCompraGov.tpOperGov = TtpOperGov::togRecebimentoPag;
     },
     ""},
    {"CompraGovernamentalNoFornecimento", 4,
     [](TNFe& n, TDetCollectionItem& d) {
       TodosOsGrupos(n, d);
       n.ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;
     },
     kMercadoria},
};

class OrdemImpostoTest : public ::testing::TestWithParam<CasoOrdem> {};

TEST_P(OrdemImpostoTest, GruposClassicosNaOrdem) {
  const CasoOrdem& c = GetParam();
  TNFe nfe;
  TDetCollectionItem& item = PreencherNota(nfe, c.versao, 55);
  // The note's purpose and purchase data are set before the writer exists, so both the whole-note
  // pass and GerarImposto see them.
  c.preparar(nfe, item);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const std::unique_ptr<TVozuXmlNode> imposto = w.GerarImposto(0);
  // Expects the exact list, so an extra group fails the case just as a lost or moved one does.
  EXPECT_EQ(GruposClassicos(*imposto), c.grupos);
  // vTotTrib opens the group whatever follows; ICMS comes right after it.
  const std::string xml = imposto->OuterXml();
  EXPECT_EQ(xml.rfind("<imposto><vTotTrib>1.00</vTotTrib>", 0), 0u) << xml;
  // Rows for services and those with no classic groups do not start with ICMS, so the stricter
  // prefix is not asked of them.
  if (std::string(c.grupos).rfind("ICMS,", 0) == 0) {
    EXPECT_EQ(xml.rfind("<imposto><vTotTrib>1.00</vTotTrib><ICMS>", 0), 0u) << xml;
  }
}

INSTANTIATE_TEST_SUITE_P(Itens, OrdemImpostoTest, ::testing::ValuesIn(kOrdens),
                         [](const ::testing::TestParamInfo<CasoOrdem>& i) { return std::string(i.param.nome); });

// Writes the same item twice, changing pDevol in between, so that the percentage alone explains
// the difference.
TEST(GerarDetImpostoTest, DevolucaoEObservacoesNoItem) {
  TNFe nfe;
  TDetCollectionItem& item = PreencherNota(nfe, 4, 55);
  item.infAdProd = "OBS";
  item.obsCont = {"LOTE", "123"};
  item.vItem = V(100);
  // Set from the start while pDevol is still zero, to show that a returned IPI amount does not
  // open impostoDevol by itself.
  item.vIPIDevol = V(1.5);
  {
    // The inner block ends this writer before the note is changed and a second one is made, so no
    // state carries over between the two passes.
    TNFeXmlWriter w(nfe);
    w.GerarXml();
    const std::string det = w.GerarDet()[0]->OuterXml();
    // No returned share, no impostoDevol even with an IPI value.
    EXPECT_NE(det.find("</imposto><infAdProd>OBS</infAdProd><obsItem><obsCont xCampo=\"LOTE\"><xTexto>123</xTexto>"
                       "</obsCont></obsItem><vItem>100.00</vItem>"),
              std::string::npos)
        << det;
  }
  // With the percentage set, the group must appear between the end of imposto and infAdProd, and
  // the tags after it keep their order.
  item.pDevol = V(100);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const std::string det = w.GerarDet()[0]->OuterXml();
  EXPECT_NE(det.find("</imposto><impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>1.50</vIPIDevol></IPI>"
                     "</impostoDevol><infAdProd>OBS</infAdProd><obsItem>"),
            std::string::npos)
      << det;
}

}  // namespace
}  // namespace vero::documents::nfe
