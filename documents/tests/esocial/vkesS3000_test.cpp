// The event exclusion: INI text in, signed XML out, judged by xmllint
// against the layout's schema and by xmlsec1; the groups chosen by the
// excluded event's type and the INI rules of the period as case tables.

#include "documents/esocial/vkesS3000.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s3000;

using teste::Entre;

const char* const kIniCompleto = teste::kS3000Completo;

const char* const kIniMinimo = teste::kS3000Minimo;

// The S-1.3 schema is fixed here, so the event must have been generated in that version. The tests
// that call this leave dono.conf.VersaoDF untouched and so depend on the version the fixture
// starts with.
std::string Julgar(const std::string& assinado) {
  return teste::JulgarEvento(assinado, "evtExclusao", "v_S_01_03_00/evtExclusao-v_S_01_03_00.xsd");
}

// The INI read alone, without signing, for the cases the schema refuses.
using TEvtExclusaoLida = teste::TLidoDoIni<TEvtExclusao>;

using eSocialS3000 = teste::TTesteNaoPeriodico<TS3000Collection>;

TEST_F(eSocialS3000, FullIniGivesSignedEventValidAgainstItsSchema) {
  TS3000CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS3000);
  TEvtExclusao& e = item.EvtExclusao();
  // The collection item offers the event twice, by its own type and by the general base. Both must
  // lead to the same object, or code working through the base would see another event than the one
  // filled here.
  EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  EXPECT_EQ(&lista.GetItem(0), &item);

  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  // These two values are read into the object although the XML below has neither of them. Reading
  // does not depend on the excluded type; the choice of groups is made when the document is
  // written.
  EXPECT_EQ(e.infoExclusao.ideTrabalhador.nisTrab, "12345678901");
  EXPECT_EQ(e.infoExclusao.ideFolhaPagto.perApur, "2024-05");
  // An admission names the worker; the period it was given is not written.
  EXPECT_EQ(Entre(e.XML(), "<evtExclusao ", "</evtExclusao>"),
            "<evtExclusao Id=\"ID1061572500000002024010112000000001\"><ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador><infoExclusao><tpEvento>S-2200</tpEvento><nrRecEvt>1.2.0000000000000000001</nrRecEvt>"
            "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador></infoExclusao></evtExclusao>");
  // The alert text is streamed after the comparison so that a failure shows which field
  // complained, not just a count.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

TEST_F(eSocialS3000, EachVersionWritesItsOwnNamespaceAndPassesItsSchema) {
  struct {
    TVersaoeSocial versao;
    const char* ns;
    const char* schema;
  } casos[] = {
      {TVersaoeSocial::veS01_02_00, "http://www.esocial.gov.br/schema/evt/evtExclusao/v_S_01_02_00",
       "v_S_01_02_00/evtExclusao-v_S_01_02_00.xsd"},
      {TVersaoeSocial::veS01_03_00, "http://www.esocial.gov.br/schema/evt/evtExclusao/v_S_01_03_00",
       "v_S_01_03_00/evtExclusao-v_S_01_03_00.xsd"},
  };
  for (const auto& c : casos) {
    // The version goes to the owner before New(), and the event is expected to have taken it over.
    // The INI is the same in both passes, so the namespace and the schema differ through this
    // setting alone.
    dono.conf.VersaoDF = c.versao;
    TEvtExclusao& e = lista.New().EvtExclusao();
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << c.schema;
    EXPECT_EQ(e.VersaoDF, c.versao);
    EXPECT_NE(e.XMLAssinado.find(std::string("<eSocial xmlns=\"") + c.ns + "\""), std::string::npos) << c.schema;
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtExclusao", c.schema), "") << c.schema;
  }
}

TEST_F(eSocialS3000, MinimalIniFileTakesTheDefaults) {
  // LerArqIni takes the path of a file as well as the INI text itself. The file object is a local
  // of the test, so it outlives the read.
  const teste::TArquivoIni arquivo("s3000", kIniMinimo);
  TEvtExclusao& e = lista.New().EvtExclusao();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // Only the stable part of the Id is compared: ID, the 1 of the registration type, then the eight
  // digits 06157250 filled with zeros up to 14, which makes 2 + 1 + 14 = 17 characters. The other
  // 19 are left unchecked beyond the total length of 36.
  EXPECT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoExclusao>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<infoExclusao><tpEvento>S-1000</tpEvento><nrRecEvt>1.2.0000000000000000002</nrRecEvt></infoExclusao>");
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

TEST_F(eSocialS3000, ExcludedTypeChoosesTheGroups) {
  const std::string trabalhador = "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>";
  const std::string comCodigo = "<ideFolhaPagto><indApuracao>2</indApuracao><perApur>2024</perApur></ideFolhaPagto>";
  const std::string semCodigo = "<ideFolhaPagto><perApur>2024</perApur></ideFolhaPagto>";
  // Each type falls into one of five outcomes: worker and period with indApuracao, period with
  // indApuracao, worker and period without it, period without it, or worker alone; the last block
  // of types writes no group at all. A type moved from one block to another changes what the
  // exclusion of that event sends.
  struct {
    const char* tipo;
    std::string grupos;
  } casos[] = {
      {"S-1200", trabalhador + comCodigo},
      {"S-1202", trabalhador + comCodigo},
      {"S-1207", trabalhador + comCodigo},
      {"S-1280", comCodigo},
      {"S-1300", comCodigo},
      {"S-1210", trabalhador + semCodigo},
      {"S-1220", semCodigo},
      {"S-1250", semCodigo},
      {"S-1260", semCodigo},
      {"S-1270", semCodigo},
      {"S-8299", trabalhador},
      {"S-2190", trabalhador},
      {"S-2200", trabalhador},
      {"S-2205", trabalhador},
      {"S-2206", trabalhador},
      {"S-2210", trabalhador},
      {"S-2220", trabalhador},
      {"S-2230", trabalhador},
      {"S-2240", trabalhador},
      {"S-2245", trabalhador},
      {"S-2250", trabalhador},
      {"S-2260", trabalhador},
      {"S-2298", trabalhador},
      {"S-2299", trabalhador},
      {"S-2300", trabalhador},
      {"S-2305", trabalhador},
      {"S-2306", trabalhador},
      {"S-2399", trabalhador},
      {"S-2400", trabalhador},
      {"S-3000", trabalhador},
      {"S-4000", trabalhador},
      {"S-4999", trabalhador},
      {"S-2231", trabalhador},
      {"S-5002", trabalhador},
      {"S-5003", trabalhador},
      {"S-5011", trabalhador},
      {"S-5012", trabalhador},
      {"S-5013", trabalhador},
      {"S-2221", trabalhador},
      {"S-2405", trabalhador},
      {"S-2410", trabalhador},
      {"S-5001", trabalhador},
      {"S-2416", trabalhador},
      {"S-2418", trabalhador},
      {"S-2420", trabalhador},
      {"S-1000", ""},
      {"S-1080", ""},
      {"S-2100", ""},
      {"S-1295", ""},
      {"S-1298", ""},
      {"S-1299", ""},
      {"S-2500", ""},
      {"S-2501", ""},
      {"S-2555", ""},
      {"S-3500", ""},
      {"S-5501", ""},
      {"S-5503", ""},
      {"S-ENVIOLOTEEVENTOS", ""},
  };
  for (const auto& c : casos) {
    TEvtExclusaoLida e(&dono);
    // Every case gets the same INI with both the worker and the period filled in, so a group
    // absent from the XML was left out because of the type and not for want of data.
    const auto ini = CarregarIniEvento(std::string("[infoExclusao]\ntpEvento=") + c.tipo +
                                       "\nnrRecEvt=1.2.0000000000000000001\n[ideTrabalhador]\ncpfTrab=12345678909\n"
                                       "[ideFolhaPagto]\nindApuracao=2\nperApur=2024\n");
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML());
    // The whole content of infoExclusao is compared, marks included. A group too many, or the two
    // groups in the wrong order, fails as surely as a missing one.
    EXPECT_EQ(Entre(e.XML(), "<infoExclusao>", "</infoExclusao>"),
              std::string("<infoExclusao><tpEvento>") + c.tipo +
                  "</tpEvento><nrRecEvt>1.2.0000000000000000001</nrRecEvt>" + c.grupos + "</infoExclusao>")
        << c.tipo;
  }
}

TEST_F(eSocialS3000, IniRulesOfTheWorkerAndThePeriod) {
  struct {
    const char* caso;
    const char* ini;
    const char* esperado;  // inside infoExclusao, after nrRecEvt
  } casos[] = {
      {"payments need only the period", "tpEvento=S-1210\n[ideFolhaPagto]\nperApur=2024-05\n",
       "<ideTrabalhador><cpfTrab/></ideTrabalhador><ideFolhaPagto><perApur>2024-05</perApur></ideFolhaPagto>"},
      {"rural purchase without indApuracao reads no period", "tpEvento=S-1250\n[ideFolhaPagto]\nperApur=2024-05\n", ""},
      {"rural purchase with any indApuracao", "tpEvento=S-1250\n[ideFolhaPagto]\nindApuracao=7\nperApur=2024-05\n",
       "<ideFolhaPagto><perApur>2024-05</perApur></ideFolhaPagto>"},
      // The month is not examined; an unknown indApuracao is the first code.
      {"month out of range, unknown code",
       "tpEvento=S-1200\n[ideTrabalhador]\ncpfTrab=12345678909\n"
       "[ideFolhaPagto]\nindApuracao=9\nperApur=2024-13\n",
       "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
       "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-13</perApur></ideFolhaPagto>"},
      // Without cpfTrab the worker section is not read: an empty cpfTrab is written.
      {"worker section without cpfTrab", "tpEvento=S-2299\n[ideTrabalhador]\nnisTrab=12345678901\n",
       "<ideTrabalhador><cpfTrab/></ideTrabalhador>"},
  };
  for (const auto& c : casos) {
    TEvtExclusaoLida e(&dono);
    // The text of the case is appended while infoExclusao is still the open section, so its
    // leading tpEvento key belongs there. That is why each case starts with the key and opens its
    // other sections afterwards.
    const auto ini = CarregarIniEvento(std::string("[infoExclusao]\nnrRecEvt=1.2.0000000000000000001\n") + c.ini);
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML());
    // The closing tag of the receipt serves as the start mark, which cuts off the type and the
    // receipt. Entre keeps the mark, so it is put in front of the expected text too.
    const std::string inicio = "</nrRecEvt>";
    const std::string xml = Entre(e.XML(), inicio, "</infoExclusao>");
    EXPECT_EQ(xml, inicio + c.esperado + "</infoExclusao>") << c.caso;
    // The XML cannot show this, since nisTrab is not written even when it was read, as the full
    // INI test shows. Only the field itself tells that the section was skipped.
    if (std::string(c.caso) == "worker section without cpfTrab") {
      EXPECT_EQ(e.infoExclusao.ideTrabalhador.nisTrab, "");
    }
  }
}

// A missing and an empty code behave alike: an empty element and an alert. An unknown code such as
// S-9999 becomes S-1000 with no such alert, so the document then names an event the INI did not
// ask for.
TEST_F(eSocialS3000, TypeCodeOutsideTheTable) {
  struct {
    const char* ini;
    const char* tpEvento;
    bool alertaVazio;
  } casos[] = {
      {"[infoExclusao]\nnrRecEvt=1.2.0000000000000000001\n", "<tpEvento/>", true},
      {"[infoExclusao]\ntpEvento=\nnrRecEvt=1.2.0000000000000000001\n", "<tpEvento/>", true},
      {"[infoExclusao]\ntpEvento=S-9999\nnrRecEvt=1.2.0000000000000000001\n", "<tpEvento>S-1000</tpEvento>", false},
  };
  for (const auto& c : casos) {
    TEvtExclusaoLida e(&dono);
    // The worker is supplied although no case expects it in the XML: neither the empty type nor
    // S-1000 writes the worker group.
    const auto ini = CarregarIniEvento(std::string(c.ini) + "[ideTrabalhador]\ncpfTrab=12345678909\n");
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(
        Entre(e.XML(), "<infoExclusao>", "</infoExclusao>"),
        std::string("<infoExclusao>") + c.tpEvento + "<nrRecEvt>1.2.0000000000000000001</nrRecEvt></infoExclusao>")
        << c.ini;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // The alert is checked in both directions. Where alertaVazio is false the test fails if the
    // field name and the message both turn up.
    EXPECT_EQ(
        alertas.find("tpEvento") != std::string::npos && alertas.find("Nenhum valor informado") != std::string::npos,
        c.alertaVazio)
        << alertas;
  }
}

TEST_F(eSocialS3000, LongReceiptIsWrittenWholeWithTheLengthAlert) {
  TEvtExclusao& e = lista.New().EvtExclusao();
  // The registration number and verProc are filled in so that the receipt is the only field left
  // to complain, which the count of exactly one alert relies on.
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideEvento.verProc = "1";
  e.infoExclusao.tpEvento = TTipoEvento::teS1299;
  // The parentheses matter: they ask for 41 copies of the digit. Braces would be taken as a list
  // of two characters.
  const std::string longo(41, '7');
  e.infoExclusao.nrRecEvt = longo;
  ASSERT_TRUE(e.GerarXML());
  EXPECT_NE(e.XML().find("<nrRecEvt>" + longo + "</nrRecEvt>"), std::string::npos);
  const vero::rtl::TStringList& alertas = e.Gerador().ListaDeAlertas();
  ASSERT_EQ(alertas.Count(), 1) << alertas.Text();
  EXPECT_NE(alertas.Strings(0).find("Tamanho maior que o máximo permitido"), std::string::npos) << alertas.Text();
}

TEST_F(eSocialS3000, LerArqIniIsTrueWithAlertsAndRaisesOnlyOnFailure) {
  // procEmi "22" has two digits where the layout counts one: an alert, and
  // still a valid code of the schema.
  TEvtExclusao& e = lista.New().EvtExclusao();
  std::string ini = kIniMinimo;
  // The nine characters replaced are exactly verProc=1. Putting procEmi directly after it keeps
  // the new key in the same section. If the fixture lost that text, find would give npos and
  // replace would throw.
  ini.replace(ini.find("verProc=1"), 9, "verProc=1\nprocEmi=22");
  ASSERT_TRUE(e.LerArqIni(ini));
  EXPECT_NE(e.XML().find("<procEmi>22</procEmi>"), std::string::npos);
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 1) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_EQ(Julgar(e.XMLAssinado), "");

  // The first two inputs are refused as INI text and the third as a file that cannot be found, so
  // the message tells the caller which way the argument was understood.
  struct {
    std::string texto;
    std::string erro;
  } falhas[] = {
      {"", "String INI informada não é válida."},
      {std::string(300, 'x'), "String INI informada não é válida."},
      {"/nao/existe/s3000.ini", "Arquivo: /nao/existe/s3000.ini não encontrado."},
  };
  for (const auto& f : falhas) {
    TEvtExclusao& x = lista.New().EvtExclusao();
    // These marks show that a refused input leaves the event as it was: the failure has to come
    // before any field is cleared or assigned.
    x.Id = "antes";
    x.infoExclusao.nrRecEvt = "antes";
    try {
      x.LerArqIni(f.texto);
      // Reached only if nothing was thrown. It records the failure and lets the checks after the
      // try block run as well.
      ADD_FAILURE() << "no exception for " << f.texto.substr(0, 30);
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), f.erro);
    }
    EXPECT_EQ(x.Id, "antes");
    EXPECT_EQ(x.infoExclusao.nrRecEvt, "antes");
  }
}

TEST_F(eSocialS3000, IniWithoutTheEventSectionsStillBuildsADocument) {
  TEvtExclusao& e = lista.New().EvtExclusao();
  try {
    // The exception comes from the schema validation, after the document has been built. That is
    // why the Id and XMLOriginal can still be examined once it has been caught.
    e.LerArqIni("[outra]\nchave=1\n");
    ADD_FAILURE() << "the schema accepted an empty exclusion";
  } catch (const std::exception& err) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The rest of the message is left open.
    EXPECT_EQ(std::string(err.what()).rfind("Falha na validação dos dados do evento: evtExclusao", 0), 0u)
        << err.what();
  }
  // No registration number: "2", then zeros.
  ASSERT_EQ(e.Id.size(), 36u);
  // ID, then 2, then 14 zeros make the 17 characters. The Id takes 2 when there is no number,
  // while tpInsc in the XML below is still written as 1.
  EXPECT_EQ(e.Id.substr(0, 17), "ID200000000000000");
  // Empty elements appear here as an opening and a closing tag, unlike the short form, such as
  // <cpfTrab/>, in the XML() comparisons above. The expected text has to keep that form.
  EXPECT_EQ(Entre(e.XMLOriginal, "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc></verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc></nrInsc></ideEmpregador>");
}

}  // namespace
