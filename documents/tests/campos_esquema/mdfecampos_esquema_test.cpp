// The MDF-e XML field tables against the published layouts: the 3.00 rows
// against 3.00a and 3.00b, the 1.00 rows against the 1.00 package, the
// modal tables against each modal's own schema. One row per table and
// layout; a table missing from the list fails.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TabelaNoEsquema.h"
#include "documents/mdfe/MDFeCampos.h"
#include "documents/mdfe/MDFeCamposModais.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::mdfe;
using namespace vero::documents::mdfe::campos;

// Compares the MDF-e field tables with three schema packages and checks that no table is left out.
// Pacote derives the five schema file names of a package from its folder and version, and Tabelas
// pairs the tables with those files and with paths inside them. Aceitas selects the tolerated
// differences for the same package, and ConferirTabelas receives both lists. The package name,
// appended to each table name after a blank, ties the two lists together. The last test scans the
// two headers as text for tables that have no row. File and table names travel partly as plain
// pointers, so their owners are static objects.
const std::string k300a = "xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a/";
const std::string k300b = "xsd-mdfe/wmixvideo+nfe/src/main/resources/schemas/PL_MDFe_300b_NT012025_1.03/";
const std::string k100 = "xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_100a_NT032015/";
// Takes the place of the schema file in a row that has nothing to be compared with. The path of
// such a row then carries the reason in words, for example "layout 1.00 only".
constexpr const char* kSemEsquema = nullptr;

// The schema files of one layout, kept alive for the checks.
struct TPacote {
  // Serves as the suffix of the table names and must equal the text given to Aceitas and the words
  // used in the Pacotes lists, such as "3.00a".
  std::string nome;
  // Selects the layout, not the package: 3.00a and 3.00b both hold 3.00 here and differ only in
  // name and folder.
  double versao;
  // The general schema and one per modal. The rows keep pointers into these strings, so a package
  // must neither change nor go away while its rows are in use.
  std::string mdfe, rodo, aereo, aquav, ferrov;
};

// The folder has to end with a slash, since the file names are appended directly.
TPacote Pacote(const std::string& nome, const std::string& pasta, double versao) {
  // The file names carry only the layout's number, without the letter of the package. For 3.00b
  // this gives "mdfeModalAereo_v3.00.xsd", the same name as in 3.00a but in another folder.
  const std::string v = versao < 3 ? "1.00" : "3.00";
  return {nome,
          versao,
          pasta + "mdfe_v" + v + ".xsd",
          pasta + "mdfeModalRodoviario_v" + v + ".xsd",
          pasta + "mdfeModalAereo_v" + v + ".xsd",
          pasta + "mdfeModalAquaviario_v" + v + ".xsd",
          pasta + "mdfeModalFerroviario_v" + v + ".xsd"};
}

// The package is built on the first call and lives until the program ends. Returning a reference
// to this one object keeps the pointers taken by Tabelas valid after it returns; a package
// returned by value would leave them dangling.
const TPacote& P300a() {
  static const TPacote p = Pacote("3.00a", k300a, 3.00);
  return p;
}
// Same layout version as 3.00a, so Tabelas gives the same tables and paths, only against the other
// folder's files.
const TPacote& P300b() {
  static const TPacote p = Pacote("3.00b", k300b, 3.00);
  return p;
}
// The version below 3 is what makes Pacote choose the 1.00 file names and Tabelas the 1.00 rows.
const TPacote& P100() {
  static const TPacote p = Pacote("1.00", k100, 1.00);
  return p;
}

// Prefix for paths in the general schema, with its slash at the end. The modal schemas do not use
// it: their paths start at the modal's own element, such as "rodo" or "aquav".
const std::string M = "TMDFe/infMDFe/";

// The tables of one layout; the name carries the package after a blank.
std::vector<TTabelaNoEsquema> Tabelas(const TPacote& p) {
  // Handed to Linhas with each table, so one table with rows for both layouts can be checked
  // against either.
  const double v = p.versao;
  // Decides three things: which tables have a schema at all, which extra tables are added, and
  // where kDisp is found.
  const bool v300 = v >= 3;
  // Builds the name under which the checker knows the table: n("kIde") gives "kIde 3.00a" for that
  // package. The names in Aceitas are put together the same way, and the last test cuts them again
  // at the blank.
  auto n = [&](const char* tabela) { return std::string(tabela) + " " + p.nome; };
  // Points into the package, not into a local copy, so it remains good after this function
  // returns.
  const char* mdfe = p.mdfe.c_str();
  // Rows listed for both layouts. A table that only one of them knows, such as kRodo, kAquavMMSI
  // or kInfMDFeSupl, still appears in both, with kSemEsquema and a reason on the side that lacks
  // it. Groups that may occur under several parents are checked at one place: the transport and
  // cargo units are looked up under infCTe.
  std::vector<TTabelaNoEsquema> r = {
      {n("kIde"), Linhas(kIde, v), mdfe, M + "ide"},
      {n("kIdeViagem"), Linhas(kIdeViagem, v), mdfe, M + "ide"},
      {n("kInfMunCarrega"), Linhas(kInfMunCarrega, v), mdfe, M + "ide/infMunCarrega"},
      {n("kInfPercurso"), Linhas(kInfPercurso, v), mdfe, M + "ide/infPercurso"},
      {n("kEmit"), Linhas(kEmit, v), mdfe, M + "emit"},
      {n("kEnderEmit"), Linhas(kEnderEmit, v), mdfe, M + "emit/enderEmit"},
      {n("kInfMunDescarga"), Linhas(kInfMunDescarga, v), mdfe, M + "infDoc/infMunDescarga"},
      {n("kInfCTe"), Linhas(kInfCTe, v), mdfe, M + "infDoc/infMunDescarga/infCTe"},
      {n("kInfNFe"), Linhas(kInfNFe, v), mdfe, M + "infDoc/infMunDescarga/infNFe"},
      {n("kInfMDFeTransp"), Linhas(kInfMDFeTransp, v), mdfe, M + "infDoc/infMunDescarga/infMDFeTransp"},
      {n("kInfCT"), Linhas(kInfCT, v), kSemEsquema, "the published layouts list no paper transport documents"},
      {n("kInfNF"), Linhas(kInfNF, v), kSemEsquema, "the published layouts list no paper invoices"},
      {n("kInfUnidTransp"), Linhas(kInfUnidTransp, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infUnidTransp"},
      {n("kInfUnidTranspQtdRat"), Linhas(kInfUnidTranspQtdRat, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infUnidTransp"},
      {n("kLacUnidTransp"), Linhas(kLacUnidTransp, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infUnidTransp/lacUnidTransp"},
      {n("kInfUnidCarga"), Linhas(kInfUnidCarga, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infUnidTransp/infUnidCarga"},
      {n("kInfUnidCargaQtdRat"), Linhas(kInfUnidCargaQtdRat, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infUnidTransp/infUnidCarga"},
      {n("kLacUnidCarga"), Linhas(kLacUnidCarga, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infUnidTransp/infUnidCarga/lacUnidCarga"},
      {n("kTot"), Linhas(kTot, v), mdfe, M + "tot"},
      {n("kLacres"), Linhas(kLacres, v), mdfe, M + "lacres"},
      {n("kInfAdic"), Linhas(kInfAdic, v), mdfe, M + "infAdic"},
      {n("kInfMDFeSupl"), Linhas(kInfMDFeSupl, v), v300 ? mdfe : kSemEsquema, v300 ? "TMDFe/infMDFeSupl" : "layout 3.00 only"},
      // rodo
      {n("kRodo"), Linhas(kRodo, v), v300 ? kSemEsquema : p.rodo.c_str(), v300 ? "layout 1.00 only" : "rodo"},
      {n("kRodoCodAgPorto"), Linhas(kRodoCodAgPorto, v), p.rodo.c_str(), "rodo"},
      {n("kVeicTracao"), Linhas(kVeicTracao, v), p.rodo.c_str(), "rodo/veicTracao"},
      {n("kVeicTracaoFim"), Linhas(kVeicTracaoFim, v), p.rodo.c_str(), "rodo/veicTracao"},
      {n("kCondutor"), Linhas(kCondutor, v), p.rodo.c_str(), "rodo/veicTracao/condutor"},
      {n("kProp"), Linhas(kProp, v), p.rodo.c_str(), "rodo/veicTracao/prop"},
      {n("kVeicReboque"), Linhas(kVeicReboque, v), p.rodo.c_str(), "rodo/veicReboque"},
      {n("kVeicReboqueFim"), Linhas(kVeicReboqueFim, v), p.rodo.c_str(), "rodo/veicReboque"},
      // aereo, aquav, ferrov
      {n("kAereo"), Linhas(kAereo, v), p.aereo.c_str(), "aereo"},
      {n("kAquav"), Linhas(kAquav, v), p.aquav.c_str(), "aquav"},
      {n("kAquavMMSI"), Linhas(kAquavMMSI, v), v300 ? p.aquav.c_str() : kSemEsquema, v300 ? "aquav" : "the 1.00 layout has no MMSI"},
      {n("kInfTermCarreg"), Linhas(kInfTermCarreg, v), p.aquav.c_str(), "aquav/infTermCarreg"},
      {n("kInfTermDescarreg"), Linhas(kInfTermDescarreg, v), p.aquav.c_str(), "aquav/infTermDescarreg"},
      {n("kInfEmbComb"), Linhas(kInfEmbComb, v), p.aquav.c_str(), "aquav/infEmbComb"},
      {n("kInfUnidCargaVazia"), Linhas(kInfUnidCargaVazia, v), p.aquav.c_str(), "aquav/infUnidCargaVazia"},
      {n("kTrem"), Linhas(kTrem, v), p.ferrov.c_str(), "ferrov/trem"},
      {n("kVag"), Linhas(kVag, v), p.ferrov.c_str(), "ferrov/vag"},
  };
  // These tables are left out entirely for 1.00, so the last test must read the 3.00 list as well
  // to find their names.
  if (v300) {
    // Some rows check one table at one of several similar places: kInfLocalCEP at the loading
    // place and kInfLocalCoordenadas at the unloading place. Tables that share a path, like
    // kInfPag, kInfPagValores and kInfPagAntecip, each cover part of the same group.
    const std::vector<TTabelaNoEsquema> so300 = {
        {n("kInfCTePrestParcial"), Linhas(kInfCTePrestParcial, v), mdfe, M + "infDoc/infMunDescarga/infCTe"},
        {n("kInfEntregaParcial"), Linhas(kInfEntregaParcial, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infEntregaParcial"},
        {n("kInfNFePrestParcial"), Linhas(kInfNFePrestParcial, v), mdfe, M + "infDoc/infMunDescarga/infCTe/infNFePrestParcial"},
        {n("kPeri"), Linhas(kPeri, v), mdfe, M + "infDoc/infMunDescarga/infCTe/peri"},
        {n("kInfResp"), Linhas(kInfResp, v), mdfe, M + "seg/infResp"},
        {n("kInfSeg"), Linhas(kInfSeg, v), mdfe, M + "seg/infSeg"},
        {n("kSeg"), Linhas(kSeg, v), mdfe, M + "seg"},
        {n("kAver"), Linhas(kAver, v), mdfe, M + "seg"},
        {n("kProdPred"), Linhas(kProdPred, v), mdfe, M + "prodPred"},
        {n("kInfLocalCEP"), Linhas(kInfLocalCEP, v), mdfe, M + "prodPred/infLotacao/infLocalCarrega"},
        {n("kInfLocalCoordenadas"), Linhas(kInfLocalCoordenadas, v), mdfe, M + "prodPred/infLotacao/infLocalDescarrega"},
        {n("kInfRespTec"), Linhas(kInfRespTec, v), mdfe, M + "infRespTec"},
        {n("kInfRespTecCSRT"), Linhas(kInfRespTecCSRT, v), mdfe, M + "infRespTec"},
        {n("kLacRodo"), Linhas(kLacRodo, v), p.rodo.c_str(), "rodo/lacRodo"},
        {n("kInfANTT"), Linhas(kInfANTT, v), p.rodo.c_str(), "rodo/infANTT"},
        {n("kInfCIOT"), Linhas(kInfCIOT, v), p.rodo.c_str(), "rodo/infANTT/infCIOT"},
        {n("kValePed"), Linhas(kValePed, v), p.rodo.c_str(), "rodo/infANTT/valePed"},
        {n("kDisp"), Linhas(kDisp, v), p.rodo.c_str(), "rodo/infANTT/valePed/disp"},
        {n("kInfContratante"), Linhas(kInfContratante, v), p.rodo.c_str(), "rodo/infANTT/infContratante"},
        {n("kInfContrato"), Linhas(kInfContrato, v), p.rodo.c_str(), "rodo/infANTT/infContratante/infContrato"},
        {n("kInfPag"), Linhas(kInfPag, v), p.rodo.c_str(), "rodo/infANTT/infPag"},
        {n("kInfPagValores"), Linhas(kInfPagValores, v), p.rodo.c_str(), "rodo/infANTT/infPag"},
        {n("kInfPagAntecip"), Linhas(kInfPagAntecip, v), p.rodo.c_str(), "rodo/infANTT/infPag"},
        {n("kComp"), Linhas(kComp, v), p.rodo.c_str(), "rodo/infANTT/infPag/Comp"},
        {n("kInfPrazo"), Linhas(kInfPrazo, v), p.rodo.c_str(), "rodo/infANTT/infPag/infPrazo"},
        {n("kInfBanc"), Linhas(kInfBanc, v), p.rodo.c_str(), "rodo/infANTT/infPag/infBanc"},
        {n("kInfUnidTranspVazia"), Linhas(kInfUnidTranspVazia, v), p.aquav.c_str(), "aquav/infUnidTranspVazia"},
    };
    // Copying is enough here: the schema pointers in the rows lead to the package and not to
    // so300, which ends with this block.
    r.insert(r.end(), so300.begin(), so300.end());
  } else {
    // In 1.00 the valePed group sits directly under rodo, while in 3.00 it is inside infANTT. The
    // same table therefore needs a different path in each branch.
    r.push_back({n("kDisp"), Linhas(kDisp, v), p.rodo.c_str(), "rodo/valePed/disp"});
  }
  return r;
}

// The differences each layout keeps on purpose, with the package after the
// table's name.
std::vector<TDiferencaAceita> Aceitas(const std::string& pacote);

// The package and the text passed to Aceitas have to name the same layout. Otherwise the accepted
// entries would carry another suffix than the tables and would not belong to them.
TEST(CamposMDFeNoEsquema, Tabelas300aConferemComOLeiaute) { ConferirTabelas(Tabelas(P300a()), Aceitas("3.00a")); }
// A separate test per package, so the outcome of each layout shows up under its own name.
TEST(CamposMDFeNoEsquema, Tabelas300bConferemComOLeiaute) { ConferirTabelas(Tabelas(P300b()), Aceitas("3.00b")); }
// Here Aceitas keeps only the entries marked for every package or for 1.00 alone, such as nCompra
// of kDisp.
TEST(CamposMDFeNoEsquema, Tabelas100ConferemComOLeiaute) { ConferirTabelas(Tabelas(P100()), Aceitas("1.00")); }

// Collects the listed names, then looks up each table declared in the two headers among them. A
// row for a deleted table needs no check, because Tabelas uses the constants themselves and would
// no longer compile.
TEST(CamposMDFeNoEsquema, NenhumaTabelaForaDaLista) {
  std::set<std::string> listadas;
  // One 3.00 package is enough: the choice of tables depends on the version only, so 3.00b would
  // add no new name. Package 1.00 is needed for the tables absent from the 3.00 list.
  for (const TPacote* p : {&P300a(), &P100()})
    for (const TTabelaNoEsquema& t : Tabelas(*p)) listadas.insert(t.Tabela.substr(0, t.Tabela.find(' ')));
  // Matches only array declarations with empty brackets and a type argument of letters and digits,
  // with single blanks between the words. A table declared in another form goes unnoticed, so the
  // pattern must follow any change of style in the headers. Group 1 is the table's name.
  const std::regex declaracao(R"(constexpr TDescricaoCampo<[A-Za-z0-9]+> (k[A-Za-z0-9]+)\[\])");
  // Counts over both headers together, so it is set to zero outside the loop.
  int tabelas = 0;
  for (const char* arquivo : {"/documents/mdfe/MDFeCampos.h", "/documents/mdfe/MDFeCamposModais.h"}) {
    std::ifstream in(std::string(VERO_SOURCE_DIR) + arquivo);
    // Ends the test when a header cannot be opened, and names the file.
    ASSERT_TRUE(in) << arquivo;
    std::stringstream texto;
    texto << in.rdbuf();
    // The regex iterators point into this string, so it has to stay alive for the whole inner
    // loop.
    const std::string fonte = texto.str();
    for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
      ++tabelas;
      EXPECT_TRUE(listadas.count((*it)[1].str())) << (*it)[1].str() << " has no row in the list";
    }
  }
  // Guards against a test that passes without looking at anything: if the pattern stopped
  // matching, the loop would report no missing table. It is a lower bound, so new tables do not
  // require a change here.
  EXPECT_GT(tabelas, 50);
}

// A difference the layout keeps in the packages named (blank-separated).
struct TDiferencaMDFe {
  // The bare table name; Aceitas adds the package suffix.
  const char* Tabela;
  const char* Tag;
  // The kind of difference as the checker names it. The entries below use tamanho, ocorrencia,
  // padrao and ausente.
  const char* Tipo;
  // Each word must equal a package name in full, since Aceitas looks for whole words.
  const char* Pacotes;
  const char* Motivo;
};

// Names every package, so a new one has to be added here as well if the common differences are to
// apply to it.
constexpr const char* kTodos = "3.00a 3.00b 1.00";
constexpr const char* k300 = "3.00a 3.00b";

// One entry per table, tag and kind, with the packages where it holds. The same table may differ
// by layout: kDisp accepts nCompra in 1.00 only, and tpValePed in the two 3.00 packages only.
const TDiferencaMDFe kAceitasMDFe[] = {
    {"kAereo", "dVoo", "ocorrencia", kTodos, "the layout writes the flight date only when given"},
    {"kAquavMMSI", "MMSI", "tamanho", k300, "the layout sizes the MMSI 1-9"},
    {"kDisp", "nCompra", "ocorrencia", "1.00", "the layout writes the receipt number only when given"},
    {"kDisp", "tpValePed", "tamanho", k300, "the layout sizes the voucher type 1-2"},
    {"kEmit", "IE", "ocorrencia", k300, "the layout always writes the issuer's IE"},
    {"kEnderEmit", "CEP", "ocorrencia", kTodos, "the layout always writes the issuer's CEP"},
    {"kEnderEmit", "email", "padrao", kTodos, "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kIde", "tpTransp", "ocorrencia", k300, "required when written; the writer leaves ttNenhum out"},
    {"kIdeViagem", "dhIniViagem", "ocorrencia", kTodos, "required when written; the writer leaves a zero date out"},
    {"kInfContrato", "NroContrato", "tamanho", k300, "the layout sizes the contract number 1-20"},
    {"kInfLocalCoordenadas", "latitude", "tamanho", k300, "the layout sizes the latitude 1-10 with six decimals"},
    {"kInfLocalCoordenadas", "longitude", "tamanho", k300, "the layout sizes the longitude 1-11 with six decimals"},
    {"kInfMDFeSupl", "qrCodMDFe", "tamanho", k300, "the layout sizes the CDATA-wrapped text 50-1000"},
    {"kInfPagValores", "indAntecipaAdiant", "ocorrencia", k300, "required when written; the writer writes it only for yes"},
    {"kInfRespTec", "email", "padrao", k300, "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kInfUnidCargaQtdRat", "qtdRat", "ocorrencia", kTodos, "the layout always writes the cargo unit's apportioned quantity"},
    {"kLacres", "nLacre", "tamanho", kTodos, "the layout sizes a seal 1-20"},
    {"kPeri", "nONU", "tamanho", k300, "the layout sizes the UN number 1-15"},
    {"kTot", "qCT", "ausente", kTodos, "the layout writes the paper-document count when the model holds one"},
    {"kTot", "qNF", "ausente", kTodos, "the layout writes the paper-invoice count when the model holds one"},
    {"kTot", "qCTe", "tamanho", kTodos, "the layout sizes the counts 1-4"},
    {"kTot", "qNFe", "tamanho", kTodos, "the layout sizes the counts 1-4"},
    {"kTot", "qMDFe", "tamanho", kTodos, "the layout sizes the counts 1-4"},
    {"kTrem", "xPref", "tamanho", kTodos, "the layout sizes the train prefix 14-14"},
    {"kVag", "TU", "tamanho", kTodos, "the layout sizes the wagon's weights 1-7 with three decimals"},
    {"kVag", "pesoBC", "tamanho", k300, "the layout sizes the wagon's weights 1-7 with three decimals"},
    {"kVag", "pesoR", "tamanho", k300, "the layout sizes the wagon's weights 1-7 with three decimals"},
    {"kVag", "tpVag", "tamanho", k300, "the layout sizes the wagon type 1-3"},
    {"kVeicTracao", "capM3", "tamanho", kTodos, "the layout sizes the capacities 1-6"},
    {"kVeicTracao", "placa", "tamanho", kTodos, "the layout sizes a plate 1-7"},
    {"kVeicTracaoFim", "UF", "ocorrencia", "1.00", "the layout writes the vehicle's State only when given"},
    {"kVeicReboque", "capM3", "tamanho", kTodos, "the layout sizes the capacities 1-6"},
    {"kVeicReboque", "placa", "tamanho", kTodos, "the layout sizes a plate 1-7"},
    {"kVeicReboqueFim", "UF", "ocorrencia", "1.00", "the layout writes the trailer's State only when given"},
    {"kValePed", "categCombVeic", "tamanho", k300, "the layout sizes the category 1-2"},
};

// Turns the shared list into the checker's form for one package, giving "kTot 3.00a" where the
// entry says kTot. An unknown package name matches no entry and gives an empty list.
std::vector<TDiferencaAceita> Aceitas(const std::string& pacote) {
  // The table names with their package, alive for the whole run.
  static std::deque<std::string> nomes;
  std::vector<TDiferencaAceita> r;
  for (const TDiferencaMDFe& d : kAceitasMDFe) {
    // Both sides are padded with blanks so that only whole words match: " 3.00a 3.00b " contains "
    // 3.00b " but not " 3.00 ". Without the padding, a name that is part of another would be
    // accepted too.
    if ((std::string(" ") + d.Pacotes + " ").find(" " + pacote + " ") == std::string::npos) continue;
    // A deque does not move its elements when it grows at the end, so pointers to earlier names
    // remain valid. In a vector, growth would move the strings, and short ones such as "kTot 1.00"
    // may keep their characters inside the moved object. Each call adds its names anew and removes
    // none.
    const std::string& nome = nomes.emplace_back(std::string(d.Tabela) + " " + pacote);
    // Only the name needs this storage; the tag, kind and reason point to string literals, which
    // last as long as the program.
    r.push_back({nome.c_str(), d.Tag, d.Tipo, d.Motivo});
  }
  return r;
}

}  // namespace
}  // namespace vero::documents::teste
