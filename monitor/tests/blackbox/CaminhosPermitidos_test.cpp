// Where a client's command may write or send files from when remote
// commands are not allowed: the home, the folders the families are
// configured with and those of Pastas_Permitidas, links followed.

#include <filesystem>

#include "BoletoDados.h"
#include "SATCaixaPreta.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

namespace fs = std::filesystem;
using vero::testsupport::TToolSandbox;

class CaminhosPermitidos : public SAT {
 protected:
  std::unique_ptr<Cliente> IniciarCom(const std::string& monitor) {
    return Iniciar("PathCFe=" + configurada.Dir().string() + "\r\n",
                   "Pastas_Permitidas=" + outra.Dir().string() + ";" + livre.Dir().string() + "\r\n" + monitor,
                   "[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=1\r\n");
  }
  static std::string Recusa(const std::string& caminho) { return "ERRO: Caminho não permitido: " + caminho + " ("; }

  TToolSandbox configurada{"vero-bb-configurada"};
  TToolSandbox outra{"vero-bb-outra"};
  TToolSandbox livre{"vero-bb-livre"};
  TToolSandbox fora{"vero-bb-fora"};
};

TEST_F(CaminhosPermitidos, WrittenFilesStayInTheAllowedFolders) {
  fs::create_directory_symlink(fora.Dir(), Home() + "saida");
  fs::create_symlink(fora.Path("criado.txt"), Home() + "pendente.txt");
  fs::create_directories(Home() + "sub");
  const std::string ini = Home() + "VeroRevaruz.ini";
  auto c = IniciarCom("");
  ASSERT_TRUE(c);
  const std::string iniAntes = LerArquivo(ini);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  struct {
    const char* caso;
    std::string caminho, gravado;
    bool permitido;
  } casos[] = {
      {"home", Home() + "log.txt", Home() + "log.txt", true},
      {"home through ..", Home() + "sub/../log2.txt", Home() + "log2.txt", true},
      {"configured folder", configurada.Path("log.txt"), configurada.Path("log.txt"), true},
      {"Pastas_Permitidas", livre.Path("log.txt"), livre.Path("log.txt"), true},
      {"outside", fora.Path("log.txt"), fora.Path("log.txt"), false},
      {"out by ..", Home() + "../" + fora.Dir().filename().string() + "/log2.txt", fora.Path("log2.txt"), false},
      {"link out", Home() + "saida/log3.txt", fora.Path("log3.txt"), false},
      {"dangling link out", Home() + "pendente.txt", fora.Path("criado.txt"), false},
      {"the store", ini, "", false},
  };
  for (const auto& k : casos) {
    const std::string r = Pedir(*c, "SAT.extrairlogs(\"" + k.caminho + "\")");
    if (k.permitido) {
      EXPECT_EQ(r, Ok("")) << k.caso;
      EXPECT_NE(LerArquivo(k.gravado).find("Sessão recebida"), std::string::npos) << k.caso;
    } else {
      EXPECT_TRUE(r.starts_with(Recusa(k.caminho))) << k.caso << ": " << r;
      EXPECT_NE(r.find("[VeroRevaruz] Pastas_Permitidas"), std::string::npos) << k.caso << ": " << r;
      if (!k.gravado.empty()) {
        EXPECT_FALSE(fs::exists(k.gravado)) << k.caso;
      }
    }
  }
  EXPECT_EQ(LerArquivo(ini), iniAntes);
  EXPECT_TRUE(fs::is_empty(fora.Dir()));
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
}

TEST_F(CaminhosPermitidos, WithRemoteCommandsAnyFileMayBeWritten) {
  fs::create_symlink(fora.Path("criado.txt"), Home() + "pendente.txt");
  auto c = IniciarCom("Comandos_Remotos=1\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.extrairlogs(\"" + fora.Path("log.txt") + "\")"), Ok(""));
  EXPECT_NE(LerArquivo(fora.Path("log.txt")).find("Sessão recebida"), std::string::npos);
  // Allowed, and written as every file is: the link standing at the name is
  // replaced by the file, never written through.
  EXPECT_EQ(Pedir(*c, "SAT.extrairlogs(\"" + Home() + "pendente.txt\")"), Ok(""));
  EXPECT_FALSE(fs::is_symlink(Home() + "pendente.txt"));
  EXPECT_NE(LerArquivo(Home() + "pendente.txt").find("Sessão recebida"), std::string::npos);
  EXPECT_FALSE(fs::exists(fora.Path("criado.txt")));
  ASSERT_EQ(Pedir(*c, "EMAIL.Novo"), Ok("Novo E-mail iniciado!"));
  EXPECT_EQ(Pedir(*c, "EMAIL.AdicionaAnexo(\"" + fora.Path("log.txt") + "\")"), Ok("Anexo incluído com sucesso!"));
  EXPECT_EQ(Pedir(*c, "NFE.FileExists(\"" + fora.Path("log.txt") + "\")"), Ok(""));
}

// A file a mail takes leaves the machine: the same folders, never the store
// or the program's environment.
TEST_F(CaminhosPermitidos, MailAttachmentsComeFromTheAllowedFolders) {
  GravarArquivo(Home() + "anexo.txt", "a");
  GravarArquivo(livre.Path("anexo.txt"), "b");
  GravarArquivo(fora.Path("anexo.txt"), "c");
  fs::create_symlink(fora.Path("anexo.txt"), Home() + "atalho.txt");
  auto c = IniciarCom("");
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "EMAIL.Novo"), Ok("Novo E-mail iniciado!"));
  for (const std::string& permitido : {Home() + "anexo.txt", livre.Path("anexo.txt")})
    EXPECT_EQ(Pedir(*c, "EMAIL.AdicionaAnexo(\"" + permitido + "\")"), Ok("Anexo incluído com sucesso!")) << permitido;
  for (const std::string& recusado :
       {fora.Path("anexo.txt"), Home() + "atalho.txt", Home() + "VeroRevaruz.ini", std::string("/proc/self/environ")}) {
    const std::string r = Pedir(*c, "EMAIL.AdicionaAnexo(\"" + recusado + "\")");
    EXPECT_TRUE(r.starts_with(Recusa(recusado))) << r;
  }
  // Whether a name exists is not told either.
  EXPECT_EQ(Pedir(*c, "NFE.FileExists(\"" + fora.Path("anexo.txt") + "\")"),
            Erro("Comandos Remotos não são permitidos"));
}

// The remittance and the boleto folder a client names: refused outside,
// before the folder is made or saved as the owner's.
TEST_F(CaminhosPermitidos, BoletoFilesStayInTheAllowedFolders) {
  const std::string ini = Home() + "VeroRevaruz.ini";
  auto c = IniciarCom("");
  ASSERT_TRUE(c);
  const std::string cedente = kCedenteBradesco;
  const std::string titulo = kTituloBradesco;
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + cedente + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + titulo + "\")"), Ok(""));
  const std::string iniAntes = LerArquivo(ini);
  const std::string novaPasta = fora.Path("nova");
  EXPECT_TRUE(Pedir(*c, "BOLETO.GerarRemessa(" + novaPasta + ",1,)").starts_with(Recusa(novaPasta)));
  EXPECT_FALSE(fs::exists(novaPasta));
  const std::string subindo = Home() + "../" + fora.Dir().filename().string() + "/x.rem";
  EXPECT_TRUE(Pedir(*c, "BOLETO.GerarRemessa(,1,../" + fora.Dir().filename().string() + "/x.rem)")
                  .starts_with(Recusa(subindo)));
  EXPECT_TRUE(Pedir(*c, "BOLETO.SetDiretorioArquivo(" + fora.Dir().string() + ")")
                  .starts_with(Recusa(fora.Dir().string())));
  EXPECT_EQ(LerArquivo(ini), iniAntes);
  EXPECT_TRUE(fs::is_empty(fora.Dir()));
  const std::string remessa = Pedir(*c, "BOLETO.GerarRemessa(" + livre.Dir().string() + ",1,)");
  EXPECT_TRUE(remessa.starts_with("OK: ")) << remessa;
  EXPECT_FALSE(fs::is_empty(livre.Dir()));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
