/*
 * Holds the code tables shared by the fiscal documents and the functions that search them:
 * identification and emission, states, tax situations, transport and payment. Most tables are
 * lists of value and code pairs that the converter macro turns into a ToStr and StrTo pair of
 * functions. The states have a table and search loops of their own, PIS and COFINS build their
 * lists from one array of codes, and the ICMS situation writes with one list but reads with
 * another. The tables are fixed at compile time and the functions change nothing but the caller's
 * ok flag, so they may be called in any order.
 */
#include "documents/core/vknConversao.h"

#include "documents/core/ConversaoEnumerado.h"

namespace vero::documents::vknConversao {

namespace {

// Rows hold the value, its code and, where one is printed, a description. When a text is not
// found, the converters report ok = false and return the value of the first row, so the order of
// rows is part of the behaviour.
template <typename E>
using L = TEnumCodigo<E>;

// ---- identification and emission ----

using TI = TvknTipoImpressao;
// An unknown text falls back to tiSemGeracao, the first row.
constexpr L<TI> kTpImp[] = {{TI::tiSemGeracao, "0"}, {TI::tiRetrato, "1"},      {TI::tiPaisagem, "2"},
                            {TI::tiSimplificado, "3"}, {TI::tiNFCe, "4"}, {TI::tiMsgEletronica, "5"}};

using TE = TvknTipoEmissao;
// Codes start at "1", so an unknown text returns teNormal, a regular emission type. Callers have
// to look at ok to notice the failure.
constexpr L<TE> kTpEmis[] = {{TE::teNormal, "1"}, {TE::teContingencia, "2"}, {TE::teSCAN, "3"},
                             {TE::teDPEC, "4"},   {TE::teFSDA, "5"},         {TE::teSVCAN, "6"},
                             {TE::teSVCRS, "7"},  {TE::teSVCSP, "8"},        {TE::teOffLine, "9"}};

using TA = TvknTipoAmbiente;
// taProducao is the first row: a text that is neither "1" nor "2" returns the production
// environment with ok = false. Check ok before acting on the result.
constexpr L<TA> kTpAmb[] = {{TA::taProducao, "1"}, {TA::taHomologacao, "2"}};

using PE = TvknProcessoEmissao;
constexpr L<PE> kProcEmi[] = {{PE::peAplicativoContribuinte, "0"},
                              {PE::peAvulsaFisco, "1"},
                              {PE::peAvulsaContribuinte, "2"},
                              {PE::peContribuinteAplicativoFisco, "3"},
                              {PE::peProvedorAssinaturaAutorizacao, "4"}};

using TN = TvknTipoNFe;
constexpr L<TN> kTpNF[] = {{TN::tnEntrada, "0"}, {TN::tnSaida, "1"}};

using IE = TvknindIEDest;
// The codes jump from "2" to "9", so inNaoContribuinte cannot be derived from its position.
constexpr L<IE> kIndIEDest[] = {{IE::inContribuinte, "1"}, {IE::inIsento, "2"}, {IE::inNaoContribuinte, "9"}};

using SD = TvknSituacaoDFe;
constexpr L<SD> kSituacaoDFe[] = {
    {SD::snAutorizado, "1"}, {SD::snDenegado, "2"}, {SD::snCancelado, "3"}, {SD::snEncerrado, "4"}};

using IN = TvknIndicador;
// Two states only, with tiSim first; an unknown text therefore reads as yes with ok = false.
constexpr L<IN> kIndicador[] = {{IN::tiSim, "1"}, {IN::tiNao, "0"}};

using IX = TvknIndicadorEx;
// Adds a third state for a flag that was not given, kept apart from an explicit "0". Being first,
// tieNenhum is also the result of a failed read.
constexpr L<IX> kIndicadorEx[] = {{IX::tieNenhum, ""}, {IX::tieSim, "1"}, {IX::tieNao, "0"}};

// The states do not use the common row type because their code is an integer and no enum stands
// behind them; UFtoCUF and CUFtoUF search this table directly.
struct TUF {
  std::string_view Sigla;
  int Codigo;
};
// Both the abbreviations and the numbers are unique, so the two searches are inverse to each
// other: "SP" gives 35 and 35 gives "SP". The numbers have gaps, for instance 33 to 35 and 35 to
// 41, so they cannot serve as array indexes.
constexpr TUF kUFs[] = {{"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
                        {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
                        {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
                        {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};

// ---- tax situations ----

using OM = TvknOrigemMercadoria;
// oeVazio is the last row, not the first, so an unknown origin comes back as oeNacional with ok =
// false and not as the empty value.
constexpr L<OM> kOrig[] = {{OM::oeNacional, "0"},
                           {OM::oeEstrangeiraImportacaoDireta, "1"},
                           {OM::oeEstrangeiraAdquiridaBrasil, "2"},
                           {OM::oeNacionalConteudoImportacaoSuperior40, "3"},
                           {OM::oeNacionalProcessosBasicos, "4"},
                           {OM::oeNacionalConteudoImportacaoInferiorIgual40, "5"},
                           {OM::oeEstrangeiraImportacaoDiretaSemSimilar, "6"},
                           {OM::oeEstrangeiraAdquiridaBrasilSemSimilar, "7"},
                           {OM::oeNacionalConteudoImportacaoSuperior70, "8"},
                           {OM::oeReservadoParaUsoFuturo, "9"},
                           {OM::oeVazio, ""}};

using CS = TvknCSOSNIcms;
// csosnVazio leads the list, so a failed read does not return a real tax situation.
constexpr L<CS> kCSOSN[] = {{CS::csosnVazio, ""},     {CS::csosn101, "101"}, {CS::csosn102, "102"},
                            {CS::csosn103, "103"},    {CS::csosn201, "201"}, {CS::csosn202, "202"},
                            {CS::csosn203, "203"},    {CS::csosn300, "300"}, {CS::csosn400, "400"},
                            {CS::csosn500, "500"},    {CS::csosn900, "900"}};

// PIS and COFINS share their 33 codes; the lists pair them with each type.
constexpr std::string_view kCodigosCSTPisCofins[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56",
    "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};

// Wraps the array in a struct because a C++ function cannot return a plain array. The converter
// macro is given the inner array, as in kPISCST.itens.
template <typename E>
struct TListaCST {
  // Sized from the code array, so adding a code there lengthens both lists.
  L<E> itens[std::size(kCodigosCSTPisCofins)];
};
// Builds the list for one of the two enums by pairing ordinals with positions. Both enums must
// declare their values in exactly the order of the code array.
template <typename E>
constexpr TListaCST<E> ListaCST() {
  // The braces initialise the rows before the loop fills them; constant evaluation before C++20
  // does not allow an uninitialised local.
  TListaCST<E> r{};
  // Index 0 pairs with "01" and index 8 with "09". Index 9 already pairs with "49", so the ordinal
  // is a position and not the numeric code.
  for (std::size_t i = 0; i < std::size(kCodigosCSTPisCofins); ++i) r.itens[i] = {static_cast<E>(i), kCodigosCSTPisCofins[i]};
  return r;
}
// Evaluated at compile time, so nothing has to be set up before the first conversion.
constexpr auto kPISCST = ListaCST<TvknCstPis>();
constexpr auto kCOFINSCST = ListaCST<TvknCstCofins>();
// Without a matching count, the cast would make values that have no enumerator, or leave
// enumerators without a code. The order of the codes is not checked.
static_assert(Ordinal(TvknCstPis::pis99) + 1u == std::size(kCodigosCSTPisCofins));
static_assert(Ordinal(TvknCstCofins::cof99) + 1u == std::size(kCodigosCSTPisCofins));

using RT = TvknRegTrib;
// Two codes lead to RTRegimeNormal: both "0" and "3" read as it. The enum cannot remember which
// one was read, so converting back does not preserve the original text in both cases.
constexpr L<RT> kRegTrib[] = {{RT::RTRegimeNormal, "0"}, {RT::RTSimplesNacional, "1"}, {RT::RTRegimeNormal, "3"}};

using RI = TvknRegTribISSQN;
// Code and position agree here, from "0" for none to "6".
constexpr L<RI> kRegTribISSQN[] = {{RI::RTISSNenhum, "0"},
                                   {RI::RTISSMicroempresaMunicipal, "1"},
                                   {RI::RTISSEstimativa, "2"},
                                   {RI::RTISSSociedadeProfissionais, "3"},
                                   {RI::RTISSCooperativa, "4"},
                                   {RI::RTISSMEI, "5"},
                                   {RI::RTISSMEEPP, "6"}};

using RA = TvknindRatISSQN;
// Letters in place of digits. Reading ignores letter case, so "s" is accepted as irSim.
constexpr L<RA> kIndRatISSQN[] = {{RA::irSim, "S"}, {RA::irNao, "N"}};

using RG = TvknindRegra;
// The enumerators share the prefix "ir" with the list above but belong to another type, with "A"
// for rounding and "T" for truncation.
constexpr L<RG> kIndRegra[] = {{RG::irArredondamento, "A"}, {RG::irTruncamento, "T"}};

using II = TvknindIncentivo;
// No is "2" here, not "0" as in kIndicador, so this flag needs its own list.
constexpr L<II> kIndIncentivo[] = {{II::iiSim, "1"}, {II::iiNao, "2"}};

// Written codes with their printed descriptions; the eight values after
// cst61 (cst01 ... cst74) have neither here.
using CI = TvknCSTIcms;
// Several values share a written code: "10" serves cst10 and cstPart10, and "90" serves cst90,
// cstICMSOutraUF and cstPart90. A search by code could not tell them apart, so this list is used
// only for writing and for descriptions. The code and the number in the description may differ:
// cstICMSSN writes "SN" but is described as 90.
constexpr L<CI> kICMSCST[] = {
    {CI::cstVazio, "", "VAZIO"},
    {CI::cst00, "00", "00 - TRIBUTAÇÃO NORMAL DO ICMS"},
    {CI::cst10, "10", "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {CI::cst20, "20", "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS"},
    {CI::cst30, "30", "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {CI::cst40, "40", "40 - ICMS ISENÇÃO"},
    {CI::cst41, "41", "41 - ICMS NÃO TRIBUTADO"},
    {CI::cst45, "45", "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO"},
    {CI::cst50, "50", "50 - ICMS SUSPENSÃO"},
    {CI::cst51, "51", "51 - ICMS DIFERIDO"},
    {CI::cst60, "60", "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
    {CI::cst70, "70", "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {CI::cst80, "80", "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST"},
    {CI::cst81, "81", "81 - ICMS DEVIDO À OUTRA UF"},
    {CI::cst90, "90", "90 - ICMS OUTROS"},
    {CI::cstICMSOutraUF, "90", "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE"},
    {CI::cstICMSSN, "SN", "90 - SIMPLES NACIONAL"},
    {CI::cstPart10, "10", "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA"},
    {CI::cstPart90, "90", "90 - OUTROS - PARTILHA"},
    {CI::cstRep41, "41", "41 - NÃO TRIBUTADO - REPASSE"},
    {CI::cstRep60, "60", "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE"},
    {CI::cst02, "02", "02 - Tributação monofásica própria sobre combustíveis"},
    {CI::cst15, "15", "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis"},
    {CI::cst53, "53", "53 - Tributação monofásica sobre combustíveis com recolhimento diferido"},
    {CI::cst61, "61", "61 - Tributação monofásica sobre combustíveis cobrada anteriormente"},
    {CI::cstPart20, "20", "20"},
};

// Read codes: the variants only from their own codes.
constexpr L<CI> kICMSCSTLeitura[] = {
    {CI::cstVazio, ""},        {CI::cst00, "00"},         {CI::cst10, "10"},          {CI::cst20, "20"},
    {CI::cst30, "30"},         {CI::cst40, "40"},         {CI::cst41, "41"},          {CI::cst45, "45"},
    {CI::cst50, "50"},         {CI::cst51, "51"},         {CI::cst60, "60"},          {CI::cst70, "70"},
    {CI::cst80, "80"},         {CI::cst81, "81"},         {CI::cst90, "90"},          {CI::cstICMSOutraUF, "91"},
    {CI::cstICMSSN, "SN"},     {CI::cstPart10, "10part"}, {CI::cstPart90, "90part"},  {CI::cstRep41, "41rep"},
    {CI::cstRep60, "60rep"},   {CI::cst02, "02"},         {CI::cst15, "15"},          {CI::cst53, "53"},
    {CI::cst61, "61"},         {CI::cstPart20, "20part"},
};

// ---- transport, cargo and payment ----

using MD = TvknModal;
// The description is upper case and has no code in front, unlike those of the ICMS list.
constexpr L<MD> kModal[] = {{MD::mdRodoviario, "01", "RODOVIÁRIO"},   {MD::mdAereo, "02", "AÉREO"},
                            {MD::mdAquaviario, "03", "AQUAVIÁRIO"},   {MD::mdFerroviario, "04", "FERROVIÁRIO"},
                            {MD::mdDutoviario, "05", "DUTOVIÁRIO"},   {MD::mdMultimodal, "06", "MULTIMODAL"}};

using TR = TvknTipoRodado;
// "00" means not applicable and comes first, so it is also what an unknown text returns.
constexpr L<TR> kTpRodado[] = {{TR::trNaoAplicavel, "00"}, {TR::trTruck, "01"},      {TR::trToco, "02"},
                               {TR::trCavaloMecanico, "03"}, {TR::trVAN, "04"}, {TR::trUtilitario, "05"},
                               {TR::trOutros, "06"}};

using TC = TvknTipoCarroceria;
constexpr L<TC> kTpCarroceria[] = {{TC::tcNaoAplicavel, "00"}, {TC::tcAberta, "01"},         {TC::tcFechada, "02"},
                                   {TC::tcGraneleira, "03"},   {TC::tcPortaContainer, "04"}, {TC::tcSider, "05"}};

using TP = TvknTpProp;
constexpr L<TP> kTpProp[] = {{TP::tpTACAgregado, "0"}, {TP::tpTACIndependente, "1"}, {TP::tpOutros, "2"}};

using UT = TvknUnidTransp;
// Codes overlap with those of the cargo units below but mean other things: "4" is a ferry here and
// "other" there.
constexpr L<UT> kUnidTransp[] = {{UT::utRodoTracao, "1"}, {UT::utRodoReboque, "2"}, {UT::utNavio, "3"},
                                 {UT::utBalsa, "4"},      {UT::utAeronave, "5"},    {UT::utVagao, "6"},
                                 {UT::utOutros, "7"}};

using UC = TvknUnidCarga;
constexpr L<UC> kUnidCarga[] = {{UC::ucContainer, "1"}, {UC::ucULD, "2"}, {UC::ucPallet, "3"}, {UC::ucOutros, "4"}};

using UM = TvknUnidMed;
// An unknown code returns uM3, a real unit, so a quantity would silently change its unit if ok
// were ignored.
constexpr L<UM> kUnidMed[] = {{UM::uM3, "00"},      {UM::uKG, "01"},     {UM::uTON, "02"},
                              {UM::uUNIDADE, "03"}, {UM::uLITROS, "04"}, {UM::uMMBTU, "05"}};

using NV = TvknTipoNavegacao;
constexpr L<NV> kTpNavegacao[] = {{NV::tnInterior, "0"}, {NV::tnCabotagem, "1"}};

using MP = TvknCodigoMP;
// The numbering has gaps (05 to 10, 13 to 15, 19 to 90), so codes must be looked up. An unknown
// code returns mpDinheiro, the first row; mpOutros results only from reading "99".
constexpr L<MP> kCodigoMP[] = {{MP::mpDinheiro, "01", "Dinheiro"},
                               {MP::mpCheque, "02", "Cheque"},
                               {MP::mpCartaodeCredito, "03", "Cartão de Crédito"},
                               {MP::mpCartaodeDebito, "04", "Cartão de Débito"},
                               {MP::mpCreditoLoja, "05", "Crédito Loja"},
                               {MP::mpValeAlimentacao, "10", "Vale Alimentação"},
                               {MP::mpValeRefeicao, "11", "Vale Refeição"},
                               {MP::mpValePresente, "12", "Vale Presente"},
                               {MP::mpValeCombustivel, "13", "Vale Combustível"},
                               {MP::mpBoletoBancario, "15", "Boleto Bancário"},
                               {MP::mpDepositoBancario, "16", "Depósito Bancário"},
                               {MP::mpPagamentoInstantaneo, "17", "Pagamento Instantâneo (PIX)"},
                               {MP::mpTransfBancario, "18", "Transferência Bancária"},
                               {MP::mpProgramaFidelidade, "19", "Programa de Fidelidade"},
                               {MP::mpSemPagamento, "90", "Sem Pagamento"},
                               {MP::mpOutros, "99", "Outros"}};

using TG = TvkntpIntegra;
// tiNaoInformado is first, so a failed read gives "not informed" and does not claim an integrated
// payment.
constexpr L<TG> kTpIntegra[] = {{TG::tiNaoInformado, ""}, {TG::tiPagIntegrado, "1"}, {TG::tiPagNaoIntegrado, "2"}};

}  // namespace

// Each macro line names the type, the suffix of the function pair and the list to search; TpImp
// gives TpImpToStr and StrToTpImp.
VERO_CONVERSORES_LISTA(TvknTipoImpressao, TpImp, kTpImp)
VERO_CONVERSORES_LISTA(TvknTipoEmissao, TpEmis, kTpEmis)
VERO_CONVERSORES_LISTA(TvknTipoAmbiente, TpAmb, kTpAmb)
VERO_CONVERSORES_LISTA(TvknProcessoEmissao, ProcEmi, kProcEmi)
VERO_CONVERSORES_LISTA(TvknTipoNFe, TpNF, kTpNF)
VERO_CONVERSORES_LISTA(TvknindIEDest, IndIEDest, kIndIEDest)
VERO_CONVERSORES_LISTA(TvknIndicador, IndicadorFlag, kIndicador)
VERO_CONVERSORES_LISTA(TvknIndicadorEx, IndicadorExFlag, kIndicadorEx)

TvknSituacaoDFe StrToSituacaoDFe(bool& ok, std::string_view texto) {
  // A failed read returns snAutorizado, the first row, so a caller that ignores ok would take an
  // unknown status for an authorised document.
  return StrToEnumeradoVar(ok, texto, kSituacaoDFe);
}

// Compares exactly, so "sp" is not found although "SP" gives 35. The enum converters, in contrast,
// ignore letter case.
int UFtoCUF(std::string_view uf) {
  for (const auto& e : kUFs)
    if (e.Sigla == uf) return e.Codigo;
  // -1 is not the number of a state, so callers can tell it from a result; there is no ok flag
  // here.
  return -1;
}

// The reverse search over the same table: 43 gives "RS". It too reports a missing code through its
// return value alone.
std::string CUFtoUF(int codigo) {
  for (const auto& e : kUFs)
    if (e.Codigo == codigo) return std::string(e.Sigla);
  return "";
}

// The PIS and COFINS lines below pass the array inside the wrapper struct, since the search needs
// the rows themselves.
VERO_CONVERSORES_LISTA(TvknOrigemMercadoria, Orig, kOrig)
VERO_CONVERSORES_LISTA(TvknCSOSNIcms, CSOSN, kCSOSN)
VERO_CONVERSORES_LISTA(TvknCstPis, PISCST, kPISCST.itens)
VERO_CONVERSORES_LISTA(TvknCstCofins, COFINSCST, kCOFINSCST.itens)
VERO_CONVERSORES_LISTA(TvknRegTrib, RegTrib, kRegTrib)
VERO_CONVERSORES_LISTA(TvknRegTribISSQN, RegTribISSQN, kRegTribISSQN)
VERO_CONVERSORES_LISTA(TvknindRatISSQN, indRatISSQN, kIndRatISSQN)
VERO_CONVERSORES_LISTA(TvknindRegra, indRegra, kIndRegra)
VERO_CONVERSORES_LISTA(TvknindIncentivo, IndIncentivo, kIndIncentivo)

std::string ICMSCSTToStr(TvknCSTIcms valor) { return EnumeradoVarToStr(valor, kICMSCST); }
// Reads with its own list, in which the variants have distinct codes: "90" gives cst90, "90part"
// gives cstPart90 and "91" gives cstICMSOutraUF. Writing does not restore these: cstPart90 is
// written as "90", which reads back as cst90. Code that must keep the variant has to store it in
// another way.
TvknCSTIcms StrToICMSCST(bool& ok, std::string_view texto) { return StrToEnumeradoVar(ok, texto, kICMSCSTLeitura); }
// Takes the third text of the writing list; the reading list carries no descriptions.
std::string ICMSCSTToDescStr(TvknCSTIcms valor) { return EnumeradoVarToDescStr(valor, kICMSCST); }

// The same list also serves ModalToDescStr: mdAereo gives "02" from one function and "AÉREO" from
// the other.
VERO_CONVERSORES_LISTA(TvknModal, Modal, kModal)
std::string ModalToDescStr(TvknModal valor) { return EnumeradoVarToDescStr(valor, kModal); }
VERO_CONVERSORES_LISTA(TvknTipoRodado, TpRodado, kTpRodado)
VERO_CONVERSORES_LISTA(TvknTipoCarroceria, TpCarroceria, kTpCarroceria)
VERO_CONVERSORES_LISTA(TvknTpProp, TpProp, kTpProp)
VERO_CONVERSORES_LISTA(TvknUnidTransp, UnidTransp, kUnidTransp)
VERO_CONVERSORES_LISTA(TvknUnidCarga, UnidCarga, kUnidCarga)
VERO_CONVERSORES_LISTA(TvknUnidMed, UnidMed, kUnidMed)
VERO_CONVERSORES_LISTA(TvknTipoNavegacao, TpNavegacao, kTpNavegacao)
VERO_CONVERSORES_LISTA(TvknCodigoMP, CodigoMP, kCodigoMP)
std::string CodigoMPToDescStr(TvknCodigoMP valor) { return EnumeradoVarToDescStr(valor, kCodigoMP); }
VERO_CONVERSORES_LISTA(TvkntpIntegra, TpIntegra, kTpIntegra)

std::string UnidMedToDescStr(TvknUnidMed valor) {
  // The unit list has no descriptions, so the printed texts are set here: uLITROS has the code
  // "04" and prints "LT". With no default branch, compilers that check switches over enums can
  // warn when a new unit is not handled.
  switch (valor) {
    case UM::uM3: return "M3";
    case UM::uKG: return "KG";
    case UM::uTON: return "TON";
    case UM::uUNIDADE: return "UND";
    case UM::uLITROS: return "LT";
    case UM::uMMBTU: return "MMBTU";
  }
  // Reached only by a value outside the six cases, for example one cast from an unchecked number.
  return "NÃO DEFINIDO";
}

}  // namespace vero::documents::vknConversao
