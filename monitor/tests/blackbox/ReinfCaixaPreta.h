// The set-up the REINF tests share: the stand-in's services file, the
// schema folder, a monitor with both identifiers and the client
// certificate, and the stand-in's recorded requests; values are read out of
// documents by xmllint.

#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ESocialCaixaPreta.h"

namespace vero::monitor::caixapreta {

inline constexpr const char* kContribuinte = "06157250000116";
inline const std::string kIniReinf = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/";

// The first text the XPath gives in the document, by xmllint.
inline std::string XPath(const std::string& documento, const std::string& caminho) {
  const std::string arquivo = std::filesystem::temp_directory_path() / ("reinf-xpath-" + std::to_string(::getpid()));
  GravarArquivo(arquivo, documento);
  std::string saida;
  if (FILE* f = ::popen(("xmllint --nonet --xpath \"string(" + caminho + ")\" '" + arquivo + "' 2>/dev/null").c_str(),
                        "r")) {
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) saida.append(buffer, n);
    ::pclose(f);
  }
  std::filesystem::remove(arquivo);
  if (!saida.empty() && saida.back() == '\n') saida.pop_back();
  return saida;
}

inline std::string Local(const std::string& nome) { return "//*[local-name()='" + nome + "']"; }

class ReinfCaixaPreta : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    const std::string b = "https://127.0.0.1:" + std::to_string(servidor.Porta());
    GravarArquivo(Home() + "servicos-reinf.ini",
                  "[Reinf_H]\r\nEnviarLoteEventos_1.40=" + b + "/WsREINF/RecepcaoLoteReinf.svc\r\n" +
                      "ConsultarLoteEventos_1.40=" + b + "/WsREINFConsultas/ConsultasReinf.svc\r\n" +
                      "EnviarLoteEventos_2.10=" + b + "/recepcao/lotes\r\nConsultarLoteEventos_2.10=" + b +
                      "/consulta\r\n");
    // The component looks for its schemas in the family's folder; it
    // writes into a save folder that exists.
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directories(Home() + "salvos");
    std::filesystem::create_directory_symlink(std::string(VERO_TESTDATA_DIR) + "/xsd-reinf", Home() + "esquemas/Reinf");
  }

  std::unique_ptr<Cliente> Iniciar(const std::string& reinf = std::string("IdContribuinte=") + kContribuinte +
                                                               "\r\nIdTransmissor=" + kContribuinte + "\r\n",
                                   const std::string& versao = "2_01_02", const std::string& geral = "") {
    const int porta = IniTCP(geral + "[VozuNFeMonitor]\r\nArquivoWebServicesReinf=" + Home() +
                             "servicos-reinf.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\n"
                             "XmlSignLib=4\r\n[WebService]\r\nAmbiente=1\r\nVersaoReinf=" + versao +
                             "\r\n[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n[Arquivos]\r\nPathSchemasDFe=" +
                             Home() + "esquemas\r\n[Reinf]\r\n" + reinf);
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    return IniciarConectado(porta);
  }

  // A monitor with both identifiers and the client certificate loaded.
  std::unique_ptr<Cliente> Abrir(const std::string& versao = "2_01_02", const std::string& geral = "") {
    auto c = Iniciar(std::string("IdContribuinte=") + kContribuinte + "\r\nIdTransmissor=" + kContribuinte + "\r\n",
                     versao, geral);
    if (c && Pedir(*c, "VOZU.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                           vero::testsupport::cSenhaClienteSefaz + "\")") != "OK: \x03")
      return nullptr;
    return c;
  }


  std::vector<nlohmann::json> Pedidos(const std::string& servico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == servico) r.push_back(p);
    return r;
  }

  // The protocol of a REST batch of the fixtures, sent and accepted.
  std::string EnviarLote(Cliente& c, const std::vector<std::string>& fixtures) {
    for (const std::string& f : fixtures) {
      const std::string r = Pedir(c, "REINF.CriarEventoReinf(" + kIniReinf + f + ")");
      EXPECT_EQ(r.rfind("OK: ", 0), 0u) << f << ": " << r;
    }
    const std::string r = Pedir(c, "REINF.EnviarReinf");
    EXPECT_EQ(r.rfind("OK: ", 0), 0u) << r;
    const auto pedidos = Pedidos("recepcao/lotes");
    if (pedidos.empty()) return "";
    EXPECT_TRUE(pedidos.back().value("valido", false)) << pedidos.back().value("erro", "");
    return pedidos.back().value("protocolo", "");
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

}  // namespace vero::monitor::caixapreta
