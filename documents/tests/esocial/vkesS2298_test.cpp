// The reinstatement: INI text in, signed XML out, judged by xmllint against
// both layouts' schemas and by xmlsec1; the court case and the amnesty law
// written by the reinstatement's cause as a case table.

#include "documents/esocial/vkesS2298.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2298;

using teste::Entre;

// The INI texts come from a shared header of fixtures. This one sets indRetif to 2 with a receipt
// number and tpReint to 1 with a court case, as the expected XML below shows.
const char* const kIniCompleto = teste::kS2298Completo;

const char* const kIniMinimo = teste::kS2298Minimo;

// The INI read alone, without signing.
using TEvtReintegrLida = teste::TLidoDoIni<TEvtReintegr>;

using eSocialS2298 = teste::TTesteNaoPeriodico<TS2298Collection>;

TEST_F(eSocialS2298, FullIniGivesSignedEventValidAgainstBothLayouts) {
  // Each entry pairs the version the event is written in with the schema that judges it; the two
  // have to agree, since the namespace in the XML carries the version.
  const teste::TLayoutSchema versoes[] = {
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtReintegr-v_S_01_03_00.xsd"},
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtReintegr-v_S_01_02_00.xsd"},
  };
  for (const auto& v : versoes) {
    // The version is set in the owner's configuration before the item is made and read, so that
    // the namespace and the schema check follow it.
    dono.conf.VersaoDF = v.versao;
    TS2298CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2298);
    TEvtReintegr& e = item.EvtReintegr();
    // LerArqIni does the whole path: it reads the INI, generates the XML, signs it and checks it
    // against the schema, raising an exception when the schema refuses it.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << v.schema;
    EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
    // The value tpNao differs from the default tpSim seen in the minimal test, so it must have
    // come from the INI.
    EXPECT_EQ(e.infoReintegr.indPagtoJuizo, tpSimNao::tpNao);
    // The law belongs to an amnesty only; nisTrab and indPagtoJuizo are
    // never written.
    EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtReintegr>"),
              "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000009</nrRecibo><tpAmb>2</tpAmb>"
              "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
              "<nrInsc>06157250</nrInsc></ideEmpregador><ideVinculo><cpfTrab>12345678909</cpfTrab>"
              "<matricula>M-001</matricula></ideVinculo><infoReintegr><tpReint>1</tpReint>"
              "<nrProcJud>00012345620245020001</nrProcJud><dtEfetRetorno>2024-05-02</dtEfetRetorno>"
              "<dtEfeito>2024-05-01</dtEfeito></infoReintegr></evtReintegr>")
        << v.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // JulgarEvento returns the complaints as text, so an empty string means that both the schema
    // and the signature passed.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReintegr", v.schema), "") << v.schema;
  }
}

TEST_F(eSocialS2298, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s2298", kIniMinimo);
  TEvtReintegr& e = lista.New().EvtReintegr();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.Id.size(), 36u);
  // The default when the INI has no indPagtoJuizo; it can be seen only in the model.
  EXPECT_EQ(e.infoReintegr.indPagtoJuizo, tpSimNao::tpSim);
  // The court order without its case number.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtReintegr>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><ideVinculo>"
            "<cpfTrab>12345678909</cpfTrab><matricula>M-002</matricula></ideVinculo><infoReintegr>"
            "<tpReint>1</tpReint><dtEfetRetorno>2024-05-02</dtEfetRetorno>"
            "<dtEfeito>2024-05-01</dtEfeito></infoReintegr></evtReintegr>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReintegr", "v_S_01_03_00/evtReintegr-v_S_01_03_00.xsd"), "");
}

TEST_F(eSocialS2298, DefaultAmnestyLawIsWrittenAndTheSchemaRefusesIt) {
  // The underscore is no word character of the schema's pattern.
  TEvtReintegr& e = lista.New().EvtReintegr();
  std::string ini = kIniMinimo;
  // Appended without a section header, so the key belongs to the section the fixture text ends in,
  // which has to be [infoReintegr] for cause 2 to be read.
  ini += "tpReint=2\n";
  // The refusal arrives as an exception. The error must name nrLeiAnistia, so that a refusal for
  // some other reason does not pass as the expected one.
  try {
    e.LerArqIni(ini);
    ADD_FAILURE() << "the schema accepted " << e.XML();
  } catch (const std::exception& err) {
    EXPECT_NE(std::string(err.what()).find("nrLeiAnistia"), std::string::npos) << err.what();
  }
  // XMLOriginal still holds the generated text after the exception, which shows that the default
  // law was written before the schema judged it.
  EXPECT_NE(e.XMLOriginal.find("<nrLeiAnistia>LEI6683_1979</nrLeiAnistia>"), std::string::npos) << e.XMLOriginal;
}

TEST_F(eSocialS2298, CauseChoosesCaseOrLaw) {
  // Cause 1 writes the case number if there is one, cause 2 writes the law, and the other causes
  // listed write neither, even though both keys are filled. With tpReint=7 the code falls back to
  // 1, so nrProcJud=123 appears as it would for a court order.
  struct {
    const char* chaves;
    const char* esperado;  // between tpReint and dtEfetRetorno
  } casos[] = {
      {"tpReint=1\nnrProcJud=123\nnrLeiAnistia=LEI12345", "<tpReint>1</tpReint><nrProcJud>123</nrProcJud>"},
      {"tpReint=1\nnrProcJud=", "<tpReint>1</tpReint>"},
      {"tpReint=2\nnrProcJud=123\nnrLeiAnistia=LEI12345", "<tpReint>2</tpReint><nrLeiAnistia>LEI12345</nrLeiAnistia>"},
      {"tpReint=2", "<tpReint>2</tpReint><nrLeiAnistia>LEI6683_1979</nrLeiAnistia>"},
      {"tpReint=3\nnrProcJud=123\nnrLeiAnistia=LEI12345", "<tpReint>3</tpReint>"},
      {"tpReint=4\nnrProcJud=123\nnrLeiAnistia=LEI12345", "<tpReint>4</tpReint>"},
      {"tpReint=5\nnrProcJud=123\nnrLeiAnistia=LEI12345", "<tpReint>5</tpReint>"},
      {"tpReint=6\nnrProcJud=123\nnrLeiAnistia=LEI12345", "<tpReint>6</tpReint>"},
      {"tpReint=9\nnrProcJud=123\nnrLeiAnistia=LEI12345", "<tpReint>9</tpReint>"},
      // A code the table does not know is the court order.
      {"tpReint=7\nnrProcJud=123", "<tpReint>1</tpReint><nrProcJud>123</nrProcJud>"},
      {"nrProcJud=123", "<tpReint>1</tpReint><nrProcJud>123</nrProcJud>"},
  };
  for (const auto& c : casos) {
    TEvtReintegrLida e(&dono);
    // The keys of a case follow the header directly and have no line break at their end, so the
    // common text begins with one; otherwise indPagtoJuizo would run into the last value.
    const auto ini = CarregarIniEvento(std::string("[infoReintegr]\n") + c.chaves +
                                       "\nindPagtoJuizo=S\ndtEfetRetorno=02/05/2024\ndtEfeito=01/05/2024\n");
    // LerIni fills the model only. Signing and the schema check are left out, because several of
    // these combinations are there for the writer's rules and not for the schema.
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(Entre(e.XML(), "<infoReintegr>", "</infoReintegr>"),
              std::string("<infoReintegr>") + c.esperado +
                  "<dtEfetRetorno>2024-05-02</dtEfetRetorno><dtEfeito>2024-05-01</dtEfeito></infoReintegr>")
        << c.chaves;
    // The INI sets the key to S in every case, so its absence shows that the writer has no element
    // for it.
    EXPECT_EQ(e.XML().find("indPagtoJuizo"), std::string::npos);
  }
}

TEST_F(eSocialS2298, CategoryIsWrittenWhenSetAndNeverRead) {
  TEvtReintegrLida e(&dono);
  // No [infoReintegr] at all: the dates stay at zero, which the writer treats as missing and not
  // as a date.
  const auto ini = CarregarIniEvento("[ideVinculo]\ncpfTrab=12345678909\ncodCateg=101\n");
  e.LerIni(*ini);
  EXPECT_EQ(e.ideVinculo.codCateg, 0);
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</ideVinculo>"), "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo>");
  // Empty dates are required: written empty, with the alert.
  EXPECT_NE(e.XML().find("<dtEfetRetorno/>"), std::string::npos) << e.XML();
  EXPECT_NE(e.Gerador().ListaDeAlertas().Text().find("dtEfetRetorno: Nenhum valor informado"), std::string::npos)
      << e.Gerador().ListaDeAlertas().Text();
  // A second event, filled through its fields, shows the other half: a category of 101 is written
  // after cpfTrab, where 0 writes nothing.
  TEvtReintegr& comCategoria = lista.New().EvtReintegr();
  comCategoria.ideVinculo.cpfTrab = "12345678909";
  comCategoria.ideVinculo.codCateg = 101;
  ASSERT_TRUE(comCategoria.GerarXML());
  EXPECT_EQ(Entre(comCategoria.XML(), "<ideVinculo>", "</ideVinculo>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>101</codCateg></ideVinculo>");
}

}  // namespace
