// The worker cession: INI text in, signed XML out, judged by xmllint
// against the layout's schemas and by xmlsec1; which of the start and the
// end is written as a case table.

#include "documents/esocial/vkesS2231.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2231;

using teste::Entre;

// Holds everything up to and including the worker's section, so the cases below add no more than
// the cession itself.
const std::string kCabecalho = teste::CabecalhoIni("evtCessao") + teste::kS2231Vinculo;

// Only the body of the cession: it has to be read after kCabecalho, which supplies the employer
// and the worker.
const char* const kIniCompleto = teste::kS2231Corpo;

// Only the end, as a file with every default.
const char* const kIniMinimo = teste::kS2231Minimo;

// Version 01_03_00 is also the one the minimal test is judged by, as that test leaves the
// configured version alone.
const char* const kSchema13 = "v_S_01_03_00/evtCessao-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtCessao-v_S_01_02_00.xsd";

// The INI read alone, without signing.
using TEvtCessaoLida = teste::TLidoDoIni<TEvtCessao>;

using eSocialS2231 = teste::TTesteNaoPeriodico<TS2231Collection>;

// The full text has a start and no end, so the XML must close infoCessao right after iniCessao.
// Both layout versions are expected to give the same element.
TEST_F(eSocialS2231, FullIniGivesSignedEventValidAgainstBothSchemas) {
  const teste::TLayoutSchema casos[] = {{TVersaoeSocial::veS01_03_00, kSchema13}, {TVersaoeSocial::veS01_02_00, kSchema12}};
  for (const auto& c : casos) {
    // Must come before LerArqIni, which validates as part of the reading.
    dono.conf.VersaoDF = c.versao;
    TS2231CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2231);
    TEvtCessao& e = item.EvtCessao();
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kIniCompleto)) << c.schema;
    // codCateg is read nowhere in this event and never written.
    EXPECT_EQ(Entre(e.XML(), "<evtCessao ", "</evtCessao>"),
              "<evtCessao Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-001</matricula></ideVinculo>"
              "<infoCessao><iniCessao><dtIniCessao>2024-03-01</dtIniCessao><cnpjCess>12345678000195</cnpjCess>"
              "<respRemun>N</respRemun></iniCessao></infoCessao></evtCessao>")
        << c.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // Judges the signed text; an empty answer means there was nothing to complain of.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCessao", c.schema), "") << c.schema;
  }
}

// The counterpart of the full text: an end without a start, read from a file by its path.
TEST_F(eSocialS2231, MinimalIniFileWritesTheEndAlone) {
  const teste::TArquivoIni arquivo("s2231", kIniMinimo);
  TEvtCessao& e = lista.New().EvtCessao();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // The missing section must leave the start uncreated in the model, not merely unwritten.
  EXPECT_FALSE(e.infoCessao.IniCessaoInst());
  // The comparison begins after the Id, whose last digits come from the time and the sequence.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoCessao>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-001</matricula></ideVinculo>"
            "<infoCessao><fimCessao><dtTermCessao>2024-12-31</dtTermCessao></fimCessao></infoCessao>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCessao", kSchema13), "");
}

// The start is read when dtIniCessao has a value; a section with just cnpjCess is dropped whole
// and without an alert. Once the date is there the other fields are written even if absent from
// the INI: cnpjCess becomes "00", with an alert about its length, and respRemun becomes S, as it
// also does for the unknown code X.
TEST_F(eSocialS2231, IniSectionsChooseTheParts) {
  struct {
    const char* caso;
    const char* ini;
    const char* infoCessao;
    const char* alerta;  // a text the alerts must hold, or empty for none
  } casos[] = {
      {"neither date", "", "<infoCessao></infoCessao>", ""},
      {"start without its date is not read", "[iniCessao]\ncnpjCess=12345678000195\n", "<infoCessao></infoCessao>",
       ""},
      {"start with an empty date is not read", "[iniCessao]\ndtIniCessao=\ncnpjCess=12345678000195\n",
       "<infoCessao></infoCessao>", ""},
      {"start and end",
       "[iniCessao]\ndtIniCessao=01/03/2024\ncnpjCess=12345678000195\n[fimCessao]\ndtTermCessao=31/12/2024\n",
       "<infoCessao><iniCessao><dtIniCessao>2024-03-01</dtIniCessao><cnpjCess>12345678000195</cnpjCess>"
       "<respRemun>S</respRemun></iniCessao><fimCessao><dtTermCessao>2024-12-31</dtTermCessao></fimCessao>"
       "</infoCessao>",
       ""},
      {"no cnpjCess takes 00 with the length alert", "[iniCessao]\ndtIniCessao=01/03/2024\n",
       "<infoCessao><iniCessao><dtIniCessao>2024-03-01</dtIniCessao><cnpjCess>00</cnpjCess>"
       "<respRemun>S</respRemun></iniCessao></infoCessao>",
       "cnpjCess: Tamanho menor que o mínimo permitido"},
      {"unknown respRemun is the first code",
       "[iniCessao]\ndtIniCessao=01/03/2024\ncnpjCess=12345678000195\nrespRemun=X\n",
       "<infoCessao><iniCessao><dtIniCessao>2024-03-01</dtIniCessao><cnpjCess>12345678000195</cnpjCess>"
       "<respRemun>S</respRemun></iniCessao></infoCessao>",
       ""},
  };
  for (const auto& c : casos) {
    TEvtCessaoLida e(&dono);
    // Kept in a variable so the INI stays alive while LerIni uses what it points to.
    const auto ini = CarregarIniEvento(std::string(kCabecalho) + c.ini);
    e.LerIni(*ini);
    // True is expected in every row, including the one with an empty infoCessao and the one that
    // raises an alert.
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<infoCessao>", "</infoCessao>"), c.infoCessao) << c.caso;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // Looks at the first character, so an empty text means that the list must have no entries. In
    // the other rows part of the message is enough.
    if (*c.alerta == '\0')
      EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.caso << ": " << alertas;
    else
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.caso << ": " << alertas;
  }
}

// Fills the model directly, without an INI, to separate two things: whether a part exists and
// whether it is written.
TEST_F(eSocialS2231, PartsWithoutDatesAreNotWritten) {
  TEvtCessao e(&dono);
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideVinculo.cpfTrab = "12345678909";
  ASSERT_TRUE(e.GerarXML());
  // Nobody asked for the parts: they do not exist and nothing is written.
  EXPECT_FALSE(e.infoCessao.IniCessaoInst());
  // Asking whether a part exists must not create it, so this still holds after the XML has been
  // generated.
  EXPECT_FALSE(e.infoCessao.FimCessaoInst());
  EXPECT_NE(e.XML().find("<infoCessao></infoCessao>"), std::string::npos) << e.XML();

  TEvtCessao f(&dono);
  // Using iniCessao() creates the start. It gets a CNPJ but no date, which the table above cannot
  // produce because the reading skips such a section.
  f.infoCessao.iniCessao().cnpjCess = "12345678000195";
  // Called for its effect alone: the access creates the end, and its date is left unset.
  f.infoCessao.fimCessao();
  ASSERT_TRUE(f.GerarXML());
  EXPECT_TRUE(f.infoCessao.IniCessaoInst());
  // The start exists by now and still nothing is written, so it is the date that decides.
  // infoCessao itself stays in the XML, empty.
  EXPECT_NE(f.XML().find("<infoCessao></infoCessao>"), std::string::npos) << f.XML();
}

// The receipt is in the INI in both cases, so indRetif alone decides whether it is written.
TEST_F(eSocialS2231, RectificationWritesTheReceipt) {
  struct {
    const char* indRetif;
    const char* esperado;
  } casos[] = {
      {"1", "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb>"},
      {"2", "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000001</nrRecibo><tpAmb>2</tpAmb>"},
  };
  for (const auto& c : casos) {
    TEvtCessaoLida e(&dono);
    const auto ini = CarregarIniEvento(std::string("[ideEvento]\nindRetif=") + c.indRetif +
                                       "\nnrRecibo=1.2.0000000000000000001\nverProc=1\n");
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML());
    // Each fragment runs from ideEvento to tpAmb without a gap. With indRetif 1 it can match only
    // if no nrRecibo stands between the two; with 2 it also fixes the receipt's place.
    EXPECT_NE(e.XML().find(c.esperado), std::string::npos) << e.XML();
  }
}

// The two texts fail in different ways: the empty one is refused as INI content, while the other
// is taken for a path and its name comes back in the message.
TEST_F(eSocialS2231, LoadFailuresReachTheCaller) {
  struct {
    std::string texto;
    std::string erro;
  } falhas[] = {
      {"", "String INI informada não é válida."},
      {"/nao/existe/s2231.ini", "Arquivo: /nao/existe/s2231.ini não encontrado."},
  };
  for (const auto& f : falhas) {
    TEvtCessao& x = lista.New().EvtCessao();
    // A mark put in beforehand. If the failed call touched the event, the comparison after the
    // catch would show it.
    x.Id = "antes";
    try {
      x.LerArqIni(f.texto);
      ADD_FAILURE() << "no exception for " << f.texto;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), f.erro);
    }
    // These checks stand outside the try, so they run after the exception has been handled: the Id
    // is as it was and no end has been created.
    EXPECT_EQ(x.Id, "antes");
    EXPECT_FALSE(x.infoCessao.FimCessaoInst());
  }
}

}  // namespace
