// The TXT note-level records after the items: totals, transport, invoice
// and duplicates, payments and change, additional information, export and
// purchase, sugar-cane supply and the technical responsible.

#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeRTXT.h"

namespace vero::documents::nfe {

namespace {

namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;
using enum TTipoCampoTXT;

constexpr TCampoTXT<TICMSTot> kICMSTot[] = {
    {"vBC", tctDecimal, Membro<&TICMSTot::vBC>()},
    {"vICMS", tctDecimal, Membro<&TICMSTot::vICMS>()},
    {"vICMSDeson", tctDecimal, Membro<&TICMSTot::vICMSDeson>()},
    {"vFCP", tctDecimal, Membro<&TICMSTot::vFCP>()},
    {"vBCST", tctDecimal, Membro<&TICMSTot::vBCST>()},
    {"vST", tctDecimal, Membro<&TICMSTot::vST>()},
    {"vFCPST", tctDecimal, Membro<&TICMSTot::vFCPST>()},
    {"vFCPSTRet", tctDecimal, Membro<&TICMSTot::vFCPSTRet>()},
    {"vProd", tctDecimal, Membro<&TICMSTot::vProd>()},
    {"vFrete", tctDecimal, Membro<&TICMSTot::vFrete>()},
    {"vSeg", tctDecimal, Membro<&TICMSTot::vSeg>()},
    {"vDesc", tctDecimal, Membro<&TICMSTot::vDesc>()},
    {"vII", tctDecimal, Membro<&TICMSTot::vII>()},
    {"vIPI", tctDecimal, Membro<&TICMSTot::vIPI>()},
    {"vIPIDevol", tctDecimal, Membro<&TICMSTot::vIPIDevol>()},
    {"vPIS", tctDecimal, Membro<&TICMSTot::vPIS>()},
    {"vCOFINS", tctDecimal, Membro<&TICMSTot::vCOFINS>()},
    {"vOutro", tctDecimal, Membro<&TICMSTot::vOutro>()},
    {"vNF", tctDecimal, Membro<&TICMSTot::vNF>()},
    {"vTotTrib", tctDecimal, Membro<&TICMSTot::vTotTrib>()},
};
constexpr TCampoTXT<TICMSTot> kFCPUFDest[] = {{"vFCPUFDest", tctDecimal, Membro<&TICMSTot::vFCPUFDest>()}};
constexpr TCampoTXT<TICMSTot> kICMSUFDest[] = {{"vICMSUFDest", tctDecimal, Membro<&TICMSTot::vICMSUFDest>()}};
constexpr TCampoTXT<TICMSTot> kICMSUFRemet[] = {{"vICMSUFRemet", tctDecimal, Membro<&TICMSTot::vICMSUFRemet>()}};

constexpr TCampoTXT<TISSQNtot> kISSQNtot[] = {
    {"vServ", tctDecimal, Membro<&TISSQNtot::vServ>()},
    {"vBC", tctDecimal, Membro<&TISSQNtot::vBC>()},
    {"vISS", tctDecimal, Membro<&TISSQNtot::vISS>()},
    {"vPIS", tctDecimal, Membro<&TISSQNtot::vPIS>()},
    {"vCOFINS", tctDecimal, Membro<&TISSQNtot::vCOFINS>()},
    {"dCompet", tctData, Data<&TISSQNtot::dCompet>()},
    {"vDeducao", tctDecimal, Membro<&TISSQNtot::vDeducao>()},
    {"vOutro", tctDecimal, Membro<&TISSQNtot::vOutro>()},
    {"vDescIncond", tctDecimal, Membro<&TISSQNtot::vDescIncond>()},
    {"vDescCond", tctDecimal, Membro<&TISSQNtot::vDescCond>()},
    {"vISSRet", tctDecimal, Membro<&TISSQNtot::vISSRet>()},
    {"cRegTrib", tctTexto, CodigoTXT<&TISSQNtot::cRegTrib, &conv::StrToRegTribISSQN>()},
};

constexpr TCampoTXT<TretTrib> kRetTrib[] = {
    {"vRetPIS", tctDecimal, Membro<&TretTrib::vRetPIS>()},
    {"vRetCOFINS", tctDecimal, Membro<&TretTrib::vRetCOFINS>()},
    {"vRetCSLL", tctDecimal, Membro<&TretTrib::vRetCSLL>()},
    {"vBCIRRF", tctDecimal, Membro<&TretTrib::vBCIRRF>()},
    {"vIRRF", tctDecimal, Membro<&TretTrib::vIRRF>()},
    {"vBCRetPrev", tctDecimal, Membro<&TretTrib::vBCRetPrev>()},
    {"vRetPrev", tctDecimal, Membro<&TretTrib::vRetPrev>()},
};

constexpr TCampoTXT<TTransp> kModFrete[] = {
    {"modFrete", tctTexto, CodigoTXT<&TTransp::modFrete, &convNFe::StrToModalidadeFrete>()}};

constexpr TCampoTXT<TTransporta> kTransporta[] = {
    {"xNome", tctTexto, Membro<&TTransporta::xNome>()}, {"IE", tctTexto, Membro<&TTransporta::IE>()},
    {"xEnder", tctTexto, Membro<&TTransporta::xEnder>()}, {"xMun", tctTexto, Membro<&TTransporta::xMun>()},
    {"UF", tctTexto, Membro<&TTransporta::UF>()},
};

constexpr TCampoTXT<TretTransp> kRetTransp[] = {
    {"vServ", tctDecimal, Membro<&TretTransp::vServ>()},
    {"vBCRet", tctDecimal, Membro<&TretTransp::vBCRet>()},
    {"pICMSRet", tctDecimal, Membro<&TretTransp::pICMSRet>()},
    {"vICMSRet", tctDecimal, Membro<&TretTransp::vICMSRet>()},
    {"CFOP", tctTextoLivre, Membro<&TretTransp::CFOP>()},
    // Read as text and converted as a number: an empty or non-numeric code
    // fails.
    {"cMunFG", tctTexto, Membro<&TretTransp::cMunFG>()},
};

// The vehicle and each trailer have the same fields.
template <typename G>
constexpr TCampoTXT<G> kVeiculo[] = {
    {"placa", tctTexto, Membro<&G::placa>()},
    {"UF", tctTexto, Membro<&G::UF>()},
    {"RNTC", tctTexto, Membro<&G::RNTC>()},
};

using TVol = TVolCollectionItem;
constexpr TCampoTXT<TVol> kVol[] = {
    {"qVol", tctInteiro, Membro<&TVol::qVol>()},  {"esp", tctTexto, Membro<&TVol::esp>()},
    {"marca", tctTexto, Membro<&TVol::marca>()},  {"nVol", tctTexto, Membro<&TVol::nVol>()},
    {"pesoL", tctDecimal, Membro<&TVol::pesoL>()}, {"pesoB", tctDecimal, Membro<&TVol::pesoB>()},
};

constexpr TCampoTXT<TFat> kFat[] = {
    {"nFat", tctTexto, Membro<&TFat::nFat>()},
    {"vOrig", tctDecimal, Membro<&TFat::vOrig>()},
    {"vDesc", tctDecimal, Membro<&TFat::vDesc>()},
    {"vLiq", tctDecimal, Membro<&TFat::vLiq>()},
};

using TDup = TDupCollectionItem;
constexpr TCampoTXT<TDup> kDup[] = {
    {"nDup", tctTexto, Membro<&TDup::nDup>()},
    {"dVenc", tctData, Data<&TDup::dVenc>()},
    {"vDup", tctDecimal, Membro<&TDup::vDup>()},
};

using TPag = TpagCollectionItem;
constexpr TCampoTXT<TPag> kPag310[] = {
    {"tPag", tctTexto, CodigoTXT<&TPag::tPag, &convNFe::StrToFormaPagamento>()},
    {"vPag", tctDecimal, Membro<&TPag::vPag>()},
    {"card", tctTexto, CodigoTXT<&TPag::tpIntegra, &conv::StrToTpIntegra>()},
    {"CNPJ", tctTexto, Membro<&TPag::CNPJ>()},
    {"tBand", tctTexto, CodigoTXT<&TPag::tBand, &convNFe::StrToBandeiraCartao>()},
    {"cAut", tctTexto, Membro<&TPag::cAut>()},
};
constexpr TCampoTXT<TPag> kPag[] = {
    {"indPag", tctTexto, CodigoTXT<&TPag::indPag, &convNFe::StrToIndPag>()},
    {"tPag", tctTexto, CodigoTXT<&TPag::tPag, &convNFe::StrToFormaPagamento>()},
    {"vPag", tctDecimal, Membro<&TPag::vPag>()},
};
constexpr TCampoTXT<TPag> kCartao[] = {
    {"CNPJ", tctTexto, Membro<&TPag::CNPJ>()},
    {"tBand", tctTexto, CodigoTXT<&TPag::tBand, &convNFe::StrToBandeiraCartao>()},
    {"cAut", tctTexto, Membro<&TPag::cAut>()},
};

constexpr TCampoTXT<TInfAdic> kInfAdic[] = {
    {"infAdFisco", tctTexto, Membro<&TInfAdic::infAdFisco>()},
    {"infCpl", tctTexto, Membro<&TInfAdic::infCpl>()},
};

template <typename G>
constexpr TCampoTXT<G> kObservacao[] = {
    {"xCampo", tctTexto, Membro<&G::xCampo>()},
    {"xTexto", tctTexto, Membro<&G::xTexto>()},
};

using TProcRef = TprocRefCollectionItem;
constexpr TCampoTXT<TProcRef> kProcRef[] = {
    {"nProc", tctTexto, Membro<&TProcRef::nProc>()},
    {"indProc", tctTexto, CodigoTXT<&TProcRef::indProc, &convNFe::StrToIndProc>()},
};

constexpr TCampoTXT<TExporta> kExporta[] = {
    {"UFembarq", tctTexto, Membro<&TExporta::UFEmbarq>()},
    {"xLocEmbarq", tctTexto, Membro<&TExporta::xLocEmbarq>()},
    {"UFSaidaPais", tctTexto, Membro<&TExporta::UFSaidaPais>()},
    {"xLocExporta", tctTexto, Membro<&TExporta::xLocExporta>()},
    {"xLocDespacho", tctTexto, Membro<&TExporta::xLocDespacho>()},
};

constexpr TCampoTXT<TCompra> kCompra[] = {
    {"xNEmp", tctTexto, Membro<&TCompra::xNEmp>()},
    {"xPed", tctTexto, Membro<&TCompra::xPed>()},
    {"xCont", tctTexto, Membro<&TCompra::xCont>()},
};

constexpr TCampoTXT<Tcana> kCana[] = {
    {"safra", tctTexto, Membro<&Tcana::safra>()},     {"ref", tctTexto, Membro<&Tcana::ref>()},
    {"qTotMes", tctDecimal, Membro<&Tcana::qTotMes>()}, {"qTotAnt", tctDecimal, Membro<&Tcana::qTotAnt>()},
    {"qTotGer", tctDecimal, Membro<&Tcana::qTotGer>()}, {"vFor", tctDecimal, Membro<&Tcana::vFor>()},
    {"vTotDed", tctDecimal, Membro<&Tcana::vTotDed>()}, {"vLiqFor", tctDecimal, Membro<&Tcana::vLiqFor>()},
};

using TForDia = TForDiaCollectionItem;
constexpr TCampoTXT<TForDia> kForDia[] = {
    {"dia", tctInteiro, Membro<&TForDia::dia>()},
    {"qtde", tctDecimal, Membro<&TForDia::qtde>()},
};

using TDeduc = TDeducCollectionItem;
constexpr TCampoTXT<TDeduc> kDeduc[] = {
    {"xDed", tctTexto, Membro<&TDeduc::xDed>()},
    {"vDed", tctDecimal, Membro<&TDeduc::vDed>()},
};

constexpr TCampoTXT<TinfRespTec> kInfRespTec[] = {
    {"CNPJ", tctTexto, Membro<&TinfRespTec::CNPJ>()},
    {"xContato", tctTexto, Membro<&TinfRespTec::xContato>()},
    {"email", tctTexto, Membro<&TinfRespTec::email>()},
    {"fone", tctTexto, Membro<&TinfRespTec::fone>()},
};
constexpr TCampoTXT<TinfRespTec> kCSRT[] = {
    {"idCSRT", tctInteiro, Membro<&TinfRespTec::idCSRT>()},
    {"hashCSRT", tctTexto, Membro<&TinfRespTec::hashCSRT>()},
};

std::string Texto(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tctTexto, nome).AsString(); }

constexpr TRegistroTXT kRegistros[] = {
    {"W02", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.total.ICMSTot, kICMSTot); }},
    {"W04C", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.total.ICMSTot, kFCPUFDest); }},
    {"W04E", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.total.ICMSTot, kICMSUFDest); }},
    {"W04G", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.total.ICMSTot, kICMSUFRemet); }},
    {"W17", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.total.ISSQNtot, kISSQNtot); }},
    {"W23", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.total.retTrib, kRetTrib); }},
    {"X", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.transp, kModFrete); }},
    {"X03", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.transp.transporta, kTransporta); }},
    {"X04", [](TNFeRTXT& r, TNFe& n) { n.transp.transporta.CNPJCPF = Texto(r, "CNPJ"); }},
    {"X05", [](TNFeRTXT& r, TNFe& n) { n.transp.transporta.CNPJCPF = Texto(r, "CPF"); }},
    {"X11", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.transp.retTransp, kRetTransp); }},
    {"X18", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.transp.veicTransp, kVeiculo<TveicTransp>); }},
    {"X22", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.transp.reboque.New(), kVeiculo<TReboqueCollectionItem>); }},
    {"X25A", [](TNFeRTXT& r, TNFe& n) { n.transp.vagao = Texto(r, "vagao"); }},
    {"X25B", [](TNFeRTXT& r, TNFe& n) { n.transp.balsa = Texto(r, "balsa"); }},
    {"X26", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.transp.vol.New(), kVol); }},
    {"X33", [](TNFeRTXT& r, TNFe& n) { r.Ultimo(n.transp.vol, "X26").lacres.New()->nLacre = Texto(r, "nLacre"); }},
    {"Y02", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.cobr.fat, kFat); }},
    {"Y07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.cobr.dup.New(), kDup); }},
    {"YA",
     [](TNFeRTXT& r, TNFe& n) {
       if (r.Versao() < 4.0) r.LerCampos(*n.pag.New(), kPag310);
     }},
    {"YA01", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.pag.New(), kPag); }},
    {"YA04",
     [](TNFeRTXT& r, TNFe& n) {
       TPag& pag = r.Ultimo(n.pag, r.Versao() < 4.0 ? "YA" : "YA01");
       bool ok = false;
       pag.tpIntegra = conv::StrToTpIntegra(ok, "1");
       r.LerCampos(pag, kCartao);
     }},
    {"YA09",
     [](TNFeRTXT& r, TNFe& n) {
       n.pag.vTroco = vero::rtl::Currency::FromDouble(r.LerCampo(tctDecimal, "vTroco").AsDouble());
     }},
    {"Z", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.infAdic, kInfAdic); }},
    {"Z04", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.infAdic.obsCont.New(), kObservacao<TobsContCollectionItem>); }},
    {"Z07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.infAdic.obsFisco.New(), kObservacao<TobsFiscoCollectionItem>); }},
    {"Z10", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.infAdic.procRef.New(), kProcRef); }},
    {"ZA", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.exporta, kExporta); }},
    {"ZB", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.compra, kCompra); }},
    {"ZC", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.cana, kCana); }},
    {"ZC04", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.cana.forDia.New(), kForDia); }},
    {"ZC10", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.cana.deduc.New(), kDeduc); }},
    {"ZD01", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.infRespTec, kInfRespTec); }},
    {"ZD07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.infRespTec, kCSRT); }},
};

}  // namespace

std::span<const TRegistroTXT> RegistrosTotaisTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
