#pragma once
// The local server of the sending tests (servidor_teste.py): plain HTTP,
// HTTPS and HTTPS with client certificates on 127.0.0.1 with a test authority made by the openssl command,
// scripted answers and a record of the requests. One per test program.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SSLTestSupport.h"
#include "testsupport/ProcessoServidor.h"

namespace vero::documents::testes {

class TServidorTeste {
 public:
  static TServidorTeste& Instancia() {
    static TServidorTeste servidor;
    return servidor;
  }

  std::string URL(const std::string& ACaminho) const {
    return "http://127.0.0.1:" + std::to_string(fProcesso->Porta(0)) + ACaminho;
  }
  std::string URLSegura(const std::string& ACaminho) const {
    return "https://127.0.0.1:" + std::to_string(fProcesso->Porta(1)) + ACaminho;
  }
  // The listener that asks for the shared test certificate as client.
  std::string URLCliente(const std::string& ACaminho) const {
    return "https://127.0.0.1:" + std::to_string(fProcesso->Porta(2)) + ACaminho;
  }
  // The authority the HTTPS listener's certificate comes from.
  std::string ArquivoAC() const { return fPasta.Arquivo("ac.crt"); }

  // Replaces the answers and forgets the requests.
  void DefinirRotas(const nlohmann::json& ARotas) {
    GravarArquivo(fPasta.Arquivo("rotas.tmp"), ARotas.dump());
    std::filesystem::rename(fPasta.Arquivo("rotas.tmp"), fPasta.Arquivo("rotas.json"));
    GravarArquivo(fPasta.Arquivo("pedidos.jsonl"), "");
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> lista;
    std::istringstream linhas(LerArquivo(fPasta.Arquivo("pedidos.jsonl")));
    for (std::string linha; std::getline(linhas, linha);)
      if (!linha.empty()) lista.push_back(nlohmann::json::parse(linha));
    return lista;
  }

 private:
  TServidorTeste() {
    const std::string d = Aspas(fPasta.Caminho());
    GravarArquivo(fPasta.Arquivo("servidor.ext"), "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    const auto r = Executar(
        "cd " + d + " && openssl req -x509 " + ec +
        " -keyout ac.key -out ac.crt -days 2 -subj '/CN=AC Teste Vero' -addext basicConstraints=critical,CA:TRUE"
        " -addext keyUsage=critical,keyCertSign && openssl req " + ec +
        " -keyout servidor.key -out servidor.csr -subj '/CN=127.0.0.1' && openssl x509 -req -in servidor.csr"
        " -CA ac.crt -CAkey ac.key -CAcreateserial -out servidor.crt -days 2 -extfile servidor.ext"
        " && openssl pkcs12 -legacy -in " + Aspas(Certificados("test_certificate.pfx")) +
        " -passin pass:nfephp -nokeys -clcerts -out clientes.pem");
    if (r.Codigo != 0) throw std::runtime_error("test certificates: " + r.Saida);

    // Found from the source tree, so that every test folder can start it.
    const std::string script = std::string(VERO_SOURCE_DIR) + "/documents/tests/core_ssl/servidor_teste.py";
    // It ends when its input closes.
    fProcesso = std::make_unique<vero::testsupport::TProcessoServidor>(
        std::vector<std::string>{"python3", script, fPasta.Caminho()}, fPasta.Dir() / "saida.txt", "PORTAS", true);
    if (fProcesso->Portas().size() != 3) throw std::runtime_error("test server did not start");
  }

  TPastaTemp fPasta;
  std::unique_ptr<vero::testsupport::TProcessoServidor> fProcesso;
};

}  // namespace vero::documents::testes
