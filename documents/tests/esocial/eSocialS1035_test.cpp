// The careers table event: INI text in, signed XML out, judged against the
// groups the layout lists and by xmlsec1; the operations as a case table.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialS1035.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteSemSchema.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1035;

using teste::Entre;

// The date key is spelled dtleiCarr here and dtLeiCarr in the minimal text; both must reach the
// same field. 28/12/2012 can only be read day first, and it is written as 2012-12-28.
const char* const kIniCompleto = R"([evtTabCarreira]
Id=ID1061572500000002024030110000000008
Sequencial=8
ModoLancamento=inclusao

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideCarreira]
codCarreira=MAG-SUP
iniValid=2024-03
fimValid=2026-12

[dadosCarreira]
dscCarreira=Magisterio Superior
leiCarr=LEI-12772/12
dtleiCarr=28/12/2012
)";

// Gives the date of the law but not its number. The optional leiCarr must then vanish from the
// XML, while dtLeiCarr is still written.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideCarreira]
codCarreira=K1
iniValid=2024-03

[dadosCarreira]
dscCarreira=Fiscal
dtLeiCarr=02/01/2020
)";

// Built once for all tests here with the name of the event element; it is used both directly after
// a reading and inside the operations table.
const teste::TJuiz Julgar{"evtTabCarreira"};

// Fixes the event type of the shared reader so that it can be passed on as a function. It is
// called with INI text in one test and with a file path in another.
void Ler(TEvtTabCarreira& e, const std::string& ini) { teste::LerIniSemSchema(e, ini); }

using eSocialS1035 = teste::TTesteTabela<TS1035Collection>;

TEST_F(eSocialS1035, FullIniGivesTheSignedEvent) {
  // The lambda returns a reference, so the event filled below is the one the list owns and not a
  // copy of it.
  TEvtTabCarreira& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1035, [](auto& i) -> auto& { return i.EvtTabCarreira(); });
  Ler(e, kIniCompleto);

  EXPECT_EQ(e.Id, "ID1061572500000002024030110000000008");
  // Root and event element are searched for as one string, which also proves that nothing stands
  // between them and that the event's only attribute is its Id.
  EXPECT_NE(e.XML().find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabCarreira/v_S_01_03_00\">"
                         "<evtTabCarreira Id=\"ID1061572500000002024030110000000008\">"),
            std::string::npos)
      << e.XML();
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // The law number keeps its slash and hyphen, but the date is rebuilt with the year first, and
  // the element is named dtLeiCarr whatever the case of the key.
  EXPECT_EQ(Entre(e.XML(), "<infoCarreira>", "</infoCarreira>"),
            "<infoCarreira><inclusao><ideCarreira><codCarreira>MAG-SUP</codCarreira><iniValid>2024-03</iniValid>"
            "<fimValid>2026-12</fimValid></ideCarreira><dadosCarreira><dscCarreira>Magisterio Superior"
            "</dscCarreira><leiCarr>LEI-12772/12</leiCarr><dtLeiCarr>2012-12-28</dtLeiCarr></dadosCarreira>"
            "</inclusao></infoCarreira>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1035, MinimalIniFileLeavesTheLawOut) {
  const teste::TArquivoIni arquivo("s1035", kIniMinimo);
  TEvtTabCarreira& e = lista.New().EvtTabCarreira();
  // Reads from disk this time, so the path and not the text is passed; the temporary file must
  // still exist at this point.
  Ler(e, arquivo.caminho);
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // Without an Id in the INI one is generated. Its first 17 characters follow from the
  // registration: "ID", type 1, then 06157250 followed by six zeros.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // The date key read in another case.
  EXPECT_EQ(Entre(e.XML(), "<infoCarreira>", "</infoCarreira>"),
            "<infoCarreira><inclusao><ideCarreira><codCarreira>K1</codCarreira><iniValid>2024-03</iniValid>"
            "</ideCarreira><dadosCarreira><dscCarreira>Fiscal</dscCarreira><dtLeiCarr>2020-01-02</dtLeiCarr>"
            "</dadosCarreira></inclusao></infoCarreira>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1035, OperationsShapeTheInformationGroup) {
  // Stops after ideCarreira and carries no data section, because one of the cases needs an INI
  // without it.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideCarreira]\ncodCarreira=K2\niniValid=2024-03\n";
  const std::string ide = "<ideCarreira><codCarreira>K2</codCarreira><iniValid>2024-03</iniValid></ideCarreira>";
  const std::string dados =
      "<dadosCarreira><dscCarreira>Auditor</dscCarreira><dtLeiCarr>2010-05-04</dtLeiCarr></dadosCarreira>";
  // Prefixed to the sections of the cases that have data; its date 04/05/2010 is the 2010-05-04 in
  // the expected group.
  const std::string secaoDados = "[dadosCarreira]\ndscCarreira=Auditor\ndtleiCarr=04/05/2010\n";
  // A struct of its own in place of the shared case type, because the final check needs one more
  // column: dscLido, the description expected in the model after reading.
  struct {
    const char* modo;
    std::string extra;
    std::string esperado;
    const char* alertas;
    const char* dscLido;
  } casos[] = {
      {"inclusao", secaoDados + "[novaValidade]\niniValid=2025-01\n", "<inclusao>" + ide + dados + "</inclusao>", "",
       "Auditor"},
      // The data group always exists: without its section its required
      // fields are written empty.
      {"inclusao", "",
       "<inclusao>" + ide + "<dadosCarreira><dscCarreira></dscCarreira><dtLeiCarr></dtLeiCarr></dadosCarreira>" +
           "</inclusao>",
       "dscCarreira: Nenhum valor informado\r\ndtLeiCarr: Nenhum valor informado", ""},
      {"alteracao", secaoDados + "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>",
       "", "Auditor"},
      // Written even without a start month, which is then missing.
      {"alteracao", secaoDados + "[novaValidade]\niniValid=\n",
       "<alteracao>" + ide + dados + "<novaValidade><iniValid></iniValid></novaValidade></alteracao>",
       "iniValid: Nenhum valor informado", "Auditor"},
      // An exclusion holds the identification alone and reads no data.
      {"exclusao", secaoDados + "[novaValidade]\niniValid=2025-01\n", "<exclusao>" + ide + "</exclusao>", "", ""},
  };
  // The factory supplies a new event for each call, so a description read for one case cannot show
  // up in the check of the next.
  teste::ConferirOperacoes(
      casos, {"evtTabCarreira", comum, "infoCarreira"}, [&]() -> auto& { return lista.New().EvtTabCarreira(); }, Ler,
      Julgar, [](const TEvtTabCarreira& e, const auto& c) {
        // dadosCarreira is a plain member, so there is no Inst query to ask. What shows that an
        // exclusion skips the section is the description: it stays empty although the INI of that
        // case says Auditor.
        EXPECT_EQ(e.infoCarreira.dadosCarreira.dscCarreira, c.dscLido) << c.modo;
      });
}

}  // namespace
