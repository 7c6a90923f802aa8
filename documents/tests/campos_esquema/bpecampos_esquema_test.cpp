// The BP-e XML field tables against the published 1.00 layout (package
// 1.00b): one row per table with its group's path. The package has no
// metropolitan ticket, no IBS/CBS groups, no government purchase, no
// reference to earlier documents and no payment link: those tables are
// listed with that reason and checked by the writer's tests instead. A
// table missing from the list fails.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TabelaNoEsquema.h"
#include "documents/bpe/BPeCampos.h"
#include "documents/bpe/BPeCamposImpostos.h"
#include "documents/bpe/BPeCamposTM.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::bpe;
using namespace vero::documents::bpe::campos;

const std::string kBPe = "xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/bpe_v1.00.xsd";
constexpr const char* kSemEsquema = nullptr;
constexpr double kVersao = 1.00;

const std::string B = "TBPe/infBPe/";

template <typename T>
std::vector<esq::TCampoVerificado> L(const T& tabela) {
  return Linhas(tabela, kVersao);
}

std::vector<TTabelaNoEsquema> Tabelas() {
  const char* bpe = kBPe.c_str();
  const std::string semTM = "the package has no metropolitan ticket (BP-e TM)";
  const std::string semIBSCBS = "the package has no IBS/CBS groups";
  return {
      {"kIde", L(kIde), bpe, B + "ide"},
      {"kGCompraGov", L(kGCompraGov), kSemEsquema, "the package has no government purchase group (gCompraGov)"},
      {"kRefDFe", L(kRefDFe), kSemEsquema, "the package has no reference to an earlier document (refDFeAnt)"},
      {"kEmit", L(kEmit), bpe, B + "emit"},
      {"kEmitTAR", L(kEmitTAR), bpe, B + "emit"},
      {"kEnderEmit", L(kEnderEmit), bpe, B + "emit/enderEmit"},
      {"kEnderComp", L(kEnderComp), bpe, B + "comp/enderComp"},
      {"kEnderAgencia", L(kEnderAgencia), bpe, B + "agencia/enderAgencia"},
      {"kComp", L(kComp), bpe, B + "comp"},
      {"kAgencia", L(kAgencia), bpe, B + "agencia"},
      {"kInfBPeSub", L(kInfBPeSub), bpe, B + "infBPeSub"},
      {"kInfPassagem", L(kInfPassagem), bpe, B + "infPassagem"},
      {"kInfPassageiroNome", L(kInfPassageiroNome), bpe, B + "infPassagem/infPassageiro"},
      {"kInfPassageiro", L(kInfPassageiro), bpe, B + "infPassagem/infPassageiro"},
      {"kInfViagem", L(kInfViagem), bpe, B + "infViagem"},
      {"kInfTravessia", L(kInfTravessia), bpe, B + "infViagem/infTravessia"},
      {"kInfValorBPe", L(kInfValorBPe), bpe, B + "infValorBPe"},
      {"kCompValor", L(kCompValor), bpe, B + "infValorBPe/Comp"},
      {"kPag", L(kPag), bpe, B + "pag"},
      {"kCard", L(kCard), bpe, B + "pag/card"},
      {"kPgto", L(kPgto), kSemEsquema, "the package has no payment link (pgtoVinc)"},
      {"kInfAdic", L(kInfAdic), bpe, B + "infAdic"},
      {"kInfRespTec", L(kInfRespTec), bpe, B + "infRespTec"},
      {"kInfRespTecCSRT", L(kInfRespTecCSRT), bpe, B + "infRespTec"},
      {"kInfBPeSupl", L(kInfBPeSupl), bpe, "TBPe/infBPeSupl"},
      // imp and ICMS
      {"kImp", L(kImp), bpe, B + "imp"},
      {"kImpTotal", L(kImpTotal), kSemEsquema, semIBSCBS + " and no document total (vTotDFe)"},
      {"kImpViagem", L(kImpViagem), kSemEsquema, semTM},
      {"kICMSCST", L(kICMSCST), bpe, B + "imp/ICMS", esq::TModo::Formas},
      {"kICMS00", L(kICMS00), bpe, B + "imp/ICMS/ICMS00"},
      {"kICMS20", L(kICMS20), bpe, B + "imp/ICMS/ICMS20"},
      {"kICMS20Deson", L(kICMS20Deson), bpe, B + "imp/ICMS/ICMS20"},
      {"kICMS45Deson", L(kICMS45Deson), bpe, B + "imp/ICMS/ICMS45"},
      {"kICMS90", L(kICMS90), bpe, B + "imp/ICMS/ICMS90"},
      {"kICMS90Deson", L(kICMS90Deson), bpe, B + "imp/ICMS/ICMS90"},
      {"kICMSSN", L(kICMSSN), bpe, B + "imp/ICMS/ICMSSN"},
      {"kICMSUFFim", L(kICMSUFFim), bpe, B + "imp/ICMSUFFim"},
      // IBS/CBS
      {"kIBSCBS", L(kIBSCBS), kSemEsquema, semIBSCBS},
      {"kIBSCBSDoacao", L(kIBSCBSDoacao), kSemEsquema, semIBSCBS},
      {"kGIBSCBS", L(kGIBSCBS), kSemEsquema, semIBSCBS},
      {"kGIBSCBSVIBS", L(kGIBSCBSVIBS), kSemEsquema, semIBSCBS},
      {"kGIBSUFAliquota", L(kGIBSUFAliquota), kSemEsquema, semIBSCBS},
      {"kGIBSUFValor", L(kGIBSUFValor), kSemEsquema, semIBSCBS},
      {"kGIBSMunAliquota", L(kGIBSMunAliquota), kSemEsquema, semIBSCBS},
      {"kGIBSMunValor", L(kGIBSMunValor), kSemEsquema, semIBSCBS},
      {"kGCBSAliquota", L(kGCBSAliquota), kSemEsquema, semIBSCBS},
      {"kGCBSValor", L(kGCBSValor), kSemEsquema, semIBSCBS},
      {"kGDif", L(kGDif), kSemEsquema, semIBSCBS},
      {"kGDevTrib", L(kGDevTrib), kSemEsquema, semIBSCBS},
      {"kGRed", L(kGRed), kSemEsquema, semIBSCBS},
      {"kGTribRegular", L(kGTribRegular), kSemEsquema, semIBSCBS},
      {"kGTribCompraGov", L(kGTribCompraGov), kSemEsquema, semIBSCBS},
      {"kGEstornoCred", L(kGEstornoCred), kSemEsquema, semIBSCBS},
      {"kIBSCBSTot", L(kIBSCBSTot), kSemEsquema, semTM},
      {"kGIBSUFTot", L(kGIBSUFTot), kSemEsquema, semTM},
      {"kGIBSMunTot", L(kGIBSMunTot), kSemEsquema, semTM},
      {"kGIBSTot", L(kGIBSTot), kSemEsquema, semTM},
      {"kGCBSTot", L(kGCBSTot), kSemEsquema, semTM},
      // BP-e TM
      {"kDetBPeTM", L(kDetBPeTM), kSemEsquema, semTM},
      {"kDet", L(kDet), kSemEsquema, semTM},
      {"kDetComp", L(kDetComp), kSemEsquema, semTM},
      {"kTotal", L(kTotal), kSemEsquema, semTM},
      {"kICMSTot", L(kICMSTot), kSemEsquema, semTM},
      {"kTotalDFe", L(kTotalDFe), kSemEsquema, semTM},
  };
}

// The differences the layout keeps on purpose.
const char* const kOffset = "the writer adds the State's offset to the date-time";
const char* const kEmail = "the e-mail pattern has a literal point, which the checker takes for a decimal";
const char* const kDeson = "the relief amount and benefit code came with a later layout than the package";
const TDiferencaAceita kAceitasBPe[] = {
    {"kEnderAgencia", "email", "padrao", kEmail},
    {"kEnderAgencia", "xBairro", "tamanho", "the layout sizes the district 2-60"},
    {"kEnderAgencia", "xLgr", "tamanho", "the layout sizes the street 2-60"},
    {"kEnderAgencia", "xMun", "tamanho", "the layout sizes the city 2-60"},
    {"kEnderComp", "email", "padrao", kEmail},
    {"kEnderComp", "xBairro", "tamanho", "the layout sizes the district 2-60"},
    {"kEnderComp", "xLgr", "tamanho", "the layout sizes the street 2-60"},
    {"kEnderComp", "xMun", "tamanho", "the layout sizes the city 2-60"},
    {"kEnderEmit", "email", "padrao", kEmail},
    {"kICMS20Deson", "cBenef", "ausente", kDeson},
    {"kICMS20Deson", "vICMSDeson", "ausente", kDeson},
    {"kICMS45Deson", "cBenef", "ausente", kDeson},
    {"kICMS45Deson", "vICMSDeson", "ausente", kDeson},
    {"kICMS90", "vCred", "ocorrencia", "the layout always writes the granted credit"},
    {"kICMS90Deson", "cBenef", "ausente", kDeson},
    {"kICMS90Deson", "vICMSDeson", "ausente", kDeson},
    {"kIde", "CFOP", "ausente", "written only for the metropolitan ticket, which the package lacks"},
    {"kIde", "dCompet", "ausente", "written only for the metropolitan ticket, which the package lacks"},
    {"kIde", "dhCont", "padrao", kOffset},
    {"kIde", "dhEmi", "padrao", kOffset},
    {"kInfBPeSupl", "qrCodBPe", "tamanho", "the layout sizes the CDATA-wrapped text 50-1000"},
    {"kInfPassageiro", "email", "padrao", kEmail},
    {"kInfPassagem", "dhEmb", "padrao", kOffset},
    {"kInfPassagem", "dhValidade", "padrao", kOffset},
    {"kInfRespTec", "email", "padrao", kEmail},
    {"kInfViagem", "dhConexao", "ocorrencia", "required when written; the writer writes it only for a connection"},
    {"kInfViagem", "dhViagem", "padrao", kOffset},
    {"kInfViagem", "tpServ", "tamanho", "the layout sizes the service type 1-2"},
};

TEST(CamposBPeNoEsquema, TabelasConferemComOLeiaute) {
  ConferirTabelas(Tabelas(), std::vector<TDiferencaAceita>(std::begin(kAceitasBPe), std::end(kAceitasBPe)));
}

TEST(CamposBPeNoEsquema, NenhumaTabelaForaDaLista) {
  std::set<std::string> listadas;
  int semEsquema = 0;
  for (const TTabelaNoEsquema& t : Tabelas()) {
    EXPECT_TRUE(listadas.insert(t.Tabela).second) << "listed twice: " << t.Tabela;
    if (t.Esquema == nullptr) {
      ++semEsquema;
      EXPECT_FALSE(t.Caminho.empty()) << t.Tabela << " has no reason for lacking a schema";
    }
  }
  // The groups of the newer layouts: TM, IBS/CBS, gCompraGov, refDFeAnt, pgtoVinc.
  EXPECT_EQ(semEsquema, 32);
  const std::regex declaracao(R"(constexpr TDescricaoCampo<[A-Za-z0-9]+> (k[A-Za-z0-9]+)\[\])");
  int tabelas = 0;
  for (const char* arquivo :
       {"/documents/bpe/BPeCampos.h", "/documents/bpe/BPeCamposImpostos.h", "/documents/bpe/BPeCamposTM.h"}) {
    std::ifstream in(std::string(VERO_SOURCE_DIR) + arquivo);
    ASSERT_TRUE(in) << arquivo;
    std::stringstream texto;
    texto << in.rdbuf();
    const std::string fonte = texto.str();
    for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
      ++tabelas;
      EXPECT_TRUE(listadas.count((*it)[1].str())) << (*it)[1].str() << " has no row in the list";
    }
  }
  EXPECT_EQ(tabelas, static_cast<int>(listadas.size()));
}

}  // namespace
}  // namespace vero::documents::teste
