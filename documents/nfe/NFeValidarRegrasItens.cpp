// The later steps of the business-rule check: the rules on each item while
// its values are added up, the interstate rule that needs every item, the
// totals against those sums, and the payments.

#include <cstdint>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/nfe/NFeValidarRegras.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

using ValidarRegrasDetalhe::Aplicar;
using ValidarRegrasDetalhe::D;
using ValidarRegrasDetalhe::Em;
using ValidarRegrasDetalhe::AcimaDeZero;
using ValidarRegrasDetalhe::Vazio;
using V = TNFeValidarRegras;
using TItem = TDetCollectionItem;
using TRegraDoc = ValidarRegrasDetalhe::TRegra<>;
using TRegraItem = ValidarRegrasDetalhe::TRegra<const TItem&>;
using TRegraRastro = ValidarRegrasDetalhe::TRegra<const TItem&, const TRastroCollectionItem&>;
using TRegraMed = ValidarRegrasDetalhe::TRegra<const TItem&, const TMedCollectionItem&>;

using enum TCSTIcms;
using enum TCSOSNIcms;
using enum TvknFinalidadeNFe;
using enum TvknDestinoOperacao;
using enum TvknPresencaComprador;
using enum TTipoNFe;
using enum TvknIndicadorTotal;
using enum TvknIndEscala;
using enum TvknFormaPagamento;

using vero::foundation::CompararComTolerancia;
using vero::rtl::IntToStr;
using vero::rtl::SameText;
using vero::rtl::Trim;

// Splits the fuel items between two rules: 461 forbids the three GLP percentages on any other
// cProdANP, while 855 demands that they add up to 100 on this one. Rule 854 uses it too, to
// require the unit KG.
constexpr int kCodigoGLP = 210203001;


// The result is a sign, which the payment rules rely on: -1 when a is smaller, 1 when it is
// larger, 0 when the two are equal within the tolerance.
int Comparar(Currency a, Currency b, double tolerancia) {
  return CompararComTolerancia(a.ToDouble(), b.ToDouble(), tolerancia);
}
// Unlike AcimaDeZero this also catches negative values, so a negative amount counts as filled in.
bool DiferenteDeZero(Currency c) { return Comparar(c, Currency(), 0.001) != 0; }

// Either sign is enough: the NCM "00" or a filled service list code. The answer exempts the item
// from rule 777, moves its PIS and COFINS to the ISSQN sums and, except on adjustment notes, keeps
// its vProd out of the product total.
bool ItemServico(const TItem& det) {
  return SameText(Trim(det.prod.NCM), "00") || !Vazio(det.imposto.ISSQN.cListServ);
}

// A GTIN field that holds a code (not empty, not "SEM GTIN").
bool GTINInformado(std::string_view gtin) {
  // Trimmed first, so a field of blanks counts as empty and " SEM GTIN " still counts as no code.
  const std::string t = Trim(gtin);
  return !t.empty() && !SameText(t, "SEM GTIN");
}

// The ICMS that rule 528 expects: the rate over 100 rounded to four
// decimals, times the base, the product cut towards zero to four decimals.
Currency ICMSEsperado(const TICMS& icms) {
  // The rate is rounded before it is multiplied, which can shift the result: 12.3456 over 100
  // becomes 0.1235, so a base of 100.00 expects 12.35 and not 12.3456.
  const Currency aliquota = icms.pICMS / Currency::FromInt(100);
  // Both raw values carry the scale, so their product carries it twice and is divided by it once
  // below. One operand is widened before the multiplication; in 64 bits a very large base could
  // overflow before the division brings the value back down. Example: 0.18 is 1800 raw and 1000.00
  // is 10000000 raw; the product over 10000 is 1800000, that is 180.00.
  const __int128 produto = static_cast<__int128>(aliquota.Raw()) * icms.vBC.Raw();
  return Currency::FromRaw(static_cast<int64_t>(produto / Currency::Scale));
}

// ---- rule 777 ----

constexpr TRegraItem kNCM[] = {
    {777, [](const V&, const TItem& d) { return Trim(d.prod.NCM).size() < 8; }, "Validar: 777-NCM info [nItem: ",
     "777-Rejeição: Obrigatória a informação do NCM completo [nItem: "},
};

// ---- table F: NFC-e items ----

constexpr std::string_view kCFOPsNFCe = "XXXX,5101,5102,5103,5104,5115,5405,5656,5667,5933,5949";

// Run for model 65 only. The rules are independent, so one item can collect several rejections:
// CST 51 fails both 766 and 740. The lambdas must stay without captures, since the table stores
// plain function pointers; whatever a rule needs has to come in through its arguments.
constexpr TRegraItem kItemNFCe[] = {
    {383, [](const V&, const TItem& d) { return Em(d.imposto.ICMS.CSOSN, {csosn101, csosn201, csosn202, csosn203}); },
     "Validar: 383-NFCe Item com CSOSN indevido [nItem: ", "383-Rejeição: NFC-e Item com CSOSN indevido [nItem: "},
    {766, [](const V&, const TItem& d) { return Em(d.imposto.ICMS.CST, {cst10, cst30, cst50, cst51, cst70}); },
     "Validar: 766-NFCe Item com CST indevido [nItem: ", "766-Rejeição: NFC-e Item com CST indevido [nItem: "},
    {725,
     [](const V&, const TItem& d) {
       // The empty case needs its own test: searching for an empty string succeeds at position 0,
       // so an item without a CFOP would otherwise pass as listed.
       const std::string cfop = vero::foundation::OnlyNumber(d.prod.CFOP);
       return cfop.empty() || kCFOPsNFCe.find(cfop) == std::string_view::npos;
     },
     "Validar: 725-NFCe CFOP invalido [nItem: ", "725-Rejeição: NFC-e com CFOP inválido [nItem: "},
    {774, [](const V&, const TItem& d) { return d.prod.indTot == itNaoSomaTotalNFe; },
     "Validar: 774-NFCe indicador Total [nItem: ",
     "774-Rejeição: NFC-e com indicador de item não participante do total [nItem: "},
    {736, [](const V&, const TItem& d) { return !d.prod.veicProd.chassi.empty(); },
     "Validar: 736-NFCe Grupo veiculos novos [nItem: ", "736-Rejeição: NFC-e com grupo de Veículos novos [nItem: "},
    {738, [](const V&, const TItem& d) { return d.prod.arma.Count() > 0; },
     "Validar: 738-NFCe grupo Armamentos [nItem: ", "738-Rejeição: NFC-e com grupo de Armamentos [nItem: "},
    {348, [](const V&, const TItem& d) { return !d.prod.nRECOPI.empty(); }, "Validar: 348-NFCe grupo RECOPI [nItem: ",
     "348-Rejeição: NFC-e com grupo RECOPI [nItem: "},
    {740, [](const V&, const TItem& d) { return d.imposto.ICMS.CST == cst51; }, "Validar: 740-NFCe CST 51 [nItem: ",
     "740-Rejeição: NFC-e com CST 51-Diferimento [nItem: "},
    {741, [](const V&, const TItem& d) { return Em(d.imposto.ICMS.CST, {cstPart10, cstPart90}); },
     "Validar: 741-NFCe partilha ICMS [nItem: ", "741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: "},
    {742,
     [](const V&, const TItem& d) {
       // One filled field is enough to count as an IPI group. The amounts are tested for being
       // different from zero, not for being above it, so negative ones are caught as well.
       const auto& ipi = d.imposto.IPI;
       return !ipi.cEnq.empty() || DiferenteDeZero(ipi.vBC) || DiferenteDeZero(ipi.qUnid) ||
              DiferenteDeZero(ipi.vUnid) || DiferenteDeZero(ipi.pIPI) || DiferenteDeZero(ipi.vIPI);
     },
     "Validar: 742-NFCe grupo IPI [nItem: ", "742-Rejeição: NFC-e com grupo do IPI [nItem: "},
    {743,
     [](const V&, const TItem& d) {
       // A CFOP starting with 3 fails the rule even when every II amount is zero, as with "3102".
       // The emptiness test must stay in front of the access to the first character.
       const auto& ii = d.imposto.II;
       return AcimaDeZero(ii.vBC) || AcimaDeZero(ii.vDespAdu) || AcimaDeZero(ii.vII) || AcimaDeZero(ii.vIOF) ||
              (!d.prod.CFOP.empty() && d.prod.CFOP[0] == '3');
     },
     "Validar: 743-NFCe grupo II [nItem: ", "743-Rejeição: NFC-e com grupo do II [nItem: "},
    {746,
     [](const V&, const TItem& d) {
       // The group counts as present as soon as one of its values exceeds the tolerance; a group
       // filled with zeros only passes.
       const auto& st = d.imposto.PISST;
       return AcimaDeZero(st.vBC) || AcimaDeZero(st.pPIS) || AcimaDeZero(st.qBCProd) || AcimaDeZero(st.vAliqProd) ||
              AcimaDeZero(st.vPIS);
     },
     "Validar: 746-NFCe grupo PIS-ST [nItem: ", "746-Rejeição: NFC-e com grupo do PIS-ST [nItem: "},
    {749,
     [](const V&, const TItem& d) {
       // Same reading as for PIS-ST, but tested on its own, so an item with both groups gets 746
       // and 749.
       const auto& st = d.imposto.COFINSST;
       return AcimaDeZero(st.vBC) || AcimaDeZero(st.pCOFINS) || AcimaDeZero(st.qBCProd) ||
              AcimaDeZero(st.vAliqProd) || AcimaDeZero(st.vCOFINS);
     },
     "Validar: 749-NFCe grupo COFINS-ST [nItem: ", "749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: "},
};

// ---- table G: item taxes, every model ----

constexpr TRegraItem kImposto[] = {
    {528,
     [](const V& v, const TItem& d) {
       // Only these four CSTs on a note of normal purpose are recomputed; any other combination
       // passes without looking at the amounts. With a base of 1000.00 at 18 the expected ICMS is
       // 180.00, so 180.05 is rejected because it is off by more than the 0.01 allowed.
       const auto& icms = d.imposto.ICMS;
       return Em(icms.CST, {cst00, cst10, cst20, cst70}) && D(v).ide.finNFe == fnNormal &&
              Comparar(icms.vICMS, ICMSEsperado(icms), 0.01) != 0;
     },
     "Validar: 528-ICMS BC e Aliq [nItem: ", "528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: "},
    {625,
     [](const V& v, const TItem& d) {
       // The reason for the exemption sits on the item but the registration on the recipient, so
       // each item exempted for this reason repeats the rejection while ISUF is empty.
       return d.imposto.ICMS.motDesICMS == TvknMotivoDesoneracaoIcms::mdiSuframa && D(v).dest.ISUF.empty();
     },
     "Validar: 625-Insc.SUFRAMA [nItem: ",
     "625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: "},
    {530,
     [](const V& v, const TItem& d) {
       // An issuer with IM filled in passes at once. Without it, a single ISSQN field is enough to
       // fail the item: an amount, the municipality or the service list code.
       const auto& iss = d.imposto.ISSQN;
       return D(v).emit.IM.empty() && (AcimaDeZero(iss.vBC) || AcimaDeZero(iss.vAliq) || AcimaDeZero(iss.vISSQN) ||
                                       iss.cMunFG > 0 || !iss.cListServ.empty());
     },
     "Validar: 530-ISSQN e IM [nItem: ",
     "530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: "},
    {287,
     [](const V&, const TItem& d) {
       // A code of zero means that no municipality was given and is left alone here; only a
       // positive code has its validity checked.
       return d.imposto.ISSQN.cMunFG > 0 && !CodigoMunicipioValido(d.imposto.ISSQN.cMunFG);
     },
     "Validar: 287-Cod.Município FG [nItem: ", "287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: "},
};

// ---- table H: products, layout 4.00 on ----

bool ComGTIN(const V&, const TItem& d) { return GTINInformado(d.prod.cEAN); }
// ComGTIN and this function serve as the Aplica of the GTIN rules, so an item without a code in
// that field skips the trace line too, not just the test. Rules 885 and 886 mirror each other:
// each starts from one field being filled and demands the other. A code in cEAN with "SEM GTIN" in
// cEANTrib gives 885; the reverse gives 886.
bool ComGTINTrib(const V&, const TItem& d) { return GTINInformado(d.prod.cEANTrib); }

// Rule 889 only asks that cEAN is not blank, so "SEM GTIN" satisfies it. A blank cEAN beside a
// real code in cEANTrib fails both 886 and 889. Rules 611 and 882 judge the same code separately,
// so one bad code may give two rejections. Rule 489 tests for an empty CNPJFab first because the
// field is optional there; rule 879 is the one that demands it.
constexpr TRegraItem kProduto[] = {
    {611, [](const V&, const TItem& d) { return !GTINValido(d.prod.cEAN); },
     "Validar: 611-GTIN (cEAN) inválido [nItem: ", "611-Rejeição: GTIN (cEAN) inválido [nItem: ", ComGTIN},
    {882, [](const V&, const TItem& d) { return !PrefixoGTINValido(d.prod.cEAN); },
     "Validar: 882-GTIN (cEAN) com prefixo inválido [nItem: ", "882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: ",
     ComGTIN},
    {885, [](const V&, const TItem& d) { return !GTINInformado(d.prod.cEANTrib); },
     "Validar: 885-GTIN informado, mas não informado o GTIN da unidade tributável [nItem: ",
     "885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: ", ComGTIN},
    {612, [](const V&, const TItem& d) { return !GTINValido(d.prod.cEANTrib); },
     "Validar: 612-GTIN da unidade tributável (cEANTrib) inválido [nItem: ",
     "612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: ", ComGTINTrib},
    {884, [](const V&, const TItem& d) { return !PrefixoGTINValido(d.prod.cEANTrib); },
     "Validar: 884-GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: ",
     "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: ", ComGTINTrib},
    {886, [](const V&, const TItem& d) { return !GTINInformado(d.prod.cEAN); },
     "Validar: 886-GTIN da unidade tributável informado, mas não informado o GTIN [nItem: ",
     "886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: ", ComGTINTrib},
    {889, [](const V&, const TItem& d) { return Vazio(d.prod.cEAN); },
     "Validação: 889-Obrigatória a informação do GTIN para o produto [nItem: ",
     "889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: "},
    {879, [](const V&, const TItem& d) { return d.prod.indEscala == ieNaoRelevante && d.prod.CNPJFab.empty(); },
     "Validar: 879-Se informado indEscala=N- não relevante (id: I05d), deve ser informado CNPJ do Fabricante da "
     "Mercadoria (id: I05e) [nItem: ",
     "879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: "},
    {489, [](const V&, const TItem& d) { return !d.prod.CNPJFab.empty() && !CNPJValido(d.prod.CNPJFab); },
     "Validar: 489-Se informado CNPJFab (id: I05e) - CNPJ inválido (DV, zeros) [nItem: ",
     "489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: "},
    {854, [](const V&, const TItem& d) { return d.prod.comb.cProdANP == kCodigoGLP && !SameText(d.prod.uTrib, "KG"); },
     "Validar: 854-Informado campo cProdANP (id: LA02) = 210203001 (GLP) e campo uTrib (id: I13) <> “kg” (ignorar a "
     "diferenciação entre maiúsculas e minúsculas) [nItem: ",
     "854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: "},
};

// Applied once per lot, so an item with three lots writes these traces three times. The text
// carries the item number only, not which lot failed. Equal dates pass rule 870, as only an expiry
// before the manufacture is refused.
constexpr TRegraRastro kRastro[] = {
    {877, [](const V& v, const TItem&, const TRastroCollectionItem& r) { return r.dFab > D(v).ide.dEmi; },
     "Validar: 877-Data de Fabricação dFab (id:I83) maior que a data de processamento [nItem: ",
     "877-Rejeição: Data de fabricação maior que a data de processamento [nItem: "},
    {870, [](const V&, const TItem&, const TRastroCollectionItem& r) { return r.dVal < r.dFab; },
     "Validar: 870-Informada data de validade dVal(id: I84) menor que Data de Fabricação dFab (id: I83) [nItem: ",
     "870-Rejeição: Data de validade incompatível com data de fabricação [nItem: "},
};

// Returns, simple remittances and the like carry medicines without lots.
bool CFOPDispensaRastro(std::string_view cfop) {
  // The codes come in pairs, the same operation inside the State (5) and between States (6), so a
  // code added here normally needs its twin. The whole text must match.
  for (std::string_view c : {"5922", "6922", "5118", "6118", "5119", "6119", "5120", "6120"})
    if (cfop == c) return true;
  return false;
}

// Applied once per medicine entry while the lots are counted on the item, so two entries on an
// item without lots give the same rejection twice.
constexpr TRegraMed kMed[] = {
    {873,
     [](const V& v, const TItem& d, const TMedCollectionItem& m) {
       // Every condition must hold for a rejection, so each one works as an exemption: a note for
       // complement, adjustment or return, a sale by internet or telephone, an exempt CFOP or an
       // incoming note lets medicines through without lots. A single lot on the item is also
       // enough.
       const auto& ide = D(v).ide;
       return !m.cProdANVISA.empty() && d.prod.rastro.Count() == 0 &&
              !Em(ide.finNFe, {fnComplementar, fnAjuste, fnDevolucao}) &&
              !Em(ide.indPres, {pcInternet, pcTeleatendimento}) && !CFOPDispensaRastro(d.prod.CFOP) &&
              ide.tpNF == tnSaida;
     },
     "Validar: 873-Se informado Grupo de Medicamentos (tag:med) obrigatório preenchimento do grupo rastro (id: I80) "
     "[nItem: ",
     "873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: "},
};

// An item falls under one of these rules at most, as they split on whether cProdANP is the GLP
// code.
constexpr TRegraItem kCombustivel[] = {
    {461,
     [](const V&, const TItem& d) {
       // Looks at the raw values, without the tolerance used elsewhere: even the smallest positive
       // percentage counts as informed.
       const auto& c = d.prod.comb;
       return c.cProdANP != kCodigoGLP && (c.pGLP.Raw() > 0 || c.pGNn.Raw() > 0 || c.pGNi.Raw() > 0);
     },
     "Validar: 461-Informado percentual do GLP (id: LA03a) ou percentual de Gás Natural Nacional (id: LA03b) ou "
     "percentual de Gás Natural Importado (id: LA03c) para produto diferente de \"210203001 – GLP\" "
     "(tag:cProdANP) [nItem: ",
     "461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP "
     "[nItem: "},
    {855,
     [](const V&, const TItem& d) {
       // The sum must be exactly 100, with no tolerance: 60 + 30 + 10 passes, 60 + 30 + 9.99 is
       // rejected. A GLP item with all three percentages at zero fails as well.
       const auto& c = d.prod.comb;
       return c.cProdANP == kCodigoGLP && c.pGLP + c.pGNn + c.pGNi != Currency::FromInt(100);
     },
     "Validar: 855-Informado percentual do GLP (id: LA03a) ou percentual de Gás Natural Nacional (id: LA03b) ou "
     "percentual de Gás Natural Importado (id: LA03c) para produto diferente de \"210203001 – GLP\" "
     "(tag:cProdANP) [nItem: ",
     "855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: "},
};

// ---- sums and flags of the items ----

struct TSomas {
  // Filled by Somar, one item at a time, and read by the total rules through member pointers. A
  // new total therefore needs a field here, a line in Somar and a row in a table. vICMSMonoReten,
  // vPISST and vCOFINSST have no row of their own and count only towards the expected total of
  // rule 610.
  Currency vTotTrib, vFrete, vSeg, vOutro, vDesc, vII, vIPI, vIPIDevol, vICMSDeson, vPIS, vCOFINS, vPISISSQN,
      vCOFINSISSQN, vBC, vICMS, vBCST, vST, vFCP, vFCPST, vFCPSTRet, vICMSMonoReten, vPISST, vCOFINSST, vProd;
  // This flag and the two below are never cleared once set, so a single item decides for the whole
  // note. This one selects the shorter formula in TotalEsperado.
  bool ItemVeiculoFaturamentoDireto = false;
  // Makes rule 610 skip its comparison.
  bool ItemImportacao = false;
  // Makes rule 772 not run at all.
  bool UFConsDiferente = false;
};

// Adds in three stages: amounts that count for every item, PIS and COFINS split by kind of item,
// and last the amounts that count only when the item takes part in the note's total. A new sum has
// to go in the right stage.
void Somar(TSomas& s, const TItem& d, bool servico, TvknFinalidadeNFe finNFe) {
  const auto& p = d.prod;
  const auto& imp = d.imposto;
  s.vTotTrib += imp.vTotTrib;
  s.vFrete += p.vFrete;
  s.vSeg += p.vSeg;
  s.vOutro += p.vOutro;
  s.vDesc += p.vDesc;
  s.vII += imp.II.vII;
  s.vIPI += imp.IPI.vIPI;
  s.vIPIDevol += d.vIPIDevol;
  s.vICMSDeson += imp.ICMS.vICMSDeson;
  // Done before the indTot exit below, so the PIS and COFINS of an item outside the total are
  // still added. Rules 602 and 603 check the goods side, 608 and 609 the service side.
  if (servico) {
    s.vPISISSQN += imp.PIS.vPIS;
    s.vCOFINSISSQN += imp.COFINS.vCOFINS;
  } else {
    s.vPIS += imp.PIS.vPIS;
    s.vCOFINS += imp.COFINS.vCOFINS;
  }
  // Lines above this one count for items outside the total too. Such an item with vProd 50.00 and
  // vFrete 5.00 adds 5.00 to the freight and nothing to the products.
  if (p.indTot != itSomaTotalNFe) return;
  s.vBC += imp.ICMS.vBC;
  s.vICMS += imp.ICMS.vICMS;
  s.vBCST += imp.ICMS.vBCST;
  s.vST += imp.ICMS.vICMSST;
  s.vFCP += imp.ICMS.vFCP;
  s.vFCPST += imp.ICMS.vFCPST;
  s.vFCPSTRet += imp.ICMS.vFCPSTRet;
  s.vICMSMonoReten += imp.ICMS.vICMSMonoReten;
  // PIS-ST, and COFINS-ST below, are added only when their own indicator says that they are part
  // of the total; otherwise they would inflate the value expected by rule 610.
  if (imp.PISST.indSomaPISST == TvknIndSomaPISST::ispPISSTCompoe) s.vPISST += imp.PISST.vPIS;
  if (imp.COFINSST.indSomaCOFINSST == TvknIndSomaCOFINSST::iscCOFINSSTCompoe) s.vCOFINSST += imp.COFINSST.vCOFINS;
  // A service normally reaches the expected total through ISSQNtot.vServ, so adding its vProd here
  // as well would count it twice. On adjustment notes it is added like goods.
  if (!servico || finNFe == fnAjuste) s.vProd += p.vProd;
}

// ---- rule 772, after the last item ----

constexpr TRegraDoc kInterestadual[] = {
    {772,
     [](const V& v) {
       // All four conditions are needed to fail. A delivery place in another State, or a recipient
       // with the issuer's own CNPJ, makes an interstate note acceptable although both addresses
       // are in the same State.
       const auto& n = D(v);
       const auto& ufEmit = n.emit.enderEmit.UF;
       return n.ide.idDest == doInterestadual && SameText(n.dest.enderDest.UF, ufEmit) &&
              !SameText(n.dest.CNPJCPF, n.emit.CNPJCPF) && SameText(n.entrega.UF, ufEmit);
     },
     "Validar: 772-Op.Interestadual e UF igual",
     "772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"},
};

// ---- table I: totals against the sums ----

struct TRegraTotal {
  int Numero;
  // Reads the declared total from the note. A function is used rather than a member pointer
  // because the totals sit in different groups, ICMSTot and ISSQNtot.
  Currency (*Total)(const TNFe&);
  // Names the field of TSomas to compare with, so the table can be constant while the sums are
  // built at run time.
  Currency TSomas::*Soma;
  std::string_view Trace;
  std::string_view Mensagem;
  // When true the rule is limited to model 55, and other models do not even get its trace line.
  bool SomenteNFe = false;
};

// The order of the rows is the order of the lines in Log and Erros. Rules 608 and 609 take their
// totals from ISSQNtot, the others from ICMSTot.
constexpr TRegraTotal kTotais[] = {
    {531, [](const TNFe& n) { return n.total.ICMSTot.vBC; }, &TSomas::vBC, "Validar: 531-Total BC ICMS",
     "531-Rejeição: Total da BC ICMS difere do somatório dos itens"},
    {532, [](const TNFe& n) { return n.total.ICMSTot.vICMS; }, &TSomas::vICMS, "Validar: 532-Total ICMS",
     "532-Rejeição: Total do ICMS difere do somatório dos itens"},
    {795, [](const TNFe& n) { return n.total.ICMSTot.vICMSDeson; }, &TSomas::vICMSDeson,
     "Validar: 795-Total ICMS desonerado", "795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
    {533, [](const TNFe& n) { return n.total.ICMSTot.vBCST; }, &TSomas::vBCST, "Validar: 533-Total BC ICMS-ST",
     "533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
    {534, [](const TNFe& n) { return n.total.ICMSTot.vST; }, &TSomas::vST, "Validar: 534-Total ICMS-ST",
     "534-Rejeição: Total do ICMS-ST difere do somatório dos itens"},
    {564, [](const TNFe& n) { return n.total.ICMSTot.vProd; }, &TSomas::vProd, "Validar: 564-Total Produto/Serviço",
     "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
    {535, [](const TNFe& n) { return n.total.ICMSTot.vFrete; }, &TSomas::vFrete, "Validar: 535-Total Frete",
     "535-Rejeição: Total do Frete difere do somatório dos itens"},
    {536, [](const TNFe& n) { return n.total.ICMSTot.vSeg; }, &TSomas::vSeg, "Validar: 536-Total Seguro",
     "536-Rejeição: Total do Seguro difere do somatório dos itens"},
    {537, [](const TNFe& n) { return n.total.ICMSTot.vDesc; }, &TSomas::vDesc, "Validar: 537-Total Desconto",
     "537-Rejeição: Total do Desconto difere do somatório dos itens"},
    {601, [](const TNFe& n) { return n.total.ICMSTot.vII; }, &TSomas::vII, "Validar: 601-Total II",
     "601-Rejeição: Total do II difere do somatório dos itens"},
    {538, [](const TNFe& n) { return n.total.ICMSTot.vIPI; }, &TSomas::vIPI, "Validar: 538-Total IPI",
     "538-Rejeição: Total do IPI difere do somatório dos itens"},
    {602, [](const TNFe& n) { return n.total.ICMSTot.vPIS; }, &TSomas::vPIS, "Validar: 602-Total PIS",
     "602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
    {603, [](const TNFe& n) { return n.total.ICMSTot.vCOFINS; }, &TSomas::vCOFINS, "Validar: 603-Total COFINS",
     "603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"},
    {604, [](const TNFe& n) { return n.total.ICMSTot.vOutro; }, &TSomas::vOutro, "Validar: 604-Total vOutro",
     "604-Rejeição: Total do vOutro difere do somatório dos itens"},
    {608, [](const TNFe& n) { return n.total.ISSQNtot.vPIS; }, &TSomas::vPISISSQN, "Validar: 608-Total PIS ISSQN",
     "608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN"},
    {609, [](const TNFe& n) { return n.total.ISSQNtot.vCOFINS; }, &TSomas::vCOFINSISSQN,
     "Validar: 609-Total COFINS ISSQN", "609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN"},
    {861, [](const TNFe& n) { return n.total.ICMSTot.vFCP; }, &TSomas::vFCP, "Validar: 861-Total do FCP",
     "861-Rejeição: Total do FCP difere do somatório dos itens"},
    {862, [](const TNFe& n) { return n.total.ICMSTot.vFCPST; }, &TSomas::vFCPST, "Validar: 862-Total do FCP ST",
     "862-Rejeição: Total do FCP ST difere do somatório dos itens", true},
    {859, [](const TNFe& n) { return n.total.ICMSTot.vFCPSTRet; }, &TSomas::vFCPSTRet,
     "Validar: 859-Total do FCP ST retido anteriormente",
     "859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens",
     true},
    {863, [](const TNFe& n) { return n.total.ICMSTot.vIPIDevol; }, &TSomas::vIPIDevol,
     "Validar: 863-Total do IPI devolvido", "863-Rejeição: Total do IPI devolvido difere do somatório dos itens", true},
};

// Kept apart from kTotais so that 685 runs after rule 610, which is not a table rule and sits
// between the two calls.
constexpr TRegraTotal kTotalTributos[] = {
    {685, [](const TNFe& n) { return n.total.ICMSTot.vTotTrib; }, &TSomas::vTotTrib, "Validar: 685-Total Tributos",
     "685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"},
};

// The array length is deduced, so the same loop serves both tables of totals.
template <std::size_t N>
void AplicarTotais(V& v, const TRegraTotal (&regras)[N], const TSomas& s) {
  for (const auto& r : regras) {
    if (r.SomenteNFe && D(v).ide.mod != 55) continue;
    v.GravaLog(r.Trace);
    // The tolerance only absorbs noise from the conversion to double; a difference of one cent,
    // such as 100.00 against 100.01, is rejected.
    if (Comparar(r.Total(D(v)), s.*r.Soma, 0.001) != 0) v.AdicionaErro(r.Mensagem);
  }
}

// The note's total recomputed from the sums (rule 610).
Currency TotalEsperado(const TNFe& n, const TSomas& s) {
  // Taken from the note's own ISSQN totals, not added up from the items, so a wrong vServ shows up
  // as a failure of rule 610.
  const Currency vServ = n.total.ISSQNtot.vServ;
  // With a directly billed vehicle the ST, the FCP-ST, the retained single-phase ICMS and the
  // returned IPI stay out of the expected total. One such item switches the formula for the whole
  // note.
  if (s.ItemVeiculoFaturamentoDireto)
    return s.vProd + s.vFrete + s.vSeg + s.vOutro + s.vII + s.vIPI + vServ + s.vPISST + s.vCOFINSST - s.vDesc -
           s.vICMSDeson;
  // Example: products 100.00, ST 10.00, freight 5.00, discount 3.00 and exempted ICMS 2.00 give
  // 110.00. The exempted ICMS is always taken off here; the caller also accepts the total with it
  // added back.
  return s.vProd + s.vST + s.vFrete + s.vSeg + s.vOutro + s.vII + s.vIPI + vServ + s.vFCPST + s.vICMSMonoReten +
         s.vIPIDevol + s.vPISST + s.vCOFINSST - s.vDesc - s.vICMSDeson;
}

// ---- payments ----

Currency SomaPagamentos(const TNFe& n) {
  // Adds every payment whatever its kind. Without payments the sum is zero, which then counts as
  // less than any positive note total.
  Currency soma;
  for (int i = 0; i < n.pag.Count(); ++i) soma += n.pag[i]->vPag;
  return soma;
}

// -1 when the payments fall short of vNF, 0 when they match, 1 when they exceed it. The change is
// not deducted, so an overpayment with correct change still gives 1.
int PagamentosContraTotal(const V& v) { return Comparar(SomaPagamentos(D(v)), D(v).total.ICMSTot.vNF, 0.001); }

// Before layout 4.00 the payments must match the total exactly: 50.00 paid on a note of 47.30 is
// rejected here, while from 4.00 on the excess is allowed and the change rules judge it.
constexpr TRegraDoc kPagamentoNFCe310[] = {
    {767, [](const V& v) { return PagamentosContraTotal(v) != 0; }, "Validar: 767-NFCe soma pagamentos",
     "767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal"},
};

// Only a shortfall fails 865; an excess is left to kTroco.
constexpr TRegraDoc kPagamentoNFCe[] = {
    {899,
     [](const V& v) {
       // A single entry marked as without payment fails the note, even next to real payments. The
       // search stops at the first one, so the rejection appears once.
       for (int i = 0; i < D(v).pag.Count(); ++i)
         if (D(v).pag[i]->tPag == fpSemPagamento) return true;
       return false;
     },
     "Validar: 899-NFCe sem pagamento", "899-Rejeição: Informado incorretamente o campo meio de pagamento"},
    {865, [](const V& v) { return PagamentosContraTotal(v) == -1; }, "Validar: 865-Total dos pagamentos NFCe",
     "865-Rejeição: Total dos pagamentos menor que o total da nota"},
};

// The two rules exclude each other: 866 needs a change of zero, 869 a change above zero. For a
// note of 47.30 paid with 50.00, a change of 2.70 passes, none at all gives 866 and 2.00 gives
// 869.
constexpr TRegraDoc kTroco[] = {
    {866,
     [](const V& v) { return Comparar(D(v).pag.vTroco, Currency(), 0.001) == 0 && PagamentosContraTotal(v) == 1; },
     "Validar: 866-Ausência de troco",
     "866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota"},
    {869,
     [](const V& v) {
       // Checked as payments minus change against the note total: 50.00 - 2.70 must give 47.30. It
       // also fails when change is given although the payments do not exceed the total.
       const Currency troco = D(v).pag.vTroco;
       return Comparar(troco, Currency(), 0.001) == 1 &&
              Comparar(D(v).total.ICMSTot.vNF, SomaPagamentos(D(v)) - troco, 0.001) != 0;
     },
     "Validar: 869-Valor do troco", "869-Rejeição: Valor do troco incorreto"},
};

}  // namespace

// The item loop must finish first: rule 772 depends on a flag that any item may set, and the total
// rules compare against complete sums. Failures are only appended to Erros, so every later step
// still runs.
void TNFeValidarRegras::ValidarItensTotaisPagamentos() {
  const TNFe& nfe = *NFe;
  // Decides whether the product, lot, medicine and fuel rules run, and which set of payment rules
  // applies.
  const bool layout400 = nfe.infNFe.versao >= 4.00;
  TSomas somas;

  for (int i = 0; i < nfe.det.Count(); ++i) {
    const TItem& det = *nfe.det[i];
    // Closes the bracket left open by the texts in the tables, so item 3 ends in "[nItem: 3]". The
    // number is the item's own nItem, not its position in the list.
    const std::string nItem = IntToStr(det.prod.nItem) + "]";
    const bool servico = ItemServico(det);

    // Services are exempt because their NCM may be just "00", which is shorter than the eight
    // characters that rule 777 asks for.
    if (!servico) Aplicar(*this, kNCM, nItem, nItem, det);
    if (nfe.ide.mod == 65) Aplicar(*this, kItemNFCe, nItem, nItem, det);
    Aplicar(*this, kImposto, nItem, nItem, det);

    if (layout400) {
      Aplicar(*this, kProduto, nItem, nItem, det);
      // An item without lots never reaches these rules; missing lots are the concern of rule 873
      // and only matter for medicines.
      for (int r = 0; r < det.prod.rastro.Count(); ++r) Aplicar(*this, kRastro, nItem, nItem, det, *det.prod.rastro[r]);
      for (int m = 0; m < det.prod.med.Count(); ++m) Aplicar(*this, kMed, nItem, nItem, det, *det.prod.med[m]);
      Aplicar(*this, kCombustivel, nItem, nItem, det);
      // Read only from layout 4.00 on, so in earlier layouts nothing lifts rule 772. An empty
      // State is ignored, and after the first difference the remaining items are not compared.
      const std::string& ufCons = det.prod.comb.UFCons;
      if (!somas.UFConsDiferente && !ufCons.empty())
        somas.UFConsDiferente = !SameText(ufCons, nfe.emit.enderEmit.UF);
    }

    // Outside the layout test, because the totals are checked in every layout.
    Somar(somas, det, servico, nfe.ide.finNFe);
    if (det.prod.veicProd.tpOp == TvknTipoOperacao::toFaturamentoDireto) somas.ItemVeiculoFaturamentoDireto = true;
    if (!det.prod.CFOP.empty() && det.prod.CFOP[0] == '3') somas.ItemImportacao = true;
  }

  // A fuel item consumed in another State lifts the interstate rule.
  if (!somas.UFConsDiferente) Aplicar(*this, kInterestadual, "", "");

  AplicarTotais(*this, kTotais, somas);
  // Written even when an import item makes the comparison below be skipped, so this line in the
  // trace does not prove that the total was compared.
  GravaLog("Validar: 610-Total NF");
  if (!somas.ItemImportacao) {
    // The exempted ICMS may or may not have been taken off the total.
    const Currency esperado = TotalEsperado(nfe, somas);
    // Two totals are accepted, as adding vICMSDeson back undoes its deduction in TotalEsperado.
    // With 110.00 expected and 2.00 exempted, both 110.00 and 112.00 pass and 111.00 is rejected.
    // The 0.009 still catches a difference of a full cent.
    const Currency vNF = nfe.total.ICMSTot.vNF;
    if (Comparar(vNF, esperado, 0.009) != 0 && Comparar(vNF, esperado + somas.vICMSDeson, 0.009) != 0)
      AdicionaErro("610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.");
  }
  AplicarTotais(*this, kTotalTributos, somas);

  // Model 55 before layout 4.00 matches neither branch, so its payments are not checked at all.
  if (nfe.ide.mod == 65 && !layout400) {
    Aplicar(*this, kPagamentoNFCe310, "", "");
  } else if (layout400) {
    // The change rules apply to both models, the payment rules above them to NFC-e only.
    // Adjustment notes fall into neither this branch nor the next and get no payment rule.
    if (Em(nfe.ide.finNFe, {fnNormal, fnComplementar})) {
      if (nfe.ide.mod == 65) Aplicar(*this, kPagamentoNFCe, "", "");
      Aplicar(*this, kTroco, "", "");
    } else if (nfe.ide.finNFe == fnDevolucao) {
      // One trace line for the whole list, but one rejection for each payment that is not marked
      // as without payment. A return with no payment entries passes.
      GravaLog("Validar: 871-Informações de Pagamento");
      for (int i = 0; i < nfe.pag.Count(); ++i)
        if (nfe.pag[i]->tPag != fpSemPagamento)
          AdicionaErro("871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento");
    }
  }
}

}  // namespace vero::documents::nfe
