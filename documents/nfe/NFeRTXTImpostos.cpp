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
using enum TTipoCampoTXT;
using vero::rtl::Currency;
using VozuDFeConversao::TCSTIcms;

// Whatever the record's own line holds, an ICMS record reads all of them:
// those its line lacks become zero, empty or the first code.
constexpr TCampoTXT<TICMS> kICMS[] = {
    {"orig", tctTexto, CodigoTXT<&TICMS::orig, &conv::StrToOrig>()},
    {"CST", tctTexto, CodigoTXT<&TICMS::CST, &conv::StrToICMSCST>()},
    {"CSOSN", tctTexto, CodigoTXT<&TICMS::CSOSN, &conv::StrToCSOSN>()},
    {"modBC", tctTexto, CodigoTXT<&TICMS::modBC, &convNFe::StrToModBC>()},
    {"pRedBC", tctDecimal, Membro<&TICMS::pRedBC>()},
    {"vBC", tctDecimal, Membro<&TICMS::vBC>()},
    {"pICMS", tctDecimal, Membro<&TICMS::pICMS>()},
    {"vICMSOp", tctDecimal, Membro<&TICMS::vICMSOp>()},
    {"pDif", tctDecimal, Membro<&TICMS::pDif>()},
    {"vICMSDif", tctDecimal, Membro<&TICMS::vICMSDif>()},
    {"vICMS", tctDecimal, Membro<&TICMS::vICMS>()},
    {"modBCST", tctTexto, CodigoTXT<&TICMS::modBCST, &convNFe::StrToModBCST>()},
    {"pMVAST", tctDecimal, Membro<&TICMS::pMVAST>()},
    {"pRedBCST", tctDecimal, Membro<&TICMS::pRedBCST>()},
    {"vBCST", tctDecimal, Membro<&TICMS::vBCST>()},
    {"pICMSST", tctDecimal, Membro<&TICMS::pICMSST>()},
    {"vICMSST", tctDecimal, Membro<&TICMS::vICMSST>()},
    {"UFST", tctTexto, Membro<&TICMS::UFST>()},
    {"pBCOp", tctDecimal, Membro<&TICMS::pBCOp>()},
    {"vBCSTRet", tctDecimal, Membro<&TICMS::vBCSTRet>()},
    {"vICMSSTRet", tctDecimal, Membro<&TICMS::vICMSSTRet>()},
    {"motDesICMS", tctTexto, CodigoTXT<&TICMS::motDesICMS, &convNFe::StrToMotDesICMS>()},
    {"pCredSN", tctDecimal, Membro<&TICMS::pCredSN>()},
    {"vCredICMSSN", tctDecimal, Membro<&TICMS::vCredICMSSN>()},
    {"vBCSTDest", tctDecimal, Membro<&TICMS::vBCSTDest>()},
    {"vICMSSTDest", tctDecimal, Membro<&TICMS::vICMSSTDest>()},
    {"vICMSDeson", tctDecimal, Membro<&TICMS::vICMSDeson>()},
    {"pFCP", tctDecimal, Membro<&TICMS::pFCP>(), 4.0},
    {"vFCP", tctDecimal, Membro<&TICMS::vFCP>(), 4.0},
    {"vBCFCP", tctDecimal, Membro<&TICMS::vBCFCP>(), 4.0},
    {"vBCFCPST", tctDecimal, Membro<&TICMS::vBCFCPST>(), 4.0},
    {"pFCPST", tctDecimal, Membro<&TICMS::pFCPST>(), 4.0},
    {"vFCPST", tctDecimal, Membro<&TICMS::vFCPST>(), 4.0},
    {"pST", tctDecimal, Membro<&TICMS::pST>(), 4.0},
    {"vICMSSubstituto", tctDecimal, Membro<&TICMS::vICMSSubstituto>(), 4.0},
    {"vBCFCPSTRet", tctDecimal, Membro<&TICMS::vBCFCPSTRet>(), 4.0},
    {"pFCPSTRet", tctDecimal, Membro<&TICMS::pFCPSTRet>(), 4.0},
    {"vFCPSTRet", tctDecimal, Membro<&TICMS::vFCPSTRet>(), 4.0},
    {"pRedBCEfet", tctDecimal, Membro<&TICMS::pRedBCEfet>(), 4.0},
    {"vBCEfet", tctDecimal, Membro<&TICMS::vBCEfet>(), 4.0},
    {"pICMSEfet", tctDecimal, Membro<&TICMS::pICMSEfet>(), 4.0},
    {"vICMSEfet", tctDecimal, Membro<&TICMS::vICMSEfet>(), 4.0},
};

constexpr TCampoTXT<TICMSUFDest> kICMSUFDest[] = {
    {"vBCUFDest", tctDecimal, Membro<&TICMSUFDest::vBCUFDest>()},
    {"vBCFCPUFDest", tctDecimal, Membro<&TICMSUFDest::vBCFCPUFDest>(), 4.0},
    {"pFCPUFDest", tctDecimal, Membro<&TICMSUFDest::pFCPUFDest>()},
    {"vFCPUFDest", tctDecimal, Membro<&TICMSUFDest::vFCPUFDest>()},
    {"pICMSUFDest", tctDecimal, Membro<&TICMSUFDest::pICMSUFDest>()},
    {"pICMSInter", tctDecimal, Membro<&TICMSUFDest::pICMSInter>()},
    {"pICMSInterPart", tctDecimal, Membro<&TICMSUFDest::pICMSInterPart>()},
    {"vICMSUFDest", tctDecimal, Membro<&TICMSUFDest::vICMSUFDest>()},
    {"vICMSUFRemet", tctDecimal, Membro<&TICMSUFDest::vICMSUFRemet>()},
};

constexpr TCampoTXT<TIPI> kIPIEnquadramento[] = {
    {"clEnq", tctTexto, Membro<&TIPI::clEnq>(), 0, 3.2},
    {"CNPJProd", tctTexto, Membro<&TIPI::CNPJProd>()},
    {"cSelo", tctTexto, Membro<&TIPI::cSelo>()},
    {"qSelo", tctInteiro, Membro<&TIPI::qSelo>()},
    {"cEnq", tctTexto, Membro<&TIPI::cEnq>()},
};
constexpr TCampoTXT<TIPI> kIPITrib[] = {
    {"CST", tctTexto, CodigoTXT<&TIPI::CST, &convNFe::StrToCSTIPI>()},
    {"vIPI", tctDecimal, Membro<&TIPI::vIPI>()},
};
constexpr TCampoTXT<TIPI> kIPICST[] = {
    {"CST", tctTexto, CodigoTXT<&TIPI::CST, &convNFe::StrToCSTIPI>()},
};
constexpr TCampoTXT<TIPI> kIPIAliquota[] = {
    {"vBC", tctDecimal, Membro<&TIPI::vBC>()},
    {"pIPI", tctDecimal, Membro<&TIPI::pIPI>()},
};
constexpr TCampoTXT<TIPI> kIPIUnidade[] = {
    {"qUnid", tctDecimal, Membro<&TIPI::qUnid>()},
    {"vUnid", tctDecimal, Membro<&TIPI::vUnid>()},
};

constexpr TCampoTXT<TII> kII[] = {
    {"vBC", tctDecimal, Membro<&TII::vBC>()},
    {"vDespAdu", tctDecimal, Membro<&TII::vDespAdu>()},
    {"vII", tctDecimal, Membro<&TII::vII>()},
    {"vIOF", tctDecimal, Membro<&TII::vIOF>()},
};

// The PIS and COFINS records share their shapes: the rate form, the
// quantity form, the situation alone and the situation with the value.
template <typename G, auto CST, auto DeTexto, auto vBC, auto pAliq, auto vValor>
struct TFormasPISCOFINS {
  static constexpr std::string_view NomeAliq = std::is_same_v<G, TPIS> ? "pPIS" : "pCOFINS";
  static constexpr std::string_view NomeValor = std::is_same_v<G, TPIS> ? "vPIS" : "vCOFINS";
  static constexpr TCampoTXT<G> kAliquota[] = {
      {"CST", tctTexto, CodigoTXT<CST, DeTexto>()},
      {"vBC", tctDecimal, Membro<vBC>()},
      {NomeAliq, tctDecimal, Membro<pAliq>()},
      {NomeValor, tctDecimal, Membro<vValor>()},
  };
  static constexpr TCampoTXT<G> kQuantidade[] = {
      {"CST", tctTexto, CodigoTXT<CST, DeTexto>()},
      {"qBCProd", tctDecimal, Membro<&G::qBCProd>()},
      {"vAliqProd", tctDecimal, Membro<&G::vAliqProd>()},
      {NomeValor, tctDecimal, Membro<vValor>()},
  };
  static constexpr TCampoTXT<G> kSituacao[] = {
      {"CST", tctTexto, CodigoTXT<CST, DeTexto>()},
  };
  static constexpr TCampoTXT<G> kSituacaoValor[] = {
      {"CST", tctTexto, CodigoTXT<CST, DeTexto>()},
      {NomeValor, tctDecimal, Membro<vValor>()},
  };
};
using TFormasPIS = TFormasPISCOFINS<TPIS, &TPIS::CST, &conv::StrToPISCST, &TPIS::vBC, &TPIS::pPIS, &TPIS::vPIS>;
using TFormasCOFINS =
    TFormasPISCOFINS<TCOFINS, &TCOFINS::CST, &conv::StrToCOFINSCST, &TCOFINS::vBC, &TCOFINS::pCOFINS, &TCOFINS::vCOFINS>;

constexpr TCampoTXT<TPIS> kPISOutrAliquota[] = {
    {"vBC", tctDecimal, Membro<&TPIS::vBC>()},
    {"pPIS", tctDecimal, Membro<&TPIS::pPIS>()},
    {"vPIS", tctDecimal, Membro<&TPIS::vPIS>(), 3.1},
};
constexpr TCampoTXT<TPIS> kPISOutrQuantidade[] = {
    {"qBCProd", tctDecimal, Membro<&TPIS::qBCProd>()},
    {"vAliqProd", tctDecimal, Membro<&TPIS::vAliqProd>()},
};
constexpr TCampoTXT<TCOFINS> kCOFINSOutrAliquota[] = {
    {"vBC", tctDecimal, Membro<&TCOFINS::vBC>()},
    {"pCOFINS", tctDecimal, Membro<&TCOFINS::pCOFINS>()},
};
constexpr TCampoTXT<TCOFINS> kCOFINSOutrQuantidade[] = {
    {"qBCProd", tctDecimal, Membro<&TCOFINS::qBCProd>()},
    {"vAliqProd", tctDecimal, Membro<&TCOFINS::vAliqProd>()},
};

// The ST forms: the value alone, the rate form, the quantity form.
template <typename G, auto vBC, auto pAliq, auto vValor>
struct TFormasST {
  static constexpr std::string_view NomeAliq = std::is_same_v<G, TPISST> ? "pPIS" : "pCOFINS";
  static constexpr std::string_view NomeValor = std::is_same_v<G, TPISST> ? "vPIS" : "vCOFINS";
  static constexpr TCampoTXT<G> kValor[] = {{NomeValor, tctDecimal, Membro<vValor>()}};
  static constexpr TCampoTXT<G> kAliquota[] = {
      {"vBC", tctDecimal, Membro<vBC>()},
      {NomeAliq, tctDecimal, Membro<pAliq>()},
  };
  static constexpr TCampoTXT<G> kQuantidade[] = {
      {"qBCProd", tctDecimal, Membro<&G::qBCProd>()},
      {"vAliqProd", tctDecimal, Membro<&G::vAliqProd>()},
  };
};
using TFormasPISST = TFormasST<TPISST, &TPISST::vBC, &TPISST::pPIS, &TPISST::vPIS>;
using TFormasCOFINSST = TFormasST<TCOFINSST, &TCOFINSST::vBC, &TCOFINSST::pCOFINS, &TCOFINSST::vCOFINS>;

constexpr TCampoTXT<TISSQN> kISSQN[] = {
    {"vBC", tctDecimal, Membro<&TISSQN::vBC>()},
    {"vAliq", tctDecimal, Membro<&TISSQN::vAliq>()},
    {"vISSQN", tctDecimal, Membro<&TISSQN::vISSQN>()},
    {"cMunFG", tctInteiro, Membro<&TISSQN::cMunFG>()},
    {"cListServ", tctTexto, Membro<&TISSQN::cListServ>()},
    {"vDeducao", tctDecimal, Membro<&TISSQN::vDeducao>()},
    {"vOutro", tctDecimal, Membro<&TISSQN::vOutro>()},
    {"vDescIncond", tctDecimal, Membro<&TISSQN::vDescIncond>()},
    {"vDescCond", tctDecimal, Membro<&TISSQN::vDescCond>()},
    {"vISSRet", tctDecimal, Membro<&TISSQN::vISSRet>()},
    {"indISS", tctTexto, CodigoTXT<&TISSQN::indISS, &convNFe::StrToIndISS>()},
    {"cServico", tctTexto, Membro<&TISSQN::cServico>()},
    {"cMun", tctInteiro, Membro<&TISSQN::cMun>()},
    {"cPais", tctInteiro, Membro<&TISSQN::cPais>()},
    {"nProcesso", tctTexto, Membro<&TISSQN::nProcesso>()},
    {"indIncentivo", tctTexto, CodigoTXT<&TISSQN::indIncentivo, &conv::StrToIndIncentivo>()},
    {"cSitTrib", tctTexto, CodigoTXT<&TISSQN::cSitTrib, &convNFe::StrToISSQNcSitTrib>()},
};

TImposto& Imposto(const TNFeRTXT& r, TNFe& n) { return r.Ultimo(n.det, "H").imposto; }

Currency Decimal(const TNFeRTXT& r, std::string_view nome) {
  return Currency::FromDouble(r.LerCampo(tctDecimal, nome).AsDouble());
}

// An "O10" or "O11" line without a value, or with zero, keeps the one that
// "O07" gave.
void LerVIPISeHouver(const TNFeRTXT& r, TIPI& ipi) {
  const Currency v = Decimal(r, "vIPI");
  if (v != Currency()) ipi.vIPI = v;
}

void LerICMS(TNFeRTXT& r, TNFe& n) {
  TICMS& icms = Imposto(r, n).ICMS;
  r.LerCampos(icms, kICMS);
  if (r.ID() == "N10A") {
    if (icms.CST == TCSTIcms::cst10) icms.CST = TCSTIcms::cstPart10;
    else if (icms.CST == TCSTIcms::cst90) icms.CST = TCSTIcms::cstPart90;
  } else if (r.ID() == "N10B") {
    if (icms.CST == TCSTIcms::cst41) icms.CST = TCSTIcms::cstRep41;
    else if (icms.CST == TCSTIcms::cst60) icms.CST = TCSTIcms::cstRep60;
  }
}

constexpr TRegistroTXT kRegistros[] = {
    {"N02 N03 N04 N05 N06 N07 N08 N09 N10 N10A N10B N10C N10D N10E N10F N10G N10H", &LerICMS},
    {"NA", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).ICMSUFDest, kICMSUFDest); }},
    {"O", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).IPI, kIPIEnquadramento); }},
    {"O07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).IPI, kIPITrib); }},
    {"O08", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Imposto(r, n).IPI, kIPICST); }},
    {"O10",
     [](TNFeRTXT& r, TNFe& n) {
       r.LerCampos(Imposto(r, n).IPI, kIPIAliquota);
       LerVIPISeHouver(r, Imposto(r, n).IPI);
     }},
    {"O11",
     [](TNFeRTXT& r, TNFe& n) {
       r.LerCampos(Imposto(r, n).IPI, kIPIUnidade);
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

std::span<const TRegistroTXT> RegistrosImpostosTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
