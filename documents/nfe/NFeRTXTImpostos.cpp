// The TXT tax records of an item: ICMS in every situation, the destination
// state's share, IPI, import tax, PIS, COFINS and their ST forms, ISSQN and
// the returned goods. Each works on the last item.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeRTXT.h"

namespace vero::documents::nfe {

namespace {

namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;
using enum TTipoDelimitado;
using vero::rtl::Currency;
using VozuDFeConversao::TCSTIcms;

// Whatever the record's own line holds, an ICMS record reads all of them:
// those its line lacks become zero, empty or the first code.
constexpr TDescricaoCampo<TICMS> kICMS[] = {
    CampoDelimitado("orig", tdTexto, CodigoTXT<&TICMS::orig, &conv::StrToOrig>()),
    CampoDelimitado("CST", tdTexto, CodigoTXT<&TICMS::CST, &conv::StrToICMSCST>()),
    CampoDelimitado("CSOSN", tdTexto, CodigoTXT<&TICMS::CSOSN, &conv::StrToCSOSN>()),
    CampoDelimitado("modBC", tdTexto, CodigoTXT<&TICMS::modBC, &convNFe::StrToModBC>()),
    CampoDelimitado("pRedBC", tdDecimal, Membro<&TICMS::pRedBC>()),
    CampoDelimitado("vBC", tdDecimal, Membro<&TICMS::vBC>()),
    CampoDelimitado("pICMS", tdDecimal, Membro<&TICMS::pICMS>()),
    CampoDelimitado("vICMSOp", tdDecimal, Membro<&TICMS::vICMSOp>()),
    CampoDelimitado("pDif", tdDecimal, Membro<&TICMS::pDif>()),
    CampoDelimitado("vICMSDif", tdDecimal, Membro<&TICMS::vICMSDif>()),
    CampoDelimitado("vICMS", tdDecimal, Membro<&TICMS::vICMS>()),
    CampoDelimitado("modBCST", tdTexto, CodigoTXT<&TICMS::modBCST, &convNFe::StrToModBCST>()),
    CampoDelimitado("pMVAST", tdDecimal, Membro<&TICMS::pMVAST>()),
    CampoDelimitado("pRedBCST", tdDecimal, Membro<&TICMS::pRedBCST>()),
    CampoDelimitado("vBCST", tdDecimal, Membro<&TICMS::vBCST>()),
    CampoDelimitado("pICMSST", tdDecimal, Membro<&TICMS::pICMSST>()),
    CampoDelimitado("vICMSST", tdDecimal, Membro<&TICMS::vICMSST>()),
    CampoDelimitado("UFST", tdTexto, Membro<&TICMS::UFST>()),
    CampoDelimitado("pBCOp", tdDecimal, Membro<&TICMS::pBCOp>()),
    CampoDelimitado("vBCSTRet", tdDecimal, Membro<&TICMS::vBCSTRet>()),
    CampoDelimitado("vICMSSTRet", tdDecimal, Membro<&TICMS::vICMSSTRet>()),
    CampoDelimitado("motDesICMS", tdTexto, CodigoTXT<&TICMS::motDesICMS, &convNFe::StrToMotDesICMS>()),
    CampoDelimitado("pCredSN", tdDecimal, Membro<&TICMS::pCredSN>()),
    CampoDelimitado("vCredICMSSN", tdDecimal, Membro<&TICMS::vCredICMSSN>()),
    CampoDelimitado("vBCSTDest", tdDecimal, Membro<&TICMS::vBCSTDest>()),
    CampoDelimitado("vICMSSTDest", tdDecimal, Membro<&TICMS::vICMSSTDest>()),
    CampoDelimitado("vICMSDeson", tdDecimal, Membro<&TICMS::vICMSDeson>()),
    CampoDelimitado("pFCP", tdDecimal, Membro<&TICMS::pFCP>(), 4.0),
    CampoDelimitado("vFCP", tdDecimal, Membro<&TICMS::vFCP>(), 4.0),
    CampoDelimitado("vBCFCP", tdDecimal, Membro<&TICMS::vBCFCP>(), 4.0),
    CampoDelimitado("vBCFCPST", tdDecimal, Membro<&TICMS::vBCFCPST>(), 4.0),
    CampoDelimitado("pFCPST", tdDecimal, Membro<&TICMS::pFCPST>(), 4.0),
    CampoDelimitado("vFCPST", tdDecimal, Membro<&TICMS::vFCPST>(), 4.0),
    CampoDelimitado("pST", tdDecimal, Membro<&TICMS::pST>(), 4.0),
    CampoDelimitado("vICMSSubstituto", tdDecimal, Membro<&TICMS::vICMSSubstituto>(), 4.0),
    CampoDelimitado("vBCFCPSTRet", tdDecimal, Membro<&TICMS::vBCFCPSTRet>(), 4.0),
    CampoDelimitado("pFCPSTRet", tdDecimal, Membro<&TICMS::pFCPSTRet>(), 4.0),
    CampoDelimitado("vFCPSTRet", tdDecimal, Membro<&TICMS::vFCPSTRet>(), 4.0),
    CampoDelimitado("pRedBCEfet", tdDecimal, Membro<&TICMS::pRedBCEfet>(), 4.0),
    CampoDelimitado("vBCEfet", tdDecimal, Membro<&TICMS::vBCEfet>(), 4.0),
    CampoDelimitado("pICMSEfet", tdDecimal, Membro<&TICMS::pICMSEfet>(), 4.0),
    CampoDelimitado("vICMSEfet", tdDecimal, Membro<&TICMS::vICMSEfet>(), 4.0),
};

constexpr TDescricaoCampo<TICMSUFDest> kICMSUFDest[] = {
    CampoDelimitado("vBCUFDest", tdDecimal, Membro<&TICMSUFDest::vBCUFDest>()),
    CampoDelimitado("vBCFCPUFDest", tdDecimal, Membro<&TICMSUFDest::vBCFCPUFDest>(), 4.0),
    CampoDelimitado("pFCPUFDest", tdDecimal, Membro<&TICMSUFDest::pFCPUFDest>()),
    CampoDelimitado("vFCPUFDest", tdDecimal, Membro<&TICMSUFDest::vFCPUFDest>()),
    CampoDelimitado("pICMSUFDest", tdDecimal, Membro<&TICMSUFDest::pICMSUFDest>()),
    CampoDelimitado("pICMSInter", tdDecimal, Membro<&TICMSUFDest::pICMSInter>()),
    CampoDelimitado("pICMSInterPart", tdDecimal, Membro<&TICMSUFDest::pICMSInterPart>()),
    CampoDelimitado("vICMSUFDest", tdDecimal, Membro<&TICMSUFDest::vICMSUFDest>()),
    CampoDelimitado("vICMSUFRemet", tdDecimal, Membro<&TICMSUFDest::vICMSUFRemet>()),
};

// The upper bound 3.2 lies between two layout versions: 3.10 still reads clEnq, 4.00 does not.
// This table leaves CST and the amounts alone; they come with the records that follow "O".
constexpr TDescricaoCampo<TIPI> kIPIEnquadramento[] = {
    CampoDelimitado("clEnq", tdTexto, Membro<&TIPI::clEnq>(), 0, 3.2),
    CampoDelimitado("CNPJProd", tdTexto, Membro<&TIPI::CNPJProd>()),
    CampoDelimitado("cSelo", tdTexto, Membro<&TIPI::cSelo>()),
    CampoDelimitado("qSelo", tdInteiro, Membro<&TIPI::qSelo>()),
    CampoDelimitado("cEnq", tdTexto, Membro<&TIPI::cEnq>()),
};
// O07 opens the taxed form with the situation and the value. O10 or O11 then adds how that value
// was reached.
constexpr TDescricaoCampo<TIPI> kIPITrib[] = {
    CampoDelimitado("CST", tdTexto, CodigoTXT<&TIPI::CST, &convNFe::StrToCSTIPI>()),
    CampoDelimitado("vIPI", tdDecimal, Membro<&TIPI::vIPI>()),
};
// O08 sets the situation and nothing else, so base, rate and value stay as the item had them.
constexpr TDescricaoCampo<TIPI> kIPICST[] = {
    CampoDelimitado("CST", tdTexto, CodigoTXT<&TIPI::CST, &convNFe::StrToCSTIPI>()),
};
// vIPI is left out on purpose: as a row it would be assigned even when O10 does not carry it,
// putting zero over the value from O07. LerVIPISeHouver takes it instead.
constexpr TDescricaoCampo<TIPI> kIPIAliquota[] = {
    CampoDelimitado("vBC", tdDecimal, Membro<&TIPI::vBC>()),
    CampoDelimitado("pIPI", tdDecimal, Membro<&TIPI::pIPI>()),
};
// The quantity form of the same step. As in the rate form, vIPI is missing because LerVIPISeHouver
// handles it.
constexpr TDescricaoCampo<TIPI> kIPIUnidade[] = {
    CampoDelimitado("qUnid", tdDecimal, Membro<&TIPI::qUnid>()),
    CampoDelimitado("vUnid", tdDecimal, Membro<&TIPI::vUnid>()),
};

// "P" is the only record here that writes this group. All four amounts are assigned each time, so
// a second "P" for one item replaces the first entirely, with zero where a field is empty.
constexpr TDescricaoCampo<TII> kII[] = {
    CampoDelimitado("vBC", tdDecimal, Membro<&TII::vBC>()),
    CampoDelimitado("vDespAdu", tdDecimal, Membro<&TII::vDespAdu>()),
    CampoDelimitado("vII", tdDecimal, Membro<&TII::vII>()),
    CampoDelimitado("vIOF", tdDecimal, Membro<&TII::vIOF>()),
};

// The PIS and COFINS records share their shapes: the rate form, the
// quantity form, the situation alone and the situation with the value.
template <typename G, auto CST, auto DeTexto, auto vBC, auto pAliq, auto vValor>
struct TFormasPISCOFINS {
  // The tables differ between the two taxes only in these field names and in the members passed as
  // arguments, so the group's type picks the name: TPIS gives "pPIS", the other group "pCOFINS". A
  // wrong name would raise no error; the field would simply read as zero.
  static constexpr std::string_view NomeAliq = std::is_same_v<G, TPIS> ? "pPIS" : "pCOFINS";
  static constexpr std::string_view NomeValor = std::is_same_v<G, TPIS> ? "vPIS" : "vCOFINS";
  // Complete in one record: Q02 and S02 bring situation, base, rate and value, and need no later
  // line.
  static constexpr TDescricaoCampo<G> kAliquota[] = {
      CampoDelimitado("CST", tdTexto, CodigoTXT<CST, DeTexto>()),
      CampoDelimitado("vBC", tdDecimal, Membro<vBC>()),
      CampoDelimitado(NomeAliq, tdDecimal, Membro<pAliq>()),
      CampoDelimitado(NomeValor, tdDecimal, Membro<vValor>()),
  };
  // The quantity members have the same names in both groups, so they are reached through G instead
  // of being passed as arguments.
  static constexpr TDescricaoCampo<G> kQuantidade[] = {
      CampoDelimitado("CST", tdTexto, CodigoTXT<CST, DeTexto>()),
      CampoDelimitado("qBCProd", tdDecimal, Membro<&G::qBCProd>()),
      CampoDelimitado("vAliqProd", tdDecimal, Membro<&G::vAliqProd>()),
      CampoDelimitado(NomeValor, tdDecimal, Membro<vValor>()),
  };
  // Assigns only the situation; the amounts are not reset to zero.
  static constexpr TDescricaoCampo<G> kSituacao[] = {
      CampoDelimitado("CST", tdTexto, CodigoTXT<CST, DeTexto>()),
  };
  // First half of a two-record form: Q05 or S05 gives situation and value, and the next record the
  // base with its rate or the quantity with its unit value.
  static constexpr TDescricaoCampo<G> kSituacaoValor[] = {
      CampoDelimitado("CST", tdTexto, CodigoTXT<CST, DeTexto>()),
      CampoDelimitado(NomeValor, tdDecimal, Membro<vValor>()),
  };
};
using TFormasPIS = TFormasPISCOFINS<TPIS, &TPIS::CST, &conv::StrToPISCST, &TPIS::vBC, &TPIS::pPIS, &TPIS::vPIS>;
using TFormasCOFINS =
    TFormasPISCOFINS<TCOFINS, &TCOFINS::CST, &conv::StrToCOFINSCST, &TCOFINS::vBC, &TCOFINS::pCOFINS, &TCOFINS::vCOFINS>;

// Second half after Q05. The bound on vPIS means that in 1.10 and 2.00 the value from Q05 stands,
// while from 3.10 on the one read here takes its place. CST is not listed, because reading it from
// a line that lacks it would reset it to the first code.
constexpr TDescricaoCampo<TPIS> kPISOutrAliquota[] = {
    CampoDelimitado("vBC", tdDecimal, Membro<&TPIS::vBC>()),
    CampoDelimitado("pPIS", tdDecimal, Membro<&TPIS::pPIS>()),
    CampoDelimitado("vPIS", tdDecimal, Membro<&TPIS::vPIS>(), 3.1),
};
// Follows Q05 when the tax goes by quantity. It touches neither CST nor vPIS, so both remain as
// Q05 left them.
constexpr TDescricaoCampo<TPIS> kPISOutrQuantidade[] = {
    CampoDelimitado("qBCProd", tdDecimal, Membro<&TPIS::qBCProd>()),
    CampoDelimitado("vAliqProd", tdDecimal, Membro<&TPIS::vAliqProd>()),
};
// Has no value row, unlike its PIS counterpart: vCOFINS comes from S05 in every version. With
// "S05|99|7.60" and then "S07|100.00|7.60", the first gives the value 7.60 and the second the base
// 100.00 and the rate 7.60.
constexpr TDescricaoCampo<TCOFINS> kCOFINSOutrAliquota[] = {
    CampoDelimitado("vBC", tdDecimal, Membro<&TCOFINS::vBC>()),
    CampoDelimitado("pCOFINS", tdDecimal, Membro<&TCOFINS::pCOFINS>()),
};
// Read by S09, where PIS uses Q10; the two taxes do not number this record alike.
constexpr TDescricaoCampo<TCOFINS> kCOFINSOutrQuantidade[] = {
    CampoDelimitado("qBCProd", tdDecimal, Membro<&TCOFINS::qBCProd>()),
    CampoDelimitado("vAliqProd", tdDecimal, Membro<&TCOFINS::vAliqProd>()),
};

// The ST forms: the value alone, the rate form, the quantity form.
template <typename G, auto vBC, auto pAliq, auto vValor>
struct TFormasST {
  // The ST groups use the same field names as the plain ones; what tells them apart is the record,
  // R or T against Q or S, and therefore the group written.
  static constexpr std::string_view NomeAliq = std::is_same_v<G, TPISST> ? "pPIS" : "pCOFINS";
  static constexpr std::string_view NomeValor = std::is_same_v<G, TPISST> ? "vPIS" : "vCOFINS";
  // Comes first, from "R" or "T". The two forms below do not list the value, so it survives the
  // record that follows.
  static constexpr TDescricaoCampo<G> kValor[] = {CampoDelimitado(NomeValor, tdDecimal, Membro<vValor>())};
  // R02 and T02 add base and rate to the value already read.
  static constexpr TDescricaoCampo<G> kAliquota[] = {
      CampoDelimitado("vBC", tdDecimal, Membro<vBC>()),
      CampoDelimitado(NomeAliq, tdDecimal, Membro<pAliq>()),
  };
  // R04 and T04 are the alternative to the rate form; the base and rate members are not touched.
  static constexpr TDescricaoCampo<G> kQuantidade[] = {
      CampoDelimitado("qBCProd", tdDecimal, Membro<&G::qBCProd>()),
      CampoDelimitado("vAliqProd", tdDecimal, Membro<&G::vAliqProd>()),
  };
};
using TFormasPISST = TFormasST<TPISST, &TPISST::vBC, &TPISST::pPIS, &TPISST::vPIS>;
using TFormasCOFINSST = TFormasST<TCOFINSST, &TCOFINSST::vBC, &TCOFINSST::pCOFINS, &TCOFINSST::vCOFINS>;

// No row has a version bound, so all are assigned in every version, with zero, empty text or the
// first code where the line lacks the name. cListServ and cServico are text, which keeps leading
// zeros and dots. cMunFG here is the item's own and leaves the one in the note's identification
// alone.
constexpr TDescricaoCampo<TISSQN> kISSQN[] = {
    CampoDelimitado("vBC", tdDecimal, Membro<&TISSQN::vBC>()),
    CampoDelimitado("vAliq", tdDecimal, Membro<&TISSQN::vAliq>()),
    CampoDelimitado("vISSQN", tdDecimal, Membro<&TISSQN::vISSQN>()),
    CampoDelimitado("cMunFG", tdInteiro, Membro<&TISSQN::cMunFG>()),
    CampoDelimitado("cListServ", tdTexto, Membro<&TISSQN::cListServ>()),
    CampoDelimitado("vDeducao", tdDecimal, Membro<&TISSQN::vDeducao>()),
    CampoDelimitado("vOutro", tdDecimal, Membro<&TISSQN::vOutro>()),
    CampoDelimitado("vDescIncond", tdDecimal, Membro<&TISSQN::vDescIncond>()),
    CampoDelimitado("vDescCond", tdDecimal, Membro<&TISSQN::vDescCond>()),
    CampoDelimitado("vISSRet", tdDecimal, Membro<&TISSQN::vISSRet>()),
    CampoDelimitado("indISS", tdTexto, CodigoTXT<&TISSQN::indISS, &convNFe::StrToIndISS>()),
    CampoDelimitado("cServico", tdTexto, Membro<&TISSQN::cServico>()),
    CampoDelimitado("cMun", tdInteiro, Membro<&TISSQN::cMun>()),
    CampoDelimitado("cPais", tdInteiro, Membro<&TISSQN::cPais>()),
    CampoDelimitado("nProcesso", tdTexto, Membro<&TISSQN::nProcesso>()),
    CampoDelimitado("indIncentivo", tdTexto, CodigoTXT<&TISSQN::indIncentivo, &conv::StrToIndIncentivo>()),
    CampoDelimitado("cSitTrib", tdTexto, CodigoTXT<&TISSQN::cSitTrib, &convNFe::StrToISSQNcSitTrib>()),
};

// Tax records do not say which item they belong to: they go to the last one in the list, so they
// must come after their own "H" and before the next. With no item yet the reading ends with an
// error naming "H". Looking the item up again within one record gives the same item.
TImposto& Imposto(const TNFeRTXT& r, TNFe& n) { return r.Ultimo(n.det, "H").imposto; }

// Reads a single field outside the tables, for values that need a test first or that sit directly
// on the item. An empty or absent field gives zero.
Currency Decimal(const TNFeRTXT& r, std::string_view nome) {
  return Currency::FromDouble(r.LerCampo(tdDecimal, nome).AsDouble());
}

// An "O10" or "O11" line without a value, or with zero, keeps the one that
// "O07" gave.
void LerVIPISeHouver(const TNFeRTXT& r, TIPI& ipi) {
  const Currency v = Decimal(r, "vIPI");
  // With 15.00 from O07 and no vIPI in O10, the value read is zero and 15.00 stays; an O10
  // carrying 18.00 replaces it. An explicit zero cannot be told from an absent field, so it keeps
  // the earlier value too.
  if (v != Currency()) ipi.vIPI = v;
}

// One routine serves every ICMS record because the fields are found by name. Each call assigns the
// whole group, so only one ICMS record per item has effect: a second would reset to zero whatever
// its own line lacks.
void LerICMS(TNFeRTXT& r, TNFe& n) {
  TICMS& icms = Imposto(r, n).ICMS;
  r.LerCampos(icms, kICMS);
  // The text uses the same two digits for different situations, and only the record's identifier
  // tells them apart. The change must follow LerCampos, which sets CST from the digits alone.
  if (r.ID() == "N10A") {
    // "10" on N10A ends as cstPart10, while on N03 it stays cst10. Codes other than 10 and 90 are
    // left as converted.
    if (icms.CST == TCSTIcms::cst10) icms.CST = TCSTIcms::cstPart10;
    else if (icms.CST == TCSTIcms::cst90) icms.CST = TCSTIcms::cstPart90;
  } else if (r.ID() == "N10B") {
    // The same step for N10B: 41 becomes cstRep41 and 60 becomes cstRep60. On the other ICMS
    // records these two codes keep their plain meaning.
    if (icms.CST == TCSTIcms::cst41) icms.CST = TCSTIcms::cstRep41;
    else if (icms.CST == TCSTIcms::cst60) icms.CST = TCSTIcms::cstRep60;
  }
}

// Identifiers must be upper case and parted by one blank, since they are compared whole with the
// upper-cased identifier of the record. An ICMS record missing from the first entry would be
// passed over without an error. UA and UA03 go through Ultimo directly, as pDevol and vIPIDevol
// sit on the item itself and not in its tax group.
constexpr TRegistroTXT kRegistros[] = {
    {"N02 N03 N04 N05 N06 N07 N08 N09 N10 N10A N10B N10C N10D N10E N10F N10G N10H", &LerICMS},
    {"NA", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).ICMSUFDest, kICMSUFDest); }},
    {"O", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).IPI, kIPIEnquadramento); }},
    {"O07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).IPI, kIPITrib); }},
    {"O08", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).IPI, kIPICST); }},
    {"O10",
     [](TNFeRTXT& r, TNFe& n) {
       // Base and rate are assigned even when empty, so O10 replaces any the item already had.
       r.LerCampos(Imposto(r, n).IPI, kIPIAliquota);
       // Run apart from the table because the value must be tested before it is stored.
       LerVIPISeHouver(r, Imposto(r, n).IPI);
     }},
    {"O11",
     [](TNFeRTXT& r, TNFe& n) {
       // Sets only quantity and unit value; a base and rate from an earlier O10 would stay.
       r.LerCampos(Imposto(r, n).IPI, kIPIUnidade);
       // O07 must come before this record: coming later, its unconditional vIPI would replace the
       // one taken here.
       LerVIPISeHouver(r, Imposto(r, n).IPI);
     }},
    {"P", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).II, kII); }},
    {"Q02", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PIS, TFormasPIS::kAliquota); }},
    {"Q03", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PIS, TFormasPIS::kQuantidade); }},
    {"Q04", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PIS, TFormasPIS::kSituacao); }},
    {"Q05", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PIS, TFormasPIS::kSituacaoValor); }},
    {"Q07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PIS, kPISOutrAliquota); }},
    {"Q10", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PIS, kPISOutrQuantidade); }},
    {"R", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PISST, TFormasPISST::kValor); }},
    {"R02", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PISST, TFormasPISST::kAliquota); }},
    {"R04", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).PISST, TFormasPISST::kQuantidade); }},
    {"S02", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINS, TFormasCOFINS::kAliquota); }},
    {"S03", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINS, TFormasCOFINS::kQuantidade); }},
    {"S04", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINS, TFormasCOFINS::kSituacao); }},
    {"S05", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINS, TFormasCOFINS::kSituacaoValor); }},
    {"S07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINS, kCOFINSOutrAliquota); }},
    {"S09", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINS, kCOFINSOutrQuantidade); }},
    {"T", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINSST, TFormasCOFINSST::kValor); }},
    {"T02", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINSST, TFormasCOFINSST::kAliquota); }},
    {"T04", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).COFINSST, TFormasCOFINSST::kQuantidade); }},
    {"U", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).ISSQN, kISSQN); }},
    {"UA", [](TNFeRTXT& r, TNFe& n) { r.Ultimo(n.det, "H").pDevol = Decimal(r, "pDevol"); }},
    {"UA3 UA03", [](TNFeRTXT& r, TNFe& n) { r.Ultimo(n.det, "H").vIPIDevol = Decimal(r, "vIPIDevol"); }},
};

}  // namespace

// LerRegistro goes through this table after those for identification and items, and runs each
// entry naming the record's identifier.
std::span<const TRegistroTXT> RegistrosImpostosTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
