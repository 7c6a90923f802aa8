#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using CEP = CaixaPreta;

// The section "CEP" chooses the provider at start: without one the search
// is refused naming the setting; a provider that needs a key refuses the
// search before any request when the key is missing.
TEST_F(CEP, SectionChoosesTheProvider) {
  const int porta = IniTCP();
  Programa().Iniciar();
  {
    auto c = Programa().Conectar(porta);
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->Resposta());
    c->Comando("CEP.BuscarPorCEP(01310-100)");
    EXPECT_EQ(c->Resposta(),
              "ERRO: WebService TZaduZEVWSClass não implementa o método: BuscarPorCEP. Nenhum provedor de CEP "
              "escolhido: defina WebService na seção [CEP] (1 a 16).\x03");
    c->Comando("CEP.BuscarPorCEP");
    EXPECT_EQ(c->Resposta(), "ERRO: CEP é obrigatório e deve ser informado!\x03");
  }
  Programa().Matar();
  const int outra = IniTCP("[CEP]\r\nWebService=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(outra);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("CEP.BuscarPorCEP(01310100)");
  EXPECT_EQ(c->Resposta(), "ERRO: Chave de Autenticação é obrigatório e deve ser informado!\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
