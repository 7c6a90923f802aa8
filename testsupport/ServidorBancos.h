#pragma once
// The banks' REST/OAuth and SOAP 1.1 routes of the tax authorities' stand-in
// (sefaz/bancos_ws.py, whose docstring tells the scenario keys and the
// record's members): token endpoint, bearer-checked API, SOAP routes,
// scripted answers, requests recorded with their raw headers. Same process
// and folder as TServidorSefaz; a test program that asks for the assertion
// grant defines VERO_PYTHON_SEFAZ as the system's interpreter (python3-jwt).

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::testsupport {

class TServidorBancos {
 public:
  static TServidorBancos& Instancia() {
    static TServidorBancos servidor;
    return servidor;
  }

  // ARota: "token", "api" (bearer checked), "livre" or "soap"; ACaminho the
  // bank's own path ("/oauth/token"). With ACertificadoExigido the listener
  // refuses a connection without a trusted client certificate; without it a
  // certificate is taken when offered.
  std::string URL(const std::string& ARota, const std::string& ACaminho = "",
                  bool ACertificadoExigido = false) const {
    return Base(ACertificadoExigido) + "/bancos/" + ARota + ACaminho;
  }
  // The address a bank client's host setting takes: URL(ARota) is
  // Base() + "/bancos/" + ARota.
  std::string Base(bool ACertificadoExigido = false) const {
    return "https://127.0.0.1:" +
           std::to_string(ACertificadoExigido ? fSefaz.Porta() : fSefaz.PortaCertificadoOpcional());
  }
  // The listener whose server certificate comes from another authority (it
  // demands a client certificate too): a client that verifies the server
  // refuses it.
  std::string BaseCertificadoErrado() const {
    return "https://127.0.0.1:" + std::to_string(fSefaz.PortaCertificadoErrado());
  }
  // The authority of the stand-in's server certificate.
  std::string ArquivoAC() const { return fSefaz.ArquivoAC(); }

  // The whole scenario (replaces the one before; written, then renamed).
  void DefinirCenario(const nlohmann::json& ACenario) const {
    const std::filesystem::path pasta = fSefaz.Pasta();
    {
      std::ofstream saida(pasta / "bancos.tmp", std::ios::binary | std::ios::trunc);
      saida << ACenario.dump();
    }
    std::filesystem::rename(pasta / "bancos.tmp", pasta / "bancos.json");
  }

  // Forgets the scenario and every recorded request (the stand-in's other
  // faults too). Tokens issued before stay valid until they expire.
  void Reiniciar() const {
    fSefaz.Reiniciar();
    DefinirCenario(nlohmann::json::object());
  }

  // The requests of the banks' routes, in arrival order.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> lista;
    for (nlohmann::json& p : LerPedidosGravados(fSefaz.Pasta() / "pedidos.jsonl"))
      if (p.value("servico", "") == "bancos") lista.push_back(std::move(p));
    return lista;
  }

 private:
  TServidorBancos() : fSefaz(TServidorSefaz::Instancia()) {}

  TServidorSefaz& fSefaz;
};

}  // namespace vero::testsupport
