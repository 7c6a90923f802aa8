#pragma once
// The NF-e component of the benchmarks, set up once for the stand-in of the
// authorities: São Paulo, homologation, the stand-in's certificate and
// authority, nothing saved.

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeConfiguracoes.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::bench {

class TAmbienteSefaz {
 public:
  static TAmbienteSefaz& Instancia() {
    static TAmbienteSefaz a;
    return a;
  }
  vero::documents::nfe::TVozuNFe nfe;

 private:
  TAmbienteSefaz() {
    vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
    auto& conf = nfe.Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini", servidor.TabelaServicos()));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(vero::testsupport::PastaSchemasNFe());
    nfe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }
  vero::testsupport::TToolSandbox pasta{"vero-bench-nfe-ws"};
};

}  // namespace vero::bench
