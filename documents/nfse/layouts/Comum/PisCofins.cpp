#include "documents/nfse/layouts/Comum/PisCofins.h"

#include "documents/nfse/VozuNFSeXConversao.h"

namespace vero::documents::nfse {

std::unique_ptr<TVozuXmlNode> GerarPisCofins(TVozuXmlWriter& w, const TtribFed& f, const TLeiautePisCofins& l) {
  auto no = w.CreateElement(l.Grupo);
  no->AppendChild(
      w.AddCampo(TFormatoCampo::fcTexto, "#1", l.TagCST, 2, 2, 1, VozuNFSeXConversao::CSTToStr(f.CST), l.DescricaoCST));
  const bool aliquotasSempre = f.CST == TCST::cst04 || f.CST == TCST::cst06;
  if (!(f.vBCPisCofins > 0 || f.pAliqPis > 0 || f.pAliqCofins > 0 || f.vPis > 0 || f.vCofins > 0 || aliquotasSempre))
    return no;
  for (size_t i = 0; i < l.Valores.size(); ++i) {
    TDescricaoCampo<TtribFed> c = l.Valores[i];
    if ((i == 1 || i == 2) && aliquotasSempre) c.Ocorrencias = 1;
    no->AppendChild(GerarCampo(w, c, f));
  }
  no->AppendChild(w.AddCampo(TFormatoCampo::fcTexto, "#1", l.TagRetencao, 1, 1, 0,
                             VozuNFSeXConversao::tpRetPisCofinsToStr(f.tpRetPisCofins), l.DescricaoRetencao));
  return no;
}

}  // namespace vero::documents::nfse
