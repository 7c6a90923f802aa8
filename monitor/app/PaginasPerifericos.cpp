// The cheque printer, cash drawer, customer display, barcode reader, scale
// and label printer pages: each handler writes into its component at once.

#include <algorithm>

#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/display/DaruDAR.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/label/VozuETQ.h"
#include "devices/scale/RiduDOZ.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/Guardado.h"
#include "monitor/app/VeroRevaruzUtil.h"

namespace vero::monitor {

using vero::devices::TDaruDARModelo;
using vero::devices::TReviRIVModelo;
using vero::devices::TRiduDOZModelo;
using vero::devices::TVozuETQModelo;
using vero::devices::TVozuGAVModelo;

namespace {

// A port caption, not a port name: cbLCBPortaChange hands the reader an empty string in its place,
// and AtualizaPaginaLCB keeps the reader's controls off while it is selected.
constexpr const char* kSemLeitor = "Sem Leitor";
constexpr const char* kTituloDisplay = "Doruduv Azuz";
constexpr unsigned kVerde = 65280;
constexpr unsigned kVermelho = 255;

// The model of a combo's item; nothing chosen, or past the last, is the
// first model.
template <class M>
M ModeloDoItem(const TComboBox& combo, int quantidade) {
  // The index is cast straight to the enumeration, so the items of each combo must stand in the
  // order of its model's values. With quantidade 5, item 4 gives model 4, while items 5 and -1
  // both give model 0.
  const int item = combo.ItemIndex();
  return static_cast<M>(item < 0 || item >= quantidade ? 0 : item);
}

}  // namespace

// ---- cheque printer ----

void TFrmVeroRevaruz::cbCHQModeloChange() {
  // The component is switched off before its model changes. The second function then reads model
  // and port back from the component, so the page shows what it really holds and not merely what
  // was picked.
  vero::devices::TReviRIV& chq = ReviRIV1();
  auto& cbCHQModelo = fControles.Obter<TComboBox>("cbCHQModelo");
  auto& cbCHQPorta = fControles.Obter<TComboBox>("cbCHQPorta");
  chq.Desativar();
  Guardado(
      [&] {
        const auto modelo = ModeloDoItem<TReviRIVModelo>(cbCHQModelo, cbCHQModelo.Items().Count());
        chq.SetModelo(modelo);
        // This model works through an ECF, so the link is handed over as soon as the model is set.
        // fChequeECF keeps the ownership; the component only gets the plain pointer.
        if (modelo == TReviRIVModelo::chqImpressoraECF) chq.SetECF(fChequeECF.get());
      },
      [&] {
        cbCHQModelo.SetItemIndex(static_cast<int>(chq.Modelo()));
        cbCHQPorta.SetText(chq.Porta());
      });
  // Taken from the component after the change, not from the combo, so the controls follow the
  // model that is in force.
  const bool testar = chq.Modelo() != TReviRIVModelo::chqNenhuma;
  fControles.Obter<TButton>("bCHQTestar").SetEnabled(testar);
  // With the ECF model the port combo stays off even though the other cheque controls are on;
  // cbCHQPortaChange ignores edits for that same model.
  cbCHQPorta.SetEnabled(testar && chq.Modelo() != TReviRIVModelo::chqImpressoraECF);
  for (std::string_view nome : {"chCHQVerForm", "gbCHQDados", "edCHQBemafiINI", "sbCHQBemafiINI"})
    fControles.Obter<TControle>(nome).SetEnabled(testar);
}

// Nothing is sent for the ECF model. For the others the printer is switched off first, the port is
// set, and the combo is rewritten with the port the component reports.
void TFrmVeroRevaruz::cbCHQPortaChange() {
  vero::devices::TReviRIV& chq = ReviRIV1();
  if (chq.Modelo() == TReviRIVModelo::chqImpressoraECF) return;
  auto& cbCHQPorta = fControles.Obter<TComboBox>("cbCHQPorta");
  chq.Desativar();
  Guardado([&] { chq.SetPorta(cbCHQPorta.Text()); }, [&] { cbCHQPorta.SetText(chq.Porta()); });
}

void TFrmVeroRevaruz::sbCHQSerialClick() {
  vero::devices::TReviRIV& chq = ReviRIV1();
  // The serial dialog works directly on the component's Device, so the printer is switched off
  // before it opens.
  if (chq.Ativo()) chq.Desativar();
  DialogoSerial(chq.Device(), fControles.Obter<TComboBox>("cbCHQPorta"));
}

void TFrmVeroRevaruz::sbCHQBemafiINIClick() {
  auto& edit = fControles.Obter<TEdit>("edCHQBemafiINI");
  TDialogoArquivo dialogo;
  dialogo.Filtro = "Arquivos ini|*.ini|Arquivos INI|*.INI";
  dialogo.NomeArquivo = edit.Text();
  // Starts as the current text and is passed to the host, which puts the chosen file in it. On a
  // refusal the method returns before edit or component is touched.
  std::string nome = edit.Text();
  if (!fHost.AbrirArquivo(dialogo, nome)) return;
  edit.SetText(nome);
  // Sent here as well as in edCHQBemafiINIExit, so a file picked in the dialog reaches the
  // component without waiting for the field to lose the focus.
  ReviRIV1().SetArquivoBemaFiINI(nome);
}

void TFrmVeroRevaruz::edCHQBemafiINIExit() {
  ReviRIV1().SetArquivoBemaFiINI(fControles.Obter<TEdit>("edCHQBemafiINI").Text());
}

void TFrmVeroRevaruz::bCHQTestarClick() {
  vero::devices::TReviRIV& chq = ReviRIV1();
  chq.SetAtivo(chq.Ativo());
}

// ---- cash drawer ----

void TFrmVeroRevaruz::AtualizaPaginaGAV() {
  // Derives every enabled state from the drawer itself, which is why the activation, model and
  // port handlers all finish here. Without a model everything is off; with one, the state and open
  // buttons also need an active drawer.
  vero::devices::TVozuGAV& gav = VozuGAV1();
  auto& bGAVAtivar = fControles.Obter<TButton>("bGAVAtivar");
  const bool ativar = gav.Modelo() != TVozuGAVModelo::gavNenhuma;
  bGAVAtivar.SetEnabled(ativar);
  fControles.Obter<TButton>("bGAVEstado").SetEnabled(gav.Ativo());
  fControles.Obter<TButton>("bGAVAbrir").SetEnabled(gav.Ativo());
  fControles.Obter<TComboBox>("cbGAVPorta")
      .SetEnabled(ativar && gav.Modelo() != TVozuGAVModelo::gavImpressoraECF);
  // The opening string is editable for this one model only; the interval and the early-opening
  // action are open to any model but gavNenhuma.
  fControles.Obter<TComboBox>("cbGAVStrAbre").SetEnabled(gav.Modelo() == TVozuGAVModelo::gavImpressoraComum);
  fControles.Obter<TSpinEdit>("sedGAVIntervaloAbertura").SetEnabled(ativar);
  fControles.Obter<TComboBox>("cbGAVAcaoAberturaAntecipada").SetEnabled(ativar);
  MostrarEstadoAtivar(bGAVAtivar, gav.Ativo());
}

void TFrmVeroRevaruz::bGAVAtivarClick() {
  vero::devices::TVozuGAV& gav = VozuGAV1();
  // The caption carries the direction: "&Ativar" switches the drawer on, any other text switches
  // it off. Changing that caption elsewhere would reverse or break the button.
  if (fControles.Obter<TButton>("bGAVAtivar").Text() != "&Ativar") {
    gav.Desativar();
  } else {
    gav.Ativar();
  }
  AtualizaPaginaGAV();
}

void TFrmVeroRevaruz::cbGAVModeloChange() {
  vero::devices::TVozuGAV& gav = VozuGAV1();
  auto& cbGAVModelo = fControles.Obter<TComboBox>("cbGAVModelo");
  // Switched off before the model changes, as on the cheque page. The port and the opening
  // interval are read back with the model, so that all three fields describe the same component
  // state.
  gav.Desativar();
  Guardado(
      [&] {
        const auto modelo = ModeloDoItem<TVozuGAVModelo>(cbGAVModelo, vero::devices::kVozuGAVModelos);
        gav.SetModelo(modelo);
        if (modelo == TVozuGAVModelo::gavImpressoraECF) gav.SetECF(fGavetaECF.get());
      },
      [&] {
        cbGAVModelo.SetItemIndex(static_cast<int>(gav.Modelo()));
        fControles.Obter<TComboBox>("cbGAVPorta").SetText(gav.Porta());
        fControles.Obter<TSpinEdit>("sedGAVIntervaloAbertura").SetValue(gav.AberturaIntervalo());
      });
  AtualizaPaginaGAV();
}

void TFrmVeroRevaruz::cbGAVPortaChange() {
  vero::devices::TVozuGAV& gav = VozuGAV1();
  // The ECF model takes no port from this page, so the edit is ignored, but the page is still
  // refreshed below.
  if (gav.Modelo() != TVozuGAVModelo::gavImpressoraECF) {
    auto& cbGAVPorta = fControles.Obter<TComboBox>("cbGAVPorta");
    gav.Desativar();
    Guardado([&] { gav.SetPorta(cbGAVPorta.Text()); }, [&] { cbGAVPorta.SetText(gav.Porta()); });
  }
  AtualizaPaginaGAV();
}

void TFrmVeroRevaruz::bGAVEstadoClick() {
  vero::devices::TVozuGAV& gav = VozuGAV1();
  // The state can only be asked of an active drawer, and bGAVAbrirClick also ends here, so an
  // inactive one is activated first.
  if (!gav.Ativo()) gav.Ativar();
  fControles.Obter<TLabel>("lGAVEstado").SetText(gav.GavetaAberta() ? "Aberta" : "Fechada");
}

void TFrmVeroRevaruz::bGAVAbrirClick() {
  auto& tsGAV = fControles.Obter<TPanel>("tsGAV");
  // The whole page is blocked while the drawer opens, so a second click cannot start another
  // opening.
  tsGAV.SetEnabled(false);
  fControles.Obter<TLabel>("lGAVEstado").SetText("AGUARDE");
  Guardado([&] { VozuGAV1().AbreGaveta(); },
           [&] {
             // The page is enabled before the state is read: if that reading throws, the controls
             // are already usable again. The reading then replaces "AGUARDE" with "Aberta" or
             // "Fechada".
             tsGAV.SetEnabled(true);
             bGAVEstadoClick();
           });
}

// ---- customer display ----

void TFrmVeroRevaruz::cbDISModeloChange() {
  // Switches the display off, sets the model, and reads model and port back. The enabled states
  // below are worked out from the component's model.
  vero::devices::TDaruDAR& dis = DaruDAR1();
  auto& cbDISModelo = fControles.Obter<TComboBox>("cbDISModelo");
  auto& cbDISPorta = fControles.Obter<TComboBox>("cbDISPorta");
  dis.Desativar();
  Guardado(
      [&] {
        dis.SetModelo(ModeloDoItem<TDaruDARModelo>(cbDISModelo,
                                                   static_cast<int>(vero::devices::kDaruDARModeloNomes.size())));
      },
      [&] {
        cbDISModelo.SetItemIndex(static_cast<int>(dis.Modelo()));
        cbDISPorta.SetText(dis.Porta());
      });
  const bool testar = dis.Modelo() != TDaruDARModelo::disNenhum;
  fControles.Obter<TButton>("bDISTestar").SetEnabled(testar);
  for (std::string_view nome : {"bDISLimpar", "bDISAnimar", "seDISPassos", "seDISIntervalo"})
    fControles.Obter<TControle>(nome).SetEnabled(testar);
  // The two keyboard models take no port. The result is read again by the next statement, so this
  // one must come first.
  cbDISPorta.SetEnabled(testar && dis.Modelo() != TDaruDARModelo::disGertecTeclado &&
                        dis.Modelo() != TDaruDARModelo::disKeytecTeclado);
  // On only for a real model whose port is off. With disNenhum both fields are off, with a
  // keyboard model only this one is on, and with any other model only the port is on.
  fControles.Obter<TSpinEdit>("seDISIntByte").SetEnabled(testar && !cbDISPorta.Enabled());
}

void TFrmVeroRevaruz::cbDISPortaChange() {
  vero::devices::TDaruDAR& dis = DaruDAR1();
  auto& cbDISPorta = fControles.Obter<TComboBox>("cbDISPorta");
  // The port is changed on an inactive display, and the combo ends up with the port the component
  // kept.
  dis.Desativar();
  Guardado([&] { dis.SetPorta(cbDISPorta.Text()); }, [&] { cbDISPorta.SetText(dis.Porta()); });
}

void TFrmVeroRevaruz::bDISLimparClick() { DaruDAR1().LimparDisplay(); }

void TFrmVeroRevaruz::bDISTestarClick() {
  vero::devices::TDaruDAR& dis = DaruDAR1();
  // An active display is left as it is; only an inactive one is activated before the two lines are
  // written.
  if (!dis.Ativo()) dis.Ativar();
  dis.ExibirLinha(1, kTituloDisplay);
  dis.ExibirLinha(2, EnderecoDisplay);
}

void TFrmVeroRevaruz::bDISAnimarClick() {
  vero::devices::TDaruDAR& dis = DaruDAR1();
  // Activation and clearing come first, so the animated lines start on an empty display. Each text
  // is padded to the width in Colunas(), and the two lines run in opposite directions.
  dis.Ativar();
  dis.LimparDisplay();
  dis.ExibirLinha(1, vero::foundation::PadCenter(kTituloDisplay, dis.Colunas()),
                  vero::devices::TDaruDAREfeitoExibir::efeDireita_Esquerda);
  dis.ExibirLinha(2, vero::foundation::PadCenter(EnderecoDisplay, dis.Colunas()),
                  vero::devices::TDaruDAREfeitoExibir::efeEsquerda_Direita);
}

// ---- barcode reader ----

void TFrmVeroRevaruz::AtualizaPaginaLCB() {
  // Brings the page in line with the reader: port choice decides what is enabled, while button
  // caption and light follow Ativo(). Item 0 and no selection both count as no reader.
  vero::devices::TVozuLCB& lcb = VozuLCB1();
  auto& cbLCBPorta = fControles.Obter<TComboBox>("cbLCBPorta");
  auto& bLCBAtivar = fControles.Obter<TButton>("bLCBAtivar");
  // A port typed by hand selects no item and leaves the reader off.
  const bool ativar = cbLCBPorta.Text() != kSemLeitor && cbLCBPorta.ItemIndex() > 0;
  bLCBAtivar.SetEnabled(ativar);
  for (std::string_view nome : {"cbLCBSufixo", "cbLCBSufixoLeitor", "cbLCBDispositivo", "edLCBPreExcluir",
                                "chLCBExcluirSufixo", "sedLCBIntervalo", "bLCBSerial", "rbLCBTeclado", "rbLCBFila"})
    fControles.Obter<TControle>(nome).SetEnabled(ativar);
  // Must follow the loop, because it sets cbLCBSufixo and cbLCBDispositivo once more from the
  // keyboard option and its result is the one that stands.
  rbLCBTecladoClick();
  MostrarEstadoAtivar(bLCBAtivar, lcb.Ativo());
  fControles.Obter<TStatusLight>("shpLCB").SetCor(lcb.Ativo() ? kVerde : kVermelho);
}

void TFrmVeroRevaruz::cbLCBPortaChange() {
  vero::devices::TVozuLCB& lcb = VozuLCB1();
  auto& cbLCBPorta = fControles.Obter<TComboBox>("cbLCBPorta");
  lcb.Desativar();
  // The "no reader" caption is translated to an empty port so that the component never receives it
  // as a device name.
  Guardado([&] { lcb.SetPorta(cbLCBPorta.Text() == kSemLeitor ? std::string() : cbLCBPorta.Text()); },
           [&] { cbLCBPorta.SetText(lcb.Porta()); });
  AtualizaPaginaLCB();
}

void TFrmVeroRevaruz::bLCBSerialClick() {
  vero::devices::TVozuLCB& lcb = VozuLCB1();
  // The reader must not be running while the dialog edits its Device. The page is refreshed
  // afterwards, since port and active state may both differ.
  if (lcb.Ativo()) lcb.Desativar();
  Guardado([&] { DialogoSerial(lcb.Device(), fControles.Obter<TComboBox>("cbLCBPorta")); },
           [&] { AtualizaPaginaLCB(); });
}

// Suffix and device fields matter only when codes are sent on as keystrokes, so they follow that
// option. AtualizaPaginaLCB calls this too, to settle the two fields after its own loop.
void TFrmVeroRevaruz::rbLCBTecladoClick() {
  const bool teclado = fControles.Obter<TRadioButton>("rbLCBTeclado").Checked();
  fControles.Obter<TComboBox>("cbLCBSufixo").SetEnabled(teclado);
  fControles.Obter<TComboBox>("cbLCBDispositivo").SetEnabled(teclado);
}

void TFrmVeroRevaruz::bLCBAtivarClick() {
  vero::devices::TVozuLCB& lcb = VozuLCB1();
  // Shows the interval the component is using before the caption decides between switching on and
  // off.
  fControles.Obter<TSpinEdit>("sedLCBIntervalo").SetValue(lcb.Intervalo());
  if (fControles.Obter<TButton>("bLCBAtivar").Text() != "&Ativar") {
    lcb.Desativar();
  } else {
    lcb.Ativar();
  }
  AtualizaPaginaLCB();
}

// Filters by setting the key to 0, which drops it. Digits, '#', ',', backspace and Enter pass; a
// typed 'A' or a space does not.
void TFrmVeroRevaruz::edLCBSufLeituraKeyPress(char& tecla) {
  const bool aceita = (tecla >= '0' && tecla <= '9') || tecla == '#' || tecla == ',' || tecla == '\b' || tecla == '\r';
  if (!aceita) tecla = 0;
}

// Handles one reading: the raw bytes go to the label, the code goes to the log, and only then is
// it decided whether keys are sent. Readings are therefore shown and logged in both modes, even
// when the code is empty.
void TFrmVeroRevaruz::VozuLCB1LeCodigo() {
  vero::devices::TVozuLCB& lcb = VozuLCB1();
  fControles.Obter<TLabel>("lLCBCodigoLido").SetText(DescreverBytes(lcb.UltimaLeitura()));
  const std::string codigo = lcb.UltimoCodigo();
  GravarLog("LCB -> " + codigo);
  if (!fControles.Obter<TRadioButton>("rbLCBTeclado").Checked() || codigo.empty()) return;
  // The suffix is trimmed at both ends before it is appended: code "789" with suffix " #13 " makes
  // "789#13".
  const std::string teclas = codigo + vero::rtl::Trim(fControles.Obter<TComboBox>("cbLCBSufixo").Text());
  IVozuEnviaTeclas* enviar = EnviaTeclas();
  // A platform may have no key sender. The reading is already shown and logged by now, so only the
  // keystrokes are lost, with a line in the log.
  if (enviar == nullptr) {
    GravarLog("Envio de teclas não disponível nesta plataforma");
    return;
  }
  enviar->SendKeys(teclas, true);
}

// ---- scale ----

void TFrmVeroRevaruz::AtualizaPaginaBAL() {
  // The test button needs an active scale; port and interval need only a chosen model. Both are
  // read from the component.
  vero::devices::TRiduDOZ& bal = RiduDOZ1();
  auto& bBALAtivar = fControles.Obter<TButton>("bBALAtivar");
  const bool ativar = bal.Modelo() != TRiduDOZModelo::balNenhum;
  bBALAtivar.SetEnabled(ativar);
  fControles.Obter<TButton>("bBALTestar").SetEnabled(bal.Ativo());
  fControles.Obter<TComboBox>("cbBALPorta").SetEnabled(ativar);
  fControles.Obter<TSpinEdit>("sedBALIntervalo").SetEnabled(ativar);
  MostrarEstadoAtivar(bBALAtivar, bal.Ativo());
}

void TFrmVeroRevaruz::cbBALModeloChange() {
  vero::devices::TRiduDOZ& bal = RiduDOZ1();
  auto& cbBALModelo = fControles.Obter<TComboBox>("cbBALModelo");
  // The model is changed on an inactive scale, then model and port are read back before the page
  // is refreshed.
  bal.Desativar();
  Guardado([&] { bal.SetModelo(ModeloDoItem<TRiduDOZModelo>(cbBALModelo, vero::devices::kRiduDOZModelos)); },
           [&] {
             cbBALModelo.SetItemIndex(static_cast<int>(bal.Modelo()));
             fControles.Obter<TComboBox>("cbBALPorta").SetText(bal.Porta());
           });
  AtualizaPaginaBAL();
}

void TFrmVeroRevaruz::cbBALPortaChange() {
  vero::devices::TRiduDOZ& bal = RiduDOZ1();
  auto& cbBALPorta = fControles.Obter<TComboBox>("cbBALPorta");
  // Goes through the button's handler so the page is refreshed along with the switch-off. This
  // relies on the caption not being "&Ativar" while the scale is active; otherwise the call would
  // activate it again.
  if (bal.Ativo()) bBALAtivarClick();
  Guardado([&] { bal.SetPorta(cbBALPorta.Text()); }, [&] { cbBALPorta.SetText(bal.Porta()); });
}

void TFrmVeroRevaruz::sbBALSerialClick() {
  vero::devices::TRiduDOZ& bal = RiduDOZ1();
  // Switched off before the dialog changes its Device; the refresh afterwards shows the button as
  // inactive.
  if (bal.Ativo()) bal.Desativar();
  Guardado([&] { DialogoSerial(bal.Device(), fControles.Obter<TComboBox>("cbBALPorta")); },
           [&] { AtualizaPaginaBAL(); });
}

void TFrmVeroRevaruz::bBALAtivarClick() {
  vero::devices::TRiduDOZ& bal = RiduDOZ1();
  if (fControles.Obter<TButton>("bBALAtivar").Text() != "&Ativar") {
    bal.Desativar();
  } else {
    bal.Ativar();
    // A first reading right after activation finds out whether anything answers; an empty
    // UltimaResposta means silence.
    bal.LePeso(3000);
    if (bal.UltimaResposta().empty()) {
      // A silent scale is no error: it goes back off and says so.
      bal.Desativar();
      const std::string texto = "BAL -> Balança não responde!";
      GravarLog(texto);
      // The box appears only while the scale page is the one in view; otherwise the log line is
      // the whole notice.
      if (fPaginaDispositivo == "tsBAL")
        fHost.MessageBox(texto, "Balança", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
    }
  }
  AtualizaPaginaBAL();
}

void TFrmVeroRevaruz::bBALTestarClick() {
  vero::devices::TRiduDOZ& bal = RiduDOZ1();
  bal.LePeso(3000);
  // Success is judged by the reply, not by the weight, so a scale that answers with zero is
  // reported as a reading and not as a timeout.
  const std::string texto = bal.UltimaResposta().empty()
                                ? std::string("BAL -> Timeout")
                                : vero::rtl::Format("BAL -> Peso Lido: %f", {bal.UltimoPesoLido()});
  GravarLog(texto);
  fHost.MessageBox(texto, "Balança", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, TModalResult::mrOk);
}

void TFrmVeroRevaruz::sbBALLogClick() {
  // The field is appended to the program's folder, so it must hold a name or path relative to it.
  AbrirEnderecoPagina(vero::foundation::ApplicationPath() + fControles.Obter<TEdit>("edBALLog").Text());
}

// ---- label printer ----

void TFrmVeroRevaruz::cbETQModeloChange() {
  vero::devices::TVozuETQ& etq = VozuETQ1();
  auto& cbETQModelo = fControles.Obter<TComboBox>("cbETQModelo");
  // The printer is switched off before the model changes; model and port shown afterwards are
  // those the component holds.
  etq.Desativar();
  Guardado(
      [&] {
        etq.SetModelo(
            ModeloDoItem<TVozuETQModelo>(cbETQModelo, static_cast<int>(vero::devices::kVozuETQModeloNomes.size())));
      },
      [&] {
        cbETQModelo.SetItemIndex(static_cast<int>(etq.Modelo()));
        fControles.Obter<TComboBox>("cbETQPorta").SetText(etq.Porta());
      });
}

void TFrmVeroRevaruz::cbETQPortaChange() {
  vero::devices::TVozuETQ& etq = VozuETQ1();
  auto& cbETQPorta = fControles.Obter<TComboBox>("cbETQPorta");
  // The typed text is replaced by the port the component reports, so a port it altered shows in
  // its final form.
  Guardado([&] { etq.SetPorta(cbETQPorta.Text()); }, [&] { cbETQPorta.SetText(etq.Porta()); });
}

}  // namespace vero::monitor
