#include "monitor/sedex/VozuObjetoSedex.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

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

void TLibSedexConsulta::Processar(const TVozuSedex& s) {
  CodigoServico = s.CodigoServico;
  Valor = Currency::FromDouble(s.Valor);
  PrazoEntrega = s.PrazoEntrega;
  ValorSemAdicionais = Currency::FromDouble(s.ValorSemAdicionais);
  ValorMaoPropria = Currency::FromDouble(s.ValorMaoPropria);
  ValorAvisoRecebimento = Currency::FromDouble(s.ValorAvisoRecebimento);
  ValorValorDeclarado = Currency::FromDouble(s.ValorValorDeclarado);
  EntregaDomiciliar = s.EntregaDomiciliar;
  EntregaSabado = s.EntregaSabado;
  Erro = s.Erro;
  MsgErro = s.MsgErro;
}

const TRttiClass& TLibSedexConsulta::StaticClassInfo() {
  using T = TLibSedexConsulta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::CodigoServico>("CodigoServico"),
      Publicado<&T::Valor>("Valor"),
      Publicado<&T::PrazoEntrega>("PrazoEntrega"),
      Publicado<&T::ValorSemAdicionais>("ValorSemAdicionais"),
      Publicado<&T::ValorMaoPropria>("ValorMaoPropria"),
      Publicado<&T::ValorAvisoRecebimento>("ValorAvisoRecebimento"),
      Publicado<&T::ValorValorDeclarado>("ValorValorDeclarado"),
      Publicado<&T::EntregaDomiciliar>("EntregaDomiciliar"),
      Publicado<&T::EntregaSabado>("EntregaSabado"),
      Publicado<&T::Erro>("Erro"),
      Publicado<&T::MsgErro>("MsgErro"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TLibSedexRastreio::TLibSedexRastreio(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Rastreio" + vero::rtl::Trim(vero::foundation::Poem_Zeros(numero, 2)), tipo, codificacao) {}

void TLibSedexRastreio::Processar(const TVozuRastreio& e) {
  DataHora = e.DataHora;
  Local = e.Local;
  Situacao = e.Situacao;
  Observacao = e.Observacao;
}

const TRttiClass& TLibSedexRastreio::StaticClassInfo() {
  using T = TLibSedexRastreio;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::DataHora>("DataHora", cTipoTDateTime),
      Publicado<&T::Local>("Local"),
      Publicado<&T::Situacao>("Situacao"),
      Publicado<&T::Observacao>("Observacao"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TVozuObjetoSedex::TVozuObjetoSedex(TMonitorConfig* config, TVozuSedex& sedex)
    : TVozuObjetoDFe(config, kMetodos), fSedex(&sedex) {}

TVozuLibRespostaTipo TVozuObjetoSedex::TipoResposta() const {
  return GetTipoResposta();
}

}  // namespace vero::services
