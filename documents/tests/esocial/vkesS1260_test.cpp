// The sale of rural production: INI text in, signed XML out, judged by
// xmllint against the S-1.2 and S-1.3 schemas and by xmlsec1; the element
// paths held against the independent schema walk; the numbered sections,
// the INI defaults, the list bounds and the error texts as case tables.

#include "documents/esocial/vkesS1260.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTestePeriodicos.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1260;

using teste::Entre;

// The same Id as in the complete INI. It reads as "ID", type 2, the eleven digits of the CPF
// filled with zeros on the right to fourteen, 20240201120000 and the sequence 00001. If one of the
// two texts changes, the other must follow.
const char* const kIdFixo = "ID2123456789090002024020112000000001";

// Two sales: the first with an acquirer holding two invoices, one holding
// none and a process; the second with one acquirer.
const char* const kIniCompleto = R"([evtComProd]
Id=ID2123456789090002024020112000000001
Sequencial=1

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
indApuracao=1
perApur=2024-01
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=2
nrInsc=12345678909

[ideEstabel]
nrInscEstabRural=11222333000181

[tpComerc1]
indComerc=2
vrTotCom=1500,5

[ideAdquir10001]
tpInsc=1
nrInsc=44555666000199
vrComerc=1000.25

[nfs10001001]
serie=A1
nrDocto=NF-123
dtEmisNF=15/01/2024
vlrBruto=1000.25
vrCPDescPR=12
vrRatDescPR=1,5
vrSenarDesc=2

[nfs10001002]
serie=B
nrDocto=NF-124
dtEmisNF=16/01/2024
vlrBruto=10
vrCPDescPR=0
vrRatDescPR=0
vrSenarDesc=0

[ideAdquir10002]
tpInsc=2
nrInsc=98765432100
vrComerc=500.25

[infoProcJud101]
nrProc=12345678901234567
tpProc=2
codSusp=123
vrCPSusp=1
vrRatSusp=2.25
vrSenarSusp=3

[tpComerc2]
indComerc=9
vrTotCom=10

[ideAdquir20001]
tpInsc=1
nrInsc=44555666000199
vrComerc=10
)";

// One sale with its kind and amount, without acquirers, invoices or processes. The schema walk
// takes it as the event with the required elements only, so an optional key added here would upset
// that test as well as the defaults test.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-05
verProc=1

[ideEmpregador]
tpInsc=2
nrInsc=12345678909

[ideEstabel]
nrInscEstabRural=11222333000181

[tpComerc1]
indComerc=3
vrTotCom=1
)";

// The INI read and the XML generated, without signing, for the cases the
// schema refuses.
using TEvtComProdLido = teste::TLido<TEvtComProd>;

// The employer of this event is a person: the whole CPF is written.
struct eSocialS1260 : ::testing::Test {
  // The body runs once both members are built and before the test itself, so events created in a
  // test already find a person as employer.
  eSocialS1260() { dono.conf.TipoEmpregador = TEmpregador::tePessoaFisica; }
  // Declared before the collection, which is constructed with its address and must not outlive it.
  teste::TDonoEventoDeTeste dono;
  TS1260Collection lista{&dono};
};

// Compared character by character with the generated group. The order is that of the writer and
// not of the INI: tpProc precedes nrProc although its key comes second in the section. 1500,5
// becomes 1500.50 and 15/01/2024 becomes 2024-01-15. The second acquirer has no nfs element at
// all, and the process stands after the acquirers of its sale.
const char* const kInfoComProdCompleto =
    "<infoComProd><ideEstabel><nrInscEstabRural>11222333000181</nrInscEstabRural>"
    "<tpComerc><indComerc>2</indComerc><vrTotCom>1500.50</vrTotCom>"
    "<ideAdquir><tpInsc>1</tpInsc><nrInsc>44555666000199</nrInsc><vrComerc>1000.25</vrComerc>"
    "<nfs><serie>A1</serie><nrDocto>NF-123</nrDocto><dtEmisNF>2024-01-15</dtEmisNF><vlrBruto>1000.25</vlrBruto>"
    "<vrCPDescPR>12.00</vrCPDescPR><vrRatDescPR>1.50</vrRatDescPR><vrSenarDesc>2.00</vrSenarDesc></nfs>"
    "<nfs><serie>B</serie><nrDocto>NF-124</nrDocto><dtEmisNF>2024-01-16</dtEmisNF><vlrBruto>10.00</vlrBruto>"
    "<vrCPDescPR>0.00</vrCPDescPR><vrRatDescPR>0.00</vrRatDescPR><vrSenarDesc>0.00</vrSenarDesc></nfs></ideAdquir>"
    "<ideAdquir><tpInsc>2</tpInsc><nrInsc>98765432100</nrInsc><vrComerc>500.25</vrComerc></ideAdquir>"
    "<infoProcJud><tpProc>2</tpProc><nrProc>12345678901234567</nrProc><codSusp>123</codSusp>"
    "<vrCPSusp>1.00</vrCPSusp><vrRatSusp>2.25</vrRatSusp><vrSenarSusp>3.00</vrSenarSusp></infoProcJud></tpComerc>"
    "<tpComerc><indComerc>9</indComerc><vrTotCom>10.00</vrTotCom>"
    "<ideAdquir><tpInsc>1</tpInsc><nrInsc>44555666000199</nrInsc><vrComerc>10.00</vrComerc></ideAdquir></tpComerc>"
    "</ideEstabel></infoComProd>";

// The shared employer writer holds a CPF to the 14 places of a CNPJ: its
// one length alert, whatever the event holds.
const char* const kAlertaCpf = "nrInsc: Tamanho menor que o mínimo permitido [12345678909]";

TEST_F(eSocialS1260, FullIniGivesSignedEventValidInBothVersions) {
  // The version is set on the shared owner before each new item, and each round reads into an
  // event of its own.
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    TS1260CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1260);
    TEvtComProd& e = item.EvtComProd();
    // The item's generic access must give the very event that the typed access gives, not another
    // instance.
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    // Asserted, because every check below depends on the values, the XML and the signature that
    // this one call produces.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << teste::Schema(versao, "evtComProd");

    // The INI's own Id is kept; only an INI without one gets a generated Id.
    EXPECT_EQ(e.Id, kIdFixo);
    EXPECT_EQ(e.Sequencial, 1);
    const TTpComercColecao& vendas = e.infoComProd.ideEstabel.tpComerc;
    ASSERT_EQ(vendas.Count(), 2);
    // The INI code 9 must reach the enumerator for that code.
    EXPECT_EQ(vendas.Items(1).indComerc, tpIndComerc::icm9);
    EXPECT_DOUBLE_EQ(vendas.Items(0).vrTotCom, 1500.5);
    ASSERT_EQ(vendas.Items(0).ideAdquir.Count(), 2);
    EXPECT_TRUE(vendas.Items(0).ideAdquir.Items(0).nfsInst());
    // nfsInst() tells whether an acquirer has an invoice list. The second acquirer has no section
    // nfs10002001, so its list must not exist, and it is the presence that is checked instead of a
    // count.
    EXPECT_FALSE(vendas.Items(0).ideAdquir.Items(1).nfsInst());
    EXPECT_EQ(vendas.Items(0).ideAdquir.Items(0).nfs().Items(1).nrDocto, "NF-124");
    const TInfoProcJudItem& proc = vendas.Items(0).infoProcJud.Items(0);
    EXPECT_EQ(proc.tpProc, tpTpProc::tpJudicial);
    EXPECT_EQ(proc.nrProc, "12345678901234567");
    // The suspension code is held as text, although one that is no number is replaced by 0 on
    // reading.
    EXPECT_EQ(proc.codSusp, "123");
    // Processes of the second sale would begin at infoProcJud201; the one under 101 must stay with
    // the first sale.
    EXPECT_EQ(vendas.Items(1).infoProcJud.Count(), 0);

    // indApuracao is read but never written.
    EXPECT_EQ(Entre(e.XML(), "<evtComProd ", "</ideEmpregador>"),
              "<evtComProd Id=\"ID2123456789090002024020112000000001\"><ideEvento><indRetif>2</indRetif>"
              "<nrRecibo>1.2.0000000000000000009</nrRecibo><perApur>2024-01</perApur><indGuia>1</indGuia>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>");
    EXPECT_EQ(Entre(e.XML(), "<infoComProd>", "</infoComProd>"), kInfoComProdCompleto);
    // The version's name is the last part of the namespace, so the two rounds expect different
    // root elements.
    const std::string ns = "http://www.esocial.gov.br/schema/evt/evtComProd/" + teste::NomeVersao(versao);
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"" + ns + "\""), std::string::npos);
    // The entire alert text is compared, so any second alert fails the test. Each alert ends with
    // a carriage return and a line feed.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(), std::string(kAlertaCpf) + "\r\n");
    // An empty answer means that both the schema and the signature were accepted; any other answer
    // is the reason, shown in the failure.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtComProd", teste::Schema(versao, "evtComProd")), "")
        << teste::NomeVersao(versao);
  }
}

TEST_F(eSocialS1260, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s1260-ini");
  // Write returns the path of the file it made, and that path is what the event is given to read.
  // The folder object has to live until the reading is done.
  const std::string arquivo = pasta.Write("s1260.ini", kIniMinimo);
  TEvtComProd& e = lista.New().EvtComProd();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  EXPECT_EQ(e.Id.size(), 36u);
  // "ID", the type 2 and the CPF with three zeros after it, 17 characters in all. What follows
  // changes with the time of the run and is covered only by the length of 36.
  EXPECT_EQ(e.Id.substr(0, 17), "ID212345678909000");
  // Neither key is in the minimal INI, so these are the values the reading puts in by itself.
  EXPECT_EQ(e.ideEvento.indRetif, tpIndRetificacao::ireOriginal);
  EXPECT_EQ(e.ideEvento.indApuracao, tpIndApuracao::iapuMensal);
  // indGuia and nrRecibo are empty and leave no element. A sale without acquirers or processes
  // holds nothing but its kind and amount.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoComProd>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>1</verProc></ideEvento><ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc>"
            "</ideEmpregador><infoComProd><ideEstabel><nrInscEstabRural>11222333000181</nrInscEstabRural>"
            "<tpComerc><indComerc>3</indComerc><vrTotCom>1.00</vrTotCom></tpComerc></ideEstabel></infoComProd>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtComProd", teste::Schema(TVersaoeSocial::veS01_03_00, "evtComProd")),
            "");
}

// The helper receives a function that makes events, not an event, so it can fill a new one for
// each INI. The lambda spells out its return type because plain deduction would return a copy
// instead of the event the collection owns.
TEST_F(eSocialS1260, WritesTheSchemaPathsInTheSchemaOrder) {
  // Every element the schema has, then the required ones only.
  teste::ConferirCaminhosDoSchema(
      dono, [&]() -> TEvtComProd& { return lista.New().EvtComProd(); }, "evtComProd", kIniCompleto, kIniMinimo);
}

// The lists read, as "sale(acquirer(invoices) ...; processes)" per sale.
std::string Resumo(const TEvtComProd& e) {
  // Sale 2 with acquirer A holding invoices 1 and 2, acquirer B holding invoice 3, and two
  // processes gives "2(A[1,2,] B[3,] ; P1 P2)". Separators are not trimmed, so expected texts
  // carry the trailing comma and the blank before the semicolon.
  std::string r;
  for (const TTpComercItem& t : e.infoComProd.ideEstabel.tpComerc) {
    r += IndComercToStr(t.indComerc) + "(";
    for (const TIdeAdquirItem& a : t.ideAdquir) {
      r += a.nrInsc;
      // Brackets appear only if the invoice list exists. A list created but left empty would show
      // as "[]" and so differ from no list.
      if (a.nfsInst()) {
        r += "[";
        for (const TNfsItem& n : a.nfs()) r += n.serie + ",";
        r += "]";
      }
      r += " ";
    }
    r += ";";
    for (const TInfoProcJudItem& p : t.infoProcJud) r += " " + p.nrProc;
    r += ")";
  }
  return r;
}

// Section names to the items they fill: the widths of each level, the
// counters that start again per parent, gaps and empty stop keys.
TEST_F(eSocialS1260, NumberedSectionsReachTheirItems) {
  // The widths are one digit for the sale, four for the acquirer, three for the invoice and two
  // for the process: nfs10002001 is sale 1, acquirer 0002, invoice 001, and infoProcJud102 is sale
  // 1, process 02. Thus ideAdquir1001 and ideAdquir100001 are both ignored, as is tpComerc01.
  struct {
    const char* caso;
    std::string ini;
    std::string esperado;
  } casos[] = {
      {"no sale", "", ""},
      {"counters start again per sale and per acquirer",
       "[tpComerc1]\nindComerc=2\n[ideAdquir10001]\ntpInsc=1\nnrInsc=A\n[nfs10001001]\nserie=1\n"
       "[nfs10001002]\nserie=2\n[ideAdquir10002]\ntpInsc=1\nnrInsc=B\n[nfs10002001]\nserie=3\n"
       "[infoProcJud101]\nnrProc=P1\n[infoProcJud102]\nnrProc=P2\n"
       "[tpComerc2]\nindComerc=3\n[ideAdquir20001]\ntpInsc=1\nnrInsc=C\n[infoProcJud201]\nnrProc=P3\n",
       "2(A[1,2,] B[3,] ; P1 P2)3(C ; P3)"},
      {"a gap ends each list",
       "[tpComerc1]\nindComerc=2\n[tpComerc3]\nindComerc=3\n[ideAdquir10001]\ntpInsc=1\nnrInsc=A\n"
       "[ideAdquir10003]\ntpInsc=1\nnrInsc=B\n[nfs10001002]\nserie=1\n[infoProcJud102]\nnrProc=P\n",
       "2(A ;)"},
      {"an empty stop key ends the list",
       "[tpComerc1]\nindComerc=2\n[ideAdquir10001]\ntpInsc=\nnrInsc=A\n[ideAdquir10002]\ntpInsc=1\nnrInsc=B\n"
       "[infoProcJud101]\nnrProc=\n[infoProcJud102]\nnrProc=P\n[tpComerc2]\nindComerc=\n[tpComerc3]\nindComerc=3\n",
       "2(;)"},
      {"an invoice without serie ends the invoices",
       "[tpComerc1]\nindComerc=2\n[ideAdquir10001]\ntpInsc=1\nnrInsc=A\n[nfs10001001]\nnrDocto=1\n"
       "[nfs10001002]\nserie=2\n",
       "2(A ;)"},
      {"other widths are not read",
       "[tpComerc01]\nindComerc=2\n[tpComerc1]\nindComerc=7\n[ideAdquir1001]\ntpInsc=1\nnrInsc=A\n"
       "[ideAdquir100001]\ntpInsc=1\nnrInsc=B\n[infoProcJud11]\nnrProc=P\n[infoProcJud1001]\nnrProc=Q\n",
       "7(;)"},
      {"processes belong to their sale, acquirers' sections to theirs",
       "[tpComerc1]\nindComerc=8\n[tpComerc2]\nindComerc=2\n[infoProcJud201]\nnrProc=P\n"
       "[ideAdquir20001]\ntpInsc=2\nnrInsc=A\n[nfs10001001]\nserie=X\n",
       "8(;)2(A ; P)"},
  };
  // In the gap case the readings stop at tpComerc2, ideAdquir10002, nfs10001001 and
  // infoProcJud101, none of which exists. That leaves sale 2 with acquirer A and nothing else,
  // "2(A ;)". In the last case nfs10001001 is never reached, because sale 1 has no acquirer and
  // the acquirer A of sale 2 would need nfs20001001.
  for (const auto& c : casos) {
    TEvtComProdLido e(&dono);
    // The leading section keeps the text a valid INI even in the case that adds no sale.
    e.Ler("[ideEvento]\nperApur=2024-05\n" + c.ini);
    EXPECT_EQ(Resumo(e), c.esperado) << c.caso;
  }
}

// The defaults and conversions of the INI keys, as the sale's XML shows them.
TEST_F(eSocialS1260, IniDefaultsAndCodes) {
  // Ends in the middle of a line: each case begins with the value of indComerc and goes on with
  // further keys or sections.
  const std::string venda = "[ideEstabel]\nnrInscEstabRural=11222333000181\n[tpComerc1]\nindComerc=";
  struct {
    const char* caso;
    std::string ini;  // after "indComerc="
    std::string esperado;  // the tpComerc group
  } casos[] = {
      {"codes", "7\nvrTotCom=5", "<tpComerc><indComerc>7</indComerc><vrTotCom>5.00</vrTotCom></tpComerc>"},
      {"code 8", "8\nvrTotCom=5", "<tpComerc><indComerc>8</indComerc><vrTotCom>5.00</vrTotCom></tpComerc>"},
      // An unknown kind of sale is the first; a missing amount is written as zero.
      {"unknown kind", "5", "<tpComerc><indComerc>2</indComerc><vrTotCom>0.00</vrTotCom></tpComerc>"},
      {"acquirer defaults", "2\nvrTotCom=1\n[ideAdquir10001]\ntpInsc=3\n",
       "<tpComerc><indComerc>2</indComerc><vrTotCom>1.00</vrTotCom><ideAdquir><tpInsc>3</tpInsc><nrInsc/>"
       "<vrComerc>0.00</vrComerc></ideAdquir></tpComerc>"},
      {"invoice defaults", "2\nvrTotCom=1\n[ideAdquir10001]\ntpInsc=1\nnrInsc=1\nvrComerc=1\n[nfs10001001]\nserie=S\n",
       "<tpComerc><indComerc>2</indComerc><vrTotCom>1.00</vrTotCom><ideAdquir><tpInsc>1</tpInsc><nrInsc>1</nrInsc>"
       "<vrComerc>1.00</vrComerc><nfs><serie>S</serie><nrDocto/><dtEmisNF/><vlrBruto>0.00</vlrBruto>"
       "<vrCPDescPR>0.00</vrCPDescPR><vrRatDescPR>0.00</vrRatDescPR><vrSenarDesc>0.00</vrSenarDesc></nfs></ideAdquir>"
       "</tpComerc>"},
      // tpProc "1" by default; a suspension code that is no number reads 0;
      // zero amounts of a process are left out.
      {"process defaults", "2\nvrTotCom=1\n[infoProcJud101]\nnrProc=12345678901234567\ncodSusp=12a\n",
       "<tpComerc><indComerc>2</indComerc><vrTotCom>1.00</vrTotCom><infoProcJud><tpProc>1</tpProc>"
       "<nrProc>12345678901234567</nrProc><codSusp>0</codSusp></infoProcJud></tpComerc>"},
      {"process type 2", "2\nvrTotCom=1\n[infoProcJud101]\nnrProc=P\ntpProc=2\ncodSusp=7\nvrRatSusp=0,5\n",
       "<tpComerc><indComerc>2</indComerc><vrTotCom>1.00</vrTotCom><infoProcJud><tpProc>2</tpProc>"
       "<nrProc>P</nrProc><codSusp>7</codSusp><vrRatSusp>0.50</vrRatSusp></infoProcJud></tpComerc>"},
  };
  // Absent values differ by type: an amount of a sale, acquirer or invoice is written as 0.00,
  // while an empty text or date leaves an empty element such as nrDocto or dtEmisNF. In a process
  // only the amount above zero survives: 0,5 gives vrRatSusp as 0.50, and its two neighbours are
  // not written.
  for (const auto& c : casos) {
    TEvtComProdLido e(&dono);
    e.Ler("[ideEvento]\nperApur=2024-05\n" + venda + c.ini + "\n");
    // Only generated, not signed, since several of these sales would be refused by the schema.
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<tpComerc>", "</tpComerc>"), c.esperado) << c.caso;
  }
}

// The required fields left empty are written, each with its alert.
TEST_F(eSocialS1260, EmptyRequiredFieldsAreAlerts) {
  TEvtComProdLido e(&dono);
  // The employer's number has fourteen digits here, which avoids the length alert a CPF would add
  // to the expected text.
  e.Ler("[ideEmpregador]\ntpInsc=2\nnrInsc=12345678901234\n[tpComerc1]\nindComerc=2\n[ideAdquir10001]\ntpInsc=1\n"
        "[nfs10001001]\nserie=S\n[infoProcJud101]\nnrProc=P\n");
  ASSERT_TRUE(e.GerarXML());
  // The alerts come in the order in which the elements are written, from the head of the event
  // down to the invoice. The nrInsc named here is the acquirer's, as the employer's is filled.
  // Amounts left at zero raise no alert.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(),
            "perApur: Nenhum valor informado\r\n"
            "verProc: Nenhum valor informado\r\n"
            "nrInscEstabRural: Nenhum valor informado\r\n"
            "nrInsc: Nenhum valor informado\r\n"
            "nrDocto: Nenhum valor informado\r\n"
            "dtEmisNF: Nenhum valor informado\r\n");
}

TEST_F(eSocialS1260, IndApuracaoIsNeverWritten) {
  for (const char* ind : {"1", "2", ""}) {
    TEvtComProdLido e(&dono);
    // The std::string around the first literal is needed, because two character pointers cannot be
    // added.
    e.Ler(std::string("[ideEvento]\nindApuracao=") + ind + "\nperApur=2024-05\n");
    ASSERT_TRUE(e.GerarXML());
    // Searching for the bare name finds an opening, closing or empty tag alike.
    EXPECT_EQ(e.XML().find("indApuracao"), std::string::npos) << ind;
  }
}

// Each list over its maximum: every item written, one alert with the
// list's description; at the maximum none.
TEST_F(eSocialS1260, ListsOverTheirMaximumAlertOnce) {
  // This test uses its own owner, whose format puts the description in place of the tag. The
  // fixture's settings do not apply to it, so the employer type has to be set again.
  teste::TDonoEventoDeTeste descr("%DESCRICAO%: %MSG%");
  descr.conf.TipoEmpregador = TEmpregador::tePessoaFisica;
  // Returns the first sale and creates it only if there is none. The fillers can call it in a loop
  // and still put all items into one sale; a new sale each time would spread them out and exceed
  // the limit of the sales instead.
  auto venda = [](TEvtComProd& e) -> TTpComercItem& {
    TTpComercColecao& l = e.infoComProd.ideEstabel.tpComerc;
    return l.Count() == 0 ? l.New() : l.Items(0);
  };
  struct {
    const char* tag;
    int maximo;
    // Adds the given number of items to an event, so the same filler serves at the maximum and
    // above it.
    std::function<void(TEvtComProd&, int)> encher;
    std::string alerta;
  } casos[] = {
      {"<tpComerc>", 5,
       [](TEvtComProd& e, int n) {
         for (int i = 0; i < n; ++i) e.infoComProd.ideEstabel.tpComerc.New();
       },
       "Lista de Comercialização"},
      {"<ideAdquir>", 9999,
       [&](TEvtComProd& e, int n) {
         for (int i = 0; i < n; ++i) venda(e).ideAdquir.New();
       },
       "Lista de Adquirentes de Produção"},
      {"<nfs>", 9999,
       [&](TEvtComProd& e, int n) {
         // The acquirer is created once, outside the loop, because the limit applies to the
         // invoices of a single acquirer. The reference is to the acquirer's own list, which comes
         // into being with this call.
         TNfsColecao& nfs = venda(e).ideAdquir.New().nfs();
         for (int i = 0; i < n; ++i) nfs.New();
       },
       "Lista de Notas Fiscais"},
      {"<infoProcJud>", 10,
       [&](TEvtComProd& e, int n) {
         for (int i = 0; i < n; ++i) venda(e).infoProcJud.New();
       },
       "Lista de Informações de Processos"},
  };
  // Builds the expected alert from the row, for example "Lista de Comercialização: Número de
  // ocorrências maior que o máximo permitido - Máximo 5". The parameter is generic because the
  // type of the table rows has no name.
  teste::ConferirLimites<TEvtComProd>(descr, casos, [](const auto& c) {
    return c.alerta + ": Número de ocorrências maior que o máximo permitido - Máximo " + std::to_string(c.maximo);
  });
}

// Six sale sections: six groups and the one alert, through the INI.
TEST_F(eSocialS1260, SixSalesFromTheIniAreAllWritten) {
  std::string ini = "[ideEvento]\nperApur=2024-05\n";
  for (int i = 1; i <= 6; ++i) ini += "[tpComerc" + std::to_string(i) + "]\nindComerc=2\nvrTotCom=1\n";
  TEvtComProdLido e(&dono);
  e.Ler(ini);
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(e.infoComProd.ideEstabel.tpComerc.Count(), 6);
  int grupos = 0;
  // Each comparison adds 0 or 1. Only the full path of the group itself matches, so the children
  // of a sale are not counted.
  for (const std::string& c : teste::TodosOsCaminhos(e.XML())) grupos += c == "evtComProd/infoComProd/ideEstabel/tpComerc";
  EXPECT_EQ(grupos, 6);
  // Searched for within the text instead of compared with all of it, because the required fields
  // this INI leaves empty raise alerts of their own.
  EXPECT_NE(e.Gerador().ListaDeAlertas().Text().find(
                "tpComerc: Número de ocorrências maior que o máximo permitido - Máximo 5"),
            std::string::npos);
}

// What stops LerArqIni: the INI itself, a decimal that is no number, a
// date that is none; what was read before stays.
TEST_F(eSocialS1260, ReadingErrorsStopWithTheirTexts) {
  // A complete sale head, so that in the amount cases the establishment is already read when the
  // bad number is met.
  const std::string venda = "[ideEstabel]\nnrInscEstabRural=11222333000181\n[tpComerc1]\nindComerc=2\n";
  struct {
    const char* caso;
    std::string ini;
    std::string mensagem;
    const char* estabelecimento;  // as the event holds it afterwards
  } casos[] = {
      {"no INI", "", "String INI informada não é válida.", "antes"},
      {"no file", "/nao/existe/s1260.ini", "Arquivo: /nao/existe/s1260.ini não encontrado.", "antes"},
      {"sale amount", venda + "vrTotCom=abc\n", "\"abc\" is an invalid float", "11222333000181"},
      {"acquirer amount", venda + "[ideAdquir10001]\ntpInsc=1\nvrComerc=1x\n", "\"1x\" is an invalid float",
       "11222333000181"},
      {"invoice amount", venda + "[ideAdquir10001]\ntpInsc=1\n[nfs10001001]\nserie=1\nvrSenarDesc=y\n",
       "\"y\" is an invalid float", "11222333000181"},
      {"process amount", venda + "[infoProcJud101]\nnrProc=P\nvrCPSusp=z\n", "\"z\" is an invalid float",
       "11222333000181"},
  };
  for (const auto& c : casos) {
    TEvtComProd& e = lista.New().EvtComProd();
    // A marker to show how far the reading came. If the text or file is refused at the start it
    // stays "antes"; if an amount fails, the number from the INI has replaced it.
    e.infoComProd.ideEstabel.nrInscEstabRural = "antes";
    try {
      e.LerArqIni(c.ini);
      // Runs only if nothing was thrown, so a case that is read without an error counts as a
      // failure.
      ADD_FAILURE() << c.caso << ": no exception";
    } catch (const std::exception& erro) {
      EXPECT_EQ(std::string(erro.what()), c.mensagem) << c.caso;
    }
    EXPECT_EQ(e.infoComProd.ideEstabel.nrInscEstabRural, c.estabelecimento) << c.caso;
    // The error comes before the generation, so the event must not hold any XML, not even a
    // partial one.
    EXPECT_EQ(e.XML(), "") << c.caso;
  }
}

// A value outside its type breaks the generation: the frame's message
// with the Id.
TEST_F(eSocialS1260, GenerationErrorNamesTheId) {
  TEvtComProd& e = lista.New().EvtComProd();
  // Set by hand so that the helper can look for a known Id in the message.
  e.Id = kIdFixo;
  // The cast uses 9 as the raw value of the enumeration, which is not the same as the sale code 9
  // with its enumerator icm9.
  e.infoComProd.ideEstabel.tpComerc.New().indComerc = static_cast<tpIndComerc>(9);
  teste::ConferirErroComId(e, kIdFixo);
}

TEST_F(eSocialS1260, PublicBodyFlagFollowsTheEmployerType) {
  // The flag is set for teOrgaoPublico alone among these three: the federal executive type,
  // despite its similar name, gives false. The pairs name their type in full so that the braced
  // list has one element type to deduce.
  for (const auto& [tipo, orgao] : {std::pair{TEmpregador::teOrgaoPublico, true},
                                    std::pair{TEmpregador::tePessoaFisica, false},
                                    std::pair{TEmpregador::teOrgaoPublicoExecutivoFederal, false}}) {
    // Changes the type the fixture's constructor chose, and does so before the event is created
    // and read.
    dono.conf.TipoEmpregador = tipo;
    TEvtComProdLido e(&dono);
    e.Ler("[ideEmpregador]\nnrInsc=12345678909\n");
    // The type is printed as a number to tell which of the three pairs failed.
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, orgao) << static_cast<int>(tipo);
  }
}

}  // namespace
