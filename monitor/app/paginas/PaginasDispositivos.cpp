// The device pages: fiscal printer, cheque printer, drawer, display, barcode
// reader, fiscal record files, software house, scale, label printer and POS
// printer.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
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
};

constexpr TMapaChave kMapa[] = {
    // Fiscal printer.
    {"ECF", "Modelo", "cbECFModelo", ItemMaisUm},
    {"ECF", "Porta", "cbECFPorta", Texto},
    {"ECF", "Timeout", "sedECFTimeout", Valor},
    {"ECF", "IntervaloAposComando", "sedECFIntervalo", Valor},
    {"ECF", "MaxLinhasBuffer", "sedECFMaxLinhasBuffer", Valor},
    {"ECF", "PaginaCodigo", "sedECFPaginaCodigo", Valor},
    {"ECF", "LinhasEntreCupons", "sedECFLinhasEntreCupons", Valor},
    {"ECF", "ArredondamentoPorQtd", "chECFArredondaPorQtd", Marcado},
    {"ECF", "ArredondamentoItemMFD", "chECFArredondaMFD", Marcado},
    {"ECF", "DescricaoGrande", "chECFDescrGrande", Marcado},
    {"ECF", "GavetaSinalInvertido", "chECFSinalGavetaInvertido", Marcado},
    {"ECF", "IgnorarTagsFormatacao", "chECFIgnorarTagsFormatacao", Marcado},
    {"ECF", "ControlePorta", "chECFControlePorta", Marcado},
    {"ECF", "ArqLog", "edECFLog", Texto},

    // Cheque printer.
    {"CHQ", "Modelo", "cbCHQModelo", Item},
    {"CHQ", "Porta", "cbCHQPorta", Texto},
    {"CHQ", "VerificaFormulario", "chCHQVerForm", Marcado},
    {"CHQ", "Favorecido", "edCHQFavorecido", Texto},
    {"CHQ", "Cidade", "edCHQCidade", Texto},
    {"CHQ", "PathBemafiINI", "edCHQBemafiINI", Texto},

    // Cash drawer.
    {"GAV", "Modelo", "cbGAVModelo", Item},
    {"GAV", "Porta", "cbGAVPorta", Texto},
    {"GAV", "StringAbertura", "cbGAVStrAbre", Texto},
    {"GAV", "AberturaIntervalo", "sedGAVIntervaloAbertura", Valor},
    {"GAV", "AcaoAberturaAntecipada", "cbGAVAcaoAberturaAntecipada", Item},

    // Customer display.
    {"DIS", "Modelo", "cbDISModelo", Item},
    {"DIS", "Porta", "cbDISPorta", Texto},
    {"DIS", "Intervalo", "seDISIntervalo", Valor},
    {"DIS", "Passos", "seDISPassos", Valor},
    {"DIS", "IntervaloEnvioBytes", "seDISIntByte", Valor},

    // Barcode reader.
    {"LCB", "Porta", "cbLCBPorta", Texto},
    {"LCB", "Intervalo", "sedLCBIntervalo", Valor},
    {"LCB", "SufixoLeitor", "cbLCBSufixoLeitor", Texto},
    {"LCB", "ExcluirSufixo", "chLCBExcluirSufixo", Marcado},
    {"LCB", "PrefixoAExcluir", "edLCBPreExcluir", Texto},
    {"LCB", "SufixoIncluir", "cbLCBSufixo", Texto},
    {"LCB", "Dispositivo", "cbLCBDispositivo", Texto},
    {"LCB", "Teclado", "rbLCBTeclado", Marcado},
    {"LCB", "Teclado", "rbLCBFila", Desmarcado},

    // Fiscal record files.
    {"RFD", "GerarRFD", "chRFD", Marcado},
    {"RFD", "DirRFD", "edRFDDir", Texto},
    {"RFD", "IgnoraECF_MFD", "chRFDIgnoraMFD", Marcado},

    // Scale.
    {"BAL", "Modelo", "cbBALModelo", Item},
    {"BAL", "Porta", "cbBALPorta", Texto},
    {"BAL", "Intervalo", "sedBALIntervalo", Valor},
    {"BAL", "ArqLog", "edBALLog", Texto},

    // Label printer.
    {"ETQ", "Modelo", "cbETQModelo", Item},
    {"ETQ", "Porta", "cbETQPorta", Texto},
    {"ETQ", "DPI", "cbDPI", Item},
    {"ETQ", "LimparMemoria", "ckMemoria", Marcado},
    {"ETQ", "Temperatura", "eTemperatura", TextoInteiro},
    {"ETQ", "Velocidade", "eVelocidade", TextoInteiro},
    {"ETQ", "BackFeed", "cbBackFeed", Item},
    {"ETQ", "MargemEsquerda", "eMargemEsquerda", TextoInteiro},
    {"ETQ", "Origem", "cbOrigem", Item},
    {"ETQ", "Unidade", "cbUnidade", Item},
    {"ETQ", "Copias", "eCopias", TextoInteiro},
    {"ETQ", "Avanco", "eAvanco", TextoInteiro},

    // POS printer.
    {"PosPrinter", "Modelo", "cbxModelo", Item},
    {"PosPrinter", "Porta", "cbxPorta", Texto},
    {"PosPrinter", "Colunas", "seColunas", Valor},
    {"PosPrinter", "EspacoEntreLinhas", "seEspacosLinhas", Valor},
    {"PosPrinter", "LinhasBuffer", "seBuffer", Valor},
    {"PosPrinter", "LinhasPular", "seLinhasPular", Valor},
    {"PosPrinter", "PaginaDeCodigo", "cbxPagCodigo", Item},
    {"PosPrinter", "ControlePorta", "cbControlePorta", Marcado},
    {"PosPrinter", "CortarPapel", "cbCortarPapel", Marcado},
    {"PosPrinter", "TraduzirTags", "cbTraduzirTags", Marcado},
    {"PosPrinter", "IgnorarTags", "cbIgnorarTags", Marcado},
    {"PosPrinter", "ArqLog", "edPosPrinterLog", Texto},
    {"Barras", "Largura", "seCodBarrasLargura", Valor},
    {"Barras", "Altura", "seCodBarrasAltura", Valor},
    {"Barras", "HRI", "cbHRI", Marcado},
    {"QRCode", "Tipo", "seQRCodeTipo", Valor},
    {"QRCode", "LarguraModulo", "seQRCodeLargMod", Valor},
    {"QRCode", "ErrorLevel", "seQRCodeErrorLevel", Valor},
    {"Logo", "Imprimir", "cbEscPosImprimirLogo", Marcado},
    {"Logo", "KC1", "seLogoKC1", Valor},
    {"Logo", "KC2", "seLogoKC2", Valor},
    {"Logo", "FatorX", "seLogoFatorX", Valor},
    {"Logo", "FatorY", "seLogoFatorY", Valor},
    {"Gaveta", "TempoON", "seGavetaTempoON", Valor},
    {"Gaveta", "TempoOFF", "seGavetaTempoOFF", Valor},
    {"Gaveta", "SinalInvertido", "cbGavetaSinalInvertido", Marcado},
};

}  // namespace

TPaginaTabela PaginasDispositivos() { return {kControles, kMapa}; }

}  // namespace vero::monitor
