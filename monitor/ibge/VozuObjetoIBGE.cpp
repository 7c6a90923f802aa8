#include "monitor/ibge/VozuObjetoIBGE.h"

#include <cstdio>

#include "foundation/runtime/SysUtils.h"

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

void TLibIBGEResposta::Processar(const TVozuIBGECidade& c) {
  UF = c.UF;
  CodUF = std::to_string(c.CodUF);
  Municipio = c.Municipio;
  CodMunicipio = std::to_string(c.CodMunicipio);
  Area = AreaTexto(c.Area);
}

const TRttiClass& TLibIBGEResposta::StaticClassInfo() {
  using T = TLibIBGEResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::UF>("UF"),
      Publicado<&T::CodUF>("CodUF"),
      Publicado<&T::Municipio>("Municipio"),
      Publicado<&T::CodMunicipio>("CodMunicipio"),
      Publicado<&T::Area>("Area"),
  };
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
