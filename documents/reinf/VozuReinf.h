#pragma once
// The EFD-Reinf component: owns the configuration, the loaded events and,
// once handed over, the holder of the three service calls; sends a batch,
// consults a batch or an event receipt. Every event reads its settings
// through Configuracoes.

#include <functional>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vknConversaoReinf.h"
#include "documents/reinf/VozuReinfConfiguracoes.h"
#include "documents/reinf/VozuReinfServicos.h"

namespace vero::documents::reinf {

class TEventos;

using vknConversaoReinf::TEventosReinf;
using vknConversaoReinf::TLayOutReinf;

// Called with every request and answer text of the calls.
using TNotifyEventosReinf = std::function<void(const std::string& AXML, TEventosReinf ATipo)>;

class TVozuReinf : public TVozuDFe {
 public:
  explicit TVozuReinf(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuReinf() override;

  TConfiguracoesReinf& Configuracoes() {
    return static_cast<TConfiguracoesReinf&>(TVozuDFe::Configuracoes());
  }
  TEventos& Eventos() { return *fEventos; }

  // "Serviços do Reinf não associados." while none was handed over.
  IReinfServicos& WebServices();
  void SetWebServices(std::unique_ptr<IReinfServicos> AValue) { fWebServices = std::move(AValue); }

  TStatusReinf Status() const { return fStatus; }
  // Stored and reported through OnStatusChange only when it changes.
  void SetStatus(TStatusReinf AValue);

  TNotifyEventosReinf OnTransmissaoEventos;

  bool Enviar();
  bool Consultar(const std::string& AProtocolo);
  bool ConsultaReciboEvento(const TConsultaReciboReinf& AParametros);
  // Generates, signs and validates every event; saves them when Salvar of
  // Geral is on.
  void PrepararEventos();

  // The address of a service in the section of the configured environment;
  // AVersao comes back as the number of the configured layout.
  void LerServicoReinf(TLayOutReinf ALayout, double& AVersao, std::string& AURL);

  std::string ObterNomeSchema(const std::string& ANomeServico) override;
  std::string VersaoParaTexto(double AVersao) override;
  double TextoParaVersao(const std::string& AVersaoStr) override;
  std::string ObterNomeModeloDFe() override { return "Reinf"; }
  std::string ObterNameSpaceURI() override;

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

 private:
  TStatusReinf fStatus = TStatusReinf::stIdle;
  std::unique_ptr<TEventos> fEventos;
  std::unique_ptr<IReinfServicos> fWebServices;
};

}  // namespace vero::documents::reinf
