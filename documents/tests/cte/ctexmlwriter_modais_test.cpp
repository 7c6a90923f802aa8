// The modal groups, billing, substitution, linked payments, totals,
// authorised readers, technical responsible and IBS/CBS groups of the CT-e
// writer: node by node from the layout's rules, each group judged alone by
// xmllint against the published 4.00 schemas, and the alerts as one table.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
using No = std::unique_ptr<TVozuXmlNode>;

// These paths are relative to the xsd-cte directory below VERO_TESTDATA_DIR, and ValidarNoLeiaute
// joins the two. The modal schemas are used when the group is an element the schema declares
// globally, so it can be checked without a surrounding CT-e.
constexpr const char* kRodo400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalRodoviario_v4.00.xsd";
constexpr const char* kRodoOS400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalRodoviarioOS_v4.00.xsd";
constexpr const char* kAereo400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalAereo_v4.00.xsd";
constexpr const char* kAquav400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalAquaviario_v4.00.xsd";
constexpr const char* kFerrov400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalFerroviario_v4.00.xsd";
constexpr const char* kDuto400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalDutoviario_v4.00.xsd";
constexpr const char* kMultimodal400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteMultiModal_v4.00.xsd";
// The RTC variants are needed for imp with IBS/CBS and for the simplified total that carries
// vTotDFe.
constexpr const char* kCTeOSRTC400 = "nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cteOS_v4.00.xsd";
constexpr const char* kCTeSimpRTC400 = "nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cteSimp_v4.00.xsd";

// A valid NF-e key and CT-e key (check digits right).
const std::string kChaveNFe = "35240111222333000181550010000001231123456780";
// The keys differ in the model, 55 against 57 after the CNPJ, and in the last digit, 0 against 8.
// The alert table keeps the first 43 digits and changes the last one, so only the check digit is
// wrong there.
const std::string kChaveCTe = "35240111222333000181570010000001231123456788";

// A modal group against its own schema, where it is a global element.
vero::testsupport::TToolResult ValidarNoLeiaute(const vero::testsupport::TToolSandbox& caixa, const std::string& leiaute,
                                                std::string xml) {
  // The search starts at 1 to skip the opening bracket and stops at the first character that can
  // end a tag name: a space, a slash or a closing bracket. For "<rodo><RNTRC>" that is index 5,
  // which gives "<rodo xmlns=...>". Without the namespace the schema would not recognise the root,
  // since the group is serialised on its own.
  const size_t fimNome = xml.find_first_of(" />", 1);
  xml.insert(fimNome, " xmlns=\"http://www.portalfiscal.inf.br/cte\"");
  caixa.Write("modal.xml", xml);
  // The error stream is merged into the output so that a failing test can print xmllint's reason,
  // and --nonet keeps the check from fetching anything over the network.
  return caixa.Run("xmllint --nonet --noout --schema '" + std::string(VERO_TESTDATA_DIR) + "/xsd-cte/" + leiaute +
                   "' modal.xml 2>&1");
}

// Joins the names of the direct children in document order, with one space between them and
// repeats kept. One string comparison therefore checks presence, absence, order and count
// together. A childless node gives an empty string; the node itself must not be null.
std::string Filhos(const TVozuXmlNode* no) {
  std::string r;
  for (const TVozuXmlNode* f : no->ChildNodes()) r += (r.empty() ? "" : " ") + f->Name();
  return r;
}

// The text of the first element at a path of names ("natCarga/xDime"),
// or "<none>".
std::string Texto(const TVozuXmlNode* no, const std::string& caminho) {
  // Each pass takes one name and moves past the slash. For "natCarga/xDime" the first name is cut
  // at 8 and the next starts at 9; std::min turns the missing last slash into the length 14, so de
  // becomes 15 and the loop ends. A missing element sets the pointer to null, which ends it early.
  size_t de = 0;
  while (no != nullptr && de < caminho.size()) {
    const size_t ate = std::min(caminho.find('/', de), caminho.size());
    no = no->ChildNodes().Find(caminho.substr(de, ate - de));
    de = ate + 1;
  }
  // The marker tells a missing element from one written empty, which yields "". The RNTRC test
  // depends on that difference.
  return no == nullptr ? "<none>" : no->Content();
}

// Filhos shows names alone, so repeated elements such as cInfManu need this to compare their
// values and their order.
std::vector<std::string> Todos(const TVozuXmlNode* no, const std::string& tag) {
  std::vector<std::string> r;
  for (const TVozuXmlNode* f : no->ChildNodes().FindAll(tag)) r.push_back(f->Content());
  return r;
}

// ---- fixtures ----

void Rodo(TRodo& r) {
  // The hyphen is deliberate: the writer must reduce this to 12345678. The fixture also fills
  // fields that 4.00 does not write, so the tests can show that the layout, not missing data,
  // leaves them out.
  r.RNTRC = "1234-5678";
  r.dPrev = EncodeDate(2024, 1, 20);
  // Full load is what lets the 2.00 layout write the vehicles and drivers filled below.
  r.lota = TvkteLotacao::ltSim;
  r.CIOT = "123456789012";
  TOccCollectionItem* o = r.occ.New();
  o->serie = "1";
  o->nOcc = 4321;
  o->dEmi = EncodeDate(2024, 1, 14);
  o->emiOcc.CNPJ = "11222333000181";
  o->emiOcc.cInt = "EMI1";
  // The dots here and the brackets, space and hyphen in the phone must disappear: the expected
  // texts are 111222333444 and 1133334444.
  o->emiOcc.IE = "111.222.333.444";
  o->emiOcc.UF = "SP";
  o->emiOcc.fone = "(11) 3333-4444";
  TValePedCollectionItem* v = r.valePed.New();
  v->CNPJForn = "11222333000181";
  v->nCompra = "998877";
  v->vValePed = Currency::FromDouble(12.5);
  TVeicCollectionItem* veic = r.veic.New();
  veic->RENAVAM = "123456789";
  veic->placa = "ABC1234";
  veic->tara = 5000;
  veic->capKG = 10000;
  veic->capM3 = 50;
  veic->UF = "SP";
  r.lacRodo.New()->nLacre = "L1";
  TMotoCollectionItem* m = r.moto.New();
  m->xNome = "MOTORISTA";
  m->CPF = "12345678909";
}

// Takes the whole document, unlike most modal fixtures, because the result depends on ide as well:
// model 67 selects rodoOS, and the passenger service lets infFretamento be written.
void RodoOS(TCTe& cte) {
  cte.ide.mod = 67;
  cte.ide.tpServ = TvkteTipoServico::tsTranspPessoas;
  TRodoOS& r = cte.infCTeNorm.rodoOS;
  // TAF and NroRegEstadual are both filled, here and in the owner below, although one of them is
  // written. TAF takes precedence, and the tests clear it to reach the other.
  r.TAF = "123456789012";
  r.NroRegEstadual = "1234567890123456789012345";
  r.veic.placa = "ABC1D23";
  r.veic.RENAVAM = "123456789";
  r.veic.UF = "SP";
  r.veic.prop.CNPJCPF = "11222333000181";
  r.veic.prop.TAF = "210987654321";
  r.veic.prop.NroRegEstadual = "5432109876543210987654321";
  r.veic.prop.xNome = "PROPRIETARIO";
  r.veic.prop.IE = "111222333444";
  r.veic.prop.UF = "SP";
  // An eventual charter carries the trip's date and time; with a continuous one the same dhViagem
  // is left out.
  r.infFretamento.tpFretamento = TtpFretamento::tfEventual;
  r.infFretamento.dhViagem = EncodeDateTime(2024, 1, 16, 7, 30, 0, 0);
}

void Aereo(TAereo& a) {
  a.nMinu = 123456789;
  a.nOCA = "12345678901";
  a.dPrevAereo = EncodeDate(2024, 1, 17);
  // The agency and the IdT appear in the 2.00 output alone, as does cIMP below.
  a.xLAgEmi = "AGENCIA";
  a.IdT = "TOMADOR1";
  a.natCarga.xDime = "100X200X300";
  // The three codes are chosen for their differences: in 2.00 the first is one digit, the second
  // has no code at all, and the third is 99 in both forms.
  a.natCarga.cInfManu.New()->cInfManu = TpInfManu::imCEEAV;
  a.natCarga.cInfManu.New()->cInfManu = TpInfManu::imPI965;
  a.natCarga.cInfManu.New()->cInfManu = TpInfManu::imOUTRO;
  a.natCarga.cIMP = "AVI";
  a.tarifa.CL = "G";
  a.tarifa.cTar = "T1";
  a.tarifa.vTar = Currency::FromDouble(150);
}

void Aquav(TAquav& a) {
  a.vPrest = Currency::FromDouble(1000);
  a.vAFRMM = Currency::FromDouble(250);
  a.nBooking = "BK1";
  a.nCtrl = "CT1";
  a.xNavio = "NAVIO TESTE";
  a.balsa.New()->xBalsa = "BALSA 1";
  a.nViag = "123";
  a.direc = TvkteDirecao::drSul;
  a.prtEmb = "SANTOS";
  a.prtTrans = "PARANAGUA";
  a.prtDest = "RIO GRANDE";
  // Interior navigation is expected as "0", so the test also shows that a zero code is still
  // written rather than taken for an empty value.
  a.tpNav = TTipoNavegacao::tnInterior;
  a.irin = "IRIN1";
  TdetContCollectionItem* c = a.detCont.New();
  c->nCont = "CONT1";
  c->lacre.New()->nLacre = "LAC1";
  // This container gets an NF and an NF-e at once, which lets the node test see both lists. The
  // schema case has to clear the NF list before it validates.
  TInfNFAquavCollectionItem* nf = c->infDoc.infNF.New();
  nf->serie = "1";
  // The hyphen must be dropped, giving 1234.
  nf->nDoc = "12-34";
  nf->unidRat = 1.5;
  TInfNFeAquavCollectionItem* nfe = c->infDoc.infNFe.New();
  // The "NFe" prefix imitates an Id attribute; the writer is expected to cut it and write the 44
  // digits.
  nfe->chave = "NFe" + kChaveNFe;
  nfe->unidRat = 2;
}

void Ferrov(TFerrov& f) {
  f.tpTraf = TvkteTipoTrafego::ttMutuo;
  f.trafMut.respFat = TvkteTrafegoMutuo::tmOrigem;
  f.trafMut.ferrEmi = TvkteTrafegoMutuo::tmDestino;
  // The freight value and the origin key belong to mutual traffic from 3.00 on; with 2.00 trafMut
  // keeps just respFat and ferrEmi.
  f.trafMut.vFrete = Currency::FromDouble(500);
  f.trafMut.chCTeFerroOrigem = kChaveCTe;
  f.fluxo = "FLUXO1";
  f.idTrem = "TREM1";
  f.ferroEnv.New();  // empty: no element
  // The filled railway is at index 1, behind the empty one. Tests that change a railway must use
  // ferroEnv[1], or they would alter the entry that writes nothing.
  TFerroEnvCollectionItem* e = f.ferroEnv.New();
  e->CNPJ = "11222333000181";
  e->cInt = "F1";
  e->IE = "111222333444";
  e->xNome = "FERROVIA ENVOLVIDA";
  // The values follow the struct's field order, and the empty third one leaves no element. The CEP
  // is a number, so its leading zero is lost here and the writer has to pad 1001000 back to
  // 01001000.
  e->enderFerro = {"RUA DOS TRILHOS", "5", "", "CENTRO", 3550308, "SAO PAULO", 1001000, "SP"};
  TDetVagCollectionItem* v = f.detVag.New();
  // Wagons are written with 2.00 and not with 3.00, as is idTrem above.
  v->nVag = 12345678;
  v->pesoR = Currency::FromDouble(10);
  v->pesoBC = Currency::FromDouble(10);
}

void Duto(TDuto& d) {
  // Four decimals go in and six are written, so the expected text is 1.234500.
  d.vTar = Currency::FromDouble(1.2345);
  d.dIni = EncodeDate(2024, 1, 1);
  d.dFim = EncodeDate(2024, 1, 31);
  d.classDuto = TclassDuto::tcdGasoduto;
  d.tpContratacao = TtpContratacao::tcPontaPonto;
  d.codPontoEntrada = "PE1";
  d.codPontoSaida = "PS1";
  d.nContrato = "CONTRATO1";
}

// The insurer's name decides whether seg is written at all: with xSeg empty, the CNPJ, the policy
// and the endorsement number go with it.
void Multimodal(TMultimodal& m) {
  m.COTM = "COTM1";
  m.indNegociavel = TvknindNegociavel::inNegociavel;
  m.xSeg = "SEGURADORA";
  m.CNPJ = "11222333000181";
  m.nApol = "AP1";
  m.nAver = "AV1";
}

// The simplified CT-e keeps infModal directly in the document, not under infCTeNorm. The RNTRC is
// filled because an empty one raises an alert.
void Simplificado(TCTe& cte) {
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  cte.toma.xNome = "TOMADOR";
  cte.infModal.rodo.RNTRC = "12345678";
}

// Fills every optional part of the group at once, so a test can switch one off and see what
// disappears. The CST is a parameter because it decides, with the model, whether gIBSCBS is
// written.
void IBSCBS(TCTe& cte, TCSTIBSCBS cst) {
  cte.imp.ICMS.CST = TCSTIcms::cst00;
  // The ICMS group must be complete too, since the schema cases validate imp as a whole. The
  // figures agree: 12% of 100 is 12.
  cte.imp.ICMS.ICMS00 = {TCSTIcms::cst00, Currency::FromDouble(100), Currency::FromDouble(12), Currency::FromDouble(12)};
  TIBSCBS& i = cte.imp.IBSCBS;
  i.CST = cst;
  i.cClassTrib = "000001";
  i.indDoacao = TIndicadorEx::tieSim;
  TgIBSCBS& g = i.gIBSCBS;
  // With a base of 100 a rate in percent equals its amount, which keeps the sums easy to follow:
  // 0.1 for the state cut by 10% is 0.09, the municipality adds 0.05, and vIBS is 0.14.
  g.vBC = 100;
  g.gIBSUF.pIBSUF = 0.1;
  // The first value is pDif and the second the deferred amount. The percentage decides whether
  // gDif is written; the amount alone does not.
  g.gIBSUF.gDif = {5, 0.01};
  g.gIBSUF.gDevTrib.vDevTrib = 0.02;
  g.gIBSUF.gRed = {10, 0.09};
  g.gIBSUF.vIBSUF = 0.09;
  g.gIBSMun.pIBSMun = 0.05;
  g.gIBSMun.vIBSMun = 0.05;
  g.vIBS = 0.14;
  g.gCBS.pCBS = 0.9;
  g.gCBS.vCBS = 0.9;
  // The leading CST is the switch for this group: set to cstNenhum, the group is left out although
  // its rates and amounts remain.
  g.gTribRegular = {TCSTIBSCBS::cst000, "000001", 0.1, 0.1, 0.05, 0.05, 0.9, 0.9};
  g.gTribCompraGov = {0.1, 0.1, 0.05, 0.05, 0.9, 0.9};
  i.gEstornoCred = {1.5, 2.5};
  // These purchase data sit in ide but reach into the tax group: with them gTribCompraGov appears
  // and the taxes get a gRed even where their own reduction is zero.
  cte.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgUniao;
  cte.ide.gCompraGov.pRedutor = 10;
  cte.ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;
}

// Shared setup for the node tests. The writer is built from cte before SetUp fills it, and tests
// go on changing cte afterwards, so the writer works on the live document and not on a copy. The
// declaration order matters: cte must exist before w and outlive it.
class CTeXmlWriterModaisTest : public ::testing::Test {
 protected:
  void SetUp() override { Preencher(cte); }
  // Runs the frame (kind, layout, key), then clears its alerts.
  void Preparar(double versao = 4.00) {
    // The version has to be in place before GerarXml runs, because the group methods called
    // afterwards take no layout argument. A test that changes the layout must therefore call this
    // again.
    cte.infCte.versao = versao;
    w.GerarXml();
    // The frame may raise alerts of its own for parts of the document the test left alone.
    // Clearing them leaves the list to the group under test.
    w.ListaDeAlertas().Clear();
  }
  std::string Alertas() { return w.ListaDeAlertas().Text(); }

  FusoDoEstado fuso;
  TCTe cte;
  TCTeXmlWriter w{cte};
};

// ---- infModal ----

TEST_F(CTeXmlWriterModaisTest, InfModalEscolheOGrupoDoModal) {
  // Every modal is filled before the loop, so the one group that appears is chosen by ide.modal
  // and not by which data happen to be present.
  Rodo(cte.infCTeNorm.rodo);
  Aereo(cte.infCTeNorm.aereo);
  Aquav(cte.infCTeNorm.aquav);
  Ferrov(cte.infCTeNorm.ferrov);
  Duto(cte.infCTeNorm.duto);
  Multimodal(cte.infCTeNorm.multimodal);
  const std::pair<TModal, const char*> casos[] = {
      {TModal::mdRodoviario, "rodo"}, {TModal::mdAereo, "aereo"},           {TModal::mdAquaviario, "aquav"},
      {TModal::mdFerroviario, "ferrov"}, {TModal::mdDutoviario, "duto"}, {TModal::mdMultimodal, "multimodal"}};
  for (const auto& [modal, grupo] : casos) {
    SCOPED_TRACE(grupo);
    cte.ide.modal = modal;
    Preparar();
    const No no = w.GerarInfModal();
    EXPECT_EQ(no->Name(), "infModal");
    // The layout is written with two decimals, 4.00 and not 4.
    EXPECT_EQ(no->Attributes().Find("versaoModal")->Content(), "4.00");
    EXPECT_EQ(Filhos(no.get()), grupo);
  }
  // The CT-e OS writes its own road group.
  RodoOS(cte);
  cte.ide.modal = TModal::mdRodoviario;
  // The modal is still road, but RodoOS has set model 67, so the same value now leads to rodoOS.
  // Using 3.00 also shows that versaoModal follows the document.
  Preparar(3.00);
  const No os = w.GerarInfModal();
  EXPECT_EQ(os->Attributes().Find("versaoModal")->Content(), "3.00");
  EXPECT_EQ(Filhos(os.get()), "rodoOS");
}

TEST_F(CTeXmlWriterModaisTest, InfModalDoSimplificadoSoRodoAereoAquav) {
  Simplificado(cte);
  // The air data go into the document's own infModal, the one the simplified writer reads. The
  // water group stays unfilled and is still expected for its modal.
  Aereo(cte.infModal.aereo);
  const std::pair<TModal, const char*> casos[] = {
      {TModal::mdRodoviario, "rodo"}, {TModal::mdAereo, "aereo"}, {TModal::mdAquaviario, "aquav"},
      {TModal::mdFerroviario, ""},    {TModal::mdDutoviario, ""}, {TModal::mdMultimodal, ""}};
  for (const auto& [modal, grupo] : casos) {
    SCOPED_TRACE(static_cast<int>(modal));
    cte.ide.modal = modal;
    Preparar();
    const No no = w.GerarInfModalSimp();
    // The element and its attribute are written for unsupported modals too; only the child is
    // missing.
    EXPECT_EQ(no->Attributes().Find("versaoModal")->Content(), "4.00");
    EXPECT_EQ(Filhos(no.get()), grupo);
  }
  // The loop leaves the modal at multimodal, so the filled air group must be absent here.
  // Switching to air then finds the tariff class without another Preparar, because the modal is
  // read when the group is generated.
  Preparar();
  EXPECT_EQ(Texto(w.GerarInfModalSimp().get(), "aereo/tarifa/CL"), "<none>");
  cte.ide.modal = TModal::mdAereo;
  EXPECT_EQ(Texto(w.GerarInfModalSimp().get(), "aereo/tarifa/CL"), "G");
}

// ---- road ----

TEST_F(CTeXmlWriterModaisTest, RodoPorLeiaute) {
  Rodo(cte.infCTeNorm.rodo);
  Preparar(4.00);
  No no = w.GerarRodo(cte.infCTeNorm.rodo);
  // Everything else the fixture filled, from the delivery date to the drivers, has no place in the
  // 4.00 road group.
  EXPECT_EQ(Filhos(no.get()), "RNTRC occ");
  EXPECT_EQ(Texto(no.get(), "RNTRC"), "12345678");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("occ")), "serie nOcc dEmi emiOcc");
  EXPECT_EQ(Texto(no.get(), "occ/dEmi"), "2024-01-14");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("occ")->ChildNodes().Find("emiOcc")), "CNPJ cInt IE UF fone");
  EXPECT_EQ(Texto(no.get(), "occ/emiOcc/IE"), "111222333444");
  EXPECT_EQ(Texto(no.get(), "occ/emiOcc/fone"), "1133334444");

  Preparar(2.00);
  no = w.GerarRodo(cte.infCTeNorm.rodo);
  // The same data under 2.00 bring back the remaining groups, in the order that layout expects.
  EXPECT_EQ(Filhos(no.get()), "RNTRC dPrev lota CIOT occ valePed veic lacRodo moto");
  EXPECT_EQ(Texto(no.get(), "lota"), "1");
  // Without full load no vehicles and no drivers; vouchers and seals stay.
  cte.infCTeNorm.rodo.lota = TvkteLotacao::ltNao;
  no = w.GerarRodo(cte.infCTeNorm.rodo);
  EXPECT_EQ(Filhos(no.get()), "RNTRC dPrev lota CIOT occ valePed lacRodo");
}

TEST_F(CTeXmlWriterModaisTest, RNTRCIsentoDigitosOuVazio) {
  Preparar();
  // The word ISENTO is kept as it stands, while other values are reduced to their digits. An empty
  // value still produces an empty element, together with an alert.
  const std::pair<const char*, const char*> casos[] = {{"ISENTO", "ISENTO"}, {"1234-5678", "12345678"}, {"", ""}};
  for (const auto& [dado, escrito] : casos) {
    SCOPED_TRACE(dado);
    // Alerts pile up in the writer from call to call, so without this a later case would see those
    // of an earlier one.
    w.ListaDeAlertas().Clear();
    cte.infCTeNorm.rodo.RNTRC = dado;
    const No no = w.GerarRodo(cte.infCTeNorm.rodo);
    EXPECT_EQ(Texto(no.get(), "RNTRC"), escrito);
    // Compares two truth values: the alert must be there when the input is empty and must be
    // absent otherwise.
    EXPECT_EQ(Alertas().find("ID:#02/RNTRC") != std::string::npos, std::string(dado).empty()) << Alertas();
  }
  // Relies on the empty case being the last in the table, since its alerts are the ones still in
  // the list.
  EXPECT_NE(Alertas().find("Nenhum valor informado"), std::string::npos);
  // The owner of a vehicle follows the same rule.
  TProp p;
  p.RNTRC = "ISENTO";
  p.xNome = "DONO";
  EXPECT_EQ(Texto(w.GerarProp(p).get(), "RNTRC"), "ISENTO");
  // An owner with no data gives no node at all, rather than an empty prop.
  EXPECT_EQ(w.GerarProp(TProp()), nullptr);
}

TEST_F(CTeXmlWriterModaisTest, RodoOSTAFVeiculoEFretamento) {
  RodoOS(cte);
  Preparar();
  No no = w.GerarRodoOS();
  EXPECT_EQ(Filhos(no.get()), "TAF veic infFretamento");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("veic")), "placa RENAVAM prop UF");
  // Fourteen digits in CNPJCPF come out as CNPJ. The fixture does not set tpProp, so its default
  // value is written.
  EXPECT_EQ(Filhos(no->ChildNodes().Find("veic")->ChildNodes().Find("prop")), "CNPJ TAF xNome IE UF tpProp");
  EXPECT_EQ(Texto(no.get(), "infFretamento/tpFretamento"), "1");
  // The date was encoded without a zone; the writer adds the state's offset.
  EXPECT_EQ(Texto(no.get(), "infFretamento/dhViagem"), "2024-01-16T07:30:00-03:00");

  TRodoOS& r = cte.infCTeNorm.rodoOS;
  // Document and vehicle owner choose between TAF and the state registration separately, so both
  // have to be cleared.
  r.TAF.clear();
  r.veic.prop.TAF.clear();
  r.infFretamento.tpFretamento = TtpFretamento::tpContinuo;
  no = w.GerarRodoOS();
  EXPECT_EQ(Filhos(no.get()), "NroRegEstadual veic infFretamento");
  EXPECT_EQ(Texto(no.get(), "veic/prop/NroRegEstadual"), "5432109876543210987654321");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("veic")->ChildNodes().Find("prop")),
            "CNPJ NroRegEstadual xNome IE UF tpProp");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("infFretamento")), "tpFretamento");
  EXPECT_EQ(Texto(no.get(), "infFretamento/tpFretamento"), "2");
  // Charter only for passenger transport; no vehicle without a plate.
  cte.ide.tpServ = TvkteTipoServico::tsExcessoBagagem;
  r.veic.placa = "  ";
  // A plate of blanks counts as missing and takes the whole vehicle with it, owner included. The
  // charter goes because the service is now excess baggage.
  EXPECT_EQ(Filhos(w.GerarRodoOS().get()), "NroRegEstadual");
}

// ---- air ----

TEST_F(CTeXmlWriterModaisTest, AereoOrdemECargaPorLeiaute) {
  Aereo(cte.infCTeNorm.aereo);
  Preparar(4.00);
  No no = w.GerarAereo(cte.infCTeNorm.aereo);
  // In 4.00 the cargo stands before the tariff; in 2.00 it comes after. Schemas check sequence, so
  // the writer has to move the element and not just add or drop fields.
  EXPECT_EQ(Filhos(no.get()), "nMinu nOCA dPrevAereo natCarga tarifa");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("natCarga")), "xDime cInfManu cInfManu cInfManu");

  Preparar(2.00);
  no = w.GerarAereo(cte.infCTeNorm.aereo);
  // The agency and the IdT come in and natCarga moves to the end.
  EXPECT_EQ(Filhos(no.get()), "nMinu nOCA dPrevAereo xLAgEmi IdT tarifa natCarga");
  // The PI codes have no 2.00 code and are left out.
  EXPECT_EQ(Filhos(no->ChildNodes().Find("natCarga")), "xDime cInfManu cInfManu cIMP");

  // A cargo holding only cIMP is written with 2.00 only.
  TNatCarga& n = cte.infCTeNorm.aereo.natCarga;
  // With the size and the handling codes gone, cIMP is all that is left in natCarga.
  n.xDime.clear();
  n.cInfManu.Clear();
  EXPECT_EQ(Filhos(w.GerarAereo(cte.infCTeNorm.aereo).get()), "nMinu nOCA dPrevAereo xLAgEmi IdT tarifa natCarga");
  Preparar(3.00);
  // Later layouts do not write cIMP, so the cargo would be empty and the whole element is left
  // out.
  EXPECT_EQ(Filhos(w.GerarAereo(cte.infCTeNorm.aereo).get()), "nMinu nOCA dPrevAereo tarifa");
}

// Layouts 3.00 and 4.00 take the two-digit handling codes their schemas
// list; 2.00 keeps the one-digit ones.
TEST_F(CTeXmlWriterModaisTest, CInfManuDoisDigitosDesde300) {
  Aereo(cte.infCTeNorm.aereo);
  // With the fixture's three codes this makes five, in the order CEEAV, PI965, OUTRO, AAGA, PI970.
  // The later layouts give 01, 10, 99, 09, 15; in 2.00 the two PI codes drop out and 1, 99, 9
  // remain.
  cte.infCTeNorm.aereo.natCarga.cInfManu.New()->cInfManu = TpInfManu::imAAGA;
  cte.infCTeNorm.aereo.natCarga.cInfManu.New()->cInfManu = TpInfManu::imPI970;
  for (double versao : {3.00, 4.00}) {
    Preparar(versao);
    const No no = w.GerarAereo(cte.infCTeNorm.aereo);
    EXPECT_EQ(Todos(no->ChildNodes().Find("natCarga"), "cInfManu"),
              (std::vector<std::string>{"01", "10", "99", "09", "15"}));
  }
  Preparar(2.00);
  const No no = w.GerarAereo(cte.infCTeNorm.aereo);
  EXPECT_EQ(Todos(no->ChildNodes().Find("natCarga"), "cInfManu"), (std::vector<std::string>{"1", "99", "9"}));
}

TEST(CTeXmlWriterModaisEsquema, CInfManuDeUmDigitoNaoPassaNo400) {
  FusoDoEstado fuso;
  TCTe cte;
  Preencher(cte);
  Aereo(cte.infCTeNorm.aereo);
  TCTeXmlWriter w(cte);
  w.GerarXml();
  const std::string xml = w.GerarAereo(cte.infCTeNorm.aereo)->OuterXml();
  vero::testsupport::TToolSandbox caixa("cte-cinfmanu");
  // Proves first that the unchanged group passes. Only then does the failure below point to the
  // code, and not to a missing tool, schema or another invalid element.
  EXPECT_EQ(ValidarNoLeiaute(caixa, kAereo400, xml).exitCode, 0) << xml;
  // The same group with the one-digit code of the older layout.
  std::string umDigito = xml;
  const std::string doisDigitos = "<cInfManu>01</cInfManu>";
  // Must stop the test when the text is missing, because replace with the position npos would
  // throw.
  ASSERT_NE(umDigito.find(doisDigitos), std::string::npos) << xml;
  umDigito.replace(umDigito.find(doisDigitos), doisDigitos.size(), "<cInfManu>1</cInfManu>");
  EXPECT_NE(ValidarNoLeiaute(caixa, kAereo400, umDigito).exitCode, 0) << umDigito;
}

// ---- water, rail, pipeline, multimodal ----

TEST_F(CTeXmlWriterModaisTest, AquavTpNavPorLeiaute) {
  Aquav(cte.infCTeNorm.aquav);
  Preparar(2.00);
  No no = w.GerarAquav(cte.infCTeNorm.aquav);
  // Compared with 3.00 below, 2.00 also writes the booking, the control number and the three
  // ports, and it puts tpNav before irin instead of at the end.
  EXPECT_EQ(Filhos(no.get()),
            "vPrest vAFRMM nBooking nCtrl xNavio balsa nViag direc prtEmb prtTrans prtDest tpNav irin detCont");
  Preparar(3.00);
  no = w.GerarAquav(cte.infCTeNorm.aquav);
  EXPECT_EQ(Filhos(no.get()), "vPrest vAFRMM xNavio balsa nViag direc irin detCont tpNav");
  EXPECT_EQ(Texto(no.get(), "tpNav"), "0");
  EXPECT_EQ(Texto(no.get(), "direc"), "S");
  const TVozuXmlNode* cont = no->ChildNodes().Find("detCont");
  EXPECT_EQ(Filhos(cont), "nCont lacre infDoc");
  EXPECT_EQ(Filhos(cont->ChildNodes().Find("infDoc")), "infNF infNFe");
  EXPECT_EQ(Texto(cont, "infDoc/infNF/nDoc"), "1234");
  EXPECT_EQ(Texto(cont, "infDoc/infNFe/chave"), kChaveNFe);

  // No documents, no infDoc; NF-e keys alone, infNFe alone.
  TInfDocAquav& d = cte.infCTeNorm.aquav.detCont[0]->infDoc;
  // Leaves the NF-e list alone in the container. The next step empties that as well, and infDoc
  // must then vanish instead of staying as an empty element.
  d.infNF.Clear();
  EXPECT_EQ(Filhos(w.GerarAquav(cte.infCTeNorm.aquav)->ChildNodes().Find("detCont")->ChildNodes().Find("infDoc")),
            "infNFe");
  d.infNFe.Clear();
  EXPECT_EQ(Filhos(w.GerarAquav(cte.infCTeNorm.aquav)->ChildNodes().Find("detCont")), "nCont lacre");
}

TEST_F(CTeXmlWriterModaisTest, FerrovPorTrafegoELeiaute) {
  Ferrov(cte.infCTeNorm.ferrov);
  Preparar(3.00);
  No no = w.GerarFerrov(cte.infCTeNorm.ferrov);
  // From 3.00 on the railways move inside trafMut, while 2.00 writes them directly under ferrov,
  // next to the train and the wagons.
  EXPECT_EQ(Filhos(no.get()), "tpTraf trafMut fluxo");
  // The empty railway leaves no element.
  EXPECT_EQ(Filhos(no->ChildNodes().Find("trafMut")), "respFat ferrEmi vFrete chCTeFerroOrigem ferroEnv");
  const TVozuXmlNode* env = no->ChildNodes().Find("trafMut")->ChildNodes().Find("ferroEnv");
  EXPECT_EQ(Filhos(env), "CNPJ cInt IE xNome enderFerro");
  EXPECT_EQ(Filhos(env->ChildNodes().Find("enderFerro")), "xLgr nro xBairro cMun xMun CEP UF");
  EXPECT_EQ(Texto(env, "enderFerro/CEP"), "01001000");

  cte.infCTeNorm.ferrov.tpTraf = TvkteTipoTrafego::ttProprio;
  // With own traffic trafMut is dropped although its data are still filled, and the railways
  // inside it go too.
  EXPECT_EQ(Filhos(w.GerarFerrov(cte.infCTeNorm.ferrov).get()), "tpTraf fluxo");

  Preparar(2.00);
  cte.infCTeNorm.ferrov.tpTraf = TvkteTipoTrafego::ttMutuo;
  no = w.GerarFerrov(cte.infCTeNorm.ferrov);
  EXPECT_EQ(Filhos(no.get()), "tpTraf trafMut fluxo idTrem ferroEnv detVag");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("trafMut")), "respFat ferrEmi");
  // An IE left empty is not written.
  cte.infCTeNorm.ferrov.ferroEnv[1]->IE = " ";
  // Find returns the first ferroEnv written, which is the filled railway, since the empty one
  // before it leaves no element. A single blank is treated as an empty IE.
  EXPECT_EQ(Filhos(w.GerarFerrov(cte.infCTeNorm.ferrov)->ChildNodes().Find("ferroEnv")), "CNPJ cInt xNome enderFerro");
}

TEST_F(CTeXmlWriterModaisTest, DutoEMultimodal) {
  Duto(cte.infCTeNorm.duto);
  Preparar();
  No no = w.GerarDuto(cte.infCTeNorm.duto);
  EXPECT_EQ(Texto(no.get(), "vTar"), "1.234500");
  EXPECT_EQ(Texto(no.get(), "classDuto"), "1");
  // A zero tariff drops vTar alone; the rest of the group is still written.
  cte.infCTeNorm.duto.vTar = Currency::FromDouble(0);
  EXPECT_EQ(Filhos(w.GerarDuto(cte.infCTeNorm.duto).get()),
            "dIni dFim classDuto tpContratacao codPontoEntrada codPontoSaida nContrato");

  Multimodal(cte.infCTeNorm.multimodal);
  no = w.GerarMultimodal(cte.infCTeNorm.multimodal);
  EXPECT_EQ(Filhos(no.get()), "COTM indNegociavel seg");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("seg")), "infSeg nApol nAver");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("seg")->ChildNodes().Find("infSeg")), "xSeg CNPJ");
  Preparar(2.00);
  EXPECT_EQ(Filhos(w.GerarMultimodal(cte.infCTeNorm.multimodal).get()), "COTM indNegociavel");
  // Back to 4.00 first, so that the missing seg below is due to the empty insurer name and not to
  // the 2.00 layout.
  Preparar(4.00);
  cte.infCTeNorm.multimodal.xSeg.clear();
  EXPECT_EQ(Filhos(w.GerarMultimodal(cte.infCTeNorm.multimodal).get()), "COTM indNegociavel");
}

// ---- billing, substitution ----

TEST_F(CTeXmlWriterModaisTest, CobrSoComFaturaOuDuplicata) {
  Preparar();
  TCobr c;
  // Neither an invoice nor an instalment is filled, so there is no group, and the caller must
  // expect null.
  EXPECT_EQ(w.GerarCobr(c), nullptr);
  TDupCollectionItem* d = c.dup.New();
  d->nDup = "001";
  d->dVenc = EncodeDate(2024, 2, 15);
  d->vDup = Currency::FromDouble(100);
  No no = w.GerarCobr(c);
  EXPECT_EQ(Filhos(no.get()), "dup");
  EXPECT_EQ(Texto(no.get(), "dup/dVenc"), "2024-02-15");
  // One non-zero amount is enough to bring in fat, and the invoice fields left empty are not
  // written.
  c.fat.vLiq = Currency::FromDouble(90);
  no = w.GerarCobr(c);
  EXPECT_EQ(Filhos(no.get()), "fat dup");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("fat")), "vLiq");
}

TEST_F(CTeXmlWriterModaisTest, InfCteSubPorLeiaute) {
  TInfCteSub& s = cte.infCTeNorm.infCteSub;
  // The key carries the "CTe" prefix here, which the writer must cut; 4.00 ignores the tomaICMS
  // references filled next to it.
  s.chCte = "CTe" + kChaveCTe;
  s.tomaICMS.refNFe = kChaveNFe;
  s.tomaICMS.refCte = kChaveCTe;
  Preparar();
  EXPECT_EQ(w.GerarInfCteSub(s), nullptr);  // not a substitute
  cte.ide.tpCTe = TvkteTipoCTe::tcSubstituto;
  Preparar(4.00);
  No no = w.GerarInfCteSub(s);
  EXPECT_EQ(Filhos(no.get()), "chCte");
  EXPECT_EQ(Texto(no.get(), "chCte"), kChaveCTe);
  s.indAlteraToma = TIndicador::tiSim;
  // In 4.00 the element appears once the indicator is set to yes, and not with its default value,
  // as the call above shows.
  EXPECT_EQ(Texto(w.GerarInfCteSub(s).get(), "indAlteraToma"), "1");

  Preparar(3.00);
  no = w.GerarInfCteSub(s);
  EXPECT_EQ(Filhos(no.get()), "chCte tomaICMS indAlteraToma");
  // refNFe wins over refCte.
  EXPECT_EQ(Filhos(no->ChildNodes().Find("tomaICMS")), "refNFe");
  s.refCteAnu = kChaveCTe;
  // In 3.00 a cancelling CT-e key takes the place of tomaICMS, although that is still filled.
  EXPECT_EQ(Filhos(w.GerarInfCteSub(s).get()), "chCte refCteAnu indAlteraToma");

  Preparar(2.00);
  // 2.00 behaves differently with the same data: refCteAnu does not displace tomaICMS, and
  // indAlteraToma is not written.
  EXPECT_EQ(Filhos(w.GerarInfCteSub(s).get()), "chCte tomaICMS");
  s.tomaNaoICMS.refCteAnu = kChaveCTe;
  // When both taker groups are filled, tomaNaoICMS wins.
  EXPECT_EQ(Filhos(w.GerarInfCteSub(s).get()), "chCte tomaNaoICMS");

  TTomaICMS t;
  t.refNF.CNPJCPF = "11222333000181";
  t.refNF.mod = "01";
  t.refNF.serie = 1;
  t.refNF.nro = 55;
  t.refNF.valor = Currency::FromDouble(10);
  t.refNF.dEmi = EncodeDate(2024, 1, 2);
  // Filled together with refNF to show the order of choice: refNF is written first, and refCte
  // becomes the fallback when the note's CNPJ is cleared, even though the other refNF fields
  // remain.
  t.refCte = kChaveCTe;
  no = w.GerarTomaICMS(t);
  EXPECT_EQ(Filhos(no.get()), "refNF");
  EXPECT_EQ(Filhos(no->ChildNodes().Find("refNF")), "CNPJ mod serie nro valor dEmi");
  t.refNF.CNPJCPF.clear();
  EXPECT_EQ(Filhos(w.GerarTomaICMS(t).get()), "refCte");
}

// ---- payments, totals, readers, responsible, frame ----

TEST_F(CTeXmlWriterModaisTest, PgtoTotalEAutXML) {
  Preparar();
  // An empty payment list gives null, not an empty group.
  EXPECT_EQ(w.GerarPgtoVinc(), nullptr);
  TpgtoCollectionItem* p = cte.pgtoVinc.pgto.New();
  p->nPag = 1;
  p->tpMeioPgto = "03";
  p->CNPJReceb = "11.222.333/0001-81";
  p->CNPJBasePSP = "11.222.333";
  No no = w.GerarPgtoVinc();
  const TVozuXmlNode* pg = no->ChildNodes().Find("pgto");
  EXPECT_EQ(pg->Attributes().Find("nPag")->Content(), "1");
  // The attribute must exist even when no transaction id was given, and then it is empty. The
  // assertion stops the test before the next line would use a null pointer.
  ASSERT_NE(pg->Attributes().Find("idTransacao"), nullptr);
  EXPECT_EQ(pg->Attributes().Find("idTransacao")->Content(), "");
  EXPECT_EQ(Texto(pg, "CNPJReceb"), "11222333000181");
  EXPECT_EQ(Texto(pg, "CNPJBasePSP"), "11222333");

  Simplificado(cte);
  cte.total.vTPrest = Currency::FromDouble(100);
  cte.total.vTRec = Currency::FromDouble(100);
  // The document total is stored in imp and not in total, yet it is written inside total, and only
  // from the 4.00 layout on in this comparison.
  cte.imp.vTotDFe = 100;
  Preparar(4.00);
  EXPECT_EQ(Filhos(w.GerarTotal().get()), "vTPrest vTRec vTotDFe");
  Preparar(3.00);
  EXPECT_EQ(Filhos(w.GerarTotal().get()), "vTPrest vTRec");

  cte.autXML.New()->CNPJCPF = "11222333000181";
  cte.autXML.New()->CNPJCPF = "12345678909";
  // The readers have no common parent: the result is a list with one node per reader, in order.
  // Fourteen digits become CNPJ and eleven CPF.
  const auto aut = w.GerarAutXML();
  ASSERT_EQ(aut.size(), 2u);
  EXPECT_EQ(Filhos(aut[0].get()), "CNPJ");
  EXPECT_EQ(Filhos(aut[1].get()), "CPF");
}

TEST_F(CTeXmlWriterModaisTest, InfRespTecComHashDoCSRT) {
  TinfRespTec& r = cte.infRespTec;
  r.CNPJ = "11222333000181";
  r.xContato = "CONTATO";
  r.email = "contato@exemplo.com.br";
  r.fone = "1133334444";
  // These two values are decoys. The writer must use its own IdCSRT and CSRT, so the first call
  // writes neither element.
  r.idCSRT = 7;
  r.hashCSRT = "NAO DEVE SER USADO";
  Preparar();
  EXPECT_EQ(Filhos(w.GerarInfRespTec().get()), "CNPJ xContato email fone");
  w.IdCSRT = 1;
  w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  No no = w.GerarInfRespTec();
  EXPECT_EQ(Filhos(no.get()), "CNPJ xContato email fone idCSRT hashCSRT");
  // The number is padded to three digits.
  EXPECT_EQ(Texto(no.get(), "idCSRT"), "001");
  // SHA-1 of token and key, in Base64, worked out by openssl.
  vero::testsupport::TToolSandbox caixa("cte-csrt");
  // The printf format adds no line break, which would change the hash. With -binary the raw bytes
  // and not their hex text go into Base64, and -A keeps the result on one line. ChaveCTe comes
  // from the frame that Preparar ran.
  const std::string esperado =
      caixa.Must("printf '%s' '" + w.CSRT + w.ChaveCTe + "' | openssl dgst -sha1 -binary | openssl base64 -A");
  EXPECT_EQ(Texto(no.get(), "hashCSRT"), esperado);
  // A SHA-1 has 20 bytes, and Base64 turns each started group of three into four characters: seven
  // groups make 28.
  EXPECT_EQ(Texto(no.get(), "hashCSRT").size(), 28u);
  // The token is a shared secret; only its hash may reach the XML.
  EXPECT_EQ(no->OuterXml().find(w.CSRT), std::string::npos);
  w.CSRT.clear();
  // An empty token drops the number and the hash together, although IdCSRT is still 1.
  EXPECT_EQ(Filhos(w.GerarInfRespTec().get()), "CNPJ xContato email fone");
  r.CNPJ.clear();
  EXPECT_EQ(w.GerarInfRespTec(), nullptr);
}

TEST_F(CTeXmlWriterModaisTest, GruposDoFechamentoNoInfCte) {
  cte.pgtoVinc.pgto.New()->nPag = 1;
  cte.autXML.New()->CNPJCPF = "11222333000181";
  cte.infRespTec.CNPJ = "11222333000181";
  // Generates the complete document for the given layout and names the children of infCte, the
  // root's first child. It works on the fixture's cte, so changes made between the calls carry
  // over.
  auto filhos = [&](double versao) {
    cte.infCte.versao = versao;
    w.GerarXml();
    return Filhos(w.Document().Root()->ChildNodes()[0]);
  };
  EXPECT_EQ(filhos(4.00), "ide emit vPrest imp pgtoVinc infCTeNorm autXML infRespTec");
  // The technical responsible is left out of 2.00, while the linked payments stay.
  EXPECT_EQ(filhos(2.00), "ide emit vPrest imp pgtoVinc infCTeNorm autXML");
  Simplificado(cte);
  EXPECT_EQ(filhos(4.00), "ide emit toma infCarga infModal imp pgtoVinc total autXML infRespTec");
  // The simplified CT-e carries its billing and substitution in infCte.
  cte.ide.tpCTe = TvkteTipoCTe::tcSubstCTeSimpl;
  // Both are filled at document level. The copies under infCTeNorm serve the ordinary CT-e and are
  // not touched here.
  cte.cobr.fat.nFat = "F1";
  cte.infCteSub.chCte = kChaveCTe;
  EXPECT_EQ(filhos(4.00), "ide emit toma infCarga infModal cobr infCteSub imp pgtoVinc total autXML infRespTec");
}

// ---- IBS/CBS ----

TEST_F(CTeXmlWriterModaisTest, IBSCBSGrupoPorTipoECST) {
  using C = TCSTIBSCBS;
  IBSCBS(cte, C::cst000);
  // The last field says whether gIBSCBS is expected. CST 200 brings it with model 57 but not with
  // 67, CST 222 the other way round, and CST 000 with both.
  struct Caso {
    int mod;
    TvkteTipoCTe tpCTe;
    C cst;
    bool grupo;
  } casos[] = {
      {57, TvkteTipoCTe::tcNormal, C::cst000, true},   {57, TvkteTipoCTe::tcNormal, C::cst200, true},
      {57, TvkteTipoCTe::tcNormal, C::cst222, false},  {57, TvkteTipoCTe::tcNormal, C::cst010, false},
      {57, TvkteTipoCTe::tcCTeSimp, C::cst200, true},  {67, TvkteTipoCTe::tcNormal, C::cst222, true},
      {67, TvkteTipoCTe::tcNormal, C::cst200, false},  {67, TvkteTipoCTe::tcNormal, C::cst000, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.mod) + " " + VozuDFeConversao::CSTIBSCBSToStr(c.cst));
    cte.ide.mod = c.mod;
    cte.ide.tpCTe = c.tpCTe;
    cte.imp.IBSCBS.CST = c.cst;
    Preparar();
    const No no = w.GerarIBSCBS(cte.imp.IBSCBS);
    // gEstornoCred is expected either way, so a CST without gIBSCBS must not suppress what follows
    // it.
    EXPECT_EQ(Filhos(no.get()), c.grupo ? "CST cClassTrib indDoacao gIBSCBS gEstornoCred"
                                        : "CST cClassTrib indDoacao gEstornoCred");
  }
}

TEST_F(CTeXmlWriterModaisTest, IBSCBSGruposInternos) {
  IBSCBS(cte, TCSTIBSCBS::cst000);
  Preparar();
  No no = w.GerarIBSCBS(cte.imp.IBSCBS);
  EXPECT_EQ(Texto(no.get(), "CST"), "000");
  EXPECT_EQ(Texto(no.get(), "indDoacao"), "1");
  const TVozuXmlNode* g = no->ChildNodes().Find("gIBSCBS");
  EXPECT_EQ(Filhos(g), "vBC gIBSUF gIBSMun vIBS gCBS gTribRegular gTribCompraGov");
  EXPECT_EQ(Filhos(g->ChildNodes().Find("gIBSUF")), "pIBSUF gDif gDevTrib gRed vIBSUF");
  // Rates are written with four decimals and amounts with two.
  EXPECT_EQ(Texto(g, "gIBSUF/pIBSUF"), "0.1000");
  EXPECT_EQ(Texto(g, "gIBSUF/vIBSUF"), "0.09");
  // The government purchase's reducer gives every tax its gRed, zeros or not.
  EXPECT_EQ(Filhos(g->ChildNodes().Find("gIBSMun")), "pIBSMun gRed vIBSMun");
  EXPECT_EQ(Texto(g, "gIBSMun/gRed/pRedAliq"), "0.0000");
  EXPECT_EQ(Filhos(g->ChildNodes().Find("gCBS")), "pCBS gRed vCBS");

  TIBSCBS& i = cte.imp.IBSCBS;
  cte.ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgNenhum;
  cte.ide.gCompraGov.pRedutor = 0;
  i.indDoacao = TIndicadorEx::tieNao;
  i.gIBSCBS.gIBSUF.gDif.pDif = 0;  // vDif alone is not enough
  i.gIBSCBS.gTribRegular.CSTReg = TCSTIBSCBS::cstNenhum;
  // Just one of the two reversed credits becomes zero. The other keeps the group alive, and the
  // zero one is then written as 0.00.
  i.gEstornoCred.vIBSEstCred = 0;
  no = w.GerarIBSCBS(i);
  EXPECT_EQ(Filhos(no.get()), "CST cClassTrib gIBSCBS gEstornoCred");
  // The pointer has to be fetched again: assigning the new tree to no destroyed the old one, and g
  // pointed into it.
  g = no->ChildNodes().Find("gIBSCBS");
  EXPECT_EQ(Filhos(g), "vBC gIBSUF gIBSMun vIBS gCBS");
  // gIBSUF keeps its gRed without the government purchase, because it has a reduction of its own;
  // the municipal group has none and loses the element.
  EXPECT_EQ(Filhos(g->ChildNodes().Find("gIBSUF")), "pIBSUF gDevTrib gRed vIBSUF");
  EXPECT_EQ(Filhos(g->ChildNodes().Find("gIBSMun")), "pIBSMun vIBSMun");
  EXPECT_EQ(Texto(no.get(), "gEstornoCred/vIBSEstCred"), "0.00");
  i.indDoacao = TIndicadorEx::tieNenhum;
  EXPECT_EQ(Texto(w.GerarIBSCBS(i).get(), "indDoacao"), "<none>");

  // imp: only with 4.00, a CST and a classification.
  EXPECT_NE(w.GerarImp()->ChildNodes().Find("IBSCBS"), nullptr);
  i.cClassTrib.clear();
  EXPECT_EQ(w.GerarImp()->ChildNodes().Find("IBSCBS"), nullptr);
  EXPECT_EQ(w.GerarIBSCBS(i), nullptr);
  i.cClassTrib = "000001";
  // The classification was restored just above, so the layout is the one remaining reason for the
  // group to be missing.
  Preparar(3.00);
  EXPECT_EQ(w.GerarImp()->ChildNodes().Find("IBSCBS"), nullptr);
}

// ---- every group against its 4.00 schema ----

struct CasoEsquema {
  // Shown by SCOPED_TRACE, so a failure names the table row it came from.
  const char* nome;
  // Fills the document before the writer is created. Settings that belong to the writer itself
  // have to go into grupo instead.
  std::function<void(TCTe&)> montar;
  const char* leiaute;
  // Either a bare element name, when the schema declares the group globally, or the path from the
  // root to the group. A value equal to the generated node's name selects validation against the
  // modal schema.
  const char* caminho;
  std::function<No(TCTeXmlWriter&, TCTe&)> grupo;
};

TEST(CTeXmlWriterModaisEsquema, GruposDe400PassamNoLeiaute) {
  FusoDoEstado fuso;
  auto nada = [](TCTe&) {};
  const CasoEsquema casos[] = {
      {"rodo", [](TCTe& c) { Rodo(c.infCTeNorm.rodo); }, kRodo400, "rodo",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarRodo(c.infCTeNorm.rodo); }},
      {"rodoOS", RodoOS, kRodoOS400, "rodoOS", [](TCTeXmlWriter& w, TCTe&) { return w.GerarRodoOS(); }},
      {"aereo", [](TCTe& c) { Aereo(c.infCTeNorm.aereo); }, kAereo400, "aereo",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarAereo(c.infCTeNorm.aereo); }},
      // The schema takes NF or NF-e documents in one container, not both.
      {"aquav", [](TCTe& c) { Aquav(c.infCTeNorm.aquav); c.infCTeNorm.aquav.detCont[0]->infDoc.infNF.Clear(); }, kAquav400, "aquav",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarAquav(c.infCTeNorm.aquav); }},
      {"ferrov", [](TCTe& c) { Ferrov(c.infCTeNorm.ferrov); }, kFerrov400, "ferrov",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarFerrov(c.infCTeNorm.ferrov); }},
      // The 4.00 schema has the tariff and the dates only; the others are
      // written when given.
      {"duto", [](TCTe& c) { c.infCTeNorm.duto.vTar = Currency::FromDouble(1.5); c.infCTeNorm.duto.dIni = EncodeDate(2024, 1, 1); c.infCTeNorm.duto.dFim = EncodeDate(2024, 1, 31); }, kDuto400, "duto",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarDuto(c.infCTeNorm.duto); }},
      {"multimodal", [](TCTe& c) { Multimodal(c.infCTeNorm.multimodal); }, kMultimodal400, "multimodal",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarMultimodal(c.infCTeNorm.multimodal); }},
      {"infModal", [](TCTe& c) { Rodo(c.infCTeNorm.rodo); }, testes::kCTe400, "CTe/infCte/infCTeNorm/infModal",
       [](TCTeXmlWriter& w, TCTe&) { return w.GerarInfModal(); }},
      {"cobr",
       [](TCTe& c) {
         TCobr& b = c.infCTeNorm.cobr;
         // The figures agree with each other: 100 less 10 leaves 90, which the single instalment
         // below covers.
         b.fat = {"FAT1", Currency::FromDouble(100), Currency::FromDouble(10), Currency::FromDouble(90)};
         TDupCollectionItem* d = b.dup.New();
         d->nDup = "001";
         d->dVenc = EncodeDate(2024, 2, 15);
         d->vDup = Currency::FromDouble(90);
       },
       testes::kCTe400, "CTe/infCte/infCTeNorm/cobr",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarCobr(c.infCTeNorm.cobr); }},
      {"infCteSub",
       [](TCTe& c) {
         // Required here: for a CT-e that is not a substitute the method returns null, and the
         // test would stop.
         c.ide.tpCTe = TvkteTipoCTe::tcSubstituto;
         c.infCTeNorm.infCteSub.chCte = kChaveCTe;
         c.infCTeNorm.infCteSub.indAlteraToma = TIndicador::tiSim;
       },
       testes::kCTe400, "CTe/infCte/infCTeNorm/infCteSub",
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarInfCteSub(c.infCTeNorm.infCteSub); }},
      {"pgtoVinc",
       [](TCTe& c) {
         TpgtoCollectionItem* p = c.pgtoVinc.pgto.New();
         p->nPag = 1;
         p->idTransacao = "TX1";
         p->tpMeioPgto = "03";
         p->CNPJReceb = "11222333000181";
         p->CNPJBasePSP = "11222333";
       },
       testes::kCTeRTC400, "CTe/infCte/pgtoVinc", [](TCTeXmlWriter& w, TCTe&) { return w.GerarPgtoVinc(); }},
      {"autXML", [](TCTe& c) { c.autXML.New()->CNPJCPF = "12345678909"; }, testes::kCTe400, "CTe/infCte/autXML",
       [](TCTeXmlWriter& w, TCTe&) { return std::move(w.GerarAutXML()[0]); }},
      {"infRespTec",
       [](TCTe& c) {
         c.infRespTec.CNPJ = "11222333000181";
         c.infRespTec.xContato = "CONTATO";
         c.infRespTec.email = "contato@exemplo.com.br";
         c.infRespTec.fone = "1133334444";
       },
       testes::kCTe400, "CTe/infCte/infRespTec",
       [](TCTeXmlWriter& w, TCTe&) {
         // Set here because the writer does not exist yet when montar runs. The frame was
         // generated before this, so only this call adds the hash.
         w.IdCSRT = 1;
         w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
         return w.GerarInfRespTec();
       }},
      {"simplificado infModal", Simplificado, testes::kCTeSimp400, "CTeSimp/infCte/infModal",
       [](TCTeXmlWriter& w, TCTe&) { return w.GerarInfModalSimp(); }},
      {"simplificado total",
       [](TCTe& c) {
         Simplificado(c);
         c.total.vTPrest = Currency::FromDouble(100);
         c.total.vTRec = Currency::FromDouble(100);
         c.imp.vTotDFe = 100;
       },
       kCTeSimpRTC400, "CTeSimp/infCte/total", [](TCTeXmlWriter& w, TCTe&) { return w.GerarTotal(); }},
      {"CT-e imp IBSCBS", [](TCTe& c) { IBSCBS(c, TCSTIBSCBS::cst000); }, testes::kCTeRTC400, "CTe/infCte/imp",
       [](TCTeXmlWriter& w, TCTe&) { return w.GerarImp(); }},
      {"CT-e OS imp IBSCBS",
       [](TCTe& c) {
         // CST 222 brings gIBSCBS with model 67, so the model must be set for the group to be
         // validated in full.
         c.ide.mod = 67;
         IBSCBS(c, TCSTIBSCBS::cst222);
       },
       kCTeOSRTC400, "CTeOS/infCte/imp", [](TCTeXmlWriter& w, TCTe&) { return w.GerarImp(); }},
      {"simplificado imp IBSCBS",
       [](TCTe& c) {
         Simplificado(c);
         IBSCBS(c, TCSTIBSCBS::cst200);
       },
       kCTeSimpRTC400, "CTeSimp/infCte/imp", [](TCTeXmlWriter& w, TCTe&) { return w.GerarImp(); }},
  };
  (void)nada;
  vero::testsupport::TToolSandbox caixa("cte-modais-esquema");
  for (const CasoEsquema& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new document and writer for each row keep one case's data and alerts away from the next;
    // only the sandbox is shared.
    TCTe cte;
    Preencher(cte);
    c.montar(cte);
    TCTeXmlWriter w(cte);
    // The frame must run first, since it fixes the kind of document, the layout and the key that
    // the single groups rely on.
    w.GerarXml();
    w.ListaDeAlertas().Clear();
    const No no = c.grupo(w, cte);
    // An assertion returns from the whole test, so a null group also keeps the rows after it from
    // running.
    ASSERT_NE(no, nullptr);
    const std::string xml = no->OuterXml();
    // A modal's own schema declares it globally.
    const vero::testsupport::TToolResult r = c.caminho == std::string(no->Name())
                                                 ? ValidarNoLeiaute(caixa, c.leiaute, xml)
                                                 : testes::ValidarGrupoNoEsquema(caixa, c.leiaute, c.caminho, xml);
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
    // A group can be valid for the schema and still raise an alert, so both are checked. The
    // frame's own alerts were cleared beforehand.
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << w.ListaDeAlertas().Text();
  }
}

// ---- alerts ----

struct CasoAlerta {
  const char* nome;
  // Chosen so that the group is written at all: the vehicles need 2.00, because 4.00 has none.
  double versao;
  std::function<void(TCTe&)> montar;
  std::function<No(TCTeXmlWriter&, TCTe&)> grupo;
  // A part of the expected text is enough. For the rows on too many entries the closing part with
  // the limit is added later from the table of maxima.
  const char* alerta;
};

TEST(CTeXmlWriterModaisAlertas, UmaTabela) {
  FusoDoEstado fuso;
  const std::string maximo = " - Número de ocorrências maior que o máximo permitido - Máximo ";
  auto rodo = [](TCTeXmlWriter& w, TCTe& c) { return w.GerarRodo(c.infCTeNorm.rodo); };
  auto aquav = [](TCTeXmlWriter& w, TCTe& c) { return w.GerarAquav(c.infCTeNorm.aquav); };
  auto ferrov = [](TCTeXmlWriter& w, TCTe& c) { return w.GerarFerrov(c.infCTeNorm.ferrov); };
  const CasoAlerta casos[] = {
      {"onze occ", 4.00,
       [](TCTe& c) {
         Rodo(c.infCTeNorm.rodo);
         // The fixture brings one order and the ten copies make eleven, one above the limit.
         for (int i = 0; i < 10; ++i) *c.infCTeNorm.rodo.occ.New() = *c.infCTeNorm.rodo.occ[0];
       },
       rodo, "ID:#06/occ(Ordens de Coleta associados)"},
      {"cinco veículos", 2.00,
       [](TCTe& c) {
         Rodo(c.infCTeNorm.rodo);
         // Four copies make five vehicles against a limit of four. They are written because the
         // fixture declares full load.
         for (int i = 0; i < 4; ++i) *c.infCTeNorm.rodo.veic.New() = *c.infCTeNorm.rodo.veic[0];
       },
       rodo, "ID:#21/veic(Veiculos)"},
      {"UF do emitente da coleta", 4.00,
       [](TCTe& c) {
         Rodo(c.infCTeNorm.rodo);
         c.infCTeNorm.rodo.occ[0]->emiOcc.UF = "XX";
       },
       rodo, "ID:#14/UF(Sigla da UF) - Conteúdo inválido"},
      {"IE do emitente da coleta conferida", 4.00,
       [](TCTe& c) {
         Rodo(c.infCTeNorm.rodo);
         c.infCTeNorm.rodo.occ[0]->emiOcc.IE = "123";
       },
       [](TCTeXmlWriter& w, TCTe& c) {
         // Checking the registration is an option of the writer, so it is switched on here and not
         // in montar.
         w.Opcoes().ConferirInscricoes = true;
         return w.GerarRodo(c.infCTeNorm.rodo);
       },
       "ID:#13/IE(Inscrição Estadual) - Conteúdo inválido"},
      {"município da ferrovia envolvida", 4.00,
       [](TCTe& c) {
         Ferrov(c.infCTeNorm.ferrov);
         // Index 1 again, because the first railway is empty and its address is not written.
         c.infCTeNorm.ferrov.ferroEnv[1]->enderFerro.cMun = 1234567;
       },
       ferrov, "ID:C09/cMun(Código IBGE do município) - Conteúdo inválido"},
      {"UF do veículo do CT-e OS", 4.00,
       [](TCTe& c) {
         RodoOS(c);
         c.infCTeNorm.rodoOS.veic.UF = "ZZ";
       },
       [](TCTeXmlWriter& w, TCTe&) { return w.GerarRodoOS(); }, "ID:#16/UF(Sigla da UF) - Conteúdo inválido"},
      {"RNTRC vazio", 4.00, [](TCTe& c) { c.infCTeNorm.rodo.RNTRC.clear(); }, rodo, "ID:#02/RNTRC(Registro Nacional de Transportadores Rodoviários de Carga) - Nenhum valor informado"},
      {"quatro balsas", 4.00,
       [](TCTe& c) {
         Aquav(c.infCTeNorm.aquav);
         // One barge from the fixture and three more exceed the limit of three by one; the seals
         // below are counted the same way.
         for (int i = 0; i < 3; ++i) c.infCTeNorm.aquav.balsa.New()->xBalsa = "B";
       },
       aquav, "ID:#07/balsa(Identificador da Balsa)"},
      {"quatro lacres", 4.00,
       [](TCTe& c) {
         Aquav(c.infCTeNorm.aquav);
         for (int i = 0; i < 3; ++i) c.infCTeNorm.aquav.detCont[0]->lacre.New()->nLacre = "L";
       },
       aquav, "ID:#18/lacre(Número dos Lacres)"},
      {"chave de NF-e do contêiner", 4.00,
       [](TCTe& c) {
         Aquav(c.infCTeNorm.aquav);
         // The valid key ends in 0, so the 1 breaks the check digit and leaves the rest of the key
         // right.
         c.infCTeNorm.aquav.detCont[0]->infDoc.infNFe[0]->chave = kChaveNFe.substr(0, 43) + "1";
       },
       aquav, "ID:#26/chave(Chave de acesso das NF-e referenciadas) - Conteúdo inválido"},
      {"chave do CT-e ferroviário de origem", 4.00,
       [](TCTe& c) {
         Ferrov(c.infCTeNorm.ferrov);
         c.infCTeNorm.ferrov.trafMut.chCTeFerroOrigem = kChaveCTe.substr(0, 43) + "9";
       },
       ferrov, "ID:#07/chCTeFerroOrigem(Chave do DFe) - Conteúdo inválido"},
      {"cem pagamentos", 4.00,
       [](TCTe& c) {
         // One more than the 99 allowed. The other payment fields are filled so that the count is
         // the sole cause of an alert.
         for (int i = 1; i <= 100; ++i) {
           TpgtoCollectionItem* p = c.pgtoVinc.pgto.New();
           p->nPag = i;
           p->tpMeioPgto = "03";
           p->CNPJReceb = "11222333000181";
           p->CNPJBasePSP = "11222333";
         }
       },
       [](TCTeXmlWriter& w, TCTe&) { return w.GerarPgtoVinc(); }, "ID:#42/pgto()"},
      {"onze leitores", 4.00,
       [](TCTe& c) {
         for (int i = 0; i < 11; ++i) c.autXML.New()->CNPJCPF = "11222333000181";
       },
       [](TCTeXmlWriter& w, TCTe&) {
         // The readers come as several nodes, while a table row returns a single one, so they are
         // moved into a throwaway parent.
         No no = w.CreateElement("x");
         for (auto& a : w.GerarAutXML()) no->AppendChild(std::move(a));
         return no;
       },
       "ID:F01/autXML()"},
      {"chave do CT-e substituído", 4.00,
       [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcSubstituto;
         c.infCTeNorm.infCteSub.chCte = kChaveCTe.substr(0, 43) + "9";
       },
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarInfCteSub(c.infCTeNorm.infCteSub); },
       "ID:#395/chCte(Chave de acesso das NF-e referenciadas) - Conteúdo inválido"},
      {"estorno do IBS acima de sete posições", 4.00,
       [](TCTe& c) {
         IBSCBS(c, TCSTIBSCBS::cst000);
         // With two decimals this is 123456.50, too long for the seven positions named by the
         // case.
         c.imp.IBSCBS.gEstornoCred.vIBSEstCred = 123456.5;
       },
       [](TCTeXmlWriter& w, TCTe& c) { return w.GerarIBSCBS(c.imp.IBSCBS); }, "ID:#1/vIBSEstCred(Valor do IBS a ser estornado)"},
  };
  // Rows are matched by name, so these texts must equal the nome of their case. A mismatch would
  // silently drop the limit from the expected text.
  const std::pair<const char*, int> maximos[] = {{"onze occ", 10}, {"cinco veículos", 4}, {"quatro balsas", 3},
                                                 {"quatro lacres", 3}, {"cem pagamentos", 99}, {"onze leitores", 10}};
  for (const CasoAlerta& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    Preencher(cte);
    // Set before the frame is generated, because the layout decides which groups and limits apply.
    cte.infCte.versao = c.versao;
    c.montar(cte);
    TCTeXmlWriter w(cte);
    w.GerarXml();
    w.ListaDeAlertas().Clear();
    const No no = c.grupo(w, cte);
    ASSERT_NE(no, nullptr);
    std::string esperado = c.alerta;
    for (const auto& [nome, m] : maximos)
      if (std::string(nome) == c.nome) esperado += maximo + std::to_string(m);
    // Exactly one alert is required, so the wrong value must be reported once and every other
    // value of the fixture must be accepted.
    EXPECT_EQ(w.ListaDeAlertas().Count(), 1) << w.ListaDeAlertas().Text();
    EXPECT_NE(w.ListaDeAlertas().Text().find(esperado), std::string::npos)
        << "expected: " << esperado << "\n" << w.ListaDeAlertas().Text();
  }
}

}  // namespace
}  // namespace vero::documents::cte
