// The service's addresses come from the program's home: none built in, a
// file there names them, a file that is no regular file is refused, and the
// component's own operations call where the file says.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "documents/blocox/BlocoXRequisicoes.h"
#include "documents/blocox/VozuBlocoX.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::blocox {
namespace {

// Points VERO_HOME at a sandbox for the length of each test, so a services file in the real home
// cannot change the results. The variable belongs to the whole process, so it is put back
// afterwards.
class EnderecosBlocoX : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string before setenv, which may invalidate the pointer getenv
    // returned. The comma keeps both assignments under the condition.
    if (const char* h = std::getenv("VERO_HOME")) antigo = h, tinha = true;
    setenv("VERO_HOME", casa.Path("").c_str(), 1);
  }
  void TearDown() override {
    if (tinha)
      setenv("VERO_HOME", antigo.c_str(), 1);
    else
      unsetenv("VERO_HOME");
  }
  vero::testsupport::TToolSandbox casa{"vero-blocox-casa"};
  std::string antigo;
  // Tells a variable that was unset from one set to an empty text; the first must be removed
  // again, not set to "".
  bool tinha = false;
};

TEST_F(EnderecosBlocoX, NoneBuiltInAndTheHomeFileNamesThem) {
  TRivaVivudE b;
  TEnderecosBlocoX e = b.EnderecosBlocoX();
  EXPECT_EQ(e.URLProducao, "");
  EXPECT_EQ(e.URLHomologacao, "");
  EXPECT_EQ(e.NameSpace, "");

  // Lines end in CR LF here, and the comparisons below would fail if a carriage return stayed in a
  // value.
  casa.Write("VozuBlocoXServicos.ini",
             "[BlocoX]\r\nURLProducao=https://sef.example/wsDfeSiv/BlocoX.asmx\r\n"
             "URLHomologacao=https://hom.sef.example/wsDfeSiv/BlocoX.asmx\r\n"
             "NameSpace=http://sef.example/wsDfeSiv/\r\n");
  // Asked of the same component as before, so the file has to be read on the call and not once at
  // construction.
  e = b.EnderecosBlocoX();
  EXPECT_EQ(e.URLProducao, "https://sef.example/wsDfeSiv/BlocoX.asmx");
  EXPECT_EQ(e.URLHomologacao, "https://hom.sef.example/wsDfeSiv/BlocoX.asmx");
  EXPECT_EQ(e.NameSpace, "http://sef.example/wsDfeSiv/");
}

// A pipe of that name would hold the program for ever: refused, not read.
TEST_F(EnderecosBlocoX, APipeInPlaceOfTheFileIsRefused) {
  // An assertion, because without the pipe the home would just have no file, which gives empty
  // addresses and no exception.
  ASSERT_EQ(mkfifo(casa.Path("VozuBlocoXServicos.ini").c_str(), 0600), 0);
  TRivaVivudE b;
  EXPECT_ANY_THROW(b.EnderecosBlocoX());
}

TEST_F(EnderecosBlocoX, TheComponentsOperationsCallTheHomesAddress) {
  auto& servidor = vero::testsupport::TServidorSefaz::Instancia();
  servidor.Reiniciar();
  const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta());
  // The two addresses differ in their path, so the path the server records tells which one was
  // called. The port is known only at run time, so the file is put together here.
  casa.Write("VozuBlocoXServicos.ini", "[BlocoX]\nURLProducao=" + base + "/producao/wsDfeSiv/BlocoX.asmx\n" +
                                           "URLHomologacao=" + base + "/homologacao/wsDfeSiv/BlocoX.asmx\n" +
                                           "NameSpace=http://127.0.0.1/wsDfeSiv/\n");
  TRivaVivudE b;
  auto& conf = b.Configuracoes();
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
  conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
  conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taProducao);
  conf.WebServices().SetSalvar(false);
  conf.Geral().SetSalvar(false);
  b.SSL().SetArquivoCA(servidor.ArquivoAC());

  // The order matters: the receipt is set, the request is signed, and only then is its signed text
  // handed to the operation.
  b.ConsultarProcessamentoArquivo().Recibo = "ARQ2024000123";
  b.ConsultarProcessamentoArquivo().GerarXML(true);
  TConsultarProcessamentoArquivoBlocoX& op = b.WebServices().ConsultarProcessamentoArquivo();
  op.SetXML(b.ConsultarProcessamentoArquivo().XMLAssinado());
  ASSERT_TRUE(op.Executar()) << op.Msg;

  // Keeps the last request recorded for this service. With none it stays null and the first
  // comparison fails.
  nlohmann::json ultimo;
  for (const auto& p : servidor.Pedidos())
    if (p.value("servico", "") == "blocox") ultimo = p;
  EXPECT_EQ(ultimo["caminho"], "/producao/wsDfeSiv/BlocoX.asmx?op=ConsultarProcessamentoArquivo");
  // The action is the file's namespace followed directly by the operation's name, so the namespace
  // has to end in a slash.
  EXPECT_EQ(ultimo["acao"], "http://127.0.0.1/wsDfeSiv/ConsultarProcessamentoArquivo");
  EXPECT_NE(ultimo["xml"].get<std::string>().find("<Recibo>ARQ2024000123</Recibo>"), std::string::npos)
      << ultimo.dump();
}

}  // namespace
}  // namespace vero::documents::blocox
