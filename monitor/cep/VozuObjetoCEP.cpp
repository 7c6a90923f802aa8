#include "monitor/cep/VozuObjetoCEP.h"

#include "monitor/cep/VozuLibCEPRespostas.h"

namespace vero::services {

using vero::monitor::TVozuMetodo;
using vero::monitor::TVozuMetodoDef;

namespace {

class TMetodoBuscarPorCEP : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoCEP>();
    o.CEP().BuscarPorCEP(Cmd().Params(0));
    o.RespostaConsulta();
  }
};

class TMetodoBuscarPorLogradouro : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoCEP>();
    o.CEP().BuscarPorLogradouro(Cmd().Params(0), Cmd().Params(1), Cmd().Params(2), Cmd().Params(3), Cmd().Params(4));
    o.RespostaConsulta();
  }
};

constexpr TVozuMetodoDef kMetodos[] = {
    {"buscarporcep", vero::monitor::CriarMetodo<TMetodoBuscarPorCEP>},
    {"buscarporlogradouro", vero::monitor::CriarMetodo<TMetodoBuscarPorLogradouro>},
};

}  // namespace

TVozuObjetoCEP::TVozuObjetoCEP(vero::monitor::TMonitorConfig* config, TZaduZEV& cep)
    : TVozuObjetoDFe(config, kMetodos), fCEP(&cep) {}

void TVozuObjetoCEP::RespostaConsulta() {
  const auto formato = GetTipoResposta();
  TCepResposta r(formato, vero::monitor::TVozuLibCodificacao::codUTF8);
  r.Processar(*fCEP);
  Cmd()->SetResposta("\r\n" + r.GerarTexto());
}

}  // namespace vero::services
