// The working-hours table event: INI text in, signed XML out, judged
// against the groups the layout lists and by xmlsec1; the operations and
// the data defaults as case tables.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialS1050.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1050;

using teste::Entre;

// Times are four-digit texts whose leading zero must survive. The duration is taken as given and
// not worked out: from 0800 to 1712 there are 552 minutes, yet the expected XML has the 480 of the
// INI.
const char* const kIniCompleto = R"([evtTabHorTur]
Id=ID1061572500000002024030110000000010
Sequencial=10
ModoLancamento=inclusao

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideHorContratual]
codHorContrat=TURNO-A
iniValid=2024-03
fimValid=2024-08

[dadosHorContratual]
hrEntr=0800
hrSaida=1712
durJornada=480
perHorFlexivel=N
)";

// Here the end is a smaller number than the start, 0500 after 2200; both are written as they
// stand. Duration and flexibility are left out to bring their defaults into play.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideHorContratual]
codHorContrat=H1
iniValid=2024-03

[dadosHorContratual]
hrEntr=2200
hrSaida=0500
)";

// Holds the element name that the signed text is judged for, shared by the tests below.
const teste::TJuiz Julgar{"evtTabHorTur"};

// Accepts INI text or a file path, as the shared reader does, and fixes the event type so that it
// can be passed as a function argument.
void Ler(TEvtTabHorTur& e, const std::string& ini) { teste::LerIniSemSchema(e, ini); }

using eSocialS1050 = teste::TTesteTabela<TS1050Collection>;

TEST_F(eSocialS1050, FullIniGivesTheSignedEvent) {
  // The lambda must return a reference; a copied event would be filled while the one in the list
  // stayed empty.
  TEvtTabHorTur& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1050, [](auto& i) -> auto& { return i.EvtTabHorTur(); });
  Ler(e, kIniCompleto);

  EXPECT_EQ(e.Id, "ID1061572500000002024030110000000010");
  // Searching for both tags in one piece ties the namespace to the event and shows that the Id
  // follows directly.
  EXPECT_NE(e.XML().find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabHorTur/v_S_01_03_00\">"
                         "<evtTabHorTur Id=\"ID1061572500000002024030110000000010\">"),
            std::string::npos)
      << e.XML();
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // All four data fields are given in the INI, so no default takes part in this comparison.
  EXPECT_EQ(Entre(e.XML(), "<infoHorContratual>", "</infoHorContratual>"),
            "<infoHorContratual><inclusao><ideHorContratual><codHorContrat>TURNO-A</codHorContrat>"
            "<iniValid>2024-03</iniValid><fimValid>2024-08</fimValid></ideHorContratual><dadosHorContratual>"
            "<hrEntr>0800</hrEntr><hrSaida>1712</hrSaida><durJornada>480</durJornada>"
            "<perHorFlexivel>N</perHorFlexivel></dadosHorContratual></inclusao></infoHorContratual>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1050, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s1050", kIniMinimo);
  TEvtTabHorTur& e = lista.New().EvtTabHorTur();
  Ler(e, arquivo.caminho);
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // The generated Id is compared only as far as the registration determines it: prefix, type and
  // the root padded to 14 digits.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // An absent duration is not dropped like fimValid: it is written as 0, and the flexibility flag
  // becomes S.
  EXPECT_EQ(Entre(e.XML(), "<infoHorContratual>", "</infoHorContratual>"),
            "<infoHorContratual><inclusao><ideHorContratual><codHorContrat>H1</codHorContrat>"
            "<iniValid>2024-03</iniValid></ideHorContratual><dadosHorContratual><hrEntr>2200</hrEntr>"
            "<hrSaida>0500</hrSaida><durJornada>0</durJornada><perHorFlexivel>S</perHorFlexivel>"
            "</dadosHorContratual></inclusao></infoHorContratual>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1050, DataFieldsReadAsTheirKinds) {
  // Ends inside dadosHorContratual without a new header, so the keys of each case simply continue
  // that section.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideHorContratual]\ncodHorContrat=H2\niniValid=2024-03\n[dadosHorContratual]\nhrEntr=0700\nhrSaida=1300\n";
  // A number that is too long behaves differently from one that cannot be read: 12345 is written
  // whole and raises an alert, while a word becomes 0 without one.
  struct {
    const char* chaves;
    const char* esperado;
    const char* alertas;
  } casos[] = {
      // A duration that is not an integer reads as its default.
      {"durJornada=seis\nperHorFlexivel=S\n",
       "<durJornada>0</durJornada><perHorFlexivel>S</perHorFlexivel>", ""},
      {"durJornada=360\nperHorFlexivel=N\n", "<durJornada>360</durJornada><perHorFlexivel>N</perHorFlexivel>", ""},
      {"durJornada=12345\n", "<durJornada>12345</durJornada><perHorFlexivel>S</perHorFlexivel>",
       "durJornada: Tamanho maior que o máximo permitido [12345]"},
  };
  for (const auto& c : casos) {
    // A new event for each case, so the alert list checked below holds only what this case raised.
    TEvtTabHorTur& e = lista.New().EvtTabHorTur();
    Ler(e, comum + c.chaves);
    // The excerpt starts at durJornada because the times before it are the same in all cases.
    EXPECT_EQ(Entre(e.XML(), "<durJornada>", "</perHorFlexivel>"), c.esperado) << c.chaves;
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.chaves;
  }
}

TEST_F(eSocialS1050, OperationsShapeTheInformationGroup) {
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideHorContratual]\ncodHorContrat=H3\niniValid=2024-03\n"
      "[dadosHorContratual]\nhrEntr=0900\nhrSaida=1800\ndurJornada=540\n";
  // The ide and dados texts are shared by the rows, so a row shows only what its operation
  // changes: the tag around them, the new validity, or the loss of the data group.
  const std::string ide =
      "<ideHorContratual><codHorContrat>H3</codHorContrat><iniValid>2024-03</iniValid></ideHorContratual>";
  const std::string dados =
      "<dadosHorContratual><hrEntr>0900</hrEntr><hrSaida>1800</hrSaida><durJornada>540</durJornada>"
      "<perHorFlexivel>S</perHorFlexivel></dadosHorContratual>";
  // The second text in each row is appended INI; the third is what infoHorContratual must contain,
  // without its own tags.
  const teste::TCasoOperacaoAlertas casos[] = {
      {"inclusao", "[novaValidade]\niniValid=2025-01\n", "<inclusao>" + ide + dados + "</inclusao>", ""},
      {"alteracao", "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>",
       ""},
      // Written even without a start month, which is then missing.
      {"alteracao", "",
       "<alteracao>" + ide + dados + "<novaValidade><iniValid></iniValid></novaValidade></alteracao>",
       "iniValid: Nenhum valor informado"},
      // An exclusion holds the identification alone and reads no data.
      {"exclusao", "[novaValidade]\niniValid=2025-01\n", "<exclusao>" + ide + "</exclusao>", ""},
  };
  // Besides the usual settings the helper gets an INI section with an interval. Together with the
  // item the factory adds, this covers intervals coming from the INI as well as from the model.
  teste::ConferirOperacoes(
      casos,
      {"evtTabHorTur", comum, "infoHorContratual", false, "[horarioIntervalo01]\ntpInterv=1\ndurInterv=60\n"},
      [&]() -> auto& {
        TEvtTabHorTur& e = lista.New().EvtTabHorTur();
        // Interval items in the model are never written.
        e.infoHorContratual.dadosHorContratual().horarioIntervalo.New();
        return e;
      },
      Ler, Julgar, [](TEvtTabHorTur& e, const auto& c) {
        // One item is the one added by the factory: the INI section has added none, and none was
        // removed. Whether the data group exists says nothing here, since the factory creates it
        // even for an exclusion.
        EXPECT_EQ(e.infoHorContratual.dadosHorContratual().horarioIntervalo.Count(), 1) << c.modo;
      });
}

}  // namespace
