// The eSocial event-group containers on a real component signing with the
// test certificate: the table of event kinds against the layout's lists,
// loading XML and INI text, the passes, the saved files and their records,
// the collection setters, and a failure in the middle of a pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialLote.h"
#include "documents/esocial/eSocialS1000.h"
#include "documents/esocial/vkesContainereSocial.h"
#include "documents/esocial/vkesIniciais.h"
#include "documents/esocial/vkesNaoPeriodicos.h"
#include "documents/esocial/vkesPeriodicos.h"
#include "documents/esocial/vkesTabelas.h"
#include "documents/tests/esocial/ComponenteeSocialDeTeste.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial {
namespace {

namespace ec = vkesConversaoeSocial;
using G = TGrupoContainereSocial;
using T = ec::TTipoEvento;
using S = ec::TeSocialSchema;

// One row as the layout defines it, kept apart from cLinhasContainereSocial so that a slip in the
// production table shows up as a difference instead of being compared with itself.
struct TLinhaEsperada {
  G grupo;
  // The name without the dash, S1000, as the container's accessor is called; codigo carries the
  // dash, S-1000, and is the form that goes into file names.
  const char* propriedade;
  const char* codigo;
  T tipo;
  const char* elemento;
  S schema;
  // Whether loading an XML text also fills the event's model. Where it is false, the event keeps
  // its text and its Id but the other fields stay empty, as the S-1000 and S-3000 tests below
  // show.
  bool lerXML;
};

// The containers' rows as the layout lists them, in their order.
const TLinhaEsperada kLinhas[] = {
    {G::gcIniciais, "S1000", "S-1000", T::teS1000, "evtInfoEmpregador", S::schevtInfoEmpregador, false},
    {G::gcIniciais, "S1005", "S-1005", T::teS1005, "evtTabEstab", S::schevtTabEstab, false},
    {G::gcTabelas, "S1010", "S-1010", T::teS1010, "evtTabRubrica", S::schevtTabRubrica, true},
    {G::gcTabelas, "S1020", "S-1020", T::teS1020, "evtTabLotacao", S::schevtTabLotacao, false},
    {G::gcTabelas, "S1030", "S-1030", T::teS1030, "evtTabCargo", S::schevtTabCargo, false},
    {G::gcTabelas, "S1035", "S-1035", T::teS1035, "evtTabCarreira", S::schevtTabCarreira, false},
    {G::gcTabelas, "S1040", "S-1040", T::teS1040, "evtTabFuncao", S::schevtTabFuncao, false},
    {G::gcTabelas, "S1050", "S-1050", T::teS1050, "evtTabHorTur", S::schevtTabHorTur, false},
    {G::gcTabelas, "S1060", "S-1060", T::teS1060, "evtTabAmbiente", S::schevtTabAmbiente, true},
    {G::gcTabelas, "S1070", "S-1070", T::teS1070, "evtTabProcesso", S::schevtTabProcesso, false},
    {G::gcTabelas, "S1080", "S-1080", T::teS1080, "evtTabOperPort", S::schevtTabOperPort, false},
    {G::gcNaoPeriodicos, "S2190", "S-2190", T::teS2190, "evtAdmPrelim", S::schevtAdmPrelim, false},
    {G::gcNaoPeriodicos, "S2200", "S-2200", T::teS2200, "evtAdmissao", S::schevtAdmissao, true},
    {G::gcNaoPeriodicos, "S2205", "S-2205", T::teS2205, "evtAltCadastral", S::schevtAltCadastral, false},
    {G::gcNaoPeriodicos, "S2206", "S-2206", T::teS2206, "evtAltContratual", S::schevtAltContratual, false},
    {G::gcNaoPeriodicos, "S2210", "S-2210", T::teS2210, "evtCAT", S::schevtCAT, true},
    {G::gcNaoPeriodicos, "S2220", "S-2220", T::teS2220, "evtMonit", S::schevtMonit, true},
    {G::gcNaoPeriodicos, "S2221", "S-2221", T::teS2221, "evtToxic", S::schEvtToxic, false},
    {G::gcNaoPeriodicos, "S2230", "S-2230", T::teS2230, "evtAfastTemp", S::schevtAfastTemp, false},
    {G::gcNaoPeriodicos, "S2231", "S-2231", T::teS2231, "evtCessao", S::schevtCessao, false},
    {G::gcNaoPeriodicos, "S2240", "S-2240", T::teS2240, "evtExpRisco", S::schevtExpRisco, true},
    {G::gcNaoPeriodicos, "S2245", "S-2245", T::teS2245, "evtTreiCap", S::schEvtTreiCap, false},
    {G::gcNaoPeriodicos, "S2250", "S-2250", T::teS2250, "evtAvPrevio", S::schevtAvPrevio, false},
    {G::gcNaoPeriodicos, "S2260", "S-2260", T::teS2260, "evtConvInterm", S::schevtConvInterm, false},
    {G::gcNaoPeriodicos, "S2298", "S-2298", T::teS2298, "evtReintegr", S::schevtReintegr, false},
    {G::gcNaoPeriodicos, "S2299", "S-2299", T::teS2299, "evtDeslig", S::schevtDeslig, false},
    {G::gcNaoPeriodicos, "S2300", "S-2300", T::teS2300, "evtTSVInicio", S::schevtTSVInicio, false},
    {G::gcNaoPeriodicos, "S2306", "S-2306", T::teS2306, "evtTSVAltContr", S::schevtTSVAltContr, false},
    {G::gcNaoPeriodicos, "S2399", "S-2399", T::teS2399, "evtTSVTermino", S::schevtTSVTermino, false},
    {G::gcNaoPeriodicos, "S2400", "S-2400", T::teS2400, "evtCdBenefIn", S::schevtCdBenefIn, false},
    {G::gcNaoPeriodicos, "S2405", "S-2405", T::teS2405, "evtCdBenefAlt", S::schevtCdBenefAlt, false},
    {G::gcNaoPeriodicos, "S2410", "S-2410", T::teS2410, "evtCdBenIn", S::schevtCdBenIn, false},
    {G::gcNaoPeriodicos, "S2416", "S-2416", T::teS2416, "evtCdBenAlt", S::schevtCdBenAlt, false},
    {G::gcNaoPeriodicos, "S2418", "S-2418", T::teS2418, "evtReativBen", S::schevtReativBen, false},
    {G::gcNaoPeriodicos, "S2420", "S-2420", T::teS2420, "evtCdBenTerm", S::schevtCdBenTerm, false},
    {G::gcNaoPeriodicos, "S2500", "S-2500", T::teS2500, "evtProcTrab", S::schevtProcTrab, false},
    {G::gcNaoPeriodicos, "S2501", "S-2501", T::teS2501, "evtContProc", S::schevtContProc, false},
    {G::gcNaoPeriodicos, "S2555", "S-2555", T::teS2555, "evtConsolidContProc", S::schEvtConsolidContProc, false},
    {G::gcNaoPeriodicos, "S3000", "S-3000", T::teS3000, "evtExclusao", S::schevtExclusao, false},
    {G::gcNaoPeriodicos, "S3500", "S-3500", T::teS3500, "evtExcProcTrab", S::schevtExcProcTrab, false},
    {G::gcPeriodicos, "S1200", "S-1200", T::teS1200, "evtRemun", S::schevtRemun, false},
    {G::gcPeriodicos, "S1202", "S-1202", T::teS1202, "evtRmnRPPS", S::schevtRmnRPPS, false},
    {G::gcPeriodicos, "S1207", "S-1207", T::teS1207, "evtBenPrRP", S::schevtBenPrRP, false},
    {G::gcPeriodicos, "S1210", "S-1210", T::teS1210, "evtPgtos", S::schevtPgtos, false},
    {G::gcPeriodicos, "S1220", "S-1220", T::teS1220, "evtInfoIR", S::schevtInfoIR, false},
    {G::gcPeriodicos, "S1250", "S-1250", T::teS1250, "evtAqProd", S::schevtAqProd, false},
    {G::gcPeriodicos, "S1260", "S-1260", T::teS1260, "evtComProd", S::schevtComProd, false},
    {G::gcPeriodicos, "S1270", "S-1270", T::teS1270, "evtContratAvNP", S::schevtContratAvNP, false},
    {G::gcPeriodicos, "S1280", "S-1280", T::teS1280, "evtInfoComplPer", S::schevtInfoComplPer, false},
    {G::gcPeriodicos, "S1295", "S-1295", T::teS1295, "evtTotConting", S::schevtTotConting, false},
    {G::gcPeriodicos, "S1298", "S-1298", T::teS1298, "evtReabreEvPer", S::schevtReabreEvper, false},
    {G::gcPeriodicos, "S1299", "S-1299", T::teS1299, "evtFechaEvPer", S::schevtFechaEvPer, false},
    {G::gcPeriodicos, "S1300", "S-1300", T::teS1300, "evtContrSindPatr", S::schevtContrSindPatr, false},
};

// Compares the table row by row, so order matters as much as content: a new event kind needs its
// row at the same position in both tables.
TEST(ContainereSocial, LinhasNaOrdemDasListas) {
  // Must stop the test on a mismatch, because the loop uses one index for both tables and would
  // run past the end of the shorter one.
  ASSERT_EQ(std::size(kLinhas), cLinhasContainereSocial.size());
  for (size_t i = 0; i < std::size(kLinhas); ++i) {
    const TLinhaEsperada& e = kLinhas[i];
    const TLinhaContainereSocial& l = cLinhasContainereSocial[i];
    SCOPED_TRACE(e.propriedade);
    EXPECT_EQ(l.Grupo, e.grupo);
    EXPECT_EQ(l.Propriedade, e.propriedade);
    EXPECT_EQ(l.Codigo, e.codigo);
    EXPECT_EQ(l.TipoEvento, e.tipo);
    EXPECT_EQ(l.Elemento, e.elemento);
    EXPECT_EQ(l.Schema, e.schema);
    EXPECT_EQ(l.LerXML, e.lerXML);
    // The file names carry the conversions' code of the type.
    EXPECT_EQ(ec::TipoEventoESocialToStr(l.TipoEvento), e.codigo);
  }
  // Every row's event unit is built.
  for (const TLinhaContainereSocial& l : cLinhasContainereSocial) EXPECT_NE(l.Fabrica, nullptr) << l.Propriedade;
}

// The two Ids differ in the last digit only, so a test that finds one where the other belongs has
// caught a real mix-up of events.
const std::string kId1 = "ID1061572500000002024010112000000001";
const std::string kId2 = "ID1061572500000002024010112000000002";

// The period section comes last, so extra has to open a section of its own; without one its keys
// would join [idePeriodo]. Changing iniValid means passing extra first, empty if not needed.
std::string IniS1000(const std::string& id, const std::string& extra = "", const std::string& iniValid = "2024-01") {
  return "[evtInfoEmpregador]\nId=" + id +
         "\n\n[ideEvento]\nverProc=1\n\n[ideEmpregador]\nnrInsc=06157250000116\n\n[idePeriodo]\niniValid=" +
         iniValid + "\n" + extra;
}

// Relative to the copied schemas folder, as JulgarEvento takes it.
const char* const kSchemaS1000 = "v_S_01_03_00/evtInfoEmpregador-v_S_01_03_00.xsd";

// A text of an event kind the recognition knows, never signed: only its
// element and Id matter to the dispatch.
std::string EventoSemAssinatura(const std::string& elemento) {
  // The element name appears in the namespace as well: evtCS gives .../evt/evtCS/v_S_01_03_00.
  // Each text carries the same Id, kId1.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + elemento + "/v_S_01_03_00\"><" + elemento +
         " Id=\"" + kId1 + "\"><ideEvento><tpAmb>2</tpAmb></ideEvento></" + elemento + "></eSocial>";
}

// Gives each test a fresh component configured for S-1.3 with the test certificate, and a folder
// of its own for saved events. The helpers build S-1000 texts in a separate collection, so
// preparing the input leaves the event list under test untouched.
class ContainersReais : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& conf = c.Configuracoes();
    conf.Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    conf.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    conf.Certificados().SetArquivoPFX(teste::kPfxEvento);
    conf.Certificados().SetSenha(teste::kSenhaPfxEvento);
    conf.Arquivos().SetPathSchemas(teste::kSchemasEvento);
    conf.Geral().SetVersaoDF(ec::TVersaoeSocial::veS01_03_00);
    conf.Geral().SetIdEmpregador("06157250000116");
    // Both switches are off during every test, yet SaveToFiles is still expected to write its
    // files: the explicit save does not depend on them.
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(false);
    // Only the path is set here; the folder need not exist until something is saved, and
    // ArquivosXML allows for that.
    conf.Arquivos().SetPatheSocial(caixa.Path("eventos"));
  }

  s1000::TS1000Collection& S1000() { return c.Eventos().Iniciais()->S1000(); }

  // An S-1000 text as generated, before signing.
  std::string S1000SemAssinatura(const std::string& id) {
    // Owned by the component for its configuration, but not part of c.Eventos(), so the item made
    // here never counts in the lists the tests check.
    s1000::TS1000Collection avulsa(&c);
    s1000::TevtInfoEmpregador& e = avulsa.New().EvtInfoEmpregador();
    e.LerArqIni(IniS1000(id));
    // Reading the INI has already left a signed text in the event. Generating again replaces it
    // with the unsigned one, which is what this helper returns.
    e.GerarXML();
    return e.XML();
  }
  std::string S1000Assinado(const std::string& id) {
    s1000::TS1000Collection avulsa(&c);
    s1000::TevtInfoEmpregador& e = avulsa.New().EvtInfoEmpregador();
    // No GerarXML after this call: the reading itself generates, signs and validates, and a
    // further generation would drop the signature.
    e.LerArqIni(IniS1000(id));
    return e.XML();
  }
  std::vector<std::string> ArquivosXML() const {
    std::vector<std::string> nomes;
    const std::filesystem::path pasta = caixa.Path("eventos");
    // Iterating a folder that does not exist throws, so a test in which nothing was saved gets an
    // empty list here.
    if (!std::filesystem::exists(pasta)) return nomes;
    // Every entry counts, whatever its extension, so a stray file of another kind would also break
    // the comparisons.
    for (const auto& f : std::filesystem::directory_iterator(pasta)) nomes.push_back(f.path().filename().string());
    // The iteration order of a folder is unspecified; sorting makes the names comparable with a
    // fixed list.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  // Declared before the component, so it is destroyed after it and the folder is there for the
  // component's whole life.
  vero::testsupport::TToolSandbox caixa{"vero-esocial-containers"};
  TZarpeSocial c;
};

TEST_F(ContainersReais, ListaFazOsQuatroContainersVazios) {
  TEventos& ev = c.Eventos();
  ASSERT_NE(ev.Iniciais(), nullptr);
  ASSERT_NE(ev.Tabelas(), nullptr);
  ASSERT_NE(ev.NaoPeriodicos(), nullptr);
  ASSERT_NE(ev.Periodicos(), nullptr);
  EXPECT_EQ(ev.Count(), 0);
  // The passes and the save have to accept empty containers without an error, leaving neither a
  // record nor a file behind.
  ev.GerarAssinarValidar();
  ev.SaveToFiles();
  EXPECT_EQ(ev.Gerados().Count(), 0);
  EXPECT_TRUE(ArquivosXML().empty());
  // Of a kind no container takes, in an empty list.
  EXPECT_FALSE(ev.NaoPeriodicos()->LoadFromString(EventoSemAssinatura("evtBasesTrab")));
  // S-2200 does have a row, but in the non-periodic group. The initial container passes over it
  // and, still being empty, answers false.
  EXPECT_FALSE(ev.Iniciais()->LoadFromString(EventoSemAssinatura("evtAdmissao")));
}

TEST_F(ContainersReais, IniDoS1000AssinadoEValidado) {
  // Only the first section decides: the table event's section after it
  // makes no second event.
  EXPECT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1, "\n[evtTabRubrica]\nId=" + kId2 + "\n")));
  // Fatal on failure, since GetItem(0) below needs the item to exist.
  ASSERT_EQ(S1000().Count(), 1);
  EXPECT_EQ(c.Eventos().Count(), 1);
  const auto& e = S1000().GetItem(0).EvtInfoEmpregador();
  EXPECT_EQ(e.Id, kId1);
  // Judged by outside tools rather than by the component: the load has to leave a signature that
  // verifies and a text the schema accepts.
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtInfoEmpregador", kSchemaS1000), "");
}

struct TCasoIni {
  const char* nome;
  std::string ini;
};

// The cases share one component, so the count of zero is checked after each of them and a leftover
// item would show at the case that made it.
TEST_F(ContainersReais, IniDeOutroTipoNaoEntra) {
  const TCasoIni casos[] = {
      // Its reading fills nothing, so nothing is added.
      {"S-1220", "[evtInfoIR]\nId=" + kId1 + "\n"},
      // Recognised, yet no container has a row.
      {"S-5001", "[evtBasesTrab]\nId=" + kId1 + "\n"},
      {"sem evento", "[ideEvento]\nverProc=1\n"},
      {"vazio", ""},
  };
  for (const auto& caso : casos) {
    EXPECT_FALSE(c.Eventos().LoadFromIni(caso.ini)) << caso.nome;
    EXPECT_EQ(c.Eventos().Count(), 0) << caso.nome;
  }
}

TEST_F(ContainersReais, XMLSemAssinaturaEAssinadoNaCarga) {
  const std::string texto = S1000SemAssinatura(kId1);
  // Guards the premise: with a signature already in the text, the judgement at the end would not
  // prove that loading signs.
  ASSERT_EQ(texto.find("<Signature"), std::string::npos);
  EXPECT_TRUE(c.Eventos().LoadFromString(texto));
  ASSERT_EQ(S1000().Count(), 1);
  const auto& e = S1000().GetItem(0).EvtInfoEmpregador();
  EXPECT_EQ(e.Id, kId1);
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtInfoEmpregador", kSchemaS1000), "");
}

// A text that arrives signed must stay as it is, byte for byte: any change inside the signed
// element would invalidate the signature, and signing it again would replace the sender's.
TEST_F(ContainersReais, XMLAssinadoGuardadoComoVeio) {
  const std::string assinado = S1000Assinado(kId2);
  ASSERT_NE(assinado.find("<Signature"), std::string::npos);
  EXPECT_TRUE(c.Eventos().LoadFromString(assinado));
  ASSERT_EQ(S1000().Count(), 1);
  const auto& e = S1000().GetItem(0).EvtInfoEmpregador();
  EXPECT_EQ(e.XML(), assinado);
  // The Id is taken from the text even though the rest of the model is not filled; file names and
  // batches need it.
  EXPECT_EQ(e.Id, kId2);
  // The model stays empty: S-1000 texts are not read back.
  EXPECT_TRUE(e.ideEmpregador.nrInsc.empty());
}

struct TCasoXML {
  const char* nome;
  std::string texto;
};

TEST_F(ContainersReais, XMLSemLinhaOuSemFabricaIgnorado) {
  // Two ways to be ignored: the S-5000 kinds have no row in any container, while S-1030 has a row
  // in the table container but its element is unknown to the recognition under S-1.3.
  const TCasoXML casos[] = {
      {"S-5002 sem linha", EventoSemAssinatura("evtIrrfBenef")},
      {"S-5012 sem linha", EventoSemAssinatura("evtIrrf")},
      {"S-5011 sem linha", EventoSemAssinatura("evtCS")},
      {"S-5001 sem linha", EventoSemAssinatura("evtBasesTrab")},
      {"S-1030 desconhecido", EventoSemAssinatura("evtTabCargo")},
  };
  // One event is there already: the answer is whether any container holds
  // one, and nothing is added.
  ASSERT_TRUE(c.Eventos().LoadFromString(S1000Assinado(kId1)));
  for (const auto& caso : casos) {
    // True here does not mean the text was taken. It answers for the S-1000 event loaded above,
    // and the count on the next line shows that nothing was added.
    EXPECT_TRUE(c.Eventos().LoadFromString(caso.texto)) << caso.nome;
    EXPECT_EQ(c.Eventos().Count(), 1) << caso.nome;
    // The other containers answer for themselves only.
    EXPECT_FALSE(c.Eventos().Tabelas()->LoadFromString(caso.texto)) << caso.nome;
  }
  // An S-1000 text offered to the table container alone is not taken.
  EXPECT_FALSE(c.Eventos().Tabelas()->LoadFromString(S1000Assinado(kId2)));
  // Still the one event from the start: a refused text leaves no item behind.
  EXPECT_EQ(c.Eventos().Count(), 1);
}

const char* const kIniS1010 = R"([evtTabRubrica]
Id=ID1061572500000002024010112000000003

[ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideRubrica]
codRubr=R1
ideTabRubr=T1
iniValid=2024-01

[dadosRubrica]
dscRubr=Horas extras
natRubr=1003
)";

// S-1010 is one of the kinds whose loaded text also fills the model;
// S-1000 is not (see XMLAssinadoGuardadoComoVeio).
TEST_F(ContainersReais, XMLDoS1010CarregadoEncheOModelo) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(kIniS1010));
  // This reference is used again after Clear, which empties the collections but keeps the
  // containers themselves.
  TTabelas& tabelas = *c.Eventos().Tabelas();
  ASSERT_EQ(tabelas.S1010().Count(), 1);
  // A copy, because Clear below destroys the item that holds the text.
  const std::string assinado = tabelas.S1010().GetItem(0).EvtTabRubrica().XML();
  ASSERT_NE(assinado.find("<Signature"), std::string::npos);
  c.Eventos().Clear();

  EXPECT_TRUE(c.Eventos().LoadFromString(assinado));
  ASSERT_EQ(tabelas.S1010().Count(), 1);
  const auto& e = tabelas.S1010().GetItem(0).EvtTabRubrica();
  EXPECT_EQ(e.XML(), assinado);
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000003");
  EXPECT_EQ(e.infoRubrica.ideRubrica.codRubr, "R1");
  EXPECT_EQ(e.infoRubrica.ideRubrica.ideTabRubr, "T1");
  EXPECT_EQ(e.infoRubrica.ideRubrica.iniValid, "2024-01");
  // The INI gave the 14 digits 06157250000116, but the model now has the first eight. It was
  // filled from the generated XML, which carries only that root of the number.
  EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
  // A pass over the list keeps the loaded text.
  c.Eventos().GerarAssinarValidar();
  // S-1010 has a filled model and could be generated from it, yet the loaded text still wins over
  // a new generation.
  EXPECT_EQ(tabelas.S1010().GetItem(0).EvtTabRubrica().XML(), assinado);
}

// The kinds the S-1.x layouts dropped are unknown to the recognition in
// those layouts: their INI is taken by no container, without an error.
TEST_F(ContainersReais, IniDeEventoForaDoLayoutIgnorado) {
  const std::string ini = "[evtTabCargo]\nId=" + kId1 +
                          "\n\n[ideEvento]\nverProc=1\n\n[ideEmpregador]\nnrInsc=06157250000116\n\n"
                          "[ideCargo]\ncodCargo=C1\niniValid=2024-01\n\n[dadosCargo]\nnmCargo=Caixa\ncodCBO=421125\n";
  // The answer is false, not an exception, although S-1030 has a row and a collection in the table
  // container. Recognition comes before the rows, so the INI never reaches them.
  EXPECT_FALSE(c.Eventos().LoadFromIni(ini));
  EXPECT_EQ(c.Eventos().Tabelas()->S1030().Count(), 0);
  EXPECT_EQ(c.Eventos().Count(), 0);
}

TEST_F(ContainersReais, LayoutAntigoNaoReconheceEvento) {
  const std::string assinado = S1000Assinado(kId1);
  const std::string ini = IniS1000(kId1);
  // Switched only after both texts were made under S-1.3, so that the recognition alone meets the
  // older layout. The same texts load without trouble in the other tests.
  c.Configuracoes().Geral().SetVersaoDF(ec::TVersaoeSocial::ve02_05_00);
  EXPECT_FALSE(c.Eventos().LoadFromString(assinado));
  EXPECT_FALSE(c.Eventos().LoadFromIni(ini));
  EXPECT_EQ(c.Eventos().Count(), 0);
}

// Generating from a model the text never filled would replace the loaded
// event: it keeps its text through the whole preparation.
TEST_F(ContainersReais, EventoCarregadoComoXMLMantemOTextoNaPreparacao) {
  const std::string assinado = S1000Assinado(kId1);
  ASSERT_TRUE(c.Eventos().LoadFromString(assinado));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId2)));
  c.PrepararEventos();
  ASSERT_EQ(S1000().Count(), 2);
  // Item 0 came as XML and must leave the preparation unchanged; item 1 came as INI and is
  // generated anew. The two sit side by side in one collection, so the difference is kept per
  // item.
  EXPECT_EQ(S1000().GetItem(0).EvtInfoEmpregador().XML(), assinado);
  // The INI event is generated and signed again, still valid.
  const auto& doIni = S1000().GetItem(1).EvtInfoEmpregador();
  EXPECT_EQ(doIni.Id, kId2);
  EXPECT_EQ(teste::JulgarEvento(doIni.XML(), "evtInfoEmpregador", kSchemaS1000), "");
}

// The same Id is loaded twice: nothing rejects the duplicate, and only the index at the end of the
// name keeps the second file from overwriting the first.
TEST_F(ContainersReais, ArquivosENomesDosGerados) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  c.Eventos().SaveToFiles();
  const std::string pasta = caixa.Path("eventos") + "/";
  const TGeradosCollection& g = c.Eventos().Gerados();
  ASSERT_EQ(g.Count(), 2);
  // The name is the Id without its leading ID, the code of the kind and the item's index in its
  // collection: kId1 at index 0 gives 1061572500000002024010112000000001-S-1000-0.
  const char* const nomes[] = {"1061572500000002024010112000000001-S-1000-0",
                               "1061572500000002024010112000000001-S-1000-1"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.GetItem(i)->TipoEvento, T::teS1000);
    // PathNome carries the folder but not the extension, so whoever opens the file adds .xml, as
    // done below.
    EXPECT_EQ(g.GetItem(i)->PathNome, pasta + nomes[i]);
    EXPECT_EQ(g.GetItem(i)->idEvento, "1061572500000002024010112000000001");
    EXPECT_EQ(g.GetItem(i)->XML, S1000().GetItem(i).EvtInfoEmpregador().XML());
    const std::string arquivo = vero::testsupport::ReadWholeFile(pasta + nomes[i] + ".xml");
    EXPECT_EQ(teste::JulgarEvento(arquivo, "evtInfoEmpregador", kSchemaS1000), "");
  }
  EXPECT_EQ(ArquivosXML(), (std::vector<std::string>{std::string(nomes[0]) + ".xml", std::string(nomes[1]) + ".xml"}));
  // A second save starts the records again.
  c.Eventos().SaveToFiles();
  // Two again, not four: the records describe the latest save only.
  EXPECT_EQ(c.Eventos().Gerados().Count(), 2);
}

// An event of another container in the same save: each collection counts
// its own index, the containers save in their order.
TEST_F(ContainersReais, S3000VaiAosNaoPeriodicosESalvaDepois) {
  const std::string ini3000 = "[evtExclusao]\nId=" + kId2 +
                              "\n\n[ideEvento]\nverProc=1\n\n[ideEmpregador]\nnrInsc=06157250000116\n\n"
                              "[infoExclusao]\ntpEvento=S-1000\nnrRecEvt=1.2.0000000000000000002\n";
  // The exclusion is loaded first but saved second, because the initial container comes before the
  // non-periodic one whatever the order of loading.
  ASSERT_TRUE(c.Eventos().LoadFromIni(ini3000));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  ASSERT_EQ(c.Eventos().NaoPeriodicos()->S3000().Count(), 1);
  EXPECT_EQ(c.Eventos().Iniciais()->Count(), 1);
  c.Eventos().SaveToFiles();
  const TGeradosCollection& g = c.Eventos().Gerados();
  ASSERT_EQ(g.Count(), 2);
  const std::string pasta = caixa.Path("eventos") + "/";
  EXPECT_EQ(g.GetItem(0)->PathNome, pasta + "1061572500000002024010112000000001-S-1000-0");
  EXPECT_EQ(g.GetItem(1)->TipoEvento, T::teS3000);
  // The index starts again at 0, as this is the first item of the S-3000 collection, although it
  // is the second file of the save.
  EXPECT_EQ(g.GetItem(1)->PathNome, pasta + "1061572500000002024010112000000002-S-3000-0");
  const std::string arquivo = vero::testsupport::ReadWholeFile(g.GetItem(1)->PathNome + ".xml");
  EXPECT_EQ(teste::JulgarEvento(arquivo, "evtExclusao", "v_S_01_03_00/evtExclusao-v_S_01_03_00.xsd"), "");
}

// The published admission sample from its file: the non-periodic container
// takes it, signs it and, S-2200 being read back, fills the model.
TEST_F(ContainersReais, AmostraDoS2200PeloArquivoEncheOModelo) {
  const std::string amostra = std::string(VERO_TESTDATA_DIR) +
                              "/xsd-esocial/Unimake+DFe/source/Unimake.DFe.Test/ESocial/Resources/S_01_03_00/"
                              "2200_evtAdmissao-esocial-evt.xml";
  ASSERT_TRUE(c.Eventos().LoadFromFile(amostra));
  TNaoPeriodicos& np = *c.Eventos().NaoPeriodicos();
  ASSERT_EQ(np.S2200().Count(), 1);
  EXPECT_EQ(c.Eventos().Count(), 1);
  // Unlike S-1000, this kind has lerXML set in the table above, so the worker's data can be
  // checked in the model and not just in the text.
  const auto& e = np.S2200().GetItem(0).EvtAdmissao();
  EXPECT_EQ(e.Id, "ID1000000000000002017102608080800001");
  EXPECT_EQ(e.trabalhador.cpfTrab, "12345678901");
  EXPECT_EQ(e.trabalhador.nmTrab, "str1234");
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtAdmissao", "v_S_01_03_00/evtAdmissao-v_S_01_03_00.xsd"), "");
}

// A published batch of two unsigned events: each is cut from its evento,
// signed at load and kept in its container.
TEST_F(ContainersReais, LotePublicadoCarregaCadaEvento) {
  const std::string lote = std::string(VERO_TESTDATA_DIR) +
                           "/xsd-esocial/Unimake+DFe/source/Unimake.DFe.Test/ESocial/Resources/"
                           "EnvioLoteEventos-esocial-loteevt.xml";
  ASSERT_TRUE(c.Eventos().LoadFromFile(lote));
  EXPECT_EQ(c.Eventos().Count(), 2);
  ASSERT_EQ(S1000().Count(), 1);
  ASSERT_EQ(c.Eventos().Iniciais()->S1005().Count(), 1);
  const auto& e1000 = S1000().GetItem(0).EvtInfoEmpregador();
  const auto& e1005 = c.Eventos().Iniciais()->S1005().GetItem(0).EvtTabEstab();
  // The events' own Id, not their evento's.
  EXPECT_EQ(e1000.Id, "ID1000000000000002017102608080800001");
  // Both events carry the same Id and both are kept: loading does not look for duplicates, not
  // even across collections.
  EXPECT_EQ(e1005.Id, "ID1000000000000002017102608080800001");
  // Checked in the text too, so that the Id seen in the model is shown to be the one on the
  // event's own element.
  EXPECT_NE(e1005.XML().find("<evtTabEstab Id=\"ID1000000000000002017102608080800001\""), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e1000.XML(), "evtInfoEmpregador", kSchemaS1000), "");
  EXPECT_EQ(teste::JulgarEvento(e1005.XML(), "evtTabEstab", "v_S_01_03_00/evtTabEstab-v_S_01_03_00.xsd"), "");
}

// The published exclusion sample: taken by the non-periodic container,
// signed at load and kept as text (S-3000 is not read back).
TEST_F(ContainersReais, AmostraDoS3000PeloArquivoFicaComoTexto) {
  const std::string amostra = std::string(VERO_TESTDATA_DIR) +
                              "/xsd-esocial/Unimake+DFe/source/Unimake.DFe.Test/ESocial/Resources/S_01_03_00/"
                              "3000_evtExclusao-esocial-evt.xml";
  ASSERT_TRUE(c.Eventos().LoadFromFile(amostra));
  TNaoPeriodicos& np = *c.Eventos().NaoPeriodicos();
  ASSERT_EQ(np.S3000().Count(), 1);
  const auto& e = np.S3000().GetItem(0).EvtExclusao();
  EXPECT_EQ(e.Id, "ID1000000000000002017102608080800001");
  // Empty in the model while the next check finds the number in the text. Code that needs this
  // receipt after loading an XML must take it from the text.
  EXPECT_TRUE(e.infoExclusao.nrRecEvt.empty());
  EXPECT_NE(e.XML().find("<nrRecEvt>1.1.1111111111111111111</nrRecEvt>"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtExclusao", "v_S_01_03_00/evtExclusao-v_S_01_03_00.xsd"), "");
}

// An event its reader left without XML is no document: it is neither
// written nor recorded, and the others keep their positions as indexes.
TEST_F(ContainersReais, EventoSemXMLNaoSalvoNemRegistrado) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  // A bare New gives an item without XML at index 1, between the two events that were read.
  S1000().New();
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId2)));
  c.Eventos().SaveToFiles();
  const TGeradosCollection& g = c.Eventos().Gerados();
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.GetItem(0)->PathNome, caixa.Path("eventos") + "/1061572500000002024010112000000001-S-1000-0");
  // Index 2, not 1: the number is the item's position in the collection, so the skipped item
  // leaves a gap instead of renumbering what follows.
  EXPECT_EQ(g.GetItem(1)->PathNome, caixa.Path("eventos") + "/1061572500000002024010112000000002-S-1000-2");
  EXPECT_EQ(ArquivosXML().size(), 2u);
}

TEST_F(ContainersReais, FalhaNoMeioDaGravacaoGuardaOQueVeioAntes) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  // An Id too long for a file name makes the second file fail.
  TeSocialEvento& longo = S1000().New().Evento();
  // The file name would be 300 digits, 9 characters of -S-1000-1 and 4 of .xml, 313 in all, past
  // the 255 that common file systems allow.
  longo.Id = "ID" + std::string(300, '7');
  // The item needs a text, because one without XML would be passed over by the save and no failure
  // would happen.
  longo.SetXML(teste::EventoDeTeste("evtInfoEmpregador", longo.Id));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId2)));
  EXPECT_ANY_THROW(c.Eventos().SaveToFiles());
  const TGeradosCollection& g = c.Eventos().Gerados();
  // The record of the first event stays, the failing one gets none, and the third is never
  // reached: the exception ends the pass at once.
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(g.GetItem(0)->PathNome, caixa.Path("eventos") + "/1061572500000002024010112000000001-S-1000-0");
  EXPECT_EQ(ArquivosXML(), (std::vector<std::string>{"1061572500000002024010112000000001-S-1000-0.xml"}));
}

TEST_F(ContainersReais, FalhaNaValidacaoDaCargaDeixaOItem) {
  // A validity month the schema's pattern refuses.
  const std::string ini = IniS1000(kId1, "", "2024-13");
  try {
    c.Eventos().LoadFromIni(ini);
    FAIL() << "aceito";
  } catch (const vero::rtl::Exception& e) {
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves open
    // the details that follow it.
    EXPECT_EQ(e.Message().rfind("Falha na validação dos dados do evento: ", 0), 0u) << e.Message();
  }
  // The reading had succeeded and the item was in the list when validation refused it, so it
  // stays. A refusal during the reading itself leaves no item; see
  // IniRecusadoNaLeituraNaoDeixaItem.
  EXPECT_EQ(S1000().Count(), 1);
  // The validation pass then stops at it, again with the event's text.
  try {
    c.Eventos().ValidarXMLs();
    FAIL() << "validado";
  } catch (const vero::rtl::Exception& e) {
    // The longer prefix includes the schema's name, which ties the message to the S-1000 item left
    // by the failed load.
    EXPECT_EQ(e.Message().rfind("Falha na validação dos dados do evento: evtInfoEmpregador-v_S_01_03_00", 0), 0u)
        << e.Message();
  }
}

TEST_F(ContainersReais, SetterMoveOsItensParaAPropriaColecao) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  // Kept to show that the setter fills the existing collection: references to it that callers
  // already hold remain valid.
  s1000::TS1000Collection* propria = &S1000();
  s1000::TS1000Collection outra(&c);
  outra.New().EvtInfoEmpregador().Id = kId2;
  outra.New().EvtInfoEmpregador().Id = "ID3";
  c.Eventos().Iniciais()->SetS1000(outra);
  EXPECT_EQ(&S1000(), propria);
  // Two, not three: the item loaded from the INI is replaced by the incoming ones, not joined by
  // them.
  ASSERT_EQ(S1000().Count(), 2);
  EXPECT_EQ(S1000().GetItem(0).EvtInfoEmpregador().Id, kId2);
  EXPECT_EQ(S1000().GetItem(1).EvtInfoEmpregador().Id, "ID3");
  EXPECT_EQ(outra.Count(), 0);
  // Assigning the collection to itself keeps its items.
  c.Eventos().Iniciais()->SetS1000(S1000());
  // Emptying the target before moving would lose everything here, as source and target are the
  // same collection; the setter has to allow for that case.
  EXPECT_EQ(S1000().Count(), 2);
}

// A list of another event kind, to show the move refuses it.
struct TItemDeOutroTipo {
  explicit TItemDeOutroTipo(vero::rtl::TComponent* AOwner) : evento(AOwner) {}
  TeSocialEvento& Evento() { return evento; }
  s1000::TevtInfoEmpregador evento;
};

TEST_F(ContainersReais, MoverDeListaDeOutroTipoRecusado) {
  TeSocialLista<TItemDeOutroTipo> outra(&c);
  outra.New();
  // Taken through the base class, where TomarItens accepts another collection without the compiler
  // checking its item type; the mismatch can be found only at run time.
  TeSocialCollection& propria = S1000();
  EXPECT_THROW(propria.TomarItens(outra), std::invalid_argument);
  // The refusal comes before anything is moved: the source keeps its item and the target gains
  // none.
  EXPECT_EQ(outra.Count(), 1);
  EXPECT_EQ(S1000().Count(), 0);
}

TEST_F(ContainersReais, ClearEsvaziaTudo) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  c.Eventos().SaveToFiles();
  // Makes sure there is a record to lose, so that the zero after Clear means something.
  ASSERT_EQ(c.Eventos().Gerados().Count(), 1);
  c.Eventos().Clear();
  EXPECT_EQ(c.Eventos().Count(), 0);
  EXPECT_EQ(S1000().Count(), 0);
  EXPECT_EQ(c.Eventos().Gerados().Count(), 0);
  // Still usable.
  EXPECT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId2)));
  EXPECT_EQ(S1000().Count(), 1);
}

// The real initial container before a stand-in table container: the batch
// and the count follow the containers' order.
TEST_F(ContainersReais, LoteSegueAOrdemDosContainers) {
  std::vector<std::string> diario;
  auto tabelas = std::make_unique<teste::TContainerDeTeste>("Tabelas", diario);
  // Filled before the call below, which moves the container into the list and leaves this pointer
  // null.
  tabelas->Eventos.push_back(teste::EventoDeTeste("evtTabRubrica", kId2));
  c.Eventos().SetContainer(G::gcTabelas, std::move(tabelas));
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  // One event from the real container and one from the test container: the count adds up whatever
  // is installed in each group.
  EXPECT_EQ(c.Eventos().Count(), 2);
  // Changed only now, because loading the INI above validates against the event schemas set by the
  // fixture, while the batch has its schemas in another folder.
  c.Configuracoes().Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                              "/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0/");
  // Has to be set before PreencherIdentificacao, which takes the batch's identification from these
  // settings.
  c.Configuracoes().Geral().SetIdTransmissor("06157250000116");
  loteeventos::TLoteEventos lote(c);
  lote.PreencherIdentificacao(c.Configuracoes().Geral());
  lote.GerarXML(1);
  const size_t p1 = lote.XML().find("<evento Id=\"" + kId1 + "\">");
  const size_t p2 = lote.XML().find("<evento Id=\"" + kId2 + "\">");
  ASSERT_NE(p1, std::string::npos) << lote.XML();
  // Fatal for a reason: npos is the largest size_t, so with the second event absent the comparison
  // below would hold all the same.
  ASSERT_NE(p2, std::string::npos) << lote.XML();
  EXPECT_LT(p1, p2);
}

// An INI refused while it is read leaves no blank item to go out in a
// later batch; the good events before it stay.
TEST_F(ContainersReais, IniRecusadoNaLeituraNaoDeixaItem) {
  ASSERT_TRUE(c.Eventos().LoadFromIni(IniS1000(kId1)));
  // Everything is plausible except pensAlim=4, a value the conversion does not know, so the reader
  // throws halfway through filling the event.
  const std::string ini2299 = "[evtDeslig]\nId=" + kId2 +
                              "\n\n[ideEvento]\nverProc=1\n\n[ideEmpregador]\nnrInsc=06157250000116\n\n"
                              "[ideVinculo]\ncpfTrab=12345678909\nmatricula=1\n\n"
                              "[infoDeslig]\nmtvDeslig=01\ndtDeslig=31/01/2024\npensAlim=4\n";
  try {
    c.Eventos().LoadFromIni(ini2299);
    FAIL() << "aceito";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Valor string inválido para tpPensaoAlim: 4");
  }
  // The half-read item is gone, unlike an item that was read in full and then failed validation.
  EXPECT_EQ(c.Eventos().NaoPeriodicos()->S2299().Count(), 0);
  EXPECT_EQ(c.Eventos().Count(), 1);
  // Asks the container for its texts in the same way a batch would, so an item without content
  // that had escaped the count would show up here as an entry.
  std::vector<std::string> xmls;
  c.Eventos().NaoPeriodicos()->XMLsEventos(xmls);
  EXPECT_TRUE(xmls.empty());
}

}  // namespace
}  // namespace vero::documents::esocial
