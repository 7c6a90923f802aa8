#pragma once
// The SAT component: drives the device through its driver, adding to every
// command a fresh session number, a busy guard, the decoding and split of
// the answer, the check that the answer belongs to the session sent (with
// recovery by session query) and a log.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "documents/sat/VozuSATClass.h"
#include "documents/sat/VozuSATConfig.h"
#include "documents/sat/VozuSATResposta.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "documents/sat/vknRede.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
class TDFeSSL;
class TMailDFe;
class TVozuIntegrador;
}  // namespace vero::documents

namespace vero::rtl {
class TComponent;
class TStringList;
}  // namespace vero::rtl

namespace vero::documents::sat {

class TVozuSATExtratoClass;

class TVozuSAT {
 public:
  TVozuSAT();
  ~TVozuSAT();
  TVozuSAT(const TVozuSAT&) = delete;
  TVozuSAT& operator=(const TVozuSAT&) = delete;

  TVozuSATConfig& Config() { return *fConfig; }
  TVozuSATConfigArquivos& ConfigArquivos() { return *fConfigArquivos; }
  TVozuSATResposta& Resposta() { return fResposta; }
  TVozuSATStatus& Status() { return fStatus; }
  TRede& Rede() { return fRede; }
  TVozuSATClass& SATClass() { return *fSATClass; }
  // The signing back-ends the command layer uses for the software-house
  // signature.
  vero::documents::TDFeSSL& SSL() { return *fSSL; }
  // The current sale and cancellation, and the batches of each.
  TCFe& CFe() { return *fCFe; }
  TCFeCanc& CFeCanc() { return *fCFeCanc; }
  TLoteCFeCollection& LoteCFe() { return fLoteCFe; }
  TLoteCFeCancCollection& LoteCFeCanc() { return fLoteCFeCanc; }

  // ---- settings ----
  TVozuSATModelo Modelo() const { return fModelo; }
  void SetModelo(TVozuSATModelo AValor);
  const std::string& NomeDLL() const { return fNomeDLL; }
  // Trimmed; a name without a file part gets "SAT.DLL".
  void SetNomeDLL(const std::string& AValor);
  std::string ArqLOG;
  bool ValidarNumeroSessaoResposta = false;
  int32_t NumeroTentativasValidarSessao = 1;
  // A number the host keeps on the component (the monitor: the session
  // number asked for the next command).
  int32_t Tag = 0;
  // The state's Integrador, which the MF-e model needs; not owned. The
  // link is cleared when the Integrador is freed.
  vero::documents::TVozuIntegrador* Integrador() const { return fIntegrador; }
  void SetIntegrador(vero::documents::TVozuIntegrador* AIntegrador);

  // ---- events ----
  std::function<void(std::string& Chave)> OnGetcodigoDeAtivacao;
  std::function<void(std::string& Chave)> OnGetsignAC;
  std::function<void(int32_t& NumeroSessao)> OnGetNumeroSessao;
  std::function<void(const std::string& ALogLine, bool& Tratado)> OnGravarLog;
  std::function<void(TVozuSAT& Sender)> OnAguardandoRespostaChange;
  std::function<void(const std::string& ADados, std::string& ARetorno)> OnConsultarNumeroSessao;
  std::function<void(const std::string& ADados, std::string& ARetorno)> OnEnviarDadosVenda;
  std::function<void(const std::string& ADados, std::string& ARetorno)> OnCancelarUltimaVenda;
  std::function<void(std::string& ARetorno)> OnConsultaStatusOperacional;
  std::function<void(std::string& ARetorno)> OnExtrairLogs;
  std::function<void(std::string& ARetorno)> OnConsultarSAT;
  std::function<void(std::string& ARetorno)> OnConsultarUltimaSessaoFiscal;
  std::function<void(int32_t ACod, const std::string& AMensagem)> OnMensagemSEFAZ;
  std::function<void(std::string& APath, const std::string& ACNPJ, vero::rtl::TDateTime AData)> OnCalcPath;

  // ---- life cycle ----
  void Inicializar();
  void DesInicializar();
  bool Inicializado() const { return fInicializado; }
  void SetInicializado(bool AValor) { AValor ? Inicializar() : DesInicializar(); }

  bool AguardandoResposta() const { return fAguardandoResposta; }
  int32_t numeroSessao() const { return fnumeroSessao; }
  const std::string& RespostaComando() const { return fRespostaComando; }

  // ---- device commands ----
  std::string AtivarSAT(int32_t subComando, const std::string& CNPJ, int32_t cUF);
  std::string AssociarAssinatura(const std::string& CNPJvalue, const std::string& assinaturaCNPJs);
  std::string AtualizarSoftwareSAT();
  std::string BloquearSAT();
  std::string DesbloquearSAT();
  std::string ConsultarSAT();
  std::string ComunicarCertificadoICPBRASIL(const std::string& certificado);
  // An empty text sends Rede's XML; any other is loaded into Rede first.
  std::string ConfigurarInterfaceDeRede(const std::string& dadosConfiguracao = "");
  std::string ConsultarStatusOperacional();
  std::string ConsultarNumeroSessao(int32_t cNumeroDeSessao);
  std::string ConsultarUltimaSessaoFiscal();
  std::string TrocarCodigoDeAtivacao(const std::string& codigoDeAtivacaoOuEmergencia, int32_t opcao,
                                     const std::string& novoCodigo);
  void ExtrairLogs(const std::string& NomeArquivo);
  void ExtrairLogs(std::vector<std::string>& ALinhas);
  void ExtrairLogs(std::ostream& AStream);
  std::string EnviarDadosVenda(const std::string& dadosVenda);
  // Sends the application part of CFe().
  std::string EnviarDadosVenda();
  std::string CancelarUltimaVenda(const std::string& chave, const std::string& dadosCancelamento);
  // Cancels CFe() through CFeCanc().
  std::string CancelarUltimaVenda();
  std::string TesteFimAFim(const std::string& dadosVenda);

  // ---- documents ----
  // Clears the sale (the component's own when none is given) and fills what
  // the settings know: software house, till, environment, issuer, layout.
  void InicializaCFe(TCFe* ACFe = nullptr);
  void CFe2CFeCanc();
  std::string GerarCFeIni();

  // The folder of the document (created when missing) plus the name, by
  // default the prefix and the key, the suffix and the extension.
  std::string CalcCFeNomeArq(const std::string& Pasta, const std::string& NomeArquivo = "",
                             const std::string& Sufixo = "", const std::string& Extensao = ".xml");
  std::string CalcCFeCancNomeArq(const std::string& Pasta, const std::string& NomeArquivo = "",
                                 const std::string& Sufixo = "", const std::string& Extensao = ".xml");

  // ---- receipts and e-mail ----
  // The receipt printer; either side of the link may be set, the other
  // follows. Not owned.
  TVozuSATExtratoClass* Extrato() const { return fExtrato; }
  void SetExtrato(TVozuSATExtratoClass* AValor);
  // The receipts of the component's own documents.
  void ImprimirExtrato();
  void ImprimirExtratoResumido();
  void ImprimirExtratoCancelamento();
  // Not owned; cleared when the mail component is freed.
  vero::documents::TMailDFe* MAIL() const { return fMAIL; }
  void SetMAIL(vero::documents::TMailDFe* AValor);
  // The sale's XML goes attached as "AD" + key + ".xml". Any list may be
  // absent.
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                   const vero::rtl::TStringList* sMensagem = nullptr, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr);
  // The stream, when given, is attached under NomeArq; lists and stream may
  // be absent.
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto, const std::string& NomeArq,
                   const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                   const vero::rtl::TStringList* Anexos, std::istream* AStream);

  double VerificarVersaoSAT(double AVersao = 0);
  std::string DecodificarPaginaDeCodigoSAT(const std::string& ATexto);
  std::string GetNomeModeloCFe() const { return fNomeModeloCFe; }
  std::string GetcodigoDeAtivacao();
  std::string GetsignAC();
  // The component's log, which drivers also write their own lines to.
  void GravarLog(const std::string& ATexto);

 private:
  template <typename Chamada>
  std::string ExecutarComando(const std::string& AComando, Chamada&& AChamada);
  std::string ExecutarComandoCFe(const std::string& AComando, const std::function<std::string()>& AChamada);
  // What the answers carrying a CF-e leave in the documents and files.
  void ProcessarRespostaVenda();
  void ProcessarRespostaCancelamento();
  void ProcessarRespostaTeste();
  // The base name of a saved request: prefix, time and session.
  std::string NomeEnvio();
  void IniciaComando();
  std::string FinalizaComando(const std::string& AResposta);
  void SetAguardandoResposta(bool AValor);
  void GerarNumeroSessao();
  void LerStatus();
  void VerificarExtrato() const;

  std::unique_ptr<vero::documents::TDFeSSL> fSSL;
  std::unique_ptr<TVozuSATConfig> fConfig;
  std::unique_ptr<TVozuSATConfigArquivos> fConfigArquivos;
  TVozuSATResposta fResposta;
  TVozuSATStatus fStatus;
  TRede fRede;
  vero::documents::TVozuIntegrador* fIntegrador = nullptr;
  void IntegradorRemovido();
  std::unique_ptr<TVozuSATClass> fSATClass;
  std::unique_ptr<TCFe> fCFe;
  std::unique_ptr<TCFeCanc> fCFeCanc;
  TLoteCFeCollection fLoteCFe;
  TLoteCFeCancCollection fLoteCFeCanc;

  TVozuSATModelo fModelo = TVozuSATModelo::satNenhum;
  std::string fNomeDLL;
  bool fInicializado = false;
  bool fAguardandoResposta = false;
  int32_t fnumeroSessao = 0;
  std::string fRespostaComando;
  std::string fComando;
  std::string fNomeModeloCFe = "CFe";
  int32_t fSessaoAVerificar = 0;
  // Back to 0 only when an answer is accepted: a mismatch that ran out of
  // attempts keeps its count into the following commands.
  int32_t fTentativaValidarSessao = 0;

  TVozuSATExtratoClass* fExtrato = nullptr;
  vero::documents::TMailDFe* fMAIL = nullptr;
  // Told when the linked mail component or Integrador is freed.
  std::unique_ptr<vero::rtl::TComponent> fObservador;
};

}  // namespace vero::documents::sat
