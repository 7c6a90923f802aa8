#include "monitor/answer/CamposResposta.h"

#include <gtest/gtest.h>

#include <string>

#include "monitor/answer/VozuLibResposta.h"

namespace vero::monitor {
namespace {

// What a component hands the record: a member, a getter and a code the
// answer writes as text.
struct TOrigemTeste {
  std::string Nome;
  int Codigo = 0;
  int Ambiente = 0;
  std::string Rotulo() const { return "R-" + Nome; }
};

std::string AmbienteTexto(int a) { return a == 1 ? "producao" : "homologacao"; }

class TRegistroLista : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  void Processar(const TOrigemTeste& o);

  std::string Nome;
  int32_t Codigo = 0;
  std::string Ambiente;
  std::string Rotulo;
  std::string Arquivo;
};

using T = TRegistroLista;
using O = TOrigemTeste;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Nome, &O::Nome>("Nome"),
    Campo<&T::Codigo, &O::Codigo>("Cod"),
    Campo<&T::Ambiente, &O::Ambiente, &AmbienteTexto>("tpAmb"),
    Campo<&T::Rotulo, &O::Rotulo>("Rotulo"),
    SoPublicado<&T::Arquivo, O>("Arquivo"),
};

void TRegistroLista::Processar(const TOrigemTeste& o) { PreencherCampos(*this, kCampos, o); }

const TRttiClass& TRegistroLista::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEST(CamposResposta, TheListPublishesEveryKeyInItsOrder) {
  const auto& propriedades = TRegistroLista::StaticClassInfo().Properties;
  ASSERT_EQ(propriedades.size(), 5u);
  const char* esperadas[] = {"Nome", "Cod", "tpAmb", "Rotulo", "Arquivo"};
  for (size_t i = 0; i < propriedades.size(); ++i) EXPECT_EQ(propriedades[i].Name(), esperadas[i]);
}

TEST(CamposResposta, TheWalkFillsFromMembersGettersAndConversionsAndLeavesTheRest) {
  TRegistroLista r("Registro", TVozuLibRespostaTipo::resINI, TVozuLibCodificacao::codUTF8);
  r.Arquivo = "nota.xml";
  r.Processar(TOrigemTeste{"ANA", 42, 1});
  EXPECT_EQ(r.GerarTexto(),
            "[Registro]\r\nArquivo=nota.xml\r\nCod=42\r\nNome=ANA\r\nRotulo=R-ANA\r\ntpAmb=producao\r\n");
  r.Processar(TOrigemTeste{"BIA", 7, 2});
  EXPECT_EQ(r.Nome, "BIA");
  EXPECT_EQ(r.Codigo, 7);
  EXPECT_EQ(r.Ambiente, "homologacao");
  EXPECT_EQ(r.Rotulo, "R-BIA");
  EXPECT_EQ(r.Arquivo, "nota.xml");
}

}  // namespace
}  // namespace vero::monitor
