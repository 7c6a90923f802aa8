#pragma once
// The nine operations of the Bloco X SOAP 1.2 service. What differs
// between them (name, request parameter, saved request file, answer
// reader) is one row of cOperacoesBlocoX; each class adds its result
// fields and which of them it copies from its answer.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/blocox/BlocoXRespostas.h"
#include "documents/core/dfe/VozuDFeWebService.h"

namespace vero::documents {
class TVozuDFe;
}

namespace vero::documents::blocox {

// The service's addresses and namespace, which no table of ours gives:
// two addresses ending in "/wsDfeSiv/BlocoX.asmx" and a namespace ending
// in "/wsDfeSiv/".
struct TEnderecosBlocoX {
  std::string URLProducao;
  std::string URLHomologacao;
  std::string NameSpace;
};

// What the operations need of the Bloco X component: its document base
// (configuration, environment, certificate and SSL, log) and the service's
// addresses from its settings.
class IComponenteBlocoXWS {
 public:
  virtual ~IComponenteBlocoXWS() = default;
  virtual TVozuDFe& DFe() = 0;
  virtual TEnderecosBlocoX EnderecosBlocoX() = 0;
};

// How an operation carries its request.
enum class TParametroBlocoX : uint8_t {
  // "pXml": the request XML as it stands, or inside CDATA.
  Xml,
  // "pXmlCompactado": the XML zipped and Base64-encoded.
  XmlCompactado,
};

struct TOperacaoBlocoX {
  const char* Classe;
  // The name in the address, the action, the body and result elements.
  const char* Operacao;
  TParametroBlocoX Parametro;
  // The request's saved-file name; empty: nothing saved.
  const char* ArqEnv;
  std::unique_ptr<TRetBlocoX> (*NovaResposta)();
};

// Keyed by the class name; an unknown name raises.
const TOperacaoBlocoX& OperacaoBlocoX(const std::string& AClasse);

class TWebServiceBlocoX : public TDFeWebService {
 public:
  TWebServiceBlocoX(IComponenteBlocoXWS& AComponente, const char* AClasse);
  ~TWebServiceBlocoX() override;

  std::string ClassName() const override { return fOperacao->Classe; }
  const TOperacaoBlocoX& Operacao() const { return *fOperacao; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::string GerarVersaoDadosSoap() override;
  void Clear() override;

  // The request (a file or a request file, normally signed).
  const std::string& XML() const { return fXML; }
  virtual void SetXML(const std::string& AValue) { fXML = AValue; }

  // Wraps the pXml request in CDATA.
  bool UsarCData = false;

 protected:
  TRetBlocoX& RespostaBase() { return *fResposta; }
  // The answer's values into the operation's fields, and their reset.
  virtual void CopiarResposta() = 0;
  virtual void LimparResultados() = 0;
  // The request parameter's content.
  virtual std::string Parametro();

  IComponenteBlocoXWS& fComponente;

 private:
  const TOperacaoBlocoX* fOperacao;
  std::string fXML;
  std::unique_ptr<TRetBlocoX> fResposta;
};

// An operation whose answer reader is TRet.
template <typename TRet>
class TOperacaoComResposta : public TWebServiceBlocoX {
 public:
  using TWebServiceBlocoX::TWebServiceBlocoX;
  TRet& Resposta() { return static_cast<TRet&>(RespostaBase()); }
};

class TTransmitirArquivoBlocoX : public TOperacaoComResposta<TRetTransmitirBlocoX> {
 public:
  explicit TTransmitirArquivoBlocoX(IComponenteBlocoXWS& AComponente);

  // A different text empties XMLZipado.
  void SetXML(const std::string& AValue) override;
  // XML zipped into one entry named after the body element plus ".xml",
  // Base64-encoded; kept until XML changes.
  const std::string& XMLZipado();
  void SetXMLZipado(const std::string& AValue) { fXMLZipado = AValue; }

  std::string Recibo;
  int32_t SituacaoProcCod = 0;
  std::string SituacaoProcStr;
  std::string Mensagem;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
  std::string Parametro() override;

 private:
  std::string fXMLZipado;
};

class TConsultarProcessamentoArquivoBlocoX : public TOperacaoComResposta<TRetConsultaArquivoBlocoX> {
 public:
  explicit TConsultarProcessamentoArquivoBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string Recibo;
  std::string SituacaoProcStr;
  int32_t SituacaoProcCod = 0;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

class TConsultarHistoricoArquivoBlocoX : public TOperacaoComResposta<TRetConsHistBlocoX> {
 public:
  explicit TConsultarHistoricoArquivoBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

class TListarArquivosBlocoX : public TOperacaoComResposta<TRetListarBlocoX> {
 public:
  explicit TListarArquivosBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string IE;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

class TDownloadArquivoBlocoX : public TOperacaoComResposta<TRetDownloadBlocoX> {
 public:
  explicit TDownloadArquivoBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string Arquivo;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

class TCancelarArquivoBlocoX : public TOperacaoComResposta<TRetCancelarBlocoX> {
 public:
  explicit TCancelarArquivoBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string Recibo;
  int32_t SituacaoProcCod = 0;
  std::string SituacaoProcStr;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

class TReprocessarArquivoBlocoX : public TOperacaoComResposta<TRetReprocessarBlocoX> {
 public:
  explicit TReprocessarArquivoBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  int32_t SituacaoProcCod = 0;
  std::string SituacaoProcStr;
  std::string Recibo;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

class TConsultarPendenciasContribuinteBlocoX : public TOperacaoComResposta<TRetConsPendContribuinteBlocoX> {
 public:
  explicit TConsultarPendenciasContribuinteBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string IE;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

class TConsultarPendenciasDesenvolvedorPafEcfBlocoX
    : public TOperacaoComResposta<TRetConsPendDesenvolvedorPafEcfBlocoX> {
 public:
  explicit TConsultarPendenciasDesenvolvedorPafEcfBlocoX(IComponenteBlocoXWS& AComponente);

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;

 protected:
  void CopiarResposta() override;
  void LimparResultados() override;
};

// The nine operations of one component, made in this order and freed in
// the same order.
class TRivaVivudE_WebServices {
 public:
  explicit TRivaVivudE_WebServices(IComponenteBlocoXWS& AComponente);
  ~TRivaVivudE_WebServices();
  TRivaVivudE_WebServices(const TRivaVivudE_WebServices&) = delete;
  TRivaVivudE_WebServices& operator=(const TRivaVivudE_WebServices&) = delete;

  TTransmitirArquivoBlocoX& TransmitirArquivo() { return *fTransmitirArquivo; }
  TConsultarProcessamentoArquivoBlocoX& ConsultarProcessamentoArquivo() { return *fConsultarProcessamentoArquivo; }
  TConsultarHistoricoArquivoBlocoX& ConsultarHistoricoArquivo() { return *fConsultarHistoricoArquivo; }
  TListarArquivosBlocoX& ListarArquivos() { return *fListarArquivos; }
  TDownloadArquivoBlocoX& DownloadArquivo() { return *fDownloadArquivo; }
  TCancelarArquivoBlocoX& CancelarArquivo() { return *fCancelarArquivo; }
  TReprocessarArquivoBlocoX& ReprocessarArquivo() { return *fReprocessarArquivo; }
  TConsultarPendenciasContribuinteBlocoX& ConsultarPendenciasContribuinte() {
    return *fConsultarPendenciasContribuinte;
  }
  TConsultarPendenciasDesenvolvedorPafEcfBlocoX& ConsultarPendenciasDesenvolvedorPafEcf() {
    return *fConsultarPendenciasDesenvolvedorPafEcf;
  }

 private:
  std::unique_ptr<TTransmitirArquivoBlocoX> fTransmitirArquivo;
  std::unique_ptr<TConsultarProcessamentoArquivoBlocoX> fConsultarProcessamentoArquivo;
  std::unique_ptr<TConsultarHistoricoArquivoBlocoX> fConsultarHistoricoArquivo;
  std::unique_ptr<TListarArquivosBlocoX> fListarArquivos;
  std::unique_ptr<TDownloadArquivoBlocoX> fDownloadArquivo;
  std::unique_ptr<TCancelarArquivoBlocoX> fCancelarArquivo;
  std::unique_ptr<TReprocessarArquivoBlocoX> fReprocessarArquivo;
  std::unique_ptr<TConsultarPendenciasContribuinteBlocoX> fConsultarPendenciasContribuinte;
  std::unique_ptr<TConsultarPendenciasDesenvolvedorPafEcfBlocoX> fConsultarPendenciasDesenvolvedorPafEcf;
};

}  // namespace vero::documents::blocox
