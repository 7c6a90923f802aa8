#pragma once
// The file channel of a state's "Integrador" program: a request XML
// (component, method, named parameters) written atomically into its input
// folder, the answer with the same session number looked for in its output
// folder, a request the Integrador did not take written again, optional
// backups, a log of every step, and the answer split into fields.
//
// One request at a time, on the caller's thread, which is blocked until the
// answer or the waiting time (at least 25 seconds) is over.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents {

class EIntegradorException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

class EComandoIntegradorException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

class TVozuIntegrador;

// The answer group of an Integrador answer.
class TIntegradorResposta {
 public:
  TIntegradorResposta();
  ~TIntegradorResposta();
  // Clears the fields, then reads them from the answer's Integrador group.
  void LerResposta(const std::string& ARespostaIntegrador);
  void Limpar();

  int Identificador() const { return fIdentificador; }
  const std::string& Codigo() const { return fCodigo; }
  const std::string& Valor() const { return fValor; }

 private:
  int fIdentificador = 0;
  std::string fCodigo;
  std::string fValor;
};

// The clock of the waiting loop; tests replace it to run the waits at once.
struct TRelogioIntegrador {
  std::function<double()> Agora;             // a TDateTime
  std::function<void(int milissegundos)> Esperar;
};

// The file protocol: request files in, answer files out.
class TComandoIntegrador {
 public:
  explicit TComandoIntegrador(TVozuIntegrador* AOwner);
  ~TComandoIntegrador();

  // ATimeOut 0: the Timeout property. Raises "Sem Resposta do Integrador"
  // (with ErroTimeout) when no answer came.
  std::string EnviaComando(int ANumeroSessao, const std::string& ANomeComando, const std::string& AComando,
                           int ATimeOut = 0);
  void Limpar();

  const std::string& PastaInput() const { return fPastaInput; }
  void SetPastaInput(const std::string& AValue) { fPastaInput = AValue; }
  const std::string& PastaOutput() const { return fPastaOutput; }
  void SetPastaOutput(const std::string& AValue) { fPastaOutput = AValue; }
  const std::string& PastaBackup() const { return fPastaBackup; }
  void SetPastaBackup(const std::string& AValue) { fPastaBackup = AValue; }
  int Timeout() const { return fTimeout; }
  void SetTimeout(int AValue) { fTimeout = AValue; }
  bool ErroTimeout() const { return fErroTimeout; }
  const std::string& UltimoErro() const { return fUltimoErro; }
  const std::string& UltimaResposta() const { return fUltimaResposta; }
  TIntegradorResposta& IntegradorResposta() { return *fIntegradorResposta; }
  TRelogioIntegrador& Relogio() { return fRelogio; }

 private:
  std::string AguardaArqResposta(int ANumeroSessao);
  void CriarXml(const std::string& ANomeArquivo, const std::string& AConteudo);
  void FazerBackup(const std::string& ANomeArquivo, const std::string& AConteudo);
  std::string PegaResposta(const std::string& AResposta);
  [[noreturn]] void Falhar(const std::string& AMensagem);

  TVozuIntegrador* fOwner;
  std::string fPastaInput;
  std::string fPastaOutput;
  std::string fPastaBackup;
  int fTimeout = 30;
  bool fErroTimeout = false;
  std::string fUltimoErro;
  std::string fUltimaResposta;
  std::unique_ptr<TIntegradorResposta> fIntegradorResposta;
  std::string fArquivoRequisicao;  // the request file as last created
  TRelogioIntegrador fRelogio;
};

// Receives the session number the integrator drew; may replace it.
using TIntegradorGetNumeroSessao = std::function<void(int& NumeroSessao)>;

class TVozuIntegrador : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuIntegrador(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuIntegrador() override;

  // Sends the request made of Componente, NomeMetodo and Parametros; the
  // answer, also split at "|" into Respostas.
  std::string Enviar(bool AdicionarNumeroSessao = true);
  // "H" + name in homologation.
  void SetNomeMetodo(const std::string& NomeMetodo, bool Homologacao);
  void Limpar();
  void GravarLog(const std::string& AString);
  // The request XML of the current fields.
  std::string GerarArquivo();

  const std::string& ArqLOG() const { return fArqLOG; }
  void SetArqLOG(const std::string& AValue) { fArqLOG = AValue; }
  vero::foundation::TVozuGravarLog OnGravarLog;
  TIntegradorGetNumeroSessao OnGetNumeroSessao;

  std::string PastaInput() const { return fComandoIntegrador->PastaInput(); }
  // Stored with a trailing delimiter.
  void SetPastaInput(const std::string& AValue);
  std::string PastaOutput() const { return fComandoIntegrador->PastaOutput(); }
  void SetPastaOutput(const std::string& AValue);
  std::string PastaBackup() const { return fComandoIntegrador->PastaBackup(); }
  void SetPastaBackup(const std::string& AValue) { fComandoIntegrador->SetPastaBackup(AValue); }
  int Timeout() const { return fComandoIntegrador->Timeout(); }
  void SetTimeout(int AValue) { fComandoIntegrador->SetTimeout(AValue); }
  bool ErroTimeout() const { return fComandoIntegrador->ErroTimeout(); }
  TComandoIntegrador& ComandoIntegrador() { return *fComandoIntegrador; }

  std::string NomeMetodo;
  std::string Componente;
  int NumeroSessao = 0;
  vero::rtl::TStringList& Parametros() { return fParametros; }
  vero::rtl::TStringList& Respostas() { return fRespostas; }

 private:
  friend class TComandoIntegrador;
  // Logs the class name and message, then raises.
  template <typename E>
  [[noreturn]] void Levantar(const char* AClasse, const std::string& AMensagem);

  std::string fArqLOG;
  std::unique_ptr<TComandoIntegrador> fComandoIntegrador;
  vero::rtl::TStringList fParametros;
  vero::rtl::TStringList fRespostas;
};

}  // namespace vero::documents
