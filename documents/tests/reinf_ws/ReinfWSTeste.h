#pragma once
// What the EFD-Reinf call tests share: a component as the monitor sets it
// up, pointed by its service table at the authority's stand-in on
// 127.0.0.1 and handed its web-service holder; events loaded from the INI
// fixtures; the requests the stand-in recorded per route.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "documents/reinf/webservices/VozuReinfWebServices.h"
#include "documents/tests/reinf/ReinfTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::reinf::webservices::teste {

using reinf::teste::Erro;

inline const std::string kIniReinf = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/";

struct TReinfWS : ::testing::Test {
  // Homologation, answers and requests saved below "salvos", the table
  // naming the stand-in for every layout.
  void Preparar(TVersaoReinf AVersao) {
    servidor.Reiniciar();
    reinf::teste::Preparar(c, AVersao);
    c.Eventos().Clear();
    TConfiguracoesReinf& conf = c.Configuracoes();
    conf.Geral().SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    conf.WebServices().SetTimeOut(60000);
    // The event list saves what it loads there.
    std::filesystem::create_directories(pasta.Path("salvos"));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini", Tabela()));
    c.SSL().SetArquivoCA(servidor.ArquivoAC());
    auto servicos = std::make_unique<TWebServices>(c);
    ws = servicos.get();
    c.SetWebServices(std::move(servicos));
    c.OnStatusChange = [this](vero::rtl::TComponent*) { estados.push_back(c.Status()); };
    c.OnTransmissaoEventos = [this](const std::string& AXML, TEventosReinf ATipo) {
      transmitidos.push_back({ATipo, AXML});
    };
  }
  // Saving of the call's own request and answer files and of the returned
  // events.
  void Salvar(bool ASim) {
    c.Configuracoes().Geral().SetSalvar(ASim);
    c.Configuracoes().WebServices().SetSalvar(ASim);
    c.Configuracoes().Arquivos().SetSalvar(ASim);
  }
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(servidor.Porta()); }
  std::string Tabela() const {
    const std::string b = Base();
    return "[Reinf_H]\nEnviarLoteEventos_1.40=" + b + "/WsREINF/RecepcaoLoteReinf.svc\nConsultarLoteEventos_1.40=" +
           b + "/WsREINFConsultas/ConsultasReinf.svc\nEnviarLoteEventos_2.10=" + b +
           "/recepcao/lotes\nConsultarLoteEventos_2.10=" + b + "/consulta\n";
  }
  void Carregar(const std::vector<std::string>& AFixtures) {
    for (const std::string& f : AFixtures) ASSERT_TRUE(c.Eventos().LoadFromIniFile(kIniReinf + f)) << f;
  }
  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == AServico) r.push_back(p);
    return r;
  }
  // The one request of the route; a test fails when there is not one.
  nlohmann::json Pedido(const std::string& AServico) const {
    const auto p = Pedidos(AServico);
    EXPECT_EQ(p.size(), 1u) << AServico;
    return p.empty() ? nlohmann::json::object() : p.back();
  }
  std::string Salvo(const std::string& ANome) const {
    return vero::testsupport::ReadWholeFile(pasta.Path("salvos/" + ANome));
  }
  bool Existe(const std::string& ANome) const { return std::filesystem::exists(pasta.Path("salvos/" + ANome)); }
  // The names of the saved files ending in the suffix.
  std::vector<std::string> Salvos(const std::string& ASufixo) const {
    std::vector<std::string> r;
    std::error_code semPasta;
    for (const auto& e : std::filesystem::directory_iterator(pasta.Path("salvos"), semPasta)) {
      const std::string nome = e.path().filename().string();
      if (nome.size() >= ASufixo.size() && nome.compare(nome.size() - ASufixo.size(), ASufixo.size(), ASufixo) == 0)
        r.push_back(nome);
    }
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"reinf-ws"};
  TVozuReinf c;
  TWebServices* ws = nullptr;
  std::vector<TStatusReinf> estados;
  std::vector<std::pair<TEventosReinf, std::string>> transmitidos;
};

}  // namespace vero::documents::reinf::webservices::teste
