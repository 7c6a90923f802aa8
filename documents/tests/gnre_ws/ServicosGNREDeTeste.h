#pragma once
// What the tests of the GNRE calls share: the configuration and services
// table that point at the stand-in, its requests of one service, the files
// a call saved, and a city table that knows no city (the stand-in's guides
// name none).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "documents/core/dfe/TabelaIBGE.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/gnre/VozuGNREConfiguracoes.h"
#include "documents/gnre/webservices/VozuGNREWebServices.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre::teste {

// The component as the calls see it: a base component with the GNRE
// configuration, a guide list of ready XML texts and a status record.
class TComponenteWSDeTeste : public TVozuDFe, public IComponenteGNREWS {
 public:
  TVozuDFe& DFe() override { return *this; }
  TConfiguracoesGNRE& ConfiguracoesGNRE() override { return static_cast<TConfiguracoesGNRE&>(Configuracoes()); }
  void SetStatus(TStatusGNRE AStatus) override { Estados.push_back(static_cast<uint8_t>(AStatus)); }
  std::string ObterVersaoServicoGNRE(TLayOutGNRE) override { return "1.00"; }
  int QuantidadeGuias() override { return static_cast<int>(Guias.size()); }
  std::string XMLAssinadoGuia(int AIndice) override { return Guias[static_cast<size_t>(AIndice)]; }
  std::string ObterNomeModeloDFe() override { return "GNRE"; }
  std::string ObterNameSpaceURI() override { return "http://www.gnre.pe.gov.br"; }

  std::vector<std::string> Guias;
  std::vector<uint8_t> Estados;

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override {
    return std::make_unique<TConfiguracoesGNRE>(this);
  }
};

// Every State is sent to Pernambuco's services: one section holds them.
inline std::string TabelaServicosGNRE(int APorta) {
  const std::string base = "https://127.0.0.1:" + std::to_string(APorta) + "/gnreWS/services/";
  std::string t = "[GNRE_PE_H]\n";
  for (const char* v : {"1.00", "2.00"})
    t += std::string("GnreRecepcao_") + v + "=" + base + "GnreLoteRecepcao\nGnreRetRecepcao_" + v + "=" + base +
         "GnreResultadoLote\nGnreConsultaConfigUF_" + v + "=" + base + "GnreConfigUF\n";
  return t;
}

// The stand-in's client certificate, homologation, and every file saved
// below the sandbox: "salvos", "guias" and "txt".
inline void ConfigurarParaStandIn(TConfiguracoesGNRE& AConf, const vero::testsupport::TToolSandbox& APasta,
                                  int APorta) {
  AConf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  AConf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
  AConf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
  // The services are Pernambuco's whatever State is configured.
  AConf.WebServices().SetUF("SP");
  AConf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  AConf.WebServices().SetTimeOut(60000);
  AConf.WebServices().SetSalvar(false);
  AConf.Geral().SetSalvar(true);
  TArquivosConfGNRE& a = AConf.Arquivos();
  a.SetSalvar(true);
  a.SetPathSalvar(APasta.Path("salvos"));
  a.SetPathGNRE(APasta.Path("guias"));
  a.SetPathArqTXT(APasta.Path("txt"));
  a.SetIniServicos(APasta.Write("servicos.ini", TabelaServicosGNRE(APorta)));
}

inline std::vector<nlohmann::json> PedidosDoServico(const vero::testsupport::TServidorSefaz& AServidor,
                                                    const std::string& AServico) {
  std::vector<nlohmann::json> r;
  for (const auto& p : AServidor.Pedidos())
    if (p.value("servico", "") == AServico) r.push_back(p);
  return r;
}

// Below the sandbox's folder, by name, so the first is the lowest number.
inline std::vector<std::filesystem::path> ArquivosSalvos(const vero::testsupport::TToolSandbox& APasta,
                                                         const std::string& ASubpasta, const std::string& ASufixo) {
  std::vector<std::filesystem::path> r;
  std::error_code erro;
  for (const auto& e : std::filesystem::recursive_directory_iterator(APasta.Path(ASubpasta), erro))
    if (e.path().filename().string().ends_with(ASufixo)) r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

class TabelaVazia : public ITabelaIBGE {
 public:
  std::string CacheArquivo() const override { return ""; }
  void SetCacheArquivo(const std::string&) override {}
  int BuscarPorCodigo(int) override { return 0; }
  int BuscarPorNome(const std::string&, const std::string&, bool) override { return 0; }
  const std::vector<TCidadeIBGE>& Cidades() const override { return fCidades; }
  int UFToCodUF(const std::string&) override { return -1; }

 private:
  std::vector<TCidadeIBGE> fCidades;
};

}  // namespace vero::documents::gnre::teste
