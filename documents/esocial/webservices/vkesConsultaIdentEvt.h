#pragma once
// The request of an identifier query: the employer and, by kind, the
// employer's period, the table event's key or the worker's interval.

#include <cstdint>
#include <string>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::consultaident {

class TConsultaIdentEvt {
 public:
  TGerador& Gerador() { return fGerador; }
  // True when the generator recorded no alert.
  bool GerarXML();

  std::string NameSpace;
  uint8_t TipoConsulta = 0;  // 0 employer, 1 table, 2 worker
  std::string TpInsc;
  std::string NrInsc;
  vkesConversaoeSocial::TTipoEvento TipoEvento{};
  std::string PerApur;
  std::string chEvt;
  vero::rtl::TDateTime dtIni = 0;
  vero::rtl::TDateTime dtFim = 0;
  std::string cpfTrab;

 private:
  TGerador fGerador;
};

}  // namespace vero::documents::esocial::consultaident
