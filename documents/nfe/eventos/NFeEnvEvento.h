#pragma once
// The event reception service: routes the component's batch to the
// authority of its first event's type, signs each event, checks the
// message and every detail against their schemas, and records each
// event's answer with its procEventoNFe document.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/nfe/NFeWebService.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/nfe/eventos/RetEnvEventoNFe.h"

namespace vero::documents::nfe {

// Where an event type goes: the layout and the authority (empty: the
// State of the event's key).
struct TRotaEvento {
  TLayOut Layout;
  std::string UF;
};

class TNFeEnvEvento : public TNFeWebService {
 public:
  TNFeEnvEvento(TVozuNFe* AOwner, TEventoNFe& AEventoNFe);

  std::string ClassName() const override { return "TNFeEnvEvento"; }

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"};
  }
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;

  std::string GerarPathEvento(const std::string& ACNPJ = "", const std::string& AIE = "");
  // The route of a type for the configured model and State.
  TRotaEvento Rota(TVozuTipoEvento ATipo, const std::string& AUFChave);

  int64_t idLote = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  std::unique_ptr<TRetEventoNFe> EventoRetorno;

 private:
  TEventoNFe& fEventoNFe;
};

// The detail schema of a type; schErro for a type without one.
TSchemaNFe SchemaDoEvento(TVozuTipoEvento ATipo);

}  // namespace vero::documents::nfe
