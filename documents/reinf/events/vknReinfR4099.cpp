#include "documents/reinf/events/vknReinfR4099.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r4099 {

namespace {

using namespace campos;

inline constexpr TDescricaoCampo<TinfoFech> kInfoFech[] = {
    Linha<TinfoFech>("fechRet", F::fcTexto, 1, 1, M,
                     Codigo<&TinfoFech::fechRet, FechRetReinfToStr, StrToFechRetReinf>(), I::Codigo, "0"),
};

}  // namespace

void TevtFech::GerarGrupos() {
  GerarIdeRespInf(ideRespInf);
  Gerador().GerarGrupo("infoFech");
  GerarCampos(Gerador(), infoFech, kInfoFech);
  Gerador().GerarGrupo("/infoFech");
}

void TevtFech::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerIdeRespInfIni(AIni, ideRespInf);
  LerCamposIni(AIni, "infoFech", infoFech, kInfoFech);
}

}  // namespace vero::documents::reinf::r4099
