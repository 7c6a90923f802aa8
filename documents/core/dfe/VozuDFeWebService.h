#pragma once
// Base of every SOAP call a document family makes to a tax authority. One
// object is one kind of call bound to the family component; Executar runs
// the fixed sequence of steps (address and action, message, envelope,
// saving, sending, answer, log) and a family class overrides the steps
// that depend on its service.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace vero::documents {

class TVozuDFe;
class TConfiguracoes;
class TGeradorOpcoes;
class TVozuXmlWriterOptions;

class TDFeWebService {
 public:
  explicit TDFeWebService(TVozuDFe* AOwner);
  virtual ~TDFeWebService();
  TDFeWebService(const TDFeWebService&) = delete;
  TDFeWebService& operator=(const TDFeWebService&) = delete;

  // The name the step messages and the log give; each family class its own.
  virtual std::string ClassName() const { return "TDFeWebService"; }

  virtual void FazerLog(const std::string& Msg, bool Exibir);
  virtual void GerarErro(const std::string& Msg, const std::exception* E = nullptr);
  virtual void InicializarServico();
  virtual void DefinirServicoEAction();
  virtual void DefinirURL();
  virtual void DefinirDadosMsg();
  virtual void ConfigurarIntegrador();
  virtual void DefinirEnvelopeSoap();
  virtual void SalvarEnvio();
  virtual void EnviarDados();
  virtual bool TratarResposta();
  virtual void SalvarResposta();
  virtual void FinalizarServico();
  virtual void VerificarSemResposta();
  // The answer as it came, before the service reads it: an empty body ends
  // in EVozuDFeException "Erro ao obter resposta do webservice." (with the
  // HTTP status when it was no success, as a redirect not followed); a body
  // that is not XML, or one without any element of ElementosResposta (or
  // with none holding content), in the same text followed by what was
  // missing, the HTTP status and a short excerpt of the answer. Executar
  // runs it.
  virtual void ConferirResposta();
  // The elements a service's answer brings its message in, any of them (by
  // local name, letter case ignored, as ConteudoResposta finds them); empty
  // for a service that takes any XML.
  virtual std::vector<std::string> ElementosResposta() const { return {}; }
  virtual std::string ObterUrlWsdl();
  virtual void AssinarXML(const std::string& AXML, const std::string& docElement, const std::string& infElement,
                          const std::string& MsgErro, const std::string& SignatureNode = "",
                          const std::string& SelectionNamespaces = "", const std::string& IdSignature = "");
  virtual std::string GerarMsgLog();
  virtual std::string GerarMsgErro(const std::exception& E);
  virtual std::string GerarCabecalhoSoap();
  virtual std::string GerarVersaoDadosSoap();
  virtual std::string GerarUFSoap();
  virtual std::string GerarPrefixoArquivo();

  virtual void Clear();
  virtual bool Executar();

  // The answer message in RetornoWS: the content of the first element whose
  // name is the first of AChaves found, then the next (letter case
  // ignored), cut from the answer as it came and trimmed; empty when none
  // has content. The XML parser finds the element by its local name,
  // whatever prefix, blanks and comments the answer carries; a key with a
  // prefix ("soap:Body") names an element of the SOAP envelope. An answer
  // the parser cannot read is searched as text (SeparaDadosArray).
  std::string ConteudoResposta(const std::vector<std::string>& AChaves) const;

  // The general settings into a message builder's options.
  void ConfigurarRespostas(TGeradorOpcoes& AOpcoes);
  void ConfigurarGerador(TVozuXmlWriterOptions& AOpcoes);

  std::string SoapVersion = "soap12";
  std::string SoapEnvelopeAttributes;
  std::string HeaderElement = "nfeCabecMsg";
  std::string BodyElement = "nfeDadosMsg";
  std::string DadosMsg, EnvelopeSoap, RetornoWS, RetWS, Msg;
  std::string URL, VersaoServico;
  std::string ArqEnv, ArqResp;
  // The name the last answer was saved under (empty when it was not): the
  // prefix is a time stamp, so callers cannot rebuild it afterwards.
  std::string NomeArquivoResposta;
  std::string Servico, SoapAction, MimeType, AuthorizationHeader;
  bool ValidarStatusCode = true;

  // Shows a text to the user; the program's window sets it. Empty: texts
  // are only logged.
  std::function<void(const std::string& Texto)> OnMostrarMensagem;

  TVozuDFe* Componente() const { return FPDFeOwner; }
  TConfiguracoes* Configuracoes() const { return FPConfiguracoes; }

 protected:
  // A protocol or event answer that names another document than the ones
  // asked for is refused (EVozuDFeException, "Resposta de outro
  // documento"); an answer without the field passes. Every family's query
  // and event answers go through it before anything is taken or saved.
  static void ConferirChaveDaResposta(const std::vector<std::string>& APedidas, const std::string& ARecebida);

  bool UsaIntegrador() const;
  TVozuDFe& DFe();
  TConfiguracoes& Conf();

  TConfiguracoes* FPConfiguracoes = nullptr;
  TVozuDFe* FPDFeOwner = nullptr;
  // The HTTP status of the last answer; 0 when the way it came has none.
  int32_t FPCodigoHTTP = 0;

 private:
  void Transmitir(int32_t& AHttpCode, int32_t& AInternalCode);
};

}  // namespace vero::documents
