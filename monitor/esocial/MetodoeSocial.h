#pragma once
// What every eSocial command shares, and the fifteen command classes.

#include <cstdint>
#include <string>

#include "monitor/esocial/VozuObjetoeSocial.h"

namespace vero::monitor::esocial {

class TMetodoeSocial : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoeSocial& Dono() const { return ObjetoComo<TVozuObjetoeSocial>(); }
  vero::documents::esocial::TZarpeSocial& eSocial() const { return Dono().eSocial(); }
  std::string Param(int i) const { return Cmd().Params(i); }
  int ParamInt(int i, int padrao) const;
  bool ParamBool(int i) const;
  TMonitorConfig& Config() const;
  // The events of the INI file of parameter 1; answers the file of the
  // last one written and its code, and gives that file.
  std::string CriarEventos();
  // The loaded events sent as the group; the sending's record appended to
  // the answer, then the list emptied.
  void Enviar(uint8_t grupo);
};

#define VERO_METODO_ESOCIAL(Nome)       \
  class Nome : public TMetodoeSocial {  \
   public:                              \
    using TMetodoeSocial::TMetodoeSocial; \
    void Execute() override;            \
  };

VERO_METODO_ESOCIAL(TMetodoCriarEventoeSocial)
VERO_METODO_ESOCIAL(TMetodoEnviareSocial)
VERO_METODO_ESOCIAL(TMetodoCriarEnviareSocial)
VERO_METODO_ESOCIAL(TMetodoConsultareSocial)
VERO_METODO_ESOCIAL(TMetodoLimpareSocial)
VERO_METODO_ESOCIAL(TMetodoCarregarXMLEventoeSocial)
VERO_METODO_ESOCIAL(TMetodoSetIDEmpregador)
VERO_METODO_ESOCIAL(TMetodoSetIDTransmissor)
VERO_METODO_ESOCIAL(TMetodoConsultaIdentificadoresEventosEmpregador)
VERO_METODO_ESOCIAL(TMetodoConsultaIdentificadoresEventosTabela)
VERO_METODO_ESOCIAL(TMetodoConsultaIdentificadoresEventosTrabalhador)
VERO_METODO_ESOCIAL(TMetodoDownloadEventos)
VERO_METODO_ESOCIAL(TMetodoSetTipoEmpregador)
VERO_METODO_ESOCIAL(TMetodoSetVersaoDF)
VERO_METODO_ESOCIAL(TMetodoValidareSocial)

#undef VERO_METODO_ESOCIAL

}  // namespace vero::monitor::esocial
