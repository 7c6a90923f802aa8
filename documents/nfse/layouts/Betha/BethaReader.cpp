#include "documents/nfse/layouts/Betha/BethaReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Betha/BethaCampos.h"

namespace vero::documents::nfse {

void TNFSeR_Betha::LerCondicaoPagamento(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* cp = FilhoLocal(ANode, "CondicaoPagamento");
  if (cp == nullptr) return;
  TCondicaoPagamento& c = NFSe->CondicaoPagamento;
  bool ok = false;
  c.Condicao = Provider.StrToCondicaoPagamento(ok, LerTextoFilho(cp, "Condicao"));
  c.QtdParcela = LerConteudoTag(FilhoLocal(cp, "QtdParcela"), TFormatoCampo::fcInteiro).AsInteger();
  for (const TVozuXmlNode* p : cp->ChildNodes().FindAllLocal("Parcelas"))
    LerCampos(*c.Parcelas.New(), p, betha::kParcela, TBuscaCampo::NomeLocal);
}

}  // namespace vero::documents::nfse
