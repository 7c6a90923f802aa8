// The TXT item records, from the item opener "H" to the item's
// approximate tax total "M". Every record but "H" works on the last item,
// so one before the first "H" ends the reading.

#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeRTXT.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

namespace convNFe = vknConversaoNFe;
using enum TTipoDelimitado;

// An integer field kept as its decimal text (a weapon's serial numbers).
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> NumeroComoTexto() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) { g.*M = vero::rtl::IntToStr(v.AsInteger()); }};
}

constexpr TDescricaoCampo<TProd> kProd[] = {
    CampoDelimitado("cProd", tdTexto, Membro<&TProd::cProd>()),
    CampoDelimitado("cEAN", tdTexto, Membro<&TProd::cEAN>()),
    CampoDelimitado("xProd", tdTexto, Membro<&TProd::xProd>()),
    CampoDelimitado("NCM", tdTexto, Membro<&TProd::NCM>()),
    CampoDelimitado("EXTIPI", tdTexto, Membro<&TProd::EXTIPI>()),
    CampoDelimitado("CFOP", tdTextoLivre, Membro<&TProd::CFOP>()),
    CampoDelimitado("uCom", tdTexto, Membro<&TProd::uCom>()),
    CampoDelimitado("qCom", tdDecimal, Membro<&TProd::qCom>()),
    CampoDelimitado("vUnCom", tdDecimal, Membro<&TProd::vUnCom>()),
    CampoDelimitado("vProd", tdDecimal, Membro<&TProd::vProd>()),
    CampoDelimitado("cEANTrib", tdTexto, Membro<&TProd::cEANTrib>()),
    CampoDelimitado("uTrib", tdTexto, Membro<&TProd::uTrib>()),
    CampoDelimitado("qTrib", tdDecimal, Membro<&TProd::qTrib>()),
    CampoDelimitado("vUnTrib", tdDecimal, Membro<&TProd::vUnTrib>()),
    CampoDelimitado("vFrete", tdDecimal, Membro<&TProd::vFrete>()),
    CampoDelimitado("vSeg", tdDecimal, Membro<&TProd::vSeg>()),
    CampoDelimitado("vDesc", tdDecimal, Membro<&TProd::vDesc>()),
    CampoDelimitado("vOutro", tdDecimal, Membro<&TProd::vOutro>()),
    CampoDelimitado("indTot", tdTexto, CodigoTXT<&TProd::indTot, &convNFe::StrToIndTot>()),
    CampoDelimitado("xPed", tdTexto, Membro<&TProd::xPed>()),
    CampoDelimitado("nItemPed", tdTexto, Membro<&TProd::nItemPed>()),
    CampoDelimitado("nFCI", tdTexto, Membro<&TProd::nFCI>()),
    CampoDelimitado("indEscala", tdTexto, CodigoTXT<&TProd::indEscala, &convNFe::StrToIndEscala>(), 4.0),
    CampoDelimitado("CNPJFab", tdTexto, Membro<&TProd::CNPJFab>(), 4.0),
    CampoDelimitado("cBenef", tdTexto, Membro<&TProd::cBenef>(), 4.0),
};

using TDI = TDICollectionItem;
constexpr TDescricaoCampo<TDI> kDI[] = {
    CampoDelimitado("nDI", tdTexto, Membro<&TDI::nDI>()),
    CampoDelimitado("dDI", tdData, Data<&TDI::dDI>()),
    CampoDelimitado("xLocDesemb", tdTexto, Membro<&TDI::xLocDesemb>()),
    CampoDelimitado("UFDesemb", tdTexto, Membro<&TDI::UFDesemb>()),
    CampoDelimitado("dDesemb", tdData, Data<&TDI::dDesemb>()),
    CampoDelimitado("tpViaTransp", tdTexto, CodigoTXT<&TDI::tpViaTransp, &convNFe::StrToTipoViaTransp>()),
    CampoDelimitado("cExportador", tdTexto, Membro<&TDI::cExportador>()),
    CampoDelimitado("vAFRMM", tdDecimal, Membro<&TDI::vAFRMM>(), 3.1),
    CampoDelimitado("tpIntermedio", tdTexto, CodigoTXT<&TDI::tpIntermedio, &convNFe::StrToTipoIntermedio>(), 3.1),
    CampoDelimitado("CNPJ", tdTexto, Membro<&TDI::CNPJCPF>(), 3.1),
    CampoDelimitado("UFTerceiro", tdTexto, Membro<&TDI::UFTerceiro>(), 3.1),
};

using TAdi = TAdiCollectionItem;
constexpr TDescricaoCampo<TAdi> kAdi[] = {
    CampoDelimitado("nAdicao", tdInteiro, Membro<&TAdi::nAdicao>()),
    CampoDelimitado("nSeqAdic", tdInteiro, Membro<&TAdi::nSeqAdic>()),
    CampoDelimitado("cFabricante", tdTexto, Membro<&TAdi::cFabricante>()),
    CampoDelimitado("vDescDI", tdDecimal, Membro<&TAdi::vDescDI>()),
    CampoDelimitado("nDraw", tdTexto, Membro<&TAdi::nDraw>()),
};

using TExport = TdetExportCollectionItem;
constexpr TDescricaoCampo<TExport> kExportInd[] = {
    CampoDelimitado("nRE", tdTexto, Membro<&TExport::nRE>()),
    CampoDelimitado("chNFe", tdTexto, Membro<&TExport::chNFe>()),
    CampoDelimitado("qExport", tdDecimal, Membro<&TExport::qExport>()),
};

using TRastro = TRastroCollectionItem;
constexpr TDescricaoCampo<TRastro> kRastro[] = {
    CampoDelimitado("nLote", tdTexto, Membro<&TRastro::nLote>()),   CampoDelimitado("qLote", tdDecimal, Membro<&TRastro::qLote>()),
    CampoDelimitado("dFab", tdData, Data<&TRastro::dFab>()),         CampoDelimitado("dVal", tdData, Data<&TRastro::dVal>()),
    CampoDelimitado("cAgreg", tdTexto, Membro<&TRastro::cAgreg>()),
};

constexpr TDescricaoCampo<TveicProd> kVeicProd[] = {
    CampoDelimitado("tpOp", tdTexto, CodigoTXT<&TveicProd::tpOp, &convNFe::StrToTipoOperacao>()),
    CampoDelimitado("chassi", tdTexto, Membro<&TveicProd::chassi>()),
    CampoDelimitado("cCor", tdTexto, Membro<&TveicProd::cCor>()),
    CampoDelimitado("xCor", tdTexto, Membro<&TveicProd::xCor>()),
    CampoDelimitado("pot", tdTexto, Membro<&TveicProd::pot>()),
    CampoDelimitado("Cilin", tdTexto, Membro<&TveicProd::cilin>()),
    CampoDelimitado("pesoL", tdTexto, Membro<&TveicProd::pesoL>()),
    CampoDelimitado("pesoB", tdTexto, Membro<&TveicProd::pesoB>()),
    CampoDelimitado("nSerie", tdTexto, Membro<&TveicProd::nSerie>()),
    CampoDelimitado("tpComb", tdTexto, Membro<&TveicProd::tpComb>()),
    CampoDelimitado("nMotor", tdTexto, Membro<&TveicProd::nMotor>()),
    CampoDelimitado("CMT", tdTexto, Membro<&TveicProd::CMT>()),
    CampoDelimitado("dist", tdTexto, Membro<&TveicProd::dist>()),
    CampoDelimitado("anoMod", tdInteiro, Membro<&TveicProd::anoMod>()),
    CampoDelimitado("anoFab", tdInteiro, Membro<&TveicProd::anoFab>()),
    CampoDelimitado("tpPint", tdTexto, Membro<&TveicProd::tpPint>()),
    CampoDelimitado("tpVeic", tdInteiro, Membro<&TveicProd::tpVeic>()),
    CampoDelimitado("espVeic", tdInteiro, Membro<&TveicProd::espVeic>()),
    CampoDelimitado("VIN", tdTexto, Membro<&TveicProd::VIN>()),
    CampoDelimitado("condVeic", tdTexto, CodigoTXT<&TveicProd::condVeic, &convNFe::StrToCondicaoVeiculo>()),
    CampoDelimitado("cMod", tdTexto, Membro<&TveicProd::cMod>()),
    CampoDelimitado("cCorDenatran", tdTexto, Membro<&TveicProd::cCorDENATRAN>()),
    CampoDelimitado("lota", tdInteiro, Membro<&TveicProd::lota>()),
    CampoDelimitado("tpRest", tdInteiro, Membro<&TveicProd::tpRest>()),
};

using TMed = TMedCollectionItem;
constexpr TDescricaoCampo<TMed> kMed[] = {
    CampoDelimitado("nLote", tdTexto, Membro<&TMed::nLote>(), 0, 4.0),
    CampoDelimitado("qLote", tdDecimal, Membro<&TMed::qLote>(), 0, 4.0),
    CampoDelimitado("dFab", tdData, Data<&TMed::dFab>(), 0, 4.0),
    CampoDelimitado("dVal", tdData, Data<&TMed::dVal>(), 0, 4.0),
    CampoDelimitado("cProdANVISA", tdTexto, Membro<&TMed::cProdANVISA>(), 4.0),
    CampoDelimitado("xMotivoIsencao", tdTexto, Membro<&TMed::xMotivoIsencao>(), 4.0),
    CampoDelimitado("vPMC", tdDecimal, Membro<&TMed::vPMC>()),
};

using TArma = TArmaCollectionItem;
constexpr TDescricaoCampo<TArma> kArma[] = {
    CampoDelimitado("tpArma", tdTexto, CodigoTXT<&TArma::tpArma, &convNFe::StrToTipoArma>()),
    CampoDelimitado("nSerie", tdInteiro, NumeroComoTexto<&TArma::nSerie>()),
    CampoDelimitado("nCano", tdInteiro, NumeroComoTexto<&TArma::nCano>()),
    CampoDelimitado("descr", tdTexto, Membro<&TArma::descr>()),
};

constexpr TDescricaoCampo<TComb> kComb[] = {
    CampoDelimitado("cProdANP", tdInteiro, Membro<&TComb::cProdANP>()),
    CampoDelimitado("pMixGN", tdDecimal, Membro<&TComb::pMixGN>(), 0, 4.0),
    CampoDelimitado("descANP", tdTexto, Membro<&TComb::descANP>(), 4.0),
    CampoDelimitado("pGLP", tdDecimal, Membro<&TComb::pGLP>(), 4.0),
    CampoDelimitado("pGNn", tdDecimal, Membro<&TComb::pGNn>(), 4.0),
    CampoDelimitado("pGNi", tdDecimal, Membro<&TComb::pGNi>(), 4.0),
    CampoDelimitado("vPart", tdDecimal, Membro<&TComb::vPart>(), 4.0),
    CampoDelimitado("CODIF", tdTextoLivre, Membro<&TComb::CODIF>()),
    CampoDelimitado("qTemp", tdDecimal, Membro<&TComb::qTemp>()),
    CampoDelimitado("UFCons", tdTexto, Membro<&TComb::UFCons>()),
};

constexpr TDescricaoCampo<TCIDE> kCIDE[] = {
    CampoDelimitado("qBCprod", tdDecimal, Membro<&TCIDE::qBCProd>()),
    CampoDelimitado("vAliqProd", tdDecimal, Membro<&TCIDE::vAliqProd>()),
    CampoDelimitado("vCIDE", tdDecimal, Membro<&TCIDE::vCIDE>()),
};

constexpr TDescricaoCampo<Tencerrante> kEncerrante[] = {
    CampoDelimitado("nBico", tdInteiro, Membro<&Tencerrante::nBico>()),
    CampoDelimitado("nBomba", tdInteiro, Membro<&Tencerrante::nBomba>()),
    CampoDelimitado("nTanque", tdInteiro, Membro<&Tencerrante::nTanque>()),
    CampoDelimitado("vEncIni", tdDecimal, Membro<&Tencerrante::vEncIni>()),
    CampoDelimitado("vEncFin", tdDecimal, Membro<&Tencerrante::vEncFin>()),
};

constexpr TDescricaoCampo<TICMSComb> kICMSComb[] = {
    CampoDelimitado("vBCICMS", tdDecimal, Membro<&TICMSComb::vBCICMS>()),
    CampoDelimitado("vICMS", tdDecimal, Membro<&TICMSComb::vICMS>()),
    CampoDelimitado("vBCICMSST", tdDecimal, Membro<&TICMSComb::vBCICMSST>()),
    CampoDelimitado("vICMSST", tdDecimal, Membro<&TICMSComb::vICMSST>()),
};

constexpr TDescricaoCampo<TICMSInter> kICMSInter[] = {
    CampoDelimitado("vBCICMSSTDest", tdDecimal, Membro<&TICMSInter::vBCICMSSTDest>()),
    CampoDelimitado("vICMSSTDest", tdDecimal, Membro<&TICMSInter::vICMSSTDest>()),
};

constexpr TDescricaoCampo<TICMSCons> kICMSCons[] = {
    CampoDelimitado("vBCICMSSTCons", tdDecimal, Membro<&TICMSCons::vBCICMSSTCons>()),
    CampoDelimitado("vICMSSTCons", tdDecimal, Membro<&TICMSCons::vICMSSTCons>()),
    CampoDelimitado("UFcons", tdTexto, Membro<&TICMSCons::UFCons>()),
};

TProd& Prod(const TNFeRTXT& r, TNFe& n) { return r.Ultimo(n.det, "H").prod; }
std::string Texto(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tdTexto, nome).AsString(); }

constexpr TRegistroTXT kRegistros[] = {
    {"H",
     [](TNFeRTXT& r, TNFe& n) {
       TDetCollectionItem* item = n.det.New();
       item->prod.nItem = n.det.Count();
       item->infAdProd = Texto(r, "infAdProd");
     }},
    {"I", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n), kProd); }},
    {"I05A", [](TNFeRTXT& r, TNFe& n) { Prod(r, n).NVE.New()->NVE = Texto(r, "NVE"); }},
    {"I05C", [](TNFeRTXT& r, TNFe& n) { Prod(r, n).CEST = Texto(r, "CEST"); }},
    {"I18", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*Prod(r, n).DI.New(), kDI); }},
    {"I25", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*r.Ultimo(Prod(r, n).DI, "I18").adi.New(), kAdi); }},
    {"I50", [](TNFeRTXT& r, TNFe& n) { Prod(r, n).detExport.New()->nDraw = Texto(r, "nDraw"); }},
    {"I52", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(r.Ultimo(Prod(r, n).detExport, "I50"), kExportInd); }},
    {"I80", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*Prod(r, n).rastro.New(), kRastro); }},
    {"J JA", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n).veicProd, kVeicProd); }},
    {"K", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*Prod(r, n).med.New(), kMed); }},
    {"L", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(*Prod(r, n).arma.New(), kArma); }},
    {"L01 LA", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n).comb, kComb); }},
    {"L105 LA07", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n).comb.CIDE, kCIDE); }},
    {"LA1 LA11", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n).comb.encerrante, kEncerrante); }},
    {"LB", [](TNFeRTXT& r, TNFe& n) { Prod(r, n).nRECOPI = Texto(r, "nRECOPI"); }},
    {"L109", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n).comb.ICMSComb, kICMSComb); }},
    {"L114", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n).comb.ICMSInter, kICMSInter); }},
    {"L117", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(Prod(r, n).comb.ICMSCons, kICMSCons); }},
    {"M",
     [](TNFeRTXT& r, TNFe& n) {
       r.Ultimo(n.det, "H").imposto.vTotTrib = vero::rtl::Currency::FromDouble(r.LerCampo(tdDecimal, "vTotTrib").AsDouble());
     }},
};

}  // namespace

std::span<const TRegistroTXT> RegistrosItensTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
