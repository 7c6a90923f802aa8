// The NF-e XML field tables against the published 4.00 layout (and 3.10
// for the rows only that layout has). One row per table; a new table joins
// with one row, and a table missing from the list fails.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TabelaNoEsquema.h"
#include "documents/nfe/NFeCampos.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::nfe::campos;
using esq::TModo;

// Compares the constant field tables of the NF-e writer with the XSD files and checks that no
// table is left out. TabelasNFe pairs the fields of each table, gathered through TLinhasNFe, with
// a schema file and an element path. The first test builds that list once for each rate setting
// and hands all rows to ConferirTabelas along with kAceitasNFe, the differences already accepted.
// The second reads the header as text and looks up each declared constant in the same list. Both
// rest on the row label: its first word must be the constant's name, and the whole label is what
// kAceitasNFe refers to.
constexpr const char* k400 = "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/leiauteNFe_v4.00.xsd";
// Used by the three rows at the end of the list. Their fields indPag, clEnq and pMixGN are
// accepted as "ausente" against 4.00, so without these rows their descriptions would be compared
// with no layout that has them.
constexpr const char* k310 = "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4/leiauteNFe_v3.10.xsd";
// Marks a row that has no schema to be compared with; the fourth column then holds the reason
// instead of a path. Such a row still has to be listed, because the second test asks for the name
// of every constant it finds in the header.
constexpr const char* kSemEsquema = nullptr;

// Must stay the first of these strings. They are built at start-up in the order they are written,
// and P, M and T start from I, so moving it below them would make them read a string that is not
// constructed yet.
const std::string I = "TNFe/infNFe/";
const std::string P = I + "det/prod/";
const std::string M = I + "det/imposto/";
// Depends on M, which depends on I, and comes out as "TNFe/infNFe/det/imposto/IBSCBS/". The final
// slash lets a row add its group name directly, as in R + "gIBSCBS/gCBS".
const std::string R = M + "IBSCBS/";
// Like P, M and R, this prefix also serves as a complete path, in the kVNFTot row. Paths therefore
// reach ConferirTabelas both with a final slash and without one.
const std::string T = I + "total/";

// The rates as the writer's two settings write them: 2 decimals in 1 to 5
// digits, or 4 decimals in 1 to 7.
const TContextoCampos kTaxas[] = {{TFormatoCampo::fcDecimal2, 1, 5, 4.00}, {TFormatoCampo::fcDecimal4, 1, 7, 4.00}};

// A table's rows, with the rates of the setting under check.
struct TLinhasNFe {
  // Not owned: it points at the context given to TabelasNFe, which must live as long as this
  // object is used. Both operators dereference it, so it must not be null.
  const TContextoCampos* taxa;
  // Takes a table by its constant, or a single member such as kObsCont.xTexto. Inside this
  // template T is the type of the argument and hides the path prefix T. The version is 4.00 unless
  // the row gives another, as the 2.00 and 3.10 rows do.
  template <typename T>
  std::vector<esq::TCampoVerificado> operator()(const T& tabela, double versao = 4.00) const {
    return Linhas(tabela, versao, taxa);
  }
  // The fields of a layout struct, in its order.
  template <typename G>
  std::vector<esq::TCampoVerificado> operator()(std::initializer_list<TDescricaoCampo<G>> campos,
                                                double versao = 4.00) const {
    // Serves the calls with a braced list, such as L({kIPI.clEnq}, 3.10). Such a list has no type
    // from which the other overload could deduce T, while here G is deduced from the elements, so
    // all fields of one call must be descriptions for the same G.
    return Linhas(campos, versao, taxa);
  }
};

// Builds the whole list anew on each call. The rate setting changes only the fields gathered for a
// row, not its label, so the completeness test can use the default setting when it needs nothing
// but the names.
std::vector<TTabelaNoEsquema> TabelasNFe(const TContextoCampos& taxa = kTaxas[0]) {
  // Keeps the address of the parameter, not a copy; it is used only while the list below is being
  // built.
  const TLinhasNFe L{&taxa};
  // The columns are label, fields, schema file, element path and, where needed, a mode. Text after
  // a space in the label separates rows that use one constant twice: "kGEstornoCred item" and
  // "kGEstornoCred total" check the same fields at two paths and have their own accepted
  // differences. Several constants may share one path, as kIde, kIde300 and kIde400 do, when they
  // describe parts of the same element. TModo::Formas is given for ICMS, IPI, PIS and COFINS,
  // which in the NF-e layout nest fields in alternative child elements such as PISAliq and PISNT.
  return {
      // identification and referenced documents
      {"kIde", L(kIde), k400, I + "ide"},
      {"kIde300", L(kIde300), k400, I + "ide"},
      {"kIde400", L(kIde400), k400, I + "ide"},
      {"kIde200", L(kIde200, 2.00), kSemEsquema, "no 2.00 schema in the test data"},
      {"kDhCont200", L(kDhCont200, 2.00), kSemEsquema, "no 2.00 schema in the test data"},
      {"kRefNFe", L(kRefNFe), k400, I + "ide/NFref"},
      {"kRefNFeSig", L(kRefNFeSig), k400, I + "ide/NFref"},
      {"kRefCTe", L(kRefCTe), k400, I + "ide/NFref"},
      {"kRefNF", L(kRefNF), k400, I + "ide/NFref/refNF"},
      {"kRefNFP", L(kRefNFP), k400, I + "ide/NFref/refNFP"},
      {"kRefECFMod", L(kRefECFMod), k400, I + "ide/NFref/refECF"},
      {"kGCompraGov", L(kGCompraGov), k400, I + "ide/gCompraGov"},
      {"kRefNFeAntecipado", L(kRefNFeAntecipado), k400, I + "ide/gPagAntecipado"},
      // parties
      {"kEmit", L(kEmit), k400, I + "emit"},
      {"kEnderEmit", L(kEnderEmit), k400, I + "emit/enderEmit"},
      {"kAvulsa", L(kAvulsa), k400, I + "avulsa"},
      {"kDest", L(kDest), k400, I + "dest"},
      {"kEnderDest", L(kEnderDest), k400, I + "dest/enderDest"},
      {"kRetirada", L(kRetirada), k400, I + "retirada"},
      {"kEntrega", L(kEntrega), k400, I + "entrega"},
      // product
      {"kProd", L(kProd), k400, P},
      {"kProd400", L(kProd400), k400, P},
      {"kNVE", L(kNVE), k400, P},
      {"kGCred", L(kGCred), k400, P + "gCred"},
      {"kDI", L(kDI), k400, P + "DI"},
      {"kAdi", L(kAdi), k400, P + "DI/adi"},
      {"kNDrawExport", L(kNDrawExport), k400, P + "detExport"},
      {"kExportInd", L(kExportInd), k400, P + "detExport/exportInd"},
      {"kRastro", L(kRastro), k400, P + "rastro"},
      {"kVeicProd", L(kVeicProd), k400, P + "veicProd"},
      {"kMed", L(kMed), k400, P + "med"},
      {"kArma", L(kArma), k400, P + "arma"},
      {"kComb", L(kComb), k400, P + "comb"},
      {"kCIDE", L(kCIDE), k400, P + "comb/CIDE"},
      {"kEncerrante", L(kEncerrante), k400, P + "comb/encerrante"},
      {"kOrigComb", L(kOrigComb), k400, P + "comb/origComb"},
      {"kICMSComb", L(kICMSComb, 2.00), kSemEsquema, "a 2.00 group of comb, kept for the INI form"},
      {"kICMSInter", L(kICMSInter, 2.00), kSemEsquema, "a 2.00 group of comb, kept for the INI form"},
      {"kICMSCons", L(kICMSCons, 2.00), kSemEsquema, "a 2.00 group of comb, kept for the INI form"},
      // item
      {"kInfAdProd", L(kInfAdProd), k400, I + "det"},
      {"kVItem", L(kVItem), k400, I + "det"},
      {"kPDevol", L(kPDevol), k400, I + "det/impostoDevol"},
      {"kVIPIDevol", L(kVIPIDevol), k400, I + "det/impostoDevol/IPI"},
      {"kObsItem obsCont", L(kObsItem[0].xTexto), k400, I + "det/obsItem/obsCont"},
      {"kObsItem obsFisco", L(kObsItem[1].xTexto), k400, I + "det/obsItem/obsFisco"},
      {"kDFeReferenciado", L(kDFeReferenciado), k400, I + "det/DFeReferenciado"},
      // taxes
      {"kVTotTrib", L(kVTotTrib), k400, M},
      {"kICMS", L(kICMS), k400, M + "ICMS", TModo::Formas},
      {"kIPI", L({kIPI.clEnq, kIPI.CNPJProd, kIPI.cSelo, kIPI.qSelo, kIPI.cEnq, kIPI.CST, kIPI.vBC, kIPI.qUnid,
                  kIPI.vUnid, kIPI.pIPI, kIPI.vIPI}),
       k400, M + "IPI", TModo::Formas},
      {"kII", L(kII), k400, M + "II"},
      {"kISSQN",
       L({kISSQN.vBC, kISSQN.vAliq, kISSQN.vISSQN, kISSQN.cMunFG, kISSQN.cListServ310, kISSQN.cListServ,
          kISSQN.cSitTrib, kISSQN.vDeducao, kISSQN.vOutro, kISSQN.vDescIncond, kISSQN.vDescCond, kISSQN.vISSRet,
          kISSQN.indISS, kISSQN.cServico, kISSQN.cMun, kISSQN.cPais, kISSQN.nProcesso, kISSQN.indIncentivo}),
       k400, M + "ISSQN"},
      {"kPIS", L({kPIS.CST, kPIS.vBC, kPIS.aliquota, kPIS.qBCProd, kPIS.vAliqProd, kPIS.valor}), k400, M + "PIS",
       TModo::Formas},
      {"kCOFINS", L({kCOFINS.CST, kCOFINS.vBC, kCOFINS.aliquota, kCOFINS.qBCProd, kCOFINS.vAliqProd, kCOFINS.valor}),
       k400, M + "COFINS", TModo::Formas},
      {"kPISST", L({kPISST.vBC, kPISST.aliquota, kPISST.qBCProd, kPISST.vAliqProd, kPISST.valor, kPISST.indSoma}),
       k400, M + "PISST"},
      {"kCOFINSST",
       L({kCOFINSST.vBC, kCOFINSST.aliquota, kCOFINSST.qBCProd, kCOFINSST.vAliqProd, kCOFINSST.valor,
          kCOFINSST.indSoma}),
       k400, M + "COFINSST"},
      {"kICMSUFDest", L(kICMSUFDest), k400, M + "ICMSUFDest"},
      // tax reform, item
      {"kIS", L(kIS), k400, M + "IS"},
      {"kIBSCBS", L(kIBSCBS), k400, R},
      {"kGIBSCBSVBC", L(kGIBSCBSVBC), k400, R + "gIBSCBS"},
      {"kGIBSCBSVIBS", L(kGIBSCBSVIBS), k400, R + "gIBSCBS"},
      {"kFormaIBSUF", L({kFormaIBSUF.aliquota, kFormaIBSUF.valor}), k400, R + "gIBSCBS/gIBSUF"},
      {"kFormaIBSMun", L({kFormaIBSMun.aliquota, kFormaIBSMun.valor}), k400, R + "gIBSCBS/gIBSMun"},
      {"kFormaCBS", L({kFormaCBS.aliquota, kFormaCBS.valor}), k400, R + "gIBSCBS/gCBS"},
      {"kGDif", L(kGDif), k400, R + "gIBSCBS/gIBSUF/gDif"},
      {"kGDevTrib", L(kGDevTrib), k400, R + "gIBSCBS/gIBSUF/gDevTrib"},
      {"kGRed", L(kGRed), k400, R + "gIBSCBS/gIBSUF/gRed"},
      {"kGTribRegularCodigos", L(kGTribRegularCodigos), k400, R + "gIBSCBS/gTribRegular"},
      {"kGTribRegularValores", L(kGTribRegularValores), k400, R + "gIBSCBS/gTribRegular"},
      {"kGTribCompraGov", L(kGTribCompraGov), k400, R + "gIBSCBS/gTribCompraGov"},
      {"kGMonoPadrao", L(kGMonoPadrao), k400, R + "gIBSCBSMono/gMonoPadrao"},
      {"kGMonoReten", L(kGMonoReten), k400, R + "gIBSCBSMono/gMonoReten"},
      {"kGMonoRet", L(kGMonoRet), k400, R + "gIBSCBSMono/gMonoRet"},
      {"kGMonoDif", L(kGMonoDif), k400, R + "gIBSCBSMono/gMonoDif"},
      {"kGIBSCBSMonoTotais", L(kGIBSCBSMonoTotais), k400, R + "gIBSCBSMono"},
      {"kGTransfCred", L(kGTransfCred), k400, R + "gTransfCred"},
      {"kCompetApurAjuste", L(kCompetApurAjuste), k400, R + "gAjusteCompet"},
      {"kGAjusteCompetValores", L(kGAjusteCompetValores), k400, R + "gAjusteCompet"},
      {"kGEstornoCred item", L(kGEstornoCred), k400, R + "gEstornoCred"},
      {"kGCredPresOper", L(kGCredPresOper), k400, R + "gCredPresOper"},
      {"kGIBSCBSCredPres", L(kGIBSCBSCredPres), k400, R + "gCredPresOper/gIBSCredPres"},
      {"kCompetApurZFM", L(kCompetApurZFM), k400, R + "gCredPresIBSZFM"},
      {"kGCredPresIBSZFM", L(kGCredPresIBSZFM), k400, R + "gCredPresIBSZFM"},
      // totals
      {"kICMSTot", L(kICMSTot), k400, T + "ICMSTot"},
      {"kISSQNtotValores", L(kISSQNtotValores), k400, T + "ISSQNtot"},
      {"kISSQNtotDeducoes", L(kISSQNtotDeducoes), k400, T + "ISSQNtot"},
      {"kDCompet", L(kDCompet), k400, T + "ISSQNtot"},
      {"kCRegTrib", L(kCRegTrib), k400, T + "ISSQNtot"},
      {"kRetTrib", L(kRetTrib), k400, T + "retTrib"},
      {"kISTot", L(kISTot), k400, T + "ISTot"},
      {"kVBCIBSCBS", L(kVBCIBSCBS), k400, T + "IBSCBSTot"},
      {"kGIBSUFTot", L(kGIBSUFTot), k400, T + "IBSCBSTot/gIBS/gIBSUF"},
      {"kGIBSMunTot", L(kGIBSMunTot), k400, T + "IBSCBSTot/gIBS/gIBSMun"},
      {"kGIBSTotValores", L(kGIBSTotValores), k400, T + "IBSCBSTot/gIBS"},
      {"kGCBSTot", L(kGCBSTot), k400, T + "IBSCBSTot/gCBS"},
      {"kGMonoTot", L(kGMonoTot), k400, T + "IBSCBSTot/gMono"},
      {"kGEstornoCred total", L(kGEstornoCred), k400, T + "IBSCBSTot/gEstornoCred"},
      {"kVNFTot", L(kVNFTot), k400, T},
      // transport, billing, payment
      {"kModFrete", L(kModFrete), k400, I + "transp"},
      {"kVagaoBalsa", L(kVagaoBalsa), k400, I + "transp"},
      {"kTransporta", L(kTransporta), k400, I + "transp/transporta"},
      {"kRetTransp", L(kRetTransp), k400, I + "transp/retTransp"},
      {"kVeicTransp", L({kVeicTransp.campos[0], kVeicTransp.campos[1], kVeicTransp.campos[2]}), k400,
       I + "transp/veicTransp"},
      {"kReboque", L({kReboque.campos[0], kReboque.campos[1], kReboque.campos[2]}), k400, I + "transp/reboque"},
      {"kVol", L(kVol), k400, I + "transp/vol"},
      {"kLacres", L(kLacres), k400, I + "transp/vol/lacres"},
      {"kFat", L(kFat), k400, I + "cobr/fat"},
      {"kDup", L(kDup), k400, I + "cobr/dup"},
      {"kPag", L(kPag), k400, I + "pag/detPag"},
      {"kPagCNPJ", L(kPagCNPJ), k400, I + "pag/detPag"},
      {"kCard", L(kCard), k400, I + "pag/detPag/card"},
      {"kVTroco", L(kVTroco), k400, I + "pag"},
      // additional information and the rest
      {"kInfIntermed", L(kInfIntermed), k400, I + "infIntermed"},
      {"kInfAdic", L(kInfAdic), k400, I + "infAdic"},
      {"kObsCont", L(kObsCont.xTexto), k400, I + "infAdic/obsCont"},
      {"kObsFisco", L(kObsFisco.xTexto), k400, I + "infAdic/obsFisco"},
      {"kProcRef", L(kProcRef), k400, I + "infAdic/procRef"},
      {"kExporta", L(kExporta), k400, I + "exporta"},
      {"kCompra", L(kCompra), k400, I + "compra"},
      {"kCana", L(kCana), k400, I + "cana"},
      {"kQtdeForDia", L(kQtdeForDia), k400, I + "cana/forDia"},
      {"kDeduc", L(kDeduc), k400, I + "cana/deduc"},
      {"kInfRespTec", L(kInfRespTec), k400, I + "infRespTec"},
      {"kDefensivo", L(kDefensivo), k400, I + "agropecuario/defensivo"},
      {"kGuiaTransito", L(kGuiaTransito), k400, I + "agropecuario/guiaTransito"},
      // the fields 4.00 dropped, in the 3.10 layout that has them
      {"kIde 3.10", L({CampoDe(kIde, "indPag")}, 3.10), k310, I + "ide"},
      {"kIPI 3.10", L({kIPI.clEnq}, 3.10), k310, M + "IPI"},
      {"kComb 3.10", L({CampoDe(kComb, "pMixGN")}, 3.10), k310, P + "comb"},
  };
}

// What the layout the code follows keeps apart from the 4.00 schema: the
// table, the tag, the kind of difference, and why the table stands.
const std::vector<TDiferencaAceita> kAceitasNFe = {
    {"kAdi", "nDraw", "tamanho", "the layout's own size (9..20)"},
    {"kAdi", "nSeqAdic", "tamanho", "the layout's own size (1..3)"},
    {"kAvulsa", "fone", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kAvulsa", "repEmi", "ocorrencia", "optional in the layout: the writer leaves it out when empty"},
    {"kAvulsa", "vDAR", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kAvulsa", "xAgente", "ocorrencia", "optional in the layout: the writer leaves it out when empty"},
    {"kCOFINSST", "indSomaCOFINSST", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kCana", "ref", "ocorrencia", "optional in the layout: the writer leaves it out when empty"},
    {"kCana", "ref", "tamanho", "the layout gives 4-9 for the month reference (\"MM/AAAA\")"},
    {"kCana", "safra", "ocorrencia", "optional in the layout: the writer leaves it out when empty"},
    {"kComb", "CODIF", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kComb", "pGLP", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kComb", "pGNi", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kComb", "pGNn", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kComb", "pMixGN", "ausente", "a field of 3.10 and before, dropped by 4.00; the writer writes it below 4.00 only"},
    {"kComb", "qTemp", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kDI", "tpViaTransp", "tamanho", "the layout's own size (2..2)"},
    {"kDefensivo", "CPFRespTec", "tamanho", "the layout's own size (1..11)"},
    {"kDest", "IE", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kDest", "IE", "tamanho", "the layout's own size (0..14)"},
    {"kDest", "xNome", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kEmit", "IE", "tamanho", "the layout's own size (0..14)"},
    {"kEnderDest", "cMun", "tamanho", "written as a number: IBGE codes always have 7 digits"},
    {"kEnderDest", "cPais", "tamanho", "the layout's own size (2..4)"},
    {"kEnderDest", "xBairro", "tamanho", "the layout's own size (1..60)"},
    {"kEnderEmit", "cMun", "tamanho", "written as a number: IBGE codes always have 7 digits"},
    {"kEnderEmit", "xPais", "tamanho", "the schema fixes \"Brasil\"; the layout gives 1-60"},
    {"kEntrega", "cMun", "tamanho", "written as a number: IBGE codes always have 7 digits"},
    {"kGCredPresIBSZFM", "tpCredPresIBSZFM", "tamanho", "the layout gives 1-15 for the code; the schema lists one-digit codes"},
    {"kGEstornoCred item", "vIBSEstCred", "tamanho", "the layout gives 1-7 (its pair vCBSEstCred has 1-15)"},
    {"kGEstornoCred total", "vIBSEstCred", "tamanho", "the same table as the item group: the layout gives 1-7"},
    {"kGMonoPadrao", "qBCMono", "ocorrencia", "optional in the layout: the writer leaves it out when empty"},
    {"kGMonoRet", "qBCMonoRet", "ocorrencia", "optional in the layout: the writer leaves it out when empty"},
    {"kGMonoReten", "qBCMonoReten", "ocorrencia", "optional in the layout: the writer leaves it out when empty"},
    {"kGuiaTransito", "UFGuia", "tamanho", "the layout's own size (0..2)"},
    {"kICMS", "adRemICMS", "tamanho", "the layout gives this rate 1-5 digits; the schema type allows more"},
    {"kICMS", "adRemICMSRet", "tamanho", "the layout gives this rate 1-5 digits; the schema type allows more"},
    {"kICMS", "adRemICMSReten", "tamanho", "the layout gives this rate 1-5 digits; the schema type allows more"},
    {"kICMSUFDest", "pFCPUFDest", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kICMSUFDest", "vBCFCPUFDest", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kICMSUFDest", "vFCPUFDest", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kIPI", "cEnq", "tamanho", "the layout's own size (3..3)"},
    {"kIPI", "clEnq", "ausente", "a field of 3.10 and before, dropped by 4.00; the writer writes it below 4.00 only"},
    {"kISSQN", "cListServ", "tamanho", "the second row is the item without its separator (\"1401\"), written below 3.10 only"},
    {"kISSQN", "cMun", "tamanho", "written as a number: IBGE codes always have 7 digits"},
    {"kISSQN", "cSitTrib", "ausente", "a 2.00 field (3.10 replaced it with indISS); the writer writes it for 2.00 only"},
    {"kIde", "indPag", "ausente", "a field of 3.10 and before (4.00 moved it to detPag); the writer writes it below 4.00 only"},
    {"kIde", "xJust", "tamanho", "the layout gives 1-256; the schema asks at least 15 characters"},
    {"kInfRespTec", "fone", "tamanho", "the layout gives 7-12"},
    {"kNDrawExport", "nDraw", "tamanho", "the layout's own size (9..20)"},
    {"kPISST", "indSomaPISST", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kProd", "indBemMovelUsado", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},
    {"kRefNFP", "IE", "tamanho", "the layout's own size (1..14)"},
    {"kRetirada", "cMun", "tamanho", "written as a number: IBGE codes always have 7 digits"},
    {"kTransporta", "UF", "tamanho", "the layout's own size (1..2)"},
    {"kTransporta", "xNome", "tamanho", "the layout's own size (1..60)"},
    {"kVeicProd", "CMT", "tamanho", "the layout's own size (9..9)"},
    {"kVeicProd", "anoFab", "tamanho", "the layout's own size (0..4)"},
    {"kVeicProd", "anoMod", "tamanho", "the layout's own size (0..4)"},
    {"kVeicProd", "cilin", "tamanho", "the layout's own size (4..4)"},
    {"kVol", "qVol", "ocorrencia", "required in the layout: the writer writes it only with its group or condition"},

};

// A difference found here is settled either by correcting the field's description or by adding an
// entry to kAceitasNFe with the row's full label, the tag, the kind of difference and a reason.
TEST(CamposNFeNoEsquema, CadaTabelaConfereComOLeiaute) {
  std::vector<TTabelaNoEsquema> tabelas;
  // Runs the list under both settings, because a rate described correctly with 2 decimals may
  // still be wrong with 4. The vector returned by TabelasNFe lives until the inner loop ends, and
  // the non-const reference allows its rows to be moved out instead of copied.
  for (const TContextoCampos& taxa : kTaxas)
    for (TTabelaNoEsquema& t : TabelasNFe(taxa)) tabelas.push_back(std::move(t));
  // One call covers both settings, so every label appears twice in the vector and the same
  // accepted differences serve both passes.
  ConferirTabelas(tabelas, kAceitasNFe);
}

// Every table of the NF-e descriptions has its row: a table added without
// one fails here.
TEST(CamposNFeNoEsquema, NenhumaTabelaForaDaLista) {
  // The constants cannot be enumerated from within C++, so their names are taken from the header's
  // text when the test runs. VERO_SOURCE_DIR has to come from the build and name the directory
  // that contains documents/.
  std::ifstream in(std::string(VERO_SOURCE_DIR) + "/documents/nfe/NFeCampos.h");
  // Ends the test at once when the header cannot be opened. Going on would search an empty text
  // and report only the count at the end, which hides the real cause.
  ASSERT_TRUE(in) << "NFeCampos.h not found";
  std::stringstream texto;
  texto << in.rdbuf();
  // Kept in a named variable because the regex iterators point into this string. Calling
  // texto.str() inside the loop header would give them temporaries that are already gone.
  const std::string fonte = texto.str();
  // Group 1 is the kind of table, group 2 its optional template argument and group 3 the
  // constant's name. A new table must be declared in this form to be noticed: single spaces
  // between the words, no nested template argument, and a name made of k followed by letters and
  // digits. A new kind of table type has to be added to group 1, unless its name is TLeiaute
  // followed by letters, which already matches.
  const std::regex declaracao(
      R"(inline constexpr (TDescricaoCampo|TLeiaute[A-Za-z]*|TFormaAliquota)(<[^>]*>)? (k[A-Za-z0-9]+))");
  std::set<std::string> listadas;
  // Cuts the label at its first space, so "kObsItem obsCont" and "kObsItem obsFisco" both give
  // kObsItem and the set keeps it once. For a label with no space, find returns npos and substr
  // keeps it whole.
  for (const TTabelaNoEsquema& t : TabelasNFe()) listadas.insert(t.Tabela.substr(0, t.Tabela.find(' ')));
  int tabelas = 0;
  // A default-constructed iterator marks the end of the matches. The loop compares in one
  // direction only, from header to list; a row whose constant has been removed already fails to
  // compile.
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
    ++tabelas;
    // EXPECT lets the loop go on after a failure, so one run names every table that lacks a row.
    EXPECT_TRUE(listadas.count((*it)[3].str())) << (*it)[3].str() << " has no row in the list";
  }
  // Guards the loop above, which would pass without checking anything if the pattern stopped
  // matching the header. It needs at least 101 matches; being a lower bound, it does not have to
  // change when a table is added.
  EXPECT_GT(tabelas, 100);
}

}  // namespace
}  // namespace vero::documents::teste
