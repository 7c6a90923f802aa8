// ModernizacaoPublica's own API, made by the factory for a city with the
// own-API flag, on the stand-in's echo route: the DPS posted as it is to
// the operation's address with Basic authorization, and the system's JSON
// answers (and those that are not JSON) read.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/ModernizacaoPublica/ModernizacaoPublicaAPIPropriaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kNota =
    "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.00\"><infNFSe Id=\"NFS1\"><nNFSe>881</nNFSe>"
    "<dhProc>2025-03-04T10:21:00-03:00</dhProc><DPS versao=\"1.00\"><infDPS Id=\"DPS1\"><nDPS>46</nDPS></infDPS>"
    "</DPS></infNFSe></NFSe>";

class ProvedorModernizacaoAPI : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pasta.Write("servicos.ini", "[3302502]\nNome=Magé\nUF=RJ\nProvedor=ModernizacaoPublica\nVersao=1.00\n"
                                "Params=APIPropria:\nProRecepcionar=" + servidor.URLNFSe("eco-mage/nfse") + "\n");
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().WSUser = "usuario";
    conf.Geral().Emitente().WSSenha = "S3nha\"&<";
    conf.Geral().SetCodigoMunicipio(3302502);
    provedor = dynamic_cast<TVozuNFSeProviderModernizacaoPublicaAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
    provedor->GetConfigSchemas().Validar = false;
  }
  void Emitir(const std::string& resposta) {
    servidor.DefinirRespostaNFSe(200, resposta, "application/json");
    nfse.NotasFiscais().Clear();
    PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meUnitario;
    provedor->Emite();
  }
  static std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
    for (const auto& c : p.at("cabecalhos")) {
      const std::string linha = c;
      if (linha.rfind(nome + ": ", 0) == 0) return linha.substr(nome.size() + 2);
    }
    return "(ausente)";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-modernizacao-api"};
  TVozuNFSeX nfse;
  TVozuNFSeProviderModernizacaoPublicaAPIPropria* provedor = nullptr;
};

TEST_F(ProvedorModernizacaoAPI, DpsComoEstaComAutorizacaoBasic) {
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerLoginSenha);
  nlohmann::json resposta = {{"dataHoraProcessamento", "2025-03-04T10:21:00"}, {"chave_acesso", "CH1"},
                             {"chaveAcesso", "CH2"}, {"xml", kNota}};
  Emitir(resposta.dump());
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  // The address as configured: no path of the national standard.
  EXPECT_EQ(p["caminho"], "/nfse/eco-mage/nfse");
  EXPECT_EQ(p["metodo"], "POST");
  const std::string corpo = p["corpo"];
  EXPECT_EQ(corpo.rfind("<DPS", 0), 0u) << corpo.substr(0, 200);
  EXPECT_EQ(corpo.find('\n'), std::string::npos);
  EXPECT_EQ(Cabecalho(p, "Authorization"), "Basic " + vero::foundation::EncodeBase64("usuario:S3nha\"&<"));
  // "chave_acesso" wins; the note read from "xml".
  EXPECT_EQ(e.Link, "CH1");
  EXPECT_EQ(e.CodigoVerificacao, "CH1");
  EXPECT_EQ(e.NumeroNota, "881");
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>881</nNFSe>"), std::string::npos);
}

TEST_F(ProvedorModernizacaoAPI, SemSenhaAindaUsuarioEDoisPontos) {
  nfse.Configuracoes().Geral().Emitente().WSSenha.clear();
  Emitir("{\"chaveAcesso\":\"CH2\"}");
  ASSERT_FALSE(servidor.Pedidos().empty());
  EXPECT_EQ(Cabecalho(servidor.Pedidos().back(), "Authorization"), "Basic " + vero::foundation::EncodeBase64("usuario:"));
  EXPECT_EQ(nfse.WebService().Emite.Link, "CH2");
}

TEST_F(ProvedorModernizacaoAPI, RespostasDoSistema) {
  const struct {
    const char* nome;
    std::string resposta;
    const char *codigo, *descricao;
  } casos[] = {
      {"plain text", "Servico fora do ar & <parado>", "E9999", "Servico fora do ar & <parado>"},
      {"sucesso false", "{\"sucesso\":\"false\",\"mensagem\":\"Lote recusado\"}", "E9999", "Lote recusado"},
      {"erros as a text", "{\"erros\":\"E12\",\"mensagem\":\"RPS repetido\"}", "E12", "RPS repetido"},
      {"erros as objects", "{\"erros\":[{\"codigo\":\"E7\",\"descricao\":\"CNPJ\",\"complemento\":\"c\"}]}", "E7",
       "CNPJ"},
      {"Erros with capitals", "{\"Erros\":{\"Codigo\":\"E8\",\"Descricao\":\"Data\"}}", "E8", "Data"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Emitir(c.resposta);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    EXPECT_FALSE(e.Sucesso);
    ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Erros()[0]->Codigo, c.codigo);
    EXPECT_EQ(e.Erros()[0]->Descricao, c.descricao);
  }
  // An "xml" that is not XML leaves the number empty, with no message.
  Emitir("{\"chaveAcesso\":\"CH3\",\"xml\":\"<NFSe><infNFSe>\"}");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "");
  EXPECT_EQ(e.Link, "CH3");
  // Alerts by their two names.
  Emitir("{\"chaveAcesso\":\"CH4\",\"alertas\":[{\"codigo\":\"A1\",\"descricao\":\"aviso\"}]}");
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "A1");
  EXPECT_TRUE(e.Sucesso);
}

TEST(RespostaModernizacaoPublica, NormalizacaoDoTexto) {
  EXPECT_EQ(TratarRespostaModernizacaoPublica("%PDF-1.4 x"), "%PDF-1.4 x");
  EXPECT_EQ(TratarRespostaModernizacaoPublica("{\"a\":1}"), "{\"a\":1}");
  const auto o = nlohmann::json::parse(TratarRespostaModernizacaoPublica("pagina \"x\""));
  for (const char* m : {"tipoAmbiente", "versaoAplicativo", "dataHoraProcessamento", "idDps", "chaveAcesso",
                        "nfseXmlGZipB64"})
    EXPECT_EQ(o.at(m), "") << m;
  EXPECT_EQ(o["erros"][0]["codigo"], "E9999");
  EXPECT_EQ(o["erros"][0]["descricao"], "pagina \"x\"");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
