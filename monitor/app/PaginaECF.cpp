// The fiscal printer page: model, port and serial settings, the settings
// written straight into the component, activation (with the printer
// search), the test, the reading X and the external test program.

#include "devices/barcode_reader/VozuLCB.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/Guardado.h"
#include "monitor/app/ObjetosComando.h"

namespace vero::monitor {

using vero::fiscal_printer::TVozuECF;
using vero::fiscal_printer::TVozuECFModelo;

namespace {

// Item 0 of the model box searches for the printer; item k stands for the
// model of ordinal k - 1.
constexpr int kProcurar = 0;

// Inverse of ModeloDoItem for real models: ordinal 3 gives item 4, and item 4 gives ordinal 3
// back. The result is at least 1, so showing a model this way moves the box off the search item.
int ItemDoModelo(TVozuECFModelo modelo) { return static_cast<int>(modelo) + 1; }

// Item 0 (search), item 1 and an empty selection (-1) all mean no model. The last item accepted
// equals kQuantidadeModelosECF, which stands for the ordinal one below it; anything higher also
// falls back to no model instead of casting to a value outside the list.
TVozuECFModelo ModeloDoItem(int item) {
  if (item <= 1 || item > vero::fiscal_printer::kQuantidadeModelosECF) return TVozuECFModelo::ecfNenhum;
  return static_cast<TVozuECFModelo>(item - 1);
}

}  // namespace

// Derives every enabled state on the page from the component and the model box, so handlers call
// it after a change instead of switching controls themselves.
void TFrmVeroRevaruz::AtualizaPaginaECF() {
  TVozuECF& ecf = VozuECF1();
  auto& bECFAtivar = fControles.Obter<TButton>("bECFAtivar");
  // The search item counts as a usable choice although the component has no model yet; otherwise
  // the button that starts the search would be disabled.
  const bool habilitado =
      ecf.Modelo() != TVozuECFModelo::ecfNenhum || fControles.Obter<TComboBox>("cbECFModelo").ItemIndex() == kProcurar;
  bECFAtivar.SetEnabled(habilitado);
  for (std::string_view nome : {"cbECFPorta", "sedECFTimeout", "sedECFIntervalo", "tsECFParamI", "tsECFParamII"})
    fControles.Obter<TControle>(nome).SetEnabled(habilitado);
  fControles.Obter<TButton>("bECFTestar").SetEnabled(ecf.Ativo());
  fControles.Obter<TButton>("bECFLeituraX").SetEnabled(ecf.Ativo());
  MostrarEstadoAtivar(bECFAtivar, ecf.Ativo());
}

void TFrmVeroRevaruz::tsECFShow() {
  AtualizaPaginaECF();
  fControles.Obter<TPageControl>("pgECFParams").SetActivePageIndex(0);
}

// A running printer is switched off through the activation handler before the model changes, which
// also refreshes this page and the RFD page.
void TFrmVeroRevaruz::cbECFModeloChange() {
  TVozuECF& ecf = VozuECF1();
  auto& cbECFModelo = fControles.Obter<TComboBox>("cbECFModelo");
  if (ecf.Ativo()) bECFAtivarClick();
  Guardado(
      [&] {
        const TVozuECFModelo modelo = ModeloDoItem(cbECFModelo.ItemIndex());
        // The virtual model needs its software printer attached before SetModelo selects it. It is
        // attached once; later selections find the pointer already set.
        if (modelo == TVozuECFModelo::ecfECFVirtual && ecf.ECFVirtual() == nullptr)
          ecf.SetECFVirtual(&VirtualDaFamiliaECF(&ecf));
        ecf.SetModelo(modelo);
      },
      [&] {
        // Choosing the search leaves the component with no model, and ItemDoModelo would turn that
        // into item 1. The box is therefore left on item 0, which bECFAtivarClick must still see
        // in order to search.
        if (cbECFModelo.ItemIndex() != kProcurar) {
          cbECFModelo.SetItemIndex(ItemDoModelo(ecf.Modelo()));
          fControles.Obter<TComboBox>("cbECFPorta").SetText(ecf.Porta());
        }
        AtualizaPaginaECF();
      });
}

// The box is rewritten from the component afterwards, so it shows the port the component holds
// rather than the text typed.
void TFrmVeroRevaruz::cbECFPortaChange() {
  TVozuECF& ecf = VozuECF1();
  auto& cbECFPorta = fControles.Obter<TComboBox>("cbECFPorta");
  if (ecf.Ativo()) bECFAtivarClick();
  Guardado([&] { ecf.SetPorta(cbECFPorta.Text()); }, [&] { cbECFPorta.SetText(ecf.Porta()); });
}

void TFrmVeroRevaruz::sbECFSerialClick() {
  TVozuECF& ecf = VozuECF1();
  if (ecf.Ativo()) bECFAtivarClick();
  Guardado([&] { DialogoSerial(*ecf.Device(), fControles.Obter<TComboBox>("cbECFPorta")); },
           [&] { AtualizaPaginaECF(); });
}

void TFrmVeroRevaruz::sbECFLogClick() {
  // Always taken as relative to the program's folder.
  AbrirEnderecoPagina(vero::foundation::ApplicationPath() + fControles.Obter<TEdit>("edECFLog").Text());
}

// Toggles the printer by the button's caption, not by Ativo(). Handlers that call this to switch
// an active printer off depend on the caption having followed the state; with "&Ativar" still
// showing, the call would activate instead.
void TFrmVeroRevaruz::bECFAtivarClick() {
  TVozuECF& ecf = VozuECF1();
  auto& bECFAtivar = fControles.Obter<TButton>("bECFAtivar");
  auto& cbECFModelo = fControles.Obter<TComboBox>("cbECFModelo");
  if (bECFAtivar.Text() != "&Ativar") {
    ecf.Desativar();
  } else {
    // The return inside the lambda leaves only the lambda, so this flag tells the method itself
    // that the search failed and that the page refreshes are to be skipped.
    bool parou = false;
    fJanelaHabilitada = false;
    Guardado(
        [&] {
          if (cbECFModelo.ItemIndex() == kProcurar && !ecf.AcharECF(true, false, 3)) {
            fHost.MessageBox("Nenhum ECF encontrado.", fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                             TModalResult::mrOk);
            parou = true;
            return;
          }
          // The RFD folder and the MFD option go in before Ativar, because AtualizaPaginaRFD locks
          // the folder edit while the printer is on.
          if (fControles.Obter<TCheckBox>("chRFD").Checked()) {
            vero::fiscal_printer::TVozuRFD& rfd = VozuRFD1();
            rfd.SetDirRFD(fControles.Obter<TEdit>("edRFDDir").Text());
            rfd.SetIgnoraEcfMfd(fControles.Obter<TCheckBox>("chRFDIgnoraMFD").Checked());
          }
          ecf.Ativar();
        },
        [&] {
          fJanelaHabilitada = true;
          // After a search the box still stands on item 0; this replaces it with the model the
          // component now has, and the port likewise.
          cbECFModelo.SetItemIndex(ItemDoModelo(ecf.Modelo()));
          fControles.Obter<TComboBox>("cbECFPorta").SetText(ecf.Porta());
        });
    if (parou) return;
  }
  // Both pages are refreshed because the RFD page enables its controls by the printer's state too.
  AtualizaPaginaECF();
  AtualizaPaginaRFD();
}

void TFrmVeroRevaruz::bECFTestarClick() {
  const std::string dados = VozuECF1().ExibeDadosImpressora();
  fHost.MessageBox(dados, fCaption, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

// Works from either state: the printer is activated for the reading and then put back as it was,
// so one that was off ends off.
void TFrmVeroRevaruz::bECFLeituraXClick() {
  TVozuECF& ecf = VozuECF1();
  const bool ativo = ecf.Ativo();
  Guardado(
      [&] {
        ecf.Ativar();
        ecf.LeituraX();
      },
      [&] { ecf.SetAtivo(ativo); });
}

// The component is switched off before the external program is started, and the state noted
// beforehand is restored afterwards, also when the program was not found and only the message was
// shown.
void TFrmVeroRevaruz::bExecECFTesteClick() {
  TVozuECF& ecf = VozuECF1();
  const bool ativo = ecf.Ativo();
  ecf.Desativar();
  Guardado(
      [&] {
        const std::string programa = vero::foundation::ApplicationPath() + "ECFTeste";
        if (vero::rtl::FileExists(programa)) {
          vero::foundation::ExecutarComando(programa, "", true, vero::foundation::SW_SHOWNORMAL);
        } else {
          fHost.MessageBox("Programa: \"" + programa + "\" não encontrado.", fCaption, TMsgDlgType::mtError,
                           TMsgDlgButtons::mbOK, TModalResult::mrOk);
        }
      },
      [&] { ecf.SetAtivo(ativo); });
  AtualizaPaginaECF();
}

// While the printer awaits a response the barcode reader's interval is 0; once the wait ends it
// returns to the value on the page. An inactive reader is left alone.
void TFrmVeroRevaruz::VozuECF1AguardandoRespostaChange() {
  vero::devices::TVozuLCB& lcb = VozuLCB1();
  if (!lcb.Ativo()) return;
  lcb.SetIntervalo(VozuECF1().AguardandoResposta() ? 0 : fControles.Obter<TSpinEdit>("sedLCBIntervalo").Value());
}

}  // namespace vero::monitor
