#pragma once
// An NF-e component set up for the stand-in of the tax authorities: São
// Paulo, homologation, the stand-in's test certificate and authority, a
// service table naming the stand-in, and every request and answer saved in
// a temporary folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "foundation/dates/TimeZoneConf.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe::testes {

class ComponenteNFe : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    servidor.Reiniciar();
    Configurar(nfe, servidor.TabelaServicos());
  }

  // Building and sending copy the component's zone into the shared one;
  // the tests that follow in this process expect theirs.
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  void Configurar(TVozuNFe& ANFe, const std::string& ATabela) {
    auto& conf = ANFe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    // Generous: only the time-out tests should ever reach one.
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetSalvar(true);
    conf.Geral().SetSalvar(true);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos-" + std::to_string(++fTabelas) + ".ini", ATabela));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(vero::testsupport::PastaSchemasNFe());
    ANFe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  // The names of the files saved so far, sorted.
  std::vector<std::string> Salvos() const {
    std::vector<std::string> nomes;
    std::error_code erro;
    for (const auto& e : std::filesystem::directory_iterator(pasta.Path("salvos"), erro))
      nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  // The saved file named prefix + "-" + stem, whatever the prefix (a time
  // stamp unless the service sets one).
  std::string Salvo(const std::string& AStem, const std::string& APrefixo = "") const {
    for (const auto& nome : Salvos()) {
      const size_t p = nome.size() - std::min(nome.size(), AStem.size() + 1);
      if (nome.compare(p, std::string::npos, "-" + AStem) != 0) continue;
      const std::string prefixo = nome.substr(0, p);
      const bool ok = APrefixo.empty() ? !prefixo.empty() && prefixo.find_first_not_of("0123456789") == std::string::npos
                                       : prefixo == APrefixo;
      if (ok) return vero::testsupport::ReadWholeFile(pasta.Path("salvos/" + nome));
    }
    ADD_FAILURE() << "no saved file " << APrefixo << "-" << AStem;
    return {};
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfe-ws"};
  TVozuNFe nfe;

 private:
  int fTabelas = 0;
  vero::foundation::TTimeZoneConf fFuso;
};

}  // namespace vero::documents::nfe::testes
