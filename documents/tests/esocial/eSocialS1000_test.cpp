// The employer information event: INI text in, signed XML out, judged by
// xmllint against the layout's schema and by xmlsec1; the three operations
// and the conditions between the registration fields as case tables.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/esocial/eSocialS1000.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/esocial/eSocialFixturasTabela.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1000;

using teste::Entre;

// Adds nothing to the shared owner; it is the owner type given to the table fixture below, whose
// dono member carries the configuration that the tests change.
struct TDonoS1000 : teste::TDonoEventoDeTeste {};

// The event's own section, then the registration the schema judge also uses.
const std::string kIniCompleto = std::string(R"([evtInfoEmpregador]
Id=ID1061572500000002024010112000000001
Sequencial=1
ModoLancamento=inclusao
)") + teste::kS1000Maximo;

// Other tests append sections straight to this text, so it has to end with a line break; otherwise
// the added header would join the last value.
const char* const kIniMinimo = teste::kS1000Minimo;

// The signed event against the schema and its signature; empty when both pass.
const teste::TJuiz Julgar{"evtInfoEmpregador", "v_S_01_03_00/evtInfoEmpregador-v_S_01_03_00.xsd"};

using eSocialS1000 = teste::TTesteTabela<TS1000Collection, TDonoS1000>;

// Runs the whole path with the fullest input: INI text, model, XML, signature and schema. The
// expected strings are compared exactly, so they also fix the order of the elements.
TEST_F(eSocialS1000, FullIniGivesSignedEventValidAgainstItsSchema) {
  // The lambda tells the shared helper which accessor leads from a collection item to this event.
  TevtInfoEmpregador& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1000, [](auto& i) -> auto& { return i.EvtInfoEmpregador(); });
  // LerArqIni takes the INI text itself here and a file path in the next test, so both forms of
  // input are covered.
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));

  // The Id written in the INI is kept as it is and not replaced by a generated one.
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  // The employer is written as the eight digits 06157250, while the Id above carries the same
  // number filled with zeros to fourteen, 06157250000000.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // indTribFolhaPisCofins belongs to the earlier layouts only.
  EXPECT_EQ(Entre(e.XML(), "<infoEmpregador>", "</infoEmpregador>"),
            "<infoEmpregador><inclusao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid>"
            "</idePeriodo><infoCadastro><classTrib>07</classTrib><indCoop>1</indCoop><indConstr>1</indConstr>"
            "<indDesFolha>1</indDesFolha><indOpcCP>2</indOpcCP><indPorte>S</indPorte>"
            "<indOptRegEletron>1</indOptRegEletron><cnpjEFR>11222333000181</cnpjEFR>"
            "<indTribFolhaPisPasep>S</indTribFolhaPisPasep><indPertIRRF>S</indPertIRRF><dadosIsencao>"
            "<ideMinLei>Ministerio da Saude</ideMinLei><nrCertif>CERT-2023/77</nrCertif>"
            "<dtEmisCertif>2023-02-10</dtEmisCertif><dtVencCertif>2026-02-09</dtVencCertif>"
            "<nrProtRenov>PR-991</nrProtRenov><dtProtRenov>2026-01-05</dtProtRenov><dtDou>2023-02-15</dtDou>"
            "<pagDou>42</pagDou></dadosIsencao><infoOrgInternacional><indAcordoIsenMulta>1</indAcordoIsenMulta>"
            "</infoOrgInternacional></infoCadastro></inclusao></infoEmpregador>");
  teste::ConferirAssinado(e, Julgar);
}

// The counterpart of the full case: what is written when the INI gives little. Mandatory flags
// such as indCoop appear with 0, while optional elements such as indOpcCP and fimValid do not
// appear at all.
TEST_F(eSocialS1000, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s1000", kIniMinimo);
  TevtInfoEmpregador& e = lista.New().EvtInfoEmpregador();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  EXPECT_EQ(e.Id.size(), 36u);
  // Only the start of the Id is compared: "ID", the registration type 1 and the fourteen digits
  // 06157250000000 make 17 characters. The remaining 19 are covered by the total length of 36.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  EXPECT_EQ(Entre(e.XML(), "<infoEmpregador>", "</infoEmpregador>"),
            "<infoEmpregador><inclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo><infoCadastro>"
            "<classTrib>00</classTrib><indCoop>0</indCoop><indConstr>0</indConstr><indDesFolha>0</indDesFolha>"
            "<indPorte>S</indPorte><indOptRegEletron>0</indOptRegEletron></infoCadastro></inclusao>"
            "</infoEmpregador>");
  // Both groups are created lazily, so these checks show that reading an INI without their
  // sections did not create them as a side effect.
  EXPECT_FALSE(e.infoEmpregador.infoCadastro().dadosIsencaoInst());
  EXPECT_FALSE(e.infoEmpregador.infoCadastro().infoOrgInternacionalInst());
  // The judge returns an empty text when the signed event passes, so a failure prints its
  // complaint as the difference.
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

// Runs one common INI under different operations and adds sections that only some of them read.
// The operation names the element that wraps the period and decides which other groups follow it.
TEST_F(eSocialS1000, OperationsShapeTheInformationGroup) {
  // The common text sets indPorte=N, yet no expected text below contains indPorte: the element is
  // written for S and left out for N.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[idePeriodo]\niniValid=2024-01\nfimValid=2024-12\n[infoCadastro]\nclassTrib=99\nindPorte=N\n";
  // Each row holds the operation, the extra INI sections and the whole expected group. The mixed
  // case of "EXCLUSAO" beside "alteracao" shows that the operation is read without regard to case.
  const teste::TCasoOperacao casos[] = {
      {"inclusao", "",
       "<infoEmpregador><inclusao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"
       "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron></infoCadastro></inclusao>"
       "</infoEmpregador>"},
      // An unknown operation is an inclusion; a new validity outside an
      // alteration is not read.
      {"reinclusao", "[novaValidade]\niniValid=2025-01\n",
       "<infoEmpregador><inclusao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"
       "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron></infoCadastro></inclusao>"
       "</infoEmpregador>"},
      {"alteracao", "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<infoEmpregador><alteracao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"
       "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron></infoCadastro><novaValidade>"
       "<iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao></infoEmpregador>"},
      // Without a start month the new validity is left out.
      {"alteracao", "[novaValidade]\nfimValid=2025-06\n",
       "<infoEmpregador><alteracao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"
       "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron></infoCadastro></alteracao>"
       "</infoEmpregador>"},
      // An exclusion holds the period alone and reads no data section.
      {"EXCLUSAO", "[novaValidade]\niniValid=2025-01\n[dadosIsencao]\nideMinLei=X\n",
       "<infoEmpregador><exclusao><idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"
       "</exclusao></infoEmpregador>"},
  };
  // The shared helper gets the parts that vary per event: the section and group names, how to
  // create an event, how to load it, the schema judge and a check of the resulting model.
  teste::ConferirOperacoes(casos, {"EVTINFOEMPREGADOR", comum, "infoEmpregador", true},
                           [&]() -> auto& { return lista.New().EvtInfoEmpregador(); }, teste::LerIni, Julgar,
                           [](const TevtInfoEmpregador& e, const auto& c) {
                             // The comparison uses the table's own spelling, so a row written as
                             // "exclusao" would be taken for another operation here.
                             const bool exclusao = std::string(c.modo) == "EXCLUSAO";
                             EXPECT_EQ(e.infoEmpregador.infoCadastroInst(), !exclusao) << c.modo;
                             // Both alteration rows expect the group to exist in the model, even
                             // the one without a start month. In that row the writer leaves the
                             // group out; the reader still creates it.
                             EXPECT_EQ(e.infoEmpregador.novaValidadeInst(), std::string(c.modo) == "alteracao")
                                 << c.modo;
                           });
}

// Fills the model directly, without INI, so that each row isolates the writer's conditions. A CPF
// employer loses indCoop and indConstr, and classTrib 21 gains indOpcCP but loses indPorte,
// although the model still holds its default S.
TEST_F(eSocialS1000, RegistrationFieldsFollowTheirConditions) {
  struct {
    const char* caso;
    // The layout is part of the case because the same model values give different elements in
    // different versions.
    TVersaoeSocial versao;
    std::function<void(TevtInfoEmpregador&)> ajuste;
    // When the start tag is not found, Entre returns a text such as "(sem <infoCadastro>)", so a
    // row can also expect the group to be absent.
    const char* esperado;
  } casos[] = {
      {"CPF employer", TVersaoeSocial::veS01_03_00,
       [](TevtInfoEmpregador& e) { e.ideEmpregador.tpInsc = tpTpInsc::tiCPF; },
       "<infoCadastro><classTrib>00</classTrib><indDesFolha>0</indDesFolha><indPorte>S</indPorte>"
       "<indOptRegEletron>0</indOptRegEletron></infoCadastro>"},
      {"classTrib 21", TVersaoeSocial::veS01_03_00,
       [](TevtInfoEmpregador& e) { e.infoEmpregador.infoCadastro().classTrib = tpClassTrib::ct21; },
       "<infoCadastro><classTrib>21</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indOpcCP>1</indOpcCP><indOptRegEletron>0</indOptRegEletron></infoCadastro>"},
      {"indOpcCP not informed", TVersaoeSocial::veS01_03_00,
       [](TevtInfoEmpregador& e) {
         e.infoEmpregador.infoCadastro().classTrib = tpClassTrib::ct08;
         // With icpNenhum the element is left out. The row above leaves the field untouched and
         // gets the default 1, so "not informed" has to be set explicitly.
         e.infoEmpregador.infoCadastro().indOpcCP = tpIndOpcCP::icpNenhum;
         e.infoEmpregador.infoCadastro().indPorte = tpSimNao::tpNao;
       },
       "<infoCadastro><classTrib>08</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron></infoCadastro>"},
      {"earlier layout", TVersaoeSocial::veS01_02_00,
       [](TevtInfoEmpregador& e) {
         // This row and the next set values from both layouts at once, so each shows which of them
         // its version writes.
         TInfoCadastro& ic = e.infoEmpregador.infoCadastro();
         ic.classTrib = tpClassTrib::ct22;
         ic.indTribFolhaPisCofins = tpSimNaoFacultativo::snfSim;
         // Set to yes but expected to be absent, as is indPertIRRF below, because version S-1.2
         // does not write these two elements.
         ic.indTribFolhaPisPasep = tpSimNaoFacultativo::snfSim;
         ic.indPertIRRF = tpSimNaoFacultativo::snfNao;
         // Written in the XML as 2023-07-01, between indOptRegEletron and indTribFolhaPisCofins.
         ic.dtTrans11096 = vero::rtl::EncodeDate(2023, 7, 1);
       },
       "<infoCadastro><classTrib>22</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron><dtTrans11096>2023-07-01"
       "</dtTrans11096><indTribFolhaPisCofins>S</indTribFolhaPisCofins></infoCadastro>"},
      {"current layout, N left out", TVersaoeSocial::veS01_03_00,
       [](TevtInfoEmpregador& e) {
         TInfoCadastro& ic = e.infoEmpregador.infoCadastro();
         // The reverse of the earlier layout: this value is set but S-1.3 leaves it out.
         ic.indTribFolhaPisCofins = tpSimNaoFacultativo::snfSim;
         // An N in this field is left out, while the next row shows indPertIRRF written with N.
         // The two optional flags follow different rules, so they cannot share one condition.
         ic.indTribFolhaPisPasep = tpSimNaoFacultativo::snfNao;
         ic.indPertIRRF = tpSimNaoFacultativo::snfSim;
       },
       "<infoCadastro><classTrib>00</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indPorte>S</indPorte><indOptRegEletron>0</indOptRegEletron>"
       "<indPertIRRF>S</indPertIRRF></infoCadastro>"},
      {"indPertIRRF N", TVersaoeSocial::veS01_03_00,
       [](TevtInfoEmpregador& e) { e.infoEmpregador.infoCadastro().indPertIRRF = tpSimNaoFacultativo::snfNao; },
       "<infoCadastro><classTrib>00</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indPorte>S</indPorte><indOptRegEletron>0</indOptRegEletron>"
       "<indPertIRRF>N</indPertIRRF></infoCadastro>"},
      // Registered by the courts under a later layout: no registration group.
      {"procEmi 8 from S-1.2", TVersaoeSocial::veS01_02_00,
       [](TevtInfoEmpregador& e) { e.ideEvento.procEmi = tpProcEmi::peAplicGovJudiciario; }, "(sem <infoCadastro>)"},
      {"procEmi 8 before S-1.2", TVersaoeSocial::veS01_01_00,
       [](TevtInfoEmpregador& e) { e.ideEvento.procEmi = tpProcEmi::peAplicGovJudiciario; },
       "<infoCadastro><classTrib>00</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
       "<indDesFolha>0</indDesFolha><indPorte>S</indPorte><indOptRegEletron>0</indOptRegEletron></infoCadastro>"},
  };
  for (const auto& c : casos) {
    // The version lives in the owner's configuration and stays there for the next pass, so every
    // case sets it before its event is created.
    dono.conf.VersaoDF = c.versao;
    // A new event per case keeps the values of one adjustment out of the next.
    TevtInfoEmpregador& e = lista.New().EvtInfoEmpregador();
    e.ideEvento.verProc = "1";
    e.ideEmpregador.nrInsc = "06157250000116";
    e.infoEmpregador.idePeriodo.iniValid = "2024-01";
    // The adjustment runs after the common values, so a case can override any of them.
    c.ajuste(e);
    // Only the XML is generated here; these events are neither signed nor given to the schema
    // judge.
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<infoCadastro>", "</infoCadastro>"), c.esperado) << c.caso;
  }
}

// Missing mandatory values do not stop generation: the elements are written empty and an alert is
// recorded. The refusal comes later, when the event is checked against the layout.
TEST_F(eSocialS1000, ExemptionWithoutItsDatesIsWrittenWithAlerts) {
  TevtInfoEmpregador& e = lista.New().EvtInfoEmpregador();
  // ideMinLei is the section's test key, so the group is read even though both mandatory dates are
  // missing.
  const std::string ini = std::string(kIniMinimo) + "[dadosIsencao]\nideMinLei=MEC\nnrCertif=C1\n";
  // The layout refuses the empty dates, so the event is not stored signed.
  EXPECT_THROW(e.LerArqIni(ini), std::exception);
  // The XML stays readable after the exception. The two mandatory dates appear as empty elements,
  // while optional fields such as nrProtRenov are left out.
  EXPECT_EQ(Entre(e.XML(), "<dadosIsencao>", "</dadosIsencao>"),
            "<dadosIsencao><ideMinLei>MEC</ideMinLei><nrCertif>C1</nrCertif><dtEmisCertif></dtEmisCertif>"
            "<dtVencCertif></dtVencCertif></dadosIsencao>");
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(alertas.find("dtEmisCertif: Nenhum valor informado"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("dtVencCertif: Nenhum valor informado"), std::string::npos) << alertas;

  // Without its test key the section is ignored entirely.
  TevtInfoEmpregador& sem = lista.New().EvtInfoEmpregador();
  // nrCertif alone does not bring in the exemption group, and an empty indAcordoIsenMulta counts
  // the same as a missing one. Without the empty dates the event loads and returns true.
  ASSERT_TRUE(sem.LerArqIni(std::string(kIniMinimo) + "[dadosIsencao]\nnrCertif=C1\n[infoOrgInternacional]\n"
                                                      "indAcordoIsenMulta=\n"));
  EXPECT_FALSE(sem.infoEmpregador.infoCadastro().dadosIsencaoInst());
  EXPECT_FALSE(sem.infoEmpregador.infoCadastro().infoOrgInternacionalInst());
  // The name is searched without its bracket, so opening, closing and empty forms of the tag would
  // all be found.
  EXPECT_EQ(sem.XML().find("dadosIsencao"), std::string::npos);
}

TEST_F(eSocialS1000, IniErrorsPassThrough) {
  TevtInfoEmpregador& e = lista.New().EvtInfoEmpregador();
  // The path names no file, and the error must reach the caller with that path in its message.
  teste::ConferirIniAusente(e, "/nao/existe/s1000.ini", "Arquivo: /nao/existe/s1000.ini não encontrado.");
}

}  // namespace
