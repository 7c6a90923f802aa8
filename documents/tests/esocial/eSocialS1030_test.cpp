// The positions table event: INI text in, signed XML out, judged against
// the groups the layout lists and by xmlsec1; the operations and the
// public-service group's conditions as case tables.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialS1030.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1030;

using teste::Entre;

// Three values here leave the writer in another form. The ampersand in nmCargo is escaped,
// dtLei=11/12/1990 is read day first and comes out as 1990-12-11, and the 14-digit nrInsc
// 06157250000116 is cut to its first eight digits, 06157250.
const char* const kIniCompleto = R"([evtTabCargo]
Id=ID1061572500000002024030110000000007
Sequencial=7
ModoLancamento=inclusao

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideCargo]
codCargo=PROF-01
iniValid=2024-03
fimValid=2025-02

[dadosCargo]
nmCargo=Professor & Pesquisador
codCBO=234105

[cargoPublico]
acumCargo=3
contagemEsp=2
dedicExcl=N

[leiCargo]
nrLei=LEI-8112/90
dtLei=11/12/1990
)";

// Leaves out the whole evtTabCargo section as well as procEmi, tpInsc, codCBO and cargoPublico, so
// that what the reader supplies for an absent key can be told from what it reads.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideCargo]
codCargo=C1
iniValid=2024-03

[dadosCargo]
nmCargo=Auxiliar
)";

// Called with a signed text, the judge returns an empty string when it has nothing to object to;
// the case tables compare against "".
const teste::TJuiz Julgar{"evtTabCargo"};

// Gives the shared reader a signature fixed to this event, so that it can be handed to
// ConferirOperacoes as a plain function. The ini argument may be the INI text itself or the path
// of a file holding it; both are used below.
void Ler(TEvtTabCargo& e, const std::string& ini) { teste::LerIniSemSchema(e, ini); }

using eSocialS1030 = teste::TTesteTabela<TS1030Collection>;

TEST_F(eSocialS1030, FullIniGivesTheSignedEvent) {
  // The lambda spells out its auto& return type: with plain auto it would return a copy, and the
  // test would then fill that copy instead of the event held by the list item.
  TEvtTabCargo& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1030, [](auto& i) -> auto& { return i.EvtTabCargo(); });
  Ler(e, kIniCompleto);

  // An Id given in the INI is kept as it stands and not generated anew.
  EXPECT_EQ(e.Id, "ID1061572500000002024030110000000007");
  EXPECT_EQ(Entre(e.XML(), "<evtTabCargo ", ">"), "<evtTabCargo Id=\"ID1061572500000002024030110000000007\">");
  EXPECT_NE(e.XML().find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabCargo/v_S_01_03_00\">"),
            std::string::npos)
      << e.XML();
  // Entre returns the text with both markers included. The INI names no environment, yet tpAmb is
  // written as 2.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // Pins the order of the elements as well as their values: leiCargo sits inside cargoPublico, and
  // that inside dadosCargo.
  EXPECT_EQ(Entre(e.XML(), "<infoCargo>", "</infoCargo>"),
            "<infoCargo><inclusao><ideCargo><codCargo>PROF-01</codCargo><iniValid>2024-03</iniValid>"
            "<fimValid>2025-02</fimValid></ideCargo><dadosCargo><nmCargo>Professor &amp; Pesquisador</nmCargo>"
            "<codCBO>234105</codCBO><cargoPublico><acumCargo>3</acumCargo><contagemEsp>2</contagemEsp>"
            "<dedicExcl>N</dedicExcl><leiCargo><nrLei>LEI-8112/90</nrLei><dtLei>1990-12-11</dtLei></leiCargo>"
            "</cargoPublico></dadosCargo></inclusao></infoCargo>");
  // After reading, the event's current text and its signed text are one and the same, so the group
  // comparisons above were made on what was signed.
  EXPECT_EQ(e.XML(), e.XMLAssinado);
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1030, MinimalIniFileTakesTheDefaults) {
  // The helper puts the INI on disk for as long as it lives, so it is a named local that outlasts
  // the call to Ler.
  const teste::TArquivoIni arquivo("s1030", kIniMinimo);
  TEvtTabCargo& e = lista.New().EvtTabCargo();
  Ler(e, arquivo.caminho);
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // A generated Id begins with "ID", the registration type 1 and the eight-digit root filled with
  // zeros to 14 digits: 2 + 1 + 14 = 17 characters. The INI does not determine the rest, so it is
  // not compared.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // Without its key codCBO is read as 1, while the absent fimValid is left out altogether.
  EXPECT_EQ(Entre(e.XML(), "<infoCargo>", "</infoCargo>"),
            "<infoCargo><inclusao><ideCargo><codCargo>C1</codCargo><iniValid>2024-03</iniValid></ideCargo>"
            "<dadosCargo><nmCargo>Auxiliar</nmCargo><codCBO>1</codCBO></dadosCargo></inclusao></infoCargo>");
  // Neither reading nor writing has created the public-service group. The check uses
  // cargoPublicoInst because it only asks whether the group is there.
  EXPECT_FALSE(e.infoCargo.dadosCargo().cargoPublicoInst());
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1030, OperationsShapeTheInformationGroup) {
  // Holds no ModoLancamento, since the operation is the first column of each case. The sections of
  // a case come after this text and open with their own headers, so their keys do not fall into
  // dadosCargo.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideCargo]\ncodCargo=C9\niniValid=2024-03\n[dadosCargo]\nnmCargo=Vigia\ncodCBO=517420\n";
  const std::string dados = "<dadosCargo><nmCargo>Vigia</nmCargo><codCBO>517420</codCBO></dadosCargo>";
  const std::string ide = "<ideCargo><codCargo>C9</codCargo><iniValid>2024-03</iniValid></ideCargo>";
  // Columns: operation, additional INI sections, expected content of infoCargo without its own
  // tags, and expected alerts. An empty last column demands that there be no alert.
  const teste::TCasoOperacaoAlertas casos[] = {
      // A new validity outside an alteration is not read.
      {"inclusao", "[novaValidade]\niniValid=2025-01\n", "<inclusao>" + ide + dados + "</inclusao>", ""},
      {"alteracao", "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>",
       ""},
      // Written even without a start month, which is then missing.
      {"alteracao", "[novaValidade]\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid></iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>",
       "iniValid: Nenhum valor informado"},
      {"alteracao", "",
       "<alteracao>" + ide + dados + "<novaValidade><iniValid></iniValid></novaValidade></alteracao>",
       "iniValid: Nenhum valor informado"},
      // An exclusion holds the identification alone and reads no data.
      {"exclusao", "[novaValidade]\niniValid=2025-01\n[cargoPublico]\nacumCargo=2\n",
       "<exclusao>" + ide + "</exclusao>", ""},
  };
  // The factory adds a new event to the list on every call, so a case that uses it starts from an
  // empty model and sees no groups left by the one before.
  teste::ConferirOperacoes(casos, {"evtTabCargo", comum, "infoCargo"},
                           [&]() -> auto& { return lista.New().EvtTabCargo(); }, Ler, Julgar,
                           [](const TEvtTabCargo& e, const auto& c) {
                             // The mode is turned into a std::string because comparing a const
                             // char* with a literal would compare addresses, not text.
                             EXPECT_EQ(e.infoCargo.dadosCargoInst(), std::string(c.modo) != "exclusao") << c.modo;
                           });
}

// acumCargo decides about the whole group. If it is absent, the other cargoPublico keys and the
// leiCargo section have no effect, even when they are filled in.
TEST_F(eSocialS1030, PublicServiceGroupNeedsItsAccumulationKey) {
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideCargo]\ncodCargo=C2\niniValid=2024-03\n[dadosCargo]\nnmCargo=Medico\ncodCBO=225125\n";
  // Once acumCargo is present, contagemEsp falls back to 1 and dedicExcl to S. The law group is
  // then written too, with or without its section, and each of its empty fields raises an alert of
  // its own.
  struct {
    const char* caso;
    const char* secoes;
    const char* esperado;
    const char* alertas;
  } casos[] = {
      {"no acumCargo: neither group", "[cargoPublico]\ncontagemEsp=2\ndedicExcl=N\n[leiCargo]\nnrLei=L1\n",
       "<dadosCargo><nmCargo>Medico</nmCargo><codCBO>225125</codCBO></dadosCargo>", ""},
      {"defaults of the other keys", "[cargoPublico]\nacumCargo=2\n[leiCargo]\nnrLei=L1\ndtLei=01/02/2003\n",
       "<dadosCargo><nmCargo>Medico</nmCargo><codCBO>225125</codCBO><cargoPublico><acumCargo>2</acumCargo>"
       "<contagemEsp>1</contagemEsp><dedicExcl>S</dedicExcl><leiCargo><nrLei>L1</nrLei><dtLei>2003-02-01</dtLei>"
       "</leiCargo></cargoPublico></dadosCargo>",
       ""},
      {"no law section: its fields empty", "[cargoPublico]\nacumCargo=4\ncontagemEsp=4\n",
       "<dadosCargo><nmCargo>Medico</nmCargo><codCBO>225125</codCBO><cargoPublico><acumCargo>4</acumCargo>"
       "<contagemEsp>4</contagemEsp><dedicExcl>S</dedicExcl><leiCargo><nrLei></nrLei><dtLei></dtLei></leiCargo>"
       "</cargoPublico></dadosCargo>",
       "nrLei: Nenhum valor informado\r\ndtLei: Nenhum valor informado"},
      {"law without its date", "[cargoPublico]\nacumCargo=1\n[leiCargo]\nnrLei=L7\n",
       "<dadosCargo><nmCargo>Medico</nmCargo><codCBO>225125</codCBO><cargoPublico><acumCargo>1</acumCargo>"
       "<contagemEsp>1</contagemEsp><dedicExcl>S</dedicExcl><leiCargo><nrLei>L7</nrLei><dtLei></dtLei></leiCargo>"
       "</cargoPublico></dadosCargo>",
       "dtLei: Nenhum valor informado"},
  };
  for (const auto& c : casos) {
    TEvtTabCargo& e = lista.New().EvtTabCargo();
    Ler(e, comum + c.secoes);
    EXPECT_EQ(Entre(e.XML(), "<dadosCargo>", "</dadosCargo>"), c.esperado) << c.caso;
    // Trim takes off the white space around the list's text, so the expected column needs line
    // breaks only between alerts.
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.caso;
    // The signature has to hold for the rows with alerts as well: an empty required field is
    // reported but does not stop the event from being signed.
    EXPECT_EQ(Julgar(e.XMLAssinado), "") << c.caso;
  }
}

// Fills the model by hand, so none of the reader's defaults apply. codCBO, which is 1 after an INI
// without the key, stays empty here and raises an alert.
TEST_F(eSocialS1030, ModelWithoutIniIsWrittenAsItStands) {
  TEvtTabCargo& e = lista.New().EvtTabCargo();
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  // 31 characters are more than the writer accepts for this field without an alert.
  e.infoCargo.ideCargo.codCargo = std::string(31, 'C');
  e.infoCargo.ideCargo.iniValid = "2024-03";
  // Until asked for, the data group does not exist; the writer creates it.
  EXPECT_FALSE(e.infoCargo.dadosCargoInst());
  // Generation succeeds in spite of three alerts: they are collected beside the XML and do not
  // turn the result into false.
  ASSERT_TRUE(e.GerarXML());
  EXPECT_TRUE(e.infoCargo.dadosCargoInst());
  // Straight from GerarXML an empty element has the short form, whereas the texts that went
  // through Ler hold an opening and a closing tag.
  EXPECT_EQ(Entre(e.XML(), "<dadosCargo>", "</dadosCargo>"),
            "<dadosCargo><nmCargo/><codCBO/></dadosCargo>");
  // Alerts come in the order in which the fields are written, and the one about length quotes the
  // whole value in brackets.
  EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()),
            "codCargo: Tamanho maior que o máximo permitido [" + std::string(31, 'C') +
                "]\r\nnmCargo: Nenhum valor informado\r\ncodCBO: Nenhum valor informado");
}

}  // namespace
