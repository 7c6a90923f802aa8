/*
 * Checks the ICMS element written for a note's first item against literal XML, across layouts 1.1
 * to 4.00, both tax code families (CST and CSOSN) and the options that force tags. A table of rows
 * drives one parameterised test. For each row the helper builds a minimal note, lets the row
 * adjust it, runs the whole writer once and then generates the ICMS element alone. Two separate
 * tests cover the alert description text and an unknown tax regime. The last test takes the XML of
 * selected rows and validates it with xmllint against a schema cut out of the layout file.
 */
#include "documents/nfe/NFeXmlWriterICMS.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Alertas;

namespace fs = std::filesystem;
using C = TCSTIcms;
using S = TCSOSNIcms;
using G = TForcarGeracaoTag;

Currency V(double x) { return Currency::FromDouble(x); }

// Gives the note the values every row starts from; rows override only what they test. Call it once
// on a fresh note, because the item that Items(0) later returns is the one added at the end.
void PreencherNota(TNFe& nfe, double versao) {
  nfe.infNFe.versao = versao;
  TIde& ide = nfe.ide;
  // ICMS51 depends on the state. With 35 its zero values are written out, while the rows that
  // switch to 31 get them left out.
  ide.cUF = 35;
  ide.cNF = 12345678;
  ide.natOp = "VENDA";
  ide.mod = 55;
  ide.serie = 1;
  ide.nNF = 1234;
  ide.dEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  ide.cMunFG = 3550308;
  // Rows that use fgtSomenteHomologacao without touching tpAmb rely on this value to have the tags
  // forced.
  ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  // The forced 906 tags appear only for a final consumer, so this default makes them visible.
  // ICMS60Rejeicao906SemConsumidorFinal turns it off.
  ide.indFinal = TvknConsumidorFinal::cfConsumidorFinal;
  ide.verProc = "VozuNFe";
  nfe.emit.CNPJCPF = "11222333000181";
  // Makes the writer choose the group by CST. The Simples Nacional rows replace this to have CSOSN
  // used instead.
  nfe.emit.CRT = TvknCRT::crtRegimeNormal;
  nfe.det.New();
}

// What a row is compared with: the serialised element and its alerts, one per line in the format
// set by Gerar.
struct Saida {
  std::string xml;
  std::string alertas;
};

using Preparo = void (*)(TNFe&, TICMS&, TNFeXmlWriterOptions&);

// The ICMS element of the note's only item, with the alerts it raised
// (the rest of the note's alerts left out).
Saida Gerar(double versao, Preparo preparar) {
  TNFe nfe;
  PreencherNota(nfe, versao);
  TNFeXmlWriter w(nfe);
  // Fixes the shape that the expected alerts are written in, such as N11|orig|Nenhum valor
  // informado.
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
  // The writer already exists when the row changes the note, so the expectations rely on it
  // reading the note at generation time. Options changed here must also be in place before
  // GerarXml runs.
  preparar(nfe, nfe.det.Items(0)->imposto.ICMS, w.Opcoes());
  w.GerarXml();  // sets the rate format of the layout
  // Has to sit between the two generation calls. Cleared earlier, alerts of the full run would
  // leak into the result; cleared later, those of the ICMS element would be lost.
  w.ListaDeAlertas().Clear();
  std::unique_ptr<TVozuXmlNode> icms = GerarICMS(w, 0);
  Saida s;
  s.xml = icms->OuterXml();
  s.alertas += Alertas(w);
  return s;
}

// One table row. The name becomes part of the gtest name and is also looked up by the schema test,
// so it must be unique. An empty alert text demands that no alert be raised, while nullptr leaves
// the alerts unchecked.
struct Caso {
  const char* nome;
  double versao;
  Preparo preparar;
  const char* esperado;
  const char* alertas;
};

// The issuer's own operation: 18% of a base of 100 gives 18.00. The writer prints these amounts as
// given and does not recompute them; rows that add a pRedBC still expect 18.00.
void Tributado(TICMS& i) {
  i.modBC = TvknModalidadeBCIcms::dbiValorOperacao;
  i.vBC = V(100);
  i.pICMS = V(18);
  i.vICMS = V(18);
}
// The substitution values follow on from Tributado: a 40% margin lifts the base of 100 to 140, 18%
// of that is 25.20, and taking off the 18.00 already due leaves 7.20.
void ComST(TICMS& i) {
  i.modBCST = TvknModalidadeBCIcmsST::dbisMargemValorAgregado;
  i.pMVAST = V(40);
  i.vBCST = V(140);
  i.pICMSST = V(18);
  i.vICMSST = V(7.2);
}

constexpr const char* kST =
    "<modBCST>4</modBCST><pMVAST>40.0000</pMVAST><vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST>"
    "<vICMSST>7.20</vICMSST>";

const Caso kCasos[] = {
    // ---- normal regime ----
    {"ICMS00ComFCP", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst00;
       Tributado(i);
       // One nonzero FCP value is enough to bring out the pair, so vFCP appears as 0.00.
       i.pFCP = V(2);
     },
     "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><pFCP>2.0000</pFCP><vFCP>0.00</vFCP></ICMS00></ICMS>",
     ""},
    {"ICMS00Leiaute310SemFCP", 3.1,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst00;
       Tributado(i);
       // Same input as the row before, but layout 3.1 gets no FCP tags here; the value is dropped
       // without an alert.
       i.pFCP = V(2);
     },
     "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS></ICMS00></ICMS>",
     ""},
    {"ICMS00Leiaute300AliquotaDuasCasas", 3,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst00;
       i.orig = TOrigemMercadoria::oeEstrangeiraImportacaoDireta;
       Tributado(i);
     },
     "<ICMS><ICMS00><orig>1</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS>"
     "<vICMS>18.00</vICMS></ICMS00></ICMS>",
     ""},
    {"ICMS10SemOperacaoPropriaNemDesoneracao", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst10;
       Tributado(i);
       ComST(i);
       // Neither this reduction nor the relief amount below reaches the XML: without UFST or
       // pBCOp, group ICMS10 leaves pRedBC out.
       i.pRedBC = V(10);
       i.vICMSDeson = V(5);
     },
     "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><modBCST>4</modBCST><pMVAST>40.0000</pMVAST><vBCST>140.00</vBCST>"
     "<pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST></ICMS10></ICMS>",
     ""},
    {"ICMS10ComUFST", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst10;
       Tributado(i);
       ComST(i);
       i.pRedBC = V(10.5);
       // UFST alone brings in the shared-operation tags: pBCOp follows as 0.0000, and pRedBC now
       // appears after vBC with two decimals, 10.50. The element keeps the name ICMS10.
       i.UFST = "SP";
       i.vBCFCPST = V(140);
       i.pFCPST = V(2);
       i.vFCPST = V(2.8);
     },
     "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pRedBC>10.50</pRedBC>"
     "<pICMS>18.0000</pICMS><vICMS>18.00</vICMS><modBCST>4</modBCST><pMVAST>40.0000</pMVAST>"
     "<vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST><vBCFCPST>140.00</vBCFCPST>"
     "<pFCPST>2.0000</pFCPST><vFCPST>2.80</vFCPST><pBCOp>0.0000</pBCOp><UFST>SP</UFST></ICMS10></ICMS>",
     ""},
    {"ICMS10ComDesoneracaoST", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst10;
       Tributado(i);
       ComST(i);
       // In ICMS10 the FCP group has three tags, so vBCFCP and vFCP come out as zeros beside this
       // rate. ICMS00 has no vBCFCP.
       i.pFCP = V(2);
       i.vICMSSTDeson = V(1);
       i.motDesICMSST = TvknMotivoDesoneracaoIcms::mdiOrgaoFomento;
     },
     "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><vBCFCP>0.00</vBCFCP><pFCP>2.0000</pFCP><vFCP>0.00</vFCP><modBCST>4</modBCST>"
     "<pMVAST>40.0000</pMVAST><vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST>"
     "<vICMSSTDeson>1.00</vICMSSTDeson><motDesICMSST>12</motDesICMSST></ICMS10></ICMS>",
     ""},
    {"ICMSPart10ComDesoneracao", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       // The Part variants print the plain code, 10 here, and in layout 4 differ by the element
       // name ICMSPart.
       i.CST = C::cstPart10;
       Tributado(i);
       ComST(i);
       i.pBCOp = V(60);
       i.UFST = "MG";
       i.vICMSDeson = V(5);
       i.motDesICMS = TvknMotivoDesoneracaoIcms::mdiOutros;
       // Written only in the layout 4 rows. ICMS20Leiaute310SemIndDeduz sets the same value and
       // expects no tag for it.
       i.indDeduzDeson = TIndicadorEx::tieSim;
       i.pRedBC = V(10);
     },
     "<ICMS><ICMSPart><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pRedBC>10.00</pRedBC>"
     "<pICMS>18.0000</pICMS><vICMS>18.00</vICMS><modBCST>4</modBCST><pMVAST>40.0000</pMVAST>"
     "<vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST><pBCOp>60.0000</pBCOp><UFST>MG</UFST>"
     "<vICMSDeson>5.00</vICMSDeson>"
     "<motDesICMS>9</motDesICMS><indDeduzDeson>1</indDeduzDeson></ICMSPart></ICMS>",
     ""},
    {"ICMS20Leiaute310SemIndDeduz", 3.1,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst20;
       Tributado(i);
       i.pRedBC = V(20);
       i.vICMSDeson = V(5);
       i.motDesICMS = TvknMotivoDesoneracaoIcms::mdiSuframa;
       i.indDeduzDeson = TIndicadorEx::tieSim;
     },
     "<ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>20.0000</pRedBC><vBC>100.00</vBC>"
     "<pICMS>18.0000</pICMS><vICMS>18.00</vICMS><vICMSDeson>5.00</vICMSDeson><motDesICMS>7</motDesICMS>"
     "</ICMS20></ICMS>",
     ""},
    {"ICMSPart20Leiaute310SemDesoneracao", 3.1,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       // In layout 3.1 the Part variant of 20 falls under the ordinary ICMS20 name. The relief
       // amount, set here without a reason code, is not written.
       i.CST = C::cstPart20;
       Tributado(i);
       i.pRedBC = V(20);
       i.vICMSDeson = V(5);
     },
     "<ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>20.0000</pRedBC><vBC>100.00</vBC>"
     "<pICMS>18.0000</pICMS><vICMS>18.00</vICMS></ICMS20></ICMS>",
     ""},
    {"ICMS30Leiaute300SemDesoneracao", 3,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst30;
       // Code 30 carries no own-operation tags, so Tributado is not called and the substitution
       // block follows the code directly.
       ComST(i);
       i.vICMSDeson = V(5);
     },
     "<ICMS><ICMS30><orig>0</orig><CST>30</CST><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>140.00</vBCST>"
     "<pICMSST>18.00</pICMSST><vICMSST>7.20</vICMSST></ICMS30></ICMS>",
     ""},
    {"ICMS70Leiaute300ComDesoneracao", 3,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst70;
       Tributado(i);
       ComST(i);
       i.pRedBC = V(10);
       i.vICMSDeson = V(5);
       i.motDesICMS = TvknMotivoDesoneracaoIcms::mdiTaxi;
       // Even an explicit "no" is dropped in layout 3, whereas ICMS41ComDesoneracao expects it as
       // 0 in layout 4. The relief amount and its reason are still written.
       i.indDeduzDeson = TIndicadorEx::tieNao;
     },
     "<ICMS><ICMS70><orig>0</orig><CST>70</CST><modBC>3</modBC><pRedBC>10.00</pRedBC><vBC>100.00</vBC>"
     "<pICMS>18.00</pICMS><vICMS>18.00</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>140.00</vBCST>"
     "<pICMSST>18.00</pICMSST><vICMSST>7.20</vICMSST><vICMSDeson>5.00</vICMSDeson><motDesICMS>1</motDesICMS>"
     "</ICMS70></ICMS>",
     ""},
    {"ICMS70FCPComIdsDoST", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst70;
       Tributado(i);
       ComST(i);
       i.pRedBC = V(10);
       // The amount alone opens the FCP group, giving 0.00, 0.0000 and 1.00. It must come before
       // the substitution tags.
       i.vFCP = V(1);
       // The bad value is still written, as -1.0000. The nullptr in this row means only the XML is
       // compared.
       i.pICMS = V(-1);  // out of size only to show the IDs of the alerts
     },
     "<ICMS><ICMS70><orig>0</orig><CST>70</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC><vBC>100.00</vBC>"
     "<pICMS>-1.0000</pICMS><vICMS>18.00</vICMS><vBCFCP>0.00</vBCFCP><pFCP>0.0000</pFCP><vFCP>1.00</vFCP>"
     "<modBCST>4</modBCST><pMVAST>40.0000</pMVAST><vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST>"
     "<vICMSST>7.20</vICMSST></ICMS70></ICMS>",
     nullptr},
    {"ICMS40SemDesoneracao", 4, [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cst40; },
     "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>", ""},
    {"ICMS41ComDesoneracao", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       // Codes 40, 41 and 50 share the element ICMS40, so only the CST text tells them apart.
       i.CST = C::cst41;
       i.vICMSDeson = V(3);
       i.motDesICMS = TvknMotivoDesoneracaoIcms::mdiDeficienteCondutor;
       i.indDeduzDeson = TIndicadorEx::tieNao;
     },
     "<ICMS><ICMS40><orig>0</orig><CST>41</CST><vICMSDeson>3.00</vICMSDeson><motDesICMS>10</motDesICMS>"
     "<indDeduzDeson>0</indDeduzDeson></ICMS40></ICMS>",
     ""},
    {"ICMS50Leiaute200MotivoLongo", 2,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst50;
       // In layout 2 the amount goes out as vICMS instead of vICMSDeson.
       i.vICMS = V(10);
       // Reason 10 has two digits, too long for this layout, so it raises an alert yet is still
       // written. The same reason in layout 4 raises none.
       i.motDesICMS = TvknMotivoDesoneracaoIcms::mdiDeficienteCondutor;
     },
     "<ICMS><ICMS40><orig>0</orig><CST>50</CST><vICMS>10.00</vICMS><motDesICMS>10</motDesICMS></ICMS40></ICMS>",
     "N28|motDesICMS|Tamanho maior que o máximo permitido [10]\n"},
    {"ICMS51EstadoObrigatorio", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cst51; },
     "<ICMS><ICMS51><orig>0</orig><CST>51</CST><modBC>0</modBC><pRedBC>0.0000</pRedBC><vBC>0.00</vBC>"
     "<pICMS>0.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif><vICMSDif>0.00</vICMSDif>"
     "<vICMS>0.00</vICMS></ICMS51></ICMS>",
     ""},
    {"ICMS51EstadoOpcional", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       // With this state the zero values disappear. modBC stays, because its untouched value is a
       // real choice that prints as 0, not the "none" value.
       n.ide.cUF = 31;
       i.CST = C::cst51;
     },
     "<ICMS><ICMS51><orig>0</orig><CST>51</CST><modBC>0</modBC></ICMS51></ICMS>", ""},
    {"ICMS51SemModalidadeComDiferimentoFCP", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.ide.cUF = 31;
       i.CST = C::cst51;
       // The "none" value is what removes modBC altogether.
       i.modBC = TvknModalidadeBCIcms::dbiNenhum;
       i.cBenefRBC = "SP123456";
       i.vBC = V(100);
       // With optional tags each value stands by itself: pDif appears without vICMSOp or vICMSDif.
       // The FCP deferral is still a pair, so pFCPDif is written as 0.0000 next to vFCPDif.
       i.pDif = V(33.3333);
       i.vFCPDif = V(1);
     },
     "<ICMS><ICMS51><orig>0</orig><CST>51</CST><cBenefRBC>SP123456</cBenefRBC><vBC>100.00</vBC>"
     "<pDif>33.3333</pDif><pFCPDif>0.0000</pFCPDif><vFCPDif>1.00</vFCPDif></ICMS51></ICMS>",
     ""},
    {"ICMS60SemValores", 4, [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cst60; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>", ""},
    {"ICMS60Rejeicao938Sempre", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions& o) {
       i.CST = C::cst60;
       // Forcing writes four zero tags that ICMS60SemValores leaves out, among them
       // vICMSSubstituto.
       o.ForcarGerarTagRejeicao938 = G::fgtSempre;
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>",
     ""},
    {"ICMS60Rejeicao938SoHomologacaoEmHomologacao", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions& o) {
       i.CST = C::cst60;
       // Takes effect because PreencherNota leaves the note in the homologation environment; the
       // result equals that of fgtSempre.
       o.ForcarGerarTagRejeicao938 = G::fgtSomenteHomologacao;
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>",
     ""},
    {"ICMS60Rejeicao938SoHomologacaoEmProducao", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions& o) {
       // Environment and option disagree, so nothing is forced. The next row pairs production with
       // the production-only option and gets the zeros back.
       n.ide.tpAmb = TVozuTipoAmbiente::taProducao;
       i.CST = C::cst60;
       o.ForcarGerarTagRejeicao938 = G::fgtSomenteHomologacao;
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>", ""},
    {"ICMS60Rejeicao938SoProducaoEmProducao", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions& o) {
       n.ide.tpAmb = TVozuTipoAmbiente::taProducao;
       i.CST = C::cst60;
       o.ForcarGerarTagRejeicao938 = G::fgtSomenteProducao;
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>",
     ""},
    {"ICMS60Rejeicao906ConsumidorFinal", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions& o) {
       i.CST = C::cst60;
       o.ForcarGerarTagRejeicao906 = G::fgtSempre;
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet>"
     "<pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet></ICMS60></ICMS>",
     ""},
    {"ICMS60Rejeicao906SemConsumidorFinal", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions& o) {
       // The consumer check outranks the option: even fgtSempre writes no effective-rate tags
       // here.
       n.ide.indFinal = TvknConsumidorFinal::cfNao;
       i.CST = C::cst60;
       o.ForcarGerarTagRejeicao906 = G::fgtSempre;
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>", ""},
    {"ICMS60RetidoComFCP", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst60;
       // Real retained values open the group without any forcing. pST is then written even at
       // zero, while a zero vICMSSubstituto is left out, unlike in the forced rows.
       i.vBCSTRet = V(100);
       i.vICMSSTRet = V(18);
       i.vBCFCPSTRet = V(100);
       i.pFCPSTRet = V(2);
       i.vFCPSTRet = V(2);
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>100.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSTRet>18.00</vICMSSTRet><vBCFCPSTRet>100.00</vBCFCPSTRet><pFCPSTRet>2.0000</pFCPSTRet>"
     "<vFCPSTRet>2.00</vFCPSTRet></ICMS60></ICMS>",
     ""},
    {"ICMS60Leiaute110", 1.1,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst60;
       // Layout 1.1 does not print the retained base. It writes vBCST and vICMSST instead, unset
       // here and so 0.00.
       i.vBCSTRet = V(100);
     },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCST>0.00</vBCST><vICMSST>0.00</vICMSST></ICMS60></ICMS>", ""},
    {"ICMS90SoST", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst90;
       ComST(i);
       // In ICMS90 the margin is cut to two decimals, 40.12, where ICMS10 prints four. With no
       // own-operation values the whole vBC block is missing.
       i.pMVAST = V(40.1234);
     },
     "<ICMS><ICMS90><orig>0</orig><CST>90</CST><modBCST>4</modBCST><pMVAST>40.12</pMVAST><vBCST>140.00</vBCST>"
     "<pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST></ICMS90></ICMS>",
     ""},
    {"ICMS90ComDiferimento", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst90;
       Tributado(i);
       // ICMS90 puts pRedBC after vBC, whereas ICMS20 and ICMS70 put it before. Swapping them
       // would break the exact comparison.
       i.pRedBC = V(5);
       // A deferral rate brings vICMSOp and vICMSDif along as zeros, and all three precede vICMS.
       i.pDif = V(50);
       i.vBCFCP = V(100);
       i.pFCP = V(1);
       i.vFCP = V(1);
     },
     "<ICMS><ICMS90><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>100.00</vBC><pRedBC>5.0000</pRedBC>"
     "<pICMS>18.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>50.0000</pDif><vICMSDif>0.00</vICMSDif>"
     "<vICMS>18.00</vICMS><vBCFCP>100.00</vBCFCP><pFCP>1.0000</pFCP><vFCP>1.00</vFCP></ICMS90></ICMS>",
     ""},
    {"ICMSPart90SemDiferimento", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cstPart90;
       Tributado(i);
       // The Part variant of 90 writes neither this deferral rate nor the FCP amount below, and
       // raises no alert for them.
       i.pDif = V(50);
       i.vFCP = V(1);
       i.UFST = "RJ";
       i.pBCOp = V(100);
     },
     "<ICMS><ICMSPart><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
     "<vICMS>18.00</vICMS><pBCOp>100.0000</pBCOp><UFST>RJ</UFST></ICMSPart></ICMS>",
     ""},
    {"ICMSSTRep41", 4, [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cstRep41; },
     "<ICMS><ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
     "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST></ICMS>",
     ""},
    {"ICMSSTRep60Leiaute400", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions& o) {
       // In layout 4 the Rep codes use the element ICMSST. The next row shows the same code named
       // ICMS60 in layout 3.1. Retained FCP tags go between vICMSSTRet and the vBCSTDest pair,
       // which is written even when zero.
       i.CST = C::cstRep60;
       i.vBCFCPSTRet = V(50);
       i.pFCPSTRet = V(2);
       i.vFCPSTRet = V(1);
       o.ForcarGerarTagRejeicao938 = G::fgtSempre;
     },
     "<ICMS><ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet><vBCFCPSTRet>50.00</vBCFCPSTRet>"
     "<pFCPSTRet>2.0000</pFCPSTRet><vFCPSTRet>1.00</vFCPSTRet>"
     "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST></ICMS>",
     ""},
    {"ICMSSTRep60Leiaute310NomeICMS60", 3.1, [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cstRep60; },
     "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
     "<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMS60></ICMS>",
     ""},
    {"ICMS80SoCodigos", 4, [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cst80; },
     "<ICMS><ICMS80><orig>0</orig><CST>80</CST></ICMS80></ICMS>", ""},
    {"CSTVazio", 4, [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cstVazio; },
     "<ICMS><ICMS><orig>0</orig><CST/></ICMS></ICMS>", "N12|CST|Nenhum valor informado\n"},
    {"ExcessoDeReceitaUsaCST", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       // This regime still counts as normal for the choice of code: CST 40 wins and the CSOSN
       // below is ignored.
       n.emit.CRT = TvknCRT::crtSimplesExcessoReceita;
       i.CST = C::cst40;
       i.CSOSN = S::csosn102;
     },
     "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>", ""},
    // ---- monophasic ----
    {"ICMS02NoSimples", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       // A monophasic CST takes precedence over the CSOSN even for a Simples Nacional issuer.
       // Compare SN103NoGrupo102, where CST 00 loses to the CSOSN.
       i.CST = C::cst02;
       i.CSOSN = S::csosn102;
       i.qBCMono = V(10);
       i.adRemICMS = V(1.2345);
       // 10 units at 1.2345 make 12.345, entered here already rounded to 12.35.
       i.vICMSMono = V(12.35);
     },
     "<ICMS><ICMS02><orig>0</orig><CST>02</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.2345</adRemICMS>"
     "<vICMSMono>12.35</vICMSMono></ICMS02></ICMS>",
     ""},
    {"ICMS15SemQuantidade", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst15;
       // With no quantity and no reason code, this reduction is not written. The next row sets
       // both and gets pRedAdRem as 0.00 followed by the reason.
       i.pRedAdRem = V(10);
     },
     "<ICMS><ICMS15><orig>0</orig><CST>15</CST><qBCMono>0.0000</qBCMono><adRemICMS>0.0000</adRemICMS>"
     "<vICMSMono>0.00</vICMSMono><qBCMonoReten>0.0000</qBCMonoReten><adRemICMSReten>0.0000</adRemICMSReten>"
     "<vICMSMonoReten>0.00</vICMSMonoReten></ICMS15></ICMS>",
     nullptr},
    {"ICMS15ComQuantidade", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst15;
       i.qBCMono = V(1);
       i.motRedAdRem = TmotRedAdRem::motOutros;
     },
     "<ICMS><ICMS15><orig>0</orig><CST>15</CST><qBCMono>1.0000</qBCMono><adRemICMS>0.0000</adRemICMS>"
     "<vICMSMono>0.00</vICMSMono><qBCMonoReten>0.0000</qBCMonoReten><adRemICMSReten>0.0000</adRemICMSReten>"
     "<vICMSMonoReten>0.00</vICMSMonoReten><pRedAdRem>0.00</pRedAdRem><motRedAdRem>9</motRedAdRem>"
     "</ICMS15></ICMS>",
     nullptr},
    {"ICMS53DiferimentoTotal", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst53;
       i.qBCMono = V(2);
       // A full deferral prints with two decimals, 100.00, while the partial 12.5 in the next row
       // prints as 12.5000. The amounts are left out here.
       i.pDif = V(100);
     },
     "<ICMS><ICMS53><orig>0</orig><CST>53</CST><qBCMono>2.0000</qBCMono><pDif>100.00</pDif></ICMS53></ICMS>",
     nullptr},
    {"ICMS53DiferimentoParcial", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst53;
       i.pDif = V(12.5);
       i.vICMSMonoDif = V(3);
       i.vICMSMono = V(4);
     },
     "<ICMS><ICMS53><orig>0</orig><CST>53</CST><qBCMono>0.0000</qBCMono><pDif>12.5000</pDif>"
     "<vICMSMonoDif>3.00</vICMSMonoDif><vICMSMono>4.00</vICMSMono></ICMS53></ICMS>",
     nullptr},
    {"ICMS53SoQuantidade", 4, [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) { i.CST = C::cst53; },
     "<ICMS><ICMS53><orig>0</orig><CST>53</CST><qBCMono>0.0000</qBCMono></ICMS53></ICMS>", nullptr},
    {"ICMS61", 4,
     [](TNFe&, TICMS& i, TNFeXmlWriterOptions&) {
       i.CST = C::cst61;
       i.qBCMonoRet = V(3);
       // The rate between quantity and amount is mandatory in this group, so it appears as 0.0000
       // though it was never set.
       i.vICMSMonoRet = V(4.5);
     },
     "<ICMS><ICMS61><orig>0</orig><CST>61</CST><qBCMonoRet>3.0000</qBCMonoRet><adRemICMSRet>0.0000</adRemICMSRet>"
     "<vICMSMonoRet>4.50</vICMSMonoRet></ICMS61></ICMS>",
     nullptr},
    // ---- Simples Nacional ----
    {"SN103NoGrupo102", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.CST = C::cst00;
       // Codes that share a group keep their own number inside it: 103 sits in ICMSSN102, just as
       // 203 sits in ICMSSN202.
       i.CSOSN = S::csosn103;
     },
     "<ICMS><ICMSSN102><orig>0</orig><CSOSN>103</CSOSN></ICMSSN102></ICMS>", ""},
    {"SN400SemOrigem", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       // An empty origin is accepted for code 400, whose tag simply disappears. For 101 in the
       // next row it becomes an empty tag plus alert N11.
       i.orig = TOrigemMercadoria::oeVazio;
       i.CSOSN = S::csosn400;
     },
     "<ICMS><ICMSSN102><CSOSN>400</CSOSN></ICMSSN102></ICMS>", ""},
    {"SN101SemOrigem", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.orig = TOrigemMercadoria::oeVazio;
       i.CSOSN = S::csosn101;
       i.pCredSN = V(1.25);
       i.vCredICMSSN = V(1.25);
     },
     "<ICMS><ICMSSN101><orig/><CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>1.25</vCredICMSSN>"
     "</ICMSSN101></ICMS>",
     "N11|orig|Nenhum valor informado\n"},
    {"SN101DoMEI", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       // MEI issuers take the CSOSN route as well.
       n.emit.CRT = TvknCRT::crtMEI;
       i.CSOSN = S::csosn101;
       i.pCredSN = V(1.25);
       i.vCredICMSSN = V(1.25);
     },
     "<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>1.25</vCredICMSSN>"
     "</ICMSSN101></ICMS>",
     ""},
    {"SN201FCPSTAntesDoCredito", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.CSOSN = S::csosn201;
       ComST(i);
       // The amount alone opens the FCP substitution group, with zeros for its base and rate. The
       // group must come before the credit tags.
       i.vFCPST = V(1);
       i.pCredSN = V(2);
       i.vCredICMSSN = V(2);
     },
     "<ICMS><ICMSSN201><orig>0</orig><CSOSN>201</CSOSN><modBCST>4</modBCST><pMVAST>40.0000</pMVAST>"
     "<vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST><vBCFCPST>0.00</vBCFCPST>"
     "<pFCPST>0.0000</pFCPST><vFCPST>1.00</vFCPST><pCredSN>2.0000</pCredSN><vCredICMSSN>2.00</vCredICMSSN>"
     "</ICMSSN201></ICMS>",
     ""},
    {"SN203NoGrupo202", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.CSOSN = S::csosn203;
       ComST(i);
     },
     "<ICMS><ICMSSN202><orig>0</orig><CSOSN>203</CSOSN><modBCST>4</modBCST><pMVAST>40.0000</pMVAST>"
     "<vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST></ICMSSN202></ICMS>",
     ""},
    {"SN500Leiaute310", 3.1,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.CSOSN = S::csosn500;
       i.vBCSTRet = V(50);
       i.vICMSSTRet = V(9);
       // In layout 3.1 only the retained base and amount are written; pST, the FCP amount and the
       // effective base are dropped without alerts.
       i.pST = V(18);
       i.vFCPSTRet = V(1);
       i.vBCEfet = V(1);
     },
     "<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>9.00</vICMSSTRet>"
     "</ICMSSN500></ICMS>",
     ""},
    {"SN500SemValores", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.CSOSN = S::csosn500;
     },
     "<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN></ICMSSN500></ICMS>", ""},
    {"SN500Rejeicoes938e906", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions& o) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.CSOSN = S::csosn500;
       o.ForcarGerarTagRejeicao938 = G::fgtSempre;
       // Homologation and final consumer both come from PreencherNota, so this narrower option
       // still forces the effective-rate tags, after the 938 ones.
       o.ForcarGerarTagRejeicao906 = G::fgtSomenteHomologacao;
     },
     "<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet><pRedBCEfet>0.0000</pRedBCEfet>"
     "<vBCEfet>0.00</vBCEfet><pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet></ICMSSN500></ICMS>",
     ""},
    {"SN900SoFCPST", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.CSOSN = S::csosn900;
       // A rate with no base does not open the own-operation group, nor does the margin below open
       // the substitution group. Only the FCP amount is written.
       i.pICMS = V(18);
       i.pMVAST = V(30);
       i.vFCPST = V(1);
     },
     "<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><vBCFCPST>0.00</vBCFCPST><pFCPST>0.0000</pFCPST>"
     "<vFCPST>1.00</vFCPST></ICMSSN900></ICMS>",
     ""},
    {"SN900Completo", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       i.orig = TOrigemMercadoria::oeVazio;
       i.CSOSN = S::csosn900;
       Tributado(i);
       i.pRedBC = V(10);
       ComST(i);
       // The credit rate alone brings vCredICMSSN along as 0.00.
       i.pCredSN = V(2);
     },
     "<ICMS><ICMSSN900><CSOSN>900</CSOSN><modBC>3</modBC><vBC>100.00</vBC><pRedBC>10.0000</pRedBC>"
     "<pICMS>18.0000</pICMS><vICMS>18.00</vICMS><modBCST>4</modBCST><pMVAST>40.0000</pMVAST>"
     "<vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST><pCredSN>2.0000</pCredSN>"
     "<vCredICMSSN>0.00</vCredICMSSN></ICMSSN900></ICMS>",
     ""},
    {"SNVazio", 4,
     [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
       n.emit.CRT = TvknCRT::crtSimplesNacional;
       // Without a code there is no number for the group name, so the element is plain ICMSSN. The
       // alert ID is N12a, where the empty CST gives N12.
       i.CSOSN = S::csosnVazio;
     },
     "<ICMS><ICMSSN><orig>0</orig><CSOSN/></ICMSSN></ICMS>", "N12a|CSOSN|Nenhum valor informado\n"},
};

// Empty fixture; it exists only to hand each table row to the test below.
class ICMSTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ICMSTest, GrupoDoCodigo) {
  const Caso& c = GetParam();
  const Saida s = Gerar(c.versao, c.preparar);
  EXPECT_EQ(s.xml, c.esperado);
  // Besides marking rows whose alerts are not compared, this guards the comparison itself: a
  // std::string must not be compared with a null character pointer.
  if (c.alertas != nullptr) {
    EXPECT_EQ(s.alertas, c.alertas);
  }
}

// gtest accepts only letters, digits and underscores in these names and requires them to be
// unique, which limits what a row may be called.
INSTANTIATE_TEST_SUITE_P(Casos, ICMSTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Sets up the note without Gerar because it needs the description in the alert format. The
// expected order, vBCST before UFST, is the order in which the tags are written.
TEST(ICMSAlertasTest, DescricaoEIdDoCampo) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TICMS& i = nfe.det.Items(0)->imposto.ICMS;
  i.CST = C::cst10;
  Tributado(i);
  ComST(i);
  // One letter too many for a state code. It also makes the UFST tag appear at all, since an empty
  // one would be left out.
  i.UFST = "SPX";
  // 1e14 has 15 integer digits, which exceeds the field's size. The message quotes the value in
  // brackets.
  i.vBCST = V(1e14);
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.GerarXml();
  w.ListaDeAlertas().Clear();
  // The returned element is discarded at once; only the alerts it raises matter here.
  GerarICMS(w, 0);
  std::string alertas;
  for (int k = 0; k < w.ListaDeAlertas().Count(); ++k) alertas += w.ListaDeAlertas()[k] + "\n";
  EXPECT_EQ(alertas,
            "N21|vBCST|Valor da BC do ICMS ST|Tamanho maior que o máximo permitido [100000000000000]\n"
            "N24|UFST|UF para qual é devido o ICMS ST|Tamanho maior que o máximo permitido [SPX]\n");
}

// A CRT that matches no known regime selects neither CST nor CSOSN, so the element stays empty
// even though a CST is set.
TEST(ICMSAlertasTest, RegimeDesconhecidoDeixaICMSVazio) {
  const Saida s = Gerar(4, [](TNFe& n, TICMS& i, TNFeXmlWriterOptions&) {
    n.emit.CRT = static_cast<TvknCRT>(9);
    i.CST = C::cst00;
  });
  EXPECT_EQ(s.xml, "<ICMS/>");
}

// ---- the groups as the published schema sees them ----

// The ICMS element of the layout declared alone in a schema that includes
// the layout.
std::string EsquemaDoICMS(const fs::path& leiaute, const vero::testsupport::TToolSandbox& caixa) {
  // Works on the raw text instead of parsing it. A caller sees any failure to find or close the
  // element as an empty string.
  const std::string texto = vero::testsupport::ReadWholeFile(leiaute);
  const size_t inicio = texto.find("<xs:element name=\"ICMS\">");
  if (inicio == std::string::npos) return "";
  // Starts past the opening tag just found, which the starting depth of 1 already counts.
  size_t pos = inicio + 1;
  int nivel = 1;
  // Other elements are nested inside ICMS, so the first closing tag is not its own. The loop
  // follows the depth and ends when it returns to zero, with pos just past the matching closing
  // tag.
  while (nivel > 0) {
    const size_t abre = texto.find("<xs:element", pos);
    const size_t fecha = texto.find("</xs:element>", pos);
    if (fecha == std::string::npos) return "";
    if (abre != std::string::npos && abre < fecha) {
      const size_t fim = texto.find('>', abre);
      // A self-closed declaration has no closing tag. Counting it would leave the depth too high
      // and run past the end of ICMS.
      if (texto[fim - 1] != '/') ++nivel;
      pos = fim + 1;
    } else {
      --nivel;
      // 13 is the length of the closing tag searched for above.
      pos = fecha + 13;
    }
  }
  // Validation needs a globally declared root, but in the layout ICMS is nested. Copying it to the
  // top level of a small schema makes it a valid root, and the include supplies the types it
  // refers to. An included schema must have the same target namespace, or none.
  return caixa.Write("icms.xsd",
                     "<xs:schema xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                     "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
                     "targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" elementFormDefault=\"qualified\">"
                     "<xs:include schemaLocation=\"" +
                         leiaute.string() + "\"/>" + texto.substr(inicio, pos - inicio) + "</xs:schema>");
}

// Every row picked here uses version 4, matching the layout file, and a row added to the list must
// do so too. This confirms that the literal strings in the table are also acceptable to the
// schema.
TEST(ICMSEsquemaTest, GruposValidosNoLeiaute400) {
  const fs::path leiaute =
      fs::path(VERO_TESTDATA_DIR) / "xsd-nfe" / "nfephp-org+sped-nfe/schemes/PL_010_V1.30/leiauteNFe_v4.00.xsd";
  // Stops the test with the path in the message before the file is read.
  ASSERT_TRUE(fs::exists(leiaute)) << leiaute;
  vero::testsupport::TToolSandbox caixa("vero-nfe-icms");
  const std::string esquema = EsquemaDoICMS(leiaute, caixa);
  ASSERT_FALSE(esquema.empty());

  // These must match names in kCasos exactly; renaming a row there makes the lookup below fail.
  const std::vector<std::string> nomes = {"ICMS00ComFCP",
                                          "ICMS10ComDesoneracaoST",
                                          "ICMSPart10ComDesoneracao",
                                          "ICMS41ComDesoneracao",
                                          "ICMS51EstadoObrigatorio",
                                          "ICMS60Rejeicao938Sempre",
                                          "ICMS60RetidoComFCP",
                                          "ICMS90ComDiferimento",
                                          "ICMSSTRep60Leiaute400",
                                          "ICMS02NoSimples",
                                          "ICMS15ComQuantidade",
                                          "ICMS53DiferimentoParcial",
                                          "ICMS61",
                                          "SN101DoMEI",
                                          "SN201FCPSTAntesDoCredito",
                                          "SN500Rejeicoes938e906",
                                          "SN900Completo"};
  std::string arquivos;
  for (const std::string& nome : nomes) {
    const Caso* caso = nullptr;
    for (const Caso& c : kCasos) {
      if (nome == c.nome) caso = &c;
    }
    // Stops before the null pointer is used and names the entry that has no row.
    ASSERT_NE(caso, nullptr) << nome;
    std::string xml = Gerar(caso->versao, caso->preparar).xml;
    // Five is the length of "<ICMS", so the attribute lands just before the end of the opening
    // tag. The element is generated without a namespace, and the schema would reject it; inner
    // tags inherit this default one.
    xml.insert(5, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    // Collects quoted paths so that a single xmllint run checks all the files.
    arquivos += " '" + caixa.Write(nome + ".xml", xml) + "'";
  }
  // The exit code is zero only if every file validates. Redirecting stderr puts the validator's
  // messages into the captured output, which is shown on failure.
  const vero::testsupport::TToolResult r =
      caixa.Run("xmllint --nonet --noout --schema '" + esquema + "'" + arquivos + " 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
}  // namespace vero::documents::nfe
