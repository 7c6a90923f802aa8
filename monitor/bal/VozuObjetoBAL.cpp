#include "monitor/bal/VozuObjetoBAL.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/ConfigMonitor.h"
#include "monitor/config/CopiaConfig.h"

namespace vero::monitor {

namespace {

using vero::rtl::BoolToStr;
using vero::rtl::IntToStr;

class TMetodoBAL : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  vero::devices::TRiduDOZ& Bal() const { return ObjetoComo<TVozuObjetoBAL>().BAL(); }
  static std::string Peso(double p) { return vero::rtl::FormatFloat("#####0.000", p); }
};

#define VERO_METODO(Nome, Corpo)          \
  class Nome : public TMetodoBAL {        \
   public:                                \
    using TMetodoBAL::TMetodoBAL;         \
    void Execute() override Corpo         \
  };

VERO_METODO(TMetodoAtivar, {
  Bal().Ativar();
  Bal().LePeso(3000);
  if (Bal().UltimaResposta().empty()) {
    Bal().Desativar();
    Responder("Balança não responde!");
    throw vero::rtl::Exception("Balança não responde!");
  }
})
VERO_METODO(TMetodoDesativar, {
  Bal().Desativar();
  Responder("Balança desativada.");
})
VERO_METODO(TMetodoAtivo, { Responder(BoolToStr(Bal().Ativo(), true)); })
VERO_METODO(TMetodoModeloStr, { Responder(Bal().ModeloStr()); })
VERO_METODO(TMetodoModelo, {
  Responder(std::string(vero::devices::kRiduDOZModeloNomes[std::size_t(Bal().Modelo())]));
})
VERO_METODO(TMetodoPorta, { Responder(Bal().Porta()); })
VERO_METODO(TMetodoIntervalo, { Responder(IntToStr(Bal().Intervalo())); })
VERO_METODO(TMetodoSetIntervalo, { Bal().SetIntervalo(vero::rtl::StrToInt(Cmd().Params(0))); })
VERO_METODO(TMetodoLePeso, {
  Bal().LePeso(3000);
  if (Bal().UltimaResposta().empty()) throw vero::rtl::Exception("Timeout");
  Responder(Peso(Bal().UltimoPesoLido()));
})
VERO_METODO(TMetodoUltimoPesoLido, { Responder(Peso(Bal().UltimoPesoLido())); })
VERO_METODO(TMetodoUltimaResposta, { Responder(Bal().UltimaResposta()); })
VERO_METODO(TMetodoMonitorarBalanca, { Responder(BoolToStr(Bal().MonitorarBalanca(), true)); })

#undef VERO_METODO

// Position in this table is the method's index; the interval's setter is
// "setintervalor" for the clients.
constexpr TVozuMetodoDef kMetodos[] = {
    {"ativar", &CriarMetodo<TMetodoAtivar>},
    {"desativar", &CriarMetodo<TMetodoDesativar>},
    {"ativo", &CriarMetodo<TMetodoAtivo>},
    {"modelostr", &CriarMetodo<TMetodoModeloStr>},
    {"modelo", &CriarMetodo<TMetodoModelo>},
    {"porta", &CriarMetodo<TMetodoPorta>},
    {"intervalo", &CriarMetodo<TMetodoIntervalo>},
    {"setintervalor", &CriarMetodo<TMetodoSetIntervalo>},
    {"lepeso", &CriarMetodo<TMetodoLePeso>},
    {"ultimopesolido", &CriarMetodo<TMetodoUltimoPesoLido>},
    {"ultimaresposta", &CriarMetodo<TMetodoUltimaResposta>},
    {"monitorarbalanca", &CriarMetodo<TMetodoMonitorarBalanca>},
};
static_assert(std::size(kMetodos) == 12);

}  // namespace

TVozuObjetoBAL::TVozuObjetoBAL(TMonitorConfig* config, vero::devices::TRiduDOZ& bal)
    : TVozuObjetoDFe(config, kMetodos), fpBAL(&bal) {}

namespace {

// After the model, whose driver takes the port.
constexpr TCopiaConfig<TBALConfig, vero::devices::TRiduDOZ> kCopiaBAL[] = {
    VERO_COPIA_SET(c.Porta, p.SetPorta),
    VERO_COPIA_SET(c.Intervalo, p.SetIntervalo),
};

}  // namespace

void AplicarConfiguracaoBAL(vero::devices::TRiduDOZ& bal, const TBALConfig& c) {
  // The port and the model change only with the scale closed; a reload
  // (every save ends in one) leaves it as it found it.
  const bool ativo = bal.Ativo();
  bal.Desativar();
  const bool valido = c.Modelo >= 0 && c.Modelo < vero::devices::kRiduDOZModelos;
  try {
    bal.SetModelo(valido ? vero::devices::TRiduDOZModelo(c.Modelo) : vero::devices::TRiduDOZModelo::balNenhum);
  } catch (const vero::rtl::Exception&) {
    // A model without a driver keeps the one in use: the BAL commands say
    // which (BAL.Modelo) instead of the program failing to start.
  }
  CopiarParaComponente(kCopiaBAL, c, bal);
  bal.SetArqLOG(PathPrograma(c.ArqLog));
  if (ativo) bal.Ativar();
}

}  // namespace vero::monitor
