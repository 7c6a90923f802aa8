// One RPS in the note's INI form (testdata/nfse-leiautes/rps_abrasf.ini)
// read by each layout's reader, written by its writer and judged by
// xmllint against the provider's schema: a layout whose elements of its
// own the schema predates has exactly those as its difference.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "documents/tests/nfse/LeiautesNFSe.h"

namespace vero::documents::nfse::testes {
namespace {

std::string IniFixture() {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-leiautes/rps_abrasf.ini", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Caso {
  int familia;
  const char* escritor;
  const char* leitor;
  const char* esquema;  // under the municipal schemas' folder
  TnfseNaturezaOperacao natureza;
  TVersaoNFSe versao;
  // The one element the schema refuses, or none.
  const char* diferenca;
};

std::string Lote(const Caso& c, const std::string& rps) {
  if (c.familia == 2) return LoteV2(rps, c.versao);
  std::string lote = LoteV1(rps);
  // The Natal schema names the batch's Id attribute "Id".
  if (std::string(c.esquema).starts_with("NATALENSE")) lote.replace(lote.find("id=\"Lote_7\""), 2, "Id");
  return lote;
}

TEST(LeiautesIni, IniFixtureThroughEachLayoutPassesItsSchema) {
  using N = TnfseNaturezaOperacao;
  const Caso casos[] = {
      {1, "TNFSeW_ISSSalvador", "TNFSeR_ISSSalvador", "SALVADOR_BA/nfse_salvador.xsd", N::no1, TVersaoNFSe::ve100, ""},
      {1, "TNFSeW_Publica", "TNFSeR_Publica", "ABRASF/nfse.xsd", N::no50, TVersaoNFSe::ve100, ""},
      {1, "TNFSeW_SpeedGov", "TNFSeR_SpeedGov", "ABRASF/nfse.xsd", N::no50, TVersaoNFSe::ve100, "DataCompetencia"},
      {1, "TNFSeW_MetropolisWeb", "TNFSeR_MetropolisWeb", "METROPOLIS/nfse.xsd", N::no1, TVersaoNFSe::ve100, "IndOp"},
      {1, "TNFSeW_ISSNatal", "TNFSeR_ABRASFv1", "NATALENSE/nfse.xsd", N::no1, TVersaoNFSe::ve100, "CodigoNbs"},
      {1, "TNFSeW_ISSIntel", "TNFSeR_ABRASFv1", "ABRASF/nfse.xsd", N::no50, TVersaoNFSe::ve100, "TpRetPisCofins"},
      {2, "TNFSeW_VersaTecnologia200", "TNFSeR_ABRASFv2", "ABRASF/nfse_v2_02.xsd", N::no1, TVersaoNFSe::ve202, ""},
      {2, "TNFSeW_VersaTecnologia204", "TNFSeR_ABRASFv2", "ABRASF/nfse_v2_04.xsd", N::no1, TVersaoNFSe::ve204, ""},
      {2, "TNFSeW_Sudoeste202", "TNFSeR_ABRASFv2", "ABRASF/nfse_v2_02.xsd", N::no1, TVersaoNFSe::ve202, ""},
      {2, "TNFSeW_Virtual202", "TNFSeR_ABRASFv2", "ABRASF/nfse_v2_02.xsd", N::no1, TVersaoNFSe::ve202, ""},
      {2, "TNFSeW_DBSeller204", "TNFSeR_ABRASFv2", "ABRASF/nfse_v2_04.xsd", N::no1, TVersaoNFSe::ve204, "cIndOp"},
  };
  const std::string ini = IniFixture();
  ASSERT_FALSE(ini.empty());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escritor);
    TProvedorABRASF v1;
    TProvedorV2 v2;
    TProvedorABRASF& p = c.familia == 2 ? v2 : v1;
    if (std::string(c.esquema).starts_with("NATALENSE")) p.Geral.NomeAtributoId = "Id";
    TNFSe n;
    LerIni(c.familia, c.leitor, p, ini, n);
    EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente Exemplo Ltda");
    n.NaturezaOperacao = c.natureza;
    auto w = Escritor(c.familia, p, c.escritor);
    ASSERT_NE(w, nullptr);
    // The service comes in as its item: the writer totals it, as the
    // provider has it do for a description built from the items.
    w->FormatoDiscriminacao = TFormatoDiscriminacao::fdConsolidado;
    const TEscrito e = Escrito(*w, n, c.versao);
    const std::string erro = Esquema(Lote(c, e.Xml), EsquemasMunicipais() + c.esquema);
    if (*c.diferenca == 0) {
      EXPECT_EQ(erro, "");
    } else {
      EXPECT_TRUE(Tem(erro, std::string(c.diferenca) + "': This element is not expected.")) << erro;
      EXPECT_EQ(erro.find("Schemas validity error"), erro.rfind("Schemas validity error")) << erro;
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
