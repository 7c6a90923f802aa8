// The groups the CT-e writer builds, written as 4.00 for a small document
// of each kind and judged by xmllint against the published layout of that
// kind, one group at a time (whole documents are judged with the
// transport contents' tests).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/tests/cte/CTeDeTeste.h"
#include "documents/tests/cte/GrupoNoEsquemaCTe.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte {
namespace {

using testes::FusoDoEstado;
using testes::Preencher;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;

void Endereco(TEndereco& e) {
  e.xLgr = "RUA DAS FLORES";
  e.nro = "100";
  e.xCpl = "SALA 2";
  e.xBairro = "CENTRO";
  e.cMun = 3304557;
  e.xMun = "RIO DE JANEIRO";
  e.CEP = 20010000;
  e.UF = "RJ";
  e.cPais = 1058;
  e.xPais = "BRASIL";
}

// Fills compl_ for the CT-e, CT-e OS, GTV-e and simplified cases. It appends to the pass, ObsCont
// and ObsFisco collections, so a second call on the same document would add further items instead
// of replacing the first ones.
void Complemento(TCTe& cte) {
  TCompl& c = cte.compl_;
  c.xCaracAd = "ENTREGA RAPIDA";
  c.xCaracSer = "SERVICO NORMAL";
  c.xEmi = "JOAO";
  c.fluxo.xOrig = "SAO";
  c.fluxo.pass.New()->xPass = "CPQ";
  c.fluxo.xDest = "RIO";
  c.fluxo.xRota = "R1";
  // The kind of date is held twice, as the selector in Entrega and again in the noPeriodo branch;
  // both must name the same kind. A period takes a start and an end, here 16 to 18 January.
  c.Entrega.TipoData = TvkteTipoDataPeriodo::tdNoPeriodo;
  c.Entrega.noPeriodo.tpPer = TvkteTipoDataPeriodo::tdNoPeriodo;
  c.Entrega.noPeriodo.dIni = EncodeDate(2024, 1, 16);
  c.Entrega.noPeriodo.dFim = EncodeDate(2024, 1, 18);
  // The time follows the same pattern: TipoHora and comHora.tpHor agree, and a fixed time needs
  // only hProg.
  c.Entrega.TipoHora = TvkteTipoHorarioIntervalo::thNoHorario;
  c.Entrega.comHora.tpHor = TvkteTipoHorarioIntervalo::thNoHorario;
  c.Entrega.comHora.hProg = EncodeTime(14, 0, 0, 0);
  c.origCalc = "SAO PAULO";
  c.destCalc = "RIO DE JANEIRO";
  c.xObs = "OBSERVACAO GERAL";
  TObsContCollectionItem* o = c.ObsCont.New();
  o->xCampo = "PEDIDO";
  o->xTexto = "12345";
  TObsContCollectionItem* f = c.ObsFisco.New();
  f->xCampo = "REGIME";
  f->xTexto = "ESPECIAL";
}

// Turns the document Preencher filled into a CT-e OS. The customer goes into cte.toma, not
// ide.toma4, and unlike in Simplificado neither toma nor indIEToma is set.
void CTeOS(TCTe& cte) {
  cte.ide.mod = 67;
  cte.ide.tpServ = TvkteTipoServico::tsTranspPessoas;
  // Each New() appends one item, so the route holds MG and then ES.
  cte.ide.infPercurso.New()->UFPer = "MG";
  cte.ide.infPercurso.New()->UFPer = "ES";
  TToma& t = cte.toma;
  t.CNPJCPF = "11222333000181";
  t.IE = "111222333444";
  t.xNome = "TOMADOR DO SERVICO";
  t.xFant = "TOMADOR";
  t.fone = "2133334444";
  Endereco(t.enderToma);
  t.email = "tomador@exemplo.com.br";
  cte.imp.infTribFed.vPIS = Currency::FromDouble(1.65);
}

// Sets model, document type and service type together, with departure at 08:00 and arrival at
// 18:00 on the same day. It leaves the customer as Preencher had it, which lets one case test that
// form and another add Toma4 on top.
void GTVe(TCTe& cte) {
  cte.ide.mod = 64;
  cte.ide.tpCTe = TvkteTipoCTe::tcGTVe;
  cte.ide.tpServ = TvkteTipoServico::tsGTV;
  cte.ide.dhSaidaOrig = EncodeDateTime(2024, 1, 15, 8, 0, 0, 0);
  cte.ide.dhChegadaDest = EncodeDateTime(2024, 1, 15, 18, 0, 0, 0);
}

// Selects the simplified kind through tpCTe alone and leaves ide.mod untouched.
void Simplificado(TCTe& cte) {
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  cte.infModal.rodo.RNTRC = "12345678";
  TToma& t = cte.toma;
  t.toma = TvkteTomador::tmRemetente;
  t.indIEToma = TindIEDest::inContribuinte;
  t.CNPJCPF = "11222333000181";
  t.IE = "111222333444";
  t.xNome = "TOMADOR DO SERVICO";
  t.fone = "2133334444";
  Endereco(t.enderToma);
  t.email = "tomador@exemplo.com.br";
}

// Describes a customer who is a third party, hence tmOutros with full identification inside ide.
// The 11-digit number exercises the CPF form of CNPJCPF, where the other builders give a 14-digit
// CNPJ.
void Toma4(TCTe& cte) {
  TToma4& t = cte.ide.toma4;
  t.toma = TvkteTomador::tmOutros;
  t.CNPJCPF = "12345678909";
  t.IE = "ISENTO";
  t.xNome = "TOMADOR TERCEIRO";
  t.xFant = "TERCEIRO";
  t.fone = "2133334444";
  Endereco(t.enderToma);
  t.email = "terceiro@exemplo.com.br";
}

// The two components add up to 80 + 20 = 100, the same amount ICMS uses as its full tax base.
void Valores(TCTe& cte) {
  TCompCollectionItem* c = cte.vPrest.Comp.New();
  c->xNome = "FRETE PESO";
  c->vComp = Currency::FromDouble(80);
  // The pointer moves on to a second new item; without this New() the toll would overwrite the
  // freight component.
  c = cte.vPrest.Comp.New();
  c->xNome = "PEDAGIO";
  c->vComp = Currency::FromDouble(20);
  cte.imp.vTotTrib = Currency::FromDouble(15.5);
  cte.imp.infAdFisco = "INFORMACAO AO FISCO";
}

// Fills the same groups whatever cst is; only the selector i.CST differs between cases. The writer
// therefore has to choose the group from the selector, since the others hold values too.
void ICMS(TCTe& cte, TCSTIcms cst) {
  TICMS& i = cte.imp.ICMS;
  i.CST = cst;
  // The values go in by position and depend on the order in which the ICMS00 type declares its
  // members: 12% of 100 is 12.
  i.ICMS00 = {TCSTIcms::cst00, Currency::FromDouble(100), Currency::FromDouble(12), Currency::FromDouble(12)};
  i.ICMS20.CST = TCSTIcms::cst20;
  // A 10% reduction takes the base from 100 to 90, and 12% of 90 is 10.8. The relieved amount is
  // the difference from the unreduced tax, 12 - 10.8 = 1.2.
  i.ICMS20.pRedBC = Currency::FromDouble(10);
  i.ICMS20.vBC = Currency::FromDouble(90);
  i.ICMS20.pICMS = Currency::FromDouble(12);
  i.ICMS20.vICMS = Currency::FromDouble(10.8);
  i.ICMS20.vICMSDeson = 1.2;
  i.ICMS20.cBenef = "SP123456";
  i.ICMS45.CST = TCSTIcms::cst41;
  i.ICMS45.vICMSDeson = 3;
  i.ICMS45.cBenef = "SP654321";
  i.ICMS60.CST = TCSTIcms::cst60;
  i.ICMS60.vBCSTRet = Currency::FromDouble(100);
  i.ICMS60.vICMSSTRet = Currency::FromDouble(12);
  i.ICMS60.pICMSSTRet = Currency::FromDouble(12);
  i.ICMS60.vCred = Currency::FromDouble(2);
  // Here the base falls by 5% to 95, and 12% of it gives 11.4.
  i.ICMS90.CST = TCSTIcms::cst90;
  i.ICMS90.pRedBC = Currency::FromDouble(5);
  i.ICMS90.vBC = Currency::FromDouble(95);
  i.ICMS90.pICMS = Currency::FromDouble(12);
  i.ICMS90.vICMS = Currency::FromDouble(11.4);
  i.ICMS90.vCred = Currency::FromDouble(1);
  // The group carries cst90 as its own code, while the case selects it with cstICMSOutraUF. The
  // tax is 7% of 95, or 6.65.
  i.ICMSOutraUF.CST = TCSTIcms::cst90;
  i.ICMSOutraUF.pRedBCOutraUF = Currency::FromDouble(5);
  i.ICMSOutraUF.vBCOutraUF = Currency::FromDouble(95);
  i.ICMSOutraUF.pICMSOutraUF = Currency::FromDouble(7);
  i.ICMSOutraUF.vICMSOutraUF = Currency::FromDouble(6.65);
  i.ICMSSN.indSN = 1;
  // The destination state's share is the rate difference on the base: 18 - 12 = 6% of 100 is 6.
  // The 2% FCP adds its own 2, and nothing is left to the origin state.
  TICMSUFFim& f = cte.imp.ICMSUFFim;
  f.vBCUFFim = Currency::FromDouble(100);
  f.pFCPUFFim = Currency::FromDouble(2);
  f.pICMSUFFim = Currency::FromDouble(18);
  f.pICMSInter = Currency::FromDouble(12);
  f.vFCPUFFim = Currency::FromDouble(2);
  f.vICMSUFFim = Currency::FromDouble(6);
  f.vICMSUFIni = Currency::FromDouble(0);
}

// One row of the table: montar changes the model before the writer sees it, and grupo then asks
// the writer for the group to be judged.
struct Caso {
  const char* nome;
  std::function<void(TCTe&)> montar;
  const char* leiaute;
  // Slash-separated position of the group from the root element. The root has to suit the layout,
  // such as CTeOS with kCTeOS400.
  const char* caminho;
  // The caller owns the returned node.
  std::function<std::unique_ptr<TVozuXmlNode>(TCTeXmlWriter&)> grupo;
};

TEST(CTeXmlWriterEsquema, GruposDe400PassamNoLeiauteDoTipo) {
  // Not used by name again; declared first so that it lives until the last case has run.
  FusoDoEstado fuso;
  auto ide = [](TCTeXmlWriter& w) { return w.GerarIde(); };
  auto compl_ = [](TCTeXmlWriter& w) { return w.GerarCompl(); };
  auto emit = [](TCTeXmlWriter& w) { return w.GerarEmit(); };
  auto toma = [](TCTeXmlWriter& w) { return w.GerarToma(); };
  auto vPrest = [](TCTeXmlWriter& w) { return w.GerarVPrest(); };
  auto imp = [](TCTeXmlWriter& w) { return w.GerarImp(); };
  // For cases that judge the document just as Preencher leaves it.
  auto nada = [](TCTe&) {};
  const Caso casos[] = {
      {"CT-e ide toma3", nada, testes::kCTe400, "CTe/infCte/ide", ide},
      {"CT-e ide toma4", Toma4, testes::kCTe400, "CTe/infCte/ide", ide},
      {"CT-e ide contingência", [](TCTe& c) {
         c.ide.tpEmis = TVozuTipoEmissao::teFSDA;
         c.ide.dhCont = EncodeDateTime(2024, 1, 15, 9, 0, 0, 0);
         c.ide.xJust = "FALHA NA COMUNICACAO COM A SEFAZ";
         c.ide.indGlobalizado = TIndicador::tiSim;
         c.ide.xDetRetira = "RETIRA NA FILIAL";
       },
       testes::kCTe400, "CTe/infCte/ide", ide},
      {"CT-e ide compra governamental", [](TCTe& c) {
         // This group is judged against kCTeRTC400, as vTotDFe is, and not against kCTe400 like
         // the other CT-e cases.
         c.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgUniao;
         c.ide.gCompraGov.pRedutor = 10;
         c.ide.gCompraGov.tpOperGov = TtpOperGov::togRecebimentoPag;
         c.ide.gCompraGov.refDFe.New()->refDFeAnt = "35240111222333000181570010000001231123456780";
       },
       testes::kCTeRTC400, "CTe/infCte/ide", ide},
      {"CT-e compl", Complemento, testes::kCTe400, "CTe/infCte/compl", compl_},
      {"CT-e emit", [](TCTe& c) { c.emit.IEST = "999888777"; c.emit.xFant = "TRANSP"; c.emit.enderEmit.fone = "1133334444"; },
       testes::kCTe400, "CTe/infCte/emit", emit},
      {"CT-e vPrest", Valores, testes::kCTe400, "CTe/infCte/vPrest", vPrest},
      {"CT-e imp ICMS00", [](TCTe& c) { Valores(c); ICMS(c, TCSTIcms::cst00); }, testes::kCTe400, "CTe/infCte/imp", imp},
      {"CT-e imp ICMS20", [](TCTe& c) { ICMS(c, TCSTIcms::cst20); }, testes::kCTe400, "CTe/infCte/imp", imp},
      {"CT-e imp ICMS45", [](TCTe& c) { ICMS(c, TCSTIcms::cst41); }, testes::kCTe400, "CTe/infCte/imp", imp},
      {"CT-e imp ICMS60", [](TCTe& c) { ICMS(c, TCSTIcms::cst60); }, testes::kCTe400, "CTe/infCte/imp", imp},
      {"CT-e imp ICMS90", [](TCTe& c) { ICMS(c, TCSTIcms::cst90); }, testes::kCTe400, "CTe/infCte/imp", imp},
      {"CT-e imp ICMSOutraUF", [](TCTe& c) { ICMS(c, TCSTIcms::cstICMSOutraUF); }, testes::kCTe400, "CTe/infCte/imp", imp},
      {"CT-e imp ICMSSN", [](TCTe& c) { ICMS(c, TCSTIcms::cstICMSSN); }, testes::kCTe400, "CTe/infCte/imp", imp},
      {"CT-e imp vTotDFe", [](TCTe& c) { ICMS(c, TCSTIcms::cst00); c.imp.vTotDFe = 100; }, testes::kCTeRTC400,
       "CTe/infCte/imp", imp},
      {"CT-e OS ide", CTeOS, testes::kCTeOS400, "CTeOS/infCte/ide", ide},
      // The layout writes fluxo in the CT-e OS too, where the 4.00 schema
      // has none: the case leaves the flow empty.
      {"CT-e OS compl", [](TCTe& c) {
         CTeOS(c);
         Complemento(c);
         TFluxo& f = c.compl_.fluxo;
         // Must come after Complemento, which fills these fields.
         f.xOrig = f.xDest = f.xRota = "";
         // Emptying the texts is not enough, because Complemento also appended a passage item.
         f.pass.Clear();
       },
       testes::kCTeOS400, "CTeOS/infCte/compl", compl_},
      {"CT-e OS emit", CTeOS, testes::kCTeOS400, "CTeOS/infCte/emit", emit},
      {"CT-e OS toma", CTeOS, testes::kCTeOS400, "CTeOS/infCte/toma", toma},
      {"CT-e OS vPrest", [](TCTe& c) { CTeOS(c); Valores(c); }, testes::kCTeOS400, "CTeOS/infCte/vPrest", vPrest},
      {"CT-e OS imp", [](TCTe& c) { CTeOS(c); Valores(c); ICMS(c, TCSTIcms::cst00); }, testes::kCTeOS400,
       "CTeOS/infCte/imp", imp},
      {"GTV-e ide toma", GTVe, testes::kGTVe400, "GTVe/infCte/ide", ide},
      {"GTV-e ide tomaTerceiro", [](TCTe& c) { GTVe(c); Toma4(c); }, testes::kGTVe400, "GTVe/infCte/ide", ide},
      {"GTV-e compl", [](TCTe& c) { GTVe(c); Complemento(c); }, testes::kGTVe400, "GTVe/infCte/compl", compl_},
      {"GTV-e emit", GTVe, testes::kGTVe400, "GTVe/infCte/emit", emit},
      {"simplificado ide", Simplificado, testes::kCTeSimp400, "CTeSimp/infCte/ide", ide},
      {"simplificado compl", [](TCTe& c) { Simplificado(c); Complemento(c); }, testes::kCTeSimp400,
       "CTeSimp/infCte/compl", compl_},
      {"simplificado emit", Simplificado, testes::kCTeSimp400, "CTeSimp/infCte/emit", emit},
      {"simplificado toma", Simplificado, testes::kCTeSimp400, "CTeSimp/infCte/toma", toma},
      {"simplificado imp", [](TCTe& c) { Simplificado(c); ICMS(c, TCSTIcms::cst90); }, testes::kCTeSimp400,
       "CTeSimp/infCte/imp", imp},
  };
  vero::testsupport::TToolSandbox caixa("cte-esquema");
  for (const Caso& c : casos) {
    // All cases share one test, so the trace is what names the failing row.
    SCOPED_TRACE(c.nome);
    // A new document for each case keeps collections and selectors from carrying over to the next.
    TCTe cte;
    // The common values come first, so that montar can override them.
    Preencher(cte);
    c.montar(cte);
    TCTeXmlWriter w(cte);
    // The whole document is generated before the single group is requested, and its result is not
    // examined here.
    w.GerarXml();
    const std::unique_ptr<TVozuXmlNode> no = c.grupo(w);
    // A null node would be dereferenced on the next line, so this ends the test and skips the
    // remaining cases. The checks below only record a failure and let the loop go on.
    ASSERT_NE(no, nullptr);
    const std::string xml = no->OuterXml();
    const vero::testsupport::TToolResult r = testes::ValidarGrupoNoEsquema(caixa, c.leiaute, c.caminho, xml);
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
    // A group that passes the schema still fails the case if the writer's alert list is not empty.
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << w.ListaDeAlertas().Text();
  }
}

}  // namespace
}  // namespace vero::documents::cte
