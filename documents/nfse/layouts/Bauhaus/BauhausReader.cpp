#include "documents/nfse/layouts/Bauhaus/BauhausReader.h"

#include <string>

#include "documents/nfse/layouts/Bauhaus/BauhausCampos.h"

namespace vero::documents::nfse {

using namespace bauhaus;  // NOLINT: the layout's tables

void TNFSeR_Bauhaus::LerIniNfse(const vero::rtl::TCustomIniFile& AIni) {
  if (LerSecao(AIni, "IdentificacaoNFSe", *NFSe, Provider, aspec::kIniIdentificacaoNFSe))
    LerSecao(AIni, "IdentificacaoNFSe", *NFSe, Provider, kIniIdentificacaoNFSeSerie);
  LerSecao(AIni, "NFSeCancelamento", *NFSe, Provider, kIniNFSeCancelamento);
  LerSecao(AIni, "DadosPrestador", *NFSe, Provider, kIniDadosPrestador);
  LerSecao(AIni, "Tomador", *NFSe, Provider, bauhaus::kIniTomador);
  if (LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, bauhaus::kIniIdentificacaoRpsComum))
    LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, bauhaus::kIniIdentificacaoRpsNFSe);
  LerSecao(AIni, "Servico", *NFSe, Provider, bauhaus::kIniServico);
  LerIniValores(AIni, true);
}

void TNFSeR_Bauhaus::LerIniRps(const vero::rtl::TCustomIniFile& AIni) {
  LerSecao(AIni, "Prestador", *NFSe, Provider, bauhaus::kIniPrestadorRps);
  LerSecao(AIni, "Tomador", *NFSe, Provider, bauhaus::kIniTomador);
  LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, bauhaus::kIniIdentificacaoRpsComum);
  LerSecao(AIni, "Servico", *NFSe, Provider, bauhaus::kIniServico);
  LerIniItens(AIni);
  LerIniValores(AIni, false);
}

// Itens001, Itens002, ... up to the first whose "Descricao" is "FIM" (a
// missing section reads so); an empty description is still an item.
void TNFSeR_Bauhaus::LerIniItens(const vero::rtl::TCustomIniFile& AIni) {
  TContextoIni contexto;
  contexto.Provedor = &Provider;
  for (int n = 1;; ++n) {
    const std::string secao = NomeSecaoNumerada("Itens", n, 3);
    if (AIni.ReadString(secao, "Descricao", "FIM") == "FIM") break;
    LerCamposIniNFSe<TItemServicoCollectionItem>(AIni, secao, *NFSe->Servico.ItemServico.New(), contexto,
                                                 bauhaus::kIniItem);
  }
}

}  // namespace vero::documents::nfse
