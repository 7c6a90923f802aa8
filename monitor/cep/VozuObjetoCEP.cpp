#include "monitor/cep/VozuObjetoCEP.h"

#include <string>

#include "monitor/cep/VozuLibCEPRespostas.h"

namespace vero::services {

using vero::monitor::TVozuMetodo;
using vero::monitor::TVozuMetodoDef;

namespace {

// With no provider chosen the component's refusal names only its base
// class; the setting that chooses one is added to it.
template <typename F>
void Buscar(TZaduZEV& cep, F&& buscar) {
  try {
    buscar();
  } catch (const EZaduZEVException& e) {
    const std::string texto = e.what();
    if (cep.WebService() != TZaduZEVWebService::wsNenhum || texto.rfind("WebService ", 0) != 0) throw;
    throw EZaduZEVException(texto + ". Nenhum provedor de CEP escolhido: defina WebService na seção [CEP] (1 a " +
                            std::to_string(kQuantidadeWebServicesCEP - 1) + ").");
  }
}

class TMetodoBuscarPorCEP : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoCEP>();
    Buscar(o.CEP(), [&] { o.CEP().BuscarPorCEP(Cmd().Params(0)); });
    o.RespostaConsulta();
  }
};

class TMetodoBuscarPorLogradouro : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoCEP>();
    Buscar(o.CEP(), [&] {
      o.CEP().BuscarPorLogradouro(Cmd().Params(0), Cmd().Params(1), Cmd().Params(2), Cmd().Params(3), Cmd().Params(4));
    });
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
