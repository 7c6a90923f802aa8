#include "documents/nfse/layouts/fintelISS/fintelISSReader.h"

#include "documents/nfse/layouts/fintelISS/fintelISSCampos.h"

namespace vero::documents::nfse {

void TNFSeR_fintelISS202::LerINIItensValores(const vero::rtl::TCustomIniFile& AINIRec) {
  const TContextoIni contexto{&Provider};
  for (int n = 1;; ++n) {
    const std::string secao = NomeSecaoNumerada("Itens", n, 3);
    if (AINIRec.ReadString(secao, "Descricao", "FIM") == "FIM") break;
    LerCamposIniNFSe<TItemServicoCollectionItem>(AINIRec, secao, *NFSe->Servico.ItemServico.New(), contexto,
                                                 fintel::kItensValores);
  }
}

}  // namespace vero::documents::nfse
