// The device pages: fiscal printer, cheque printer, drawer, display, barcode
// reader, fiscal record files, software house, scale, label printer and POS
// printer.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

// Lists whose items are the names of an enumeration are filled by the
// window's start; the fixed lists are the Itens below. Tab sheets that the
// handlers enable or ask about are panels of their page.
constexpr TDefControle kControles[] = {
    // Fiscal printer.
    {"cbECFModelo", ComboBox, "ECF", {}, "Modelo"},
    {"cbECFPorta", ComboBox, "ECF", {}, "Porta",
     "COM1|COM2|COM3|COM4|/dev/ttyS0|/dev/ttyS1|/dev/ttyUSB0|/dev/ttyUSB1"},
    {"sbECFSerial", Button, "ECF", {}, "Serial"},
    {"sedECFTimeout", SpinEdit, "ECF", {}, "Timeout"},
    {"sedECFIntervalo", SpinEdit, "ECF", {}, "Intervalo após comando"},
    {"tsECFParamI", Panel, "ECF", {}, "Parâmetros I"},
    {"sedECFLinhasEntreCupons", SpinEdit, "ECF", {}, "Linhas entre Cupons"},
    {"sedECFMaxLinhasBuffer", SpinEdit, "ECF", {}, "Máx. Linhas no Buffer"},
    {"sedECFPaginaCodigo", SpinEdit, "ECF", {}, "Página de Código"},
    {"chECFArredondaPorQtd", CheckBox, "ECF", {}, "Arredondamento por Quantidade"},
    {"chECFArredondaMFD", CheckBox, "ECF", {}, "Arredondamento Item MFD"},
    {"chECFDescrGrande", CheckBox, "ECF", {}, "Descrição Grande"},
    {"tsECFParamII", Panel, "ECF", {}, "Parâmetros II"},
    {"chECFSinalGavetaInvertido", CheckBox, "ECF", {}, "Sinal da Gaveta Invertido"},
    {"chECFIgnorarTagsFormatacao", CheckBox, "ECF", {}, "Ignorar Tags de Formatação"},
    {"chECFControlePorta", CheckBox, "ECF", {}, "Controle de Porta"},
    {"edECFLog", Edit, "ECF", {}, "Arquivo de Log"},
    {"sbECFLog", Button, "ECF", {}, "Abrir"},
    {"chRFD", CheckBox, "ECF", {}, "Gerar RFD"},
    {"chRFDIgnoraMFD", CheckBox, "ECF", {}, "Ignorar ECFs MFD"},
    {"edRFDDir", Edit, "ECF", {}, "Pasta do RFD"},
    {"bECFAtivar", Button, "ECF", {}, "&Ativar"},
    {"bECFTestar", Button, "ECF", {}, "&Testar"},
    {"bECFLeituraX", Button, "ECF", {}, "Leitura &X"},
    {"bExecECFTeste", Button, "ECF", {}, "Executar ECFTeste"},

    // Cheque printer.
    {"cbCHQModelo", ComboBox, "CHQ", {}, "Modelo"},
    {"cbCHQPorta", ComboBox, "CHQ", {}, "Porta", "COM1|COM2|COM3|LPT1|LPT2|/dev/ttyS0|/dev/lp0|/dev/ttyUSB0"},
    {"sbCHQSerial", Button, "CHQ", {}, "Serial"},
    {"chCHQVerForm", CheckBox, "CHQ", {}, "Verificar Formulário"},
    {"gbCHQDados", GroupBox, "CHQ", {}, "Dados do Cheque"},
    {"edCHQFavorecido", Edit, "CHQ", {}, "Favorecido"},
    {"edCHQCidade", Edit, "CHQ", {}, "Cidade"},
    {"edCHQBemafiINI", Edit, "CHQ", {}, "Arquivo BemaFi32.ini"},
    {"sbCHQBemafiINI", Button, "CHQ", {}, "Procurar"},
    {"bCHQTestar", Button, "CHQ", {}, "&Testar"},

    // Cash drawer.
    {"tsGAV", Panel, "GAV", {}, "Gaveta"},
    {"cbGAVModelo", ComboBox, "GAV", {}, "Modelo"},
    {"cbGAVPorta", ComboBox, "GAV", {}, "Porta", "COM1|COM2|COM3|COM4|LPT1|LPT2|/dev/ttyS0|/dev/lp0|/dev/ttyUSB0"},
    {"cbGAVStrAbre", ComboBox, "GAV", {}, "Comando de Abertura"},
    {"sedGAVIntervaloAbertura", SpinEdit, "GAV", {}, "Intervalo de Abertura"},
    {"cbGAVAcaoAberturaAntecipada", ComboBox, "GAV", {}, "Abertura Antecipada", "Ignorar|Exception|Aguardar"},
    {"bGAVAtivar", Button, "GAV", {}, "&Ativar"},
    {"bGAVEstado", Button, "GAV", {}, "Estado"},
    {"bGAVAbrir", Button, "GAV", {}, "Abrir"},
    {"lGAVEstado", Label, "GAV"},

    // Customer display.
    {"cbDISModelo", ComboBox, "DIS", {}, "Modelo"},
    {"cbDISPorta", ComboBox, "DIS", {}, "Porta", "COM1|COM2|COM3|COM4|/dev/ttyS0|/dev/ttyUSB0"},
    {"seDISIntervalo", SpinEdit, "DIS", {}, "Intervalo"},
    {"seDISPassos", SpinEdit, "DIS", {}, "Passos"},
    {"seDISIntByte", SpinEdit, "DIS", {}, "Intervalo entre Bytes"},
    {"bDISLimpar", Button, "DIS", {}, "Limpar"},
    {"bDISTestar", Button, "DIS", {}, "Testar"},
    {"bDISAnimar", Button, "DIS", {}, "Animar"},

    // Barcode reader.
    {"cbLCBPorta", ComboBox, "LCB", {}, "Porta", "Sem Leitor|COM1|COM2|COM3|COM4|/dev/ttyS0|/dev/ttyUSB0"},
    {"bLCBSerial", Button, "LCB", {}, "Serial"},
    {"sedLCBIntervalo", SpinEdit, "LCB", {}, "Intervalo"},
    {"cbLCBSufixoLeitor", ComboBox, "LCB", {}, "Sufixo do Leitor", "#13|#10|#13,#10"},
    {"chLCBExcluirSufixo", CheckBox, "LCB", {}, "Excluir Sufixo"},
    {"edLCBPreExcluir", Edit, "LCB", {}, "Prefixo a Excluir"},
    {"rbLCBTeclado", RadioButton, "LCB", "LCB", "Teclado"},
    {"rbLCBFila", RadioButton, "LCB", "LCB", "Fila"},
    {"cbLCBSufixo", ComboBox, "LCB", {}, "Sufixo"},
    {"cbLCBDispositivo", ComboBox, "LCB", {}, "Dispositivo"},
    {"lAdSufixo", Label, "LCB"},
    {"bLCBAtivar", Button, "LCB", {}, "&Ativar"},
    {"shpLCB", StatusLight, "LCB"},
    {"lLCBCodigoLido", Label, "LCB"},

    // Fiscal record files: the general sub-page and the INI editor.
    {"tsRFDConfig", Panel, "RFD", {}, "Geral"},
    {"gbRFDECF", GroupBox, "RFD", {}, "ECF"},
    {"bRFDMF", Button, "RFD", {}, "Mem.Fiscal"},
    {"sbDirRFD", Button, "RFD", {}, "Abrir Pasta"},
    {"cbRFDModelo", ComboBox, "RFD", {}, "Modelo"},
    {"lRFDID", Label, "RFD"},
    {"lRFDMarca", Label, "RFD"},
    {"deRFDDataSwBasico", Edit, "RFD", {}, "Data do Software Básico"},
    {"meRFDHoraSwBasico", Edit, "RFD", {}, "Hora"},
    {"edUSURazaoSocial", Edit, "RFD", {}, "Razão Social"},
    {"edUSUEndereco", Edit, "RFD", {}, "Endereço"},
    {"edUSUCNPJ", Edit, "RFD", {}, "CNPJ"},
    {"edUSUIE", Edit, "RFD", {}, "IE"},
    {"seUSUNumeroCadastro", SpinEdit, "RFD", {}, "Número do Usuário"},
    {"deUSUDataCadastro", Edit, "RFD", {}, "Data do Cadastro"},
    {"meUSUHoraCadastro", Edit, "RFD", {}, "Hora"},
    {"seUSUCROCadastro", SpinEdit, "RFD", {}, "CRO no Cadastro"},
    {"seUSUGTCadastro", Edit, "RFD", {}, "GT no Cadastro"},
    {"tsRFDINI", Panel, "RFD", {}, "Arquivos"},
    {"mRFDINI", Memo, "RFD", {}, "Conteúdo do arquivo INI do RFD"},
    {"bRFDINILer", Button, "RFD", {}, "VozuRFD.ini"},
    {"bRFDID", Button, "RFD", {}, "RFDID.ini"},
    {"bRFDINISalvar", Button, "RFD", {}, "Salvar"},

    // Software house: its data and the private key that signs the fiscal
    // record files, kept in "swh.ini" rather than in the store.
    {"edSH_RazaoSocial", Edit, "CadSwH", {}, "Razão Social"},
    {"edSH_COO", Edit, "CadSwH", {}, "COO"},
    {"edSH_CNPJ", Edit, "CadSwH", {}, "CNPJ"},
    {"edSH_IE", Edit, "CadSwH", {}, "IE"},
    {"edSH_IM", Edit, "CadSwH", {}, "IM"},
    {"edSH_Aplicativo", Edit, "CadSwH", {}, "Aplicativo"},
    {"edSH_NumeroAP", Edit, "CadSwH", {}, "Número"},
    {"edSH_VersaoAP", Edit, "CadSwH", {}, "Versão"},
    {"edSH_Linha1", Edit, "CadSwH", {}, "Linha 1"},
    {"edSH_Linha2", Edit, "CadSwH", {}, "Linha 2"},
    {"edSH_Site", Edit, "CadSwH", {}, "Site"},
    {"tsCadSwChaveRSA", Panel, "CadSwH", {}, "Chave RSA"},
    {"mRSAKey", Memo, "CadSwH", {}, "Chave RSA privada"},
    {"bRSALoadKey", Button, "CadSwH", {}, "Importar"},
    {"bRSAPrivKey", Button, "CadSwH", {}, "Gerar Chave Privada"},
    {"bRSAPubKey", Button, "CadSwH", {}, "Calc. Chave Publica"},

    // Scale.
    {"tsBAL", Panel, "BAL", {}, "Balança"},
    {"cbBALModelo", ComboBox, "BAL", {}, "Modelo"},
    {"cbBALPorta", ComboBox, "BAL", {}, "Porta", "COM1|COM2|COM3|COM4|COM5|COM6"},
    {"sbBALSerial", Button, "BAL", {}, "Serial"},
    {"sedBALIntervalo", SpinEdit, "BAL", {}, "Intervalo"},
    {"edBALLog", Edit, "BAL", {}, "Arquivo de Log"},
    {"sbBALLog", Button, "BAL", {}, "Abrir"},
    {"bBALAtivar", Button, "BAL", {}, "&Ativar"},
    {"bBALTestar", Button, "BAL", {}, "Testar"},

    // Label printer.
    {"cbETQModelo", ComboBox, "ETQ", {}, "Modelo"},
    {"cbETQPorta", ComboBox, "ETQ", {}, "Porta"},
    {"cbDPI", ComboBox, "ETQ", {}, "DPI"},
    {"ckMemoria", CheckBox, "ETQ", {}, "Limpar Memória"},
    {"eTemperatura", Edit, "ETQ", {}, "Temperatura"},
    {"eVelocidade", Edit, "ETQ", {}, "Velocidade"},
    {"cbBackFeed", ComboBox, "ETQ", {}, "BackFeed"},
    {"eMargemEsquerda", Edit, "ETQ", {}, "Margem Esquerda"},
    {"cbOrigem", ComboBox, "ETQ", {}, "Origem"},
    {"cbUnidade", ComboBox, "ETQ", {}, "Unidade"},
    {"eCopias", Edit, "ETQ", {}, "Cópias"},
    {"eAvanco", Edit, "ETQ", {}, "Avanço"},

    // POS printer with its bar code, QR code, logo and drawer settings.
    {"cbxModelo", ComboBox, "EscPos", {}, "Modelo"},
    {"cbxPorta", ComboBox, "EscPos", {}, "Porta"},
    {"sbSerial", Button, "EscPos", {}, "Serial"},
    {"seColunas", SpinEdit, "EscPos", {}, "Colunas"},
    {"seEspacosLinhas", SpinEdit, "EscPos", {}, "Espaço entre Linhas"},
    {"seBuffer", SpinEdit, "EscPos", {}, "Linhas no Buffer"},
    {"seLinhasPular", SpinEdit, "EscPos", {}, "Linhas a Pular"},
    {"cbxPagCodigo", ComboBox, "EscPos", {}, "Página de Código"},
    {"cbControlePorta", CheckBox, "EscPos", {}, "Controle Porta"},
    {"cbCortarPapel", CheckBox, "EscPos", {}, "Cortar Papel"},
    {"cbTraduzirTags", CheckBox, "EscPos", {}, "Traduzir Tags"},
    {"cbIgnorarTags", CheckBox, "EscPos", {}, "Ignorar Tags"},
    {"edPosPrinterLog", Edit, "EscPos", {}, "Arquivo de Log"},
    {"sbPosPrinterLog", Button, "EscPos", {}, "Abrir"},
    {"seCodBarrasLargura", SpinEdit, "EscPos", {}, "Largura"},
    {"seCodBarrasAltura", SpinEdit, "EscPos", {}, "Altura"},
    {"cbHRI", CheckBox, "EscPos", {}, "Exibe Número"},
    {"seQRCodeTipo", SpinEdit, "EscPos", {}, "Tipo"},
    {"seQRCodeLargMod", SpinEdit, "EscPos", {}, "Largura do Módulo"},
    {"seQRCodeErrorLevel", SpinEdit, "EscPos", {}, "Nível de correção de erros"},
    {"cbEscPosImprimirLogo", CheckBox, "EscPos", {}, "Imprimir Logo"},
    {"seLogoKC1", SpinEdit, "EscPos", {}, "KC1"},
    {"seLogoKC2", SpinEdit, "EscPos", {}, "KC2"},
    {"seLogoFatorX", SpinEdit, "EscPos", {}, "Fator X"},
    {"seLogoFatorY", SpinEdit, "EscPos", {}, "Fator Y"},
    {"seGavetaTempoON", SpinEdit, "EscPos", {}, "Tempo ON"},
    {"seGavetaTempoOFF", SpinEdit, "EscPos", {}, "Tempo OFF"},
    {"cbGavetaSinalInvertido", CheckBox, "EscPos", {}, "Invertido"},
    {"bbAtivar", Button, "EscPos", {}, "Ativar"},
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
