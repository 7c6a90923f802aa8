#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using NCM = CaixaPreta;

// The section "NCM" places the table's cache: a cache file in that folder
// answers the NCM commands over TCP without any download.
TEST_F(NCM, CacheFromTheConfiguredFolderAnswers) {
  GravarArquivo(Home() + "VozuNCM.json",
                R"({"Data_Ultima_Atualizacao_NCM":"15/03/2024","Nomenclaturas":[)"
                R"({"Codigo":"8471.30.12","Descricao":"Computadores portáteis","Data_Inicio":"01/04/2022",)"
                R"("Data_Fim":"31/12/9999","Tipo_Ato_Ini":"Res","Numero_Ato_Ini":"5","Ano_Ato_Ini":2022}]})");
  const int porta = IniTCP("[NCM]\r\nDirNCMSalvar=" + Home() + "\r\nDiasValidadeCache=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("NCM.Validar(8471.30.12)");
  EXPECT_EQ(c->Resposta(), "OK: NCM Valido\x03");
  c->Comando("NCM.BuscarPorCodigo(84713012)");
  EXPECT_EQ(c->Resposta(), "OK: 84713012|Computadores portáteis|01/04/2022|31/12/9999|Res|5|2022\r\n\x03");
  c->Comando("NCM.Validar(8471)");
  EXPECT_EQ(c->Resposta(), "ERRO: O codigo do NCM deve conter 8 Caracteres\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
