// The records' fillers over a SAT component whose documents and last
// answer the test sets.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/sat/VozuSAT.h"
#include "monitor/sat/VozuLibSATRespostas.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::sat {
namespace {

namespace fs = std::filesystem;

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto cod = TVozuLibCodificacao::codUTF8;

const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/sat-cfe/base4sistemas+satcfe/tests/data/";

// Both folders point into the sandbox, so what the component saves to them during a test lands
// there. The tests set documents and the last answer on sat, then let a new record copy them with
// Processar.
class Preenchedores : public ::testing::Test {
 protected:
  void SetUp() override {
    sat.ConfigArquivos().SetPastaEnvio(pasta.Path("Enviados"));
    sat.ConfigArquivos().SetPastaCFeVenda(pasta.Path("Vendas"));
  }
  // Declared before sat, so it is destroyed after it.
  vero::testsupport::TToolSandbox pasta{"vero_satreg"};
  vero::documents::sat::TVozuSAT sat;
};

TEST_F(Preenchedores, SessaoDeUmCFeDeNumeroZero) {
  auto& cfe = sat.CFe();
  cfe.SetAsXMLString(vero::testsupport::ReadWholeFile(kAmostras + "enviardadosvenda/cfe.xml"));
  // Precondition of the test: the sample has to carry number 0, so that the record's "0" shows a
  // zero being written and not left empty.
  ASSERT_EQ(cfe.ide.nCFe, 0);
  cfe.NomeArquivo = "/nao/existe.xml";
  TRetornoConsultarSessao r(INI, cod);
  r.Processar(sat);
  EXPECT_EQ(r.nCFe, "0");
  EXPECT_EQ(r.XML, cfe.XMLOriginal);
  // The session query reports the name as it is, existing or not.
  EXPECT_EQ(r.Arquivo, "/nao/existe.xml");
}

TEST_F(Preenchedores, SessaoDeUmCancelamento) {
  auto& canc = sat.CFeCanc();
  const std::string arquivo = kAmostras + "cancelarultimavenda/cfecanc-autorizado.xml";
  ASSERT_TRUE(canc.LoadFromFile(arquivo));
  TRetornoConsultarSessaoCancelado r(INI, cod);
  r.Processar(sat);
  EXPECT_EQ(r.nCFeCanc, std::to_string(canc.ide.nCFe));
  // Keeps the comparison above from passing on two unset numbers.
  EXPECT_NE(r.nCFeCanc, "0");
  EXPECT_EQ(r.XML, canc.AsXMLString());
  EXPECT_EQ(r.Arquivo, arquivo);
}

TEST_F(Preenchedores, EnvioComAUltimaRespostaEOArquivoSoQuandoExiste) {
  const std::string arquivo = kAmostras + "enviardadosvenda/cfe-autorizado.xml";
  auto& cfe = sat.CFe();
  ASSERT_TRUE(cfe.LoadFromFile(arquivo));
  // The answer is split at the bars: the first field is the session, 123456, and the second the
  // code, where 06000 reads as 6000. RetornoStr keeps the text whole, leading zero included.
  sat.Resposta().SetRetornoStr("123456|06000|0000|Emitido com sucesso|||");
  TRetornoEnvio r(INI, cod);
  r.Processar(sat);
  EXPECT_EQ(r.NumeroSessao, 123456);
  EXPECT_EQ(r.CodigoDeRetorno, 6000);
  EXPECT_EQ(r.RetornoStr, "123456|06000|0000|Emitido com sucesso|||");
  EXPECT_EQ(r.nCFe, cfe.ide.nCFe);
  EXPECT_NE(r.nCFe, 0);
  EXPECT_EQ(r.XML, cfe.XMLOriginal);
  EXPECT_EQ(r.Arquivo, arquivo);
  // Resultado is the caller's.
  EXPECT_EQ(r.Resultado, "");

  // The sandbox never got this file. Here the record leaves Arquivo empty, while the session query
  // passes on a name whose file does not exist.
  cfe.NomeArquivo = pasta.Path("apagado.xml");
  TRetornoEnvio semArquivo(INI, cod);
  semArquivo.Processar(sat);
  EXPECT_EQ(semArquivo.Arquivo, "");
}

TEST_F(Preenchedores, CancelamentoETesteComAUltimaResposta) {
  auto& canc = sat.CFeCanc();
  ASSERT_TRUE(canc.LoadFromFile(kAmostras + "cancelarultimavenda/cfecanc-autorizado.xml"));
  canc.NomeArquivo = pasta.Path("sumiu.xml");
  // Sale and cancellation are loaded together, so the two records below show which document each
  // one takes its XML from: the first the cancellation, the second the sale.
  sat.CFe().SetAsXMLString(vero::testsupport::ReadWholeFile(kAmostras + "enviardadosvenda/cfe.xml"));
  sat.Resposta().SetRetornoStr("77|07000|0000|Cupom cancelado|||");

  TRetornoCancelarCFe c(INI, cod);
  c.Processar(sat);
  EXPECT_EQ(c.NumeroSessao, 77);
  EXPECT_EQ(c.CodigoDeRetorno, 7000);
  EXPECT_EQ(c.XML, canc.AsXMLString());
  EXPECT_EQ(c.Arquivo, "");

  TRetornoTesteFimaFim t(INI, cod);
  t.Processar(sat);
  EXPECT_EQ(t.RetornoStr, "77|07000|0000|Cupom cancelado|||");
  EXPECT_EQ(t.XML, sat.CFe().XMLOriginal);
  EXPECT_EQ(t.Arquivo, "");
}

TEST_F(Preenchedores, CriarCFeSalvaMesmoComOSalvamentoDesligado) {
  sat.ConfigArquivos().SalvarCFe = false;
  sat.ConfigArquivos().SalvarEnvio = false;
  auto& cfe = sat.CFe();
  cfe.ide.numeroCaixa = 2;
  cfe.ide.cNF = 4321;
  cfe.Emit.CNPJ = "08723218000186";
  cfe.GerarXML(true);
  TRetornoCriarCFe r(INI, cod);
  r.Processar(sat);
  // numeroCaixa 2 is padded to 002 and cNF 4321 to 004321.
  EXPECT_EQ(fs::path(r.Arquivo).filename().string(), "002-004321-satcfe.xml");
  // Only the start of the folder's name is compared, so anything after Enviados is accepted.
  EXPECT_EQ(fs::path(r.Arquivo).parent_path().filename().string().rfind("Enviados", 0), 0u) << r.Arquivo;
  ASSERT_TRUE(fs::exists(r.Arquivo));
  EXPECT_EQ(vero::testsupport::ReadWholeFile(r.Arquivo), r.XML);
  EXPECT_EQ(r.nCFe, "0");
  // After the call the document and the record name the same file.
  EXPECT_EQ(cfe.NomeArquivo, r.Arquivo);
}

}  // namespace
}  // namespace vero::monitor::sat
