#include "documents/nfse/layouts/Betha/BethaReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Betha/BethaCampos.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"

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

bool TNFSeR_Betha::LerIni() {
  return LerIniComSecoesProprias(
      *this, [](std::string_view secao) { return SecaoNumeradaDe(secao, "Parcelas", 2); },
      [this](const vero::rtl::TCustomIniFile& ini) { LerINIParcelas(ini); });
}

void TNFSeR_Betha::LerINIParcelas(const vero::rtl::TCustomIniFile& AINIRec) {
  for (int n = 1;; ++n) {
    const std::string secao = NomeSecaoNumerada("Parcelas", n, 2);
    if (AINIRec.ReadString(secao, "Parcela", "FIM") == "FIM") break;
    LerChavesIni<TParcelasCollectionItem>(AINIRec, secao, *NFSe->CondicaoPagamento.Parcelas.New(), Provider,
                                          betha::kIniParcela);
  }
}

}  // namespace vero::documents::nfse
