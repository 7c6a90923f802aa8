// The CT-e XML field tables against the published 4.00 layouts of the four
// kinds (the tax-reform additions against their own package). A table that
// serves several kinds is held against each kind's group, with the rows
// that kind writes. One row per table; a table missing from the list fails.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CTeLinhasEsquema.h"
#include "TabelaNoEsquema.h"
#include "documents/cte/CTeCampos.h"
#include "documents/cte/CTeCamposNormal.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::cte;
using namespace vero::documents::cte::campos;
using esq::TModo;

// A row names one schema file by one of these paths. The file name cte_v4.00.xsd occurs twice:
// kCTe is the copy in PL_CTe_400 and kRTC the one in PL_CTe_400_RTC, so a row for a tax-reform
// group such as gCompraGov or imp/IBSCBS has to take kRTC.
constexpr const char* kCTe = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400/cte_v4.00.xsd";
constexpr const char* kCTeOS = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400/cteOS_v4.00.xsd";
constexpr const char* kGTVe = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400/GTVe_v4.00.xsd";
constexpr const char* kSimp = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400/cteSimp_v4.00.xsd";
constexpr const char* kRTC = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cte_v4.00.xsd";
// Marks a row with no schema to be held against. The fourth value of such a row is then a reason
// in words, not a path into a schema. The row must still be listed, because the completeness tests
// below look only at its name.
constexpr const char* kSemEsquema = nullptr;

// Each prefix starts at the type that holds the kind's content and ends in a slash, so a group is
// simply appended: C + "ide" gives "TCTe/infCte/ide". They are std::string and not char pointers
// because two string literals cannot be joined with +.
const std::string C = "TCTe/infCte/";
const std::string O = "TCTeOS/infCte/";
const std::string G = "TGTVe/infCte/";
const std::string S = "TCTeSimp/infCte/";

using namespace cte_esquema;
// The XML rows of a table at this check's layout version.
template <typename T>
std::vector<esq::TCampoVerificado> L(const T& tabela, double versao = 4.00) {
  // The table comes in by reference, so an array keeps its length as part of T instead of decaying
  // to a pointer. The version decides which rows are asked for: the default suits the 4.00
  // schemas, and the few rows about the older layout pass 2.00 themselves.
  return LinhasXml(tabela, versao);
}
template <typename Grupo>
std::vector<esq::TCampoVerificado> L(std::initializer_list<TDescricaoCampo<Grupo>> campos, double versao = 4.00) {
  return LinhasXml(campos, versao);
}

// Each row gives a name, the fields to check, a schema file and the group inside it. The name must
// begin with the constant's exact identifier, followed by a space when a suffix is added: "kIde
// CT-e OS" counts as kIde in the completeness test. The suffix keeps the kinds apart, and the full
// name, suffix included, is what an entry in kAceitasCTe refers to.
std::vector<TTabelaNoEsquema> TabelasCTe() {
  // A table shared by several kinds is cut down with Escolher to the tags that kind has, and the
  // pieces are added in the order the tags stand in the group. Where one tag has several
  // descriptions, the string beside it says which is meant: xObs is "#065" for the CT-e and "#063"
  // for the other three kinds. Several constants may also fill one group, as kToma4Toma, kToma4
  // and kToma4Email do for ide/toma4; each is then a partial list of that group.
  return {
      // ide, per kind
      {"kIde CT-e", L(IdeInicio(true) + Escolher(kIde, {{"indGlobalizado", nullptr}}) + kIdeEnvio + kIdeTrajeto +
                      kIdeRetira + Escolher(kIde, {{"indIEToma", "#036"}}) + kIdeContingencia),
       kCTe, C + "ide"},
      {"kIde CT-e OS", L(IdeInicio(true) + kIdeEnvio + Escolher(kIde, {{"indIEToma", "#027"}}) +
                         Opcionais(kIdeTrajeto) + kIdeContingencia),
       kCTeOS, O + "ide"},
      {"kIde GTV-e", L(IdeInicio(false) + kIdeEnvio + Escolher(kIde, {{"indIEToma", "#036"}, {"dhSaidaOrig", nullptr},
                                                                      {"dhChegadaDest", nullptr}}) +
                       kIdeContingencia),
       kGTVe, G + "ide"},
      {"kIde simplificado", L(IdeInicio(true) + kIdeEnvio + Escolher(kIde, {{"UFIni", "#028"}, {"UFFim", "#029"}}) +
                              kIdeRetira + kIdeContingencia),
       kSimp, S + "ide"},
      {"kIde 2.00", L(Escolher(kIde, {{"forPag", nullptr}, {"refCTE", nullptr}}), 2.00), kSemEsquema,
       "no 2.00 schema in the test data"},
      {"kIdeSoIni", {}, kSemEsquema, "INI keys only"},
      {"kEntregaTipoData", {}, kSemEsquema, "INI keys only"},
      {"kEntregaTipoHora", {}, kSemEsquema, "INI keys only"},
      {"kToma3", L(kToma3), kCTe, C + "ide/toma3"},
      {"kToma3 GTV-e", L(kToma3), kGTVe, G + "ide/toma"},
      {"kToma4Toma", L(kToma4Toma), kCTe, C + "ide/toma4"},
      {"kToma4", L(kToma4), kCTe, C + "ide/toma4"},
      {"kToma4Email", L(kToma4Email), kCTe, C + "ide/toma4"},
      {"kToma4 GTV-e", L(Escolher(kToma4Toma, {{"toma", nullptr}})), kGTVe, G + "ide/tomaTerceiro"},
      {"kInfPercurso", L(kInfPercurso), kCTeOS, O + "ide/infPercurso"},
      {"kGCompraGov", L(kGCompraGov), kRTC, C + "ide/gCompraGov"},
      {"kRefDFe", L(kRefDFe), kRTC, C + "ide/gCompraGov"},
      // compl
      {"kCompl CT-e", L(Escolher(kCompl, {{"xCaracAd", nullptr}, {"xCaracSer", nullptr}, {"xEmi", nullptr},
                                          {"origCalc", nullptr}, {"destCalc", nullptr}, {"xObs", "#065"}})),
       kCTe, C + "compl"},
      {"kCompl CT-e OS", L(Escolher(kCompl, {{"xCaracAd", nullptr}, {"xCaracSer", nullptr}, {"xEmi", nullptr},
                                             {"xObs", "#063"}})),
       kCTeOS, O + "compl"},
      {"kCompl GTV-e", L(Escolher(kCompl, {{"xCaracAd", nullptr}, {"xCaracSer", nullptr}, {"xEmi", nullptr},
                                           {"xObs", "#063"}})),
       kGTVe, G + "compl"},
      {"kCompl simplificado", L(Escolher(kCompl, {{"xCaracAd", nullptr}, {"xCaracSer", nullptr}, {"xObs", "#063"}})),
       kSimp, S + "compl"},
      {"kFluxoOrig", L(kFluxoOrig), kCTe, C + "compl/fluxo"},
      {"kFluxoDest", L(kFluxoDest), kCTe, C + "compl/fluxo"},
      {"kPass", L(kPass), kCTe, C + "compl/fluxo/pass"},
      {"kSemData", L(kSemData), kCTe, C + "compl/Entrega/semData"},
      {"kComData", L(kComData), kCTe, C + "compl/Entrega/comData"},
      {"kNoPeriodo", L(kNoPeriodo), kCTe, C + "compl/Entrega/noPeriodo"},
      {"kSemHora", L(kSemHora), kCTe, C + "compl/Entrega/semHora"},
      {"kComHora", L(kComHora), kCTe, C + "compl/Entrega/comHora"},
      {"kNoInter", L(kNoInter), kCTe, C + "compl/Entrega/noInter"},
      {"kObsCont", L(kObsCont), kCTe, C + "compl/ObsCont"},
      {"kObsCont ObsFisco", L(kObsCont), kCTe, C + "compl/ObsFisco"},
      // emit and the addresses
      {"kEmit", L(kEmit), kCTe, C + "emit"},
      {"kEmitCRT", L(kEmitCRT), kCTe, C + "emit"},
      {"kEmit CT-e OS", L(Escolher(kEmit, {{"IE", nullptr}, {"xNome", nullptr}, {"xFant", nullptr}})), kCTeOS, O + "emit"},
      {"kEmitCRT CT-e OS", L(kEmitCRT), kCTeOS, O + "emit"},
      {"kEnderecoLinhas", L(kEnderecoLinhas<TEnderEmit>), kCTe, C + "emit/enderEmit"},
      {"kEnderEmitFone", L(kEnderEmitFone), kCTe, C + "emit/enderEmit"},
      {"kEnderecoLinhas endereço", L(kEnderecoLinhas<TEndereco>), kCTe, C + "ide/toma4/enderToma"},
      {"kEnderecoPais", L(kEnderecoPais), kCTe, C + "ide/toma4/enderToma"},
      // toma of the CT-e OS and of the simplified CT-e
      {"kToma CT-e OS", L(kToma), kCTeOS, O + "toma"},
      {"kTomaEmail CT-e OS", L(kTomaEmail), kCTeOS, O + "toma"},
      {"kTomaSimp", L(kTomaSimp), kSimp, S + "toma"},
      {"kToma simplificado", L(kToma), kSimp, S + "toma"},
      {"kTomaEmail simplificado", L(kTomaEmail), kSimp, S + "toma"},
      // vPrest
      {"kVPrest", L(kVPrest), kCTe, C + "vPrest"},
      {"kComp", L(kComp), kCTe, C + "vPrest/Comp"},
      // imp
      {"kImp", L(kImp), kCTe, C + "imp"},
      {"kImpTotal", L(kImpTotal), kRTC, C + "imp"},
      {"kICMS00", L(kICMS00), kCTe, C + "imp/ICMS/ICMS00"},
      {"kICMS20", L(kICMS20), kCTe, C + "imp/ICMS/ICMS20"},
      {"kDesoneracao", L(kDesoneracao<TCST20>), kCTe, C + "imp/ICMS/ICMS20"},
      {"kICMS45", L(kICMS45), kCTe, C + "imp/ICMS/ICMS45"},
      {"kICMS60", L(kICMS60), kCTe, C + "imp/ICMS/ICMS60"},
      {"kICMS90", L(kICMS90), kCTe, C + "imp/ICMS/ICMS90"},
      {"kICMSOutraUF", L(kICMSOutraUF), kCTe, C + "imp/ICMS/ICMSOutraUF"},
      {"kICMSSN", L(kICMSSN), kCTe, C + "imp/ICMS/ICMSSN"},
      {"kICMSUFFim", L(kICMSUFFim), kCTe, C + "imp/ICMSUFFim"},
      {"kInfTribFed", L(kInfTribFed), kCTeOS, O + "imp/infTribFed"},
  };
}

// What the layout the writer follows keeps apart from the 4.00 schemas:
// the table, the tag, the kind of difference, and why the table stands.
const std::vector<TDiferencaAceita> kAceitasCTe = {
    {"kDesoneracao", "cBenef", "tamanho", "the layout gives 8-10 for the benefit code"},
    {"kEmit", "IE", "ocorrencia", "required in the layout (2-14, digits)"},
    {"kEnderEmitFone", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kEnderecoLinhas", "CEP", "ocorrencia", "required in the layout: an integer field, 0 is written \"00000000\""},
    {"kEnderecoLinhas endereço", "CEP", "ocorrencia", "required in the layout: an integer field, 0 is written \"00000000\""},
    {"kEnderecoLinhas endereço", "xLgr", "tamanho", "one address table for every address: the layout gives 2-60"},
    {"kEnderecoPais", "cPais", "tamanho", "written as four digits (1058)"},
    {"kIde CT-e", "indGlobalizado", "ocorrencia", "required in the layout: the writer writes it only for a global CT-e"},
    {"kObsCont ObsFisco", "xTexto", "tamanho", "ObsFisco shares the ObsCont row of the layout (1-160)"},
    {"kPass", "xPass", "ocorrencia", "required in the layout: written once per pass item"},
    {"kRefDFe", "refDFeAnt", "ocorrencia", "required in the layout: written once per item of the list"},
    {"kRefDFe", "refDFeAnt", "tamanho", "the schema gives the key no type; the layout gives 44-44"},
    {"kToma CT-e OS", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kToma simplificado", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kToma simplificado", "xFant", "ausente", "the layout writes xFant for both kinds of toma (only when given)"},
    {"kToma4", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kToma4Email", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kTomaEmail CT-e OS", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kTomaEmail simplificado", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
};

// An accepted difference is tied to the row's full name, the tag and the kind of difference
// together. CEP is therefore entered once for "kEnderecoLinhas" and again for "kEnderecoLinhas
// endereço", and refDFeAnt has one entry for its occurrence and another for its size. Renaming a
// row in TabelasCTe means renaming its entries in kAceitasCTe.
TEST(CamposCTeNoEsquema, CadaTabelaConfereComOLeiaute) { ConferirTabelas(TabelasCTe(), kAceitasCTe); }

// Every table of the CT-e descriptions has its row: a table added without
// one fails here.
TEST(CamposCTeNoEsquema, NenhumaTabelaForaDaLista) {
  // The header is read as plain text while the test runs, since C++ offers no way to list the
  // constants of a namespace. The source tree must therefore still be at VERO_SOURCE_DIR when the
  // test program is started, not only when it is built.
  std::ifstream in(std::string(VERO_SOURCE_DIR) + "/documents/cte/CTeCampos.h");
  // The fatal form ends the test here. Going on with an unopened stream would leave the text
  // empty, and the only complaint would be the puzzling count at the end.
  ASSERT_TRUE(in) << "CTeCampos.h not found";
  std::stringstream texto;
  texto << in.rdbuf();
  // The text needs a named string: the regex iterators below keep positions inside it, and calling
  // str() separately for begin and end would give positions in two different temporaries.
  const std::string fonte = texto.str();
  // Group 1 captures the constant's name. The pattern needs a plain type name between the angle
  // brackets, single spaces, a name starting with k and empty square brackets right after it. A
  // table declared in another shape, say with a namespace in the type, a line break before the
  // name or an explicit array size, is not seen by this test.
  const std::regex declaracao(R"(constexpr TDescricaoCampo<[A-Za-z0-9]+> (k[A-Za-z0-9]+)\[\])");
  std::set<std::string> listadas;
  // Keeps the part before the first space, so "kToma4 GTV-e" becomes "kToma4". For a name without
  // a space, find returns npos and substr then takes the whole name. The set folds the rows of one
  // table into a single entry.
  for (const TTabelaNoEsquema& t : TabelasCTe()) listadas.insert(t.Tabela.substr(0, t.Tabela.find(' ')));
  int tabelas = 0;
  // A default-constructed sregex_iterator is the end of the sequence. Each step finds the next
  // declaration after the previous match.
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
    ++tabelas;
    // This is the non-fatal form, so one run names each table that lacks a row. The check goes one
    // way only: a row whose name matches no declaration in the header is not noticed here.
    EXPECT_TRUE(listadas.count((*it)[1].str())) << (*it)[1].str() << " has no row in the list";
  }
  // Guards the search itself. If the header changed its style of declaration and the pattern
  // matched nothing, the loop would never run and the test would pass without checking a table. At
  // least 31 matches are needed.
  EXPECT_GT(tabelas, 30);
}

// ---- transport contents, documents, parties, complementary, GTV-e and
// simplified CT-e items ----

constexpr const char* kEsquemaAereo = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400/cteModalAereo_v4.00.xsd";

// Holds the rows for the tables of CTeCamposNormal.h, under the same naming rule as TabelasCTe. A
// row belongs in the list that goes with the header declaring its table, because each completeness
// test compares one header with one list.
std::vector<TTabelaNoEsquema> TabelasCTeNormal() {
  // Shortens the paths of the cargo and transport units: nf + "infUnidCarga" is
  // "TCTe/infCte/infCTeNorm/infDoc/infNF/infUnidCarga". The unit tables are held against the
  // groups under infNF alone; no row here compares them with units under another document group.
  const std::string nf = C + "infCTeNorm/infDoc/infNF/";
  // kInfNFe shows how one table is split between kinds: the CT-e row takes chave, PIN and dPrev,
  // while the simplified row takes only chNFe. The two air modal rows with a schema start their
  // paths at "aereo", with no TCTe prefix, because that file has its own root. A row with
  // kSemEsquema may still carry fields, as kInfCteAnu does, or an empty list for tables that only
  // serve INI keys.
  return {
      // infCTeNorm of the CT-e OS
      {"kRefCTeCanc", L(kRefCTeCanc), kCTeOS, O + "infCTeNorm"},
      {"kInfServico", L(kInfServico), kCTeOS, O + "infCTeNorm/infServico"},
      {"kInfServicoQ", L(kInfServicoQ), kCTeOS, O + "infCTeNorm/infServico/infQ"},
      {"kInfDocRefBPe", L(kInfDocRefBPe), kCTeOS, O + "infCTeNorm/infDocRef"},
      {"kInfDocRef", L(kInfDocRef), kCTeOS, O + "infCTeNorm/infDocRef"},
      {"kSeg", L(kSeg), kCTeOS, O + "infCTeNorm/seg"},
      {"kSegCTe", {}, kSemEsquema, "the CT-e's own insurance is a 2.00 group"},
      {"kInfGTVe", L(kInfGTVe), kCTeOS, O + "infCTeNorm/infGTVe"},
      {"kInfGTVeComp", L(kInfGTVeComp), kCTeOS, O + "infCTeNorm/infGTVe/Comp"},
      // cargo
      {"kInfCarga", L(kInfCarga), kCTe, C + "infCTeNorm/infCarga"},
      {"kInfCargaAverb", L(kInfCargaAverb), kCTe, C + "infCTeNorm/infCarga"},
      {"kInfQ", L(kInfQ), kCTe, C + "infCTeNorm/infCarga/infQ"},
      {"kInfCarga simplificado", L(kInfCarga), kSimp, S + "infCarga"},
      {"kInfQ simplificado", L(kInfQ), kSimp, S + "infCarga/infQ"},
      // documents and units
      {"kInfNF", L(kInfNF), kCTe, C + "infCTeNorm/infDoc/infNF"},
      {"kInfNFe", L(Escolher(kInfNFe, {{"chave", nullptr}, {"PIN", nullptr}, {"dPrev", nullptr}})), kCTe,
       C + "infCTeNorm/infDoc/infNFe"},
      {"kInfNFe simplificado", L(Escolher(kInfNFe, {{"chNFe", nullptr}})), kSimp, S + "det/infNFe"},
      {"kInfOutros", L(kInfOutros), kCTe, C + "infCTeNorm/infDoc/infOutros"},
      {"kInfDCe", L(kInfDCe), kRTC, C + "infCTeNorm/infDoc/infDCe"},
      {"kInfUnidCarga", L(kInfUnidCarga), kCTe, nf + "infUnidCarga"},
      {"kInfUnidCargaRateio", L(kInfUnidCargaRateio), kCTe, nf + "infUnidCarga"},
      {"kLacUnidCarga", L(kLacUnidCarga), kCTe, nf + "infUnidCarga/lacUnidCarga"},
      {"kInfUnidTransp", L(kInfUnidTransp), kCTe, nf + "infUnidTransp"},
      {"kInfUnidTranspRateio", L(kInfUnidTranspRateio), kCTe, nf + "infUnidTransp"},
      {"kLacUnidTransp", L(kLacUnidTransp), kCTe, nf + "infUnidTransp/lacUnidTransp"},
      // previous documents
      {"kEmiDocAnt", L(kEmiDocAnt), kCTe, C + "infCTeNorm/docAnt/emiDocAnt"},
      {"kIdDocAntPap", L(kIdDocAntPap), kCTe, C + "infCTeNorm/docAnt/emiDocAnt/idDocAnt/idDocAntPap"},
      {"kIdDocAntEle", L(kIdDocAntEle), kCTe, C + "infCTeNorm/docAnt/emiDocAnt/idDocAnt/idDocAntEle"},
      // dangerous goods (the air modal's from 3.00 on), vehicles, links
      {"kPeri", L(kPeri), kEsquemaAereo, "aereo/peri"},
      {"kInfTotAP", L(kInfTotAP), kEsquemaAereo, "aereo/peri/infTotAP"},
      {"kPeriV200", L(kPeriV200, 2.00), kSemEsquema, "no 2.00 schema in the test data"},
      {"kVeicNovos", L(kVeicNovos), kCTe, C + "infCTeNorm/veicNovos"},
      {"kInfGlobalizado", L(kInfGlobalizado), kCTe, C + "infCTeNorm/infGlobalizado"},
      {"kInfCTeMultimodal", L(kInfCTeMultimodal), kCTe, C + "infCTeNorm/infServVinc/infCTeMultimodal"},
      // parties
      {"kRem", L(kRem), kCTe, C + "rem"},
      {"kRemEmail", L(kRemEmail), kCTe, C + "rem"},
      {"kRem GTV-e", L(kRem), kGTVe, G + "rem"},
      {"kExped", L(kExped), kCTe, C + "exped"},
      {"kExpedEmail", L(kExpedEmail), kCTe, C + "exped"},
      {"kReceb", L(kReceb), kCTe, C + "receb"},
      {"kRecebEmail", L(kRecebEmail), kCTe, C + "receb"},
      {"kDest", L(kDest), kCTe, C + "dest"},
      {"kDestEmail", L(kDestEmail), kCTe, C + "dest"},
      {"kDest GTV-e", L(kDest), kGTVe, G + "dest"},
      {"kEnderecoIniParte", {}, kSemEsquema, "INI keys only"},
      {"kEnderecoIniRem", {}, kSemEsquema, "INI keys only"},
      {"kLocColeta", {}, kSemEsquema, "INI keys only"},
      {"kInfCteAnuSoIni", {}, kSemEsquema, "INI keys only"},
      // complementary and annulment
      {"kInfCteComp", L(kInfCteComp), kCTe, C + "infCteComp"},
      {"kInfCteComp 2.00", L(kInfCteComp, 2.00), kSemEsquema, "no 2.00 schema in the test data"},
      {"kInfCteCompLista", L(kInfCteCompLista), kCTe, C + "infCteComp"},
      {"kInfCteCompLista CT-e OS", L(kInfCteCompLista), kCTeOS, O + "infCteComp"},
      {"kInfCteAnu", L(kInfCteAnu), kSemEsquema, "the annulment CT-e is a 2.00 and 3.00 group"},
      // GTV-e
      {"kLocalGTVeFone", L(kLocalGTVeFone), kGTVe, G + "origem"},
      {"kDetGTV", L(kDetGTV), kGTVe, G + "detGTV"},
      {"kInfEspecie", L(kInfEspecie), kGTVe, G + "detGTV/infEspecie"},
      {"kInfVeiculo", L(kInfVeiculo), kGTVe, G + "detGTV/infVeiculo"},
      // simplified CT-e items
      {"kDet", L(kDet), kSimp, S + "det"},
      {"kInfDocAnt", L(kInfDocAnt), kSimp, S + "det/infDocAnt"},
      {"kInfNFeTranspParcial", L(kInfNFeTranspParcial), kSimp, S + "det/infDocAnt/infNFeTranspParcial"},
  };
}

// Entries are not inherited between rows of the same table: "kDest" and "kDest GTV-e" each have
// their own for fone. The third value uses the checker's words for a difference: "tamanho" for
// sizes, "ocorrencia" for required against optional, "padrao" for the form of the value. The last
// value is the reason, meant for the reader of the list.
const std::vector<TDiferencaAceita> kAceitasCTeNormal = {
    {"kDest", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kDest GTV-e", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kDestEmail", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kEmiDocAnt", "xNome", "tamanho", "the layout gives 2-60 for a name"},
    {"kExped", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kExpedEmail", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kInfCarga", "vCarga", "ocorrencia", "required in the layout: written as 0.00 when the value is zero"},
    {"kInfQ simplificado", "tpMed", "tamanho", "one cargo table for both kinds: the layout gives 1-20 (the simplified schema takes a two-digit code)"},
    {"kInfTotAP", "qTotProd", "padrao", "a text in the layout; the schema's pattern is a number"},
    {"kInfUnidCargaRateio", "qtdRat", "tamanho", "the layout gives 1-5 for the rated quantity"},
    {"kInfUnidTranspRateio", "qtdRat", "tamanho", "the layout gives 1-5 for the rated quantity"},
    {"kInfVeiculo", "RNTRC", "tamanho", "the layout gives 8-8"},
    {"kInfVeiculo", "placa", "tamanho", "the layout gives 1-7 for a plate"},
    {"kLocalGTVeFone", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kPeri", "nONU", "tamanho", "the layout gives 1-4 for the UN number"},
    {"kReceb", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kRecebEmail", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kRem", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kRem GTV-e", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kRemEmail", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
};

// Only kAceitasCTeNormal is handed over, so an entry in kAceitasCTe has no effect on these rows. A
// table that moves to the other header needs both its row and its accepted differences moved
// along.
TEST(CamposCTeNoEsquema, TabelasDoConteudoNormalConferemComOLeiaute) {
  ConferirTabelas(TabelasCTeNormal(), kAceitasCTeNormal);
}

// Does for CTeCamposNormal.h what the test above does for CTeCampos.h. The two lists are not
// joined, so a table declared in this header but listed in TabelasCTe is reported as missing.
TEST(CamposCTeNoEsquema, NenhumaTabelaDoConteudoNormalForaDaLista) {
  std::ifstream in(std::string(VERO_SOURCE_DIR) + "/documents/cte/CTeCamposNormal.h");
  // The message names the header, which tells a wrong source directory apart from a table without
  // a row.
  ASSERT_TRUE(in) << "CTeCamposNormal.h not found";
  std::stringstream texto;
  texto << in.rdbuf();
  const std::string fonte = texto.str();
  // The pattern searches the raw text and knows nothing of C++ comments, so a declaration that is
  // commented out on one line still counts as a table and still needs its row.
  const std::regex declaracao(R"(constexpr TDescricaoCampo<[A-Za-z0-9]+> (k[A-Za-z0-9]+)\[\])");
  std::set<std::string> listadas;
  // The list is built anew by the call and lives until the loop ends. Names are copied into the
  // set, so nothing points into the list afterwards. "kInfCteComp 2.00" and "kInfCteComp" both end
  // up as "kInfCteComp".
  for (const TTabelaNoEsquema& t : TabelasCTeNormal()) listadas.insert(t.Tabela.substr(0, t.Tabela.find(' ')));
  int tabelas = 0;
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
    ++tabelas;
    // Rows with kSemEsquema satisfy this check too: it asks that someone has placed the table in
    // the list, not that a schema covers it.
    EXPECT_TRUE(listadas.count((*it)[1].str())) << (*it)[1].str() << " has no row in the list";
  }
  // The floor is a lower bound, not the exact number of tables, so adding one needs no change
  // here, while a pattern that stops matching is caught. Removing tables until 40 or fewer remain
  // would require a lower figure.
  EXPECT_GT(tabelas, 40);
}

}  // namespace
}  // namespace vero::documents::teste

// ---- the modal, billing, substitution, payment, responsible and IBS/CBS tables ----

#include "documents/cte/CTeCamposModais.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::cte;
using namespace vero::documents::cte::campos;

// This block reopens the same unnamed namespace in the same source file, so kCTe, kRTC, the path
// prefixes and both forms of L are available without being declared again.
constexpr const char* kModais = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400/";
// The full paths are kept as named strings because the rows take them through c_str(). These
// objects last until the program ends, so the pointers stay good; joining the path inside a row
// would leave a pointer into a temporary that is gone once the row is built.
const std::string kRodoM = std::string(kModais) + "cteModalRodoviario_v4.00.xsd";
const std::string kRodoOSM = std::string(kModais) + "cteModalRodoviarioOS_v4.00.xsd";
const std::string kAereoM = std::string(kModais) + "cteModalAereo_v4.00.xsd";
const std::string kAquavM = std::string(kModais) + "cteModalAquaviario_v4.00.xsd";
const std::string kFerrovM = std::string(kModais) + "cteModalFerroviario_v4.00.xsd";
const std::string kDutoM = std::string(kModais) + "cteModalDutoviario_v4.00.xsd";
const std::string kMultiM = std::string(kModais) + "cteMultiModal_v4.00.xsd";
// The CT-e OS schema of the tax-reform package. One row uses it, to hold kGIBSCBS against the OS
// kind as well as against the CT-e.
constexpr const char* kRTCOS = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cteOS_v4.00.xsd";

// Holds the rows for CTeCamposModais.h. The modal tables have a schema file for each mode of
// transport, with paths that start at that file's root, such as "rodo/occ"; the billing, payment,
// total and IBS/CBS tables go back to the files of the whole document and their C, O and S
// prefixes.
std::vector<TTabelaNoEsquema> TabelasCTeModais() {
  // A table used in several places is checked at one of them: kGDif, kGDevTrib and kGRed are held
  // against the groups under gIBSUF, with no rows for their use elsewhere. Tables cut in pieces
  // share a path, as kAquav, kAquavViagem and kAquavTpNav do for "aquav". Rows marked as 2.00 or
  // 3.00 only keep their fields but name no schema.
  return {
      {"kRodo", L(kRodo), kRodoM.c_str(), "rodo"},
      {"kOcc", L(kOcc), kRodoM.c_str(), "rodo/occ"},
      {"kEmiOcc", L(kEmiOcc), kRodoM.c_str(), "rodo/occ/emiOcc"},
      {"kEmiOccSoIni", {}, kSemEsquema, "INI keys only"},
      {"kValePed", L(kValePed), kSemEsquema, "layout 2.00 only"},
      {"kVeic", L(kVeic), kSemEsquema, "layout 2.00 only"},
      {"kPropRNTRC", L(kPropRNTRC), kSemEsquema, "layout 2.00 only"},
      {"kProp", L(kProp), kSemEsquema, "layout 2.00 only"},
      {"kPropSoIni", {}, kSemEsquema, "INI keys only"},
      {"kLacRodo", L(kLacRodo), kSemEsquema, "layout 2.00 only"},
      {"kMoto", L(kMoto), kSemEsquema, "layout 2.00 only"},
      {"kRodoOS", L(kRodoOS), kRodoOSM.c_str(), "rodoOS"},
      {"kVeicOS", L(kVeicOS), kRodoOSM.c_str(), "rodoOS/veic"},
      {"kVeicOSUF", L(kVeicOSUF), kRodoOSM.c_str(), "rodoOS/veic"},
      {"kPropOS", L(kPropOS), kRodoOSM.c_str(), "rodoOS/veic/prop"},
      {"kPropOSFim", L(kPropOSFim), kRodoOSM.c_str(), "rodoOS/veic/prop"},
      {"kPropOSSoIni", {}, kSemEsquema, "INI keys only"},
      {"kInfFretamento", L(kInfFretamento), kRodoOSM.c_str(), "rodoOS/infFretamento"},
      {"kInfFretamentoSoIni", {}, kSemEsquema, "INI keys only"},
      {"kAereo", L(kAereo), kAereoM.c_str(), "aereo"},
      {"kNatCarga", L(kNatCarga), kAereoM.c_str(), "aereo/natCarga"},
      {"kNatCargaCIMP", L(kNatCargaCIMP), kSemEsquema, "layout 2.00 only"},
      {"kCInfManu", L(kCInfManu), kAereoM.c_str(), "aereo/natCarga"},
      {"kTarifa", L(kTarifa), kAereoM.c_str(), "aereo/tarifa"},
      {"kAquav", L(kAquav), kAquavM.c_str(), "aquav"},
      {"kAquavViagem", L(kAquavViagem), kAquavM.c_str(), "aquav"},
      {"kAquavTpNav", L(kAquavTpNav), kAquavM.c_str(), "aquav"},
      {"kBalsa", L(kBalsa), kAquavM.c_str(), "aquav/balsa"},
      {"kDetCont", L(kDetCont), kAquavM.c_str(), "aquav/detCont"},
      {"kLacreAquav", L(kLacreAquav), kAquavM.c_str(), "aquav/detCont/lacre"},
      {"kInfNFAquav", L(kInfNFAquav), kAquavM.c_str(), "aquav/detCont/infDoc/infNF"},
      {"kInfNFeAquav", L(kInfNFeAquav), kAquavM.c_str(), "aquav/detCont/infDoc/infNFe"},
      {"kFerrovTpTraf", L(kFerrovTpTraf), kFerrovM.c_str(), "ferrov"},
      {"kFerrov", L(kFerrov), kFerrovM.c_str(), "ferrov"},
      {"kTrafMut", L(kTrafMut), kFerrovM.c_str(), "ferrov/trafMut"},
      {"kFerroEnv", L(kFerroEnv), kFerrovM.c_str(), "ferrov/trafMut/ferroEnv"},
      {"kFerroEnvSoIni", {}, kSemEsquema, "INI keys only"},
      {"kDetVag", L(kDetVag), kSemEsquema, "layout 2.00 only"},
      {"kDuto", L(kDuto), kDutoM.c_str(), "duto"},
      {"kMultimodal", L(kMultimodal), kMultiM.c_str(), "multimodal"},
      {"kInfSeg", L(kInfSeg), kMultiM.c_str(), "multimodal/seg/infSeg"},
      {"kSegMultimodal", L(kSegMultimodal), kMultiM.c_str(), "multimodal/seg"},
      {"kFat", L(kFat), kCTe, C + "infCTeNorm/cobr/fat"},
      {"kDup", L(kDup), kCTe, C + "infCTeNorm/cobr/dup"},
      {"kInfCteSub", L(kInfCteSub), kCTe, C + "infCTeNorm/infCteSub"},
      {"kTomaICMS", L(kTomaICMS), kSemEsquema, "layouts 2.00 and 3.00 only"},
      {"kRefNF", L(kRefNF), kSemEsquema, "layouts 2.00 and 3.00 only"},
      {"kRefNFSoIni", {}, kSemEsquema, "INI keys only"},
      {"kTomaNaoICMS", L(kTomaNaoICMS), kSemEsquema, "layout 2.00 only"},
      {"kPgto", L(kPgto), kRTC, C + "pgtoVinc/pgto"},
      {"kPgtoSoIni", {}, kSemEsquema, "INI keys only"},
      {"kTotal", L(kTotal), kSimp, S + "total"},
      {"kTotalDFe", L(kTotalDFe), "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cteSimp_v4.00.xsd", S + "total"},
      {"kInfRespTec", L(kInfRespTec), kCTe, C + "infRespTec"},
      {"kInfRespTecSoIni", {}, kSemEsquema, "INI keys only"},
      {"kIBSCBS", L(kIBSCBS), kRTC, C + "imp/IBSCBS"},
      {"kIBSCBSSoIni", {}, kSemEsquema, "INI keys only"},
      {"kGIBSCBS", L(kGIBSCBS), kRTC, C + "imp/IBSCBS/gIBSCBS"},
      {"kGIBSUF", L(kGIBSUF), kRTC, C + "imp/IBSCBS/gIBSCBS/gIBSUF"},
      {"kGIBSMun", L(kGIBSMun), kRTC, C + "imp/IBSCBS/gIBSCBS/gIBSMun"},
      {"kGCBS", L(kGCBS), kRTC, C + "imp/IBSCBS/gIBSCBS/gCBS"},
      {"kGDif", L(kGDif), kRTC, C + "imp/IBSCBS/gIBSCBS/gIBSUF/gDif"},
      {"kGDevTrib", L(kGDevTrib), kRTC, C + "imp/IBSCBS/gIBSCBS/gIBSUF/gDevTrib"},
      {"kGRed", L(kGRed), kRTC, C + "imp/IBSCBS/gIBSCBS/gIBSUF/gRed"},
      {"kGTribRegular", L(kGTribRegular), kRTC, C + "imp/IBSCBS/gIBSCBS/gTribRegular"},
      {"kGTribCompraGov", L(kGTribCompraGov), kRTC, C + "imp/IBSCBS/gIBSCBS/gTribCompraGov"},
      {"kGEstornoCred", L(kGEstornoCred), kRTC, C + "imp/IBSCBS/gEstornoCred"},
      {"kGIBSCBS CT-e OS", L(kGIBSCBS), kRTCOS, O + "imp/IBSCBS/gIBSCBS"},
  };
}

// "ausente" means that the group has no element of that name: the five kDuto entries cover tags
// that the 4.00 pipeline schema lacks but the layout can write. No entry in the three lists
// accepts a wrong order or a wrong number of decimals.
const std::vector<TDiferencaAceita> kAceitasCTeModais = {
    {"kAereo", "dPrevAereo", "ocorrencia", "the layout writes the delivery date only when given"},
    {"kCInfManu", "cInfManu", "tamanho", "the layout gives 1-2; the code written from 3.00 on always has two digits"},
    {"kDuto", "classDuto", "ausente", "the layout writes the pipeline class in every layout (only when given)"},
    {"kDuto", "codPontoEntrada", "ausente", "the layout writes the entry point in every layout (only when given)"},
    {"kDuto", "codPontoSaida", "ausente", "the layout writes the exit point in every layout (only when given)"},
    {"kDuto", "nContrato", "ausente", "the layout writes the contract in every layout (only when given)"},
    {"kDuto", "tpContratacao", "ausente", "the layout writes the contract type in every layout (only when given)"},
    {"kEmiOcc", "fone", "tamanho", "the layout gives 7-12 for a phone"},
    {"kFerroEnv", "IE", "ocorrencia", "required when written; the writer leaves an empty IE out"},
    {"kGEstornoCred", "vIBSEstCred", "tamanho", "the layout gives 1-7 for the IBS reversal, 1-15 for the CBS one"},
    {"kInfRespTec", "email", "padrao", "the e-mail pattern has a literal point, which the checker takes for a decimal"},
    {"kInfSeg", "xSeg", "ocorrencia", "the group is written only when the insurer's name is given"},
    {"kMultimodal", "COTM", "tamanho", "the layout gives 1-255 for the certificate"},
    {"kRodo", "RNTRC", "tamanho", "\"ISENTO\" is written 6-6 by the writer; other values by their eight digits"},
    {"kSegMultimodal", "nApol", "ocorrencia", "the layout writes the policy only when given"},
    {"kSegMultimodal", "nAver", "ocorrencia", "the layout writes the endorsement only when given"},
    {"kTarifa", "CL", "tamanho", "the layout gives 1-2 for the class"},
    {"kTrafMut", "vFrete", "ocorrencia", "the layout writes the freight value only when given"},
    {"kVeicOS", "placa", "tamanho", "the layout gives 1-7 for a plate"},
};

// The suite has its own name because both test names below are already taken in
// CamposCTeNoEsquema, and googletest needs each pair of suite and test name to be unique.
TEST(CamposCTeModaisNoEsquema, CadaTabelaConfereComOLeiaute) { ConferirTabelas(TabelasCTeModais(), kAceitasCTeModais); }

// Completes the trio: each of the three headers of tables is read by its own test and compared
// with its own list. A fourth header would go unchecked until it got a list and a test of this
// kind.
TEST(CamposCTeModaisNoEsquema, NenhumaTabelaForaDaLista) {
  std::ifstream in(std::string(VERO_SOURCE_DIR) + "/documents/cte/CTeCamposModais.h");
  ASSERT_TRUE(in) << "CTeCamposModais.h not found";
  std::stringstream texto;
  texto << in.rdbuf();
  const std::string fonte = texto.str();
  const std::regex declaracao(R"(constexpr TDescricaoCampo<[A-Za-z0-9]+> (k[A-Za-z0-9]+)\[\])");
  std::set<std::string> listadas;
  // The rows are only built here, not compared with a schema, so this test can pass while the
  // comparison above fails, and the other way round.
  for (const TTabelaNoEsquema& t : TabelasCTeModais()) listadas.insert(t.Tabela.substr(0, t.Tabela.find(' ')));
  int tabelas = 0;
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
    ++tabelas;
    EXPECT_TRUE(listadas.count((*it)[1].str())) << (*it)[1].str() << " has no row in the list";
  }
  // With fewer than 41 matches the test fails even if each table found has its row, which shows
  // that the pattern and the header no longer agree.
  EXPECT_GT(tabelas, 40);
}

}  // namespace
}  // namespace vero::documents::teste
