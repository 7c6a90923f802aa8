// The intermittent work call: INI text in, signed XML out (no layout has a
// schema of this event: xmlsec1 judges the signature, the groups are
// compared with their texts); the place and working-time rules as tables.

#include "documents/esocial/vkesS2260.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2260;

using teste::Entre;

// Both the working time and the place are filled. uf=RJ differs from the SP that a missing uf
// gives, so the compared XML shows that the key itself was read. The key complem fills the field
// complemento.
const char* const kIniCompleto = R"([evtConvInterm]
Id=ID1061572500000002024010112000000002
Sequencial=2

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=INT-01

[infoConvInterm]
codConv=CONV-2024-07
dtInicio=01/07/2024
dtFim=15/07/2024
dtPrevPgto=05/08/2024

[jornada]
codHorContrat=HT-08
dscJornada=Das 8h as 17h com 1h de intervalo

[localTrab]
indLocal=2

[localTrabInterm]
tpLograd=R
dscLograd=Rua das Flores
nrLograd=120
complem=Sala 3
bairro=Centro
cep=01001000
codMunic=3550308
uf=RJ
)";

// Has the four call keys and indLocal, which are the required ones, but no [jornada], no
// [localTrabInterm] and no Id. dtInicio and dtFim are the same day, which is accepted.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909

[infoConvInterm]
codConv=C1
dtInicio=01/07/2024
dtFim=01/07/2024
dtPrevPgto=05/07/2024

[localTrab]
indLocal=1
)";

using TEvtConvIntermLido = teste::TLidoDoIni<TEvtConvInterm>;

// Carries the element name of this event to ConferirAssinado, as the signature is checked on a
// document without a schema.
const teste::TJuiz Julgar{"evtConvInterm"};

using eSocialS2260 = teste::TTesteNaoPeriodico<TS2260Collection>;
using teste::Gerado;

TEST_F(eSocialS2260, FullIniGivesSignedEvent) {
  // PrimeiroItem gets the list, the expected event type and a way to reach the event in the item;
  // the reference return keeps e tied to the list's own event.
  TEvtConvInterm& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS2260, [](auto& i) -> auto& { return i.EvtConvInterm(); });
  teste::LerIniSemSchema(e, kIniCompleto);

  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000002");
  // nisTrab is read into the model, but the XML compared below has no element for it.
  EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
  EXPECT_EQ(e.infoConvInterm.localTrab.localTrabInterm.complemento, "Sala 3");
  // The namespace names the event and the layout version; this test sets no version, so
  // v_S_01_03_00 is the one the fixture starts with.
  EXPECT_EQ(Entre(e.XML(), "<eSocial ", ">"),
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtConvInterm/v_S_01_03_00\">");
  // The groups nest as infoConvInterm, then jornada, then localTrab with localTrabInterm inside
  // it. The cep keeps its leading zero, so it is carried as text, while codMunic is read as a
  // number.
  EXPECT_EQ(Entre(e.XML(), "<evtConvInterm ", "</evtConvInterm>"),
            "<evtConvInterm Id=\"ID1061572500000002024010112000000002\"><ideEvento><indRetif>1</indRetif>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador>"
            "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><ideVinculo><cpfTrab>12345678909</cpfTrab>"
            "<matricula>INT-01</matricula></ideVinculo><infoConvInterm><codConv>CONV-2024-07</codConv>"
            "<dtInicio>2024-07-01</dtInicio><dtFim>2024-07-15</dtFim><dtPrevPgto>2024-08-05</dtPrevPgto>"
            "<jornada><codHorContrat>HT-08</codHorContrat><dscJornada>Das 8h as 17h com 1h de intervalo"
            "</dscJornada></jornada><localTrab><indLocal>2</indLocal><localTrabInterm><tpLograd>R</tpLograd>"
            "<dscLograd>Rua das Flores</dscLograd><nrLograd>120</nrLograd><complem>Sala 3</complem>"
            "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>RJ</uf>"
            "</localTrabInterm></localTrab></infoConvInterm></evtConvInterm>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS2260, MinimalIniFileWritesTheEmptyWorkingTime) {
  // Gives the reader a file to open, where the full test passes the INI text directly.
  const teste::TArquivoIni arquivo("s2260", kIniMinimo);
  TEvtConvInterm& e = lista.New().EvtConvInterm();
  teste::LerIniSemSchema(e, arquivo.caminho);
  // Without an Id in the INI the event builds one of 36 characters. Only its first 17 are
  // compared, made of ID, tpInsc 1 and the employer's root 06157250 with six zeros behind it,
  // because the date and time that follow change with each run.
  ASSERT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // The jornada group is written even when nothing fills it, as an open and a close tag, while the
  // empty localTrabInterm is left out altogether.
  EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</evtConvInterm>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo><infoConvInterm><codConv>C1</codConv>"
            "<dtInicio>2024-07-01</dtInicio><dtFim>2024-07-01</dtFim><dtPrevPgto>2024-07-05</dtPrevPgto>"
            "<jornada></jornada><localTrab><indLocal>1</indLocal></localTrab></infoConvInterm></evtConvInterm>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS2260, PlaceAndWorkingTimeRules) {
  // The text ends inside [infoConvInterm], so a case has to be empty or start with a section
  // header of its own.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[ideVinculo]\ncpfTrab=12345678909\n"
      "[infoConvInterm]\ncodConv=C1\ndtInicio=01/07/2024\ndtFim=02/07/2024\ndtPrevPgto=05/07/2024\n";
  // Has neither a header nor tpLograd nor uf: each case puts these around it, because tpLograd
  // decides whether the address is read and uf falls back to SP.
  const std::string endereco = "dscLograd=Rua A\nnrLograd=1\ncep=01001000\ncodMunic=3550308\n";
  // A missing or empty tpLograd drops the whole address, even with the other keys filled. A
  // missing indLocal is different: the element is required, so it is written empty with an alert.
  // For codMunic the text SP-capital becomes 0 and is padded to 0000000, which counts as a value
  // and raises nothing.
  struct {
    const char* caso;
    std::string ini;
    std::string local;    // jornada and localTrab as written
    const char* alertas;  // trimmed alert text
  } casos[] = {
      {"no working time and no place: an empty required indLocal", "", "<jornada></jornada><localTrab><indLocal/></localTrab>",
       "indLocal: Nenhum valor informado"},
      {"place without tpLograd is not read", "[localTrab]\nindLocal=1\n[localTrabInterm]\n" + endereco + "uf=MG\n",
       "<jornada></jornada><localTrab><indLocal>1</indLocal></localTrab>", ""},
      {"place with an empty tpLograd is not read",
       "[localTrab]\nindLocal=1\n[localTrabInterm]\ntpLograd=\n" + endereco,
       "<jornada></jornada><localTrab><indLocal>1</indLocal></localTrab>", ""},
      {"place without uf is in SP", "[localTrab]\nindLocal=1\n[localTrabInterm]\ntpLograd=AV\n" + endereco,
       "<jornada></jornada><localTrab><indLocal>1</indLocal><localTrabInterm><tpLograd>AV</tpLograd>"
       "<dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308</codMunic>"
       "<uf>SP</uf></localTrabInterm></localTrab>",
       ""},
      // codMunic is an integer key: a text that is no number is 0, and a
      // required zero is written in its format, with no alert.
      {"city that is no number", "[localTrab]\nindLocal=1\n[localTrabInterm]\ntpLograd=R\ndscLograd=Rua A\n"
       "nrLograd=1\ncep=01001000\ncodMunic=SP-capital\nuf=SP\n",
       "<jornada></jornada><localTrab><indLocal>1</indLocal><localTrabInterm><tpLograd>R</tpLograd>"
       "<dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>0000000</codMunic>"
       "<uf>SP</uf></localTrabInterm></localTrab>",
       ""},
      {"working-time code alone", "[jornada]\ncodHorContrat=H1\n[localTrab]\nindLocal=1\n",
       "<jornada><codHorContrat>H1</codHorContrat></jornada><localTrab><indLocal>1</indLocal></localTrab>", ""},
  };
  for (const auto& c : casos) {
    // The event is new for each case, so neither an address nor an alert carries over from the
    // case before.
    TEvtConvIntermLido e(&dono);
    const std::string xml = Gerado(e, comum + c.ini);
    // The piece starts at the end tag of the last date and runs to the end of the call, so
    // anything written besides the expected jornada and localTrab would also fail the comparison.
    // Entre keeps both marks, hence they are added around c.local.
    EXPECT_EQ(Entre(xml, "</dtPrevPgto>", "</infoConvInterm>"), "</dtPrevPgto>" + c.local + "</infoConvInterm>")
        << c.caso;
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.caso;
  }
}

TEST_F(eSocialS2260, LongDescriptionIsWrittenWholeWithTheLengthAlert) {
  TEvtConvIntermLido e(&dono);
  // At 1000 characters the description exceeds its limit; the alert repeats the whole value, and
  // the XML holds it uncut.
  const std::string longa(1000, 'j');
  // Here [localTrab] stands before [jornada]. The writer's order does not follow the INI, and
  // indLocal is filled so that the length alert is the only one.
  const std::string xml = Gerado(e,
                                 "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[ideVinculo]\n"
                                 "cpfTrab=12345678909\n[infoConvInterm]\ncodConv=C1\ndtInicio=01/07/2024\n"
                                 "dtFim=02/07/2024\ndtPrevPgto=05/07/2024\n[localTrab]\nindLocal=1\n[jornada]\n"
                                 "dscJornada=" + longa + "\n");
  EXPECT_NE(xml.find("<jornada><dscJornada>" + longa + "</dscJornada></jornada>"), std::string::npos);
  EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()),
            "dscJornada: Tamanho maior que o máximo permitido [" + longa + "]");
}

TEST_F(eSocialS2260, EmptyCallWritesEveryRequiredElement) {
  TEvtConvIntermLido e(&dono);
  // The call section is missing entirely, and [ideVinculo] occurs twice: cpfTrab from the first
  // one is still read, and codCateg in the second has no effect.
  const std::string xml =
      Gerado(e, "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[ideVinculo]\ncpfTrab=12345678909\n"
                "[ideVinculo]\ncodCateg=111\n");
  // codCateg is no key of this event.
  EXPECT_EQ(e.ideVinculo.codCateg, 0);
  EXPECT_EQ(Entre(xml, "<ideVinculo>", "</infoConvInterm>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo><infoConvInterm><codConv/><dtInicio/><dtFim/>"
            "<dtPrevPgto/><jornada></jornada><localTrab><indLocal/></localTrab></infoConvInterm>");
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  // Each required element raises its own alert. The count of 5 below then shows that the empty
  // jornada and the missing address raise none.
  for (const char* tag : {"codConv", "dtInicio", "dtFim", "dtPrevPgto", "indLocal"})
    EXPECT_NE(alertas.find(std::string(tag) + ": Nenhum valor informado"), std::string::npos) << tag << alertas;
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 5) << alertas;
}

TEST_F(eSocialS2260, FilledByFieldsWritesTheCategory) {
  TEvtConvInterm& e = lista.New().EvtConvInterm();
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideEvento.verProc = "1";
  e.ideVinculo.cpfTrab = "12345678909";
  // Set on the model because the reader has no key for it; a category other than 0 is written
  // after cpfTrab.
  e.ideVinculo.codCateg = 111;
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</ideVinculo>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>111</codCateg></ideVinculo>");
}

TEST_F(eSocialS2260, MissingIniFileRaises) {
  TEvtConvInterm& e = lista.New().EvtConvInterm();
  // The message names the path that could not be found, and the event is left without any XML.
  teste::ConferirIniAusente(e, "/nao/existe/s2260.ini", "Arquivo: /nao/existe/s2260.ini não encontrado.");
  EXPECT_EQ(e.XML(), "");
}

}  // namespace
