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
using enum TTipoDelimitado;

// Names the version's line lacks are still assigned: dates become zero and codes the converter's
// first value. That is why dhEmi and dEmi, which share one member, need version bounds that keep
// them apart: if both were read, the absent one would write zero over the date just taken. The
// same holds for dhSaiEnt and dSaiEnt.
constexpr TDescricaoCampo<TIde> kIde[] = {
    CampoDelimitado("cUF", tdInteiro, Membro<&TIde::cUF>()),
    CampoDelimitado("cNF", tdInteiro, Membro<&TIde::cNF>()),
    CampoDelimitado("natOp", tdTexto, Membro<&TIde::natOp>()),
    CampoDelimitado("indPag", tdTexto, CodigoTXT<&TIde::indPag, &convNFe::StrToIndPag>(), 0, 4.0),
    CampoDelimitado("mod", tdInteiro, Membro<&TIde::mod>()),
    CampoDelimitado("serie", tdInteiro, Membro<&TIde::serie>()),
    CampoDelimitado("nNF", tdInteiro, Membro<&TIde::nNF>()),
    CampoDelimitado("dhEmi", tdDataHora, Data<&TIde::dEmi>(), 3.1),
    CampoDelimitado("dhSaiEnt", tdDataHora, Data<&TIde::dSaiEnt>(), 3.1),
    CampoDelimitado("dEmi", tdData, Data<&TIde::dEmi>(), 0, 3.1),
    CampoDelimitado("dSaiEnt", tdData, Data<&TIde::dSaiEnt>(), 0, 3.1),
    CampoDelimitado("hSaiEnt", tdHora, Data<&TIde::hSaiEnt>(), 0, 3.1),
    CampoDelimitado("tpNF", tdTexto, CodigoTXT<&TIde::tpNF, &conv::StrToTpNF>()),
    CampoDelimitado("idDest", tdTexto, CodigoTXT<&TIde::idDest, &convNFe::StrToDestinoOperacao>()),
    CampoDelimitado("cMunFG", tdInteiro, Membro<&TIde::cMunFG>()),
    CampoDelimitado("tpImp", tdTexto, CodigoTXT<&TIde::tpImp, &conv::StrToTpImp>()),
    CampoDelimitado("tpEmis", tdTexto, CodigoTXT<&TIde::tpEmis, &conv::StrToTpEmis>()),
    CampoDelimitado("cDV", tdInteiro, Membro<&TIde::cDV>()),
    CampoDelimitado("tpAmb", tdTexto, CodigoTXT<&TIde::tpAmb, &conv::StrToTpAmb>()),
    CampoDelimitado("finNFe", tdTexto, CodigoTXT<&TIde::finNFe, &convNFe::StrToFinalidadeNFe>()),
    CampoDelimitado("indFinal", tdTexto, CodigoTXT<&TIde::indFinal, &convNFe::StrToConsumidorFinal>()),
    CampoDelimitado("indPres", tdTexto, CodigoTXT<&TIde::indPres, &convNFe::StrToPresencaComprador>()),
    // Only the later 4.00 line names it; any other gives the first value.
    CampoDelimitado("indIntermed", tdTexto, CodigoTXT<&TIde::indIntermed, &convNFe::StrToIndIntermed>(), 4.0),
    CampoDelimitado("procEmi", tdTexto, CodigoTXT<&TIde::procEmi, &conv::StrToProcEmi>()),
    CampoDelimitado("verProc", tdTexto, Membro<&TIde::verProc>()),
    CampoDelimitado("dhCont", tdDataHora, Data<&TIde::dhCont>()),
    CampoDelimitado("xJust", tdTexto, Membro<&TIde::xJust>()),
};

// AAMM stays text because its leading zero counts: "0905" read as a number would become 905.
constexpr TDescricaoCampo<TRefNF> kRefNF[] = {
    CampoDelimitado("cUF", tdInteiro, Membro<&TRefNF::cUF>()),   CampoDelimitado("AAMM", tdTextoLivre, Membro<&TRefNF::AAMM>()),
    CampoDelimitado("CNPJ", tdTextoLivre, Membro<&TRefNF::CNPJ>()), CampoDelimitado("mod", tdInteiro, Membro<&TRefNF::mod>()),
    CampoDelimitado("serie", tdInteiro, Membro<&TRefNF::serie>()), CampoDelimitado("nNF", tdInteiro, Membro<&TRefNF::nNF>()),
};

// Differs from kRefNF in keeping mod as text, so "04" does not shrink to 4. The producer's CNPJ or
// CPF is not here because it arrives in a record of its own, B20D or B20E, after this one.
constexpr TDescricaoCampo<TRefNFP> kRefNFP[] = {
    CampoDelimitado("cUF", tdInteiro, Membro<&TRefNFP::cUF>()),   CampoDelimitado("AAMM", tdTextoLivre, Membro<&TRefNFP::AAMM>()),
    CampoDelimitado("IE", tdTexto, Membro<&TRefNFP::IE>()),       CampoDelimitado("mod", tdTexto, Membro<&TRefNFP::mod>()),
    CampoDelimitado("serie", tdInteiro, Membro<&TRefNFP::serie>()), CampoDelimitado("nNF", tdInteiro, Membro<&TRefNFP::nNF>()),
};

// Kept apart from kRefNFP because refCTe belongs to the reference itself, not to its refNFP group,
// although both come from the same record.
constexpr TDescricaoCampo<TNFrefCollectionItem> kRefCTe31[] = {
    CampoDelimitado("refCTe", tdTextoLivre, Membro<&TNFrefCollectionItem::refCTe>(), 3.1),
};

// Equipment and coupon numbers are text, so their leading zeros survive.
constexpr TDescricaoCampo<TRefECF> kRefECF[] = {
    CampoDelimitado("mod", tdTexto, CodigoTXT<&TRefECF::mod, &convNFe::StrToECFModRef>()),
    CampoDelimitado("nECF", tdTexto, Membro<&TRefECF::nECF>()),
    CampoDelimitado("nCOO", tdTexto, Membro<&TRefECF::nCOO>()),
};

// CNPJ and CPF are left out because both end in the single member CNPJCPF; reading them as two
// rows would let an empty CPF erase the CNPJ.
constexpr TDescricaoCampo<TEmit> kEmit[] = {
    CampoDelimitado("xNome", tdTexto, Membro<&TEmit::xNome>()), CampoDelimitado("xFant", tdTexto, Membro<&TEmit::xFant>()),
    CampoDelimitado("IE", tdTexto, Membro<&TEmit::IE>()),       CampoDelimitado("IEST", tdTexto, Membro<&TEmit::IEST>()),
    CampoDelimitado("IM", tdTexto, Membro<&TEmit::IM>()),       CampoDelimitado("CNAE", tdTexto, Membro<&TEmit::CNAE>()),
    CampoDelimitado("CRT", tdTexto, CodigoTXT<&TEmit::CRT, &convNFe::StrToCRT>()),
};

// The issuer's and the recipient's address have the same fields.
template <typename G>
constexpr TDescricaoCampo<G> kEndereco[] = {
    CampoDelimitado("xLgr", tdTexto, Membro<&G::xLgr>()),     CampoDelimitado("nro", tdTexto, Membro<&G::nro>()),
    CampoDelimitado("xCpl", tdTexto, Membro<&G::xCpl>()),     CampoDelimitado("xBairro", tdTexto, Membro<&G::xBairro>()),
    CampoDelimitado("cMun", tdInteiro, Membro<&G::cMun>()),   CampoDelimitado("xMun", tdTexto, Membro<&G::xMun>()),
    CampoDelimitado("UF", tdTexto, Membro<&G::UF>()),         CampoDelimitado("CEP", tdInteiro, Membro<&G::CEP>()),
    CampoDelimitado("cPais", tdInteiro, Membro<&G::cPais>()), CampoDelimitado("xPais", tdTexto, Membro<&G::xPais>()),
    CampoDelimitado("fone", tdTexto, Membro<&G::fone>()),
};

// Withdrawal and delivery places.
template <typename G>
constexpr TDescricaoCampo<G> kLocal[] = {
    CampoDelimitado("xLgr", tdTexto, Membro<&G::xLgr>()),     CampoDelimitado("nro", tdTexto, Membro<&G::nro>()),
    CampoDelimitado("xCpl", tdTexto, Membro<&G::xCpl>()),     CampoDelimitado("xBairro", tdTexto, Membro<&G::xBairro>()),
    CampoDelimitado("cMun", tdInteiro, Membro<&G::cMun>()),   CampoDelimitado("xMun", tdTexto, Membro<&G::xMun>()),
    CampoDelimitado("UF", tdTexto, Membro<&G::UF>()),         CampoDelimitado("CEP", tdInteiro, Membro<&G::CEP>()),
    CampoDelimitado("cPais", tdInteiro, Membro<&G::cPais>()), CampoDelimitado("xPais", tdTexto, Membro<&G::xPais>()),
    CampoDelimitado("fone", tdTexto, Membro<&G::fone>()),     CampoDelimitado("email", tdTexto, Membro<&G::email>()),
    CampoDelimitado("IE", tdTexto, Membro<&G::IE>()),
};

// Unlike the issuer and recipient tables, this one takes the CNPJ as a plain row, since the group
// has no CPF to share the member with. Both dates are days without a time.
constexpr TDescricaoCampo<TAvulsa> kAvulsa[] = {
    CampoDelimitado("CNPJ", tdTexto, Membro<&TAvulsa::CNPJ>()),       CampoDelimitado("xOrgao", tdTexto, Membro<&TAvulsa::xOrgao>()),
    CampoDelimitado("matr", tdTexto, Membro<&TAvulsa::matr>()),       CampoDelimitado("xAgente", tdTexto, Membro<&TAvulsa::xAgente>()),
    CampoDelimitado("fone", tdTexto, Membro<&TAvulsa::fone>()),       CampoDelimitado("UF", tdTexto, Membro<&TAvulsa::UF>()),
    CampoDelimitado("nDAR", tdTexto, Membro<&TAvulsa::nDAR>()),       CampoDelimitado("dEmi", tdData, Data<&TAvulsa::dEmi>()),
    CampoDelimitado("vDAR", tdDecimal, Membro<&TAvulsa::vDAR>()),     CampoDelimitado("repEmi", tdTexto, Membro<&TAvulsa::repEmi>()),
    CampoDelimitado("dPag", tdData, Data<&TAvulsa::dPag>()),
};

// Holds nothing that identifies the recipient by number: E02, E03 and E03A bring the CNPJ, the CPF
// or the foreign identifier. E02 and E03 write the same member without looking at it, so the later
// of the two stands, even when it is empty.
constexpr TDescricaoCampo<TDest> kDest[] = {
    CampoDelimitado("xNome", tdTexto, Membro<&TDest::xNome>()),
    CampoDelimitado("indIEDest", tdTexto, CodigoTXT<&TDest::indIEDest, &conv::StrToIndIEDest>()),
    CampoDelimitado("IE", tdTexto, Membro<&TDest::IE>()),
    CampoDelimitado("ISUF", tdTexto, Membro<&TDest::ISUF>()),
    CampoDelimitado("IM", tdTexto, Membro<&TDest::IM>()),
    CampoDelimitado("email", tdTexto, Membro<&TDest::email>()),
};

// For texts in which XML escapes may stand: the tdTexto kind turns them back into plain
// characters.
std::string Texto(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tdTexto, nome).AsString(); }
// For keys and numbers, taken as they stand apart from leading blanks, with no escapes turned
// back.
std::string Livre(const TNFeRTXT& r, std::string_view nome) { return r.LerCampo(tdTextoLivre, nome).AsString(); }

// Shared by C05 and E05, whose groups are different types with equally named members. The
// withdrawal and delivery places do not pass through here, so an absent country stays 0 there.
template <typename G>
void LerEndereco(const TNFeRTXT& r, G& endereco) {
  r.LerCampos(endereco, kEndereco<G>);
  // An empty or absent cPais reads as 0, and the country is then taken to be Brazil. The name is
  // replaced together with the code, even if the record gave one, so the two cannot disagree; any
  // other code leaves both as read.
  if (endereco.cPais == 0) {
    endereco.cPais = 1058;
    endereco.xPais = "BRASIL";
  }
}

// Where an entry lists two identifiers, both lead to the same reading, as "B13" and "BA02" do.
// New() adds an element on each call, so every repeated B13 line gives one more reference and
// every GA02 or GA03 line one more authorised party. Records writing to single groups, such as
// "E", overwrite what an earlier one left.
constexpr TRegistroTXT kRegistros[] = {
    {"B", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.ide, kIde); }},
    {"B13 BA02", [](TNFeRTXT& r, TNFe& n) { n.ide.NFref.New()->refNFe = Livre(r, "refNFe"); }},
    {"B14 BA03", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.ide.NFref.New()->refNF, kRefNF); }},
    {"B20A BA10",
     [](TNFeRTXT& r, TNFe& n) {
       // One element takes both tables; calling New() for each would split the record into two
       // references.
       TNFrefCollectionItem* ref = n.ide.NFref.New();
       r.LerCampos(ref->refNFP, kRefNFP);
       // Below version 3.1 this reads nothing and refCTe keeps its initial value.
       r.LerCampos(*ref, kRefCTe31);
     }},
    {"B20D BA13",
     [](TNFeRTXT& r, TNFe& n) {
       // Completes the reference opened by the last record that added one, so B20D must follow its
       // B20A directly. With no reference yet the line is passed over instead of ending the
       // reading.
       if (n.ide.NFref.Count() > 0) n.ide.NFref.Last()->refNFP.CNPJCPF = Livre(r, "CNPJ");
     }},
    {"B20E BA14",
     [](TNFeRTXT& r, TNFe& n) {
       // Writes the same member as B20D: if both records follow one B20A, the later one stands.
       if (n.ide.NFref.Count() > 0) n.ide.NFref.Last()->refNFP.CNPJCPF = Livre(r, "CPF");
     }},
    {"B20I", [](TNFeRTXT& r, TNFe& n) { n.ide.NFref.New()->refCTe = Livre(r, "refCTe"); }},
    {"B20J BA20", [](TNFeRTXT& r, TNFe& n) { r.LerCampos(n.ide.NFref.New()->refECF, kRefECF); }},
    {"C",
     [](TNFeRTXT& r, TNFe& n) {
       r.LerCampos(n.emit, kEmit);
       // Assigned without a test, so "C" must come before C02 and C02A: coming later, a "C" line
       // without either number would clear the one they gave.
       n.emit.CNPJCPF = Texto(r, "CNPJ");
       // The CPF is looked up only when the CNPJ came out empty, whether its field was blank or
       // the version's line does not name it.
       if (n.emit.CNPJCPF.empty()) n.emit.CNPJCPF = Texto(r, "CPF");
     }},
    {"C02",
     [](TNFeRTXT& r, TNFe& n) {
       // Fills the number only if "C" left it empty, so a number already read is never replaced.
       if (n.emit.CNPJCPF.empty()) n.emit.CNPJCPF = Texto(r, "CNPJ");
     }},
    {"C02A",
     [](TNFeRTXT& r, TNFe& n) {
       // Same rule as C02. When a text carries C02 with a CNPJ and then C02A, the CNPJ stays;
       // after an empty C02, the CPF is taken.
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

// The span points at a constant table that lasts as long as the program, so callers may keep it.
// The unnamed namespace lets the tax records' source have its own kRegistros without a clash.
std::span<const TRegistroTXT> RegistrosIdentificacaoTXT() { return kRegistros; }

}  // namespace vero::documents::nfe
