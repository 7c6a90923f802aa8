#pragma once
// The in-memory form of one NFS-e: the RPS/DPS the issuer sends, the NFS-e
// the city returns, the parties, the service with its values and taxes, the
// national envelope and the IBS/CBS groups. Every layout writer and reader
// of every provider, the INI layout and the commands work on this one model;
// a field a layout does not know stays at its default.
//
// Data only. Groups are held by value, so a group always exists while its
// owner lives and goes with it; lists own their items. Amounts, rates and
// percentages are double; dates are TDateTime with 0 meaning not informed;
// an enumeration starts at its first value unless stated beside it.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {

using vero::rtl::TDateTime;

using namespace vero::documents::VozuNFSeXConversao;  // NOLINT: the model names every enumeration of the family
using VozuDFeConversao::TcCredPres;
using VozuDFeConversao::TCSTIBSCBS;
using VozuDFeConversao::TIndicador;
using VozuDFeConversao::TtpEnteGov;

// ---------------------------------------------------------------------------
// Enumerations whose code texts belong to each provider (no table of their
// own); ordinals from 0 in declaration order.

enum class TTipoRPS : uint8_t { trRPS, trNFConjugada, trCupom, trNenhum };
enum class TTipoPessoa : uint8_t { tpPFNaoIdentificada, tpPF, tpPJdoMunicipio, tpPJforaMunicipio, tpPJforaPais };
// The last two: withheld outside the municipality, and owed outside it and
// not withheld (the codes "F" and "D" of the layouts that have them).
enum class TnfseIssRetido : uint8_t {
  stRetencao, stNormal, stSubstituicao, stNenhum, stRetidoForaMunicipio, stDevidoForaNaoRetido
};
// rtNenhum: no party withholds (the answers that leave it empty).
enum class TnfseResponsavelRetencao : uint8_t { rtTomador, rtPrestador, rtIntermediario, rtNenhum };
enum class TEnderecoInformado : uint8_t { eiSim, eiNao, eiVazio };
enum class TnfseCondicaoPagamento : uint8_t {
  cpAVista, cpNaApresentacao, cpAPrazo, cpCartaoCredito, cpCartaoDebito, cpCheque, cpDeposito, cpOutros
};
// In the order of the providers' one-letter codes C, E, F, K, N, T, G, H, M.
enum class TTributacao : uint8_t {
  ttIsentaISS, ttNaoIncidencianoMunic, ttImune, ttExigibilidadeSusp, ttNaoTributavel, ttTributavel,
  ttTributavelFixo, ttTributavelSN, ttMEI
};
enum class TTipoDeducao : uint8_t {
  tdNenhum, tdMateriais, tdSubEmpreitada, tdValor, tdVeiculacao, tdIntermediacao, tdEquipamentos, tdPercentual,
  tdPercMateriais, tdServicos, tdMapaConstCivil, tdMercadorias, tdDeducaoValor, tdDecisaoJudicial,
  tdIncentivoFiscal
};
enum class TDeducaoPor : uint8_t { dpNenhum, dpPercentual, dpValor };

// An owning list of the model: New() builds an item with its own defaults,
// appends it and hands it back; Items, Count, Clear and Delete are the base
// list's (Clear and Delete free what they remove).
template <typename T>
class TNFSeLista : public vero::foundation::TVozuObjectList<T> {
 public:
  TNFSeLista() : vero::foundation::TVozuObjectList<T>(true) {}
  T* New() {
    auto item = std::make_unique<T>();
    T* result = item.get();
    this->Add(std::move(item));
    return result;
  }
};

// ---------------------------------------------------------------------------
// Identification

class TInfID {
 public:
  std::string ID;
};

class TIdentificacaoRps {
 public:
  std::string Numero;
  std::string Serie;
  TTipoRPS Tipo{};
};

class TIdentificacaoNfse {
 public:
  std::string NumeroNFSe;
  std::string CNPJ;
  std::string InscricaoMunicipal;
  std::string CodigoMunicipio;
};

class TPedidoCancelamento {
 public:
  TInfID InfID;
  TIdentificacaoNfse IdentificacaoNfse;
  std::string CodCancel;
};

class TConfirmacaoCancelamento {
 public:
  std::string Id;
  TInfID InfID;
  TPedidoCancelamento Pedido;
  bool Sucesso = false;
  TDateTime DataHora = 0;
};

class TSubstituicao {
 public:
  std::string chSubstda;
  TcMotivo cMotivo{};
  std::string xMotivo;
};

class TIdentificacaoOrgaoGerador {
 public:
  std::string CodigoMunicipio;
  std::string UF;
};

// ---------------------------------------------------------------------------
// Parties

class TIdentificacao {
 public:
  std::string CNPJCPF;
  std::string InscricaoMunicipal;
  std::string InscricaoEstadual;
  std::string DocEstrangeiro;
  TTipoPessoa TipoPessoa{};
  std::string NIF;
  std::string CAEPF;
  TNaoNIF cNaoNIF{};
};

class TEndereco {
 public:
  TEnderecoInformado EnderecoInformado{};
  std::string TipoLogradouro;
  std::string Endereco;
  std::string Numero;
  std::string Complemento;
  std::string TipoBairro;
  std::string Bairro;
  std::string CodigoMunicipio;  // IBGE
  std::string UF;
  std::string CEP;
  std::string xMunicipio;
  int32_t CodigoPais = 0;
  std::string xPais;
  std::string PontoReferencia;
};

class TContato {
 public:
  std::string Telefone;
  std::string Email;
  std::string DDD;
  std::string TipoTelefone;
  std::string xSite;
};

class TDadosPrestador {
 public:
  TIdentificacao IdentificacaoPrestador;
  std::string RazaoSocial;
  std::string NomeFantasia;
  TEndereco Endereco;
  TContato Contato;
  int32_t cUF = 0;
  std::string crc;
  std::string crc_estado;
  double ValorReceitaBruta = 0;
  std::string Anexo;
  TDateTime DataInicioAtividade = 0;
};

class TDadosTomador {
 public:
  TIdentificacao IdentificacaoTomador;
  std::string RazaoSocial;
  std::string NomeFantasia;
  TEndereco Endereco;
  TContato Contato;
  TnfseSimNao AtualizaTomador = TnfseSimNao::snSim;
  TnfseSimNao TomadorExterior = TnfseSimNao::snNao;
  TnfseSimNao TomadorSubstitutoTributario = TnfseSimNao::snNao;
};

class TDadosIntermediario {
 public:
  TIdentificacao IdentificacaoIntermediario;
  std::string RazaoSocial;
  TnfseIssRetido IssRetido = TnfseIssRetido::stRetencao;
  TEndereco Endereco;
  TContato Contato;
  std::string CodigoMunicipio;  // IBGE
};

// The issuer (emit) of the national envelope.
class TDadosPessoa {
 public:
  TIdentificacao Identificacao;
  std::string RazaoSocial;
  std::string NomeFantasia;
  TEndereco Endereco;
  TContato Contato;
};

// The supplier of a deduction document.
class TInfoPessoa {
 public:
  TIdentificacao Identificacao;
  std::string RazaoSocial;
  TEndereco Endereco;
  TContato Contato;
};

class TDadosTransportadora {
 public:
  std::string xNomeTrans;
  std::string xCpfCnpjTrans;
  std::string xInscEstTrans;
  std::string xPlacaTrans;
  std::string xEndTrans;
  int32_t cMunTrans = 0;
  std::string xMunTrans;
  std::string xUFTrans;
  int32_t cPaisTrans = 0;
  std::string xPaisTrans;
  TnfseFrete vTipoFreteTrans{};
};

// ---------------------------------------------------------------------------
// Service: deductions, taxes and deduction documents

class TDadosDeducao {
 public:
  TTipoDeducao TipoDeducao{};
  std::string CpfCnpj;
  std::string NumeroNotaFiscalReferencia;
  double ValorTotalNotaFiscal = 0;
  double PercentualADeduzir = 0;
  double ValorADeduzir = 0;
};

class TDadosProfissionalParceiro {
 public:
  TIdentificacao Identificacao;
  std::string RazaoSocial;
  double PercentualProfissionalParceiro = 0;
};

class TDeducaoCollectionItem {
 public:
  TDeducaoPor DeducaoPor{};
  TTipoDeducao TipoDeducao{};
  std::string CpfCnpjReferencia;
  std::string NumeroNFReferencia;
  double ValorTotalReferencia = 0;
  double PercentualDeduzir = 0;
  double ValorDeduzir = 0;
};
class TDeducaoCollection : public TNFSeLista<TDeducaoCollectionItem> {};

class TImpostoCollectionItem {
 public:
  int32_t Codigo = 0;
  std::string Descricao;
  double Aliquota = 0;
  double Valor = 0;
};
class TImpostoCollection : public TNFSeLista<TImpostoCollectionItem> {};

class TNFSeMun {
 public:
  std::string cMunNFSeMun;
  std::string nNFSeMun;
  std::string cVerifNFSeMun;
};

class TNFNFS {
 public:
  std::string nNFS;
  std::string modNFS;
  std::string serieNFS;
};

class TDocDeducaoCollectionItem {
 public:
  std::string chNFSe;
  std::string chNFe;
  TNFSeMun NFSeMun;
  TNFNFS NFNFS;
  std::string nDocFisc;
  std::string nDoc;
  TtpDedRed tpDedRed{};
  std::string xDescOutDed;
  TDateTime dtEmiDoc = 0;
  double vDedutivelRedutivel = 0;
  double vDeducaoReducao = 0;
  TInfoPessoa fornec;
};
class TDocDeducaoCollection : public TNFSeLista<TDocDeducaoCollectionItem> {};

class TtribMun {
 public:
  TtribISSQN tribISSQN{};
  int32_t cPaisResult = 0;
  TtpBM tpBM = TtpBM::tbNenhum;
  std::string nBM;
  double vRedBCBM = 0;
  double pRedBCBM = 0;
  TtpSusp tpSusp = TtpSusp::tsNenhum;
  std::string nProcesso;
  TtpImunidade tpImunidade = TtpImunidade::timNenhum;
  double pAliq = 0;
  TtpRetISSQN tpRetISSQN{};
};

class TtribFed {
 public:
  TCST CST{};
  double vBCPisCofins = 0;
  double pAliqPis = 0;
  double pAliqCofins = 0;
  double vPis = 0;
  double vCofins = 0;
  TtpRetPisCofins tpRetPisCofins{};
  double vRetCP = 0;
  double vRetIRRF = 0;
  double vRetCSLL = 0;
  double vBCPCP = 0;
  double vBCCSLL = 0;
  double vBCPIRRF = 0;
};

class TtotTrib {
 public:
  double vTotTribFed = 0;
  double vTotTribEst = 0;
  double vTotTribMun = 0;
  double pTotTribFed = 0;
  double pTotTribEst = 0;
  double pTotTribMun = 0;
  TindTotTrib indTotTrib = TindTotTrib::indSim;
  double pTotTribSN = 0;
};

// Values of the whole service.
class TValores {
 public:
  double ValorServicos = 0;
  double ValorDeducoes = 0;
  double ValorPis = 0;
  double ValorCofins = 0;
  double ValorInss = 0;
  double ValorIr = 0;
  double ValorCsll = 0;
  double ValorCpp = 0;
  // TDadosServico sets it to not withheld; a TValores of its own starts withheld.
  TnfseIssRetido IssRetido{};
  double ValorIss = 0;
  double OutrasRetencoes = 0;
  double BaseCalculo = 0;
  double Aliquota = 0;
  double AliquotaSN = 0;
  double AliquotaPis = 0;
  double AliquotaCofins = 0;
  double AliquotaInss = 0;
  double AliquotaIr = 0;
  double AliquotaCsll = 0;
  double AliquotaCpp = 0;
  double OutrosDescontos = 0;
  double ValorLiquidoNfse = 0;
  double ValorIssRetido = 0;
  double DescontoCondicionado = 0;
  double DescontoIncondicionado = 0;
  std::string JustificativaDeducao;
  std::string dsImpostos;
  double valorOutrasRetencoes = 0;
  std::string DescricaoOutrasRetencoes;
  double ValorRepasse = 0;
  double vtDespesas = 0;
  // Expenses passed on to the taker, outside the service's amount.
  double ValorDespesas = 0;
  double ValorTotalRecebido = 0;
  double ValorTotalTributos = 0;
  double IrrfIndenizacao = 0;
  TnfseSimNao RetidoPis{};
  TnfseSimNao RetidoCofins{};
  TnfseSimNao RetidoInss{};
  TnfseSimNao RetidoIr{};
  TnfseSimNao RetidoCsll{};
  TnfseSimNao RetidoCpp{};
  double QtdeDiaria = 0;
  double ValorTaxaTurismo = 0;
  double ValorRecebido = 0;
  double AliquotaDeducoes = 0;
  TDocDeducaoCollection DocDeducao;
  TtribMun tribMun;
  TtribFed tribFed;
  TtotTrib totTrib;
  TTipoDeducao TipoDeducao{};
  double RetencoesFederais = 0;
  double ValorTotalNotaFiscal = 0;
  double totalAproxTrib = 0;
  double ValorMulta = 0;
  double ValorJuros = 0;
  double ValorIPI = 0;
  std::string UnidadeServico;
  double ValorFinalCobrado = 0;
  double ValorInicialCobrado = 0;
  TCSTPis CSTPis = TCSTPis::cstPisVazio;
  TtpRetPisCofins tpRetPisCofins = TtpRetPisCofins::trpcNaoRetido;
  double BaseCalculoPISCOFINS = 0;
};

// One service item. Unlike the service's values, ISSRetido starts withheld.
class TItemServicoCollectionItem {
 public:
  std::string CodServico;
  std::string codLCServico;
  std::string ItemListaServico;
  std::string xItemListaServico;
  std::string Descricao;
  std::string Unidade = "UN";
  TUnidade TipoUnidade{};
  double Quantidade = 0;
  double ValorUnitario = 0;
  double ValorTotal = 0;
  double BaseCalculo = 0;
  double ValorDeducoes = 0;
  std::string xJustDeducao;
  double DescontoCondicionado = 0;
  double DescontoIncondicionado = 0;
  double QtdeDiaria = 0;
  double ValorTaxaTurismo = 0;
  double AliqReducao = 0;
  double ValorReducao = 0;
  double Aliquota = 0;
  double ValorISS = 0;
  double ValorISSRetido = 0;
  double AliqISSST = 0;
  double ValorISSST = 0;
  double ValorBCCSLL = 0;
  double AliqRetCSLL = 0;
  double ValorCSLL = 0;
  double ValorBCPIS = 0;
  double AliqRetPIS = 0;
  double ValorPIS = 0;
  double ValorBCCOFINS = 0;
  double AliqRetCOFINS = 0;
  double ValorCOFINS = 0;
  double ValorBCINSS = 0;
  double AliqRetINSS = 0;
  double ValorINSS = 0;
  double ValorBCRetIRRF = 0;
  double AliqRetIRRF = 0;
  double ValorIRRF = 0;
  TnfseSimNao Tributavel{};
  std::string idCnae;
  TDadosDeducao DadosDeducao;
  TnfseSimNao TribMunPrestador{};
  std::string CodMunPrestacao;
  int32_t SituacaoTributaria = 0;
  std::string CodCNO;
  double ValorTributavel = 0;
  TDadosProfissionalParceiro DadosProfissionalParceiro;
  std::string CodigoCnae;
  double TotalAproxTribServ = 0;
  int32_t cMunPrestacao = 0;
  int32_t CodigoPais = 0;
  std::string CodigoTributacaoMunicipio;
  std::string CodigoNBS;
  std::string CodigoInterContr;
  std::string xNBS;
  TnfseSimNao RetidoCSLL{};
  TnfseSimNao RetidoPIS{};
  TnfseSimNao RetidoCOFINS{};
  TnfseSimNao RetidoINSS{};
  TnfseSimNao RetidoIRRF{};
  double AliqRetCPP = 0;
  double ValorBCCPP = 0;
  TnfseSimNao RetidoCPP{};
  double ValorCPP = 0;
  TnfseExigibilidadeISS ExigibilidadeISS{};
  std::string xMunicipioIncidencia;
  std::string InfAdicional;
  std::string NumeroProcesso;
  int32_t MunicipioIncidencia = 0;
  TnfseResponsavelRetencao ResponsavelRetencao{};
  std::string CodigoServicoNacional;
  TEndereco Endereco;
  std::string CodigoTributacaoNacional;
  double ValorRecebido = 0;
  double AliquotaDeducoes = 0;
  std::string xCodigoTributacaoMunicipio;
  std::string IdentifNaoExigibilidade;
  TTipoLancamento TipoLancamento{};
  TOperacao Operacao{};
  TTributacao Tributacao{};
  std::string CFPS;
  std::string FonteCargaTributaria;
  double PercentualCargaTributaria = 0;
  double ValorCargaTributaria = 0;
  bool PrestadoEmViasPublicas = false;
  TLocalPrestacao LocalPrestacao{};
  std::string xFormaPagamento;
  std::string cClassTrib;
  std::string INDOP;
  TnfseIssRetido ISSRetido{};
  double OutrasRetencoes = 0;
  std::string DescricaoOutrasRetencoes;
  double OutrosDescontos = 0;
  double ValorRepasse = 0;
  double AliquotaSN = 0;
  double ValorLiquidoNfse = 0;
  double IrrfIndenizacao = 0;
  double RetencoesFederais = 0;
  double ValorIPI = 0;
  double ValorFinalCobrado = 0;
  double ValorInicialCobrado = 0;
  double AliqIBS = 0;
  double AliqCBS = 0;
};
class TItemServicoCollection : public TNFSeLista<TItemServicoCollectionItem> {};

// ---------------------------------------------------------------------------
// Special cases of the national DPS

class TComExterior {
 public:
  TmdPrestacao mdPrestacao{};
  TvincPrest vincPrest{};
  int32_t tpMoeda = 0;
  double vServMoeda = 0;
  TmecAFComexP mecAFComexP{};
  TmecAFComexT mecAFComexT{};
  TMovTempBens movTempBens{};
  std::string nDI;
  std::string nRE;
  int32_t mdic = 0;
};

class TLocacao {
 public:
  Tcateg categ{};
  Tobjeto objeto{};
  std::string extensao;
  int32_t nPostes = 0;
};

class TEvento {
 public:
  std::string xNome;
  TDateTime dtIni = 0;
  TDateTime dtFim = 0;
  std::string idAtvEvt;
  TEndereco Endereco;
  int32_t AtividadeEventoOpcao = 0;
};

class TExplRod {
 public:
  TcategVeic categVeic{};
  int32_t nEixos = 0;
  Trodagem rodagem{};
  std::string sentido;
  std::string placa;
  std::string codAcessoPed;
  std::string codContrato;
};

class TgItemPedCollectionItem {
 public:
  std::string xItemPed;
};
class TgItemPedCollection : public TNFSeLista<TgItemPedCollectionItem> {};

class TinfoCompl {
 public:
  std::string idDocTec;
  std::string docRef;
  std::string xInfComp;
  std::string xPed;
  TgItemPedCollection gItemPed;
};

class TDadosServico {
 public:
  // Not withheld for the service as a whole (an item starts withheld).
  TDadosServico() { Valores.IssRetido = TnfseIssRetido::stNormal; }

  TValores Valores;
  std::string ItemListaServico;
  std::string CodigoCnae;
  std::string CodigoTributacaoMunicipio;
  std::string xCodigoTributacaoMunicipio;
  std::string Discriminacao;
  std::string CodigoMunicipio;  // IBGE
  std::string MunicipioPrestacaoServico;
  int32_t CodigoPais = 0;
  std::string xPais;
  TnfseExigibilidadeISS ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  int32_t MunicipioIncidencia = 0;
  std::string NumeroProcesso;
  std::string xItemListaServico;
  TItemServicoCollection ItemServico;
  TnfseResponsavelRetencao ResponsavelRetencao{};
  std::string Descricao;
  TDeducaoCollection Deducao;
  TOperacao Operacao = TOperacao::toSemDeducao;
  TTributacao Tributacao{};
  std::string UFPrestacao;
  double ValorCargaTributaria = 0;
  double PercentualCargaTributaria = 0;
  std::string FonteCargaTributaria;
  double ValorTotalRecebido = 0;
  bool PrestadoEmViasPublicas = false;
  TLocalPrestacao LocalPrestacao = TLocalPrestacao::lpMunicipio;
  TTipoLancamento TipoLancamento{};
  std::string CodigoNBS;
  std::string CodigoInterContr;
  TComExterior ComExterior;
  TLocacao Locacao;
  TEvento Evento;
  TExplRod ExplRod;
  TinfoCompl infoCompl;
  TImpostoCollection Imposto;
  std::string IdentifNaoExigibilidade;
  std::string xMunicipioIncidencia;
  std::string CFPS;
  TEndereco Endereco;
  std::string InfAdicional;
  std::string xFormaPagamento;
  std::string CodigoNCM;
  std::string cClassTrib;
  std::string INDOP;
  // The operation indicator carried with the service (DBSeller's fallback).
  std::string cIndOp;
  std::string CodigoServicoNacional;
  int32_t cMunPrestacao = 0;
  std::string xPed;
  std::string nItemPed;
  std::string CodigoAnexoSN;
  std::string CodigoTributacaoNacional;
};

class TDadosConstrucaoCivil {
 public:
  std::string CodigoObra;
  std::string Art;
  TEndereco Endereco;
  std::string nCei;
  std::string nProj;
  std::string nMatri;
  std::string nNumeroEncapsulamento;
  std::string inscImobFisc;
  int32_t TipoIdentificacaoObra = 0;
  std::string LocalConstrucao;
  // A renovation rather than a new work (Tecnos).
  TnfseSimNao ReformaCivil = TnfseSimNao::snNao;
  int32_t Cib = 0;
  int32_t ObrasOpcao = 0;
  // Where the work is identified and when it began (Conam's work record).
  std::string IdLocal;
  TDateTime DataInicio = 0;
};

// ---------------------------------------------------------------------------
// IBS/CBS declared by the issuer (DPS side)

class TgRefNFSeCollectionItem {
 public:
  std::string refNFSe;
};
class TgRefNFSeCollection : public TNFSeLista<TgRefNFSeCollectionItem> {};

class TendNac {
 public:
  int32_t CodigoMunicipio = 0;
  std::string CEP;
  std::string UF;
};

class TendExt {
 public:
  int32_t CodigoPais = 0;
  std::string cEndPost;
  std::string xCidade;
  std::string xEstProvReg;
};

class Tender {
 public:
  TendNac endNac;
  TendExt endExt;
  std::string Logradouro;
  std::string Numero;
  std::string Complemento;
  std::string Bairro;
  std::string UF;
  std::string xMunicipio;
};

class TDadosdaPessoa {
 public:
  std::string CNPJCPF;
  std::string NIF;
  TNaoNIF cNaoNIF{};
  std::string RazaoSocial;
  Tender Endereco;
  std::string Telefone;
  std::string Email;
  std::string InscricaoEstadual;
  std::string InscricaoMunicipal;
  std::string xPais;
  std::string TipoServico;
};

class TenderImovel {
 public:
  std::string CEP;
  TendExt endExt;
  std::string Logradouro;
  std::string Numero;
  std::string Complemento;
  std::string Bairro;
  // Layouts that name the property's municipality and State.
  std::string UF;
  int32_t CodigoMunicipio = 0;  // IBGE
};

class TDadosimovel {
 public:
  std::string inscImobFisc;
  std::string cCIB;
  TenderImovel Endereco;
};

class TdFeNacional {
 public:
  TtipoChaveDFe tipoChaveDFe{};
  std::string xTipoChaveDFe;
  std::string chaveDFe;
};

class TdocFiscalOutro {
 public:
  int32_t cMunDocFiscal = 0;
  std::string nDocFiscal;
  std::string xDocFiscal;
};

class TdocOutro {
 public:
  std::string nDoc;
  std::string xDoc;
};

class Tfornec {
 public:
  std::string CNPJCPF;
  std::string NIF;
  TNaoNIF cNaoNIF{};
  std::string xNome;
};

class TdocumentosCollectionItem {
 public:
  TdFeNacional dFeNacional;
  TdocFiscalOutro docFiscalOutro;
  TdocOutro docOutro;
  Tfornec fornec;
  TDateTime dtEmiDoc = 0;
  TDateTime dtCompDoc = 0;
  TtpReeRepRes tpReeRepRes{};
  std::string xTpReeRepRes;
  double vlrReeRepRes = 0;
};
class TdocumentosCollection : public TNFSeLista<TdocumentosCollectionItem> {};

class TgReeRepRes {
 public:
  TdocumentosCollection documentos;
};

class TgTribRegular {
 public:
  TCSTIBSCBS CSTReg{};
  std::string cClassTribReg;
};

class TgDif {
 public:
  double pDifUF = 0;
  double pDifMun = 0;
  double pDifCBS = 0;
};

class TgIBSCBS {
 public:
  TCSTIBSCBS CST{};
  std::string cClassTrib;
  TcCredPres cCredPres{};
  TgTribRegular gTribRegular;
  TgDif gDif;
};

class Ttrib {
 public:
  TgIBSCBS gIBSCBS;
};

class Tvalorestrib {
 public:
  TgReeRepRes gReeRepRes;
  Ttrib trib;
  double ValorIbsMunicipal = 0;
  double Cbs = 0;
  double IbsEstadual = 0;
  double ValorCbs = 0;
  double ValorIbsEstadual = 0;
  double IbsMunicipal = 0;
};

class TIBSCBSDPS {
 public:
  TfinNFSe finNFSe{};
  TindFinal indFinal{};
  std::string cIndOp;
  TtpOperGovNFSe tpOper{};
  TgRefNFSeCollection gRefNFSe;
  TtpEnteGov tpEnteGov{};
  TindDest indDest{};
  TDadosdaPessoa dest;
  TDadosimovel imovel;
  Tvalorestrib valores;
  TIndicador OperExterior{};
  std::string OperUF;
  std::string OperxCidade;
  TIndicador ConsumoPessoal{};
  TIndicador IndOpeOne{};
  TIdLocalIncidencia IdLocalIncidencia{};
  // The reimbursed, passed-on or re-billed amount (Conam's tax-reform record).
  double ValorReeRepRes = 0;
};

// ---------------------------------------------------------------------------
// IBS/CBS computed by the national system (NFS-e side)

class TUF {
 public:
  double pIBSUF = 0;
  double pRedAliqUF = 0;
  double pAliqEfetUF = 0;
};

class TMun {
 public:
  double pIBSMun = 0;
  double pRedAliqMun = 0;
  double pAliqEfetMun = 0;
};

class TFed {
 public:
  double pCBS = 0;
  double pRedAliqCBS = 0;
  double pAliqEfetCBS = 0;
};

class TvaloresIBSCBS {
 public:
  double vBC = 0;
  double vCalcReeRepRes = 0;
  TUF uf;
  TMun mun;
  TFed fed;
};

class TgTribRegularNFSe {
 public:
  double pAliqEfeRegIBSUF = 0;
  double vTribRegIBSUF = 0;
  double pAliqEfeRegIBSMun = 0;
  double vTribRegIBSMun = 0;
  double pAliqEfeRegCBS = 0;
  double vTribRegCBS = 0;
};

class TgTribCompraGov {
 public:
  double pIBSUF = 0;
  double vIBSUF = 0;
  double pIBSMun = 0;
  double vIBSMun = 0;
  double pCBS = 0;
  double vCBS = 0;
};

class TgIBSCredPres {
 public:
  double pCredPresIBS = 0;
  double vCredPresIBS = 0;
};

class TgIBSUFTot {
 public:
  double vDifUF = 0;
  double vIBSUF = 0;
};

class TgIBSMunTot {
 public:
  double vDifMun = 0;
  double vIBSMun = 0;
};

class TgIBS {
 public:
  double vIBSTot = 0;
  TgIBSCredPres gIBSCredPres;
  TgIBSUFTot gIBSUFTot;
  TgIBSMunTot gIBSMunTot;
};

class TgCBSCredPres {
 public:
  double pCredPresCBS = 0;
  double vCredPresCBS = 0;
};

class TgCBS {
 public:
  TgCBSCredPres gCBSCredPres;
  double vDifCBS = 0;
  double vCBS = 0;
};

class TtotCIBS {
 public:
  double vTotNF = 0;
  TgTribRegularNFSe gTribRegular;
  TgTribCompraGov gTribCompraGov;
  TgIBS gIBS;
  TgCBS gCBS;
};

class TIBSCBSNfse {
 public:
  int32_t cLocalidadeIncid = 0;  // IBGE
  std::string xLocalidadeIncid;
  double pRedutor = 0;
  TvaloresIBSCBS valores;
  TtotCIBS totCIBS;
  std::string UFLocalidadeIncid;
};

// ---------------------------------------------------------------------------
// National envelope and returned values

// Serves both the ABRASF-style values of an NFS-e and the national
// envelope's vBC, pAliqAplic, vISSQN and vLiq (first four fields).
class TValoresNfse {
 public:
  double BaseCalculo = 0;
  double Aliquota = 0;
  double ValorIss = 0;
  double ValorLiquidoNfse = 0;
  double vCalcDR = 0;
  std::string tpBM;
  double vCalcBM = 0;
  double vTotalRet = 0;
};

class TinfNFSe {
 public:
  std::string Id;
  std::string xLocEmi;
  std::string xLocPrestacao;
  std::string nNFSe;
  int32_t cLocIncid = 0;
  std::string xLocIncid;
  std::string xTribNac;
  std::string xTribMun;
  std::string xNBS;
  std::string verAplic;
  TambGer ambGer{};
  TtpEmis tpEmis{};
  TprocEmi procEmi{};
  int32_t cStat = 0;
  TDateTime dhProc = 0;
  std::string nDFSe;
  TDadosPessoa emit;
  TValoresNfse valores;
  TIBSCBSNfse IBSCBS;
  std::string UFLocEmi;
};

// ---------------------------------------------------------------------------
// Payment and provider-specific lists

class TParcelasCollectionItem {
 public:
  TnfseCondicaoPagamento Condicao{};
  std::string Parcela;
  TDateTime DataVencimento = 0;
  double Valor = 0;
};
class TParcelasCollection : public TNFSeLista<TParcelasCollectionItem> {};

class TCondicaoPagamento {
 public:
  TnfseCondicaoPagamento Condicao{};
  int32_t QtdParcela = 0;
  TParcelasCollection Parcelas;
  TDateTime DataCriacao = 0;
  TDateTime DataVencimento = 0;
  std::string InstrucaoPagamento;
  int32_t CodigoVencimento = 0;
};

class TQuartoCollectionItem {
 public:
  int32_t CodigoInternoQuarto = 0;
  int32_t QtdHospedes = 0;
  TDateTime CheckIn = 0;
  int32_t QtdDiarias = 0;
  double ValorDiaria = 0;
};
class TQuartoCollection : public TNFSeLista<TQuartoCollectionItem> {};

class TDespesaCollectionItem {
 public:
  std::string nItemDesp;
  std::string xDesp;
  TDateTime dDesp = 0;
  double vDesp = 0;
};
class TDespesaCollection : public TNFSeLista<TDespesaCollectionItem> {};

class TGenericosCollectionItem {
 public:
  std::string Titulo;
  std::string Descricao;
};
class TGenericosCollection : public TNFSeLista<TGenericosCollectionItem> {};

class TemailCollectionItem {
 public:
  std::string emailCC;
};
class TemailCollection : public TNFSeLista<TemailCollectionItem> {};

// What the link builder fills its placeholders from; an empty field is
// taken from the document.
class TLinkNFSeParam {
 public:
  int32_t Ambiente = 0;  // 0 production, any other value homologation
  std::string ProLinkURL;
  std::string HomLinkURL;
  std::string NumeroNFSe;
  std::string CodVerif;
  std::string ChaveAcesso;
  std::string ValorServico;
  std::string Cnpj;
  std::string InscMunic;
  std::string xMunicipio;
  std::string ID;
};

// ---------------------------------------------------------------------------
// The document

class TNFSe {
 public:
  TNFSe() { Clear(); }
  TNFSe(const TNFSe&) = delete;
  TNFSe& operator=(const TNFSe&) = delete;

  // Resets the identification, status and issue fields and empties the
  // seven lists; parties, the other service fields, values, IBS/CBS groups
  // and the envelope keep their contents (a reader reusing a document
  // overwrites them field by field).
  void Clear();

  // The portal address built from the parameters' template of their
  // environment; "" without parameters. Fields left empty in the
  // parameters are filled from this document (on the caller's record).
  std::string LinkNFSe(TLinkNFSeParam* Param) const;

  // The four lists below can be replaced by another list object; the
  // document then owns the given one and frees the one it held.
  void SetQuartos(std::unique_ptr<TQuartoCollection> lista);
  void SetDespesa(std::unique_ptr<TDespesaCollection> lista);
  void Setemail(std::unique_ptr<TemailCollection> lista);
  void SetGenericos(std::unique_ptr<TGenericosCollection> lista);
  TQuartoCollection& Quartos() const { return *quartos_; }
  TDespesaCollection& Despesa() const { return *despesa_; }
  TemailCollection& email() const { return *email_; }
  TGenericosCollection& Genericos() const { return *genericos_; }

  int32_t Situacao = 0;
  TStatusNFSe SituacaoNfse = TStatusNFSe::snNormal;
  std::string NomeArq;
  TInfID InfID;
  TIdentificacaoRps IdentificacaoRps;
  TDateTime DataEmissao = 0;
  TnfseNaturezaOperacao NaturezaOperacao = TnfseNaturezaOperacao::no1;
  TnfseRegimeEspecialTributacao RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  TnfseSimNao OptanteSimplesNacional = TnfseSimNao::snNao;
  TnfseSimNao OptanteMEISimei = TnfseSimNao::snNao;
  TDateTime DataOptanteSimplesNacional = 0;
  TLogradouroLocalPrestacaoServico LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpTomador;
  TnfseSimNao IncentivadorCultural = TnfseSimNao::snNao;
  TnfseSimNao Producao = TnfseSimNao::snSim;
  TStatusRPS StatusRps = TStatusRPS::srNormal;
  TIdentificacaoRps RpsSubstituido;
  TDateTime DataEmissaoRps = 0;
  std::string SeriePrestacao;
  TDadosServico Servico;
  TDadosPrestador Prestador;
  TDadosTomador Tomador;
  TDadosIntermediario Intermediario;
  TDadosConstrucaoCivil ConstrucaoCivil;
  TnfseSimNao DeducaoMateriais = TnfseSimNao::snSim;
  TCondicaoPagamento CondicaoPagamento;
  TDateTime DataPagamento = 0;
  std::string Numero;
  std::string CodigoVerificacao;
  TDateTime Competencia = 0;
  std::string NfseSubstituida;
  std::string OutrasInformacoes;
  std::string InformacoesComplementares;
  double ValorCredito = 0;
  TIdentificacaoOrgaoGerador OrgaoGerador;
  TValoresNfse ValoresNfse;
  std::string ChaveAcesso;
  std::string Link;
  std::string NumeroLote;
  std::string DescricaoCodigoTributacaoMunicipio;
  TDateTime dhRecebimento = 0;
  TConfirmacaoCancelamento NfseCancelamento;
  std::string NfseSubstituidora;
  std::string MotivoCancelamento;
  std::string JustificativaCancelamento;
  std::string CodigoCancelamento;
  std::string IdentificacaoRemessa;
  int32_t cNFSe = 0;
  std::string refNF;
  TTipoEmissao TipoEmissao = TTipoEmissao::teNormalNFSe;
  TEmpreitadaGlobal EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
  std::string ModeloNFSe;
  TnfseCanhoto Canhoto = TnfseCanhoto::tcNenhum;
  TDadosTransportadora Transportadora;
  TnfseSimNao infAdicAT = TnfseSimNao::snSim;
  std::string TipoRecolhimento;
  TTipoTributacaoRPS TipoTributacaoRPS{};
  std::string Assinatura;
  TnfseSimNao Transacao = TnfseSimNao::snSim;
  TRegRec RegRec{};
  TFrmRec FrmRec{};
  TDateTime DataFatoGerador = 0;
  double PercentualCargaTributaria = 0;
  double ValorCargaTributaria = 0;
  double PercentualCargaTributariaMunicipal = 0;
  double ValorCargaTributariaMunicipal = 0;
  double PercentualCargaTributariaEstadual = 0;
  double ValorCargaTributariaEstadual = 0;
  int32_t TipoNota = 0;
  std::string SiglaUF;
  int32_t EspecieDocumento = 0;
  int32_t SerieTalonario = 0;
  int32_t FormaPagamento = 0;
  int32_t NumeroParcelas = 0;
  int32_t id_sis_legado = 0;
  TSituacaoTrib SituacaoTrib{};
  std::string verAplic;
  TtpEmit tpEmit{};
  TOptanteSN OptanteSN = TOptanteSN::osnNaoOptante;
  TRegimeApuracaoSN RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
  TSubstituicao subst;
  TcMotivoEmisTI cMotivoEmisTI{};
  // The key of the NFS-e the taker or intermediary rejected (layout 1.01).
  std::string chNFSeRej;
  std::string cLocEmi;
  TIBSCBSDPS IBSCBS;
  TinfNFSe infNFSe;
  std::string EqptoRecibo;
  TDateTime Vencimento = 0;
  TtpXML tpXML{};
  TDadosPrestador Emitente;
  int32_t QtdReg30 = 0;
  double ValReg30 = 0;
  int32_t QtdReg40 = 0;
  int32_t QtdReg50 = 0;

 private:
  std::unique_ptr<TQuartoCollection> quartos_ = std::make_unique<TQuartoCollection>();
  std::unique_ptr<TDespesaCollection> despesa_ = std::make_unique<TDespesaCollection>();
  std::unique_ptr<TemailCollection> email_ = std::make_unique<TemailCollection>();
  std::unique_ptr<TGenericosCollection> genericos_ = std::make_unique<TGenericosCollection>();
};

}  // namespace vero::documents::nfse
