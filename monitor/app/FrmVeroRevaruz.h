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
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/net/VozuTCPServer.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/CanalTXT.h"
#include "monitor/app/Controles.h"
#include "monitor/app/EnderecosWeb.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/ObjetosComando.h"
#include "monitor/app/SaidaAdiada.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/TrancaComandos.h"
#include "monitor/app/UiHost.h"
#include "monitor/app/VeroRevaruzMenu.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/command/VozuObjeto.h"
#include "monitor/vozu/VozuMonitorHost.h"

namespace vero::documents::nfe {
class TVozuNFe;
}
namespace vero::documents {
class TConfiguracoes;
}
namespace vero::services {
class TVozuIBGE;
class TVozuMail;
enum class TMailStatus : uint8_t;
}

namespace vero::devices {
class TDaruDAR;
class TReviRIV;
class TRiduDOZ;
class TVozuDevice;
class TVozuECFCheque;
class TVozuECFGaveta;
class TVozuETQ;
class TVozuGAV;
class TVozuLCB;
class TVozuPosPrinter;
}  // namespace vero::devices

namespace vero::fiscal_printer {
class TVozuEAD;
class TVozuECF;
class TVozuRFD;
}  // namespace vero::fiscal_printer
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
  // Both channels asked for in the INI, of which only one runs: which one
  // opened and which did not (empty when not both were asked for).
  std::string AvisoDoisCanais() const;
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
  IVozuEnviaTeclas* EnviaTeclas() override;

  // The application's exception handler: the message goes to the log and
  // the first status-bar panel shows "Exception".
  void ApplicationProperties1Exception(std::exception_ptr erro);

  // ---- price-checker server ----
  // The server's events. The greeting and the terminal's identification
  // run on the connection's own thread, so that a terminal slow to
  // identify itself holds up neither the commands nor the other terminals;
  // TCPServerTCConecta logs them on the main thread.
  void TCPServerTCSaudacao(vero::foundation::TTCPBlockSocket* socket, std::string& enviar);
  void TCPServerTCConecta(vero::foundation::TTCPBlockSocket* socket, std::string& enviar);
  void TCPServerTCRecebeDados(vero::foundation::TTCPBlockSocket* socket, const std::string& recebido,
                              std::string& enviar);
  void TCPServerTCDesConecta(vero::foundation::TTCPBlockSocket* socket, int erro, std::string erroDesc);
  // A request's answer ("#" and its text), empty for none; under the lock.
  std::string RespostaTC(vero::foundation::TTCPBlockSocket* socket, const std::string& recebido);
  // Reloads a changed price file and polls every terminal.
  void TimerTCTimer();
  void bTCAtivarClick();
  void cbxTCModeloChange();
  void tsTCShow();
  void sbTCArqPrecosFindClick();
  void sbTCArqPrecosEditClick();
  void AtualizarPaginaTC();
  // The poll's interval and the polls in a row a terminal may leave
  // unanswered before it is disconnected (3000 ms and 11 unless changed).
  void DefinirSondagemTC(unsigned intervaloMs, int sondagens);
  vero::foundation::TVozuTCPServer& TCPServerTC() { return *fTCPServerTC; }
  vero::rtl::TTimer& TimerTC() { return *fTimerTC; }
  const vero::rtl::TStringList& ListaPrecos() const { return FListaPrecos; }

  // ---- configuration mode, page routines, marks, menu and navigation ----
  // Saves and leaves the configuration, or enters it.
  void bConfigClick();
  void bCancelarClick();
  void rbTCPTXTClick();
  void cbSenhaClick();
  void sbLogClick();
  // Key filter of the digits-only fields: a refused key becomes 0.
  static void edOnlyNumbers(char& Key);
  void VozuECF1MsgAguarde(const std::string& mensagem);
  void VozuECF1MsgPoucoPapel();
  void CarregarCidadesUF(int codigoUF);
  // The same for the load: the cities come from a thread of its own (the
  // locality service may be slow or out of reach), fill the list when they
  // arrive, and a failure is a log line.
  void CarregarCidadesUFAoFundo(int codigoUF);
  void AtualizarCidades();
  // The load's city step: the list is filled only when the box is first
  // read, unless the saved city is in it (selecting it runs its handler).
  void AtualizarCidadesAoCarregar(const std::string& cidade);
  void ValidaArquivo(std::string& resultado, const std::string& configurado, const std::string& padrao);
  void MostrarLogoBanco();
  void ListarArquivosRetorno();
  void AplicarTipoSSL();
  void AtualizarOpcoesSalvar();
  void LimparRespostaTeste();
  void MostrarRespostaTeste(const std::string& texto);
  // Side menu.
  void ACT_ButtonMouseEnter(TControle& botao);
  void ACT_ButtonMouseLeave(TControle& botao);
  void MarcarMenu(TControle& botao);
  // Every sub-entry back to the sub-entry colour with its caption on the
  // left; heights and fonts stay.
  void MarcarSubMenu();
  void MarcarSubItem(TControle& item);
  void ExpandirGrupoMenu(TControle& grupo);
  void RolarMenu(TControle& item);
  void AnimarMenu(bool entrando);
  // The click on a panel of the side menu.
  void ClicarMenu(std::string_view painel);
  void tsSatShow();
  // Page marks.
  void ValidarPaginas();
  void ValidarComunicacao();
  void ValidarCertificado();
  void ValidarWebService();
  void ValidarSAT();
  void ValidarEmail();
  void ValidarNFSe(const std::string& provedor);
  void AjustarIntervaloLCB(bool pausar);
  // Navigation.
  void pgBoletoChange();
  void pgCadastroChange();
  void pgConfigChange();
  void pgConRFDChange();
  void pgDFeChange();
  void pgECFParamsChange();
  void pgSATChange();
  void tsVidoZizaveShow();
  void tsCadastroShow();
  void tsContaBancariaShow();
  void tsDFeShow();
  void TreeViewMenuClick();
  void spbExpandClick();
  void spbCollapseClick();
  // The tree keeps the nodes whose caption holds the search text.
  void edtPesquisaChange();
  void TrayIcon1Click(bool duplo);
  void ScrollBoxMouseWheelDown();
  void ScrollBoxMouseWheelUp();
  void sbSobreClick();
  void AtualizaAjuda();
  // The help page of the page shown, opened from the help folder.
  void AbrirAjuda();
  const std::string& HelpKeyword() const { return fHelpKeyword; }
  // Makes a page active and runs its show handler.
  void AtivarPagina(TPageControl& pageControl, int indice);
  TMenu& Menu() { return *FMenu; }
  TEnderecosWeb& EnderecosWeb() { return fEnderecosWeb; }
  // The control given the keyboard focus last, nullptr for none.
  const TControle* Focado() const { return fFocado; }
  // Counts the focus asked for, so that a window gives it again.
  int PedidosFoco() const { return fPedidosFoco; }
  // Opens an address with the desktop's program for it; a test replaces it.
  std::function<bool(std::string_view endereco)> AbrirEnderecoWeb;

  // ---- loading and saving the pages ----
  // The pages into the store and its file, after every check that can
  // refuse it; a refusal writes nothing and leaves the pages as they are.
  // A change of channel ends the program.
  void GravarConfiguracao();
  // What the components are given: the store with the pages' values over
  // it while a load applies them, the store itself at any other time.
  const TMonitorConfig& ValoresPaginas() const;

  // ---- device pages ----
  // The fiscal printer, cheque, drawer, display, barcode reader, scale,
  // label, POS printer, RFD and RSA key pages drive their components live.
  // Their handlers are wired to the controls once, at creation; an
  // exception leaving one reaches ApplicationProperties1Exception, and a
  // change a handler makes itself runs no other handler.
  //
  // The navigation reports the device page it shows (its tab sheet's name,
  // as "tsECF"); the pages with a show handler run it.
  void MostrarPaginaDispositivo(std::string_view tabSheet);
  const std::string& PaginaDispositivoExibida() const { return fPaginaDispositivo; }
  // False while the fiscal printer answers an activation.
  bool JanelaHabilitada() const { return fJanelaHabilitada; }
  // The application's hint display time in milliseconds.
  int TempoHint() const { return fTempoHint; }
  // Opens a document with its associated program; tests replace it.
  std::function<bool(const std::string& endereco)> AoAbrirEndereco;
  // The web address the display test writes on its second line.
  std::string EnderecoDisplay = "www.verorevaruz.com.br";

  // Fiscal printer.
  void AtualizaPaginaECF();
  void tsECFShow();
  void cbECFModeloChange();
  void cbECFPortaChange();
  void sbECFSerialClick();
  void sbECFLogClick();
  void bECFAtivarClick();
  void bECFTestarClick();
  void bECFLeituraXClick();
  void bExecECFTesteClick();
  void VozuECF1AguardandoRespostaChange();
  // Cheque printer.
  void cbCHQModeloChange();
  void cbCHQPortaChange();
  void sbCHQSerialClick();
  void sbCHQBemafiINIClick();
  void edCHQBemafiINIExit();
  void bCHQTestarClick();
  // Cash drawer.
  void AtualizaPaginaGAV();
  void tsGAVShow() { AtualizaPaginaGAV(); }
  void cbGAVModeloChange();
  void cbGAVPortaChange();
  void bGAVAtivarClick();
  void bGAVEstadoClick();
  void bGAVAbrirClick();
  // Customer display.
  void cbDISModeloChange();
  void cbDISPortaChange();
  void bDISLimparClick();
  void bDISTestarClick();
  void bDISAnimarClick();
  // Barcode reader.
  void AtualizaPaginaLCB();
  void tsLCBShow() { AtualizaPaginaLCB(); }
  void cbLCBPortaChange();
  void bLCBSerialClick();
  void rbLCBTecladoClick();
  void bLCBAtivarClick();
  void edLCBSufLeituraKeyPress(char& tecla);
  void VozuLCB1LeCodigo();
  void AumentaTempoHint() { fTempoHint = 15000; }
  void DiminuiTempoHint() { fTempoHint = 5000; }
  // Scale.
  void AtualizaPaginaBAL();
  void cbBALModeloChange();
  void cbBALPortaChange();
  void sbBALSerialClick();
  void bBALAtivarClick();
  void bBALTestarClick();
  void sbBALLogClick();
  // Label printer.
  void cbETQModeloChange();
  void cbETQPortaChange();
  // POS printer: the whole page into the component (params, when not
  // empty, become the device's serial settings).
  void ConfiguraPosPrinter(const std::string& params);
  void bbAtivarClick();
  void sbSerialClick();
  void cbxPortaChange();
  void sbPosPrinterLogClick();
  // RFD and RSA key.
  void AtualizaPaginaRFD();
  void tsRFDShow();
  void sbDirRFDClick();
  void bRFDMFClick();
  void cbRFDModeloChange();
  void meRFDHoraSwBasicoExit();
  void meUSUHoraCadastroExit();
  void seUSUGTCadastroKeyPress(char& tecla);
  void seUSUGTCadastroExit();
  void tsRFDINIShow();
  void bRFDINILerClick();
  void bRFDIDClick();
  void bRFDINISalvarClick();
  void bRSALoadKeyClick();
  void bRSAPrivKeyClick();
  void bRSAPubKeyClick();
  void VozuRFD1GetKeyRSA(std::string& chave);
  // The contributor's data of the RFD page into the RFD and its state file
  // (only with RFD on and the RFD active).
  void GravarDadosRFD();
  // Which file the RFD editor holds: "zarprfd", "rfdid" or "".
  const std::string& ArquivoRFDEmEdicao() const { return FArquivoRFDEmEdicao; }

  // ---- document pages ----
  // Key filter of the CNPJ edit: digits and backspace pass, any other key
  // becomes 0.
  void edtCNPJContadorKeyPress(char& Key);
  void edtCNPJContadorChange();
  void cbLogCompClick();
  void ckSalvarClick();
  void cbxPastaMensalClick();
  void cbxSalvarArqsChange();
  void cbxSepararPorCNPJChange();
  void cbxImpDescPorcChange();
  void cbxExibeResumoChange();
  void AtualizaResumoCanhoto();
  // The library choices into every document family, then
  // AtualizaSSLLibsCombo; a library refused raises.
  void cbSSLLibChange();
  void cbCryptLibChange();
  void cbHttpLibChange();
  void cbXMLSignLibChange();
  // The libraries the NF-e component really uses, back into the combos.
  void AtualizaSSLLibsCombo();
  void cbxTimeZoneModeChange();
  void edTimeZoneStrEditingDone();
  void edtArquivoPFXChange();
  void edtURLPFXChange();
  void edtNumeroSerieChange();
  void edtPathSchemasDFeChange();
  void cbUFChange();
  void edtIdTokenChange();
  void edtTokenChange();
  void cbxNomeLongoNFSeClick() {}
  // File pickers and the certificate choice; each fills its edit only when
  // the dialog is confirmed.
  void PathClick(TEdit& edit);
  void sbArquivoCertClick();
  void sbNomeDLLClick();
  void sbExtratoAPIBBChavePrivadaClick(TControle* Sender);
  void sbArquivoLogBoletoClick();
  void sbExtratoAPILogArquivoClick();
  void SbArqLogClick();
  void sbNumeroSerieCertClick();
  void sbtnNumSerieClick();
  // The two dialogs as they stand between uses.
  const TDialogoArquivo& OpenDialog1() const { return fOpenDialog1; }
  const TDialogoArquivo& dlgSave() const { return fDlgSave; }
  // The document settings from the pages into one family's configuration.
  void ConfiguraDFe(vero::documents::TConfiguracoes& configuracoes);
  // The print hooks of the command objects: the report chosen and set up
  // from the printing pages, the window shown around a print with preview.
  void ConfiguraDANFe(bool AGerarPDF, const std::string& AMostrarPreview);
  void ConfiguraDACTe(bool AGerarPDF, const std::string& AMostrarPreview);
  void ConfiguraDANFSe(bool AGerarPDF, const std::string& AMostrarPreview);
  void ConfiguraDAMDFe(bool AGerarPDF);
  void AntesDeImprimir(bool AMostrarPreview);
  void DepoisDeImprimir();
  void PreparaWebServiceNFe(const std::string& texto);
  void TextoAdicionalResposta(std::string& texto);
  // The e-mail texts with the variables of the family's first document.
  void SubstituirVariaveisNFe(std::string& resultado, const std::string& modelo);
  void SubstituirVariaveisCTe(std::string& resultado, const std::string& modelo);
  void SubstituirVariaveisMDFe(std::string& resultado, const std::string& modelo);
  void SubstituirVariaveisNFSe(std::string& resultado, const std::string& modelo);
  // Tool actions of the document test pages; answers go to mResposta.
  void btnStatusServClick();
  void btnStatusServCTeClick();
  void btnStatusServMDFeClick();
  void btnEnviarClick();
  void btnEnviarCTeClick();
  void btnEnviarMDFeClick();
  void btnConsultarClick();
  void btnConsultarCTeClick();
  void btnConsultarMDFeClick();
  void btnCancNFClick();
  void btnCancelarCTeClick();
  void btnCancMDFeClick();
  void btnCancNFeSubsClick();
  void btnInutilizarClick();
  void btnInutilizarCTeClick();
  void btnImprimirClick();
  void btnImprimirCTeClick();
  void btnImprimirMDFeClick();
  void btnValidarXMLClick();
  void btnValidarXMLCTeClick();
  void btnValidarXMLMDFeClick();
  void btnEnviarEmailClick();
  void btnEnviarEmailCTeClick();
  void btnEnviarEmailMDFeClick();
  void btCertInfoClick();
  void btnVersaoSSLClick();
  void btStatusServicoClick();
  // The item-line font of the DANFC-e on a roll, through the font dialog.
  void btnFonteItensClick();
  // Component and application events and the start panel's links.
  void ApplicationProperties1Minimize();
  void ApplicationProperties1Restore();
  void VozuEAD1GetChavePublica(std::string& chave);
  void bRSAeECFcClick();
  void VozuMail1MailProcess(const vero::services::TVozuMail& mail, vero::services::TMailStatus status);
  void VozuMail1MailException(const vero::services::TVozuMail& mail, const std::exception& erro, bool& lancar);
  void VozuNFe1GerarLog(const std::string& linha, bool& tratado);
  // A start-panel image clicked, entered or left by the mouse.
  void ImagemInicioClick(std::string_view imagem);
  void ImagemInicioMouseEnter(std::string_view imagem);
  void ImagemInicioMouseLeave(std::string_view imagem);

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
  // The receipt's printer, through the print dialog.
  void bImpressoraClick();
  // Key filter of the two mask edits: a discarded key becomes 0.
  void onMascaraFormatKeyPress(const TEdit& edit, char& Key);
  // The SAT page marks; set where the marks are built.
  std::function<void()> OnValidarSAT;

  // ---- boleto, look-up and e-mail pages ----
  // The pages' test actions: each copies the page into its component, runs
  // one look-up and shows the result.
  void bCEPTestarClick();
  void bIBGETestarClick();
  void btnConsCNPJClick();
  void bEmailTestarConfClick();
  void bSedexTestarClick();
  void bSedexRastrearClick();
  void btNCMConsultarClick();
  void btNCMSalvarArquivoClick();
  void btNCMValidadeHelpClick();
  void btnConsultarGTINClick();
  void ExibeCarregandoNCM(bool carregando);
  // Key filters: digits and backspace pass, any other key becomes 0.
  static void edtBOLCNPJKeyPress(char& Key);
  static void edtBOLCEPKeyPress(char& Key);
  void edtBOLCNPJChange();
  void edtBOLCEPChange();
  void cbxBOLF_JChange();
  void edtBOLRazaoSocialChange();
  void edtBOLCEPExit();
  void cbxBOLUFChange();
  void cbxEmitCidadeChange();
  void cbxBOLBancoChange();
  void cbxBolMotorRelatorioChange();
  // The folder edits refuse a folder that is not there.
  void deBOLDirArquivoExit();
  void deBOLDirLogoExit();
  void deBolDirRemessaExit();
  void BOLDirRetornoExit(TEdit& Sender);
  void deBolDirRetornoRelChange();
  void cbCEPWebServiceChange();
  void cbxConsCNPJProvedorChange();
  void edEmailChange();
  void edEmailEnderecoExit();
  void cbxSedexFormatoChange();
  void cbxSedexServicoChange();
  void cbxSedexMaoPropriaChange();
  void cbxSedexAvisoRecebChange();
  // The issuer's address from the postal-code and the company look-ups.
  void sbConsultaCEPClick();
  void sbConsultaCNPJBoletoClick();
  // The return file chosen in the list read into the boleto component, and
  // its report.
  void bBOLLerArqRelatorioClick();
  void bBoletoRelatorioRetornoClick();
  void cbLogChange();
  void cbMonitorarPastaChange();
  // The NFS-e city chosen in its list.
  bool VerificaMunicipioNFSe();
  void cbMunicipioChange();

  // ---- key sender ----
  // The sender the window layer gives where its desktop has one; without
  // one the key commands answer that the platform has none. The one it
  // replaces comes back.
  std::unique_ptr<IVozuEnviaTeclas> DefinirEnviaTeclas(std::unique_ptr<IVozuEnviaTeclas> teclas);
  // The sender's boxes ("Invalid Key Name", "No Close"): titled
  // "SendKeys", an OK button, returning once closed.
  void AvisoEnviaTeclas(const std::string& texto);

  // ---- window layer ----

  // The lock the commands, the log and the main loop's work run under.
  TTrancaComandos& Tranca() { return fTranca; }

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
  // Before everything the servers' threads reach.
  TTrancaComandos fTranca;
  // A connection thread's answers to its own client, sent once the event
  // has let the command lock go: on loopback the send carries the client's
  // side of the work too, which the next command need not wait for. Their
  // log lines are written before, under the lock.
  class TEnviosDaConexao {
   public:
    explicit TEnviosDaConexao(TFrmVeroRevaruz& janela);
    ~TEnviosDaConexao();
    TEnviosDaConexao(const TEnviosDaConexao&) = delete;
    TEnviosDaConexao& operator=(const TEnviosDaConexao&) = delete;
    // Taken when the calling thread's event collects its answers.
    static bool Guardar(vero::foundation::TTCPBlockSocket* socket, std::string& texto);

   private:
    TFrmVeroRevaruz& fJanela;
    bool fAtivo;
    std::vector<std::pair<vero::foundation::TTCPBlockSocket*, std::string>> fItens;
  };
  // The command server's handlers' wait for the lock gives up once the
  // server is being switched off: whoever switches it off waits for them.
  bool ServidorParando() const;
  bool ServidorTCParando() const;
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
  // The load's city fetch (CarregarCidadesUFAoFundo); what it hands back
  // finds the window only while fViva holds true.
  std::thread fBuscaCidades;
  // Its component, shared with the thread: told to stop, it lets the fetch
  // end soon when nobody waits for the answer any longer.
  std::shared_ptr<vero::services::TVozuIBGE> fIBGEBusca;
  void InterromperBuscaCidades();
  std::shared_ptr<bool> fViva = std::make_shared<bool>(true);
  void CidadesRecebidas(int codigoUF, const std::vector<std::pair<std::string, int>>& cidades,
                        const std::string& erro);
  // The NFS-e city list, sorted, and the services INI it was built from.
  std::vector<std::string> fCidades;
  uint64_t fCidadesGeracao = 0;
  const void* fCidadesDe = nullptr;
  const std::vector<std::string>& ListaCidades();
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
  // The message of a failed start-up or save on its way to the exception
  // handler, which then shows its reason, not "Exception", and a box; and
  // the reason the status bar shows, cleared by the next good start.
  std::string fFalhaRelatada;
  std::string fMotivoNoStatus;

  // Components of the window.
  std::unique_ptr<vero::foundation::TVozuTCPServer> fTcpServer;
  std::unique_ptr<vero::foundation::TVozuTCPServer> fTCPServerTC;
  std::unique_ptr<vero::rtl::TTimer> fTimer1;
  // The store's settings into every family's component.
  void ConfigurarComponentes();
  // ---- price-checker server (private) ----
  // The server's settings, handlers and timer, and the page's initial state.
  void CriarServidorTC();
  std::unique_ptr<vero::rtl::TTimer> fTimerTC;
  int fSondagensTC = 11;
  TComboBox* cbxTCModelo = nullptr;
  TEdit* edTCPort = nullptr;
  TEdit* edTCArqPrecos = nullptr;
  TEdit* edTCNaoEncontrado = nullptr;
  TButton* bTCAtivar = nullptr;
  TButton* sbTCArqPrecosEdit = nullptr;
  TButton* sbTCArqPrecosFind = nullptr;
  TMemo* mTCConexoes = nullptr;
  TStatusLight* shpTC = nullptr;
  // Identifications received on the connection threads, until their
  // connect event takes them.
  std::mutex fIdentificacoesTCMutex;
  std::map<const vero::foundation::TTCPBlockSocket*, std::string> fIdentificacoesTC;
  // FListaPrecos's lines by upper-case name (the first of a name), built
  // as the file loads: a look-up through the list's own compare walks every
  // line before it.
  std::unordered_map<std::string, int> fIndicePrecos;

  // ---- configuration mode, page routines, marks, menu and navigation (private) ----
  // Builds the menu, the looks of the side menu and the handlers of the
  // controls these routines own; once, as the window is made.
  void PrepararModoConfiguracao();
  void AplicarFontes();
  std::unique_ptr<TMenu> FMenu;
  TEnderecosWeb fEnderecosWeb;
  std::string fHelpKeyword;
  const TControle* fFocado = nullptr;
  int fPedidosFoco = 0;
  bool fLCBPausado = false;

  // ---- loading and saving the pages (private) ----
  // The active states taken before a load changes anything.
  struct TAtivosCarga {
    bool ECF = false, CHQ = false, GAV = false, DIS = false, BAL = false, ETQ = false;
    bool PosNFe = false, PosSAT = false;
  };
  TAtivosCarga LembrarAtivos() const;
  // The loader's steps, with the library boxes' handlers held.
  void CarregarPaginas(bool ConfigurarCanais);
  // The device pages' buttons after the devices got their states back.
  void AtualizarPaginasDispositivos();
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
  // The devices a load switches on whatever they were: the drawer of a
  // serial model, the reader with a port.
  void LigarPorConfiguracao();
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
  // Fills the device pages' lists, wires their handlers and runs the
  // start's page refreshes; once, from the constructor.
  void LigarPaginasDispositivos();
  void PreencherListasDispositivos();
  // A handler run as an event: no nested event runs one, an exception goes
  // to the application's handler.
  void EventoDispositivo(const std::function<void()>& handler);
  void AbrirEnderecoPagina(const std::string& endereco);
  // The serial dialog over a device and its page's port box; the caller
  // switches the device off first where its page says so.
  void DialogoSerial(vero::devices::TVozuDevice& device, TComboBox& porta);
  // A device page's activate button showing the state.
  static void MostrarEstadoAtivar(TButton& botao, bool ativo);
  vero::fiscal_printer::TVozuECF& VozuECF1() const;
  vero::fiscal_printer::TVozuRFD& VozuRFD1() const;
  vero::devices::TReviRIV& ReviRIV1() const;
  vero::devices::TVozuGAV& VozuGAV1() const;
  vero::devices::TDaruDAR& DaruDAR1() const;
  vero::devices::TVozuLCB& VozuLCB1() const;
  vero::devices::TRiduDOZ& RiduDOZ1() const;
  vero::devices::TVozuETQ& VozuETQ1() const;
  vero::devices::TVozuPosPrinter& VozuPosPrinter1() const;
  bool fEmEventoDispositivo = false;
  bool fJanelaHabilitada = true;
  int fTempoHint = 5000;
  // The font of FontDialog1: the report font of the item lines as loaded,
  // chosen and saved.
  TFonteDialogo fFontDialog1{"Lucida Console", 7};
  std::string fPaginaDispositivo;
  std::string FArquivoRFDEmEdicao;
  bool FDadosRFDCarregados = false;
  // The fiscal printer as the drawer and the cheque printer reach it.
  std::shared_ptr<vero::devices::TVozuECFGaveta> fGavetaECF;
  std::shared_ptr<vero::devices::TVozuECFCheque> fChequeECF;
  // The key pair generator and public-key calculator of the RSA page.
  std::shared_ptr<vero::fiscal_printer::TVozuEAD> fEAD;

  // ---- document pages (private) ----
  // Lists, handlers, pickers and start states of the document pages; run
  // once by the constructor.
  void LigarPaginasDocumentos();
  void LigarSeletoresArquivo();
  // OpenDialog1 as it stands; on OK the edit and the dialog's file name
  // take the choice.
  bool ExecutarOpenDialog1(TEdit& edit);
  // The store's certificates with a CNPJ or CPF in the selection grid;
  // false when nothing was chosen.
  bool SelecionarCertificadoDaStore(std::string& numeroSerie);
  TDialogoArquivo fOpenDialog1;
  TDialogoArquivo fDlgSave;
  bool fAtualizandoSSLLibs = false;
  // What the last load or save left in the pages, key by key.
  TRetratoCarga fRetratoCarga;
  // The command objects' hooks, the components' events and the test
  // actions' controls; run once by the constructor.
  void LigarAcoesDocumentos();
  void LigarGanchosImpressao();
  // Runs with ValoresPaginas() giving the pages as they stand.
  void ComValoresPaginas(const std::function<void()>& acao);
  // The family's document chosen through OpenDialog1 into its emptied
  // list; false when cancelled.
  bool CarregarDocumentoTeste(std::string_view familia, bool substituicao = false);
  bool Perguntar(const std::string& titulo, const std::string& prompt, std::string& valor);
  bool FRestaurarAposImprimir = false;

  // ---- SAT pages (private) ----
  // The SAT pages' handlers, bound once by the constructor.
  void LigarPaginasSAT();
  void ValidarPaginaSAT() {
    if (OnValidarSAT) OnValidarSAT();
  }
  // The brand whose files were copied since the program started.
  std::string fMarcaSATCopiada;

  // ---- boleto, look-up and e-mail pages (private) ----
  // Lists and handlers of these pages; run once by the constructor.
  void LigarPaginasServicos();
  void Focar(const TControle& controle) {
    fFocado = &controle;
    ++fPedidosFoco;
  }
  // The look-ups' proxy edits into a look-up component.
  template <class T>
  void CopiarProxyConsultas(T& componente);
  // The cities of a state into cbxEmitCidade, by its IBGE state code.
  void CidadesDaUF(int codigoUF);

  // ---- key sender (private) ----
  std::unique_ptr<IVozuEnviaTeclas> fEnviaTeclas;

  // ---- window layer (private) ----
};

}  // namespace vero::monitor
