// Every look-up's HTTP goes through the proxy its component is given: the
// services point at a ".invalid" host that only the forwarding proxy
// stand-in can reach, so an answer proves the request went through it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "services/ibge/VozuIBGE.h"
#include "services/ncm/VozuNCMs.h"
#include "services/sedex/VozuSedex.h"
#include "services/tests/comum/ServidorHttp.h"
#include "testsupport/ServidorProxy.h"

namespace vero::services {
namespace {

using namespace teste;

struct TProxy {
  std::string Host, Porta, Usuario, Senha;
};

// The component's proxy settings (the CNPJ look-up keeps its own fields).
template <class Componente>
void DefinirProxy(Componente& c, const TProxy& p) {
  c.SetProxyHost(p.Host);
  c.SetProxyPort(p.Porta);
  c.SetProxyUser(p.Usuario);
  c.SetProxyPass(p.Senha);
}

void Redirecionar(const std::string& base) {
  RedirecionarHostsCEP(base);
  RedirecionarHostIBGE(base);
  RedirecionarHostsCNPJ(base);
  RedirecionarHostsSedex(base);
  RedirecionarHostNCM(base);
}

struct CasoFamilia {
  const char* nome;
  // The path the service stand-in sees.
  const char* caminho;
  std::function<void(const TProxy&, const fs::path& pasta)> consultar;
};

const CasoFamilia kFamilias[] = {
    {"CEP", "/ws/01310100/json",
     [](const TProxy& p, const fs::path&) {
       TZaduZEV cep;
       DefinirProxy(cep, p);
       cep.SetWebService(TZaduZEVWebService::wsViaCep);
       cep.BuscarPorCEP("01310100");
     }},
    {"IBGE", "/api/v1/localidades/estados/",
     [](const TProxy& p, const fs::path& pasta) {
       TVozuIBGE ibge;
       DefinirProxy(ibge, p);
       ibge.CacheArquivo = (pasta / "ibge.txt").string();
       ibge.BuscarPorCodigo(3550308);
     }},
    {"CNPJ", "",
     [](const TProxy& p, const fs::path&) {
       TDudaRirurizaZEZI cnpj;
       cnpj.ProxyHost = p.Host;
       cnpj.ProxyPort = p.Porta;
       cnpj.ProxyUser = p.Usuario;
       cnpj.ProxyPass = p.Senha;
       cnpj.Provedor = TZadoVUZIZazuvizuZI::cwsBrasilAPI;
       cnpj.Consultar("11222333000181");
     }},
    {"SEDEX", "",
     [](const TProxy& p, const fs::path&) {
       TVozuSedex sedex;
       DefinirProxy(sedex, p);
       sedex.Rastrear("AA123456789BR");
     }},
    {"NCM", "",
     [](const TProxy& p, const fs::path& pasta) {
       TVozuNCMs ncm;
       DefinirProxy(ncm, p);
       ncm.CacheArquivo = (pasta / "ncm.json").string();
       ncm.ObterNCMs(true);
     }},
};

class ProxyConsultas : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    Redirecionar("http://servicos.invalid:" + std::to_string(servidor_->Porta()));
  }
  void TearDown() override { Redirecionar(""); }

  TProxy Proxy(std::string usuario = "", std::string senha = "") const {
    return {"127.0.0.1", std::to_string(proxy_.Porta()), std::move(usuario), std::move(senha)};
  }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  vero::testsupport::TServidorProxy proxy_;
};

TEST_F(ProxyConsultas, EachFamilyGoesThroughTheProxyWithItsCredentials) {
  struct Credenciais {
    const char* usuario;
    const char* senha;
    const char* autorizacao;  // base64 of "usuario:senha", by `base64`
  };
  const Credenciais credenciais[] = {
      {"", "", ""},
      {"vero", "s3gr3d0", "Basic dmVybzpzM2dyM2Qw"},
      {"vero", "", "Basic dmVybzo="},
  };
  const std::string base = "http://servicos.invalid:" + std::to_string(servidor_->Porta());
  for (const CasoFamilia& f : kFamilias) {
    for (const Credenciais& c : credenciais) {
      proxy_.LimparPedidos();
      servidor_->LimparPedidos();
      try {
        f.consultar(Proxy(c.usuario, c.senha), pasta_.Caminho());
      } catch (const std::exception&) {
        // No canned answer: only the way the request took matters here.
      }
      const auto pedidos = proxy_.Pedidos();
      ASSERT_FALSE(pedidos.empty()) << f.nome << " " << c.usuario;
      const std::string alvo = pedidos[0]["alvo"];
      EXPECT_EQ(alvo.rfind(base + f.caminho, 0), 0u) << f.nome << ": " << alvo;
      EXPECT_EQ(pedidos[0]["autorizacao"], c.autorizacao) << f.nome;
      // Forwarded: the service stand-in got the same request.
      const auto recebidos = servidor_->Pedidos();
      ASSERT_FALSE(recebidos.empty()) << f.nome;
    }
  }
}

TEST_F(ProxyConsultas, TheAnswerComesBackThroughTheProxy) {
  servidor_->Responder({{"GET", "/ws/01310100/json", 200,
                         R"({"cep":"01310-100","logradouro":"Avenida Paulista","bairro":"Bela Vista",)"
                         R"("localidade":"São Paulo","uf":"SP","ibge":"3550308"})",
                         "application/json; charset=utf-8"}});
  TZaduZEV cep;
  DefinirProxy(cep, Proxy("vero", "s3gr3d0"));
  cep.SetWebService(TZaduZEVWebService::wsViaCep);
  ASSERT_EQ(cep.BuscarPorCEP("01310100"), 1);
  EXPECT_EQ(cep.Enderecos[0].Logradouro, "Avenida Paulista");
  EXPECT_EQ(cep.Enderecos[0].Municipio, "São Paulo");
  EXPECT_EQ(proxy_.Pedidos().size(), 1u);
}

TEST_F(ProxyConsultas, WithoutAProxyTheInvalidHostIsNotReached) {
  TZaduZEV cep;
  cep.SetWebService(TZaduZEVWebService::wsViaCep);
  EXPECT_ANY_THROW(cep.BuscarPorCEP("01310100"));
  EXPECT_TRUE(proxy_.Pedidos().empty());
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

}  // namespace
}  // namespace vero::services
