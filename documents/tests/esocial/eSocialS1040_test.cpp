// The functions table event: INI text in, signed XML out, judged against
// the groups the layout lists and by xmlsec1; the operations as a case
// table; a failure while writing carries the bare Id.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "documents/esocial/eSocialS1040.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1040;

using teste::Entre;

// The description contains angle brackets. Written unescaped they would open an element, so the
// expected text has &lt;Compras&gt; in their place.
const char* const kIniCompleto = R"([evtTabFuncao]
Id=ID1061572500000002024030110000000009
Sequencial=9
ModoLancamento=inclusao

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideFuncao]
codFuncao=FG-03
iniValid=2024-03
fimValid=2024-09

[dadosFuncao]
dscFuncao=Chefe de Secao <Compras>
codCBO=141205
)";

// Has no codCBO and no evtTabFuncao section, which leaves the occupation code, the operation and
// the Id to the reader.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideFuncao]
codFuncao=F1
iniValid=2024-03

[dadosFuncao]
dscFuncao=Coordenador
)";

// The element name passed here is the one the signed event must carry; the same judge serves
// single events and the operations table.
const teste::TJuiz Julgar{"evtTabFuncao"};

// Narrows the shared reader to this event type, which lets ConferirOperacoes take it as an
// argument.
void Ler(TEvtTabFuncao& e, const std::string& ini) { teste::LerIniSemSchema(e, ini); }

using eSocialS1040 = teste::TTesteTabela<TS1040Collection>;

TEST_F(eSocialS1040, FullIniGivesTheSignedEvent) {
  // An explicit auto& return type keeps the reference to the event in the list; without it the
  // lambda would hand back a copy.
  TEvtTabFuncao& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1040, [](auto& i) -> auto& { return i.EvtTabFuncao(); });
  Ler(e, kIniCompleto);

  EXPECT_EQ(e.Id, "ID1061572500000002024030110000000009");
  // One search for both tags, so an additional attribute or any text between root and event would
  // make it fail.
  EXPECT_NE(e.XML().find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabFuncao/v_S_01_03_00\">"
                         "<evtTabFuncao Id=\"ID1061572500000002024030110000000009\">"),
            std::string::npos)
      << e.XML();
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // The dates of validity are plain year and month texts and pass through unchanged, unlike full
  // dates in other table events, which are rearranged.
  EXPECT_EQ(Entre(e.XML(), "<infoFuncao>", "</infoFuncao>"),
            "<infoFuncao><inclusao><ideFuncao><codFuncao>FG-03</codFuncao><iniValid>2024-03</iniValid>"
            "<fimValid>2024-09</fimValid></ideFuncao><dadosFuncao><dscFuncao>Chefe de Secao &lt;Compras&gt;"
            "</dscFuncao><codCBO>141205</codCBO></dadosFuncao></inclusao></infoFuncao>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1040, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s1040", kIniMinimo);
  TEvtTabFuncao& e = lista.New().EvtTabFuncao();
  // Passes the path of the temporary file, so this test covers reading from disk as well as the
  // defaults.
  Ler(e, arquivo.caminho);
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // codCBO falls back to 1 when its key is absent; fimValid has no such default and its element is
  // dropped.
  EXPECT_EQ(Entre(e.XML(), "<infoFuncao>", "</infoFuncao>"),
            "<infoFuncao><inclusao><ideFuncao><codFuncao>F1</codFuncao><iniValid>2024-03</iniValid></ideFuncao>"
            "<dadosFuncao><dscFuncao>Coordenador</dscFuncao><codCBO>1</codCBO></dadosFuncao></inclusao>"
            "</infoFuncao>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1040, OperationsShapeTheInformationGroup) {
  // Ends inside dadosFuncao, so each case has to begin with a section header of its own.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideFuncao]\ncodFuncao=F2\niniValid=2024-03\n[dadosFuncao]\ndscFuncao=Assessor\ncodCBO=252105\n";
  const std::string ide = "<ideFuncao><codFuncao>F2</codFuncao><iniValid>2024-03</iniValid></ideFuncao>";
  const std::string dados = "<dadosFuncao><dscFuncao>Assessor</dscFuncao><codCBO>252105</codCBO></dadosFuncao>";
  // Expected texts begin at the operation element, without the infoFuncao tags around it. The last
  // column holds the alerts, empty where none may appear.
  const teste::TCasoOperacaoAlertas casos[] = {
      {"inclusao", "[novaValidade]\niniValid=2025-01\n", "<inclusao>" + ide + dados + "</inclusao>", ""},
      {"alteracao", "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>",
       ""},
      // Written even without a start month, which is then missing.
      {"alteracao", "[novaValidade]\niniValid=\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid></iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>",
       "iniValid: Nenhum valor informado"},
      // An exclusion holds the identification alone and reads no data.
      {"exclusao", "[novaValidade]\niniValid=2025-01\n", "<exclusao>" + ide + "</exclusao>", ""},
  };
  teste::ConferirOperacoes(casos, {"evtTabFuncao", comum, "infoFuncao"},
                           [&]() -> auto& { return lista.New().EvtTabFuncao(); }, Ler, Julgar,
                           [](const TEvtTabFuncao& e, const auto& c) {
                             // dadosFuncaoInst only asks whether the group was created. On an
                             // exclusion it must still be absent, although the shared INI text
                             // does contain a dadosFuncao section.
                             EXPECT_EQ(e.infoFuncao.dadosFuncaoInst(), std::string(c.modo) != "exclusao") << c.modo;
                           });
}

// A fault inside the groups, as any writer may raise one.
class TFuncaoQuebrada : public TEvtTabFuncao {
 public:
  using TEvtTabFuncao::TEvtTabFuncao;

 protected:
  // Throws a standard exception on purpose and not the runtime's own type, so that the test can
  // see it being converted on the way out of GerarXML.
  void GerarDados(TGruposeSocial&) override { throw std::runtime_error("grupo quebrado"); }
};

// Covers the error path of generation: an exception thrown in GerarDados must reach the caller as
// a runtime Exception that names the event.
TEST_F(eSocialS1040, AFailureWhileWritingCarriesTheBareId) {
  // Lives on the stack with the fixture's owner object passed in, because the list creates only
  // its own event type and could not supply this subclass.
  TFuncaoQuebrada e(&dono);
  e.ideEmpregador.nrInsc = "06157250000116";
  e.Id = "ID1061572500000002024030110000000009";
  try {
    e.GerarXML();
    // Reached only if GerarXML returns normally, which would mean that the fault had been
    // swallowed.
    FAIL() << "generated";
  } catch (const vero::rtl::Exception& x) {
    // The message is the Id by itself, a line break, one space and the original text. An exception
    // of another type would pass this handler by and be reported by the test framework as a
    // failure.
    EXPECT_EQ(x.Message(), "ID1061572500000002024030110000000009\r\n grupo quebrado");
  }
}

}  // namespace
