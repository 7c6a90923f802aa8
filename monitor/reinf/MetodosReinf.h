#pragma once
// What every EFD-Reinf command shares, and the twelve command classes.

#include <string>

#include "monitor/reinf/VozuObjetoReinf.h"

namespace vero::monitor::reinf {

class TMetodoReinf : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoReinf& Dono() const { return ObjetoComo<TVozuObjetoReinf>(); }
  vero::documents::reinf::TVozuReinf& Reinf() const { return Dono().Reinf(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  TMonitorConfig& Config() const;
  // The events of the INI file of parameter 1; answers the file of the
  // last one written and its code, and gives that file.
  std::string CriarEventos();
  // The loaded events sent; the sending's sections appended to the answer
  // after a line break when the answer has text, then the list emptied.
  void Enviar();
};

#define VERO_METODO_REINF(Nome)          \
  class Nome : public TMetodoReinf {     \
   public:                               \
    using TMetodoReinf::TMetodoReinf;    \
    void Execute() override;             \
  };

VERO_METODO_REINF(TMetodoCriarEventoReinf)
VERO_METODO_REINF(TMetodoEnviarReinf)
VERO_METODO_REINF(TMetodoCriarEnviarReinf)
VERO_METODO_REINF(TMetodoConsultarReinf)
VERO_METODO_REINF(TMetodoLimparReinf)
VERO_METODO_REINF(TMetodoCarregarXMLEventoReinf)
VERO_METODO_REINF(TMetodoSetIDContribuinte)
VERO_METODO_REINF(TMetodoSetIDTransmissor)
VERO_METODO_REINF(TMetodoConsultarReciboReinf)
VERO_METODO_REINF(TMetodoSetVersaoDF)
VERO_METODO_REINF(TMetodoSetTipoContribuinte)
VERO_METODO_REINF(TMetodoValidarReinf)

#undef VERO_METODO_REINF

}  // namespace vero::monitor::reinf
