#pragma once
// The eSocial component: owns the eSocial configuration, the loaded events
// and, once handed over, the holder of the four service calls; sends a
// batch, queries its result, queries event identifiers and asks for event
// downloads. Every event reads its settings through Configuracoes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/ZarpeSocialConfiguracoes.h"
#include "documents/esocial/ZarpeSocialEventos.h"
#include "documents/esocial/ZarpeSocialServicos.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial {

using vkesConversaoeSocial::TeSocialEventos;
using vkesConversaoeSocial::TLayOuteSocial;
using vkesConversaoeSocial::TTipoEvento;

// Called with every request body and every answer text of the calls.
using TNotifyEventoseSocial = std::function<void(const std::string& AXML, TeSocialEventos ATipo)>;

// The name space of batch sending; the leading blank belongs to the text.
inline constexpr const char* cNameSpaceEnvioLoteeSocial =
    " http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";

class TZarpeSocial : public TVozuDFe, public TDonoEventoeSocial {
 public:
  explicit TZarpeSocial(vero::rtl::TComponent* AOwner = nullptr);
  ~TZarpeSocial() override;

  // What its events read: the settings at the moment of asking, and the
  // component's signer.
  TConfEventoeSocial ConfEvento() override;
  TDFeSSL& SSLEvento() override { return SSL(); }

  TConfiguracoeseSocial& Configuracoes() {
    return static_cast<TConfiguracoeseSocial&>(TVozuDFe::Configuracoes());
  }
  TEventos& Eventos() { return *fEventos; }

  // "Serviços do eSocial não associados." while none was handed over.
  IeSocialServicos& WebServices();
  void SetWebServices(std::unique_ptr<IeSocialServicos> AValue) { fWebServices = std::move(AValue); }

  TStatuseSocial Status() const { return fStatus; }
  // Stored and reported through OnStatusChange only when it changes.
  void SetStatus(TStatuseSocial AValue);

  TNotifyEventoseSocial OnTransmissaoEventos;

  bool Enviar(uint8_t AGrupo);
  bool Consultar(const std::string& AProtocolo);
  bool ConsultaIdentificadoresEventosEmpregador(const std::string& AIdEmpregador, TTipoEvento ATipoEvento,
                                                vero::rtl::TDateTime APeriodoApuracao);
  bool ConsultaIdentificadoresEventosTabela(const std::string& AIdEmpregador, TTipoEvento ATipoEvento,
                                            const std::string& AChave, vero::rtl::TDateTime ADataInicial,
                                            vero::rtl::TDateTime ADataFinal);
  bool ConsultaIdentificadoresEventosTrabalhador(const std::string& AIdEmpregador,
                                                 const std::string& ACPFTrabalhador,
                                                 vero::rtl::TDateTime ADataInicial, vero::rtl::TDateTime ADataFinal);
  bool DownloadEventos(const std::string& AIdEmpregador, const std::string& AId, const std::string& ANrRecibo);
  // Generates, signs and validates every event; saves them when Salvar of
  // Geral is on.
  void PrepararEventos();

  // The URL of a service in the section of the configured environment, and
  // the version of the configured layout.
  void LerServicoeSocial(TLayOuteSocial ALayout, double& AVersao, std::string& AURL);

  std::string ObterNomeSchema(const std::string& ANomeServico) override;
  std::string VersaoParaTexto(double AVersao) override;
  double TextoParaVersao(const std::string& AVersaoStr) override;
  std::string ObterNomeModeloDFe() override { return "eSocial"; }
  std::string ObterNameSpaceURI() override { return cNameSpaceEnvioLoteeSocial; }

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

 private:
  TStatuseSocial fStatus = TStatuseSocial::stIdle;
  std::unique_ptr<TEventos> fEventos;
  std::unique_ptr<IeSocialServicos> fWebServices;
};

}  // namespace vero::documents::esocial
