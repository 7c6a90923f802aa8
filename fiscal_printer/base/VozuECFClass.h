/*
 * Fixes the one shape in which all printers appear, so that selling, paying, reporting and reading
 * totals look the same whatever the protocol. Calls run both ways: the component calls the virtual
 * slots, while the table accessors call back through EcfOwner, so the owner has to outlive the
 * driver. State is shared through public fields, private pointers and a few protected members. A
 * driver overrides the slots its printer supports and leaves table storage to the base, since it
 * cannot assign the table pointers itself.
 */
#pragma once
// The fiscal-printer driver base. Every protocol driver and the software
// printer derive from it, and the fiscal-printer component reaches every
// printer only through its virtual operations. It holds the settings the
// component publishes, the connection state with the busy flag, the tables
// loaded from the printer, the consumer and footer, the Z-reduction data,
// and the command path every driver uses: EnviaComando checks and logs,
// the driver's EnviaComando_ECF frames the command, TransmiteComando writes
// it and LeResposta reads until the driver's VerificaFimLeitura is
// satisfied. Everything runs on the caller's thread; there is no lock.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/EcfUiHost.h"
#include "fiscal_printer/base/VozuECFConsumidor.h"
#include "fiscal_printer/base/VozuECFDadosRZ.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/base/VozuECFTabelas.h"
#include "fiscal_printer/base/VozuECFTipos.h"
#include "foundation/base/VozuInformacoes.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {
// Only pointers to the device appear here, so its header is not needed by those who include this
// one.
class TVozuDevice;
}

namespace vero::fiscal_printer {

// Declared ahead because the event types below take it as their Sender.
class TVozuECFClass;

using TVozuECFNotifyEvent = std::function<void(TVozuECFClass& Sender)>;
using TVozuECFMsgAguarde = std::function<void(const std::string& Mensagem)>;
using TVozuECFMsgRetentar =
    std::function<void(const std::string& Mensagem, const std::string& Situacao, bool& Result)>;
using TVozuECFChequeEstado = std::function<void(TVozuECFCHQEstado Estado, bool& Continuar)>;
using TVozuECFGravarLog = std::function<void(std::string& ALogLine, bool& Tratado)>;

// The read loop's clock: monotonic, so a change of the wall clock neither
// cuts a wait short nor stretches it.
using TVozuECFRelogio = std::chrono::steady_clock;

// No slot is pure, so a driver overrides just what its protocol has and inherits the base
// behaviour for the rest.
class TVozuECFClass {
 public:
  // AOwner is the fiscal-printer component (an EcfOwner, whose device the
  // driver takes and resets) or the software printer's component (an
  // EcfVirtualOwner, no device); anything else raises.
  explicit TVozuECFClass(vero::rtl::TComponent* AOwner);
  // Virtual, so a driver deleted through a base pointer runs its own destructor first, while its
  // overrides still work.
  virtual ~TVozuECFClass();
  // A copy would drive the same device as the original. Deleting the copy also rules out moves, so
  // a driver keeps its address for life.
  TVozuECFClass(const TVozuECFClass&) = delete;
  TVozuECFClass& operator=(const TVozuECFClass&) = delete;

  vero::rtl::TComponent* Owner() const { return fOwner; }
  // Null for a software printer's driver until SetDevice is called, so test it before use. The
  // driver does not own it.
  vero::devices::TVozuDevice* Device() const { return fDevice; }
  // Set by the component when the software printer's driver is taken.
  void SetDevice(vero::devices::TVozuDevice* ADevice) { fDevice = ADevice; }

  // ---- settings copied by the component (plain fields) ----
  bool ReTentar = true;
  bool ControlePorta = false;
  bool BloqueiaMouseTeclado = true;
  bool ExibeMensagem = true;
  int32_t TempoInicioMsg = 3;          // seconds
  int32_t IntervaloAposComando = 100;  // milliseconds
  std::string MsgAguarde = "Aguardando a resposta da Impressora: %d segundos";
  std::string MsgTrabalhando = "Impressora está trabalhando";
  // Two marks in this order: a text, then the number of the copy.
  std::string MsgRelatorio = "Imprimindo %s  %dª Via ";
  int32_t PausaRelatorio = 5;  // seconds
  // Both marks are %d, so only their order tells them apart: the copy comes first and the seconds
  // second. A replacement text with them reversed would show each number in the other's place.
  std::string MsgPausaRelatorio = "Destaque a %dª via, <ENTER> proxima, %d seg.";
  int32_t LinhasEntreCupons = 7;
  int32_t MaxLinhasBuffer = 0;
  int32_t MsgPoucoPapel = 30;  // seconds between warnings; negative: none
  bool DescricaoGrande = false;
  std::string Operador;
  int32_t Colunas = 48;
  int32_t MaxLinhasObservacao = 8;
  uint16_t PaginaDeCodigo = 0;
  bool ArredondaPorQtd = false;
  bool ArredondaItemMFD = false;
  bool IgnorarTagsFormatacao = false;
  // Set this before the non-taxed totalizers are first used. The base loader reads it at that
  // moment and adds FS1, IS1 and NS1 only when it is true; a later change does not touch a table
  // already loaded.
  bool MFD = false;
  bool Termica = false;
  bool IdentificaConsumidorRodape = false;
  bool AbreCupomOpcao = false;
  std::string ModeloStr = "Não Definido";
  std::string RFDID;
  // Read it through GetPathDLL() when joining a file name, since that adds the closing path
  // delimiter.
  std::string PathDLL;
  std::string ArqLOG;

  // ---- state of the command path ----
  std::string ComandoLOG;
  std::string ComandoEnviado;
  // There is one answer buffer per driver, so copy what is still needed before sending another
  // command.
  std::string RespostaComando;
  bool AguardaImpressao = false;
  int32_t TamanhoRespostaAnterior = 0;
  bool IgnoraSemPapel = false;
  // TDateTime counts days, so 30 seconds are 30/86400, about 0.00035. The starting 0 is a date in
  // 1899, from which any such interval has long passed.
  vero::rtl::TDateTime UltimaMsgPoucoPapel = 0;
  bool MouseTecladoBloqueado = false;
  // Set when the read loop gave up: the answer in RespostaComando is what
  // came before the time limit.
  bool RespostaIncompleta = false;

  // ---- the wait window (driven through the UI host) ----
  bool FormMsgExiste() const { return fFormMsgAberta; }
  uint8_t FormMsgEstado = 0;  // 1 running, 2 ended, 3 stopped by the key
  uint16_t FormMsgTecla = 0;
  std::string FormMsgErro;
  bool UsaFormMsg = true;

  // ---- events ----
  TVozuECFMsgAguarde OnMsgAguarde;
  // Events may be left unset. Calling an empty std::function throws, so test it first, as
  // SetAguardandoResposta does.
  TVozuECFNotifyEvent OnAguardandoRespostaChange;
  TVozuECFNotifyEvent OnMsgPoucoPapel;
  TVozuECFMsgRetentar OnMsgRetentar;
  TVozuECFNotifyEvent OnErrorSemPapel;
  // The handler answers through Continuar, so give it a value before the call: a handler may leave
  // it as it was.
  TVozuECFChequeEstado OnChequeEstado;
  // Both arguments are references: the handler can rewrite the line and report through Tratado
  // that it dealt with it.
  TVozuECFGravarLog OnGravarLog;

  // The operator's screen; the headless host unless the program sets one.
  EcfUiHost& UiHost() const { return *fUiHost; }
  // Null goes back to the headless host. The host is not owned and must outlive the driver or be
  // replaced first.
  void SetUiHost(EcfUiHost* AHost);

  bool Ativo() const { return fAtivo; }
  // Does no more than call Ativar or Desativar, so a driver's overrides run on this path too.
  void SetAtivo(bool AValue);
  // Returns the stored state without touching the printer; GetEstado() is the slot a driver can
  // override to ask for it.
  TVozuECFEstado Estado() const { return fEstado; }
  void SetEstado(TVozuECFEstado AValue) { fEstado = AValue; }
  bool AguardandoResposta() const { return fAguardandoResposta; }
  // Fires OnAguardandoRespostaChange on an actual change.
  void SetAguardandoResposta(bool AValue);

  // The device's time-out in seconds; 0 and nothing without a device.
  int32_t TimeOut() const;
  // Without a device the value is lost, not kept for a device set later.
  void SetTimeOut(int32_t AValue);
  std::string GetPathDLL() const;
  // The owner component's barcode settings (defaults without one).
  TVozuECFConfigBarras& GetConfigBarras();

  int32_t DecimaisPreco() const { return fDecimaisPreco; }
  int32_t DecimaisQtd() const { return fDecimaisQtd; }

  TVozuECFConsumidor& Consumidor() { return *fConsumidor; }
  // The reference dies when SetInfoRodapeCupom installs another footer, so fetch it again after
  // that call.
  TVozuECFRodape& InfoRodapeCupom() { return *fInfoRodapeCupom; }
  // The driver takes the new footer and frees the one it held.
  void SetInfoRodapeCupom(std::unique_ptr<TVozuECFRodape> AValue);
  TVozuECFDadosRZ& DadosReducaoZClass() { return *fDadosReducaoZClass; }
  vero::foundation::TVozuInformacoes& Informacoes() { return *fInformacoes; }

  // The tables, loaded through the component on first use.
  TVozuECFAliquotas& Aliquotas();
  // The first call can exchange commands with the printer, so avoid it while another command is
  // being built or its answer is still being used.
  TVozuECFTotalizadoresNaoTributados& TotalizadoresNaoTributados();
  TVozuECFFormasPagamento& FormasPagamento();
  TVozuECFRelatoriosGerenciais& RelatoriosGerenciais();
  TVozuECFComprovantesNaoFiscais& ComprovantesNaoFiscais();
  TVozuECFUnidadesMedida& UnidadesMedida();
  // Whether a table was loaded (without loading it).
  bool TemAliquotas() const { return fAliquotas != nullptr; }
  // These tests tell "not loaded" from "loaded but empty", which the accessors cannot, because
  // they load on demand.
  bool TemTotalizadoresNaoTributados() const { return fTotalizadoresNaoTributados != nullptr; }
  bool TemFormasPagamento() const { return fFormasPagamento != nullptr; }
  bool TemRelatoriosGerenciais() const { return fRelatoriosGerenciais != nullptr; }
  bool TemComprovantesNaoFiscais() const { return fComprovantesNaoFiscais != nullptr; }
  bool TemUnidadesMedida() const { return fUnidadesMedida != nullptr; }

  // ---- the command path ----
  std::string EnviaComando(const std::string& cmd);
  // The device time-out is at least lTimeOut seconds for this command.
  std::string EnviaComando(const std::string& cmd, int32_t lTimeOut);
  // And TempoInicioMsg at least lTempoInicioMsg.
  std::string EnviaComando(const std::string& cmd, int32_t lTimeOut, int32_t lTempoInicioMsg);

  // Takes its own copy of the text, so a change made to the line on its way to the log does not
  // reach the caller's string.
  void GravaLog(std::string AString, bool Traduz = false);
  void DoOnMsgPoucoPapel(const std::string& Mensagem = "");
  void DoOnErrorSemPapel();
  void DoOnChequeEstado(TVozuECFCHQEstado Estado, bool& Continuar);
  // True asks for another try. OnMsgRetentar gives its answer through a reference, the UI host by
  // its return value.
  bool DoOnMsgRetentar(const std::string& Mensagem, const std::string& Situacao = "");
  void AtivarPorta();
  void DesativarPorta();

  // ---- the wait window and dialogs ----
  void FormMsgDoProcedure(const std::function<void()>& AProcedure, uint16_t TeclaParaFechar);
  void FormMsgPinta(const std::string& Texto);
  // The name differs from the BloqueiaMouseTeclado setting because a class cannot have a field and
  // a method of the same name. Each block needs its release on every way out, exceptions included,
  // or the operator stays locked out.
  void BloqueiaMouseTecladoAgora(bool Bloqueia, bool LimparTeclado);
  void PausarRelatorio(int32_t Via);

  // ---- base services for drivers ----
  [[noreturn]] void ErroNaoImplementado(const std::string& NomeProcedure) const;
  void ImprimirLinhaALinha(const std::string& Texto, const std::string& Cmd);
  void ImprimeCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                             const std::string& CodComprovanteNaoFiscal, double Valor,
                             const vero::rtl::TStringList& Relatorio, int32_t Vias);
  // Vias and Indice are both int32_t, so swapped arguments compile without a warning.
  // CupomVinculado and RelatorioGerencial keep Vias first as well.
  void ImprimeRelatorioGerencial(const vero::rtl::TStringList& Relatorio, int32_t Vias, int32_t Indice);
  void InicializaDadosReducaoZ();
  // Sum of the non-taxed totalizers whose Indice is APrefixo and a digit.
  double SomaTotalizadoresNaoTributados(const std::string& APrefixo);

  // ======== virtual operations, in the order of their slots ========
  virtual std::string GetModeloStr();
  virtual vero::rtl::TDateTime GetDataHora();
  // The counters are returned as text, which keeps leading zeros: 000123 and 123 are different
  // strings, so convert before comparing them as numbers.
  virtual std::string GetNumCupom();
  virtual std::string GetNumECF();
  virtual std::string GetNumLoja();
  virtual std::string GetNumSerie();
  virtual std::string GetNumSerieMFD();
  virtual std::string GetNumVersao();
  // Amounts are binary doubles, in which 0.10 has no exact form. Round to two places before
  // testing two of them for equality.
  virtual double GetSubTotal();
  virtual double GetTotalPago();
  virtual std::string GetNumReducoesZRestantes();
  virtual std::string GetCNPJ();
  virtual std::string GetIE();
  virtual std::string GetIM();
  virtual std::string GetCliche();
  virtual std::string GetUsuarioAtual();
  virtual vero::rtl::TDateTime GetDataHoraSB();
  virtual std::string GetSubModeloECF();
  virtual std::string GetPAF();
  virtual vero::rtl::TDateTime GetDataMovimento();
  virtual vero::rtl::TDateTime GetDataHoraUltimaReducaoZ();
  virtual double GetGrandeTotal();
  virtual std::string GetNumCRO();
  virtual std::string GetNumCCF();
  virtual std::string GetNumGNF();
  virtual std::string GetNumGRG();
  virtual std::string GetNumCDC();
  virtual std::string GetNumCFC();
  virtual std::string GetNumGNFC();
  virtual std::string GetNumCRZ();
  virtual std::string GetNumCFD();
  virtual std::string GetNumNCN();
  virtual std::string GetNumCCDC();
  virtual double GetVendaBruta();
  virtual double GetTotalTroco();
  virtual double GetTotalAcrescimos();
  virtual double GetTotalCancelamentos();
  virtual double GetTotalCancelamentosEmAberto();
  virtual double GetTotalDescontos();
  // LerTotaisTotalizadoresNaoTributados fills F1 from this slot, N1 and I1 from the next two and
  // the S codes from the ISSQN ones. An override that sums the table instead must get its Total
  // values some other way, or the two would call each other without end.
  virtual double GetTotalSubstituicaoTributaria();
  virtual double GetTotalNaoTributado();
  virtual double GetTotalIsencao();
  // A failed read of the receipt totals propagates (no partial sum).
  virtual double GetTotalNaoFiscal();
  virtual double GetTotalAcrescimosISSQN();
  virtual double GetTotalCancelamentosISSQN();
  virtual double GetTotalCancelamentosEmAbertoISSQN();
  virtual double GetTotalDescontosISSQN();
  virtual double GetTotalIsencaoISSQN();
  virtual double GetTotalNaoTributadoISSQN();
  virtual double GetTotalSubstituicaoTributariaISSQN();
  virtual double GetTotalAcrescimosOPNF();
  virtual double GetTotalCancelamentosOPNF();
  virtual double GetTotalDescontosOPNF();
  virtual std::string GetNumCOOInicial();
  virtual int32_t GetNumUltimoItem();
  virtual std::string GetDadosUltimaReducaoZ();
  virtual std::string GetDadosReducaoZ();
  // Estado() gives the stored value; this slot is the one to call when the present state matters.
  virtual TVozuECFEstado GetEstado();
  virtual bool GetGavetaAberta();
  virtual bool GetPoucoPapel();
  virtual bool GetHorarioVerao();
  virtual bool GetArredonda();
  // False in the base: no cheque station, no cheque in place.
  virtual bool GetChequePronto();
  virtual bool GetParamDescontoISSQN();
  virtual TVozuECFTipoDocumento GetTipoUltimoDocumento();
  // fDecimaisPreco is protected, so an override can store a value limited to what its printer
  // accepts.
  virtual void SetDecimaisPreco(int32_t AValue);
  virtual void SetDecimaisQtd(int32_t AValue);

  // The protocol's own part of a send. Override this one and not EnviaComando, which is not
  // virtual and would be bypassed by calls through the base.
  virtual std::string EnviaComando_ECF(const std::string& cmd);
  virtual void LeResposta();
  virtual bool TransmiteComando(const std::string& cmd);
  // Both arguments can be changed by the driver: it may tidy the bytes received so far, and it may
  // move the deadline when the printer shows it is still busy. TempoLimite is a point in time and
  // not a duration, so an extension is written as now plus some seconds.
  virtual bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite);
  virtual bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite);
  // A default argument comes from the type the call is made through, not from the override that
  // runs. Give an override the same default, or the value will depend on the pointer used. This
  // holds for all the virtual operations here.
  virtual void VerEmLinha(int32_t TimeOut = 3);

  virtual void RelatorioGerencial(const vero::rtl::TStringList& Relatorio, int32_t Vias, int32_t Indice);
  virtual void CupomVinculado(const vero::rtl::TStringList& Relatorio, int32_t Vias);

  // fAtivo is private and has no setter of its own, so an override of Ativar or Desativar must
  // also call the base version if Ativo() is to follow.
  virtual void Ativar();
  virtual void Desativar();

  // The table pointer is private, so an override first calls this base version to install an empty
  // table and then fills it through Aliquotas(). Calling Aliquotas() before that would find no
  // table and start the same load again, without end. The other loaders work alike.
  virtual void CarregaAliquotas();
  virtual void LerTotaisAliquota();
  virtual TVozuECFAliquota* AchaICMSAliquota(double AAliquota, char Tipo = ' ');
  // The text is rewritten with the index found, so this overload needs a variable and not a
  // literal. A driver that overrides one overload hides the other in its own class unless it
  // brings it in with a using declaration.
  virtual TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota);
  virtual TVozuECFAliquota* AchaICMSIndice(const std::string& AIndice);
  virtual void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "");
  virtual void CarregaTotalizadoresNaoTributados();
  virtual void LerTotaisTotalizadoresNaoTributados();
  virtual TVozuECFTotalizadorNaoTributado* AchaTotalizadorNaoTributadoIndice(const std::string& Indice);
  virtual void CarregaFormasPagamento();
  virtual void LerTotaisFormaPagamento();
  // By default the text only has to begin the description: "VALE" is satisfied by "VALE TROCO".
  // Pass BuscaExata before concluding that a form already exists.
  virtual TVozuECFFormaPagamento* AchaFPGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                   bool IgnorarCase = true, bool IgnorarAcentos = false);
  virtual TVozuECFFormaPagamento* AchaFPGIndice(const std::string& Indice);
  // Descricao is not const, so the driver can hand back the text as it was programmed. Go on with
  // that value and not with the one passed in.
  virtual void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                                      const std::string& Posicao = "");
  virtual void CarregaRelatoriosGerenciais();
  virtual void LerTotaisRelatoriosGerenciais();
  virtual TVozuECFRelatorioGerencial* AchaRGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                      bool IgnorarCase = true);
  virtual TVozuECFRelatorioGerencial* AchaRGIndice(const std::string& Indice);
  virtual void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "");
  virtual void CarregaComprovantesNaoFiscais();
  virtual void LerTotaisComprovanteNaoFiscal();
  virtual TVozuECFComprovanteNaoFiscal* AchaCNFDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                         bool IgnorarCase = true);
  virtual TVozuECFComprovanteNaoFiscal* AchaCNFIndice(const std::string& Indice);
  // Leads from a payment form's code to the first receipt tied to it; null when none is.
  virtual TVozuECFComprovanteNaoFiscal* AchaCNFFormaPagamento(const std::string& CodFPG);
  virtual void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                            const std::string& Posicao = "");
  virtual void CarregaUnidadesMedida();
  virtual TVozuECFUnidadeMedida* AchaUMDescricao(const std::string& Descricao);
  virtual TVozuECFUnidadeMedida* AchaUMIndice(const std::string& Indice);
  virtual void ProgramaUnidadeMedida(std::string& Descricao);

  // True without a device.
  virtual bool EmLinha(int32_t lTimeOut = 1);

  // A sale runs in order: open, sell items, subtotal, pay, close. The printer holds the state of
  // the open document, so a step out of order is refused there.
  virtual void AbreCupom();
  virtual void AbreBilhetePassagem(const std::string& Origem, const std::string& Destino, const std::string& Linha,
                                   const std::string& Agencia, vero::rtl::TDateTime DataHora,
                                   const std::string& Poltrona, const std::string& Plataforma,
                                   TVozuECFTipoBilhete Tipo, const std::string& UFDestino,
                                   const std::string& PassageiroRG, const std::string& PassageiroNome,
                                   const std::string& PassageiroEnd);
  virtual void LegendaInmetroProximoItem();
  virtual void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                         double Qtd, double ValorUnitario, double ValorDescontoAcrescimo = 0,
                         const std::string& Unidade = "", const std::string& TipoDescontoAcrescimo = "%",
                         const std::string& DescontoAcrescimo = "D", int32_t CodDepartamento = -1);
  // The extended sale: its fields in their order, as texts (the driver
  // converts the numbers it sends).
  virtual void VendeItemEx(const std::vector<std::string>& Campos);
  // The last two texts stand in the opposite order from VendeItem: here "D" comes before "%". Both
  // are strings, so arguments copied from one call to the other compile and arrive swapped.
  virtual void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0,
                                             const std::string& DescontoAcrescimo = "D",
                                             const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0);
  // There is no separate argument for the kind, unlike in VendeItem, so only the sign can tell a
  // discount from a surcharge; 0 is neither.
  virtual void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "");
  virtual void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto);
  virtual void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                               bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0);
  // The order of the codes matters: first the form being reversed, then the one that takes its
  // place.
  virtual void EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                                double Valor, const std::string& Observacao = "");
  virtual void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0);
  virtual void CancelaCupom(int32_t NumCOOCancelar = 0);
  virtual void CancelaItemVendido(int32_t NumItem);
  virtual void CancelaItemVendidoParcial(int32_t NumItem, double Quantidade);
  // Takes the kind as text, while the subtotal version above takes a single char.
  virtual void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D");

  // Carries a whole document in one call; the operations that follow do the same work step by
  // step.
  virtual void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                 const std::string& Obs = "", int32_t IndiceBMP = 0);
  virtual void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                             const std::string& Endereco = "");
  virtual void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "");
  virtual void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "");
  virtual void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                        const std::string& Observacao = "", bool ImprimeVinculado = false);
  virtual void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0);
  virtual void CancelaNaoFiscal();
  virtual void CancelaItemNaoFiscal(int32_t NumItem);
  // Receives descriptions and not table codes, so the receipt and the payment form have to be
  // looked up by text first. Suprimento takes the same arguments.
  virtual void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                       const std::string& DescricaoFPG, int32_t IndiceBMP);
  virtual void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                          const std::string& DescricaoFPG, int32_t IndiceBMP);
  virtual int32_t EstornaCCD(bool Todos = true);

  virtual void AbreGaveta();
  virtual void LeituraX();
  virtual void LeituraXSerial(vero::rtl::TStringList& Linhas);
  // A Z reduction closes the fiscal day in the printer and cannot be undone. After a time-out,
  // find out whether it went through before sending it again.
  virtual void ReducaoZ(vero::rtl::TDateTime DataHora = 0);
  virtual void AbreRelatorioGerencial(int32_t Indice = 0);
  virtual void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0);
  virtual void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                  const std::string& CodComprovanteNaoFiscal, double Valor);
  virtual void LinhaCupomVinculado(const std::string& Linha);
  virtual void SegundaViaVinculado();
  virtual void ReimpressaoVinculado();
  // The only closing operation for both kinds of report, the management report and the linked
  // receipt.
  virtual void FechaRelatorio();
  virtual void PulaLinhas(int32_t NumLinhas = 0);
  virtual void CortaPapel(bool CorteParcial = false);

  virtual void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                             const std::string& Cidade, vero::rtl::TDateTime Data,
                             const std::string& Observacao = "");
  virtual void CancelaImpressaoCheque();
  virtual std::string LeituraCMC7();

  virtual void MudaHorarioVerao();
  virtual void MudaHorarioVerao(bool EHorarioVerao);
  virtual void MudaArredondamento(bool Arredondar);
  virtual void PreparaTEF();
  // The parameter hides the ReducaoZ method inside the body. An override that wants the method
  // must write this->ReducaoZ().
  virtual void CorrigeEstadoErro(bool ReducaoZ = true);
  virtual void AjustaImpactoAgulhas(int32_t NivelForca = 2);

  virtual void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                    bool Simplificada = false);
  // The argument types alone choose between reduction numbers and dates, so pass two int32_t
  // values here and two TDateTime values above, never a mixture.
  virtual void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false);
  virtual void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                          vero::rtl::TStringList& Linhas, bool Simplificada = false);
  virtual void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                          vero::rtl::TStringList& Linhas, bool Simplificada = false);
  // The lines are delivered through Linhas, which the caller creates and keeps.
  virtual void LeituraMFDSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                vero::rtl::TStringList& Linhas, TVozuECFTipoDocumentoSet Documentos);
  virtual void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, vero::rtl::TStringList& Linhas,
                                TVozuECFTipoDocumentoSet Documentos);
  virtual void EspelhoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                              const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos);
  virtual void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                              TVozuECFTipoDocumentoSet Documentos);
  virtual void ArquivoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                              const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos,
                              TVozuECFFinalizaArqMFD Finalidade);
  // TipoContador: 0 COO, 1 CRZ.
  virtual void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                              TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                              int32_t TipoContador);
  virtual void ArquivoMF_Binario_DLL(const std::string& NomeArquivo);
  // TipoDownload: 0 whole memory, 1 the "ddmmyyyy" range.
  virtual void ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo,
                                      const std::string& StrInicial, const std::string& StrFinal);
  // The owner names CAT 52 files by printer and day, so a range of three days concerns three names
  // under DirArquivos.
  virtual void PafMf_GerarCat52(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                const std::string& DirArquivos, const std::string& NumeroSerie = "");

  virtual void IdentificaOperador(const std::string& Nome);
  virtual void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5);
  virtual std::string RetornaInfoECF(const std::string& Registrador);
  virtual bool TestaPodeAbrirCupom();
  // Gives two results: the return value and the text in Resposta. Check the first before using the
  // second.
  virtual bool DecodificaTexto(const std::string& Operacao, int32_t TipoDecodificacao, const std::string& Texto,
                               std::string& Resposta);
  virtual void ProgramarBitmapPromocional(int32_t Indice, const std::string& NomeArquivoBMP,
                                          int32_t Alinhamento = 0);

  virtual std::string TraduzirTag(const std::string& ATag);
  virtual std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo);
  virtual bool TemTagCodBarras(const std::string& ATexto);
  virtual std::string CodificarPaginaDeCodigoECF(const std::string& ATexto);
  // The component's loaders already decode the descriptions of the four described tables. A
  // driver's loader must leave them as the printer sent them, since a second decoding would garble
  // accented letters.
  virtual std::string DecodificarPaginaDeCodigoECF(const std::string& ATexto);

 protected:
  // Drops a table, so that its next use loads it again: a load that failed
  // half-way leaves no table rather than a short one.
  void DescartaAliquotas() { fAliquotas.reset(); }
  // Entries found earlier in the table must not be used after this.
  void DescartaFormasPagamento() { fFormasPagamento.reset(); }
  void DescartaComprovantesNaoFiscais() { fComprovantesNaoFiscais.reset(); }
  void DescartaUnidadesMedida() { fUnidadesMedida.reset(); }
  void DescartaRelatoriosGerenciais() { fRelatoriosGerenciais.reset(); }

  // The component that owns the driver (for the software printer's
  // driver: the component linked to it), or none.
  EcfOwner* Dono() const;
  // The owner, raising when there is none (composite operations).
  EcfOwner& DonoObrigatorio() const;

  int32_t fDecimaisPreco = 3;
  int32_t fDecimaisQtd = 3;

  // The whole report being printed under the wait window.
  vero::rtl::TStringList fRelatorio;
  // The procedure run under the wait window takes no arguments, so the copies and the report index
  // are kept here beside the report text.
  int32_t fVias = 0;
  int32_t fIndiceRG = 0;

 private:
  // Private and not virtual: a driver steers the reading through VerificaFimLeitura or replaces
  // LeResposta as a whole.
  void LeRespostaLoop();
  std::string EnviaComandoInterno(const std::string& cmd);

  // Not owned. It is dereferenced whenever the owner is looked up, so the component must still
  // exist then.
  vero::rtl::TComponent* fOwner = nullptr;
  vero::devices::TVozuDevice* fDevice = nullptr;
  // Never null after construction: the constructor sets the headless host and SetUiHost falls back
  // to it.
  EcfUiHost* fUiHost = nullptr;
  bool fAtivo = false;
  TVozuECFEstado fEstado = TVozuECFEstado::estNaoInicializada;
  bool fAguardandoResposta = false;
  bool fFormMsgAberta = false;
  // Used when no owner is found. Changes made to it are not carried over when a component is
  // linked later.
  TVozuECFConfigBarras fConfigBarrasPadrao;

  // This object and the next three are created in the constructor, which is why their accessors
  // dereference them without a test.
  std::unique_ptr<TVozuECFDadosRZ> fDadosReducaoZClass;
  std::unique_ptr<TVozuECFConsumidor> fConsumidor;
  std::unique_ptr<TVozuECFRodape> fInfoRodapeCupom;
  std::unique_ptr<vero::foundation::TVozuInformacoes> fInformacoes;
  // From here on the pointers are tables, null until loaded. Null means not loaded yet, while an
  // empty list means loaded with no entries.
  std::unique_ptr<TVozuECFAliquotas> fAliquotas;
  std::unique_ptr<TVozuECFTotalizadoresNaoTributados> fTotalizadoresNaoTributados;
  std::unique_ptr<TVozuECFFormasPagamento> fFormasPagamento;
  std::unique_ptr<TVozuECFRelatoriosGerenciais> fRelatoriosGerenciais;
  std::unique_ptr<TVozuECFComprovantesNaoFiscais> fComprovantesNaoFiscais;
  std::unique_ptr<TVozuECFUnidadesMedida> fUnidadesMedida;

};

// The component that owns a driver; for the software printer's driver the
// component linked to it; none for none.
EcfOwner* ECFDoDriver(const TVozuECFClass* ADriver);

}  // namespace vero::fiscal_printer
