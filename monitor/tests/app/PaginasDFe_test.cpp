// The document pages: every key of their sections reaches its control and
// comes back through it, and the field handlers of the pages.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "JanelaTeste.h"
#include "documents/core/dfe/ArquivosConf.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/cte/ViriZIr.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/config/ConfigChave.h"

namespace vero::monitor {
namespace {

using enum TTipoMapa;

struct TLinhaParte {
  const char* Secao;
  const char* Chave;
  const char* Controle;
  TTipoMapa Tipo;
  // A value the control takes as it stands (empty: one of the kind's own).
  const char* Valor = "";
};

// The key-to-control map of the document sections and of the e-mail
// section as written in the configuration pages' description, in its
// order.
const TLinhaParte kParte[] = {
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
    {"Email", "Codificacao", "cbEmailCodificacao", Texto, "ISO-8859-1"},
    {"Email", "HTML", "cbEmailHTML", Marcado},
    {"Email", "AttemptsMail", "spnAttemptsMail", Valor},
    {"Email", "TimeOutMail", "spnTimeOutMail", Valor},
    {"Email", "SSLType", "cbSSLTypeEmail", Item},
    {"Email", "MensagemCTe", "mmEmailMsgCTe", Linhas},
    {"Email", "MensagemNFe", "mmEmailMsgNFe", Linhas},
    {"Email", "MensagemMDFe", "mmEmailMsgMDFe", Linhas},
    {"Email", "MensagemNFSe", "mmEmailMsgNFSe", Linhas},
    {"Email", "AssuntoCTe", "edtEmailAssuntoCTe", Texto},
    {"Email", "AssuntoNFe", "edtEmailAssuntoNFe", Texto},
    {"Email", "AssuntoMDFe", "edtEmailAssuntoMDFe", Texto},
    {"Email", "AssuntoNFSe", "edtEmailAssuntoNFSe", Texto},
    {"VozuNFeMonitor", "IgnorarComandoModoEmissao", "cbModoEmissao", Marcado},
    {"VozuNFeMonitor", "RetirarAcentos", "cbRetirarAcentos", Marcado},
    {"VozuNFeMonitor", "RetirarEspacos", "cbRetirarEspacos", Marcado},
    {"VozuNFeMonitor", "Gravar_Log_Comp", "cbLogComp", Marcado},
    {"VozuNFeMonitor", "Arquivo_Log_Comp", "edLogComp", Texto},
    {"VozuNFeMonitor", "Linhas_Log_Comp", "sedLogLinhasComp", Valor},
    {"VozuNFeMonitor", "ArquivoWebServices", "edtArquivoWebServicesNFe", Texto},
    {"VozuNFeMonitor", "ArquivoWebServicesCTe", "edtArquivoWebServicesCTe", Texto},
    {"VozuNFeMonitor", "ArquivoWebServicesMDFe", "edtArquivoWebServicesMDFe", Texto},
    {"VozuNFeMonitor", "ArquivoWebServicesGNRe", "edtArquivoWebServicesGNRe", Texto},
    {"VozuNFeMonitor", "ArquivoWebServiceseSocial", "edtArquivoWebServiceseSocial", Texto},
    {"VozuNFeMonitor", "ArquivoWebServicesReinf", "edtArquivoWebServicesReinf", Texto},
    {"VozuNFeMonitor", "ArquivoWebServicesBPe", "edtArquivoWebServicesBPe", Texto},
    {"VozuNFeMonitor", "ArquivoWebServicesNFSe", "edtArquivoWebServicesNFSe", Texto},
    {"VozuNFeMonitor", "ValidarDigest", "cbValidarDigest", Marcado},
    {"VozuNFeMonitor", "TimeoutWebService", "edtTimeoutWebServices", Valor},
    {"VozuNFeMonitor", "QuebraDeLinha", "edtQuebraDeLinha", Texto},
    // Libraries the components accept, so the combos keep them.
    {"Certificado", "SSLLib", "cbSSLLib", Item, "1"},
    {"Certificado", "CryptLib", "cbCryptLib", Item, "3"},
    {"Certificado", "HttpLib", "cbHttpLib", Item, "2"},
    {"Certificado", "XmlSignLib", "cbXMLSignLib", Item, "4"},
    {"Certificado", "SSLType", "cbSSLType", Item},
    {"Certificado", "ArquivoPFX", "edtArquivoPFX", Texto},
    {"Certificado", "URLPFX", "edtURLPFX", Texto},
    {"Certificado", "NumeroSerie", "edtNumeroSerie", Texto},
    {"Certificado", "Senha", "edtSenha", Texto},
    {"Certificado", "ExibeRazaoSocialCertificado", "chkExibeRazaoSocial", Marcado},
    {"Certificado", "VerificarValidade", "chkVerificarValidadeCertificado", Marcado},
    {"WebService", "Versao", "cbVersaoWS", ItemPorTexto, "3.10"},
    {"WebService", "VersaoMDFe", "cbVersaoWSMDFe", ItemPorTexto, "1.00"},
    {"WebService", "VersaoCTe", "cbVersaoWSCTe", ItemPorTexto, "3.00"},
    {"WebService", "VersaoBPe", "cbVersaoWSBPe", ItemPorTexto, "1.00"},
    {"WebService", "VersaoeSocial", "cbVersaoWSeSocial", ItemPorTextoOuUltimo, "02_05_00"},
    {"WebService", "VersaoReinf", "cbVersaoWSReinf", ItemPorTexto, "2_01_01"},
    {"WebService", "VersaoGNRe", "cbVersaoWSGNRE", ItemPorTexto, "2.00"},
    {"WebService", "VersaoQRCode", "cbVersaoWSQRCode", ItemPorTexto, "2"},
    {"WebService", "CamposFatObrig", "ckCamposFatObrigatorio", Marcado},
    {"WebService", "FormaEmissaoNFe", "cbFormaEmissaoNFe", Item},
    {"WebService", "FormaEmissaoCTe", "cbFormaEmissaoCTe", Item},
    {"WebService", "FormaEmissaoMDFe", "cbFormaEmissaoMDFe", Item},
    {"WebService", "FormaEmissaoBPe", "cbFormaEmissaoBPe", Item},
    {"WebService", "FormaEmissaoGNRe", "cbFormaEmissaoGNRe", Item},
    {"WebService", "Ambiente", "rgTipoAmb", ItemRadio, "0"},
    {"WebService", "UF", "cbUF", ItemPorTexto, "RS"},
    {"WebService", "AjustarAut", "cbxAjustarAut", Marcado},
    {"WebService", "Aguardar", "edtAguardar", Texto},
    {"WebService", "Tentativas", "edtTentativas", Texto},
    {"WebService", "Intervalo", "edtIntervalo", Texto},
    {"WebService", "TimeZoneMode", "cbxTimeZoneMode", Item},
    {"WebService", "TimeZoneStr", "edTimeZoneStr", Texto},
    {"WebService", "ForcarGerarTagRejeicao938", "cbTagRejeicao938", Item},
    {"Proxy", "Host", "edtProxyHost", Texto},
    {"Proxy", "Porta", "edtProxyPorta", Texto},
    {"Proxy", "User", "edtProxyUser", Texto},
    {"Proxy", "Pass", "edtProxySenha", Texto},
    {"NFCe", "IdToken", "edtIdToken", Texto},
    {"NFCe", "Token", "edtToken", Texto},
    {"NFCe", "Modelo", "rgModeloDANFeNFCE", ItemRadio},
    {"NFCe", "ModoImpressaoEvento", "rgModoImpressaoEvento", ItemRadio},
    {"NFCe", "ImprimirItem1Linha", "cbxImprimirItem1LinhaNFCe", Marcado},
    {"NFCe", "ImprimirDescAcresItem", "cbxImprimirDescAcresItemNFCe", Marcado},
    {"NFCe", "ImpressoraPadrao", "cbxImpressoraNFCe", ItemPorTexto, ""},
    {"NFCe", "UsaCodigoEanImpressao", "cbxImprimirCodigoEANNFCe", Marcado},
    {"NFCe", "ImprimeNomeFantasia", "cbxImprimirNomeFantasiaNFCe", Marcado},
    {"NFCe", "QRCodeLateral", "cbxImprimirQRCodeLateralNFCe", Marcado},
    {"NFCe", "ImprimeTributos", "rgImprimeTributos", ItemRadio, "2"},
    {"NFCe", "ExibeTotalTributosItem", "cbxExibeTotalTributosItem", Marcado},
    {"NFCe", "LogoLateral", "cbxImprimirLogoLateralNFCe", Marcado},
    {"NFCe", "ImprimeItens", "cbxImprimeItens", Marcado},
    // Typed already in the mask the edit keeps it in.
    {"NFe", "CNPJContador", "edtCNPJContador", Texto, "11.222.333/0001-81"},
    {"Geral", "DANFE", "rgTipoDanfe", ItemRadio},
    {"Geral", "Logomarca", "edtLogoMarca", Texto},
    {"Geral", "LogoMarcaNFCeSAT", "edtLogoMarcaNFCeSAT", Texto},
    {"Geral", "LogoMarcaPrefeitura", "edtLogoMarcaPrefeitura", Texto},
    {"Geral", "LogoNFSe", "edtLogoNFSe", Texto},
    {"Geral", "Salvar", "ckSalvar", Marcado},
    {"Geral", "PathSalvar", "edtPathLogs", Texto},
    {"Geral", "Impressora", "cbxImpressora", ItemPorTexto, ""},
    {"DANFE", "Modelo", "rgModeloDanfe", ItemRadio},
    {"DANFE", "Site", "edtSiteEmpresa", Texto},
    {"DANFE", "Email", "edtEmailEmpresa", Texto},
    {"DANFE", "ImpDescPorc", "cbxImpDescPorc", Marcado},
    {"DANFE", "MostrarPreview", "cbxMostrarPreview", Marcado},
    {"DANFE", "Copias", "edtNumCopia", Valor},
    {"DANFE", "CopiasNFCe", "edtNumCopiaNFCe", Valor},
    {"DANFE", "LarguraCodigoProduto", "speLargCodProd", Valor},
    {"DANFE", "EspacoEntreProdutos", "speEspEntreProd", Valor},
    {"DANFE", "FonteRazao", "speFonteRazao", Valor},
    {"DANFE", "FonteEndereco", "speFonteEndereco", Valor},
    {"DANFE", "FonteCampos", "speFonteCampos", Valor},
    {"DANFE", "FonteAdicionais", "speFonteAdic", Valor},
    {"DANFE", "AlturaCampos", "speAlturaCampos", Valor},
    {"DANFE", "Margem", "fspeMargemInf", Valor},
    {"DANFE", "MargemSup", "fspeMargemSup", Valor},
    {"DANFE", "MargemDir", "fspeMargemDir", Valor},
    {"DANFE", "MargemEsq", "fspeMargemEsq", Valor},
    {"DANFE", "PathPDF", "edtPathPDF", Texto},
    {"DANFE", "DecimaisQTD", "spedtCasasDecimaisQtd", Valor},
    {"DANFE", "DecimaisValor", "spedtDecimaisVUnit", Valor},
    {"DANFE", "ExibeResumo", "cbxExibeResumo", Marcado},
    {"DANFE", "TextoResumoCanhoto", "edtMsgResumoCanhoto", Texto},
    {"DANFE", "ImprimirTributosItem", "cbxImprimirTributos", Marcado},
    {"DANFE", "ImprimirValLiq", "cbxImpValLiq", Marcado},
    {"DANFE", "UNComercialETributavel", "cbxUnComTributavel", Item},
    {"DANFE", "PreImpresso", "cbxFormCont", Marcado},
    {"DANFE", "MostrarStatus", "cbxMostraStatus", Marcado},
    {"DANFE", "ExibirEAN", "cbxExibirEAN", Marcado},
    {"DANFE", "ExibirCampoFatura", "cbxExibirCampoFatura", Marcado},
    {"DANFE", "ExpandirLogo", "cbxExpandirLogo", Marcado},
    {"DANFE", "Fonte", "rgTipoFonte", ItemRadio},
    {"DANFE", "LocalCanhoto", "rgLocalCanhoto", ItemRadio},
    {"DANFE", "LayoutCanhoto", "rgLayoutCanhoto", ItemRadio},
    {"DANFE", "QuebrarLinhasDetalheItens", "cbxQuebrarLinhasDetalhesItens", Marcado},
    {"DANFE", "ImprimirDetalhamentoEspecifico", "cbxImpDetEspNFe", Marcado},
    {"DANFE", "ImprimirDadosDocReferenciados", "cbxImpDocsReferenciados", Marcado},
    {"DANFE", "ExibirBandInforAdicProduto", "rgInfAdicProduto", ItemRadio},
    {"DANFE", "ImprimeDescAcrescItemNFe", "rgImprimeDescAcrescItemNFe", ItemRadio},
    {"DANFE", "LogoEmCima", "cbxExibirLogoEmCima", Marcado},
    {"DANFE", "ImprimeInscSuframa", "cbxImprimeInscSuframa", Marcado},
    {"DANFE", "ExpandirDadosAdicionaisAuto", "cbxExpandirDadosAdicionaisAuto", Marcado},
    {"DANFE", "ImprimeContinuacaoDadosAdicionaisPrimeiraPagina", "cbxImprimeContinuacaoDadosAdicionaisPrimeiraPagina",
     Marcado},
    {"DANFE", "ImprimirCampoFormaPagamento", "rgInfFormaPagNFe", ItemRadio},
    {"DANFE", "ImprimeXPedNitemPed", "cbxImprimeXPedNitemPed", Marcado},
    {"DANFE", "ImprimeNNFFormatadoNFe", "cbxImprimeNNFFormatadoNFe", Marcado},
    {"DANFCe", "MargemInf", "fspeNFCeMargemInf", Valor},
    {"DANFCe", "MargemSup", "fspeNFCeMargemSup", Valor},
    {"DANFCe", "MargemDir", "fspeNFCeMargemDir", Valor},
    {"DANFCe", "MargemEsq", "fspeNFCeMargemEsq", Valor},
    {"DANFCe", "LarguraBobina", "fspeLarguraNFCe", Valor},
    {"DANFCe", "ImprimeNNFFormatadoNFCe", "cbxImprimeNNFFormatadoNFCe", Marcado},
    {"DANFCeTipoPagto", "Tipo", "chgDescricaoPagamento", ItemCheck, "0"},
    {"DANFCeTipoPagto", "Bandeira", "chgDescricaoPagamento", ItemCheck, "1"},
    {"DANFCeTipoPagto", "Autorizacao", "chgDescricaoPagamento", ItemCheck, "2"},
    {"DACTE", "TamanhoPapel", "rgTamanhoPapelDacte", ItemRadio, "2"},
    {"DAMFE", "ExibirMunicipioDescarregamento", "ckbExibirMunicipioDescarregamento", Marcado},
    {"Arquivos", "Salvar", "cbxSalvarArqs", Marcado},
    {"Arquivos", "PastaMensal", "cbxPastaMensal", Marcado},
    {"Arquivos", "AddLiteral", "cbxAdicionaLiteral", Marcado},
    {"Arquivos", "EmissaoPathNFe", "cbxEmissaoPathNFe", Marcado},
    {"Arquivos", "SalvarCCeCanPathEvento", "cbxSalvaPathEvento", Marcado},
    {"Arquivos", "SepararPorCNPJ", "cbxSepararPorCNPJ", Marcado},
    {"Arquivos", "SepararPorModelo", "cbxSepararporModelo", Marcado},
    {"Arquivos", "SalvarApenasNFesAutorizadas", "cbxSalvarNFesProcessadas", Marcado},
    {"Arquivos", "AtualizarXMLCancelado", "cbxAtualizarXMLCancelado", Marcado},
    {"Arquivos", "NormatizarMunicipios", "cbxNormatizarMunicipios", Marcado},
    {"Arquivos", "UsarSeparadorPathPDF", "cbxUsarSeparadorPathPDF", Marcado},
    {"Arquivos", "SepararPorNome", "cbxSepararPorNome", Marcado},
    {"Arquivos", "PathNFe", "edtPathNFe", Texto},
    {"Arquivos", "PathInu", "edtPathInu", Texto},
    {"Arquivos", "PathDPEC", "edtPathDPEC", Texto},
    {"Arquivos", "PathEvento", "edtPathEvento", Texto},
    {"Arquivos", "PathDonwload", "edtPathDownload", Texto},
    {"Arquivos", "PathArqTXT", "edtPathArqTXT", Texto},
    {"Arquivos", "PathSchemasDFe", "edtPathSchemasDFe", Texto},
    {"eSocial", "IdEmpregador", "edtIDEmpregador", Texto},
    {"eSocial", "IdTransmissor", "edtIDTransmissor", Texto},
    {"eSocial", "TipoEmpregador", "cbTipoEmpregador", ItemPorTexto, "tePessoaFisica"},
    {"Reinf", "IdContribuinte", "edtIDContribuinte", Texto},
    {"Reinf", "IdTransmissor", "edtIDTransmissorReinf", Texto},
    {"Reinf", "TipoContribuinte", "cbTipoContribuinte", ItemPorTexto, "tcOrgaoPublico"},
    {"RespTecnico", "CSRT", "edtCSRT", Texto},
    {"RespTecnico", "idCSRT", "edtIdCSRT", Texto},
    {"NFSe", "LayoutProvedor", "cbLayoutNFSe", Item},
    {"NFSe", "CodigoMunicipio", "edtCodigoCidade", TextoInteiro},
    {"NFSe", "NomeMunicipio", "edtNomeCidade", Texto},
    {"NFSe", "UFMunicipio", "edtUFCidade", Texto},
    {"NFSe", "Usuario", "edtUsuarioNFSe", Texto},
    {"NFSe", "Senha", "edtSenhaNFSe", Texto},
    {"NFSe", "ChaveAcesso", "edtChaveAcessoNFSe", Texto},
    {"NFSe", "ChaveAutenticacao", "edtChaveAutenticacaoNFSe", Texto},
    {"NFSe", "FraseSecreta", "edtFraseSecretaNFSe", Texto},
    {"NFSe", "CNPJEmitente", "edtCNPJEmitenteNFSe", Texto},
    {"NFSe", "IMEmitente", "edtIMEmitenteNFSe", Texto},
    {"NFSe", "NomeEmitente", "edtNomeEmitenteNFSe", Texto},
    {"NFSe", "MontarAutoPathSchema", "cbxMontarPathSchemas", Marcado},
    {"NFSe", "ConsultarLoteAposEnvio", "cbxConsultarLoteAposEnvio", Marcado},
    {"NFSe", "ConsultarAposCancelar", "cbxConsultarAposCancelar", Marcado},
    {"NFSe", "NomePrefeitura", "edtNomePrefeitura", Texto},
    {"NFSe", "CNPJPrefeitura", "edtCNPJPrefeitura", Texto},
    {"NFSe", "NomeLongoNFSe", "cbxNomeLongoNFSe", Marcado},
    {"NFSe", "IEEmitente", "edtIEEmitenteNFSe", Texto},
    {"NFSe", "EnderecoEmitente", "edtEnderecoEmitenteNFSe", Texto},
    {"NFSe", "NumeroEmitente", "edtNumeroEmitenteNFSe", Texto},
    {"NFSe", "BairroEmitente", "edtBairroEmitenteNFSe", Texto},
    {"NFSe", "ComplementoEmitente", "edtComplementoEmitenteNFSe", Texto},
    {"NFSe", "CEPEmitente", "edtCEPEmitenteNFSE", Texto},
    {"NFSe", "EmailEmitente", "edtEmailEmitenteNFSe", Texto},
    {"NFSe", "FoneEmitente", "edtFoneEmitenteNFSe", Texto},
};

constexpr const char* kSecoes[] = {"Email", "VozuNFeMonitor", "Certificado", "Geral",  "WebService",      "RespTecnico",
                                   "eSocial",        "Reinf",       "Proxy",  "NFCe",            "NFe",
                                   "DANFCe",         "DANFCeTipoPagto", "DANFE", "DACTE",       "DAMFE",
                                   "Arquivos",       "NFSe"};

// Keys of those sections no control shows: the loader and the save handle
// them in steps of their own, or the store keeps them as they are.
const std::set<std::pair<std::string, std::string>> kSemControle = {
    {"VozuNFeMonitor", "ModoXML"},
    {"Geral", "FormaEmissao"},
    {"NFCe", "TagQrCode"},
    {"NFCe", "UsarIntegrador"},
    {"DANFE", "TamanhoPapel"},
    {"DANFE", "Fax"},
    {"Email", "AssuntoBPe"},
    {"Email", "MensagemBPe"},
    // The NFS-e schema check switch and the version SetVersaoDF keeps.
    {"NFSe", "ValidarSchema"},
    {"NFSe", "VersaoNFSe"},
};

bool Igual(const char* a, std::string_view b) { return vero::rtl::SameText(a, b); }

TCampoConfig CampoDe(TMonitorConfig& config, const char* secao, const char* chave) {
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      if (Igual(secao, c.Secao) && Igual(chave, c.Chave)) return c.Campo(config);
    }
  }
  ADD_FAILURE() << "no key " << secao << "." << chave;
  static std::string nada;
  return &nada;
}

using MapaDFe = teste::JanelaTeste;

TEST_F(MapaDFe, EveryRowOfThePagesIsInTheMapWithItsControlAndKind) {
  for (const TLinhaParte& linha : kParte) {
    int achadas = 0;
    for (const TMapaChave& m : MapaChaves()) {
      if (!Igual(linha.Secao, m.Secao) || !Igual(linha.Chave, m.Chave)) continue;
      ++achadas;
      EXPECT_EQ(m.Controle, linha.Controle) << linha.Chave;
      EXPECT_EQ(m.Tipo, linha.Tipo) << linha.Chave;
      if (linha.Tipo == ItemCheck) {
        EXPECT_EQ(m.Indice, vero::rtl::StrToInt(linha.Valor)) << linha.Chave;
      }
    }
    EXPECT_EQ(achadas, 1) << linha.Secao << "." << linha.Chave;
    EXPECT_NE(Janela().Controles().Encontrar(linha.Controle), nullptr) << linha.Controle;
  }
}

// Every key the store has in those sections is in the table above or
// named as one no control shows: none is left out, none is mapped twice.
TEST_F(MapaDFe, NoKeyOfTheDocumentSectionsIsLeftOut) {
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      bool nossa = false;
      for (const char* s : kSecoes) nossa = nossa || Igual(s, c.Secao);
      if (!nossa) continue;
      int naParte = 0;
      for (const TLinhaParte& linha : kParte) {
        if (Igual(linha.Secao, c.Secao) && Igual(linha.Chave, c.Chave)) ++naParte;
      }
      const bool semControle = kSemControle.count({std::string(c.Secao), std::string(c.Chave)}) > 0;
      EXPECT_EQ(naParte + (semControle ? 1 : 0), 1) << c.Secao << "." << c.Chave;
    }
  }
  // And the map has no row of its own in those sections.
  for (const TMapaChave& m : MapaChaves()) {
    bool nossa = false;
    for (const char* s : kSecoes) nossa = nossa || Igual(s, m.Secao);
    if (!nossa) continue;
    bool naParte = false;
    for (const TLinhaParte& linha : kParte) naParte = naParte || (Igual(linha.Secao, m.Secao) && Igual(linha.Chave, m.Chave));
    EXPECT_TRUE(naParte) << m.Secao << "." << m.Chave;
  }
}

// A value of the store shows in its control, and the save writes back what
// the control holds.
TEST_F(MapaDFe, EveryKeyLoadsIntoItsControlAndIsSavedFromIt) {
  TMonitorConfig& config = Janela().Config();
  TControles& controles = Janela().Controles();
  int numero = 0;
  for (const TLinhaParte& linha : kParte) {
    SCOPED_TRACE(std::string(linha.Secao) + "." + linha.Chave);
    ++numero;
    const TMapaChave* entrada = nullptr;
    for (const TMapaChave& m : MapaChaves()) {
      if (Igual(linha.Secao, m.Secao) && Igual(linha.Chave, m.Chave)) entrada = &m;
    }
    ASSERT_NE(entrada, nullptr);
    const TCampoConfig campo = CampoDe(config, linha.Secao, linha.Chave);
    TControle* c = controles.Encontrar(linha.Controle);
    ASSERT_NE(c, nullptr);
    const std::string valor = linha.Valor;

    switch (linha.Tipo) {
      case Texto:
      case TextoInteiro: {
        const std::string texto = !valor.empty() ? valor
                                  : linha.Tipo == TextoInteiro ? std::to_string(3100 + numero)
                                                               : "valor " + std::to_string(numero);
        if (auto* s = std::get_if<std::string*>(&campo)) **s = texto;
        if (auto* i = std::get_if<int32_t*>(&campo)) **i = vero::rtl::StrToInt(texto);
        CarregarChaveMapa(config, controles, *entrada);
        if (auto* combo = dynamic_cast<TComboBox*>(c)) {
          EXPECT_EQ(combo->Text(), texto);
        } else {
          EXPECT_EQ(dynamic_cast<TEdit&>(*c).Text(), texto);
        }
        if (auto* s = std::get_if<std::string*>(&campo)) **s = "outro";
        if (auto* i = std::get_if<int32_t*>(&campo)) **i = -5;
        GravarChaveMapa(config, controles, *entrada);
        if (auto* s = std::get_if<std::string*>(&campo)) {
          EXPECT_EQ(**s, texto);
        } else {
          EXPECT_EQ(*std::get<int32_t*>(campo), vero::rtl::StrToInt(texto));
        }
        break;
      }
      case Marcado: {
        bool& campoB = *std::get<bool*>(campo);
        for (bool v : {!campoB, campoB}) {
          campoB = v;
          CarregarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(dynamic_cast<TCheckBox&>(*c).Checked(), v);
          campoB = !v;
          GravarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(campoB, v);
        }
        break;
      }
      case Item:
      case ItemRadio: {
        const int indice = valor.empty() ? 1 : vero::rtl::StrToInt(valor);
        *std::get<int32_t*>(campo) = indice;
        CarregarChaveMapa(config, controles, *entrada);
        if (linha.Tipo == Item) {
          EXPECT_EQ(dynamic_cast<TComboBox&>(*c).ItemIndex(), indice);
        } else {
          EXPECT_EQ(dynamic_cast<TRadioGroup&>(*c).ItemIndex(), indice);
        }
        *std::get<int32_t*>(campo) = 77;
        GravarChaveMapa(config, controles, *entrada);
        EXPECT_EQ(*std::get<int32_t*>(campo), indice);
        break;
      }
      case ItemPorTexto:
      case ItemPorTextoOuUltimo: {
        auto& combo = dynamic_cast<TComboBox&>(*c);
        std::string& texto = *std::get<std::string*>(campo);
        if (!valor.empty()) {
          texto = valor;
          CarregarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(combo.Text(), valor);
          ASSERT_GE(combo.ItemIndex(), 0);
          EXPECT_EQ(combo.Items()[combo.ItemIndex()], valor);
          texto = "outro";
          GravarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(texto, valor);
        }
        // A text no item has.
        texto = "sem item";
        CarregarChaveMapa(config, controles, *entrada);
        EXPECT_EQ(combo.ItemIndex(), linha.Tipo == ItemPorTextoOuUltimo ? combo.Items().Count() - 1 : -1);
        break;
      }
      case ItemCheck: {
        bool& campoB = *std::get<bool*>(campo);
        const int indice = vero::rtl::StrToInt(valor);
        for (bool v : {!campoB, campoB}) {
          campoB = v;
          CarregarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(dynamic_cast<TCheckGroup&>(*c).Checked(indice), v);
          campoB = !v;
          GravarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(campoB, v);
        }
        break;
      }
      case Valor: {
        if (auto* r = std::get_if<double*>(&campo)) {
          **r = 2.25 + numero;
          CarregarChaveMapa(config, controles, *entrada);
          EXPECT_DOUBLE_EQ(dynamic_cast<TFloatSpinEdit&>(*c).Value(), 2.25 + numero);
          **r = 0;
          GravarChaveMapa(config, controles, *entrada);
          EXPECT_DOUBLE_EQ(**r, 2.25 + numero);
        } else {
          int32_t& i = *std::get<int32_t*>(campo);
          i = 40 + numero;
          CarregarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(dynamic_cast<TSpinEdit&>(*c).Value(), 40 + numero);
          i = 0;
          GravarChaveMapa(config, controles, *entrada);
          EXPECT_EQ(i, 40 + numero);
        }
        break;
      }
      case TTipoMapa::Linhas: {
        // CR LF kept as escapes in the store, a line break in the memo.
        std::string& texto = *std::get<std::string*>(campo);
        texto = "Prezado,\\x0D\\x0Asegue " + std::to_string(numero);
        CarregarChaveMapa(config, controles, *entrada);
        const auto& memo = dynamic_cast<TMemo&>(*c);
        ASSERT_EQ(memo.Lines().Count(), 2);
        EXPECT_EQ(memo.Lines()[0], "Prezado,");
        EXPECT_EQ(memo.Lines()[1], "segue " + std::to_string(numero));
        texto.clear();
        GravarChaveMapa(config, controles, *entrada);
        EXPECT_EQ(texto, "Prezado,\\x0D\\x0Asegue " + std::to_string(numero));
        break;
      }
      default:
        ADD_FAILURE() << "kind not expected here";
    }
  }
}

// The sections round-trip through the file: what the pages hold after a
// load is what a save of them writes.
TEST_F(MapaDFe, ASectionThroughTheFileAndThePagesComesBackAsItWas) {
  EscreverIni(
      "[DACTE]\r\nTamanhoPapel=2\r\n[DAMFE]\r\nExibirMunicipioDescarregamento=1\r\n"
      "[WebService]\r\nVersaoeSocial=S01_02_00\r\nUF=MG\r\nAmbiente=0\r\n"
      "[NFSe]\r\nCodigoMunicipio=3106200\r\nNomeMunicipio=Belo Horizonte\r\n");
  TMonitorConfig& config = Janela().Config();
  config.CarregarArquivo();
  for (const char* secao : {"DACTE", "DAMFE", "WebService", "NFSe"}) CarregarSecaoMapa(config, Janela().Controles(), secao);
  EXPECT_EQ(Controle<TRadioGroup>("rgTamanhoPapelDacte").ItemIndex(), 2);
  EXPECT_TRUE(Controle<TCheckBox>("ckbExibirMunicipioDescarregamento").Checked());
  EXPECT_EQ(Controle<TComboBox>("cbVersaoWSeSocial").Text(), "S01_02_00");
  EXPECT_EQ(Controle<TComboBox>("cbUF").Text(), "MG");
  EXPECT_EQ(Controle<TRadioGroup>("rgTipoAmb").ItemIndex(), 0);
  EXPECT_EQ(Controle<TEdit>("edtCodigoCidade").Text(), "3106200");

  config.DefinirValoresPadrao();
  for (const char* secao : {"DACTE", "DAMFE", "WebService", "NFSe"}) GravarSecaoMapa(config, Janela().Controles(), secao);
  EXPECT_EQ(config.DFe.DACTE.TamanhoPapel, 2);
  EXPECT_TRUE(config.DFe.DAMFE.ExibirMunicipioDescarregamento);
  EXPECT_EQ(config.DFe.WebService.VersaoeSocial, "S01_02_00");
  EXPECT_EQ(config.DFe.WebService.UF, "MG");
  EXPECT_EQ(config.DFe.WebService.Ambiente, 0);
  EXPECT_EQ(config.NFSe.CodigoMunicipio, 3106200);
  EXPECT_EQ(config.NFSe.NomeMunicipio, "Belo Horizonte");
}

// ---- field handlers ----

using CamposDFe = teste::JanelaTeste;

// Loaded with the file's defaults, the certificate page shows what this
// build runs for them (a certificate store over OpenSSL, libcurl and
// libxml2), and no item offers a Windows library by its name.
TEST_F(CamposDFe, TheLibraryBoxesNameWhatThisBuildRuns) {
  Janela().CarregarConfiguracao(true);
  const struct {
    const char* combo;
    const char* mostra;
  } casos[] = {
      {"cbSSLLib", "libcurl"},
      {"cbCryptLib", "OpenSSL"},
      {"cbHttpLib", "libcurl"},
      {"cbXMLSignLib", "libxml2"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.combo);
    const TComboBox& combo = Controle<TComboBox>(caso.combo);
    EXPECT_NE(combo.Text().find(caso.mostra), std::string::npos) << combo.Text();
    // Nor a value's name of the code ("cryWinCrypt").
    const std::regex nomeDoCodigo("^[a-z]+[A-Z]");
    for (int i = 0; i < combo.Items().Count(); ++i) {
      EXPECT_EQ(combo.Items()[i].find("Win"), std::string::npos) << combo.Items()[i];
      EXPECT_FALSE(std::regex_search(combo.Items()[i], nomeDoCodigo)) << combo.Items()[i];
    }
  }
}

TEST_F(CamposDFe, AccountantCnpjIsMaskedAndMarkedWhileInvalid) {
  struct Caso {
    const char* Digitado;
    const char* Mostrado;
    bool Erro;
  };
  const Caso casos[] = {
      {"", "", false},
      {"1", "1", false},
      {"11", "11", true},
      {"112", "11.2", true},
      {"11222333000181", "11.222.333/0001-81", false},
      {"11222333000180", "11.222.333/0001-80", true},
      {"11.222.333/0001-81", "11.222.333/0001-81", false},
  };
  auto& edit = Controle<TEdit>("edtCNPJContador");
  auto& marca = Controle<TImage>("imgErrCNPJ");
  for (const Caso& caso : casos) {
    edit.SetText("x");
    edit.SetText(caso.Digitado);
    EXPECT_EQ(edit.Text(), caso.Mostrado) << caso.Digitado;
    EXPECT_EQ(marca.Visible(), caso.Erro) << caso.Digitado;
  }
}

TEST_F(CamposDFe, CnpjKeyFilterPassesDigitsAndBackspaceOnly) {
  const std::pair<char, char> casos[] = {{'0', '0'}, {'9', '9'}, {'\b', '\b'}, {'a', 0}, {'.', 0}, {' ', 0}, {'/', 0}};
  for (auto [tecla, esperada] : casos) {
    char k = tecla;
    Janela().edtCNPJContadorKeyPress(k);
    EXPECT_EQ(k, esperada) << static_cast<int>(tecla);
  }
}

TEST_F(CamposDFe, TicksEnableTheirDependentFields) {
  struct Caso {
    const char* Caixa;
    std::vector<const char*> Dependentes;
  };
  const Caso casos[] = {
      {"cbLogComp", {"gbLogComp"}},
      {"ckSalvar", {"edtPathLogs", "sbPathSalvar"}},
      {"cbxPastaMensal", {"cbxEmissaoPathNFe"}},
      {"cbxExibeResumo", {"lblMsgCanhoto", "edtMsgResumoCanhoto"}},
  };
  for (const Caso& caso : casos) {
    auto& caixa = Controle<TCheckBox>(caso.Caixa);
    for (bool v : {true, false, true}) {
      caixa.SetChecked(v);
      for (const char* d : caso.Dependentes)
        EXPECT_EQ(Janela().Controles().Encontrar(d)->Enabled(), v) << caso.Caixa << " " << d;
    }
  }
}

// "Salvar Arquivos em Pastas Separadas" rules the seven saving options:
// clearing it clears and disables them, setting it enables them as they are.
TEST_F(CamposDFe, SavingInSeparateFoldersRulesItsSevenOptions) {
  const char* opcoes[] = {"cbxPastaMensal",    "cbxAdicionaLiteral",       "cbxEmissaoPathNFe",
                          "cbxSalvaPathEvento", "cbxSalvarNFesProcessadas", "cbxSepararPorCNPJ",
                          "cbxSepararporModelo"};
  auto& salvar = Controle<TCheckBox>("cbxSalvarArqs");
  auto& vizinha = Controle<TCheckBox>("cbxAtualizarXMLCancelado");
  salvar.SetChecked(true);
  for (const char* o : opcoes) Controle<TCheckBox>(o).SetChecked(true);
  vizinha.SetChecked(true);

  salvar.SetChecked(false);
  for (const char* o : opcoes) {
    EXPECT_FALSE(Controle<TCheckBox>(o).Enabled()) << o;
    EXPECT_FALSE(Controle<TCheckBox>(o).Checked()) << o;
  }
  // An option of the same page outside the seven is left alone.
  EXPECT_TRUE(vizinha.Enabled());
  EXPECT_TRUE(vizinha.Checked());

  salvar.SetChecked(true);
  for (const char* o : opcoes) {
    EXPECT_TRUE(Controle<TCheckBox>(o).Enabled()) << o;
    EXPECT_FALSE(Controle<TCheckBox>(o).Checked()) << o;
  }
  // Ticked again, they stay ticked while the saving is on.
  for (const char* o : opcoes) Controle<TCheckBox>(o).SetChecked(true);
  for (const char* o : opcoes) EXPECT_TRUE(Controle<TCheckBox>(o).Checked()) << o;
  // The split by CNPJ reaches the families also when the saving clears it.
  salvar.SetChecked(false);
  EXPECT_FALSE(Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE")->Configuracoes().Arquivos().SepararPorCNPJ());
}

TEST_F(CamposDFe, ComponentLogGetsADefaultNameOnlyWhenEmpty) {
  auto& caixa = Controle<TCheckBox>("cbLogComp");
  auto& arquivo = Controle<TEdit>("edLogComp");
  caixa.SetChecked(true);
  EXPECT_EQ(arquivo.Text(), "LOG_NFE.TXT");
  caixa.SetChecked(false);
  arquivo.SetText("meu.log");
  caixa.SetChecked(true);
  EXPECT_EQ(arquivo.Text(), "meu.log");
  caixa.SetChecked(false);
  arquivo.SetText("");
  EXPECT_EQ(arquivo.Text(), "");
}

TEST_F(CamposDFe, PercentDiscountDisablesAndClearsNetValue) {
  auto& porc = Controle<TCheckBox>("cbxImpDescPorc");
  auto& liq = Controle<TCheckBox>("cbxImpValLiq");
  porc.SetChecked(false);
  liq.SetChecked(true);
  EXPECT_TRUE(liq.Enabled());
  porc.SetChecked(true);
  EXPECT_FALSE(liq.Enabled());
  EXPECT_FALSE(liq.Checked());
  porc.SetChecked(false);
  EXPECT_TRUE(liq.Enabled());
  EXPECT_FALSE(liq.Checked());
}

TEST_F(CamposDFe, CertificateFieldsStayExclusive) {
  auto& pfx = Controle<TEdit>("edtArquivoPFX");
  auto& url = Controle<TEdit>("edtURLPFX");
  auto& serie = Controle<TEdit>("edtNumeroSerie");

  pfx.SetText("meu.pfx");
  url.SetText("https://127.0.0.1/cert");
  serie.SetText("1234ABCD");
  EXPECT_EQ(pfx.Text(), "");
  EXPECT_EQ(url.Text(), "");

  // An address with no file name gives the file its default name.
  url.SetText("https://127.0.0.1/cert");
  EXPECT_EQ(serie.Text(), "");
  EXPECT_EQ(pfx.Text(), "CertA1.pfx");

  // With a file name already there it stays.
  url.SetText("");
  pfx.SetText("outro.pfx");
  url.SetText("https://127.0.0.1/outro");
  EXPECT_EQ(pfx.Text(), "outro.pfx");

  serie.SetText("99");
  pfx.SetText("terceiro.pfx");
  EXPECT_EQ(serie.Text(), "");
}

TEST_F(CamposDFe, CscMarksShowWhileEmpty) {
  for (auto [edit, marca] : {std::pair{"edtIdToken", "imgErrTokenID"}, std::pair{"edtToken", "imgErrTokenCSC"}}) {
    EXPECT_TRUE(Controle<TImage>(marca).Visible()) << marca;
    Controle<TEdit>(edit).SetText("000001");
    EXPECT_FALSE(Controle<TImage>(marca).Visible()) << marca;
    Controle<TEdit>(edit).SetText("");
    EXPECT_TRUE(Controle<TImage>(marca).Visible()) << marca;
  }
}

TEST_F(CamposDFe, TimeZoneModeGoesToEveryFamilyAndOnlyManualIsTyped) {
  auto& modo = Controle<TComboBox>("cbxTimeZoneMode");
  auto& fuso = Controle<TEdit>("edTimeZoneStr");
  auto& nfe = *Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE");
  auto& cte = *Janela().Componente<vero::documents::cte::TViriZIr>("CTE");
  using enum vero::foundation::TTimeZoneModoDeteccao;

  modo.SetItemIndex(2);
  EXPECT_TRUE(fuso.Enabled());
  // The typed offset goes with the mode.
  fuso.SetText("-04:00");
  Janela().cbxTimeZoneModeChange();
  EXPECT_EQ(nfe.Configuracoes().WebServices().TimeZoneConf().ModoDeteccao(), tzManual);
  EXPECT_EQ(cte.Configuracoes().WebServices().TimeZoneConf().ModoDeteccao(), tzManual);
  EXPECT_EQ(cte.Configuracoes().WebServices().TimeZoneConf().TimeZoneStr(), "-04:00");
  EXPECT_EQ(fuso.Text(), "-04:00");

  for (int i : {0, 1}) {
    modo.SetItemIndex(i);
    EXPECT_FALSE(fuso.Enabled()) << i;
    EXPECT_EQ(static_cast<int>(cte.Configuracoes().WebServices().TimeZoneConf().ModoDeteccao()), i);
  }
}

TEST_F(CamposDFe, TypedTimeZoneRefusedShowsTheHeldOne) {
  auto& fuso = Controle<TEdit>("edTimeZoneStr");
  Controle<TComboBox>("cbxTimeZoneMode").SetItemIndex(2);
  fuso.SetText("-02:00");
  Janela().edTimeZoneStrEditingDone();
  fuso.SetText("-99:00");
  EXPECT_ANY_THROW(Janela().edTimeZoneStrEditingDone());
  EXPECT_EQ(fuso.Text(), "-02:00");
}

TEST_F(CamposDFe, SplitByCnpjReachesTheFiveFamilies) {
  auto& caixa = Controle<TCheckBox>("cbxSepararPorCNPJ");
  for (bool v : {true, false}) {
    caixa.SetChecked(!v);
    caixa.SetChecked(v);
    EXPECT_EQ(Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE")->Configuracoes().Arquivos().SepararPorCNPJ(), v);
    EXPECT_EQ(Janela().Componente<vero::documents::cte::TViriZIr>("CTE")->Configuracoes().Arquivos().SepararPorCNPJ(), v);
    EXPECT_EQ(Janela().Componente<vero::documents::mdfe::TVozuMDFe>("MDFE")->Configuracoes().Arquivos().SepararPorCNPJ(),
              v);
    EXPECT_EQ(Janela().Componente<vero::documents::nfse::TVozuNFSeX>("NFSE")->Configuracoes().Arquivos().SepararPorCNPJ(),
              v);
  }
}

TEST_F(CamposDFe, LibraryChoiceReachesEveryFamilyAndTheCombosShowWhatTheyTook) {
  auto& nfe = *Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE");
  auto& nfse = *Janela().Componente<vero::documents::nfse::TVozuNFSeX>("NFSE");
  using vero::documents::TSSLLib;
  using vero::documents::TSSLXmlSignLib;

  Controle<TComboBox>("cbSSLLib").SetItemIndex(static_cast<int>(TSSLLib::libOpenSSL));
  EXPECT_EQ(nfse.Configuracoes().Geral().SSLLib(), TSSLLib::libOpenSSL);
  // The three others show the defaults the library brought.
  EXPECT_EQ(Controle<TComboBox>("cbCryptLib").ItemIndex(), static_cast<int>(nfe.Configuracoes().Geral().SSLCryptLib()));
  EXPECT_EQ(Controle<TComboBox>("cbHttpLib").ItemIndex(), static_cast<int>(nfe.Configuracoes().Geral().SSLHttpLib()));
  EXPECT_FALSE(Controle<TImage>("imgErrSSLLib").Visible());

  Controle<TComboBox>("cbXMLSignLib").SetItemIndex(static_cast<int>(TSSLXmlSignLib::xsNone));
  EXPECT_EQ(nfse.Configuracoes().Geral().SSLXmlSignLib(), TSSLXmlSignLib::xsNone);
  EXPECT_EQ(nfe.Configuracoes().Geral().SSLXmlSignLib(), TSSLXmlSignLib::xsNone);
  EXPECT_TRUE(Controle<TImage>("imgErrXmlSignLib").Visible());
  // A library set apart from the others is a custom set.
  EXPECT_EQ(Controle<TComboBox>("cbSSLLib").ItemIndex(), static_cast<int>(nfe.Configuracoes().Geral().SSLLib()));
}

}  // namespace
}  // namespace vero::monitor
