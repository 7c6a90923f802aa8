#include "documents/nfse/VozuNFSeX.h"

#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"

namespace vero::documents::nfse {

TVozuNFSeX::TVozuNFSeX(vero::rtl::TComponent* AOwner)
    : TVozuDFe(AOwner), FabricaProvedor(&TVozuNFSeXProviderManager::GetProvider) {
  RegistrarRecursosNFSe();
}

TVozuNFSeX::~TVozuNFSeX() = default;

TNotaFiscal* TNotasFiscais::FindByRps(const std::string& ANumero, const std::string& ASerie) {
  for (auto& n : fItens) {
    const TIdentificacaoRps& id = n->NFSe().IdentificacaoRps;
    if (id.Numero == ANumero && (ASerie.empty() || id.Serie == ASerie)) return n.get();
  }
  return nullptr;
}

TNotaFiscal* TNotasFiscais::FindByNFSe(const std::string& ANumero) {
  for (auto& n : fItens)
    if (n->NFSe().Numero == ANumero) return n.get();
  return nullptr;
}

std::unique_ptr<TConfiguracoes> TVozuNFSeX::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoesNFSe>(this);
}

void TVozuNFSeX::CriarProvedor() {
  fProvider.reset();
  TGeralConfNFSe& geral = Configuracoes().Geral();
  if (FabricaProvedor) fProvider = FabricaProvedor(*this, geral.Provedor(), geral.Versao(), geral.APIPropria());
  if (!fProvider) return;

  TConfigGeral& cfg = fProvider->GetConfigGeral();
  cfg.TabServicosExt = Configuracoes().Arquivos().TabServicosExt();
  geral.Autenticacao() = cfg.Autenticacao;
  // Only the 21 offered services; the provider's extra flag stays its own.
  const bool adicional = geral.ServicosDisponibilizados().Adicional;
  geral.ServicosDisponibilizados() = cfg.ServicosDisponibilizados;
  geral.ServicosDisponibilizados().Adicional = adicional;
  geral.Particularidades() = cfg.Particularidades;
}

}  // namespace vero::documents::nfse
