// The CT-e writer's transport contents, documents, parties, complementary
// and annulment groups, GTV-e groups and simplified CT-e items: the
// elements as the layout gives them, the alerts, and each group judged by
// xmllint against the published 4.00 layout of its kind (the GTV-e as a
// whole document).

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

using TNos = TCTeXmlWriter::TNos;

// A null node prints as (ausente), so a group that was left out gives a readable mismatch in
// EXPECT_EQ and not a null dereference. The text can't be taken for XML, because no element starts
// with a parenthesis.
std::string Xml(const std::unique_ptr<TVozuXmlNode>& no) { return no ? no->OuterXml() : "(ausente)"; }
// Joins a list of nodes with nothing between them, so an expectation can be one run of elements.
// An empty list gives an empty string. Unlike the single-node overload it does not check for null,
// so every entry must hold a node.
std::string Xml(const TNos& nos) {
  std::string r;
  for (const auto& n : nos) r += n->OuterXml();
  return r;
}
// Gives the alerts in the order the writer raised them, one per line and each ended by a line
// break. Expected texts therefore need their own line break after the last alert, and no alerts at
// all compare equal to an empty string.
std::string Alertas(const TCTeXmlWriter& w) {
  std::string r;
  // Without the level marker every alert starts with.
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) {
    const std::string a = w.ListaDeAlertas()[i];
    // The marker with its trailing space is 15 characters long, which is where substr(15) cuts.
    // rfind with position 0 tests only the start of the text, so an alert without the marker is
    // kept whole.
    r += (a.rfind("TAG:%TAGNIVEL% ", 0) == 0 ? a.substr(15) : a) + "\n";
  }
  return r;
}
// Names of the direct children in document order, separated by single spaces. A repeated group
// shows up once per occurrence, as in "det det", so one string checks presence, order and count
// together. The node must not be null; callers that may get null assert first.
std::string Filhos(const TVozuXmlNode* no) {
  std::string r;
  for (int i = 0; i < no->ChildNodes().Count(); ++i) r += (r.empty() ? "" : " ") + no->ChildNodes()[i]->Name();
  return r;
}

// A 44-digit key with its modulus-11 digit (weights 2 to 9 from the right).
std::string ChaveValida(const std::string& inicio43) {
  int soma = 0, peso = 2;
  // Walks from the last digit to the first, with the weight running 2, 3 and so on to 9 and then
  // back to 2. The input must hold digits only, since each character is turned into a number by
  // subtracting '0'.
  for (auto it = inicio43.rbegin(); it != inicio43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  // Remainders 0 and 1 give the digit 0, because 11 minus them would be 11 or 10 and not a single
  // digit. For kChaveCTe the weighted sum is 512, the remainder 6 and the digit 5; for kChaveNFe
  // the sum is 462, the remainder 0 and the digit 0.
  const int resto = soma % 11;
  return inicio43 + std::to_string(resto < 2 ? 0 : 11 - resto);
}
// The 43 digits are fixed and the last one is computed, so these keys pass the writer's digit
// check and raise no alert. Tests that need an invalid key break the last digit or use a key whose
// digit doesn't fit.
const std::string kChaveNFe = ChaveValida("3524011122233300018155001000000123112345678");
const std::string kChaveCTe = ChaveValida("3524011122233300018157001000000456112345678");
const std::string kChaveBPe = ChaveValida("3524011122233300018163001000000789112345678");

// The same address serves every party and the service taker. Its values are spelled out in the
// expected enderReme of the party test, so a change here has to be made there too. The country
// code 1058 matters most: another code makes the writer treat the party as foreign.
void Endereco(TEndereco& e) {
  e.xLgr = "RUA DAS FLORES";
  e.nro = "100";
  e.xBairro = "CENTRO";
  e.cMun = 3304557;
  e.xMun = "RIO DE JANEIRO";
  e.CEP = 20010000;
  e.UF = "RJ";
  e.cPais = 1058;
  e.xPais = "BRASIL";
}

// Fills all four parties with different amounts of detail, so that optional fields are seen both
// present and absent: the dispatcher and the receiver have no state registration, phone or e-mail,
// while the sender and the recipient have them.
void Partes(TCTe& cte) {
  TRem& r = cte.rem;
  r.CNPJCPF = "11222333000181";
  r.IE = "111222333444";
  r.xNome = "REMETENTE LTDA";
  r.xFant = "REMETENTE";
  // Given with punctuation on purpose of the check in the party test: the writer must reduce it to
  // 1133334444.
  r.fone = "(11) 3333-4444";
  Endereco(r.enderReme);
  r.email = "rem@exemplo.com.br";
  // Eleven digits, where the other parties have fourteen. The writer picks the element from the
  // document number, so this party comes out with CPF and the others with CNPJ.
  cte.exped.CNPJCPF = "12345678909";
  cte.exped.xNome = "EXPEDIDOR";
  Endereco(cte.exped.enderExped);
  cte.receb.CNPJCPF = "11222333000181";
  cte.receb.xNome = "RECEBEDOR";
  Endereco(cte.receb.enderReceb);
  cte.dest.CNPJCPF = "11222333000181";
  cte.dest.IE = "ISENTO";
  cte.dest.xNome = "DESTINATARIO";
  // The last digit of this SUFRAMA number is a check digit. The alert test changes it to 0 and
  // expects an alert, but only with ConferirInscricoes on.
  cte.dest.ISUF = "123456789";
  cte.dest.fone = "2133334444";
  Endereco(cte.dest.enderDest);
  cte.dest.email = "dest@exemplo.com.br";
}

// Takes the cargo group itself and not the document, because the normal CT-e keeps it under
// infCTeNorm and the simplified one directly on the document. The amounts show the writer's
// decimals: 1500.5 becomes 1500.50, while the quantity 1000.1234 keeps four places.
void Carga(TInfCarga& c) {
  c.vCarga = Currency::FromDouble(1500.5);
  c.proPred = "SOJA EM GRAOS";
  c.xOutCat = "GRANEL";
  // New() adds an item to the collection and returns a pointer to the stored item, so setting
  // fields through it changes the document. The same pattern is used for every collection in these
  // tests.
  TInfQCollectionItem* q = c.infQ.New();
  q->cUnid = TUnidMed::uKG;
  q->tpMed = "PESO BRUTO";
  q->qCarga = Currency::FromDouble(1000.1234);
  c.vCargaAverb = Currency::FromDouble(1500);
}

// Transport units with their seals and cargo units; with `proprias`, a
// cargo unit of the document's own too (the layout takes one kind or the
// other).
template <typename Documento>
void Unidades(Documento& d, bool proprias = false) {
  // Documento can be any item with both infUnidTransp and infUnidCarga; here invoices, NF-e
  // references and other documents. Both members must exist even when proprias is false, because
  // the branch is decided at run time and the whole body is compiled.
  TinfUnidTranspCollectionItem* t = d.infUnidTransp.New();
  t->tpUnidTransp = TUnidTransp::utRodoTracao;
  t->idUnidTransp = "ABC1234";
  t->lacUnidTransp.New()->nLacre = "L1";
  TinfUnidCargaCollectionItem* tc = t->infUnidCarga.New();
  tc->tpUnidCarga = TUnidCarga::ucContainer;
  tc->idUnidCarga = "CONT1";
  tc->lacUnidCarga.New()->nLacre = "L2";
  // Two different quantities, one on the inner cargo unit and one on the transport unit, so a swap
  // between the levels would show in the output: 1.500 belongs inside infUnidCarga and 2.000 after
  // it.
  tc->qtdRat = 1.5;
  t->qtdRat = 2;
  // Validation against the layout goes through this early return, since a document with both kinds
  // of units is not accepted there. Only the test that compares the text of the invoice asks for
  // both.
  if (!proprias) return;
  TinfUnidCargaCollectionItem* c = d.infUnidCarga.New();
  c->tpUnidCarga = TUnidCarga::ucPallet;
  c->idUnidCarga = "PAL1";
}

// Adds one more invoice on each call and returns it, so a caller can attach units, clear the PIN
// or build 991 of them in a loop.
TInfNFCollectionItem* NF(TCTe& cte) {
  TInfNFCollectionItem* n = cte.infCTeNorm.infDoc.infNF.New();
  n->nRoma = "R1";
  n->mod = TvkteModeloNF::moNF011AAvulsa;
  n->serie = "1";
  // The dot is there to be removed: the expected element holds 12345.
  n->nDoc = "12.345";
  n->dEmi = EncodeDate(2024, 1, 10);
  n->vBC = Currency::FromDouble(100);
  n->vICMS = Currency::FromDouble(12);
  n->vProd = Currency::FromDouble(100);
  n->vNF = Currency::FromDouble(100);
  n->nCFOP = 5102;
  n->nPeso = Currency::FromDouble(10.5);
  n->PIN = "123456789";
  n->dPrev = EncodeDate(2024, 1, 20);
  return n;
}

// Puts two idDocAnt under one issuer: index 0 holds the paper document and index 1 the electronic
// one. Other tests reach the key through Items(1), so the order must stay. Two is also the most
// the writer accepts without an alert, which lets a test go over the limit by adding one.
void DocAnt(TCTe& cte) {
  TEmiDocAntCollectionItem* e = cte.infCTeNorm.docAnt.emiDocAnt.New();
  e->CNPJCPF = "11222333000181";
  e->IE = "111222333444";
  e->UF = "SP";
  e->xNome = "EMISSOR ANTERIOR";
  TIdDocAntPapCollectionItem* p = e->idDocAnt.New()->idDocAntPap.New();
  p->tpDoc = TvkteTipoDocumentoAnterior::daATRE;
  p->serie = "1";
  p->nDoc = "555";
  p->dEmi = EncodeDate(2024, 1, 5);
  e->idDocAnt.New()->idDocAntEle.New()->chCTe = kChaveCTe;
}

// A CT-e OS for the transport of valuables. This service has no infModal group, which is why the
// document can be validated without road data. Cases that need passengers call this first and then
// overwrite tpServ.
void CTeOSValores(TCTe& cte) {
  cte.ide.mod = 67;
  cte.ide.tpServ = TvkteTipoServico::tsTranspValores;
  TToma& t = cte.toma;
  t.CNPJCPF = "11222333000181";
  t.xNome = "TOMADOR";
  Endereco(t.enderToma);
  TInfCTeNorm& n = cte.infCTeNorm;
  n.infServico.xDescServ = "TRANSPORTE DE VALORES";
  n.infServico.qCarga = Currency::FromDouble(3);
  // The two references take different forms. This one has only a BP-e key and is written as chBPe
  // alone; the next has no key and is written with number, series, date and value.
  n.infDocRef.New()->chBPe = kChaveBPe;
  TinfDocRefCollectionItem* d = n.infDocRef.New();
  // The letter and the hyphen are dropped when written, leaving 77.
  d->nDoc = "N-77";
  d->serie = "2";
  d->dEmi = EncodeDate(2024, 1, 3);
  d->vDoc = Currency::FromDouble(50);
  TSegCollectionItem* s = n.seg.New();
  s->respSeg = TvkteRspSeg::rsEmitenteCTe;
  s->xSeg = "SEGURADORA";
  s->nApol = "AP1";
  // Filled although model 67 leaves both nAver and vCarga out of seg. The insurance test relies on
  // this: the same data written as model 57 shows them.
  s->nAver = "AV1";
  s->vCarga = Currency::FromDouble(10);
  // Appears in the output for the valuables service. The table in the group order test shows it
  // missing once the service is changed to passengers, even though the field stays filled.
  n.refCTeCanc = kChaveCTe;
  TinfGTVeCollectionItem* g = n.infGTVe.New();
  g->chCTe = ChaveValida("3524011122233300018164001000000321112345678");
  TinfGTVeCompCollectionItem* c = g->Comp.New();
  c->tpComp = TtpComp::tcCustodia;
  c->vComp = Currency::FromDouble(5);
  c->xComp = "CUSTODIA";
}

// Builds on Partes, which also fills the dispatcher and the receiver. The GTV-e doesn't write
// those two: the expected order of its groups goes from rem straight to dest.
void GTVe(TCTe& cte) {
  cte.ide.mod = 64;
  cte.ide.tpCTe = TvkteTipoCTe::tcGTVe;
  cte.ide.tpServ = TvkteTipoServico::tsGTV;
  cte.ide.dhSaidaOrig = EncodeDateTime(2024, 1, 15, 8, 0, 0, 0);
  cte.ide.dhChegadaDest = EncodeDateTime(2024, 1, 15, 18, 0, 0, 0);
  Partes(cte);
  // Origin and destination have the same type and get the same address, so the loop fills both
  // through pointers to the document's own members.
  for (TEnderEmit* e : {&cte.origem, &cte.destino}) {
    e->xLgr = "AV PAULISTA";
    e->nro = "1000";
    e->xBairro = "BELA VISTA";
    e->cMun = 3550308;
    e->xMun = "SAO PAULO";
    // Held as a number, so the leading zero is lost here and the writer has to restore it: the
    // expected CEP is 01310100, eight digits.
    e->CEP = 1310100;
    e->UF = "SP";
    e->fone = "1133334444";
  }
  TdetGTV& d = cte.detGTV;
  TinfEspecieCollectionItem* e = d.infEspecie.New();
  e->tpEspecie = TEspecie::teNumerario;
  e->vEspecie = 1000;
  // Foreign cash, written as 2, goes together with the currency name set on the next line.
  e->tpNumerario = TtpNumerario::tnEstrangeiro;
  e->xMoedaEstr = "DOLAR";
  d.qCarga = 2;
  TinfVeiculoCollectionItem* v = d.infVeiculo.New();
  v->placa = "ABC1234";
  v->UF = "SP";
  v->RNTRC = "12345678";
}

// The cargo is put on the document itself, not under infCTeNorm. The two items cover both ways of
// naming what is carried: the first points to an NF-e, the second to an earlier CT-e with a
// partial list of NF-e keys. Their values add up to 110, which CTeSimpRodoviario repeats as the
// total.
void Simplificado(TCTe& cte) {
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  Carga(cte.infCarga);
  // The simplified layout takes a code for the kind of measure.
  cte.infCarga.infQ.Items(0)->tpMed = "01";
  TdetCollectionItem* d = cte.det.New();
  d->cMunIni = 3550308;
  d->xMunIni = "SAO PAULO";
  d->cMunFim = 3304557;
  d->xMunFim = "RIO DE JANEIRO";
  d->vPrest = Currency::FromDouble(100);
  d->vRec = Currency::FromDouble(100);
  TCompCollectionItem* c = d->Comp.New();
  c->xNome = "FRETE";
  c->vComp = Currency::FromDouble(100);
  // Stored with the NFe prefix to check that the writer removes it; the item's expected chNFe
  // holds just the 44 digits.
  d->infNFe.New()->chave = "NFe" + kChaveNFe;
  TdetCollectionItem* d2 = cte.det.New();
  d2->cMunIni = 3550308;
  d2->xMunIni = "SAO PAULO";
  d2->cMunFim = 3304557;
  d2->xMunFim = "RIO DE JANEIRO";
  d2->vPrest = Currency::FromDouble(10);
  d2->vRec = Currency::FromDouble(10);
  TinfDocAntCollectionItem* a = d2->infDocAnt.New();
  a->chCTe = kChaveCTe;
  a->tpPrest = TtpPrest::tpParcial;
  a->infNFeTranspParcial.New()->chNFe = kChaveNFe;
}

// Each test gets a fresh document and a writer bound to it. The writer works on cte itself and not
// on a copy: the tests change cte after construction and see the change in the output, and the
// writer changes it too when it fills in a missing country. So cte must be declared before w, to
// exist first and be destroyed last.
class CTeNormalTest : public ::testing::Test {
 protected:
  CTeNormalTest() : w(cte) { Preencher(cte); }
  // Sets the writer's kind and version from the document, alerts cleared.
  void Preparar() {
    // The run is needed for its side effects, and its XML is ignored. The tests call this again
    // after changing versao, mod, tpCTe or tpAmb. Changes to ordinary data fields, such as a name
    // or a quantity, are picked up by the next group call without it. Clearing afterwards means
    // that only alerts from the group under test are left to compare.
    w.GerarXml();
    w.ListaDeAlertas().Clear();
  }
  // Writes the document; its infCte element.
  TVozuXmlNode* Gerar() {
    w.GerarXml();
    // The pointer goes into the writer's own document, so it is to be used before the next run.
    // The tests pass it straight to Filhos.
    return w.Document().Root()->ChildNodes()[0];
  }
  FusoDoEstado fuso;
  TCTe cte;
  TCTeXmlWriter w;
};

// ---- elements as the layout writes them ----

TEST_F(CTeNormalTest, CargaComQuantidadesEValorAverbado) {
  Carga(cte.infCTeNorm.infCarga);
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfCarga(cte.infCTeNorm.infCarga)),
            "<infCarga><vCarga>1500.50</vCarga><proPred>SOJA EM GRAOS</proPred><xOutCat>GRANEL</xOutCat>"
            "<infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>1000.1234</qCarga></infQ>"
            "<vCargaAverb>1500.00</vCargaAverb></infCarga>");
  // The insured value is still set in the document, so its absence below is decided by the version
  // alone.
  cte.infCte.versao = 2.00;
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfCarga(cte.infCTeNorm.infCarga)).find("vCargaAverb"), std::string::npos);
}

TEST_F(CTeNormalTest, NotaFiscalComUnidadesNaOrdemDoLeiaute) {
  // Both kinds of units are asked for here, to fix their relative order: the invoice's own cargo
  // unit comes before the transport unit, although Unidades creates them the other way round.
  // Because of that mix this test compares text and does not use the layout.
  Unidades(*NF(cte), true);
  Preparar();
  // vBCST and vST appear as 0.00 though NF never sets them, so they are required values and are
  // written even when zero.
  EXPECT_EQ(Xml(w.GerarInfNF()),
            "<infNF><nRoma>R1</nRoma><mod>01</mod><serie>1</serie><nDoc>12345</nDoc><dEmi>2024-01-10</dEmi>"
            "<vBC>100.00</vBC><vICMS>12.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>100.00</vProd>"
            "<vNF>100.00</vNF><nCFOP>5102</nCFOP><nPeso>10.500</nPeso><PIN>123456789</PIN><dPrev>2024-01-20</dPrev>"
            "<infUnidCarga><tpUnidCarga>3</tpUnidCarga><idUnidCarga>PAL1</idUnidCarga></infUnidCarga>"
            "<infUnidTransp><tpUnidTransp>1</tpUnidTransp><idUnidTransp>ABC1234</idUnidTransp>"
            "<lacUnidTransp><nLacre>L1</nLacre></lacUnidTransp>"
            "<infUnidCarga><tpUnidCarga>1</tpUnidCarga><idUnidCarga>CONT1</idUnidCarga>"
            "<lacUnidCarga><nLacre>L2</nLacre></lacUnidCarga><qtdRat>1.500</qtdRat></infUnidCarga>"
            "<qtdRat>2.000</qtdRat></infUnidTransp></infNF>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
}

TEST_F(CTeNormalTest, QuantidadeRateadaComDuasCasasAte300ETresEm400) {
  // The collection stands outside any document, since GerarInfUnidCarga takes the list to write as
  // an argument. Only the version comes from the fixture's document.
  TinfUnidCargaCollection lista;
  lista.New()->qtdRat = 1.5;
  lista.Items(0)->idUnidCarga = "U";
  for (auto [versao, esperado] : {std::pair{2.00, "<qtdRat>1.50</qtdRat>"}, std::pair{3.00, "<qtdRat>1.50</qtdRat>"},
                                  std::pair{4.00, "<qtdRat>1.500</qtdRat>"}}) {
    cte.infCte.versao = versao;
    Preparar();
    // The closing tag is part of the searched text, so 1.50 can't match inside 1.500. The version
    // is printed on failure because the loop has no trace of its own.
    EXPECT_NE(Xml(w.GerarInfUnidCarga(lista)).find(esperado), std::string::npos) << versao;
  }
}

TEST_F(CTeNormalTest, ChaveComPrefixoEscritaComoOs44Digitos) {
  // With the prefix the stored text has 47 characters. The key must come out as 44 digits and
  // without an alert, so the prefix is removed before the length and the digit are checked.
  cte.infCTeNorm.infDoc.infNFe.New()->chave = "NFe" + kChaveNFe;
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfNFe(cte.infCTeNorm.infDoc.infNFe)), "<infNFe><chave>" + kChaveNFe + "</chave></infNFe>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  // The simplified CT-e names the key chNFe.
  cte.ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfNFe(cte.infCTeNorm.infDoc.infNFe)), "<infNFe><chNFe>" + kChaveNFe + "</chNFe></infNFe>");
}

TEST_F(CTeNormalTest, ChavesDoMultimodalEDaGTVeEscritasComoGuardadas) {
  // Unlike the NF-e key, this one is written just as stored. The prefix makes it 47 characters
  // long, so it goes over the maximum and raises the size alert, yet the element is still written
  // in full.
  cte.infCTeNorm.infServVinc.infCTeMultimodal.New()->chCTeMultimodal = "CTe" + kChaveCTe;
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfServVinc()),
            "<infServVinc><infCTeMultimodal><chCTeMultimodal>CTe" + kChaveCTe +
                "</chCTeMultimodal></infCTeMultimodal></infServVinc>");
  EXPECT_EQ(Alertas(w), "ID:#390/chCTeMultimodal(Chave do CT-e Multimodal) - Tamanho maior que o máximo permitido [CTe" + kChaveCTe +
                "].\n");
}

TEST_F(CTeNormalTest, DocumentosAnterioresDePapelEEletronicos) {
  DocAnt(cte);
  Preparar();
  EXPECT_EQ(Xml(w.GerarDocAnt()),
            "<docAnt><emiDocAnt><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><UF>SP</UF>"
            "<xNome>EMISSOR ANTERIOR</xNome><idDocAnt><idDocAntPap><tpDoc>07</tpDoc><serie>1</serie>"
            "<nDoc>555</nDoc><dEmi>2024-01-05</dEmi></idDocAntPap></idDocAnt>"
            "<idDocAnt><idDocAntEle><chCTe>" + kChaveCTe + "</chCTe></idDocAntEle></idDocAnt></emiDocAnt></docAnt>");
  cte.infCte.versao = 2.00;
  // In 2.00 the key comes from the field chave and not from chCTe. Both are filled at this point
  // with different keys, so the check shows which one the version selects.
  cte.infCTeNorm.docAnt.emiDocAnt.Items(0)->idDocAnt.Items(1)->idDocAntEle.Items(0)->chave = kChaveNFe;
  Preparar();
  EXPECT_NE(Xml(w.GerarDocAnt()).find("<idDocAntEle><chave>" + kChaveNFe + "</chave></idDocAntEle>"),
            std::string::npos);
}

TEST_F(CTeNormalTest, ConteudoDoCTeNormalPorTipoEServico) {
  // This content on the fixture's own document is used only by the last loop of the test, where a
  // complement and an annulment must give no infCTeNorm even though everything is filled. The
  // table below builds a new document for each case.
  Carga(cte.infCTeNorm.infCarga);
  NF(cte);
  DocAnt(cte);
  cte.infCTeNorm.veicNovos.New()->chassi = "9BWZZZ377VT004251";
  // A text of blanks only counts as empty, so infGlobalizado must be missing from the cases that
  // don't replace it.
  cte.infCTeNorm.infGlobalizado.xObs = "   ";
  struct Caso {
    const char* nome;
    std::function<void(TCTe&)> montar;
    const char* filhos;
  } casos[] = {
      {"CT-e normal", [](TCTe&) {}, "infCarga infDoc docAnt infModal veicNovos"},
      {"substituto", [](TCTe& c) { c.ide.tpCTe = TvkteTipoCTe::tcSubstituto; },
       "infCarga infDoc docAnt infModal veicNovos infCteSub"},
      {"substituto com fatura", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcSubstituto;
         c.infCTeNorm.cobr.fat.nFat = "F1";
       },
       "infCarga infDoc docAnt infModal veicNovos cobr infCteSub"},
      {"intermediário sem infDoc", [](TCTe& c) { c.ide.tpServ = TvkteTipoServico::tsIntermediario; },
       "infCarga docAnt infModal veicNovos"},
      {"multimodal sem infDoc", [](TCTe& c) { c.ide.tpServ = TvkteTipoServico::tsMultimodal; },
       "infCarga docAnt infModal veicNovos"},
      {"sem documentos", [](TCTe& c) { c.infCTeNorm.infDoc.infNF.Clear(); c.infCTeNorm.docAnt.emiDocAnt.Clear(); },
       "infCarga infModal veicNovos"},
      {"globalizado", [](TCTe& c) { c.infCTeNorm.infGlobalizado.xObs = "CT-E GLOBALIZADO DO DIA"; },
       "infCarga infDoc docAnt infModal veicNovos infGlobalizado"},
      {"2.00 com seguro e perigosos", [](TCTe& c) {
         // Version 2.00 writes seg before infModal and peri after it, and leaves infGlobalizado
         // out although its text is filled in this case.
         c.infCte.versao = 2.00;
         c.infCTeNorm.seg.New()->xSeg = "S";
         c.infCTeNorm.peri.New()->nONU = "1234";
         c.infCTeNorm.infGlobalizado.xObs = "CT-E GLOBALIZADO DO DIA";
       },
       "infCarga infDoc docAnt seg infModal peri veicNovos"},
      {"CT-e OS 3.00", [](TCTe& c) { CTeOSValores(c); c.infCte.versao = 3.00; },
       "infServico infDocRef infDocRef seg refCTeCanc infGTVe"},
      {"CT-e OS 2.00", [](TCTe& c) { CTeOSValores(c); c.infCte.versao = 2.00; }, "infCarga infDoc docAnt seg refCTeCanc infGTVe"},
      // Passengers by road carry the modal; the OS substitution comes before its billing.
      {"CT-e OS rodoviário substituto com fatura", [](TCTe& c) {
         // Must run before the lines below, as it sets tpServ to valuables. With passengers by
         // road infModal appears, and refCTeCanc disappears even though its field is still filled.
         CTeOSValores(c);
         c.ide.tpServ = TvkteTipoServico::tsTranspPessoas;
         c.ide.tpCTe = TvkteTipoCTe::tcSubstituto;
         c.infCTeNorm.cobr.fat.nFat = "F1";
       },
       "infServico infDocRef infDocRef seg infModal infCteSub cobr infGTVe"},
      {"CT-e OS aéreo", [](TCTe& c) {
         // The same passenger service, but by air: neither infModal nor refCTeCanc is written.
         CTeOSValores(c);
         c.ide.tpServ = TvkteTipoServico::tsTranspPessoas;
         c.ide.modal = TModal::mdAereo;
       },
       "infServico infDocRef infDocRef seg infGTVe"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new document and writer for each row, filled the same way before montar runs, so that a
    // case states only its difference and can also remove content, as the one without documents
    // does.
    TCTe doc;
    Preencher(doc);
    Carga(doc.infCTeNorm.infCarga);
    NF(doc);
    DocAnt(doc);
    doc.infCTeNorm.veicNovos.New()->chassi = "9BWZZZ377VT004251";
    doc.infCTeNorm.infGlobalizado.xObs = "   ";
    c.montar(doc);
    TCTeXmlWriter wd(doc);
    wd.GerarXml();
    const std::unique_ptr<TVozuXmlNode> no = wd.GerarInfCTeNorm();
    // Stops the test here when the group is missing, since Filhos would dereference the null
    // pointer.
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(Filhos(no.get()), c.filhos);
  }
  for (TvkteTipoCTe tipo : {TvkteTipoCTe::tcComplemento, TvkteTipoCTe::tcAnulacao}) {
    cte.ide.tpCTe = tipo;
    Preparar();
    EXPECT_EQ(w.GerarInfCTeNorm(), nullptr);
  }
}

TEST_F(CTeNormalTest, SeguroDoCTeOSSemAverbacao) {
  CTeOSValores(cte);
  Preparar();
  EXPECT_EQ(Xml(w.GerarSegCarga()), "<seg><respSeg>4</respSeg><xSeg>SEGURADORA</xSeg><nApol>AP1</nApol></seg>");
  // Only the model changes between the two halves. What appears, nAver and vCarga, was in the
  // document all along.
  cte.ide.mod = 57;
  Preparar();
  EXPECT_EQ(Xml(w.GerarSegCarga()), "<seg><respSeg>4</respSeg><xSeg>SEGURADORA</xSeg><nApol>AP1</nApol>"
                                    "<nAver>AV1</nAver><vCarga>10.00</vCarga></seg>");
}

TEST_F(CTeNormalTest, ServicoEReferenciasDoCTeOS) {
  CTeOSValores(cte);
  cte.infCTeNorm.infGTVe.Items(0)->Comp.New()->tpComp = TtpComp::tcOutros;  // vComp 0: left out
  Preparar();
  // The quantity gets its own infQ element with four decimals, so 3 becomes 3.0000. Further down,
  // setting it to 0 removes the whole infQ and not just the number.
  EXPECT_EQ(Xml(w.GerarInfServico()),
            "<infServico><xDescServ>TRANSPORTE DE VALORES</xDescServ><infQ><qCarga>3.0000</qCarga></infQ></infServico>");
  EXPECT_EQ(Xml(w.GerarInfDocRef()), "<infDocRef><chBPe>" + kChaveBPe +
                                         "</chBPe></infDocRef><infDocRef><nDoc>77</nDoc><serie>2</serie>"
                                         "<dEmi>2024-01-03</dEmi><vDoc>50.00</vDoc></infDocRef>");
  EXPECT_EQ(Xml(w.GerarInfGTVe()), "<infGTVe><chCTe>" + cte.infCTeNorm.infGTVe.Items(0)->chCTe +
                                       "</chCTe><Comp><tpComp>1</tpComp><vComp>5.00</vComp><xComp>CUSTODIA</xComp>"
                                       "</Comp></infGTVe>");
  // No new Preparar is needed, as the quantity is read from the document on each call.
  cte.infCTeNorm.infServico.qCarga = Currency::FromDouble(0);
  EXPECT_EQ(Xml(w.GerarInfServico()), "<infServico><xDescServ>TRANSPORTE DE VALORES</xDescServ></infServico>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
}

// ---- parties ----

TEST_F(CTeNormalTest, PartesPorPaisNomeEAmbiente) {
  // Outside production the writer replaces the party's name with a fixed text. It differs by
  // version in one detail: 4.00 has CTE and 3.00 has CT-E with a hyphen.
  const std::string homolog400 = "CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  const std::string homolog300 = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  Partes(cte);
  Preparar();
  EXPECT_EQ(Xml(w.GerarRem()),
            "<rem><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>" + homolog400 +
                "</xNome><xFant>REMETENTE</xFant><fone>1133334444</fone><enderReme><xLgr>RUA DAS FLORES</xLgr>"
                "<nro>100</nro><xBairro>CENTRO</xBairro><cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun>"
                "<CEP>20010000</CEP><UF>RJ</UF><cPais>1058</cPais><xPais>BRASIL</xPais></enderReme>"
                "<email>rem@exemplo.com.br</email></rem>");
  EXPECT_NE(Xml(w.GerarExped()).find("<exped><CPF>12345678909</CPF><xNome>" + homolog400 + "</xNome>"),
            std::string::npos);
  // Besides the name, this checks the order: phone, then ISUF, then the address, with ISENTO
  // written as it is in place of a registration number.
  EXPECT_NE(Xml(w.GerarDest()).find("<IE>ISENTO</IE><xNome>" + homolog400 +
                                    "</xNome><fone>2133334444</fone><ISUF>123456789</ISUF><enderDest>"),
            std::string::npos);
  cte.infCte.versao = 3.00;
  Preparar();
  EXPECT_NE(Xml(w.GerarReceb()).find("<xNome>" + homolog300 + "</xNome>"), std::string::npos);
  // The real name comes back only in production. Preparar follows because the environment is among
  // the values set before a run.
  cte.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  Preparar();
  EXPECT_NE(Xml(w.GerarReceb()).find("<xNome>RECEBEDOR</xNome>"), std::string::npos);
  // Abroad: the zero CNPJ, whatever the document holds.
  cte.receb.enderReceb.cPais = 1600;
  EXPECT_NE(Xml(w.GerarReceb()).find("<receb><CNPJ>00000000000000</CNPJ>"), std::string::npos);
  // No country: Brazil, and the document keeps it.
  cte.exped.enderExped.cPais = 0;
  EXPECT_NE(Xml(w.GerarExped()).find("<exped><CPF>12345678909</CPF>"), std::string::npos);
  // Writing has a side effect here: the zero country code in the document itself is replaced by
  // 1058.
  EXPECT_EQ(cte.exped.enderExped.cPais, 1058);
  // Neither document nor name: left out, address or not; one of them is enough.
  cte.dest.CNPJCPF = " ";
  cte.dest.xNome = "";
  EXPECT_EQ(w.GerarDest(), nullptr);
  cte.dest.xNome = "SO O NOME";
  EXPECT_NE(w.GerarDest(), nullptr);
}

// ---- complementary, annulment, GTV-e, simplified ----

TEST_F(CTeNormalTest, ComplementoEAnulacaoSoNoTipoDeles) {
  // The single complement, the list and the annulment are all filled from the start, so each
  // result that follows depends only on the document type and the version.
  cte.infCteComp.chCTe = kChaveCTe;
  cte.infCteCompLista.New()->chCTe = kChaveCTe;
  cte.infCteAnu.chCte = kChaveCTe;
  cte.infCteAnu.dEmi = EncodeDate(2024, 1, 2);
  // Preencher's document is an ordinary CT-e, so none of the three groups may appear yet.
  Preparar();
  EXPECT_EQ(w.GerarInfCteComp(), nullptr);
  EXPECT_TRUE(w.GerarInfCteCompLista().empty());
  EXPECT_EQ(w.GerarInfCteAnu(), nullptr);
  cte.ide.tpCTe = TvkteTipoCTe::tcComplemento;
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfCteCompLista()), "<infCteComp><chCTe>" + kChaveCTe + "</chCTe></infCteComp>");
  EXPECT_EQ(Xml(w.GerarInfCteComp()), "<infCteComp><chCTe>" + kChaveCTe + "</chCTe></infCteComp>");
  // The same field chCTe is written under another element name in 2.00: chave instead of chCTe.
  cte.infCte.versao = 2.00;
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfCteComp()), "<infCteComp><chave>" + kChaveCTe + "</chave></infCteComp>");
  cte.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
  Preparar();
  EXPECT_EQ(Xml(w.GerarInfCteAnu()), "<infCteAnu><chCte>" + kChaveCTe + "</chCte><dEmi>2024-01-02</dEmi></infCteAnu>");
}

TEST_F(CTeNormalTest, LugaresDaGTVe) {
  GTVe(cte);
  Preparar();
  EXPECT_EQ(Xml(w.GerarOrigem()),
            "<origem><xLgr>AV PAULISTA</xLgr><nro>1000</nro><xBairro>BELA VISTA</xBairro><cMun>3550308</cMun>"
            "<xMun>SAO PAULO</xMun><CEP>01310100</CEP><UF>SP</UF><fone>1133334444</fone></origem>");
  // A blank street is enough to keep the place, while an empty one drops the whole group, although
  // the city and the other fields are still filled. The parties behave differently: there a blank
  // document number counts as empty.
  cte.destino.xLgr = " ";
  EXPECT_NE(w.GerarDestino(), nullptr);
  cte.destino.xLgr = "";
  EXPECT_EQ(w.GerarDestino(), nullptr);
  EXPECT_EQ(Xml(w.GerarDetGTV()),
            "<detGTV><infEspecie><tpEspecie>1</tpEspecie><vEspecie>1000.00</vEspecie><tpNumerario>2</tpNumerario>"
            "<xMoedaEstr>DOLAR</xMoedaEstr></infEspecie><qCarga>2.0000</qCarga><infVeiculo><placa>ABC1234</placa>"
            "<UF>SP</UF><RNTRC>12345678</RNTRC></infVeiculo></detGTV>");
}

TEST_F(CTeNormalTest, ItensDoSimplificadoNumeradosDe1) {
  Simplificado(cte);
  Preparar();
  const TNos det = w.GerarDet();
  // An assertion and not an expectation, because det[0] and det[1] are read next.
  ASSERT_EQ(det.size(), 2u);
  EXPECT_EQ(Xml(det[0]), "<det nItem=\"1\"><cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni>"
                         "<cMunFim>3304557</cMunFim><xMunFim>RIO DE JANEIRO</xMunFim><vPrest>100.00</vPrest>"
                         "<vRec>100.00</vRec><Comp><xNome>FRETE</xNome><vComp>100.00</vComp></Comp>"
                         "<infNFe><chNFe>" + kChaveNFe + "</chNFe></infNFe></det>");
  EXPECT_NE(Xml(det[1]).find("<det nItem=\"2\">"), std::string::npos);
  EXPECT_NE(Xml(det[1]).find("<infDocAnt><chCTe>" + kChaveCTe + "</chCTe><tpPrest>2</tpPrest><infNFeTranspParcial>"
                             "<chNFe>" + kChaveNFe + "</chNFe></infNFeTranspParcial></infDocAnt>"),
            std::string::npos);
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
}

TEST_F(CTeNormalTest, DocumentoCompletoTemOsGruposNaOrdem) {
  Partes(cte);
  Carga(cte.infCTeNorm.infCarga);
  NF(cte);
  EXPECT_EQ(Filhos(Gerar()), "ide emit rem exped receb dest vPrest imp infCTeNorm");
  // The cargo and the invoice stay in the document, but a complement has no infCTeNorm; one
  // infCteComp per list entry takes its place at the end.
  cte.ide.tpCTe = TvkteTipoCTe::tcComplemento;
  cte.infCteCompLista.New()->chCTe = kChaveCTe;
  cte.infCteCompLista.New()->chCTe = kChaveCTe;
  EXPECT_EQ(Filhos(Gerar()), "ide emit rem exped receb dest vPrest imp infCteComp infCteComp");
  // The two complements added above also stay in the list, and must give way to the annulment
  // group once the type changes.
  cte.infCte.versao = 3.00;
  cte.ide.tpCTe = TvkteTipoCTe::tcAnulacao;
  EXPECT_EQ(Filhos(Gerar()), "ide emit rem exped receb dest vPrest imp infCteAnu");
  TCTe g;
  Preencher(g);
  GTVe(g);
  TCTeXmlWriter wg(g);
  wg.GerarXml();
  EXPECT_EQ(Filhos(wg.Document().Root()->ChildNodes()[0]), "ide emit rem dest origem destino detGTV");
  TCTe s;
  Preencher(s);
  Simplificado(s);
  // The service taker has a group of its own in the simplified layout, where the ordinary CT-e
  // writes rem, exped, receb and dest.
  s.toma.xNome = "TOMADOR";
  TCTeXmlWriter ws(s);
  ws.GerarXml();
  EXPECT_EQ(Filhos(ws.Document().Root()->ChildNodes()[0]), "ide emit toma infCarga det det infModal imp total");
}

// ---- alerts ----

TEST_F(CTeNormalTest, AlertasDeContagemChaveInscricaoUFEMunicipio) {
  struct Caso {
    const char* nome;
    std::function<void(TCTe&)> montar;
    std::function<TNos(TCTeXmlWriter&)> gerar;
    std::string alertas;
  };
  // Turns a single node into the list that gerar has to return. The pointer is moved in because a
  // unique_ptr can't be copied. The lambdas that use it capture it by copy.
  auto um = [](std::unique_ptr<TVozuXmlNode> n) {
    TNos r;
    r.push_back(std::move(n));
    return r;
  };
  // The common part of the count alerts. Each case adds its own limit and the final dot, and the
  // limit is written as the layout has it, so two digits for 02.
  const std::string maximo = "Número de ocorrências maior que o máximo permitido - Máximo ";
  const Caso casos[] = {
      {"991 NF", [](TCTe& c) { for (int i = 0; i < 991; ++i) { NF(c)->PIN = ""; } },
       [](TCTeXmlWriter& w) { return w.GerarInfNF(); },
       "ID:#262/infNF(Informações da Nota Fiscal) - " + maximo + "990.\n"},
      {"três idDocAnt", [](TCTe& c) {
         // DocAnt already gives two idDocAnt, so adding one makes three against a limit of two.
         DocAnt(c);
         c.infCTeNorm.docAnt.emiDocAnt.Items(0)->idDocAnt.New()->idDocAntEle.New()->chCTe = kChaveCTe;
       },
       [](TCTeXmlWriter& w) { return w.GerarEmiDocAnt(w.CTe().infCTeNorm.docAnt.emiDocAnt); },
       "ID:#351/idDocAnt(Documentos de transporte anterior) - " + maximo + "02.\n"},
      {"onze complementos", [](TCTe& c) {
         c.ide.tpCTe = TvkteTipoCTe::tcComplemento;
         for (int i = 0; i < 11; ++i) c.infCteCompLista.New()->chCTe = kChaveCTe;
       },
       [](TCTeXmlWriter& w) { return w.GerarInfCteCompLista(); }, "ID:#382/infCteComp() - " + maximo + "10.\n"},
      {"componente de valor zero conta", [](TCTe& c) {
         // One component comes from CTeOSValores and 990 are added without a value, 991 in all.
         // The added ones are not written, yet they count towards the limit of 990.
         CTeOSValores(c);
         for (int i = 0; i < 990; ++i) c.infCTeNorm.infGTVe.Items(0)->Comp.New();
       },
       [](TCTeXmlWriter& w) { return w.GerarInfGTVe(); }, "ID:#211/Comp() - " + maximo + "990.\n"},
      {"991 infDocAnt de um item", [](TCTe& c) {
         // Leaves one item with 991 previous documents and no NF-e. The second item is deleted and
         // the first one's NF-e cleared, so that the count is the only thing left to raise an
         // alert.
         Simplificado(c);
         c.det.Delete(1);
         for (int i = 0; i < 991; ++i) {
           TinfDocAntCollectionItem* a = c.det.Items(0)->infDocAnt.New();
           a->chCTe = kChaveCTe;
         }
         c.det.Items(0)->infNFe.Clear();
       },
       [](TCTeXmlWriter& w) { return w.GerarDet(); },
       "ID:#345/infDocAnt(Emissor do documento anterior) - " + maximo + "990.\n"},
      {"chave inválida da NF-e", [](TCTe& c) { c.infCTeNorm.infDoc.infNFe.New()->chave = kChaveNFe.substr(0, 43) + "9"; },
       [](TCTeXmlWriter& w) { return w.GerarInfNFe(w.CTe().infCTeNorm.infDoc.infNFe); },
       "ID:#298/chave(Chave de acesso das NF-e referenciadas) - Conteúdo inválido.\n"},
      {"chave inválida do CT-e anterior", [](TCTe& c) {
         // Index 1 is the electronic document. Its 44 ones fail the digit check: the first 43
         // weigh 229, the remainder is 9 and the digit would have to be 2, not 1.
         DocAnt(c);
         c.infCTeNorm.docAnt.emiDocAnt.Items(0)->idDocAnt.Items(1)->idDocAntEle.Items(0)->chCTe =
             std::string(44, '1');
       },
       [](TCTeXmlWriter& w) { return w.GerarEmiDocAnt(w.CTe().infCTeNorm.docAnt.emiDocAnt); },
       "ID:#359/chCTe(Chave de acesso do CT-e referenciado) - Conteúdo inválido.\n"},
      {"UF do emissor anterior", [](TCTe& c) { DocAnt(c); c.infCTeNorm.docAnt.emiDocAnt.Items(0)->UF = "XX"; },
       [](TCTeXmlWriter& w) { return w.GerarEmiDocAnt(w.CTe().infCTeNorm.docAnt.emiDocAnt); },
       "ID:#349/UF(Sigla da UF) - Conteúdo inválido.\n"},
      {"SUFRAMA da NF", [](TCTe& c) { NF(c)->PIN = "123456780"; },
       [](TCTeXmlWriter& w) { w.Opcoes().ConferirInscricoes = true; return w.GerarInfNF(); },
       "ID:#277/PIN(Inscrição na SUFRAMA) - Conteúdo inválido.\n"},
      {"SUFRAMA sem conferir", [](TCTe& c) { NF(c)->PIN = "123456780"; },
       [](TCTeXmlWriter& w) { return w.GerarInfNF(); }, ""},
      {"SUFRAMA do destinatário", [](TCTe& c) { Partes(c); c.dest.ISUF = "123456780"; },
       [um](TCTeXmlWriter& w) { w.Opcoes().ConferirInscricoes = true; return um(w.GerarDest()); },
       "ID:#184/ISUF(Inscrição na SUFRAMA) - Conteúdo inválido.\n"},
      {"município do item", [](TCTe& c) { Simplificado(c); c.det.Items(1)->cMunFim = 3304550; },
       [](TCTeXmlWriter& w) { return w.GerarDet(); },
       "ID:#030/cMunFim(Código do Município onde o CT-e está sendo emitido) - Conteúdo inválido.\n"},
      {"valor exigido vazio", [](TCTe& c) { c.infCTeNorm.infCarga.proPred = ""; },
       [um](TCTeXmlWriter& w) { return um(w.GerarInfCarga(w.CTe().infCTeNorm.infCarga)); },
       "ID:#255/proPred(Produto predominante) - Nenhum valor informado.\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe doc;
    Preencher(doc);
    // The cargo is filled before montar so that a case can empty one required field and leave the
    // rest valid.
    Carga(doc.infCTeNorm.infCarga);
    c.montar(doc);
    TCTeXmlWriter wd(doc);
    wd.GerarXml();
    // The full run may have raised alerts for the same fault, or for other groups. They are
    // dropped so that the comparison covers the alerts of the single call below; options such as
    // ConferirInscricoes are also set only inside that call.
    wd.ListaDeAlertas().Clear();
    c.gerar(wd);
    EXPECT_EQ(Alertas(wd), c.alertas);
  }
}

TEST_F(CTeNormalTest, MilItensDoSimplificadoTodosEscritosEUmAlerta) {
  Simplificado(cte);
  cte.det.Clear();
  // 1000 items is one over the limit of 999. Going over it must not shorten the output: all items
  // are written and the alert comes once, not once per extra item.
  for (int i = 0; i < 1000; ++i) {
    TdetCollectionItem* d = cte.det.New();
    d->cMunIni = d->cMunFim = 3550308;
    d->xMunIni = d->xMunFim = "SAO PAULO";
    d->vPrest = d->vRec = Currency::FromDouble(1);
  }
  Preparar();
  const TNos det = w.GerarDet();
  ASSERT_EQ(det.size(), 1000u);
  // The first 17 characters end right after the quote that closes the number, so the check covers
  // all of 1000.
  EXPECT_EQ(det[999]->OuterXml().substr(0, 17), "<det nItem=\"1000\"");
  EXPECT_EQ(Alertas(w), "ID:#148/det() - Número de ocorrências maior que o máximo permitido - Máximo 999.\n");
}

// ---- the published layouts ----

struct CasoEsquema {
  const char* nome;
  std::function<void(TCTe&)> montar;
  const char* leiaute;
  const char* caminho;
  std::function<TNos(TCTeXmlWriter&)> grupo;
};

template <typename F>
std::function<TNos(TCTeXmlWriter&)> Um(F f) {
  // Adapts a method that returns one node to the list form used by the table. A null result is put
  // in the list as well, so a group that was not written is caught by the ASSERT_NE in the loop
  // and not passed over.
  return [f](TCTeXmlWriter& w) {
    TNos r;
    r.push_back(f(w));
    return r;
  };
}

TEST(CTeNormalEsquema, GruposDe400PassamNoLeiauteDoTipo) {
  FusoDoEstado fuso;
  auto nfe = [](TCTe& c) {
    TInfNFeCollectionItem* n = c.infCTeNorm.infDoc.infNFe.New();
    n->chave = kChaveNFe;
    n->PIN = "123456789";
    n->dPrev = EncodeDate(2024, 1, 20);
    // Only transport units are added, without cargo units of the document's own, because this text
    // goes to the layout.
    Unidades(*n);
  };
  auto outros = [](TCTe& c) {
    TInfOutrosCollectionItem* o = c.infCTeNorm.infDoc.infOutros.New();
    o->tpDoc = TvkteTipoDocumento::tdOutros;
    o->descOutros = "RECIBO";
    o->nDoc = "9";
    o->dEmi = EncodeDate(2024, 1, 9);
    o->vDocFisc = Currency::FromDouble(20);
    o->dPrev = EncodeDate(2024, 1, 21);
    Unidades(*o);
  };
  const CasoEsquema casos[] = {
      {"rem", Partes, testes::kCTe400, "CTe/infCte/rem", Um([](TCTeXmlWriter& w) { return w.GerarRem(); })},
      {"exped", Partes, testes::kCTe400, "CTe/infCte/exped", Um([](TCTeXmlWriter& w) { return w.GerarExped(); })},
      {"receb", Partes, testes::kCTe400, "CTe/infCte/receb", Um([](TCTeXmlWriter& w) { return w.GerarReceb(); })},
      {"dest", Partes, testes::kCTe400, "CTe/infCte/dest", Um([](TCTeXmlWriter& w) { return w.GerarDest(); })},
      {"infCarga", [](TCTe& c) { Carga(c.infCTeNorm.infCarga); }, testes::kCTe400, "CTe/infCte/infCTeNorm/infCarga",
       Um([](TCTeXmlWriter& w) { return w.GerarInfCarga(w.CTe().infCTeNorm.infCarga); })},
      {"infDoc NF", [](TCTe& c) { Unidades(*NF(c)); }, testes::kCTe400, "CTe/infCte/infCTeNorm/infDoc",
       Um([](TCTeXmlWriter& w) { return w.GerarInfDoc(); })},
      {"infDoc NF-e", nfe, testes::kCTe400, "CTe/infCte/infCTeNorm/infDoc",
       Um([](TCTeXmlWriter& w) { return w.GerarInfDoc(); })},
      {"infDoc outros", outros, testes::kCTe400, "CTe/infCte/infCTeNorm/infDoc",
       Um([](TCTeXmlWriter& w) { return w.GerarInfDoc(); })},
      {"docAnt", DocAnt, testes::kCTe400, "CTe/infCte/infCTeNorm/docAnt",
       Um([](TCTeXmlWriter& w) { return w.GerarDocAnt(); })},
      {"veicNovos", [](TCTe& c) {
         TVeicNovosCollectionItem* v = c.infCTeNorm.veicNovos.New();
         v->chassi = "9BWZZZ377VT004251";
         v->cCor = "1";
         v->xCor = "PRATA";
         v->cMod = "123456";
         v->vUnit = Currency::FromDouble(50000);
         v->vFrete = Currency::FromDouble(500);
       },
       testes::kCTe400, "CTe/infCte/infCTeNorm/veicNovos", [](TCTeXmlWriter& w) { return w.GerarVeicNovos(); }},
      {"infGlobalizado", [](TCTe& c) { c.infCTeNorm.infGlobalizado.xObs = "CT-E GLOBALIZADO DO DIA"; },
       testes::kCTe400, "CTe/infCte/infCTeNorm/infGlobalizado",
       Um([](TCTeXmlWriter& w) { return w.GerarInfGlobalizado(); })},
      {"infServVinc", [](TCTe& c) { c.infCTeNorm.infServVinc.infCTeMultimodal.New()->chCTeMultimodal = kChaveCTe; },
       testes::kCTe400, "CTe/infCte/infCTeNorm/infServVinc",
       Um([](TCTeXmlWriter& w) { return w.GerarInfServVinc(); })},
      {"infCteComp", [](TCTe& c) { c.ide.tpCTe = TvkteTipoCTe::tcComplemento; c.infCteCompLista.New()->chCTe = kChaveCTe; },
       testes::kCTe400, "CTe/infCte/infCteComp", [](TCTeXmlWriter& w) { return w.GerarInfCteCompLista(); }},
      {"CT-e OS infCTeNorm", CTeOSValores, testes::kCTeOS400, "CTeOS/infCte/infCTeNorm",
       Um([](TCTeXmlWriter& w) { return w.GerarInfCTeNorm(); })},
      {"CT-e OS infCteComp", [](TCTe& c) {
         CTeOSValores(c);
         c.ide.tpCTe = TvkteTipoCTe::tcComplemento;
         c.infCteCompLista.New()->chCTe = kChaveCTe;
       },
       testes::kCTeOS400, "CTeOS/infCte/infCteComp", [](TCTeXmlWriter& w) { return w.GerarInfCteCompLista(); }},
      {"GTV-e rem", GTVe, testes::kGTVe400, "GTVe/infCte/rem", Um([](TCTeXmlWriter& w) { return w.GerarRem(); })},
      {"GTV-e dest", GTVe, testes::kGTVe400, "GTVe/infCte/dest", Um([](TCTeXmlWriter& w) { return w.GerarDest(); })},
      {"GTV-e origem", GTVe, testes::kGTVe400, "GTVe/infCte/origem",
       Um([](TCTeXmlWriter& w) { return w.GerarOrigem(); })},
      {"GTV-e destino", GTVe, testes::kGTVe400, "GTVe/infCte/destino",
       Um([](TCTeXmlWriter& w) { return w.GerarDestino(); })},
      {"GTV-e detGTV", GTVe, testes::kGTVe400, "GTVe/infCte/detGTV",
       Um([](TCTeXmlWriter& w) { return w.GerarDetGTV(); })},
      {"simplificado infCarga", Simplificado, testes::kCTeSimp400, "CTeSimp/infCte/infCarga",
       Um([](TCTeXmlWriter& w) { return w.GerarInfCarga(w.CTe().infCarga); })},
      {"simplificado det", Simplificado, testes::kCTeSimp400, "CTeSimp/infCte/det",
       [](TCTeXmlWriter& w) { return w.GerarDet(); }},
  };
  // One sandbox serves all cases, and each validation runs in it in turn.
  vero::testsupport::TToolSandbox caixa("cte-normal-esquema");
  for (const CasoEsquema& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    Preencher(cte);
    c.montar(cte);
    TCTeXmlWriter w(cte);
    // Sets the writer's kind and version before the group is written alone. The alerts of this run
    // are cleared, so the check at the end of the loop concerns the group and not the rest of the
    // document.
    w.GerarXml();
    w.ListaDeAlertas().Clear();
    const TNos nos = c.grupo(w);
    // Without this an empty list would skip the loop below and the case would pass with nothing
    // validated.
    ASSERT_FALSE(nos.empty());
    for (const auto& no : nos) {
      ASSERT_NE(no, nullptr);
      const std::string xml = no->OuterXml();
      const vero::testsupport::TToolResult r = testes::ValidarGrupoNoEsquema(caixa, c.leiaute, c.caminho, xml);
      EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
    }
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  }
}

// Every group of the GTV-e, and of a CT-e OS of valuables (which has no
// modal group), is written now: the whole document passes.
TEST(CTeNormalEsquema, GTVeECTeOSDeValoresInteirosPassamNoLeiaute) {
  FusoDoEstado fuso;
  struct Caso {
    const char* nome;
    std::function<void(TCTe&)> montar;
    const char* leiaute;
  } casos[] = {
      {"GTV-e", GTVe, testes::kGTVe400},
      {"CT-e OS de valores", [](TCTe& c) {
         // The tax code is set twice because the first field selects the group to write and the
         // second is the value inside that group; code 41 is written in the ICMS45 group.
         CTeOSValores(c);
         c.imp.ICMS.CST = TCSTIcms::cst41;
         c.imp.ICMS.ICMS45.CST = TCSTIcms::cst41;
       },
       testes::kCTeOS400},
  };
  vero::testsupport::TToolSandbox caixa("cte-inteira");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    Preencher(cte);
    c.montar(cte);
    // The layout wants the signature's fields filled. Four base64 characters satisfy a base64
    // type, and xmllint compares structure and types only; it doesn't verify the signature.
    cte.Signature.DigestValue = "AAAA";
    cte.Signature.SignatureValue = "AAAA";
    cte.Signature.X509Certificate = "AAAA";
    TCTeXmlWriter w(cte);
    w.GerarXml();
    caixa.Write("doc.xml", w.Document().SaveToXml());
    const std::string leiaute = std::string(VERO_TESTDATA_DIR) + "/xsd-cte/" + c.leiaute;
    // The options keep xmllint off the network and stop it from printing the document. Its
    // messages go to stderr, so 2>&1 brings them into r.output for the failure text. Exit code 0
    // means that the document is valid.
    const vero::testsupport::TToolResult r =
        caixa.Run("xmllint --nonet --noout --schema '" + leiaute + "' doc.xml 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << w.Document().SaveToXml();
    // The alerts were not cleared after the run, so none may come from any group of the document.
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  }
}

// ---- whole documents of the three road kinds ----

void Fechamento(TCTe& c) {
  c.autXML.New()->CNPJCPF = "12345678909";
  c.infRespTec.CNPJ = "11222333000181";
  c.infRespTec.xContato = "CONTATO";
  c.infRespTec.email = "contato@exemplo.com.br";
  c.infRespTec.fone = "1133334444";
  c.imp.ICMS.CST = TCSTIcms::cst00;
  // The braces fill the members in the order they are declared, so a reordering of that struct
  // would silently change what each number means. The numbers agree: 12 percent of 100 is 12.
  c.imp.ICMS.ICMS00 = {TCSTIcms::cst00, Currency::FromDouble(100), Currency::FromDouble(12), Currency::FromDouble(12)};
  TCompCollectionItem* comp = c.vPrest.Comp.New();
  comp->xNome = "FRETE PESO";
  comp->vComp = Currency::FromDouble(100);
  c.compl_.xObs = "OBSERVACAO GERAL";
}

void Fatura(TCobr& b) {
  // Also filled by member order. The amounts agree: 100 less 10 leaves 90, and the single
  // instalment below is for the same 90.
  b.fat = {"FAT1", Currency::FromDouble(100), Currency::FromDouble(10), Currency::FromDouble(90)};
  TDupCollectionItem* d = b.dup.New();
  d->nDup = "001";
  d->dVenc = EncodeDate(2024, 2, 15);
  d->vDup = Currency::FromDouble(90);
}

void CTeRodoviario(TCTe& c) {
  Partes(c);
  Fechamento(c);
  Carga(c.infCTeNorm.infCarga);
  c.infCTeNorm.infDoc.infNFe.New()->chave = kChaveNFe;
  TOccCollectionItem* o = c.infCTeNorm.rodo.occ.New();
  o->nOcc = 4321;
  o->dEmi = EncodeDate(2024, 1, 14);
  o->emiOcc.CNPJ = "11222333000181";
  o->emiOcc.IE = "111222333444";
  o->emiOcc.UF = "SP";
  // The billing goes under infCTeNorm here, while the simplified document holds it directly.
  Fatura(c.infCTeNorm.cobr);
}

void CTeOSRodoviario(TCTe& c) {
  c.ide.mod = 67;
  // Passengers by road, because this combination carries infModal; the test needs it for the
  // second validation, against the road schema of the CT-e OS.
  c.ide.tpServ = TvkteTipoServico::tsTranspPessoas;
  c.ide.infPercurso.New()->UFPer = "MG";
  TToma& t = c.toma;
  t.CNPJCPF = "11222333000181";
  t.IE = "111222333444";
  t.xNome = "TOMADOR DO SERVICO";
  Endereco(t.enderToma);
  Fechamento(c);
  c.infCTeNorm.infServico.qCarga = Currency::FromDouble(3);
  TSegCollectionItem* s = c.infCTeNorm.seg.New();
  s->respSeg = TvkteRspSeg::rsEmitenteCTe;
  s->xSeg = "SEGURADORA";
  TVeicOS& v = c.infCTeNorm.rodoOS.veic;
  v.placa = "ABC1D23";
  v.RENAVAM = "123456789";
  v.UF = "SP";
  c.infCTeNorm.rodoOS.infFretamento.tpFretamento = TtpFretamento::tfEventual;
  // An occasional charter is given together with the date and time of its trip.
  c.infCTeNorm.rodoOS.infFretamento.dhViagem = EncodeDateTime(2024, 1, 16, 7, 30, 0, 0);
  Fatura(c.infCTeNorm.cobr);
}

void CTeSimpRodoviario(TCTe& c) {
  // Must come before the total below, which is the sum of the two items it creates.
  Simplificado(c);
  TToma& t = c.toma;
  t.toma = TvkteTomador::tmRemetente;
  t.indIEToma = TindIEDest::inContribuinte;
  t.CNPJCPF = "11222333000181";
  t.IE = "111222333444";
  t.xNome = "TOMADOR DO SERVICO";
  Endereco(t.enderToma);
  Fechamento(c);
  Fatura(c.cobr);
  // Set by hand as the sum of the items, 100 plus 10. If the values in Simplificado change, this
  // total and vTRec should change with them.
  c.total.vTPrest = Currency::FromDouble(110);
  c.total.vTRec = Currency::FromDouble(110);
}

// The reform's taxes with the linked payment and the document total, only
// in the layout that has them.
void IBSCBSPago(TCTe& c) {
  TIBSCBS& i = c.imp.IBSCBS;
  i.CST = TCSTIBSCBS::cst000;
  i.cClassTrib = "000001";
  TgIBSCBS& g = i.gIBSCBS;
  // The figures are consistent: on a base of 100, rates of 0.1, 0.05 and 0.9 percent give 0.1,
  // 0.05 and 0.9, and vIBS is the sum of the first two, 0.15.
  g.vBC = 100;
  g.gIBSUF.pIBSUF = 0.1;
  g.gIBSUF.vIBSUF = 0.1;
  g.gIBSMun.pIBSMun = 0.05;
  g.gIBSMun.vIBSMun = 0.05;
  g.vIBS = 0.15;
  g.gCBS.pCBS = 0.9;
  g.gCBS.vCBS = 0.9;
  // The base of 100 plus 0.15 of IBS and 0.9 of CBS.
  c.imp.vTotDFe = 101.05;
  TpgtoCollectionItem* p = c.pgtoVinc.pgto.New();
  p->nPag = 1;
  p->idTransacao = "TX1";
  p->tpMeioPgto = "03";
  p->CNPJReceb = "11222333000181";
  // Eight digits, the root of the CNPJ on the line above.
  p->CNPJBasePSP = "11222333";
}

TEST(CTeNormalEsquema, DocumentosRodoviariosInteirosPassamNoLeiaute) {
  FusoDoEstado fuso;
  // These paths are relative to the xsd-cte folder of the test data, like the constants in testes.
  // The modal schemas are the same with or without the new taxes; only the document schema
  // changes.
  constexpr const char* kRodo = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalRodoviario_v4.00.xsd";
  constexpr const char* kRodoOS = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalRodoviarioOS_v4.00.xsd";
  constexpr const char* kCTeOSRTC = "nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cteOS_v4.00.xsd";
  constexpr const char* kCTeSimpRTC = "nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cteSimp_v4.00.xsd";
  struct Caso {
    const char* nome;
    std::function<void(TCTe&)> montar;
    const char* leiaute;
    const char* leiauteModal;
    const char* grupos;
  } casos[] = {
      {"CT-e", CTeRodoviario, testes::kCTe400, kRodo,
       "ide compl emit rem exped receb dest vPrest imp infCTeNorm autXML infRespTec"},
      {"CT-e com IBS/CBS", [](TCTe& c) { CTeRodoviario(c); IBSCBSPago(c); }, testes::kCTeRTC400, kRodo,
       "ide compl emit rem exped receb dest vPrest imp pgtoVinc infCTeNorm autXML infRespTec"},
      {"CT-e OS", CTeOSRodoviario, testes::kCTeOS400, kRodoOS,
       "ide compl emit toma vPrest imp infCTeNorm autXML infRespTec"},
      {"CT-e OS com IBS/CBS", [](TCTe& c) { CTeOSRodoviario(c); IBSCBSPago(c); }, kCTeOSRTC, kRodoOS,
       "ide compl emit toma vPrest imp pgtoVinc infCTeNorm autXML infRespTec"},
      {"simplificado", CTeSimpRodoviario, testes::kCTeSimp400, kRodo,
       "ide compl emit toma infCarga det det infModal cobr imp total autXML infRespTec"},
      {"simplificado com IBS/CBS", [](TCTe& c) { CTeSimpRodoviario(c); IBSCBSPago(c); }, kCTeSimpRTC, kRodo,
       "ide compl emit toma infCarga det det infModal cobr imp pgtoVinc total autXML infRespTec"},
  };
  vero::testsupport::TToolSandbox caixa("cte-rodoviario-inteiro");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    Preencher(cte);
    c.montar(cte);
    cte.Signature.DigestValue = "AAAA";
    cte.Signature.SignatureValue = "AAAA";
    cte.Signature.X509Certificate = "AAAA";
    TCTeXmlWriter w(cte);
    // These two belong to the writer and not to the document, so they have to be set before the
    // runs.
    w.IdCSRT = 1;
    w.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    // The QR code holds the key, known after a first run.
    w.GerarXml();
    // The order matters: the first run computes ChaveCTe, the address is built from it, and the
    // second run writes the document that is validated.
    cte.infCTeSupl.qrCodCTe = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + w.ChaveCTe + "&tpAmb=2";
    w.GerarXml();
    // Looked up by name and not by position, and asserted before use because the checks below
    // dereference it.
    const TVozuXmlNode* inf = w.Document().Root()->ChildNodes().Find("infCte");
    ASSERT_NE(inf, nullptr);
    EXPECT_EQ(Filhos(inf), c.grupos);
    const std::string xml = w.Document().SaveToXml();
    caixa.Write("doc.xml", xml);
    const std::string leiaute = std::string(VERO_TESTDATA_DIR) + "/xsd-cte/";
    vero::testsupport::TToolResult r =
        caixa.Run("xmllint --nonet --noout --schema '" + leiaute + c.leiaute + "' doc.xml 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xml;
    // The layout leaves the modal's contents to the modal's own schema.
    const TVozuXmlNode* norm = inf->ChildNodes().Find("infCTeNorm");
    // The normal CT-e and the CT-e OS keep infModal inside infCTeNorm. The simplified one has no
    // such group and keeps it directly under infCte, so a missing norm is expected there and is no
    // error.
    const TVozuXmlNode* modal = (norm != nullptr ? norm : inf)->ChildNodes().Find("infModal");
    ASSERT_NE(modal, nullptr);
    // There must be exactly one element inside, as the line below takes the first child as the
    // root of the second document.
    ASSERT_EQ(modal->ChildNodes().Count(), 1);
    std::string xmlModal = modal->ChildNodes()[0]->OuterXml();
    // The node taken alone carries no namespace, and the schema would refuse it. The search starts
    // at 1 to skip the opening bracket and stops at the first space, slash or closing bracket,
    // which is the end of the element's name. For a root named rodo that is position 5, so the
    // attribute lands right after the name, whether or not the element has attributes or content.
    xmlModal.insert(xmlModal.find_first_of(" />", 1), " xmlns=\"http://www.portalfiscal.inf.br/cte\"");
    caixa.Write("modal.xml", xmlModal);
    // Reuses r for the second verdict; the first one was already checked above.
    r = caixa.Run("xmllint --nonet --noout --schema '" + leiaute + c.leiauteModal + "' modal.xml 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << xmlModal;
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << Alertas(w);
  }
}

}  // namespace
}  // namespace vero::documents::cte
