#include "documents/nfse/layouts/fintelISS/fintelISSReader.h"

#include "documents/nfse/layouts/fintelISS/fintelISSCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

void TNFSeR_fintelISS202::LerINIItensValores(const vero::rtl::TCustomIniFile& AINIRec) {
  const TContextoIni contexto{&Provider};
  for (int n = 1;; ++n) {
    const std::string secao = NomeSecaoNumerada("Itens", n, 3);
    if (AINIRec.ReadString(secao, "Descricao", "FIM") == "FIM") break;
    TItemServicoCollectionItem& item = *NFSe->Servico.ItemServico.New();
    LerCamposIniNFSe<TItemServicoCollectionItem>(AINIRec, secao, item, contexto, fintel::kItensValores);
    item.Descricao = vero::foundation::ChangeLineBreak(item.Descricao, MarcadorQuebra(Provider));
  }
}

}  // namespace vero::documents::nfse
