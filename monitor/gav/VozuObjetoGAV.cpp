#include "monitor/gav/VozuObjetoGAV.h"

#include "foundation/runtime/SysUtils.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using namespace vero::devices;
using vero::rtl::BoolToStr;
using vero::rtl::IntToStr;

class TMetodoGAV : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuGAV& Gav() const { return ObjetoComo<TVozuObjetoGAV>().GAV(); }
  TMonitorConfig& Config() const { return *Objeto().Config(); }
};

#define VERO_METODO(Nome, Corpo)  \
  class Nome : public TMetodoGAV { \
   public:                        \
    using TMetodoGAV::TMetodoGAV; \
    void Execute() override Corpo \
  };

template <std::size_t N>
std::string NomeDe(const std::array<std::string_view, N>& nomes, std::size_t i) {
  return i < N ? std::string(nomes[i]) : IntToStr(int64_t(i));
}

VERO_METODO(TMetodoAtivar, { Gav().Ativar(); })
VERO_METODO(TMetodoDesativar, { Gav().Desativar(); })
VERO_METODO(TMetodoAtivo, { Responder(BoolToStr(Gav().Ativo(), true)); })
VERO_METODO(TMetodoModeloStr, { Responder(Gav().ModeloStr()); })
VERO_METODO(TMetodoModelo, { Responder(NomeDe(kVozuGAVModeloNomes, std::size_t(Gav().Modelo()))); })
VERO_METODO(TMetodoPorta, { Responder(Gav().Porta()); })
VERO_METODO(TMetodoAbreGaveta, { Gav().AbreGaveta(); })
VERO_METODO(TMetodoGavetaAberta, { Responder(BoolToStr(Gav().GavetaAberta(), true)); })
VERO_METODO(TMetodoStrComando, { Responder(Gav().StrComando()); })
VERO_METODO(TMetodoSetStrComando, {
  // The component refuses first, so a refused value never reaches the file.
  Gav().SetStrComando(Texto(0));
  Config().GAV.StringAbertura = Texto(0);
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoAberturaIntervalo, { Responder(IntToStr(Gav().AberturaIntervalo())); })
VERO_METODO(TMetodoSetAberturaIntervalo, {
  const int32_t v = vero::rtl::StrToIntDef(vero::rtl::Trim(Texto(0)), Gav().AberturaIntervalo());
  Gav().SetAberturaIntervalo(v);
  Config().GAV.AberturaIntervalo = v;
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoAberturaAntecipada, {
  Responder(NomeDe(kVozuGAVAberturaAntecipadaNomes, std::size_t(Gav().AberturaAntecipada())));
})

#undef VERO_METODO

// Position in this table is the method's index.
constexpr TVozuMetodoDef kMetodos[] = {
    {"ativar", &CriarMetodo<TMetodoAtivar>},
    {"desativar", &CriarMetodo<TMetodoDesativar>},
    {"ativo", &CriarMetodo<TMetodoAtivo>},
    {"modelostr", &CriarMetodo<TMetodoModeloStr>},
    {"modelo", &CriarMetodo<TMetodoModelo>},
    {"porta", &CriarMetodo<TMetodoPorta>},
    {"abregaveta", &CriarMetodo<TMetodoAbreGaveta>},
    {"gavetaaberta", &CriarMetodo<TMetodoGavetaAberta>},
    {"strcomando", &CriarMetodo<TMetodoStrComando>},
    {"setstrcomando", &CriarMetodo<TMetodoSetStrComando>},
    {"aberturaintervalo", &CriarMetodo<TMetodoAberturaIntervalo>},
    {"setaberturaintervalo", &CriarMetodo<TMetodoSetAberturaIntervalo>},
    {"aberturaantecipada", &CriarMetodo<TMetodoAberturaAntecipada>},
};
static_assert(std::size(kMetodos) == 13);

}  // namespace

TVozuObjetoGAV::TVozuObjetoGAV(TMonitorConfig* config, TVozuGAV& gav) : TVozuObjetoDFe(config, kMetodos), fpGAV(&gav) {}

namespace {

constexpr TCopiaConfig<TGAVConfig, TVozuGAV> kCopiaGAV[] = {
    VERO_COPIA_SET(c.Porta, p.SetPorta),
    VERO_COPIA_SET(c.StringAbertura, p.SetStrComando),
    VERO_COPIA_SET(c.AberturaIntervalo, p.SetAberturaIntervalo),
};

}  // namespace

void AplicarConfiguracaoGAV(TVozuGAV& gav, const TGAVConfig& c) {
  // A reload (every save ends in one) leaves the drawer as it found it.
  const bool ativo = gav.Ativo();
  gav.Desativar();
  if (c.Modelo >= 0 && c.Modelo < kVozuGAVModelos) gav.SetModelo(TVozuGAVModelo(c.Modelo));
  CopiarParaComponente(kCopiaGAV, c, gav);
  if (c.AcaoAberturaAntecipada >= 0 && std::size_t(c.AcaoAberturaAntecipada) < kVozuGAVAberturaAntecipadaNomes.size())
    gav.SetAberturaAntecipada(TVozuGAVAberturaAntecipada(c.AcaoAberturaAntecipada));
  if (ativo) gav.Ativar();
}

}  // namespace vero::monitor
