#include "monitor/app/TabelaControles.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;

constexpr TDefControle kControles[] = {
    // Status view, buttons and page controls of the window.
    {"mCmd", Memo, "Janela"},
    {"mResp", Memo, "Janela"},
    {"pTopRespostas", Panel, "Janela"},
    {"StatusBar1", StatusBar, "Janela"},
    {"pConfig", Panel, "Janela"},
    {"PanelScroll", Panel, "Janela"},
    {"bConfig", Button, "Janela"},
    {"bCancelar", Button, "Janela"},
    {"btMinimizar", Button, "Janela"},
    {"VozuGIF1", Image, "Janela"},
    {"pgBoleto", PageControl, "Janela"},
    {"pgCadastro", PageControl, "Janela"},
    {"pgConfig", PageControl, "Janela"},
    {"pgConRFD", PageControl, "Janela"},
    {"pgDFe", PageControl, "Janela"},
    {"pgImpressaoDFe", PageControl, "Janela"},
    {"pgTestes", PageControl, "Janela"},
    {"pgSAT", PageControl, "Janela"},
    {"pgECFParams", PageControl, "Janela"},
    {"pgSwHouse", PageControl, "Janela"},
    {"pgTipoWebService", PageControl, "Janela"},
    {"pgEmailDFe", PageControl, "Janela"},
    {"pgBaaS", PageControl, "Janela"},
    {"pgExtratoAPIBancos", PageControl, "Janela"},

    // Configuration-error marks read before commands.
    {"imgErrComunicacao", Image, "Janela"},
    {"imgErrCertificado", Image, "Janela"},
    {"imgErrWebServer", Image, "Janela"},
    {"imgErrSAT", Image, "Janela"},
    {"imgErrEmail", Image, "Janela"},
    {"imgErrCNPJBoleto", Image, "Janela"},

    // Monitor page: channels, log, behaviour.
    {"rbTCP", RadioButton, "Monitor", "Canal"},
    {"rbTXT", RadioButton, "Monitor", "Canal"},
    {"gbTCP", GroupBox, "Monitor"},
    {"gbTXT", GroupBox, "Monitor"},
    {"cbMonitorarPasta", CheckBox, "Monitor"},
    {"edPortaTCP", Edit, "Monitor"},
    {"edTimeOutTCP", Edit, "Monitor"},
    {"chbTCPANSI", CheckBox, "Monitor"},
    {"edEntTXT", Edit, "Monitor"},
    {"edSaiTXT", Edit, "Monitor"},
    {"chbArqEntANSI", CheckBox, "Monitor"},
    {"chbArqSaiANSI", CheckBox, "Monitor"},
    {"sedIntervalo", SpinEdit, "Monitor"},
    {"edLogArq", Edit, "Monitor"},
    {"cbLog", CheckBox, "Monitor"},
    {"sedLogLinhas", SpinEdit, "Monitor"},
    {"cbComandos", CheckBox, "Monitor"},
    {"cbUmaInstancia", CheckBox, "Monitor"},
    {"cbAbas", CheckBox, "Monitor"},
    {"cbMostrarNaBarraDeTarefas", CheckBox, "Monitor"},
    {"cbRetirarAcentosNaResposta", CheckBox, "Monitor"},
    {"chkMostraLogNaTela", CheckBox, "Monitor"},
    {"cbTipoResposta", ComboBox, "Monitor"},
    {"gbSenha", GroupBox, "Monitor"},
    {"cbSenha", CheckBox, "Monitor"},
    {"edSenha", Edit, "Monitor"},

    // Fiscal printer.
    {"cbECFModelo", ComboBox, "ECF"},
    {"cbECFPorta", ComboBox, "ECF"},
    {"sedECFTimeout", SpinEdit, "ECF"},
    {"sedECFIntervalo", SpinEdit, "ECF"},
    {"sedECFMaxLinhasBuffer", SpinEdit, "ECF"},
    {"sedECFPaginaCodigo", SpinEdit, "ECF"},
    {"sedECFLinhasEntreCupons", SpinEdit, "ECF"},
    {"chECFArredondaPorQtd", CheckBox, "ECF"},
    {"chECFArredondaMFD", CheckBox, "ECF"},
    {"chECFDescrGrande", CheckBox, "ECF"},
    {"chECFSinalGavetaInvertido", CheckBox, "ECF"},
    {"chECFIgnorarTagsFormatacao", CheckBox, "ECF"},
    {"chECFControlePorta", CheckBox, "ECF"},
    {"edECFLog", Edit, "ECF"},

    // Cheque printer.
    {"cbCHQModelo", ComboBox, "CHQ"},
    {"cbCHQPorta", ComboBox, "CHQ"},
    {"chCHQVerForm", CheckBox, "CHQ"},
    {"edCHQFavorecido", Edit, "CHQ"},
    {"edCHQCidade", Edit, "CHQ"},
    {"edCHQBemafiINI", Edit, "CHQ"},

    // Cash drawer.
    {"cbGAVModelo", ComboBox, "GAV"},
    {"cbGAVPorta", ComboBox, "GAV"},
    {"cbGAVStrAbre", ComboBox, "GAV"},
    {"sedGAVIntervaloAbertura", SpinEdit, "GAV"},
    {"cbGAVAcaoAberturaAntecipada", ComboBox, "GAV"},

    // Customer display.
    {"cbDISModelo", ComboBox, "DIS"},
    {"cbDISPorta", ComboBox, "DIS"},
    {"seDISIntervalo", SpinEdit, "DIS"},
    {"seDISPassos", SpinEdit, "DIS"},
    {"seDISIntByte", SpinEdit, "DIS"},

    // Barcode reader.
    {"cbLCBPorta", ComboBox, "LCB"},
    {"sedLCBIntervalo", SpinEdit, "LCB"},
    {"cbLCBSufixoLeitor", ComboBox, "LCB"},
    {"chLCBExcluirSufixo", CheckBox, "LCB"},
    {"edLCBPreExcluir", Edit, "LCB"},
    {"cbLCBSufixo", ComboBox, "LCB"},
    {"cbLCBDispositivo", ComboBox, "LCB"},
    {"rbLCBTeclado", RadioButton, "LCB", "LCB"},
    {"rbLCBFila", RadioButton, "LCB", "LCB"},
    {"lAdSufixo", Label, "LCB"},

    // Fiscal record files.
    {"chRFD", CheckBox, "RFD"},
    {"edRFDDir", Edit, "RFD"},
    {"chRFDIgnoraMFD", CheckBox, "RFD"},

    // Software house: its data and the private key that signs the fiscal
    // record files, kept in "swh.ini" rather than in the store.
    {"edSH_RazaoSocial", Edit, "SwHouse"},
    {"edSH_COO", Edit, "SwHouse"},
    {"edSH_CNPJ", Edit, "SwHouse"},
    {"edSH_IE", Edit, "SwHouse"},
    {"edSH_IM", Edit, "SwHouse"},
    {"edSH_Aplicativo", Edit, "SwHouse"},
    {"edSH_NumeroAP", Edit, "SwHouse"},
    {"edSH_VersaoAP", Edit, "SwHouse"},
    {"edSH_Linha1", Edit, "SwHouse"},
    {"edSH_Linha2", Edit, "SwHouse"},
    {"edSH_Site", Edit, "SwHouse"},
    {"mRSAKey", Memo, "SwHouse"},

    // Scale.
    {"cbBALModelo", ComboBox, "BAL"},
    {"cbBALPorta", ComboBox, "BAL"},
    {"sedBALIntervalo", SpinEdit, "BAL"},
    {"edBALLog", Edit, "BAL"},

    // Label printer.
    {"cbETQModelo", ComboBox, "ETQ"},
    {"cbETQPorta", ComboBox, "ETQ"},
    {"cbDPI", ComboBox, "ETQ"},
    {"ckMemoria", CheckBox, "ETQ"},
    {"eTemperatura", Edit, "ETQ"},
    {"eVelocidade", Edit, "ETQ"},
    {"cbBackFeed", ComboBox, "ETQ"},
    {"eMargemEsquerda", Edit, "ETQ"},
    {"cbOrigem", ComboBox, "ETQ"},
    {"cbUnidade", ComboBox, "ETQ"},
    {"eCopias", Edit, "ETQ"},
    {"eAvanco", Edit, "ETQ"},

    // Price-checker terminals.
    {"cbxTCModelo", ComboBox, "TC"},
    {"edTCPort", Edit, "TC"},
    {"edTCArqPrecos", Edit, "TC"},
    {"edTCNaoEncontrado", Edit, "TC"},

    // POS printer with its bar code, QR code, logo and drawer settings.
    {"cbxModelo", ComboBox, "PosPrinter"},
    {"cbxPorta", ComboBox, "PosPrinter"},
    {"seColunas", SpinEdit, "PosPrinter"},
    {"seEspacosLinhas", SpinEdit, "PosPrinter"},
    {"seBuffer", SpinEdit, "PosPrinter"},
    {"seLinhasPular", SpinEdit, "PosPrinter"},
    {"cbxPagCodigo", ComboBox, "PosPrinter"},
    {"cbControlePorta", CheckBox, "PosPrinter"},
    {"cbCortarPapel", CheckBox, "PosPrinter"},
    {"cbTraduzirTags", CheckBox, "PosPrinter"},
    {"cbIgnorarTags", CheckBox, "PosPrinter"},
    {"edPosPrinterLog", Edit, "PosPrinter"},
    {"seCodBarrasLargura", SpinEdit, "PosPrinter"},
    {"seCodBarrasAltura", SpinEdit, "PosPrinter"},
    {"cbHRI", CheckBox, "PosPrinter"},
    {"seQRCodeTipo", SpinEdit, "PosPrinter"},
    {"seQRCodeLargMod", SpinEdit, "PosPrinter"},
    {"seQRCodeErrorLevel", SpinEdit, "PosPrinter"},
    {"cbEscPosImprimirLogo", CheckBox, "PosPrinter"},
    {"seLogoKC1", SpinEdit, "PosPrinter"},
    {"seLogoKC2", SpinEdit, "PosPrinter"},
    {"seLogoFatorX", SpinEdit, "PosPrinter"},
    {"seLogoFatorY", SpinEdit, "PosPrinter"},
    {"seGavetaTempoON", SpinEdit, "PosPrinter"},
    {"seGavetaTempoOFF", SpinEdit, "PosPrinter"},
    {"cbGavetaSinalInvertido", CheckBox, "PosPrinter"},

    // Controls of other pages that the start-up, the log and the title read.
    {"cbLogComp", CheckBox, "DFe"},
    {"edLogComp", Edit, "DFe"},
    {"sedLogLinhasComp", SpinEdit, "DFe"},
    {"cbxPastaMensal", CheckBox, "DFe"},
    {"cbxEmissaoPathNFe", CheckBox, "DFe"},
    {"chkExibeRazaoSocial", CheckBox, "DFe"},
    {"edSATLog", Edit, "SAT"},
    {"cbNivelLogBoleto", ComboBox, "BOLETO"},
    {"deBOLDirLogo", Edit, "BOLETO"},
};

}  // namespace

std::span<const TDefControle> TabelaControles() { return kControles; }

TControles::TControles(std::span<const TDefControle> tabela) {
  std::map<std::string, std::vector<TRadioButton*>> grupos;
  for (const TDefControle& def : tabela) {
    std::string nome(def.Nome);
    std::unique_ptr<TControle> c;
    switch (def.Tipo) {
      case Edit:
      case Label:
      case Panel:
      case GroupBox:
        c = std::make_unique<TEdit>(nome, def.Tipo);
        break;
      case Button:
        c = std::make_unique<TButton>(nome);
        break;
      case CheckBox:
        c = std::make_unique<TCheckBox>(nome);
        break;
      case RadioButton: {
        auto rb = std::make_unique<TRadioButton>(nome);
        grupos[std::string(def.Grupo)].push_back(rb.get());
        c = std::move(rb);
        break;
      }
      case ComboBox:
        c = std::make_unique<TComboBox>(nome);
        break;
      case RadioGroup:
        c = std::make_unique<TRadioGroup>(nome);
        break;
      case CheckGroup:
        c = std::make_unique<TCheckGroup>(nome);
        break;
      case SpinEdit:
        c = std::make_unique<TSpinEdit>(nome);
        break;
      case FloatSpinEdit:
        c = std::make_unique<TFloatSpinEdit>(nome);
        break;
      case Memo:
        c = std::make_unique<TMemo>(nome);
        break;
      case Image:
        c = std::make_unique<TImage>(nome);
        break;
      case PageControl:
        c = std::make_unique<TPageControl>(nome);
        break;
      case StatusBar:
        c = std::make_unique<TStatusBar>(nome);
        break;
    }
    if (!fPorNome.emplace(vero::rtl::UpperCase(nome), c.get()).second) {
      throw vero::rtl::Exception("Controle repetido: " + nome);
    }
    fControles.push_back(std::move(c));
  }
  for (auto& [grupo, botoes] : grupos) {
    for (TRadioButton* rb : botoes) rb->SetGrupo(botoes);
  }
}

TControle* TControles::Encontrar(std::string_view nome) const {
  auto it = fPorNome.find(vero::rtl::UpperCase(nome));
  return it == fPorNome.end() ? nullptr : it->second;
}

}  // namespace vero::monitor
