#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using IBGE = CaixaPreta;

// The IBGE family reaches the program's city table: the checks made before
// any request answer over TCP.
TEST_F(IBGE, RefusesSearchesWithoutValue) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("IBGE.BuscarPorCodigo(0)");
  EXPECT_EQ(c->Resposta(), "ERRO: Código do Município deve ser informado\x03");
  c->Comando("IBGE.BuscarPorNome(\"  \")");
  EXPECT_EQ(c->Resposta(), "ERRO: Nome do Município deve ser informado\x03");
  c->Comando("IBGE.Outro");
  EXPECT_EQ(c->Resposta(), "ERRO: Comando inválido (outro)\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
