// The device pages' lists, the wiring of their handlers to the controls and
// what the pages share: the serial dialog, the activate buttons, opening a
// file with its program, the fiscal printer as drawer and cheque station.

#include <exception>

#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/cheque/VozuECFCheque.h"
#include "devices/display/DaruDAR.h"
#include "devices/drawer/VozuECFGaveta.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/label/VozuETQ.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/scale/RiduDOZ.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FormSerial.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/ItensControles.h"
#include "monitor/app/ObjetosComando.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using vero::fiscal_printer::TVozuECF;

// The fiscal printer's drawer, for a drawer of model gavImpressoraECF.
// Its drawer command is the drawer's own only for gavImpressoraComum, which
// never links to the fiscal printer, so none is handed over.
class TGavetaECF : public vero::devices::TVozuECFGaveta {
 public:
  explicit TGavetaECF(TVozuECF& ecf) : fECF(ecf) {}
  bool Ativo() const override { return fECF.Ativo(); }
  void AbreGaveta() override { fECF.AbreGaveta(); }
  bool GavetaAberta() override { return fECF.GavetaAberta(); }
  bool DriverNaoFiscal() const override { return false; }
  void SetComandoAbreGavetaNaoFiscal(const std::string&) override {}

 private:
  TVozuECF& fECF;
};

// The fiscal printer's cheque station, for chqImpressoraECF.
class TChequeECF : public vero::devices::TVozuECFCheque {
 public:
  explicit TChequeECF(TVozuECF& ecf) : fECF(ecf) {}
  bool Ativo() const override { return fECF.Ativo(); }
  bool ChequePronto() override { return fECF.ChequePronto(); }
  void ImprimeCheque(const std::string& banco, double valor, const std::string& favorecido,
                     const std::string& cidade, vero::rtl::TDateTime data, const std::string& observacao) override {
    fECF.ImprimeCheque(banco, valor, favorecido, cidade, data, observacao);
  }

 private:
  TVozuECF& fECF;
};

enum class TEvento { Change, Click, Exit, Enter };

// The handlers of the device pages by control and event.
struct TLigacao {
  std::string_view Controle;
  TEvento Evento;
  void (TFrmVeroRevaruz::*Handler)();
};

constexpr TLigacao kLigacoes[] = {
    // Fiscal printer.
    {"cbECFModelo", TEvento::Change, &TFrmVeroRevaruz::cbECFModeloChange},
    {"cbECFPorta", TEvento::Change, &TFrmVeroRevaruz::cbECFPortaChange},
    {"sbECFSerial", TEvento::Click, &TFrmVeroRevaruz::sbECFSerialClick},
    {"sbECFLog", TEvento::Click, &TFrmVeroRevaruz::sbECFLogClick},
    {"bECFAtivar", TEvento::Click, &TFrmVeroRevaruz::bECFAtivarClick},
    {"bECFTestar", TEvento::Click, &TFrmVeroRevaruz::bECFTestarClick},
    {"bECFLeituraX", TEvento::Click, &TFrmVeroRevaruz::bECFLeituraXClick},
    {"bExecECFTeste", TEvento::Click, &TFrmVeroRevaruz::bExecECFTesteClick},
    // Cheque printer.
    {"cbCHQModelo", TEvento::Change, &TFrmVeroRevaruz::cbCHQModeloChange},
    {"cbCHQPorta", TEvento::Change, &TFrmVeroRevaruz::cbCHQPortaChange},
    {"sbCHQSerial", TEvento::Click, &TFrmVeroRevaruz::sbCHQSerialClick},
    {"sbCHQBemafiINI", TEvento::Click, &TFrmVeroRevaruz::sbCHQBemafiINIClick},
    {"edCHQBemafiINI", TEvento::Exit, &TFrmVeroRevaruz::edCHQBemafiINIExit},
    {"bCHQTestar", TEvento::Click, &TFrmVeroRevaruz::bCHQTestarClick},
    // Cash drawer.
    {"cbGAVModelo", TEvento::Change, &TFrmVeroRevaruz::cbGAVModeloChange},
    {"cbGAVPorta", TEvento::Change, &TFrmVeroRevaruz::cbGAVPortaChange},
    {"bGAVAtivar", TEvento::Click, &TFrmVeroRevaruz::bGAVAtivarClick},
    {"bGAVEstado", TEvento::Click, &TFrmVeroRevaruz::bGAVEstadoClick},
    {"bGAVAbrir", TEvento::Click, &TFrmVeroRevaruz::bGAVAbrirClick},
    // Customer display.
    {"cbDISModelo", TEvento::Change, &TFrmVeroRevaruz::cbDISModeloChange},
    {"cbDISPorta", TEvento::Change, &TFrmVeroRevaruz::cbDISPortaChange},
    {"bDISLimpar", TEvento::Click, &TFrmVeroRevaruz::bDISLimparClick},
    {"bDISTestar", TEvento::Click, &TFrmVeroRevaruz::bDISTestarClick},
    {"bDISAnimar", TEvento::Click, &TFrmVeroRevaruz::bDISAnimarClick},
    // Barcode reader.
    {"cbLCBPorta", TEvento::Change, &TFrmVeroRevaruz::cbLCBPortaChange},
    {"bLCBSerial", TEvento::Click, &TFrmVeroRevaruz::bLCBSerialClick},
    {"rbLCBTeclado", TEvento::Change, &TFrmVeroRevaruz::rbLCBTecladoClick},
    {"rbLCBFila", TEvento::Change, &TFrmVeroRevaruz::rbLCBTecladoClick},
    {"bLCBAtivar", TEvento::Click, &TFrmVeroRevaruz::bLCBAtivarClick},
    {"cbLCBSufixoLeitor", TEvento::Enter, &TFrmVeroRevaruz::AumentaTempoHint},
    {"cbLCBSufixoLeitor", TEvento::Exit, &TFrmVeroRevaruz::DiminuiTempoHint},
    {"cbLCBSufixo", TEvento::Enter, &TFrmVeroRevaruz::AumentaTempoHint},
    {"cbLCBSufixo", TEvento::Exit, &TFrmVeroRevaruz::DiminuiTempoHint},
    {"cbLCBDispositivo", TEvento::Enter, &TFrmVeroRevaruz::AumentaTempoHint},
    {"cbLCBDispositivo", TEvento::Exit, &TFrmVeroRevaruz::DiminuiTempoHint},
    {"lAdSufixo", TEvento::Enter, &TFrmVeroRevaruz::AumentaTempoHint},
    {"lAdSufixo", TEvento::Exit, &TFrmVeroRevaruz::DiminuiTempoHint},
    {"cbComandos", TEvento::Enter, &TFrmVeroRevaruz::AumentaTempoHint},
    {"cbComandos", TEvento::Exit, &TFrmVeroRevaruz::DiminuiTempoHint},
    // Scale.
    {"cbBALModelo", TEvento::Change, &TFrmVeroRevaruz::cbBALModeloChange},
    {"cbBALPorta", TEvento::Change, &TFrmVeroRevaruz::cbBALPortaChange},
    {"sbBALSerial", TEvento::Click, &TFrmVeroRevaruz::sbBALSerialClick},
    {"bBALAtivar", TEvento::Click, &TFrmVeroRevaruz::bBALAtivarClick},
    {"bBALTestar", TEvento::Click, &TFrmVeroRevaruz::bBALTestarClick},
    {"sbBALLog", TEvento::Click, &TFrmVeroRevaruz::sbBALLogClick},
    // Label printer.
    {"cbETQModelo", TEvento::Change, &TFrmVeroRevaruz::cbETQModeloChange},
    {"cbETQPorta", TEvento::Change, &TFrmVeroRevaruz::cbETQPortaChange},
    // POS printer.
    {"bbAtivar", TEvento::Click, &TFrmVeroRevaruz::bbAtivarClick},
    {"sbSerial", TEvento::Click, &TFrmVeroRevaruz::sbSerialClick},
    {"cbxPorta", TEvento::Change, &TFrmVeroRevaruz::cbxPortaChange},
    {"sbPosPrinterLog", TEvento::Click, &TFrmVeroRevaruz::sbPosPrinterLogClick},
    // RFD and RSA key.
    {"sbDirRFD", TEvento::Click, &TFrmVeroRevaruz::sbDirRFDClick},
    {"bRFDMF", TEvento::Click, &TFrmVeroRevaruz::bRFDMFClick},
    {"cbRFDModelo", TEvento::Change, &TFrmVeroRevaruz::cbRFDModeloChange},
    {"meRFDHoraSwBasico", TEvento::Exit, &TFrmVeroRevaruz::meRFDHoraSwBasicoExit},
    {"meUSUHoraCadastro", TEvento::Exit, &TFrmVeroRevaruz::meUSUHoraCadastroExit},
    {"seUSUGTCadastro", TEvento::Exit, &TFrmVeroRevaruz::seUSUGTCadastroExit},
    {"bRFDINILer", TEvento::Click, &TFrmVeroRevaruz::bRFDINILerClick},
    {"bRFDID", TEvento::Click, &TFrmVeroRevaruz::bRFDIDClick},
    {"bRFDINISalvar", TEvento::Click, &TFrmVeroRevaruz::bRFDINISalvarClick},
    {"bRSALoadKey", TEvento::Click, &TFrmVeroRevaruz::bRSALoadKeyClick},
    {"bRSAPrivKey", TEvento::Click, &TFrmVeroRevaruz::bRSAPrivKeyClick},
    {"bRSAPubKey", TEvento::Click, &TFrmVeroRevaruz::bRSAPubKeyClick},
};

// The settings a control writes straight into its component.
struct TEscrita {
  std::string_view Controle;
  void (*Escrever)(TFrmVeroRevaruz& janela, const TControle& controle);
};

int Valor(const TControle& c) { return static_cast<const TSpinEdit&>(c).Value(); }
bool Marcado(const TControle& c) { return static_cast<const TCheckBox&>(c).Checked(); }
const std::string& Texto(const TControle& c) { return static_cast<const TEdit&>(c).Text(); }
const std::string& TextoCombo(const TControle& c) { return static_cast<const TComboBox&>(c).Text(); }
int Item(const TControle& c) { return static_cast<const TComboBox&>(c).ItemIndex(); }

template <class C>
C& Comp(TFrmVeroRevaruz& janela, std::string_view familia) {
  return *janela.Componente<C>(familia);
}

TVozuECF& ECF(TFrmVeroRevaruz& j) { return Comp<TVozuECF>(j, "ECF"); }

constexpr TEscrita kEscritas[] = {
    // Fiscal printer.
    {"sedECFTimeout", [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).SetTimeOut(Valor(c)); }},
    {"sedECFIntervalo", [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).ECF().IntervaloAposComando = Valor(c); }},
    {"sedECFLinhasEntreCupons",
     [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).ECF().LinhasEntreCupons = Valor(c); }},
    {"sedECFMaxLinhasBuffer", [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).ECF().MaxLinhasBuffer = Valor(c); }},
    {"sedECFPaginaCodigo",
     [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).ECF().PaginaDeCodigo = static_cast<uint16_t>(Valor(c)); }},
    {"chECFArredondaPorQtd", [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).ECF().ArredondaPorQtd = Marcado(c); }},
    {"chECFDescrGrande", [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).ECF().DescricaoGrande = Marcado(c); }},
    {"chECFSinalGavetaInvertido",
     [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).GavetaSinalInvertido = Marcado(c); }},
    // A bare log name lands in the program's folder, not wherever the
    // program was started from.
    {"edECFLog", [](TFrmVeroRevaruz& j, const TControle& c) { ECF(j).ECF().ArqLOG = CaminhoCompleto(Texto(c)); }},
    // Cheque printer.
    {"edCHQFavorecido",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TReviRIV>(j, "CHQ").SetFavorecido(Texto(c)); }},
    {"edCHQCidade",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TReviRIV>(j, "CHQ").SetCidade(Texto(c)); }},
    // Cash drawer.
    {"cbGAVStrAbre",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TVozuGAV>(j, "GAV").SetStrComando(TextoCombo(c)); }},
    {"sedGAVIntervaloAbertura",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TVozuGAV>(j, "GAV").SetAberturaIntervalo(Valor(c)); }},
    {"cbGAVAcaoAberturaAntecipada",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       if (Item(c) >= 0 && Item(c) <= 2)
         Comp<vero::devices::TVozuGAV>(j, "GAV").SetAberturaAntecipada(
             static_cast<vero::devices::TVozuGAVAberturaAntecipada>(Item(c)));
     }},
    // Customer display.
    {"seDISIntervalo",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TDaruDAR>(j, "DIS").SetIntervalo(Valor(c)); }},
    {"seDISPassos",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TDaruDAR>(j, "DIS").SetPassos(Valor(c)); }},
    {"seDISIntByte",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       Comp<vero::devices::TDaruDAR>(j, "DIS").SetIntervaloEnvioBytes(Valor(c));
     }},
    // Barcode reader.
    {"sedLCBIntervalo",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TVozuLCB>(j, "LCB").SetIntervalo(Valor(c)); }},
    {"cbLCBSufixoLeitor",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TVozuLCB>(j, "LCB").SetSufixo(TextoCombo(c)); }},
    {"chLCBExcluirSufixo",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TVozuLCB>(j, "LCB").ExcluirSufixo = Marcado(c); }},
    {"edLCBPreExcluir",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TVozuLCB>(j, "LCB").SetPrefixoAExcluir(Texto(c)); }},
    // Scale.
    {"sedBALIntervalo",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TRiduDOZ>(j, "BAL").SetIntervalo(Valor(c)); }},
    // POS printer.
    {"cbControlePorta",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       Comp<vero::devices::TVozuPosPrinter>(j, "ESCPOS").SetControlePorta(Marcado(c));
     }},
    {"cbCortarPapel",
     [](TFrmVeroRevaruz& j, const TControle& c) { Comp<vero::devices::TVozuPosPrinter>(j, "ESCPOS").SetCortaPapel(Marcado(c)); }},
    {"cbIgnorarTags",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       Comp<vero::devices::TVozuPosPrinter>(j, "ESCPOS").SetIgnorarTags(Marcado(c));
     }},
    {"cbTraduzirTags",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       Comp<vero::devices::TVozuPosPrinter>(j, "ESCPOS").SetTraduzirTags(Marcado(c));
     }},
    {"cbHRI",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       Comp<vero::devices::TVozuPosPrinter>(j, "ESCPOS").ConfigBarras().MostrarCodigo = Marcado(c);
     }},
    // Software house, into the RFD.
    {"edSH_Aplicativo",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       RFDDaFamiliaECF(j.ComponenteFamilia("ECF")).SetSH_NomeAplicativo(Texto(c));
     }},
    {"edSH_NumeroAP",
     [](TFrmVeroRevaruz& j, const TControle& c) {
       RFDDaFamiliaECF(j.ComponenteFamilia("ECF")).SetSH_NumeroAplicativo(Texto(c));
     }},
};

void PreencherNomes(TComboBox& combo, auto&& nomes) {
  combo.Items().Clear();
  for (const auto& nome : nomes) combo.Items().Add(std::string(nome));
}

}  // namespace

vero::fiscal_printer::TVozuECF& TFrmVeroRevaruz::VozuECF1() const { return *Componente<TVozuECF>("ECF"); }
vero::fiscal_printer::TVozuRFD& TFrmVeroRevaruz::VozuRFD1() const { return RFDDaFamiliaECF(ComponenteFamilia("ECF")); }
vero::devices::TReviRIV& TFrmVeroRevaruz::ReviRIV1() const { return *Componente<vero::devices::TReviRIV>("CHQ"); }
vero::devices::TVozuGAV& TFrmVeroRevaruz::VozuGAV1() const { return *Componente<vero::devices::TVozuGAV>("GAV"); }
vero::devices::TDaruDAR& TFrmVeroRevaruz::DaruDAR1() const { return *Componente<vero::devices::TDaruDAR>("DIS"); }
vero::devices::TVozuLCB& TFrmVeroRevaruz::VozuLCB1() const { return *Componente<vero::devices::TVozuLCB>("LCB"); }
vero::devices::TRiduDOZ& TFrmVeroRevaruz::RiduDOZ1() const { return *Componente<vero::devices::TRiduDOZ>("BAL"); }
vero::devices::TVozuETQ& TFrmVeroRevaruz::VozuETQ1() const { return *Componente<vero::devices::TVozuETQ>("ETQ"); }
vero::devices::TVozuPosPrinter& TFrmVeroRevaruz::VozuPosPrinter1() const {
  return *Componente<vero::devices::TVozuPosPrinter>("ESCPOS");
}

void TFrmVeroRevaruz::PreencherListasDispositivos() {
  // The device page's fixed lists from its table.
  const TPaginaTabela pagina = PaginasDispositivos();
  PreencherItens(fControles, pagina.Controles);

  auto& ecfModelo = fControles.Obter<TComboBox>("cbECFModelo");
  ecfModelo.Items().Clear();
  ecfModelo.Items().Add("Procurar");
  for (int i = 0; i < vero::fiscal_printer::kQuantidadeModelosECF; ++i)
    ecfModelo.Items().Add(vero::fiscal_printer::ModeloToStr(static_cast<vero::fiscal_printer::TVozuECFModelo>(i)));

  auto& chq = fControles.Obter<TComboBox>("cbCHQModelo");
  chq.Items().Clear();
  for (int i = 0; i <= static_cast<int>(vero::devices::TReviRIVModelo::chqMenno); ++i)
    chq.Items().Add(vero::devices::ReviRIVModeloNome(static_cast<vero::devices::TReviRIVModelo>(i)));
  PreencherNomes(fControles.Obter<TComboBox>("cbGAVModelo"), vero::devices::kVozuGAVModeloNomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbDISModelo"), vero::devices::kDaruDARModeloNomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbBALModelo"), vero::devices::kRiduDOZModeloNomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbETQModelo"), vero::devices::kVozuETQModeloNomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbDPI"), vero::devices::kVozuETQDPINomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbBackFeed"), vero::devices::kVozuETQBackFeedNomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbOrigem"), vero::devices::kVozuETQOrigemNomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbUnidade"), vero::devices::kVozuETQUnidadeNomes);
  PreencherNomes(fControles.Obter<TComboBox>("cbxModelo"), vero::devices::kVozuPosPrinterModeloNomes);
  auto& pagCodigo = fControles.Obter<TComboBox>("cbxPagCodigo");
  pagCodigo.Items().Clear();
  for (const auto& pc : vero::devices::kVozuPosPaginasCodigo) pagCodigo.Items().Add(std::string(pc.Nome));

  fControles.Obter<TComboBox>("cbLCBSufixoLeitor").SetText("#13");
}

void TFrmVeroRevaruz::LigarPaginasDispositivos() {
  PreencherListasDispositivos();

  TVozuECF& ecf = VozuECF1();
  fGavetaECF = std::make_shared<TGavetaECF>(ecf);
  fChequeECF = std::make_shared<TChequeECF>(ecf);
  fEAD = std::make_shared<vero::fiscal_printer::TVozuEAD>();
  fEAD->OnGetChavePrivada = [this](std::string& chave) { VozuEAD1GetChavePrivada(chave); };
  VozuRFD1().SetOnGetKeyRSA([this](std::string& chave) { VozuRFD1GetKeyRSA(chave); });
  // Component events may come in the middle of a handler: they always run,
  // an exception going to the application's handler.
  auto evento = [this](void (TFrmVeroRevaruz::*handler)()) {
    try {
      (this->*handler)();
    } catch (...) {
      ApplicationProperties1Exception(std::current_exception());
    }
  };
  ecf.ECF().OnAguardandoRespostaChange = [evento](auto&) {
    evento(&TFrmVeroRevaruz::VozuECF1AguardandoRespostaChange);
  };
  VozuLCB1().OnLeCodigo = [evento](vero::devices::TVozuLCB&) { evento(&TFrmVeroRevaruz::VozuLCB1LeCodigo); };

  for (const TLigacao& l : kLigacoes) {
    TControle& c = fControles.Obter<TControle>(l.Controle);
    auto handler = l.Handler;
    TControle::TNotify evento = [this, handler](TControle*) { EventoDispositivo([this, handler] { (this->*handler)(); }); };
    switch (l.Evento) {
      case TEvento::Change:
        c.OnChange = std::move(evento);
        break;
      case TEvento::Click:
        static_cast<TButton&>(c).OnClick = std::move(evento);
        break;
      case TEvento::Exit:
        c.OnExit = std::move(evento);
        break;
      case TEvento::Enter:
        c.OnEnter = std::move(evento);
        break;
    }
  }
  for (const TEscrita& e : kEscritas) {
    TControle& c = fControles.Obter<TControle>(e.Controle);
    auto escrever = e.Escrever;
    c.OnChange = [this, escrever](TControle* sender) { EventoDispositivo([this, escrever, sender] { escrever(*this, *sender); }); };
  }
  fControles.Obter<TControle>("cbLCBSufixoLeitor").OnKeyPress = [this](TControle*, char& tecla) {
    EventoDispositivo([this, &tecla] { edLCBSufLeituraKeyPress(tecla); });
  };
  fControles.Obter<TControle>("seUSUGTCadastro").OnKeyPress = [this](TControle*, char& tecla) {
    EventoDispositivo([this, &tecla] { seUSUGTCadastroKeyPress(tecla); });
  };

  // The window's start.
  AtualizaPaginaECF();
  AtualizaPaginaRFD();
}

void TFrmVeroRevaruz::EventoDispositivo(const std::function<void()>& handler) {
  if (fEmEventoDispositivo) return;
  fEmEventoDispositivo = true;
  try {
    handler();
  } catch (...) {
    fEmEventoDispositivo = false;
    ApplicationProperties1Exception(std::current_exception());
    return;
  }
  fEmEventoDispositivo = false;
}

void TFrmVeroRevaruz::MostrarPaginaDispositivo(std::string_view tabSheet) {
  fPaginaDispositivo = std::string(tabSheet);
  struct TExibir {
    std::string_view Pagina;
    void (TFrmVeroRevaruz::*Show)();
  };
  static constexpr TExibir kExibir[] = {
      {"tsECF", &TFrmVeroRevaruz::tsECFShow},
      {"tsGAV", &TFrmVeroRevaruz::tsGAVShow},
      {"tsLCB", &TFrmVeroRevaruz::tsLCBShow},
      {"tsRFD", &TFrmVeroRevaruz::tsRFDShow},
      {"tsRFDINI", &TFrmVeroRevaruz::tsRFDINIShow},
  };
  for (const TExibir& e : kExibir) {
    if (e.Pagina == tabSheet) EventoDispositivo([this, &e] { (this->*e.Show)(); });
  }
}

void TFrmVeroRevaruz::AbrirEnderecoPagina(const std::string& endereco) {
  if (AoAbrirEndereco) {
    AoAbrirEndereco(endereco);
  } else {
    vero::foundation::AbrirEndereco(endereco);
  }
}

void TFrmVeroRevaruz::MostrarEstadoAtivar(TButton& botao, bool ativo) {
  botao.SetText(ativo ? "&Desativar" : "&Ativar");
  botao.ImageIndex = ativo ? 6 : 5;
}

void TFrmVeroRevaruz::DialogoSerial(vero::devices::TVozuDevice& device, TComboBox& porta) {
  TfrConfiguraSerial frm;
  frm.Device().SetPorta(device.Porta());
  frm.cmbPortaSerial.SetText(porta.Text());
  frm.Device().SetParamsString(device.ParamsString());
  if (fHost.MostrarFormulario(frm) == TModalResult::mrOk) {
    // Only the box: the component takes the port at the next save.
    porta.SetText(frm.Device().Porta());
    device.SetParamsString(frm.Device().ParamsString());
  }
}

}  // namespace vero::monitor
