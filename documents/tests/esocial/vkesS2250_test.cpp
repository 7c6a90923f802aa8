// The prior notice: INI text in, signed XML out (the layouts have no schema
// of this event, so xmlsec1 judges the signature and the groups are
// compared with the texts they must hold); the INI rules as case tables.

#include "documents/esocial/vkesS2250.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2250;

using teste::Entre;

// Both optional groups are filled, and nrRecibo stands beside indRetif=2 because the receipt is
// not written for indRetif 1. Dates are day/month/year, and the ampersand in the first observacao
// makes the writer escape a character. Each group has a remark of its own, so a mix-up between
// them would show in the compared XML.
const char* const kIniCompleto = R"([evtAvPrevio]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000001
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=MAT-77

[detAvPrevio]
dtAvPrv=01/02/2024
dtPrevDeslig=02/03/2024
observacao=Aviso dado pelo empregador & aceito

[cancAvPrevio]
dtCancAvPrv=10/02/2024
observacao=Reconsiderado
)";

// No Id, no indRetif, no tpInsc and neither notice section: what the XML shows for them comes from
// the generated Id and from the defaults, 1 for both codes.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
)";

// The INI read alone, without signing.
using TEvtAvPrevioLido = teste::TLidoDoIni<TEvtAvPrevio>;

// Names the event element for ConferirAssinado, which gets it together with the event in the two
// signing tests.
const teste::TJuiz Julgar{"evtAvPrevio"};

using eSocialS2250 = teste::TTesteNaoPeriodico<TS2250Collection>;
using teste::Gerado;

TEST_F(eSocialS2250, FullIniGivesSignedEventWithBothGroups) {
  // The lambda returns auto&, so e is bound to the event the list item holds and not to a copy of
  // it.
  TEvtAvPrevio& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS2250, [](auto& i) -> auto& { return i.EvtAvPrevio(); });
  teste::LerIniSemSchema(e, kIniCompleto);

  // An Id given in the INI is kept as it stands; the minimal test shows the other path, where the
  // event builds one.
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  EXPECT_EQ(e.Sequencial, 1);
  // Kept in the model, never written.
  EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
  EXPECT_EQ(Entre(e.XML(), "<eSocial ", ">"),
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAvPrevio/v_S_01_03_00\">");
  // Comparing the text pins the order of the elements as well as their values. The employer number
  // is cut to its first eight digits (06157250000116 becomes 06157250), 01/02/2024 becomes
  // 2024-02-01, and tpAmb is written although the INI has no key for it.
  EXPECT_EQ(Entre(e.XML(), "<evtAvPrevio ", "</evtAvPrevio>"),
            "<evtAvPrevio Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>2</indRetif>"
            "<nrRecibo>1.2.0000000000000000001</nrRecibo><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador><ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>MAT-77</matricula></ideVinculo>"
            "<infoAvPrevio><detAvPrevio><dtAvPrv>2024-02-01</dtAvPrv><dtPrevDeslig>2024-03-02</dtPrevDeslig>"
            "<observacao>Aviso dado pelo empregador &amp; aceito</observacao></detAvPrevio><cancAvPrevio>"
            "<dtCancAvPrv>2024-02-10</dtCancAvPrv><observacao>Reconsiderado</observacao></cancAvPrevio>"
            "</infoAvPrevio></evtAvPrevio>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS2250, MinimalIniFileTakesTheDefaults) {
  // The reader is handed a path here and the INI text itself in the full test, so both kinds of
  // input are covered.
  const teste::TArquivoIni arquivo("s2250", kIniMinimo);
  TEvtAvPrevio& e = lista.New().EvtAvPrevio();
  teste::LerIniSemSchema(e, arquivo.caminho);
  // The 36 characters are "ID", one digit of tpInsc, 14 of employer number, 14 of date and time
  // and 5 of sequence. The first 17 are known beforehand: ID, 1 and 06157250000000, the
  // eight-digit root filled up with zeros. The rest depends on the moment of the run and is left
  // uncompared.
  ASSERT_EQ(e.Id.size(), 36u);
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // Neither date: the information group is written empty.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtAvPrevio>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo><infoAvPrevio></infoAvPrevio></evtAvPrevio>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS2250, IniSectionsDecideTheGroups) {
  // Holds what each case needs besides the groups under test, so that an alert can be traced to
  // those groups. Each case text begins with a section header; without one its keys would fall
  // into [ideVinculo].
  const std::string comum = "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
                            "[ideVinculo]\ncpfTrab=12345678909\n";
  // The date decides whether a section is read at all: with dtAvPrv empty, the planned end and the
  // remark are dropped too. Once the notice is read, dtPrevDeslig is required, so its absence
  // gives an empty element and an alert, while a missing remark is left out silently.
  struct {
    const char* caso;
    const char* ini;
    const char* info;     // the information group as written
    const char* alertas;  // trimmed alert text
  } casos[] = {
      {"notice without its planned end", "[detAvPrevio]\ndtAvPrv=01/02/2024\n",
       "<infoAvPrevio><detAvPrevio><dtAvPrv>2024-02-01</dtAvPrv><dtPrevDeslig/></detAvPrevio>"
       "</infoAvPrevio>",
       "dtPrevDeslig: Nenhum valor informado"},
      {"empty notice date: section not read", "[detAvPrevio]\ndtAvPrv=\ndtPrevDeslig=02/03/2024\nobservacao=x\n",
       "<infoAvPrevio></infoAvPrevio>", ""},
      {"withdrawal alone keeps its own remark",
       "[detAvPrevio]\nobservacao=do aviso\n[cancAvPrevio]\ndtCancAvPrv=10/02/2024\nobservacao=da retirada\n",
       "<infoAvPrevio><cancAvPrevio><dtCancAvPrv>2024-02-10</dtCancAvPrv><observacao>da retirada</observacao>"
       "</cancAvPrevio></infoAvPrevio>",
       ""},
      {"withdrawal without remark", "[cancAvPrevio]\ndtCancAvPrv=10/02/2024\n",
       "<infoAvPrevio><cancAvPrevio><dtCancAvPrv>2024-02-10</dtCancAvPrv></cancAvPrevio></infoAvPrevio>", ""},
      {"withdrawal with an empty date: section not read", "[cancAvPrevio]\ndtCancAvPrv=\nobservacao=x\n",
       "<infoAvPrevio></infoAvPrevio>", ""},
  };
  for (const auto& c : casos) {
    // A new event for each case: a section that is not read leaves the model untouched, so a
    // reused event would show the values of the case before.
    TEvtAvPrevioLido e(&dono);
    const std::string xml = Gerado(e, comum + c.ini);
    EXPECT_EQ(Entre(xml, "<infoAvPrevio>", "</infoAvPrevio>"), c.info) << c.caso;
    // Trim takes off the line break that ends the list's text, so an empty expectation means that
    // no alert was raised.
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.caso;
  }
}

TEST_F(eSocialS2250, RemarksStaySeparateInTheModel) {
  TEvtAvPrevioLido e(&dono);
  Gerado(e, "[detAvPrevio]\ndtAvPrv=01/02/2024\n[cancAvPrevio]\ndtCancAvPrv=10/02/2024\nobservacao=da retirada\n");
  // Both sections are read and share the key name observacao, but only the withdrawal sets it; the
  // notice must not pick up the other section's text.
  EXPECT_EQ(e.infoAvPrevio.detAvPrevio.observacao, "");
  EXPECT_EQ(e.infoAvPrevio.cancAvPrevio.observacao, "da retirada");
  // A section that is not read leaves the constructor's values.
  TEvtAvPrevioLido f(&dono);
  // The value set before the read works as a marker: the INI offers "depois" but no dtAvPrv, so
  // "antes" survives and the date stays at zero.
  f.infoAvPrevio.detAvPrevio.observacao = "antes";
  Gerado(f, "[detAvPrevio]\nobservacao=depois\n");
  EXPECT_EQ(f.infoAvPrevio.detAvPrevio.observacao, "antes");
  EXPECT_EQ(f.infoAvPrevio.detAvPrevio.dtAvPrv, 0.0);
}

TEST_F(eSocialS2250, IdentificationAndContractRules) {
  // Entre returns the piece together with its two marks, which is why esperado begins with de and
  // ends with ate.
  struct {
    const char* caso;
    const char* ini;
    const char* de;
    const char* ate;
    const char* esperado;
  } casos[] = {
      {"indRetif 1 writes no receipt", "[ideEvento]\nindRetif=1\nnrRecibo=1.2.3\n", "<ideEvento>", "</ideEvento>",
       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"},
      {"unknown indRetif is the first code", "[ideEvento]\nindRetif=7\nnrRecibo=1.2.3\n", "<ideEvento>",
       "</ideEvento>",
       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"},
      // codCateg is no key of this event: the category stays 0, unwritten.
      {"codCateg is not read", "[ideVinculo]\ncpfTrab=12345678909\nmatricula=M1\ncodCateg=101\n", "<ideVinculo>",
       "</ideVinculo>", "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M1</matricula></ideVinculo>"},
  };
  for (const auto& c : casos) {
    TEvtAvPrevioLido e(&dono);
    std::string ini = std::string("[ideEmpregador]\nnrInsc=06157250000116\n") + c.ini;
    // A case that opens [ideEvento] has it as its last section, so verProc can simply be appended;
    // the codCateg case has no such section and gets a whole one. A case that opened another
    // section after [ideEvento] would send verProc to the wrong place.
    if (ini.find("[ideEvento]") == std::string::npos) ini += "[ideEvento]\nverProc=1\n";
    else ini += "verProc=1\n";
    const std::string xml = Gerado(e, ini);
    EXPECT_EQ(Entre(xml, c.de, c.ate), c.esperado) << c.caso;
  }
}

TEST_F(eSocialS2250, FilledByFieldsWritesTheCategoryAndTheRegistrationForEveryCategory) {
  // The fields are set directly and GerarXML is called without reading or signing. This is how
  // codCateg reaches the XML, since the INI reader ignores that key.
  TEvtAvPrevio& e = lista.New().EvtAvPrevio();
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideEvento.verProc = "1";
  e.ideVinculo.cpfTrab = "12345678909";
  e.ideVinculo.matricula = "M9";
  // 701 is a category without employment bond: the registration stays.
  e.ideVinculo.codCateg = 701;
  e.infoAvPrevio.detAvPrevio.dtAvPrv = vero::rtl::EncodeDate(2024, 12, 31);
  e.infoAvPrevio.detAvPrevio.dtPrevDeslig = vero::rtl::EncodeDate(2025, 1, 30);
  // 256 characters exceed the allowed length. The writer reports it in an alert that quotes the
  // value, yet GerarXML still returns true and the text is written uncut.
  e.infoAvPrevio.detAvPrevio.observacao = std::string(256, 'o');
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</dtPrevDeslig>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M9</matricula><codCateg>701</codCateg>"
            "</ideVinculo><infoAvPrevio><detAvPrevio><dtAvPrv>2024-12-31</dtAvPrv>"
            "<dtPrevDeslig>2025-01-30</dtPrevDeslig>");
  EXPECT_NE(e.XML().find("<observacao>" + std::string(256, 'o') + "</observacao>"), std::string::npos);
  EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()),
            "observacao: Tamanho maior que o máximo permitido [" + std::string(256, 'o') + "]");
}

TEST_F(eSocialS2250, UnreadableIniRaisesAndLeavesTheEvent) {
  struct {
    std::string texto;
    std::string erro;
  } falhas[] = {
      {"", "String INI informada não é válida."},
      {"/nao/existe/s2250.ini", "Arquivo: /nao/existe/s2250.ini não encontrado."},
  };
  for (const auto& f : falhas) {
    TEvtAvPrevio& e = lista.New().EvtAvPrevio();
    // Set as a marker before the failing read: the error has to come before the model is touched,
    // and no XML may have been generated.
    e.ideVinculo.cpfTrab = "antes";
    teste::ConferirIniAusente(e, f.texto, f.erro);
    EXPECT_EQ(e.ideVinculo.cpfTrab, "antes");
    EXPECT_EQ(e.XML(), "");
  }
}

}  // namespace
