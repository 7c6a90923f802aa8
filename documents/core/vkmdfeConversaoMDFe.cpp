/*
 * Converts the MDF-e's enumerated values to and from the codes used in its documents and services.
 * Most conversions are a search in a list of value and code pairs, and the converter macro turns
 * such a list into a ToStr and StrTo pair of functions. Schema names, request schemas and numeric
 * versions instead use the value's ordinal as an array index, so those arrays depend on the
 * declaration order in the header. The tables are constants and the functions keep no state, so
 * calls may come in any order.
 */
#include "documents/core/vkmdfeConversaoMDFe.h"

#include "documents/core/ConversaoEnumerado.h"

namespace vero::documents::vkmdfeConversaoMDFe {

namespace {

// Row type of the lists below: the value, its code and, in some lists, a description. The first
// row matters, because its value is what a failed read returns.
template <typename E>
using L = TEnumCodigo<E>;

// ---- schemas, service layouts, versions and events ----

using SC = TSchemaMDFe;
// Value names, in declaration order (the schema name is the name without "sch").
constexpr std::string_view kNomesSchemaMDFe[] = {
    "schErro", "schMDFe", "schEventoMDFe", "schconsReciMDFe", "schconsSitMDFe", "schconsStatServMDFe",
    "schmdfeModalAereo", "schmdfeModalAquaviario", "schmdfeModalFerroviario", "schmdfeModalRodoviario",
    "schevCancMDFe", "schevEncMDFe", "schevIncCondutorMDFe", "schdistDFeInt", "schconsMDFeNaoEnc",
    "schevInclusaoDFeMDFe", "schevPagtoOperMDFe", "schevConfirmaServMDFe", "schevAlteracaoPagtoServMDFe"};
// SchemaMDFeToStr indexes this array by ordinal, so a new schema needs its name at the same
// position. The assertion names the last enumerator and must follow it when another is added after
// it.
static_assert(std::size(kNomesSchemaMDFe) == Ordinal(SC::schevAlteracaoPagtoServMDFe) + 1u);

using LO = TLayOutMDFe;
// Service names; the two URL layouts have none.
constexpr L<LO> kServicos[] = {
    {LO::LayMDFeRecepcao, "MDFeRecepcao"},         {LO::LayMDFeRetRecepcao, "MDFeRetRecepcao"},
    {LO::LayMDFeConsulta, "MDFeConsultaProtocolo"}, {LO::LayMDFeStatusServico, "MDFeStatusServico"},
    {LO::LayMDFeEvento, "RecepcaoEvento"},          {LO::LayMDFeConsNaoEnc, "MDFeConsNaoEnc"},
    {LO::LayMDFeDistDFeInt, "MDFeDistDFeInt"},      {LO::LayMDFeRecepcaoSinc, "MDFeRecepcaoSinc"},
};

// Request schema of each layout, by ordinal.
constexpr SC kSchemaLayOut[] = {SC::schMDFe,           SC::schconsReciMDFe, SC::schconsSitMDFe,
                                SC::schconsStatServMDFe, SC::schEventoMDFe, SC::schconsMDFeNaoEnc,
                                SC::schdistDFeInt,     SC::schMDFe,         SC::schErro,
                                SC::schErro};
// Ten layouts need ten entries. The two URL layouts take up the last places with schErro, which
// keeps the array as long as the enum.
static_assert(std::size(kSchemaLayOut) == Ordinal(LO::LayURLConsultaMDFe) + 1u);

using VE = TVersaoMDFe;
// The text list and the number array describe the same versions; a new version has to go into
// both.
constexpr L<VE> kVersaoMDFe[] = {{VE::ve100, "1.00"}, {VE::ve300, "3.00"}};
constexpr double kVersaoMDFeNumero[] = {1, 3};
// The number array is read in both directions: ordinal to number, and position back to enumerator.
static_assert(std::size(kVersaoMDFeNumero) == Ordinal(VE::ve300) + 1u);

using TE = TvknTpEvento;
// teNaoMapeado comes first so that an unknown event code reads as "not mapped" with ok = false,
// and not as a real event such as a cancellation.
constexpr L<TE> kTpEventoMDFe[] = {
    {TE::teNaoMapeado, "-99999"},
    {TE::teCancelamento, "110111"},
    {TE::teEncerramento, "110112"},
    {TE::teInclusaoCondutor, "110114"},
    {TE::teInclusaoDFe, "110115"},
    {TE::tePagamentoOperacao, "110116"},
    {TE::teEncerramentoFisco, "310112"},
    {TE::teRegistroPassagemBRId, "510620"},
    {TE::teConfirmaServMDFe, "110117"},
    {TE::teAlteracaoPagtoServMDFe, "110118"},
};

// ---- field codes ----

using EM = TTpEmitenteMDFe;
constexpr L<EM> kTpEmitente[] = {
    {EM::teTransportadora, "1"}, {EM::teTranspCargaPropria, "2"}, {EM::teTranspCTeGlobalizado, "3"}};

using MO = TModalMDFe;
// One-digit codes, unlike the two-digit ones of the common TvknModal list ("1" here, "01" there),
// so the two lists cannot stand in for each other.
constexpr L<MO> kModal[] = {
    {MO::moRodoviario, "1"}, {MO::moAereo, "2"}, {MO::moAquaviario, "3"}, {MO::moFerroviario, "4"}};

using TR = TTransportadorMDFe;
constexpr L<TR> kTransportador[] = {{TR::ttNenhum, "0"}, {TR::ttETC, "1"}, {TR::ttTAC, "2"}, {TR::ttCTC, "3"}};

using RS = TRspSegMDFe;
// The third text is the description that RspSegMDFeToDescStr returns; the second is the code.
constexpr L<RS> kRspSeg[] = {{RS::rsEmitente, "1", "EMITENTE"}, {RS::rsTomadorServico, "2", "TOMADOR SERVICO"}};

using CG = TCarga;
// The leading zero belongs to the code, which is compared as text. "07" to "11" are the dangerous
// counterparts of "01" to "05".
constexpr L<CG> kCarga[] = {{CG::tcGranelSolido, "01"},
                            {CG::tcGranelLiquido, "02"},
                            {CG::tcFrigorificada, "03"},
                            {CG::tcConteinerizada, "04"},
                            {CG::tcCargaGeral, "05"},
                            {CG::tcNeogranel, "06"},
                            {CG::tcPerigosaGranelSolido, "07"},
                            {CG::tcPerigosaGranelLiquido, "08"},
                            {CG::tcPerigosaCargaFrigorificada, "09"},
                            {CG::tcPerigosaConteinerizada, "10"},
                            {CG::tcPerigosaCargaGeral, "11"},
                            {CG::tcGranelPressurizada, "12"}};

using IP = TIndPag;
constexpr L<IP> kIndPag[] = {{IP::ipVista, "0"}, {IP::ipPrazo, "1"}};

using CO = TComp;
constexpr L<CO> kComp[] = {{CO::tcValePedagio, "01"}, {CO::tcImpostos, "02"}, {CO::tcDespesas, "03"},
                           {CO::tcFrete, "04"},       {CO::tcOutros, "99"}};

using IN = TIndicador;
// tiSim is the first row, which is why an unknown text reads as yes. Swapping the rows would
// change the result of failed reads.
constexpr L<IN> kAltoDesemp[] = {{IN::tiSim, "1"}, {IN::tiNao, ""}};

using VP = TtpValePed;
constexpr L<VP> kValePed[] = {{VP::tvpNenhum, ""},     {VP::tvpTAG, "01"},          {VP::tvpCupom, "02"},
                              {VP::tvpCartao, "03"},   {VP::tvpLeituraPlaca, "04"}};

using CV = TcategCombVeic;
// The code is not the number of axles: five axles are "07" and nine are "12". It has to be looked
// up, not computed.
constexpr L<CV> kCategCombVeic[] = {{CV::tcNenhum, ""},          {CV::tcVeicCom2Eixos, "02"},
                                    {CV::tcVeicCom3Eixos, "04"}, {CV::tcVeicCom4Eixos, "06"},
                                    {CV::tcVeicCom5Eixos, "07"}, {CV::tcVeicCom6Eixos, "08"},
                                    {CV::tcVeicCom7Eixos, "10"}, {CV::tcVeicCom8Eixos, "11"},
                                    {CV::tcVeicCom9Eixos, "12"}, {CV::tcVeicCom10Eixos, "13"},
                                    {CV::tcVeicComAcima10Eixos, "14"}};

using AN = TtpAntecip;
// Codes and ordinals differ by one: taPermiteAntecipar has ordinal 2 and code "1". Casting the
// code to the enum would pick the wrong value.
constexpr L<AN> kAntecip[] = {{AN::taNenhum, ""},
                              {AN::taNaoPermiteAntecipar, "0"},
                              {AN::taPermiteAntecipar, "1"},
                              {AN::taPermiteAnteciparComConfirmacao, "2"}};

}  // namespace

// ---- schemas, service layouts, versions and events ----

std::string SchemaMDFeToStr(TSchemaMDFe valor) { return std::string(kNomesSchemaMDFe[Ordinal(valor)].substr(3)); }

// Some service names do not follow the enumerator: LayMDFeConsulta gives "MDFeConsultaProtocolo"
// and LayMDFeEvento gives "RecepcaoEvento".
std::string LayOutMDFeToServico(TLayOutMDFe valor) { return EnumeradoVarToStr(valor, kServicos); }

// A failed lookup returns LayMDFeRecepcao, which is also a valid answer; only ok tells the two
// apart.
TLayOutMDFe ServicoToLayOutMDFe(bool& ok, std::string_view servico) {
  return StrToEnumeradoVar(ok, servico, kServicos);
}

TSchemaMDFe LayOutMDFeToSchema(TLayOutMDFe valor) {
  // LayMDFeRecepcaoSinc has ordinal 7 and gives schMDFe, the same schema as LayMDFeRecepcao at 0.
  // An ordinal of 10 or more gives schErro, just as the URL layouts do.
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < std::size(kSchemaLayOut) ? kSchemaLayOut[i] : SC::schErro;
}

VERO_CONVERSORES_LISTA(TVersaoMDFe, VersaoMDFe, kVersaoMDFe)

double VersaoMDFeToDbl(TVersaoMDFe valor) { return kVersaoMDFeNumero[Ordinal(valor)]; }

// Compares without a tolerance, which works because 1 and 3 are exact as doubles. 3.0 matches at
// index 1 and gives ve300; 2.0 or 3.01 matches nothing.
TVersaoMDFe DblToVersaoMDFe(bool& ok, double versao) {
  ok = true;
  // The position found is cast straight to the enum, so the array order must equal the declaration
  // order.
  for (std::size_t i = 0; i < std::size(kVersaoMDFeNumero); ++i)
    if (versao == kVersaoMDFeNumero[i]) return static_cast<TVersaoMDFe>(i);
  ok = false;
  return VE::ve100;
}

// The modal has no effect on the result: ve300 gives "3.00" for road and air alike.
std::string VersaoModalMDFeToStr(TVersaoMDFe versao, [[maybe_unused]] TModalMDFe modal) {
  return VersaoMDFeToStr(versao);
}

// Searches this family's own list, so "110115" gives teInclusaoDFe. The text "-99999" is itself a
// listed code and reads as teNaoMapeado with ok = true, unlike an unknown code.
TvknTpEvento StrToTpEventoMDFe(bool& ok, std::string_view codigo) {
  return StrToEnumeradoVar(ok, codigo, kTpEventoMDFe);
}

// ---- field codes ----

VERO_CONVERSORES_LISTA(TTpEmitenteMDFe, TpEmitente, kTpEmitente)
VERO_CONVERSORES_LISTA(TModalMDFe, ModalMDFe, kModal)
VERO_CONVERSORES_LISTA(TTransportadorMDFe, Transportador, kTransportador)
VERO_CONVERSORES_LISTA(TRspSegMDFe, RspSegMDFe, kRspSeg)
std::string RspSegMDFeToDescStr(TRspSegMDFe valor) { return EnumeradoVarToDescStr(valor, kRspSeg); }
VERO_CONVERSORES_LISTA(TCarga, TpCarga, kCarga)
VERO_CONVERSORES_LISTA(TIndPag, IndPagMDFe, kIndPag)
VERO_CONVERSORES_LISTA(TComp, TpCompMDFe, kComp)
VERO_CONVERSORES_LISTA(TIndicador, IndAltoDesemp, kAltoDesemp)
VERO_CONVERSORES_LISTA(TtpValePed, TpValePed, kValePed)
VERO_CONVERSORES_LISTA(TcategCombVeic, CategCombVeic, kCategCombVeic)
VERO_CONVERSORES_LISTA(TtpAntecip, TpAntecip, kAntecip)

}  // namespace vero::documents::vkmdfeConversaoMDFe
