#pragma once
// Codes of the NF-e family (NF-e model 55 and NFC-e model 65): schemas,
// service layouts, versions and models; identification, item, tax, payment,
// freight, event, vehicle and tax-reform codes.
//
// Converters over parallel lists (the usual ones): XxxToStr gives "" for a
// value without code; StrToXxx(ok, text) ignores letter case, never raises
// and gives ok = false and the list's first value for an unknown text.
// The indicator of payment's second pair and the tax-reform codes are
// typed tables: exact match, EVozuException otherwise.

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/vknConversao.h"

namespace vero::documents::vknConversaoNFe {

using vknConversao::TvknTpEvento;

// ---- schemas, service layouts, versions and models ----

enum class TSchemaNFe : uint8_t {
  schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto, schEnvEPEC,
  schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento, schconsNFeDest, schdownloadNFe,
  schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schCancSubst, schPedProrrog1, schPedProrrog2,
  schCanPedProrrog1, schCanPedProrrog2, schManifDestConfirmacao, schManifDestCiencia,
  schManifDestDesconhecimento, schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega,
  schAtorInteressadoNFe, schInsucessoEntregaNFe, schCancInsucessoEntregaNFe, schConcFinanceira,
  schCancConcFinanceira, schCancGenerico, schPagIntegLibCredPresAdq, schImporALCZFM,
  schPerecPerdaRouboFurtoTranspContratFornec, schFornecNaoRealizPagAntec, schSolicApropCredPres,
  schDestItemConsPessoal, schPerecPerdaRouboFurtoTranspContratAqu, schAceiteDebitoApuracaoNotaCredito,
  schImobilizacaoItem, schSolicApropCredCombustivel, schSolicApropCredBensServicos,
  schManifPedTransfCredIBSSucessao, schManifPedTransfCredCBSSucessao, schAtualizacaoDataPrevisaoEntrega
};

enum class TLayOut : uint8_t {
  LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta,
  LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN, LayNFeConsNFeDest,
  LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao, LayAdministrarCSCNFCe, LayDistDFeInt,
  LayNFCeEPEC, LayNFeURLQRCode, LayURLConsultaNFe, LayURLConsultaNFCe
};

enum class TvknVersaoDF : uint8_t { ve200, ve300, ve310, ve400 };
enum class TvknVersaoQrCode : uint8_t { veqr000, veqr100, veqr200, veqr300 };
enum class TvknModeloDF : uint8_t { moNFe, moNFCe };
// Document filter of the distribution queries: "0", "1", "2".
enum class TvknIndicadorNFe : uint8_t { inTodas, inSemManifestacaoComCiencia, inSemManifestacaoSemCiencia };

// Option types of the NF-e and DANFE settings.
enum class TForcarGeracaoTag : uint8_t { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
enum class TvknPercentualTributos : uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
enum class TvknImprimeDescAcrescItem : uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum class TImprimirUnidQtdeValor : uint8_t { iuComercial, iuTributavel, iuComercialETributavel };
enum class TvknInformacoesDePagamento : uint8_t { eipNunca, eipAdicionais, eipQuadro };

// The value's name without "sch" ("consStatServ").
std::string SchemaNFeToStr(TSchemaNFe valor);
// "e" + the event code for the schemas of event details, else "".
std::string SchemaEventoToStr(TSchemaNFe valor);
std::string LayOutToServico(TLayOut valor);
// "RecepcaoEvento" gives the last of its three layouts; the URL layouts
// have no service name.
TLayOut ServicoToLayOut(bool& ok, std::string_view servico);
TSchemaNFe LayOutToSchema(TLayOut valor);
std::string VersaoDFToStr(TvknVersaoDF valor);
TvknVersaoDF StrToVersaoDF(bool& ok, std::string_view texto);
double VersaoDFToDbl(TvknVersaoDF valor);
// By ranges: below 3, below 3.1, below 4, 4 and above; NaN gives ve310 and
// ok = false.
TvknVersaoDF DblToVersaoDF(bool& ok, double versao);
TvknVersaoQrCode StrToVersaoQrCode(bool& ok, std::string_view texto);
double VersaoQrCodeToDbl(TvknVersaoQrCode valor);
std::string ModeloDFToStr(TvknModeloDF valor);
TvknModeloDF StrToModeloDF(bool& ok, std::string_view texto);
// Document-kind name of the web-service tables: "NFCe" or "NFe".
std::string ModeloDFToPrefixo(TvknModeloDF valor);

// ---- identification, issuer and referenced process ----

enum class TvknFinalidadeNFe : uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito };
enum class TvknDestinoOperacao : uint8_t { doInterna, doInterestadual, doExterior };
enum class TvknConsumidorFinal : uint8_t { cfNao, cfConsumidorFinal };
enum class TvknPresencaComprador : uint8_t {
  pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento, pcOutros
};
enum class TindIntermed : uint8_t { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
enum class TvknECFModRef : uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum class TvknCRT : uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
enum class TvknIndicadorProcesso : uint8_t {
  ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros
};
enum class TtpAto : uint8_t {
  taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS
};

std::string FinalidadeNFeToStr(TvknFinalidadeNFe valor);
TvknFinalidadeNFe StrToFinalidadeNFe(bool& ok, std::string_view texto);
std::string DestinoOperacaoToStr(TvknDestinoOperacao valor);
TvknDestinoOperacao StrToDestinoOperacao(bool& ok, std::string_view texto);
std::string ConsumidorFinalToStr(TvknConsumidorFinal valor);
TvknConsumidorFinal StrToConsumidorFinal(bool& ok, std::string_view texto);
std::string PresencaCompradorToStr(TvknPresencaComprador valor);
TvknPresencaComprador StrToPresencaComprador(bool& ok, std::string_view texto);
std::string IndIntermedToStr(TindIntermed valor);
TindIntermed StrToIndIntermed(bool& ok, std::string_view texto);
std::string ECFModRefToStr(TvknECFModRef valor);
TvknECFModRef StrToECFModRef(bool& ok, std::string_view texto);
// The empty text reads as the normal regime, which writes "3"; an unknown
// text also gives the normal regime.
std::string CRTToStr(TvknCRT valor);
TvknCRT StrToCRT(bool& ok, std::string_view texto);
std::string IndProcToStr(TvknIndicadorProcesso valor);
TvknIndicadorProcesso StrToIndProc(bool& ok, std::string_view texto);
std::string IndProcToDescStr(TvknIndicadorProcesso valor);
std::string TpAtoToStr(TtpAto valor);
TtpAto StrToTpAto(bool& ok, std::string_view texto);

// ---- item and item-tax codes ----

enum class TvknIndicadorTotal : uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
enum class TvknIndEscala : uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };
enum class TvknModalidadeBCIcms : uint8_t {
  dbiMargemValorAgregado, dbiPauta, dbiPrecoTabeladoMax, dbiValorOperacao, dbiNenhum
};
enum class TvknModalidadeBCIcmsST : uint8_t {
  dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado, dbisPauta,
  dbisValorOperacao, dbisNenhum = 255
};
enum class TvknMotivoDesoneracaoIcms : uint8_t {
  mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora, mdiDiplomaticoConsular,
  mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros, mdiDeficienteCondutor,
  mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016, mdiSolicitadoFisco, mdiNenhum = 255
};
enum class TvknCSTIpi : uint8_t {
  ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};
enum class TvknISSQNcSitTrib : uint8_t {
  ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA, ISSQNcSitTribISENTA
};
enum class TvknIndicadorISS : uint8_t {
  iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial,
  iiExigSuspProcessoAdm
};
enum class TvknIndSomaPISST : uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
enum class TvknIndSomaCOFINSST : uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };
enum class TmotRedAdRem : uint8_t { motTranspColetivo, motOutros };
enum class TindImport : uint8_t { iiNacional, iiImportado };

std::string IndTotToStr(TvknIndicadorTotal valor);
TvknIndicadorTotal StrToIndTot(bool& ok, std::string_view texto);
std::string IndEscalaToStr(TvknIndEscala valor);
TvknIndEscala StrToIndEscala(bool& ok, std::string_view texto);
std::string ModBCToStr(TvknModalidadeBCIcms valor);
TvknModalidadeBCIcms StrToModBC(bool& ok, std::string_view texto);
std::string ModBCSTToStr(TvknModalidadeBCIcmsST valor);
TvknModalidadeBCIcmsST StrToModBCST(bool& ok, std::string_view texto);
std::string MotDesICMSToStr(TvknMotivoDesoneracaoIcms valor);
TvknMotivoDesoneracaoIcms StrToMotDesICMS(bool& ok, std::string_view texto);
std::string CSTIPIToStr(TvknCSTIpi valor);
TvknCSTIpi StrToCSTIPI(bool& ok, std::string_view texto);
std::string ISSQNcSitTribToStr(TvknISSQNcSitTrib valor);
TvknISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, std::string_view texto);
std::string IndISSToStr(TvknIndicadorISS valor);
TvknIndicadorISS StrToIndISS(bool& ok, std::string_view texto);
std::string IndSomaPISSTToStr(TvknIndSomaPISST valor);
TvknIndSomaPISST StrToIndSomaPISST(bool& ok, std::string_view texto);
std::string IndSomaCOFINSSTToStr(TvknIndSomaCOFINSST valor);
TvknIndSomaCOFINSST StrToIndSomaCOFINSST(bool& ok, std::string_view texto);
std::string MotRedAdRemToStr(TmotRedAdRem valor);
TmotRedAdRem StrToMotRedAdRem(bool& ok, std::string_view texto);
std::string indImportToStr(TindImport valor);
TindImport StrToindImport(bool& ok, std::string_view texto);

// ---- payment indicator, means of payment and card brands ----

enum class TvknIndicadorPagamento : uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
enum class TvknFormaPagamento : uint8_t {
  fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao, fpValeRefeicao,
  fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario, fpDepositoBancario,
  fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade, fpSemPagamento, fpRegimeEspecial, fpOutro,
  fpPagamentoInstantaneoEstatico, fpCreditoEmLoja, fpFalhaHardware, fpPagamentoPosterior, fpPixAutomatico,
  fpBookTransfer
};
enum class TvknBandeiraCartao : uint8_t {
  bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura, bcCabal,
  bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard, bcHiper, bcJcB, bcMais,
  bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros,
  bcNenhum = 255
};

// Case-ignoring pair for the events' payment details and the TXT reader.
std::string IndPagToStr(TvknIndicadorPagamento valor);
TvknIndicadorPagamento StrToIndPag(bool& ok, std::string_view texto);
// Exact pair of the note's XML and INI: raises on an unknown code.
std::string IndicadorPagamentoToStr(TvknIndicadorPagamento valor);
TvknIndicadorPagamento StrToIndicadorPagamento(std::string_view texto);
std::string FormaPagamentoToStr(TvknFormaPagamento valor);
TvknFormaPagamento StrToFormaPagamento(bool& ok, std::string_view texto);
// The note's own description (xPag) for "other" when it has one, else the
// printed name.
std::string FormaPagamentoToDescricao(TvknFormaPagamento valor, std::string_view xPag);
std::string BandeiraCartaoToStr(TvknBandeiraCartao valor);
TvknBandeiraCartao StrToBandeiraCartao(bool& ok, std::string_view texto);
// Printed name of the 28 brands; "" for none.
std::string BandeiraCartaoToDescStr(TvknBandeiraCartao valor);

// ---- foreign trade and freight ----

enum class TvknTipoViaTransp : uint8_t {
  tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto, tvMeiosProprios,
  tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque
};
enum class TvknTipoIntermedio : uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };
enum class TvknModalidadeFrete : uint8_t {
  mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario, mfSemFrete
};

std::string TipoViaTranspToStr(TvknTipoViaTransp valor);
TvknTipoViaTransp StrToTipoViaTransp(bool& ok, std::string_view texto);
std::string TipoIntermedioToStr(TvknTipoIntermedio valor);
TvknTipoIntermedio StrToTipoIntermedio(bool& ok, std::string_view texto);
std::string ModalidadeFreteToStr(TvknModalidadeFrete valor);
TvknModalidadeFrete StrToModalidadeFrete(bool& ok, std::string_view texto);
// Freight box text of the DANFE; layout 4.00 names the parties anew.
std::string ModalidadeFreteToDescStr(TvknModalidadeFrete valor, TvknVersaoDF versao);

// ---- events ----

enum class TvknTipoAutor : uint8_t {
  taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutrosOrgaos, taAutor8
};
enum class TAutorizacao : uint8_t { taNaoPermite, taPermite, taNaoInformar };
enum class TtpMotivo : uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
enum class TvknOperacaoCSC : uint8_t { ocConsultaCSC, ocNovoCSC, ocRevogaCSC };

// The NF-e reader of event codes (registered under "NFe"): "110112" is the
// cancellation by substitution here.
TvknTpEvento StrToTpEventoNFe(bool& ok, std::string_view codigo);
std::string TipoAutorToStr(TvknTipoAutor valor);
TvknTipoAutor StrToTipoAutor(bool& ok, std::string_view texto);
std::string AutorizacaoToStr(TAutorizacao valor);
TAutorizacao StrToAutorizacao(bool& ok, std::string_view texto);
std::string MotivoInsucessoToStr(TtpMotivo valor);
TtpMotivo StrToMotivoInsucesso(bool& ok, std::string_view texto);
std::string IndOperacaoCSCToStr(TvknOperacaoCSC valor);
TvknOperacaoCSC StrToIndOperacaoCSC(bool& ok, std::string_view texto);

// ---- new vehicles and weapons ----

enum class TvknTipoOperacao : uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum class TvknCondicaoVeiculo : uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
enum class TvknTipoArma : uint8_t { taUsoPermitido, taUsoRestrito };

std::string TipoOperacaoToStr(TvknTipoOperacao valor);
TvknTipoOperacao StrToTipoOperacao(bool& ok, std::string_view texto);
std::string TipoOperacaoToDescStr(TvknTipoOperacao valor);
std::string CondicaoVeiculoToStr(TvknCondicaoVeiculo valor);
TvknCondicaoVeiculo StrToCondicaoVeiculo(bool& ok, std::string_view texto);
std::string CondicaoVeiculoToDescStr(TvknCondicaoVeiculo valor);
std::string TipoArmaToStr(TvknTipoArma valor);
TvknTipoArma StrToTipoArma(bool& ok, std::string_view texto);
std::string TipoArmaToDescStr(TvknTipoArma valor);

// DANFE texts of vehicle fields the note keeps as numbers or code texts;
// an unlisted one prints itself followed by "NÃO DEFINIDO"/"NÃO DEFINIDA".
std::string VeiculoRestricaoToDescStr(int restricao);
std::string VeiculoEspecieToDescStr(int especie);
std::string VeiculoTipoToDescStr(int tipo);
std::string VeiculoCorDENATRANToDescStr(std::string_view cor);
std::string VeiculoCombustivelToDescStr(std::string_view combustivel);
std::string VeiculoVINToDescStr(std::string_view vin);

// ---- tax reform and transit guide (typed tables, raising) ----

enum class TtpNFDebito : uint8_t {
  tdNenhum, tdTransferenciaCreditoCooperativa, tdAnulacao, tdDebitosNaoProcessadas, tdMultaJuros,
  tdTransferenciaCreditoSucessao, tdPagamentoAntecipado, tdPerdaEmEstoque, tdDesenquadramentodoSN
};
enum class TtpNFCredito : uint8_t {
  tcNenhum, tcMultaJuros, tcApropriacaoCreditoPresumido, tcRetorno, tcReducaoValores,
  tcTransferenciaCreditoSucessao, tcRetornoRecusaParcial
};
enum class TTpCredPresIBSZFM : uint8_t {
  tcpNenhum, tcpSemCredito, tcpBensConsumoFinal, tcpBensCapital, tcpBensIntermediarios, tcpBensInformaticaOutros
};
enum class TtpGuia : uint8_t { tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal };

std::string TpNFDebitoToStr(TtpNFDebito valor);
TtpNFDebito StrToTpNFDebito(std::string_view texto);
std::string TpNFCreditoToStr(TtpNFCredito valor);
TtpNFCredito StrToTpNFCredito(std::string_view texto);
std::string TpCredPresIBSZFMToStr(TTpCredPresIBSZFM valor);
TTpCredPresIBSZFM StrToTpCredPresIBSZFM(std::string_view texto);
std::string TpGuiaToStr(TtpGuia valor);
TtpGuia StrToTpGuia(std::string_view texto);

}  // namespace vero::documents::vknConversaoNFe
