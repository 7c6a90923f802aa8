// The NFS-e reform-group field tables against the national types of the
// v1.01 schemas (the DPS group TCRTCInfoIBSCBS, the NFS-e group
// TCRTCIBSCBS). One row per table; a table missing from the list fails.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TabelaNoEsquema.h"
#include "documents/nfse/VozuNFSeXIBSCBSCampos.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::nfse::campos;

// Compares the field tables of the NFS-e IBS/CBS groups with one schema file and checks that each
// table declared in the header is listed. De turns a table into checkable fields, and TabelasNFSe
// pairs them with a path that starts at one of two schema types, one for the DPS and one for the
// NFS-e. The first test passes those rows to ConferirTabelas with the accepted differences in
// kAceitasNFSe. The second takes the constants' names from the header's text and looks for them
// among the row labels, so the first word of a label must be a constant's name.
constexpr const char* kTipos = "xsd-nfse/PATCHED-for-libxml2/tiposComplexos_v1.01.xsd";
// Prefix for the groups below the DPS type, as N is for those below the NFS-e type. The final
// slash is part of it: D + "dest" gives "TCRTCInfoIBSCBS/dest". The rows for the two types
// themselves write the name without a slash.
const std::string D = "TCRTCInfoIBSCBS/";
const std::string N = "TCRTCIBSCBS/";

// Converts the descriptions one by one, keeping their order; an empty span gives an empty vector.
// No version or rate setting is involved, unlike in the NF-e tables, so one pass over the list is
// enough.
template <typename G>
std::vector<esq::TCampoVerificado> De(std::span<const TDescricaoCampo<G>> campos) {
  std::vector<esq::TCampoVerificado> r;
  for (const TDescricaoCampo<G>& c : campos) r.push_back(Verificado(c));
  return r;
}
// Needed for tables declared as plain arrays: template deduction does not consider the conversion
// from array to span, so the overload above could not find G by itself. The explicit span in the
// body makes the call go to that overload and not back to this one. Here N is the array's length
// and hides the path prefix N.
template <typename G, size_t N>
std::vector<esq::TCampoVerificado> De(const TDescricaoCampo<G> (&campos)[N]) {
  return De(std::span<const TDescricaoCampo<G>>(campos));
}

std::vector<TTabelaNoEsquema> TabelasNFSe() {
  // The columns are label, fields, schema file and path. The address tables appear once under dest
  // and once under imovel, since each place has its own fields: kEnder and kEnderImovel, kEndExt
  // and kEndExtImovel. The label "kEndExt imovel" keeps the second foreign address apart in the
  // results while its first word still counts as kEndExt in the completeness test. A constant used
  // at a second path would need another row with a suffix of this kind.
  return {
      {"kIBSCBSDPS", De(kIBSCBSDPS), kTipos, "TCRTCInfoIBSCBS"},
      {"kDest", De(kDest), kTipos, D + "dest"},
      {"kEndNac", De(kEndNac), kTipos, D + "dest/end/endNac"},
      {"kEndExt", De(kEndExt), kTipos, D + "dest/end/endExt"},
      {"kEndExt imovel", De(kEndExtImovel), kTipos, D + "imovel/end/endExt"},
      {"kEnder", De(kEnder), kTipos, D + "dest/end"},
      {"kEnderImovel", De(kEnderImovel), kTipos, D + "imovel/end"},
      {"kImovel", De(kImovel), kTipos, D + "imovel"},
      {"kDFeNacional", De(kDFeNacional), kTipos, D + "valores/gReeRepRes/documentos/dFeNacional"},
      {"kDocFiscalOutro", De(kDocFiscalOutro), kTipos, D + "valores/gReeRepRes/documentos/docFiscalOutro"},
      {"kDocOutro", De(kDocOutro), kTipos, D + "valores/gReeRepRes/documentos/docOutro"},
      {"kFornec", De(kFornec), kTipos, D + "valores/gReeRepRes/documentos/fornec"},
      {"kDocumento", De(kDocumento), kTipos, D + "valores/gReeRepRes/documentos"},
      {"kGIBSCBS", De(kGIBSCBS), kTipos, D + "valores/trib/gIBSCBS"},
      {"kGTribRegular", De(kGTribRegular), kTipos, D + "valores/trib/gIBSCBS/gTribRegular"},
      {"kGDif", De(kGDif), kTipos, D + "valores/trib/gIBSCBS/gDif"},
      {"kIBSCBSNFSe", De(kIBSCBSNFSe), kTipos, "TCRTCIBSCBS"},
      {"kValoresNFSe", De(kValoresNFSe), kTipos, N + "valores"},
      {"kUF", De(kUF), kTipos, N + "valores/uf"},
      {"kMun", De(kMun), kTipos, N + "valores/mun"},
      {"kFed", De(kFed), kTipos, N + "valores/fed"},
      {"kTotCIBS", De(kTotCIBS), kTipos, N + "totCIBS"},
      {"kGTribRegularNFSe", De(kGTribRegularNFSe), kTipos, N + "totCIBS/gTribRegular"},
      {"kGTribCompraGov", De(kGTribCompraGov), kTipos, N + "totCIBS/gTribCompraGov"},
      {"kGIBS", De(kGIBS), kTipos, N + "totCIBS/gIBS"},
      {"kGIBSCredPres", De(kGIBSCredPres), kTipos, N + "totCIBS/gIBS/gIBSCredPres"},
      {"kGIBSUFTot", De(kGIBSUFTot), kTipos, N + "totCIBS/gIBS/gIBSUFTot"},
      {"kGIBSMunTot", De(kGIBSMunTot), kTipos, N + "totCIBS/gIBS/gIBSMunTot"},
      {"kGCBS", De(kGCBS), kTipos, N + "totCIBS/gCBS"},
      {"kGCBSCredPres", De(kGCBSCredPres), kTipos, N + "totCIBS/gCBS/gCBSCredPres"},
  };
}

// What the layout keeps apart from the schema: every size and occurrence
// below is the layout's own; the writer alerts and writes the value whole.
const std::vector<TDiferencaAceita> kAceitasNFSe = {
    {"kDest", "xNome", "tamanho",
     "the layout gives the recipient's name 1-300; the schema 1-150"},
    {"kDocumento", "vlrReeRepRes", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kFed", "pAliqEfetCBS", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kFed", "pCBS", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kFed", "pRedAliqCBS", "ocorrencia",
     "the layout writes the three rates of uf, mun and fed as required; the schema has the reduction optional"},
    {"kFed", "pRedAliqCBS", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGCBS", "vCBS", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGCBS", "vDifCBS", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGCBSCredPres", "pCredPresCBS", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGCBSCredPres", "vCredPresCBS", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGDif", "pDifCBS", "tamanho",
     "the layout gives 1-15; the schema's type takes fewer integer digits (a larger value only alerts)"},
    {"kGDif", "pDifMun", "tamanho",
     "the layout gives 1-15; the schema's type takes fewer integer digits (a larger value only alerts)"},
    {"kGDif", "pDifUF", "tamanho",
     "the layout gives 1-15; the schema's type takes fewer integer digits (a larger value only alerts)"},
    {"kGIBS", "vIBSTot", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGIBSCredPres", "pCredPresIBS", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGIBSCredPres", "vCredPresIBS", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGIBSMunTot", "vDifMun", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGIBSMunTot", "vIBSMun", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGIBSUFTot", "vDifUF", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGIBSUFTot", "vIBSUF", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGTribCompraGov", "pCBS", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGTribCompraGov", "pIBSMun", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGTribCompraGov", "pIBSUF", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGTribCompraGov", "vCBS", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGTribCompraGov", "vIBSMun", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGTribCompraGov", "vIBSUF", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGTribRegularNFSe", "pAliqEfeRegCBS", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGTribRegularNFSe", "pAliqEfeRegIBSMun", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGTribRegularNFSe", "pAliqEfeRegIBSUF", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kGTribRegularNFSe", "vTribRegCBS", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGTribRegularNFSe", "vTribRegIBSMun", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kGTribRegularNFSe", "vTribRegIBSUF", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kIBSCBSNFSe", "pRedutor", "tamanho",
     "the layout gives 1-15; the schema's type takes fewer integer digits (a larger value only alerts)"},
    {"kIBSCBSNFSe", "xLocalidadeIncid", "tamanho",
     "the layout bounds the name at 15 like the decimals beside it; a longer one is written whole with an alert"},
    {"kImovel", "cCIB", "tamanho",
     "the layout gives 1-8; the schema fixes 8"},
    {"kMun", "pAliqEfetMun", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kMun", "pIBSMun", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kMun", "pRedAliqMun", "ocorrencia",
     "the layout writes the three rates of uf, mun and fed as required; the schema has the reduction optional"},
    {"kMun", "pRedAliqMun", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kTotCIBS", "vTotNF", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kUF", "pAliqEfetUF", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kUF", "pIBSUF", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kUF", "pRedAliqUF", "ocorrencia",
     "the layout writes the three rates of uf, mun and fed as required; the schema has the reduction optional"},
    {"kUF", "pRedAliqUF", "tamanho",
     "the layout gives every rate 1-7; the schema's type takes fewer integer digits (a larger rate only alerts)"},
    {"kValoresNFSe", "vBC", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
    {"kValoresNFSe", "vCalcReeRepRes", "tamanho",
     "the layout's 1-15 counts the two decimals; the schema's type counts 15 integer digits"},
};

// Entries in kAceitasNFSe are made for one kind of difference at a time. A field that differs in
// both size and occurrence, such as pRedAliqCBS in kFed, therefore has two entries, one "tamanho"
// and one "ocorrencia".
TEST(CamposNFSeNoEsquema, CadaTabelaConfereComOLeiaute) { ConferirTabelas(TabelasNFSe(), kAceitasNFSe); }

// Finds tables that were added to the header without a row above. It works on the source text, so
// it depends on how the constants are written there as well as on their names.
TEST(CamposNFSeNoEsquema, NenhumaTabelaForaDaLista) {
  std::ifstream in(std::string(VERO_SOURCE_DIR) + "/documents/nfse/VozuNFSeXIBSCBSCampos.h");
  // Without this stop, a wrong source directory would show up only as a count of 0 instead of 29.
  ASSERT_TRUE(in) << "VozuNFSeXIBSCBSCampos.h not found";
  std::stringstream texto;
  texto << in.rdbuf();
  // Must outlive the loop, because the iterators and the matches refer to positions in this
  // string.
  const std::string fonte = texto.str();
  // The only group is the constant's name. The template argument is required here and may not
  // contain another one, since [^>]* stops at the first closing bracket. A constant of any other
  // type, a span for example, is neither looked up nor counted.
  const std::regex declaracao(R"(inline constexpr TDescricaoCampo<[^>]*> (k[A-Za-z0-9]+))");
  std::set<std::string> listadas;
  // Only the text before the first space is kept. The 30 rows give 29 names, because "kEndExt" and
  // "kEndExt imovel" both end up as kEndExt.
  for (const TTabelaNoEsquema& t : TabelasNFSe()) listadas.insert(t.Tabela.substr(0, t.Tabela.find(' ')));
  int tabelas = 0;
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
    ++tabelas;
    // A missing name does not stop the loop, so all of them are reported together.
    EXPECT_TRUE(listadas.count((*it)[1].str())) << (*it)[1].str() << " has no row in the list";
  }
  // An exact number, so adding or removing a table means changing it along with the list. It also
  // fails when the pattern misses a declaration, a case the loop cannot notice because it sees
  // only what matched.
  EXPECT_EQ(tabelas, 29);
}

}  // namespace
}  // namespace vero::documents::teste
