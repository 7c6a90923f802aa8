#pragma once
// Codes of the BP-e (the passenger ticket of road, water and rail
// transport): version, schemas, service layouts, models and event codes;
// the field codes of the ticket.
//
// Several other units have types of the same names with other values
// (TCRT, TCSTIcms, TTipoServico ...): these are the BP-e's own, and the
// converters carry "BPe" in their names.
//
// Converters over parallel lists: XxxToStr gives "" for a value without
// code; StrToXxx(ok, text) ignores letter case, never raises and gives
// ok = false and the list's first value for an unknown text.

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/vknConversao.h"

namespace vero::documents::DedoVAdConversao {

using vknConversao::TvknTpEvento;

// ======== version, schemas, service layouts, models and events ========

enum class TVersaoBPe : uint8_t { ve100 };

enum class TSchemaBPe : uint8_t {
  schErro, schBPe, schBPeTM, schconsSitBPe, schconsStatServ, schEventoBPe, schdistDFeInt, schevCancBPe,
  schevNaoEmbBPe, schevAlteracaoPoltrona, schevExcessoBagagem, schevVincPgto, schevCancVincPgto
};

enum class TLayOutBPe : uint8_t {
  LayBPeRecepcao, LayBPeRecepcaoTM, LayBPeRetRecepcao, LayBPeConsulta, LayBPeStatusServico, LayBPeEvento,
  LayBPeEventoAN, LayDistDFeInt, LayBPeURLQRCode, LayURLConsultaBPe
};

enum class TModeloBPe : uint8_t { moBPe, moBPeTM, moBPeTA };

std::string VersaoBPeToStr(TVersaoBPe valor);
TVersaoBPe StrToVersaoBPe(bool& ok, std::string_view texto);
double VersaoBPeToDbl(TVersaoBPe valor);
// Always ve100; ok only for exactly 1.
TVersaoBPe DblToVersaoBPe(bool& ok, double versao);

// The value's name without "sch" ("evCancBPe").
std::string SchemaBPeToStr(TSchemaBPe valor);
// "" for the two URL layouts; both event layouts are "BPeRecepcaoEvento".
std::string LayOutBPeToServico(TLayOutBPe valor);
// "BPeRecepcaoEvento" gives LayBPeEventoAN (the later entry).
TLayOutBPe ServicoToLayOutBPe(bool& ok, std::string_view servico);
// The receipt query has a service name but the error schema.
TSchemaBPe LayOutBPeToSchema(TLayOutBPe valor);

// "63" for the BP-e and the metropolitan BP-e, "" for moBPeTA; no reader.
std::string ModeloBPeToStr(TModeloBPe valor);
// "BPeTM" for moBPeTM, "BPe" for the others.
std::string ModeloBPeToNome(TModeloBPe valor);

// The BP-e's event codes into the common event type (the payment-link
// events are not among them).
TvknTpEvento StrToTpEventoBPe(bool& ok, std::string_view codigo);

// ======== field codes ========

// Codes "0", "3", "4".
enum class TTipoBPe : uint8_t { tbNormal, tbSubstituicao, tbBPeTM };
// moAereo has no code.
enum class TModalBPe : uint8_t { moRodoviario, moAereo, moAquaviario, moFerroviario };
enum class TTipoSubstituicao : uint8_t { tsRemarcacao, tsTransferencia, tsTransfRemarcacao };
enum class TTipoDocumento : uint8_t { tdRG, tdTituloEleitor, tdPassaporte, tdCNH, tdOutros };
enum class TTipoViagem : uint8_t { tvRegular, tvExtra };
enum class TTipoServico : uint8_t {
  tsConvencionalComSanitario, tsConvencionalSemSanitario, tsSemileito, tsLeitoComAr, tsLeitoSemAr, tsExecutivo,
  tsSemiurbano, tsLongitudinal, tsTravessia, tsCama, tsMicroOnibus
};
enum class TTipoAcomodacao : uint8_t { taAssento, taRede, taRedeComAr, taCabine, taOutros };
enum class TTipoTrecho : uint8_t { ttNormal, ttTrechoInicial, ttConexao };
// "00" .. "29", then "99".
enum class TTipoVeiculo : uint8_t {
  tvNenhum, tvMotocicleta, tvAutomovel, tvAtomovelComReboque, tvCaminhonete, tvCaminhoneteComReboque,
  tvMicroOnibus, tvVan, tvOnibus2ou3Eixos, tvOnibus4Eixos, tvCaminhao34, tvCaminhaoToco, tvCaminhaoTruck,
  tvCarreta, tvBiTrem, tvRodoTrem, tvRomeuJulieta, tvJamanta6Eixos, tvJamanta5Eixos, tvJamanta4Eixos,
  tvTratorEsteira, tvPaMecanica, tvPatrol, tvTratorPneuGrande, tvTratorPneuComReboque, tvPneuSemReboque,
  tvCarroca, tvMobilete, tvBicicleta, tvPassageiro, tvOutros
};
enum class TSitVeiculo : uint8_t { svVazio, svCarregado, svNaoSeAplica };
// tdNenhum has the empty code.
enum class TTipoDesconto : uint8_t {
  tdNenhum, tdTarifaPromocional, tdIdoso, tdCrianca, tdDeficiente, tdEstudante, tdAnimalDomestico,
  tdAcordoColetivo, tdProfissionalemDeslocamento, tdProfissionaldaEmpresa, tdJovem, tdIdoso50,
  tdAcompanhantePCD, tdPessoaObesa, tdOutrosDesc
};
enum class TTipoComponente : uint8_t { tcTarifa, tcPedagio, tcTaxaEmbarque, tcSeguro, tcTRM, tcSVI, tcOutros };
// bcNenhum (the empty code) comes last.
enum class TBandeiraCard : uint8_t {
  bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcElo, bcDinersClub, bcHipercard, bcAura, bcCabal,
  bcOutros, bcNenhum
};
enum class TFormaPagamento : uint8_t {
  fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpValeTransporte, fpPIX, fpOutro
};
enum class TTipoEmissao : uint8_t { teNormal, teOffLine };
enum class TCRT : uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
// No codes "6" to "8".
enum class TPresencaComprador : uint8_t {
  pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento, pcOutros
};
enum class TCSTIcms : uint8_t { cst00, cst20, cst40, cst41, cst51, cst90, cstSN };
enum class TtpIntegra : uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };

std::string TipoBPeToStr(TTipoBPe valor);
TTipoBPe StrToTipoBPe(bool& ok, std::string_view texto);
std::string ModalBPeToStr(TModalBPe valor);
TModalBPe StrToModalBPe(bool& ok, std::string_view texto);
std::string TipoSubstituicaoBPeToStr(TTipoSubstituicao valor);
TTipoSubstituicao StrToTipoSubstituicaoBPe(bool& ok, std::string_view texto);
std::string TipoDocumentoBPeToStr(TTipoDocumento valor);
TTipoDocumento StrToTipoDocumentoBPe(bool& ok, std::string_view texto);
std::string TipoDocumentoBPeToDescStr(TTipoDocumento valor);
std::string TipoViagemBPeToStr(TTipoViagem valor);
TTipoViagem StrToTipoViagemBPe(bool& ok, std::string_view texto);
std::string TipoServicoBPeToStr(TTipoServico valor);
TTipoServico StrToTipoServicoBPe(bool& ok, std::string_view texto);
std::string TipoServicoBPeToDescStr(TTipoServico valor);
std::string TipoAcomodacaoBPeToStr(TTipoAcomodacao valor);
TTipoAcomodacao StrToTipoAcomodacaoBPe(bool& ok, std::string_view texto);
std::string TipoTrechoBPeToStr(TTipoTrecho valor);
TTipoTrecho StrToTipoTrechoBPe(bool& ok, std::string_view texto);
std::string TipoVeiculoBPeToStr(TTipoVeiculo valor);
TTipoVeiculo StrToTipoVeiculoBPe(bool& ok, std::string_view texto);
std::string SitVeiculoBPeToStr(TSitVeiculo valor);
TSitVeiculo StrToSitVeiculoBPe(bool& ok, std::string_view texto);
std::string TipoDescontoBPeToStr(TTipoDesconto valor);
TTipoDesconto StrToTipoDescontoBPe(bool& ok, std::string_view texto);
std::string TipoDescontoBPeToDescStr(TTipoDesconto valor);
std::string TipoComponenteBPeToStr(TTipoComponente valor);
TTipoComponente StrToTipoComponenteBPe(bool& ok, std::string_view texto);
std::string TipoComponenteBPeToDescStr(TTipoComponente valor);
std::string BandeiraCardBPeToStr(TBandeiraCard valor);
TBandeiraCard StrToBandeiraCardBPe(bool& ok, std::string_view texto);
std::string FormaPagamentoBPeToStr(TFormaPagamento valor);
TFormaPagamento StrToFormaPagamentoBPe(bool& ok, std::string_view texto);
std::string FormaPagamentoBPeToDescStr(TFormaPagamento valor);
std::string TipoEmissaoBPeToStr(TTipoEmissao valor);
TTipoEmissao StrToTipoEmissaoBPe(bool& ok, std::string_view texto);
std::string CRTBPeToStr(TCRT valor);
TCRT StrToCRTBPe(bool& ok, std::string_view texto);
std::string PresencaCompradorBPeToStr(TPresencaComprador valor);
TPresencaComprador StrToPresencaCompradorBPe(bool& ok, std::string_view texto);
std::string CSTIcmsBPeToStr(TCSTIcms valor);
TCSTIcms StrToCSTIcmsBPe(bool& ok, std::string_view texto);
std::string TpIntegraBPeToStr(TtpIntegra valor);
TtpIntegra StrToTpIntegraBPe(bool& ok, std::string_view texto);

}  // namespace vero::documents::DedoVAdConversao
