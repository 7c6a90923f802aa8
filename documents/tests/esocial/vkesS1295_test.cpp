// The contingency totalization: no schema of S-1.x has it, so the event is
// filled through the list's New and judged by its literal text and by
// xmlsec1 over the signed text; the INI rules of the responsible person
// and of indGuia as case tables.

#include "documents/esocial/vkesS1295.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1295;

using teste::Entre;

// Fixed so that the whole event can be compared as literal text. It has 36 characters: "ID", the
// digit 1, the eight-digit root 06157250 filled with zeros to fourteen, then nineteen more digits.
const char* const kIdFixo = "ID1061572500000002021010112000000001";

// Makes LerIni callable from the tests, so that an INI can be read and its XML generated without
// the signing and schema validation that LerArqIni goes on to.
struct TEvtTotContingLido : TEvtTotConting {
  using TEvtTotConting::LerIni;
  using TEvtTotConting::TEvtTotConting;
};

// Built anew for each test, so a change to dono.conf in one does not reach another. lista is given
// the address of dono, so dono must be declared first: it is then built before the list and
// destroyed after it.
struct eSocialS1295 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS1295Collection lista{&dono};
};

TEST_F(eSocialS1295, FilledFieldByFieldGivesTheEventSignedAndVerified) {
  TS1295CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1295);
  TEvtTotConting& e = item.EvtTotConting();
  // The base view and the typed getter must give one and the same object, or code that works
  // through Evento() would miss the fields filled here.
  EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
  e.Id = kIdFixo;
  e.ideEvento.indApuracao = tpIndApuracao::iapuMensal;
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.indGuia = "1";
  e.ideEvento.verProc = "Vero 1.0";
  // The full fourteen digits go in; the XML below carries only the root, 06157250.
  e.ideEmpregador.nrInsc = "06157250000116";
  // Filled by position: name, CPF, telephone, e-mail. A change in the order of the members would
  // put the values under the wrong tags.
  e.ideRespInf = {"Maria da Silva", "12345678909", "1133334444", "maria@example.com"};
  ASSERT_TRUE(e.GerarXML());
  EXPECT_NE(e.XML().find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTotConting/v_S_01_03_00\""),
            std::string::npos)
      << e.XML();
  // The test sets neither tpAmb, procEmi nor tpInsc, yet they must come out as 2, 1 and 1. The
  // comparison also fixes the order of the elements.
  EXPECT_EQ(Entre(e.XML(), "<evtTotConting ", "</evtTotConting>"),
            "<evtTotConting Id=\"ID1061572500000002021010112000000001\"><ideEvento><indApuracao>1</indApuracao>"
            "<perApur>2024-05</perApur><indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador><ideRespInf><nmResp>Maria da Silva</nmResp><cpfResp>12345678909</cpfResp>"
            "<telefone>1133334444</telefone><email>maria@example.com</email></ideRespInf></evtTotConting>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  // Signing is called by hand, since LerArqIni would go on to a validation that has no schema to
  // use. The second argument names the element to sign.
  e.Assinar(e.XML(), "evtTotConting");
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  // Called without a schema path, so only the signature is judged; an empty answer means no
  // complaint.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTotConting"), "");
}

TEST_F(eSocialS1295, IniRulesOfTheResponsiblePersonAndTheGuide) {
  struct {
    const char* caso;
    const char* ini;
    const char* ideRespInf;
    // Alerts expected from GerarXML. The value 3 also turns on the checks by field name at the end
    // of the loop.
    int alertas;
  } casos[] = {
      {"every field", "[ideRespInf]\nnmResp=Ana\ncpfResp=12345678909\ntelefone=11\nemail=a@b.c\n",
       "<ideRespInf><nmResp>Ana</nmResp><cpfResp>12345678909</cpfResp><telefone>11</telefone>"
       "<email>a@b.c</email></ideRespInf>",
       0},
      // Without a name the CPF is not read: three empty required fields.
      {"CPF without a name", "[ideRespInf]\nnmResp=\ncpfResp=12345678909\ntelefone=11\n",
       "<ideRespInf><nmResp/><cpfResp/><telefone/></ideRespInf>", 3},
      {"no section", "", "<ideRespInf><nmResp/><cpfResp/><telefone/></ideRespInf>", 3},
      {"a short CPF", "[ideRespInf]\nnmResp=Ana\ncpfResp=123\ntelefone=11\n",
       "<ideRespInf><nmResp>Ana</nmResp><cpfResp>123</cpfResp><telefone>11</telefone></ideRespInf>", 1},
  };
  for (const auto& c : casos) {
    // A new event for each case, so that no field or alert is left from the one before.
    TEvtTotContingLido e(&dono);
    // indGuia is no key of this event's INI.
    const auto ini = CarregarIniEvento(std::string("[evtTotConting]\nId=") + kIdFixo +
                                       "\n[ideEvento]\nperApur=2024-05\nindGuia=1\nverProc=1\n"
                                       "[ideEmpregador]\nnrInsc=06157250000116\n" +
                                       c.ini);
    e.LerIni(*ini);
    EXPECT_EQ(e.ideEvento.indGuia, "") << c.caso;
    ASSERT_TRUE(e.GerarXML());
    // The empty indGuia leaves no tag at all, while indApuracao, absent from the INI, is written
    // as 1.
    EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEvento>"),
              "<ideEvento><indApuracao>1</indApuracao><perApur>2024-05</perApur><tpAmb>2</tpAmb>"
              "<procEmi>1</procEmi><verProc>1</verProc></ideEvento>")
        << c.caso;
    // Empty required fields are written as empty tags, but an empty e-mail is left out. The short
    // CPF is written as it stands.
    EXPECT_EQ(Entre(e.XML(), "<ideRespInf>", "</ideRespInf>"), c.ideRespInf) << c.caso;
    const vero::rtl::TStringList& alertas = e.Gerador().ListaDeAlertas();
    // Alerts do not stop the generation: GerarXML returned true above even in the cases with three
    // of them.
    EXPECT_EQ(alertas.Count(), c.alertas) << c.caso << "\n" << alertas.Text();
    if (c.alertas == 3) {
      EXPECT_NE(alertas.Text().find("nmResp: Nenhum valor informado"), std::string::npos) << alertas.Text();
      EXPECT_NE(alertas.Text().find("cpfResp: Nenhum valor informado"), std::string::npos) << alertas.Text();
      EXPECT_NE(alertas.Text().find("telefone: Nenhum valor informado"), std::string::npos) << alertas.Text();
    }
  }
}

TEST_F(eSocialS1295, PublicBodyFlagComesFromTheEmployerType) {
  dono.conf.TipoEmpregador = TEmpregador::teOrgaoPublico;
  TEvtTotContingLido e(&dono);
  const auto ini = CarregarIniEvento("[ideEvento]\nperApur=2024-05\n[ideEmpregador]\nnrInsc=06157250000116\n");
  e.LerIni(*ini);
  EXPECT_TRUE(e.ideEmpregador.OrgaoPublico);
  ASSERT_TRUE(e.GerarXML());
  // The flag does not change the number written: this employer type still gets the eight-digit
  // root.
  EXPECT_NE(e.XML().find("<nrInsc>06157250</nrInsc>"), std::string::npos);
}

// The event list recognises no S-1.x event of this kind and has no schema
// for it: reading an INI fills and signs the event, then the validation
// finds no schema file and raises.
TEST_F(eSocialS1295, IniReadFillsAndSignsThenFindsNoSchema) {
  TEvtTotConting& e = lista.New().EvtTotConting();
  try {
    e.LerArqIni("[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
                "[ideRespInf]\nnmResp=Ana\ncpfResp=12345678909\ntelefone=11\n");
    // Records the failure without leaving the test, so the checks on the event below still run.
    ADD_FAILURE() << "validated without a schema";
  } catch (const std::exception& x) {
    const std::string texto = x.what();
    EXPECT_NE(texto.find("/v_S_01_03_00/Erro-v_S_01_03_00.xsd"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Não encontrado"), std::string::npos) << texto;
  }
  // The exception comes after the reading, so the fields stay filled.
  EXPECT_EQ(e.ideRespInf.telefone, "11");
  // The INI gives no Id, so one is generated. Its value is not known beforehand, hence the check
  // on length alone.
  EXPECT_EQ(e.Id.size(), 36u);
  // XMLAssinado must be set before the validation starts; otherwise the exception would leave it
  // empty here.
  ASSERT_NE(e.XMLAssinado.find("<ideRespInf><nmResp>Ana</nmResp>"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTotConting"), "");
}

}  // namespace
