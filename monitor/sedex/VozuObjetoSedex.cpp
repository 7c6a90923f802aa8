#include "monitor/sedex/VozuObjetoSedex.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::services {

using namespace vero::monitor;
using vero::rtl::Currency;

namespace {

class TMetodoConsultar : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoSedex>();
    const std::string ini = Cmd().Params(0);
    if (!ini.empty()) o.Sedex().LerArqIni(ini);
    o.Sedex().Consultar();
    TLibSedexConsulta r(o.TipoResposta(), TVozuLibCodificacao::codUTF8);
    r.Processar(o.Sedex());
    Cmd().SetResposta("\r\n" + r.GerarTexto());
  }
};

class TMetodoRastrear : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoSedex>();
    o.Sedex().Rastrear(Cmd().Params(0));
    std::string resposta;
    for (int i = 0; i < o.Sedex().Rastreio.Count(); ++i) {
      TLibSedexRastreio r(i, o.TipoResposta(), TVozuLibCodificacao::codUTF8);
      r.Processar(o.Sedex().Rastreio[i]);
      resposta += "\r\n" + r.GerarTexto();
    }
    Cmd().SetResposta(resposta);
  }
};

constexpr TVozuMetodoDef kMetodos[] = {
    {"consultar", CriarMetodo<TMetodoConsultar>},
    {"rastrear", CriarMetodo<TMetodoRastrear>},
};

}  // namespace

TLibSedexConsulta::TLibSedexConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Consulta", tipo, codificacao) {}

namespace campos_consulta {

using T = TLibSedexConsulta;
using O = TVozuSedex;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CodigoServico, &O::CodigoServico>("CodigoServico"),
    Campo<&T::Valor, &O::Valor, &Currency::FromDouble>("Valor"),
    Campo<&T::PrazoEntrega, &O::PrazoEntrega>("PrazoEntrega"),
    Campo<&T::ValorSemAdicionais, &O::ValorSemAdicionais, &Currency::FromDouble>("ValorSemAdicionais"),
    Campo<&T::ValorMaoPropria, &O::ValorMaoPropria, &Currency::FromDouble>("ValorMaoPropria"),
    Campo<&T::ValorAvisoRecebimento, &O::ValorAvisoRecebimento, &Currency::FromDouble>("ValorAvisoRecebimento"),
    Campo<&T::ValorValorDeclarado, &O::ValorValorDeclarado, &Currency::FromDouble>("ValorValorDeclarado"),
    Campo<&T::EntregaDomiciliar, &O::EntregaDomiciliar>("EntregaDomiciliar"),
    Campo<&T::EntregaSabado, &O::EntregaSabado>("EntregaSabado"),
    Campo<&T::Erro, &O::Erro>("Erro"),
    Campo<&T::MsgErro, &O::MsgErro>("MsgErro"),
};

}  // namespace campos_consulta

void TLibSedexConsulta::Processar(const TVozuSedex& s) { PreencherCampos(*this, campos_consulta::kCampos, s); }

const TRttiClass& TLibSedexConsulta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_consulta::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TLibSedexRastreio::TLibSedexRastreio(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Rastreio" + vero::rtl::Trim(vero::foundation::Poem_Zeros(numero, 2)), tipo, codificacao) {}

namespace campos_rastreio {

using T = TLibSedexRastreio;
using O = TVozuRastreio;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::DataHora, &O::DataHora>("DataHora", cTipoTDateTime),
    Campo<&T::Local, &O::Local>("Local"),
    Campo<&T::Situacao, &O::Situacao>("Situacao"),
    Campo<&T::Observacao, &O::Observacao>("Observacao"),
};

}  // namespace campos_rastreio

void TLibSedexRastreio::Processar(const TVozuRastreio& e) { PreencherCampos(*this, campos_rastreio::kCampos, e); }

const TRttiClass& TLibSedexRastreio::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_rastreio::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TVozuObjetoSedex::TVozuObjetoSedex(TMonitorConfig* config, TVozuSedex& sedex)
    : TVozuObjetoDFe(config, kMetodos), fSedex(&sedex) {}

TVozuLibRespostaTipo TVozuObjetoSedex::TipoResposta() const {
  return GetTipoResposta();
}

}  // namespace vero::services
