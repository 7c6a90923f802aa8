// The run of the business-rule check and its rules on the document as a
// whole: general, NF-e, NFC-e and header rules, and the download
// authorisations.

#include "documents/nfe/NFeValidarRegras.h"


#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace ValidarRegrasDetalhe {

// Turns a State's abbreviation into its numeric code, the same two digits that open its city
// codes. An unknown abbreviation raises instead of giving 0, so no rule ever compares a city
// prefix with 0. Callers whose State is optional must test for empty text first, as
// MunicipioDifereDaUF does.
int CodigoDaUF(std::string_view AUF) {
  const int codigo = vero::foundation::UFparaCodigoUF(AUF);
  // No code: the look-up's integer conversion of nothing raises.
  if (codigo == 0) return vero::rtl::StrToInt("");
  return codigo;
}

// Text made only of blanks counts as empty here. Rules that call .empty() directly treat such text
// as filled, so exchanging one test for the other changes what is rejected.
bool Vazio(std::string_view s) { return vero::rtl::Trim(s).empty(); }

// The tolerance of 0.001 keeps conversion noise from passing for an amount: 0.01 is above zero,
// 0.0005 is not. Negative amounts also give false.
bool AcimaDeZero(Currency c) { return vero::foundation::CompararComTolerancia(c.ToDouble(), 0, 0.001) == 1; }

}  // namespace ValidarRegrasDetalhe

namespace {

using ValidarRegrasDetalhe::Aplicar;
using ValidarRegrasDetalhe::D;
using ValidarRegrasDetalhe::Em;
using ValidarRegrasDetalhe::AcimaDeZero;
using ValidarRegrasDetalhe::Vazio;
using ValidarRegrasDetalhe::CodigoDaUF;
using V = TNFeValidarRegras;
using TRegraDoc = ValidarRegrasDetalhe::TRegra<>;
using TRegraParcela = ValidarRegrasDetalhe::TRegra<const TDupCollectionItem&, TDateTime>;
using TRegraAutXML = ValidarRegrasDetalhe::TRegra<const TautXMLCollectionItem&>;

using enum TVozuTipoEmissao;
using enum TVozuTipoImpressao;
using enum TVozuProcessoEmissao;
using enum TvknFinalidadeNFe;
using enum TvknDestinoOperacao;
using enum TvknConsumidorFinal;
using enum TvknPresencaComprador;
using enum TTipoNFe;
using enum TindIEDest;
using enum TvknModalidadeFrete;

using vero::foundation::CompararComTolerancia;
using vero::rtl::IntToStr;
using vero::rtl::SameText;
using vero::rtl::Trim;

// TDateTime counts in days, so a minute is 1/1440 of one. The rules add or subtract multiples of
// this for short allowances, while a bare 30 in a date difference means thirty days.
constexpr double kMinuto = 1.0 / 1440.0;


// The digits (and letters) of a CNPJ/CPF text.
std::string Digitos(std::string_view s) { return Trim(vero::foundation::OnlyCPFCNPJAlphaNum(s)); }

// The number formed by the first two characters of a city code.
int PrefixoMunicipio(int cMun) { return vero::rtl::StrToInt(IntToStr(cMun).substr(0, 2)); }

// Ignores case, so "ex" is abroad as well. A rule that needs the exact spelling has to compare the
// text itself.
bool EhEX(std::string_view uf) { return SameText(uf, "EX"); }

// Opens rules 269 and 678, which go on to read NFref[0]; that entry exists only because the count
// is checked here. Complementary notes with no reference or with several are reported by 254 and
// 255 instead.
bool ComplementarComUmaReferencia(const V& v) {
  return D(v).ide.finNFe == fnComplementar && D(v).ide.NFref.Count() == 1;
}

// Lets a return note meet rule 321 through its items: one item holding a referenced access key is
// enough, even when the header's NFref list is empty. A note without items gives false, so the
// header reference is then required.
bool AlgumItemReferenciaDFe(const V& v) {
  for (int i = 0; i < D(v).det.Count(); ++i)
    if (!D(v).det[i]->DFeReferenciado.chaveAcesso.empty()) return true;
  return false;
}

// A place's city code against its State (99 abroad).
bool MunicipioDifereDaUF(std::string_view uf, int cMun) {
  // Pickup and delivery places are optional, so a blank State or a city code of zero means there
  // is nothing to compare. Leaving early also keeps CodigoDaUF from raising on empty text.
  if (uf.empty() || cMun <= 0) return false;
  // Abroad has no State code of its own, and 99 is what the city code 9999999 starts with, so that
  // pair agrees. For "SP" the code is 35: city 3550308 agrees, while the same city under "RJ" (33)
  // differs.
  const int codigoUF = EhEX(uf) ? 99 : CodigoDaUF(uf);
  return PrefixoMunicipio(cMun) != codigoUF;
}

// ---- table A: every model ----

constexpr TRegraDoc kGerais[] = {
    {226, [](const V& v) { return IntToStr(v.UFCodigo) != IntToStr(D(v).emit.enderEmit.cMun).substr(0, 2); },
     "Validar 226-UF", "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"},
    {228, [](const V& v) { return v.DataHoraProcessamento - D(v).ide.dEmi > 30; }, "Validar: 228-Data Emissão",
     "228-Rejeição: Data de Emissão muito atrasada"},
    // The key is checked with the header rules (253); only its trace stays here.
    {512, [](const V&) { return false; }, "Validar 512-Chave de acesso", ""},
    {701, [](const V& v) { return D(v).infNFe.versao < 3.10; }, "Validar: 701-versão",
     "701-Rejeição: Versão inválida"},
    {703, [](const V& v) { return v.DataHoraProcessamento + 5 * kMinuto < D(v).ide.dEmi; }, "Validar: 703-Data hora",
     "703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"},
};

// Kept apart from kGerais because ValidarDocumento hands Aplicar the note's cNF together with this
// table, which it does for no other. Moving the entry into kGerais would lose that value.
constexpr TRegraDoc kCodigoNumerico[] = {
    {897, [](const V& v) { return !ValidarCodigoDFe(D(v).ide.cNF, D(v).ide.nNF, 8); },
     "Validar: 897-Código do documento: ", "897-Rejeição: Código numérico em formato inválido "},
};

// ---- table B: NF-e (model 55) ----

constexpr TRegraDoc kNFe[] = {
    {321, [](const V& v) { return D(v).ide.finNFe == fnDevolucao && D(v).ide.NFref.Count() == 0; },
     "Validar: 321-NFe devolução sem referenciada", "321-Rejeição: NF-e devolução não possui NF referenciada",
     [](const V& v) { return !AlgumItemReferenciaDFe(v); }},
    {504, [](const V& v) { return D(v).ide.dSaiEnt - v.DataHoraProcessamento > 30; }, "Validar: 504-Saida > 30",
     "504-Rejeição: Data de Entrada/Saída posterior ao permitido"},
    {505,
     [](const V& v) { return D(v).ide.dSaiEnt != 0 && v.DataHoraProcessamento - D(v).ide.dSaiEnt > 30; },
     "Validar: 505-Saida < 30", "505-Rejeição: Data de Entrada/Saída anterior ao permitido"},
    {506, [](const V& v) { return D(v).ide.dSaiEnt != 0 && D(v).ide.dSaiEnt < D(v).ide.dEmi; },
     "Validar: 506-Saida < Emissao", "506-Rejeição: Data de Saída menor que a Data de Emissão"},
    {710, [](const V& v) { return Em(D(v).ide.tpImp, {tiNFCe, tiMsgEletronica}); }, "Validar: 710-Formato DANFE",
     "710-Rejeição: NF-e com formato de DANFE inválido"},
    {711, [](const V& v) { return D(v).ide.tpEmis == teOffLine; }, "Validar: 711-NFe off-line",
     "711-Rejeição: NF-e com contingência off-line"},
    {254, [](const V& v) { return D(v).ide.finNFe == fnComplementar && D(v).ide.NFref.Count() == 0; },
     "Validar: 254-NFe complementar sem referenciada", "254-Rejeição: NF-e complementar não possui NF referenciada"},
    {255, [](const V& v) { return D(v).ide.finNFe == fnComplementar && D(v).ide.NFref.Count() > 1; },
     "Validar: 255-NFe complementar e muitas referenciada",
     "255-Rejeição: NF-e complementar possui mais de uma NF referenciada"},
    {269,
     [](const V& v) {
       // With no reference, or with several, there is no single document to compare, so this rule
       // stays quiet.
       if (!ComplementarComUmaReferencia(v)) return false;
       const auto& ref = *D(v).ide.NFref[0];
       const auto& emitente = D(v).emit.CNPJCPF;
       // A reference is either an ordinary note or a producer's note, and only the filled one is
       // compared. A reference with neither document number passes. The comparison is on the raw
       // text, so both sides must be written in the same format.
       return (!ref.refNF.CNPJ.empty() && ref.refNF.CNPJ != emitente) ||
              (!ref.refNFP.CNPJCPF.empty() && ref.refNFP.CNPJCPF != emitente);
     },
     "Validar: 269-CNPJ Emitente NFe complementar",
     "269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"},
    {678,
     [](const V& v) {
       // Same gate as rule 269, needed before NFref[0] can be read.
       if (!ComplementarComUmaReferencia(v)) return false;
       const auto& ref = *D(v).ide.NFref[0];
       // A note number above zero tells which kind of reference was filled in. The issuer's State
       // is looked up only then, so a reference with neither number never reaches a look-up that
       // could raise.
       if (ref.refNF.nNF > 0 && CodigoDaUF(D(v).emit.enderEmit.UF) != ref.refNF.cUF) return true;
       return ref.refNFP.nNF > 0 && CodigoDaUF(D(v).emit.enderEmit.UF) != ref.refNFP.cUF;
     },
     "Validar: 678-UF NFe referenciada e complementar",
     "678-Rejeição: NF referenciada com UF diferente da NF-e complementar"},
    {794, [](const V& v) { return D(v).ide.indPres == pcEntregaDomicilio; }, "Validar: 794-NFe e domicício NFCe",
     "794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"},
    {237,
     [](const V& v) {
       // Length decides the kind of document: up to 11 characters are checked as a CPF here, and
       // 14 or more as a CNPJ by rule 208. An empty document is accepted at this point, since rule
       // 721 demands one only for interstate operations.
       const std::string d = Digitos(D(v).dest.CNPJCPF);
       return !d.empty() && d.size() <= 11 && !CPFValido(D(v).dest.CNPJCPF);
     },
     "Validar: 237-CPF destinatário ", "237-Rejeição: CPF do destinatário inválido"},
    {721, [](const V& v) { return D(v).ide.idDest == doInterestadual && Vazio(D(v).dest.CNPJCPF); },
     "Validar: 721-Op.Interstadual sem CPF/CNPJ", "721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"},
    {723,
     [](const V& v) {
       // A foreign identification inside the State is tolerated only for a final consumer, so all
       // three conditions must hold before the note is rejected.
       return D(v).ide.idDest == doInterna && !Vazio(D(v).dest.idEstrangeiro) &&
              D(v).ide.indFinal != cfConsumidorFinal;
     },
     "Validar: 723-Op.interna com idEstrangeiro",
     "723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"},
    {724, [](const V& v) { return Vazio(D(v).dest.xNome); }, "Validar: 724-Nome destinatário",
     "724-Rejeição: NF-e sem o nome do destinatário"},
    {726, [](const V& v) { return Vazio(D(v).dest.enderDest.xLgr); }, "Validar: 726-Sem Endereço destinatário",
     "726-Rejeição: NF-e sem a informação de endereço do destinatário"},
    // An address abroad must carry the city code of abroad, as the message says.
    {509, [](const V& v) { return EhEX(D(v).dest.enderDest.UF) && D(v).dest.enderDest.cMun != 9999999; },
     "Validar: 509-EX e município",
     "509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior"},
    {727, [](const V& v) { return D(v).ide.idDest == doExterior && !EhEX(D(v).dest.enderDest.UF); },
     "Validar: 727-Op exterior e UF", "727-Rejeição: Operação com Exterior e UF diferente de EX"},
    {771, [](const V& v) { return D(v).ide.idDest == doInterestadual && EhEX(D(v).dest.enderDest.UF); },
     "Validar: 771-Op.Interstadual e UF EX", "771-Rejeição: Operação Interestadual e UF de destino com EX"},
    {773,
     [](const V& v) {
       // A buyer from another State may still make an internal purchase by being present. With an
       // issuer in SP and a recipient in RJ, a sale at the counter passes and any other presence
       // indicator is rejected. The States are compared as written, including case.
       return D(v).ide.idDest == doInterna && D(v).dest.enderDest.UF != D(v).emit.enderEmit.UF &&
              D(v).ide.indPres != pcPresencial;
     },
     "Validar: 773-Op.Interna e UF diferente",
     "773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial"},
    {790, [](const V& v) { return D(v).ide.idDest == doExterior && D(v).dest.indIEDest != inNaoContribuinte; },
     "Validar: 790-Op.Exterior e Destinatário ICMS",
     "790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"},
    {769, [](const V& v) { return D(v).pag.Count() == 0; }, "Validar: 769-NFe >= 4.0 sem formas pagamento",
     "769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento",
     [](const V& v) { return D(v).infNFe.versao >= 4.00; }},
    {768, [](const V& v) { return D(v).pag.Count() > 0; }, "Validar: 768-NFe < 4.0 com formas de pagamento",
     "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento",
     [](const V& v) { return D(v).infNFe.versao < 4.00; }},
};

// Layout 4.00 on.
constexpr TRegraDoc kNFe400[] = {
    {864, [](const V& v) { return D(v).ide.indPres == pcPresencialForaEstabelecimento && D(v).ide.NFref.Count() == 0; },
     "Validar: 864-Operação presencial, fora do estabelecimento e não informada campos refNFe",
     "864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF "
     "referenciada"},
    {868,
     [](const V& v) {
       const auto& t = D(v).transp;
       // One filled field of the vehicle, or a single trailer, is enough to reject an interstate
       // operation. The fields are tested one by one because nothing in the group itself says
       // whether it was informed.
       return D(v).ide.idDest == doInterestadual &&
              (!Vazio(t.veicTransp.placa) || !Vazio(t.veicTransp.UF) || !Vazio(t.veicTransp.RNTC) ||
               t.reboque.Count() > 0);
     },
     "Validar: 868-Se operação interestadual(idDest=2), não informar os Grupos Veiculo Transporte (id:X18; "
     "veicTransp) e Grupo Reboque (id: X22)",
     "868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"},
};

// Invoice of normal and complementary notes, layout 4.00 on.
constexpr TRegraDoc kFatura[] = {
    {895,
     [](const V& v) {
       const auto& f = D(v).cobr.fat;
       // Only a result of 1 rejects, so a discount equal to the original value passes: 100.00
       // against 100.00 gives 0, and 100.01 against 100.00 gives 1. An invoice left at zero passes
       // for the same reason.
       return CompararComTolerancia(f.vDesc.ToDouble(), f.vOrig.ToDouble(), 0.001) == 1;
     },
     "Validar: 895-Valor do Desconto (vDesc, id:Y05) maior que o Valor Original da Fatura (vOrig, id:Y04)",
     "895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"},
    {902,
     [](const V& v) {
       const auto& f = D(v).cobr.fat;
       // Differences in both directions count here, unlike in rule 895. With vOrig 100.00 and
       // vDesc 10.00 the net value must be 90.00; 89.99 and 90.01 are both rejected. The
       // subtraction is done in Currency, before the conversion to double, so it adds no rounding
       // error.
       return CompararComTolerancia(f.vLiq.ToDouble(), (f.vOrig - f.vDesc).ToDouble(), 0.001) != 0;
     },
     "Validar: 902-Valor Líquido da Fatura (vLiq, id:Y06) difere do Valor Original da Fatura (vOrig; id:Y04) – "
     "Valor do Desconto (vDesc, id:Y05)",
     "902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto"},
};

// Per installment, with the due date it must not precede.
constexpr TRegraParcela kParcelas[] = {
    {857, [](const V&, const TDupCollectionItem& dup, TDateTime) { return dup.nDup.empty(); },
     "Validar: 857-Se informado o Grupo Parcelas de cobrança (tag:dup, Id:Y07), Número da parcela (nDup, id:Y08) "
     "não informado ou inválido.",
     "857-Rejeição: Número da parcela inválido ou não informado"},
    {894,
     [](const V& v, const TDupCollectionItem& dup, TDateTime) {
       // dEmi carries a time of day. Without DateOf, an installment due on the day of issue,
       // stored as midnight, would fall before a note issued at 14:30 and be rejected. A due date
       // of zero is always earlier, which is how a missing one is caught.
       return dup.dVenc < vero::rtl::DateOf(D(v).ide.dEmi);
     },
     "Validar: 894-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e Data de vencimento (dVenc, "
     "id:Y09) não informada ou menor que a Data de Emissão (id:B09)",
     "894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão"},
    {867, [](const V&, const TDupCollectionItem& dup, TDateTime anterior) { return dup.dVenc < anterior; },
     "Validar: 867-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e Data de vencimento (dVenc, "
     "id:Y09) não informada ou menor que a Data de vencimento da parcela anterior (dVenc, id:Y09)",
     "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela "
     "anterior"},
};

// Holds the check on the installments as a set, so ValidarDocumento applies it once, after the
// loop that applies kParcelas to each of them.
constexpr TRegraDoc kSomaParcelas[] = {
    {851,
     [](const V& v) {
       const auto& c = D(v).cobr;
       // Installments are optional; without this exit a note that has none would compare a sum of
       // zero with the invoice and be rejected.
       if (c.dup.Count() == 0) return false;
       // Added up in Currency, which is fixed-point, so a long list of installments gathers no
       // binary rounding error before the comparison.
       Currency soma;
       for (int i = 0; i < c.dup.Count(); ++i) soma += c.dup[i]->vDup;
       const double s = soma.ToDouble();
       // The net value takes part only when it was filled in; an invoice with vLiq at zero goes
       // straight to the next comparison. Only a shortfall (-1) rejects: for a net of 90.00,
       // installments of 45.00 and 44.99 fail, while 45.00 and 45.01 pass.
       if (c.fat.vLiq.Raw() > 0 && CompararComTolerancia(s, c.fat.vLiq.ToDouble(), 0.001) == -1) return true;
       // Measured against the computed net as well, so the sum has to reach both figures. With
       // vOrig 100.00, vDesc 10.00 and vLiq at zero, the installments must still add up to at
       // least 90.00.
       return CompararComTolerancia(s, (c.fat.vOrig - c.fat.vDesc).ToDouble(), 0.001) == -1;
     },
     "Validar: 851-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e a soma do valor das parcelas "
     "(vDup, id: Y10) difere do Valor Líquido da Fatura (vLiq, id:Y06).",
     "851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"},
};

// ---- table C: NFC-e (model 65) ----

// States that refuse NFC-e home delivery; the placeholder matches none.
constexpr std::string_view kUFsSemEntregaDomicilio[] = {"XX"};

// Exact, case-sensitive search of the list above. To make rule 785 refuse home delivery for a
// State, add its upper-case abbreviation to the list; nothing else has to change.
bool UFSemEntregaDomicilio(std::string_view uf) {
  for (std::string_view u : kUFsSemEntregaDomicilio)
    if (uf == u) return true;
  return false;
}

// Decides which way the transport rules of the consumer note point. Without home delivery, 753 and
// 754 refuse freight and carrier data; with it, they step aside, and 786 and 787 demand a carrier
// and an address instead.
bool EntregaDomicilio(const V& v) { return D(v).ide.indPres == pcEntregaDomicilio; }

// Applied only when ide.mod is 65. Some entries mirror rules of kNFe: the DANFE formats that 710
// refuses there are the ones 709 demands here, and the home delivery that 794 refuses there is
// admitted by 717. A change to one side usually needs a look at the other.
constexpr TRegraDoc kNFCe[] = {
    {789, [](const V& v) { return D(v).dest.indIEDest != inNaoContribuinte; }, "Validar: 789-NFCe e destinatário",
     "789-Rejeição: NFC-e para destinatário contribuinte de ICMS"},
    {704,
     [](const V& v) {
       // Ten minutes are allowed between issue and processing: a note issued at 10:00 passes at
       // 10:09 and is rejected at 10:11. Off-line contingency is not in the list of types, since
       // such notes are sent later by design; the thirty-day limit of rule 228 still applies to
       // them.
       return v.DataHoraProcessamento - 10 * kMinuto > D(v).ide.dEmi &&
              Em(D(v).ide.tpEmis, {teNormal, teSCAN, teSVCAN, teSVCRS});
     },
     "Validar: 704-NFCe Data atrasada", "704-Rejeição: NFC-e com Data-Hora de emissão atrasada"},
    {705, [](const V& v) { return D(v).ide.dSaiEnt != 0; }, "Validar: 705-NFCe Data de entrada/saida",
     "705-Rejeição: NFC-e com data de entrada/saída"},
    {706, [](const V& v) { return D(v).ide.tpNF == tnEntrada; }, "Validar: 706-NFCe operação entrada",
     "706-Rejeição: NFC-e para operação de entrada"},
    {707, [](const V& v) { return D(v).ide.idDest != doInterna; }, "Validar: 707-NFCe operação interestadual",
     "707-NFC-e para operação interestadual ou com o exterior"},
    {709, [](const V& v) { return !Em(D(v).ide.tpImp, {tiNFCe, tiMsgEletronica}); }, "Validar: 709-NFCe formato DANFE",
     "709-Rejeição: NFC-e com formato de DANFE inválido"},
    {782, [](const V& v) { return D(v).ide.tpEmis == teSCAN; }, "Validar: 782-NFCe e SCAN",
     "782-Rejeição: NFC-e não é autorizada pelo SCAN"},
    {783, [](const V& v) { return Em(D(v).ide.tpEmis, {teSVCAN, teSVCRS}); }, "Validar: 783-NFCe e SVC",
     "783-Rejeição: NFC-e não é autorizada pela SVC"},
    {715, [](const V& v) { return D(v).ide.finNFe != fnNormal; }, "Validar: 715-NFCe finalidade",
     "715-Rejeição: Rejeição: NFC-e com finalidade inválida"},
    {716, [](const V& v) { return D(v).ide.indFinal == cfNao; }, "Validar: 716-NFCe operação",
     "716-Rejeição: NFC-e em operação não destinada a consumidor final"},
    {717, [](const V& v) { return !Em(D(v).ide.indPres, {pcPresencial, pcEntregaDomicilio}); },
     "Validar: 717-NFCe entrega", "717-Rejeição: NFC-e em operação não presencial"},
    {785,
     [](const V& v) {
       return EntregaDomicilio(v) && UFSemEntregaDomicilio(D(v).emit.enderEmit.UF);
     },
     "Validar: 785-NFCe entrega e UF", "785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF"},
    {708, [](const V& v) { return D(v).ide.NFref.Count() > 0; }, "Validar: 708-NFCe referenciada",
     "708-Rejeição: NFC-e não pode referenciar documento fiscal"},
    {718, [](const V& v) { return !Vazio(D(v).emit.IEST); }, "Validar: 718-NFCe e IE de ST",
     "718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"},
    {787,
     [](const V& v) {
       // Either address will do: the delivery place or the recipient's own. The street name stands
       // for the whole address in both.
       return EntregaDomicilio(v) && Vazio(D(v).entrega.xLgr) && Vazio(D(v).dest.enderDest.xLgr);
     },
     "Validar: 787-NFCe entrega e Identificação",
     "787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"},
    {729, [](const V& v) { return !Vazio(D(v).dest.IE); }, "Validar: 729-NFCe IE destinatário",
     "729-Rejeição: NFC-e com informação da IE do destinatário"},
    {730, [](const V& v) { return !Vazio(D(v).dest.ISUF); }, "Validar: 730-NFCe e SUFRAMA",
     "730-Rejeição: NFC-e com Inscrição Suframa"},
    {753, [](const V& v) { return D(v).transp.modFrete != mfSemFrete && !EntregaDomicilio(v); },
     "Validar: 753-NFCe e Frete", "753-Rejeição: NFC-e com Frete"},
    {754,
     [](const V& v) {
       const auto& t = D(v).transp.transporta;
       // One filled field among the six is enough to reject, so partly filled carrier data is
       // caught as well.
       return !EntregaDomicilio(v) && (!Vazio(t.CNPJCPF) || !Vazio(t.xNome) || !Vazio(t.IE) || !Vazio(t.xEnder) ||
                                       !Vazio(t.xMun) || !Vazio(t.UF));
     },
     "Validar: 754-NFCe e dados Transporte", "754-Rejeição: NFC-e com dados do Transportador"},
    {786,
     [](const V& v) {
       const auto& t = D(v).transp.transporta;
       // The counterpart of rule 754: once delivery is chosen, both the carrier's document and its
       // name are required, and the other carrier fields stay optional.
       return EntregaDomicilio(v) && (Vazio(t.CNPJCPF) || Vazio(t.xNome));
     },
     "Validar: 786-NFCe entrega domicilio e dados Transporte",
     "786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"},
    {755,
     [](const V& v) {
       const auto& r = D(v).transp.retTransp;
       // Amounts and rate of zero count as not informed, so a group written out with zeros passes.
       // The text and the city code are tested separately because either can be filled without an
       // amount.
       return AcimaDeZero(r.vServ) || AcimaDeZero(r.vBCRet) || AcimaDeZero(r.pICMSRet) || AcimaDeZero(r.vICMSRet) ||
              !Vazio(r.CFOP) || r.cMunFG > 0;
     },
     "Validar: 755-NFCe retenção ICMS Transporte", "755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"},
    {756,
     [](const V& v) {
       const auto& t = D(v).transp.veicTransp;
       // Covers the vehicle only; trailers, wagon and ferry have rules of their own in 757 to 759.
       return !Vazio(t.placa) || !Vazio(t.UF) || !Vazio(t.RNTC);
     },
     "Validar: 756-NFCe dados veiculo Transporte", "756-Rejeição: NFC-e com dados do veículo de Transporte"},
    {757, [](const V& v) { return D(v).transp.reboque.Count() > 0; }, "Validar: 757-NFCe dados reboque Transporte",
     "757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"},
    {758, [](const V& v) { return !Vazio(D(v).transp.vagao); }, "Validar: 758-NFCe dados vagão Transporte",
     "758-Rejeição: NFC-e com dados do Vagão de Transporte"},
    {759, [](const V& v) { return !Vazio(D(v).transp.balsa); }, "Validar: 759-NFCe dados Balsa Transporte",
     "759-Rejeição: NFC-e com dados da Balsa de Transporte"},
    {760,
     [](const V& v) {
       const auto& c = D(v).cobr;
       // Installments count even when the invoice fields are blank, so a list of duplicates alone
       // is rejected. Invoice amounts of zero do not count as informed.
       return !Vazio(c.fat.nFat) || AcimaDeZero(c.fat.vOrig) || AcimaDeZero(c.fat.vDesc) || AcimaDeZero(c.fat.vLiq) ||
              c.dup.Count() > 0;
     },
     "Validar: 760-NFCe entrega dados cobrança", "760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"},
    {769, [](const V& v) { return D(v).pag.Count() == 0; }, "Validar: 769-NFCe formas pagamento",
     "769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento"},
    {762,
     [](const V& v) {
       const auto& c = D(v).compra;
       // The joined text is empty only when all three fields are blank, so any one of them rejects
       // the note. Each is trimmed first, so blanks alone do not count.
       return !(Trim(c.xNEmp) + Trim(c.xPed) + Trim(c.xCont)).empty();
     },
     "Validar: 762-NFCe dados de compra", "762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"},
    {763,
     [](const V& v) {
       const auto& c = D(v).cana;
       // Either heading text, or a single daily supply or deduction entry, marks the sugar-cane
       // group as present.
       return !Vazio(c.safra) || !Vazio(c.ref) || c.forDia.Count() > 0 || c.deduc.Count() > 0;
     },
     "Validar: 763-NFCe dados cana", "763-Rejeição: NFC-e com dados de aquisição de Cana"},
};

// ---- table D: header, every model ----

constexpr TRegraDoc kCabecalho[] = {
    {253, [](const V& v) { return !ValidarChaveAcesso(D(v).infNFe.Id); }, "Validar: 253-Digito Chave",
     "253-Rejeição: Digito Verificador da chave de acesso composta inválida"},
    {270, [](const V& v) { return !CodigoMunicipioValido(D(v).ide.cMunFG); },
     "Validar: 270-Digito Municipio Fato Gerador", "270-Rejeição: Código Município do Fato Gerador: dígito inválido"},
    {271, [](const V& v) { return CodigoDaUF(D(v).emit.enderEmit.UF) != PrefixoMunicipio(D(v).ide.cMunFG); },
     "Validar: 271-Municipio Fato Gerador diferente",
     "271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"},
    {570, [](const V& v) { return Em(D(v).ide.tpEmis, {teSCAN, teSVCAN, teSVCRS}) && v.FormaEmissaoCodigo == 1; },
     "Validar: 570-Tipo de Emissão SCAN/SVC",
     "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"},
    {713,
     [](const V& v) {
       // Compares the emission form held by the validator with the one written in the note. Either
       // SVC type satisfies either code, so code 6 with teSVCRS passes. Rule 570 covers the
       // opposite case, a contingency note while the validator's code is 1.
       return (v.FormaEmissaoCodigo == 6 || v.FormaEmissaoCodigo == 7) && !Em(D(v).ide.tpEmis, {teSVCAN, teSVCRS});
     },
     "Validar: 713-Tipo de Emissão SCAN/SVCRS",
     "713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"},
    {252, [](const V& v) { return D(v).ide.tpAmb != v.Ambiente; }, "Validar: 252-Ambiente",
     "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do "
     "ambiente do Web Service)"},
    {370,
     [](const V& v) {
       // Covers the two detached-note processes only; a note issued by any other process may use a
       // contingency type without failing here.
       return Em(D(v).ide.procEmi, {peAvulsaFisco, peAvulsaContribuinte}) && D(v).ide.tpEmis != teNormal;
     },
     "Validar: 370-Tipo de Emissão", "370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"},
    {556,
     [](const V& v) { return D(v).ide.tpEmis == teNormal && (!D(v).ide.xJust.empty() || D(v).ide.dhCont != 0); },
     "Validar: 556-Justificativa Entrada",
     "556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal"},
    {557,
     [](const V& v) { return Em(D(v).ide.tpEmis, {teContingencia, teFSDA, teOffLine}) && D(v).ide.xJust.empty(); },
     "Validar: 557-Justificativa Entrada", "557-A Justificativa de entrada em contingência deve ser informada"},
    {558,
     [](const V& v) {
       // Whole days are compared, so a contingency start later on the processing day still passes
       // and only the next day is rejected. A note without contingency has dhCont at zero and
       // never fails here.
       return vero::rtl::DateOf(D(v).ide.dhCont) > vero::rtl::DateOf(v.DataHoraProcessamento);
     },
     "Validar: 558-Data de Entrada", "558-Rejeição: Data de entrada em contingência posterior a data de recebimento"},
    {569, [](const V& v) { return D(v).ide.dhCont > 0 && v.DataHoraProcessamento - D(v).ide.dhCont > 30; },
     "Validar: 569-Data Entrada contingência", "569-Rejeição: Data de entrada em contingência muito atrasada"},
    {207, [](const V& v) { return !CNPJouCPFValido(D(v).emit.CNPJCPF); }, "Validar: 207-CNPJ emitente",
     "207-Rejeição: CNPJ do emitente inválido"},
    {272, [](const V& v) { return !CodigoMunicipioValido(D(v).emit.enderEmit.cMun); }, "Validar: 272-Código Município",
     "272-Rejeição: Código Município do Emitente: dígito inválido"},
    {273,
     [](const V& v) { return CodigoDaUF(D(v).emit.enderEmit.UF) != PrefixoMunicipio(D(v).emit.enderEmit.cMun); },
     "Validar: 273-Código Município difere da UF",
     "273-Rejeição: Código Município do Emitente: difere da UF do emitente"},
    {229, [](const V& v) { return D(v).emit.IE.empty(); }, "Validar: 229-IE não informada",
     "229-Rejeição: IE do emitente não informada"},
    {209, [](const V& v) { return !IEValida(D(v).emit.IE, D(v).emit.enderEmit.UF); }, "Validar: 209-IE inválida",
     "209-Rejeição: IE do emitente inválida "},
    {208, [](const V& v) { return Digitos(D(v).dest.CNPJCPF).size() > 13 && !CNPJValido(D(v).dest.CNPJCPF); },
     "Validar: 208-CNPJ destinatário", "208-Rejeição: CNPJ do destinatário inválido"},
    {513, [](const V& v) { return EhEX(D(v).retirada.UF) && D(v).retirada.cMun != 9999999; }, "Validar: 513-EX",
     "513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\""},
    {276,
     [](const V& v) {
       const auto& r = D(v).retirada;
       // A place abroad is left to rule 513, and one without a city name is taken as not informed.
       // Without that second test, a note with no pickup place could be rejected for its blank
       // city code.
       return !EhEX(r.UF) && !r.xMun.empty() && !CodigoMunicipioValido(r.cMun);
     },
     "Validar: 276-Cod Município Retirada inválido",
     "276-Rejeição: Código Município do Local de Retirada: dígito inválido"},
    {277, [](const V& v) { return MunicipioDifereDaUF(D(v).retirada.UF, D(v).retirada.cMun); },
     "Validar: 277-Cod Município Retirada diferente UF",
     "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"},
    // Here only the upper-case abbreviation counts as abroad.
    {515, [](const V& v) { return D(v).entrega.UF == "EX" && D(v).entrega.cMun != 9999999; },
     "Validar: 515-Cod Município Entrega EX",
     "515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\""},
    {278,
     [](const V& v) {
       const auto& e = D(v).entrega;
       // Follows the pickup rule 276: places abroad and those without a city name are left out
       // before the city code's check digit is looked at.
       return !EhEX(e.UF) && !e.xMun.empty() && !CodigoMunicipioValido(e.cMun);
     },
     "Validar: 278-Cod Município Entrega inválido",
     "278-Rejeição: Código Município do Local de Entrega: dígito inválido"},
    {279, [](const V& v) { return MunicipioDifereDaUF(D(v).entrega.UF, D(v).entrega.cMun); },
     "Validar: 279-Cod Município Entrega diferente UF",
     "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"},
    {542,
     [](const V& v) {
       const auto& t = D(v).transp.transporta;
       // Digitos drops punctuation but keeps letters, so a formatted or alphanumeric CNPJ is
       // measured by its real length. From 14 characters on, the document is checked as a CNPJ.
       return !Vazio(t.CNPJCPF) && Digitos(t.CNPJCPF).size() > 13 && !CNPJValido(t.CNPJCPF);
     },
     "Validar: 542-CNPJ Transportador", "542-Rejeição: CNPJ do Transportador inválido"},
    {543,
     [](const V& v) {
       const auto& t = D(v).transp.transporta;
       // The blank test matters here: an empty document has length 0, which would pass the
       // 11-character limit and be sent to the CPF check although the carrier is optional.
       return !Vazio(t.CNPJCPF) && Digitos(t.CNPJCPF).size() <= 11 && !CPFValido(t.CNPJCPF);
     },
     "Validar: 543-CPF Transportador", "543-Rejeição: CPF do Transportador inválido"},
    {559,
     [](const V& v) {
       const auto& t = D(v).transp.transporta;
       // The State is needed because the registration's check digits follow rules that differ
       // between States; rule 544 passes both to IEValida.
       return !Vazio(t.IE) && Vazio(t.UF);
     },
     "Validar: 559-UF do Transportador", "559-Rejeição: UF do Transportador não informada"},
    {544,
     [](const V& v) {
       const auto& t = D(v).transp.transporta;
       // A carrier without a registration is accepted, whereas the issuer's registration is
       // demanded by rule 229.
       return !Vazio(t.IE) && !IEValida(t.IE, t.UF);
     },
     "Validar: 544-IE do Transportador", "544-Rejeição: IE do Transportador inválida"},
};

// ---- table E: download authorisations; the trace carries the entry's index ----

constexpr TRegraAutXML kAutXML[] = {
    {325,
     [](const V&, const TautXMLCollectionItem& a) {
       // There is no blank test as in the carrier rules: an entry in this list is expected to
       // carry a document, and one with no characters goes to the CPF check.
       return Digitos(a.CNPJCPF).size() <= 11 && !CPFValido(a.CNPJCPF);
     },
     "-CPF download", "325-Rejeição: CPF autorizado para download inválido"},
    {323,
     [](const V&, const TautXMLCollectionItem& a) {
       // The exact complement of the length test in 325, so each entry is checked by one of the
       // two rules and never by both. Change the limit of 11 in both places together.
       return Digitos(a.CNPJCPF).size() > 11 && !CNPJValido(a.CNPJCPF);
     },
     "-CNPJ download", "323-Rejeição: CNPJ autorizado para download inválido"},
};

}  // namespace

// Appends one line stamped with the host's clock, for example "14:05:09:123 - Inicio da
// Validação". Validar does not empty Log, so repeated runs on the same object add to the same
// text.
void TNFeValidarRegras::GravaLog(std::string_view AString) {
  Log += vero::rtl::FormatDateTime("hh:nn:ss:zzz", vero::rtl::Now());
  Log += " - ";
  Log += AString;
  Log += "\n";
}

// Validar judges the run by whether Erros is empty, so a rejection counts only if it comes through
// here. The line break is added even to an empty message, which would therefore still fail the
// note.
void TNFeValidarRegras::AdicionaErro(std::string_view AErro) {
  Erros += AErro;
  Erros += "\n";
}

// Runs the document rules and then the item, total and payment rules on NFe, which must be set
// beforehand. Returns true when no rejection was gathered; otherwise Erros holds a heading with
// the note's number followed by one message per line.
bool TNFeValidarRegras::Validar(TDateTime ADataHoraProcessamento) {
  // Stored before any rule runs, because the date rules (228, 703, 704 and others) compare the
  // note with this moment rather than with the clock.
  DataHoraProcessamento = ADataHoraProcessamento;
  GravaLog("Inicio da Validação");
  // Messages of an earlier run would otherwise make a valid note fail, since the result depends on
  // this text alone.
  Erros.clear();

  ValidarDocumento();
  // Runs even when the document rules already found errors, so a single call can report problems
  // of both groups.
  ValidarItensTotaisPagamentos();

  // Taken before the heading is put in front of Erros; afterwards the text no longer shows whether
  // a rule rejected anything.
  const bool ok = Erros.empty();
  if (!ok) Erros = "Erro(s) nas Regras de negócios da NF-e: " + IntToStr(NFe->ide.nNF) + "\n" + Erros;
  // The elapsed time is counted from the processing time passed in, so it shows the length of the
  // run only when the caller passes the current time. The closing entry repeats the gathered
  // errors, which lets the log be read alone.
  GravaLog("Fim da Validação. Tempo: " +
           vero::rtl::FormatDateTime("hh:nn:ss:zzz", vero::rtl::Now() - DataHoraProcessamento) + "\n" + "Erros:" +
           Erros);
  return ok;
}

// Picks the tables that suit the note. The general, numeric-code and header tables and the
// download authorisations apply to every model; 55 and 65 add their own, and any other model gets
// just the common ones.
void TNFeValidarRegras::ValidarDocumento() {
  const TNFe& nfe = *NFe;
  Aplicar(*this, kGerais, "", "");
  Aplicar(*this, kCodigoNumerico, IntToStr(nfe.ide.cNF), "");

  if (nfe.ide.mod == 55) {
    Aplicar(*this, kNFe, "", "");
    // Notes of older layouts skip the rules on vehicles, invoice and installments altogether, as
    // these were written for layout 4.00 onwards.
    if (nfe.infNFe.versao >= 4.00) {
      Aplicar(*this, kNFe400, "", "");
      // Invoice and installments are checked only for normal and complementary notes, so returns
      // and adjustments may carry figures that these tables would reject.
      if (Em(nfe.ide.finNFe, {fnNormal, fnComplementar})) {
        Aplicar(*this, kFatura, "", "");
        // The first installment has no predecessor, so the day of issue takes that place. An
        // installment due before it therefore breaks both 894 and 867.
        TDateTime anterior = vero::rtl::DateOf(nfe.ide.dEmi);
        for (int i = 0; i < nfe.cobr.dup.Count(); ++i) {
          const TDupCollectionItem& dup = *nfe.cobr.dup[i];
          Aplicar(*this, kParcelas, "", "", dup, anterior);
          // Moves on even when the installment was rejected, so each one is compared with its
          // direct neighbour. With due dates 10, 5 and 7 days after issue, only the second breaks
          // 867, because 7 is measured against 5. Equal dates pass.
          anterior = dup.dVenc;
        }
        Aplicar(*this, kSomaParcelas, "", "");
      }
    }
  }

  if (nfe.ide.mod == 65) Aplicar(*this, kNFCe, "", "");

  // Applied after the model's own table and outside both model branches, so a rule added to
  // kCabecalho reaches NF-e and NFC-e alike.
  Aplicar(*this, kCabecalho, "", "");

  for (int i = 0; i < nfe.autXML.Count(); ++i) {
    const TautXMLCollectionItem& aut = *nfe.autXML[i];
    for (const auto& r : kAutXML) {
      // Written out here rather than through Aplicar because the entry's index goes between the
      // rule's number and its text: the first entry gives "Validar: 325-0-CPF download". The trace
      // comes before the check, so if a check raises, the log's last line names the rule and
      // entry.
      GravaLog("Validar: " + IntToStr(r.Numero) + "-" + IntToStr(i) + std::string(r.Trace));
      // The message does not say which entry failed, and two bad entries give two equal lines in
      // Erros; the index is found only in the log.
      if (r.Rejeita(*this, aut)) AdicionaErro(r.Mensagem);
    }
  }
}

}  // namespace vero::documents::nfe
