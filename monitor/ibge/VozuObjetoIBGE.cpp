#include "monitor/ibge/VozuObjetoIBGE.h"

#include <cstdio>

#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::services {

using namespace vero::monitor;

namespace {

// The shortest decimal text, with the decimal comma of the Brazilian form.
std::string AreaTexto(double a) {
  if (a == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", a);
  return vero::rtl::StringReplace(buf, ".", ",", vero::rtl::ReplaceFlag::None);
}

class TMetodoBuscarPorCodigo : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoIBGE>();
    o.IBGE().BuscarPorCodigo(vero::rtl::StrToInt(Cmd().Params(0)));
    o.Responder();
  }
};

class TMetodoBuscarPorNome : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    auto& o = ObjetoComo<TVozuObjetoIBGE>();
    o.IBGE().BuscarPorNome(Cmd().Params(0), "", false);
    o.Responder();
  }
};

constexpr TVozuMetodoDef kMetodos[] = {
    {"buscarporcodigo", CriarMetodo<TMetodoBuscarPorCodigo>},
    {"buscarpornome", CriarMetodo<TMetodoBuscarPorNome>},
};

}  // namespace

TLibIBGEResposta::TLibIBGEResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Cidade" + std::to_string(numero), tipo, codificacao) {}

namespace campos_cidade {

std::string Texto(int32_t v) { return std::to_string(v); }

using T = TLibIBGEResposta;
using O = TVozuIBGECidade;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::UF, &O::UF>("UF"),
    Campo<&T::CodUF, &O::CodUF, &Texto>("CodUF"),
    Campo<&T::Municipio, &O::Municipio>("Municipio"),
    Campo<&T::CodMunicipio, &O::CodMunicipio, &Texto>("CodMunicipio"),
    Campo<&T::Area, &O::Area, &AreaTexto>("Area"),
};

}  // namespace campos_cidade

void TLibIBGEResposta::Processar(const TVozuIBGECidade& c) { PreencherCampos(*this, campos_cidade::kCampos, c); }

const TRttiClass& TLibIBGEResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_cidade::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TVozuObjetoIBGE::TVozuObjetoIBGE(TMonitorConfig* config, TVozuIBGE& ibge)
    : TVozuObjetoDFe(config, kMetodos), fIBGE(&ibge) {}

void TVozuObjetoIBGE::Responder() {
  if (fIBGE->Cidades.Count() == 0) throw vero::rtl::Exception("Nenhuma Cidade encontrada");
  const auto formato = GetTipoResposta();
  std::string resposta;
  for (int i = 0; i < fIBGE->Cidades.Count(); ++i) {
    TLibIBGEResposta r(i + 1, formato, TVozuLibCodificacao::codUTF8);
    r.Processar(fIBGE->Cidades[i]);
    resposta += r.GerarTexto();
  }
  Cmd()->SetResposta(resposta);
}

}  // namespace vero::services
