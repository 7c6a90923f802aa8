#pragma once
// A CT-e component whose services container talks to the stand-in of the
// tax authorities: São Paulo, homologation, the stand-in's certificate and
// authority, a service table naming the stand-in, every request, answer and
// document saved in a temporary folder; with the independent judges
// (xmllint, xmlsec1).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte::testes {

inline const std::string kXsdCTe400 =
    std::string(VERO_TESTDATA_DIR) + "/xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/";
inline const std::string kXsdCTe300 =
    std::string(VERO_TESTDATA_DIR) + "/xsd-cte/wmixvideo+nfe/src/main/resources/schemas/PL_CTe_300a_NT2022.001/";
inline const std::string kIniCTe = std::string(VERO_TESTDATA_DIR) + "/cte-ini/";
inline constexpr const char* cNS = "http://www.portalfiscal.inf.br/cte";

class ComponenteCTeWS : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    servidor.Reiniciar();
    auto& conf = cte.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini", servidor.TabelaServicosCTe()));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(kXsdCTe400);
    cte.SSL().SetArquivoCA(servidor.ArquivoAC());
    auto ws = std::make_unique<TWebServices>(&cte);
    servicos = ws.get();
    cte.SetWebServices(std::move(ws));
  }
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  // A CT-e from an INI fixture, issued by the certificate's CNPJ, with its
  // number (so that each test sends a key of its own).
  Conhecimento& Carregar(const std::string& AIni, int ANumero) {
    EXPECT_TRUE(cte.Conhecimentos().LoadFromIni(vero::testsupport::ReadWholeFile(kIniCTe + AIni)));
    Conhecimento& c = cte.Conhecimentos().Items(cte.Conhecimentos().Count() - 1);
    c.CTe().emit.CNPJ = vero::testsupport::cCNPJClienteSefaz;
    c.CTe().ide.nCT = ANumero;
    c.CTe().ide.cCT = 10000000 + ANumero;
    return c;
  }

  // Numbers no other test program run uses: the stand-in keeps keys.
  static int Numero() {
    static int n = static_cast<int>(static_cast<int64_t>(vero::rtl::Now() * 100000) % 800000) + 100000;
    return ++n;
  }

  std::string Salvo(const std::string& ANome) const {
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
      if (e.path().filename() == ANome) return vero::testsupport::ReadWholeFile(e.path().string());
    ADD_FAILURE() << "no saved file " << ANome;
    return {};
  }
  bool ExisteSalvo(const std::string& ANome) const {
    std::error_code erro;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos"), erro))
      if (e.path().filename() == ANome) return true;
    return false;
  }

  std::string Xmllint(const std::string& AXml, const std::string& AEsquema) {
    pasta.Write("xmllint.xml", AXml);
    const auto r = pasta.Run("xmllint --nonet --noout --schema '" + AEsquema + "' xmllint.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output + "\n" + AXml;
  }
  std::string Xmlsec(const std::string& AXml, const std::string& AInfo) {
    pasta.Write("xmlsec.xml", AXml);
    const auto r = pasta.Run("xmlsec1 --verify --id-attr:Id " + AInfo + " --trusted-pem '" +
                             servidor.ArquivoClientes() + "' xmlsec.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output;
  }

  // The requests the stand-in took for a service (lower-case name).
  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == AServico) r.push_back(p);
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-cte-ws"};
  TViriZIr cte;
  TWebServices* servicos = nullptr;

 private:
  vero::foundation::TTimeZoneConf fFuso;
};

}  // namespace vero::documents::cte::testes
