#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using GTIN = CaixaPreta;

// The GTIN family reaches the program's look-up. A home without the
// schema files stops the consultation before any request.
TEST_F(GTIN, ReachesTheLookUpOverTCP) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("GTIN.Consultar(7891000100103)");
  EXPECT_EQ(c->Resposta(), "ERRO: Nenhum arquivo de Schema encontrado na pasta: \r\n" + Home() + "Schemas/\x03");
  c->Comando("GTIN.Outro");
  const auto r = c->Resposta();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->starts_with("ERRO: ")) << *r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
