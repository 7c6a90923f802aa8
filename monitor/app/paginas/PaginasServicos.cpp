// The boleto, bank-statement, look-up and e-mail pages.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

// Lists of enumerations show the value names in declaration order; the
// others are the page's own.
constexpr std::string_view kUFs =
    "AC|AL|AP|AM|BA|CE|DF|ES|GO|MA|MT|MS|MG|PA|PB|PR|PE|PI|RJ|RN|RS|RO|RR|SC|SP|SE|TO";
constexpr std::string_view kBancos =
    "cobNenhum|cobBancoDoBrasil|cobBancoDoBrasilAPI|cobBancoDoBrasilWS|cobSantander|"
    "cobCaixaEconomica|cobCaixaSicob|cobBradesco|cobItau|cobBancoMercantil|cobSicred|"
    "cobBancoob|cobBancoSicoob|cobBanrisul|cobBanestes|cobHSBC|cobBancoDoNordeste|cobBRB|"
    "cobBicBanco|cobBradescoSICOOB|cobBancoSafra|cobSafraBradesco|cobBancoCECRED|cobBancoAilos|"
    "cobBancoDaAmazonia|cobBancoDoBrasilSICOOB|cobUniprime|cobUnicredRS|cobBanese|cobCrediSIS|"
    "cobUnicredES|cobBancoCresolSCRS|cobCitiBank|cobBancoABCBrasil|cobDaycoval|"
    "cobUniprimeNortePR|cobBancoSisprime|cobBancoPine|cobBancoPineBradesco|cobUnicredSC|"
    "cobBancoAlfa|cobBancoCresol|cobMoneyPlus|cobBancoC6|cobBancoRendimento|cobBancoInter|"
    "cobBancoSofisaSantander|cobBS2|cobPenseBankAPI|cobBTGPactual|cobBancoOriginal|"
    "cobBancoVotorantim|cobBancoPefisa|cobBancoFibra|cobBancoSofisaItau|"
    "cobBancoIndustrialBrasil|cobBancoAthenaBradesco|cobBancoQITechSCD|cobBancoUY3|"
    "cobBancoBocomBBM|cobBancoCora|cobBancoSulcredi|cobBancoCredisan|cobBancoSofisa|"
    "cobBancoVortx|cobBancoAsaas";
constexpr std::string_view kLayouts =
    "lPadrao|lCarne|lFatura|lPadraoEntrega|lReciboTopo|lPadraoEntrega2|lFaturaDetal|lTermica80mm|lPadraoPIX|"
    "lPrestaServicos|lCarneA5";
constexpr std::string_view kTiposSSL = "LT_all|LT_SSLv2|LT_SSLv3|LT_TLSv1|LT_TLSv1_1|LT_TLSv1_2|LT_TLSv1_3|LT_SSHv2";
constexpr std::string_view kNiveisLog = "logNenhum|logSimples|logNormal|logCompleto|logParanoico";
constexpr std::string_view kProvedoresCEP =
    "wsNenhum|wsBuscarCep|wsCepLivre|wsRepublicaVirtual|wsBases4you|wsRNSolucoes|wsKingHost|wsByJG|wsCorreios|"
    "wsDevMedia|wsViaCep|wsCorreiosSIGEP|wsCepAberto|wsWSCep|wsOpenCep|wsBrasilAPI|wsCepAwesomeAPI";
constexpr std::string_view kServicosSedex =
    "Tps04510PAC|Tps04014SEDEX|Tps40215SEDEX10|Tps40290SEDEXHOJE|Tps81019eSEDEX|Tps44105MALOTE|"
    "Tps85480AEROGRAMA|Tps10030CARTASIMPLES|Tps10014CARTAREGISTRADA|Tps16012CARTAOPOSTAL|Tps20010IMPRESSO|"
    "Tps14010MALADIRETA|Tps04014SEDEXVarejo|Tps40045SEDEXaCobrarVarejo|Tps40215SEDEX10Varejo|"
    "Tps40290SEDEXHojeVarejo|Tps04510PACVarejo|Tps04669PACContrato|Tps04162SEDEXContrato|"
    "Tps20150IMPRESSOContrato|Tps03220SEDEXContrato|Tps03298PACContrato";

constexpr TDefControle kControles[] = {
    // Boleto: the issuer.
    {"cbxBOLF_J", ComboBox, "tsBeneficiario", {}, "Pessoa", "Física|Jurídica|Outras"},
    {"lblBOLCPFCNPJ", Label, "tsBeneficiario", {}, "C.N.P.J", {}, "edtBOLCNPJ"},
    {"edtBOLCNPJ", Edit, "tsBeneficiario", {}, "CNPJ/CPF"},
    {"sbConsultaCNPJBoleto", Button, "tsBeneficiario", {}, "Consultar"},
    {"lblBOLNomeRazao", Label, "tsBeneficiario", {}, "Razão Social", {}, "edtBOLRazaoSocial"},
    {"edtBOLRazaoSocial", Edit, "tsBeneficiario", {}, "Razão social"},
    {"imgErrRazaoSocial", Image, "tsBeneficiario", {}, "Informe a razão social", {}, "edtBOLRazaoSocial"},
    {"edtBOLCEP", Edit, "tsBeneficiario", {}, "CEP"},
    {"imgErrCEP", Image, "tsBeneficiario", {}, "Informe um CEP válido", {}, "edtBOLCEP"},
    {"sbConsultaCEP", Button, "tsBeneficiario", {}, "Consultar"},
    {"edtBOLLogradouro", Edit, "tsBeneficiario", {}, "Logradouro"},
    {"edtBOLNumero", Edit, "tsBeneficiario", {}, "Número"},
    {"edtBOLComplemento", Edit, "tsBeneficiario", {}, "Complemento"},
    {"edtBOLBairro", Edit, "tsBeneficiario", {}, "Bairro"},
    {"cbxBOLUF", ComboBox, "tsBeneficiario", {}, "UF", kUFs},
    {"imgErrUF", Image, "tsBeneficiario", {}, "Selecione a UF", {}, "cbxBOLUF"},
    {"cbxEmitCidade", ComboBox, "tsBeneficiario", {}, "Cidade"},
    {"imgErrCidade", Image, "tsBeneficiario", {}, "Selecione a cidade", {}, "cbxEmitCidade"},
    {"edtBOLCodCidade", Label, "tsBeneficiario", {}, {}, {}, "cbxEmitCidade",
     "Código IBGE da cidade"},
    {"edtBoletoCodigoFlash", Edit, "tsBeneficiario", {}, "Código Flash", {}, {},
     "Código do beneficiário no serviço de boleto on-line"},
    {"cbxBOLEmissao", ComboBox, "tsBeneficiario", {}, "Responsável pela Emissão",
     "tbCliEmite|tbBancoEmite|tbBancoReemite|tbBancoNaoReemite|tbBancoPreEmite", {},
     "Quem emite o boleto: o beneficiário ou o banco"},

    // Boleto: the account.
    {"cbxBOLBanco", ComboBox, "tsContaBancaria", {}, "Banco", kBancos},
    {"pnLogoBanco", Panel, "tsContaBancaria"},
    {"imgLogoBanco", Image, "tsContaBancaria", {}, "Logotipo do banco"},
    {"edtBOLConta", Edit, "tsContaBancaria", {}, "Conta"},
    {"edtBOLDigitoConta", Edit, "tsContaBancaria", {}, "Dígito"},
    {"edtBOLAgencia", Edit, "tsContaBancaria", {}, "Agência"},
    {"edtBOLDigitoAgencia", Edit, "tsContaBancaria", {}, "Dígito"},
    {"edtBOLDigitoAgConta", Edit, "tsContaBancaria", {}, "Dígito Ag/Conta", {}, {},
     "Dígito verificador de agência e conta juntos, nos bancos que o usam"},
    {"edtCodCliente", Edit, "tsContaBancaria", {}, "Código do Beneficiário", {}, {},
     "Código do beneficiário no banco"},
    {"edtModalidade", Edit, "tsContaBancaria", {}, "Modalidade", {}, {},
     "Modalidade ou carteira de cobrança"},
    {"edtConvenio", Edit, "tsContaBancaria", {}, "Convênio", {}, {},
     "Número do convênio de cobrança com o banco"},
    {"edtBOLLocalPagamento", Edit, "tsContaBancaria", {}, "Local de Pagamento"},
    {"edtOperacaoBeneficiario", Edit, "tsContaBancaria", {}, "Código da Operação", {}, {},
     "Código de operação, nos bancos que o usam"},
    {"cbxBOLTipoChavePix", ComboBox, "tsContaBancaria", {}, "Tipo da Chave PIX",
     "tchNenhuma|tchEmail|tchCPF|tchCNPJ|tchCelular|tchAleatoria"},
    {"edtBOLChavePix", Edit, "tsContaBancaria", {}, "Chave PIX"},

    // Boleto: the layout and printing.
    {"deBOLDirLogo", Edit, "tsLayoutBoleto", {}, "Diretório dos Logos", {}, {},
     "Pasta com os logotipos dos bancos (número do banco .bmp ou .png)"},
    {"spBOLCopias", SpinEdit, "tsLayoutBoleto", {}, "Cópias"},
    {"ckgBOLMostrar", CheckGroup, "tsLayoutBoleto", {}, "Mostrar", "Preview|Progresso|Setup", {},
     "O que é mostrado ao imprimir"},
    {"cbxBOLLayout", ComboBox, "tsLayoutBoleto", {}, "Leiaute", kLayouts},
    {"cbxBOLFiltro", ComboBox, "tsLayoutBoleto", {}, "Filtro", "fiNenhum|fiPDF|fiHTML|fiJPG", {},
     "Formato do arquivo gerado em vez da impressão"},
    {"deBOLDirArquivo", Edit, "tsLayoutBoleto", {}, "Diretório do Arquivo"},
    {"cbxBOLImpressora", ComboBox, "tsLayoutBoleto", {}, "Impressora"},
    {"edNomeArquivo", Edit, "tsLayoutBoleto", {}, "Nome do Arquivo", {}, {},
     "Nome do arquivo gerado pelo filtro"},
    {"cbxBolMotorRelatorio", ComboBox, "tsLayoutBoleto", {}, "Motor de Relatório", "Fortes Reports|FPDF", {},
     "Gerador usado para os boletos"},
    {"edtBolMargemInferior", Edit, "tsLayoutBoleto", {}, "Margem Inferior"},
    {"edtBolMargemSuperior", Edit, "tsLayoutBoleto", {}, "Margem Superior"},
    {"edtBolMargemEsquerda", Edit, "tsLayoutBoleto", {}, "Margem Esquerda"},
    {"edtBolMargemDireita", Edit, "tsLayoutBoleto", {}, "Margem Direita"},
    {"edtBOLLogoEmpresa", Edit, "tsLayoutBoleto", {}, "Logo da Empresa"},
    {"sbLogoMarca1", Button, "tsLayoutBoleto", {}, "...", {}, "edtBOLLogoEmpresa",
     "Escolher: Logo da Empresa"},

    // Boleto: remittance and return files.
    {"deBolDirRemessa", Edit, "tsRemessaRetorno", {}, "Diretório Arquivos Remessa", {}, {},
     "Pasta onde os arquivos de remessa são gravados"},
    {"deBolDirRetorno", Edit, "tsRemessaRetorno", {}, "Diretório Arquivos Retorno", {}, {},
     "Pasta de onde os arquivos de retorno são lidos"},
    {"cbxCNAB", ComboBox, "tsRemessaRetorno", {}, "Leiaute", "CNAB240|CNAB400"},
    {"chkLerBeneficiarioRetorno", CheckBox, "tsRemessaRetorno", {}, "Ler Beneficiário do Arquivo Retorno", {}, {},
     "Toma os dados do beneficiário do arquivo de retorno"},
    {"edtCodTransmissao", Edit, "tsRemessaRetorno", {}, "Código de Transmissão", {}, {},
     "Código de transmissão do arquivo, nos bancos que o usam"},
    {"chkRemoveAcentos", CheckBox, "tsRemessaRetorno", {}, "Remover Acentos"},
    {"edtPrefixRemessa", Edit, "tsRemessaRetorno", {}, "Prefixo Arquivo Remessa", {}, {},
     "Texto posto antes do nome dos arquivos de remessa"},
    {"edtVersaoArquivo", Edit, "tsRemessaRetorno", {}, "Versão do Arquivo", {}, {},
     "Versão do leiaute do arquivo, nos bancos que a pedem"},
    {"edtVersaoLote", Edit, "tsRemessaRetorno", {}, "Versão do Lote", {}, {},
     "Versão do leiaute do lote, nos bancos que a pedem"},
    {"edtBoletoKeySoftwareHouse", Edit, "tsRemessaRetorno", {}, "Chave Software House", {}, {},
     "Chave da software house junto ao banco"},

    // Boleto: the return report.
    {"deBolDirRetornoRel", Edit, "tsRelatorio", {}, "Diretório Arquivos Retorno"},
    {"lsvArqsRetorno", ListView, "tsRelatorio", {}, "Arquivos de Retorno"},
    {"bBOLLerArqRelatorio", Button, "tsRelatorio", {}, "Ler Arquivo", {}, {},
     "Lê os arquivos de retorno da pasta"},
    {"bBoletoRelatorioRetorno", Button, "tsRelatorio", {}, "Gerar Relatório", {}, {},
     "Gera o relatório dos títulos do retorno"},
    {"mBOLRelatorio", Memo, "tsRelatorio", {}, "Relatório do retorno"},
    {"chkBOLRelMostraPreview", CheckBox, "tsRelatorio", {}, "Mostrar Preview"},

    // Boleto: e-mail.
    {"edtBOLEmailAssunto", Edit, "tsBoletoEmail", {}, "Assunto"},
    {"edtBOLEmailMensagem", Edit, "tsBoletoEmail", {}, "Mensagem"},
    {"cbxBOLEmailMensagemHTML", CheckBox, "tsBoletoEmail", {}, "Mensagem em formato HTML"},

    // Boleto: the banks' web services.
    {"edtClientID", Edit, "tsBaaS", {}, "Client ID", {}, {},
     "Identificador do aplicativo na API do banco"},
    {"edtClientSecret", Edit, "tsBaaS", {}, "Client Secret", {}, {},
     "Senha do aplicativo na API do banco"},
    {"edtKeyUser", Edit, "tsBaaS", {}, "Key User", {}, {},
     "Chave do usuário na API do banco"},
    {"edtScope", Edit, "tsBaaS", {}, "Scope", {}, {},
     "Permissões pedidas à API do banco"},
    {"ChkPix", CheckBox, "tsBaaS", {}, "Indicador PIX", {}, {},
     "Registra os boletos com QR Code PIX"},
    {"cbNivelLogBoleto", ComboBox, "tsBaaS", {}, "Nível do Log"},
    {"edtPathLogBoleto", Edit, "tsBaaS", {}, "Pasta do Log"},
    {"edtArquivoLogBoleto", Edit, "tsBaaS", {}, "Arquivo de Log"},
    {"sbArquivoLogBoleto", Button, "tsBaaS", {}, "...", {}, "edtArquivoLogBoleto",
     "Escolher: Arquivo de Log"},
    {"rgTipoAmbBoleto", RadioGroup, "tsBaaS", {}, "Ambiente", "Produção|Homologação"},
    {"cbOperacaoBoleto", ComboBox, "tsBaaS", {}, "Operação",
     "tpInclui|tpAltera|tpBaixa|tpConsulta|tpConsultaDetalhe|tpPIXCriar|tpPIXCancelar|tpPIXConsultar|tpCancelar|"
     "tpTicket", {},
     "Operação padrão dos pedidos à API do banco"},
    {"edtVersaoBoleto", Edit, "tsBaaS", {}, "Versão"},
    {"cbHttpLibBoleto", ComboBox, "tsBaaS", {}, "HttpLib", "httpNone|httpWinINet|httpWinHttp|httpOpenSSL|httpIndy"},
    {"edtTimeoutWebServicesBoleto", SpinEdit, "tsBaaS", {}, "Timeout (segundos)"},
    {"cbSSLTypeBoleto", ComboBox, "tsBaaS", {}, "SSLType", kTiposSSL},
    {"edtBolArquivoKey", Edit, "tsBaaS", {}, "Arquivo KEY", {}, {},
     "Arquivo da chave privada do certificado da API"},
    {"sbArquivoKEY", Button, "tsBaaS", {}, "...", {}, "edtBolArquivoKey",
     "Escolher: Arquivo KEY"},
    {"edtBolArquivoCRT", Edit, "tsBaaS", {}, "Arquivo CRT", {}, {},
     "Arquivo do certificado da API"},
    {"sbArquivoCRT", Button, "tsBaaS", {}, "...", {}, "edtBolArquivoCRT",
     "Escolher: Arquivo CRT"},
    {"ChkBoletoUseCertificadoHTTP", CheckBox, "tsBaaS", {}, "Usar Certificado HTTP", {}, {},
     "Usa o certificado nas conexões com a API"},

    // Bank statements.
    {"rgExtratoAPIAmbiente", RadioGroup, "tsExtratoAPI", {}, "Ambiente", "Nenhum|Homologação|Produção"},
    {"edtExtratoAPILogArquivo", Edit, "tsExtratoAPI", {}, "Arquivo de Log"},
    {"sbExtratoAPILogArquivo", Button, "tsExtratoAPI", {}, "...", {}, "edtExtratoAPILogArquivo",
     "Escolher: Arquivo de Log"},
    {"cbxExtratoAPILogNivel", ComboBox, "tsExtratoAPI", {}, "Nível do Log", kNiveisLog},
    {"cbxExtratoAPIBanco", ComboBox, "tsExtratoAPI", {}, "Banco",
     "bccNenhum|bccBancoDoBrasil|bccInter|bccSicoob"},
    {"edtExtratoAPIBBCertificado", Edit, "tsExtratoAPIBB", {}, "Certificado"},
    {"sbExtratoAPIBBCertificado", Button, "tsExtratoAPIBB", {}, "...", {}, "edtExtratoAPIBBCertificado",
     "Escolher: Certificado"},
    {"edtExtratoAPIBBChavePrivada", Edit, "tsExtratoAPIBB", {}, "Chave Privada"},
    {"sbExtratoAPIBBChavePrivada", Button, "tsExtratoAPIBB", {}, "...", {}, "edtExtratoAPIBBChavePrivada",
     "Escolher: Chave Privada"},
    {"edtExtratoAPIBBClientID", Edit, "tsExtratoAPIBB", {}, "Client ID"},
    {"edtExtratoAPIBBClientSecret", Edit, "tsExtratoAPIBB", {}, "Client Secret"},
    {"edtExtratoAPIBBDevAppKey", Edit, "tsExtratoAPIBB", {}, "Developer Application Key", {}, {},
     "Chave do aplicativo no portal do desenvolvedor do banco"},
    {"edtExtratoAPIBBMCITeste", Edit, "tsExtratoAPIBB", {}, "MCI de Teste", {}, {},
     "Código MCI usado nos testes em homologação"},
    {"edtExtratoAPIInterCertificado", Edit, "tsExtratoAPIInter", {}, "Certificado"},
    {"sbExtratoAPIInterCertificado", Button, "tsExtratoAPIInter", {}, "...", {}, "edtExtratoAPIInterCertificado",
     "Escolher: Certificado"},
    {"edtExtratoAPIInterChavePrivada", Edit, "tsExtratoAPIInter", {}, "Chave Privada"},
    {"sbExtratoAPIInterChavePrivada", Button, "tsExtratoAPIInter", {}, "...", {}, "edtExtratoAPIInterChavePrivada",
     "Escolher: Chave Privada"},
    {"edtExtratoAPIInterClientID", Edit, "tsExtratoAPIInter", {}, "Client ID"},
    {"edtExtratoAPIInterClientSecret", Edit, "tsExtratoAPIInter", {}, "Client Secret"},
    {"edtExtratoAPISicoobCertificado", Edit, "tsExtratoAPISicoob", {}, "Certificado"},
    {"sbExtratoAPISicoobCertificado", Button, "tsExtratoAPISicoob", {}, "...", {}, "edtExtratoAPISicoobCertificado",
     "Escolher: Certificado"},
    {"edtExtratoAPISicoobChavePrivada", Edit, "tsExtratoAPISicoob", {}, "Chave Privada"},
    {"sbExtratoAPISicoobChavePrivada", Button, "tsExtratoAPISicoob", {}, "...", {}, "edtExtratoAPISicoobChavePrivada",
     "Escolher: Chave Privada"},
    {"edtExtratoAPISicoobClientID", Edit, "tsExtratoAPISicoob", {}, "Client ID"},

    // Look-ups: postal code, city, company and their shared proxy.
    {"gbCEP", GroupBox, "tsConsultas", {}, "CEP"},
    {"cbCEPWebService", ComboBox, "tsConsultas", {}, "WebService", kProvedoresCEP, {},
     "Serviço usado para buscar endereços pelo CEP"},
    {"edCEPChaveBuscarCEP", Edit, "tsConsultas", {}, "Chave de Acesso", {}, {},
     "Chave de acesso do serviço, para os que a pedem"},
    {"edCEPTestar", Edit, "tsConsultas", {}, "CEP"},
    {"bCEPTestar", Button, "tsConsultas", {}, "Buscar"},
    {"gbCEPTestar", GroupBox, "tsConsultas", {}, "IBGE"},
    {"edIBGECodNome", Edit, "tsConsultas", {}, "Código ou Nome do Município"},
    {"bIBGETestar", Button, "tsConsultas", {}, "Buscar"},
    {"ckIBGEAcentos", CheckBox, "tsConsultas", {}, "Ignorar acentos e caixa", {}, {},
     "Encontra o município sem levar em conta acentos e maiúsculas"},
    {"gbConsCNPJ", GroupBox, "tsConsultas", {}, "Consulta CNPJ"},
    {"cbxConsCNPJProvedor", ComboBox, "tsConsultas", {}, "Provedor",
     "cwsNenhum|cwsBrasilAPI|cwsReceitaWS|cwsCNPJWS|cwsMinhaReceita", {},
     "Serviço usado para consultar o CNPJ"},
    {"edtConsCNPJUsuario", Edit, "tsConsultas", {}, "Usuário"},
    {"sbConsCNPJVerUsuario", Button, "tsConsultas", {}, "Ver", {}, "edtConsCNPJUsuario",
     "Mostra ou esconde a senha digitada"},
    {"edtConsCNPJSenha", Edit, "tsConsultas", {}, "Senha"},
    {"sbConsCNPJVerSenha", Button, "tsConsultas", {}, "Ver", {}, "edtConsCNPJSenha",
     "Mostra ou esconde a senha digitada"},
    {"edtConsCNPJ", Edit, "tsConsultas", {}, "CNPJ"},
    {"btnConsCNPJ", Button, "tsConsultas", {}, "Buscar"},
    {"gbCONProxy", GroupBox, "tsConsultas", {}, "Proxy"},
    {"edCONProxyHost", Edit, "tsConsultas", {}, "Host", {}, {},
     "Servidor proxy das consultas; vazio: sem proxy"},
    {"edCONProxyPort", Edit, "tsConsultas", {}, "Porta"},
    {"edCONProxyUser", Edit, "tsConsultas", {}, "Usuário"},
    {"edCONProxyPass", Edit, "tsConsultas", {}, "Senha"},

    // E-mail account.
    {"edEmailNome", Edit, "tsEmail", {}, "Nome de Exibição"},
    {"edEmailEndereco", Edit, "tsEmail", {}, "Endereço de E-mail"},
    {"edEmailHost", Edit, "tsEmail", {}, "Host SMTP"},
    {"edEmailPorta", SpinEdit, "tsEmail", {}, "Porta"},
    {"edEmailUsuario", Edit, "tsEmail", {}, "Usuário"},
    {"edEmailSenha", Edit, "tsEmail", {}, "Senha"},
    {"sbVerSenhaEmail", Button, "tsEmail", {}, "Ver", {}, "edEmailSenha",
     "Mostra ou esconde a senha digitada"},
    {"cbEmailSsl", CheckBox, "tsEmail", {}, "SSL", {}, {},
     "Conexão segura desde o início (porta 465)"},
    {"cbEmailTls", CheckBox, "tsEmail", {}, "TLS", {}, {},
     "Passa a conexão para segura depois de conectar (porta 587)"},
    {"cbSSLTypeEmail", ComboBox, "tsEmail", {}, "SSLType", kTiposSSL, {},
     "Versão do protocolo TLS/SSL da conexão"},
    {"cbEmailConfirmation", CheckBox, "tsEmail", {}, "Confirmação de Leitura", {}, {},
     "Pede ao destinatário a confirmação de leitura"},
    {"cbEmailThread", CheckBox, "tsEmail", {}, "Enviar em segundo plano", {}, {},
     "O comando responde sem esperar o fim do envio"},
    {"cbEmailCodificacao", ComboBox, "tsEmail", {}, "Codificação", {}, {},
     "Codificação de caracteres das mensagens"},
    {"cbEmailHTML", CheckBox, "tsEmail", {}, "Mensagem em formato HTML"},
    {"spnAttemptsMail", SpinEdit, "tsEmail", {}, "Tentativas"},
    {"spnTimeOutMail", SpinEdit, "tsEmail", {}, "Timeout", {}, {},
     "Quanto esperar pelo servidor, em milissegundos"},
    {"bEmailTestarConf", Button, "tsEmail", {}, "Testar Configuração", {}, {},
     "Envia um e-mail de teste para o próprio endereço"},
    {"pbEmailTeste", ProgressBar, "tsEmail"},

    // Postal freight and tracking.
    {"edtSedexContrato", Edit, "tsSEDEX", {}, "Contrato", {}, {},
     "Número do contrato com os Correios"},
    {"edtSedexSenha", Edit, "tsSEDEX", {}, "Senha"},
    {"cbxSedexFormato", ComboBox, "tsSEDEX", {}, "Formato", "TpfCaixaPacote|TpfRoloPrisma|TpfEnvelope"},
    {"cbxSedexMaoPropria", ComboBox, "tsSEDEX", {}, "Mão Própria", "Sim|Não", {},
     "Entrega só ao destinatário"},
    {"cbxSedexAvisoReceb", ComboBox, "tsSEDEX", {}, "Aviso de Recebimento", "Sim|Não"},
    {"cbxSedexServico", ComboBox, "tsSEDEX", {}, "Serviço", kServicosSedex},
    {"edtSedexCEPOrigem", Edit, "tsSEDEX", {}, "CEP Origem"},
    {"edtSedexCEPDestino", Edit, "tsSEDEX", {}, "CEP Destino"},
    {"edtSedexPeso", Edit, "tsSEDEX", {}, "Peso"},
    {"edtSedexComprimento", Edit, "tsSEDEX", {}, "Comprimento"},
    {"edtSedexLargura", Edit, "tsSEDEX", {}, "Largura"},
    {"edtSedexAltura", Edit, "tsSEDEX", {}, "Altura"},
    {"edtSedexDiametro", Edit, "tsSEDEX", {}, "Diâmetro"},
    {"edtSedexValorDeclarado", Edit, "tsSEDEX", {}, "Valor Declarado"},
    {"bSedexTestar", Button, "tsSEDEX", {}, "Consultar"},
    {"bSedexRastrear", Button, "tsSEDEX", {}, "Rastrear"},

    // The NCM table.
    {"edNCMDiretorio", Edit, "tsNCM", {}, "Diretório", {}, {},
     "Pasta onde a tabela NCM baixada é guardada"},
    {"edNCMDiasValidade", SpinEdit, "tsNCM", {}, "Dias de Validade do Cache", {}, {},
     "Dias até a tabela NCM ser baixada de novo; 0: sempre"},
    {"btNCMValidadeHelp", Button, "tsNCM", {}, "?", {}, {},
     "O que é a validade do cache"},
    {"cbNCMForcarDownload", CheckBox, "tsNCM", {}, "Forçar Download", {}, {},
     "Baixa a tabela NCM a cada consulta"},
    {"gbNCMConsultar", GroupBox, "tsNCM", {}, "Consultar"},
    {"edNCMCodigo", Edit, "tsNCM", {}, "Código NCM"},
    {"btNCMConsultar", Button, "tsNCM", {}, "Consultar NCM"},
    {"gbNCMSalvarArquivo", GroupBox, "tsNCM", {}, "Salvar Arquivo"},
    {"btNCMSalvarArquivo", Button, "tsNCM", {}, "Salvar"},
    {"pnNCMCarregando", Panel, "tsNCM", {}, "Carregando..."},

    // The GTIN look-up of the document tests.
    {"edConsultarGTIN", Edit, "tsTesteGTIN", {}, "GTIN"},
    {"btnConsultarGTIN", Button, "tsTesteGTIN", {}, "Consultar"},
};

constexpr TMapaChave kMapa[] = {
    // Postal-code look-up and the look-ups' proxy.
    {"CEP", "WebService", "cbCEPWebService", Item},
    {"CEP", "Chave_BuscarCEP", "edCEPChaveBuscarCEP", Texto},
    {"CEP", "Proxy_Host", "edCONProxyHost", Texto},
    {"CEP", "Proxy_Port", "edCONProxyPort", Texto},
    {"CEP", "Proxy_User", "edCONProxyUser", Texto},
    {"CEP", "Proxy_Pass", "edCONProxyPass", Texto},
    {"CEP", "IBGEAcentos", "ckIBGEAcentos", Marcado},

    // Postal service.
    {"SEDEX", "Contrato", "edtSedexContrato", Texto},
    {"SEDEX", "SenhaSedex", "edtSedexSenha", Texto},

    // NCM table.
    {"NCM", "DirNCMSalvar", "edNCMDiretorio", Texto},
    {"NCM", "DiasValidadeCache", "edNCMDiasValidade", Valor},

    // E-mail account.
    {"Email", "NomeExibicao", "edEmailNome", Texto},
    {"Email", "Endereco", "edEmailEndereco", Texto},
    {"Email", "Email", "edEmailHost", Texto},
    {"Email", "Usuario", "edEmailUsuario", Texto},
    {"Email", "Senha", "edEmailSenha", Texto},
    {"Email", "Porta", "edEmailPorta", Valor},
    {"Email", "ExigeSSL", "cbEmailSsl", Marcado},
    {"Email", "ExigeTLS", "cbEmailTls", Marcado},
    {"Email", "Confirmacao", "cbEmailConfirmation", Marcado},
    {"Email", "SegundoPlano", "cbEmailThread", Marcado},
    {"Email", "Codificacao", "cbEmailCodificacao", Texto},
    {"Email", "HTML", "cbEmailHTML", Marcado},
    {"Email", "AttemptsMail", "spnAttemptsMail", Valor},
    {"Email", "TimeOutMail", "spnTimeOutMail", Valor},
    {"Email", "SSLType", "cbSSLTypeEmail", Item},

    // Boleto.
    {"BOLETO", "Nome", "edtBOLRazaoSocial", Texto},
    {"BOLETO", "CNPJCPF", "edtBOLCNPJ", Texto},
    {"BOLETO", "Logradouro", "edtBOLLogradouro", Texto},
    {"BOLETO", "Numero", "edtBOLNumero", Texto},
    {"BOLETO", "Bairro", "edtBOLBairro", Texto},
    {"BOLETO", "CodCidade", "edtBOLCodCidade", TextoInteiro},
    {"BOLETO", "Cidade", "cbxEmitCidade", Texto},
    {"BOLETO", "CEP", "edtBOLCEP", Texto},
    {"BOLETO", "Complemento", "edtBOLComplemento", Texto},
    {"BOLETO", "UF", "cbxBOLUF", ItemPorTexto},
    {"BOLETO", "CodigoFlash", "edtBoletoCodigoFlash", Texto},
    {"BOLETO", "RespEmis", "cbxBOLEmissao", Item},
    {"BOLETO", "Pessoa", "cbxBOLF_J", Item},
    {"BOLETO", "Modalidade", "edtModalidade", Texto},
    {"BOLETO", "Convenio", "edtConvenio", Texto},
    {"BOLETO", "Banco", "cbxBOLBanco", Item},
    {"BOLETO", "Conta", "edtBOLConta", Texto},
    {"BOLETO", "DigitoConta", "edtBOLDigitoConta", Texto},
    {"BOLETO", "Agencia", "edtBOLAgencia", Texto},
    {"BOLETO", "DigitoAgencia", "edtBOLDigitoAgencia", Texto},
    {"BOLETO", "DigitoAgenciaConta", "edtBOLDigitoAgConta", Texto},
    {"BOLETO", "CodCedente", "edtCodCliente", Texto},
    {"BOLETO", "LocalPagamento", "edtBOLLocalPagamento", Texto},
    {"BOLETO", "CodigoOperacao", "edtOperacaoBeneficiario", Texto},
    {"BOLETO", "DirLogos", "deBOLDirLogo", Texto},
    {"BOLETO", "Copias", "spBOLCopias", Valor},
    {"BOLETO", "Preview", "ckgBOLMostrar", ItemCheck, false, 0},
    {"BOLETO", "Progresso", "ckgBOLMostrar", ItemCheck, false, 1},
    {"BOLETO", "Setup", "ckgBOLMostrar", ItemCheck, false, 2},
    {"BOLETO", "Layout", "cbxBOLLayout", Item},
    {"BOLETO", "Filtro", "cbxBOLFiltro", Item},
    {"BOLETO", "DirArquivoBoleto", "deBOLDirArquivo", Texto},
    {"BOLETO", "Impressora", "cbxBOLImpressora", ItemPorTexto},
    {"BOLETO", "NomeArquivoBoleto", "edNomeArquivo", Texto},
    {"BOLETO", "TipoMotorRelatorio", "cbxBolMotorRelatorio", Item},
    {"BOLETO", "MargemInferior", "edtBolMargemInferior", TextoReal},
    {"BOLETO", "MargemSuperior", "edtBolMargemSuperior", TextoReal},
    {"BOLETO", "MargemEsquerda", "edtBolMargemEsquerda", TextoReal},
    {"BOLETO", "MargemDireita", "edtBolMargemDireita", TextoReal},
    {"BOLETO", "DirArquivoRemessa", "deBolDirRemessa", Texto},
    {"BOLETO", "DirArquivoRetorno", "deBolDirRetorno", Texto},
    {"BOLETO", "CNAB", "cbxCNAB", ItemZeroUm},
    {"BOLETO", "LerCedenteRetorno", "chkLerBeneficiarioRetorno", Marcado},
    {"BOLETO", "CodTransmissao", "edtCodTransmissao", Texto},
    {"BOLETO", "RemoveAcentos", "chkRemoveAcentos", Marcado},
    {"BOLETO", "PrefixArqRemessa", "edtPrefixRemessa", Texto},
    {"BOLETO", "VersaoArquivo", "edtVersaoArquivo", Texto},
    {"BOLETO", "VersaoLote", "edtVersaoLote", Texto},
    {"BOLETO", "KeySoftwareHouse", "edtBoletoKeySoftwareHouse", Texto},
    {"BOLETO", "MostraPreviewRelRetorno", "chkBOLRelMostraPreview", Marcado},
    {"BOLETO", "LogoEmpresa", "edtBOLLogoEmpresa", Texto},
    {"BOLETO", "EmailAssuntoBoleto", "edtBOLEmailAssunto", Texto},
    {"BOLETO", "EmailMensagemBoleto", "edtBOLEmailMensagem", TextoLinhas},
    {"BOLETO", "EmailFormatoHTML", "cbxBOLEmailMensagemHTML", Marcado},
    {"BOLETO", "ClientID", "edtClientID", Texto},
    {"BOLETO", "ClientSecret", "edtClientSecret", Texto},
    {"BOLETO", "KeyUser", "edtKeyUser", Texto},
    {"BOLETO", "Scope", "edtScope", Texto},
    {"BOLETO", "IndicadorPix", "ChkPix", Marcado},
    {"BOLETO", "LogNivel", "cbNivelLogBoleto", Item},
    {"BOLETO", "PathGravarRegistro", "edtPathLogBoleto", Texto},
    {"BOLETO", "NomeArquivoLog", "edtArquivoLogBoleto", Texto},
    {"BOLETO", "Ambiente", "rgTipoAmbBoleto", ItemRadio},
    {"BOLETO", "Operacao", "cbOperacaoBoleto", Item},
    {"BOLETO", "VersaoDF", "edtVersaoBoleto", Texto},
    {"BOLETO", "HttpLib", "cbHttpLibBoleto", Item},
    {"BOLETO", "TimeOut", "edtTimeoutWebServicesBoleto", Valor},
    {"BOLETO", "SSLType", "cbSSLTypeBoleto", Item},
    {"BOLETO", "ArquivoKEY", "edtBolArquivoKey", Texto},
    {"BOLETO", "ArquivoCRT", "edtBolArquivoCRT", Texto},
    {"BOLETO", "CertificadoHTTP", "ChkBoletoUseCertificadoHTTP", Marcado},
    {"BOLETO", "TipoChavePix", "cbxBOLTipoChavePix", Item},
    {"BOLETO", "ChavePix", "edtBOLChavePix", Texto},

    // Company look-up; its proxy is the look-ups' one.
    {"ConsultaCNPJ", "Provedor", "cbxConsCNPJProvedor", Item},
    {"ConsultaCNPJ", "Usuario", "edtConsCNPJUsuario", Texto},
    {"ConsultaCNPJ", "Senha", "edtConsCNPJSenha", Texto},
    {"ConsultaCNPJ", "Proxy_Host", "edCONProxyHost", Texto},
    {"ConsultaCNPJ", "Proxy_Port", "edCONProxyPort", Texto},
    {"ConsultaCNPJ", "Proxy_User", "edCONProxyUser", Texto},
    {"ConsultaCNPJ", "Proxy_Pass", "edCONProxyPass", Texto},

    // Bank statements.
    {"ExtratoAPI", "Ambiente", "rgExtratoAPIAmbiente", ItemRadio},
    {"ExtratoAPI", "ArqLog", "edtExtratoAPILogArquivo", Texto},
    {"ExtratoAPI", "NivelLog", "cbxExtratoAPILogNivel", Item},
    {"ExtratoAPI", "BancoConsulta", "cbxExtratoAPIBanco", Item},
    {"ExtratoAPIBB", "ArquivoCertificado", "edtExtratoAPIBBCertificado", Texto},
    {"ExtratoAPIBB", "ArquivoChavePrivada", "edtExtratoAPIBBChavePrivada", Texto},
    {"ExtratoAPIBB", "ClientID", "edtExtratoAPIBBClientID", Texto},
    {"ExtratoAPIBB", "ClientSecret", "edtExtratoAPIBBClientSecret", Texto},
    {"ExtratoAPIBB", "DeveloperApplicationKey", "edtExtratoAPIBBDevAppKey", Texto},
    {"ExtratoAPIBB", "xMCITeste", "edtExtratoAPIBBMCITeste", Texto},
    {"ExtratoAPIInter", "ArquivoCertificado", "edtExtratoAPIInterCertificado", Texto},
    {"ExtratoAPIInter", "ArquivoChavePrivada", "edtExtratoAPIInterChavePrivada", Texto},
    {"ExtratoAPIInter", "ClientID", "edtExtratoAPIInterClientID", Texto},
    {"ExtratoAPIInter", "ClientSecret", "edtExtratoAPIInterClientSecret", Texto},
    {"ExtratoAPISicoob", "ArquivoCertificado", "edtExtratoAPISicoobCertificado", Texto},
    {"ExtratoAPISicoob", "ArquivoChavePrivada", "edtExtratoAPISicoobChavePrivada", Texto},
    {"ExtratoAPISicoob", "ClientID", "edtExtratoAPISicoobClientID", Texto},
};

}  // namespace

TPaginaTabela PaginasServicos() { return {kControles, kMapa}; }

}  // namespace vero::monitor
