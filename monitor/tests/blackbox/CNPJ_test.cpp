#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using CNPJ = CaixaPreta;

// The CNPJ family reaches the program's look-up: the checks made before any
// request, the refusal with no provider, and SetProvedor saving the
// settings file.
TEST_F(CNPJ, ChecksBeforeAnyRequestOverTCP) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::pair<std::string, std::string> casos[] = {
      {"CNPJ.Consultar", "ERRO: CNPJ não informado.\x03"},
      {"CNPJ.Consultar(11222333000182)", "ERRO: CNPJ 11222333000182 inválido.\x03"},
      {"CNPJ.ConsultarCaptcha", "ERRO: Utilize comunicação via WebServices.\x03"},
      {"CNPJ.Consultar(11.222.333/0001-81)",
       "ERRO: Nenhum provedor de consulta de CNPJ escolhido: defina Provedor na seção [ConsultaCNPJ] "
       "(1 BrasilAPI, 2 ReceitaWS, 3 CNPJWS, 4 MinhaReceita) ou use CNPJ.SetProvedor.\x03"},
      {"CNPJ.SetProvedor(3,token-do-cliente,senha)", "OK: \x03"},
  };
  for (const auto& [comando, resposta] : casos) {
    c->Comando(comando);
    EXPECT_EQ(c->Resposta(), resposta) << comando;
  }
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("[ConsultaCNPJ]\r\nProvedor=3\r\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("token-do-cliente"), std::string::npos);
}

// The section "ConsultaCNPJ" is applied at start: with a provider the
// captcha command answers with the empty image.
TEST_F(CNPJ, ProviderTakenFromTheSettingsAtStart) {
  const int porta = IniTCP("[ConsultaCNPJ]\r\nProvedor=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("CNPJ.ConsultarCaptcha");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("CNPJ.ConsultarCaptcha(" + Home() + ")");
  EXPECT_EQ(c->Resposta(), "OK: " + Home() + "CaptchaCNPJ.png\x03");
  EXPECT_TRUE(std::filesystem::exists(Home() + "CaptchaCNPJ.png"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
