#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {

// The monitor's [NFSe] and [WebService] settings a city test changes.
struct TCidadeNFSe {
  explicit TCidadeNFSe(std::string AUF = "PR", int AAmbiente = 1) : uf(std::move(AUF)), ambiente(AAmbiente) {}
  std::string uf;
  int ambiente;
  std::string municipio = "3000001";
  std::string cnpj = "11222333000181";
  // Further lines of [NFSe], each ending in "\r\n".
  std::string nfse;
  int tipoResposta = 0;
  // Whether the client certificate is loaded once connected.
  bool certificado = true;
};

// A city's NFS-e provider over TCP against the stand-in's provider routes:
// the services file, the schemas the program reads, a monitor started with
// the client certificate, the system's own RPS and what the stand-in
// recorded of each request (its operation, refusal, schema and signature
// verdicts).
class NFSeProvedorCaixaPreta : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    for (const char* rota : {"nfse_wsdl", "nfse_rest", "nfse_abrasf2"}) {
      std::filesystem::remove(servidor.Pasta() / (std::string(rota) + ".jsonl"));
      std::filesystem::remove(servidor.Pasta() / (std::string(rota) + "_falhas.json"));
    }
  }

  void GravarServicos(const std::string& ini) { GravarArquivo(Home() + "servicos.ini", ini); }

  // A Thema city (3000001, RS) on the stand-in's three Thema services, with
  // the ABRASF 1.00 schema ("nfse.xsd") in the provider's folder.
  void PrepararCidadeThema() {
    std::string ini = "[Thema]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=Thema\r\n";
    for (const char* ambiente : {"Pro", "Hom"}) {
      ini += std::string(ambiente) + "Recepcionar=" + servidor.URLNFSe("wsdl/thema_remessa") + "\r\n";
      for (const char* s : {"ConsultarSituacao", "ConsultarLote", "ConsultarNFSeRps", "ConsultarNFSe"})
        ini += std::string(ambiente) + s + "=" + servidor.URLNFSe("wsdl/thema_consulta") + "\r\n";
      ini += std::string(ambiente) + "CancelarNFSe=" + servidor.URLNFSe("wsdl/thema_cancelamento") + "\r\n";
    }
    GravarServicos(ini);
    CopiarEsquemas("ABRASF", "Thema/1.00");
  }

  // Copies schemas of the repository's municipal set (its folder under
  // "schemas/NFSe/") into the program's schema folder "NFSe/<destino>".
  void CopiarEsquemas(const std::string& origem, const std::string& destino,
                      std::initializer_list<const char*> arquivos = {"nfse.xsd", "xmldsig-core-schema20020212.xsd"}) {
    for (const char* arquivo : arquivos) CopiarEsquema(origem, destino, arquivo, arquivo);
  }
  // One schema, under another name where the program reads it so.
  void CopiarEsquema(const std::string& origem, const std::string& destino, const std::string& de,
                     const std::string& para) {
    const std::string pasta = Home() + "esquemas/NFSe/" + destino + "/";
    std::filesystem::create_directories(pasta);
    std::filesystem::copy_file(
        std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/" + origem + "/" + de,
        pasta + para);
  }

  // A stand-in route's address on the port that asks for no client
  // certificate, for providers that call without one.
  std::string URLSemCertificado(const std::string& rota) const {
    return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" + rota;
  }

  std::unique_ptr<Cliente> Iniciar(const TCidadeNFSe& cidade = TCidadeNFSe()) {
    const int porta = IniTCP("TipoResposta=" + std::to_string(cidade.tipoResposta) +
                             "\r\n[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=" + cidade.uf + "\r\nAmbiente=" + std::to_string(cidade.ambiente) +
                             "\r\n[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n[NFSe]\r\nCodigoMunicipio=" +
                             cidade.municipio + "\r\nMontarAutoPathSchema=1\r\nCNPJEmitente=" + cidade.cnpj +
                             "\r\nIMEmitente=12345\r\n" + cidade.nfse);
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    auto c = IniciarConectado(porta);
    if (c && cidade.certificado) {
      EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                              vero::testsupport::cSenhaClienteSefaz + "\")"),
                "OK: \x03");
    }
    return c;
  }

  // The system's own small RPS with the given number and the given lines
  // changed (each must be there), then what is added at its end, written
  // to a file.
  std::string Rps(int numero, std::initializer_list<std::pair<std::string, std::string>> trocas = {},
                  const std::string& acrescimo = "") {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-gestaoiss.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    for (const auto& [antes, depois] : trocas) {
      const auto pos = ini.find(antes);
      EXPECT_NE(pos, std::string::npos) << antes;
      if (pos != std::string::npos) ini.replace(pos, antes.size(), depois);
    }
    ini += acrescimo;
    const std::string caminho = Home() + "rps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }

  // What a stand-in route ("nfse_wsdl", "nfse_rest", "nfse_abrasf2")
  // recorded, oldest first.
  std::vector<nlohmann::json> Pedidos(const std::string& rota = "nfse_wsdl") const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / (rota + ".jsonl"));
  }
  // The last request of that operation.
  nlohmann::json Pedido(const std::string& operacao, const std::string& rota = "nfse_wsdl") const {
    nlohmann::json achado;
    for (const auto& p : Pedidos(rota))
      if (p["operacao"] == operacao) achado = p;
    return achado;
  }
  // The text of the first element of that local name in a message the
  // stand-in took out of a request, read by xmllint ("(ilegível)" when the
  // message does not parse).
  static std::string TextoLido(const std::string& AXml, const std::string& ANome) {
    vero::testsupport::TToolSandbox dir("nfse-texto-lido");
    dir.Write("m.xml", AXml);
    const auto r = dir.Run("xmllint --nonet --xpath \"string(//*[local-name()='" + ANome + "'])\" m.xml");
    if (r.exitCode != 0) return "(ilegível)";
    std::string s = r.output;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  std::string Operacoes(const std::string& rota = "nfse_wsdl") const {
    std::string ops;
    for (const auto& p : Pedidos(rota)) ops += p["operacao"].get<std::string>() + " ";
    return ops;
  }

  // The stand-in answers each named operation in the given way (a proxy's
  // "html", "texto", a SOAP "fault", ...) from now on.
  // The answer of a run the system failed: "ERRO: " or a record whose
  // first error begins as ARegistro, and no success in it.
  static void ConferirErro(const std::string& r, const std::string& ARegistro = "[Erro1]\r\nCodigo=") {
    EXPECT_TRUE(r.starts_with("ERRO: ") || r.find(ARegistro) != std::string::npos) << r.substr(0, 800);
    EXPECT_EQ(r.find("Sucesso=1"), std::string::npos) << r.substr(0, 800);
  }
  void Falhar(std::initializer_list<const char*> operacoes, const std::string& modo,
              const std::string& rota = "nfse_wsdl") {
    nlohmann::json falhas = nlohmann::json::object();
    for (const char* op : operacoes) falhas[op] = {{"modo", modo}};
    std::ofstream(servidor.Pasta() / (rota + "_falhas.json")) << falhas.dump();
  }
  // ... and answers every operation as it should again.
  void Sanar(const std::string& rota = "nfse_wsdl") {
    std::filesystem::remove(servidor.Pasta() / (rota + "_falhas.json"));
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

}  // namespace vero::monitor::caixapreta
