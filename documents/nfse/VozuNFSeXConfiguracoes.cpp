#include "documents/nfse/VozuNFSeXConfiguracoes.h"

#include "documents/nfse/VozuNFSeX.h"

namespace vero::documents::nfse {

// ---- TGeralConfNFSe ----

TGeralConfNFSe::TGeralConfNFSe(TConfiguracoes* AConfiguracoes)
    : TGeralConf(AConfiguracoes), fPIniParams(std::make_unique<vero::rtl::TMemIniFile>("")) {}

TGeralConfNFSe::~TGeralConfNFSe() = default;

TVozuNFSeX* TGeralConfNFSe::Componente() const { return dynamic_cast<TVozuNFSeX*>(Configuracoes().DFe()); }

void TGeralConfNFSe::Assign(const TGeralConf& Source) {
  TGeralConf::Assign(Source);
  // TODO(look-up): copy the NFS-e settings
}

void TGeralConfNFSe::GravarIni(vero::rtl::TCustomIniFile& AIni) const { TGeralConf::GravarIni(AIni); }

void TGeralConfNFSe::LerIni(const vero::rtl::TCustomIniFile& AIni) { TGeralConf::LerIni(AIni); }

void TGeralConfNFSe::SetCodigoMunicipio(int32_t AValue) {
  fCodigoMunicipio = AValue;
  if (AValue != 0) BuscarMunicipio();
}

void TGeralConfNFSe::SetVersao(TVersaoNFSe AValue) {
  TVozuNFSeX* componente = Componente();
  IVozuNFSeXProvider* provider = componente != nullptr ? componente->Provider() : nullptr;
  if (provider == nullptr) {
    fVersao = AValue;
    return;
  }
  fVersao = provider->VersaoSuportada(AValue) ? AValue : TVersaoNFSe::ve100;
  provider->DefinirVersao(fVersao);
}

void TGeralConfNFSe::BuscarMunicipio() {
  // TODO(look-up)
}

// ---- TArquivosConfNFSe ----

TArquivosConfNFSe::TArquivosConfNFSe(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

void TArquivosConfNFSe::Assign(const TArquivosConf& Source) { TArquivosConf::Assign(Source); }

void TArquivosConfNFSe::GravarIni(vero::rtl::TCustomIniFile& AIni) const { TArquivosConf::GravarIni(AIni); }

void TArquivosConfNFSe::LerIni(const vero::rtl::TCustomIniFile& AIni) { TArquivosConf::LerIni(AIni); }

void TArquivosConfNFSe::SetTabServicosExt(bool AValue) {
  fTabServicosExt = AValue;
  auto* componente = dynamic_cast<TVozuNFSeX*>(Configuracoes().DFe());
  if (componente != nullptr && componente->Provider() != nullptr)
    componente->Provider()->GetConfigGeral().TabServicosExt = AValue;
}

// ---- TConfiguracoesNFSe ----

TConfiguracoesNFSe::TConfiguracoesNFSe(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoNFSe);
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosNFSe);
}

std::unique_ptr<TGeralConf> TConfiguracoesNFSe::CreateGeralConf() { return std::make_unique<TGeralConfNFSe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesNFSe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfNFSe>(this);
}

}  // namespace vero::documents::nfse
