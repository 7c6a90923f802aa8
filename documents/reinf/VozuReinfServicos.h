#pragma once
// What the EFD-Reinf component asks of its web-service holder, kept narrow
// so the component builds below the library that holds the calls; the
// holder is handed to the component. Tests hand stand-ins.

#include <cstdint>
#include <string>

#include "documents/core/vknConversaoReinf.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::reinf {

namespace retEventos {
class TRetEnvioLote;
}
namespace r9011 {
struct TEvtTotalContrib;
}
namespace r9015 {
class TRetConsulta_R9015;
}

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

  // The answers of the last calls, as the answer records read them.
  // The sending call's batch answer.
  virtual retEventos::TRetEnvioLote& RetEnvioLote() = 0;
  // The batch consult's REST answer.
  virtual retEventos::TRetEnvioLote& RetConsultaLote() = 0;
  // The batch consult's totaliser: R-9011 for a 2.x layout, R-5011 before.
  virtual r9011::TEvtTotalContrib& EvtTotalContribConsulta() = 0;
  // The batch consult's R-9015; raises below layout 2_01_01.
  virtual r9015::TRetConsulta_R9015& RetConsulta_R9015() = 0;
  // The receipt consult's totaliser, chosen as the batch consult's.
  virtual r9011::TEvtTotalContrib& EvtTotalContribRecibo() = 0;
};

}  // namespace vero::documents::reinf
