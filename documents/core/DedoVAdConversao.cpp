/*
 * Holds the code tables of the passenger ticket and the converters that read them. Most converters
 * are generated in pairs by VERO_CONVERSORES_LISTA, so writing and reading a code go through the
 * same list and cannot drift apart. These lists are searched by value or by text, while the
 * version numbers, schema names and layout schemas are plain arrays indexed by ordinal, which must
 * follow the declaration order in the header. Nothing here keeps state: each call scans or indexes
 * a constant table, and a reader reports an unknown text through ok.
 */
#include "documents/core/DedoVAdConversao.h"

#include "documents/core/ConversaoEnumerado.h"

namespace vero::documents::DedoVAdConversao {

namespace {

// Rows may leave out the third text, which then defaults to an empty view. The lists that fill it
// are those with a ToDescStr converter below.
template <typename E>
using L = TEnumCodigo<E>;

// ---- version, schemas, service layouts, models and events ----

using VE = TVersaoBPe;
// With a single row, the fallback for an unknown text is also ve100, so only ok tells a match from
// a miss.
constexpr L<VE> kVersaoBPe[] = {{VE::ve100, "1.00"}};
// Indexed by the ordinal of TVersaoBPe, so a new version needs its number at the same position as
// its enumerator.
constexpr double kVersaoBPeNumero[] = {1};
// Stops the build when a version is added after ve100 and named here without its number: the size
// must be the last ordinal plus one, now 0 + 1.
static_assert(std::size(kVersaoBPeNumero) == Ordinal(VE::ve100) + 1u);

using SC = TSchemaBPe;
// Value names, in declaration order (the schema name is the name without "sch").
constexpr std::string_view kNomesSchemaBPe[] = {
    "schErro",      "schBPe",         "schBPeTM",       "schconsSitBPe",          "schconsStatServ",
    "schEventoBPe", "schdistDFeInt",  "schevCancBPe",   "schevNaoEmbBPe",         "schevAlteracaoPoltrona",
    "schevExcessoBagagem", "schevVincPgto", "schevCancVincPgto"};
// Checks the count only, 13 names for ordinals 0 to 12. Two names in swapped places would still
// compile and give each other's text, so keep the enumeration's order by hand.
static_assert(std::size(kNomesSchemaBPe) == Ordinal(SC::schevCancVincPgto) + 1u);

using LO = TLayOutBPe;
// Service names in the layouts' table order; the two URL layouts have none.
constexpr L<LO> kServicos[] = {
    {LO::LayBPeRecepcao, "BPeRecepcao"},
    {LO::LayBPeRecepcaoTM, "BPeRecepcaoTM"},
    {LO::LayBPeConsulta, "BPeConsultaProtocolo"},
    {LO::LayBPeStatusServico, "BPeStatusServico"},
    {LO::LayBPeRetRecepcao, "BPeRetRecepcao"},
    {LO::LayBPeEvento, "BPeRecepcaoEvento"},
    {LO::LayBPeEventoAN, "BPeRecepcaoEvento"},
    {LO::LayDistDFeInt, "BPeDistribuicaoDFe"},
};

// Request schema of each layout, by ordinal.
constexpr SC kSchemaLayOut[] = {SC::schBPe,          SC::schBPeTM,     SC::schErro,      SC::schconsSitBPe,
                                SC::schconsStatServ, SC::schEventoBPe, SC::schEventoBPe, SC::schdistDFeInt,
                                SC::schErro,         SC::schErro};
// Ten entries for ordinals 0 to 9. The positions follow TLayOutBPe and not the rows of kServicos,
// where the query and status services come before LayBPeRetRecepcao.
static_assert(std::size(kSchemaLayOut) == Ordinal(LO::LayURLConsultaBPe) + 1u);

using MO = TModeloBPe;
// Two models share "63", so the code alone cannot tell them apart; ModeloBPeToNome does that.
constexpr L<MO> kModeloBPe[] = {{MO::moBPe, "63"}, {MO::moBPeTM, "63"}, {MO::moBPeTA, ""}};

using TE = TvknTpEvento;
// teNaoMapeado must stay the first row, because the reader returns the first row's value for a
// code it does not find. The text "-99999" itself is a normal match and sets ok to true.
constexpr L<TE> kTpEventoBPe[] = {{TE::teNaoMapeado, "-99999"},
                                  {TE::teCancelamento, "110111"},
                                  {TE::teNaoEmbarque, "110115"},
                                  {TE::teAlteracaoPoltrona, "110116"},
                                  {TE::teExcessoBagagem, "110117"}};

// ---- field codes ----

using TB = TTipoBPe;
// Codes are not ordinals: tbSubstituicao has ordinal 1 but code "3", so a cast in place of the
// look-up would give the wrong type.
constexpr L<TB> kTipoBPe[] = {{TB::tbNormal, "0"}, {TB::tbSubstituicao, "3"}, {TB::tbBPeTM, "4"}};

using MD = TModalBPe;
// The air modal has no code.
constexpr L<MD> kModalBPe[] = {{MD::moRodoviario, "1"}, {MD::moAquaviario, "3"}, {MD::moFerroviario, "4"}};

using TS = TTipoSubstituicao;
// Each code is one above the ordinal, as in tsRemarcacao, ordinal 0 and code "1".
constexpr L<TS> kTipoSubstituicao[] = {
    {TS::tsRemarcacao, "1"}, {TS::tsTransferencia, "2"}, {TS::tsTransfRemarcacao, "3"}};

using TD = TTipoDocumento;
// The second text is the code and the third the description; only the code is used when reading.
constexpr L<TD> kTipoDocumento[] = {{TD::tdRG, "1", "RG"},
                                    {TD::tdTituloEleitor, "2", "Titulo de Eleitor"},
                                    {TD::tdPassaporte, "3", "Passaporte"},
                                    {TD::tdCNH, "4", "CNH"},
                                    {TD::tdOutros, "5", "Outros"}};

using TV = TTipoViagem;
// The leading zero is part of the code. The whole text is compared, so "0" or "1" is not found.
constexpr L<TV> kTipoViagem[] = {{TV::tvRegular, "00"}, {TV::tvExtra, "01"}};

using SV = TTipoServico;
// Codes are unpadded here, unlike those of the trip type: "1" matches but "01" does not, and "10"
// and "11" have two digits.
constexpr L<SV> kTipoServico[] = {{SV::tsConvencionalComSanitario, "1", "Convencional com Sanitario"},
                                  {SV::tsConvencionalSemSanitario, "2", "Convencional sem Sanitario"},
                                  {SV::tsSemileito, "3", "Semileito"},
                                  {SV::tsLeitoComAr, "4", "Leito com Ar"},
                                  {SV::tsLeitoSemAr, "5", "Leito sem Ar"},
                                  {SV::tsExecutivo, "6", "Executivo"},
                                  {SV::tsSemiurbano, "7", "Semiurbano"},
                                  {SV::tsLongitudinal, "8", "Longitudinal"},
                                  {SV::tsTravessia, "9", "Travessia"},
                                  {SV::tsCama, "10", "Cama"},
                                  {SV::tsMicroOnibus, "11", "Micro-Onibus"}};

using AC = TTipoAcomodacao;
// An unknown text falls back to taAssento, the first row, with ok = false.
constexpr L<AC> kTipoAcomodacao[] = {{AC::taAssento, "1"}, {AC::taRede, "2"},    {AC::taRedeComAr, "3"},
                                     {AC::taCabine, "4"},  {AC::taOutros, "5"}};

using TT = TTipoTrecho;
// The row order matters for the fallback: ttNormal comes first and is what an unknown code yields.
constexpr L<TT> kTipoTrecho[] = {{TT::ttNormal, "1"}, {TT::ttTrechoInicial, "2"}, {TT::ttConexao, "3"}};

using VC = TTipoVeiculo;
// Code and ordinal agree from "00" to "29", then part: tvOutros has ordinal 30 and code "99".
constexpr L<VC> kTipoVeiculo[] = {
    {VC::tvNenhum, "00"},          {VC::tvMotocicleta, "01"},          {VC::tvAutomovel, "02"},
    {VC::tvAtomovelComReboque, "03"}, {VC::tvCaminhonete, "04"},       {VC::tvCaminhoneteComReboque, "05"},
    {VC::tvMicroOnibus, "06"},     {VC::tvVan, "07"},                  {VC::tvOnibus2ou3Eixos, "08"},
    {VC::tvOnibus4Eixos, "09"},    {VC::tvCaminhao34, "10"},           {VC::tvCaminhaoToco, "11"},
    {VC::tvCaminhaoTruck, "12"},   {VC::tvCarreta, "13"},              {VC::tvBiTrem, "14"},
    {VC::tvRodoTrem, "15"},        {VC::tvRomeuJulieta, "16"},         {VC::tvJamanta6Eixos, "17"},
    {VC::tvJamanta5Eixos, "18"},   {VC::tvJamanta4Eixos, "19"},        {VC::tvTratorEsteira, "20"},
    {VC::tvPaMecanica, "21"},      {VC::tvPatrol, "22"},               {VC::tvTratorPneuGrande, "23"},
    {VC::tvTratorPneuComReboque, "24"}, {VC::tvPneuSemReboque, "25"},  {VC::tvCarroca, "26"},
    {VC::tvMobilete, "27"},        {VC::tvBicicleta, "28"},            {VC::tvPassageiro, "29"},
    {VC::tvOutros, "99"}};
// Requires 31 rows, the last ordinal 30 plus one, so a forgotten vehicle type breaks the build. It
// does not notice a value listed twice in place of another.
static_assert(std::size(kTipoVeiculo) == Ordinal(VC::tvOutros) + 1u);

using SI = TSitVeiculo;
// An unknown code yields svVazio, not svNaoSeAplica, so the value means nothing until ok has been
// checked.
constexpr L<SI> kSitVeiculo[] = {{SI::svVazio, "1"}, {SI::svCarregado, "2"}, {SI::svNaoSeAplica, "3"}};

using DS = TTipoDesconto;
// tdNenhum comes first, which makes it the result for an unknown code. Codes follow the ordinals
// up to tdPessoaObesa, 13 and "13"; tdOutrosDesc then jumps from ordinal 14 to "99".
constexpr L<DS> kTipoDesconto[] = {{DS::tdNenhum, "", ""},
                                   {DS::tdTarifaPromocional, "01", "Tarifa Promocional"},
                                   {DS::tdIdoso, "02", "Idoso"},
                                   {DS::tdCrianca, "03", "Criança"},
                                   {DS::tdDeficiente, "04", "Deficiente"},
                                   {DS::tdEstudante, "05", "Estudante"},
                                   {DS::tdAnimalDomestico, "06", "Animal Domestico"},
                                   {DS::tdAcordoColetivo, "07", "Acordo Coletivo"},
                                   {DS::tdProfissionalemDeslocamento, "08", "Profissional em Deslocamento"},
                                   {DS::tdProfissionaldaEmpresa, "09", "Profissional da Empresa"},
                                   {DS::tdJovem, "10", "Jovem"},
                                   {DS::tdIdoso50, "11", "Idoso 50%"},
                                   {DS::tdAcompanhantePCD, "12", "Acompanhante PCD"},
                                   {DS::tdPessoaObesa, "13", "Pessoa Obesa"},
                                   {DS::tdOutrosDesc, "99", "Outros"}};

using CP = TTipoComponente;
// Codes run one above the ordinals up to tcSVI, 5 and "06"; tcOutros has ordinal 6 and code "99".
constexpr L<CP> kTipoComponente[] = {{CP::tcTarifa, "01", "Tarifa"},
                                     {CP::tcPedagio, "02", "Pedagio"},
                                     {CP::tcTaxaEmbarque, "03", "Taxa Embarque"},
                                     {CP::tcSeguro, "04", "Seguro"},
                                     {CP::tcTRM, "05", "TRM"},
                                     {CP::tcSVI, "06", "SVI"},
                                     {CP::tcOutros, "99", "Outros"}};

using BC = TBandeiraCard;
// The fallback is the first row, bcVisa, and not bcNenhum: a caller that ignores ok would record
// an unknown card brand as Visa.
constexpr L<BC> kBandeiraCard[] = {{BC::bcVisa, "01"},      {BC::bcMasterCard, "02"}, {BC::bcAmericanExpress, "03"},
                                   {BC::bcSorocred, "04"},  {BC::bcElo, "05"},        {BC::bcDinersClub, "06"},
                                   {BC::bcHipercard, "07"}, {BC::bcAura, "08"},       {BC::bcCabal, "09"},
                                   {BC::bcOutros, "99"},    {BC::bcNenhum, ""}};

using FP = TFormaPagamento;
// An unknown code falls back to fpDinheiro with ok = false. Accented descriptions are UTF-8
// literals and reach the caller unchanged.
constexpr L<FP> kFormaPagamento[] = {{FP::fpDinheiro, "01", "Dinheiro"},
                                     {FP::fpCheque, "02", "Cheque"},
                                     {FP::fpCartaoCredito, "03", "Cartão de Crédito"},
                                     {FP::fpCartaoDebito, "04", "Cartão de Débito"},
                                     {FP::fpValeTransporte, "05", "Vale Transporte"},
                                     {FP::fpPIX, "06", "PIX"},
                                     {FP::fpOutro, "99", "Outro"}};

using EM = TTipoEmissao;
// An unknown code yields teNormal, so ok must be checked before the emission is taken as normal.
constexpr L<EM> kTipoEmissao[] = {{EM::teNormal, "1"}, {EM::teOffLine, "2"}};

using CR = TCRT;
// Reading "3" gives crtRegimeNormal, ordinal 2; an unknown text gives crtSimplesNacional with ok =
// false.
constexpr L<CR> kCRT[] = {
    {CR::crtSimplesNacional, "1"}, {CR::crtSimplesExcessoReceita, "2"}, {CR::crtRegimeNormal, "3"}};

using PC = TPresencaComprador;
// Codes equal the ordinals up to "5"; pcOutros breaks the run with ordinal 6 and code "9".
constexpr L<PC> kPresencaComprador[] = {{PC::pcNao, "0"},
                                        {PC::pcPresencial, "1"},
                                        {PC::pcInternet, "2"},
                                        {PC::pcTeleatendimento, "3"},
                                        {PC::pcEntregaDomicilio, "4"},
                                        {PC::pcPresencialForaEstabelecimento, "5"},
                                        {PC::pcOutros, "9"}};

using CS = TCSTIcms;
// "SN" is the one code with letters, so here the case-ignoring comparison has an effect: "sn" also
// gives cstSN. The numeric codes need both digits, and "0" does not match "00".
constexpr L<CS> kCSTIcms[] = {{CS::cst00, "00"}, {CS::cst20, "20"}, {CS::cst40, "40"}, {CS::cst41, "41"},
                              {CS::cst51, "51"}, {CS::cst90, "90"}, {CS::cstSN, "SN"}};

using TI = TtpIntegra;
// tiNaoInformado leads the list, so an unknown code reads as not informed, with ok = false.
constexpr L<TI> kTpIntegra[] = {{TI::tiNaoInformado, ""}, {TI::tiPagIntegrado, "1"}, {TI::tiPagNaoIntegrado, "2"}};

}  // namespace

// ---- version, schemas, service layouts, models and events ----

VERO_CONVERSORES_LISTA(TVersaoBPe, VersaoBPe, kVersaoBPe)

double VersaoBPeToDbl(TVersaoBPe valor) { return kVersaoBPeNumero[Ordinal(valor)]; }

// The comparison is exact, with no tolerance, which works because 1 has an exact double
// representation. The returned value is fixed, so a second version would need a search through the
// numbers here.
TVersaoBPe DblToVersaoBPe(bool& ok, double versao) {
  ok = versao == VersaoBPeToDbl(VE::ve100);
  return VE::ve100;
}

// Dropping three characters removes the "sch" prefix, so "schBPeTM" gives "BPeTM". Each name in
// the table must keep that prefix, or the cut would remove part of the name itself.
std::string SchemaBPeToStr(TSchemaBPe valor) { return std::string(kNomesSchemaBPe[Ordinal(valor)].substr(3)); }

std::string LayOutBPeToServico(TLayOutBPe valor) { return EnumeradoVarToStr(valor, kServicos); }

// The scan runs to the end and keeps the last match, so the order of the two event rows in
// kServicos decides which layout their shared service name gives. An unknown service yields
// LayBPeRecepcao with ok = false.
TLayOutBPe ServicoToLayOutBPe(bool& ok, std::string_view servico) { return StrToEnumeradoVar(ok, servico, kServicos); }

TSchemaBPe LayOutBPeToSchema(TLayOutBPe valor) {
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  // An ordinal past the table gives schErro instead of reading outside the array. The same value
  // marks layouts without a request schema, so callers cannot tell the two cases apart.
  // LayBPeConsulta, ordinal 3, gives schconsSitBPe.
  return i < std::size(kSchemaLayOut) ? kSchemaLayOut[i] : SC::schErro;
}

std::string ModeloBPeToStr(TModeloBPe valor) { return EnumeradoVarToStr(valor, kModeloBPe); }

// Compares the value directly instead of going through the code, since "63" stands for two models.
std::string ModeloBPeToNome(TModeloBPe valor) { return valor == MO::moBPeTM ? "BPeTM" : "BPe"; }

// The result is the event type shared with vknConversao, but only the codes in this unit's list
// are recognised: "110115" gives teNaoEmbarque, and an event code absent from the list gives
// teNaoMapeado.
TvknTpEvento StrToTpEventoBPe(bool& ok, std::string_view codigo) { return StrToEnumeradoVar(ok, codigo, kTpEventoBPe); }

// ---- field codes ----

VERO_CONVERSORES_LISTA(TTipoBPe, TipoBPe, kTipoBPe)
VERO_CONVERSORES_LISTA(TModalBPe, ModalBPe, kModalBPe)
VERO_CONVERSORES_LISTA(TTipoSubstituicao, TipoSubstituicaoBPe, kTipoSubstituicao)
VERO_CONVERSORES_LISTA(TTipoDocumento, TipoDocumentoBPe, kTipoDocumento)
std::string TipoDocumentoBPeToDescStr(TTipoDocumento valor) { return EnumeradoVarToDescStr(valor, kTipoDocumento); }
// The macro's second argument builds both function names, here TipoViagemBPeToStr and
// StrToTipoViagemBPe. It must match the header's declarations, or callers will fail to link.
VERO_CONVERSORES_LISTA(TTipoViagem, TipoViagemBPe, kTipoViagem)
VERO_CONVERSORES_LISTA(TTipoServico, TipoServicoBPe, kTipoServico)
std::string TipoServicoBPeToDescStr(TTipoServico valor) { return EnumeradoVarToDescStr(valor, kTipoServico); }
VERO_CONVERSORES_LISTA(TTipoAcomodacao, TipoAcomodacaoBPe, kTipoAcomodacao)
VERO_CONVERSORES_LISTA(TTipoTrecho, TipoTrechoBPe, kTipoTrecho)
VERO_CONVERSORES_LISTA(TTipoVeiculo, TipoVeiculoBPe, kTipoVeiculo)
VERO_CONVERSORES_LISTA(TSitVeiculo, SitVeiculoBPe, kSitVeiculo)
VERO_CONVERSORES_LISTA(TTipoDesconto, TipoDescontoBPe, kTipoDesconto)
std::string TipoDescontoBPeToDescStr(TTipoDesconto valor) { return EnumeradoVarToDescStr(valor, kTipoDesconto); }
VERO_CONVERSORES_LISTA(TTipoComponente, TipoComponenteBPe, kTipoComponente)
std::string TipoComponenteBPeToDescStr(TTipoComponente valor) { return EnumeradoVarToDescStr(valor, kTipoComponente); }
// No description converter accompanies this pair, because the brand list carries codes only.
VERO_CONVERSORES_LISTA(TBandeiraCard, BandeiraCardBPe, kBandeiraCard)
VERO_CONVERSORES_LISTA(TFormaPagamento, FormaPagamentoBPe, kFormaPagamento)
std::string FormaPagamentoBPeToDescStr(TFormaPagamento valor) { return EnumeradoVarToDescStr(valor, kFormaPagamento); }
// The remaining pairs also read lists without descriptions. Adding a description converter for one
// means filling the third text of its rows first, otherwise it would return empty strings.
VERO_CONVERSORES_LISTA(TTipoEmissao, TipoEmissaoBPe, kTipoEmissao)
VERO_CONVERSORES_LISTA(TCRT, CRTBPe, kCRT)
VERO_CONVERSORES_LISTA(TPresencaComprador, PresencaCompradorBPe, kPresencaComprador)
VERO_CONVERSORES_LISTA(TCSTIcms, CSTIcmsBPe, kCSTIcms)
VERO_CONVERSORES_LISTA(TtpIntegra, TpIntegraBPe, kTpIntegra)

}  // namespace vero::documents::DedoVAdConversao
