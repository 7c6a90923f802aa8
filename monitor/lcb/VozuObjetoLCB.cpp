#include "monitor/lcb/VozuObjetoLCB.h"

#include "foundation/runtime/SysUtils.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using vero::rtl::BoolToStr;
using vero::rtl::IntToStr;

class TMetodoLCB : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  vero::devices::TVozuLCB& Lcb() const { return ObjetoComo<TVozuObjetoLCB>().LCB(); }
  TMonitorConfig& Config() const { return *Objeto().Config(); }
};

#define VERO_METODO(Nome, Corpo)  \
  class Nome : public TMetodoLCB { \
   public:                        \
    using TMetodoLCB::TMetodoLCB; \
    void Execute() override Corpo \
  };

VERO_METODO(TMetodoAtivar, { Lcb().Ativar(); })
VERO_METODO(TMetodoDesativar, { Lcb().Desativar(); })
VERO_METODO(TMetodoAtivo, { Responder(BoolToStr(Lcb().Ativo(), true)); })
VERO_METODO(TMetodoPorta, { Responder(Lcb().Porta()); })
VERO_METODO(TMetodoIntervalo, { Responder(IntToStr(Lcb().Intervalo())); })
VERO_METODO(TMetodoSetIntervalo, { Lcb().SetIntervalo(vero::rtl::StrToInt(Texto(0))); })
VERO_METODO(TMetodoLerFila, { Responder(Lcb().LerFila()); })
VERO_METODO(TMetodoApagarFila, { Lcb().ApagarFila(); })
VERO_METODO(TMetodoFilaCount, { Responder(IntToStr(Lcb().FilaCount())); })
VERO_METODO(TMetodoPrefixoaExcluir, { Responder(Lcb().PrefixoAExcluir()); })
VERO_METODO(TMetodoSetPrefixoaExcluir, {
  Lcb().SetPrefixoAExcluir(Texto(0));
  Config().LCB.PrefixoAExcluir = Texto(0);
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoSufixo, { Responder(Lcb().Sufixo()); })
VERO_METODO(TMetodoSetSufixo, {
  Lcb().SetSufixo(Texto(0));
  Config().LCB.SufixoLeitor = Texto(0);
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoExcluirSufixo, { Responder(BoolToStr(Lcb().ExcluirSufixo, true)); })
VERO_METODO(TMetodoSetExcluirSufixo, {
  const bool v = vero::rtl::StrToBool(Texto(0));
  Lcb().ExcluirSufixo = v;
  Config().LCB.ExcluirSufixo = v;
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoUsarFila, { Responder(BoolToStr(Lcb().UsarFila(), true)); })
VERO_METODO(TMetodoSetUsarFila, { Lcb().SetUsarFila(vero::rtl::StrToBool(Texto(0))); })
VERO_METODO(TMetodoFilaMaxItens, { Responder(IntToStr(Lcb().FilaMaxItens)); })
VERO_METODO(TMetodoSetFilaMaxItens, { Lcb().FilaMaxItens = vero::rtl::StrToInt(Texto(0)); })
VERO_METODO(TMetodoUltimaLeitura, { Responder(Lcb().UltimaLeitura()); })
VERO_METODO(TMetodoUltimoCodigo, { Responder(Lcb().UltimoCodigo()); })
VERO_METODO(TMetodoEnviarString, { Lcb().EnviarString(Texto(0)); })
VERO_METODO(TMetodoLerString, { Responder(Lcb().LerString()); })

#undef VERO_METODO

// Position in this table is the method's index; the interval's setter is
// "setintervalor" for the clients.
constexpr TVozuMetodoDef kMetodos[] = {
    {"ativar", &CriarMetodo<TMetodoAtivar>},
    {"desativar", &CriarMetodo<TMetodoDesativar>},
    {"ativo", &CriarMetodo<TMetodoAtivo>},
    {"porta", &CriarMetodo<TMetodoPorta>},
    {"intervalo", &CriarMetodo<TMetodoIntervalo>},
    {"setintervalor", &CriarMetodo<TMetodoSetIntervalo>},
    {"lerfila", &CriarMetodo<TMetodoLerFila>},
    {"apagarfila", &CriarMetodo<TMetodoApagarFila>},
    {"filacount", &CriarMetodo<TMetodoFilaCount>},
    {"prefixoaexcluir", &CriarMetodo<TMetodoPrefixoaExcluir>},
    {"setprefixoaexcluir", &CriarMetodo<TMetodoSetPrefixoaExcluir>},
    {"sufixo", &CriarMetodo<TMetodoSufixo>},
    {"setsufixo", &CriarMetodo<TMetodoSetSufixo>},
    {"excluirsufixo", &CriarMetodo<TMetodoExcluirSufixo>},
    {"setexcluirsufixo", &CriarMetodo<TMetodoSetExcluirSufixo>},
    {"usarfila", &CriarMetodo<TMetodoUsarFila>},
    {"setusarfila", &CriarMetodo<TMetodoSetUsarFila>},
    {"filamaxitens", &CriarMetodo<TMetodoFilaMaxItens>},
    {"setfilamaxitens", &CriarMetodo<TMetodoSetFilaMaxItens>},
    {"ultimaleitura", &CriarMetodo<TMetodoUltimaLeitura>},
    {"ultimocodigo", &CriarMetodo<TMetodoUltimoCodigo>},
    {"enviarstring", &CriarMetodo<TMetodoEnviarString>},
    {"lerstring", &CriarMetodo<TMetodoLerString>},
};
static_assert(std::size(kMetodos) == 23);

}  // namespace

TVozuObjetoLCB::TVozuObjetoLCB(TMonitorConfig* config, vero::devices::TVozuLCB& lcb)
    : TVozuObjetoDFe(config, kMetodos), fpLCB(&lcb) {}

namespace {

constexpr TCopiaConfig<TLCBConfig, vero::devices::TVozuLCB> kCopiaLCB[] = {
    VERO_COPIA_SET(c.Porta, p.SetPorta),
    VERO_COPIA_SET(c.Intervalo, p.SetIntervalo),
    VERO_COPIA_SET(c.SufixoLeitor, p.SetSufixo),
    VERO_COPIA_CAMPO(c.ExcluirSufixo, p.ExcluirSufixo),
    VERO_COPIA_SET(c.PrefixoAExcluir, p.SetPrefixoAExcluir),
};

}  // namespace

void AplicarConfiguracaoLCB(vero::devices::TVozuLCB& lcb, const TLCBConfig& c) {
  // A reload (every save ends in one) leaves the reader as it found it.
  const bool ativo = lcb.Ativo();
  lcb.Desativar();
  CopiarParaComponente(kCopiaLCB, c, lcb);
  // Codes read go to the queue unless they are typed.
  lcb.SetUsarFila(!c.Teclado);
  if (ativo) lcb.Ativar();
}

}  // namespace vero::monitor
