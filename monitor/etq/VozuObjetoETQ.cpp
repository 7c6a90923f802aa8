#include "monitor/etq/VozuObjetoETQ.h"

#include <array>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/ArquivoComum.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/PortaPermitida.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using namespace vero::devices;
using vero::rtl::IntToStr;
using vero::rtl::StrToInt;
using vero::rtl::Trim;

class TMetodoETQ : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuETQ& Etq() const { return ObjetoComo<TVozuObjetoETQ>().ETQ(); }
  TMonitorConfig& Config() const { return *Objeto().Config(); }
  int32_t Inteiro(int i) const { return StrToInt(Cmd().Params(i)); }
  int32_t InteiroAparado(int i) const { return StrToInt(Trim(Cmd().Params(i))); }
  // An ordinal outside the enumeration is refused, naming the value.
  template <class E, std::size_t N>
  E Ordinal(int i, const std::array<std::string_view, N>& nomes) const {
    const int32_t v = Inteiro(i);
    if (v < 0 || std::size_t(v) >= N) throw vero::rtl::Exception("Valor fora da enumeração: " + IntToStr(v));
    (void)nomes;
    return E(v);
  }
  // Empty parameters take the configured value.
  int32_t OuConfigurado(int i, int32_t configurado) const {
    return Texto(i).empty() ? configurado : Inteiro(i);
  }
};

#define VERO_METODO(Nome, Corpo)          \
  class Nome : public TMetodoETQ {        \
   public:                                \
    using TMetodoETQ::TMetodoETQ;         \
    void Execute() override Corpo         \
  };

template <std::size_t N>
std::string NomeDe(const std::array<std::string_view, N>& nomes, std::size_t i) {
  return i < N ? std::string(nomes[i]) : IntToStr(int64_t(i));
}

std::string Bool(bool b) { return b ? "True" : "False"; }

VERO_METODO(TMetodoAtivar, { Etq().Ativar(); })
VERO_METODO(TMetodoDesativar, { Etq().Desativar(); })
VERO_METODO(TMetodoAtivo, { Responder(Bool(Etq().Ativo())); })
VERO_METODO(TMetodoModeloStr, { Responder(Etq().ModeloStr()); })
VERO_METODO(TMetodoModelo, { Responder(NomeDe(kVozuETQModeloNomes, std::size_t(Etq().Modelo()))); })
VERO_METODO(TMetodoPorta, { Responder(Etq().Porta()); })
VERO_METODO(TMetodoSetPorta, {
  ValidarPortaComando(Texto(0), Config());
  Etq().SetPorta(Texto(0));
})
VERO_METODO(TMetodoTemperatura, { Responder(IntToStr(Etq().Temperatura())); })
VERO_METODO(TMetodoSetTemperatura, { Etq().SetTemperatura(Inteiro(0)); })
VERO_METODO(TMetodoIniciarEtiqueta, { Etq().IniciarEtiqueta(); })
VERO_METODO(TMetodoFinalizarEtiqueta, {
  Etq().FinalizarEtiqueta(vero::rtl::StrToIntDef(Texto(0), 1), vero::rtl::StrToIntDef(Texto(1), 0));
})
VERO_METODO(TMetodoAvanco, { Responder(IntToStr(Etq().Avanco())); })
VERO_METODO(TMetodoSetAvanco, { Etq().SetAvanco(Inteiro(0)); })
VERO_METODO(TMetodoUnidade, { Responder(NomeDe(kVozuETQUnidadeNomes, std::size_t(Etq().Unidade()))); })
VERO_METODO(TMetodoSetUnidade, { Etq().SetUnidade(Ordinal<TVozuETQUnidade>(0, kVozuETQUnidadeNomes)); })
VERO_METODO(TMetodoDPI, { Responder(NomeDe(kVozuETQDPINomes, std::size_t(Etq().DPI()))); })
VERO_METODO(TMetodoSetDPI, { Etq().SetDPI(Ordinal<TVozuETQDPI>(0, kVozuETQDPINomes)); })
VERO_METODO(TMetodoOrigem, { Responder(NomeDe(kVozuETQOrigemNomes, std::size_t(Etq().Origem()))); })
VERO_METODO(TMetodoSetOrigem, { Etq().SetOrigem(Ordinal<TVozuETQOrigem>(0, kVozuETQOrigemNomes)); })
VERO_METODO(TMetodoBackFeed, { Responder(NomeDe(kVozuETQBackFeedNomes, std::size_t(Etq().BackFeed()))); })
VERO_METODO(TMetodoSetBackFeed, { Etq().SetBackFeed(Ordinal<TVozuETQBackFeed>(0, kVozuETQBackFeedNomes)); })
VERO_METODO(TMetodoVelocidade, { Responder(IntToStr(Etq().Velocidade())); })
VERO_METODO(TMetodoSetVelocidade, { Etq().SetVelocidade(Inteiro(0)); })
VERO_METODO(TMetodoMargemEsquerda, { Responder(IntToStr(Etq().MargemEsquerda)); })
VERO_METODO(TMetodoSetMargemEsquerda, { Etq().MargemEsquerda = Inteiro(0); })
VERO_METODO(TMetodoImprimirTexto, {
  Etq().ImprimirTexto(TVozuETQOrientacao(Ordinal<TVozuETQOrientacao>(0, kVozuETQOrientacaoNomes)),
                      InteiroAparado(1), InteiroAparado(2), InteiroAparado(3), InteiroAparado(4), InteiroAparado(5),
                      Texto(6), vero::rtl::StrToIntDef(Trim(Texto(7)), 0), vero::rtl::StrToBoolDef(Trim(Texto(8)), false));
})
VERO_METODO(TMetodoImprimirBarras, {
  const int32_t tipo = Inteiro(1);
  if (tipo < 0 || std::size_t(tipo) >= kVozuTipoCodBarraNomes.size())
    throw vero::rtl::Exception("Valor fora da enumeração: " + IntToStr(tipo));
  Etq().ImprimirBarras(Ordinal<TVozuETQOrientacao>(0, kVozuETQOrientacaoNomes), TVozuTipoCodBarra(tipo), Inteiro(2),
                       Inteiro(3), Inteiro(4), Inteiro(5), Texto(6), Inteiro(7),
                       Ordinal<TVozuETQBarraExibeCodigo>(8, kVozuETQBarraExibeCodigoNomes));
})
VERO_METODO(TMetodoImprimirLinha, { Etq().ImprimirLinha(Inteiro(0), Inteiro(1), Inteiro(2), Inteiro(3)); })
VERO_METODO(TMetodoImprimirCaixa, {
  Etq().ImprimirCaixa(Inteiro(0), Inteiro(1), Inteiro(2), Inteiro(3), Inteiro(4), Inteiro(5), 0);
})
VERO_METODO(TMetodoImprimirImagem, { Etq().ImprimirImagem(Inteiro(0), Inteiro(1), Inteiro(2), Texto(3)); })
VERO_METODO(TMetodoImprimir, {
  Etq().Imprimir(OuConfigurado(0, Config().ETQ.Copias), OuConfigurado(1, Config().ETQ.Avanco));
})
VERO_METODO(TMetodoCarregarImagem, {
  vero::rtl::VerificarArquivoComum(Trim(Texto(0)), TamanhoMaximoArquivo(Config().VeroRevaruz));
  std::string nome = Texto(1);
  Etq().CarregarImagem(Texto(0), nome, vero::rtl::StrToBoolDef(Trim(Texto(2)), true));
})
VERO_METODO(TMetodoLimparMemoria, { Responder(Bool(Etq().LimparMemoria())); })
VERO_METODO(TMetodoSetLimparMemoria, {
  const std::string v = Trim(Texto(0));
  bool b = false;
  if (!vero::rtl::TryStrToBool(v, b)) throw vero::rtl::Exception("\"" + v + "\" is not a valid boolean.");
  Etq().SetLimparMemoria(b);
})
VERO_METODO(TMetodoImprimirQRCode, {
  Etq().ImprimirQRCode(Inteiro(0), Inteiro(1), Texto(2), Inteiro(3), Inteiro(4), Inteiro(5));
})
VERO_METODO(TMetodoGerarStreamBase64, {
  Responder("\r\n" + Etq().GerarStreamBase64(OuConfigurado(0, Config().ETQ.Copias),
                                              OuConfigurado(1, Config().ETQ.Avanco)));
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
    {"setporta", &CriarMetodo<TMetodoSetPorta>},
    {"temperatura", &CriarMetodo<TMetodoTemperatura>},
    {"settemperatura", &CriarMetodo<TMetodoSetTemperatura>},
    {"iniciaretiqueta", &CriarMetodo<TMetodoIniciarEtiqueta>},
    {"finalizaretiqueta", &CriarMetodo<TMetodoFinalizarEtiqueta>},
    {"avanco", &CriarMetodo<TMetodoAvanco>},
    {"setavanco", &CriarMetodo<TMetodoSetAvanco>},
    {"unidade", &CriarMetodo<TMetodoUnidade>},
    {"setunidade", &CriarMetodo<TMetodoSetUnidade>},
    {"dpi", &CriarMetodo<TMetodoDPI>},
    {"setdpi", &CriarMetodo<TMetodoSetDPI>},
    {"origem", &CriarMetodo<TMetodoOrigem>},
    {"setorigem", &CriarMetodo<TMetodoSetOrigem>},
    {"backfeed", &CriarMetodo<TMetodoBackFeed>},
    {"setbackfeed", &CriarMetodo<TMetodoSetBackFeed>},
    {"velocidade", &CriarMetodo<TMetodoVelocidade>},
    {"setvelocidade", &CriarMetodo<TMetodoSetVelocidade>},
    {"margemesquerda", &CriarMetodo<TMetodoMargemEsquerda>},
    {"setmargemesquerda", &CriarMetodo<TMetodoSetMargemEsquerda>},
    {"imprimirtexto", &CriarMetodo<TMetodoImprimirTexto>},
    {"imprimirbarras", &CriarMetodo<TMetodoImprimirBarras>},
    {"imprimirlinha", &CriarMetodo<TMetodoImprimirLinha>},
    {"imprimircaixa", &CriarMetodo<TMetodoImprimirCaixa>},
    {"imprimirimagem", &CriarMetodo<TMetodoImprimirImagem>},
    {"imprimir", &CriarMetodo<TMetodoImprimir>},
    {"carregarimagem", &CriarMetodo<TMetodoCarregarImagem>},
    {"limparmemoria", &CriarMetodo<TMetodoLimparMemoria>},
    {"setlimparmemoria", &CriarMetodo<TMetodoSetLimparMemoria>},
    {"imprimirqrcode", &CriarMetodo<TMetodoImprimirQRCode>},
    {"GerarStreamBase64", &CriarMetodo<TMetodoGerarStreamBase64>},
};
static_assert(std::size(kMetodos) == 36);

template <class E, std::size_t N>
void SeValido(int32_t v, const std::array<std::string_view, N>&, void (TVozuETQ::*set)(E), TVozuETQ& etq) {
  if (v >= 0 && std::size_t(v) < N) (etq.*set)(E(v));
}

constexpr TCopiaConfig<TETQConfig, TVozuETQ> kCopiaETQ[] = {
    VERO_COPIA_SET(c.Porta, p.SetPorta),
    VERO_COPIA_SET(c.LimparMemoria, p.SetLimparMemoria),
    VERO_COPIA_SET(c.Temperatura, p.SetTemperatura),
    VERO_COPIA_SET(c.Velocidade, p.SetVelocidade),
    VERO_COPIA_CAMPO(c.MargemEsquerda, p.MargemEsquerda),
};

}  // namespace

TVozuObjetoETQ::TVozuObjetoETQ(TMonitorConfig* config, TVozuETQ& etq)
    : TVozuObjetoDFe(config, kMetodos), fpETQ(&etq) {}

// The model first: a new model's driver takes over the settings of the old.
void AplicarConfiguracaoETQ(TVozuETQ& etq, const TETQConfig& c) {
  // A reload (every save ends in one) leaves the printer as it found it.
  const bool ativo = etq.Ativo();
  etq.Desativar();
  SeValido(c.Modelo, kVozuETQModeloNomes, &TVozuETQ::SetModelo, etq);
  CopiarParaComponente(kCopiaETQ, c, etq);
  SeValido(c.DPI, kVozuETQDPINomes, &TVozuETQ::SetDPI, etq);
  SeValido(c.BackFeed, kVozuETQBackFeedNomes, &TVozuETQ::SetBackFeed, etq);
  SeValido(c.Origem, kVozuETQOrigemNomes, &TVozuETQ::SetOrigem, etq);
  SeValido(c.Unidade, kVozuETQUnidadeNomes, &TVozuETQ::SetUnidade, etq);
  if (ativo) etq.Ativar();
}

}  // namespace vero::monitor
