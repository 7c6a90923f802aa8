// The TXT records from the identification to the authorised parties: "B",
// the referenced documents, issuer, issuing agency, recipient, withdrawal
// and delivery places, and the parties allowed to fetch the XML.

#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeRTXT.h"

namespace vero::documents::nfe {

namespace {

namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;
using enum TTipoCampoTXT;

constexpr TCampoTXT<TIde> kIde[] = {
    {"cUF", tctInteiro, Membro<&TIde::cUF>()},
    {"cNF", tctInteiro, Membro<&TIde::cNF>()},
    {"natOp", tctTexto, Membro<&TIde::natOp>()},
    {"indPag", tctTexto, CodigoTXT<&TIde::indPag, &convNFe::StrToIndPag>(), 0, 4.0},
    {"mod", tctInteiro, Membro<&TIde::mod>()},
    {"serie", tctInteiro, Membro<&TIde::serie>()},
    {"nNF", tctInteiro, Membro<&TIde::nNF>()},
    {"dhEmi", tctDataHora, Data<&TIde::dEmi>(), 3.1},
    {"dhSaiEnt", tctDataHora, Data<&TIde::dSaiEnt>(), 3.1},
    {"dEmi", tctData, Data<&TIde::dEmi>(), 0, 3.1},
    {"dSaiEnt", tctData, Data<&TIde::dSaiEnt>(), 0, 3.1},
    {"hSaiEnt", tctHora, Data<&TIde::hSaiEnt>(), 0, 3.1},
    {"tpNF", tctTexto, CodigoTXT<&TIde::tpNF, &conv::StrToTpNF>()},
    {"idDest", tctTexto, CodigoTXT<&TIde::idDest, &convNFe::StrToDestinoOperacao>()},
    {"cMunFG", tctInteiro, Membro<&TIde::cMunFG>()},
    {"tpImp", tctTexto, CodigoTXT<&TIde::tpImp, &conv::StrToTpImp>()},
    {"tpEmis", tctTexto, CodigoTXT<&TIde::tpEmis, &conv::StrToTpEmis>()},
    {"cDV", tctInteiro, Membro<&TIde::cDV>()},
    {"tpAmb", tctTexto, CodigoTXT<&TIde::tpAmb, &conv::StrToTpAmb>()},
    {"finNFe", tctTexto, CodigoTXT<&TIde::finNFe, &convNFe::StrToFinalidadeNFe>()},
    {"indFinal", tctTexto, CodigoTXT<&TIde::indFinal, &convNFe::StrToConsumidorFinal>()},
    {"indPres", tctTexto, CodigoTXT<&TIde::indPres, &convNFe::StrToPresencaComprador>()},
    // Only the later 4.00 line names it; any other gives the first value.
    {"indIntermed", tctTexto, CodigoTXT<&TIde::indIntermed, &convNFe::StrToIndIntermed>(), 4.0},
    {"procEmi", tctTexto, CodigoTXT<&TIde::procEmi, &conv::StrToProcEmi>()},
    {"verProc", tctTexto, Membro<&TIde::verProc>()},
    {"dhCont", tctDataHora, Data<&TIde::dhCont>()},
    {"xJust", tctTexto, Membro<&TIde::xJust>()},
};

constexpr TCampoTXT<TRefNF> kRefNF[] = {
    {"cUF", tctInteiro, Membro<&TRefNF::cUF>()},   {"AAMM", tctTextoLivre, Membro<&TRefNF::AAMM>()},
    {"CNPJ", tctTextoLivre, Membro<&TRefNF::CNPJ>()}, {"mod", tctInteiro, Membro<&TRefNF::mod>()},
    {"serie", tctInteiro, Membro<&TRefNF::serie>()}, {"nNF", tctInteiro, Membro<&TRefNF::nNF>()},
};

constexpr TCampoTXT<TRefNFP> kRefNFP[] = {
    {"cUF", tctInteiro, Membro<&TRefNFP::cUF>()},   {"AAMM", tctTextoLivre, Membro<&TRefNFP::AAMM>()},
    {"IE", tctTexto, Membro<&TRefNFP::IE>()},       {"mod", tctTexto, Membro<&TRefNFP::mod>()},
    {"serie", tctInteiro, Membro<&TRefNFP::serie>()}, {"nNF", tctInteiro, Membro<&TRefNFP::nNF>()},
};

constexpr TCampoTXT<TNFrefCollectionItem> kRefCTe31[] = {
    {"refCTe", tctTextoLivre, Membro<&TNFrefCollectionItem::refCTe>(), 3.1},
};

constexpr TCampoTXT<TRefECF> kRefECF[] = {
    {"mod", tctTexto, CodigoTXT<&TRefECF::mod, &convNFe::StrToECFModRef>()},
    {"nECF", tctTexto, Membro<&TRefECF::nECF>()},
    {"nCOO", tctTexto, Membro<&TRefECF::nCOO>()},
};

constexpr TCampoTXT<TEmit> kEmit[] = {
    {"xNome", tctTexto, Membro<&TEmit::xNome>()}, {"xFant", tctTexto, Membro<&TEmit::xFant>()},
    {"IE", tctTexto, Membro<&TEmit::IE>()},       {"IEST", tctTexto, Membro<&TEmit::IEST>()},
    {"IM", tctTexto, Membro<&TEmit::IM>()},       {"CNAE", tctTexto, Membro<&TEmit::CNAE>()},
    {"CRT", tctTexto, CodigoTXT<&TEmit::CRT, &convNFe::StrToCRT>()},
};

// The issuer's and the recipient's address have the same fields.
template <typename G>
constexpr TCampoTXT<G> kEndereco[] = {
    {"xLgr", tctTexto, Membro<&G::xLgr>()},     {"nro", tctTexto, Membro<&G::nro>()},
    {"xCpl", tctTexto, Membro<&G::xCpl>()},     {"xBairro", tctTexto, Membro<&G::xBairro>()},
    {"cMun", tctInteiro, Membro<&G::cMun>()},   {"xMun", tctTexto, Membro<&G::xMun>()},
    {"UF", tctTexto, Membro<&G::UF>()},         {"CEP", tctInteiro, Membro<&G::CEP>()},
    {"cPais", tctInteiro, Membro<&G::cPais>()}, {"xPais", tctTexto, Membro<&G::xPais>()},
    {"fone", tctTexto, Membro<&G::fone>()},
};

// Withdrawal and delivery places.
template <typename G>
constexpr TCampoTXT<G> kLocal[] = {
    {"xLgr", tctTexto, Membro<&G::xLgr>()},     {"nro", tctTexto, Membro<&G::nro>()},
    {"xCpl", tctTexto, Membro<&G::xCpl>()},     {"xBairro", tctTexto, Membro<&G::xBairro>()},
    {"cMun", tctInteiro, Membro<&G::cMun>()},   {"xMun", tctTexto, Membro<&G::xMun>()},
    {"UF", tctTexto, Membro<&G::UF>()},         {"CEP", tctInteiro, Membro<&G::CEP>()},
    {"cPais", tctInteiro, Membro<&G::cPais>()}, {"xPais", tctTexto, Membro<&G::xPais>()},
    {"fone", tctTexto, Membro<&G::fone>()},     {"email", tctTexto, Membro<&G::email>()},
    {"IE", tctTexto, Membro<&G::IE>()},
};

constexpr TCampoTXT<TAvulsa> kAvulsa[] = {
    {"CNPJ", tctTexto, Membro<&TAvulsa::CNPJ>()},       {"xOrgao", tctTexto, Membro<&TAvulsa::xOrgao>()},
    {"matr", tctTexto, Membro<&TAvulsa::matr>()},       {"xAgente", tctTexto, Membro<&TAvulsa::xAgente>()},
    {"fone", tctTexto, Membro<&TAvulsa::fone>()},       {"UF", tctTexto, Membro<&TAvulsa::UF>()},
    {"nDAR", tctTexto, Membro<&TAvulsa::nDAR>()},       {"dEmi", tctData, Data<&TAvulsa::dEmi>()},
    {"vDAR", tctDecimal, Membro<&TAvulsa::vDAR>()},     {"repEmi", tctTexto, Membro<&TAvulsa::repEmi>()},
    {"dPag", tctData, Data<&TAvulsa::dPag>()},
};

constexpr TCampoTXT<TDest> kDest[] = {
    {"xNome", tctTexto, Membro<&TDest::xNome>()},
    {"indIEDest", tctTexto, CodigoTXT<&TDest::indIEDest, &conv::StrToIndIEDest>()},
    {"IE", tctTexto, Membro<&TDest::IE>()},
    {"ISUF", tctTexto, Membro<&TDest::ISUF>()},
    {"IM", tctTexto, Membro<&TDest::IM>()},
    {"email", tctTexto, Membro<&TDest::email>()},
};

std::string Texto(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tctTexto, nome).AsString(); }
std::string Livre(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tctTextoLivre, nome).AsString(); }

template <typename G>
void LerEndereco(const TNFeRTXT& r, G& endereco) {
  r.LerCampos(endereco, kEndereco<G>);
  if (endereco.cPais == 0) {
    endereco.cPais = 1058;
    endereco.xPais = "BRASIL";
  }
}

constexpr TRegistroTXT kRegistros[] = {
    {"B", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.ide, kIde); }},
    {"B13 BA02", [](TNFeRTXT& r, TNFe& n) { n.ide.NFref.New()->refNFe = Livre(r, "refNFe"); }},
    {"B14 BA03", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.ide.NFref.New()->refNF, kRefNF); }},
    {"B20A BA10",
     [](TNFeRTXT& r, TNFe& n) {
       TNFrefCollectionItem* ref = n.ide.NFref.New();
       r.LerCampos(ref->refNFP, kRefNFP);
       r.LerCampos(*ref, kRefCTe31);
     }},
    {"B20D BA13",
     [](TNFeRTXT& r, TNFe& n) {
       if (n.ide.NFref.Count() > 0) n.ide.NFref.Last()->refNFP.CNPJCPF = Livre(r, "CNPJ");
     }},
    {"B20E BA14",
     [](TNFeRTXT& r, TNFe& n) {
       if (n.ide.NFref.Count() > 0) n.ide.NFref.Last()->refNFP.CNPJCPF = Livre(r, "CPF");
     }},
    {"B20I", [](TNFeRTXT& r, TNFe& n) { n.ide.NFref.New()->refCTe = Livre(r, "refCTe"); }},
    {"B20J BA20", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.ide.NFref.New()->refECF, kRefECF); }},
    {"C",
     [](TNFeRTXT& r, TNFe& n) {
       r.LerCampos(n.emit, kEmit);
       n.emit.CNPJCPF = Texto(r, "CNPJ");
       if (n.emit.CNPJCPF.empty()) n.emit.CNPJCPF = Texto(r, "CPF");
     }},
    {"C02",
     [](TNFeRTXT& r, TNFe& n) {
       if (n.emit.CNPJCPF.empty()) n.emit.CNPJCPF = Texto(r, "CNPJ");
     }},
    {"C02A",
     [](TNFeRTXT& r, TNFe& n) {
       if (n.emit.CNPJCPF.empty()) n.emit.CNPJCPF = Texto(r, "CPF");
     }},
    {"C05", [](TNFeRTXT& r, TNFe& n) { LerEndereco(r, n.emit.enderEmit); }},
    {"D", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.avulsa, kAvulsa); }},
    {"E", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.dest, kDest); }},
    {"E02", [](TNFeRTXT& r, TNFe& n) { n.dest.CNPJCPF = Texto(r, "CNPJ"); }},
    {"E03", [](TNFeRTXT& r, TNFe& n) { n.dest.CNPJCPF = Texto(r, "CPF"); }},
    {"E03A", [](TNFeRTXT& r, TNFe& n) { n.dest.idEstrangeiro = Texto(r, "idEstrangeiro"); }},
    {"E05", [](TNFeRTXT& r, TNFe& n) { LerEndereco(r, n.dest.enderDest); }},
    {"F", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.retirada, kLocal<TRetirada>); }},
    {"F02", [](TNFeRTXT& r, TNFe& n) { n.retirada.CNPJCPF = Texto(r, "CNPJ"); }},
    {"F02A", [](TNFeRTXT& r, TNFe& n) { n.retirada.CNPJCPF = Texto(r, "CPF"); }},
    {"F02B", [](TNFeRTXT& r, TNFe& n) { n.retirada.xNome = Texto(r, "xNome"); }},
    {"G", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.entrega, kLocal<TEntrega>); }},
    {"G02", [](TNFeRTXT& r, TNFe& n) { n.entrega.CNPJCPF = Texto(r, "CNPJ"); }},
    {"G02A", [](TNFeRTXT& r, TNFe& n) { n.entrega.CNPJCPF = Texto(r, "CPF"); }},
    {"G02B", [](TNFeRTXT& r, TNFe& n) { n.entrega.xNome = Texto(r, "xNome"); }},
    {"GA02", [](TNFeRTXT& r, TNFe& n) { n.autXML.New()->CNPJCPF = Texto(r, "CNPJ"); }},
    {"GA03", [](TNFeRTXT& r, TNFe& n) { n.autXML.New()->CNPJCPF = Texto(r, "CPF"); }},
};

}  // namespace

std::span<const TRegistroTXT> RegistrosIdentificacaoTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
