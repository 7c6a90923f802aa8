// The CF-e XML field tables against the published SAT schemas: the part a
// point-of-sale program sends (emissao_cfe, cancelamento) and the whole
// CF-e as the device signs it and the reader reads it (the lot sent to the
// tax authority, and the device's cancellation). One row per table and
// form; a table missing from the list fails.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "TabelaNoEsquema.h"
#include "documents/sat/CFeCampos.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::sat::campos;
using esq::TModo;

constexpr const char* kVenda = "xsd-sat/PATCHED-for-libxml2/emissao_cfe_0008.xsd";
constexpr const char* kLote = "xsd-sat/PATCHED-for-libxml2/CfeRecepcao_0007.xsd";
constexpr const char* kCanc = "xsd-sat/PATCHED-for-libxml2/cancelamento_0008.xsd";
constexpr const char* kCancSAT = "xsd-sat/PATCHED-for-libxml2/CfeCancelamento_0007.xsd";
constexpr const char* kSemEsquema = nullptr;

const std::string A = "CFe/infCFe/";                // what the application sends
const std::string S = "envCFe/LoteCFe/CFe/infCFe/";  // the CF-e the device signed
const std::string AC = "CFeCanc/infCFe/";
const std::string SC = "infCFe/";

// Which rows a form has: the application's part leaves out what the device
// fills in; the rows of the INI form alone have no tag.
enum class TParte { Aplicacao, SAT, AplicacaoCanc };

template <typename G, size_t N>
std::vector<esq::TCampoVerificado> Forma(const TDescricaoCampo<G> (&campos)[N], TParte parte, double versao) {
  std::vector<esq::TCampoVerificado> r;
  for (const TDescricaoCampo<G>& c : campos) {
    if (c.Tag.empty() || !NaVersao(c, versao)) continue;
    if (parte == TParte::Aplicacao && PreenchidoPeloSAT(c.ID)) continue;
    if (parte == TParte::AplicacaoCanc && PreenchidoPeloSATCanc(c.ID)) continue;
    esq::TCampoVerificado v = Verificado(c);
    v.ZerosAEsquerda = true;  // the CF-e writer pads decimals to their minimum size
    r.push_back(v);
  }
  return r;
}
template <typename G, size_t N>
std::vector<esq::TCampoVerificado> Ap(const TDescricaoCampo<G> (&campos)[N]) {
  return Forma(campos, TParte::Aplicacao, cVersao008);
}
template <typename G, size_t N>
std::vector<esq::TCampoVerificado> Sat(const TDescricaoCampo<G> (&campos)[N]) {
  return Forma(campos, TParte::SAT, 0.07);
}

std::vector<TTabelaNoEsquema> TabelasCFe() {
  return {
      // sale, the application's part (layout 0.08)
      {"kInfCFe", {}, kSemEsquema, "the attributes of infCFe; the INI form has them as keys"},
      {"kIde aplicacao", Ap(kIde), kVenda, A + "ide"},
      {"kEmit aplicacao", Ap(kEmit), kVenda, A + "emit"},
      {"kDest aplicacao", Ap(kDest), kVenda, A + "dest"},
      {"kEntrega aplicacao", Ap(kEntrega), kVenda, A + "entrega"},
      {"kDet aplicacao", Ap(kDet), kVenda, A + "det"},
      {"kProd aplicacao", Ap(kProd), kVenda, A + "det/prod"},
      {"kObsFiscoDet aplicacao", Ap(kObsFiscoDet), kVenda, A + "det/prod/obsFiscoDet"},
      {"kImposto aplicacao", Ap(kImposto), kVenda, A + "det/imposto"},
      {"kICMS aplicacao", Ap(kICMS), kVenda, A + "det/imposto/ICMS", TModo::Formas},
      {"kPIS aplicacao", Ap(kPIS), kVenda, A + "det/imposto/PIS", TModo::Formas},
      {"kCOFINS aplicacao", Ap(kCOFINS), kVenda, A + "det/imposto/COFINS", TModo::Formas},
      {"kPISST aplicacao", Ap(kPISST), kVenda, A + "det/imposto/PISST"},
      {"kCOFINSST aplicacao", Ap(kCOFINSST), kVenda, A + "det/imposto/COFINSST"},
      {"kISSQN aplicacao", Ap(kISSQN), kVenda, A + "det/imposto/ISSQN"},
      {"kTotal aplicacao", Ap(kTotal), kVenda, A + "total"},
      {"kDescAcrEntr aplicacao", Ap(kDescAcrEntr), kVenda, A + "total/DescAcrEntr"},
      {"kMP aplicacao", Ap(kMP), kVenda, A + "pgto/MP"},
      {"kMP 0.09", Forma(kMP, TParte::Aplicacao, cVersao009), kSemEsquema, "no 0.09 schema in the test data"},
      {"kInfAdic aplicacao", Ap(kInfAdic), kVenda, A + "infAdic"},
      // sale, the whole CF-e (layout 0.07)
      {"kIde", Sat(kIde), kLote, S + "ide"},
      {"kEmit", Sat(kEmit), kLote, S + "emit"},
      {"kEnderEmit", Sat(kEnderEmit), kLote, S + "emit/enderEmit"},
      {"kDest", Sat(kDest), kLote, S + "dest"},
      {"kEntrega", Sat(kEntrega), kLote, S + "entrega"},
      {"kDet", Sat(kDet), kLote, S + "det"},
      {"kProd", Sat(kProd), kLote, S + "det/prod"},
      {"kObsFiscoDet", Sat(kObsFiscoDet), kLote, S + "det/prod/obsFiscoDet"},
      {"kImposto", Sat(kImposto), kLote, S + "det/imposto"},
      {"kICMS", Sat(kICMS), kLote, S + "det/imposto/ICMS", TModo::Formas},
      {"kPIS", Sat(kPIS), kLote, S + "det/imposto/PIS", TModo::Formas},
      {"kCOFINS", Sat(kCOFINS), kLote, S + "det/imposto/COFINS", TModo::Formas},
      {"kPISST", Sat(kPISST), kLote, S + "det/imposto/PISST"},
      {"kCOFINSST", Sat(kCOFINSST), kLote, S + "det/imposto/COFINSST"},
      {"kISSQN", Sat(kISSQN), kLote, S + "det/imposto/ISSQN"},
      {"kTotal", Sat(kTotal), kLote, S + "total"},
      {"kICMSTot", Sat(kICMSTot), kLote, S + "total/ICMSTot"},
      {"kISSQNtot", Sat(kISSQNtot), kLote, S + "total/ISSQNtot"},
      {"kDescAcrEntr", Sat(kDescAcrEntr), kLote, S + "total/DescAcrEntr"},
      {"kPgto", Sat(kPgto), kLote, S + "pgto"},
      {"kMP", Sat(kMP), kLote, S + "pgto/MP"},
      {"kInfAdic", Sat(kInfAdic), kLote, S + "infAdic"},
      {"kObsFisco", Sat(kObsFisco), kLote, S + "infAdic/obsFisco"},
      {"kSignature", {}, kSemEsquema, "ds:Signature is an xs:any of the xmldsig namespace in the schemas"},
      // cancellation, the application's part (layout 0.08)
      {"kIdeCanc aplicacao", Forma(kIdeCanc, TParte::AplicacaoCanc, cVersao008), kCanc, AC + "ide"},
      // cancellation as the device makes it (layout 0.07)
      {"kInfCFeCanc", Sat(kInfCFeCanc), kCancSAT, "infCFe"},
      {"kIdeCanc", Sat(kIdeCanc), kCancSAT, SC + "ide"},
      {"kEmitCanc", Sat(kEmitCanc), kCancSAT, SC + "emit"},
      {"kEnderEmitCanc", Sat(kEnderEmitCanc), kCancSAT, SC + "emit/enderEmit"},
      {"kTotalCanc", Sat(kTotalCanc), kCancSAT, SC + "total"},
      // network settings
      {"kRede", {}, kSemEsquema, "no schema of the network settings in the test data"},
  };
}

// What the layout the code follows keeps apart from the schemas: the table,
// the tag, the kind of difference, and why the table stands.
const std::vector<TDiferencaAceita> kAceitasCFe = {
    // sale
    {"kCOFINSST", "vCOFINS", "ocorrencia", "optional in the layout (T06); the schema asks it in every COFINSST"},
    {"kDest aplicacao", "xNome", "tamanho", "the layout gives 1-60; the schema asks at least 2"},
    {"kDest", "xNome", "tamanho", "the layout gives 1-60; the schema asks at least 2"},
    {"kEmit aplicacao", "IE", "tamanho", "the layout checks 2-14; the writer pads the digits to 12, as the schema fixes"},
    {"kEmit aplicacao", "IM", "ocorrencia", "required in the layout: the writer writes it only when IM is not blank"},
    {"kEmit aplicacao", "cRegTribISSQN", "ocorrencia",
     "required in the layout: the writer writes it only with an IM and a regime other than none"},
    {"kEmit", "IE", "tamanho", "the layout checks 2-14; the writer pads the digits to 12, as the schema fixes"},
    {"kEmit", "IM", "ocorrencia", "required in the layout: the writer writes it only when IM is not blank"},
    {"kEmit", "cRegTribISSQN", "ocorrencia",
     "required in the layout: the writer writes it only with an IM and a regime other than none"},
    {"kEmit", "xNome", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kEnderEmit", "CEP", "ocorrencia", "the layout has every field of the issuer's address optional"},
    {"kEnderEmit", "xBairro", "ocorrencia", "the layout has every field of the issuer's address optional"},
    {"kEnderEmit", "xLgr", "ocorrencia", "the layout has every field of the issuer's address optional"},
    {"kEnderEmit", "xMun", "ocorrencia", "the layout has every field of the issuer's address optional"},
    {"kIde", "assinaturaQRCODE", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "cDV", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "cNF", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "cUF", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "dEmi", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "hEmi", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "mod", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "nCFe", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "nserieSAT", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kIde", "tpAmb", "ocorrencia", "filled by the device: optional in the layout, the application part leaves it out"},
    {"kMP aplicacao", "cMP", "ocorrencia", "optional in the layout: the writer leaves an empty code out"},
    {"kMP", "cMP", "ocorrencia", "optional in the layout: the writer leaves an empty code out"},
    {"kProd aplicacao", "CEST", "ausente", "the layout writes CEST from 0.08 on; the 0.08 schema here has no CEST"},
    {"kProd aplicacao", "cANP", "ausente", "a field of layout 0.10 (the writer gates it by hand); no 0.10 schema here"},
    {"kProd", "cANP", "ausente", "a field of layout 0.10, read whatever the version; no 0.10 schema here"},
    {"kProd aplicacao", "vUnCom", "tamanho", "the layout gives 3-15 (two or three decimals); the schema 12 integer digits"},
    {"kProd", "vUnCom", "tamanho", "the layout gives 3-15 (two or three decimals); the schema 12 integer digits"},
    {"kTotal aplicacao", "vCFeLei12741", "ocorrencia", "required in the layout: written in both parts, zero as 0.00"},
    {"kTotal", "vCFeLei12741", "ocorrencia", "required in the layout: written in both parts, zero as 0.00"},
    // cancellation
    {"kEmitCanc", "IE", "tamanho", "the layout checks 2-14; the writer pads the digits to 12, as the schema fixes"},
    {"kEnderEmitCanc", "nro", "ocorrencia", "required in the cancellation's layout, optional in the schema"},
    {"kIdeCanc aplicacao", "signAC", "tamanho", "the cancellation's layout gives 344-344; the schema 1-344"},
    {"kIdeCanc", "signAC", "tamanho", "the cancellation's layout gives 344-344; the schema 1-344"},
    {"kIdeCanc", "assinaturaQRCODE", "tamanho", "the cancellation's layout gives 441-441; the schema 344"},
    {"kIdeCanc", "hEmi", "ocorrencia", "optional in the cancellation's layout: left out when the time is empty"},
    {"kIdeCanc", "nCFe", "tamanho", "the layout writes 6 digits with leading zeros; the schema takes 1-6"},
    {"kInfCFeCanc", "dEmi", "ocorrencia", "optional in the cancellation's layout: left out when the date is empty"},
    {"kInfCFeCanc", "hEmi", "ocorrencia", "optional in the cancellation's layout: left out when the time is empty"},
};

TEST(CamposCFeNoEsquema, CadaTabelaConfereComOLeiaute) { ConferirTabelas(TabelasCFe(), kAceitasCFe); }

// Every table of the CF-e descriptions has its row: a table added without
// one fails here.
TEST(CamposCFeNoEsquema, NenhumaTabelaForaDaLista) {
  std::ifstream in(std::string(VERO_SOURCE_DIR) + "/documents/sat/CFeCampos.h");
  ASSERT_TRUE(in) << "CFeCampos.h not found";
  std::stringstream texto;
  texto << in.rdbuf();
  const std::string fonte = texto.str();
  const std::regex declaracao(R"(inline constexpr TDescricaoCampo<[^>]*> (k[A-Za-z0-9]+))");
  std::set<std::string> listadas;
  for (const TTabelaNoEsquema& t : TabelasCFe()) listadas.insert(t.Tabela.substr(0, t.Tabela.find(' ')));
  int tabelas = 0;
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
    ++tabelas;
    EXPECT_TRUE(listadas.count((*it)[1].str())) << (*it)[1].str() << " has no row in the list";
  }
  EXPECT_EQ(tabelas, 31);
}

}  // namespace
}  // namespace vero::documents::teste
