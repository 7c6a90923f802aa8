#include "documents/nfse/providers/VozuNFSeXProviderManager.h"

namespace vero::documents::nfse {

const TLinhaProvedor* TVozuNFSeXProviderManager::ProcurarProvedor(TnfseProvedor AProvedor, TVersaoNFSe AVersao,
                                                                  bool AAPIPropria) {
  if (AProvedor == TnfseProvedor::proNenhum) return nullptr;
  const int8_t versao = LinhaVersao(AVersao);
  const int8_t api = AAPIPropria ? 1 : 0;
  for (const TLinhaProvedor& l : LinhasProvedores()) {
    if (l.Provedor != AProvedor) continue;
    if (l.APIPropria != kQualquerAPI && l.APIPropria != api) continue;
    if (l.Versao != kQualquerVersao && l.Versao != versao) continue;
    return &l;
  }
  return nullptr;
}

std::unique_ptr<IVozuNFSeXProvider> TVozuNFSeXProviderManager::GetProvider(TVozuNFSeX& AComponente,
                                                                           TnfseProvedor AProvedor,
                                                                           TVersaoNFSe AVersao, bool AAPIPropria) {
  const TLinhaProvedor* linha = ProcurarProvedor(AProvedor, AVersao, AAPIPropria);
  if (linha == nullptr) return nullptr;
  for (const TClasseProvedor& c : ClassesProvedores())
    if (c.Classe == linha->Classe) return c.Criar(AComponente);
  return nullptr;
}

}  // namespace vero::documents::nfse
