// The test certificate bench_nfse signs with, a component set to sign with
// it, and its key and certificate as PEM files for the node references.
#pragma once

#include <cstdlib>
#include <string>

#include "documents/nfse/VozuNFSeX.h"

namespace vero::bench {

inline const std::string kCertificadoNFSe = std::string(VERO_TESTDATA_DIR) +
                                            "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                                            "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
inline constexpr const char* kSenhaNFSe = "minhasenha";

// The component signs with the certificate through OpenSSL, in production,
// and saves no file.
inline void ConfigurarComponenteNFSe(vero::documents::nfse::TVozuNFSeX& ANFSe) {
  auto& conf = ANFSe.Configuracoes();
  conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
  conf.Geral().SetSalvar(false);
  conf.Arquivos().SetSalvar(false);
  conf.Certificados().SetArquivoPFX(kCertificadoNFSe);
  conf.Certificados().SetSenha(kSenhaNFSe);
  conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taProducao);
}

// Writes the certificate's private key and certificate as PEM files;
// false when openssl cannot read them.
inline bool ExtrairPemNFSe(const std::string& AChave, const std::string& ACertificado) {
  const std::string pfx = "openssl pkcs12 -in '" + kCertificadoNFSe + "' -passin pass:" + kSenhaNFSe;
  const std::string cmd = pfx + " -nocerts -nodes -out '" + AChave + "' 2>/dev/null && " + pfx +
                          " -nokeys -clcerts -out '" + ACertificado + "' 2>/dev/null";
  return std::system(cmd.c_str()) == 0;
}

}  // namespace vero::bench
