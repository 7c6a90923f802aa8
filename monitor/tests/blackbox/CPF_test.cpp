#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using CPF = CaixaPreta;

// The CPF family reaches the program's look-up: the checks made before any
// request and the discontinued captcha answer over TCP.
TEST_F(CPF, ChecksAndCaptchaOverTCP) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("CPF.Consultar(11144477736,01/01/1990,x)");
  EXPECT_EQ(c->Resposta(), "ERRO: CPF 11144477736 inválido.\x03");
  c->Comando("CPF.Consultar(11144477735,01/01/1990)");
  EXPECT_EQ(c->Resposta(), "ERRO: Captcha não informado.\x03");
  c->Comando("CPF.ConsultarCaptcha");
  const auto r = c->Resposta();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->starts_with("ERRO: Informamos que o suporte ao Componente ZevoDavoraduVUZ foi descontinuado")) << *r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
