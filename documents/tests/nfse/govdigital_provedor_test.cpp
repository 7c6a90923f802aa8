// The GovDigital providers (2.00 and 2.01) through the factory against the
// stand-in's WSDL-driven route with Lavras's WSDL (row "govdigital"): the
// route takes the actions and the standard wrapper from the WSDL, judges
// the messages with the GovDigital schema and checks their signatures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/GovDigital/GovDigitalProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Ends in a slash because SetUp appends bare file names to it.
const std::string kGovDigital =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/GOVDIGITAL/";

// Each TEST_P body runs once per version text. That text goes into the city's INI as Versao, names
// the schema folder and decides which class and which cancellation elements are expected. SetUp
// leaves a configured component; a test then calls provedor, reads the result from the component's
// response objects and reads what travelled from the server's log through Pedidos().
class GovDigital : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    // The server is one shared instance, so what an earlier test left must go: the log, or back()
    // and the counts would see old requests, and the failure file, or a mode set by Falhar would
    // still apply. remove() only returns false when the file is not there, so the first test
    // passes here too.
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    // The section name is the same city code that SetCodigoMunicipio receives below; the two must
    // stay equal for this entry to be the one used.
    ini << "[3138203]\nNome=Lavras\nUF=MG\nProvedor=GovDigital\nVersao=" << GetParam()
        << "\nHomRecepcionar=" << servidor.URLNFSe("wsdl/govdigital") << "\n";
    // Closed before the component is given the path: the stream buffers its text, and a reader
    // could otherwise find a file that is still empty.
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), true);
    // The files go to Schemas/GovDigital/2.00 or Schemas/GovDigital/2.01, while SetPathSchemas
    // below receives only the Schemas folder. Both versions get the same two files.
    const std::string xsd = pasta.Path(std::string("Schemas/GovDigital/") + GetParam());
    std::filesystem::create_directories(xsd);
    // Without overwrite_existing, copy_file would throw on a target that already exists.
    for (const char* arq : {"nfse.xsd", "xmldsig-core-schema20020212.xsd"})
      std::filesystem::copy_file(kGovDigital + arq, xsd + "/" + arq, std::filesystem::copy_options::overwrite_existing);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3138203);
    // Fetched only after the city code is set, since the city's entry names the provider. A fatal
    // failure in SetUp makes gtest skip the test body, so the tests may use provedor without
    // checking it again.
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  // The std::string makes this a comparison of text; two const char* would be compared by address.
  bool Variante201() const { return std::string(GetParam()) == "2.01"; }

  // Reads the log again on each call, one JSON object per line, so back() is the latest request.
  // When nothing was sent there is no file: the stream does not open, getline stops at once and
  // the result is empty, which the "nothing is sent" check relies on.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  // For "CancelarNfse" and "fault" the file holds {"CancelarNfse":{"modo":"fault"}}. Each call
  // replaces the whole file, so one failure is set at a time. The temporary stream is flushed and
  // closed at the end of the statement, before the next request can be made.
  void Falhar(const std::string& operacao, const std::string& modo) {
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json") << nlohmann::json{{operacao, {{"modo", modo}}}}.dump();
  }

  // Cancels note 345 with the given code and reason. The result is a reference to the component's
  // own response object, so the next call changes what an earlier reference shows; the errors are
  // cleared first so that those found afterwards belong to this call.
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& codigo, const std::string& motivo) {
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.Erros().Clear();
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = codigo;
    canc.InfCancelamento().MotCancelamento = motivo;
    // The shipped schema predates "CMotivo" and "XMotivo": the request is
    // judged for its elements here and for its signature by the stand-in.
    provedor->GetConfigSchemas().Validar = false;
    provedor->CancelaNFSe();
    provedor->GetConfigSchemas().Validar = true;
    return canc;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  // Declared before nfse, so it is destroyed after it and the folder outlives the component that
  // was given paths inside it.
  vero::testsupport::TToolSandbox pasta{"vero-nfse-govdigital"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  // Obtained from nfse and not deleted here; null until SetUp has chosen the city.
  TVozuNFSeXProvider* provedor = nullptr;
};

// Each version is its own class; both speak the same settings.
TEST_P(GovDigital, FabricaFazAClasseDaVersao) {
  if (Variante201()) {
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderGovDigital201*>(provedor), nullptr);
  } else {
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderGovDigital200*>(provedor), nullptr);
  }
  EXPECT_TRUE(provedor->GetConfigGeral().CancelamentoComMotivo);
  EXPECT_TRUE(provedor->GetConfigGeral().FaixaComNumeroFinal);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  // Five flags in one check: a failure says that some flag is off, not which one.
  EXPECT_TRUE(a.Rps && a.LoteRps && a.CancelarNFSe && a.RpsGerarNFSe && a.RpsSubstituirNFSe);
  EXPECT_FALSE(a.SubstituirNFSe);
}

// Batch, query by RPS and cancellation served by the stand-in: the batch
// in the schema, signed, with the version texts "2.00" whatever the variant;
// the caller's text arrives as text.
TEST_P(GovDigital, EmiteConsultaECancela) {
  for (const char* n : {"701", "702"}) {
    TNFSe& nota = nfse.NotasFiscais().New().NFSe();
    PreencherRpsComponente(nota, n);
    // In element text the quote may stay bare, while "&" and "<" must become entities; the writer
    // turns ">" into one as well, and the batch check below looks for exactly that form.
    nota.Servico.Discriminacao = "Linha \"um\" & <dois>";
  }
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "12";
  provedor->Emite();
  // Stops the test on a failed sending, because the checks below need a logged request to read.
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "202612290202");
  auto p = Pedidos().back();
  // "recusa" carries the server's reason for turning a request down; empty means it was accepted.
  // The text is streamed too, so a failure shows the reason.
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "http://nfse.abrasf.org.br/RecepcionarLoteRps");
  EXPECT_EQ(p["elemento"], "{http://nfse.abrasf.org.br}RecepcionarLoteRpsRequest");
  // Part 0 is the header and part 1 the message. The count is asserted because both are indexed
  // below.
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  const std::string cabecalho = p["partes"][0]["xml"];
  const std::string lote = p["partes"][1]["xml"];
  EXPECT_NE(cabecalho.find("versao=\"2.00\""), std::string::npos) << cabecalho;
  EXPECT_NE(cabecalho.find("<versaoDados>2.00</versaoDados>"), std::string::npos) << cabecalho;
  // The searched text joins the end of the start tag to the first child, so it also proves that
  // versao is the last attribute and that the batch number comes first inside.
  EXPECT_NE(lote.find(" versao=\"2.00\"><NumeroLote>12</NumeroLote>"), std::string::npos) << lote.substr(0, 200);
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  rps.NumRPS = "701";
  rps.Serie = "A1";
  rps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
  p = Pedidos().back();
  EXPECT_EQ(p["soapaction"], "http://nfse.abrasf.org.br/ConsultarNfsePorRps");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  // Fatal, because the next line indexes the first summary.
  ASSERT_EQ(rps.Resumos().Count(), 1);
  EXPECT_EQ(rps.Resumos()[0]->NumeroNota, "345");

  TNFSeCancelaNFSeResponse& canc = Cancelar("2", "  Erro  ");
  EXPECT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // Only the signature is checked for this message, not "valido", for the reason given in
  // Cancelar.
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
}

// The code and the trimmed reason in the variant's elements, in order,
// after the note's identification; a quote, "&" and "<" in the reason
// arrive as text inside the signed request.
TEST_P(GovDigital, CancelamentoComOsElementosDaVariante) {
  const struct {
    const char* motivo;
    const char* escrito;
  } casos[] = {
      {"Erro", "Erro"},
      {"  Erro  ", "Erro"},
      {"Nota \"errada\" & <dup>", "Nota \"errada\" &amp; &lt;dup&gt;"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    TNFSeCancelaNFSeResponse& canc = Cancelar("2", c.motivo);
    ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
    const auto p = Pedidos().back();
    ASSERT_EQ(p["recusa"], "") << p["recusa"];
    const std::string xml = p["partes"][1]["xml"];
    // For the reason "Erro", 2.01 expects CodigoCancelamento 2, CMotivo 2 and XMotivo Erro, in
    // that order; 2.00 expects the same without CodigoCancelamento. The code therefore travels
    // twice in 2.01 and once in 2.00.
    const std::string esperado = std::string(Variante201() ? "<CodigoCancelamento>2</CodigoCancelamento>" : "") +
                                 "<CMotivo>2</CMotivo><XMotivo>" + c.escrito + "</XMotivo></InfPedidoCancelamento>";
    // Anchored on the closing tag before and on the closing tag after, so no other element can
    // slip in between.
    EXPECT_NE(xml.find("</IdentificacaoNfse>" + esperado), std::string::npos) << xml;
    if (!Variante201()) {
      EXPECT_EQ(xml.find("CodigoCancelamento"), std::string::npos) << xml;
    }
    EXPECT_EQ(xml.find("MotivoCancelamento"), std::string::npos) << xml;
  }
}

// The reason is always asked for: without it "X110" and nothing is sent;
// the family's first checks still come first.
TEST_P(GovDigital, CancelamentoSemMotivoNaoEnvia) {
  // Each row leaves one more field empty, as the reason is empty in all three. The last row lacks
  // number and reason and still gives only X108: checking stops at the first missing field, in the
  // order number, code, reason.
  const struct {
    const char* numero;
    const char* codigo;
    const char* erro;
  } casos[] = {
      {"345", "2", "X110"},
      {"345", "", "X109"},
      {"", "2", "X108"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.Erros().Clear();
    canc.InfCancelamento().NumeroNFSe = c.numero;
    canc.InfCancelamento().CodCancelamento = c.codigo;
    canc.InfCancelamento().MotCancelamento = "";
    provedor->CancelaNFSe();
    EXPECT_FALSE(canc.Sucesso);
    ASSERT_EQ(canc.Erros().Count(), 1);
    EXPECT_EQ(canc.Erros()[0]->Codigo, c.erro);
  }
  // The log covers the whole test, so this one check after the loop answers for all three rows.
  EXPECT_TRUE(Pedidos().empty());
}

// What the service answers badly is the run's error, never a success.
TEST_P(GovDigital, RespostasRuinsSaoErro) {
  for (const char* modo : {"fault", "vazio", "html", "texto"}) {
    SCOPED_TRACE(modo);
    // The mode must be set before the request that is to fail.
    Falhar("CancelarNfse", modo);
    TNFSeCancelaNFSeResponse& canc = Cancelar("2", "Erro");
    EXPECT_FALSE(canc.Sucesso);
    ASSERT_GE(canc.Erros().Count(), 1);
    EXPECT_EQ(canc.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(canc);
  }
  // Four modes, four log lines: each bad answer belongs to a request that did go out, and none was
  // sent again.
  EXPECT_EQ(Pedidos().size(), 4u);
}

// gtest names may hold only letters, digits and underscores, so the dot has to go: "2.00" has '0'
// at positions 2 and 3 and becomes v200, "2.01" becomes v201. Another version would also be named
// v201, and gtest refuses duplicate names, so a new value needs a change here.
INSTANTIATE_TEST_SUITE_P(Versoes, GovDigital, ::testing::Values("2.00", "2.01"),
                         [](const auto& i) { return std::string(i.param[2] == '0' && i.param[3] == '0' ? "v200" : "v201"); });

}  // namespace
}  // namespace vero::documents::nfse::testes
