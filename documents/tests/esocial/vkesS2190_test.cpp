// The preliminary admission: INI text in, signed XML out, judged by
// xmllint against the S-1.2 and S-1.3 schemas and by xmlsec1; the INI
// rules of the activity and of the contract group as a case table.

#include "documents/esocial/vkesS2190.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2190;

using teste::Entre;

const char* const kIniCompleto = teste::kS2190Completo;

const char* const kIniMinimo = teste::kS2190Minimo;

const char* const kSchema13 = "v_S_01_03_00/evtAdmPrelim-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtAdmPrelim-v_S_01_02_00.xsd";

// The INI read and generated without signing, for the cases the schema
// refuses.
using TEvtAdmPrelimLida = teste::TLidoDoIni<TEvtAdmPrelim>;

using eSocialS2190 = teste::TTesteNaoPeriodico<TS2190Collection>;

TEST_F(eSocialS2190, FullIniGivesSignedEventValidUnderBothLayouts) {
  struct {
    TVersaoeSocial versao;
    const char* ns;
    const char* schema;
  } casos[] = {
      {TVersaoeSocial::veS01_03_00, "http://www.esocial.gov.br/schema/evt/evtAdmPrelim/v_S_01_03_00", kSchema13},
      {TVersaoeSocial::veS01_02_00, "http://www.esocial.gov.br/schema/evt/evtAdmPrelim/v_S_01_02_00", kSchema12},
  };
  for (const auto& c : casos) {
    // Set before the event is read, because generation, signing and the choice of the schema
    // depend on it. The expected event text is one for both versions; they differ in the namespace
    // and in the schema that judges it.
    dono.conf.VersaoDF = c.versao;
    TS2190CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2190);
    TEvtAdmPrelim& e = item.EvtAdmPrelim();
    // Returns true, as this event has a schema to be validated against. A failed read would leave
    // nothing for the comparisons below, hence the ASSERT.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << c.schema;
    EXPECT_EQ(Entre(e.XML(), "<evtAdmPrelim ", "</evtAdmPrelim>"),
              "<evtAdmPrelim Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>2</indRetif>"
              "<nrRecibo>1.2.0000000000000000009</nrRecibo><tpAmb>2</tpAmb><procEmi>1</procEmi>"
              "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
              "</ideEmpregador><infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-03-15</dtNascto>"
              "<dtAdm>2024-01-02</dtAdm><matricula>MAT-001</matricula><codCateg>101</codCateg>"
              "<natAtividade>2</natAtividade><infoRegCTPS><CBOCargo>252105</CBOCargo><vrSalFx>3500.50</vrSalFx>"
              "<undSalFixo>5</undSalFixo><tpContr>2</tpContr><dtTerm>2024-06-30</dtTerm></infoRegCTPS>"
              "</infoRegPrelim></evtAdmPrelim>")
        << c.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    EXPECT_NE(e.XMLAssinado.find(std::string("<eSocial xmlns=\"") + c.ns + "\""), std::string::npos) << c.schema;
    // JulgarEvento returns its complaint as text, so an empty string is a pass and a failure
    // prints the reason.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAdmPrelim", c.schema), "") << c.schema;
  }
  EXPECT_EQ(lista.Count(), 2);
}

TEST_F(eSocialS2190, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s2190", kIniMinimo);
  TEvtAdmPrelim& e = lista.New().EvtAdmPrelim();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.Id.size(), 36u);
  // Without natAtividade the default "1" is written; no contract group.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoRegPrelim>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-03-15</dtNascto><dtAdm>2024-01-02</dtAdm>"
            "<matricula>1</matricula><codCateg>101</codCateg><natAtividade>1</natAtividade></infoRegPrelim>");
  // No version is set in this test, so it relies on the fixture's owner starting out with S-1.3.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAdmPrelim", kSchema13), "");
}

TEST_F(eSocialS2190, IniSnippetsGiveTheirNodes) {
  // Ends inside [infoRegPrelim], which the cases count on: one that begins with a plain key, such
  // as natAtividade=0, adds it to that section, while one that begins with [infoRegCTPS] opens the
  // next. Dates are day first, so 15/03/1990 becomes 1990-03-15 and 02/01/2024 becomes 2024-01-02.
  const std::string base =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[infoRegPrelim]\ncpfTrab=12345678909\n"
      "dtNascto=15/03/1990\n"
      "dtAdm=02/01/2024\nmatricula=1\ncodCateg=101\n";
  // natAtividade is read in three ways: without the key the value is 1 and is written, while 0 and
  // the unknown 7 both give the value for which no element is written. The contract group hangs on
  // CBOCargo; when that is empty, the salary and the contract type given beside it are left out
  // too. With a CBOCargo, dtTerm=0 counts as no date and gives no element.
  struct {
    const char* nome;
    std::string ini;
    std::string esperado;  // the infoRegPrelim group as written
    const char* alerta;    // an alert the generator must hold, or none
  } casos[] = {
      {"natAtividade 0 is left out", base + "natAtividade=0\n",
       "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-03-15</dtNascto><dtAdm>2024-01-02</dtAdm>"
       "<matricula>1</matricula><codCateg>101</codCateg></infoRegPrelim>",
       nullptr},
      {"unknown natAtividade gives the first value", base + "natAtividade=7\n",
       "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-03-15</dtNascto><dtAdm>2024-01-02</dtAdm>"
       "<matricula>1</matricula><codCateg>101</codCateg></infoRegPrelim>",
       nullptr},
      {"contract data without CBOCargo are not written", base + "[infoRegCTPS]\nCBOCargo=\nvrSalFx=10\ntpContr=2\n",
       "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-03-15</dtNascto><dtAdm>2024-01-02</dtAdm>"
       "<matricula>1</matricula><codCateg>101</codCateg><natAtividade>1</natAtividade></infoRegPrelim>",
       nullptr},
      {"dtTerm 0 and defaults of the contract group", base + "[infoRegCTPS]\nCBOCargo=252105\ndtTerm=0\n",
       "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-03-15</dtNascto><dtAdm>2024-01-02</dtAdm>"
       "<matricula>1</matricula><codCateg>101</codCateg><natAtividade>1</natAtividade><infoRegCTPS>"
       "<CBOCargo>252105</CBOCargo><vrSalFx>0.00</vrSalFx><undSalFixo>1</undSalFixo><tpContr>1</tpContr>"
       "</infoRegCTPS></infoRegPrelim>",
       nullptr},
      {"a missing birth date is written empty with its alert",
       "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[infoRegPrelim]\ncpfTrab=12345678909\n"
       "dtAdm=02/01/2024\n"
       "matricula=1\ncodCateg=101\n",
       "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto/><dtAdm>2024-01-02</dtAdm>"
       "<matricula>1</matricula><codCateg>101</codCateg><natAtividade>1</natAtividade></infoRegPrelim>",
       "dtNascto: Nenhum valor informado"},
  };
  for (const auto& c : casos) {
    // A new event for each case, so that neither values nor alerts carry over. LerIni and GerarXML
    // are called without signing and validation, as an empty dtNascto would be refused by the
    // schema.
    TEvtAdmPrelimLida e(&dono);
    const auto ini = CarregarIniEvento(c.ini);
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    EXPECT_EQ(Entre(e.XML(), "<infoRegPrelim>", "</infoRegPrelim>"), c.esperado) << c.nome;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // A null alerta is a claim of its own: the list must then be empty. Where a text is given, it
    // has to occur somewhere in the list, which may hold others.
    if (c.alerta != nullptr)
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.nome << ": " << alertas;
    else
      EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.nome << ": " << alertas;
  }
}

TEST_F(eSocialS2190, BadIniTextOrMissingFileRaise) {
  TEvtAdmPrelim& e = lista.New().EvtAdmPrelim();
  // EXPECT_THROW checks the type alone. The inner catch compares the message and throws the
  // exception on; without that throw the macro would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          e.LerArqIni("/nao/existe/s2190.ini");
        } catch (const std::exception& x) {
          EXPECT_STREQ(x.what(), "Arquivo: /nao/existe/s2190.ini não encontrado.");
          throw;
        }
      },
      std::exception);
  // The error comes before generation, so the event must still hold no XML.
  EXPECT_TRUE(e.XML().empty());
}

}  // namespace
