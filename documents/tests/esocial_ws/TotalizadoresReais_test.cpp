// The government's real S-5001 and S-5002 (layout 2.4.02) read through the
// batch-query answer, every field the readers fill compared with what
// libxml2's XPath finds in the same totalizer.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/vkesS5001.h"
#include "documents/esocial/vkesS5002.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents::esocial;
using retorno::TRetConsultaLote;
using retorno::TtotCollectionItem;
namespace conv = vero::documents::vkesConversaoeSocial;

// Reads recorded answers from disk, runs them through the batch-query reader and compares the
// objects it fills with values taken by XPath from the same totalizer text. The main test walks
// from answer to event to totalizer and builds one TTotalizadorXPath from tot.XML for each, so the
// two sides share their input but no parsing code. Fields common to both kinds are compared first
// through the base class, then the totalizer is cast to its own kind. Tallies kept during the walk
// are checked at the end against the case's numbers. A second test checks that two workers' data
// do not mix.
const std::string kRespostas = std::string(VERO_TESTDATA_DIR) +
                               "/xsd-esocial/tst-labs+esocial/src/esocial-jt-service/src/test/resources/"
                               "xml-esocial-gov/retorno-processamento/";

// XPath over one totalizer, by local names below its event element.
class TTotalizadorXPath {
 public:
  // Throwing on text that does not parse keeps the later queries from running on a null document.
  // XML_PARSE_NONET forbids network access while parsing, and "t.xml" is only the name libxml2
  // uses for the buffer in its messages.
  explicit TTotalizadorXPath(const std::string& texto)
      : doc_(xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "t.xml", nullptr, XML_PARSE_NONET),
             xmlFreeDoc) {
    if (!doc_) throw std::runtime_error("XML ilegível");
  }
  // normalize-space makes the result a string: the text of the first node found, with outer blanks
  // cut and inner runs reduced to one space. A path that finds nothing gives "", so an absent
  // element equals a field the reader left empty.
  std::string Texto(const std::string& expr) const {
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_.get()),
                                                                         xmlXPathFreeContext);
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> r(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("normalize-space(" + expr + ")").c_str()),
                               ctx.get()),
        xmlXPathFreeObject);
    if (!r) throw std::runtime_error("XPath inválido: " + expr);
    // The text belongs to r, so it is copied into the returned string before r is freed.
    return reinterpret_cast<const char*>(r->stringval);
  }
  // "ideEvento/perApur" below the event element.
  std::string Campo(const std::string& passos) const { return Texto(Caminho(passos)); }
  // Tells how many elements match, 0 when there are none, which Texto cannot do because it sees
  // the first one only. XPath numbers are doubles, hence the cast before comparing with a Count().
  int Conta(const std::string& passos) const {
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_.get()),
                                                                         xmlXPathFreeContext);
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> r(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("count(" + Caminho(passos) + ")").c_str()),
                               ctx.get()),
        xmlXPathFreeObject);
    return static_cast<int>(r->floatval);
  }

 private:
  static std::string Caminho(const std::string& passos) {
    std::string x = "/*/*[1]";
    for (size_t i = 0; i < passos.size();) {
      // On the last step find gives npos, and min brings it down to the length: "infoCpCalc" gives
      // j = 10, then i = 11, which ends the loop.
      const auto j = std::min(passos.find('/', i), passos.size());
      x += "/*[local-name()='" + passos.substr(i, j - i) + "']";
      i = j + 1;
    }
    return x;
  }
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
};

// One recorded answer and how many totalizers of each kind its events hold together.
struct TCasoReal {
  const char* arquivo;
  int s5001;
  int s5002;
};

class TotalizadoresReais : public testing::TestWithParam<TCasoReal> {};

// ASSERT guards the steps whose failure would make the following lines meaningless, such as a
// failed read or a null Evento. EXPECT lets the other fields be reported in the same run.
TEST_P(TotalizadoresReais, CampoACampo) {
  const TCasoReal& caso = GetParam();
  TRetConsultaLote r;
  r.Leitor().SetArquivo(vero::testsupport::ReadWholeFile(kRespostas + caso.arquivo));
  ASSERT_TRUE(r.LerXml());
  int s5001 = 0, s5002 = 0;
  for (int e = 0; e < r.RetEventos.Count(); ++e) {
    const auto& evento = *r.RetEventos.GetItem(e);
    for (int t = 0; t < evento.tot.Count(); ++t) {
      const TtotCollectionItem& tot = *evento.tot.GetItem(t);
      SCOPED_TRACE(tot.tipo);
      ASSERT_NE(tot.Evento, nullptr);
      EXPECT_EQ(tot.Evento->GetXml(), tot.XML);
      const TTotalizadorXPath x(tot.XML);
      // Takes the tail of the root's namespace, such as "evtBasesTrab/v02_04_02", so the type the
      // reader gave is checked against the document itself, and so is the layout version.
      EXPECT_EQ(x.Texto("substring-after(namespace-uri(/*), '/evt/')"),
                tot.tipo == "S5001" ? "evtBasesTrab/v02_04_02" : "evtIrrfBenef/v02_04_02");
      // A cast to a reference throws std::bad_cast on a wrong type, so no null check is needed
      // here or in the casts below.
      const TEventoTotalizador& base = dynamic_cast<const TTotalizadoreSocial&>(*tot.Evento).Evento();
      EXPECT_EQ(base.Versao, conv::TVersaoeSocial::ve02_04_02);
      EXPECT_EQ(base.Id, x.Texto("/*/*[1]/@Id"));
      EXPECT_FALSE(base.Id.empty());
      EXPECT_EQ(base.ideEvento.nrRecArqBase, x.Campo("ideEvento/nrRecArqBase"));
      EXPECT_EQ(base.ideEvento.perApur, x.Campo("ideEvento/perApur"));
      // The enum is turned back into its code because the XPath side is text.
      EXPECT_EQ(conv::TpInscToStr(base.ideEmpregador.tpInsc), x.Campo("ideEmpregador/tpInsc"));
      EXPECT_EQ(base.ideEmpregador.nrInsc, x.Campo("ideEmpregador/nrInsc"));
      if (tot.tipo == "S5001") {
        ++s5001;
        ASSERT_EQ(tot.Evento->GetTipoEvento(), conv::TTipoEvento::teS5001);
        const s5001::TEvtBasesTrab& m = dynamic_cast<const s5001::TS5001&>(*tot.Evento).EvtBasesTrab();
        EXPECT_EQ(conv::IndApuracaoToStr(m.ideEvento.IndApuracao), x.Campo("ideEvento/indApuracao"));
        EXPECT_EQ(m.ideTrabalhador.cpfTrab, x.Campo("ideTrabalhador/cpfTrab"));
        EXPECT_FALSE(m.ideTrabalhador.cpfTrab.empty());
        EXPECT_EQ(m.ideTrabalhador.procJudTrab.Count(), x.Conta("ideTrabalhador/procJudTrab"));
        // The groups are compared by how many items were read, not by the contents of the items.
        EXPECT_EQ(m.infoCpCalc.Count(), x.Conta("infoCpCalc"));
        EXPECT_EQ(m.infoCp.ideEstabLot.Count(), x.Conta("infoCp/ideEstabLot"));
        // 2.4.02 is before S-1.0: no complement is read.
        EXPECT_FALSE(m.ideTrabalhador.infoCompl.infoIntermInst());
        EXPECT_FALSE(m.infoPisPasepInst());
      } else {
        ASSERT_EQ(tot.tipo, "S5002");
        ++s5002;
        ASSERT_EQ(tot.Evento->GetTipoEvento(), conv::TTipoEvento::teS5002);
        const s5002::TEvtIrrfBenef& m = dynamic_cast<const s5002::TS5002&>(*tot.Evento).EvtIrrfBenef();
        // This layout names the beneficiary cpfTrab: cpfBenef stays empty.
        EXPECT_EQ(m.ideTrabalhador.cpfBenef, x.Campo("ideTrabalhador/cpfBenef"));
        EXPECT_EQ(m.ideTrabalhador.cpfBenef, "");
        EXPECT_EQ(m.ideTrabalhador.dmDev().Count(), x.Conta("ideTrabalhador/dmDev"));
        EXPECT_EQ(m.ideTrabalhador.infoIRComplem().Count(), x.Conta("ideTrabalhador/infoIRComplem"));
        EXPECT_FALSE(m.ideTrabalhador.totInfoIRInst());
      }
    }
  }
  // Without these tallies an answer read as holding no events would skip both loops and pass.
  EXPECT_EQ(s5001, caso.s5001);
  EXPECT_EQ(s5002, caso.s5002);
}

INSTANTIATE_TEST_SUITE_P(Tres, TotalizadoresReais,
                         testing::Values(TCasoReal{"s5001-1servidor.xml", 1, 0},
                                         TCasoReal{"s5001-2servidores.xml", 2, 0},
                                         TCasoReal{"s5002-1servidor.xml", 0, 1}));

TEST(TotalizadoresReais, DoisServidoresCadaUmNoSeuTotalizador) {
  TRetConsultaLote r;
  r.Leitor().SetArquivo(vero::testsupport::ReadWholeFile(kRespostas + "s5001-2servidores.xml"));
  ASSERT_TRUE(r.LerXml());
  ASSERT_EQ(r.RetEventos.Count(), 2);
  // Takes the first totalizer of the event at the given index, which must be an S-5001 or the cast
  // throws.
  const auto cpf = [&](int e) {
    return dynamic_cast<const s5001::TS5001&>(*r.RetEventos.GetItem(e)->tot.GetItem(0)->Evento)
        .EvtBasesTrab()
        .ideTrabalhador.cpfTrab;
  };
  const TTotalizadorXPath x0(r.RetEventos.GetItem(0)->tot.GetItem(0)->XML);
  const TTotalizadorXPath x1(r.RetEventos.GetItem(1)->tot.GetItem(0)->XML);
  EXPECT_EQ(cpf(0), x0.Campo("ideTrabalhador/cpfTrab"));
  EXPECT_EQ(cpf(1), x1.Campo("ideTrabalhador/cpfTrab"));
  // The two checks above would also pass if both indexes led to the same totalizer. Different CPFs
  // rule that out.
  EXPECT_NE(cpf(0), cpf(1));
}

}  // namespace
