// The work accident report: INI text in, signed XML out, judged by xmllint
// against both layouts' schemas and by xmlsec1; the environment's start
// date of the last day worked, the optional groups and the list rules as
// case tables; the signed event read back and regenerated, compared after
// xmllint --c14n.

#include "documents/esocial/vkesS2210.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2210;
using VozuDFeConversao::TVozuTipoAmbiente;

using teste::Entre;

// Opens the INI text of the tests that need a full event: the common header for evtCAT, then the
// worker's section. Each test appends its own sections after it.
const std::string kCabecalho = teste::CabecalhoIni("evtCAT") + teste::kS2210Vinculo;

// indCatObito=N is spliced in right behind kS2210Cat because an INI key belongs to the section
// last opened. Placed after kS2210Acidente it would leave [cat], and the expected <indCatObito>
// would no longer come from this key.
const std::string kCompleto =
    std::string(teste::kS2210Cat) + "indCatObito=N\n" + teste::kS2210Acidente + teste::kS2210Demais;

// Used without kCabecalho, unlike kCompleto, so it has to carry its own header and worker
// sections.
const char* const kMinimo = teste::kS2210Minimo;

using TEvtCATLida = teste::TLidoDoIni<TEvtCAT>;

// Adds a shorthand to the common fixture; the owner's configuration (dono) and the event list
// (lista) come from the base.
struct eSocialS2210 : teste::TTesteNaoPeriodico<TS2210Collection> {
  // The caller supplies the event, so a test can look at the model after the XML text has been
  // returned.
  std::string Gerado(const std::string& ini, TEvtCATLida& e) { return teste::Gerado(e, ini); }
};

// Both layouts must give the same body for the same INI, so one expected text serves both rounds
// and only the schema changes.
TEST_F(eSocialS2210, FullIniIsValidAgainstBothLayouts) {
  const teste::TLayoutSchema versoes[] = {
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtCAT-v_S_01_03_00.xsd"},
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtCAT-v_S_01_02_00.xsd"},
  };
  for (const auto& v : versoes) {
    // The layout is taken from the owner's configuration, which the rounds share, so it is set
    // before the round's event is created and has to match v.schema.
    dono.conf.VersaoDF = v.versao;
    TS2210CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2210);
    TEvtCAT& e = item.EvtCAT();
    // This one call parses the text, generates and signs: XML() and XMLAssinado are both checked
    // below with no further step.
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kCompleto)) << v.schema;
    // Entre returns the text with both markers included, so the expected string starts at
    // <ideVinculo> and ends with </evtCAT>.
    EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</evtCAT>"),
              "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-001</matricula></ideVinculo><cat>"
              "<dtAcid>2024-03-10</dtAcid><tpAcid>1</tpAcid><hrAcid>0930</hrAcid>"
              "<hrsTrabAntesAcid>0200</hrsTrabAntesAcid><tpCat>1</tpCat><indCatObito>N</indCatObito>"
              "<indComunPolicia>N</indComunPolicia><codSitGeradora>200004300</codSitGeradora><iniciatCAT>1</iniciatCAT>"
              "<obsCAT>Queda de escada</obsCAT><ultDiaTrab>2024-03-10</ultDiaTrab><houveAfast>S</houveAfast>"
              "<localAcidente><tpLocal>1</tpLocal><dscLocal>Almoxarifado</dscLocal><tpLograd>R</tpLograd>"
              "<dscLograd>Rua das Flores</dscLograd><nrLograd>100</nrLograd><complemento>Fundos</complemento>"
              "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf><ideLocalAcid>"
              "<tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc></ideLocalAcid></localAcidente><parteAtingida>"
              "<codParteAting>753030000</codParteAting><lateralidade>2</lateralidade></parteAtingida>"
              "<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador><atestado>"
              "<dtAtendimento>2024-03-10</dtAtendimento><hrAtendimento>1015</hrAtendimento>"
              "<indInternacao>N</indInternacao><durTrat>5</durTrat><indAfast>S</indAfast><dscLesao>706050000</dscLesao>"
              "<dscCompLesao>Entorse</dscCompLesao><diagProvavel>Entorse do tornozelo</diagProvavel>"
              "<codCID>S934</codCID><observacao>Repouso</observacao><emitente><nmEmit>Maria Souza</nmEmit>"
              "<ideOC>1</ideOC><nrOC>123456</nrOC><ufOC>RJ</ufOC></emitente></atestado><catOrigem>"
              "<nrRecCatOrig>1.2.0000000000000000007</nrRecCatOrig></catOrigem></cat></evtCAT>")
        << v.schema;
    // codAmb and codCNES are read into the model but do not appear in the XML above. Checking them
    // here tells "not written" apart from "not read".
    EXPECT_EQ(e.cat.localAcidente.codAmb, "AMB-01");
    EXPECT_EQ(e.cat.atestado.codCNES, "1234567");
    // An alert does not make generation fail, as the hundred injured parts below show, so a clean
    // run has to be checked on the alert list itself.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // JulgarEvento answers with the complaints found; an empty string means that the schema and
    // the signature were both accepted.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCAT", v.schema), "") << v.schema;
  }
}

TEST_F(eSocialS2210, MinimalIniFileTakesTheDefaults) {
  // A named object rather than a temporary, so that it outlives the LerArqIni call that opens its
  // path.
  const teste::TArquivoIni arquivo("s2210", kMinimo);
  TEvtCAT& e = lista.New().EvtCAT();
  // The same method that took INI text in the previous test is given a file path here, so both
  // kinds of input are covered.
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(Entre(e.XML(), "<cat>", "</cat>"),
            "<cat><dtAcid>2024-03-10</dtAcid><tpAcid>1</tpAcid><tpCat>1</tpCat><indCatObito>N</indCatObito>"
            "<indComunPolicia>N</indComunPolicia><codSitGeradora>200004300</codSitGeradora><iniciatCAT>1</iniciatCAT>"
            "<ultDiaTrab>2024-03-10</ultDiaTrab><houveAfast>N</houveAfast><localAcidente><tpLocal>1</tpLocal>"
            "<dscLograd>Rua das Flores</dscLograd><nrLograd>100</nrLograd><uf>SP</uf></localAcidente>"
            "<parteAtingida><codParteAting>753030000</codParteAting><lateralidade>1</lateralidade></parteAtingida>"
            "<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador><atestado>"
            "<dtAtendimento>2024-03-10</dtAtendimento><hrAtendimento>1015</hrAtendimento>"
            "<indInternacao>S</indInternacao><durTrat>1</durTrat><indAfast>S</indAfast><dscLesao>706050000</dscLesao>"
            "<codCID>S934</codCID>"
            "<emitente><nmEmit>Maria Souza</nmEmit><ideOC>1</ideOC><nrOC>123456</nrOC><ufOC>SP</ufOC></emitente>"
            "</atestado></cat>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCAT", "v_S_01_03_00/evtCAT-v_S_01_03_00.xsd"), "");
}

// Pins the first day on which ultDiaTrab and houveAfast are written: 16/01/2023 in production,
// 16/01/2022 in homologation. Each environment is tried on that day and on the day before, when
// both elements are dropped together.
TEST_F(eSocialS2210, LastDayWorkedFromTheEnvironmentsStartDate) {
  struct {
    TVozuTipoAmbiente ambiente;
    const char* dtAcid;
    bool escrito;
  } casos[] = {
      {TVozuTipoAmbiente::taProducao, "15/01/2023", false},
      {TVozuTipoAmbiente::taProducao, "16/01/2023", true},
      {TVozuTipoAmbiente::taHomologacao, "16/01/2022", true},
      {TVozuTipoAmbiente::taHomologacao, "15/01/2022", false},
  };
  for (const auto& c : casos) {
    // The environment comes from the owner's configuration and not from the INI text, so it has to
    // be in place before the event is generated.
    dono.conf.Ambiente = c.ambiente;
    TEvtCATLida e(&dono);
    // Both dates get the same day, so each case stands wholly on one side of the threshold.
    const std::string xml = Gerado(std::string("[cat]\ndtAcid=") + c.dtAcid + "\nultDiaTrab=" + c.dtAcid +
                                       "\nhouveAfast=N\n",
                                   e);
    // The search result is turned into a bool and compared with the expectation, so one line
    // covers the written and the dropped cases.
    EXPECT_EQ(xml.find("<ultDiaTrab>") != std::string::npos, c.escrito) << c.dtAcid;
    EXPECT_EQ(xml.find("<houveAfast>N</houveAfast>") != std::string::npos, c.escrito) << c.dtAcid;
    // The reader keeps to the same rule.
    TEvtCAT& lida = lista.New().EvtCAT();
    // TEvtCATLida leaves its text unsigned, so it is signed here before being handed to the
    // reader.
    lida.SetXML(lida.Assinar(xml, "evtCAT"));
    ASSERT_TRUE(lida.LerXML());
    // A date of zero stands for "none". For 15/01/2023 in production the element was dropped, so
    // the reader has nothing to take and the date stays at zero.
    EXPECT_EQ(lida.cat.ultDiaTrab > 0, c.escrito) << c.dtAcid;
    // When the element is absent the reader falls back to tpSim, although the INI said N: for
    // 15/01/2023 in production the N is lost with the element.
    EXPECT_EQ(lida.cat.houveAfast, c.escrito ? tpSimNao::tpNao : tpSimNao::tpSim) << c.dtAcid;
  }
}

// Each case gives just the sections under test and compares one slice of the XML; what the INI
// leaves out shows its default, such as tpLocal 1 and uf SP in the first case.
TEST_F(eSocialS2210, OptionalGroupsAndLists) {
  std::string cemPartes;
  for (int i = 1; i <= 100; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    // Gives the sections parteAtingida01 to parteAtingida99, padded to two digits. The hundredth
    // is added at the call below, with another code.
    if (i <= 99) cemPartes += "[parteAtingida" + n + "]\ncodParteAting=753030000\nlateralidade=0\n";
  }
  struct {
    const char* caso;
    std::string secoes;
    const char* de;
    const char* ate;
    std::string esperado;
  } casos[] = {
      {"ideLocalAcid without nrInsc", "[ideLocalAcid]\ntpInsc=1\n", "<localAcidente>", "</localAcidente>",
       "<localAcidente><tpLocal>1</tpLocal><uf>SP</uf></localAcidente>"},
      {"the category when given", "[ideVinculo]\ncpfTrab=12345678909\ncodCateg=101\n", "<ideVinculo>", "</ideVinculo>",
       "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>101</codCateg></ideVinculo>"},
      {"only the first causing agent", "[agenteCausador01]\ncodAgntCausador=1\n[agenteCausador02]\ncodAgntCausador=2\n",
       "</localAcidente>", "</cat>",
       "</localAcidente><agenteCausador><codAgntCausador>1</codAgntCausador></agenteCausador></cat>"},
      {"no certificate without dtAtendimento", "[atestado]\ncodCID=S934\n[emitente]\nnmEmit=Maria\n", "</localAcidente>",
       "</cat>", "</localAcidente></cat>"},
      {"no earlier report without its receipt", "[catOrigem]\nnrRecCatOrig=\n", "</localAcidente>", "</cat>",
       "</localAcidente></cat>"},
      {"the emitter's defaults", "[atestado]\ndtAtendimento=10/03/2024\n[emitente]\nnmEmit=Maria\n", "<emitente>",
       "</emitente>", "<emitente><nmEmit>Maria</nmEmit><ideOC>1</ideOC><nrOC/><ufOC>SP</ufOC></emitente>"},
  };
  for (const auto& c : casos) {
    // A fresh event for each case, so that a group filled by one case cannot show up in the next.
    TEvtCATLida e(&dono);
    EXPECT_EQ(Entre(Gerado(c.secoes, e), c.de, c.ate), c.esperado) << c.caso;
    // Without dtAtendimento the certificate is not merely left unwritten: its fields and its
    // emitter are not taken from the INI at all. The std::string makes this a comparison of
    // contents, not of pointers.
    if (std::string(c.caso) == "no certificate without dtAtendimento") {
      EXPECT_EQ(e.cat.atestado.codCID, "");
      EXPECT_EQ(e.cat.atestado.emitente.nmEmit, "");
    }
  }

  // A hundred injured parts are written whole with one alert; the INI names
  // at most 99.
  TEvtCATLida e(&dono);
  // The text holds a hundred sections, but the counter in the section name has two digits, so
  // reading ends at 99 and [parteAtingida100] is ignored.
  Gerado(cemPartes + "[parteAtingida100]\ncodParteAting=1\n", e);
  EXPECT_EQ(e.cat.parteAtingida.Count(), 99);
  TEvtCATLida f(&dono);
  // The model is filled directly because the INI cannot name a hundred parts; this is how the
  // generator gets to see one more than its maximum.
  for (int i = 1; i <= 100; ++i) f.cat.parteAtingida.New().codParteAting = 753030000;
  // Going over the maximum still returns true: the limit raises an alert and cuts nothing off.
  ASSERT_TRUE(f.GerarXML());
  size_t n = 0;
  // Counts the opening tags. Each search restarts one character past the last hit, so the same tag
  // is not found twice.
  for (size_t p = f.XML().find("<parteAtingida>"); p != std::string::npos; p = f.XML().find("<parteAtingida>", p + 1))
    ++n;
  EXPECT_EQ(n, 100u);
  const std::string alertas = f.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(alertas.find("parteAtingida: Número de ocorrências maior que o máximo permitido - Máximo 99"),
            std::string::npos)
      << alertas;
  // The first and the last hit are the same, which together with the check above means the alert
  // was given once and not for each extra part.
  EXPECT_EQ(alertas.find("Máximo 99"), alertas.rfind("Máximo 99")) << alertas;
}

TEST_F(eSocialS2210, WhereTheEventAndTheSchemaPartWays) {
  // What the event writes as told and the S-1.3 schema refuses, judged by
  // xmllint: the complaint names the element.
  struct {
    // In each case the first occurrence of de in the full INI is replaced by para, and elemento is
    // the name the complaint must carry.
    const char* caso;
    const char* de;
    const char* para;
    const char* elemento;
  } casos[] = {
      {"a second injured part", "[agenteCausador01]", "[parteAtingida02]\ncodParteAting=753030000\n[agenteCausador01]",
       "parteAtingida"},
      {"a report without certificate", "dtAtendimento=10/03/2024\nhrAtendimento", "dtAtendimento=\nhrAtendimento",
       "atestado"},
      {"an accident type of six characters", "tpAcid=1\n", "tpAcid=1.0.01\n", "tpAcid"},
      {"a certificate without the injury", "dscLesao=706050000\n", "", "dscLesao"},
  };
  for (const auto& c : casos) {
    std::string ini = std::string(kCabecalho) + kCompleto;
    // If de is not in the fixture text, find returns npos and replace throws std::out_of_range, so
    // a change to the fixtures cannot quietly turn a case into the unchanged INI.
    ini.replace(ini.find(c.de), std::string(c.de).size(), c.para);
    TEvtCATLida e(&dono);
    const std::string xml = Gerado(ini, e);
    const std::string julgamento =
        teste::JulgarEvento(e.Assinar(xml, "evtCAT"), "evtCAT", "v_S_01_03_00/evtCAT-v_S_01_03_00.xsd");
    // Named as the element refused or as the one the schema expected.
    const std::string nome = std::string("}") + c.elemento;
    // xmllint writes a refused element as '{namespace}name' and an expected one as (
    // {namespace}name ). The brace before the name and the quote or bracket after it keep a longer
    // name from matching.
    EXPECT_TRUE(julgamento.find(nome + "'") != std::string::npos || julgamento.find(nome + " )") != std::string::npos)
        << c.caso << "\n" << julgamento;
  }
}

// Conversion errors leave LerArqIni as exceptions, and the message must quote the offending value
// exactly. The third case needs dtAtendimento: without it the certificate is skipped and ideOC=7
// would never be converted.
TEST_F(eSocialS2210, ConversionsThatRaise) {
  struct {
    const char* secoes;
    const char* erro;
  } casos[] = {
      {"[parteAtingida01]\ncodParteAting=75x\n", "\"75x\" is an invalid integer"},
      {"[agenteCausador01]\ncodAgntCausador=30.2\n", "\"30.2\" is an invalid integer"},
      {"[atestado]\ndtAtendimento=10/03/2024\n[emitente]\nideOC=7\n", "Valor string inválido para tpIdeOC: 7"},
  };
  for (const auto& c : casos) {
    TEvtCAT& e = lista.New().EvtCAT();
    try {
      e.LerArqIni(std::string(kCabecalho) + c.secoes);
      // Reached when nothing was thrown. It records the failure without ending the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "no exception for " << c.secoes;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), c.erro);
    }
  }
}

TEST_F(eSocialS2210, SignedEventReadsBackAndRegeneratesEqual) {
  TEvtCAT& origem = lista.New().EvtCAT();
  ASSERT_TRUE(origem.LerArqIni(std::string(kCabecalho) + kCompleto));
  // A second agent stays in the model and out of the XML.
  origem.cat.agenteCausador.New().codAgntCausador = 999;

  TS2210CollectionItem& item = lista.New();
  // The text is set through Evento() and read through EvtCAT(), so both accessors have to reach
  // the same event of the item.
  item.Evento().SetXML(origem.XMLAssinado);
  TEvtCAT& e = item.EvtCAT();
  ASSERT_TRUE(e.LerXML());
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  EXPECT_EQ(e.ideVinculo.matricula, "M-001");
  EXPECT_EQ(e.cat.tpCat, tpTpCat::tcatInicial);
  EXPECT_EQ(e.cat.codSitGeradora, 200004300);
  EXPECT_EQ(e.cat.localAcidente.codMunic, 3550308);
  EXPECT_EQ(e.cat.localAcidente.ideLocalAcid.nrInsc, "06157250000116");
  // Fatal on purpose: Items(0) on the next line needs the element to be there.
  ASSERT_EQ(e.cat.parteAtingida.Count(), 1);
  EXPECT_EQ(e.cat.parteAtingida.Items(0).lateralidade, tpLateralidade::latDireita);
  ASSERT_EQ(e.cat.agenteCausador.Count(), 1);
  EXPECT_EQ(e.cat.atestado.emitente.nrOC, "123456");
  EXPECT_EQ(e.cat.atestado.emitente.ufOC, "RJ");
  EXPECT_EQ(e.cat.catOrigem.nrRecCatOrig, "1.2.0000000000000000007");
  // Never written, so never read: nisTrab, codAmb, codCNES.
  EXPECT_EQ(e.ideVinculo.nisTrab, "");
  EXPECT_EQ(e.cat.localAcidente.codAmb, "");
  EXPECT_EQ(e.cat.atestado.codCNES, "");

  // The model read is generated again.
  ASSERT_TRUE(e.GerarXML());
  // The signed text without its signature is what the INI generated.
  std::string semAssinatura = origem.XMLOriginal;
  // "<Signature" has no closing bracket because the real tag carries a namespace attribute. The
  // first hit is the outer element, ahead of <SignatureValue>.
  const size_t assinatura = semAssinatura.find("<Signature");
  ASSERT_NE(assinatura, std::string::npos);
  // 12 is the length of "</Signature>", so the erased span runs from the opening tag through the
  // end of the closing one.
  semAssinatura.erase(assinatura, semAssinatura.find("</Signature>") + 12 - assinatura);
  // Canonical form evens out differences of notation, such as <a/> against <a></a>. The Id takes
  // part in the comparison, so the regenerated event has to carry the same one.
  EXPECT_EQ(teste::Canonico(e.XML()), teste::Canonico(semAssinatura));
}

// Reading XML differs from reading INI here: the INI gives a missing ideOC the code 1, while the
// XML reader keeps it as idNenhum, and generation then leaves the element out.
TEST_F(eSocialS2210, ReaderTakesAnAbsentProfessionCodeAsNone) {
  struct {
    const char* ideOC;
    // Empty means that the case must not throw. For a case that throws, esperado is not looked at.
    const char* erro;
    tpIdeOC esperado;
  } casos[] = {
      {"", "", tpIdeOC::idNenhum},
      {"<ideOC></ideOC>", "", tpIdeOC::idNenhum},
      {"<ideOC>9</ideOC>", "", tpIdeOC::idOutros},
      {"<ideOC>7</ideOC>", "Valor string inválido para tpIdeOC: 7", tpIdeOC::idNenhum},
  };
  for (const auto& c : casos) {
    TEvtCAT& e = lista.New().EvtCAT();
    e.SetXML(e.Assinar(std::string("<eSocial><evtCAT Id=\"ID1061572500000002024010112000000001\"><cat>"
                                   "<dtAcid>2024-03-10</dtAcid><atestado><dtAtendimento>2024-03-10</dtAtendimento>"
                                   "<emitente><nmEmit>Maria</nmEmit>") +
                           c.ideOC + "<nrOC>1</nrOC></emitente></atestado></cat></evtCAT></eSocial>",
                       "evtCAT"));
    try {
      ASSERT_TRUE(e.LerXML());
      // Fails for a case that should have thrown and did not, since its erro is not empty; the
      // catch below covers the opposite, an unexpected exception compared with "".
      EXPECT_EQ(std::string(c.erro), "");
      EXPECT_EQ(e.cat.atestado.emitente.ideOC, c.esperado) << c.ideOC;
      EXPECT_EQ(e.cat.atestado.emitente.nmEmit, "Maria");
      // Regenerated, a code never given is left out.
      ASSERT_TRUE(e.GerarXML());
      EXPECT_EQ(Entre(e.XML(), "<emitente>", "</emitente>"),
                std::string("<emitente><nmEmit>Maria</nmEmit>") +
                    (c.esperado == tpIdeOC::idOutros ? "<ideOC>9</ideOC>" : "") + "<nrOC>1</nrOC></emitente>")
          << c.ideOC;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), c.erro);
    }
  }
  TEvtCAT& vazio = lista.New().EvtCAT();
  vazio.SetXML(vazio.Assinar("<eSocial><evtOutro Id=\"ID1061572500000002024010112000000001\"/></eSocial>", "evtOutro"));
  // Another event's root is reported through the return value, not by an exception.
  EXPECT_FALSE(vazio.LerXML());
}

}  // namespace
