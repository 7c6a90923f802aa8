/*
 * Converts the enumerations of NF-e (model 55) and NFC-e (model 65) documents to and from the
 * codes of their XML fields, the names of schemas and services, and the texts printed for people.
 * The knowledge sits in constant tables of two kinds: rows that pair a value with its code,
 * searched by value or by code, and plain lists where a value's ordinal is its position. The
 * public functions below are thin wrappers that hand one table to a shared lookup, so a change of
 * code is a change of row. Static asserts tie several tables to the last enumerator, which turns a
 * forgotten entry into a compile error. The tables are constants, so the functions share no
 * changing state and need no order of calls.
 */
#include "documents/core/vknConversaoNFe.h"

#include <cmath>

#include "documents/core/ConversaoEnumerado.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::vknConversaoNFe {

namespace {

// One row of a searched table: the enumeration value, its code and, in some tables, a text for
// people. As value and code stand side by side, such a table may leave gaps in the codes and need
// not follow the declaration order. The first row still matters, because its value is what a
// reader gives for an unknown text.
template <typename E>
using L = TEnumCodigo<E>;

// ---- schemas, service layouts, versions and models ----

using SC = TSchemaNFe;
// Value names, in declaration order (the schema name is the name without "sch").
constexpr std::string_view kNomesSchemaNFe[] = {
    "schErro", "schNfe", "schcancNFe", "schInutNFe", "schEnvCCe", "schEnvEventoCancNFe", "schEnvConfRecebto",
    "schEnvEPEC", "schconsReciNFe", "schconsSitNFe", "schconsStatServ", "schconsCad", "schenvEvento",
    "schconsNFeDest", "schdownloadNFe", "schretEnviNFe", "schadmCscNFCe", "schdistDFeInt", "scheventoEPEC",
    "schCancSubst", "schPedProrrog1", "schPedProrrog2", "schCanPedProrrog1", "schCanPedProrrog2",
    "schManifDestConfirmacao", "schManifDestCiencia", "schManifDestDesconhecimento",
    "schManifDestOperNaoRealizada", "schCompEntrega", "schCancCompEntrega", "schAtorInteressadoNFe",
    "schInsucessoEntregaNFe", "schCancInsucessoEntregaNFe", "schConcFinanceira", "schCancConcFinanceira",
    "schCancGenerico", "schPagIntegLibCredPresAdq", "schImporALCZFM", "schPerecPerdaRouboFurtoTranspContratFornec",
    "schFornecNaoRealizPagAntec", "schSolicApropCredPres", "schDestItemConsPessoal",
    "schPerecPerdaRouboFurtoTranspContratAqu", "schAceiteDebitoApuracaoNotaCredito", "schImobilizacaoItem",
    "schSolicApropCredCombustivel", "schSolicApropCredBensServicos", "schManifPedTransfCredIBSSucessao",
    "schManifPedTransfCredCBSSucessao", "schAtualizacaoDataPrevisaoEntrega"};
// SchemaNFeToStr indexes the names by ordinal, so their count must equal the enumeration's. The
// assert sees a missing or extra name but not two swapped ones: a new schema must be inserted at
// the same position in both lists, and the enumerator named here replaced if a later one becomes
// the last.
static_assert(std::size(kNomesSchemaNFe) == Ordinal(SC::schAtualizacaoDataPrevisaoEntrega) + 1u);

// Schemas of single events. The name is "e" followed by the event's code, the same number that
// kTpEventoNFe lists for that event: schcancNFe has "e110111" and teCancelamento has "110111". A
// new event therefore needs a row in both tables. General schemas such as schNfe or schenvEvento
// have no row.
constexpr L<SC> kSchemaEvento[] = {
    {SC::schcancNFe, "e110111"},
    {SC::schEnvCCe, "e110110"},
    {SC::schEnvEPEC, "e110140"},
    {SC::schCancSubst, "e110112"},
    {SC::schPedProrrog1, "e111500"},
    {SC::schPedProrrog2, "e111501"},
    {SC::schCanPedProrrog1, "e111502"},
    {SC::schCanPedProrrog2, "e111503"},
    {SC::schManifDestConfirmacao, "e210200"},
    {SC::schManifDestCiencia, "e210210"},
    {SC::schManifDestDesconhecimento, "e210220"},
    {SC::schManifDestOperNaoRealizada, "e210240"},
    {SC::schCompEntrega, "e110130"},
    {SC::schPerecPerdaRouboFurtoTranspContratAqu, "e211124"},
    {SC::schImobilizacaoItem, "e211130"},
    {SC::schSolicApropCredBensServicos, "e211150"},
    {SC::schManifPedTransfCredCBSSucessao, "e212120"},
    {SC::schCancCompEntrega, "e110131"},
    {SC::schAtorInteressadoNFe, "e110150"},
    {SC::schInsucessoEntregaNFe, "e110192"},
    {SC::schCancInsucessoEntregaNFe, "e110193"},
    {SC::schConcFinanceira, "e110750"},
    {SC::schCancConcFinanceira, "e110751"},
    {SC::schCancGenerico, "e110001"},
    {SC::schPagIntegLibCredPresAdq, "e112110"},
    {SC::schImporALCZFM, "e112120"},
    {SC::schPerecPerdaRouboFurtoTranspContratFornec, "e112130"},
    {SC::schFornecNaoRealizPagAntec, "e112140"},
    {SC::schSolicApropCredPres, "e211110"},
    {SC::schDestItemConsPessoal, "e211120"},
    {SC::schAceiteDebitoApuracaoNotaCredito, "e211128"},
    {SC::schSolicApropCredCombustivel, "e211140"},
    {SC::schManifPedTransfCredIBSSucessao, "e212110"},
    {SC::schAtualizacaoDataPrevisaoEntrega, "e112150"},
};
// The list covers only part of TSchemaNFe, so its size cannot be derived from the last enumerator
// and is written out. Raise the number together with each row added.
static_assert(std::size(kSchemaEvento) == 34);

using LO = TLayOut;
// Service names; the three URL layouts have none and cannot be read back.
constexpr L<LO> kServicos[] = {
    {LO::LayNfeRecepcao, "NfeRecepcao"},
    {LO::LayNfeRetRecepcao, "NfeRetRecepcao"},
    {LO::LayNfeCancelamento, "NfeCancelamento"},
    {LO::LayNfeInutilizacao, "NfeInutilizacao"},
    {LO::LayNfeConsulta, "NfeConsultaProtocolo"},
    {LO::LayNfeStatusServico, "NfeStatusServico"},
    {LO::LayNfeCadastro, "NfeConsultaCadastro"},
    {LO::LayNFeCCe, "RecepcaoEvento"},
    {LO::LayNFeEvento, "RecepcaoEvento"},
    {LO::LayNFeEventoAN, "RecepcaoEvento"},
    {LO::LayNFeConsNFeDest, "NfeConsultaDest"},
    {LO::LayNFeDownloadNFe, "NfeDownloadNF"},
    {LO::LayNfeAutorizacao, "NfeAutorizacao"},
    {LO::LayNfeRetAutorizacao, "NfeRetAutorizacao"},
    {LO::LayAdministrarCSCNFCe, "AdministrarCSCNFCe"},
    {LO::LayDistDFeInt, "NFeDistribuicaoDFe"},
    {LO::LayNFCeEPEC, "EventoEPEC"},
};

// Request schema of each layout, by ordinal.
constexpr SC kSchemaLayOut[] = {
    SC::schNfe,         SC::schconsReciNFe, SC::schcancNFe,    SC::schInutNFe,    SC::schconsSitNFe,
    SC::schconsStatServ, SC::schconsCad,    SC::schenvEvento,  SC::schenvEvento,  SC::schenvEvento,
    SC::schconsNFeDest, SC::schdownloadNFe, SC::schNfe,        SC::schretEnviNFe, SC::schadmCscNFCe,
    SC::schdistDFeInt,  SC::scheventoEPEC,  SC::schErro,       SC::schErro,       SC::schErro};
// One schema per layout, 20 in all: 17 layouts that also have a service name and the three URL
// layouts, which get schErro. As the list is read by ordinal, a layout inserted in the middle of
// TLayOut needs its schema at the same position; the assert would notice the count but not a
// shift.
static_assert(std::size(kSchemaLayOut) == Ordinal(LO::LayURLConsultaNFCe) + 1u);

using VD = TvknVersaoDF;
// The rows are also the text form of the numbers in kVersaoDFNumero: "3.10" here is 3.1 there. A
// new version needs an entry in both and a new limit in DblToVersaoDF.
constexpr L<VD> kVersaoDF[] = {{VD::ve200, "2.00"}, {VD::ve300, "3.00"}, {VD::ve310, "3.10"}, {VD::ve400, "4.00"}};
// Read by ordinal in VersaoDFToDbl, so the numbers must follow the declaration order of
// TvknVersaoDF, with one number for every version.
constexpr double kVersaoDFNumero[] = {2, 3, 3.1, 4};

using VQ = TvknVersaoQrCode;
// The codes run 0 to 3 like the values they name. VersaoQrCodeToDbl does not read this table but
// relies on the same numbering.
constexpr L<VQ> kVersaoQrCode[] = {{VQ::veqr000, "0"}, {VQ::veqr100, "1"}, {VQ::veqr200, "2"}, {VQ::veqr300, "3"}};

using MO = TvknModeloDF;
// moNFe comes first, so an unknown model text is read as NF-e with ok = false; a caller that skips
// the flag would treat such a document as model 55.
constexpr L<MO> kModeloDF[] = {{MO::moNFe, "55"}, {MO::moNFCe, "65"}};

// ---- identification, issuer and referenced process ----

using FN = TvknFinalidadeNFe;
// An unknown purpose falls back to fnNormal, an ordinary document, so the ok flag is the one sign
// that the text was not understood.
constexpr L<FN> kFinalidadeNFe[] = {{FN::fnNormal, "1"},    {FN::fnComplementar, "2"}, {FN::fnAjuste, "3"},
                                    {FN::fnDevolucao, "4"}, {FN::fnCredito, "5"},      {FN::fnDebito, "6"}};

using DO = TvknDestinoOperacao;
// The code classes the destination of the operation: inside the State, another State, or abroad.
// doInterna is the fallback for an unknown text.
constexpr L<DO> kDestinoOperacao[] = {{DO::doInterna, "1"}, {DO::doInterestadual, "2"}, {DO::doExterior, "3"}};

using CF = TvknConsumidorFinal;
// Unlike a plain yes/no indicator, the field has its own enumeration; "0" stands first, so an
// unknown text does not mark the buyer as final consumer.
constexpr L<CF> kConsumidorFinal[] = {{CF::cfNao, "0"}, {CF::cfConsumidorFinal, "1"}};

using PC = TvknPresencaComprador;
// The codes jump from "5" to "9", which is why the code is stored beside the value and not taken
// from its position.
constexpr L<PC> kPresencaComprador[] = {{PC::pcNao, "0"},
                                        {PC::pcPresencial, "1"},
                                        {PC::pcInternet, "2"},
                                        {PC::pcTeleatendimento, "3"},
                                        {PC::pcEntregaDomicilio, "4"},
                                        {PC::pcPresencialForaEstabelecimento, "5"},
                                        {PC::pcOutros, "9"}};

using IT = TindIntermed;
// iiSemOperacao is the value for a field that says nothing about an intermediary and, being first,
// also the result for an unknown text. "0" is a different statement: the operation took place
// without an intermediary.
constexpr L<IT> kIndIntermed[] = {
    {IT::iiSemOperacao, ""}, {IT::iiOperacaoSemIntermediador, "0"}, {IT::iiOperacaoComIntermediador, "1"}};

using EM = TvknECFModRef;
// The codes mix a digit and a letter. Readers ignore letter case, so "2b" reads as ECFModRef2B,
// while the writer gives the upper-case form stored here.
constexpr L<EM> kECFModRef[] = {
    {EM::ECFModRefVazio, ""}, {EM::ECFModRef2B, "2B"}, {EM::ECFModRef2C, "2C"}, {EM::ECFModRef2D, "2D"}};

// The empty code first: it reads as the normal regime and is the default.
using CR = TvknCRT;
// crtRegimeNormal stands in two rows, so two codes read as that regime, while each of the other
// regimes has a single one. Moving the first row would change the default for unknown texts.
constexpr L<CR> kCRT[] = {{CR::crtRegimeNormal, ""},
                          {CR::crtSimplesNacional, "1"},
                          {CR::crtSimplesExcessoReceita, "2"},
                          {CR::crtRegimeNormal, "3"},
                          {CR::crtMEI, "4"}};

using IP = TvknIndicadorProcesso;
// The third element is the text that IndProcToDescStr returns. The code jumps from "4" to "9" for
// ipOutros.
constexpr L<IP> kIndProc[] = {{IP::ipSEFAZ, "0", "SEFAZ"},
                              {IP::ipJusticaFederal, "1", "JUSTIÇA FEDERAL"},
                              {IP::ipJusticaEstadual, "2", "JUSTIÇA ESTADUAL"},
                              {IP::ipSecexRFB, "3", "SECEX / RFB"},
                              {IP::ipCONFAZ, "4", "CONFAZ"},
                              {IP::ipOutros, "9", "OUTROS"}};

using AT = TtpAto;
// The codes are two-digit texts with gaps (08, 10, 12, 14, 15). The leading zero belongs to the
// code: it is compared as text, so "8" does not match "08".
constexpr L<AT> kTpAto[] = {{AT::taNenhum, ""},
                            {AT::taTermoAcordo, "08"},
                            {AT::taRegimeEspecial, "10"},
                            {AT::taAutorizacaoEspecifica, "12"},
                            {AT::taAjusteSNIEF, "14"},
                            {AT::taConvenioICMS, "15"}};

// ---- item and item-tax codes ----

// "0" first: an unknown text does not enter the total.
using IT2 = TvknIndicadorTotal;
// The alias is IT2 because IT already names TindIntermed above. The row order carries the rule
// stated here; sorting the table another way would let unknown texts add the item to the total.
constexpr L<IT2> kIndTot[] = {{IT2::itNaoSomaTotalNFe, "0"}, {IT2::itSomaTotalNFe, "1"}};

using ES = TvknIndEscala;
// An unknown text falls back to ieRelevante, a value with a meaning of its own, so a caller has to
// look at ok before using the result.
constexpr L<ES> kIndEscala[] = {{ES::ieRelevante, "S"}, {ES::ieNaoRelevante, "N"}, {ES::ieNenhum, ""}};

using MB = TvknModalidadeBCIcms;
// Base of calculation for ICMS itself. The table for ICMS-ST below numbers the same ideas
// differently: the added-value margin is "0" here and "4" there, and the fixed price list is "1"
// here and "5" there, so the two must not be exchanged.
constexpr L<MB> kModBC[] = {{MB::dbiMargemValorAgregado, "0"},
                            {MB::dbiPauta, "1"},
                            {MB::dbiPrecoTabeladoMax, "2"},
                            {MB::dbiValorOperacao, "3"},
                            {MB::dbiNenhum, ""}};

using MS = TvknModalidadeBCIcmsST;
// Codes of the ICMS-ST base. Code "0" means a tabulated price here but the added-value margin in
// kModBC, so a code has to be read with the reader of the field it came from.
constexpr L<MS> kModBCST[] = {{MS::dbisPrecoTabelado, "0"},      {MS::dbisListaNegativa, "1"},
                              {MS::dbisListaPositiva, "2"},      {MS::dbisListaNeutra, "3"},
                              {MS::dbisMargemValorAgregado, "4"}, {MS::dbisPauta, "5"},
                              {MS::dbisValorOperacao, "6"},      {MS::dbisNenhum, ""}};

using MDI = TvknMotivoDesoneracaoIcms;
// The codes have gaps: 1 to 12 are followed by 16 and 90. They are compared as texts without a
// leading zero, so "01" does not read as mdiTaxi.
constexpr L<MDI> kMotDesICMS[] = {{MDI::mdiTaxi, "1"},
                                  {MDI::mdiDeficienteFisico, "2"},
                                  {MDI::mdiProdutorAgropecuario, "3"},
                                  {MDI::mdiFrotistaLocadora, "4"},
                                  {MDI::mdiDiplomaticoConsular, "5"},
                                  {MDI::mdiAmazoniaLivreComercio, "6"},
                                  {MDI::mdiSuframa, "7"},
                                  {MDI::mdiVendaOrgaosPublicos, "8"},
                                  {MDI::mdiOutros, "9"},
                                  {MDI::mdiDeficienteCondutor, "10"},
                                  {MDI::mdiDeficienteNaoCondutor, "11"},
                                  {MDI::mdiOrgaoFomento, "12"},
                                  {MDI::mdiOlimpiadaRio2016, "16"},
                                  {MDI::mdiSolicitadoFisco, "90"},
                                  {MDI::mdiNenhum, ""}};

using CIPI = TvknCSTIpi;
// The rows are not in numeric order: 00, 49, 50 and 99 come before 01 to 05 and 51 to 55. As
// lookups go by pair this affects only the fallback, which is ipi00. The codes are two-character
// texts, so "1" does not match "01".
constexpr L<CIPI> kCSTIPI[] = {{CIPI::ipi00, "00"}, {CIPI::ipi49, "49"}, {CIPI::ipi50, "50"}, {CIPI::ipi99, "99"},
                               {CIPI::ipi01, "01"}, {CIPI::ipi02, "02"}, {CIPI::ipi03, "03"}, {CIPI::ipi04, "04"},
                               {CIPI::ipi05, "05"}, {CIPI::ipi51, "51"}, {CIPI::ipi52, "52"}, {CIPI::ipi53, "53"},
                               {CIPI::ipi54, "54"}, {CIPI::ipi55, "55"}};

using ST = TvknISSQNcSitTrib;
// The situations are letters, matched without regard to case: "n" and "N" both read as
// ISSQNcSitTribNORMAL.
constexpr L<ST> kISSQNcSitTrib[] = {{ST::ISSQNcSitTribVazio, ""},
                                    {ST::ISSQNcSitTribNORMAL, "N"},
                                    {ST::ISSQNcSitTribRETIDA, "R"},
                                    {ST::ISSQNcSitTribSUBSTITUTA, "S"},
                                    {ST::ISSQNcSitTribISENTA, "I"}};

using IS = TvknIndicadorISS;
// iiExigivel is the fallback, so an unknown text looks like ISS that is due unless ok is tested.
constexpr L<IS> kIndISS[] = {{IS::iiExigivel, "1"},    {IS::iiNaoIncidencia, "2"},           {IS::iiIsencao, "3"},
                             {IS::iiExportacao, "4"},  {IS::iiImunidade, "5"},               {IS::iiExigSuspDecisaoJudicial, "6"},
                             {IS::iiExigSuspProcessoAdm, "7"}};

using SP = TvknIndSomaPISST;
// Tells whether the PIS-ST amount is part of the total. The first row is the neutral value, so an
// unknown text claims neither of the two answers.
constexpr L<SP> kIndSomaPISST[] = {{SP::ispNenhum, ""}, {SP::ispPISSTNaoCompoe, "0"}, {SP::ispPISSTCompoe, "1"}};

using SCO = TvknIndSomaCOFINSST;
// The same scheme as kIndSomaPISST, for COFINS-ST. It is a separate enumeration, so the compiler
// keeps the two indicators from being mixed.
constexpr L<SCO> kIndSomaCOFINSST[] = {
    {SCO::iscNenhum, ""}, {SCO::iscCOFINSSTNaoCompoe, "0"}, {SCO::iscCOFINSSTCompoe, "1"}};

using MR = TmotRedAdRem;
// Just two reasons exist, "1" and "9", and the first is a concrete one: an unknown text yields
// motTranspColetivo with ok = false.
constexpr L<MR> kMotRedAdRem[] = {{MR::motTranspColetivo, "1"}, {MR::motOutros, "9"}};

using IM = TindImport;
// The prefix ii is shared by three enumerations of this namespace, TindIntermed, TvknIndicadorISS
// and TindImport. The qualified names keep them apart.
constexpr L<IM> kIndImport[] = {{IM::iiNacional, "0"}, {IM::iiImportado, "1"}};

// ---- payment ----

using PG = TvknIndicadorPagamento;
// A positional table, unlike the ones above: the code of a value is the one at its ordinal. It
// serves two pairs of functions, IndPag through Codigos alone and IndicadorPagamento through the
// whole table, so one edit changes both.
constexpr TTabelaTipada<PG, 4> kIndicadorPagamento = {"TvknIndicadorPagamento", {"0", "1", "2", ""}};
// Fixes the table's length to the enumeration with ipNenhum as last value; a value added after it
// must be named here instead.
static_assert(Ordinal(PG::ipNenhum) + 1u == kIndicadorPagamento.Codigos.size());

using FP = TvknFormaPagamento;
// Rows are not sorted by code: 20 to 24 and 91 come after 99. The code must be taken from the row,
// never computed from the ordinal; fpPagamentoInstantaneoEstatico, for instance, has code "20" but
// stands nineteenth. fpDinheiro, the first row, is the fallback for an unknown code, so a caller
// that ignores ok would record cash.
constexpr L<FP> kFormaPagamento[] = {
    {FP::fpDinheiro, "01", "Dinheiro"},
    {FP::fpCheque, "02", "Cheque"},
    {FP::fpCartaoCredito, "03", "Cartão de Crédito"},
    {FP::fpCartaoDebito, "04", "Cartão de Débito"},
    {FP::fpCreditoLoja, "05", "Cartão da Loja (Private Label)"},
    {FP::fpValeAlimentacao, "10", "Vale Alimentação"},
    {FP::fpValeRefeicao, "11", "Vale Refeição"},
    {FP::fpValePresente, "12", "Vale Presente"},
    {FP::fpValeCombustivel, "13", "Vale Combustível"},
    {FP::fpDuplicataMercantil, "14", "Duplicata Mercantil"},
    {FP::fpBoletoBancario, "15", "Boleto Bancário"},
    {FP::fpDepositoBancario, "16", "Deposito Bancário"},
    {FP::fpPagamentoInstantaneo, "17", "PIX - Dinâmico"},
    {FP::fpTransfBancario, "18", "Transferência Bancária"},
    {FP::fpProgramaFidelidade, "19", "Programa Fidelidade"},
    {FP::fpSemPagamento, "90", "Sem Pagamento"},
    {FP::fpRegimeEspecial, "98", "Regime Especial NFF"},
    {FP::fpOutro, "99", "Outro"},
    {FP::fpPagamentoInstantaneoEstatico, "20", "PIX - Estático"},
    {FP::fpCreditoEmLoja, "21", "Crédito em Loja"},
    {FP::fpFalhaHardware, "22", "Falha de hardware do sistema emissor"},
    {FP::fpPagamentoPosterior, "91", "Pagamento Posterior"},
    {FP::fpPixAutomatico, "23", "PIX - Automatico"},
    {FP::fpBookTransfer, "24", "TEF - Book Transfer"},
};
// Every form of payment needs a row, which the count enforces as long as fpBookTransfer is the
// last enumerator. It does not notice a value listed twice in place of another.
static_assert(std::size(kFormaPagamento) == Ordinal(FP::fpBookTransfer) + 1u);

using BC = TvknBandeiraCartao;
// Codes 01 to 27 are followed directly by 99 for the remaining brands. An unknown code is not read
// as bcOutros but as the first row, bcVisa, with ok = false; a caller that wants "others" has to
// choose it itself.
constexpr L<BC> kBandeiraCartao[] = {
    {BC::bcVisa, "01", "Visa"},           {BC::bcMasterCard, "02", "MasterCard"},
    {BC::bcAmericanExpress, "03", "AmericanExpress"}, {BC::bcSorocred, "04", "Sorocred"},
    {BC::bcDinersClub, "05", "Diners Club"}, {BC::bcElo, "06", "Elo"},
    {BC::bcHipercard, "07", "Hipercard"}, {BC::bcAura, "08", "Aura"},
    {BC::bcCabal, "09", "Cabal"},         {BC::bcAlelo, "10", "Alelo"},
    {BC::bcBanesCard, "11", "BanesCard"}, {BC::bcCalCard, "12", "CalCard"},
    {BC::bcCredz, "13", "Credz"},         {BC::bcDiscover, "14", "Discover"},
    {BC::bcGoodCard, "15", "GoodCard"},   {BC::bcGreenCard, "16", "GreenCard"},
    {BC::bcHiper, "17", "Hiper"},         {BC::bcJcB, "18", "JcB"},
    {BC::bcMais, "19", "Mais"},           {BC::bcMaxVan, "20", "MaxVan"},
    {BC::bcPolicard, "21", "Policard"},   {BC::bcRedeCompras, "22", "RedeCompras"},
    {BC::bcSodexo, "23", "Sodexo"},       {BC::bcValeCard, "24", "ValeCard"},
    {BC::bcVerocheque, "25", "Verocheque"}, {BC::bcVR, "26", "VR"},
    {BC::bcTicket, "27", "Ticket"},       {BC::bcOutros, "99", "Outros"},
    {BC::bcNenhum, ""},
};

// ---- foreign trade and freight ----

using VT = TvknTipoViaTransp;
// Codes of one and two digits share the table as plain texts: "1" is sea transport and "10" the
// fictitious entry or exit, and "01" matches neither.
constexpr L<VT> kTipoViaTransp[] = {
    {VT::tvMaritima, "1"},      {VT::tvFluvial, "2"},   {VT::tvLacustre, "3"},         {VT::tvAerea, "4"},
    {VT::tvPostal, "5"},        {VT::tvFerroviaria, "6"}, {VT::tvRodoviaria, "7"},     {VT::tvConduto, "8"},
    {VT::tvMeiosProprios, "9"}, {VT::tvEntradaSaidaFicta, "10"}, {VT::tvCourier, "11"}, {VT::tvEmMaos, "12"},
    {VT::tvPorReboque, "13"}};

using TIM = TvknTipoIntermedio;
// tiContaPropria is the fallback for an unknown text and means import on one's own account, so ok
// decides whether the result may be used.
constexpr L<TIM> kTipoIntermedio[] = {{TIM::tiContaPropria, "1"}, {TIM::tiContaOrdem, "2"}, {TIM::tiEncomenda, "3"}};

// Code, text for the layouts before 4.00, text for 4.00.
using MF = TvknModalidadeFrete;
// This table serves the code converters for all layouts; its texts are used for every version
// other than 4.00.
constexpr L<MF> kModalidadeFrete[] = {{MF::mfContaEmitente, "0", "0 - EMITENTE"},
                                      {MF::mfContaDestinatario, "1", "1 - DEST/REM"},
                                      {MF::mfContaTerceiros, "2", "2 - TERCEIROS"},
                                      {MF::mfProprioRemetente, "3", "3 - PROP/REMT"},
                                      {MF::mfProprioDestinatario, "4", "4 - PROP/DEST"},
                                      {MF::mfSemFrete, "9", "9 - SEM FRETE"}};
// Same values and codes as kModalidadeFrete; the texts differ only for "0" and "1". Only
// ModalidadeFreteToDescStr reads it, so a new kind of freight must be added to both tables, or its
// text would be lacking in one of the layouts.
constexpr L<MF> kModalidadeFrete400[] = {{MF::mfContaEmitente, "0", "0 - REMETENTE"},
                                         {MF::mfContaDestinatario, "1", "1 - DESTINATARIO"},
                                         {MF::mfContaTerceiros, "2", "2 - TERCEIROS"},
                                         {MF::mfProprioRemetente, "3", "3 - PROP/REMT"},
                                         {MF::mfProprioDestinatario, "4", "4 - PROP/DEST"},
                                         {MF::mfSemFrete, "9", "9 - SEM FRETE"}};

// ---- events ----

using TE = TvknTpEvento;
// Event codes as this family reads them; StrToTpEventoNFe has the shape of TStrToTpEventoDFe, the
// reader type of the event registry. teNaoMapeado must stay first, since it is the result for an
// unknown code and agrees with what StrToTpEventoDFe gives for a family without reader.
// Neighbouring names are distinct events: teComprEntrega is 110180, teComprEntregaNFe 110130 and
// teComprEntregaCTe 610130.
constexpr L<TE> kTpEventoNFe[] = {
    {TE::teNaoMapeado, "-99999"},
    {TE::teCCe, "110110"},
    {TE::teCancelamento, "110111"},
    {TE::teCancSubst, "110112"},
    {TE::teEPECNFe, "110140"},
    {TE::tePedProrrog1, "111500"},
    {TE::tePedProrrog2, "111501"},
    {TE::teCanPedProrrog1, "111502"},
    {TE::teCanPedProrrog2, "111503"},
    {TE::teManifDestConfirmacao, "210200"},
    {TE::teManifDestCiencia, "210210"},
    {TE::teManifDestDesconhecimento, "210220"},
    {TE::teManifDestOperNaoRealizada, "210240"},
    {TE::teRegistroCTe, "610600"},
    {TE::teMDFeAutorizadoComCTe, "610614"},
    {TE::teAverbacaoExportacao, "790700"},
    {TE::teVistoriaSuframa, "990900"},
    {TE::teConfInternalizacao, "990910"},
    {TE::teComprEntrega, "110180"},
    {TE::teRegPasAutMDFeComCte, "610554"},
    {TE::teRegPasNfeProMDFe, "610510"},
    {TE::teCancelamentoMDFeAutComCTe, "610615"},
    {TE::teMDFeAutorizado, "610610"},
    {TE::teComprEntregaNFe, "110130"},
    {TE::teCancComprEntregaNFe, "110131"},
    {TE::teAtorInteressadoNFe, "110150"},
    {TE::teComprEntregaCTe, "610130"},
    {TE::teCancComprEntregaCTe, "610131"},
    {TE::teCTeCancelado, "610601"},
    {TE::teInsucessoEntregaNFe, "110192"},
    {TE::teCancInsucessoEntregaNFe, "110193"},
    {TE::teRegPasNfeProMDFeCte, "610514"},
    {TE::teRegistroPassagemNFe, "610500"},
    {TE::teConcFinanceira, "110750"},
    {TE::teCancConcFinanceira, "110751"},
    {TE::teRegistroPassagemMDFe, "510630"},
    {TE::teCancGenerico, "110001"},
    {TE::tePagIntegLibCredPresAdq, "112110"},
    {TE::teImporALCZFM, "112120"},
    {TE::tePerecPerdaRouboFurtoTranspContratFornec, "112130"},
    {TE::teFornecNaoRealizPagAntec, "112140"},
    {TE::teSolicApropCredPres, "211110"},
    {TE::teDestItemConsPessoal, "211120"},
    {TE::tePerecPerdaRouboFurtoTranspContratAqu, "211124"},
    {TE::teAceiteDebitoApuracaoNotaCredito, "211128"},
    {TE::teImobilizacaoItem, "211130"},
    {TE::teSolicApropCredCombustivel, "211140"},
    {TE::teSolicApropCredBensServicos, "211150"},
    {TE::teManifPedTransfCredIBSSucessao, "212110"},
    {TE::teManifPedTransfCredCBSSucessao, "212120"},
    {TE::teAtualizacaoDataPrevisaoEntrega, "112150"},
};
// TvknTpEvento is shared by all document families and this table takes a part of it, so the row
// count is fixed by hand and must be raised with each event added.
static_assert(std::size(kTpEventoNFe) == 51);

using TA = TvknTipoAutor;
// Code "8" stands after "9"; as lookups go by pair, the position has no effect on it. "4" and "7"
// have no row and therefore read as taEmpresaEmitente with ok = false.
constexpr L<TA> kTipoAutor[] = {{TA::taEmpresaEmitente, "1"}, {TA::taEmpresaDestinataria, "2"},
                                {TA::taEmpresa, "3"},         {TA::taFisco, "5"},
                                {TA::taRFB, "6"},             {TA::taOutrosOrgaos, "9"},
                                {TA::taAutor8, "8"}};

using AU = TAutorizacao;
// taNaoPermite comes first, so an unknown text never reads as a permission. The prefix ta is also
// used by TtpAto, TvknTipoAutor and TvknTipoArma, hence the qualified names.
constexpr L<AU> kAutorizacao[] = {{AU::taNaoPermite, "0"}, {AU::taPermite, "1"}, {AU::taNaoInformar, ""}};

using MI = TtpMotivo;
// An unknown reason falls back to tmNaoEncontrado and not to tmOutro, so the flag must be checked
// before the reason is reported.
constexpr L<MI> kMotivoInsucesso[] = {
    {MI::tmNaoEncontrado, "1"}, {MI::tmRecusa, "2"}, {MI::tmInexistente, "3"}, {MI::tmOutro, "4"}};

using OC = TvknOperacaoCSC;
// The fallback is ocConsultaCSC, the operation that only queries; creating and revoking a code
// need an exact "2" or "3".
constexpr L<OC> kOperacaoCSC[] = {{OC::ocConsultaCSC, "1"}, {OC::ocNovoCSC, "2"}, {OC::ocRevogaCSC, "3"}};

// ---- new vehicles and weapons ----

using TO = TvknTipoOperacao;
// toOutros has code "0" but stands last, so an unknown text gives toVendaConcessionaria with ok =
// false. The printed texts already contain the code, and a caller should not put it in front
// again.
constexpr L<TO> kTipoOperacao[] = {{TO::toVendaConcessionaria, "1", "1-VENDA CONCESSIONÁRIA"},
                                   {TO::toFaturamentoDireto, "2", "2-FAT. DIRETO CONS. FINAL"},
                                   {TO::toVendaDireta, "3", "3-VENDA DIRETA"},
                                   {TO::toOutros, "0", "0-OUTROS"}};

using CV = TvknCondicaoVeiculo;
// The texts carry their code as well: "2" reads as cvInacabado, which prints as "2-INACABADO".
constexpr L<CV> kCondicaoVeiculo[] = {{CV::cvAcabado, "1", "1-ACABADO"},
                                      {CV::cvInacabado, "2", "2-INACABADO"},
                                      {CV::cvSemiAcabado, "3", "3-SEMI-ACABADO"}};

using AR = TvknTipoArma;
// Numbering starts at "0" for permitted use, which is also the fallback; an unknown text must not
// be taken as permitted without looking at ok.
constexpr L<AR> kTipoArma[] = {{AR::taUsoPermitido, "0", "0-USO PERMITIDO"},
                               {AR::taUsoRestrito, "1", "1-USO RESTRITO"}};

// Numbered texts of the vehicle fields.
struct TTextoNumero {
  // Compared for equality, so the numbers may have gaps and the order of the rows is free.
  int Numero;
  // View of a literal; VeiculoRestricaoToDescStr copies it into a string before returning.
  std::string_view Texto;
};

// The numbers go from 4 to 9, which a list read by position could not hold without filler rows.
// That is why this field has number and text pairs while species, type, colour and fuel are plain
// lists.
constexpr TTextoNumero kRestricao[] = {{0, "0-NÃO HÁ"},
                                       {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
                                       {2, "2-RESERVA DE DOMICÍLIO"},
                                       {3, "3-RESERVA DE DOMÍNIO"},
                                       {4, "4-PENHOR DE VEÍCULOS"},
                                       {9, "9-OUTRAS"}};

// Lists numbered from 1.
constexpr std::string_view kEspecie[] = {"01-PASSAGEIRO", "02-CARGA",    "03-MISTO",   "04-CORRIDA",
                                         "05-TRAÇÃO",     "06-ESPECIAL", "07-COLEÇÃO"};

// Entry n stands at index n - 1, so number 14 is index 13, "14-CAMINHÃO". The number inside the
// text is not checked against the position: insert nothing in the middle and add new types at the
// end.
constexpr std::string_view kTipoVeiculo[] = {
    "01-BICICLETA",   "02-CICLOMOTOR",        "03-MOTONETA",         "04-MOTOCICLETA",   "05-TRICICLO",
    "06-AUTOMÓVEL",   "07-MICROONIBUS",       "08-ONIBUS",           "09-BONDE",         "10-REBOQUE",
    "11-SEMI-REBOQUE", "12-CHARRETE",         "13-CAMIONETA",        "14-CAMINHÃO",      "15-CARROÇA",
    "16-CARRO DE MÃO", "17-CAMINHÃO TRATOR",  "18-TRATOR DE RODAS",  "19-TRATOR DE ESTEIRAS", "20-TRATOR MISTO",
    "21-QUADRICICLO", "22-CHASSI/PLATAFORMA", "23-CAMINHONETE",      "24-SIDE-CAR",      "25-UTILITÁRIO",
    "26-MOTOR-CASA"};

// Sixteen colours, numbered without a gap. The field arrives as text, so
// VeiculoCorDENATRANToDescStr turns it into a number before looking here.
constexpr std::string_view kCorDENATRAN[] = {"01-AMARELO", "02-AZUL",  "03-BEGE",   "04-BRANCA",
                                             "05-CINZA",   "06-DOURADA", "07-GRENÁ", "08-LARANJA",
                                             "09-MARROM",  "10-PRATA", "11-PRETA",  "12-ROSA",
                                             "13-ROXA",    "14-VERDE", "15-VERMELHA", "16-FANTASIA"};

// Twenty-seven fuels, again one per number. TextoDoNumero takes the length from the array, so a
// fuel appended as 28 is found without any other change.
constexpr std::string_view kCombustivel[] = {"01-ÁLCOOL",
                                             "02-GASOLINA",
                                             "03-DIESEL",
                                             "04-GASOGÊNIO",
                                             "05-GÁS METANO",
                                             "06-ELETRICO/F INTERNA",
                                             "07-ELETRICO/F EXTERNA",
                                             "08-GASOLINA/GNC",
                                             "09-ÁLCOOL/GNC",
                                             "10-DIESEL / GNC",
                                             "11-VIDE CAMPO OBSERVAÇÃO",
                                             "12-ÁLCOOL/GNV",
                                             "13-GASOLINA/GNV",
                                             "14-DIESEL/GNV",
                                             "15-GÁS NATURAL VEICULAR",
                                             "16-ÁLCOOL/GASOLINA",
                                             "17-GASOLINA/ÁLCOOL/GNV",
                                             "18-GASOLINA/ELÉTRICO",
                                             "19-GASOLINA/ÁLCOOL/ELÉTRICO",
                                             "20-GÁS/NATURAL/LIQUEFEITO",
                                             "21-DIESEL/ELÉTRICO",
                                             "22-HÍBRIDO",
                                             "23-HÍBRIDO PLUG-IN",
                                             "24-ELÉTRICO",
                                             "25-CÉLULA COMBUSTÍVEL",
                                             "26-HÍBRIDO/GÁS NATURAL VEICULAR",
                                             "27-ETANOL/ELÉTRICO"};

// Ending for a number that has no text. The vehicle functions append it directly to the value
// received, without a separator, so that the unknown value remains visible.
constexpr std::string_view kNaoDefinido = "NÃO DEFINIDO";
// Feminine form of the same ending, used for species, colour and VIN condition.
constexpr std::string_view kNaoDefinida = "NÃO DEFINIDA";

// The code text as a decimal integer; anything else (hex forms included)
// counts as 0.
int InteiroDecimal(std::string_view texto) {
  // Skips one leading sign, if there is one; a second sign is then met as a non-digit and gives 0.
  std::size_t i = (!texto.empty() && (texto[0] == '-' || texto[0] == '+')) ? 1 : 0;
  // Covers the empty text and a sign alone. The limit of nine characters, sign included, keeps n
  // at 999999999 or less, which fits a 32-bit int, so the multiplication below cannot overflow.
  if (i == texto.size() || texto.size() > 9) return 0;
  int n = 0;
  for (; i < texto.size(); ++i) {
    if (texto[i] < '0' || texto[i] > '9') return 0;
    // Shifts the digits read so far by one place: "16" gives 1, then 1 * 10 + 6 = 16. Leading
    // zeros change nothing, so "04" and "4" are the same number.
    n = n * 10 + (texto[i] - '0');
  }
  // The text is known not to be empty here, so its first character can be read again for the sign.
  return texto[0] == '-' ? -n : n;
}

// Finds the text for a number counted from 1, with N deduced from the list passed. The result
// points into that constant list and is null when the number has no entry, which lets callers test
// and use it in one if.
template <std::size_t N>
const std::string_view* TextoDoNumero(int n, const std::string_view (&lista)[N]) {
  // The lower bound is tested before the cast; a negative n would otherwise become a huge unsigned
  // number. It also rejects 0, the result of InteiroDecimal for a text that is no number, so such
  // texts end as undefined.
  return n >= 1 && static_cast<std::size_t>(n) <= N ? &lista[n - 1] : nullptr;
}

// ---- tax reform and transit guide ----

constexpr TTabelaTipada<TtpNFDebito, 9> kTpNFDebito = {
    "TtpNFDebito", {"", "01", "02", "03", "04", "05", "06", "07", "08"}};
// Position is the ordinal of TtpNFCredito. The codes are two-digit texts, so "1" is not the code
// "01".
constexpr TTabelaTipada<TtpNFCredito, 7> kTpNFCredito = {"TtpNFCredito", {"", "01", "02", "03", "04", "05", "06"}};
// Ordinal and code differ by one here: the value with ordinal 1 has code "0" and the last one,
// with ordinal 5, has code "4". Casting the number read from the field to the enumeration would
// give the wrong value, so conversions must go through the table.
constexpr TTabelaTipada<TTpCredPresIBSZFM, 6> kTpCredPresIBSZFM = {"TTpCredPresIBSZFM",
                                                                   {"", "0", "1", "2", "3", "4"}};
// In this table the ordinal and the numeric code agree from 1 to 7, tpgGuiaFlorestal being the
// last.
constexpr TTabelaTipada<TtpGuia, 8> kTpGuia = {"TtpGuia", {"", "1", "2", "3", "4", "5", "6", "7"}};
// These checks bind each length to the last enumerator of its type. When a value is appended, the
// table's size argument, its codes and the enumerator named here change together.
static_assert(Ordinal(TtpNFDebito::tdDesenquadramentodoSN) + 1u == kTpNFDebito.Codigos.size());
static_assert(Ordinal(TtpNFCredito::tcRetornoRecusaParcial) + 1u == kTpNFCredito.Codigos.size());
static_assert(Ordinal(TTpCredPresIBSZFM::tcpBensInformaticaOutros) + 1u == kTpCredPresIBSZFM.Codigos.size());
static_assert(Ordinal(TtpGuia::tpgGuiaFlorestal) + 1u == kTpGuia.Codigos.size());
static_assert(ListaCompleta(kTpNFDebito) && ListaCompleta(kTpNFCredito) && ListaCompleta(kTpCredPresIBSZFM) &&
              ListaCompleta(kTpGuia) && ListaCompleta(kIndicadorPagamento));

}  // namespace

// ---- schemas, service layouts, versions and models ----

std::string SchemaNFeToStr(TSchemaNFe valor) {
  // Drops the three letters "sch" and keeps the rest as spelled: "schcancNFe" gives "cancNFe" and
  // "schEnvCCe" gives "EnvCCe". The upper or lower case of the names in the table is therefore
  // part of the result.
  return std::string(kNomesSchemaNFe[Ordinal(valor)].substr(3));
}

// Gives the schema of one particular event, while SchemaNFeToStr names the same value after its
// enumerator: for schEnvCCe they give "e110110" and "EnvCCe".
std::string SchemaEventoToStr(TSchemaNFe valor) { return EnumeradoVarToStr(valor, kSchemaEvento); }

// Several layouts may share a service: the correction letter, the event and the event at the
// national environment all give "RecepcaoEvento".
std::string LayOutToServico(TLayOut valor) { return EnumeradoVarToStr(valor, kServicos); }

// Not a full inverse of LayOutToServico. "RecepcaoEvento" belongs to three layouts and one text
// can yield only one of them, so a caller that must tell them apart has to keep the layout itself.
TLayOut ServicoToLayOut(bool& ok, std::string_view servico) { return StrToEnumeradoVar(ok, servico, kServicos); }

// Works by position, without a search. LayNfeRecepcao and LayNfeAutorizacao both lead to schNfe,
// and the three event layouts to schenvEvento, so the layout cannot be recovered from the schema.
TSchemaNFe LayOutToSchema(TLayOut valor) {
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  // A value past the end of the list gets schErro, the same answer as the URL layouts, so callers
  // have one value to test for "no request schema".
  return i < std::size(kSchemaLayOut) ? kSchemaLayOut[i] : SC::schErro;
}

// The macro takes the enumeration, the name used in the converters and the table. The same form is
// repeated below for the fields that need nothing beyond the shared lookup.
VERO_CONVERSORES_LISTA(TvknVersaoDF, VersaoDF, kVersaoDF)

double VersaoDFToDbl(TvknVersaoDF valor) { return kVersaoDFNumero[Ordinal(valor)]; }

// Sorts a number into ranges and does not look for an exact version: 2.5 gives ve200, 3.05 gives
// ve300 and 5 gives ve400, all with ok = true. Zero and negative numbers also count as ve200, so
// ok does not prove that the version exists.
TvknVersaoDF DblToVersaoDF(bool& ok, double versao) {
  ok = true;
  if (versao < 3) return VD::ve200;
  // The limit is the double 3.1, and an equal value passes on to ve310. A 3.1 that was held in a
  // float is about 3.0999999 and would be taken as 3.00, so the version has to reach this function
  // in double precision.
  if (versao < 3.1) return VD::ve300;
  if (versao < 4) return VD::ve310;
  // Written as a test and not as a plain return, so that NaN, for which all four comparisons are
  // false, reaches the failure below.
  if (versao >= 4) return VD::ve400;
  ok = false;  // NaN compares with nothing
  // The failure value is ve310, unlike the text reader of versions, whose fallback is the first
  // row, ve200.
  return VD::ve310;
}

// Written out by hand because the version has a reader here but no writer to text.
TvknVersaoQrCode StrToVersaoQrCode(bool& ok, std::string_view texto) {
  return StrToEnumeradoVar(ok, texto, kVersaoQrCode);
}

// Uses the ordinal itself as the number, so veqr200 gives 2.0 because it is the third value.
// TvknVersaoQrCode must stay declared in version order from 0 without gaps.
double VersaoQrCodeToDbl(TvknVersaoQrCode valor) { return static_cast<double>(Ordinal(valor)); }

VERO_CONVERSORES_LISTA(TvknModeloDF, ModeloDF, kModeloDF)

std::string ModeloDFToPrefixo(TvknModeloDF valor) { return valor == MO::moNFCe ? "NFCe" : "NFe"; }

// ---- identification, issuer and referenced process ----

VERO_CONVERSORES_LISTA(TvknFinalidadeNFe, FinalidadeNFe, kFinalidadeNFe)
VERO_CONVERSORES_LISTA(TvknDestinoOperacao, DestinoOperacao, kDestinoOperacao)
VERO_CONVERSORES_LISTA(TvknConsumidorFinal, ConsumidorFinal, kConsumidorFinal)
VERO_CONVERSORES_LISTA(TvknPresencaComprador, PresencaComprador, kPresencaComprador)
VERO_CONVERSORES_LISTA(TindIntermed, IndIntermed, kIndIntermed)
VERO_CONVERSORES_LISTA(TvknECFModRef, ECFModRef, kECFModRef)
VERO_CONVERSORES_LISTA(TvknCRT, CRT, kCRT)
VERO_CONVERSORES_LISTA(TvknIndicadorProcesso, IndProc, kIndProc)
std::string IndProcToDescStr(TvknIndicadorProcesso valor) { return EnumeradoVarToDescStr(valor, kIndProc); }
VERO_CONVERSORES_LISTA(TtpAto, TpAto, kTpAto)

// ---- item and item-tax codes ----

VERO_CONVERSORES_LISTA(TvknIndicadorTotal, IndTot, kIndTot)
VERO_CONVERSORES_LISTA(TvknIndEscala, IndEscala, kIndEscala)
VERO_CONVERSORES_LISTA(TvknModalidadeBCIcms, ModBC, kModBC)
VERO_CONVERSORES_LISTA(TvknModalidadeBCIcmsST, ModBCST, kModBCST)
VERO_CONVERSORES_LISTA(TvknMotivoDesoneracaoIcms, MotDesICMS, kMotDesICMS)
VERO_CONVERSORES_LISTA(TvknCSTIpi, CSTIPI, kCSTIPI)
VERO_CONVERSORES_LISTA(TvknISSQNcSitTrib, ISSQNcSitTrib, kISSQNcSitTrib)
VERO_CONVERSORES_LISTA(TvknIndicadorISS, IndISS, kIndISS)
VERO_CONVERSORES_LISTA(TvknIndSomaPISST, IndSomaPISST, kIndSomaPISST)
VERO_CONVERSORES_LISTA(TvknIndSomaCOFINSST, IndSomaCOFINSST, kIndSomaCOFINSST)
VERO_CONVERSORES_LISTA(TmotRedAdRem, MotRedAdRem, kMotRedAdRem)
VERO_CONVERSORES_LISTA(TindImport, indImport, kIndImport)

// ---- payment ----

std::string IndPagToStr(TvknIndicadorPagamento valor) {
  // Passes the bare code list, without the type name, and so belongs to the same family as
  // StrToIndPag, which reports through a flag.
  return EnumeradoIndiceToStr(valor, kIndicadorPagamento.Codigos);
}
TvknIndicadorPagamento StrToIndPag(bool& ok, std::string_view texto) {
  // The lookup yields a position in the list; the cast is valid because codes and enumerators
  // stand in the same order, as the table requires.
  return static_cast<TvknIndicadorPagamento>(StrToEnumeradoIndice(ok, texto, kIndicadorPagamento.Codigos));
}
// Second pair of converters over the same table, this one using the typed lookup. For reading, the
// pairs differ in their contract: StrToIndPag has an ok flag and StrToIndicadorPagamento has none.
std::string IndicadorPagamentoToStr(TvknIndicadorPagamento valor) {
  return EnumeradoTipadoToStr(valor, kIndicadorPagamento);
}
TvknIndicadorPagamento StrToIndicadorPagamento(std::string_view texto) {
  return StrToEnumeradoTipado(texto, kIndicadorPagamento);
}

VERO_CONVERSORES_LISTA(TvknFormaPagamento, FormaPagamento, kFormaPagamento)

std::string FormaPagamentoToDescricao(TvknFormaPagamento valor, std::string_view xPag) {
  // The free description replaces the text only for fpOutro and only when it is filled in. With
  // any other form xPag is ignored, so fpCheque prints "Cheque" whatever was passed, and fpOutro
  // without description prints "Outro".
  if (valor == FP::fpOutro && !xPag.empty()) return std::string(xPag);
  return EnumeradoVarToDescStr(valor, kFormaPagamento);
}

VERO_CONVERSORES_LISTA(TvknBandeiraCartao, BandeiraCartao, kBandeiraCartao)
std::string BandeiraCartaoToDescStr(TvknBandeiraCartao valor) {
  // Prints the brand's name without its code, in contrast to the freight and vehicle texts, which
  // include theirs.
  return EnumeradoVarToDescStr(valor, kBandeiraCartao);
}

// ---- foreign trade and freight ----

VERO_CONVERSORES_LISTA(TvknTipoViaTransp, TipoViaTransp, kTipoViaTransp)
VERO_CONVERSORES_LISTA(TvknTipoIntermedio, TipoIntermedio, kTipoIntermedio)
VERO_CONVERSORES_LISTA(TvknModalidadeFrete, ModalidadeFrete, kModalidadeFrete)

std::string ModalidadeFreteToDescStr(TvknModalidadeFrete valor, TvknVersaoDF versao) {
  // Only ve400 selects the newer texts: mfContaEmitente prints "0 - REMETENTE" for it and "0 -
  // EMITENTE" for the rest. A version added after 4.00 would get the older texts until this test
  // is extended.
  return versao == VD::ve400 ? EnumeradoVarToDescStr(valor, kModalidadeFrete400)
                             : EnumeradoVarToDescStr(valor, kModalidadeFrete);
}

// ---- events ----

TvknTpEvento StrToTpEventoNFe(bool& ok, std::string_view codigo) { return StrToEnumeradoVar(ok, codigo, kTpEventoNFe); }

VERO_CONVERSORES_LISTA(TvknTipoAutor, TipoAutor, kTipoAutor)
VERO_CONVERSORES_LISTA(TAutorizacao, Autorizacao, kAutorizacao)
VERO_CONVERSORES_LISTA(TtpMotivo, MotivoInsucesso, kMotivoInsucesso)
VERO_CONVERSORES_LISTA(TvknOperacaoCSC, IndOperacaoCSC, kOperacaoCSC)

// ---- new vehicles and weapons ----

VERO_CONVERSORES_LISTA(TvknTipoOperacao, TipoOperacao, kTipoOperacao)
std::string TipoOperacaoToDescStr(TvknTipoOperacao valor) { return EnumeradoVarToDescStr(valor, kTipoOperacao); }
VERO_CONVERSORES_LISTA(TvknCondicaoVeiculo, CondicaoVeiculo, kCondicaoVeiculo)
std::string CondicaoVeiculoToDescStr(TvknCondicaoVeiculo valor) {
  return EnumeradoVarToDescStr(valor, kCondicaoVeiculo);
}
VERO_CONVERSORES_LISTA(TvknTipoArma, TipoArma, kTipoArma)
std::string TipoArmaToDescStr(TvknTipoArma valor) { return EnumeradoVarToDescStr(valor, kTipoArma); }

// Searches the pairs by number, since the restrictions are not consecutive. Zero is a regular
// entry here ("0-NÃO HÁ"), unlike in the lists counted from 1.
std::string VeiculoRestricaoToDescStr(int restricao) {
  for (const auto& r : kRestricao)
    if (r.Numero == restricao) return std::string(r.Texto);
  // An unlisted number stays readable in the output: 5 gives "5NÃO DEFINIDO".
  return vero::rtl::IntToStr(restricao) + std::string(kNaoDefinido);
}

// Valid species are 1 to 7. The number is printed from the list with two digits, so 2 gives
// "02-CARGA", while an unknown 8 is written as it is, "8NÃO DEFINIDA".
std::string VeiculoEspecieToDescStr(int especie) {
  if (const auto* t = TextoDoNumero(especie, kEspecie)) return std::string(*t);
  return vero::rtl::IntToStr(especie) + std::string(kNaoDefinida);
}

// Same scheme as the species, for types 1 to 26; 0 and 27 are outside the list and get the
// undefined ending.
std::string VeiculoTipoToDescStr(int tipo) {
  if (const auto* t = TextoDoNumero(tipo, kTipoVeiculo)) return std::string(*t);
  return vero::rtl::IntToStr(tipo) + std::string(kNaoDefinido);
}

// The colour comes as text, so "4" and "04" both give "04-BRANCA".
std::string VeiculoCorDENATRANToDescStr(std::string_view cor) {
  if (const auto* t = TextoDoNumero(InteiroDecimal(cor), kCorDENATRAN)) return std::string(*t);
  // Repeats the text received and not the number derived from it: "99" gives "99NÃO DEFINIDA", and
  // letters, which count as 0, are also shown unchanged.
  return std::string(cor) + std::string(kNaoDefinida);
}

// Reads the text like the colour function does: "16" gives "16-ÁLCOOL/GASOLINA", and "28" or a
// text that is no number comes back followed by the undefined ending.
std::string VeiculoCombustivelToDescStr(std::string_view combustivel) {
  if (const auto* t = TextoDoNumero(InteiroDecimal(combustivel), kCombustivel)) return std::string(*t);
  return std::string(combustivel) + std::string(kNaoDefinido);
}

// Compares exact capital letters, so "r" is not accepted as remarked. Unlike the other vehicle
// functions it does not repeat an unknown value, and the result is the undefined text alone.
std::string VeiculoVINToDescStr(std::string_view vin) {
  if (vin == "R") return "R-REMARCADO";
  if (vin == "N") return "N-NORMAL";
  return std::string(kNaoDefinida);
}

// ---- tax reform and transit guide ----

std::string TpNFDebitoToStr(TtpNFDebito valor) { return EnumeradoTipadoToStr(valor, kTpNFDebito); }
// The typed readers of this group take no ok flag, so they cannot be exchanged for the flag-based
// readers above without changing how the caller handles an unknown text.
TtpNFDebito StrToTpNFDebito(std::string_view texto) { return StrToEnumeradoTipado(texto, kTpNFDebito); }
std::string TpNFCreditoToStr(TtpNFCredito valor) { return EnumeradoTipadoToStr(valor, kTpNFCredito); }
TtpNFCredito StrToTpNFCredito(std::string_view texto) { return StrToEnumeradoTipado(texto, kTpNFCredito); }
std::string TpCredPresIBSZFMToStr(TTpCredPresIBSZFM valor) { return EnumeradoTipadoToStr(valor, kTpCredPresIBSZFM); }
TTpCredPresIBSZFM StrToTpCredPresIBSZFM(std::string_view texto) {
  return StrToEnumeradoTipado(texto, kTpCredPresIBSZFM);
}
std::string TpGuiaToStr(TtpGuia valor) { return EnumeradoTipadoToStr(valor, kTpGuia); }
TtpGuia StrToTpGuia(std::string_view texto) { return StrToEnumeradoTipado(texto, kTpGuia); }

}  // namespace vero::documents::vknConversaoNFe
