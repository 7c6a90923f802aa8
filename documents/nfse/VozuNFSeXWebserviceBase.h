#pragma once
// The NFS-e web-service clients: the base every provider's client derives
// from, with the common send every request leaves by (body, saved files,
// certificate check, transmission with the component's events, HTTP result,
// HTML block, extraction), and the nine transports that decide what the
// body looks like. One client is one operation call; it owns nothing it
// refers to and shares the component's HTTP back-end.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXParametros.h"
#include "foundation/base/HttpHeader.h"

namespace vero::documents {
class TDFeSSLHttpClass;
class TVozuXmlDocument;
}  // namespace vero::documents

namespace vero::documents::nfse {

class TVozuNFSeX;
class TConfiguracoesNFSe;

// An operation the provider does not offer; %s is its display name.
inline constexpr const char* err_nao_imp = "Serviço %s não implementado para este provedor.";
inline constexpr const char* err_sem_url_pro =
    "Não informado a URL de Produção, favor entrar em contato com a Prefeitura ou Provedor.";
inline constexpr const char* err_sem_url_hom =
    "Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou Provedor.";

// What the saved copy of a body shows in place of a secret.
inline constexpr std::string_view cSenhaMascarada = "********";

class TVozuNFSeXWebservice {
 public:
  TVozuNFSeXWebservice(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                       const std::string& AMetodoHTTP);
  virtual ~TVozuNFSeXWebservice() = default;
  TVozuNFSeXWebservice(const TVozuNFSeXWebservice&) = delete;
  TVozuNFSeXWebservice& operator=(const TVozuNFSeXWebservice&) = delete;

  std::string PrefixoArquivo;
  std::string PastaArquivos;
  // The HTTP status of the last answer (0 when none came or the
  // application's transmission event gave none).
  int32_t CodigoHTTP = 0;
  std::string CodigoHtml;
  // The component's back-end, set and cleared by DefinirEnvelopeSoap.
  TDFeSSLHttpClass* Http = nullptr;
  std::string MetodoHTTP;
  std::string NoFalha = "Fault";
  std::string NoCodigoFalha = "faultcode";
  std::string NoMensagemFalha = "faultstring";
  TConfiguracoesNFSe* Configuracoes = nullptr;
  TVozuNFSeX* Componente = nullptr;
  std::string URL;
  // The address as errors show it, when it carries a secret; "" the URL.
  std::string URLMascarada;
  std::string MimeType;
  std::string EnvioWS;
  std::string RetornoWS;
  std::string NomeArqEnvio;
  std::string NomeArqRetorno;
  std::string MensagemEnvio;

  // ---- steps ----
  virtual void FazerLog(const std::string& AMsg, bool Exibir);
  // Through the component's error routine: logged, then raised unless the
  // log handler took it.
  virtual void GerarException(const std::string& AMsg, const std::exception* E = nullptr);
  virtual std::string ExtrairBody(const std::string& ARetorno);
  virtual std::string GerarPrefixoArquivo();
  virtual void SalvarEnvio(const std::string& ADadosSoap, const std::string& ADadosMsg);
  virtual void SalvarRetornoSoap(const std::string& ADadosSoap);
  virtual void SalvarRetorno(const std::string& ADadosMsg);
  virtual void DefinirHeaders(vero::foundation::THttpHeader& AHeaders);
  virtual std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                          const std::string& SoapHeader,
                                          const std::vector<std::string>& Namespaces) = 0;
  virtual std::string ExtrairRetorno(const std::string& ARetorno, const std::vector<std::string>& ResponseTag);
  virtual std::string TratarXmlRetornado(const std::string& aXML);
  virtual void VerificarErroNoRetorno(const TVozuXmlDocument& ADocument);
  virtual void VerificarValidadeCertificado();
  virtual void EnviarDados(const std::string& SoapAction);
  virtual void Transmitir(int32_t& AHttpCode, int32_t& AInternalCode);
  virtual void PrepararHTTP();
  virtual void VerificarResultCode();

  // ---- operation slots: the base offers none ----
  virtual std::string RecepcionarLoteRps(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarLoteRps(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarSituacaoLoteRps(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarNFSePorRps(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarNFSe(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarNFSePorChave(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarNFSePorFaixa(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarNFSeServicoPrestado(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarNFSeServicoTomado(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarLinkNFSe(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string CancelarNFSe(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string GerarNFSe(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string RecepcionarLoteRpsSincrono(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string SubstituirNFSe(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string GerarToken(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string AbrirSessao(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string FecharSessao(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string TesteEnvio(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string EnviarEvento(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarEvento(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarDFe(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarParam(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ConsultarSeqRps(const std::string& ACabecalho, const std::string& AMSG);
  virtual std::string ObterDANFSE(const std::string& ACabecalho, const std::string& AMSG);

  // The tree of the text the last ExtrairRetorno returned, when it was cut
  // from the reply's own parse; the caller takes it (null when none).
  struct TArvoreRetorno {
    std::string Texto;
    std::shared_ptr<TVozuXmlDocument> Documento;
  };
  TArvoreRetorno TomarArvoreRetorno() { return std::exchange(fArvoreRetorno, {}); }

  // ---- the common send ----
  std::string Executar(const std::string& SoapAction, const std::string& Message,
                       const std::vector<std::string>& ResponseTag, const std::vector<std::string>& Namespaces);
  std::string ExecutarComHeader(const std::string& SoapAction, const std::string& Message,
                                const std::string& SoapHeader, const std::vector<std::string>& ResponseTag,
                                const std::vector<std::string>& Namespaces);

  // Scheme and host with the slash after them ("https://h/a/b" gives
  // "https://h/").
  std::string ObterUrlBase() const;
  bool GravarArquivoTexto(const std::string& NomeArquivo, const std::string& Conteudo,
                          const std::string& Dir = "");
  // The "codigo_html" block of a reply, tags kept, markup unescaped.
  std::string ExtrairCodigoHtml(const std::string& ARetorno);

 protected:
  TArvoreRetorno fArvoreRetorno;
  TVozuNFSeX& NFSe() const;
  TConfiguracoesNFSe& Conf() const;
  // The provider's general settings, read on every call.
  TConfigGeral& ConfigGeral() const;
  // The component's back-end, cleared: the last step of every body.
  void PrepararBackEnd();
  void DefinirSoapAction(const std::string& SoapAction);
  static std::string AcaoSoap11(const std::string& SoapAction);
  // The body as it is saved when it differs from the one sent (a password
  // in it); empty: EnvioWS is saved.
  std::string EnvioWSSalvo;

 private:
  void Salvar(const std::string& ANome, const std::string& ATexto, bool AModoXml);
};

class TVozuNFSeXWebserviceSoap11 : public TVozuNFSeXWebservice {
 public:
  TVozuNFSeXWebserviceSoap11(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                             const std::string& AMetodoHTTP, const std::string& AMimeType);
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
};

class TVozuNFSeXWebserviceSoap12 : public TVozuNFSeXWebservice {
 public:
  TVozuNFSeXWebserviceSoap12(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                             const std::string& AMetodoHTTP, const std::string& AMimeType);
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
};

// "application/json" exactly: the message as it is; otherwise SOAP 1.1.
class TVozuNFSeXWebserviceMisto1 : public TVozuNFSeXWebservice {
 public:
  TVozuNFSeXWebserviceMisto1(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                             const std::string& AMetodoHTTP, const std::string& AMimeType);
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
};

// The message itself; the reply is taken whole.
class TVozuNFSeXWebserviceNoSoap : public TVozuNFSeXWebservice {
 public:
  TVozuNFSeXWebserviceNoSoap(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                             const std::string& AMetodoHTTP, const std::string& AMimeType);
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
  std::string ExtrairBody(const std::string& ARetorno) override;
};

class TVozuNFSeXWebserviceRest : public TVozuNFSeXWebserviceNoSoap {
 public:
  using TVozuNFSeXWebserviceNoSoap::TVozuNFSeXWebserviceNoSoap;
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
};

// {"xml": ..., "usuario": ..., "senha": ...} with the issuer's credentials.
class TVozuNFSeXWebserviceRest2 : public TVozuNFSeXWebserviceNoSoap {
 public:
  using TVozuNFSeXWebserviceNoSoap::TVozuNFSeXWebserviceNoSoap;
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
};

// The body of that form: the boundary line, the part's headers naming the
// file (its name quoted in the disposition), the message as it stands and
// the closing boundary, lines ended by CR LF.
std::string FormularioArquivo(const std::string& ABoundary, const std::string& ANomeArquivo,
                              const std::string& Message);

// A multipart form with the message as its one file part.
class TVozuNFSeXWebserviceMulti2 : public TVozuNFSeXWebserviceNoSoap {
 public:
  TVozuNFSeXWebserviceMulti2(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                             const std::string& AMetodoHTTP);
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
  std::string Boundary;
};

// "application/json" exactly: the message; otherwise a multipart form with
// login, password and the message as a file.
class TVozuNFSeXWebserviceMisto3 : public TVozuNFSeXWebserviceNoSoap {
 public:
  TVozuNFSeXWebserviceMisto3(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                             const std::string& AMetodoHTTP, const std::string& AMimeType);
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
  std::string Boundary;
};

// "application/json" exactly: the message; otherwise Multi2's form.
class TVozuNFSeXWebserviceMisto4 : public TVozuNFSeXWebserviceNoSoap {
 public:
  TVozuNFSeXWebserviceMisto4(TVozuNFSeX* AOwner, conv::TMetodo AMetodo, const std::string& AURL,
                             const std::string& AMetodoHTTP, const std::string& AMimeType);
  std::string DefinirEnvelopeSoap(const std::string& Message, const std::string& SoapAction,
                                  const std::string& SoapHeader, const std::vector<std::string>& Namespaces) override;
  std::string Boundary;
};

}  // namespace vero::documents::nfse
