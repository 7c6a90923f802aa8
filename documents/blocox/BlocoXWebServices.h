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
  // The operation's result element.
  std::vector<std::string> ElementosResposta() const override {
    return {std::string(fOperacao->Operacao) + "Result"};
  }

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

// An operation whose answer carries the operation's situation, copied
// with the operation's own fields.
template <typename TRet>
class TOperacaoComSituacao : public TOperacaoComResposta<TRet> {
 public:
  using TOperacaoComResposta<TRet>::TOperacaoComResposta;

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;

 protected:
  void CopiarResposta() override {
    SituacaoOperCod = this->Resposta().SituacaoOperCod;
    SituacaoOperStr = this->Resposta().SituacaoOperStr;
    CopiarCampos();
  }
  void LimparResultados() override {
    SituacaoOperCod = 0;
    SituacaoOperStr.clear();
    LimparCampos();
  }
  // What the operation takes besides the situation.
  virtual void CopiarCampos() {}
  virtual void LimparCampos() {}
};

// The operations on one sent file (processing query, cancellation,
// reprocessing): its receipt and processing situation too.
template <typename TRet>
class TOperacaoSobreArquivo : public TOperacaoComSituacao<TRet> {
 public:
  using TOperacaoComSituacao<TRet>::TOperacaoComSituacao;

  std::string Recibo;
  int32_t SituacaoProcCod = 0;
  std::string SituacaoProcStr;

 protected:
  void CopiarCampos() override {
    const TRet& r = this->Resposta();
    Recibo = r.Recibo;
    SituacaoProcCod = r.SituacaoProcCod;
    SituacaoProcStr = r.SituacaoProcStr;
  }
  void LimparCampos() override {
    Recibo.clear();
    SituacaoProcCod = 0;
    SituacaoProcStr.clear();
  }
};

// The operations on a taxpayer: the state registration too.
template <typename TRet>
class TOperacaoSobreContribuinte : public TOperacaoComSituacao<TRet> {
 public:
  using TOperacaoComSituacao<TRet>::TOperacaoComSituacao;

  std::string IE;

 protected:
  void CopiarCampos() override { IE = this->Resposta().IE; }
  void LimparCampos() override { IE.clear(); }
};

class TConsultarProcessamentoArquivoBlocoX : public TOperacaoSobreArquivo<TRetConsultaArquivoBlocoX> {
 public:
  explicit TConsultarProcessamentoArquivoBlocoX(IComponenteBlocoXWS& AComponente);
};

class TConsultarHistoricoArquivoBlocoX : public TOperacaoComSituacao<TRetConsHistBlocoX> {
 public:
  explicit TConsultarHistoricoArquivoBlocoX(IComponenteBlocoXWS& AComponente);
};

class TListarArquivosBlocoX : public TOperacaoSobreContribuinte<TRetListarBlocoX> {
 public:
  explicit TListarArquivosBlocoX(IComponenteBlocoXWS& AComponente);
};

class TDownloadArquivoBlocoX : public TOperacaoComSituacao<TRetDownloadBlocoX> {
 public:
  explicit TDownloadArquivoBlocoX(IComponenteBlocoXWS& AComponente);

  std::string Arquivo;

 protected:
  // The answer's receipt stays in Resposta.
  void CopiarCampos() override { Arquivo = Resposta().Arquivo; }
  void LimparCampos() override { Arquivo.clear(); }
};

class TCancelarArquivoBlocoX : public TOperacaoSobreArquivo<TRetCancelarBlocoX> {
 public:
  explicit TCancelarArquivoBlocoX(IComponenteBlocoXWS& AComponente);
};

class TReprocessarArquivoBlocoX : public TOperacaoSobreArquivo<TRetReprocessarBlocoX> {
 public:
  explicit TReprocessarArquivoBlocoX(IComponenteBlocoXWS& AComponente);
};

class TConsultarPendenciasContribuinteBlocoX : public TOperacaoSobreContribuinte<TRetConsPendContribuinteBlocoX> {
 public:
  explicit TConsultarPendenciasContribuinteBlocoX(IComponenteBlocoXWS& AComponente);
};

class TConsultarPendenciasDesenvolvedorPafEcfBlocoX
    : public TOperacaoComSituacao<TRetConsPendDesenvolvedorPafEcfBlocoX> {
 public:
  explicit TConsultarPendenciasDesenvolvedorPafEcfBlocoX(IComponenteBlocoXWS& AComponente);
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
