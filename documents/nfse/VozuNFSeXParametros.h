#pragma once
// The settings records every NFS-e provider carries (general, addresses,
// message elements, signing, schemas), the city's parameter list, the
// readers that fill them from the services INI and the provider base's
// defaults. The records start at zero, false or empty; the defaults are
// set by the provider's configuration step (PadroesProvedor).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

namespace conv = VozuNFSeXConversao;

// ======== the parameter list ========

// The free-form "Params" of the services INI: entries "name:value"
// separated by "|"; an empty value is a switch on by its presence.
class TVozuNFSeXConfigParams {
 public:
  const std::string& Params() const { return params_; }
  // Appends the entries of the text (as name=value); the same text twice
  // adds nothing. The list is never emptied, so a provider section's
  // entries land behind the city's.
  void SetParams(std::string_view valor);

  bool TemParametro(std::string_view nome) const;
  // The value of the first entry of that name, or "".
  std::string ValorParametro(std::string_view nome) const;
  // Valor occurs anywhere in the parameter's value (letters folded): list
  // members and enumerated values alike.
  bool ParamTemValor(std::string_view nome, std::string_view valor) const;

  const std::vector<std::string>& Entradas() const { return entradas_; }

 private:
  std::string params_;
  std::vector<std::string> entradas_;
};

// ======== general settings ========

enum class TFormatoArquivo : uint8_t { tfaXml, tfaJson, tfaTxt };
// ".xml", ".json" or ".txt".
std::string_view ExtensaoFormatoArquivo(TFormatoArquivo formato);

struct TVozuNFSeXAutenticacao {
  bool RequerCertificado = false;
  bool RequerLoginSenha = false;
  bool RequerChaveAcesso = false;
  bool RequerChaveAutorizacao = false;
  bool RequerFraseSecreta = false;
};

struct TVozuNFSeXServicosDispobilizados {
  bool EnviarLoteAssincrono = false;
  bool EnviarLoteSincrono = false;
  bool EnviarUnitario = false;
  bool ConsultarSituacao = false;
  bool ConsultarLote = false;
  bool ConsultarRps = false;
  bool ConsultarNfse = false;
  bool ConsultarFaixaNfse = false;
  bool ConsultarServicoPrestado = false;
  bool ConsultarServicoTomado = false;
  bool CancelarNfse = false;
  bool SubstituirNfse = false;
  bool GerarToken = false;
  bool EnviarEvento = false;
  bool ConsultarEvento = false;
  bool ConsultarDFe = false;
  bool ConsultarParam = false;
  bool ConsultarSeqRps = false;
  bool ConsultarLinkNfse = false;
  bool ConsultarNfseChave = false;
  bool TestarEnvio = false;
  // Set by the own-API providers and one other; not copied into the
  // configuration, read by nothing here.
  bool Adicional = false;
};

struct TVozuNFSeXParticularidades {
  bool PermiteMaisDeUmServico = false;
  bool PermiteTagOutrasInformacoes = false;
  bool AtendeReformaTributaria = false;
};

struct TConfigGeral {
  std::string NomeAtributoId;
  std::string QuebradeLinha;
  bool UseCertificateHTTP = false;
  bool EnviarChaveAutorizacao = false;
  int32_t MaxRpsUnitario = 0;
  int32_t MaxRpsLote = 0;
  int32_t MinRpsLote = 0;
  bool TabServicosExt = false;
  conv::TmodoEnvio ModoEnvio = conv::TmodoEnvio::meAutomatico;
  bool ConsultarSituacaoAposEnvio = false;
  bool ConsultarLoteAposEnvio = false;
  bool ConsultarNFSeAposCancelar = false;
  bool ConsultarPorFaixaAposCancelar = false;
  bool CancelamentoComMotivo = false;
  bool CancelamentoComSerie = false;
  bool CancelamentoComCodVerificacao = false;
  bool FaixaComNumeroFinal = false;
  TVozuNFSeXConfigParams Params;
  conv::TnfseProvedor Provedor = conv::TnfseProvedor::proNenhum;
  conv::TVersaoNFSe Versao = conv::TVersaoNFSe::ve100;
  std::string xMunicipio;
  VozuDFeConversao::TVozuTipoAmbiente Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string CodIBGE;
  bool DetalharServico = false;
  conv::TLayout Layout = conv::TLayout::loABRASF;
  std::string IniTabServicos;
  TFormatoArquivo FormatoEnvio = TFormatoArquivo::tfaXml;
  TFormatoArquivo FormatoRetorno = TFormatoArquivo::tfaXml;
  TFormatoArquivo FormatoEnvioSoap = TFormatoArquivo::tfaXml;
  TFormatoArquivo FormatoRetornoSoap = TFormatoArquivo::tfaXml;
  TFormatoArquivo FormatoRps = TFormatoArquivo::tfaXml;
  TFormatoArquivo FormatoNFSe = TFormatoArquivo::tfaXml;
  TFormatoArquivo FormatoEvento = TFormatoArquivo::tfaXml;
  bool ImprimirLocalPrestServ = false;
  // What the DANFSe shows: the item table instead of the description, and
  // the Simples Nacional option.
  bool DetalharItens = false;
  bool ImprimirOptanteSN = true;
  TVozuNFSeXAutenticacao Autenticacao;
  TVozuNFSeXServicosDispobilizados ServicosDisponibilizados;
  TVozuNFSeXParticularidades Particularidades;
  bool ExibirOpcaoSimples = false;
  // Whether the discount and the other withholdings are shown on the
  // note; a provider whose notes do not carry them turns it off.
  bool MostrarDescontoOutrasRetencoes = true;

  // Key "Params" of the section ("" when absent) into the parameter list.
  void CarregarParams(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
};

// ======== service addresses ========

struct TWebserviceInfo {
  std::string LinkURL;
  std::string NameSpace;
  std::string XMLNameSpace;
  std::string Recepcionar;
  std::string ConsultarLote;
  std::string ConsultarNFSeRps;
  std::string ConsultarSituacao;
  std::string ConsultarNFSe;
  std::string ConsultarNFSePorChave;
  std::string ConsultarNFSePorFaixa;
  std::string ConsultarNFSeServicoPrestado;
  std::string ConsultarNFSeServicoTomado;
  std::string ConsultarLinkNFSe;
  std::string CancelarNFSe;
  std::string GerarNFSe;
  std::string RecepcionarSincrono;
  std::string SubstituirNFSe;
  std::string AbrirSessao;
  std::string FecharSessao;
  std::string TesteEnvio;
  std::string SoapAction;
  std::string GerarToken;
  std::string EnviarEvento;
  std::string ConsultarEvento;
  std::string ConsultarDFe;
  std::string ConsultarParam;
  std::string ConsultarSeqRps;
  std::string ObterDANFSE;
};

// The section holding the national-standard addresses.
inline constexpr std::string_view kSecaoPadraoNacional = "PadraoNacional";

// Each reader overwrites the fields it reads; a missing key gives "" (the
// other services: the Recepcionar address just read).
struct TConfigWebServices {
  std::string VersaoDados;
  std::string VersaoAtributo;
  std::string NomeAtributoVersao;
  TWebserviceInfo Producao;
  TWebserviceInfo Homologacao;

  void CarregarUrlsProducao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarUrlsHomologacao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarLinkURLProducao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarLinkURLHomologacao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarNameSpaceProducao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarNameSpaceHomologacao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarXMLNameSpaceProducao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarXMLNameSpaceHomologacao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarSoapActionProducao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  void CarregarSoapActionHomologacao(const vero::rtl::TCustomIniFile& ini, std::string_view secao);
  // One address of section "PadraoNacional", chosen by a national service
  // name; another name raises the conversion error of that enumeration.
  void CarregarUrlProducaoPadraoNacional(const vero::rtl::TCustomIniFile& ini, std::string_view servico);
  void CarregarUrlHomologacaoPadraoNacional(const vero::rtl::TCustomIniFile& ini, std::string_view servico);
};

// ======== message elements ========

struct TDocElement {
  std::string NameSpace;
  std::string ElementoInf;
  std::string ElementoDoc;
};

struct TConfigMsgDados {
  std::string Prefixo;
  std::string PrefixoTipos;
  std::string Cabecalho;
  TDocElement XmlRps;
  TDocElement LoteRps;
  TDocElement LoteRpsSincrono;
  TDocElement ConsultarSituacao;
  TDocElement ConsultarLote;
  TDocElement ConsultarNFSeRps;
  TDocElement ConsultarNFSe;
  TDocElement ConsultarNFSePorChave;
  TDocElement ConsultarNFSePorFaixa;
  TDocElement ConsultarNFSeServicoPrestado;
  TDocElement ConsultarNFSeServicoTomado;
  TDocElement ConsultarLinkNFSe;
  TDocElement CancelarNFSe;
  TDocElement GerarNFSe;
  TDocElement SubstituirNFSe;
  TDocElement AbrirSessao;
  TDocElement FecharSessao;
  TDocElement GerarToken;
  TDocElement EnviarEvento;
  TDocElement ConsultarEvento;
  TDocElement ConsultarDFe;
  TDocElement ConsultarParam;
  TDocElement ConsultarSeqRps;
  TDocElement ObterDANFSE;
  bool NameSpaceRpsNoLote = false;
  bool LoteComPrestador = false;
  bool ConsultaLoteComNumeroLote = false;
};

// ======== signing ========

struct TConfigAssinar {
  bool Rps = false;
  bool LoteRps = false;
  bool ConsultarSituacao = false;
  bool ConsultarLote = false;
  bool ConsultarNFSeRps = false;
  bool ConsultarNFSe = false;
  bool ConsultarNFSePorChave = false;
  bool ConsultarNFSePorFaixa = false;
  bool ConsultarNFSeServicoPrestado = false;
  bool ConsultarNFSeServicoTomado = false;
  bool ConsultarLinkNFSe = false;
  bool CancelarNFSe = false;
  bool RpsGerarNFSe = false;
  bool LoteGerarNFSe = false;
  bool RpsSubstituirNFSe = false;
  bool SubstituirNFSe = false;
  bool AbrirSessao = false;
  bool FecharSessao = false;
  bool GerarToken = false;
  bool EnviarEvento = false;
  bool ConsultarEvento = false;
  bool ConsultarDFe = false;
  bool ConsultarParam = false;
  bool ConsultarSeqRps = false;
  bool AtributoIdDoProvedor = false;
  conv::TAssinaturas Assinaturas = conv::TAssinaturas::taConfigProvedor;
  std::string PrefixoIdAssinatura;
  bool ObterDANFSE = false;
};

// ======== schemas ========

// The schema name of a message the provider does not implement.
inline constexpr std::string_view kSchemaNaoImplementado = "***";

struct TConfigSchemas {
  std::string Recepcionar;
  std::string ConsultarSituacao;
  std::string ConsultarLote;
  std::string ConsultarNFSeRps;
  std::string ConsultarNFSe;
  std::string ConsultarNFSePorChave;
  std::string ConsultarNFSePorFaixa;
  std::string ConsultarNFSeServicoPrestado;
  std::string ConsultarNFSeServicoTomado;
  std::string CancelarNFSe;
  std::string GerarNFSe;
  std::string RecepcionarSincrono;
  std::string SubstituirNFSe;
  std::string AbrirSessao;
  std::string FecharSessao;
  std::string Teste;
  std::string GerarToken;
  std::string EnviarEvento;
  std::string ConsultarEvento;
  std::string ConsultarDFe;
  std::string ConsultarParam;
  std::string ConsultarSeqRps;
  std::string ConsultarLinkNFSe;
  std::string ObterDANFSE;
  bool Validar = false;
};

// The schema of a method's message: the batch kinds (tmGerarLote, tmTeste,
// tmTodos) use Teste, every other method the field of its name.
const std::string& SchemaDoMetodo(const TConfigSchemas& schemas, conv::TMetodo metodo);
// With validation on, a message whose schema is "***" is answered with
// X001 instead of being validated.
bool SchemaNaoImplementado(const TConfigSchemas& schemas, conv::TMetodo metodo);
inline constexpr std::string_view kCodigoNaoImplementado = "X001";
inline constexpr std::string_view kMsgNaoImplementado = "Serviço não implementado pelo Provedor.";

// ======== the provider base's defaults and loading ========

// What the general settings copy from the NFS-e configuration.
struct TOrigemConfigGeral {
  conv::TnfseProvedor Provedor = conv::TnfseProvedor::proNenhum;
  conv::TVersaoNFSe Versao = conv::TVersaoNFSe::ve100;
  std::string xMunicipio;
  // The web-service environment code: 1 production, anything else
  // homologation.
  int32_t AmbienteCodigo = 0;
  int32_t CodigoMunicipio = 0;
  std::string IniTabServicos;
  bool TabServicosExt = false;
  conv::TAssinaturas Assinaturas = conv::TAssinaturas::taConfigProvedor;
};

// The provider base's configuration step for the five records: the fixed
// defaults, every schema "nfse.xsd" with validation on, no version
// attribute name, and the copies of the configuration.
void PadroesProvedor(const TOrigemConfigGeral& origem, TConfigGeral& geral, TConfigWebServices& webServices,
                     TConfigMsgDados& msgDados, TConfigAssinar& assinar, TConfigSchemas& schemas);

// Addresses and parameters from the services INI: the city's section, then
// the provider's (its parameters behind the city's), then the national one.
void CarregarURL(const vero::rtl::TCustomIniFile& ini, std::string_view secaoCidade, std::string_view secaoProvedor,
                 TConfigGeral& geral, TConfigWebServices& webServices);

}  // namespace vero::documents::nfse
