#include "monitor/gtin/VozuObjetoGTIN.h"

#include "monitor/answer/CamposResposta.h"

namespace vero::services {

using namespace vero::monitor;

TGTINResposta::TGTINResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Consulta", tipo, codificacao) {}

namespace campos_gtin {

using T = TGTINResposta;
using O = TGTINConsulta;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::NCM, &O::NCM>("NCM"),
    Campo<&T::CEST, &O::CEST>("CEST"),
    Campo<&T::xProd, &O::xProd>("xProd"),
    Campo<&T::cStat, &O::cStat>("cStat"),
    Campo<&T::tpGTIN, &O::tpGTIN>("tpGTIN"),
    Campo<&T::xMotivo, &O::xMotivo>("xMotivo"),
    Campo<&T::dhResp, &O::dhResp>("dhResp", cTipoTDateTime),
};

}  // namespace campos_gtin

void TGTINResposta::Processar(TVozuGTIN& gtin) {
  PreencherCampos(*this, campos_gtin::kCampos, gtin.WebServices().Consulta());
}

const TRttiClass& TGTINResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_gtin::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

namespace {

class TMetodoGTINConsultar : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoGTIN>();
    // Not validated here: the consultation keeps the digits.
    if (o.GTIN().Consultar(Cmd().Params(0))) {
      TGTINResposta r(o.TipoResposta(), TVozuLibCodificacao::codUTF8);
      r.Processar(o.GTIN());
      Cmd().SetResposta("\r\n" + r.GerarTexto());
    }
  }
};

constexpr TVozuMetodoDef kMetodos[] = {
    {"consultar", CriarMetodo<TMetodoGTINConsultar>},
};

}  // namespace

TVozuObjetoGTIN::TVozuObjetoGTIN(TMonitorConfig* config, TVozuGTIN& gtin)
    : TVozuObjetoDFe(config, kMetodos), fGTIN(&gtin) {}

TVozuLibRespostaTipo TVozuObjetoGTIN::TipoResposta() const { return GetTipoResposta(); }

}  // namespace vero::services
