// SpeedGov's own API for the national model, made by the factory for a
// SpeedGov city with the own-API flag: the signed DPS and the event request
// posted as XML to the stand-in's REST row "speedgov_api" (judged there by
// the national schemas and xmlsec1), the DPS queried by the batch protocol,
// and the system's replies read: "codigo_erro" objects, bare error arrays,
// {"Message": ...} answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/SpeedGov/SpeedGovAPIPropriaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;
using conv::TMetodo;

const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2/";
const std::string kChave = "23140031100006672992383000000000004625120025708585";

class ProvedorSpeedGovAPI : public ::testing::Test {
 protected:
  // A SpeedGov city on its own API; its services at base (the emission
  // and the query) and at base + "/eventos" (the event).
  void Configurar(const std::string& base) {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    std::filesystem::remove(pastaServidor + "/nfse_rest.jsonl");
    const std::string ini = pasta.Path("servicos.ini");
    std::ofstream(ini) << "[SpeedGov]\nVersao=1.00\n\n[2312908]\nNome=Sobral\nUF=CE\nProvedor=SpeedGov\nVersao=1.01\n"
                       << "Params=APIPropria:\nHomRecepcionar=" << base << "\nHomEnviarEvento=" << base
                       << "/eventos\n";
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, ini, pasta.Path("notas"), servidor.ArquivoAC(), true);
    conf.Arquivos().SetPathSchemas(kEsquemas);
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.WebServices().SetUF("CE");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    conf.Geral().SetCodigoMunicipio(2312908);
    provedor = dynamic_cast<TVozuNFSeProviderSpeedGovAPIPropria*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  void Emitir() {
    nfse.NotasFiscais().Clear();
    PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
    provedor->Emite();
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-speedgov-api"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderSpeedGovAPIPropria* provedor = nullptr;
};

TEST_F(ProvedorSpeedGovAPI, EmiteConsultaPeloProtocoloEEnviaEventoPelaAPIDoSistema) {
  Configurar(servidor.URLNFSe("rest/speedgov_api"));
  TWebServices& ws = nfse.WebService();
  Emitir();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Link, kChave);
  EXPECT_EQ(ws.Emite.NumeroNota, "46");

  ws.ConsultaNFSeporRps.Protocolo = "SG202612290001";
  // The national DPS identifier plays no part.
  ws.ConsultaNFSeporRps.NumeroRps = "nao/usado";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.IdNota, kChave);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.ConsultaNFSeporRps.Data), "2026-12-29 09:31");

  TpedRegEvento& ped = ws.EnviarEvento.InfEvento().pedRegEvento();
  ped.chNFSe = kChave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero 1.0";
  ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  ped.xMotivo = "Servico & valor <errados> \"ditos\"";
  provedor->EnviarEvento();
  ASSERT_TRUE(ws.EnviarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.EnviarEvento);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const struct {
    const char* operacao;
    const char* metodo;
    const char* caminho;
    const char* tipo;
  } esperados[] = {
      {"GerarNfse", "POST", "/nfse/rest/speedgov_api/v101", "application/xml"},
      {"ConsultarProtocolo", "GET", "/nfse/rest/speedgov_api/v101/protocolo/SG202612290001", ""},
      {"EnviarEvento", "POST", "/nfse/rest/speedgov_api/eventos", "application/json"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    const auto& p = pedidos[i];
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], esperados[i].operacao);
    EXPECT_EQ(p["metodo"], esperados[i].metodo);
    EXPECT_EQ(p["caminho"], esperados[i].caminho);
    EXPECT_EQ(p["tipo"], esperados[i].tipo);
  }
  // The DPS and the event request: the XML itself, no JSON around it, no
  // line break, valid and signed.
  for (size_t i : {0u, 2u}) {
    SCOPED_TRACE(esperados[i].operacao);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_EQ(corpo.rfind("<", 0), 0u) << corpo;
    EXPECT_EQ(corpo.find('\n'), std::string::npos) << corpo;
    EXPECT_EQ(pedidos[i]["valido"], true) << pedidos[i]["erro_xsd"];
    EXPECT_EQ(pedidos[i]["assinado"], true) << pedidos[i]["erro_assinatura"];
  }
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<DPS "), std::string::npos);
  EXPECT_NE(pedidos[2]["corpo"].get<std::string>().find(
                "<xMotivo>Servico &amp; valor &lt;errados&gt; \"ditos\"</xMotivo>"),
            std::string::npos)
      << pedidos[2]["corpo"];
}

TEST_F(ProvedorSpeedGovAPI, ConsultaSemProtocoloNaoSaiEOProtocoloEhUmElementoDoCaminho) {
  Configurar(servidor.URLNFSe("servico"));
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumeroRps = "46";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X101 Número do Protocolo não informado.\n");
  EXPECT_TRUE(servidor.Pedidos().empty());

  servidor.DefinirRespostaNFSe(200, "{\"chaveAcesso\":\"" + kChave + "\"}", "application/json");
  r.Protocolo = "123";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(servidor.Pedidos().back().value("caminho", ""), "/nfse/servico/v101/protocolo/123");
  EXPECT_EQ(servidor.Pedidos().back().value("metodo", ""), "GET");
  // A protocol that would climb the path or start a query stays inside
  // its element.
  r.Protocolo = "../x?y=1";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(servidor.Pedidos().back().value("caminho", ""), "/nfse/servico/v101/protocolo/..%2Fx%3Fy%3D1");
}

// The system's replies, from the echo route: what the run reports.
TEST_F(ProvedorSpeedGovAPI, RespostasDoSistema) {
  Configurar(servidor.URLNFSe("servico"));
  struct TCaso {
    const char* nome;
    std::string resposta;
    std::string erros;  // one "code description correction" per line
  };
  const TCaso casos[] = {
      {"bare array of one error", "[{\"codigo_erro\":\"E1\",\"mensagem\":\"m\",\"detalhes\":\"d\"}]", "E1 m d\n"},
      {"bare error object", "{\"codigo_erro\":\"E2\",\"mensagem\":\"Sem cadastro\"}", "E2 Sem cadastro \n"},
      {"national keys only add nothing",
       "{\"chaveAcesso\":\"1\",\"erros\":[{\"codigo\":\"E3\",\"descricao\":\"x\"}]}", ""},
      // Any reply naming "codigo_erro" is wrapped, a list of its own too:
      // that list is then no member the reading looks at, and the reply,
      // without its key, is no answer.
      {"errors list of the system", "{\"erros\":{\"codigo_erro\":\"E4\",\"mensagem\":\"a & b\"}}",
       "X999 Erro de Conexão: A resposta não traz o membro chaveAcesso (HTTP 200): "
       "{\"erros\":{\"codigo_erro\":\"E4\",\"mensagem\":\"a & b\"}} \n"},
      {"Message reply", "{\"Message\":\"Unauthorized\"}", "E9999 Unauthorized \n"},
      {"Message reply with a quote", "{\"Message\":\"Nao \\\"autorizado\\\"\"}", "E9999 Nao \\\"autorizado\\\" \n"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, c.resposta, "application/json");
    nfse.WebService().ConsultaNFSeporRps.Protocolo = "1";
    provedor->ConsultaNFSeporRps();
    TNFSeWebserviceResponse& r = nfse.WebService().ConsultaNFSeporRps;
    std::string erros;
    for (int i = 0; i < r.Erros().Count(); ++i)
      erros += r.Erros()[i]->Codigo + " " + r.Erros()[i]->Descricao + " " + r.Erros()[i]->Correcao + "\n";
    EXPECT_EQ(erros, c.erros) << c.resposta;
    EXPECT_EQ(r.Sucesso, c.erros.empty());
  }
  // The emission reads the same wrapping.
  servidor.DefinirRespostaNFSe(200, "[{\"codigo_erro\":\"E1\",\"mensagem\":\"m\",\"detalhes\":\"d\"}]",
                               "application/json");
  Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "E1");
  EXPECT_EQ(e.Erros()[0]->Correcao, "d");
  EXPECT_EQ(servidor.Pedidos().back().value("caminho", ""), "/nfse/servico/v101");
}

TEST(SpeedGovAPIMensagem, OTextoEntreAsMarcasViraOErroNacional) {
  const auto erro = [](const std::string& texto) {
    return nlohmann::json::parse(TratarMensagemSpeedGov(texto))["erros"][0];
  };
  EXPECT_EQ(erro("{\"Message\":\"Unauthorized\"}")["descricao"], "Unauthorized");
  EXPECT_EQ(erro("{\"Message\":\"Unauthorized\"}")["codigo"], "E9999");
  // Anywhere in the text, and the slice is escaped into our JSON.
  EXPECT_EQ(erro("x{\"Message\":\"a\\b\"}")["descricao"], "a\\b");
  EXPECT_EQ(TratarMensagemSpeedGov("{\"chaveAcesso\":\"1\"}"), "{\"chaveAcesso\":\"1\"}");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
