#pragma once
// What the EFD-Reinf component asks of its web-service holder, kept narrow
// so the component builds below the library that holds the calls; the
// holder is handed to the component. Tests hand stand-ins.

#include <cstdint>
#include <string>

#include "documents/core/vknConversaoReinf.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::reinf {

// What the component is doing, as OnStatusChange reports it.
enum class TStatusReinf : uint8_t { stIdle, stEnvLoteEventos, stConsultaLote };

// The parameters of a receipt consultation, in the order the component
// takes them.
struct TConsultaReciboReinf {
  std::string PerApur;
  vknConversaoReinf::TTipoEventoReinf TipoEvento = vknConversaoReinf::TTipoEventoReinf::teR1000;
  std::string NrInscEstab;
  std::string CnpjPrestador;
  std::string NrInscTomador;
  vero::rtl::TDateTime DtApur = 0;
  std::string NrInscBenef;
  std::string CnpjFonte;
};

class IReinfServicos {
 public:
  virtual ~IReinfServicos() = default;
  // Empties the sending call's request and answer.
  virtual void LimparEnvioLote() = 0;
  // Each call returns true or raises with the call's message.
  virtual bool Enviar() = 0;
  virtual bool Consultar(const std::string& AProtocolo) = 0;
  virtual bool ConsultaReciboEvento(const TConsultaReciboReinf& AParametros) = 0;
};

}  // namespace vero::documents::reinf
