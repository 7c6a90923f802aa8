// The employer's union contributions: INI text in, signed XML out. The
// event has no S-1.x schema, so the event's own validation finds none; the
// signed text is judged by xmlsec1 and by xmllint against our schema of
// its layout table (testdata/esocial-s1300), and its element paths against
// the walk of that schema. The list reading, the field alerts and the list
// limit as case tables.

#include "documents/esocial/vkesS1300.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTestePeriodicos.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1300;

using teste::Entre;

// Repeats the Id line of the full INI below, which as a raw text cannot refer to the constant.
// Change both together: the full test expects this exact value in the Id attribute.
const char* const kIdFixo = "ID1061572500000002024060110000000002";
const char* const kRaiz = "evtContrSindPatr";

// Holds values whose written form differs from the text. nrInsc 06157250000116 comes out as its
// first eight digits, 06157250; the amount 1234,56 with a comma becomes 1234.56, and 10.5 with a
// point becomes 10.50.
const char* const kIniCompleto = R"([evtContrSindPatr]
Id=ID1061572500000002024060110000000002
Sequencial=2

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
indApuracao=1
perApur=2024-06
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[contribSind001]
cnpjSindic=12345678000195
vlrContribSind=1234,56

[contribSind002]
cnpjSindic=98765432000198
vlrContribSind=10.5
)";

const char* const kIniMinimo = R"([ideEvento]
perApur=2024-05
verProc=1

[ideEmpregador]
nrInsc=06157250000116
)";

// Our schema of the layout, below the copied schemas' folder.
std::string Schema(TVersaoeSocial v) {
  return "../esocial-s1300/evtContrSindPatr-" + teste::NomeVersao(v) + ".xsd";
}

// The INI read and the XML generated without signing.
struct TEvtContrSindPatrLido : TEvtContrSindPatr {
  using TEvtContrSindPatr::LerIni;
  using TEvtContrSindPatr::TEvtContrSindPatr;
};

// The list is given the owner's address, so the owner is declared first: members are built in
// order of declaration and destroyed in reverse, and the list goes before the owner does.
struct eSocialS1300 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS1300Collection lista{&dono};

  // Reads the INI into the event: signed, then refused for want of a schema.
  void Ler(TEvtContrSindPatr& e, const std::string& ini, TVersaoeSocial versao) {
    // LerArqIni has to throw here, but late: the callers go on to inspect XML, XMLAssinado and the
    // model, so reading, generating and signing must be done before the schema is looked up. A
    // return without an exception is recorded as a failure and does not stop the test.
    try {
      e.LerArqIni(ini);
      ADD_FAILURE() << "validated without a schema";
    } catch (const std::exception& x) {
      const std::string v = teste::NomeVersao(versao);
      // The whole message is compared, so an exception from an earlier stage, such as a bad number
      // in the INI, fails here and is not mistaken for the expected one. The version's name occurs
      // twice, as folder and inside the file name.
      EXPECT_EQ(std::string(x.what()),
                "Arquivo \r\n" + teste::kSchemasEvento + v + "/Erro-" + v + ".xsd\r\nNão encontrado");
    }
  }
};

// The paths our schema allows, in its order; only the required ones (and
// no path below an optional group) when asked.
std::vector<std::string> CaminhosXsd(const std::string& schema, const std::string& raiz, bool soObrigatorios) {
  // opcionais gathers the optional paths seen so far. This works because a group comes before its
  // children in the schema's list.
  std::vector<std::string> caminhos;
  std::vector<std::string> opcionais;
  for (const teste::TLinhaXsd& l : teste::CaminhosDoSchema(schema, raiz)) {
    bool fora = l.min == 0;
    // A required element below an optional group is dropped as well: if contribSind may be absent,
    // contribSind/cnpjSindic is not required either, whatever its own minimum. The added slash
    // stops a path from matching a sibling whose name merely begins the same way.
    for (const std::string& o : opcionais)
      if (l.caminho.rfind(o + "/", 0) == 0) fora = true;
    if (l.min == 0) opcionais.push_back(l.caminho);
    if (!soObrigatorios || !fora) caminhos.push_back(l.caminho);
  }
  return caminhos;
}

// Cuts out what stands between the employer group and the end of the event, which is the
// contribSind groups. The 16 is the length of the closing ideEmpregador tag. A missing marker
// gives a text of its own, since an empty result is what the case without a valid section expects.
std::string Grupos(const std::string& xml) {
  const size_t i = xml.find("</ideEmpregador>");
  const size_t f = xml.find("</evtContrSindPatr>");
  if (i == std::string::npos || f == std::string::npos) return "(sem grupos)";
  return xml.substr(i + 16, f - i - 16);
}

TEST_F(eSocialS1300, FullIniGivesSignedEventThatHoldsInBothVersions) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    // The version has to be in the configuration before the event is read, as it decides the
    // namespace and the schema path in the expected message. Both rounds add to the same list,
    // hence the look at its last item.
    dono.conf.VersaoDF = versao;
    TS1300CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1300);
    TEvtContrSindPatr& e = item.EvtContrSindPatr();
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    EXPECT_EQ(&lista.GetItem(lista.Count() - 1), &item);
    Ler(e, kIniCompleto, versao);

    EXPECT_EQ(e.Id, kIdFixo);
    EXPECT_EQ(e.Sequencial, 2);
    ASSERT_EQ(e.contribSind.Count(), 2);
    EXPECT_EQ(e.contribSind.GetItem(1).cnpjSindic, "98765432000198");
    EXPECT_DOUBLE_EQ(e.contribSind.GetItem(0).vlrContribSind, 1234.56);
    // indGuia is not read from the INI.
    EXPECT_EQ(e.ideEvento.indGuia, "");
    EXPECT_EQ(Entre(e.XML(), "<evtContrSindPatr ", "</evtContrSindPatr>"),
              std::string("<evtContrSindPatr Id=\"") + kIdFixo +
                  "\"><ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000009</nrRecibo>"
                  "<indApuracao>1</indApuracao><perApur>2024-06</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                  "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                  "<nrInsc>06157250</nrInsc></ideEmpregador>"
                  "<contribSind><cnpjSindic>12345678000195</cnpjSindic><vlrContribSind>1234.56</vlrContribSind>"
                  "</contribSind><contribSind><cnpjSindic>98765432000198</cnpjSindic>"
                  "<vlrContribSind>10.50</vlrContribSind></contribSind></evtContrSindPatr>")
        << teste::NomeVersao(versao);
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtContrSindPatr/" +
                                 teste::NomeVersao(versao) + "\""),
              std::string::npos);
    teste::ConferirAssinado(e, teste::TJuiz{kRaiz, Schema(versao)});
    // Every element the schema has but indGuia, which the INI does not carry.
    EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(e.XMLAssinado)),
              teste::Juntar(teste::CaminhosMenos(teste::CaminhosDoSchema(Schema(versao), kRaiz),
                                                 {"evtContrSindPatr/ideEvento/indGuia"})));
    EXPECT_EQ(teste::CompararComSchema(e.XMLAssinado, Schema(versao), kRaiz), "");
  }
}

TEST_F(eSocialS1300, MinimalIniFileWritesNoUnion) {
  const teste::TArquivoIni arquivo("s1300", kIniMinimo);
  TEvtContrSindPatr& e = lista.New().EvtContrSindPatr();
  Ler(e, arquivo.caminho, TVersaoeSocial::veS01_03_00);
  // The INI gives no Id, so one is made up and just its stable part can be compared. It begins
  // with ID, the tpInsc 1 and the eight-digit root 06157250 filled with zeros to 14 digits, which
  // makes the 17 characters compared below.
  EXPECT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(e.contribSind.Count(), 0);
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtContrSindPatr>"),
            "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-05</perApur>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento><ideEmpregador>"
            "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador></evtContrSindPatr>");
  teste::ConferirAssinado(e, teste::TJuiz{kRaiz, Schema(TVersaoeSocial::veS01_03_00)});
  EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(e.XMLAssinado)),
            teste::Juntar(CaminhosXsd(Schema(TVersaoeSocial::veS01_03_00), kRaiz, true)));
}

TEST_F(eSocialS1300, UnionSectionsAndFieldAlerts) {
  const std::string comum = "[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n";
  // Sections are read by number from 001 until one is missing or has an empty cnpjSindic, so in
  // the first two cases section 003 is not reached. A CNPJ of 13 or 15 digits is written uncut,
  // with an alert beside it.
  struct {
    const char* caso;
    std::string secoes;
    std::string esperado;
    std::string alertas;
  } casos[] = {
      {"a gap ends the list",
       "[contribSind001]\ncnpjSindic=12345678000195\nvlrContribSind=1\n"
       "[contribSind003]\ncnpjSindic=98765432000198\nvlrContribSind=2\n",
       "<contribSind><cnpjSindic>12345678000195</cnpjSindic><vlrContribSind>1.00</vlrContribSind></contribSind>",
       ""},
      {"an empty CNPJ ends the list",
       "[contribSind001]\ncnpjSindic=12345678000195\n[contribSind002]\ncnpjSindic=\nvlrContribSind=2\n"
       "[contribSind003]\ncnpjSindic=98765432000198\n",
       "<contribSind><cnpjSindic>12345678000195</cnpjSindic><vlrContribSind>0.00</vlrContribSind></contribSind>",
       ""},
      {"three digits, not two", "[contribSind01]\ncnpjSindic=12345678000195\n", "", ""},
      {"a short CNPJ is written with its alert", "[contribSind001]\ncnpjSindic=1234567800019\nvlrContribSind=5\n",
       "<contribSind><cnpjSindic>1234567800019</cnpjSindic><vlrContribSind>5.00</vlrContribSind></contribSind>",
       "cnpjSindic: Tamanho menor que o mínimo permitido [1234567800019]"},
      {"a long CNPJ too", "[contribSind001]\ncnpjSindic=123456780001950\nvlrContribSind=5\n",
       "<contribSind><cnpjSindic>123456780001950</cnpjSindic><vlrContribSind>5.00</vlrContribSind></contribSind>",
       "cnpjSindic: Tamanho maior que o máximo permitido [123456780001950]"},
  };
  for (const auto& c : casos) {
    // A new event for each case keeps unions and alerts from carrying over. LerIni and GerarXML
    // are called directly, so nothing is signed or checked against a schema, and GerarXML returns
    // true even when it has raised an alert.
    TEvtContrSindPatrLido e(&dono);
    e.LerIni(*CarregarIniEvento(comum + c.secoes));
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Grupos(e.XML()), c.esperado) << c.caso;
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.caso;
  }
}

TEST_F(eSocialS1300, GuideIndicatorOnlyFromTheCaller) {
  TEvtContrSindPatr& e = lista.New().EvtContrSindPatr();
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.verProc = "1";
  // Set in the model, indGuia is written, between perApur and tpAmb; it is the INI reader that
  // leaves it aside.
  e.ideEvento.indGuia = "1";
  e.contribSind.New().cnpjSindic = "12345678000195";
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEvento>"),
            "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-05</perApur>"
            "<indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>");
  // A required zero amount is written, without an alert.
  EXPECT_EQ(Grupos(e.XML()),
            "<contribSind><cnpjSindic>12345678000195</cnpjSindic><vlrContribSind>0.00</vlrContribSind></contribSind>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
}

TEST(eSocialS1300Limite, OverNineHundredNinetyNineUnionsAllWrittenWithOneAlert) {
  // The limit and one above it. Exceeding it drops nothing: 1000 groups are written, with a single
  // alert for the list and not one per item.
  for (int n : {999, 1000}) {
    teste::TDonoComDescricao dono;
    TS1300Collection lista{&dono};
    TEvtContrSindPatr& e = lista.New().EvtContrSindPatr();
    e.ideEmpregador.nrInsc = "06157250000116";
    e.ideEvento.perApur = "2024-05";
    e.ideEvento.verProc = "1";
    for (int i = 0; i < n; ++i) {
      TContribSindItem& c = e.contribSind.New();
      c.cnpjSindic = "12345678000195";
      // Amounts run from 1 to n, so finding n.00 right before the closing tag of the event shows
      // that the last item was written, and in last place.
      c.vlrContribSind = i + 1;
    }
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<contribSind>"), static_cast<size_t>(n));
    EXPECT_NE(e.XML().find("<vlrContribSind>" + std::to_string(n) + ".00</vlrContribSind></contribSind>"
                           "</evtContrSindPatr>"),
              std::string::npos);
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()),
              n > 999 ? "contribSind|Lista de Contribuição Sindical|"
                        "Número de ocorrências maior que o máximo permitido - Máximo 999"
                      : "")
        << n;
  }
}

TEST_F(eSocialS1300, GenerationErrorNamesTheId) {
  TEvtContrSindPatr& e = lista.New().EvtContrSindPatr();
  e.Id = kIdFixo;
  // A number cast to the enum so that generating the XML fails on this field. The Id is set
  // beforehand because the error has to name it.
  e.ideEvento.indApuracao = static_cast<tpIndApuracao>(7);
  teste::ConferirErroComId(e, kIdFixo);
}

TEST_F(eSocialS1300, IniErrorsReachTheCaller) {
  const std::vector<teste::TFalhaIni> falhas = {  // an empty error: any conversion error
      {"", "String INI informada não é válida."},
      {"/nao/existe/s1300.ini", "Arquivo: /nao/existe/s1300.ini não encontrado."},
      {"[ideEvento]\nperApur=2024-05\n[contribSind001]\ncnpjSindic=12345678000195\nvlrContribSind=dez\n", ""},
  };
  // A call of the lambda adds a new event to the list, so a failed read need not affect the next
  // case. Its return type must be spelled out as a reference; without it the lambda would return a
  // copy of the event.
  teste::ConferirFalhasIni([&]() -> TEvtContrSindPatr& { return lista.New().EvtContrSindPatr(); }, falhas);
}

}  // namespace
