#include "monitor/dis/VozuObjetoDIS.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using namespace vero::devices;
using vero::rtl::BoolToStr;
using vero::rtl::IntToStr;

class TMetodoDIS : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TDaruDAR& Dis() const { return ObjetoComo<TVozuObjetoDIS>().DIS(); }
  int32_t Inteiro(int i) const { return int32_t(vero::rtl::StrToInt(Texto(i))); }
};

// A name outside its enumeration is refused, so nothing stores a value the
// component has no meaning for.
template <typename E, std::size_t N>
E Valor(const std::array<std::string_view, N>& nomes, const std::string& nome, const char* tipo) {
  for (std::size_t i = 0; i < N; ++i)
    if (vero::rtl::SameText(nomes[i], nome)) return E(i);
  throw vero::rtl::Exception("Valor inválido para " + std::string(tipo) + ": \"" + nome + "\"");
}

template <std::size_t N>
std::string Nome(const std::array<std::string_view, N>& nomes, std::size_t i) {
  return i < N ? std::string(nomes[i]) : IntToStr(int64_t(i));
}

#define VERO_METODO(Nome, Corpo)  \
  class Nome : public TMetodoDIS { \
   public:                        \
    using TMetodoDIS::TMetodoDIS; \
    void Execute() override Corpo \
  };

VERO_METODO(TMetodoAtivar, { Dis().Ativar(); })
VERO_METODO(TMetodoDesativar, { Dis().Desativar(); })
VERO_METODO(TMetodoAtivo, { Responder(BoolToStr(Dis().Ativo(), true)); })
VERO_METODO(TMetodoModeloStr, { Responder(Dis().ModeloStr()); })
VERO_METODO(TMetodoModelo, { Responder(Nome(kDaruDARModeloNomes, std::size_t(Dis().Modelo()))); })
VERO_METODO(TMetodoPorta, { Responder(Dis().Porta()); })
VERO_METODO(TMetodoTrabalhando, { Responder(BoolToStr(Dis().Trabalhando(), true)); })
VERO_METODO(TMetodoLinhasCount, { Responder(IntToStr(Dis().LinhasCount())); })
VERO_METODO(TMetodoSetLinhasCount, { Dis().SetLinhasCount(Inteiro(0)); })
VERO_METODO(TMetodoColunas, { Responder(IntToStr(Dis().Colunas())); })
VERO_METODO(TMetodoSetColunas, { Dis().SetColunas(Inteiro(0)); })
VERO_METODO(TMetodoAlinhamento, { Responder(Nome(kDaruDARAlinhamentoNomes, std::size_t(Dis().Alinhamento))); })
VERO_METODO(TMetodoSetAlinhamento, {
  Dis().Alinhamento = Valor<TDaruDARAlinhamento>(kDaruDARAlinhamentoNomes, Texto(0), "TDaruDARAlinhamento");
})
VERO_METODO(TMetodoIntervalo, { Responder(IntToStr(Dis().Intervalo())); })
VERO_METODO(TMetodoSetIntervalo, { Dis().SetIntervalo(Inteiro(0)); })
VERO_METODO(TMetodoPassos, { Responder(IntToStr(Dis().Passos())); })
VERO_METODO(TMetodoSetPassos, {
  // A line moves by at most its width in one tick.
  const int32_t passos = Inteiro(0);
  if (passos > TDaruDAR::kMaxLinhasColunas)
    throw vero::rtl::Exception("Passos " + IntToStr(passos) + " fora da faixa: no máximo " +
                               IntToStr(TDaruDAR::kMaxLinhasColunas) + " caracteres por passo");
  Dis().SetPassos(passos);
})
VERO_METODO(TMetodoLimparDisplay, { Dis().LimparDisplay(); })
VERO_METODO(TMetodoEscrever, { Dis().Escrever(Texto(0)); })
VERO_METODO(TMetodoPosicionarCursor, { Dis().PosicionarCursor(Inteiro(0), Inteiro(1)); })
VERO_METODO(TMetodoParar, { Dis().Parar(); })
VERO_METODO(TMetodoContinuar, { Dis().Continuar(); })
VERO_METODO(TMetodoPararLinha, { Dis().PararLinha(Inteiro(0)); })
VERO_METODO(TMetodoContinuarLinha, { Dis().ContinuarLinha(Inteiro(0)); })
VERO_METODO(TMetodoExibirLinha, {
  const int32_t linha = Inteiro(0);
  const std::string terceiro = Texto(2);
  if (terceiro.empty()) {
    Dis().ExibirLinha(linha, Texto(1));
  } else if (vero::rtl::LowerCase(terceiro.substr(0, 3)) == "efe") {
    Dis().ExibirLinha(linha, Texto(1),
                      Valor<TDaruDAREfeitoExibir>(kDaruDAREfeitoExibirNomes, terceiro, "TDaruDAREfeitoExibir"));
  } else {
    Dis().ExibirLinha(linha, Texto(1),
                      Valor<TDaruDARAlinhamento>(kDaruDARAlinhamentoNomes, terceiro, "TDaruDARAlinhamento"));
  }
})
VERO_METODO(TMetodoRolarLinha, {
  const int32_t linha = Inteiro(0);
  Dis().RolarLinha(linha, Valor<TDaruDAREfeitoRolar>(kDaruDAREfeitoRolarNomes, Texto(1), "TDaruDAREfeitoRolar"));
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
    {"trabalhando", &CriarMetodo<TMetodoTrabalhando>},
    {"linhascount", &CriarMetodo<TMetodoLinhasCount>},
    {"setlinhascount", &CriarMetodo<TMetodoSetLinhasCount>},
    {"colunas", &CriarMetodo<TMetodoColunas>},
    {"setcolunas", &CriarMetodo<TMetodoSetColunas>},
    {"alinhamento", &CriarMetodo<TMetodoAlinhamento>},
    {"setalinhamento", &CriarMetodo<TMetodoSetAlinhamento>},
    {"intervalo", &CriarMetodo<TMetodoIntervalo>},
    {"setintervalor", &CriarMetodo<TMetodoSetIntervalo>},
    {"passos", &CriarMetodo<TMetodoPassos>},
    {"setpassos", &CriarMetodo<TMetodoSetPassos>},
    {"limpardisplay", &CriarMetodo<TMetodoLimparDisplay>},
    {"escrever", &CriarMetodo<TMetodoEscrever>},
    {"posicionarcursor", &CriarMetodo<TMetodoPosicionarCursor>},
    {"parar", &CriarMetodo<TMetodoParar>},
    {"continuar", &CriarMetodo<TMetodoContinuar>},
    {"pararlinha", &CriarMetodo<TMetodoPararLinha>},
    {"continuarlinha", &CriarMetodo<TMetodoContinuarLinha>},
    {"exibirlinha", &CriarMetodo<TMetodoExibirLinha>},
    {"rolarlinha", &CriarMetodo<TMetodoRolarLinha>},
};
static_assert(std::size(kMetodos) == 26);

}  // namespace

TVozuObjetoDIS::TVozuObjetoDIS(TMonitorConfig* config, TDaruDAR& dis) : TVozuObjetoDFe(config, kMetodos), fpDIS(&dis) {}

namespace {

constexpr TCopiaConfig<TDISConfig, TDaruDAR> kCopiaDIS[] = {
    VERO_COPIA_SET(c.Intervalo, p.SetIntervalo),
    VERO_COPIA_SET(c.Passos, p.SetPassos),
    VERO_COPIA_SET(c.IntervaloEnvioBytes, p.SetIntervaloEnvioBytes),
};

}  // namespace

void AplicarConfiguracaoDIS(TDaruDAR& dis, const TDISConfig& c) {
  // A reload (every save ends in one) leaves the display as it found it.
  const bool ativo = dis.Ativo();
  dis.Desativar();
  CopiarParaComponente(kCopiaDIS, c, dis);
  if (c.Modelo >= 0 && std::size_t(c.Modelo) < kDaruDARModeloNomes.size()) dis.SetModelo(TDaruDARModelo(c.Modelo));
  // The port after the model, which may replace the display's driver.
  dis.SetPorta(c.Porta);
  if (ativo) dis.Ativar();
}

}  // namespace vero::monitor
