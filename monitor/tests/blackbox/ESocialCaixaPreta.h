// The set-up the ESOCIAL tests share: the stand-in's services file, the
// schema folder and a monitor configured with both identifiers.

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {

inline constexpr const char* kEmpregador = "06157250000116";

// The section's lines of an INI text, up to the next section.
inline std::string Secao(const std::string& ini, const std::string& nome) {
  const size_t inicio = ini.find("[" + nome + "]");
  if (inicio == std::string::npos) return "(sem seção " + nome + ")";
  const size_t fim = ini.find("\n[", inicio);
  return ini.substr(inicio, fim == std::string::npos ? std::string::npos : fim + 1 - inicio);
}

class ESocial : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/servicos/empregador/";
    GravarArquivo(Home() + "servicos-esocial.ini",
                  "[eSocial_H]\r\nEnviarLoteEventos=" + base + "enviarloteeventos/WsEnviarLoteEventos.svc\r\n" +
                      "ConsultarLoteEventos=" + base + "consultarloteeventos/WsConsultarLoteEventos.svc\r\n" +
                      "ConsultarIdentificadoresEventos=" + base +
                      "dwlcirurgico/WsConsultarIdentificadoresEventos.svc\r\n" + "DownloadEventos=" + base +
                      "dwlcirurgico/WsSolicitarDownloadEventos.svc\r\n");
    // The communication schemas at the top, each layout version in its own
    // folder, as the component looks for them.
    const std::string xsd = std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/";
    const std::string pasta = Home() + "esquemas/eSocial/";
    std::filesystem::create_directories(pasta);
    for (const auto& f :
         std::filesystem::directory_iterator(xsd + "nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0"))
      std::filesystem::create_symlink(f.path(), pasta + f.path().filename().string());
    for (const char* versao : {"v_S_01_02_00", "v_S_01_03_00"})
      std::filesystem::create_directory_symlink(xsd + versao, pasta + versao);
  }

  std::unique_ptr<Cliente> Iniciar(const std::string& eSocial = std::string("IdEmpregador=") + kEmpregador +
                                                                 "\r\nIdTransmissor=" + kEmpregador + "\r\n",
                                   const std::string& geral = "", const std::string& webService = "") {
    const int porta = IniTCP(geral + "[VozuNFeMonitor]\r\nArquivoWebServiceseSocial=" + Home() +
                             "servicos-esocial.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\n"
                             "XmlSignLib=4\r\n[WebService]\r\nAmbiente=1\r\n" + webService + "[Geral]\r\nPathSalvar=" +
                             Home() + "salvos\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n[eSocial]\r\n" +
                             eSocial);
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c && !c->Resposta()) return nullptr;
    return c;
  }

  std::string Pedir(Cliente& c, const std::string& comando) {
    c.Comando(comando);
    return c.Resposta().value_or("<sem resposta>");
  }

  bool Certificado(Cliente& c) {
    return Pedir(c, "VOZU.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                        vero::testsupport::cSenhaClienteSefaz + "\")") == "OK: \x03";
  }

  std::vector<nlohmann::json> Pedidos(const std::string& servico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == servico) r.push_back(p);
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

}  // namespace vero::monitor::caixapreta
