#pragma once
// The monitor's one resident window. It owns the configuration store, the
// command parser and queue, one command object per family, the command
// server and the controls of its pages, and runs both command channels
// (TCP and TXT files), the answers and the log on the main thread. What a
// person would see goes through a TUiHost.
//
// The methods are spread over files by subject: lifecycle
// (FrmVeroRevaruz.cpp), start-up (Inicializar.cpp), queue and answers
// (FilaComandos.cpp), TCP channel (CanalTCP.cpp), TXT channel
// (CanalTXT.cpp), log (LogMonitor.cpp), configuration warnings
// (AvisosConfiguracao.cpp), configuration loading
// (CarregarConfiguracao.cpp), saving (GravarConfiguracao.cpp) and the pages
// into the components (AplicarPaginas.cpp).

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/net/VozuTCPServer.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/CanalTXT.h"
#include "monitor/app/Controles.h"
#include "monitor/app/ObjetosComando.h"
#include "monitor/app/SaidaAdiada.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/UiHost.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/command/VozuObjeto.h"
#include "monitor/vozu/VozuMonitorHost.h"

namespace vero::documents::nfe {
class TVozuNFe;
}
namespace vero::documents::sat {
class TVozuSAT;
}

namespace vero::monitor {

// An answer as the TCP client receives it: accents taken out and the ANSI
// code page when asked for, byte 3 only at its end.
std::string TextoParaTCP(std::string resposta, bool semAcentos, bool ansi);

class TMonitorConfig;

// The version shown everywhere: the program's version + " - x64"; built
// when the window is created.
extern std::string VersaoMonitor;

// Translates one line of a fiscal-printer emulation input file into the
// monitor's ECF command lines (several joined by CR LF, none for an empty
// text). Called when the line's turn to run comes.
using TTradutorEmulacao = std::function<std::string(const std::string& linha)>;

class TFrmVeroRevaruz : public vero::rtl::TComponent, public IVozuMonitorHost {
 public:
  // FormCreate: builds everything the window owns and enables the start
  // timer, whose first tick runs Inicializar.
  explicit TFrmVeroRevaruz(TUiHost& host);
  // FormDestroy.
  ~TFrmVeroRevaruz() override;

  // ---- lifecycle ----
  // Asks FormCloseQuery; when allowed runs FormClose and ends the message
  // loop. True when the window closed.
  bool Close();
  void FormCloseQuery(bool& CanClose);
  void FormClose();
  void Restaurar1Click();
  void Ocultar1Click();
  void Encerrar1Click();
  void btMinimizarClick();
  void DesativarEquipamentos();
  void AtualizarTitulo();
  std::string TextoStatusMonitor() const;
  virtual bool JanelaVisivel() const;
  void CarregaComboNivelLog();
  bool Fechada() const { return fFechada; }
  // A stop asked from outside (a signal): ends the program without the
  // questions of Close, once the running command has been answered.
  void PedirEncerramento();

  // ---- start-up ----
  void Inicializar();
  void EntrarModoConfiguracao();
  void SairModoConfiguracao();

  // ---- queue and answers ----
  // Runs the queue until it is empty; called while it runs (from a message
  // served meanwhile) it returns at once and the running call takes what
  // was queued.
  void ProcessarFilaComandos();
  void EnviarResposta(std::string resposta);

  // ---- TCP channel ----
  void TcpServerConecta(vero::foundation::TTCPBlockSocket* socket, std::string& enviar);
  void TcpServerRecebeDados(vero::foundation::TTCPBlockSocket* socket, const std::string& recebido,
                            std::string& enviar);
  void TcpServerDesConecta(vero::foundation::TTCPBlockSocket* socket, int erro, std::string erroDesc);
  // On the connection's own thread: the greeting goes out at once, its log
  // entry waits for TcpServerConecta.
  void TcpServerSaudacao(vero::foundation::TTCPBlockSocket* socket, std::string& enviar);

  // ---- TXT channel (and the start timer's first tick) ----
  void DoVozuTimer();
  // The start timer's first tick run now, when it is still due: the
  // program calls it as its event loop starts, so the channels open
  // without waiting for the timer's interval.
  void PrimeiroTique() {
    if (FPrimeiraExecucao) DoVozuTimer();
  }
  // The lines of an emulation input, each translated and run in turn; true
  // when a stop left some of them not run.
  bool ExecutarEmulacao(const vero::rtl::TStringList& linhas);
  // An input whose run was cut short: kept under another name, its answer
  // file completed with a note, both in the log.
  void ConcluirEntradaInterrompida(const std::string& trabalho);
  // Start-up: every input a previous run left unfinished.
  void RecuperarEntradasInterrompidas();

  // ---- start-up report ----
  // Whether the start-up opened a command channel, and where it listens.
  bool CanalAberto() const;
  std::string DescricaoCanal() const;
  // Raised at the end of the start-up with its problems (empty when none).
  std::function<void(const std::string& problemas)> OnInicializado;

  // ---- log ----
  void GravarLog(const std::string& texto);
  void GravarLinhaArquivo(const std::string& arquivo, const std::string& texto, bool anexar, bool quebraLinha,
                          bool comData);
  void AdicionarLinhasLogTela(const vero::rtl::TStringList& linhas);
  void AjustarLogs();
  void ReduzirArquivoLog(const std::string& arquivo, int maxLinhas);

  // ---- configuration warnings ----
  void AvisarConfiguracao(const TVozuCmd& cmd);
  void AvisarComunicacao();

  // ---- configuration ----
  void CarregarConfiguracao(bool ConfigurarCanais) override;

  // ---- software house ("swh.ini") ----
  // The file into the software-house page and the RFD; a missing file
  // reads nothing, one that fails its check raises.
  void LerSoftwareHouse();
  // The page into the RFD and the file; refused while RFD is on and no
  // private key is at hand.
  void GravarSoftwareHouse();
  // The file's private key, or "" when there is none or it fails its check.
  void LerChavePrivadaSwH(std::string& chave);
  // The key for the signatures: the file's, else a PEM text in mRSAKey;
  // raises when neither has one.
  void VozuEAD1GetChavePrivada(std::string& chave);

  // ---- what the generic commands ask of the window ----
  bool ComandosRemotosPermitidos() const override;
  void ProcessarMensagens() override { ProcessMessages(); }
  void Restaurar() override { Restaurar1Click(); }
  void Ocultar() override { Ocultar1Click(); }
  void Encerrar() override { Encerrar1Click(); }
  void LimparComandoExibido() override { mCmd.Clear(); }
  // Closes the current connection (the generic end-of-session commands).
  void FecharConexaoTCP() override;
  // The pages' values of the key map written into the store and its file.
  void SalvarConfiguracao() override;
  void AjustarLinhasLog() override { AjustarLogs(); }
  std::string VersaoArquivoExe() const override;
  std::string ConverteEscapesHex(const std::string& texto) const override;
  // The document settings reach the store and the NF-e component.
  std::string ObterCertificados() override;
  void DescarregarCertificado() override;
  void DefinirCertificado(const std::string& ArquivoPFX, const std::string& NumeroSerie,
                          const std::string& Senha) override;
  void LerCertificado(std::string& ArquivoPFX, std::string& NumeroSerie, std::string& Senha) const override;
  void AplicarConfiguracaoDFe() override;
  void CarregarCertificado() override;
  void DefinirUF(const std::string& UF) override;
  void DefinirAmbiente(bool Producao) override;
  void DefinirTimeZone(vero::foundation::TTimeZoneModoDeteccao Modo, const std::string& TimeZoneStr) override;
  void AlterarModoTimeZone() override;
  IVozuEnviaTeclas* EnviaTeclas() override { return nullptr; }

  // The application's exception handler: the message goes to the log and
  // the first status-bar panel shows "Exception".
  void ApplicationProperties1Exception(std::exception_ptr erro);

  // ---- price-checker server ----

  // ---- configuration mode, page routines, marks, menu and navigation ----

  // ---- loading and saving the pages ----
  // The pages into the store and its file, after every check that can
  // refuse it; a refusal writes nothing and leaves the pages as they are.
  // A change of channel ends the program.
  void GravarConfiguracao();
  // What the components are given: the store with the pages' values over
  // it while a load applies them, the store itself at any other time.
  const TMonitorConfig& ValoresPaginas() const;

  // ---- device pages ----

  // ---- document pages ----

  // ---- SAT pages ----
  // The SAT pages into the SAT component; the network page alone, and the
  // component's network record back into it.
  void ConfiguraSAT();
  void ConfiguraRedeSAT();
  void LerRedeSAT();
  // The same two copies into a component of the caller's.
  void CopiarPaginasSAT(vero::documents::sat::TVozuSAT& sat);
  void CopiarRedeSAT(vero::documents::sat::TVozuSAT& sat);
  // The configured brand of "SAT/dfesat.ini": its files copied once per
  // run into its destination folder, the page pointed at its library,
  // model and code page; then the pages into the component.
  void ConfiguraMarcaSAT();
  // The brand list from the catalogue, behind "Manual".
  void CarregarMarcasSAT();
  // Before every receipt: the report form or the ESC/POS receipt, set from
  // the printing page.
  void PrepararImpressaoSAT(const std::string& NomeImpressora, bool GerarPDF);
  // The exception's class and message into the SAT log.
  void TrataExcecaoAplicacao(std::exception_ptr erro);
  // The manual library controls shown only without a brand.
  void AtualizaMarcaSAT();
  void bInicializarClick();
  void btAtivarsatClick();
  void btConsultarStatusOPSATClick();
  void btnGerarAssinaturaSATClick();
  void btSATAssociaClick();
  void btSATConfigRedeClick();
  void cbxModeloSATChange();
  void cbxUTF8Change();
  void sePagCodChange();
  void sfeVersaoEntChange();
  void cbSATMarcaChange();
  void cbxRedeProxyChange();
  void rgRedeTipoInterClick();
  void rgRedeTipoLanClick();
  void cbUsarEscPosClick();
  void cbUsarFortesClick();
  // Key filter of the two mask edits: a discarded key becomes 0.
  void onMascaraFormatKeyPress(const TEdit& edit, char& Key);
  // The SAT page marks; set where the marks are built.
  std::function<void()> OnValidarSAT;

  // ---- boleto, look-up and e-mail pages ----

  // ---- key sender ----

  // ---- window layer ----

  // ---- what the window holds ----
  TControles& Controles() { return fControles; }
  const TControles& Controles() const { return fControles; }
  TMonitorConfig& Config() { return *FConfig; }
  vero::foundation::TVozuTCPServer& TcpServer() { return *fTcpServer; }
  vero::rtl::TTimer& Timer1() { return *fTimer1; }
  TUiHost& Host() { return fHost; }
  // The command object of a family, by parsed object name; nullptr for a
  // name outside the dispatch table.
  TVozuObjeto* ObjetoComando(std::string_view objeto) const;
  // The component of a family, by its name; nullptr for a family without
  // one. T must be the type its row creates.
  void* ComponenteFamilia(std::string_view familia) const;
  template <class T>
  T* Componente(std::string_view familia) const {
    return static_cast<T*>(ComponenteFamilia(familia));
  }
  vero::foundation::TTCPBlockSocket* ConexaoTCP() const { return FConexaoTCP; }
  const vero::rtl::TStringList& FilaComandos() const { return FFilaComandos; }
  TWindowState WindowState() const { return fWindowState; }
  bool Visible() const { return fVisible; }
  const std::string& Caption() const { return fCaption; }
  const std::string& TrayHint() const { return fTrayHint; }
  const std::string& ArqLog() const { return FArqLog; }
  const std::string& ArqResposta() const { return FArqResposta; }
  const std::string& ArqEntrada() const { return FArqEntrada; }
  int HashSenha() const { return FHashSenha; }

  // The two fiscal-printer emulations of the TXT channel; set by the
  // fiscal-printer family. Without a translator the emulation is answered
  // with an error.
  TTradutorEmulacao TradutorBematech;
  TTradutorEmulacao TradutorDaruma;

 private:
  struct TFamiliaJanela {
    const TFamiliaComando* Familia;
    TComponenteFamilia Componente;
    std::unique_ptr<TVozuObjeto> Objeto;
  };

  // The NF-e family's component.
  vero::documents::nfe::TVozuNFe& NFe() const;
  void SetWindowState(TWindowState estado);
  void MinimizarAplicacao();
  void ProcessMessages();
  void CriarObjetosComando();
  void PreencherListasEscolha();
  // The channel set-up of the configuration loader.
  void CarregarCanais();
  // The queue's lines not yet taken by the running processor, and the
  // dropping of the taken ones.
  int FilaRestante() const;
  void DescartarTomadas();
  // The store's connection, idle and command-size limits into the server.
  void AplicarLimitesTCP();
  // The "ERRO: " answer of a command that raised, unless its answer was
  // given already; when that cannot be given either, the application's
  // exception handler hears of it.
  void ResponderErro(std::exception_ptr erro, bool respondido);

  TUiHost& fHost;
  TControles fControles;

  // Controls the window's own code reads and writes.
  TRadioButton& rbTCP;
  TRadioButton& rbTXT;
  TCheckBox& cbMonitorarPasta;
  TEdit& edPortaTCP;
  TEdit& edTimeOutTCP;
  TCheckBox& chbTCPANSI;
  TEdit& edEntTXT;
  TEdit& edSaiTXT;
  TCheckBox& chbArqEntANSI;
  TCheckBox& chbArqSaiANSI;
  TSpinEdit& sedIntervalo;
  TEdit& edLogArq;
  TCheckBox& cbLog;
  TSpinEdit& sedLogLinhas;
  TCheckBox& cbRetirarAcentosNaResposta;
  TCheckBox& chkMostraLogNaTela;
  TCheckBox& cbSenha;
  TEdit& edSenha;
  TCheckBox& cbAbas;
  TMemo& mCmd;
  TMemo& mResp;
  TPanel& pTopRespostas;
  TStatusBar& StatusBar1;
  TPanel& pConfig;
  TButton& bConfig;
  TButton& bCancelar;
  TButton& btMinimizar;
  TCheckBox& cbLogComp;
  TEdit& edLogComp;
  TSpinEdit& sedLogLinhasComp;
  TCheckBox& cbxPastaMensal;
  TCheckBox& cbxEmissaoPathNFe;
  TCheckBox& chkExibeRazaoSocial;
  TImage& imgErrComunicacao;

  // Window state as a person would see it.
  TWindowState fWindowState = TWindowState::wsNormal;
  bool fVisible = true;
  std::string fCaption;
  std::string fTrayHint;
  int fLeft = 0;
  int fTop = 0;
  int fWidth = 1024;
  int fHeight = 680;
  bool fFechada = false;

  // Private fields of the window.
  std::unique_ptr<TMonitorConfig> FConfig;
  std::unique_ptr<TVozuCmd> FCmd;
  vero::rtl::TStringList FFilaComandos;
  bool FProcessando = false;
  bool FPrimeiraExecucao = true;
  bool FMonitorarPasta = false;
  std::string FArqIni;
  std::string FArqResposta;
  std::string FArqRespostaTmp;
  std::string FArqEncontrado;
  std::string FArqEntrada;
  std::string FArqSaida;
  std::string FArqLog;
  // FArqLog kept open between its lines.
  vero::foundation::TArquivoAnexavel fArqLogAberto;
  // Gone before the log it writes to.
  TSaidaAdiada fSaida{fArqLogAberto, std::chrono::milliseconds(2)};
  std::string FArqLogComp;
  char FModoEmulacao = 'A';
  bool FEncerrar = false;
  int FHashSenha = -1;
  vero::foundation::TTCPBlockSocket* FConexaoTCP = nullptr;
  // While the command server runs a batch of events, their log lines and
  // TCP answers are held in fSaida until the batch ends (DescarregarSaida).
  bool AdiarSaida() const;
  void DescarregarSaida();
  bool fDescarregando = false;
  // The answer options as the connection threads may read them, taken on
  // the main thread (AplicarOpcoesSaudacao).
  std::atomic<bool> fSaudacaoSemAcentos{false};
  std::atomic<bool> fSaudacaoAnsi{false};
  void AplicarOpcoesSaudacao();
  // Greetings sent and not logged yet, by connection.
  std::mutex fSaudacoesMutex;
  std::map<const vero::foundation::TTCPBlockSocket*, std::string> fSaudacoes;
  vero::rtl::TStringList FListaPrecos;
  int FDataListaPrecos = 0;
  int FUltimaUF = 0;
  vero::rtl::TStringList FCodigosCidades;
  // One per row of FamiliasComando, in its order.
  std::vector<TFamiliaJanela> fFamilias;
  // The TXT input being answered, under its working name.
  std::string fArqEmExecucao;
  int fFilaEmCurso = 0;
  // While Inicializar runs: ProcessMessages serves nothing.
  bool fIniciando = false;
  // Set once EnviarResposta has handed its answer to the channel, cleared
  // when it starts.
  bool fRespostaEntregue = false;
  // Lines at the head of FFilaComandos already taken as commands.
  int fFilaTomadas = 0;
  bool fEncerramentoPedido = false;

  // Components of the window.
  std::unique_ptr<vero::foundation::TVozuTCPServer> fTcpServer;
  std::unique_ptr<vero::foundation::TVozuTCPServer> fTCPServerTC;
  std::unique_ptr<vero::rtl::TTimer> fTimer1;
  // The store's settings into every family's component.
  void ConfigurarComponentes();
  // ---- price-checker server (private) ----

  // ---- configuration mode, page routines, marks, menu and navigation (private) ----

  // ---- loading and saving the pages (private) ----
  // The active states taken before a load changes anything.
  struct TAtivosCarga {
    bool ECF = false, CHQ = false, GAV = false, DIS = false, BAL = false, ETQ = false;
    bool PosNFe = false, PosSAT = false;
  };
  TAtivosCarga LembrarAtivos() const;
  // A section through the key map with its first key (the model) set
  // alone, then the control's change handler, then the other keys.
  void CarregarSecaoComModelo(std::string_view secao, std::string_view chave, std::string_view controle);
  // The change handler of a control, as run by the window itself.
  void ExecutarAlteracao(std::string_view controle);
  void DesligarImpressorasRecibo();
  void ReligarImpressorasRecibo(const TAtivosCarga& ativos);
  // Snapshot of the pages for the components, then every family's row,
  // then the devices back as they were.
  void AplicarPaginas(const TAtivosCarga& ativos);
  // Every page value into the given store (the save's copy step, without
  // its checks).
  void PaginasParaConfig(TMonitorConfig& config);
  void GravarConfiguracaoBoleto(TMonitorConfig& config);
  // What the save takes from outside the pages: the password marker and
  // the devices' line parameters.
  void GravarParametrosDispositivos(TMonitorConfig& config);
  // The save's checks, all before anything is written.
  void VerificarPaginasAntesDeGravar(int hashSenha);
  // Shows the page of a refused check through its menu button, when there.
  void MostrarPagina(std::string_view botao);
  std::unique_ptr<TMonitorConfig> fValoresPaginas;
  bool fAplicandoPaginas = false;

  // ---- device pages (private) ----

  // ---- document pages (private) ----

  // ---- SAT pages (private) ----
  // The SAT pages' handlers, bound once by the constructor.
  void LigarPaginasSAT();
  void ValidarPaginaSAT() {
    if (OnValidarSAT) OnValidarSAT();
  }
  // The brand whose files were copied since the program started.
  std::string fMarcaSATCopiada;

  // ---- boleto, look-up and e-mail pages (private) ----

  // ---- key sender (private) ----

  // ---- window layer (private) ----
};

}  // namespace vero::monitor
