// The SAT pages: device and library, issuer, software house, network,
// receipt and e-mail (sections "SAT" to "SATemail").

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    {"edSATLog", Edit, "SAT", {}, "Arquivo de log do SAT"},
    // Beside the SAT page's fields: the pickers that fill them.
    {"SbArqLog", Button, "SAT", {}, "..."},
    {"edNomeDLL", Edit, "SAT", {}, "Nome da DLL"},
    {"sbNomeDLL", Button, "SAT", {}, "..."},
    {"edSATPathArqs", Edit, "SAT", {}, "Pasta dos CF-e"},
    {"SbArqLog2", Button, "SAT", {}, "..."},
    {"edSATPathArqsCanc", Edit, "SAT", {}, "Pasta dos CF-e cancelados"},
    {"SbArqLog3", Button, "SAT", {}, "..."},
    {"edSATPathArqsEnvio", Edit, "SAT", {}, "Pasta dos CF-e enviados"},
    {"SbArqLog4", Button, "SAT", {}, "..."},
    {"edRedeProxySenha", Edit, "SAT", {}, "Senha do Proxy"},
    {"sbVerSenhaProxySAT", Button, "SAT", {}, "Ver"},

    // Device and library.
    {"cbSATMarca", ComboBox, "SAT", {}, "Marca"},
    {"LabelNomedll", Label, "SAT", {}, "Biblioteca do SAT"},
    {"labelModeloDll", Label, "SAT", {}, "Modelo"},
    {"cbxModeloSAT", ComboBox, "SAT", {}, "Modelo",
     "satNenhum|satDinamico_cdecl|satDinamico_stdcall|mfe_Integrador_XML"},
    {"LabelpagCod", Label, "SAT", {}, "Página de código"},
    {"sePagCod", SpinEdit, "SAT", {}, "Página de código"},
    {"cbxUTF8", CheckBox, "SAT", {}, "UTF8"},
    {"edtCodigoAtivacao", Edit, "SAT", {}, "Código de Ativação"},
    {"edtCodUF", Edit, "SAT", {}, "Código da UF"},
    {"seNumeroCaixa", SpinEdit, "SAT", {}, "Número do Caixa"},
    {"cbxAmbiente", ComboBox, "SAT", {}, "Ambiente", "Produção|Homologação"},
    {"sfeVersaoEnt", FloatSpinEdit, "SAT", {}, "Versão dos dados de entrada"},
    {"cbxFormatXML", CheckBox, "SAT", {}, "Formatar XML"},
    {"cbxValidarNumeroSessaoResposta", CheckBox, "SAT", {}, "Validar número da sessão da resposta"},
    {"cbxSATSalvarCFe", CheckBox, "SAT", {}, "Salvar CF-e"},
    {"cbxSATSalvarCFeCanc", CheckBox, "SAT", {}, "Salvar CF-e de cancelamento"},
    {"cbxSATSalvarEnvio", CheckBox, "SAT", {}, "Salvar envios"},
    {"cbxSATSepararPorCNPJ", CheckBox, "SAT", {}, "Separar por CNPJ"},
    {"cbxSATSepararPorMES", CheckBox, "SAT", {}, "Separar por mês"},
    {"cbxSATSepararPorANO", CheckBox, "SAT", {}, "Separar por ano"},
    {"cbxSATSepararPorDIA", CheckBox, "SAT", {}, "Separar por dia"},
    {"cbxSATSepararPorModelo", CheckBox, "SAT", {}, "Separar por modelo"},
    {"edSATPrefixoCFe", Edit, "SAT", {}, "Prefixo dos CF-e"},
    {"edSATPrefixoCFeCanc", Edit, "SAT", {}, "Prefixo dos cancelamentos"},
    {"bInicializar", Button, "SAT", {}, "Inicializar"},
    {"btAtivarsat", Button, "SAT", {}, "Ativar SAT"},
    {"btConsultarStatusOPSAT", Button, "SAT", {}, "Consultar Status"},

    // Issuer.
    {"edtEmitCNPJ", Edit, "SAT", {}, "CNPJ do Emitente"},
    {"edtEmitIE", Edit, "SAT", {}, "Inscrição Estadual"},
    {"edtEmitIM", Edit, "SAT", {}, "Inscrição Municipal"},
    {"cbxRegTributario", ComboBox, "SAT", {}, "Regime Tributário", "Regime Normal|Simples Nacional"},
    {"cbxRegTribISSQN", ComboBox, "SAT", {}, "Regime Tributário do ISSQN",
     "Microempresa Municipal|Estimativa|Sociedade de Profissionais|Cooperativa|MEI|ME EPP|Nenhum"},
    {"cbxIndRatISSQN", ComboBox, "SAT", {}, "Rateio do ISSQN", "Sim|Não"},

    // Software house.
    {"edtSwHCNPJ", Edit, "SAT", {}, "CNPJ da Software House"},
    {"edtSwHAssinatura", Edit, "SAT", {}, "Assinatura"},
    {"btnGerarAssinaturaSAT", Button, "SAT", {}, "Gerar Assinatura"},
    {"btSATAssocia", Button, "SAT", {}, "Associar Assinatura"},

    // Network.
    {"rgRedeTipoInter", RadioGroup, "SAT", {}, "Tipo de interface", "ETHE|WIFI"},
    {"gbWiFi", GroupBox, "SAT", {}, "WiFi"},
    {"edRedeSSID", Edit, "SAT", {}, "SSID"},
    {"cbxRedeSeg", ComboBox, "SAT", {}, "Segurança", "NONE|WEP|WPA-PERSONAL|WPA-ENTERPRISE"},
    {"edRedeCodigo", Edit, "SAT", {}, "Código"},
    {"rgRedeTipoLan", RadioGroup, "SAT", {}, "Tipo de rede", "DHCP|PPPoE|IPFIX"},
    {"gbPPPoE", GroupBox, "SAT", {}, "PPPoE"},
    {"edRedeUsuario", Edit, "SAT", {}, "Usuário"},
    {"edRedeSenha", Edit, "SAT", {}, "Senha"},
    {"gbIPFix", GroupBox, "SAT", {}, "IP fixo"},
    {"edRedeIP", Edit, "SAT", {}, "IP"},
    {"edRedeMask", Edit, "SAT", {}, "Máscara"},
    {"edRedeGW", Edit, "SAT", {}, "Gateway"},
    {"edRedeDNS1", Edit, "SAT", {}, "DNS 1"},
    {"edRedeDNS2", Edit, "SAT", {}, "DNS 2"},
    {"cbxRedeProxy", ComboBox, "SAT", {}, "Proxy",
     "0= Não usa proxy|1= Proxy com configuração|2= Proxy transparente"},
    {"edRedeProxyIP", Edit, "SAT", {}, "IP do Proxy"},
    {"edRedeProxyPorta", SpinEdit, "SAT", {}, "Porta do Proxy"},
    {"edRedeProxyUser", Edit, "SAT", {}, "Usuário do Proxy"},
    {"btSATConfigRede", Button, "SAT", {}, "Configurar Interface Rede"},

    // Receipt.
    {"cbUsarFortes", CheckBox, "SAT", {}, "Extrato em relatório"},
    {"cbUsarEscPos", CheckBox, "SAT", {}, "Extrato na impressora ESC/POS"},
    {"seLargura", SpinEdit, "SAT", {}, "Largura"},
    {"seMargemTopo", SpinEdit, "SAT", {}, "Margem superior"},
    {"seMargemFundo", SpinEdit, "SAT", {}, "Margem inferior"},
    {"seMargemEsquerda", SpinEdit, "SAT", {}, "Margem esquerda"},
    {"seMargemDireita", SpinEdit, "SAT", {}, "Margem direita"},
    {"cbPreview", CheckBox, "SAT", {}, "Mostrar Preview"},
    {"lImpressora", Label, "SAT"},
    {"bImpressora", Button, "SAT", {}, "Impressora"},
    {"cbxImprimirDescAcresItemSAT", CheckBox, "SAT", {}, "Imprimir desconto/acréscimo por item"},
    {"cbxImprimirItem1LinhaSAT", CheckBox, "SAT", {}, "Imprimir item em uma linha"},
    {"cbxImprimirCodEANitemSAT", CheckBox, "SAT", {}, "Imprimir código EAN do item"},
    {"cbxQRCodeLateral", CheckBox, "SAT", {}, "QR Code lateral"},
    {"cbxLogoLateral", CheckBox, "SAT", {}, "Logo lateral"},
    {"rdgImprimeChave1LinhaSAT", RadioGroup, "SAT", {}, "Imprimir chave em uma linha", "Auto|Sim|Não"},
    {"spedtSATCasasDecimaisQtd", SpinEdit, "SAT", {}, "Casas decimais da quantidade"},
    {"spedtSATDecimaisVUnit", SpinEdit, "SAT", {}, "Casas decimais do valor unitário"},
    {"edtSATCasasMaskQtd", Edit, "SAT", {}, "Máscara da quantidade"},
    {"edtSATMaskVUnit", Edit, "SAT", {}, "Máscara do valor unitário"},
    {"cbFormatoDecimais", ComboBox, "SAT", {}, "Formato decimal", "Casas decimais|Máscara"},
    {"cbxMostrarStatusSAT", CheckBox, "SAT", {}, "Mostrar status"},

    // E-mail.
    {"edtEmailAssuntoSAT", Edit, "SAT", {}, "Assunto"},
    {"mmEmailMsgSAT", Memo, "SAT", {}, "Mensagem"},
};

constexpr TMapaChave kMapa[] = {
    {"SAT", "Modelo", "cbxModeloSAT", Item},
    {"SAT", "ArqLog", "edSATLog", Texto},
    {"SAT", "NomeDLL", "edNomeDLL", Texto},
    {"SAT", "CodigoAtivacao", "edtCodigoAtivacao", Texto},
    {"SAT", "CodigoUF", "edtCodUF", Texto},
    {"SAT", "NumeroCaixa", "seNumeroCaixa", Valor},
    {"SAT", "Ambiente", "cbxAmbiente", Item},
    {"SAT", "PaginaDeCodigo", "sePagCod", Valor},
    {"SAT", "versaoDadosEnt", "sfeVersaoEnt", Valor},
    {"SAT", "FormatarXML", "cbxFormatXML", Marcado},
    {"SAT", "PathCFe", "edSATPathArqs", Texto},
    {"SAT", "SalvarCFe", "cbxSATSalvarCFe", Marcado},
    {"SAT", "SalvarCFeCanc", "cbxSATSalvarCFeCanc", Marcado},
    {"SAT", "SalvarEnvio", "cbxSATSalvarEnvio", Marcado},
    {"SAT", "SepararPorCNPJ", "cbxSATSepararPorCNPJ", Marcado},
    {"SAT", "SepararPorMES", "cbxSATSepararPorMES", Marcado},
    {"SAT", "SepararPorANO", "cbxSATSepararPorANO", Marcado},
    {"SAT", "SepararPorDIA", "cbxSATSepararPorDIA", Marcado},
    {"SAT", "SepararPorModelo", "cbxSATSepararPorModelo", Marcado},
    {"SAT", "ValidarNumeroSessaoResposta", "cbxValidarNumeroSessaoResposta", Marcado},
    {"SAT", "PathCFeCanc", "edSATPathArqsCanc", Texto},
    {"SAT", "PathCFeEnvio", "edSATPathArqsEnvio", Texto},
    {"SAT", "PrefixoArqCFe", "edSATPrefixoCFe", Texto},
    {"SAT", "PrefixoArqCFeCanc", "edSATPrefixoCFeCanc", Texto},

    {"SATEmit", "CNPJ", "edtEmitCNPJ", Texto},
    {"SATEmit", "IE", "edtEmitIE", Texto},
    {"SATEmit", "IM", "edtEmitIM", Texto},
    {"SATEmit", "RegTributario", "cbxRegTributario", Item},
    {"SATEmit", "RegTribISSQN", "cbxRegTribISSQN", Item},
    {"SATEmit", "IndRatISSQN", "cbxIndRatISSQN", Item},

    // The five layout options come back from the ESC/POS receipt, which
    // holds what the store gave it.
    {"SATExtrato", "ImprimeDescAcrescItem", "cbxImprimirDescAcresItemSAT", Marcado},
    {"SATExtrato", "ImprimeEmUmaLinha", "cbxImprimirItem1LinhaSAT", Marcado},
    {"SATExtrato", "UsaCodigoEanImpressao", "cbxImprimirCodEANitemSAT", Marcado},
    {"SATExtrato", "QRCodeLateral", "cbxQRCodeLateral", Marcado},
    {"SATExtrato", "LogoLateral", "cbxLogoLateral", Marcado},
    {"SATExtrato", "ImprimeChaveEmUmaLinha", "rdgImprimeChave1LinhaSAT", ItemRadio},
    {"SATExtrato", "ExtratoDecimaisQTD", "spedtSATCasasDecimaisQtd", Valor},
    {"SATExtrato", "ExtratoDecimaisValor", "spedtSATDecimaisVUnit", Valor},
    {"SATExtrato", "ExtratoMaskQTD", "edtSATCasasMaskQtd", Texto},
    {"SATExtrato", "ExtratoMaskValor", "edtSATMaskVUnit", Texto},
    {"SATExtrato", "FormatoDecimal", "cbFormatoDecimais", Item},
    {"SATExtrato", "MostrarStatus", "cbxMostrarStatusSAT", Marcado},

    {"SATFortes", "UsarFortes", "cbUsarFortes", Marcado},
    {"SATFortes", "UsarFortes", "cbUsarEscPos", Desmarcado},
    {"SATFortes", "Largura", "seLargura", Valor},
    {"SATFortes", "MargemTopo", "seMargemTopo", Valor},
    {"SATFortes", "MargemFundo", "seMargemFundo", Valor},
    {"SATFortes", "MargemEsquerda", "seMargemEsquerda", Valor},
    {"SATFortes", "MargemDireita", "seMargemDireita", Valor},
    {"SATFortes", "Preview", "cbPreview", Marcado},

    {"SATPrinter", "Name", "lImpressora", Texto},

    {"SATRede", "tipoInter", "rgRedeTipoInter", ItemRadio},
    {"SATRede", "tipoLan", "rgRedeTipoLan", ItemRadio},
    {"SATRede", "SSID", "edRedeSSID", Texto},
    {"SATRede", "seg", "cbxRedeSeg", Item},
    {"SATRede", "codigo", "edRedeCodigo", Texto},
    {"SATRede", "lanIP", "edRedeIP", Texto},
    {"SATRede", "lanMask", "edRedeMask", Texto},
    {"SATRede", "lanGW", "edRedeGW", Texto},
    {"SATRede", "lanDNS1", "edRedeDNS1", Texto},
    {"SATRede", "lanDNS2", "edRedeDNS2", Texto},
    {"SATRede", "usuario", "edRedeUsuario", Texto},
    {"SATRede", "senha", "edRedeSenha", Texto},
    {"SATRede", "proxy", "cbxRedeProxy", Item},
    {"SATRede", "proxy_ip", "edRedeProxyIP", Texto},
    {"SATRede", "proxy_porta", "edRedeProxyPorta", Valor},
    {"SATRede", "proxy_user", "edRedeProxyUser", Texto},
    {"SATRede", "proxy_senha", "edRedeProxySenha", Texto},

    {"SATSwH", "CNPJ", "edtSwHCNPJ", Texto},
    {"SATSwH", "Assinatura", "edtSwHAssinatura", Texto},

    {"SATemail", "Assunto", "edtEmailAssuntoSAT", Texto},
    {"SATemail", "Mensagem", "mmEmailMsgSAT", Linhas},
};

}  // namespace

TPaginaTabela PaginaSAT() { return {kControles, kMapa}; }

}  // namespace vero::monitor
