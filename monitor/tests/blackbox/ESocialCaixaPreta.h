// The set-up the ESOCIAL tests share: the stand-in's services file, the
// schema folder and a monitor configured with both identifiers; the
// monitor on the S-1.3 layout that judges the event files it answers, and
// the quiet commands and answer lines its tests read.

#pragma once

#include <cstdlib>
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

// A command run quietly; its exit status.
inline int Rodar(const std::string& comando) { return std::system((comando + " >/dev/null 2>&1").c_str()); }

// An event's S-1.3 schema among the copied ones.
inline std::string Xsd(const std::string& elemento) {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/v_S_01_03_00/" + elemento + "-v_S_01_03_00.xsd";
}

// The lines of an answer, "OK: " and the end mark taken off.
inline std::vector<std::string> Linhas(std::string r) {
  if (r.rfind("OK: ", 0) == 0) r = r.substr(4);
  if (!r.empty() && r.back() == '\x03') r.pop_back();
  std::vector<std::string> linhas;
  size_t inicio = 0;
  for (size_t fim; (fim = r.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
    linhas.push_back(r.substr(inicio, fim - inicio));
  linhas.push_back(r.substr(inicio));
  return linhas;
}

// The text with its first `de` made `por`.
inline std::string Trocar(std::string texto, const std::string& de, const std::string& por) {
  const size_t i = texto.find(de);
  if (i != std::string::npos) texto.replace(i, de.size(), por);
  return texto;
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
    return IniciarConectado(porta);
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

// A monitor on the S-1.3 layout with the client certificate loaded, the
// INI files written into its home and the event files it answers judged by
// xmllint and xmlsec1.
class ESocialS13 : public ESocial {
 protected:
  std::unique_ptr<Cliente> Abrir() {
    Programa().Ambiente("VERO_TESTE_ESPERA_ESOCIAL_MS", "1");
    auto c = Iniciar(std::string("IdEmpregador=") + kEmpregador + "\r\nIdTransmissor=" + kEmpregador + "\r\n", "",
                     "VersaoeSocial=S01_03_00\r\n");
    if (c && !Certificado(*c)) return nullptr;
    return c;
  }

  std::string Ini(const std::string& texto, const std::string& nome) {
    GravarArquivo(Home() + nome, texto);
    return Home() + nome;
  }

  // Empty when the file holds its event valid under S-1.3 and signed.
  std::string Julgar(const std::string& arquivo, const char* elemento) {
    std::string falhas;
    if (Rodar("xmllint --nonet --noout --schema '" + Xsd(elemento) + "' '" + arquivo + "'") != 0) falhas += "schema; ";
    if (Rodar(std::string("xmlsec1 --verify --id-attr:Id ") + elemento + " --trusted-pem '" +
              servidor.ArquivoClientes() + "' '" + arquivo + "'") != 0)
      falhas += "assinatura; ";
    return falhas;
  }

  // The INI file built into its event and sent at once: the event file,
  // the added line and the sending record on their own lines; the
  // stand-in found the batch valid, its one event `id` signed and inside
  // its layout and its text holding each of `noXml`; nothing stays loaded.
  void CriarEnviar(Cliente& c, const std::string& ini, const char* codigo, const char* elemento,
                   const std::string& id, const std::vector<std::string>& noXml) {
    const size_t antes = Pedidos("wsenviarloteeventos.svc").size();
    const std::string r = Pedir(c, "ESOCIAL.CriarEnviareSocial(" + ini + ",1)");
    ASSERT_EQ(r.rfind("OK: ", 0), 0u) << r;
    const auto linhas = Linhas(r);
    ASSERT_GE(linhas.size(), 5u) << r;
    EXPECT_EQ(linhas[0].rfind(Home(), 0), 0u) << r;
    EXPECT_EQ(linhas[0].substr(linhas[0].size() - 4), ".xml") << r;
    ASSERT_TRUE(std::filesystem::is_regular_file(linhas[0])) << r;
    EXPECT_EQ(Julgar(linhas[0], elemento), "") << LerArquivo(linhas[0]);
    EXPECT_EQ(linhas[1], std::string("Evento Adicionado: ") + codigo);
    EXPECT_EQ(linhas[2], "[Envio]");
    EXPECT_EQ(linhas[3], "Codigo=201");
    EXPECT_NE(r.find("\r\nMensagem=Lote Recebido com Sucesso.\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("\r\nProtocolo=1.2."), std::string::npos) << r;

    const auto pedidos = Pedidos("wsenviarloteeventos.svc");
    ASSERT_EQ(pedidos.size(), antes + 1);
    const auto& p = pedidos.back();
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["eventos"], nlohmann::json::array({id}));
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true})) << p.value("erro", "");
    EXPECT_EQ(p["esquemasEventos"], nlohmann::json::array({true})) << p["errosEventos"];
    const std::string xml = p.value("xml", "");
    for (const std::string& trecho : noXml) EXPECT_NE(xml.find(trecho), std::string::npos) << xml;
    EXPECT_EQ(Pedir(c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
  }
};

}  // namespace vero::monitor::caixapreta
