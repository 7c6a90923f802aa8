// The purchase of rural production: INI text in, signed XML out, judged
// against our schema of the event's layout (no S-1.x schema has it) and
// by xmlsec1; the attributes of the lower elements, the INI defaults and
// loops as case tables; the list limits; the error texts.

#include "documents/esocial/vkesS1250.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteLayoutProprio.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1250;

using teste::Entre;

// A section name carries the numbers of its parents and then its own, each level with its own
// width: ideProdutor100001 is purchase 1, producer 00001; nfs1000010002 adds invoice 0002;
// infoProcJud10000101 adds process 01. Amounts use both comma and point, with zero to two
// decimals, so one reading covers all these spellings. The second producer and the second purchase
// give only a few keys, which brings their defaults into the expected XML.
const char* const kIniCompleto = R"([evtAqProd]
Id=ID1061572500000002024060112000000003
Sequencial=3

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
indApuracao=1
perApur=2024-05
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideEstabAdquir]
tpInscAdq=1
nrInscAdq=06157250000116

[tpAquis1]
indAquis=1
vlrTotAquis=15000,50

[ideProdutor100001]
tpInscProd=2
nrInscProd=12345678909
vlrBruto=10000.00
vrCPDescPR=120,00
vrRatDescPR=10.5
vrSenarDesc=20
indOpcCP=2

[nfs1000010001]
serie=A1
nrDocto=1001
dtEmisNF=05/05/2024
vlrBruto=6000
vrCPDescPR=72
vrRatDescPR=6
vrSenarDesc=12

[nfs1000010002]
serie=A1
nrDocto=1002
dtEmisNF=20/05/2024
vlrBruto=4000
vrCPDescPR=48
vrRatDescPR=4.5
vrSenarDesc=8

[infoProcJud10000101]
nrProcJud=00012345620248260001
codSusp=77
vrCPNRet=1.5
vrRatNRet=2
vrSenarNRet=0

[ideProdutor100002]
tpInscProd=1
nrInscProd=11222333000181
vlrBruto=5000.50

[tpAquis2]
indAquis=4
vlrTotAquis=300
)";

// One unbroken string, because the XML is compared character by character. Amounts come out with a
// point and two decimals (15000,50 as 15000.50, 10.5 as 10.50) and dates turned round (05/05/2024
// as 2024-05-05). The employer's nrInsc is cut to its first eight digits, while nrInscAdq keeps
// all fourteen. Below ideEstabAdquir the values are attributes, and childless elements still get a
// separate closing tag.
const char* const kEsperadoCompleto =
    "<evtAqProd Id=\"ID1061572500000002024060112000000003\"><ideEvento><indRetif>2</indRetif>"
    "<nrRecibo>1.2.0000000000000000009</nrRecibo><indApuracao>1</indApuracao><perApur>2024-05</perApur>"
    "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
    "<nrInsc>06157250</nrInsc></ideEmpregador><infoAquisProd><ideEstabAdquir><tpInscAdq>1</tpInscAdq>"
    "<nrInscAdq>06157250000116</nrInscAdq>"
    "<tpAquis indAquis=\"1\" vlrTotAquis=\"15000.50\">"
    "<ideProdutor tpInscProd=\"2\" nrInscProd=\"12345678909\" vlrBruto=\"10000.00\" vrCPDescPR=\"120.00\" "
    "vrRatDescPR=\"10.50\" vrSenarDesc=\"20.00\" indOpcCP=\"2\">"
    "<nfs serie=\"A1\" nrDocto=\"1001\" dtEmisNF=\"2024-05-05\" vlrBruto=\"6000.00\" vrCPDescPR=\"72.00\" "
    "vrRatDescPR=\"6.00\" vrSenarDesc=\"12.00\"></nfs>"
    "<nfs serie=\"A1\" nrDocto=\"1002\" dtEmisNF=\"2024-05-20\" vlrBruto=\"4000.00\" vrCPDescPR=\"48.00\" "
    "vrRatDescPR=\"4.50\" vrSenarDesc=\"8.00\"></nfs>"
    "<infoProcJud nrProcJud=\"00012345620248260001\" codSusp=\"77\" vrCPNRet=\"1.50\" vrRatNRet=\"2.00\" "
    "vrSenarNRet=\"0.00\"></infoProcJud></ideProdutor>"
    "<ideProdutor tpInscProd=\"1\" nrInscProd=\"11222333000181\" vlrBruto=\"5000.50\" vrCPDescPR=\"0.00\" "
    "vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\" indOpcCP=\"1\"></ideProdutor></tpAquis>"
    "<tpAquis indAquis=\"4\" vlrTotAquis=\"300.00\"></tpAquis>"
    "</ideEstabAdquir></infoAquisProd></evtAqProd>";

// Holds just the keys with no usable default for these tests. The Id, the rectification code and
// the inscription types are left out, so that their defaults show. It also serves as the common
// head to which the table cases append their sections, so a purchase section added here would
// change all of them.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-05
verProc=1

[ideEmpregador]
nrInsc=06157250000116
)";

// The identification the caller-filled cases share.
void Identificar(TEvtAqProd& e) {
  // These three values are enough for an event without alerts; the list limit cases rely on that,
  // since they compare the complete alert list.
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
}

// The INI read and the XML generated, without signing.
struct TEvtAqProdLido : TEvtAqProd {
  using TEvtAqProd::LerIni;
  using TEvtAqProd::TEvtAqProd;
};

// The format string splits each alert into tag, description and message by a bar, which the limit
// test compares as a whole. The owner must be declared before the collection: the collection is
// built with its address and, members being destroyed in reverse order, goes away first.
struct eSocialS1250 : ::testing::Test {
  teste::TDonoEventoDeTeste dono{"%TAG%|%DESCRICAO%|%MSG%"};
  TS1250Collection lista{&dono};

  // The purchases as written from the common sections and `secoes`.
  std::string Aquisicoes(const std::string& secoes, std::vector<std::string>* alertas = nullptr) {
    // A local event, outside the collection, is enough here because nothing is signed or kept
    // after the call.
    TEvtAqProdLido e(&dono);
    const auto ini = CarregarIniEvento(std::string(kIniMinimo) + "\n" + secoes);
    e.LerIni(*ini);
    // EXPECT and not ASSERT, because the fatal form needs a function that returns void. After a
    // failure the comparison in the caller still runs.
    EXPECT_TRUE(e.GerarXML());
    // The alerts are collected only on request and after the generation, since it is the writing
    // of the lists that raises them.
    if (alertas != nullptr) *alertas = teste::Alertas(e);
    // The slice includes both delimiting tags, so expected texts must contain them too.
    return Entre(e.XML(), "<ideEstabAdquir>", "</ideEstabAdquir>");
  }
};

TEST_F(eSocialS1250, FullIniGivesSignedEventValidInBothVersions) {
  // Both rounds share the owner and the collection. The second round adds a second item, and the
  // version is set on the owner before that item is created.
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    TS1250CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1250);
    TEvtAqProd& e = item.EvtAqProd();
    // The generic access and the typed one must lead to the same object. The cast to the base
    // makes the two pointers comparable.
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    // This single call also generates and signs: the checks below use both XML() and XMLAssinado
    // without a further step.
    teste::LerIniSemSchema(e, kIniCompleto, versao);

    // An Id given in the INI is kept as it stands, not replaced by a generated one.
    EXPECT_EQ(e.Id, "ID1061572500000002024060112000000003");
    EXPECT_EQ(e.Sequencial, 3);
    // indGuia has no key: it stays empty and is not written.
    EXPECT_EQ(e.ideEvento.indGuia, "");
    const TTpAquisColecao& aq = e.infoAquisProd.ideEstabAdquir.tpAquis;
    // The counts are asserted before the items are indexed, so that a short list ends the test
    // here instead of reading past its end.
    ASSERT_EQ(aq.Count(), 2);
    EXPECT_EQ(aq.Items(0).indAquis, tpIndAquis::iaq1);
    EXPECT_EQ(aq.Items(1).indAquis, tpIndAquis::iaq4);
    ASSERT_EQ(aq.Items(0).ideProdutor.Count(), 2);
    EXPECT_EQ(aq.Items(0).ideProdutor.Items(0).nfs.Count(), 2);
    EXPECT_EQ(aq.Items(0).ideProdutor.Items(0).infoProcJud.Count(), 1);
    // The second producer's invoices would begin at nfs1000020001. No such section exists, and the
    // invoices of the first producer must not leak into this one.
    EXPECT_EQ(aq.Items(0).ideProdutor.Items(1).nfs.Count(), 0);
    EXPECT_EQ(Entre(e.XML(), "<evtAqProd ", "</evtAqProd>"), kEsperadoCompleto) << teste::NomeVersao(versao);
    // The namespace ends in the name of the version, so this check shows that the owner's setting
    // reached the root element.
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAqProd/" +
                                 teste::NomeVersao(versao) + "\""),
              std::string::npos);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
    // The judge answers with an empty string when it accepts the document; otherwise its text
    // appears in the failure message.
    EXPECT_EQ(teste::JulgarLayoutProprio(e.XMLAssinado, "evtAqProd", versao), "") << teste::NomeVersao(versao);
  }
}

TEST_F(eSocialS1250, MinimalIniFileTakesTheDefaults) {
  // The same reading call gets a path this time instead of INI text, which covers the other form
  // of its argument.
  const teste::TArquivoIni arquivo("s1250", kIniMinimo);
  TEvtAqProd& e = lista.New().EvtAqProd();
  teste::LerIniSemSchema(e, arquivo.caminho, TVersaoeSocial::veS01_03_00);
  // The 36 characters are "ID", one digit for the inscription type, fourteen for the inscription,
  // fourteen for date and time and five for the sequence. The first 17 are predictable: "ID", "1"
  // and 06157250 filled with zeros to fourteen places. The rest depends on the moment of the run,
  // so only its length is checked.
  ASSERT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // With no section for the establishment, tpInscAdq still takes 1, while the empty nrInscAdq is
  // left out and raises no alert. Both enclosing groups are written even without a purchase.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtAqProd>"),
            "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-05</perApur>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
            "<nrInsc>06157250</nrInsc></ideEmpregador><infoAquisProd><ideEstabAdquir><tpInscAdq>1</tpInscAdq>"
            "</ideEstabAdquir></infoAquisProd></evtAqProd>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_EQ(teste::JulgarLayoutProprio(e.XMLAssinado, "evtAqProd", TVersaoeSocial::veS01_03_00), "");
}

// What only the caller fills: indGuia and the processes of a purchase,
// and texts that need escaping in an attribute.
TEST_F(eSocialS1250, CallerFilledEventWritesGuideProcessesAndEscapedAttributes) {
  TEvtAqProd& e = lista.New().EvtAqProd();
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.indGuia = "1";
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  TTpAquisItem& a = e.infoAquisProd.ideEstabAdquir.tpAquis.New();
  // The enumerator is written as its code, 6; the total stays unset and comes out as 0.00.
  a.indAquis = tpIndAquis::iaq6;
  TIdeProdutorItem& p = a.ideProdutor.New();
  p.tpInscProd = tpTpInsc::tiCPF;
  // Holds the five characters XML reserves plus an accented letter. The accent is dropped on
  // writing (Sítio becomes Sitio) and the five characters become entities.
  p.nrInscProd = "Sítio \"Boa & Nova\" <Ltda> 'X'";
  // The none value gives an empty attribute, not an absent one.
  p.indOpcCP = tpIndOpcCP::icpNenhum;
  // This list belongs to the purchase itself, beside its producers. It is written as infoProcJ
  // after them, with nrProc going out under the attribute name nrProcJud.
  TInfoProcJudItem& j = a.infoProcJ.New();
  j.nrProc = "Ação 1";
  // An empty suspension code is written as 0.
  j.codSusp = "";
  j.vrCPNRet = 1.5;
  ASSERT_TRUE(e.GerarXML());
  // indGuia takes its place between perApur and tpAmb; the sequence is part of the comparison.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEvento>"),
            "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-05</perApur>"
            "<indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>");
  EXPECT_EQ(Entre(e.XML(), "<tpAquis ", "</tpAquis>"),
            "<tpAquis indAquis=\"6\" vlrTotAquis=\"0.00\"><ideProdutor tpInscProd=\"2\" "
            "nrInscProd=\"Sitio &quot;Boa &amp; Nova&quot; &lt;Ltda&gt; &#39;X&#39;\" vlrBruto=\"0.00\" "
            "vrCPDescPR=\"0.00\" vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\" indOpcCP=\"\"></ideProdutor>"
            "<infoProcJ nrProcJud=\"Acao 1\" codSusp=\"0\" vrCPNRet=\"1.50\" vrRatNRet=\"0.00\" "
            "vrSenarNRet=\"0.00\"></infoProcJ></tpAquis>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  teste::AssinarSemSchema(e, TVersaoeSocial::veS01_03_00);
  EXPECT_EQ(teste::JulgarLayoutProprio(e.XMLAssinado, "evtAqProd", TVersaoeSocial::veS01_03_00), "");
  // The parsed attribute gives the text back.
  vero::testsupport::TToolSandbox pasta("esocial-s1250-atributo");
  pasta.Write("e.xml", e.XMLAssinado);
  // The string() function makes xmllint resolve the entities, and local-name() matches the element
  // whatever its namespace. The tool ends its output with a line break, which has to go before the
  // comparison.
  std::string lido = pasta.Run("xmllint --xpath \"string(//*[local-name()='ideProdutor']/@nrInscProd)\" e.xml").output;
  while (!lido.empty() && lido.back() == '\n') lido.pop_back();
  // The entities are resolved, but the accent does not return: it was removed before the attribute
  // was written.
  EXPECT_EQ(lido, "Sitio \"Boa & Nova\" <Ltda> 'X'");
}

// A list is read from number 1 upwards and ends at the first section that is absent or whose key
// field is empty. With producers 200001 and 100002, purchase 2 gets its first producer, while
// purchase 1 gets none because 100001 does not exist.
TEST_F(eSocialS1250, IniLoopsAndDefaults) {
  // Absent and blank differ for indOpcCP: without the key it is written as 1, with an empty key as
  // an empty attribute. An invoice without a date gets 1899-12-30, day zero in Delphi date
  // numbering. Three process sections give two items, since the third has an empty nrProcJud and
  // ends the list.
  struct {
    const char* caso;
    const char* secoes;
    const char* esperado;  // the establishment's content after tpInscAdq
  } casos[] = {
      {"a purchase without producers or processes", "[tpAquis1]\nindAquis=3\n",
       "<tpAquis indAquis=\"3\" vlrTotAquis=\"0.00\"></tpAquis>"},
      {"no first purchase section: none read", "[tpAquis2]\nindAquis=3\n", ""},
      {"an empty loop key ends the purchases", "[tpAquis1]\nindAquis=\n[tpAquis2]\nindAquis=2\n", ""},
      {"an unknown kind of purchase is the first", "[tpAquis1]\nindAquis=9\n",
       "<tpAquis indAquis=\"1\" vlrTotAquis=\"0.00\"></tpAquis>"},
      {"a producer without indOpcCP is written with 1",
       "[tpAquis1]\nindAquis=2\n[ideProdutor100001]\ntpInscProd=1\nnrInscProd=11222333000181\n",
       "<tpAquis indAquis=\"2\" vlrTotAquis=\"0.00\"><ideProdutor tpInscProd=\"1\" nrInscProd=\"11222333000181\" "
       "vlrBruto=\"0.00\" vrCPDescPR=\"0.00\" vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\" indOpcCP=\"1\">"
       "</ideProdutor></tpAquis>"},
      {"a blank indOpcCP is none", "[tpAquis1]\nindAquis=2\n[ideProdutor100001]\ntpInscProd=1\nindOpcCP=\n",
       "<tpAquis indAquis=\"2\" vlrTotAquis=\"0.00\"><ideProdutor tpInscProd=\"1\" nrInscProd=\"\" "
       "vlrBruto=\"0.00\" vrCPDescPR=\"0.00\" vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\" indOpcCP=\"\">"
       "</ideProdutor></tpAquis>"},
      {"producers are numbered within their purchase",
       "[tpAquis1]\nindAquis=1\n[tpAquis2]\nindAquis=2\n[ideProdutor200001]\ntpInscProd=2\n"
       "[ideProdutor100002]\ntpInscProd=1\n",
       "<tpAquis indAquis=\"1\" vlrTotAquis=\"0.00\"></tpAquis><tpAquis indAquis=\"2\" vlrTotAquis=\"0.00\">"
       "<ideProdutor tpInscProd=\"2\" nrInscProd=\"\" vlrBruto=\"0.00\" vrCPDescPR=\"0.00\" vrRatDescPR=\"0.00\" "
       "vrSenarDesc=\"0.00\" indOpcCP=\"1\"></ideProdutor></tpAquis>"},
      {"a gap in the invoices ends them; an invoice without date or values",
       "[tpAquis1]\nindAquis=1\n[ideProdutor100001]\ntpInscProd=1\n[nfs1000010001]\nserie=B\n"
       "[nfs1000010003]\nserie=C\n",
       "<tpAquis indAquis=\"1\" vlrTotAquis=\"0.00\"><ideProdutor tpInscProd=\"1\" nrInscProd=\"\" "
       "vlrBruto=\"0.00\" vrCPDescPR=\"0.00\" vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\" indOpcCP=\"1\">"
       "<nfs serie=\"B\" nrDocto=\"\" dtEmisNF=\"1899-12-30\" vlrBruto=\"0.00\" vrCPDescPR=\"0.00\" "
       "vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\"></nfs></ideProdutor></tpAquis>"},
      {"a process without codSusp, and one whose codSusp is no number",
       "[tpAquis1]\nindAquis=1\n[ideProdutor100001]\ntpInscProd=1\n[infoProcJud10000101]\nnrProcJud=P1\n"
       "[infoProcJud10000102]\nnrProcJud=P2\ncodSusp=abc\n[infoProcJud10000103]\nnrProcJud=\n",
       "<tpAquis indAquis=\"1\" vlrTotAquis=\"0.00\"><ideProdutor tpInscProd=\"1\" nrInscProd=\"\" "
       "vlrBruto=\"0.00\" vrCPDescPR=\"0.00\" vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\" indOpcCP=\"1\">"
       "<infoProcJud nrProcJud=\"P1\" codSusp=\"0\" vrCPNRet=\"0.00\" vrRatNRet=\"0.00\" vrSenarNRet=\"0.00\">"
       "</infoProcJud><infoProcJud nrProcJud=\"P2\" codSusp=\"0\" vrCPNRet=\"0.00\" vrRatNRet=\"0.00\" "
       "vrSenarNRet=\"0.00\"></infoProcJud></ideProdutor></tpAquis>"},
  };
  for (const auto& c : casos) {
    const std::string escrito = Aquisicoes(c.secoes);
    // The establishment's inscription is never given in these cases, so the purchases follow
    // directly on tpInscAdq.
    EXPECT_EQ(escrito, "<ideEstabAdquir><tpInscAdq>1</tpInscAdq>" + std::string(c.esperado) + "</ideEstabAdquir>")
        << c.caso;
  }
}

TEST_F(eSocialS1250, ListsOverTheirLimitAreWrittenWithOneAlert) {
  std::string ini;
  // Four purchases stand against a maximum of three; only the first will have a producer.
  for (int i = 1; i <= 4; ++i) ini += "[tpAquis" + std::to_string(i) + "]\nindAquis=1\n";
  // The process number has two places, so numbers below ten get a leading zero:
  // infoProcJud10000101 up to infoProcJud10000111.
  for (int k = 1; k <= 11; ++k)
    ini += "[infoProcJud100001" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "]\nnrProcJud=P\n";
  // Without this producer the eleven process sections would have no parent and would not be read.
  // It may follow them in the text because sections are found by name.
  ini += "[ideProdutor100001]\ntpInscProd=1\n";
  std::vector<std::string> alertas;
  const std::string escrito = Aquisicoes(ini, &alertas);
  // The blank after the tag name matters: the attributes follow it, and it keeps a longer element
  // name from being counted.
  EXPECT_EQ(teste::Ocorrencias(escrito, "<tpAquis "), 4u);
  EXPECT_EQ(teste::Ocorrencias(escrito, "<infoProcJud "), 11u);
  // The inner list's alert comes first, because the processes are written while their purchase is
  // still being written; the purchases' own limit is reported afterwards.
  EXPECT_EQ(alertas, (std::vector<std::string>{
                         "infoProcJud|Lista de Processos Judiciais|Número de ocorrências maior que o máximo "
                         "permitido - Máximo 10",
                         "tpAquis|Lista de Aquisições|Número de ocorrências maior que o máximo permitido - Máximo 3",
                     }));

  // The processes of a purchase, filled by the caller, have their own
  // limit; ten are allowed.
  TEvtAqProd& e = lista.New().EvtAqProd();
  Identificar(e);
  TTpAquisItem& a = e.infoAquisProd.ideEstabAdquir.tpAquis.New();
  // Exactly at the limit, so any alert here would mean that the bound is off by one.
  for (int k = 0; k < 10; ++k) a.infoProcJ.New().nrProc = "P";
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  TEvtAqProd& f = lista.New().EvtAqProd();
  Identificar(f);
  f.infoAquisProd.ideEstabAdquir.tpAquis.New();
  // These eleven processes stay empty. The single expected alert therefore also shows that an
  // empty process number raises none.
  for (int k = 0; k < 11; ++k) f.infoAquisProd.ideEstabAdquir.tpAquis.Items(0).infoProcJ.New();
  ASSERT_TRUE(f.GerarXML());
  EXPECT_EQ(teste::Alertas(f), (std::vector<std::string>{
                                   "infoProcJ|Lista de Processos Judiciais|Número de ocorrências maior que o "
                                   "máximo permitido - Máximo 10",
                               }));
}

TEST_F(eSocialS1250, ErrorTexts) {
  struct {
    const char* caso;
    // A std::string, because the first case is put together at run time from the common head.
    std::string ini;
    std::string erro;
  } casos[] = {
      {"an amount that is no number", std::string(kIniMinimo) + "[tpAquis1]\nindAquis=1\nvlrTotAquis=abc\n",
       "\"abc\" is an invalid float"},
      {"an INI text that is none", "nada", "Arquivo: nada não encontrado."},
  };
  for (const auto& c : casos) {
    TEvtAqProd& e = lista.New().EvtAqProd();
    try {
      // The argument may be INI text or a file name. "nada" has no section, so it is taken for a
      // file name and the error is that of a file not found.
      e.LerArqIni(c.ini);
      // Reached only if the call returns normally; without it a case that no longer throws would
      // pass unnoticed.
      ADD_FAILURE() << c.caso;
    } catch (const std::exception& x) {
      EXPECT_EQ(std::string(x.what()), c.erro) << c.caso;
    }
  }
}

}  // namespace
