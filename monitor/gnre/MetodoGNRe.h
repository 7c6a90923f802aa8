#pragma once
// What every GNRE command shares, and the six command classes.

#include <string>

#include "foundation/runtime/SysUtils.h"
#include "monitor/gnre/VozuObjetoGNRe.h"

namespace vero::monitor::gnre {

class TMetodoGNRe : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoGNRe& Dono() const { return ObjetoComo<TVozuObjetoGNRe>(); }
  vero::documents::gnre::TVozuGNRE& GNRE() const { return Dono().GNRE(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  bool ParamBool(int i) const { return vero::rtl::StrToBoolDef(vero::rtl::Trim(Param(i)), false); }
  TMonitorConfig& Config() const;
  // The guide list filled from the INI and its first guide saved; the
  // answer's first line names the file.
  void GerarPrimeiraGuia();
  // The refused guides of the loaded result leave the list, so that only
  // payable guides print: their descriptions after a line break, for the
  // answer. When every guide was refused nothing can print, and the
  // descriptions are the error.
  std::string RetirarGuiasRecusadas();
};

#define VERO_METODO_GNRE(Nome)      \
  class Nome : public TMetodoGNRe { \
   public:                          \
    using TMetodoGNRe::TMetodoGNRe; \
    void Execute() override;        \
  };

VERO_METODO_GNRE(TMetodoConsultaConfig)
VERO_METODO_GNRE(TMetodoImprimirGNRe)
VERO_METODO_GNRE(TMetodoImprimirGNRePDF)
VERO_METODO_GNRE(TMetodoGerarGuia)
VERO_METODO_GNRE(TMetodoSetFormaEmissao)
VERO_METODO_GNRE(TMetodoGerarXML)

#undef VERO_METODO_GNRE

}  // namespace vero::monitor::gnre
