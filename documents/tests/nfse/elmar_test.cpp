// The Elmar provider through the factory against the stand-in's REST route
// (testsupport/sefaz/nfse_rest.py, row "elmar"): the bare batch at the
// path of the user and the CNPJ with a bearer token, the later requests
// at that same path in the standard ABRASF 2 request wrapper.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/providers/Elmar/ElmarProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kCaminho = "/usuario.elmar/api/Rps/Xml/11.222.333%2F0001-81";

class Elmar : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=Elmar\nVersao=2.02\nProRecepcionar="
        << servidor.URLNFSe("rest/elmar") << "\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& emitente = nfse.Configuracoes().Geral().Emitente();
    emitente.WSUser = "usuario.elmar";
    emitente.WSChaveAcesso = "chave-elmar";
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    provedor = dynamic_cast<TVozuNFSeProviderElmar202*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Emitir(int quantas = 2) {
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < quantas; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(701 + i));
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    e.Lote = "12";
    provedor->Emite();
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-elmar"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderElmar202* provedor = nullptr;
};

// Before any emission a client gets the bare address and no method or
// content type.
TEST_F(Elmar, AntesDaEmissaoOEnderecoNuSemMetodoNemTipo) {
  auto ws = provedor->CriarServiceClient(TMetodo::tmConsultarLote);
  EXPECT_EQ(ws->URL, servidor.URLNFSe("rest/elmar"));
  EXPECT_EQ(ws->MetodoHTTP, "");
  EXPECT_EQ(ws->MimeType, "");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.02");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// The batch: "<LoteRps>" around the unsigned RPS, no declaration, no line
// break, no namespace; the route takes the path, the method, the type and
// the bearer token.
TEST_F(Elmar, LoteNuNoCaminhoDoUsuarioComOTokenEDepoisAsConsultasNoMesmoCaminho) {
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(p["caminho"], "/nfse/rest/elmar" + kCaminho);
  const std::string corpo = p["corpo"];
  EXPECT_EQ(corpo.rfind("<LoteRps><Rps><InfDeclaracaoPrestacaoServico", 0), 0u) << corpo;
  EXPECT_EQ(corpo.substr(corpo.size() - 16), "</Rps></LoteRps>") << corpo;
  EXPECT_EQ(corpo.find("<?xml"), std::string::npos);
  EXPECT_EQ(corpo.find('\n'), std::string::npos);
  EXPECT_EQ(corpo.find("Signature"), std::string::npos);
  EXPECT_EQ(corpo.find("xmlns"), std::string::npos);
  EXPECT_EQ(corpo.find("NumeroLote"), std::string::npos);

  // The queries and the cancellation keep the batch's path.
  TNFSeConsultaLoteRpsResponse& lote = nfse.WebService().ConsultaLoteRps;
  lote.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  EXPECT_TRUE(lote.Sucesso) << ErrosDaRespostaNFSe(lote);
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarLoteRps");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const std::string wrapper = p["corpo"];
  EXPECT_EQ(wrapper.rfind("<nfse:ConsultarLoteRpsRequest xmlns:nfse=\"http://nfse.abrasf.org.br\"><nfseCabecMsg>&lt;"
                          "cabecalho versao=\"2.00\"",
                          0),
            0u)
      << wrapper;
  ASSERT_EQ(lote.Resumos().Count(), 1) << lote.XmlRetorno();
  EXPECT_EQ(lote.Resumos()[0]->NumeroNota, "345");

  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  canc.InfCancelamento().MotCancelamento = "Erro \"de\" & <digitacao>";
  provedor->CancelaNFSe();
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
}

// The emission answer's messages are read: an error list is no success.
TEST_F(Elmar, UmaListaDeErrosNaRespostaDaEmissaoNaoESucesso) {
  std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
      << nlohmann::json{{"RecepcionarLoteRps", {{"modo", "resposta"}, {"arquivo", "RecepcionarLoteRpsErro"}}}}.dump();
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  EXPECT_FALSE(e.Sucesso);
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "E160");
  EXPECT_EQ(Pedidos().back()["recusa"], "");
}

// No RPS, or more than the batch takes: the error, and nothing is sent.
TEST_F(Elmar, LoteVazioOuGrandeDemaisNaoEEnviado) {
  const struct {
    int quantas;
    const char* codigo;
  } casos[] = {{0, "X002"}, {51, "X003"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    Emitir(c.quantas);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Erros()[0]->Codigo, c.codigo);
    EXPECT_TRUE(Pedidos().empty());
  }
}

// A wrong token is the route's 401, the run's one X999.
TEST_F(Elmar, OutroTokenERecusado) {
  nfse.Configuracoes().Geral().Emitente().WSChaveAcesso = "outra";
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  EXPECT_FALSE(e.Sucesso);
  ASSERT_GE(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(Pedidos().back()["recusa"], "Credenciais invalidas");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
