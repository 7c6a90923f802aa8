/*
 * Presents fiscal printers through one component that forwards settings, register reads and
 * activation to a replaceable driver. fECF points to the driver in use, which is either owned
 * through fECFProprio or borrowed from the virtual printer. SetModelo swaps the driver while
 * inactive and carries the settings across; Ativar then opens it, recovers an unfinished receipt
 * and starts the attached RFD. Register reads label the log before they reach the driver, and some
 * of them keep the label of an operation already running.
 */
#include "fiscal_printer/ecf/VozuECF.h"

#include <array>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "fiscal_printer/paf/VozuAAC.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace formato;

// ---------------------------------------------------------------- models

namespace {

using TCriaDriver = std::unique_ptr<TVozuECFClass> (*)(TComponent* AOwner);

// The plain base class serves as driver while no model is chosen, so fECF can be used for settings
// from construction on.
std::unique_ptr<TVozuECFClass> CriaBase(TComponent* AOwner) { return std::make_unique<TVozuECFClass>(AOwner); }
template <class T>
std::unique_ptr<TVozuECFClass> Cria(TComponent* AOwner) {
  return std::make_unique<T>(AOwner);
}

// The driver each model makes. A model whose driver is not part of this
// build has none and is refused; the software printer's driver belongs to
// its own component.
struct TModeloDriver {
  // Pairs a model with the function that makes its driver. Captureless template functions fit the
  // plain pointer, which keeps the table constexpr.
  TVozuECFModelo Modelo;
  TCriaDriver Criar;
};
// The array size is written out, so it has to grow with each entry added; a larger size than the
// entries would leave a null function at the end.
constexpr std::array<TModeloDriver, 2> kDrivers = {{
    {TVozuECFModelo::ecfNenhum, &CriaBase},
    {TVozuECFModelo::ecfBematech, &Cria<TVozuECFBematech>},
}};

}  // namespace

// The component is passed as owner, but the returned pointer holds the driver's lifetime. A model
// that is not in the table throws before anything has changed.
std::unique_ptr<TVozuECFClass> TVozuECF::CriarDriver(TVozuECFModelo AModelo) {
  for (const auto& d : kDrivers)
    if (d.Modelo == AModelo) return d.Criar(this);
  throw EVozuECFErro("Modelo " + ModeloToStr(AModelo) + " não disponível");
}

// ---------------------------------------------------------------- creation

TVozuECF::TVozuECF(TComponent* AOwner) : TVozuComponent(AOwner) {
  // The device comes first and the driver last, because a driver's constructor may already ask for
  // its device, as the Yanco one does.
  fDevice = std::make_unique<vero::devices::TVozuDevice>(this);
  fDevice->SetName("VozuDevice");
  fDevice->SetPorta("COM1");
  RegistraTags();
  fConfigBarras.MostrarCodigo = true;
  fConfigBarras.LarguraLinha = 0;
  fConfigBarras.Altura = 0;
  fConfigBarras.Margem = 0;
  MemoParamsPadrao(fMemoParams);
  // Every getter below dereferences fECF, so the base driver has to be in place before the
  // constructor ends.
  fECFProprio = CriarDriver(TVozuECFModelo::ecfNenhum);
  fECF = fECFProprio.get();
}

TVozuECF::~TVozuECF() {
  try {
    // An exception leaving a destructor would end the program, so a printer that no longer answers
    // is ignored here.
    Desativar();
  } catch (...) {
  }
  // Unlink without touching the partners' own state beyond their link.
  if (fECFVirtual && fECFVirtual->ECF() == this) fECFVirtual->SetECF(nullptr);
  // The link is cut only if the partner still points here; it may have been attached to another
  // component since.
  if (fRFD && fRFD->ECF() == this) fRFD->SetECF(nullptr);
  // The pointer is cleared before its target is freed. A borrowed driver is only forgotten, since
  // fECFProprio is then empty.
  fECF = nullptr;
  fECFProprio.reset();
  fEADInterno.reset();
  // The device is a child component too: take it out before freeing it.
  RemoveComponent(fDevice.get());
  fDevice.reset();
}

// No owned driver means that the current one belongs to the virtual printer; SetModelo keeps this
// true by moving in an empty pointer.
bool TVozuECF::EhDriverVirtual() const { return fECFProprio == nullptr; }

// ---------------------------------------------------------------- settings

std::string TVozuECF::Porta() const { return fDevice->Porta(); }
void TVozuECF::SetPorta(const std::string& AValue) { fDevice->SetPorta(AValue); }
int32_t TVozuECF::TimeOut() const { return fDevice->TimeOut(); }
void TVozuECF::SetTimeOut(int32_t AValue) { fDevice->SetTimeOut(AValue); }
int32_t TVozuECF::TempoInicioMsg() const { return fECF->TempoInicioMsg; }
// Capped at the current timeout, so SetModelo has to set the timeout before it calls this. With a
// timeout of 3, a value of 5 is stored as 3.
void TVozuECF::SetTempoInicioMsg(int32_t AValue) { fECF->TempoInicioMsg = AValue > TimeOut() ? TimeOut() : AValue; }
const std::string& TVozuECF::Operador() const { return fECF->Operador; }

void TVozuECF::SetOperador(const std::string& AValue) {
  // A changed name only raises the flag here; Ativar acts on it once the printer can be reached.
  if (AValue != fECF->Operador) IdentificarOperadorPendente = true;
  fECF->Operador = AValue;
}

int32_t TVozuECF::DecimaisPreco() const { return fECF->DecimaisPreco(); }
void TVozuECF::SetDecimaisPreco(int32_t AValue) {
  // The range is tested here, before the driver sees the value, and a refused value leaves the old
  // setting.
  if (AValue < 0 || AValue > 3) throw EVozuECFErro("Valor de DecimaisPreco deve estar entre 0-3");
  fECF->SetDecimaisPreco(AValue);
}
int32_t TVozuECF::DecimaisQtd() const { return fECF->DecimaisQtd(); }
void TVozuECF::SetDecimaisQtd(int32_t AValue) {
  if (AValue < 0 || AValue > 4) throw EVozuECFErro("Valor de DecimaisQtd deve estar entre 0-4");
  fECF->SetDecimaisQtd(AValue);
}

void TVozuECF::SetInfoRodapeCupom(std::unique_ptr<TVozuECFRodape> AValue) {
  fECF->SetInfoRodapeCupom(std::move(AValue));
}

void TVozuECF::SetComandoLOG(const std::string& AValue) {
  fECF->ComandoLOG = AValue;
  // A new label starts a new operation, so the command and answer of the previous one must not
  // appear under it.
  fECF->ComandoEnviado.clear();
  fECF->RespostaComando.clear();
}

void TVozuECF::LogSeVazio(const std::string& ATexto) {
  // Keeps the label of an operation in progress, so a register read made on its behalf is logged
  // under that operation.
  if (fECF->ComandoLOG.empty()) SetComandoLOG(ATexto);
}

bool TVozuECF::EmLinha(int32_t lTimeOut) { return fECF->EmLinha(lTimeOut); }

std::string TVozuECF::ModeloStr() { return fECF->GetModeloStr(); }

// ---------------------------------------------------------------- model switch

void TVozuECF::SetModelo(TVozuECFModelo AValue) {
  if (AValue == fModelo) return;
  // The active driver holds the connection, so the component must be deactivated before the driver
  // is replaced.
  if (fAtivo) throw EVozuECFErro("Não é possível mudar o Modelo com o ECF Ativo");
  if (AValue == TVozuECFModelo::ecfECFVirtual && !fECFVirtual)
    throw EVozuECFErro("VozuECF.ECFVirtual não foi atribuido");

  // The settings are copied out by value because v, and r further down, refer into the old driver,
  // which may be freed once the new one is in place.
  TVozuECFClass& v = *fECF;
  const bool reTentar = v.ReTentar, controlePorta = v.ControlePorta, bloqueia = v.BloqueiaMouseTeclado,
             arredondaPorQtd = v.ArredondaPorQtd, arredondaItemMFD = v.ArredondaItemMFD,
             exibeMensagem = v.ExibeMensagem, descricaoGrande = v.DescricaoGrande,
             ignorarTags = v.IgnorarTagsFormatacao;
  const int32_t timeOut = TimeOut(), intervalo = v.IntervaloAposComando, pausa = v.PausaRelatorio,
                linhasEntre = v.LinhasEntreCupons, maxLinhas = v.MaxLinhasBuffer, decPreco = v.DecimaisPreco(),
                decQtd = v.DecimaisQtd(), tempoInicio = v.TempoInicioMsg, msgPoucoPapel = v.MsgPoucoPapel;
  const std::string msgAguarde = v.MsgAguarde, msgTrabalhando = v.MsgTrabalhando, operador = v.Operador,
                    msgRelatorio = v.MsgRelatorio, arqLOG = v.ArqLOG;
  const auto onMsgAguarde = v.OnMsgAguarde;
  const auto onMsgPoucoPapel = v.OnMsgPoucoPapel;
  const auto onMsgRetentar = v.OnMsgRetentar;
  const auto onAguardando = v.OnAguardandoRespostaChange;
  const auto onGravarLog = v.OnGravarLog;
  const TVozuECFRodape& r = v.InfoRodapeCupom();
  const bool cupomMania = r.CupomMania, minasLegal = r.MinasLegal, paraibaLegal = r.ParaibaLegal,
             nlImprimir = r.NotaLegalDF().Imprimir, nlCredito = r.NotaLegalDF().ProgramaDeCredito,
             restImprimir = r.Restaurante().Imprimir;
  const std::string md5 = r.MD5();

  // The new driver is made before the old one goes, so a refused model
  // leaves the component as it was.
  std::unique_ptr<TVozuECFClass> novo;
  TVozuECFClass* driver = nullptr;
  if (AValue == TVozuECFModelo::ecfECFVirtual) {
    driver = fECFVirtual->ECFClass();
    // The virtual printer can be attached and still have no driver; this stops before fECF could
    // become null.
    if (!driver) throw EVozuECFErro("VozuECF.ECFVirtual não foi atribuido");
  } else {
    novo = CriarDriver(AValue);
    driver = novo.get();
  }
  // fECF moves first, so it does not point to a freed driver when the next line destroys the old
  // one. From there on v and r must not be used; n and nr take their place.
  fECF = driver;
  fECFProprio = std::move(novo);

  // Comes before SetTempoInicioMsg, which limits its value to the timeout.
  SetTimeOut(timeOut);
  TVozuECFClass& n = *fECF;
  n.ReTentar = reTentar;
  n.ControlePorta = controlePorta;
  n.IntervaloAposComando = intervalo;
  SetTempoInicioMsg(tempoInicio);
  // Goes through the setter on purpose: a name that differs from the new driver's marks the
  // operator for identification at the next activation.
  SetOperador(operador);
  n.MsgAguarde = msgAguarde;
  n.MsgTrabalhando = msgTrabalhando;
  n.MsgRelatorio = msgRelatorio;
  n.PausaRelatorio = pausa;
  n.LinhasEntreCupons = linhasEntre;
  n.MaxLinhasBuffer = maxLinhas;
  n.ArredondaPorQtd = arredondaPorQtd;
  n.ArredondaItemMFD = arredondaItemMFD;
  // The setters repeat the range checks, so a value outside 0 to 3 here, or 0 to 4 for the
  // quantity, would throw with the new driver already in place.
  SetDecimaisPreco(decPreco);
  n.ArqLOG = arqLOG;
  SetDecimaisQtd(decQtd);
  n.ExibeMensagem = exibeMensagem;
  n.BloqueiaMouseTeclado = bloqueia;
  n.MsgPoucoPapel = msgPoucoPapel;
  n.OnMsgAguarde = onMsgAguarde;
  n.OnMsgPoucoPapel = onMsgPoucoPapel;
  n.OnMsgRetentar = onMsgRetentar;
  n.OnAguardandoRespostaChange = onAguardando;
  n.OnGravarLog = onGravarLog;
  n.DescricaoGrande = descricaoGrande;
  n.IgnorarTagsFormatacao = ignorarTags;
  TVozuECFRodape& nr = n.InfoRodapeCupom();
  nr.CupomMania = cupomMania;
  nr.MinasLegal = minasLegal;
  nr.ParaibaLegal = paraibaLegal;
  nr.NotaLegalDF().Imprimir = nlImprimir;
  nr.NotaLegalDF().ProgramaDeCredito = nlCredito;
  nr.Restaurante().Imprimir = restImprimir;
  nr.SetMD5(md5);

  // A borrowed driver was not made with this component as owner, so it is handed this component's
  // device explicitly.
  if (EhDriverVirtual()) fECF->SetDevice(fDevice.get());
  // Recorded last: if a step above throws, fModelo still names the earlier model and a repeated
  // call is not skipped by the first test.
  fModelo = AValue;
}

// ---------------------------------------------------------------- activation

void TVozuECF::SetAtivo(bool AValue) {
  if (AValue)
    Ativar();
  else
    Desativar();
}

// Opens the driver and brings the component in line with the printer's state. A second call while
// active does nothing, and without a model it throws.
void TVozuECF::Ativar() {
  if (fAtivo) return;
  if (fModelo == TVozuECFModelo::ecfNenhum) throw EVozuECFErro("Modelo não definido");
  const std::string porta = Porta();
  // An empty port or the word "procurar", in any case, starts a search. The virtual printer has
  // none and needs its port set beforehand.
  if (porta.empty() || SameText(porta, "procurar")) {
    if (EhDriverVirtual()) throw EVozuECFErro("Porta não definida");
    AcharPorta(3);
    if (fAtivo) return;  // the search leaves the component active
  }
  fECF->Ativar();
  // Set before the steps below, because Desativar returns at once when inactive and could not undo
  // a failed RFD activation.
  fAtivo = true;
  NumSerieAAC.clear();

  const TVozuECFEstado est = Estado();
  // A receipt may still be open from before a restart; item count, subtotal and amount paid are
  // then read back from the printer, so the receipt can go on.
  if (est == TVozuECFEstado::estVenda || est == TVozuECFEstado::estPagamento) {
    MemoItens = NumUltimoItem();
    MemoSubTotal = Subtotal();
    MemoTotalPago = TotalPago();
  }
  if (MemoAssigned()) MemoLeParams();

  // The RFD is left out for the non-fiscal and virtual models, and for a printer with MFD when the
  // RFD is set to ignore those.
  if (fRFD && fModelo != TVozuECFModelo::ecfNaoFiscal && fModelo != TVozuECFModelo::ecfECFVirtual) {
    if (!(fECF->MFD && fRFD->IgnoraEcfMfd())) {
      try {
        fRFD->Ativar();
      } catch (...) {
        // The RFD is required once attached: if it fails, the printer is deactivated too and the
        // original error goes on.
        Desativar();
        throw;
      }
    }
  }
  if (IdentificarOperadorPendente) {
    try {
      // Identifying the operator is best effort; a printer that refuses it stays active.
      IdentificaOperador(Operador());
    } catch (...) {
    }
  }
}

void TVozuECF::Desativar() {
  if (!fAtivo) return;
  // Labelled first, so that whatever the driver sends while closing is logged under this
  // operation.
  SetComandoLOG(DateToStr(Date()) + " Desativar");
  fECF->Desativar();
  // Reached only if the driver closed without throwing; otherwise the component still counts as
  // active and the call can be repeated.
  fAtivo = false;
  if (RFDAtivo()) fRFD->Desativar();
}

// ---------------------------------------------------------------- registers

namespace {
// "If empty" registers keep the running operation's log text.
enum class Regra { SeVazio, Sempre };
}  // namespace

// Builds one register method: the label is set first and Expr is evaluated afterwards, inside the
// call, so the driver's exchange is logged under it. With SeVazio a running operation's label
// stays; with Sempre it is replaced, which also clears the last command and answer.
#define VERO_REG(Tipo, Nome, Texto, R, Expr)                 \
  Tipo TVozuECF::Nome() {                                    \
    if (R == Regra::Sempre || fECF->ComandoLOG.empty())      \
      SetComandoLOG(Texto);                                  \
    return Expr;                                             \
  }

// The double registers pass through ArredondarECF, and CNPJ, IE and IM are trimmed. Cliche loses
// its NUL characters before the code page conversion. Arredonda is also true when the driver has
// an MFD and is set to round items there, whatever the printer itself reports.
VERO_REG(TDateTime, DataHora, "DataHora", Regra::SeVazio, fECF->GetDataHora())
VERO_REG(std::string, NumCupom, "NumCupom", Regra::SeVazio, fECF->GetNumCupom())
VERO_REG(std::string, NumECF, "NumECF", Regra::SeVazio, fECF->GetNumECF())
VERO_REG(std::string, NumLoja, "NumLoja", Regra::SeVazio, fECF->GetNumLoja())
VERO_REG(std::string, NumSerie, "NumSerie", Regra::SeVazio, fECF->GetNumSerie())
VERO_REG(std::string, NumSerieMFD, "NumSerieMFD", Regra::Sempre, fECF->GetNumSerieMFD())
VERO_REG(std::string, NumVersao, "NumVersao", Regra::Sempre, fECF->GetNumVersao())
VERO_REG(std::string, NumReducoesZRestantes, "NumReducoesZRestantes", Regra::Sempre,
         fECF->GetNumReducoesZRestantes())
VERO_REG(std::string, NumCRO, "NumCRO", Regra::Sempre, fECF->GetNumCRO())
VERO_REG(std::string, NumCCF, "NumCCF", Regra::Sempre, fECF->GetNumCCF())
VERO_REG(std::string, NumGNF, "NumGNF", Regra::Sempre, fECF->GetNumGNF())
VERO_REG(std::string, NumGNFC, "NumGNFC", Regra::Sempre, fECF->GetNumGNFC())
VERO_REG(std::string, NumGRG, "NumGRG", Regra::Sempre, fECF->GetNumGRG())
VERO_REG(std::string, NumCDC, "NumCDC", Regra::Sempre, fECF->GetNumCDC())
VERO_REG(std::string, NumCFC, "NumCFC", Regra::Sempre, fECF->GetNumCFC())
VERO_REG(std::string, NumCFD, "NumCFD", Regra::Sempre, fECF->GetNumCFD())
VERO_REG(std::string, NumNCN, "NumNCN", Regra::Sempre, fECF->GetNumNCN())
VERO_REG(std::string, NumCCDC, "NumCCDC", Regra::Sempre, fECF->GetNumCCDC())
VERO_REG(std::string, NumCRZ, "NumCRZ", Regra::Sempre, fECF->GetNumCRZ())
VERO_REG(std::string, NumCOOInicial, "NumCOOInicial", Regra::Sempre, fECF->GetNumCOOInicial())
VERO_REG(int32_t, NumUltimoItem, "NumUltimoItem", Regra::Sempre, fECF->GetNumUltimoItem())
VERO_REG(std::string, CNPJ, "CNPJ", Regra::SeVazio, Trim(fECF->GetCNPJ()))
VERO_REG(std::string, IE, "IE", Regra::SeVazio, Trim(fECF->GetIE()))
VERO_REG(std::string, IM, "IM", Regra::Sempre, Trim(fECF->GetIM()))
VERO_REG(std::string, Cliche, "Cliche", Regra::Sempre,
         DecodificarPaginaDeCodigoECF(StringReplace(fECF->GetCliche(), std::string(1, '\0'), "",
                                                    rfReplaceAll)))
VERO_REG(std::string, UsuarioAtual, "UsuarioAtual", Regra::SeVazio, fECF->GetUsuarioAtual())
VERO_REG(TDateTime, DataHoraSB, "DataHoraSB", Regra::Sempre, fECF->GetDataHoraSB())
VERO_REG(std::string, SubModeloECF, "SubModeloECF", Regra::Sempre, fECF->GetSubModeloECF())
VERO_REG(std::string, PAF, "PAF", Regra::Sempre, fECF->GetPAF())
VERO_REG(TDateTime, DataMovimento, "DataMovimento", Regra::SeVazio, fECF->GetDataMovimento())
VERO_REG(TDateTime, DataHoraUltimaReducaoZ, "DataHoraUltimaReducaoZ", Regra::SeVazio,
         fECF->GetDataHoraUltimaReducaoZ())
VERO_REG(double, VendaBruta, "VendaBruta", Regra::Sempre, ArredondarECF(fECF->GetVendaBruta()))
VERO_REG(double, TotalTroco, "TotalTroco", Regra::Sempre, ArredondarECF(fECF->GetTotalTroco()))
VERO_REG(double, TotalAcrescimos, "TotalAcrescimos", Regra::Sempre, ArredondarECF(fECF->GetTotalAcrescimos()))
VERO_REG(double, TotalCancelamentos, "TotalCancelamentos", Regra::Sempre,
         ArredondarECF(fECF->GetTotalCancelamentos()))
VERO_REG(double, TotalCancelamentosEmAberto, "TotalCancelamentosEmAberto", Regra::Sempre,
         ArredondarECF(fECF->GetTotalCancelamentosEmAberto()))
VERO_REG(double, TotalDescontos, "TotalDescontos", Regra::Sempre, ArredondarECF(fECF->GetTotalDescontos()))
VERO_REG(double, TotalSubstituicaoTributaria, "TotalSubstituicaoTributaria", Regra::Sempre,
         ArredondarECF(fECF->GetTotalSubstituicaoTributaria()))
VERO_REG(double, TotalNaoTributado, "TotalNaoTributado", Regra::Sempre, ArredondarECF(fECF->GetTotalNaoTributado()))
VERO_REG(double, TotalIsencao, "TotalIsencao", Regra::Sempre, ArredondarECF(fECF->GetTotalIsencao()))
VERO_REG(double, TotalNaoFiscal, "TotalNaoFiscal", Regra::Sempre, ArredondarECF(fECF->GetTotalNaoFiscal()))
VERO_REG(double, TotalAcrescimosISSQN, "TotalAcrescimosISSQN", Regra::Sempre,
         ArredondarECF(fECF->GetTotalAcrescimosISSQN()))
VERO_REG(double, TotalCancelamentosISSQN, "TotalCancelamentosISSQN", Regra::Sempre,
         ArredondarECF(fECF->GetTotalCancelamentosISSQN()))
VERO_REG(double, TotalDescontosISSQN, "TotalDescontosISSQN", Regra::Sempre,
         ArredondarECF(fECF->GetTotalDescontosISSQN()))
VERO_REG(double, TotalIsencaoISSQN, "TotalIsencaoISSQN", Regra::Sempre, ArredondarECF(fECF->GetTotalIsencaoISSQN()))
VERO_REG(double, TotalNaoTributadoISSQN, "TotalNaoTributadoISSQN", Regra::Sempre,
         ArredondarECF(fECF->GetTotalNaoTributadoISSQN()))
VERO_REG(double, TotalSubstituicaoTributariaISSQN, "TotalSubstituicaoTributariaISSQN", Regra::Sempre,
         ArredondarECF(fECF->GetTotalSubstituicaoTributariaISSQN()))
VERO_REG(double, TotalAcrescimosOPNF, "TotalAcrescimosOPNF", Regra::Sempre,
         ArredondarECF(fECF->GetTotalAcrescimosOPNF()))
VERO_REG(double, TotalCancelamentosOPNF, "TotalCancelamentosOPNF", Regra::Sempre,
         ArredondarECF(fECF->GetTotalCancelamentosOPNF()))
VERO_REG(double, TotalDescontosOPNF, "TotalDescontosOPNF", Regra::Sempre,
         ArredondarECF(fECF->GetTotalDescontosOPNF()))
VERO_REG(std::string, DadosReducaoZ, "DadosReducaoZ", Regra::SeVazio, fECF->GetDadosReducaoZ())
VERO_REG(std::string, DadosUltimaReducaoZ, "DadosUltimaReducaoZ", Regra::SeVazio, fECF->GetDadosUltimaReducaoZ())
VERO_REG(bool, PoucoPapel, "PoucoPapel", Regra::SeVazio, fECF->GetPoucoPapel())
VERO_REG(bool, HorarioVerao, "HorarioVerao", Regra::SeVazio, fECF->GetHorarioVerao())
VERO_REG(bool, Arredonda, "Arredonda", Regra::SeVazio, fECF->GetArredonda() || (fECF->MFD && fECF->ArredondaItemMFD))
VERO_REG(TVozuECFTipoDocumento, TipoUltimoDocumento, "TipoUltimoDocumento", Regra::SeVazio,
         fECF->GetTipoUltimoDocumento())
VERO_REG(bool, ParamDescontoISSQN, "ParamDescontoISSQNClass", Regra::Sempre, fECF->GetParamDescontoISSQN())

#undef VERO_REG

std::string TVozuECF::MFAdicional() {
  LogSeVazio("MF Adicional");
  const std::string serie = fECF->GetNumSerie();
  // The extra letter is the last character of the serial number: one ending in "7A" gives "A", one
  // ending in a digit gives an empty string. An empty serial number is read as a blank, which
  // avoids calling back() on it.
  const char c = serie.empty() ? ' ' : serie.back();
  return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ? std::string(1, c) : std::string();
}

double TVozuECF::GrandeTotal() {
  // The paper check is suspended so that the total can be read without paper. The previous value
  // is put back, not false, since a caller may have suspended it already.
  const bool antes = fECF->IgnoraSemPapel;
  fECF->IgnoraSemPapel = true;
  try {
    LogSeVazio("GrandeTotal");
    const double gt = ArredondarECF(fECF->GetGrandeTotal());
    fECF->IgnoraSemPapel = antes;
    return gt;
  } catch (...) {
    // The catch repeats the restore, so a failed read does not leave the paper check off for later
    // commands.
    fECF->IgnoraSemPapel = antes;
    throw;
  }
}

TVozuECFEstado TVozuECF::Estado() {
  const bool antes = fECF->IgnoraSemPapel;
  fECF->IgnoraSemPapel = true;
  TVozuECFEstado atual = TVozuECFEstado::estDesconhecido;
  // Shared by both exits, so the state is logged and the paper setting restored whether or not the
  // query succeeds. If the driver throws, the log shows estDesconhecido, the starting value.
  auto fim = [&] {
    fECF->GravaLog("  " + EstadoToStr(atual));
    fECF->IgnoraSemPapel = antes;
  };
  try {
    SetComandoLOG("Estado");
    atual = fECF->GetEstado();
    if (atual != fEstadoAnterior) {
      const TVozuECFEstado anterior = fEstadoAnterior;
      // Stored before the event fires, so a handler that calls Estado again does not get the same
      // change reported twice.
      fEstadoAnterior = atual;
      if (OnChangeEstado) OnChangeEstado(anterior, atual);
    }
  } catch (...) {
    fim();
    throw;
  }
  fim();
  return atual;
}

// ---------------------------------------------------------------- frame

void TVozuECF::Guardado(const TVozuECFEventoOnError& AEvento, const std::function<void()>& AChamada) {
  try {
    AChamada();
  } catch (...) {
    // The handler decides: if it sets tratado, the error ends here and the caller carries on as
    // though the call had returned. With no handler, or with tratado left false, the original
    // exception is thrown again.
    bool tratado = false;
    if (AEvento) AEvento(tratado);
    if (!tratado) throw;
  }
}

void TVozuECF::VerificaAAC() {
  // The AAC component is optional; without one there is nothing to check.
  if (fAAC) fAAC->VerificarRecarregarArquivo();
}

void TVozuECF::LimparDocumento() {
  // Footer message, consumer and footer information belong to a single receipt; anything left here
  // would be carried into the next one.
  fMensagemRodape.clear();
  fECF->Consumidor().Zera();
  fECF->InfoRodapeCupom().Limpar();
}

}  // namespace vero::fiscal_printer
