#pragma once
// The SAT component: drives the device through its driver, adding to every
// command a fresh session number, a busy guard, the decoding and split of
// the answer, the check that the answer belongs to the session sent (with
// recovery by session query) and a log.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "documents/sat/VozuSATClass.h"
#include "documents/sat/VozuSATConfig.h"
#include "documents/sat/VozuSATResposta.h"
#include "documents/sat/vknRede.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
class TDFeSSL;
class TVozuIntegrador;
}

namespace vero::documents::sat {

class TVigiaIntegrador;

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
  void IniciaComando();
  std::string FinalizaComando(const std::string& AResposta);
  void SetAguardandoResposta(bool AValor);
  void GerarNumeroSessao();
  void LerStatus();

  std::unique_ptr<vero::documents::TDFeSSL> fSSL;
  std::unique_ptr<TVozuSATConfig> fConfig;
  std::unique_ptr<TVozuSATConfigArquivos> fConfigArquivos;
  TVozuSATResposta fResposta;
  TVozuSATStatus fStatus;
  TRede fRede;
  vero::documents::TVozuIntegrador* fIntegrador = nullptr;
  // Hears of the Integrador's removal.
  std::unique_ptr<TVigiaIntegrador> fVigiaIntegrador;
  friend class TVigiaIntegrador;
  void IntegradorRemovido();
  std::unique_ptr<TVozuSATClass> fSATClass;

  TVozuSATModelo fModelo = TVozuSATModelo::satNenhum;
  std::string fNomeDLL;
  bool fInicializado = false;
  bool fAguardandoResposta = false;
  int32_t fnumeroSessao = 0;
  std::string fRespostaComando;
  std::string fComando;
  std::string fNomeModeloCFe = "CFe";
  int32_t fSessaoAVerificar = 0;
  int32_t fTentativaValidarSessao = 0;
  // True while a recovery query runs inside another command.
  bool fRecuperando = false;
};

}  // namespace vero::documents::sat
