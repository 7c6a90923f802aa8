#include "documents/nfse/layouts/Aspec/AspecReader.h"

#include "documents/nfse/layouts/Aspec/AspecCampos.h"

namespace vero::documents::nfse {

using namespace aspec;  // NOLINT: the layout's tables

bool TNFSeR_Aspec::LerNota(vero::foundation::TVozuJSONObject& ANota, bool ANFSe) {
  TAlvoNota alvo{*NFSe, *this};
  alvo.NFSe = ANFSe;
  alvo.QuebraIgnoraCaixa = QuebraIgnoraCaixa();
  alvo.DataDoRps = DataEmissaoDoRps();
  json::LerMembros<TAlvoNota>(ANota, alvo, kNota);
  return true;
}

void TNFSeR_Aspec::LerIniNfse(const vero::rtl::TCustomIniFile& AIni) {
  LerSecao(AIni, "IdentificacaoNFSe", *NFSe, Provider, kIniIdentificacaoNFSe);
  LerSecao(AIni, "NFSeCancelamento", *NFSe, Provider, kIniNFSeCancelamento);
  LerSecao(AIni, "DadosPrestador", *NFSe, Provider, kIniDadosPrestador);
  LerSecao(AIni, "Tomador", *NFSe, Provider, kIniTomador);
  if (LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, kIniIdentificacaoRpsComum))
    LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, kIniIdentificacaoRpsNFSe);
  if (LerSecao(AIni, "Servico", *NFSe, Provider, kIniServicoComum))
    LerSecao(AIni, "Servico", *NFSe, Provider, kIniServicoNFSe);
  LerIniValores(AIni, true);
}

void TNFSeR_Aspec::LerIniRps(const vero::rtl::TCustomIniFile& AIni) {
  LerSecao(AIni, "Prestador", *NFSe, Provider, kIniPrestadorRps);
  LerSecao(AIni, "Tomador", *NFSe, Provider, kIniTomador);
  LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, kIniIdentificacaoRpsComum);
  LerSecao(AIni, "Servico", *NFSe, Provider, kIniServicoComum);
  LerIniValores(AIni, false);
}

void TNFSeR_Aspec::LerIniValores(const vero::rtl::TCustomIniFile& AIni, bool ANFSe) {
  if (!LerSecao(AIni, "Valores", *NFSe, Provider, kIniValoresComum)) return;
  if (ANFSe) LerSecao(AIni, "Valores", *NFSe, Provider, kIniValoresNFSe);
  TotalizarValores(NFSe->Servico.Valores);
}

}  // namespace vero::documents::nfse
