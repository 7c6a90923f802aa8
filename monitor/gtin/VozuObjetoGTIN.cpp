#include "monitor/gtin/VozuObjetoGTIN.h"


namespace vero::services {

using namespace vero::monitor;

TGTINResposta::TGTINResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Consulta", tipo, codificacao) {}

void TGTINResposta::Processar(TVozuGTIN& gtin) {
  const TGTINConsulta& c = gtin.WebServices().Consulta();
  NCM = c.NCM;
  CEST = c.CEST;
  xProd = c.xProd;
  cStat = c.cStat;
  tpGTIN = c.tpGTIN;
  xMotivo = c.xMotivo;
  dhResp = c.dhResp;
}

const TRttiClass& TGTINResposta::StaticClassInfo() {
  using T = TGTINResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::NCM>("NCM"),
      Publicado<&T::CEST>("CEST"),
      Publicado<&T::xProd>("xProd"),
      Publicado<&T::cStat>("cStat"),
      Publicado<&T::tpGTIN>("tpGTIN"),
      Publicado<&T::xMotivo>("xMotivo"),
      Publicado<&T::dhResp>("dhResp", cTipoTDateTime),
  };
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
