#pragma once
// The GTIN registry's SOAP 1.2 call: the consultation, a sender of any
// prepared request, the request writer and the answer reader.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFeWebService.h"
#include "foundation/runtime/DateTime.h"
#include "services/gtin/VozuGTINConfiguracoes.h"

namespace vero::services {

class TVozuGTIN;
enum class TStatusGTIN { stGTINIdle, stGTINConsulta, stGTINEnvioWebService };

class TGTINWebService : public vero::documents::TDFeWebService {
 public:
  explicit TGTINWebService(TVozuGTIN* owner);
  std::string ClassName() const override { return "TGTINWebService"; }

  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirEnvelopeSoap() override;
  void FinalizarServico() override;
  void Clear() override;

 protected:
  TVozuGTIN& GTINDono() const { return *fGTIN; }
  TConfiguracoesGTIN& ConfGTIN() const;

  TStatusGTIN fStatus = TStatusGTIN::stGTINIdle;
  TLayOutGTIN fLayout = TLayOutGTIN::LayGTINConsulta;

 private:
  TVozuGTIN* fGTIN;
};

class TGTINConsulta : public TGTINWebService {
 public:
  explicit TGTINConsulta(TVozuGTIN* owner);
  std::string ClassName() const override { return "TGTINConsulta"; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  std::vector<std::string> ElementosResposta() const override { return {"ccgConsGTINResponse"}; }
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  // Keeps the digits only; the same text again keeps the stored value.
  void SetGTIN(const std::string& valor);
  const std::string& GTIN() const { return fGTINPedido; }

  std::string UF;
  std::string versao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhResp = 0;
  int32_t tpGTIN = 0;
  std::string xProd;
  std::string NCM;
  std::string CEST;

 private:
  std::string fGTINPedido;
};

class TGTINEnvioWebService : public TGTINWebService {
 public:
  explicit TGTINEnvioWebService(TVozuGTIN* owner);
  std::string ClassName() const override { return "TGTINEnvioWebService"; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgErro(const std::exception& e) override;
  std::string GerarVersaoDadosSoap() override;
  void Clear() override;

  std::string XMLEnvio;
  std::string URLEnvio;
  std::string Versao;
};

class TConsultarGTIN {
 public:
  std::string GerarXML() const;
  std::string GTIN;
  std::string versao;
};

class TRetConsultarGTIN {
 public:
  // Malformed text raises the XML document's error.
  bool LerXml();

  std::string XmlRetorno;
  std::string versao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhResp = 0;
  std::string GTIN;
  int32_t tpGTIN = 0;
  std::string xProd;
  std::string NCM;
  std::string CEST;
};

class TWebServicesGTIN {
 public:
  explicit TWebServicesGTIN(TVozuGTIN* owner);
  TGTINConsulta& Consulta() { return *fConsulta; }
  TGTINEnvioWebService& EnvioWebService() { return *fEnvio; }

 private:
  std::unique_ptr<TGTINConsulta> fConsulta;
  std::unique_ptr<TGTINEnvioWebService> fEnvio;
};

}  // namespace vero::services
