#include "documents/nfse/layouts/Comum/ServicoV2.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

void GerarExigibilidadeENaoExigibilidade(TNFSeW_ABRASFv2& w, TVozuXmlNode& servico, std::string_view IdExigibilidade,
                                         std::string_view IdNaoExigibilidade) {
  const TDadosServico& s = w.NFSe->Servico;
  constexpr std::string_view kDescricao = "Indicador da Exigibilidade do ISS";
  auto exig = w.AddCampo(
      TFormatoCampo::fcInteiro, IdExigibilidade, "ExigibilidadeISS", static_cast<int16_t>(w.TamMinExigibilidadeISS),
      static_cast<int16_t>(w.TamMaxExigibilidadeISS), static_cast<int16_t>(w.OcorrExigibilidadeISS),
      static_cast<int32_t>(vero::rtl::StrToInt64Def(w.Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), 0)),
      kDescricao);
  if (exig) servico.AppendChild(std::move(exig));
  const std::string naoExigivel =
      vero::rtl::StringReplace(std::string(kDescricao), " da ", " da não ", vero::rtl::rfReplaceAll);
  auto ident = w.AddCampo(TFormatoCampo::fcInteiro, IdNaoExigibilidade, "IdentifNaoExigibilidade", 1, 4, 1,
                          vero::rtl::StrToIntDef(vero::rtl::Trim(s.IdentifNaoExigibilidade), 0), naoExigivel);
  if (ident) servico.AppendChild(std::move(ident));
}

}  // namespace vero::documents::nfse
