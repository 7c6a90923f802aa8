#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using SEDEX = CaixaPreta;

// The SEDEX family reaches the program's postal component: the checks made
// before any request answer over TCP.
TEST_F(SEDEX, RefusesBeforeAnyRequest) {
  const int porta = IniTCP("[SEDEX]\r\nContrato=\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("SEDEX.Rastrear(AA12345678BR)");
  EXPECT_EQ(c->Resposta(), "ERRO: Código de rastreamento deve conter 13 caracteres\x03");
  c->Comando("SEDEX.Consultar(\"[SEDEX]\nServico=2\n\")");
  EXPECT_EQ(c->Resposta(),
            "ERRO: Tipo de Serviço Inválido ou desativado pelo provedor, valido somente 04510 PAC / 04014 Sedex\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
