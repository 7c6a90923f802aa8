#pragma once
// What the eSocial component asks of its web-service holder, kept narrow
// so the component builds below the library that holds the calls; the
// holder is handed to the component. Tests hand stand-ins.

#include <cstdint>
#include <string>

#include "documents/core/vkesConversaoeSocial.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial {

// Which service is running, as OnStatusChange reports it.
enum class TStatuseSocial : uint8_t {
  stIdle = 0,
  stEnvLoteEventos = 1,
  stConsultaLote = 2,
  stConsultaIdentEventos = 3,
  stDownloadEventos = 4,
};

class IeSocialServicos {
 public:
  virtual ~IeSocialServicos() = default;
  // Empties the sending call's request and answer.
  virtual void LimparEnvioLote() = 0;
  // Each call returns true or raises with the call's message.
  virtual bool Envia(uint8_t AGrupo) = 0;
  virtual bool Consulta(const std::string& AProtocolo) = 0;
  virtual bool ConsultaIdentificadoresEventosEmpregador(const std::string& AIdEmpregador,
                                                        vkesConversaoeSocial::TTipoEvento ATipoEvento,
                                                        vero::rtl::TDateTime APeriodoApuracao) = 0;
  virtual bool ConsultaIdentificadoresEventosTabela(const std::string& AIdEmpregador,
                                                    vkesConversaoeSocial::TTipoEvento ATipoEvento,
                                                    const std::string& AChave, vero::rtl::TDateTime ADataInicial,
                                                    vero::rtl::TDateTime ADataFinal) = 0;
  virtual bool ConsultaIdentificadoresEventosTrabalhador(const std::string& AIdEmpregador,
                                                         const std::string& ACPFTrabalhador,
                                                         vero::rtl::TDateTime ADataInicial,
                                                         vero::rtl::TDateTime ADataFinal) = 0;
  virtual bool DownloadEventos(const std::string& AIdEmpregador, const std::string& AId,
                               const std::string& ANrRecibo) = 0;
};

}  // namespace vero::documents::esocial
