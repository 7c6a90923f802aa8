#pragma once
// The pair every bank web service is served by: a request builder and an
// answer reader. The bases implement nothing bank-specific: what a bank
// must supply raises the not-implemented error, so a pair chosen for a bank
// without a client fails with a clear message.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "boleto/core/VidoZizaveRetornoWS.h"
#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::foundation {
class THTTPSend;
}
namespace vero::documents {
class TGerador;
class TLeitor;
}  // namespace vero::documents
namespace vero::boleto {
class TVidoZizave;
class TVozuTitulo;
class TVozuWebService;
}  // namespace vero::boleto

namespace vero::boleto::ws {

class TBoletoWS;
class TOAuth;
class TVidoZizaveWebServiceURL;

class TBoletoWSClass {
 public:
  explicit TBoletoWSClass(TBoletoWS* ABoletoWS);
  virtual ~TBoletoWSClass();
  TBoletoWSClass(const TBoletoWSClass&) = delete;
  TBoletoWSClass& operator=(const TBoletoWSClass&) = delete;

  virtual std::string_view ClassName() const { return "TBoletoWSClass"; }

  // The payload of the current title's request, or of the list query.
  virtual std::string GerarRemessa();
  // Sends it; the answer goes to RetWS. True on success.
  virtual bool Enviar();
  virtual bool ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade, bool AForcar);

  vero::documents::TGerador& Gerador() { return *fGerador; }
  TVidoZizave* Boleto = nullptr;
  TVozuTitulo* Titulos = nullptr;
  TVozuWebService* DFeSSL = nullptr;
  vero::foundation::THTTPSend& HTTPSend() { return *fHTTPSend; }
  TBoletoWS* BoletoWS() const { return fBoletoWS; }
  TOAuth* OAuth() const { return fOAuth.get(); }
  TVidoZizaveWebServiceURL& WebServiceURL() { return *fWebServiceURL; }
  std::string RetWS;
  // The last exchange's body as it came (decompressed, trimmed), before a
  // bank client joins or rewrites answers into RetWS.
  std::string CorpoResposta;
  std::string DadosMsg;
  std::string FormatoDados = "xml";
  uint32_t TitulosPorLote = 0;
  uint32_t PausaEntreLotes = 0;

 protected:
  // Logs through the dispatcher.
  void DoLog(const std::string& AMensagem, TNivelLog ANivel) const;

 private:
  TBoletoWS* fBoletoWS;
  std::unique_ptr<vero::documents::TGerador> fGerador;
  std::unique_ptr<vero::foundation::THTTPSend> fHTTPSend;
  std::unique_ptr<TOAuth> fOAuth;
  std::unique_ptr<TVidoZizaveWebServiceURL> fWebServiceURL;
};

class TRetornoEnvioClass {
 public:
  explicit TRetornoEnvioClass(TVidoZizave* ABoleto);
  virtual ~TRetornoEnvioClass();
  TRetornoEnvioClass(const TRetornoEnvioClass&) = delete;
  TRetornoEnvioClass& operator=(const TRetornoEnvioClass&) = delete;

  virtual std::string_view ClassName() const { return "TRetornoEnvioClass"; }

  virtual bool LerListaRetorno();
  virtual bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS);
  virtual bool RetornoEnvio(int AIndex);

  void LimparRetorno();

  TVidoZizave* Boleto;
  TVozuTitulo* Titulo = nullptr;
  const std::string& RetWS() const { return fRetWS; }
  // Stored without leading and trailing control characters and blanks.
  void SetRetWS(const std::string& AValue);
  std::string DadosEnvio;
  int32_t CodigoErro = 0;
  std::string MsgErro;
  vero::documents::TLeitor& Leitor() { return *fLeitor; }
  int32_t HTTPResultCode = 0;

 private:
  std::string fRetWS;
  std::unique_ptr<vero::documents::TLeitor> fLeitor;
};

}  // namespace vero::boleto::ws
