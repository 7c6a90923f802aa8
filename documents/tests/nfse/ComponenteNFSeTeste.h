#pragma once
// The NFS-e component set for a run against the stand-in service: the
// services INI, OpenSSL with the test client certificate and the
// stand-in's CA, the environment, nothing saved, the issuer's CNPJ and
// municipal registration.

#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::documents::nfse::testes {

inline void PrepararComponenteNFSe(TVozuNFSeX& ANFSe, const std::string& AIniServicos, const std::string& APastaNotas,
                                   const std::string& AArquivoAC, bool AHomologacao, int ATimeOut = 60000) {
  auto& conf = ANFSe.Configuracoes();
  conf.Arquivos().SetIniServicos(AIniServicos);
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
  conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
  conf.WebServices().SetTimeOut(ATimeOut);
  conf.WebServices().SetAmbiente(AHomologacao ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                              : VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  conf.Geral().SetSalvar(false);
  conf.Arquivos().SetSalvar(false);
  conf.Arquivos().SetPathNFSe(APastaNotas);
  conf.Geral().Emitente().CNPJ = "11.222.333/0001-81";
  conf.Geral().Emitente().InscMun = "12345";
  ANFSe.SSL().SetArquivoCA(AArquivoAC);
}

}  // namespace vero::documents::nfse::testes
