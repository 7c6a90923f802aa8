// The RFD page (the printer's RFD identifier, the basic software's date,
// the contributor data, an editor for the component's two INI files) and
// the RSA key sub-page of the software house.

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/Guardado.h"

namespace vero::monitor {

namespace {

// These two values mark in FArquivoRFDEmEdicao which file the memo holds: this one for the
// component's own INI (GetArqINI), the next for the identifier file (GetArqRFDID). An empty mark
// means that no file is loaded.
constexpr const char* kRFDProprio = "zarprfd";
constexpr const char* kRFDID = "rfdid";
// The memo may hold this warning in place of a key. bRSAPrivKeyClick compares against the exact
// text, so a different wording elsewhere would be taken for an existing key.
constexpr const char* kAvisoChave = "ATENÇÃO: Chave RSA Privada NÃO pode ser lida no arquivo \"swh.ini\".";

// Expects bare line feeds: each "\n" gains a "\r", so text that already has "\r\n" would come out
// with a doubled "\r".
std::string ComCRLF(const std::string& texto) {
  return vero::rtl::StringReplace(texto, "\n", "\r\n", vero::rtl::rfReplaceAll);
}

// In these format strings "nn" is the minutes; "mm", as used in Data, is the month.
std::string Hora(vero::rtl::TDateTime t) { return vero::rtl::FormatDateTime("hh:nn", t); }
std::string Data(vero::rtl::TDateTime t) { return vero::rtl::FormatDateTime("dd/mm/yyyy", t); }

}  // namespace

// Refreshes in stages: enabled states and hints at every call, the model list only with the
// printer and the RFD both active, and the contributor data only on the first pass that gets that
// far.
void TFrmVeroRevaruz::AtualizaPaginaRFD() {
  vero::fiscal_printer::TVozuECF& ecf = VozuECF1();
  vero::fiscal_printer::TVozuRFD& rfd = VozuRFD1();
  const bool ecfAtivo = ecf.Ativo();
  fControles.Obter<TButton>("bRFDMF").SetEnabled(ecfAtivo);
  // The folder only changes with the printer off.
  fControles.Obter<TEdit>("edRFDDir").SetEnabled(!ecfAtivo);
  auto& cbRFDModelo = fControles.Obter<TComboBox>("cbRFDModelo");
  cbRFDModelo.SetEnabled(ecfAtivo);

  // Editing the INI files and the basic software's date needs both components active; the printer
  // alone is enough for the fiscal memory button and the model box.
  const bool ambos = ecfAtivo && rfd.Ativo();
  fControles.Obter<TPanel>("tsRFDINI").SetEnabled(ambos);
  auto& lRFDID = fControles.Obter<TLabel>("lRFDID");
  lRFDID.SetText(rfd.RFDID());
  auto& deRFDDataSwBasico = fControles.Obter<TEdit>("deRFDDataSwBasico");
  auto& meRFDHoraSwBasico = fControles.Obter<TEdit>("meRFDHoraSwBasico");
  deRFDDataSwBasico.SetText(Data(rfd.DataHoraSwBasico));
  meRFDHoraSwBasico.SetText(Hora(rfd.DataHoraSwBasico));
  deRFDDataSwBasico.SetEnabled(ambos);
  meRFDHoraSwBasico.SetEnabled(ambos);

  if (ecfAtivo) {
    fControles.Obter<TControle>("gbRFDECF").SetHint("Selecione o Modelo do ECF");
  } else {
    fControles.Obter<TControle>("pgConRFD")
        .SetHint("Para Configurar o RFD é necessário ativar o ECF e\r\nSelecionar a opção para Geração de RFD");
  }
  if (!ambos) return;

  const std::string classe = ecf.RFDID();
  // The label counts as the same class when it begins with the printer's identifier: "AB" matches
  // a label "AB2". With the list already filled there is nothing to redo; on a mismatch the label
  // falls back to the printer's identifier and the list is rebuilt.
  const bool mesmaClasse = vero::rtl::StartsStr(classe, lRFDID.Text());
  if (mesmaClasse && cbRFDModelo.Items().Count() > 0) return;
  if (!mesmaClasse) lRFDID.SetText(classe);

  const std::string achado = rfd.AchaRFDID(lRFDID.Text());
  // Only the part before the first '|' is shown. Without a '|', find returns npos and substr
  // yields the whole text, so no separate case is needed.
  const size_t barra = achado.find('|');
  fControles.Obter<TLabel>("lRFDMarca").SetText(vero::rtl::Trim(achado.substr(0, barra)));

  vero::rtl::TStringList modelos;
  {
    vero::rtl::TMemIniFile ini(rfd.GetArqRFDID());
    ini.ReadSectionValues("Modelos", modelos);
  }
  const std::string id = lRFDID.Text();
  cbRFDModelo.Items().Clear();
  for (int i = 0; i < modelos.Count(); ++i) {
    const std::string& linha = modelos[i];
    // Two leading characters select the family and three select the model. With id "AB2", the
    // lines "AB1=..." and "AB2=..." are both listed, and the second becomes the box's text. With a
    // bare "AB", both are listed but neither is chosen, since three characters cannot equal two.
    if (vero::rtl::Copy(linha, 1, 2) == vero::rtl::Copy(id, 1, 2)) cbRFDModelo.Items().Add(linha);
    if (vero::rtl::Copy(linha, 1, 3) == vero::rtl::Copy(id, 1, 3)) cbRFDModelo.SetText(linha);
  }
  rfd.SetRFDID(vero::rtl::Copy(id, 1, 3));

  // Once per run: later refreshes keep what the user typed.
  if (FDadosRFDCarregados) return;
  fControles.Obter<TEdit>("edUSURazaoSocial").SetText(rfd.ContribuinteNome());
  fControles.Obter<TEdit>("edUSUEndereco").SetText(rfd.ContribuinteEndereco());
  fControles.Obter<TEdit>("edUSUCNPJ").SetText(rfd.ContribuinteCNPJ());
  fControles.Obter<TEdit>("edUSUIE").SetText(rfd.ContribuinteIE());
  fControles.Obter<TSpinEdit>("seUSUNumeroCadastro").SetValue(rfd.NumUsuario);
  fControles.Obter<TEdit>("deUSUDataCadastro").SetText(Data(rfd.DataHoraCadastro));
  fControles.Obter<TEdit>("meUSUHoraCadastro").SetText(Hora(rfd.DataHoraCadastro));
  fControles.Obter<TSpinEdit>("seUSUCROCadastro").SetValue(rfd.CROCadastro);
  fControles.Obter<TEdit>("seUSUGTCadastro").SetText(vero::rtl::FormatFloat("0.00", rfd.GTCadastro));
  // Set only after every field is filled. It also lets bRFDINILerClick know that the component's
  // data may be written out before the file is read.
  FDadosRFDCarregados = true;
}

// Entering the page drops the file being edited. The mark is cleared along with the memo, so that
// saving does nothing until a file is read again; otherwise an empty memo could overwrite the
// file.
void TFrmVeroRevaruz::tsRFDShow() {
  fControles.Obter<TPageControl>("pgConRFD").SetActivePageIndex(0);
  AtualizaPaginaRFD();
  fControles.Obter<TMemo>("mRFDINI").Clear();
  FArquivoRFDEmEdicao.clear();
}

// The box holds whole "id=..." lines, and the label takes the three-character identifier. The
// choice stays in the label until GravarDadosRFD passes it to the component.
void TFrmVeroRevaruz::cbRFDModeloChange() {
  fControles.Obter<TLabel>("lRFDID").SetText(vero::rtl::Copy(fControles.Obter<TComboBox>("cbRFDModelo").Text(), 1, 3));
}

void TFrmVeroRevaruz::sbDirRFDClick() { AbrirEnderecoPagina(VozuRFD1().DirRFD()); }

void TFrmVeroRevaruz::bRFDMFClick() {
  vero::fiscal_printer::TVozuECF& ecf = VozuECF1();
  // The check stands here as well as in the button's enabled state, so a call made with the
  // printer off fails with a clear message before any reading starts.
  if (!ecf.Ativo()) throw vero::rtl::Exception("ECF não está ativo");
  vero::rtl::TStringList linhas;
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  // The same moment serves as start and end, so the range covers today only.
  ecf.LeituraMemoriaFiscalSerialData(agora, agora, linhas, false);
  AdicionarLinhasLogTela(linhas);
}

namespace {

bool HoraValida(const std::string& texto) {
  vero::rtl::TFormatSettings fs = vero::rtl::DefaultFormatSettings();
  // The separator is fixed to ':' so that the result doesn't depend on the machine's regional
  // settings.
  fs.TimeSeparator = ':';
  vero::rtl::TDateTime t = 0;
  return vero::rtl::TryStrToTime(texto, t, fs);
}

// A date edit plus the time typed beside it; a time that does not read
// adds nothing.
vero::rtl::TDateTime DataComHora(const std::string& data, const std::string& hora) {
  // A date that cannot be read counts as 0, and the time is then added to that.
  vero::rtl::TDateTime dia = vero::rtl::StrToDateDef(vero::rtl::Trim(data), 0);
  vero::rtl::TFormatSettings fs = vero::rtl::DefaultFormatSettings();
  fs.TimeSeparator = ':';
  vero::rtl::TDateTime t = 0;
  // A TDateTime counts days, with the time as a fraction, so the two parts simply add up: "18:00"
  // adds 0.75 to the day.
  if (vero::rtl::TryStrToTime(hora, t, fs)) dia += t;
  return dia;
}

}  // namespace

// Moves the page's edits into the component and then writes its INI. Nothing happens unless RFD
// generation is checked and the RFD component is active.
void TFrmVeroRevaruz::GravarDadosRFD() {
  if (!fControles.Obter<TCheckBox>("chRFD").Checked()) return;
  vero::fiscal_printer::TVozuRFD& rfd = VozuRFD1();
  if (!rfd.Ativo()) return;
  rfd.SetContribuinteNome(fControles.Obter<TEdit>("edUSURazaoSocial").Text());
  rfd.SetContribuinteCNPJ(fControles.Obter<TEdit>("edUSUCNPJ").Text());
  rfd.SetContribuinteEndereco(fControles.Obter<TEdit>("edUSUEndereco").Text());
  rfd.SetContribuinteIE(fControles.Obter<TEdit>("edUSUIE").Text());
  rfd.NumUsuario = fControles.Obter<TSpinEdit>("seUSUNumeroCadastro").Value();
  rfd.DataHoraCadastro = DataComHora(fControles.Obter<TEdit>("deUSUDataCadastro").Text(),
                                     fControles.Obter<TEdit>("meUSUHoraCadastro").Text());
  rfd.CROCadastro = fControles.Obter<TSpinEdit>("seUSUCROCadastro").Value();
  // Text that does not read as a number keeps the total the component already has, instead of
  // zeroing it.
  rfd.GTCadastro = vero::rtl::StrToFloatDef(fControles.Obter<TEdit>("seUSUGTCadastro").Text(), rfd.GTCadastro);
  rfd.SetRFDID(fControles.Obter<TLabel>("lRFDID").Text());
  rfd.DataHoraSwBasico = DataComHora(fControles.Obter<TEdit>("deRFDDataSwBasico").Text(),
                                     fControles.Obter<TEdit>("meRFDHoraSwBasico").Text());
  // Comes after all the assignments, since the file is written from the component and not from the
  // edits.
  rfd.GravarINI();
  GravarLog("Dados do RFD gravados com sucesso");
}

// Only logs a warning; the text stays as typed. If it is still unreadable when saved, DataComHora
// stores the date without a time.
void TFrmVeroRevaruz::meRFDHoraSwBasicoExit() {
  if (!HoraValida(fControles.Obter<TEdit>("meRFDHoraSwBasico").Text())) GravarLog("Hora Inválida");
}

void TFrmVeroRevaruz::meUSUHoraCadastroExit() {
  if (!HoraValida(fControles.Obter<TEdit>("meUSUHoraCadastro").Text())) GravarLog("Hora Inválida");
}

// Both ',' and '.' become the regional decimal separator, the one StrToFloatDef expects later.
// Digits, backspace and Enter pass; any other key is replaced by 0, which discards it.
void TFrmVeroRevaruz::seUSUGTCadastroKeyPress(char& tecla) {
  const char separador = vero::rtl::DefaultFormatSettings().DecimalSeparator;
  if (tecla == ',' || tecla == '.') tecla = separador;
  const bool aceita = (tecla >= '0' && tecla <= '9') || tecla == separador || tecla == '\b' || tecla == '\r';
  if (!aceita) tecla = 0;
}

// Stores the total in the component at once and shows it again with two decimals: 12.5 comes back
// as 12.50, and unreadable text is replaced by the previous total.
void TFrmVeroRevaruz::seUSUGTCadastroExit() {
  vero::fiscal_printer::TVozuRFD& rfd = VozuRFD1();
  auto& edit = fControles.Obter<TEdit>("seUSUGTCadastro");
  rfd.GTCadastro = vero::rtl::StrToFloatDef(edit.Text(), rfd.GTCadastro);
  edit.SetText(vero::rtl::FormatFloat("0.00", rfd.GTCadastro));
}

void TFrmVeroRevaruz::tsRFDINIShow() {
  // With a file being edited the memo is kept, so moving to another sub-page and back does not
  // lose unsaved changes.
  if (FArquivoRFDEmEdicao.empty()) fControles.Obter<TMemo>("mRFDINI").Clear();
}

void TFrmVeroRevaruz::bRFDINILerClick() {
  vero::fiscal_printer::TVozuRFD& rfd = VozuRFD1();
  // Writing the component's data first makes the text loaded next reflect its current state.
  // Before the data has been loaded to the page, the file is read as it stands.
  if (FDadosRFDCarregados) rfd.GravarINI();
  fControles.Obter<TMemo>("mRFDINI").Lines().LoadFromFile(rfd.GetArqINI());
  // Set after the load, so that a failed read does not mark the memo as holding this file.
  FArquivoRFDEmEdicao = kRFDProprio;
}

void TFrmVeroRevaruz::bRFDIDClick() {
  fControles.Obter<TMemo>("mRFDINI").Lines().LoadFromFile(VozuRFD1().GetArqRFDID());
  FArquivoRFDEmEdicao = kRFDID;
}

// The mark decides the target. The identifier file is only written, while the component's own INI
// is also read back so that the component follows the edited text.
void TFrmVeroRevaruz::bRFDINISalvarClick() {
  if (FArquivoRFDEmEdicao.empty()) return;
  vero::fiscal_printer::TVozuRFD& rfd = VozuRFD1();
  const vero::rtl::TStringList& linhas = fControles.Obter<TMemo>("mRFDINI").Lines();
  if (FArquivoRFDEmEdicao != kRFDProprio) {
    linhas.SaveToFile(rfd.GetArqRFDID());
    return;
  }
  // The file must be saved before the fields are reset: LerINI then takes the values from it, and
  // the reset has wiped the ones in memory.
  linhas.SaveToFile(rfd.GetArqINI());
  Guardado(
      [&] {
        // The data the file holds, from their defaults.
        rfd.SetContribuinteNome("");
        rfd.SetContribuinteCNPJ("");
        rfd.SetContribuinteIE("");
        rfd.SetContribuinteEndereco("");
        rfd.NumUsuario = -1;
        rfd.DataHoraCadastro = 0;
        rfd.CROCadastro = -1;
        rfd.GTCadastro = -1;
        rfd.CROAtual = 0;
        rfd.DataHoraSwBasico = 0;
      },
      [&] { rfd.LerINI(); });
}

void TFrmVeroRevaruz::VozuRFD1GetKeyRSA(std::string& chave) { LerChavePrivadaSwH(chave); }

void TFrmVeroRevaruz::bRSALoadKeyClick() {
  TDialogoArquivo dialogo;
  dialogo.Filtro = "Arquivos KEY|*.key|Arquivos PEM|*.pem|Todos Arquivos|*.*";
  std::string nome;
  // Cancelling the dialog leaves the key in the memo untouched.
  if (!fHost.AbrirArquivo(dialogo, nome)) return;
  fControles.Obter<TMemo>("mRSAKey").Lines().LoadFromFile(nome);
}

// Generates a pair only when the memo is empty or shows just the warning, so an existing key isn't
// replaced. The private key is only placed in the memo here; the public one is dropped, as
// bRSAPubKeyClick calculates it again.
void TFrmVeroRevaruz::bRSAPrivKeyClick() {
  auto& mRSAKey = fControles.Obter<TMemo>("mRSAKey");
  const std::string atual = vero::rtl::Trim(mRSAKey.Text());
  if (!atual.empty() && atual != kAvisoChave) throw vero::rtl::Exception("Você já possui uma chave RSA.");
  std::string publica, privada;
  fEAD->GerarChaves(publica, privada);
  mRSAKey.SetText(ComCRLF(privada));
}

void TFrmVeroRevaruz::bRSAPubKeyClick() {
  GravarLog("Calculando Chave Pública através da Chave Privada");
  // Line ends are converted once, before both uses, so the file and the log receive the same text.
  const std::string chave = ComCRLF(fEAD->CalcularChavePublica());
  const std::string arquivo = vero::foundation::ApplicationPath() + "pub_key.pem";
  GravarLinhaArquivo(arquivo, chave, false, false, false);
  GravarLog(chave);
  GravarLog("Chave pública gravada no arquivo: \r\n" + arquivo);
}

}  // namespace vero::monitor
