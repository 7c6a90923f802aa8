#pragma once
// The local server of the sending tests (servidor_teste.py): plain HTTP,
// HTTPS and HTTPS with client certificates on 127.0.0.1 with a test authority made by the openssl command,
// scripted answers and a record of the requests. One per test program.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SSLTestSupport.h"

namespace vero::documents::testes {

class TServidorTeste {
 public:
  static TServidorTeste& Instancia() {
    static TServidorTeste servidor;
    return servidor;
  }

  std::string URL(const std::string& ACaminho) const {
    return "http://127.0.0.1:" + std::to_string(fPortas[0]) + ACaminho;
  }
  std::string URLSegura(const std::string& ACaminho) const {
    return "https://127.0.0.1:" + std::to_string(fPortas[1]) + ACaminho;
  }
  // The listener that asks for the shared test certificate as client.
  std::string URLCliente(const std::string& ACaminho) const {
    return "https://127.0.0.1:" + std::to_string(fPortas[2]) + ACaminho;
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

  ~TServidorTeste() {
    if (fEntrada >= 0) close(fEntrada);
    if (fPid > 0) {
      for (int i = 0; i < 40; ++i) {
        if (waitpid(fPid, nullptr, WNOHANG) == fPid) return;
        usleep(50000);
      }
      kill(fPid, SIGKILL);
      waitpid(fPid, nullptr, 0);
    }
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

    int entrada[2], saida[2];
    if (pipe(entrada) != 0 || pipe(saida) != 0) throw std::runtime_error("pipe failed");
    // Found from the source tree, so that every test folder can start it.
    const std::string script = std::string(VERO_SOURCE_DIR) + "/documents/tests/core_ssl/servidor_teste.py";
    fPid = fork();
    if (fPid < 0) throw std::runtime_error("fork failed");
    if (fPid == 0) {
      dup2(entrada[0], STDIN_FILENO);
      dup2(saida[1], STDOUT_FILENO);
      close(entrada[0]);
      close(entrada[1]);
      close(saida[0]);
      close(saida[1]);
      execlp("python3", "python3", script.c_str(), fPasta.Caminho().c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(entrada[0]);
    close(saida[1]);
    fEntrada = entrada[1];
    FILE* doServidor = fdopen(saida[0], "r");
    char linha[128] = {};
    const bool leu = fgets(linha, sizeof linha, doServidor) != nullptr;
    fclose(doServidor);
    if (!leu || std::sscanf(linha, "PORTAS %d %d %d", &fPortas[0], &fPortas[1], &fPortas[2]) != 3)
      throw std::runtime_error("test server did not start");
  }

  TPastaTemp fPasta;
  pid_t fPid = -1;
  int fEntrada = -1;
  int fPortas[3] = {0, 0, 0};
};

}  // namespace vero::documents::testes
