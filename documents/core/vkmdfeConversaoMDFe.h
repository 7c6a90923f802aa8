#pragma once
// Codes of the MDF-e family (the cargo manifest): schemas, service layouts,
// versions and event codes; the field codes of the manifest (issuer, modal,
// carrier, insurance, cargo and the road modal's payment and toll fields).
//
// Converters over parallel lists: XxxToStr gives "" for a value without
// code; StrToXxx(ok, text) ignores letter case, never raises and gives
// ok = false and the list's first value for an unknown text.

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"

namespace vero::documents::vkmdfeConversaoMDFe {

using vknConversao::TvknTpEvento;
using TIndicador = VozuDFeConversao::TIndicador;

// ======== schemas, service layouts, versions and events ========

enum class TSchemaMDFe : uint8_t {
  schErro, schMDFe, schEventoMDFe, schconsReciMDFe, schconsSitMDFe, schconsStatServMDFe, schmdfeModalAereo,
  schmdfeModalAquaviario, schmdfeModalFerroviario, schmdfeModalRodoviario, schevCancMDFe, schevEncMDFe,
  schevIncCondutorMDFe, schdistDFeInt, schconsMDFeNaoEnc, schevInclusaoDFeMDFe, schevPagtoOperMDFe,
  schevConfirmaServMDFe, schevAlteracaoPagtoServMDFe
};

enum class TLayOutMDFe : uint8_t {
  LayMDFeRecepcao, LayMDFeRetRecepcao, LayMDFeConsulta, LayMDFeStatusServico, LayMDFeEvento, LayMDFeConsNaoEnc,
  LayMDFeDistDFeInt, LayMDFeRecepcaoSinc, LayMDFeURLQRCode, LayURLConsultaMDFe
};

// There is no version 2.
enum class TVersaoMDFe : uint8_t { ve100, ve300 };

enum class TModalMDFe : uint8_t { moRodoviario, moAereo, moAquaviario, moFerroviario };

// The value's name without "sch" ("evIncCondutorMDFe").
std::string SchemaMDFeToStr(TSchemaMDFe valor);
// "" for the two URL layouts, which cannot be read back.
std::string LayOutMDFeToServico(TLayOutMDFe valor);
TLayOutMDFe ServicoToLayOutMDFe(bool& ok, std::string_view servico);
TSchemaMDFe LayOutMDFeToSchema(TLayOutMDFe valor);

std::string VersaoMDFeToStr(TVersaoMDFe valor);
TVersaoMDFe StrToVersaoMDFe(bool& ok, std::string_view texto);
double VersaoMDFeToDbl(TVersaoMDFe valor);
// Exactly 1 or 3; anything else gives ve100 and ok = false.
TVersaoMDFe DblToVersaoMDFe(bool& ok, double versao);
// The versaoModal attribute: the version's text, for every modal.
std::string VersaoModalMDFeToStr(TVersaoMDFe versao, TModalMDFe modal);

// The MDF-e's event codes into the common event type; the codes the common
// table also gives to BP-e events ("110115" ...) read as the MDF-e's events.
TvknTpEvento StrToTpEventoMDFe(bool& ok, std::string_view codigo);

// ======== field codes ========

enum class TTpEmitenteMDFe : uint8_t { teTransportadora, teTranspCargaPropria, teTranspCTeGlobalizado };
// ttNenhum is "0".
enum class TTransportadorMDFe : uint8_t { ttNenhum, ttETC, ttTAC, ttCTC };
enum class TRspSegMDFe : uint8_t { rsEmitente, rsTomadorServico };
enum class TCarga : uint8_t {
  tcGranelSolido, tcGranelLiquido, tcFrigorificada, tcConteinerizada, tcCargaGeral, tcNeogranel,
  tcPerigosaGranelSolido, tcPerigosaGranelLiquido, tcPerigosaCargaFrigorificada, tcPerigosaConteinerizada,
  tcPerigosaCargaGeral, tcGranelPressurizada
};
enum class TIndPag : uint8_t { ipVista, ipPrazo };
// "01" .. "04", then "99".
enum class TComp : uint8_t { tcValePedagio, tcImpostos, tcDespesas, tcFrete, tcOutros };
enum class TtpValePed : uint8_t { tvpNenhum, tvpTAG, tvpCupom, tvpCartao, tvpLeituraPlaca };
// Codes "02", "04", "06", "07", "08", "10" .. "14".
enum class TcategCombVeic : uint8_t {
  tcNenhum, tcVeicCom2Eixos, tcVeicCom3Eixos, tcVeicCom4Eixos, tcVeicCom5Eixos, tcVeicCom6Eixos, tcVeicCom7Eixos,
  tcVeicCom8Eixos, tcVeicCom9Eixos, tcVeicCom10Eixos, tcVeicComAcima10Eixos
};
// Codes one below the ordinals: taNaoPermiteAntecipar is "0".
enum class TtpAntecip : uint8_t { taNenhum, taNaoPermiteAntecipar, taPermiteAntecipar, taPermiteAnteciparComConfirmacao };

std::string TpEmitenteToStr(TTpEmitenteMDFe valor);
TTpEmitenteMDFe StrToTpEmitente(bool& ok, std::string_view texto);
std::string ModalMDFeToStr(TModalMDFe valor);
TModalMDFe StrToModalMDFe(bool& ok, std::string_view texto);
std::string TransportadorToStr(TTransportadorMDFe valor);
TTransportadorMDFe StrToTransportador(bool& ok, std::string_view texto);
std::string RspSegMDFeToStr(TRspSegMDFe valor);
TRspSegMDFe StrToRspSegMDFe(bool& ok, std::string_view texto);
std::string RspSegMDFeToDescStr(TRspSegMDFe valor);
std::string TpCargaToStr(TCarga valor);
TCarga StrToTpCarga(bool& ok, std::string_view texto);
std::string IndPagMDFeToStr(TIndPag valor);
TIndPag StrToIndPagMDFe(bool& ok, std::string_view texto);
std::string TpCompMDFeToStr(TComp valor);
TComp StrToTpCompMDFe(bool& ok, std::string_view texto);
// High-performance flag: "1" yes, "" no; any other text is yes with
// ok = false.
std::string IndAltoDesempToStr(TIndicador valor);
TIndicador StrToIndAltoDesemp(bool& ok, std::string_view texto);
std::string TpValePedToStr(TtpValePed valor);
TtpValePed StrToTpValePed(bool& ok, std::string_view texto);
std::string CategCombVeicToStr(TcategCombVeic valor);
TcategCombVeic StrToCategCombVeic(bool& ok, std::string_view texto);
std::string TpAntecipToStr(TtpAntecip valor);
TtpAntecip StrToTpAntecip(bool& ok, std::string_view texto);

}  // namespace vero::documents::vkmdfeConversaoMDFe
