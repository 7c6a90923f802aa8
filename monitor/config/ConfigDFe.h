#pragma once
// The store's group for the electronic-document families: the sections
// "VozuNFeMonitor", "Certificado", "Geral", "WebService", "RespTecnico",
// "Proxy", "NFCe", "NFe" and "Arquivos". Each field bears the name of its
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
  TDFeProxyConfig Proxy;
  TDFeNFCeConfig NFCe;
  std::string CNPJContador;
  TDFeArquivosConfig Arquivos;
};

TTabelaChaves ChavesDFe();

}  // namespace vero::monitor
