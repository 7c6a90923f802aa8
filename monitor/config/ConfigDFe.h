#pragma once
// The store's group for the electronic-document families: the sections
// "VozuNFeMonitor", "Certificado", "Geral", "WebService", "RespTecnico",
// "eSocial", "Reinf", "Proxy", "NFCe", "NFe", "DANFCe", "DANFCeTipoPagto", "DANFE",
// "DACTE", "DAMFE" and "Arquivos". Each field bears the name of its
// INI key; the main window hands them to the document components.

#include <cstdint>
#include <string>

#include "monitor/config/ConfigChave.h"

namespace vero::monitor {

struct TDFeMonitorConfig {
  bool IgnorarComandoModoEmissao = false;
  bool ModoXML = false;
  bool RetirarAcentos = true;
  bool RetirarEspacos = false;
  bool Gravar_Log_Comp = false;
  std::string Arquivo_Log_Comp;
  int32_t Linhas_Log_Comp = 0;
  std::string ArquivoWebServices;
  std::string ArquivoWebServicesCTe;
  std::string ArquivoWebServicesMDFe;
  std::string ArquivoWebServicesGNRe;
  std::string ArquivoWebServiceseSocial;
  std::string ArquivoWebServicesReinf;
  std::string ArquivoWebServicesBPe;
  std::string ArquivoWebServicesNFSe;
  bool ValidarDigest = true;
  int32_t TimeoutWebService = 15;
  std::string QuebraDeLinha;
};

struct TDFeCertificadoConfig {
  // Ordinals of TSSLLib, TSSLCryptLib, TSSLHttpLib, TSSLXmlSignLib, TSSLType.
  int32_t SSLLib = 4;
  int32_t CryptLib = 0;
  int32_t HttpLib = 0;
  int32_t XmlSignLib = 0;
  int32_t SSLType = 0;
  std::string ArquivoPFX;
  std::string URLPFX;
  std::string NumeroSerie;
  std::string Senha;
  bool ExibeRazaoSocialCertificado = false;
  bool VerificarValidade = false;
};

struct TDFeGeralConfig {
  int32_t DANFE = 0;
  int32_t FormaEmissao = 0;
  std::string Logomarca;
  std::string LogoMarcaNFCeSAT;
  std::string LogoMarcaPrefeitura;
  std::string LogoNFSe;
  bool Salvar = true;
  std::string PathSalvar;
  std::string Impressora;
};

struct TDFeWebServiceConfig {
  std::string Versao;
  std::string VersaoCTe;
  std::string VersaoMDFe;
  std::string VersaoReinf;
  std::string VersaoeSocial;
  std::string VersaoQRCode;
  std::string VersaoBPe;
  std::string VersaoGNRe;
  int32_t FormaEmissaoNFe = 0;
  int32_t FormaEmissaoCTe = 0;
  int32_t FormaEmissaoMDFe = 0;
  int32_t FormaEmissaoGNRe = 0;
  int32_t FormaEmissaoBPe = 0;
  // 0 production, 1 homologation.
  int32_t Ambiente = 1;
  std::string UF;
  bool AjustarAut = false;
  std::string Aguardar;
  std::string Tentativas;
  std::string Intervalo;
  int32_t TimeZoneMode = 0;
  std::string TimeZoneStr;
  bool CamposFatObrig = true;
  int32_t ForcarGerarTagRejeicao938 = 0;
};

struct TDFeRespTecnicoConfig {
  std::string CSRT;
  std::string idCSRT;
};

struct TDFeeSocialConfig {
  std::string IdEmpregador;
  std::string IdTransmissor;
  // The name of an employer-type value.
  std::string TipoEmpregador;
};

struct TDFeReinfConfig {
  std::string IdContribuinte;
  std::string IdTransmissor;
  // The name of a contributor-type value.
  std::string TipoContribuinte;
};

struct TDFeProxyConfig {
  std::string Host;
  std::string Porta;
  std::string User;
  std::string Pass;
};

struct TDFeNFCeConfig {
  std::string IdToken;
  std::string Token;
  bool TagQrCode = true;
  bool UsarIntegrador = false;
  int32_t Modelo = 0;
  int32_t ModoImpressaoEvento = 0;
  bool ImprimirItem1Linha = true;
  bool ImprimirDescAcresItem = true;
  std::string ImpressoraPadrao;
  bool QRCodeLateral = true;
  bool UsaCodigoEanImpressao = false;
  bool ImprimeNomeFantasia = false;
  int32_t ImprimeTributos = 1;
  bool ExibeTotalTributosItem = false;
  bool LogoLateral = false;
  bool ImprimeItens = true;
};

struct TDFeDANFCeConfig {
  double MargemInf = 0.8;
  double MargemSup = 0.8;
  double MargemDir = 0.51;
  double MargemEsq = 0.6;
  double LarguraBobina = 302;
  bool ImprimeNNFFormatadoNFCe = true;
};

struct TDFeDANFCeTipoPagtoConfig {
  bool Tipo = true;
  bool Bandeira = true;
  bool Autorizacao = false;
};

// The NF-e printout; the indexes are ordinals of the DANFE settings'
// enumerations.
struct TDFeDANFEConfig {
  int32_t Modelo = 0;
  int32_t TamanhoPapel = 0;
  std::string Site;
  std::string Email;
  std::string Fax;
  bool ImpDescPorc = true;
  bool MostrarPreview = false;
  int32_t Copias = 1;
  int32_t CopiasNFCe = 1;
  int32_t LarguraCodigoProduto = 40;
  int32_t EspacoEntreProdutos = 11;
  int32_t FonteRazao = 8;
  int32_t FonteEndereco = 7;
  int32_t FonteCampos = 8;
  int32_t FonteAdicionais = 8;
  int32_t AlturaCampos = 30;
  // The bottom margin.
  double Margem = 7;
  double MargemSup = 7;
  double MargemDir = 5;
  double MargemEsq = 9;
  std::string PathPDF;
  int32_t DecimaisQTD = 2;
  int32_t DecimaisValor = 2;
  bool ExibeResumo = false;
  std::string TextoResumoCanhoto;
  bool ImprimirTributosItem = false;
  bool ImprimirValLiq = false;
  int32_t UNComercialETributavel = 0;
  bool PreImpresso = false;
  bool MostrarStatus = false;
  bool ExibirEAN = false;
  bool ExibirCampoFatura = true;
  bool ExpandirLogo = false;
  int32_t Fonte = 0;
  int32_t LocalCanhoto = 0;
  int32_t LayoutCanhoto = 0;
  bool QuebrarLinhasDetalheItens = false;
  bool ImprimirDetalhamentoEspecifico = true;
  bool ImprimirDadosDocReferenciados = true;
  int32_t ExibirBandInforAdicProduto = 0;
  int32_t ImprimeDescAcrescItemNFe = 0;
  bool LogoEmCima = false;
  bool ImprimeInscSuframa = true;
  bool ImprimeNNFFormatadoNFe = true;
  bool ExpandirDadosAdicionaisAuto = false;
  bool ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = false;
  int32_t ImprimirCampoFormaPagamento = 0;
  bool ImprimeXPedNitemPed = false;
};

// The CT-e printout's paper size (an ordinal).
struct TDFeDACTEConfig {
  int32_t TamanhoPapel = 0;
};

struct TDFeDAMFEConfig {
  bool ExibirMunicipioDescarregamento = false;
};

struct TDFeArquivosConfig {
  bool Salvar = true;
  bool PastaMensal = true;
  bool AddLiteral = true;
  bool EmissaoPathNFe = true;
  bool SalvarCCeCanPathEvento = true;
  bool SepararPorCNPJ = true;
  bool SepararPorModelo = true;
  bool SalvarApenasNFesAutorizadas = false;
  bool AtualizarXMLCancelado = true;
  bool NormatizarMunicipios = true;
  bool UsarSeparadorPathPDF = true;
  bool SepararPorNome = false;
  std::string PathNFe;
  std::string PathInu;
  std::string PathDPEC;
  std::string PathEvento;
  std::string PathArqTXT;
  std::string PathDonwload;
  std::string PathSchemasDFe;
};

struct TDFeConfig {
  TDFeMonitorConfig VozuNFeMonitor;
  TDFeCertificadoConfig Certificado;
  TDFeGeralConfig Geral;
  TDFeWebServiceConfig WebService;
  TDFeRespTecnicoConfig RespTecnico;
  TDFeeSocialConfig eSocial;
  TDFeReinfConfig Reinf;
  TDFeProxyConfig Proxy;
  TDFeNFCeConfig NFCe;
  std::string CNPJContador;
  TDFeDANFCeConfig DANFCe;
  TDFeDANFCeTipoPagtoConfig DANFCeTipoPagto;
  TDFeDANFEConfig DANFE;
  TDFeDACTEConfig DACTE;
  TDFeDAMFEConfig DAMFE;
  TDFeArquivosConfig Arquivos;
};

TTabelaChaves ChavesDFe();

}  // namespace vero::monitor
