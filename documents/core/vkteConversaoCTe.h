#pragma once
// Codes of the CT-e family (CT-e, CT-e OS, GTV-e and the simplified CT-e):
// schemas, service layouts, versions, models and event codes; the document,
// party and value codes; the codes of the modal groups.
//
// Converters over parallel lists: XxxToStr gives "" for a value without
// code; StrToXxx(ok, text) ignores letter case, never raises and gives
// ok = false and the list's first value for an unknown text. Three readers
// are exact instead (the text-only StrToTpModeloNF, StrToClassDuto and
// StrToTpContratacao): they raise EVozuException
// "Valor string inválido para <type>: <text>".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/vknConversao.h"

namespace vero::documents::vkteConversaoCTe {

using vknConversao::TvknModal;
using vknConversao::TvknTpEvento;

// ======== schemas, service layouts, versions, models and events ========

enum class TSchemaCTe : uint8_t {
  schErro, schCTe, schCTeOS, schGTVe, schcancCTe, schInutCTe, schEventoCTe, schCTeSimp, schconsReciCTe,
  schconsSitCTe, schconsStatServCTe, schconsCad, schcteModalAereo, schcteModalAquaviario, schcteModalDutoviario,
  schcteModalFerroviario, schcteModalRodoviario, schcteMultiModal, schevEPECCTe, schevCancCTe,
  schevRegMultimodal, schevCCeCTe, schdistDFeInt, schcteModalRodoviarioOS, schevPrestDesacordo, schevGTV,
  schevCECTe, schevCancCECTe, schevCancPrestDesacordo, schevIECTe, schevCancIECTe, schevVincPgto,
  schevCancVincPgto
};

enum class TLayOutCTe : uint8_t {
  LayCTeRecepcao, LayCTeRetRecepcao, LayCTeCancelamento, LayCTeInutilizacao, LayCTeConsulta,
  LayCTeStatusServico, LayCTeCadastro, LayCTeEvento, LayCTeEventoAN, LayCTeDistDFeInt, LayCTeRecepcaoOS,
  LayCTeRecepcaoSinc, LayCTeRecepcaoGTVe, LayCTeURLQRCode, LayURLConsultaCTe, LayCTeRecepcaoSimp
};

enum class TVersaoCTe : uint8_t { ve200, ve300, ve400 };

// The simplified CT-e shares code "57" with the CT-e.
enum class TModeloCTe : uint8_t { moCTe, moGTVe, moCTeOS, moCTeSimp };

// Paper size of the printed CT-e; it has no code.
enum class TvknTamanhoPapel : uint8_t { tpA4, tpA4_2vias, tpA5 };

// The value's name without "sch" ("cteModalRodoviarioOS").
std::string SchemaCTeToStr(TSchemaCTe valor);
// "" for the two URL layouts, which cannot be read back.
std::string LayOutCTeToServico(TLayOutCTe valor);
TLayOutCTe ServicoToLayOutCTe(bool& ok, std::string_view servico);
TSchemaCTe LayOutCTeToSchema(TLayOutCTe valor);

std::string VersaoCTeToStr(TVersaoCTe valor);
TVersaoCTe StrToVersaoCTe(bool& ok, std::string_view texto);
double VersaoCTeToDbl(TVersaoCTe valor);
// Exactly 2, 3 or 4; anything else (3.1, NaN) gives ve200 and ok = false.
TVersaoCTe DblToVersaoCTe(bool& ok, double versao);
// The versaoModal attribute: the version's text, for every modal.
std::string VersaoModalCTeToStr(TVersaoCTe versao, TvknModal modal);

std::string ModeloCTeToStr(TModeloCTe valor);
// "57" reads as moCTe: moCTeSimp never comes from a code.
TModeloCTe StrToModeloCTe(bool& ok, std::string_view texto);
// Document-kind name of the web-service tables ("CTe", "GTVe" ...).
std::string ModeloCTeToNome(TModeloCTe valor);

// The CT-e's event codes into the common event type (codes are written with
// vknConversao::TpEventoToStr).
TvknTpEvento StrToTpEventoCTe(bool& ok, std::string_view codigo);

// ======== document, party and value codes ========

enum class TvkteFormaPagamento : uint8_t { fpPago, fpAPagar, fpOutros };
enum class TvkteTipoCTe : uint8_t {
  tcNormal, tcComplemento, tcAnulacao, tcSubstituto, tcGTVe, tcCTeSimp, tcSubstCTeSimpl
};
// No code "5".
enum class TvkteTipoServico : uint8_t {
  tsNormal, tsSubcontratacao, tsRedespacho, tsIntermediario, tsMultimodal, tsTranspPessoas, tsTranspValores,
  tsExcessoBagagem, tsGTV
};
// rtSim is "0".
enum class TvkteRetira : uint8_t { rtSim, rtNao };
enum class TvkteTomador : uint8_t { tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros };
// The not-informed values are "-1".
enum class TvkteTipoDataPeriodo : uint8_t { tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado };
enum class TvkteTipoHorarioIntervalo : uint8_t {
  thSemHorario, thNoHorario, thAteHorario, thApartirHorario, thNoIntervalo, thNaoInformado
};
enum class TvkteTipoDocumento : uint8_t { tdDeclaracao, tdDutoviario, tdCFeSAT, tdNFCe, tdOutros };
enum class TvkteTipoDocumentoAnterior : uint8_t {
  daCTRC, daCTAC, daACT, daNF7, daNF27, daCAN, daCTMC, daATRE, daDTA, daCAI, daCCPI, daCA, daTIF, daBL, daOutros
};
enum class TvkteModeloNF : uint8_t { moNF011AAvulsa, moNFProdutor };
enum class TCRT : uint8_t {
  crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtSimplesNacionalMEI
};
enum class TvkteRspSeg : uint8_t {
  rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico
};
enum class TEspecie : uint8_t { teNumerario, teCheque, teMoeda, teOutros };
enum class TtpNumerario : uint8_t { tnNacional, tnEstrangeiro };
enum class TtpComp : uint8_t { tcCustodia, tcEmbarque, tcTempodeespera, tcMalote, tcAdValorem, tcOutros };
enum class TtpMotivo : uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
enum class TtpPrest : uint8_t { tpTotal, tpParcial };

std::string TpFormaPagamentoToStr(TvkteFormaPagamento valor);
TvkteFormaPagamento StrToTpFormaPagamento(bool& ok, std::string_view texto);
std::string TpFormaPagamentoToDescStr(TvkteFormaPagamento valor);
std::string TipoCTeToStr(TvkteTipoCTe valor);
TvkteTipoCTe StrToTipoCTe(bool& ok, std::string_view texto);
std::string TipoCTeToDescStr(TvkteTipoCTe valor);
std::string TpServToStr(TvkteTipoServico valor);
TvkteTipoServico StrToTpServ(bool& ok, std::string_view texto);
std::string TpServToDescStr(TvkteTipoServico valor);
std::string TpRetiraToStr(TvkteRetira valor);
TvkteRetira StrToTpRetira(bool& ok, std::string_view texto);
std::string TpTomadorToStr(TvkteTomador valor);
TvkteTomador StrToTpTomador(bool& ok, std::string_view texto);
std::string TpTomadorToDescStr(TvkteTomador valor);
std::string TpDataPeriodoToStr(TvkteTipoDataPeriodo valor);
TvkteTipoDataPeriodo StrToTpDataPeriodo(bool& ok, std::string_view texto);
std::string TpHorarioIntervaloToStr(TvkteTipoHorarioIntervalo valor);
TvkteTipoHorarioIntervalo StrToTpHorarioIntervalo(bool& ok, std::string_view texto);
std::string TpDocumentoToStr(TvkteTipoDocumento valor);
TvkteTipoDocumento StrToTpDocumento(bool& ok, std::string_view texto);
std::string TpDocumentoAnteriorToStr(TvkteTipoDocumentoAnterior valor);
TvkteTipoDocumentoAnterior StrToTpDocumentoAnterior(bool& ok, std::string_view texto);
std::string TpModeloNFToStr(TvkteModeloNF valor);
// The older reader's form: case ignored, ok = false and moNF011AAvulsa for
// an unknown text.
TvkteModeloNF StrToTpModeloNF(bool& ok, std::string_view texto);
// The readers' form: exact, raises for an unknown text.
TvkteModeloNF StrToTpModeloNF(std::string_view texto);
std::string CRTCTeToStr(TCRT valor);
TCRT StrToCRTCTe(bool& ok, std::string_view texto);
std::string TpRspSegToStr(TvkteRspSeg valor);
TvkteRspSeg StrToTpRspSeg(bool& ok, std::string_view texto);
std::string TpRspSegToDescStr(TvkteRspSeg valor);
std::string EspecieToStr(TEspecie valor);
TEspecie StrToEspecie(bool& ok, std::string_view texto);
std::string TpNumerarioToStr(TtpNumerario valor);
TtpNumerario StrToTpNumerario(bool& ok, std::string_view texto);
std::string TpCompToStr(TtpComp valor);
TtpComp StrToTpComp(bool& ok, std::string_view texto);
std::string TpMotivoToStr(TtpMotivo valor);
TtpMotivo StrToTpMotivo(bool& ok, std::string_view texto);
std::string TpMotivoToDescStr(TtpMotivo valor);
std::string TpPrestToStr(TtpPrest valor);
TtpPrest StrToTpPrest(bool& ok, std::string_view texto);

// ======== modal codes ========

enum class TvkteLotacao : uint8_t { ltNao, ltSim };
enum class TvkteTipoPropriedade : uint8_t { tpProprio, tpTerceiro };
enum class TvkteTipoVeiculo : uint8_t { tvTracao, tvReboque };
enum class TtpFretamento : uint8_t { tfNenhum, tfEventual, tpContinuo };
enum class TvkteDirecao : uint8_t { drNorte, drLeste, drSul, drOeste };
enum class TvkteTipoTrafego : uint8_t { ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario };
// Tags respFat and ferrEmi.
enum class TvkteTrafegoMutuo : uint8_t { tmOrigem, tmDestino };
enum class TpUniMed : uint8_t { umKG, umKGG, umLitros, umTI, umUnidades };
enum class TpInfManu : uint8_t {
  imCEEAV, imAPCDEA, imDUD, imAPDENR, imAPQI, imGSR, imNR, imAPCC, imAAGA, imPI965, imPI966, imPI967, imPI968,
  imPI969, imPI970, imOUTRO
};
enum class TclassDuto : uint8_t { tcdNenhum, tcdGasoduto, tcdMineroduto, tcdOleoduto };
enum class TtpContratacao : uint8_t { tcNenhum, tcPontaPonto, tcCapacidadeEntrada, tcCapacidadeSaida };
enum class TvknindNegociavel : uint8_t { inNaoNegociavel, inNegociavel };

// Toll payer and toll device of the road modal: codes by ordinal, no
// converters.
enum class TvkteRspPagPedagio : uint8_t {
  rpEmitente, rpRemetente, rpExpedidor, rpRecebedor, rpDestinatario, rpTomadorServico
};
enum class TvkteTipoDispositivo : uint8_t { tdCartaoMagnetico, tdTAG, tdTicket };
inline constexpr std::array<std::string_view, 6> kTvkteRspPagPedagio = {"0", "1", "2", "3", "4", "5"};
inline constexpr std::array<std::string_view, 3> kTvkteTipoDispositivo = {"1", "2", "3"};

std::string TpLotacaoToStr(TvkteLotacao valor);
TvkteLotacao StrToTpLotacao(bool& ok, std::string_view texto);
std::string TpPropriedadeToStr(TvkteTipoPropriedade valor);
TvkteTipoPropriedade StrToTpPropriedade(bool& ok, std::string_view texto);
std::string TpVeiculoToStr(TvkteTipoVeiculo valor);
TvkteTipoVeiculo StrToTpVeiculo(bool& ok, std::string_view texto);
std::string TpFretamentoToStr(TtpFretamento valor);
TtpFretamento StrToTpFretamento(bool& ok, std::string_view texto);
std::string TpDirecaoToStr(TvkteDirecao valor);
TvkteDirecao StrToTpDirecao(bool& ok, std::string_view texto);
std::string TpTrafegoToStr(TvkteTipoTrafego valor);
TvkteTipoTrafego StrToTpTrafego(bool& ok, std::string_view texto);
std::string TrafegoMutuoToStr(TvkteTrafegoMutuo valor);
TvkteTrafegoMutuo StrToTrafegoMutuo(bool& ok, std::string_view texto);
std::string TpUniMedToStr(TpUniMed valor);
TpUniMed StrToTpUniMed(bool& ok, std::string_view texto);
// The one-digit code ("1" .. "9", "99"); "" for imPI965 .. imPI970.
std::string TpInfManuToStr(TpInfManu valor);
// The two-digit codes ("01" .. "15", "99").
TpInfManu StrToTpInfManu(bool& ok, std::string_view texto);
// The one-digit codes, for documents of layout 2.00.
TpInfManu StrToTpInfManuV2(bool& ok, std::string_view texto);
std::string ClassDutoToStr(TclassDuto valor);
// Exact; "" gives tcdNenhum; raises for an unknown text.
TclassDuto StrToClassDuto(std::string_view texto);
std::string TpContratacaoToStr(TtpContratacao valor);
// Exact; "" gives tcNenhum; raises for an unknown text.
TtpContratacao StrToTpContratacao(std::string_view texto);
std::string indNegociavelToStr(TvknindNegociavel valor);
TvknindNegociavel StrToindNegociavel(bool& ok, std::string_view texto);

}  // namespace vero::documents::vkteConversaoCTe
