#pragma once
// A services container that talks to nobody: it records what the MDF-e
// component asked of it and answers as the test says.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "documents/mdfe/MDFeServicos.h"

namespace vero::documents::mdfe::testes {

class TServicosMDFeFalsos : public IMDFeServicos {
 public:
  std::string Msg() const override { return msg; }
  void LimparEnvio() override { chamadas.push_back("LimparEnvio"); }
  bool Envia(const std::string& ALote, bool ASincrono) override {
    if (aoEnviar) aoEnviar();
    return Registrar("Envia " + ALote + (ASincrono ? " sincrono" : " lote"));
  }
  bool Consulta(const std::string& AChave, bool AExtrairEventos) override {
    chamadas.push_back("Consulta " + AChave + (AExtrairEventos ? " eventos" : ""));
    return consultaOk;
  }
  std::string ProtocoloConsulta() const override { return protocoloConsulta; }
  bool EnvEvento(int64_t AidLote) override { return Registrar("EnvEvento " + std::to_string(AidLote)); }
  bool DistribuicaoDFe(const std::string& ACNPJCPF, const std::string& AultNSU, const std::string& ANSU,
                       const std::string& AchMDFe) override {
    return Registrar("DistribuicaoDFe " + ACNPJCPF + " " + AultNSU + " " + ANSU + " " + AchMDFe);
  }

  // What the authority's answer does to the manifests.
  std::function<void()> aoEnviar;
  std::vector<std::string> chamadas;
  bool resposta = true;
  bool consultaOk = true;
  std::string msg;
  std::string protocoloConsulta;

 private:
  bool Registrar(const std::string& AChamada) {
    chamadas.push_back(AChamada);
    return resposta;
  }
};

}  // namespace vero::documents::mdfe::testes
