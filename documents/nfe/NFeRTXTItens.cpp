// The TXT item records, from the item opener "H" to the item's
// approximate tax total "M". Every record but "H" works on the last item,
// so one before the first "H" ends the reading.

#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeRTXT.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

namespace convNFe = vknConversaoNFe;
using enum TTipoCampoTXT;

// An integer field kept as its decimal text (a weapon's serial numbers).
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> NumeroComoTexto() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) { g.*M = vero::rtl::IntToStr(v.AsInteger()); }};
}

constexpr TCampoTXT<TProd> kProd[] = {
    {"cProd", tctTexto, Membro<&TProd::cProd>()},
    {"cEAN", tctTexto, Membro<&TProd::cEAN>()},
    {"xProd", tctTexto, Membro<&TProd::xProd>()},
    {"NCM", tctTexto, Membro<&TProd::NCM>()},
    {"EXTIPI", tctTexto, Membro<&TProd::EXTIPI>()},
    {"CFOP", tctTextoLivre, Membro<&TProd::CFOP>()},
    {"uCom", tctTexto, Membro<&TProd::uCom>()},
    {"qCom", tctDecimal, Membro<&TProd::qCom>()},
    {"vUnCom", tctDecimal, Membro<&TProd::vUnCom>()},
    {"vProd", tctDecimal, Membro<&TProd::vProd>()},
    {"cEANTrib", tctTexto, Membro<&TProd::cEANTrib>()},
    {"uTrib", tctTexto, Membro<&TProd::uTrib>()},
    {"qTrib", tctDecimal, Membro<&TProd::qTrib>()},
    {"vUnTrib", tctDecimal, Membro<&TProd::vUnTrib>()},
    {"vFrete", tctDecimal, Membro<&TProd::vFrete>()},
    {"vSeg", tctDecimal, Membro<&TProd::vSeg>()},
    {"vDesc", tctDecimal, Membro<&TProd::vDesc>()},
    {"vOutro", tctDecimal, Membro<&TProd::vOutro>()},
    {"indTot", tctTexto, CodigoTXT<&TProd::indTot, &convNFe::StrToIndTot>()},
    {"xPed", tctTexto, Membro<&TProd::xPed>()},
    {"nItemPed", tctTexto, Membro<&TProd::nItemPed>()},
    {"nFCI", tctTexto, Membro<&TProd::nFCI>()},
    {"indEscala", tctTexto, CodigoTXT<&TProd::indEscala, &convNFe::StrToIndEscala>(), 4.0},
    {"CNPJFab", tctTexto, Membro<&TProd::CNPJFab>(), 4.0},
    {"cBenef", tctTexto, Membro<&TProd::cBenef>(), 4.0},
};

using TDI = TDICollectionItem;
constexpr TCampoTXT<TDI> kDI[] = {
    {"nDI", tctTexto, Membro<&TDI::nDI>()},
    {"dDI", tctData, Data<&TDI::dDI>()},
    {"xLocDesemb", tctTexto, Membro<&TDI::xLocDesemb>()},
    {"UFDesemb", tctTexto, Membro<&TDI::UFDesemb>()},
    {"dDesemb", tctData, Data<&TDI::dDesemb>()},
    {"tpViaTransp", tctTexto, CodigoTXT<&TDI::tpViaTransp, &convNFe::StrToTipoViaTransp>()},
    {"cExportador", tctTexto, Membro<&TDI::cExportador>()},
    {"vAFRMM", tctDecimal, Membro<&TDI::vAFRMM>(), 3.1},
    {"tpIntermedio", tctTexto, CodigoTXT<&TDI::tpIntermedio, &convNFe::StrToTipoIntermedio>(), 3.1},
    {"CNPJ", tctTexto, Membro<&TDI::CNPJCPF>(), 3.1},
    {"UFTerceiro", tctTexto, Membro<&TDI::UFTerceiro>(), 3.1},
};

using TAdi = TAdiCollectionItem;
constexpr TCampoTXT<TAdi> kAdi[] = {
    {"nAdicao", tctInteiro, Membro<&TAdi::nAdicao>()},
    {"nSeqAdic", tctInteiro, Membro<&TAdi::nSeqAdic>()},
    {"cFabricante", tctTexto, Membro<&TAdi::cFabricante>()},
    {"vDescDI", tctDecimal, Membro<&TAdi::vDescDI>()},
    {"nDraw", tctTexto, Membro<&TAdi::nDraw>()},
};

using TExport = TdetExportCollectionItem;
constexpr TCampoTXT<TExport> kExportInd[] = {
    {"nRE", tctTexto, Membro<&TExport::nRE>()},
    {"chNFe", tctTexto, Membro<&TExport::chNFe>()},
    {"qExport", tctDecimal, Membro<&TExport::qExport>()},
};

using TRastro = TRastroCollectionItem;
constexpr TCampoTXT<TRastro> kRastro[] = {
    {"nLote", tctTexto, Membro<&TRastro::nLote>()},   {"qLote", tctDecimal, Membro<&TRastro::qLote>()},
    {"dFab", tctData, Data<&TRastro::dFab>()},         {"dVal", tctData, Data<&TRastro::dVal>()},
    {"cAgreg", tctTexto, Membro<&TRastro::cAgreg>()},
};

constexpr TCampoTXT<TveicProd> kVeicProd[] = {
    {"tpOp", tctTexto, CodigoTXT<&TveicProd::tpOp, &convNFe::StrToTipoOperacao>()},
    {"chassi", tctTexto, Membro<&TveicProd::chassi>()},
    {"cCor", tctTexto, Membro<&TveicProd::cCor>()},
    {"xCor", tctTexto, Membro<&TveicProd::xCor>()},
    {"pot", tctTexto, Membro<&TveicProd::pot>()},
    {"Cilin", tctTexto, Membro<&TveicProd::cilin>()},
    {"pesoL", tctTexto, Membro<&TveicProd::pesoL>()},
    {"pesoB", tctTexto, Membro<&TveicProd::pesoB>()},
    {"nSerie", tctTexto, Membro<&TveicProd::nSerie>()},
    {"tpComb", tctTexto, Membro<&TveicProd::tpComb>()},
    {"nMotor", tctTexto, Membro<&TveicProd::nMotor>()},
    {"CMT", tctTexto, Membro<&TveicProd::CMT>()},
    {"dist", tctTexto, Membro<&TveicProd::dist>()},
    {"anoMod", tctInteiro, Membro<&TveicProd::anoMod>()},
    {"anoFab", tctInteiro, Membro<&TveicProd::anoFab>()},
    {"tpPint", tctTexto, Membro<&TveicProd::tpPint>()},
    {"tpVeic", tctInteiro, Membro<&TveicProd::tpVeic>()},
    {"espVeic", tctInteiro, Membro<&TveicProd::espVeic>()},
    {"VIN", tctTexto, Membro<&TveicProd::VIN>()},
    {"condVeic", tctTexto, CodigoTXT<&TveicProd::condVeic, &convNFe::StrToCondicaoVeiculo>()},
    {"cMod", tctTexto, Membro<&TveicProd::cMod>()},
    {"cCorDenatran", tctTexto, Membro<&TveicProd::cCorDENATRAN>()},
    {"lota", tctInteiro, Membro<&TveicProd::lota>()},
    {"tpRest", tctInteiro, Membro<&TveicProd::tpRest>()},
};

using TMed = TMedCollectionItem;
constexpr TCampoTXT<TMed> kMed[] = {
    {"nLote", tctTexto, Membro<&TMed::nLote>(), 0, 4.0},
    {"qLote", tctDecimal, Membro<&TMed::qLote>(), 0, 4.0},
    {"dFab", tctData, Data<&TMed::dFab>(), 0, 4.0},
    {"dVal", tctData, Data<&TMed::dVal>(), 0, 4.0},
    {"cProdANVISA", tctTexto, Membro<&TMed::cProdANVISA>(), 4.0},
    {"xMotivoIsencao", tctTexto, Membro<&TMed::xMotivoIsencao>(), 4.0},
    {"vPMC", tctDecimal, Membro<&TMed::vPMC>()},
};

using TArma = TArmaCollectionItem;
constexpr TCampoTXT<TArma> kArma[] = {
    {"tpArma", tctTexto, CodigoTXT<&TArma::tpArma, &convNFe::StrToTipoArma>()},
    {"nSerie", tctInteiro, NumeroComoTexto<&TArma::nSerie>()},
    {"nCano", tctInteiro, NumeroComoTexto<&TArma::nCano>()},
    {"descr", tctTexto, Membro<&TArma::descr>()},
};

constexpr TCampoTXT<TComb> kComb[] = {
    {"cProdANP", tctInteiro, Membro<&TComb::cProdANP>()},
    {"pMixGN", tctDecimal, Membro<&TComb::pMixGN>(), 0, 4.0},
    {"descANP", tctTexto, Membro<&TComb::descANP>(), 4.0},
    {"pGLP", tctDecimal, Membro<&TComb::pGLP>(), 4.0},
    {"pGNn", tctDecimal, Membro<&TComb::pGNn>(), 4.0},
    {"pGNi", tctDecimal, Membro<&TComb::pGNi>(), 4.0},
    {"vPart", tctDecimal, Membro<&TComb::vPart>(), 4.0},
    {"CODIF", tctTextoLivre, Membro<&TComb::CODIF>()},
    {"qTemp", tctDecimal, Membro<&TComb::qTemp>()},
    {"UFCons", tctTexto, Membro<&TComb::UFCons>()},
};

constexpr TCampoTXT<TCIDE> kCIDE[] = {
    {"qBCprod", tctDecimal, Membro<&TCIDE::qBCProd>()},
    {"vAliqProd", tctDecimal, Membro<&TCIDE::vAliqProd>()},
    {"vCIDE", tctDecimal, Membro<&TCIDE::vCIDE>()},
};

constexpr TCampoTXT<Tencerrante> kEncerrante[] = {
    {"nBico", tctInteiro, Membro<&Tencerrante::nBico>()},
    {"nBomba", tctInteiro, Membro<&Tencerrante::nBomba>()},
    {"nTanque", tctInteiro, Membro<&Tencerrante::nTanque>()},
    {"vEncIni", tctDecimal, Membro<&Tencerrante::vEncIni>()},
    {"vEncFin", tctDecimal, Membro<&Tencerrante::vEncFin>()},
};

constexpr TCampoTXT<TICMSComb> kICMSComb[] = {
    {"vBCICMS", tctDecimal, Membro<&TICMSComb::vBCICMS>()},
    {"vICMS", tctDecimal, Membro<&TICMSComb::vICMS>()},
    {"vBCICMSST", tctDecimal, Membro<&TICMSComb::vBCICMSST>()},
    {"vICMSST", tctDecimal, Membro<&TICMSComb::vICMSST>()},
};

constexpr TCampoTXT<TICMSInter> kICMSInter[] = {
    {"vBCICMSSTDest", tctDecimal, Membro<&TICMSInter::vBCICMSSTDest>()},
    {"vICMSSTDest", tctDecimal, Membro<&TICMSInter::vICMSSTDest>()},
};

constexpr TCampoTXT<TICMSCons> kICMSCons[] = {
    {"vBCICMSSTCons", tctDecimal, Membro<&TICMSCons::vBCICMSSTCons>()},
    {"vICMSSTCons", tctDecimal, Membro<&TICMSCons::vICMSSTCons>()},
    {"UFcons", tctTexto, Membro<&TICMSCons::UFCons>()},
};

TProd& Prod(const TNFeRTXT& r, TNFe& n) { return r.Ultimo(n.det, "H").prod; }
std::string Texto(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tctTexto, nome).AsString(); }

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
       r.Ultimo(n.det, "H").imposto.vTotTrib = vero::rtl::Currency::FromDouble(r.LerCampo(tctDecimal, "vTotTrib").AsDouble());
     }},
};

}  // namespace

std::span<const TRegistroTXT> RegistrosItensTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
