// What a client may not do: write files of its choosing as the monitor's
// user, or read secrets back from the log.

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using Seguranca = CaixaPreta;

TEST_F(Seguranca, WithoutRemoteCommandsAClientCannotOverwriteAFile) {
  const int porta = IniTCP();
  const std::string alvo = Home() + "importante.txt";
  GravarArquivo(alvo, "dados do dono\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  for (const std::string& nome : {alvo, "FILE:" + alvo, Home() + "Portas/../importante.txt"}) {
    c->Comando("ESCPOS.SetPorta(" + nome + ")");
    const auto r = c->Resposta();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->starts_with("ERRO: Porta não permitida: ")) << *r;
  }
  c->Comando("ESCPOS.Ativar");
  ASSERT_TRUE(c->Resposta());
  c->Comando("ESCPOS.ImprimirCMD(sobrescrito)");
  ASSERT_TRUE(c->Resposta());
  EXPECT_EQ(LerArquivo(alvo), "dados do dono\n");
  EXPECT_EQ(LerArquivo(Home() + "VeroRevaruz.ini").find("importante"), std::string::npos);
}

TEST_F(Seguranca, WithRemoteCommandsAnyFileMayBeThePort) {
  const int porta = IniTCP("Comandos_Remotos=1\r\n");
  const std::string alvo = Home() + "livre.prn";
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("ESCPOS.SetPorta(" + alvo + ")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Ativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.ImprimirCMD(x)");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("ESCPOS.Desativar");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  EXPECT_EQ(LerArquivo(alvo), "x");
}

TEST_F(Seguranca, PasswordsNeverReachTheLog) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  for (const char* comando : {"VOZU.SetCertificado(\"/caminho/x.pfx\",\"MinhaSenha2\")",
                              "NFE . SetCertificado(x,SenhaNFe3)", "cte.setcertificado(x, SenhaCTe4)",
                              "CNPJ.SetProvedor(1,UsuarioCNPJ5,SenhaCNPJ6)"}) {
    c->Comando(comando);
    ASSERT_TRUE(c->Resposta()) << comando;
  }
  c->Comando("VOZU.Ativo");
  ASSERT_EQ(c->Resposta(), "OK: ATIVO\x03");
  const std::string log = Programa().Log();
  for (const char* segredo : {"MinhaSenha2", "SenhaNFe3", "SenhaCTe4", "UsuarioCNPJ5", "SenhaCNPJ6"})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo << "\n" << log;
  EXPECT_NE(log.find("VOZU.SetCertificado(/caminho/x.pfx, ********)"), std::string::npos) << log;
  EXPECT_NE(log.find("NFe.SetCertificado(x, ********)"), std::string::npos) << log;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
