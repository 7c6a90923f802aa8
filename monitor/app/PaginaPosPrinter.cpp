// The POS printer page: the whole page into the component, the activate
// button, the serial settings, the port and the log file.

#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/Guardado.h"
#include "monitor/app/VeroRevaruzUtil.h"

namespace vero::monitor {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinterModelo;

namespace {

// An item past the list, or none, is the first value.
template <class E>
E Indice(const TComboBox& combo, std::size_t quantidade) {
  // The negative test comes before the unsigned comparison, so -1 (nothing selected) is handled on
  // its own. With 5 names, items 0 to 4 pass through and item 5 becomes 0.
  const int item = combo.ItemIndex();
  return static_cast<E>(item < 0 || std::size_t(item) >= quantidade ? 0 : item);
}

// Clamps before narrowing: 300 becomes 255 and -4 becomes 0. A bare cast would wrap 300 round to
// 44.
uint8_t Byte(const TControles& c, std::string_view nome) {
  const int v = c.Obter<TSpinEdit>(nome).Value();
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

// Copies the page into the component with the printer off and then restores the state it had on
// entry. A caller that finds the printer off therefore gets it back configured but still off, and
// must activate it itself.
void TFrmVeroRevaruz::ConfiguraPosPrinter(const std::string& params) {
  vero::devices::TVozuPosPrinter& pp = VozuPosPrinter1();
  auto& cbxModelo = fControles.Obter<TComboBox>("cbxModelo");
  auto& cbxPorta = fControles.Obter<TComboBox>("cbxPorta");
  // Must be read before the next line switches the printer off, or the state to restore would be
  // lost.
  const bool ativo = pp.Ativo();
  pp.SetAtivo(false);
  auto valor = [this](std::string_view nome) { return fControles.Obter<TSpinEdit>(nome).Value(); };
  auto marcado = [this](std::string_view nome) { return fControles.Obter<TCheckBox>(nome).Checked(); };
  Guardado(
      [&] {
        // The list of model names bounds the index, so the items of the box must follow the order
        // of that list and of the enum. The code page below works the same way.
        pp.SetModelo(Indice<TVozuPosPrinterModelo>(cbxModelo, vero::devices::kVozuPosPrinterModeloNomes.size()));
        pp.SetPorta(cbxPorta.Text());
        pp.SetLinhasBuffer(valor("seBuffer"));
        pp.SetLinhasEntreCupons(valor("seLinhasPular"));
        pp.SetEspacoEntreLinhas(Byte(fControles, "seEspacosLinhas"));
        pp.SetColunasFonteNormal(valor("seColunas"));
        pp.SetControlePorta(marcado("cbControlePorta"));
        pp.SetCortaPapel(marcado("cbCortarPapel"));
        pp.SetPaginaDeCodigo(Indice<TVozuPosPaginaCodigo>(fControles.Obter<TComboBox>("cbxPagCodigo"),
                                                          vero::devices::kVozuPosPaginasCodigo.size()));
        pp.SetIgnorarTags(marcado("cbIgnorarTags"));
        pp.SetTraduzirTags(marcado("cbTraduzirTags"));
        // A bare name lands in the program's folder.
        pp.ArqLOG = CaminhoCompleto(fControles.Obter<TEdit>("edPosPrinterLog").Text());
        pp.ConfigBarras().LarguraLinha = valor("seCodBarrasLargura");
        pp.ConfigBarras().Altura = valor("seCodBarrasAltura");
        pp.ConfigBarras().MostrarCodigo = marcado("cbHRI");
        pp.ConfigQRCode().SetErrorLevel(valor("seQRCodeErrorLevel"));
        pp.ConfigQRCode().SetLarguraModulo(valor("seQRCodeLargMod"));
        pp.ConfigQRCode().SetTipo(valor("seQRCodeTipo"));
        // The check box says "print the logo" while the field says "ignore it", hence the
        // negation.
        pp.ConfigLogo().IgnorarLogo = !marcado("cbEscPosImprimirLogo");
        pp.ConfigLogo().FatorX = Byte(fControles, "seLogoFatorX");
        pp.ConfigLogo().FatorY = Byte(fControles, "seLogoFatorY");
        pp.ConfigLogo().KeyCode1 = Byte(fControles, "seLogoKC1");
        pp.ConfigLogo().KeyCode2 = Byte(fControles, "seLogoKC2");
        pp.ConfigGaveta().TempoON = Byte(fControles, "seGavetaTempoON");
        pp.ConfigGaveta().TempoOFF = Byte(fControles, "seGavetaTempoOFF");
        pp.ConfigGaveta().SinalInvertido = marcado("cbGavetaSinalInvertido");
        // An empty string leaves the device's parameters as they are; bbAtivarClick relies on this
        // to apply the page without touching the serial settings.
        if (!params.empty()) pp.Device().SetParamsString(params);
      },
      [&] {
        // The state is restored first, then the boxes are filled from the component. An item
        // outside the model list thus ends up shown as the model really in use.
        pp.SetAtivo(ativo);
        cbxModelo.SetItemIndex(static_cast<int>(pp.Modelo()));
        cbxPorta.SetText(pp.Porta());
      });
}

// Toggles by the component's own state. The caption and the serial button change only after
// Desativar or Ativar has returned, so an exception from either leaves the page showing the
// earlier state.
void TFrmVeroRevaruz::bbAtivarClick() {
  vero::devices::TVozuPosPrinter& pp = VozuPosPrinter1();
  auto& bbAtivar = fControles.Obter<TButton>("bbAtivar");
  auto& sbSerial = fControles.Obter<TButton>("sbSerial");
  if (pp.Ativo()) {
    pp.Desativar();
    bbAtivar.SetText("Ativar");
    sbSerial.SetEnabled(true);
  } else {
    // The printer is off here, so ConfiguraPosPrinter restores "off" and the Ativar that follows
    // is what turns it on. The order matters: the page's values have to be in place before
    // activation.
    ConfiguraPosPrinter("");
    pp.Ativar();
    sbSerial.SetEnabled(false);
    bbAtivar.SetText("Desativar");
  }
}

void TFrmVeroRevaruz::sbSerialClick() {
  // The button is disabled while the printer is on.
  DialogoSerial(VozuPosPrinter1().Device(), fControles.Obter<TComboBox>("cbxPorta"));
}

// Unlike ConfiguraPosPrinter, this sends only the port and does not switch the printer off first.
// The box then shows what the component kept.
void TFrmVeroRevaruz::cbxPortaChange() {
  vero::devices::TVozuPosPrinter& pp = VozuPosPrinter1();
  auto& cbxPorta = fControles.Obter<TComboBox>("cbxPorta");
  Guardado([&] { pp.SetPorta(cbxPorta.Text()); }, [&] { cbxPorta.SetText(pp.Porta()); });
}

void TFrmVeroRevaruz::sbPosPrinterLogClick() {
  // A name with a folder is used as it is; here a folder may be written
  // either way.
  const std::string nome = fControles.Obter<TEdit>("edPosPrinterLog").Text();
  // Either separator anywhere in the name counts as a folder: "pos.log" is opened in the program's
  // folder, while "logs/pos.log" is passed on exactly as typed.
  const bool comPasta = nome.find('\\') != std::string::npos || nome.find('/') != std::string::npos;
  AbrirEnderecoPagina(comPasta ? nome : vero::foundation::ApplicationPath() + nome);
}

}  // namespace vero::monitor
