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
using enum TTipoDelimitado;

// Each entry joins a field name in the TXT record, the type it is read as and the member that
// receives it. The members are bound at compile time, so renaming one in TICMSTot breaks the build
// here, while a wrong name string does not. These are the fields of record W02; three more totals
// of the same structure arrive in records of their own and have the small tables below.
constexpr TDescricaoCampo<TICMSTot> kICMSTot[] = {
    CampoDelimitado("vBC", tdDecimal, Membro<&TICMSTot::vBC>()),
    CampoDelimitado("vICMS", tdDecimal, Membro<&TICMSTot::vICMS>()),
    CampoDelimitado("vICMSDeson", tdDecimal, Membro<&TICMSTot::vICMSDeson>()),
    CampoDelimitado("vFCP", tdDecimal, Membro<&TICMSTot::vFCP>()),
    CampoDelimitado("vBCST", tdDecimal, Membro<&TICMSTot::vBCST>()),
    CampoDelimitado("vST", tdDecimal, Membro<&TICMSTot::vST>()),
    CampoDelimitado("vFCPST", tdDecimal, Membro<&TICMSTot::vFCPST>()),
    CampoDelimitado("vFCPSTRet", tdDecimal, Membro<&TICMSTot::vFCPSTRet>()),
    CampoDelimitado("vProd", tdDecimal, Membro<&TICMSTot::vProd>()),
    CampoDelimitado("vFrete", tdDecimal, Membro<&TICMSTot::vFrete>()),
    CampoDelimitado("vSeg", tdDecimal, Membro<&TICMSTot::vSeg>()),
    CampoDelimitado("vDesc", tdDecimal, Membro<&TICMSTot::vDesc>()),
    CampoDelimitado("vII", tdDecimal, Membro<&TICMSTot::vII>()),
    CampoDelimitado("vIPI", tdDecimal, Membro<&TICMSTot::vIPI>()),
    CampoDelimitado("vIPIDevol", tdDecimal, Membro<&TICMSTot::vIPIDevol>()),
    CampoDelimitado("vPIS", tdDecimal, Membro<&TICMSTot::vPIS>()),
    CampoDelimitado("vCOFINS", tdDecimal, Membro<&TICMSTot::vCOFINS>()),
    CampoDelimitado("vOutro", tdDecimal, Membro<&TICMSTot::vOutro>()),
    CampoDelimitado("vNF", tdDecimal, Membro<&TICMSTot::vNF>()),
    CampoDelimitado("vTotTrib", tdDecimal, Membro<&TICMSTot::vTotTrib>()),
};
// One entry is enough because W04C carries a single total. It fills the same ICMSTot that W02
// fills, so neither record may reset the structure, or the values of the other would be lost.
constexpr TDescricaoCampo<TICMSTot> kFCPUFDest[] = {CampoDelimitado("vFCPUFDest", tdDecimal, Membro<&TICMSTot::vFCPUFDest>())};
// Read from W04E into ICMSTot, beside the W02 totals.
constexpr TDescricaoCampo<TICMSTot> kICMSUFDest[] = {CampoDelimitado("vICMSUFDest", tdDecimal, Membro<&TICMSTot::vICMSUFDest>())};
// Read from W04G, also into ICMSTot. The three tables stay apart because each record holds just
// its own field.
constexpr TDescricaoCampo<TICMSTot> kICMSUFRemet[] = {CampoDelimitado("vICMSUFRemet", tdDecimal, Membro<&TICMSTot::vICMSUFRemet>())};

// Service totals from W17. Two entries differ from the plain amounts: dCompet is a date and goes
// through Data instead of Membro, and cRegTrib is a code that StrToRegTribISSQN turns into the
// enumerated value. A new date or code field needs the same kind of adapter, since Membro would
// bind the member directly.
constexpr TDescricaoCampo<TISSQNtot> kISSQNtot[] = {
    CampoDelimitado("vServ", tdDecimal, Membro<&TISSQNtot::vServ>()),
    CampoDelimitado("vBC", tdDecimal, Membro<&TISSQNtot::vBC>()),
    CampoDelimitado("vISS", tdDecimal, Membro<&TISSQNtot::vISS>()),
    CampoDelimitado("vPIS", tdDecimal, Membro<&TISSQNtot::vPIS>()),
    CampoDelimitado("vCOFINS", tdDecimal, Membro<&TISSQNtot::vCOFINS>()),
    CampoDelimitado("dCompet", tdData, Data<&TISSQNtot::dCompet>()),
    CampoDelimitado("vDeducao", tdDecimal, Membro<&TISSQNtot::vDeducao>()),
    CampoDelimitado("vOutro", tdDecimal, Membro<&TISSQNtot::vOutro>()),
    CampoDelimitado("vDescIncond", tdDecimal, Membro<&TISSQNtot::vDescIncond>()),
    CampoDelimitado("vDescCond", tdDecimal, Membro<&TISSQNtot::vDescCond>()),
    CampoDelimitado("vISSRet", tdDecimal, Membro<&TISSQNtot::vISSRet>()),
    CampoDelimitado("cRegTrib", tdTexto, CodigoTXT<&TISSQNtot::cRegTrib, &conv::StrToRegTribISSQN>()),
};

// Amounts withheld, from W23. The names are close to one another: vBCIRRF and vBCRetPrev are
// calculation bases, while vIRRF and vRetPrev are the amounts withheld, so keep each string beside
// its own member.
constexpr TDescricaoCampo<TretTrib> kRetTrib[] = {
    CampoDelimitado("vRetPIS", tdDecimal, Membro<&TretTrib::vRetPIS>()),
    CampoDelimitado("vRetCOFINS", tdDecimal, Membro<&TretTrib::vRetCOFINS>()),
    CampoDelimitado("vRetCSLL", tdDecimal, Membro<&TretTrib::vRetCSLL>()),
    CampoDelimitado("vBCIRRF", tdDecimal, Membro<&TretTrib::vBCIRRF>()),
    CampoDelimitado("vIRRF", tdDecimal, Membro<&TretTrib::vIRRF>()),
    CampoDelimitado("vBCRetPrev", tdDecimal, Membro<&TretTrib::vBCRetPrev>()),
    CampoDelimitado("vRetPrev", tdDecimal, Membro<&TretTrib::vRetPrev>()),
};

// Record X holds only the freight mode, a code converted by StrToModalidadeFrete. The rest of the
// transport group comes in the X03 to X33 records.
constexpr TDescricaoCampo<TTransp> kModFrete[] = {
    CampoDelimitado("modFrete", tdTexto, CodigoTXT<&TTransp::modFrete, &convNFe::StrToModalidadeFrete>())};

// The carrier's tax number is missing here on purpose of the format: it comes in X04 as CNPJ or in
// X05 as CPF, and both handlers store it in CNPJCPF.
constexpr TDescricaoCampo<TTransporta> kTransporta[] = {
    CampoDelimitado("xNome", tdTexto, Membro<&TTransporta::xNome>()), CampoDelimitado("IE", tdTexto, Membro<&TTransporta::IE>()),
    CampoDelimitado("xEnder", tdTexto, Membro<&TTransporta::xEnder>()), CampoDelimitado("xMun", tdTexto, Membro<&TTransporta::xMun>()),
    CampoDelimitado("UF", tdTexto, Membro<&TTransporta::UF>()),
};

// Freight tax withheld, from X11. CFOP is read as tdTextoLivre, unlike the other text fields in
// this unit, which use tdTexto; keep that difference when copying entries.
constexpr TDescricaoCampo<TretTransp> kRetTransp[] = {
    CampoDelimitado("vServ", tdDecimal, Membro<&TretTransp::vServ>()),
    CampoDelimitado("vBCRet", tdDecimal, Membro<&TretTransp::vBCRet>()),
    CampoDelimitado("pICMSRet", tdDecimal, Membro<&TretTransp::pICMSRet>()),
    CampoDelimitado("vICMSRet", tdDecimal, Membro<&TretTransp::vICMSRet>()),
    CampoDelimitado("CFOP", tdTextoLivre, Membro<&TretTransp::CFOP>()),
    // Read as text and converted as a number: an empty or non-numeric code
    // fails.
    CampoDelimitado("cMunFG", tdTexto, Membro<&TretTransp::cMunFG>()),
};

// The vehicle and each trailer have the same fields.
template <typename G>
constexpr TDescricaoCampo<G> kVeiculo[] = {
    CampoDelimitado("placa", tdTexto, Membro<&G::placa>()),
    CampoDelimitado("UF", tdTexto, Membro<&G::UF>()),
    CampoDelimitado("RNTC", tdTexto, Membro<&G::RNTC>()),
};

using TVol = TVolCollectionItem;
// One X26 record gives one volume. The quantity qVol is a whole number, while nVol is text in
// spite of its similar name, and the two weights are decimals. The seals of the volume are not
// here: they follow in X33 records.
constexpr TDescricaoCampo<TVol> kVol[] = {
    CampoDelimitado("qVol", tdInteiro, Membro<&TVol::qVol>()),  CampoDelimitado("esp", tdTexto, Membro<&TVol::esp>()),
    CampoDelimitado("marca", tdTexto, Membro<&TVol::marca>()),  CampoDelimitado("nVol", tdTexto, Membro<&TVol::nVol>()),
    CampoDelimitado("pesoL", tdDecimal, Membro<&TVol::pesoL>()), CampoDelimitado("pesoB", tdDecimal, Membro<&TVol::pesoB>()),
};

// The invoice of Y02 is a single group of the note, so a second Y02 would write over the first,
// unlike the Y07 duplicates, which add up.
constexpr TDescricaoCampo<TFat> kFat[] = {
    CampoDelimitado("nFat", tdTexto, Membro<&TFat::nFat>()),
    CampoDelimitado("vOrig", tdDecimal, Membro<&TFat::vOrig>()),
    CampoDelimitado("vDesc", tdDecimal, Membro<&TFat::vDesc>()),
    CampoDelimitado("vLiq", tdDecimal, Membro<&TFat::vLiq>()),
};

using TDup = TDupCollectionItem;
// One instalment per Y07 record. The due date needs the Data adapter, as it is not stored as plain
// text.
constexpr TDescricaoCampo<TDup> kDup[] = {
    CampoDelimitado("nDup", tdTexto, Membro<&TDup::nDup>()),
    CampoDelimitado("dVenc", tdData, Data<&TDup::dVenc>()),
    CampoDelimitado("vDup", tdDecimal, Membro<&TDup::vDup>()),
};

using TPag = TpagCollectionItem;
// Payment as written below layout 4.00, where one YA record holds the payment and its card data
// together. The field called card does not describe a card: its code goes to tpIntegra through
// StrToTpIntegra. There is no indPag in this form, so that member keeps its initial value.
constexpr TDescricaoCampo<TPag> kPag310[] = {
    CampoDelimitado("tPag", tdTexto, CodigoTXT<&TPag::tPag, &convNFe::StrToFormaPagamento>()),
    CampoDelimitado("vPag", tdDecimal, Membro<&TPag::vPag>()),
    CampoDelimitado("card", tdTexto, CodigoTXT<&TPag::tpIntegra, &conv::StrToTpIntegra>()),
    CampoDelimitado("CNPJ", tdTexto, Membro<&TPag::CNPJ>()),
    CampoDelimitado("tBand", tdTexto, CodigoTXT<&TPag::tBand, &convNFe::StrToBandeiraCartao>()),
    CampoDelimitado("cAut", tdTexto, Membro<&TPag::cAut>()),
};
// Payment from YA01. The card data is left out because it comes in a YA04 record after it, read
// with kCartao into the same item.
constexpr TDescricaoCampo<TPag> kPag[] = {
    CampoDelimitado("indPag", tdTexto, CodigoTXT<&TPag::indPag, &convNFe::StrToIndPag>()),
    CampoDelimitado("tPag", tdTexto, CodigoTXT<&TPag::tPag, &convNFe::StrToFormaPagamento>()),
    CampoDelimitado("vPag", tdDecimal, Membro<&TPag::vPag>()),
};
// Card part of a payment, from YA04. The table has no entry for tpIntegra; the YA04 handler sets
// that member itself.
constexpr TDescricaoCampo<TPag> kCartao[] = {
    CampoDelimitado("CNPJ", tdTexto, Membro<&TPag::CNPJ>()),
    CampoDelimitado("tBand", tdTexto, CodigoTXT<&TPag::tBand, &convNFe::StrToBandeiraCartao>()),
    CampoDelimitado("cAut", tdTexto, Membro<&TPag::cAut>()),
};

// The two free texts of record Z. Named remarks and referenced processes belong to the same
// infAdic group but come one per record in Z04, Z07 and Z10.
constexpr TDescricaoCampo<TInfAdic> kInfAdic[] = {
    CampoDelimitado("infAdFisco", tdTexto, Membro<&TInfAdic::infAdFisco>()),
    CampoDelimitado("infCpl", tdTexto, Membro<&TInfAdic::infCpl>()),
};

// A template because the remarks of Z04 and Z07 are different item types that share these two
// member names. A type without xCampo or xTexto fails to compile instead of being skipped.
template <typename G>
constexpr TDescricaoCampo<G> kObservacao[] = {
    CampoDelimitado("xCampo", tdTexto, Membro<&G::xCampo>()),
    CampoDelimitado("xTexto", tdTexto, Membro<&G::xTexto>()),
};

using TProcRef = TprocRefCollectionItem;
// Process references from Z10; indProc is a code and passes through StrToIndProc.
constexpr TDescricaoCampo<TProcRef> kProcRef[] = {
    CampoDelimitado("nProc", tdTexto, Membro<&TProcRef::nProc>()),
    CampoDelimitado("indProc", tdTexto, CodigoTXT<&TProcRef::indProc, &convNFe::StrToIndProc>()),
};

// The first string is spelled UFembarq while its member is UFEmbarq. The string is the name used
// in the TXT record, so it does not have to follow the member.
constexpr TDescricaoCampo<TExporta> kExporta[] = {
    CampoDelimitado("UFembarq", tdTexto, Membro<&TExporta::UFEmbarq>()),
    CampoDelimitado("xLocEmbarq", tdTexto, Membro<&TExporta::xLocEmbarq>()),
    CampoDelimitado("UFSaidaPais", tdTexto, Membro<&TExporta::UFSaidaPais>()),
    CampoDelimitado("xLocExporta", tdTexto, Membro<&TExporta::xLocExporta>()),
    CampoDelimitado("xLocDespacho", tdTexto, Membro<&TExporta::xLocDespacho>()),
};

// Purchase references of ZB, all kept as text, so leading zeros in an order or contract number
// survive.
constexpr TDescricaoCampo<TCompra> kCompra[] = {
    CampoDelimitado("xNEmp", tdTexto, Membro<&TCompra::xNEmp>()),
    CampoDelimitado("xPed", tdTexto, Membro<&TCompra::xPed>()),
    CampoDelimitado("xCont", tdTexto, Membro<&TCompra::xCont>()),
};

// Totals of the sugar-cane supply from ZC. The daily quantities and the deductions repeat, so they
// are items read from ZC04 and ZC10 instead.
constexpr TDescricaoCampo<Tcana> kCana[] = {
    CampoDelimitado("safra", tdTexto, Membro<&Tcana::safra>()),     CampoDelimitado("ref", tdTexto, Membro<&Tcana::ref>()),
    CampoDelimitado("qTotMes", tdDecimal, Membro<&Tcana::qTotMes>()), CampoDelimitado("qTotAnt", tdDecimal, Membro<&Tcana::qTotAnt>()),
    CampoDelimitado("qTotGer", tdDecimal, Membro<&Tcana::qTotGer>()), CampoDelimitado("vFor", tdDecimal, Membro<&Tcana::vFor>()),
    CampoDelimitado("vTotDed", tdDecimal, Membro<&Tcana::vTotDed>()), CampoDelimitado("vLiqFor", tdDecimal, Membro<&Tcana::vLiqFor>()),
};

using TForDia = TForDiaCollectionItem;
// One day of supply per ZC04: the day is a whole number and the quantity a decimal.
constexpr TDescricaoCampo<TForDia> kForDia[] = {
    CampoDelimitado("dia", tdInteiro, Membro<&TForDia::dia>()),
    CampoDelimitado("qtde", tdDecimal, Membro<&TForDia::qtde>()),
};

using TDeduc = TDeducCollectionItem;
// One deduction per ZC10, with its description and amount. The sum of the deductions is not worked
// out here: vTotDed comes ready in ZC.
constexpr TDescricaoCampo<TDeduc> kDeduc[] = {
    CampoDelimitado("xDed", tdTexto, Membro<&TDeduc::xDed>()),
    CampoDelimitado("vDed", tdDecimal, Membro<&TDeduc::vDed>()),
};

// Contact data of ZD01. The remaining two members of the same infRespTec group arrive in ZD07.
constexpr TDescricaoCampo<TinfRespTec> kInfRespTec[] = {
    CampoDelimitado("CNPJ", tdTexto, Membro<&TinfRespTec::CNPJ>()),
    CampoDelimitado("xContato", tdTexto, Membro<&TinfRespTec::xContato>()),
    CampoDelimitado("email", tdTexto, Membro<&TinfRespTec::email>()),
    CampoDelimitado("fone", tdTexto, Membro<&TinfRespTec::fone>()),
};
// ZD07 completes the group begun by ZD01. The handler writes into the same object and creates
// nothing, so the contact data already read is kept.
constexpr TDescricaoCampo<TinfRespTec> kCSRT[] = {
    CampoDelimitado("idCSRT", tdInteiro, Membro<&TinfRespTec::idCSRT>()),
    CampoDelimitado("hashCSRT", tdTexto, Membro<&TinfRespTec::hashCSRT>()),
};

// Reads one text field of the current record. It serves the records with a single value, and those
// whose field name differs from the member, such as CNPJ and CPF going to CNPJCPF.
std::string Texto(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tdTexto, nome).AsString(); }

// Pairs each record identifier with the code that stores it. The lambdas capture nothing and work
// only on the reader and note they receive. Handlers that call New append an item, so a repeated
// record gives a further item; the others write into a fixed group, so a repeat overwrites it.
// Child records rely on order: X33 adds its seal to the last volume, so with X26, X33, X33, X26,
// X33 the first volume gets two seals and the second gets one.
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
       // Below 4.00 YA is itself a payment. From 4.00 on the payments come in YA01, and adding one
       // here would leave an extra, empty payment. So a 4.00 file with one YA and two YA01 records
       // ends with two payments, and a 3.10 file with two YA records also with two.
       if (r.Versao() < 4.0) r.LerCampos(*n.pag.New(), kPag310);
     }},
    {"YA01", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*n.pag.New(), kPag); }},
    {"YA04",
     [](TNFeRTXT& r, TNFe& n) {
       // Card data belongs to the payment read last, so YA04 must follow its payment. The name
       // passed is the record that creates payments in this version: YA for 3.10, YA01 for 4.00.
       TPag& pag = r.Ultimo(n.pag, r.Versao() < 4.0 ? "YA" : "YA01");
       // Required by the converter's signature; the result is not checked because the code
       // converted is a constant.
       bool ok = false;
       // The record's table brings no integration type, so the presence of YA04 sets it to the
       // value of code 1. Below 4.00 this replaces what YA read from its card field.
       pag.tpIntegra = conv::StrToTpIntegra(ok, "1");
       // Fills the existing payment; indPag, tPag and vPag keep what the payment record gave.
       r.LerCampos(pag, kCartao);
     }},
    {"YA09",
     [](TNFeRTXT& r, TNFe& n) {
       // The change belongs to the payment collection as a whole, not to one payment, so no item
       // is created and YA09 need not follow any particular YA01. The decimal read is converted to
       // Currency, the type the total is held in.
       n.pag.vTroco = vero::rtl::Currency::FromDouble(r.LerCampo(tdDecimal, "vTroco").AsDouble());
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

// The span points at a constant array with static storage, so it remains valid for the whole run
// and the caller copies and frees nothing.
std::span<const TRegistroTXT> RegistrosTotaisTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
