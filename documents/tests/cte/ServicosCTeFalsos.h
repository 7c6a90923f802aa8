#pragma once
// A services container that talks to nobody: it records what the CT-e
// component asked of it and answers as the test says.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "documents/cte/CTeServicos.h"

namespace vero::documents::cte::testes {

class TServicosCTeFalsos : public ICTeServicos {
 public:
  std::string Msg() const override { return msg; }
  void LimparEnvio() override { chamadas.push_back("LimparEnvio"); }
  bool StatusServico() override { return Registrar("StatusServico"); }
  bool Envia(const std::string& ALote, bool ASincrono) override {
    if (aoEnviar) aoEnviar();
    return Registrar("Envia " + ALote + (ASincrono ? " sincrono" : " lote"));
  }
  bool EnviaOS(const std::string& ALote) override {
    if (aoEnviar) aoEnviar();
    return Registrar("EnviaOS " + ALote);
  }
  bool RetornoLote(const std::string& ARecibo) override { return Registrar("RetornoLote " + ARecibo); }
  bool Recibo(const std::string& ARecibo) override { return Registrar("Recibo " + ARecibo); }
  bool Consulta(const std::string& AChave, bool AExtrairEventos) override {
    Registrar("Consulta " + AChave + (AExtrairEventos ? " eventos" : ""));
    return consultaOk;
  }
  std::string ProtocoloConsulta() const override { return protocoloConsulta; }
  bool EnvEvento(int64_t AidLote) override { return Registrar("EnvEvento " + std::to_string(AidLote)); }
  bool Inutiliza(const std::string& ACNPJ, const std::string&, int32_t, int32_t, int32_t, int32_t ANumeroInicial,
                 int32_t ANumeroFinal) override {
    return Registrar("Inutiliza " + ACNPJ + " " + std::to_string(ANumeroInicial) + "-" + std::to_string(ANumeroFinal));
  }
  bool DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                       const std::string& ANSU, const std::string&) override {
    return Registrar("DistribuicaoDFe " + std::to_string(AcUFAutor) + " " + ACNPJCPF + " " + AultNSU + " " + ANSU);
  }

  // What the authority's answer does to the documents.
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

}  // namespace vero::documents::cte::testes
