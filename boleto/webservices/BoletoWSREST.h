#pragma once
// The base of the bank clients that speak JSON over HTTP: the whole
// exchange (authorization, address, headers, body, client certificate,
// decompression, diagnostics for the reader, the log), with the pieces
// asked of the bank client; and the base of their answer readers.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "boleto/webservices/BoletoWSClass.h"
#include "foundation/runtime/StringList.h"

namespace vero::boleto::ws {

enum class TMetodoHTTP : uint8_t { htPOST, htGET, htPATCH, htPUT, htDELETE };
std::string MetodoHTTPToStr(TMetodoHTTP AMetodo);

class TBoletoWSREST : public TBoletoWSClass {
 public:
  explicit TBoletoWSREST(TBoletoWS* ABoletoWS);
  ~TBoletoWSREST() override;

  std::string_view ClassName() const override { return "TBoletoWSREST"; }

  std::string GerarRemessa() override;
  bool Enviar() override;
  bool ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade, bool AForcar) override;

  virtual void Authorization();
  virtual void DefinirContentType();
  virtual void DefinirURL();
  virtual void GerarHeader();
  virtual void GerarDados();
  virtual void Autenticar(std::string& AToken);
  virtual void DefinirParamOAuth();

  void AdicionarHeaderParam(const std::string& ANome, const std::string& AValor);
  void LimparHeaderParams() { ParametrosHeader.clear(); }
  void DefinirProxy();
  void DefinirCertificados();
  void ExecutarHTTP();

  vero::rtl::TStringList Headers;
  std::string ContentType;
  std::string HeaderChave;
  std::string HeaderExtra;
  std::string Accept;
  std::string HeaderAuthorization;
  TMetodoHTTP MetodoHTTP = TMetodoHTTP::htPOST;
  std::string ParamsOAuth;
  std::vector<std::pair<std::string, std::string>> ParametrosHeader;
};

// The JSON clients that send the token client's bearer token.
class TBoletoWSRESTJSON : public TBoletoWSREST {
 public:
  using TBoletoWSREST::TBoletoWSREST;
  std::string_view ClassName() const override { return "TBoletoWSRESTJSON"; }

  void Authorization() override;
  void DefinirContentType() override;
};

class TRetornoEnvioREST : public TRetornoEnvioClass {
 public:
  using TRetornoEnvioClass::TRetornoEnvioClass;
  std::string_view ClassName() const override { return "TRetornoEnvioREST"; }
  bool RetornoEnvio(int AIndex) override;
};

}  // namespace vero::boleto::ws
