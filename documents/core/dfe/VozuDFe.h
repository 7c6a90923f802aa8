#pragma once
// Base component of every electronic-document family. It owns the family's
// configuration tree and security facade, links to an e-mail component and
// to the state integrator, and serves every family and web-service call:
// service addresses from the family's service INI (with redirects), the
// schema file of a service and version, saving files, e-mail, the log
// event and the error path.
//
// The configuration and the facade are made on first use (any access to
// Configuracoes or SSL), after construction, so that a family's
// CreateConfiguracoes and ObterNameSpaceURI are the ones called.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents {

class TMailDFe;
class TVozuIntegrador;

// Replaces the HTTP transmission: the handler fills the answer and codes.
using TVozuDFeOnTransmit =
    std::function<void(const std::string& Dados, const std::string& URL, const std::string& SoapAction,
                       const std::string& MimeType, std::string& Resposta, int32_t& HTTPResultCode,
                       int32_t& InternalErrorCode)>;
// A failed transmission; the handler may ask for a retry or take it as handled.
using TVozuDFeOnTransmitError =
    std::function<void(int32_t HttpError, int32_t InternalError, const std::string& URL,
                       const std::string& DadosEnviados, const std::string& SoapAction, bool& Retentar,
                       bool& Tratado)>;
using TVozuDFeOnTransmitted = std::function<void(const std::string& XML, int32_t HTTPResultCode)>;
using TVozuDFeNotifyEvent = std::function<void(vero::rtl::TComponent* Sender)>;
using vero::foundation::TVozuGravarLog;

class TVozuDFe : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuDFe(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuDFe() override;

  TDFeSSL& SSL();
  TConfiguracoes& Configuracoes();

  TMailDFe* MAIL() const { return fMAIL; }
  void SetMAIL(TMailDFe* AValue);
  TVozuIntegrador* Integrador() const { return fIntegrador; }
  void SetIntegrador(TVozuIntegrador* AValue);

  TVozuDFeOnTransmit OnTransmit;
  TVozuDFeOnTransmitError OnTransmitError;
  TVozuDFeOnTransmitted OnTransmitted;
  TVozuDFeNotifyEvent OnStatusChange;
  TVozuGravarLog OnGerarLog;
  // The facade's before-signing event.
  TDFeSSLAntesDeAssinar OnAntesDeAssinar() { return SSL().AntesDeAssinar; }
  void SetOnAntesDeAssinar(TDFeSSLAntesDeAssinar AValue) { SSL().AntesDeAssinar = std::move(AValue); }

  // ---- the family's slots ----
  // Fills the service INI from Params (loading Params first when empty);
  // with the flag, only when not loaded yet.
  virtual void LerIniServicos(bool SomenteSeNaoCarregado = true);
  // Schema name of a service; the base knows none.
  virtual std::string ObterNomeSchema(const std::string& ANomeServico);
  // "nfe_v4.00.xsd" gives "4.00"; "" without the "_v" marker.
  virtual std::string ObterVersaoSchema(const std::string& AArqSchema);
  // Two decimals and a point; "" for 0 or less.
  virtual std::string VersaoParaTexto(double AVersao);
  virtual double TextoParaVersao(const std::string& AVersaoStr);
  // The schema file for a name and version: the exact file, else the newest
  // version not above the one asked. AVersao comes back as the one found.
  virtual void ObterArquivoSchema(const std::string& ANomeSchema, double& AVersao, std::string& AArqSchema);
  // First part of the service INI's section names (NFe, CTe ...).
  virtual std::string ObterNomeModeloDFe();
  virtual std::string ObterNameSpaceURI();
  // Any list and the stream may be absent.
  virtual void EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem = nullptr,
                           const vero::rtl::TStringList* sCC = nullptr,
                           const vero::rtl::TStringList* Anexos = nullptr, std::istream* StreamNFe = nullptr,
                           const std::string& NomeArq = "", const vero::rtl::TStringList* sReplyTo = nullptr,
                           const vero::rtl::TStringList* sBCC = nullptr);
  virtual double ObterVersaoServico(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                                    const std::string& ANomeServico, double AVersao);
  virtual std::string ObterURLServico(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                                      const std::string& ANomeServico, double AVersao);

  // ---- services ----
  // Saves the text under the folder part of the name, AFolder or PathSalvar,
  // as UTF-8 XML text. "Nome de arquivo não informado" without a file part.
  bool GravarArquivo(const std::string& NomeArquivo, const std::string& ConteudoXML, const std::string& APath = "",
                     bool ConteudoEhUTF8 = true);
  // URL, WSDL and SOAP action of a service, following "Usar" redirects.
  // AVersao comes back as the version found, when one above 0 was.
  void LerSecaoServicos(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                        const std::string& ANomeServico, double& AVersao, std::string& URL, std::string& WSDL,
                        std::string& SoapAction);
  void ObterParamsServico(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                          const std::string& ANomeServico, double& AVersao, std::string& URL);
  // The key for the version asked, else the newest versioned key not above
  // it, else the bare key; AVersao comes back as the version found (0: none).
  std::string LerParamIniServicos(const std::string& ASession, const std::string& AKey, double& AVersao);

  void FazerLog(const std::string& Msg, bool& Tratado);
  // "ERRO: " + message to the log; raised as EVozuDFeException unless the
  // log handler took it.
  void GerarErro(const std::string& Msg, const std::exception* E = nullptr);

  // The service INI as loaded (for the web-service call).
  vero::rtl::TMemIniFile& IniServicos() { return *fIniServicos; }
  // Grows each time the service INI is read anew: what was built from it
  // stands while this stays.
  uint64_t GeracaoIniServicos() const { return fGeracaoIniServicos; }

 protected:
  virtual std::unique_ptr<TConfiguracoes> CreateConfiguracoes();
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  void Inicializar();
  std::string LerParamIniSecao(const std::string& ASession, const std::string& AKey, double& AVersao);

  TMailDFe* fMAIL = nullptr;
  TVozuIntegrador* fIntegrador = nullptr;
  std::unique_ptr<TDFeSSL> fSSL;
  std::unique_ptr<vero::rtl::TStringList> fListaDeArquivosDeSchema;
  std::string fPathDeArquivosDeSchema;
  std::unique_ptr<TConfiguracoes> fConfiguracoes;
  std::unique_ptr<vero::rtl::TMemIniFile> fIniServicos;
  bool fIniServicosCarregado = false;
  uint64_t fGeracaoIniServicos = 0;
  std::string fMarcaVersaoSchema = "_v";
  bool fInicializado = false;
  bool fInicializando = false;
};

// Now in the time zone of the component's web-service settings when their
// mode is not the system's.
vero::rtl::TDateTime ObterDataHoraFuso(TVozuDFe& ADFe);

}  // namespace vero::documents
