#pragma once
// The NF-e services at the tax authorities: the base that finds a layout's
// address, version and SOAP names through the component and reports the
// running operation, the services built on it, and the set that owns one
// instance of each.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/core/ssl/DFeSSLTipos.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe {

class TNFeWebService : public TDFeWebService {
 public:
  explicit TNFeWebService(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TNFeWebService"; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirURL() override;
  void ConfigurarIntegrador() override;
  void EnviarDados() override;
  void FinalizarServico() override;
  std::string GerarVersaoDadosSoap() override;

  // The model of digits 21-22 of the key when it names one, else the
  // configured model.
  TvknModeloDF ExtrairModeloChaveAcesso(const std::string& AChaveNFe);

  TStatusNFe Status = TStatusNFe::snOcioso;
  TLayOut Layout = TLayOut::LayNfeStatusServico;

 protected:
  TVozuNFe& NFe() { return *FPNFe; }
  TConfiguracoesNFe& ConfiguracoesNFe() { return FPNFe->Configuracoes(); }
  bool Homologacao();

 private:
  TVozuNFe* FPNFe;
  TSSLType fSSLTypeAnterior = TSSLType::LT_TLSv1_2;
  std::string fHeaderAnterior;
};

class TNFeStatusServico : public TNFeWebService {
 public:
  explicit TNFeStatusServico(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TNFeStatusServico"; }

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t TMed = 0;
  vero::rtl::TDateTime dhRetorno = 0;
  std::string xObs;
};

// One instance of every service, made with the component and freed with it.
class TWebServices {
 public:
  explicit TWebServices(TVozuNFe* AOwner);
  ~TWebServices();
  TWebServices(const TWebServices&) = delete;
  TWebServices& operator=(const TWebServices&) = delete;

  TNFeStatusServico& StatusServico() { return *fStatusServico; }

 private:
  TVozuNFe* fOwner;
  std::unique_ptr<TNFeStatusServico> fStatusServico;
};

}  // namespace vero::documents::nfe
