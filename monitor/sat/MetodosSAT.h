#pragma once
// The SAT commands that need no CF-e document: the device's life cycle,
// activation and codes, status, logs, session numbering, the
// software-house signature and the list of device models.

#include <string>

#include "monitor/command/VozuObjeto.h"

namespace vero::documents::sat {
class TVozuSAT;
}

namespace vero::monitor {
class TMonitorConfig;
}

namespace vero::monitor {
class TVozuLibRespostaBase;
}

namespace vero::monitor::sat {

class TVozuObjetoSAT;

class TMetodoSAT : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoSAT& Dono() const;
  vero::documents::sat::TVozuSAT& SAT() const;
  TMonitorConfig& Config() const;
  std::string Param(int i) const { return Cmd().Params(i); }
  void Responder(const std::string& texto) const { Cmd().SetResposta(texto); }
  // A line break, the record's text and the monitor's extra text.
  void ResponderRegistro(const TVozuLibRespostaBase& ARegistro) const;
};

#define VERO_METODO_SAT(Nome)      \
  class Nome : public TMetodoSAT { \
   public:                         \
    using TMetodoSAT::TMetodoSAT;  \
    void Execute() override;       \
  };

VERO_METODO_SAT(TMetodoAtivar)
VERO_METODO_SAT(TMetodoInicializar)
VERO_METODO_SAT(TMetodoDesinicializar)
VERO_METODO_SAT(TMetodoAssociarAssinatura)
VERO_METODO_SAT(TMetodoBloquear)
VERO_METODO_SAT(TMetodoDesbloquear)
VERO_METODO_SAT(TMetodoTrocarCodigoAtivacao)
VERO_METODO_SAT(TMetodoConsultarSat)
VERO_METODO_SAT(TMetodoConsultarStatusOperacional)
VERO_METODO_SAT(TMetodoAtualizaSoftware)
VERO_METODO_SAT(TMetodoComunicarCertificado)
VERO_METODO_SAT(TMetodoExtrairLog)
VERO_METODO_SAT(TMetodoSetNumeroSessao)
VERO_METODO_SAT(TMetodoGerarAssinaturaSAT)
VERO_METODO_SAT(TMetodoConsultarModeloSAT)
VERO_METODO_SAT(TMetodoConsultarUltimaSessaoFiscal)

#undef VERO_METODO_SAT

}  // namespace vero::monitor::sat
