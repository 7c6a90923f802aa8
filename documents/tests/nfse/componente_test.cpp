#include <gtest/gtest.h>

#include <memory>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/tests/nfse/ProvedorFalso.h"

namespace vero::documents::nfse {
namespace {

using testes::TProvedorFalso;

TEST(ComponenteNFSe, WithoutAFactoryTheComponentHoldsNoProvider) {
  TVozuNFSeX nfse;
  nfse.CriarProvedor();
  EXPECT_EQ(nfse.Provider(), nullptr);
  EXPECT_EQ(nfse.Configuracoes().SecaoIni(), "NFSe");
  EXPECT_EQ(nfse.Configuracoes().WebServices().NomeRecursoServicos(), "VozuNFSeXServicos");
}

TEST(ComponenteNFSe, CreatingTheProviderCopiesItsFlagsButNotItsExtraServiceFlag) {
  TVozuNFSeX nfse;
  nfse.Configuracoes().Arquivos().SetTabServicosExt(true);
  TProvedorFalso* criado = nullptr;
  nfse.FabricaProvedor = [&](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
    auto p = std::make_unique<TProvedorFalso>();
    p->Geral.Autenticacao.RequerLoginSenha = true;
    p->Geral.ServicosDisponibilizados.CancelarNfse = true;
    p->Geral.ServicosDisponibilizados.TestarEnvio = true;
    p->Geral.ServicosDisponibilizados.Adicional = true;
    p->Geral.Particularidades.AtendeReformaTributaria = true;
    criado = p.get();
    return p;
  };
  nfse.CriarProvedor();
  ASSERT_EQ(nfse.Provider(), criado);
  EXPECT_TRUE(criado->Geral.TabServicosExt);
  const auto& geral = nfse.Configuracoes().Geral();
  EXPECT_TRUE(geral.Autenticacao().RequerLoginSenha);
  EXPECT_FALSE(geral.Autenticacao().RequerCertificado);
  EXPECT_TRUE(geral.ServicosDisponibilizados().CancelarNfse);
  EXPECT_TRUE(geral.ServicosDisponibilizados().TestarEnvio);
  EXPECT_FALSE(geral.ServicosDisponibilizados().Adicional);
  EXPECT_TRUE(geral.Particularidades().AtendeReformaTributaria);

  // The file setting follows into the provider held.
  nfse.Configuracoes().Arquivos().SetTabServicosExt(false);
  EXPECT_FALSE(criado->Geral.TabServicosExt);
}

TEST(ComponenteNFSe, TheVersionSetterKeepsOnlyAVersionTheProviderServes) {
  TVozuNFSeX nfse;
  TProvedorFalso* criado = nullptr;
  nfse.FabricaProvedor = [&](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
    auto p = std::make_unique<TProvedorFalso>();
    p->Versoes = {TVersaoNFSe::ve100, TVersaoNFSe::ve203};
    criado = p.get();
    return p;
  };
  // Without a provider the value is only stored.
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve202);
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), TVersaoNFSe::ve202);

  nfse.CriarProvedor();
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve203);
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), TVersaoNFSe::ve203);
  EXPECT_EQ(criado->VersaoDefinida, TVersaoNFSe::ve203);
  nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve202);
  EXPECT_EQ(nfse.Configuracoes().Geral().Versao(), TVersaoNFSe::ve100);
  EXPECT_EQ(criado->VersaoDefinida, TVersaoNFSe::ve100);
  EXPECT_EQ(criado->VezesDefinirVersao, 2);
}

}  // namespace
}  // namespace vero::documents::nfse
