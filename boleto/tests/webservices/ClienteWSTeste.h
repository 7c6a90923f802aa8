#pragma once
// What the bank clients' tests share: the stand-in with its recorded
// requests, and a fixture base holding the boleto and the folder its
// web-service log goes to; the client pair as PEM files and the member
// names of a request body in order.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

// A whole file; empty when there is none.
inline std::string LerArquivoTeste(const std::string& ACaminho) {
  std::ifstream f(ACaminho, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Whether a recorded request carried exactly this header line.
inline bool TemCabecalhoPedido(const nlohmann::json& APedido, const std::string& ALinha) {
  for (const auto& c : APedido["cabecalhos"])
    if (c.get<std::string>() == ALinha) return true;
  return false;
}

// The test client certificate and its key as PEM files in AChaves, for the
// clients that present a certificate pair.
inline void ExtrairParClienteTeste(TToolSandbox& AChaves, const std::string& ACertificado, const std::string& AChave) {
  const std::string pfx = "openssl pkcs12 -in '" + CertificadoClienteSefaz() + "' -passin pass:" + cSenhaClienteSefaz;
  AChaves.Must(pfx + " -nokeys -clcerts -out " + ACertificado + " && " + pfx + " -nocerts -nodes -out " + AChave);
}

// A JSON object's member names, in their order.
inline std::vector<std::string> Nomes(const nlohmann::ordered_json& AObjeto) {
  std::vector<std::string> n;
  for (auto it = AObjeto.begin(); it != AObjeto.end(); ++it) n.push_back(it.key());
  return n;
}

// The refusal of a send (the message of whatever stopped it), empty when
// it went through.
inline std::string RecusaEnvio(vero::boleto::ws::TBoletoWS& AWs) {
  try {
    AWs.Enviar();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// AEsperada empty: the send went through; else its refusal holds the text.
inline void ConferirRecusa(const std::string& ARecusa, const std::string& AEsperada) {
  if (AEsperada.empty()) {
    EXPECT_EQ(ARecusa, "");
  } else {
    EXPECT_NE(ARecusa.find(AEsperada), std::string::npos) << ARecusa;
  }
}

class TTesteClienteWS : public ::testing::Test {
 protected:
  TTesteClienteWS() = default;
  explicit TTesteClienteWS(const std::string& APrefixo) : pasta(APrefixo) {}

  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }
  static nlohmann::json Ultimo() {
    const auto p = Servidor().Pedidos();
    if (p.empty()) throw std::runtime_error("nothing recorded");
    return p.back();
  }
  static bool TemCabecalho(const nlohmann::json& APedido, const std::string& ALinha) {
    return TemCabecalhoPedido(APedido, ALinha);
  }

  // Everything logged, into the folder's "log".
  void LogParanoico() {
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
    boleto.Configuracoes()->Arquivos()->LogNivel = vero::boleto::TNivelLog::logParanoico;
  }
  std::string Log() const { return LerArquivoTeste(pasta.Path("log") + "/ArqBoletoWS.log"); }

  TToolSandbox pasta;
  vero::boleto::TVidoZizave boleto;
};

// The payer the clients' requests carry: a company in Tatui, SP.
inline void PreencherPagadoraTeste(vero::boleto::TVozuSacado& s) {
  s.Pessoa = vero::boleto::TVozuPessoa::pJuridica;
  s.CNPJCPF = "11.222.333/0001-81";
  s.NomeSacado = "Pagadora Ltda";
  s.Logradouro = "Rua A";
  s.Numero = "10";
  s.Bairro = "Centro";
  s.Cidade = "Tatui";
  s.UF = "SP";
  s.CEP = "18270000";
}

}  // namespace vero::testsupport
