// The toxicological examination: INI text in, signed XML out, judged by
// xmllint against the layout's schemas and by xmlsec1; the fields kept in
// the model only and the empty group as cases.

#include "documents/esocial/vkesS2221.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2221;

using teste::Entre;

// The header and the body are joined at run time, so LerArqIni receives INI text here. The minimal
// test gives the same method a file path instead.
const std::string kIniCompleto = teste::CabecalhoIni("evtToxic") + teste::kS2221Corpo;

// The schema asks for the laboratory, the exam code and the physician.
const char* const kIniMinimo = teste::kS2221Minimo;

// The INI read alone, without signing, for the cases the schema refuses.
using TEvtToxicLido = teste::TLidoDoIni<TEvtToxic>;

using eSocialS2221 = teste::TTesteNaoPeriodico<TS2221Collection>;

// One INI text is read under both layout versions, and the expected XML is the same for each. Only
// the configured version and the schema that judges the result change between the passes.
TEST_F(eSocialS2221, FullIniGivesSignedEventValidAgainstBothSchemas) {
  const teste::TLayoutSchema versoes[] = {
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtToxic-v_S_01_03_00.xsd"},
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtToxic-v_S_01_02_00.xsd"},
  };
  for (const auto& v : versoes) {
    // Has to be set before LerArqIni, because that call already generates, signs and validates the
    // event. Set later, the version would not affect this pass.
    dono.conf.VersaoDF = v.versao;
    // A new item for each version, so no value read in the first pass can make the second one
    // succeed.
    TS2221CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2221);
    TEvtToxic& e = item.EvtToxic();
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << v.schema;
    // The opening mark ends in a space because the element carries an Id attribute. That Id is
    // "ID", the inscription type 1, the root 06157250 filled with zeros to 14 digits, the time
    // 20240101120000 and the sequence 00001.
    EXPECT_EQ(Entre(e.XML(), "<evtToxic ", "</evtToxic>"),
              "<evtToxic Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador>"
              "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><ideVinculo><cpfTrab>12345678909</cpfTrab>"
              "<matricula>MAT-001</matricula></ideVinculo><toxicologico><dtExame>2024-03-15</dtExame>"
              "<cnpjLab>11222333000181</cnpjLab><codSeqExame>AB123456789</codSeqExame><nmMed>Maria Souza</nmMed>"
              "<nrCRM>123456</nrCRM><ufCRM>RJ</ufCRM></toxicologico></evtToxic>")
        << v.schema;
    // Alerts do not stop the generation, so a good XML says nothing about them and the list has to
    // be checked by itself.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // Read, never written.
    EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
    EXPECT_EQ(e.toxicologico.indRecusa, tpSimNao::tpSim);
    // The comparison above covers the event element; this search and the next go through the whole
    // document.
    EXPECT_EQ(e.XML().find("indRecusa"), std::string::npos);
    EXPECT_EQ(e.XML().find("nisTrab"), std::string::npos);
    // The signed text is judged, not XML(), since the signature is part of the check. An empty
    // string means that no complaint came back.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtToxic", v.schema), "") << v.schema;
  }
}

TEST_F(eSocialS2221, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s2221", kIniMinimo);
  TEvtToxic& e = lista.New().EvtToxic();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // The first 17 characters are "ID", one digit of type and 14 of inscription. The time and the
  // sequence that follow are left out of the comparison.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(e.toxicologico.indRecusa, tpSimNao::tpNao);
  // Starting at ideEvento keeps the Id out of the comparison. nrCRM and ufCRM have no value here
  // and leave no tag behind.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</toxicologico>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>1</matricula></ideVinculo>"
            "<toxicologico><dtExame>2024-02-01</dtExame><cnpjLab>11222333000181</cnpjLab>"
            "<codSeqExame>XY000000001</codSeqExame><nmMed>Joao</nmMed></toxicologico>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtToxic", "v_S_01_03_00/evtToxic-v_S_01_03_00.xsd"), "");
}

// Each case carries just the sections it varies, and LerIni and GerarXML are called by hand. Dates
// enter with the day first, so 02/01/2024 must come out as 2024-01-02. A registration that is too
// long is written whole, all nine digits, and merely raises an alert.
TEST_F(eSocialS2221, IniCases) {
  struct {
    const char* caso;
    const char* ini;
    const char* toxicologico;
    const char* ideVinculo;
    const char* alerta;  // a text the alerts hold, or empty for none
  } casos[] = {
      // The schema's required elements are optional here; only the date stays.
      {"no toxicologico section", "[ideVinculo]\ncpfTrab=12345678909\n", "<toxicologico><dtExame/></toxicologico>",
       "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo>", "Nenhum valor informado"},
      // The schema has no codCateg in this event, the writer puts it in.
      {"category", "[toxicologico]\ndtExame=02/01/2024\n[ideVinculo]\ncpfTrab=12345678909\ncodCateg=101\n",
       "<toxicologico><dtExame>2024-01-02</dtExame></toxicologico>",
       "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>101</codCateg></ideVinculo>", ""},
      {"over-long registration",
       "[ideVinculo]\ncpfTrab=12345678909\n[toxicologico]\ndtExame=02/01/2024\nnrCRM=123456789\n",
       "<toxicologico><dtExame>2024-01-02</dtExame><nrCRM>123456789</nrCRM></toxicologico>",
       "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo>", "Tamanho maior que o máximo permitido"},
  };
  for (const auto& c : casos) {
    TEvtToxicLido e(&dono);
    // The case text opens with a section of its own, so the common part must end in a line break.
    // The result is kept in a variable because LerIni receives a reference to what it points to.
    const auto ini =
        CarregarIniEvento(std::string("[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n") + c.ini);
    e.LerIni(*ini);
    // Expected to be true even in the cases with alerts: a missing date or an over-long field does
    // not make the generation fail.
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<toxicologico>", "</toxicologico>"), c.toxicologico) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</ideVinculo>"), c.ideVinculo) << c.caso;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // An empty text demands that there be no alerts at all. Otherwise a fragment is enough, since
    // the list's text may hold more than the message itself.
    if (std::string(c.alerta).empty())
      EXPECT_EQ(alertas, "") << c.caso;
    else
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.caso << ": " << alertas;
  }
}

// A missing key and an empty one differ: without indRecusa the answer is tpNao, while "indRecusa="
// gives tpSim. The model is what gets compared, as this field does not reach the XML.
TEST_F(eSocialS2221, RefusalReadsAsYesOrNo) {
  struct {
    const char* ini;
    tpSimNao esperado;
  } casos[] = {
      {"", tpSimNao::tpNao},
      {"indRecusa=N\n", tpSimNao::tpNao},
      {"indRecusa=S\n", tpSimNao::tpSim},
      // Outside the table: the first value.
      {"indRecusa=\n", tpSimNao::tpSim},
      {"indRecusa=X\n", tpSimNao::tpSim},
  };
  for (const auto& c : casos) {
    TEvtToxicLido e(&dono);
    // The key is added after dtExame and so falls inside [toxicologico]. The temporary INI lives
    // until the end of the statement, long enough for the reading.
    e.LerIni(*CarregarIniEvento(std::string("[toxicologico]\ndtExame=01/01/2024\n") + c.ini));
    EXPECT_EQ(e.toxicologico.indRecusa, c.esperado) << c.ini;
  }
}

// Both are written as the event's layout here says; the schema has no
// codCateg in this event and asks for the laboratory.
TEST_F(eSocialS2221, SchemaRefusesWhatTheWriterAllows) {
  // The text stops inside [toxicologico]. The second case can therefore go on with cnpjLab at
  // once, while the first opens [ideVinculo] and leaves the laboratory out.
  const std::string base =
      "[ideEmpregador]\nnrInsc=06157250000116\n[toxicologico]\ndtExame=01/02/2024\ncodSeqExame=XY000000001\n"
      "nmMed=Joao\n";
  struct {
    std::string ini;
    const char* elemento;  // named by the schema's complaint
  } casos[] = {
      {base + "[ideVinculo]\ncpfTrab=12345678909\nmatricula=1\n", "cnpjLab"},
      {base + "cnpjLab=11222333000181\n[ideVinculo]\ncpfTrab=12345678909\nmatricula=1\ncodCateg=101\n",
       "codCateg"},
  };
  for (const auto& c : casos) {
    TEvtToxic& e = lista.New().EvtToxic();
    try {
      // The refusal arrives as an exception, so the return value is not looked at and reaching the
      // next line is the failure.
      e.LerArqIni(c.ini);
      ADD_FAILURE() << "the schema accepted " << c.ini;
    } catch (const std::exception& err) {
      const std::string texto = err.what();
      // rfind with position 0 can match at the start alone, which makes this a prefix test. The
      // message spells the event with a capital E, unlike the XML element.
      EXPECT_EQ(texto.rfind("Falha na validação dos dados do evento: EvtToxic-v_S_01_03_00", 0), 0u) << texto;
      // Ties the refusal to the intended element; a text refused for some other reason would fail
      // here.
      EXPECT_NE(texto.find(c.elemento), std::string::npos) << texto;
    }
  }
}

}  // namespace
